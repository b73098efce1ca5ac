// A fighter's status effects and attribute bonuses.
#include <algorithm>

#include "battle/BattleComponent.h"
#include "battle/BattleItems.h"
#include "battle/BattleObjectBaseEntity.h"
#include "battle/BattleRules.h"
#include "events/BattleEvents.h"
#include "presentation/items/Effects.h"

namespace orv {

void BattleObjectBaseEntity::AddBleedDamageBuffStatusData(IBattleObject* attacker, int attackID, float durationTime,
                                                          float cdTime, int damageValue) {
    StartDamageOverTime(ObjectBuffType::Bleed, {attacker, attackID, durationTime, cdTime, damageValue});
}

void BattleObjectBaseEntity::AddFireDamageBuffStatusData(IBattleObject* attacker, int attackID, float durationTime,
                                                         float cdTime, int damageValue) {
    StartDamageOverTime(ObjectBuffType::Fire, {attacker, attackID, durationTime, cdTime, damageValue});
}

void BattleObjectBaseEntity::AddPoisonDamageBuffStatusData(IBattleObject* attacker, int attackID, float durationTime,
                                                           float cdTime, int damageValue) {
    StartDamageOverTime(ObjectBuffType::Poison, {attacker, attackID, durationTime, cdTime, damageValue});
}

void BattleObjectBaseEntity::AddElectricDamageBuffStatusData(IBattleObject* attacker, int attackID, float durationTime,
                                                             float cdTime, int damageValue) {
    StartDamageOverTime(ObjectBuffType::Electric, {attacker, attackID, durationTime, cdTime, damageValue});
}

void BattleObjectBaseEntity::AddIceDamageBuffStatusData(IBattleObject*, int, float durationTime, float) {
    StartStatus(ObjectBuffType::Ice, durationTime);
}

void BattleObjectBaseEntity::AddFreezeBuffStatusData(IBattleObject*, int, float freezeTime) {
    if (FreezeTime <= 0 || Time::Now() - FreezeCachedTimePoint > FreezeTime) {
        FreezeCachedTimePoint = Time::Now();
        FreezeTime = 0;
    }
    FreezeTime += freezeTime;
    const float elapsed = static_cast<float>(Time::Now() - FreezeCachedTimePoint);
    StartStatus(ObjectBuffType::Freeze, Clamp(FreezeTime - elapsed, 0, FreezeTime));
    Battle::PlaySound("Assets/GameMain/Sounds/Common/Freeze.mp3");
}

void BattleObjectBaseEntity::StartStatus(ObjectBuffType type, float durationTime) {
    const ObjectBuffStatusData status{
        .Target = this,
        .BuffID = MyGameEntry::MyBattle->BuffStatusSerialId(),
        .BuffStatusIconName = Format("ObjectBuff_{0}", type),
        .StartTimePoint = Time::Now(),
        .ActiveTime = durationTime,
        .DOnTimeOver = Guarded([this](int buffID) { OnObjectBuffTimeOverCallBack(buffID); }),
    };
    for (const auto& [id, info] : std::map(AllBuffStatusDataSet)) {
        if (info.BuffType == type) OnObjectBuffTimeOverCallBack(id);
    }

    ObjectBuffHeadIconItem* icon = nullptr;
    if (m_camp != CampType::Player) icon = Battle::CreateOwnedUnder<ObjectBuffHeadIconItem>(*this, *BuffHeadIconParent);
    if (icon) icon->SetData(type);
    AllBuffStatusDataSet[status.BuffID] = {type, icon};
    Fire<RequestAddObjectBuffStatusEventArgs>(this, &status);
    ShowStatusName(Format("BuffStatus_{0}", type), Position());
}

void BattleObjectBaseEntity::StartDamageOverTime(ObjectBuffType type, const DamageOverTime& damage) {
    StartStatus(type, damage.DurationTime);
    StartRoutine(AllBuffCorSet[type], DealDamageOverTime(damage));
}

Routine BattleObjectBaseEntity::DealDamageOverTime(DamageOverTime damage) {
    const double start = Time::Now();
    while (true) {
        co_await WaitSeconds(damage.CDTime);
        if (Time::HasPassed(start, damage.DurationTime) || IsDeath()) co_return;
        ApplyDamage(damage.Attacker.Get(), damage.AttackID, damage.DamageValue, false, ApplyDamageType::General);
    }
}

bool BattleObjectBaseEntity::HasBuffStatus(ObjectBuffType buff) const {
    return std::ranges::any_of(AllBuffStatusDataSet,
                               [buff](const auto& entry) { return entry.second.BuffType == buff; });
}

void BattleObjectBaseEntity::OnObjectBuffTimeOverCallBack(int buffID) {
    const auto status = AllBuffStatusDataSet.extract(buffID);
    if (!status) return;
    if (ItemBase* icon = status.mapped().HeadIcon.Get()) icon->Unspawn();
    Fire<RequestRemoveObjectBuffStatusDataEventArgs>(buffID);
}

void BattleObjectBaseEntity::ClearBuffStatusData() {
    for (const auto& [id, info] : std::map(AllBuffStatusDataSet)) OnObjectBuffTimeOverCallBack(id);
}

void BattleObjectBaseEntity::ClearAllExcBuffStatus() {
    ClearBuffStatusData();
    StopStatusRoutines();
}

void BattleObjectBaseEntity::StopStatusRoutines() {
    for (auto& [type, routine] : AllBuffCorSet) routine.Stop();
    FreezeTime = 0;
}

bool BattleObjectBaseEntity::AddBuffData(const BuffData& buffData) {
    if (std::ranges::count(AllBuffData, buffData.ID, &BuffData::ID) > 0) return false;
    AllBuffData.push_back(buffData);
    return true;
}

bool BattleObjectBaseEntity::RemoveBuffData(int buffDataID) {
    return std::erase_if(AllBuffData, [buffDataID](const BuffData& buff) { return buff.ID == buffDataID; }) > 0;
}

}  // namespace orv
