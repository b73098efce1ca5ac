#pragma once

#include <cstdint>

#include "engine/Node.h"
#include "framework/UIFormLogic.h"

namespace orv {

/// A form; its members are in UIFormId.h, which only the code that names one needs.
enum class UIFormId : std::uint8_t;

/// The base of every form of the game. It fills the screen, fades in and out, sorts itself within its group, and
/// announces its opening and closing. An override of a hook begins with the base's step.
///
/// The template's root has a child "MainPanel", which is fitted to the safe area. It may have a child
/// "m_goBottomMask", which is shown only while the form fades out.
class UGuiForm : public UIFormLogic {
public:
    /// From the name of the template's file; Null when that names no form.
    UIFormId MyUIFormId{};

    /// Stops the form's routines and closes it: inside the call with `ignoreFade`, otherwise after fading out.
    /// Does nothing once it is closed.
    void Close(bool ignoreFade = false);

    /// The order at which the form is drawn, its group's included.
    int Depth() const { return GetNode().Parent()->Order() + GetNode().Order(); }
    /// The highest order at which anything of the form, hidden or not, was drawn after its last change of depth.
    int CachedDepth = 0;

protected:
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void OnClose(bool isShutdown, const UserData& userData) override;
    /// Stops every routine of the form, those started in OnOpen too.
    void OnResume() override;
    void OnDepthChanged(int uiGroupDepth, int depthInUIGroup) override;

    /// The step in drawing order between two forms of one group.
    int DepthFactor = 100;
    float OpenFadeTime = 0;
    float CloseFadeTime = 0.1f;
    /// Switch it off before OnInit for a form without a "MainPanel".
    bool ResetPanelSize = true;

private:
    void FadeIn();
    Routine FadeOutAndClose();

    Node* m_goBottomMask = nullptr;
    int OriginalDepth = 0;
};

}  // namespace orv
