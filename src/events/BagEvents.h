// Gold and resources on the move: the bag, the store house, selling, potions, quick slots and workshop slots.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "data/Enums.h"
#include "framework/Event.h"

namespace orv {

// The current hero's gold.

struct AddGoldValueEventArgs : Event<AddGoldValueEventArgs> {
    std::int64_t GoldValue{};
};

/// Pays gold. The optional callback learns whether there was enough, before the firing call returns.
struct RequestConsumeCurrencyEventArgs : Event<RequestConsumeCurrencyEventArgs> {
    std::int64_t ConsumeCount{};
    std::function<void(bool)> ResultCallBack{};
};

struct HeroGoldCountChangedEventArgs : Event<HeroGoldCountChangedEventArgs> {
    std::int64_t OldValue{};
    std::int64_t NewValue{};
};

/// Asks the guide, which keeps the gift packs, to give the pack of that row through `Gifts::OpenPack`. The callback
/// learns whether it gave, before the firing call returns; nobody answering means that it did not.
struct RequestOpenGiftPackEventArgs : Event<RequestOpenGiftPackEventArgs> {
    int GiftID{};
    std::function<void(bool)> ResultCallBack{};
};

/// Gives the material that the workshop consumes.
struct RequestAddMagicLightEventArgs : Event<RequestAddMagicLightEventArgs> {
    int Count{};
    bool ShowMessage{};
};

struct BagSellEquipmentSuccessEventArgs : Event<BagSellEquipmentSuccessEventArgs> {
    int SellEquipmentCount{};
};

struct RequestBuyDealerResEventArgs : Event<RequestBuyDealerResEventArgs> {
    int DealerID{};
    ResType Res{};
    int ResDataRowID{};
    int ResCount{};
    std::int64_t Consume{};
};

// The bag.

struct BagDataChangedEventArgs : Event<BagDataChangedEventArgs> {
    int GridID{};
};

/// Unlocks the first locked grids, which need not include the clicked GridNumber.
struct RequestDeblockBagGridEventArgs : Event<RequestDeblockBagGridEventArgs> {
    int GridNumber{};
};

struct DeblockBagGridSuccessEventArgs : Event<DeblockBagGridSuccessEventArgs> {
    int GridNumber{};
};

struct ReuqestSortBagEventArgs : Event<ReuqestSortBagEventArgs> {};
struct SortBagSuccessEventArgs : Event<SortBagSuccessEventArgs> {};

/// First step of emptying bag grids: the registry forgets the equipment in them.
struct RequestDeleteResByGridNumberEventArgs : Event<RequestDeleteResByGridNumberEventArgs> {
    std::vector<int> GridNumberSet{};
};

/// Second step: the grids are emptied.
struct RequestDeleteBagResEventArgs : Event<RequestDeleteBagResEventArgs> {
    std::vector<int> GridNumberSet{};
};

/// Removes equipment from the registry.
struct RequestDeleteResEventArgs : Event<RequestDeleteResEventArgs> {
    std::vector<std::int64_t> ResIDSet{};
};

/// Marks resources in the bag as held by a workshop form.
struct RequestEnableBagResIconMaskEventArgs : Event<RequestEnableBagResIconMaskEventArgs> {
    std::vector<std::int64_t> ResIDSet{};
};

struct RequestDisableBagResIconMaskEventArgs : Event<RequestDisableBagResIconMaskEventArgs> {};

// Selling and using.

struct RequestSellEquipmentEventArgs : Event<RequestSellEquipmentEventArgs> {
    std::int64_t ResID{};
};

struct RequestSellGemEventArgs : Event<RequestSellGemEventArgs> {
    std::int64_t ResID{};
    int GridNumber{};
    int ResCount{};
};

struct RequestSellGeneralResEventArgs : Event<RequestSellGeneralResEventArgs> {
    std::int64_t ResID{};
    int GridNumber{};
    int ResCount{};
};

struct RequestSellPotiionEventArgs : Event<RequestSellPotiionEventArgs> {
    std::int64_t ResID{};
    int GridNumber{};
    int ResCount{};
};

struct RequestUseConsumableByGridNumberEventArgs : Event<RequestUseConsumableByGridNumberEventArgs> {
    int GridNumber{};
};

/// TargetID is a row of the GeneralRes table.
struct RequestUseConsumableByFunctionSlotEventArgs : Event<RequestUseConsumableByFunctionSlotEventArgs> {
    int TargetID{};
};

struct UseConsumableSuccessEventArgs : Event<UseConsumableSuccessEventArgs> {
    std::int64_t ResID{};
    int GridNumber{};
};

// The store house. Gold moves in two steps: the giver takes the Request, the receiver the Allow.

struct OpenStoreHouseUIFormSuccessEventArgs : Event<OpenStoreHouseUIFormSuccessEventArgs> {};
struct CloseStoreHouseUIFormSuccessEventArgs : Event<CloseStoreHouseUIFormSuccessEventArgs> {};
struct StoreHouseActiveStatusChangedEventArgs : Event<StoreHouseActiveStatusChangedEventArgs> {};

/// GridNumber is a grid of the bag.
struct RequestTakeInResToStoreHouseEventArgs : Event<RequestTakeInResToStoreHouseEventArgs> {
    int GridNumber{};
    int Count{};
};

/// GridNumber is a grid of the store house.
struct RequestTakeOutResInStoreHouseEventArgs : Event<RequestTakeOutResInStoreHouseEventArgs> {
    int GridNumber{};
    int Count{};
};

struct StoreHouseDataChangedEventArgs : Event<StoreHouseDataChangedEventArgs> {
    int GridID{};
};

struct RequestGoldTakeInToStoreHouseEventArgs : Event<RequestGoldTakeInToStoreHouseEventArgs> {
    std::int64_t GoldCount{};
};

struct AllowGoldTakeInToStoreHouseEventArgs : Event<AllowGoldTakeInToStoreHouseEventArgs> {
    std::int64_t GoldCount{};
};

struct GoldTakeInToStoreHouseSuccessEventArgs : Event<GoldTakeInToStoreHouseSuccessEventArgs> {};

struct RequestGoldTakeOutFromStoreHouseEventArgs : Event<RequestGoldTakeOutFromStoreHouseEventArgs> {
    std::int64_t GoldCount{};
};

struct AllowGoldTakeOutFromStoreHouseEventArgs : Event<AllowGoldTakeOutFromStoreHouseEventArgs> {
    std::int64_t GoldCount{};
};

struct GoldTakeOutFromStoreHouseSuccessEventArgs : Event<GoldTakeOutFromStoreHouseSuccessEventArgs> {};

struct StoreHouseGoldChangedEventArgs : Event<StoreHouseGoldChangedEventArgs> {
    std::int64_t OldValue{};
    std::int64_t NewValue{};
};

struct RequestDeblockStoreHouseGridEventArgs : Event<RequestDeblockStoreHouseGridEventArgs> {
    int GridNumber{};
};

struct DeblockStoreHouseGridSuccessEventArgs : Event<DeblockStoreHouseGridSuccessEventArgs> {
    int GridNumber{};
};

struct RequestSortStoreHouseEventArgs : Event<RequestSortStoreHouseEventArgs> {};
struct SortStoreHouseSuccessEventArgs : Event<SortStoreHouseSuccessEventArgs> {};

struct RequestSetStoreHouseBatchModeStatusEventArgs : Event<RequestSetStoreHouseBatchModeStatusEventArgs> {
    bool ModeStatus{};
};

struct StoreHouseBatchModeChangedEventArgs : Event<StoreHouseBatchModeChangedEventArgs> {};

// Potions, partner feeding and the quick bar.

/// When a partner is fed, the user data is its resource id (std::int64_t).
struct RequestDrinkingPotionEventArgs : Event<RequestDrinkingPotionEventArgs> {
    int GridNumber{};
    bool ShowTipWindow{};
    bool PlaySound{};
};

/// Applies a granted drink. Carries the user data of its request.
struct AllowDrinkingPotionEventArgs : Event<AllowDrinkingPotionEventArgs> {
    int GridNumber{};
};

struct DrinkingPotionSuccessEventArgs : Event<DrinkingPotionSuccessEventArgs> {
    int GridNumber{};
};

struct RequestDrinkingPotionByFunctionSlotEventArgs : Event<RequestDrinkingPotionByFunctionSlotEventArgs> {
    int DataRowID{};
};

struct RequestFeedHeroHpPotionEventArgs : Event<RequestFeedHeroHpPotionEventArgs> {};
struct RequestFeedHeroMpPotionEventArgs : Event<RequestFeedHeroMpPotionEventArgs> {};

/// Automatic feeding; MagicBeastResID is the partner's resource id.
struct RequestFeedPartnerSatietyPotionEventArgs : Event<RequestFeedPartnerSatietyPotionEventArgs> {
    std::int64_t MagicBeastResID{};
};

/// Feeding by hand.
struct RequestFeedPartnerSatietyEventArgs : Event<RequestFeedPartnerSatietyEventArgs> {
    std::int64_t PartnerResID{};
};

struct RequestResetSurplusMapDrinkHpPotionEventArgs : Event<RequestResetSurplusMapDrinkHpPotionEventArgs> {};

/// GridNumber is the slot; TargetID a skill id, a Potion row or a GeneralRes row.
struct RequestAddFunctionSlotDataEventArgs : Event<RequestAddFunctionSlotDataEventArgs> {
    int GridNumber{};
    FunctionSlotType Function{};
    int TargetID{};
};

struct RequestClearFunctionSlotDataEventArgs : Event<RequestClearFunctionSlotDataEventArgs> {
    int GridNumber{};
};

struct RequestEnableHeroFunctionSlotEventArgs : Event<RequestEnableHeroFunctionSlotEventArgs> {
    int FunctionSlotNumber{};
};

// Automatic drinking, selling and uploading. Thresholds are fractions from 0 to 1.

struct RequestSetAutoDrinkHpPotionPercentThresholdEventArgs
    : Event<RequestSetAutoDrinkHpPotionPercentThresholdEventArgs> {
    float Value{};
};

struct AutoDrinkHpPotionPercentThresholdChangedEventArgs : Event<AutoDrinkHpPotionPercentThresholdChangedEventArgs> {};

struct RequestSetAutoDrinkMpPotionPercentThresholdEventArgs
    : Event<RequestSetAutoDrinkMpPotionPercentThresholdEventArgs> {
    float Value{};
};

struct AutoDrinkMpPotionPercentThresholdChangedEventArgs : Event<AutoDrinkMpPotionPercentThresholdChangedEventArgs> {};

struct RequestSetAutoDrinkHpPotionStatusEventArgs : Event<RequestSetAutoDrinkHpPotionStatusEventArgs> {
    bool Value{};
};

struct RequestSetAutoDrinkMpPotionStatusEventArgs : Event<RequestSetAutoDrinkMpPotionStatusEventArgs> {
    bool Value{};
};

struct RequestSetShopAutoSellStatusEventArgs : Event<RequestSetShopAutoSellStatusEventArgs> {
    bool Status{};
};

/// Toggles the level in the set that is sold automatically.
struct RequestSetShopAutoSellQualityLevelStatusEventArgs : Event<RequestSetShopAutoSellQualityLevelStatusEventArgs> {
    int QualityLevel{};
};

/// Toggles the grade in the set that is sold automatically.
struct RequestSetShopAutoSellGradeLevelStatusEventArgs : Event<RequestSetShopAutoSellGradeLevelStatusEventArgs> {
    int GradeLevel{};
};

struct RequestSetShopShowSellInfoEventArgs : Event<RequestSetShopShowSellInfoEventArgs> {
    bool Status{};
};

struct RequestSetAutoUploadArchiveStatusEventArgs : Event<RequestSetAutoUploadArchiveStatusEventArgs> {
    bool Status{};
};

// Putting a piece into the slot of the open workshop form.

struct RequestTakeInResToMergeSlotEventArgs : Event<RequestTakeInResToMergeSlotEventArgs> {
    std::int64_t EquipmentResID{};
};

struct RequestTakeInResToInlaySlotEventArgs : Event<RequestTakeInResToInlaySlotEventArgs> {
    std::int64_t EquipmentResID{};
};

struct RequestTakeInResToStrengthenSlotEventArgs : Event<RequestTakeInResToStrengthenSlotEventArgs> {
    std::int64_t EquipmentResID{};
};

struct RequestTakeInResToAddSlotEventArgs : Event<RequestTakeInResToAddSlotEventArgs> {
    std::int64_t EquipmentResID{};
};

struct RequestTakeInResToWashSlotEventArgs : Event<RequestTakeInResToWashSlotEventArgs> {
    std::int64_t EquipmentResID{};
};

struct RequestTakeInResToForgeSlotEventArgs : Event<RequestTakeInResToForgeSlotEventArgs> {
    std::int64_t EquipmentResID{};
};

struct RequestTakeInResToRecastSlotEventArgs : Event<RequestTakeInResToRecastSlotEventArgs> {
    std::int64_t EquipmentResID{};
};

}  // namespace orv
