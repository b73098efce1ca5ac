// The box shop: time boxes, part boxes, automatic selling, multi-open and the shop's level.
#include "state/Boxes.h"

#include "common/Notices.h"
#include "common/SoundExtension.h"
#include "common/Tools.h"
#include "common/UIExtension.h"
#include "data/FormData.h"
#include "data/UIFormId.h"
#include "engine/Time.h"
#include "events/BagEvents.h"
#include "events/ShopEvents.h"
#include "events/TownEvents.h"
#include "events/WindowEvents.h"
#include "state/Bag.h"
#include "state/Economy.h"
#include "state/Prices.h"
#include "state/Rules.h"
#include "state/Tasks.h"
#include "state/Writable.h"

namespace orv {

using namespace rules;

namespace {

/// Game seconds between the boxes of a multi-open.
constexpr double MultiOpenInterval = 0.2;

ShopData& Shop() { return Write().MyData().MyShop; }
// Looked up anew at each call, so it follows the shop's level as soon as that rises.
const DRShopLevel& ShopLevelRow() { return Require(Tables().GetShopLevel(Shop().Level)); }

// What a box has yielded before it becomes a piece in the bag or gold. Row points at a table row
// and does not own it.
struct BoxContent {
    const DREquipment* Row{};
    int QualityLevel{};
    int PropertiesLevel{};
    int SlotCount{};
};

/// Draws a level; the shop's advance raises the weights from `minLevel` up.
template <class Info>
int RollLevel(const std::vector<Info>& infos, int Info::*level, int minLevel, float advance) {
    // The advance shifts the odds without ruling out low levels. With weights 80 for level 1 and
    // 20 for level 2, a minimum of 2 and an advance of 0.5, level 2 weighs 30 of 110, about 27%
    // instead of 20%.
    const Info* picked = RandomTool::PickByWeight(
        infos, [&](const Info& info) { return info.*level >= minLevel ? info.Weight * (1 + advance) : info.Weight; });
    // When nothing can be picked the level is 0.
    return picked ? picked->*level : 0;
}

/// None when the hero can get no equipment from this box.
std::optional<BoxContent> RollContent(const auto& box, RowList<DREquipment> rows, float DREquipment::*weight) {
    const DRShopLevel& level = ShopLevelRow();
    BoxContent content;
    // Quality and properties are rolled apart, each with its own minimum and advance from the
    // shop's level, so a high quality says nothing about the properties.
    content.QualityLevel = RollLevel(box.RandomQualityInfoSet, &RandomQualityInfo::QualityLevel, level.MinQualityLevel,
                                     level.QualityAdvance);
    content.PropertiesLevel = RollLevel(box.RandomPropertiesInfoSet, &RandomPropertiesInfo::PropertiesLevel,
                                        level.MinPropertiesLevel, level.PropertiesAdvance);

    // Equipment above the highest difficulty reached is taken out before the draw, so it adds no
    // weight. The list came by value, so the caller's candidates stay whole.
    std::erase_if(rows, [reached = State().CurrentMaxDifficultyLevel()](const DREquipment* row) {
        return row->DifficultyLevel > reached;
    });
    const auto* row = RandomTool::PickByWeight(rows, weight);
    if (!row) return std::nullopt;
    // The pick points at an element of the local list, which is itself a pointer to a table row.
    // Copying that inner pointer out keeps the content valid when the list is gone.
    content.Row = *row;
    if (const auto* slots = RandomTool::PickByWeight(content.Row->RandomInlaySlotInfoSet, &RandomInlaySlotInfo::Weight))
        content.SlotCount = slots->SlotCount;
    return content;
}

// The piece never enters the bag. Its price comes straight from the row and the rolled levels, and
// the sale still counts for the selling task.
void SellAtOnce(const BoxContent& content, const std::function<void()>& closeBox) {
    Economy::GrantGold(Prices::SellEquipment(*content.Row, content.QualityLevel, content.PropertiesLevel));
    Fire<RequestAddMagicLightEventArgs>(1, false);
    closeBox();
    // Only the tip depends on this switch; the gold is granted either way.
    if (Shop().ShowSellInfo) {
        const Color color = ColorTool::QualityBackGroundColor(content.QualityLevel);
        ShowTip("ShopAutoSellTipContent",
                ColorTool::Tint(Localize(Format("QualityLevel_{0}", content.QualityLevel)), color),
                ColorTool::Tint(ToText(content.Row->GradeLevel), Colors::White));
    }
    Tasks::AdvanceTasks(TaskRequirementType::SellEquipmentCount);
}

/// The box stays open until the form that shows the piece closes.
void KeepAndShow(const BoxContent& content, const std::function<void()>& closeBox) {
    // A piece worth keeping ends a multi-open run. It must end before the form closes:
    // OnClosePartBoxEquipmentInfoCallBack lowers the opening flag only when no run is on. The part
    // is not read when the value is false.
    State().StartOrStopShopMultiOpen(false, {});
    const std::int64_t resID =
        Bag::AddEquipmentToBag(content.Row->Id, content.QualityLevel, 0, content.PropertiesLevel, content.SlotCount);
    // Built after the piece is in the bag, because both its ID and its grid number exist only from
    // then on.
    const EquipmentInfoUIFormData data{.ResID = resID,
                                       .Slot = ResSlotType::BagSlot,
                                       .GridNumber = Bag::GetGridNumber(resID),
                                       .ShowSellButton = true,
                                       .DelayCanClose = Shop().AutoSell,
                                       .CloseCallBack = State().Guarded([closeBox](const UserData&) { closeBox(); })};
    // Without a form there is no close callback, so the box is closed here. Otherwise the opening
    // flag would stay up and later requests to open a box would be refused.
    if (!UIExtension::OpenUIForm(UIFormId::EquipmentInfoUIForm, data)) closeBox();

    // Relies on the sound IDs of the quality levels following one another: quality 3 plays the
    // third after QualityLevel_0. A quality outside 0 to 6 plays nothing.
    const int sound = static_cast<int>(UISoundID::QualityLevel_0) + content.QualityLevel;
    if (content.QualityLevel >= 0 && sound <= static_cast<int>(UISoundID::QualityLevel_6))
        SoundExtension::PlayUISound(sound);
}

// Each outcome has to end in closeBox, at once or when the form closes, because that is what ends
// the opening.
void Deliver(const std::optional<BoxContent>& content, const std::function<void()>& closeBox) {
    if (!content) return closeBox();
    // One match is enough: a piece of a listed grade is sold even when its quality is not listed.
    // The lists have no effect while automatic selling is off.
    const bool isUnwanted =
        State().IsAutoSellQualityLevel(content->QualityLevel) || State().IsAutoSellGradeLevel(content->Row->GradeLevel);
    if (Shop().AutoSell && isUnwanted) return SellAtOnce(*content, closeBox);
    KeepAndShow(*content, closeBox);
}

void OnCloseTimeBoxEquipmentInfoCallBack(int number) {
    Write().IsOpeningBox() = false;
    Fire<RequestCloseTimeBoxEventArgs>(number);
}

void OnClosePartBoxEquipmentInfoCallBack(EquipPartType part) {
    // During a run the box stays open and the flag stays up between two pieces; only the price is
    // refreshed.
    if (!State().IsMultiOpening()) {
        Write().IsOpeningBox() = false;
        Fire<RequestClosePartBoxEventArgs>(part);
    }
    Fire<RequestUpdatePartBoxPriceEventArgs>(part);
}

/// Gives back, in play, what an opening took, and shows the gold and the prices that change with it.
void Refund(const BoxRefund& refund) {
    // Noted beforehand because GiveBack writes the data without any event. The gold stays equal
    // for a time box, a free box or a hero who is not the current one, and then no gold event is
    // fired.
    const std::int64_t gold = State().CurrentHeroGold();
    refund.GiveBack(Write().MyData());
    if (State().CurrentHeroGold() != gold) Fire<HeroGoldCountChangedEventArgs>(gold, State().CurrentHeroGold());
    Fire<RequestUpdateAllPartBoxPriceEventArgs>();
}

/// An opening that has been refunded meanwhile yields nothing. One whose room has been filled while its animation
/// played yields nothing either, so it gives back what it took before the finished box finds no room.
template <class Finished>
void FinishOpening(auto box) {
    // Taking the note out makes it count once: a second end of the same opening finds nothing and
    // stops at the next line.
    const auto refund = std::exchange(Write().RefundBox(), std::nullopt);
    if (!refund) return;
    if (!Bag::HasBagEmptyGrid()) Refund(*refund);
    Fire<Finished>(box);
}

// The widget of a box calls these as its opening starts and ends.
void OnStartOpenTimeBoxCallBack(int) { Write().IsOpeningBox() = true; }
void OnEndOpenTimeBoxCallBack(int number) { FinishOpening<OpenTimeBoxFinishedEventArgs>(number); }
void OnStartOpenPartBoxCallBack(EquipPartType) { Write().IsOpeningBox() = true; }
void OnEndOpenPartBoxCallBack(EquipPartType part) { FinishOpening<OpenPartBoxFinishedEventArgs>(part); }

/// Notes what the current hero has just paid for a part box.
void OweBackToHero(std::int64_t gold, int freeBoxes) {
    // The profession is kept with the sum, so that the refund reaches the hero who paid even when
    // another one is current by then.
    Write().RefundBox() = BoxRefund::OfPartBox(State().CurrentHeroProfession(), gold, freeBoxes);
}

// Asked before a run, before each of its boxes and after it. The price is read anew each time,
// since it depends on how often the box has been opened.
bool CanMultiOpen(EquipPartType part) {
    return Shop().MultiOpen && Bag::HasBagEmptyGrid() && State().CurrentHeroGold() >= State().GetPartBoxPrice(part);
}

void EndMultiOpen() {
    // This only drops the run and leaves the opening flag up, so the flag is lowered separately.
    // KeepAndShow makes the same call but leaves the flag to its form.
    State().StartOrStopShopMultiOpen(false, {});
    Write().IsOpeningBox() = false;
}

void OnRequestOpenTimeBoxEvent(const RequestOpenTimeBoxEventArgs& e) {
    TimeBoxData& box = At(Shop().AllTimBoxSet, e.BoxNumber);
    if (box.Timer > 0) return ShowTip("TimeBox CDTime did not arrive");
    if (!Bag::CheckBagRoom() || State().IsOpeningBox()) return;

    // The wait starts with the request and not with the yield. A refund sets it back to 0.
    box.Timer = Require(Tables().GetTimeBoxDataRow(e.BoxNumber)).CDTime;
    // Must be noted before the event hands out the callbacks, because FinishOpening yields nothing
    // when it finds no note.
    Write().RefundBox() = BoxRefund::OfTimeBox(e.BoxNumber);
    Fire<AllowOpenTimeBoxEventArgs>(e.BoxNumber, OnStartOpenTimeBoxCallBack, OnEndOpenTimeBoxCallBack);
}

// Free boxes are used first, then a multi-open run is tried, and only then is a single box paid
// for with gold. Nothing is taken while the bag is full or another box is opening.
void OnRequestOpenPartBoxEvent(const RequestOpenPartBoxEventArgs& e) {
    if (!Bag::CheckBagRoom() || State().IsOpeningBox()) return;

    const std::int64_t price = State().GetPartBoxPrice(e.PartBox);
    if (State().FreeBoxCount() > 0) {
        State().CheckDailyData();
        --Write().FreeBoxCount();
        // A free box costs no gold, so only the one free opening is owed back.
        OweBackToHero(0, 1);
        Fire<AllowOpenPartBoxEventArgs>(e.PartBox, OnStartOpenPartBoxCallBack, OnEndOpenPartBoxCallBack);
        Fire<RequestUpdateAllPartBoxPriceEventArgs>();
    } else if (Shop().MultiOpen) {
        // Nothing is paid or noted here: the run pays for each box in ExcutePartBoxMultiOpen as it
        // comes. If the run may not start, this request changes nothing.
        State().StartOrStopShopMultiOpen(true, e.PartBox);
    } else if (Economy::SpendGold(price)) {
        OweBackToHero(price, 0);
        Fire<AllowOpenPartBoxEventArgs>(e.PartBox, OnStartOpenPartBoxCallBack, OnEndOpenPartBoxCallBack);
    }
}

void OnOpenTimeBoxFinishedEvent(const OpenTimeBoxFinishedEventArgs& e) {
    // The bag may have filled since the request. The box then closes without a piece, which also
    // lowers the opening flag.
    if (!Bag::CheckBagRoom()) return OnCloseTimeBoxEquipmentInfoCallBack(e.Number);

    State().CheckDailyData();
    const DRShopTimeBox& row = Require(Tables().GetTimeBoxDataRow(e.Number));
    const auto candidates = Tables().GetEquipmentSet(State().CurrentHeroEquipmentMaterial(), Shop().Level);
    // The number is captured by value, since the callback may run long after the event's arguments
    // are gone.
    Deliver(RollContent(row, candidates, &DREquipment::TimeBoxWeight),
            [number = e.Number] { OnCloseTimeBoxEquipmentInfoCallBack(number); });

    TimeBoxData& box = At(Shop().AllTimBoxSet, e.Number);
    ++box.OpenCount;
    // The full wait starts again from the yield, over what was left of the one set at the request.
    box.Timer = row.CDTime;
    Economy::AddStatisticsValue(StatisticsType::AddUpOpenBox);
    Tasks::AdvanceTasks(TaskRequirementType::OpenShopTimeBoxCount);
}

void OnOpenPartBoxFinishedEvent(const OpenPartBoxFinishedEventArgs& e) {
    if (!Bag::CheckBagRoom()) return OnClosePartBoxEquipmentInfoCallBack(e.Part);

    const DRShopPartBox& row = Require(Tables().GetPartBoxDataRow(e.Part));
    const auto candidates =
        Tables().GetShopPartEquipmentSet(e.Part, State().CurrentHeroEquipmentMaterial(), Shop().Level);
    // Counted first, so that a box that closes at once shows its next price.
    ++Shop().AllPartBoxSet[e.Part].OpenCount;
    Deliver(RollContent(row, candidates, &DREquipment::PartBoxWeight),
            [part = e.Part] { OnClosePartBoxEquipmentInfoCallBack(part); });

    Economy::AddStatisticsValue(StatisticsType::AddUpOpenBox);
    // Only part boxes advance the shop. Progress stops at the number needed, so with 50 needed the
    // count stays at 50 until the upgrade, and at the highest level it no longer moves.
    if (Shop().Level < Tables().MaxShopLevel && Shop().CachedOpenBoxCount < ShopLevelRow().NeedOpenBoxCount) {
        ++Shop().CachedOpenBoxCount;
        Fire<CachedOpenBoxCountChangedEventArgs>();
    }
    Tasks::AdvanceTasks(TaskRequirementType::OpenShopPartBoxCount);
}

void OnRequestUpgradeBoxShopLevelEvent(const RequestUpgradeBoxShopLevelEventArgs&) {
    // The order of the tests matters: gold is spent only when the upgrade has been earned, and its
    // price is worked out before the level rises.
    if (!Boxes::IsShopUpgradeEarned() || !Economy::SpendGold(Prices::ShopUpgrade())) return;

    Shop().CachedOpenBoxCount = 0;
    ++Shop().Level;
    Fire<CachedOpenBoxCountChangedEventArgs>();
    Fire<UpgradeBoxShopLevelSuccessEventArgs>();
}

void OnRequestAllTimeBoxTimeAddSpeedEvent(const RequestAllTimeBoxTimeAddSpeedEventArgs&) {
    // Each timer stops at 0: one with 100 left and a speed-up of 300 ends at 0, which is the value
    // at which a box may be opened.
    for (auto& [number, box] : Shop().AllTimBoxSet)
        box.Timer = std::max(box.Timer - Config().TimeBoxAdAddSpeedTime, 0.0);
    ++Write().TodayTimeBoxAdCount();
}

void OnRequestEnableFreeBoxEvent(const RequestEnableFreeBoxEventArgs&) {
    if (State().TodayFreeBoxAdCount() >= Config().DailyFreeBoxAdCount) return;
    ++Write().TodayFreeBoxAdCount();
    // The count is set and not added to: with 1 free box left and a reward of 3, the hero has 3
    // afterwards.
    Write().FreeBoxCount() = Config().FreeBoxAdRewardCount;
    Fire<EnableFreeBoxSuccessEventArgs>();
}

void Toggle(std::vector<int>& levels, int level) {
    // Erasing reports how many entries it removed; none means the level was not listed, so it is
    // added. Toggling 3 in {1, 3} leaves {1}, and toggling it again brings it back.
    if (std::erase(levels, level) == 0) levels.push_back(level);
}

void OnRequestSetShopAutoSellStatusEvent(const RequestSetShopAutoSellStatusEventArgs& e) {
    Store<ShopAutoSellStatusChangedEventArgs>(Shop().AutoSell, e.Status);
    // Multi-open needs automatic selling, so switching the latter off switches both off.
    if (!e.Status) Fire<RequestSetShopMultiOpenStatusEventArgs>(false);
}

void OnRequestSetShopAutoSellQualityLevelStatusEvent(const RequestSetShopAutoSellQualityLevelStatusEventArgs& e) {
    Toggle(Shop().AutoSellQualitySet, e.QualityLevel);
    Fire<ShopAutoSellQualityLevelStatusChangedEventArgs>();
}

void OnRequestSetShopAutoSellGradeLevelStatusEvent(const RequestSetShopAutoSellGradeLevelStatusEventArgs& e) {
    Toggle(Shop().AutoSellGradeSet, e.GradeLevel);
    Fire<ShopAutoSellGradeLevelStatusChangedEventArgs>();
}

void OnRequestSetShopShowSellInfoEvent(const RequestSetShopShowSellInfoEventArgs& e) {
    Shop().ShowSellInfo = e.Status;
    Fire<ShopShowSellInfoStatusChangedEventArgs>();
}

void OnRequestSetShopMultiOpenStatusEvent(const RequestSetShopMultiOpenStatusEventArgs& e) {
    // Switching on is accepted only while automatic selling is on; switching off always is.
    if (Shop().AutoSell || !e.Status) Store<ShopMultiOpenStatusChangedEventArgs>(Shop().MultiOpen, e.Status);
    // A running multi-open ends on any such request, even one that was not accepted.
    if (State().IsMultiOpening()) EndMultiOpen();
}

}  // namespace

void rules::SubscribeBoxes(GameDataComponent& state) {
    SubscribeAll(state, OnRequestOpenTimeBoxEvent, OnRequestOpenPartBoxEvent, OnOpenTimeBoxFinishedEvent,
                 OnOpenPartBoxFinishedEvent, OnRequestUpgradeBoxShopLevelEvent, OnRequestAllTimeBoxTimeAddSpeedEvent,
                 OnRequestEnableFreeBoxEvent, OnRequestSetShopAutoSellStatusEvent,
                 OnRequestSetShopAutoSellQualityLevelStatusEvent, OnRequestSetShopAutoSellGradeLevelStatusEvent,
                 OnRequestSetShopShowSellInfoEvent, OnRequestSetShopMultiOpenStatusEvent);
}

std::int64_t GameDataComponent::GetPartBoxPrice(EquipPartType part) const {
    // The price depends on how often this box has been opened. A part without an entry is priced
    // from a default one.
    return Prices::PartBox(Require(Tables().GetPartBoxDataRow(part)), ValueOr(Shop().AllPartBoxSet, part).OpenCount);
}

bool Boxes::IsShopUpgradeEarned() {
    // The level limit is tested first, because the last line requires the row of the next level,
    // and past the highest level there may be none.
    if (Shop().Level >= Tables().MaxShopLevel || Shop().CachedOpenBoxCount < ShopLevelRow().NeedOpenBoxCount)
        return false;
    return State().CurrentMaxDifficultyLevel() >= Require(Tables().GetShopLevel(Shop().Level + 1)).NeedDifficultyLevel;
}

float GameDataComponent::GetTimeBoxTimer(int number) const { return ValueOr(Shop().AllTimBoxSet, number).Timer; }

bool GameDataComponent::IsAutoSellQualityLevel(int qualityLevel) const {
    // Membership alone decides; the list is the one that Toggle edits.
    return Contains(Shop().AutoSellQualitySet, qualityLevel);
}

bool GameDataComponent::IsAutoSellGradeLevel(int gradeLevel) const {
    return Contains(Shop().AutoSellGradeSet, gradeLevel);
}

void GameDataComponent::StartOrStopShopMultiOpen(bool value, EquipPartType part) {
    // An earlier run is dropped before anything is tested, so a start that is refused leaves no
    // run behind.
    m_multiOpen.reset();
    if (!value || ShopLevelRow().MultiOpenCount <= 0 || !CanMultiOpen(part)) return;
    // A run has no widget callbacks to raise the flag, so it is raised here and blocks other
    // openings until the run ends.
    m_isOpeningBox = true;
    // The first box is due one interval from now and not in this call. A run of 3 takes at least
    // 0.6 game seconds.
    m_multiOpen = {part, ShopLevelRow().MultiOpenCount, Time::Due(Time::Now(), MultiOpenInterval)};
}

/// One step each frame. The gold and the bag may have changed during the wait, so they are checked on both sides of it.
void GameDataComponent::ExcutePartBoxMultiOpen() {
    if (!m_multiOpen || Time::Now() < m_multiOpen->NextTime) return;
    // Copied, because the events below can drop the run, and the part is still needed after them.
    const EquipPartType part = m_multiOpen->Part;
    if (!CanMultiOpen(part)) return EndMultiOpen();

    // The count and the next time are written before any event is fired, since a kept piece resets
    // the run during the second one.
    --m_multiOpen->BoxesLeft;
    m_multiOpen->NextTime = Time::Due(Time::Now(), MultiOpenInterval);
    // Paid before the box yields, because OnOpenPartBoxFinishedEvent raises the open count on
    // which the price depends.
    Fire<RequestConsumeCurrencyEventArgs>(GetPartBoxPrice(part));
    // Fired directly and not through FinishOpening, as a run's box has no animation to wait for
    // and no refund noted.
    Fire<OpenPartBoxFinishedEventArgs>(part);
    // A kept piece has stopped the run already, and its form ends the opening.
    if (m_multiOpen && (m_multiOpen->BoxesLeft == 0 || !CanMultiOpen(part))) EndMultiOpen();
}

// Changes only the data it is handed and fires nothing; in play, Refund adds the events.
void BoxRefund::GiveBack(GameData& data) const {
    if (TimeBoxNumber) {
        // A timer of 0 makes the box ready again, as OnRequestOpenTimeBoxEvent refuses only values
        // above 0.
        At(data.MyShop.AllTimBoxSet, *TimeBoxNumber).Timer = 0;
        return;
    }
    HeroData& hero = At(data.MyHeroDatas.MyHeroSet, Profession);
    // Saturating, so that a refund to a hero near the limit stops there instead of overflowing.
    hero.Gold = SaturatingAdd(hero.Gold, Gold);
    hero.FreeBoxCount += FreeBoxes;
}

}  // namespace orv
