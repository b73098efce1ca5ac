/*
 * Draws the shop tab from the game state and turns clicks into requests, advert offers or other
 * forms. Initia binds the buttons to free functions that need no window. OnOpen subscribes to the
 * state's changes, opens the boxes, and runs the update methods once; the same methods then answer
 * the events. The window keeps no copy of the shop's values, so an update reads them afresh, and a
 * click shows its effect when the state reports the change.
 */
#include "common/UIExtension.h"
#include "data/FormData.h"
#include "data/UIFormId.h"
#include "engine/controls/Slider.h"
#include "events/ShopEvents.h"
#include "events/TownEvents.h"
#include "events/WindowEvents.h"
#include "state/Access.h"
#include "ui/ChildWindowBase.h"
#include "ui/FormTools.h"
#include "ui/town/ShopBoxes.h"
#include "ui/town/TownTexts.h"

namespace orv {

namespace {

// Looked up at each call, so after an upgrade the next caller gets the new level's row. The level
// must have a row in the table, as the result is used without a test.
const DRShopLevel& LevelRow() { return *At(Tables().AllShopLevelSet, State().ShopLevel()); }

/// An advert that can be watched a few times a day.
struct DailyOffer {
    // UsedUpContent takes the place of Content once the day's limit is reached.
    std::string AdLabel, Title, Content, UsedUpContent;
    int TodayCount{}, DailyLimit{};
    std::function<void()> Reward;

    void Show() const {
        // With a limit of 3, a count of 2 still allows an advert and a count of 3 does not.
        const bool available = TodayCount < DailyLimit;
        const std::string content =
            (available ? Content : UsedUpContent) + "\n" + DailyCountText(TodayCount, DailyLimit);
        // A used-up offer is still shown, to explain itself, but is given no reward to call.
        // Otherwise the callback is passed on as a copy, because the offer is a temporary that
        // ends with the click while the advert may end later.
        OfferAd(available ? AdLabel : "", Title, content, available ? Reward : nullptr);
    }
};

// The count and the limit are read at the click, so an offer opened again counts the adverts that
// the state has recorded since.
void OnClickedTimeSpeedButton() {
    DailyOffer{.AdLabel = "TimeBoxAddSpeed",
               .Title = Localize("TimeBoxAddSpeedAdTitle"),
               .Content = Localize("TimeBoxAddSpeedAdContent", Config().TimeBoxAdAddSpeedTime),
               .UsedUpContent = Localize("TimeBoxAddSpeedTodayMax"),
               .TodayCount = State().TodayTimeBoxAdCount(),
               .DailyLimit = Config().DailyTimeBoxAdCount,
               .Reward = [] { Fire<RequestAllTimeBoxTimeAddSpeedEventArgs>(); }}
        .Show();
}

// Built like the speed-up offer, but with a daily count and limit of its own, so using up one
// leaves the other available.
void OnClickedFreeBoxButton() {
    DailyOffer{.AdLabel = "FreeBox",
               .Title = Localize("FreeBoxAdTitle"),
               .Content = Localize("FreeBoxAdContent", Config().FreeBoxAdRewardCount),
               .UsedUpContent = Localize("FreeBoxAdTodayMax"),
               .TodayCount = State().TodayFreeBoxAdCount(),
               .DailyLimit = Config().DailyFreeBoxAdCount,
               .Reward = [] { Fire<RequestEnableFreeBoxEventArgs>(); }}
        .Show();
}

void OnClickedAutoSellButton() { UIExtension::OpenUIForm(UIFormId::AutoSellUIForm); }
// Requests the opposite of the present status. The switch on the tab is not turned here; it
// follows the changed event.
void OnClickedMultiOpenButton() { Fire<RequestSetShopMultiOpenStatusEventArgs>(!State().ShopMultiOpenStatus()); }
void OnClickedUpgradeButton() { UIExtension::OpenUIForm(UIFormId::UpgradeShopUIForm); }

}  // namespace

/// The box shop's tab: the boxes, the shop's level, and the switches for selling and multi-open.
class ShopWindow : public ChildWindowBase {
    BIND_MEMBERS(ChildWindowBase, m_txtPartBoxLabel, m_allTimeBoxSet, m_allPartBoxSet, m_btnTimeAddSpeed, m_btnFreeBox,
                 m_btnAutoSell, m_goAutoSellOn, m_btnMultiOpen, m_txtMultiOpen, m_goMultiOpenOn, m_btnUpgrade,
                 m_txtUpgrade, m_slExp, m_txtExp)

