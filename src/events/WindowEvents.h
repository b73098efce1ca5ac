// Notices that keep the main form, its tab windows and the settings forms in step with the game state.
// A pointer that a record carries is valid only while it is dispatched: keep a Handle or an id instead.
#pragma once

#include <cstdint>

#include "framework/Event.h"

namespace orv {

// A forward declaration is enough for the pointer member below and keeps this header free of the
// class's own. A handler that calls through the pointer must include the full class itself.
class ChildWindowBase;
class ResIconItem;

// The main form and the bag.

struct OpenWindowChildUIFormSuccessEventArgs : Event<OpenWindowChildUIFormSuccessEventArgs> {
    // Null until the sender sets it, so it has to be filled in before the record is fired.
    ChildWindowBase* Window{};
};

// A record without fields carries no state. Its handler has to read the present state itself,
// which may have moved on since the firing if the record was queued.
struct RequestUpdateLogRedPointTipEventArgs : Event<RequestUpdateLogRedPointTipEventArgs> {};
struct RequestUpdateTaskRedPointTipEventArgs : Event<RequestUpdateTaskRedPointTipEventArgs> {};
struct ScrollChangedEventArgs : Event<ScrollChangedEventArgs> {};
struct SoulCountChangedEventArgs : Event<SoulCountChangedEventArgs> {};

struct ResIconSelectedStatusChangedEventArgs : Event<ResIconSelectedStatusChangedEventArgs> {
    // The record holds the icon but not its new status, so a handler has to ask the icon for it.
    ResIconItem* ResIcon{};
};

// The hero info window and the hero's forms.

struct PowerValueChangedEventArgs : Event<PowerValueChangedEventArgs> {};
// Neither the old nor the new value is carried, unlike in the satiety record below. A handler that
// needs the difference must remember the value it last showed.
struct HeroGoodEvilValueChangedEventArgs : Event<HeroGoodEvilValueChangedEventArgs> {};
struct BattleMapHpPotionDrinkCountChangedEventArgs : Event<BattleMapHpPotionDrinkCountChangedEventArgs> {};
struct HeroFunctionPanelIndexChangedEventArgs : Event<HeroFunctionPanelIndexChangedEventArgs> {};
struct HeroFunctionSlotDataChangedEventArgs : Event<HeroFunctionSlotDataChangedEventArgs> {};
struct AddSoulSacrificeDataSuccessEventArgs : Event<AddSoulSacrificeDataSuccessEventArgs> {};
// Adding and resetting are separate types, so code that refreshes on either has to handle both.
struct ResetSoulSacrificeDataSuccessEventArgs : Event<ResetSoulSacrificeDataSuccessEventArgs> {};
struct StudySkillSuccessEventArgs : Event<StudySkillSuccessEventArgs> {};
struct UpgradeHeroSkillSuccessEventArgs : Event<UpgradeHeroSkillSuccessEventArgs> {};
struct HeroSkillClearSuccessEventArgs : Event<HeroSkillClearSuccessEventArgs> {};

// The log window.

struct StatisticsDataChangedEventArgs : Event<StatisticsDataChangedEventArgs> {};
struct AddEquipmentCollectSuccessEventArgs : Event<AddEquipmentCollectSuccessEventArgs> {};
// Does not say which reward was claimed, so a handler cannot update a single entry from the record
// alone.
struct ClaimEquipmentCollectRewardSuccessEventArgs : Event<ClaimEquipmentCollectRewardSuccessEventArgs> {};
struct HeroMapChallengeRecordChangedEventArgs : Event<HeroMapChallengeRecordChangedEventArgs> {};

// The task window.

struct TaskMainDataChangedEventArgs : Event<TaskMainDataChangedEventArgs> {};
struct TaskDailyDataChangedEventArgs : Event<TaskDailyDataChangedEventArgs> {};
struct ConfirmFinishTaskDailySuccessEventArgs : Event<ConfirmFinishTaskDailySuccessEventArgs> {};
struct TaskMainConfirmFinishSuccessEventArgs : Event<TaskMainConfirmFinishSuccessEventArgs> {};

// The partner window.

struct AddPartnerSuccessEventArgs : Event<AddPartnerSuccessEventArgs> {};
// Tells neither the former nor the new selection. A view that marks the selected partner must look
// up the new one and clear its own old mark.
struct SelectPartnerChangedEventArgs : Event<SelectPartnerChangedEventArgs> {};
struct ResetActivePartnerSuccessEventArgs : Event<ResetActivePartnerSuccessEventArgs> {};

struct CallBackPartnerSuccessEventArgs : Event<CallBackPartnerSuccessEventArgs> {
    // Zero until the sender sets it. It is 64 bits wide, so a handler that keeps it must not
    // narrow it to int.
    std::int64_t ResID{};
};

struct PartnerFeedTalentFruitSuccessEventArgs : Event<PartnerFeedTalentFruitSuccessEventArgs> {
    std::int64_t ResID{};
};

struct AdvancePartnerTalentTopLimitSuccessEventArgs : Event<AdvancePartnerTalentTopLimitSuccessEventArgs> {
    std::int64_t ResID{};
};

struct UpgradePartnerStarLevelSuccessEventArgs : Event<UpgradePartnerStarLevelSuccessEventArgs> {
    // Only the id travels; the new star level has to be looked up.
    std::int64_t ResID{};
};

// Carries both values, so a handler can tell a rise from a fall without remembering anything: 40
// to 55 is a gain of 15, 55 to 40 a loss of 15.
struct PartnerSatietyChangedEventArgs : Event<PartnerSatietyChangedEventArgs> {
    std::int64_t PartnerResID{};
    int OldValue{};
    int NewValue{};
};

// The settings forms.

struct AutoDrinkHpPotionStatusChangedEventArgs : Event<AutoDrinkHpPotionStatusChangedEventArgs> {};
struct AutoDrinkMpPotionStatusChangedEventArgs : Event<AutoDrinkMpPotionStatusChangedEventArgs> {};
struct AutoFeedSatietyStatusChangedEventArgs : Event<AutoFeedSatietyStatusChangedEventArgs> {};
struct HeroSkillAutoFireStatusChangedEventArgs : Event<HeroSkillAutoFireStatusChangedEventArgs> {};
struct AutoSoulSacrificeDataChangedEventArgs : Event<AutoSoulSacrificeDataChangedEventArgs> {};
struct ShopAutoSellStatusChangedEventArgs : Event<ShopAutoSellStatusChangedEventArgs> {};
// Names no quality level, so a form that shows several has to refresh them all.
struct ShopAutoSellQualityLevelStatusChangedEventArgs : Event<ShopAutoSellQualityLevelStatusChangedEventArgs> {};
struct ShopAutoSellGradeLevelStatusChangedEventArgs : Event<ShopAutoSellGradeLevelStatusChangedEventArgs> {};
struct ShopShowSellInfoStatusChangedEventArgs : Event<ShopShowSellInfoStatusChangedEventArgs> {};
struct AutoUploadArchiveStatusChangedEventArgs : Event<AutoUploadArchiveStatusChangedEventArgs> {};
struct PartnerMessageStatusChangedEventArgs : Event<PartnerMessageStatusChangedEventArgs> {};

/// The player's avatar picture changed.
struct UserHeadChangedEventArgs : Event<UserHeadChangedEventArgs> {};

}  // namespace orv
