#pragma once

#include "engine/Controls.h"
#include "ui/NoticeBand.h"
#include "ui/UGuiForm.h"

namespace orv {

/// A coloured notice that fades in, stays for a time and fades out, in its turn in the notice band. See
/// SuperTipUIFormData.
class SuperTipUIForm : public UGuiForm {
public:
    BIND_MEMBERS(UGuiForm, m_txtContent, m_rectfParent)

protected:
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnClose(bool isShutdown, const UserData& userData) override;

private:
    Text* m_txtContent{};
    Node* m_rectfParent{};
    NoticeBand m_band;
    double m_delayCloseTime = 0;
    bool m_excuteClose = false, m_gaveWay = false;
};

}  // namespace orv