    void Initia() override {
        OnClickWithSound(*m_btnTimeAddSpeed, OnClickedTimeSpeedButton);
        OnClickWithSound(*m_btnFreeBox, OnClickedFreeBoxButton);
        OnClickWithSound(*m_btnAutoSell, OnClickedAutoSellButton);
        OnClickWithSound(*m_btnMultiOpen, OnClickedMultiOpenButton);
        OnClickWithSound(*m_btnUpgrade, OnClickedUpgradeButton);
    }

    void OnOpen(const UserData& userData) override {
        ChildWindowBase::OnOpen(userData);
        Subscribe<ShopAutoSellStatusChangedEventArgs>(&ShopWindow::UpdateAutoSellStatus);
        Subscribe<ShopMultiOpenStatusChangedEventArgs>(&ShopWindow::UpdateMultiOpenStatus);
        Subscribe<CachedOpenBoxCountChangedEventArgs>(&ShopWindow::UpdateShopExp);
        Subscribe<UpgradeBoxShopLevelSuccessEventArgs>(&ShopWindow::UpdateShopLevel);
        // The boxes do not open themselves: until this call they hear no permission and their
        // labels are not filled.
        for (TimeBoxItem* box : m_allTimeBoxSet) box->OnOpen();
        for (PartBoxItem* box : m_allPartBoxSet) box->OnOpen();
        // The events report later changes only, so the present values are fetched here.
        UpdateAutoSellStatus();
        UpdateMultiOpenStatus();
        UpdateShopLevel();
        UpdateShopExp();
    }

    void OnClose(const UserData&) override {
        // Ends what OnOpen began in the boxes: their animations stop, their lids show closed and
        // their subscriptions are dropped.
        for (TimeBoxItem* box : m_allTimeBoxSet) box->OnClose();
        for (PartBoxItem* box : m_allPartBoxSet) box->OnClose();
    }

    void UpdateAutoSellStatus() {
        m_goAutoSellOn->SetActive(State().ShopAutoSellStatus());
        // Multi-open is offered just while auto-sell is on. Turning auto-sell off hides the button
        // here but does not touch the multi-open status.
        m_btnMultiOpen->SetActive(State().ShopAutoSellStatus());
    }

    void UpdateMultiOpenStatus() { m_goMultiOpenOn->SetActive(State().ShopMultiOpenStatus()); }

    void UpdateShopLevel() {
        // If the highest level is 10, level 9 shows "Lv.9" and the word for upgrading; level 10
        // adds the word for the maximum in brackets and puts it on the button too.
        const bool atMax = State().ShopLevel() >= Tables().MaxShopLevel;
        const std::string label = Localize("BoxShop") + Format(" Lv.{0}", State().ShopLevel());
        m_txtPartBoxLabel->SetText(atMax ? label + "(" + Localize("MaxLevel") + ")" : label);
        m_txtUpgrade->SetText(Localize(atMax ? "MaxLevel" : "Upgrade"));
        // The count stands in the level's row, so a new level can change it.
        UpdateMultiOpenCount();
    }

    void UpdateMultiOpenCount() {
        m_txtMultiOpen->SetText(Format("{0} ", LevelRow().MultiOpenCount) + Localize("MultiOpen"));
    }

    // After 30 boxes at a level that needs 120, the text reads "30/120", and the slider is set
    // from the same two numbers. They are read once, so that text and slider agree.
    void UpdateShopExp() {
        const int opened = State().CachedOpenBoxCount(), needed = LevelRow().NeedOpenBoxCount;
        m_txtExp->SetText(Format("{0}/{1}", opened, needed));
        m_slExp->SetValue(Fraction(opened, needed));
    }

    std::vector<TimeBoxItem*> m_allTimeBoxSet;
    std::vector<PartBoxItem*> m_allPartBoxSet;
    Button *m_btnTimeAddSpeed{}, *m_btnFreeBox{}, *m_btnAutoSell{}, *m_btnMultiOpen{}, *m_btnUpgrade{};
    Text *m_txtPartBoxLabel{}, *m_txtMultiOpen{}, *m_txtUpgrade{}, *m_txtExp{};
    Node *m_goAutoSellOn{}, *m_goMultiOpenOn{};
    Slider* m_slExp{};
};

REGISTER_BEHAVIOUR(ShopWindow);

}  // namespace orv
