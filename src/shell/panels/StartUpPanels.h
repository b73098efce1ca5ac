// The panels that cover the screen while the game is busy. They stand from the launch on, above every form.
#pragma once

#include <string>

#include "engine/Controls.h"
#include "engine/controls/Slider.h"
#include "framework/Subscribing.h"

namespace orv {

struct PreloadResourcesProcessEventArgs;
struct UpdateResourcesProcessEventArgs;

/// A cover with a word that is followed by a growing row of dots.
class WaitingPanel : public GameBehaviour {
public:
    /// Only the cover, without the dots.
    void ShowOrHideUpdateProgress(bool visible) { m_goMask->SetActive(visible); }

protected:
    BIND_MEMBERS(GameBehaviour, m_goMask, m_txtWaitTip)

    WaitingPanel(const char* key, int mostDots) : m_key(key), m_mostDots(mostDots) {}

    /// Showing starts the dots from one; hiding leaves the text as it is.
    void ShowOrHide(bool visible);

private:
    Routine AnimateDots();

    const char* m_key;
    int m_mostDots;
    Node* m_goMask{};
    Text* m_txtWaitTip{};
    RoutineHandle m_dots;
};

class CheckVersionUIForm : public WaitingPanel {
public:
    CheckVersionUIForm() : WaitingPanel("CheckVersion", 6) {}

    // Kept though nothing calls it: the version check shows its panel through records instead.
    void ShowOrHideCheckResources(bool visible) { ShowOrHideUpdateProgress(visible); }

private:
    void OnStart() override;
};

/// Covers scene changes.
class LoadingUIForm : public WaitingPanel {
public:
    LoadingUIForm() : WaitingPanel("Loading", 3) {}

private:
    void OnStart() override;
};

class PreloadResourcesUIForm : public WaitingPanel {
public:
    PreloadResourcesUIForm() : WaitingPanel("Loading", 3) {}

private:
    BIND_MEMBERS(WaitingPanel, m_goProgress, m_sliderProgress, m_txtPercent, m_txtProgress)

    void OnStart() override;
    void OnProgress(const PreloadResourcesProcessEventArgs& e);

    Node* m_goProgress{};
    Slider* m_sliderProgress{};
    Text *m_txtPercent{}, *m_txtProgress{};
};

class UpdateResourcesUIForm : public WaitingPanel {
public:
    UpdateResourcesUIForm() : WaitingPanel("Update", 3) {}

    /// Such as "512 Bytes" or "1.50 KB".
    static std::string ReducedUnit(std::int64_t bytes);

private:
    BIND_MEMBERS(WaitingPanel, m_goProgress, m_sliderProgress, m_txtNeedUpdateCout, m_txtNeedUpdateSize,
                 m_txtUpdatedSize)

    void OnStart() override;
    void OnProgress(const UpdateResourcesProcessEventArgs& e);

    Node* m_goProgress{};
    Slider* m_sliderProgress{};
    Text *m_txtNeedUpdateCout{}, *m_txtNeedUpdateSize{}, *m_txtUpdatedSize{};
};

/// A black cover for the whole screen.
class AutoFillAdaptationUIForm : public Behaviour, public Registered<AutoFillAdaptationUIForm> {
public:
    // Kept though nothing calls it: no start-up step shows the adaptation panel yet.
    void ShowOrHide(bool visible);

private:
    BIND_MEMBERS(Behaviour, m_goBlack)

    Node* m_goBlack{};
};

}  // namespace orv
