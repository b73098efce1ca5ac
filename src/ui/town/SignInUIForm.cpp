/*
 * Draws the sign-in calendar and turns clicks into request events; neither class changes the
 * sign-in record itself. The form hands each id from DailyRewards to a cell, and the cell looks up
 * its own table row and state. A claim goes out as an event carrying a factor, and the success
 * event, subscribed to on opening, leads back to a full redraw.
 */
#include "common/MyGameEntry.h"
#include "data/DataTableCacheComponent.h"
#include "events/ShopEvents.h"
#include "events/TownEvents.h"
#include "framework/Localize.h"
#include "state/DailyRewards.h"
#include "ui/FormTools.h"
#include "ui/UGuiForm.h"
#include "ui/town/PrizeCell.h"

namespace orv {

/// One day of the sign-in cycle.
class SignInRewardItem : public PrizeCell {
public:
    BIND_MEMBERS(PrizeCell, m_goOn, m_goOff, m_goToday)

    void SetData(int signInID) {
        // The today marker is independent of the signed pair, so today's cell keeps it after the
        // claim. The other two nodes are exact opposites.
        m_goToday->SetActive(signInID == DailyRewards::TodaySignInID());
        m_goOn->SetActive(DailyRewards::IsSignIned(signInID));
        m_goOff->SetActive(!DailyRewards::IsSignIned(signInID));
        const DRSignIn& row = *At(MyGameEntry::MyDataTable->AllSignInSet, signInID);
        ShowPrize(row.RewardType, row.RewardID, row.RewardCount);
    }

private:
    Node *m_goOn{}, *m_goOff{}, *m_goToday{};
};

/// The seven days of the cycle, and today's claim.
class SignInUIForm : public UGuiForm {
    BIND_MEMBERS(UGuiForm, m_btnClose, m_btnClaim, m_txtClaim, m_btnADClaim, m_txtADClaim, m_rewardItemSet)

    void OnInit(const UserData& userData) override {
        UGuiForm::OnInit(userData);
        CloseOnClick(*m_btnClose, *this);
        OnClickWithSound(*m_btnClaim, OnClickedClaimButton);
        OnClickWithSound(*m_btnADClaim, OnClickedADClaimButton);
    }

    void OnOpen(const UserData& userData) override {
        UGuiForm::OnOpen(userData);
        Subscribe<SignInSuccessEventArgs>(&SignInUIForm::UpdateUIData);
        // The draw below does not wait for an answer to this request; it shows DailyRewards as it
        // stands at that moment.
        Fire<RequestInitiaDailySignInEventArgs>();
        UpdateUIData();
    }

    void UpdateUIData() {
        FillList(m_rewardItemSet, DailyRewards::GetSignInIDs(), &SignInRewardItem::SetData);
        const bool isSigned = DailyRewards::TodayIsSignIned();
        const std::string caption = Localize(isSigned ? "SignIned" : "SignIn");
        m_btnClaim->SetInteractable(!isSigned);
        m_btnADClaim->SetInteractable(!isSigned);
        m_txtClaim->SetText(caption);
        // With an AdPower() of 3 this is the plain caption followed by " x3", the same factor that
        // OnADReward sends.
        m_txtADClaim->SetText(caption + Format(" x{0}", AdPower()));
    }

    static int AdPower() { return MyGameEntry::MyDataTable->GameConfig->SignInADRewardPower; }

    // Both claims use the same event and differ only in its argument.
    static void OnClickedClaimButton() { Fire<RequestSignInEventArgs>(1); }
    static void OnADReward() { Fire<RequestSignInEventArgs>(AdPower()); }

    static void OnClickedADClaimButton() {
        // The click only offers the ad. The claim is requested in the callback, so this method
        // sends none itself.
        OfferAd("SignInAdReward", Localize("SignInAdTitle"), Localize("SignInAdContent", AdPower()), OnADReward);
    }

    Button *m_btnClose{}, *m_btnClaim{}, *m_btnADClaim{};
    Text *m_txtClaim{}, *m_txtADClaim{};
    std::vector<SignInRewardItem*> m_rewardItemSet;
};

REGISTER_BEHAVIOUR(SignInRewardItem);
REGISTER_BEHAVIOUR(SignInUIForm);

}  // namespace orv
