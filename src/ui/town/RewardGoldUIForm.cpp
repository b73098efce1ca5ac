#include "common/MyGameEntry.h"
#include "common/SoundExtension.h"
#include "common/Tools.h"
#include "engine/Controls.h"
#include "state/GameDataComponent.h"
#include "ui/FormData.h"
#include "ui/FormTools.h"
#include "ui/UGuiForm.h"

namespace orv {

/// Pops a gold reward in, settles it, and fades away. Open it through GameDataComponent::GrantGold, whose ticket
/// makes sure that the amount is credited exactly once, however often it is settled.
class RewardGoldUIForm : public UGuiForm {
    BIND_MEMBERS(UGuiForm, m_cg, m_txtCount, m_tfParent, m_ac, m_animationTime, m_delayHideTime, m_fadeHideTime)

    void OnOpen(const UserData& userData) override {
        UGuiForm::OnOpen(userData);
        m_data = RequireOpenData<RewardGoldUIFormData>(userData);
        m_txtCount->SetText(ExtendTool::GetFormatNumber(m_data.Gold));
        m_tfParent->SetScale(m_ac(0));
        SoundExtension::PlayUISound(UISoundID::GoldFragment);
    }

    void OnResume() override {
        UGuiForm::OnResume();
        StartRoutine(ExcuteAnimation());
    }

    void OnClose(bool isShutdown, const UserData& userData) override {
        UGuiForm::OnClose(isShutdown, userData);
        if (!isShutdown) Settle();
    }

    Routine ExcuteAnimation() {
        co_await Tween(m_animationTime, [this](float p) { m_tfParent->SetScale(m_ac(p)); });
        co_await NextFrame();
        Settle();
        co_await WaitSeconds(m_delayHideTime);
        co_await Tween(m_fadeHideTime, [this](float p) { m_cg->SetAlpha(1 - p); });
        co_await NextFrame();
        Close(true);
    }

    void Settle() const { MyGameEntry::MyGameData->SettleGold(m_data.Ticket); }

    Node* m_cg{};
    Text* m_txtCount{};
    Node* m_tfParent{};
    Curve m_ac;
    float m_animationTime = 0.2f;
    float m_delayHideTime = 0.5f;
    float m_fadeHideTime = 1;
    RewardGoldUIFormData m_data;
};

REGISTER_BEHAVIOUR(RewardGoldUIForm);

}  // namespace orv
