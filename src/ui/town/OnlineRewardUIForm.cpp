/*
 * Polls the game state instead of listening for changes: OnOpen fills the labels at once, and
 * OnUpdate refills them when the refresh timer ticks. The buttons alter nothing on the form
 * themselves. They fire requests, directly or through an advert offer, and the outcome shows at a
 * later refresh. Texts that depend on the configuration alone are written once, in OnInit.
 */
#include "common/MyGameEntry.h"
#include "common/Tools.h"
#include "events/ShopEvents.h"
#include "shell/storage/TimerComponent.h"
#include "state/Access.h"
#include "ui/FormTools.h"
#include "ui/UGuiForm.h"
#include "ui/town/RewardCells.h"
#include "ui/town/TownTexts.h"

namespace orv {

namespace {

void OnClickedActiveOnlineIncomeBuffButton() {
    const std::string time = TimerComponent::GetTimeFormat(Config().OnlineIncomeBuffAdTime);
    // The callback captures nothing, so it can fire the request whether or not the form is still
    // open.
    OfferAd("OnlineIncomeBuff", Localize("OnlineIncomeBuffAdTitle"),
            Localize("OnlineIncomeBuffAdContent", time, Config().OnlineIncomeBuffPower),
            [] { Fire<RequestAddOnlineIncomeBuffTimeEventArgs>(); });
}

void OnClickedClaimOnlineRewardButton() { Fire<RequestClaimOnlineRewardEventArgs>(1); }

void OnClickedClaimAdButton() {
    // Read once and captured by value, so the multiplier named in the offer's text is the one that
    // is claimed. The plain claim above sends 1.
    const int power = Config().OnlineRewardAdClaimPower;
    OfferAd("OnlineReward", Localize("OnlineRewardAdClaimTitle"), Localize("OnlineRewardAdClaimContent", power),
            [power] { Fire<RequestClaimOnlineRewardEventArgs>(power); });
}

}  // namespace

/// The next online reward with its count-down, and the time left of the income buff.
class OnlineRewardUIForm : public UGuiForm {
    BIND_MEMBERS(UGuiForm, m_btnClose, m_txtIncomeBuffTip, m_txtOnlineIncomeBuffTime, m_btnActiveIncomeAd,
                 m_txtOnlineRewardTime, m_goGold, m_txtGold, m_rewardItem, m_btnClaimOnlineReward,
                 m_btnClaimOnlineRewardAd, m_txtClaimAd)

    void OnInit(const UserData& userData) override {
        UGuiForm::OnInit(userData);
        CloseOnClick(*m_btnClose, *this);
        OnClickWithSound(*m_btnActiveIncomeAd, OnClickedActiveOnlineIncomeBuffButton);
        OnClickWithSound(*m_btnClaimOnlineReward, OnClickedClaimOnlineRewardButton);
        OnClickWithSound(*m_btnClaimOnlineRewardAd, OnClickedClaimAdButton);
        m_txtClaimAd->SetText(Localize("Claim") + TimesText(Config().OnlineRewardAdClaimPower));
        m_txtIncomeBuffTip->SetText(Localize("OnlineIncomeBuffTipTitle", Config().OnlineIncomeBuffPower));
    }

    void OnOpen(const UserData& userData) override {
        UGuiForm::OnOpen(userData);
        UpdateUIData();
    }

    void OnUpdate(float elapseSeconds, float) override {
        // Refilling at the timer's pace spares the text formatting and the table lookup on the
        // frames between.
        if (m_updateUIDataTime.Tick(elapseSeconds)) UpdateUIData();
    }

    void UpdateUIData() {
        GameDataComponent& state = *MyGameEntry::MyGameData;
        m_txtOnlineIncomeBuffTime->SetText(TimerComponent::GetTimeFormat(state.OnlineIncomeBuffTime()));
        m_txtOnlineRewardTime->SetText(TimerComponent::GetTimeFormat(state.OnlineRewardTime()));
        // Both ways to claim appear together once the count-down has run out: with 5 seconds left
        // they are hidden, at 0 or below they show.
        m_btnClaimOnlineReward->SetActive(state.OnlineRewardTime() <= 0);
        m_btnClaimOnlineRewardAd->SetActive(state.OnlineRewardTime() <= 0);

        // The row is used without a test, so the state's reward id must name a row of the table.
        // It is looked up at each refresh because a claim may have moved the state on to another
        // reward.
        const DROnlineReward& reward = *At(Tables().AllOnlineRewardSet, state.OnlineRewardID());
        const bool isGold = reward.RewardType == RewardType::Gold;
        // The two nodes get opposite flags, so the gold label and the item cell are not seen
        // together. The hidden one keeps its old content, which is why just the visible one is
        // filled below.
        m_goGold->SetActive(isGold);
        m_rewardItem->SetActive(!isGold);
        if (isGold) {
            m_txtGold->SetText(ExtendTool::GetFormatNumber(state.OnlineRewardCount()));
        } else {
            // The quality and the two levels stay at their default of 0, so the preview opens with
            // those.
            m_rewardItem->SetResData(reward.RewardType, reward.RewardID, state.OnlineRewardCount());
        }
    }

    Button *m_btnClose{}, *m_btnActiveIncomeAd{}, *m_btnClaimOnlineReward{}, *m_btnClaimOnlineRewardAd{};
    Text *m_txtIncomeBuffTip{}, *m_txtOnlineIncomeBuffTime{}, *m_txtOnlineRewardTime{}, *m_txtGold{}, *m_txtClaimAd{};
    Node* m_goGold{};
    RewardResPreviewItem* m_rewardItem{};
    // Seconds between two refills while the form is open.
    RefreshTimer m_updateUIDataTime{0.2f};
};

REGISTER_BEHAVIOUR(OnlineRewardUIForm);

}  // namespace orv
