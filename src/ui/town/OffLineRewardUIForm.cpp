/*
 * Presents the gold earned during an absence and lets the player claim it plainly or, after an
 * advert, multiplied. OnOpen keeps the record it is given and writes the labels from it. Both
 * claim buttons end in Claim, which fires the multiplier as a request and then closes the form;
 * the request carries no amount of gold.
 */
#include "common/Tools.h"
#include "data/FormData.h"
#include "events/ShopEvents.h"
#include "shell/storage/TimerComponent.h"
#include "ui/FormTools.h"
#include "ui/UGuiForm.h"
#include "ui/town/TownTexts.h"

namespace orv {

/// Tells what the time away has earned. Closing it claims nothing, and the time goes on adding up.
class OffLineRewardUIForm : public UGuiForm {
    BIND_MEMBERS(UGuiForm, m_txtGold, m_txtOffLineTime, m_txtMaxOffLineTime, m_btnClose, m_btnFreeClaim, m_btnAdClaim,
                 m_txtAdClaim)

    void OnInit(const UserData& userData) override {
        UGuiForm::OnInit(userData);
        CloseOnClick(*m_btnClose, *this);
        OnClickWithSound(*m_btnFreeClaim, [this] { OnClickedFreeCalimButton(); });
        OnClickWithSound(*m_btnAdClaim, [this] { OnClickedAdCalimButton(); });
    }

    void OnOpen(const UserData& userData) override {
        UGuiForm::OnOpen(userData);
        // Kept as a member because the advert button reads the multiplier from it long after
        // OnOpen has returned.
        m_data = RequireOpenData<OffLineRewardUIFormData>(userData);
        m_txtGold->SetText(ExtendTool::GetFormatNumber(m_data.OffLineRewardGold));
        m_txtOffLineTime->SetText(Localize("OffLineTime") + "：" + TimerComponent::GetTimeFormat(m_data.OffLineTime));
        m_txtMaxOffLineTime->SetText(Localize("MaxOffLineTime") + "：" +
                                     TimerComponent::GetTimeFormat(m_data.MaxOffLineTime));
        m_txtAdClaim->SetText(Localize("Claim") + TimesText(m_data.AdCliamPower));
    }

    void OnClickedFreeCalimButton() { Claim(1, this); }

    void OnClickedAdCalimButton() {
        // The callback takes a copy of the power and a handle to the form, since it may run when
        // the form is gone and m_data with it. If the power is 3, it claims 3 where the free
        // button claims 1.
        const int power = m_data.AdCliamPower;
        OfferAd("OffLineReward", Localize("OffLineRewardTitle"), Localize("OffLineRewardContent", power),
                [power, form = Handle<UGuiForm>(this)] { Claim(power, form); });
    }

    /// An advert's reward is claimed even when the form has gone meanwhile.
    static void Claim(int power, const Handle<UGuiForm>& form) {
        Fire<RequestClaimOffLineRewardEventArgs>(power);
        // A handle whose form has gone tests false, so just the closing is skipped.
        if (form) form->Close(true);
    }

    Text *m_txtGold{}, *m_txtOffLineTime{}, *m_txtMaxOffLineTime{}, *m_txtAdClaim{};
    Button *m_btnClose{}, *m_btnFreeClaim{}, *m_btnAdClaim{};
    OffLineRewardUIFormData m_data;
};

REGISTER_BEHAVIOUR(OffLineRewardUIForm);

}  // namespace orv
