#pragma once

#include "engine/Controls.h"
#include "framework/Component.h"

namespace orv {

/// Asks for the player's agreement to the privacy terms. It is no form of the form manager: the start-up script puts
/// it on screen, finds it as `Instance` and waits for AgreePrivacy.
class PrivacyUIForm : public Component<PrivacyUIForm> {
public:
    BIND_MEMBERS(Behaviour, m_rtfPanel, m_btnAgree, m_btnDisagree)

    bool AgreePrivacy = false;

protected:
    void OnCreated() override;

private:
    void OnClickedAgreeButton();
    void OnClickedDisagreeButton();

    Node* m_rtfPanel{};
    Button *m_btnAgree{}, *m_btnDisagree{};
};

}  // namespace orv
