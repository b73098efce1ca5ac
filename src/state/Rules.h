// Short names for the game state and its tables, for source files that read them on most lines.
#pragma once

#include <type_traits>

#include "engine/Containers.h"
#include "engine/Random.h"
#include "framework/EventBus.h"
#include "state/Access.h"

namespace orv::rules {

inline const DREquipment& RowOf(const ResEquipmentData& piece) {
    return Require(Tables().GetEquipment(piece.DataRowId));
}
inline const DRPartnerBaseProperties& RowOf(const PartnerData& partner) {
    return Require(Tables().GetPartnerBasePropertiesDataRow(partner.PartnerTypeID));
}
inline const DRMap& MapRow(int mapNumber) { return Require(Tables().GetMapDataRow(mapNumber)); }

/// The row of an owned potion or general resource; null for any other id.
inline const DRPotion* FindPotionRow(std::int64_t resID) {
    const PotionData* record = Registry().GetPotionData(resID);
    return record ? Tables().GetPotion(record->DataRowId) : nullptr;
}
inline const DRGeneralRes* FindGeneralResRow(std::int64_t resID) {
    const GeneralResData* record = Registry().GetGeneralResData(resID);
    return record ? Tables().GetGeneralResDataRow(record->DataRowId) : nullptr;
}

/// The integer that a consumable's row carries: a growth, a skill id or a delay.
inline int ParameterOf(const DRGeneralRes& row) {
    const auto value = ParseInt(row.ParameterValue);
    if (!value) Fail("The ParameterValue of the general resource {0} is no integer.", row.Id);
    return *value;
}

/// Gold stops at the limits of its type instead of wrapping.
inline std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
    using Limits = std::numeric_limits<std::int64_t>;
    std::int64_t sum = 0;
    return !__builtin_add_overflow(a, b, &sum) ? sum : b > 0 ? Limits::max() : Limits::min();
}

/// An amount drawn as a real between two bounds, both included.
inline std::int64_t DrawAmount(std::int64_t min, std::int64_t max) {
    return ToInt64(Random::Range(static_cast<float>(min), static_cast<float>(max)));
}

/// `part / whole` within 0..1, divided in single precision; 0 when there is no whole.
inline float Share(float part, float whole) { return whole > 0 ? Clamp01(part / whole) : 0; }

inline constexpr char NoRoomTip[] = "Backpack space is insufficient";

/// Stores the value, and fires `Changed` when it differs from the old one.
template <class Changed, class T>
void Store(T& field, std::type_identity_t<T> value) {
    if (field == value) return;
    field = value;
    Fire<Changed>();
}

/// Empties the list, and fires `Changed` when it held anything.
template <class Changed>
void ClearAndAnnounce(auto& list) {
    if (list.empty()) return;
    list.clear();
    Fire<Changed>();
}

/// Subscribes each function to the record that it takes, for the owner's life.
template <class... Records>
void SubscribeAll(GameBehaviour& owner, void (*... handlers)(const Records&)) {
    (owner.Subscribe<Records>([handlers](const Records& record) { handlers(record); }), ...);
}

/// Notes how full HP and MP are, to keep them as full once their maxima have changed.
class VitalFractions {
public:
    VitalFractions();
    /// Fires nothing.
    void Restore() const;

private:
    int m_maxHp, m_maxMp;
    float m_hp, m_mp;
};

/// Tells the forms that a piece has changed, and with it perhaps the hero's values.
void AnnounceEquipmentChange();
/// Gives a piece its next star, on the next star level when this one is full.
void AddStar(ResEquipmentData& piece);
/// Asks the battle-map panel whether it is shown.
bool IsBattleMapPanelShown();

// Each concern subscribes its own handlers.
void SubscribeBag(GameDataComponent& state);
void SubscribeBattleRewards(GameDataComponent& state);
void SubscribeBoxes(GameDataComponent& state);
void SubscribeCrafting(GameDataComponent& state);
void SubscribeDailyRewards(GameDataComponent& state);
void SubscribeEconomy(GameDataComponent& state);
void SubscribeEquipmentEditing(GameDataComponent& state);
void SubscribeEquipping(GameDataComponent& state);
void SubscribeFunctionSlots(GameDataComponent& state);
void SubscribeGameTime(GameDataComponent& state);
void SubscribeMapProgress(GameDataComponent& state);
void SubscribePartnerGrowth(GameDataComponent& state);
void SubscribePartners(GameDataComponent& state);
void SubscribePotions(GameDataComponent& state);
void SubscribeRecipes(GameDataComponent& state);
void SubscribeSelling(GameDataComponent& state);
void SubscribeSettings(GameDataComponent& state);
void SubscribeSideJobs(GameDataComponent& state);
void SubscribeSkills(GameDataComponent& state);
void SubscribeSouls(GameDataComponent& state);
void SubscribeTasks(GameDataComponent& state);

}  // namespace orv::rules
