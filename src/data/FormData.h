// What a form is told when it opens: XUIForm takes an XUIFormData as its user data, and reads any other record as
// none. Texts are shown as they come, so the opener localizes them. Any callback may be empty.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/Enums.h"
#include "data/ResSlotType.h"
#include "engine/Math.h"
#include "framework/UserData.h"

namespace orv {

class RandomEventCommonUIForm;

/// One line of the resource reward form. DataID is the resource id of a piece of equipment, else a row id.
struct RewardResourceData {
    RewardType Reward{};
    std::int64_t DataID{};
    std::int64_t Count{};
};

// The middle layer: town, workshop and hero forms.

struct MiddleUIFormBaseData {
    using Family = MiddleUIFormBaseData;

    /// The form closes when the hero passes a map door.
    bool AutoClose{};
};

struct StoreHouseUIFormData : MiddleUIFormBaseData {};
struct SoulHealerUIFormData : MiddleUIFormBaseData {};
struct ScrollFavourUIFormData : MiddleUIFormBaseData {};
struct SoulSacrificeUIFormData : MiddleUIFormBaseData {};
struct GroceriesUIFormData : MiddleUIFormBaseData {};
struct SmithyUIFormData : MiddleUIFormBaseData {};
struct DealerUIFormData : MiddleUIFormBaseData {};
struct HeroSkillUIFormData : MiddleUIFormBaseData {};
struct HeroBattlePropUIFormData : MiddleUIFormBaseData {};
struct AutoBattleSettingUIFormData : MiddleUIFormBaseData {};
struct MergeEquipmentUIFormData : MiddleUIFormBaseData {};

/// For the workshop forms that work on one piece.
struct WorkshopUIFormData : MiddleUIFormBaseData {
    /// The piece to start with; 0 for none.
    std::int64_t EquipmentResID{};
};
using InlayEquipmentUIFormData = WorkshopUIFormData;
using StrengthenEquipmentUIFormData = WorkshopUIFormData;
using AddSlotEquipmentUIFormData = WorkshopUIFormData;
using WashEquipmentUIFormData = WorkshopUIFormData;
using ForgeEquipmentUIFormData = WorkshopUIFormData;
using RecastEquipmentUIFormData = WorkshopUIFormData;

struct RandomEventCommonUIFormData : MiddleUIFormBaseData {
    using Answer = std::function<void(RandomEventCommonUIForm&)>;

    std::string Title{};
    std::string Content{};
    /// When set, the dialog offers only a confirm button; otherwise agree and refuse.
    Answer DOnConfirm{};
    Answer DOnAgreeCallBack{};
    Answer DOnRefuseCallBack{};
};

// Dialogs and tips.

/// Each button of the dialog shows only when it has a callback.
struct MessageUIFormData {
    std::string Title{};
    std::string Content{};
    std::string AdLabel{};
    std::function<void()> DOnConfirmCallBack{};
    /// Also run by a click on the background.
    std::function<void()> DOnCancelCallBack{};
    /// Run when the advert's reward arrives.
    std::function<void()> DOnWatchAdCallBack{};
    /// Where a long content starts: 0 is its bottom, 1 its top.
    float BarValue{};
};

struct TipUIFormData {
    std::string Content{};
    float DelayHideTime = 2;
    float HideFadeTime = 1;
};

struct SuperTipUIFormData {
    std::string Content{};
    float DelayCloseTime = 2;
    Color TipColor{};
    /// Stacks the tip above those already open.
    bool AutoPosition{};
};

struct SetCountUIFormData {
    std::string Name{};
    std::int64_t ResID{};
    /// The count first shown, and the most that can be chosen.
    int Count{};
    int StepCount = 10;
    std::function<void(std::int64_t resID, int count)> DSetResCountCallBack{};
};

// An owned resource, and where it lies.

struct EquipmentInfoUIFormData {
    std::int64_t ResID{};
    /// For BagSlot, the piece worn on the same part is shown beside it.
    ResSlotType Slot{};
    int GridNumber{};
    UserData CustomUserData{};
    bool ShowSellButton{};
    /// The close hint waits for the form's close delay.
    bool DelayCanClose{};
    /// Both are given CustomUserData.
    std::function<void(const UserData&)> OpenCallBack{};
    std::function<void(const UserData&)> CloseCallBack{};
};

struct StackInfoUIFormData {
    std::int64_t ResID{};
    ResSlotType Slot{};
    int GridNumber{};
};
using GemInfoUIFormData = StackInfoUIFormData;
using PotionInfoUIFormData = StackInfoUIFormData;
using GeneralResInfoUIFormData = StackInfoUIFormData;

// A table row that the player does not own.

struct EquipmentPreviewUIFormData {
    int DataRowID{};
    int QualityLevel{};
    int StrengthenLevel{};
    int PropertiesLevel{};
};

struct StackPreviewUIFormData {
    int DataRowID{};
};
using GemPreviewUIFormData = StackPreviewUIFormData;
using PotionPreviewUIFormData = StackPreviewUIFormData;
using GeneralResPreviewUIFormData = StackPreviewUIFormData;

// Pickers and rewards.

/// What is to be put on a quick slot.
struct FunctionSlotUIFormData {
    FunctionSlotType Function{};
    /// A skill id, a potion row or a consumable row.
    int TargetID{};
};

struct SelectEquipmentUIFormData {
    std::string TipContent{};
};

struct OffLineRewardUIFormData {
    std::int64_t OffLineRewardGold{};
    /// Seconds away as counted, and their cap.
    int OffLineTime{};
    int MaxOffLineTime{};
    /// What watching an advert multiplies the gold by.
    int AdCliamPower{};
};

struct RewardGoldUIFormData {
    std::int64_t Gold{};
    /// The grant to settle: see Economy::GrantGold.
    int Ticket{};
};

struct RewardResourceUIFormData {
    std::vector<RewardResourceData> RewardDataSet{};
};

struct SettingUIFormData {};
struct SignInUIFormData {};
struct MailBoxUIFormData {};
struct TurnTableUIFormData {};

}  // namespace orv
