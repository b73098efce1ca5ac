#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/BattleData.h"
#include "battle/FrameAnimation.h"
#include "battle/FsmLogicBase.h"
#include "data/BuffData.h"
#include "data/Enums.h"
#include "data/ObjectBaseEntity.h"

namespace orv {

class ItemBase;
struct RequestSetBattleObjectEventArgs;

/// The role under which a fighter keeps a state.
enum class FsmType { Null, Idle, Move, BattleIdle, Attack, Hit, Death, Defend };
using FighterStates = std::map<FsmType, std::unique_ptr<FsmLogicBase>>;

/// Announces a status. Whoever times it calls DOnTimeOver with the id once ActiveTime has passed.
struct ObjectBuffStatusData {
    BattleObjectBaseEntity* Target{};
    int BuffID{};
    std::string BuffStatusIconName;
    double StartTimePoint{};
    float ActiveTime{};
    std::function<void(int buffID)> DOnTimeOver;
};

/// A fighter: the hero, an enemy or a partner.
///
/// A blow runs to its end inside one call, and what it sets off may kill or hide either side, so check Valid and
/// IsDeath again after one. Across frames, refer to a fighter by a Handle. Each section names its file.
class BattleObjectBaseEntity : public ObjectBaseEntity {
public:
    // Values, opponents and states: BattleObjectBaseEntity.cpp.
    /// True from show to hide.
    bool Valid() const { return m_valid; }
    CampType Camp() const { return m_camp; }
    bool IsDeath() const { return Hp() <= 0; }
    Vec2 Position() const { return GetNode().WorldPosition(); }
    /// What the message log calls it; may be empty.
    std::string LanguageName() const;
    /// The same, but "Enemy" in place of nothing.
    std::string NameOrEnemy() const;

    virtual int Hp() const { return m_values.Hp; }
    virtual int MaxHp() const { return m_values.MaxHp; }
    virtual int HpRecover() const { return m_values.HpRecover; }
    virtual int Mp() const { return m_values.Mp; }
    virtual int MaxMp() const { return m_values.MaxMp; }
    virtual int MpRecover() const { return m_values.MpRecover; }
    virtual int AttackValue() const { return m_values.AttackValue; }
    virtual int DefendValue() const { return m_values.DefendValue; }
    virtual int DamageValue() const { return m_values.DamageValue; }
    virtual float HitRatio() const { return m_values.HitRatio; }
    virtual float DodgeRatio() const { return m_values.DodgeRatio; }
    virtual float CriticalRatio() const { return m_values.CriticalRatio; }
    float AttackWaitTime() const { return m_values.AttackWaitTime; }

    /// Both keep the value between 0 and its maximum. Neither kills: that takes ApplyDamage.
    void SetHpOffset(int offsetValue);
    void SetMpOffset(int offsetValue);
    /// One step of regeneration.
    void ExcuteRecover();

    /// The first living opponent, or null.
    virtual BattleObjectBaseEntity* GetEnemy() const;
    bool HasEnemy() const { return GetEnemy(); }

    FsmType CurrentType() const { return m_currentType; }
    /// Does nothing for a state that the fighter lacks or is in already, or once it is hidden.
    void SetFsm(FsmType type, const UserData& enterUserData = {}, const UserData& leaveUserData = {});
    virtual void HideSelf();

    SpriteAnimationController& MyAnimation() const { return *m_animation; }
    Node& EffectParent() const { return *m_effectParent; }
    /// Where this fighter's damage and miss texts begin to rise, from the item that carries them. A template gives
    /// a big fighter a `BlowTextPoint`, so that the numbers leave its face clear.
    Vec2 BlowTextStart() const;
    void PlayAnimation(std::string_view name, bool isLoop, IAnimationBase::EventCallBack eventCallBack = {});
    bool IsPlayEnd(std::string_view name) const { return m_animation->IsPlayEnd(name); }
    bool HasAnimation(std::string_view name) const { return m_animation->HasAnimation(name); }
    void StopAnimation() { m_animation->StopPlay(); }
    void SetBodyColor(Color color) { m_animation->Body().SetColor(color); }
    void ResetBodyColor() { SetBodyColor(Colors::White); }
    /// The attack states pass on the frame events of the body.
    virtual void AnimationEventCallBack(std::string_view /*eventKeyName*/, float /*eventValue*/) {}

    /// The pooled items that go back to their pools when the fighter dies or hides.
    void AddItemBase(ItemBase& item);
    bool HasItem(const ItemBase& item) const;
    // Kept though nothing calls it: the counterpart of AddItemBase, while the items go back all together.
    bool RemoveItem(const ItemBase& item);
    void UnspawnAllItem();

    // Giving and taking blows: BattleObjectBlows.cpp.
    BattlePropertyType BattleProperty = BattlePropertyType::Idle;

    /// Sends an ordinary attack with the fighter's own values.
    void Strike(BattleObjectBaseEntity& victim);
    /// Strikes the current opponent if that frame event is a blow and both sides live. Answers whether it did.
    bool StrikeOnEvent(std::string_view eventKey);

    /// Whether it accepts attacks now.
    bool RequestAttack() const { return BattleProperty == BattlePropertyType::Idle && SurplusGodTime() <= 0; }
    /// Takes a hit that has been resolved.
    virtual void Attack(IBattleObject& attacker, int attackID, int damageValue, bool isCritical);
    /// Lowers HP with no roll and no refusal, shows it, and dies of it. There may be no attacker.
    virtual void ApplyDamage(IBattleObject* attacker, int attackID, int damageValue, bool isCritical,
                             ApplyDamageType applyDamageType);
    void OnMiss();

    // Kept though only the tests call AddGodTime: no blow or skill grants the window yet.
    /// Opens a window in which every attack is refused, or lengthens the open one.
    void AddGodTime(float time);
    // Kept though nothing calls it: ends a window at once, where every window now runs out its time.
    void ClearGodTime();
    float SurplusGodTime() const;

    // Statuses and bonuses: BattleObjectStatuses.cpp. A status replaces the one of its kind.
    // Kept though only the tests call the six that follow: the fighter's whole set of status operations, of which play
    // starts none yet. The four of damage are each one kind of `StartDamageOverTime`.
    void AddBleedDamageBuffStatusData(IBattleObject* attacker, int attackID, float durationTime, float cdTime,
                                      int damageValue);
    void AddFireDamageBuffStatusData(IBattleObject* attacker, int attackID, float durationTime, float cdTime,
                                     int damageValue);
    void AddPoisonDamageBuffStatusData(IBattleObject* attacker, int attackID, float durationTime, float cdTime,
                                       int damageValue);
    void AddElectricDamageBuffStatusData(IBattleObject* attacker, int attackID, float durationTime, float cdTime,
                                         int damageValue);
    /// Ice and freeze are shown and announced, but slow nothing.
    void AddIceDamageBuffStatusData(IBattleObject* attacker, int attackID, float durationTime, float deceleratePercent);
    void AddFreezeBuffStatusData(IBattleObject* attacker, int attackID, float freezeTime);
    bool HasBuffStatus(ObjectBuffType buff) const;
    /// These two end statuses, but not the damage that they deal.
    void OnObjectBuffTimeOverCallBack(int buffID);
    void ClearBuffStatusData();
    /// Ends the damage too.
    void ClearAllExcBuffStatus();

    // Kept though nothing calls them: a fighter's list of bonus records, which no rule fills or reads yet.
    /// Refuses a second bonus with the same ID.
    bool AddBuffData(const BuffData& buffData);
    bool RemoveBuffData(int buffDataID);

protected:
    struct Values {
        int Hp{}, HpRecover{}, MaxHp{};
        int Mp{}, MpRecover{}, MaxMp{};
        int AttackValue{}, DefendValue{}, DamageValue{};
        float HitRatio{}, DodgeRatio{}, CriticalRatio{};
        float AttackWaitTime{};
    };

    /// `baseName` is the root's child in the template. Each frame, fighters act in the order of their `frameId`.
    BattleObjectBaseEntity(CampType camp, std::string_view baseName, int frameId)
        : m_camp(camp), m_baseName(baseName), m_frameId(frameId) {}

    void OnInit(const UserData& userData) override;
    /// A kind goes on to fill its values and its FsmSet, and to enter a state.
    void OnShow(const UserData& userData) override;
    void OnHide(bool isShutdown, const UserData& userData) override;

    virtual void SetHp(int hp) { m_values.Hp = hp; }
    virtual void SetMp(int mp) { m_values.Mp = mp; }
    virtual void OnHpValueChanged(int /*oldValue*/, int /*newValue*/) {}
    virtual void OnFsmStatusChanged(FsmType /*oldStatus*/, FsmType /*newStatus*/) {}
    virtual void OnStartBattle() = 0;
    /// Told to the attacker after its hit, with no more damage than the victim's maximum HP.
    virtual void AttackSuccess(IBattleObject& /*victim*/, int /*damageValue*/) {}
    /// After HP has fallen and before the test for death.
    virtual void OnApplyDamage(IBattleObject* /*attacker*/, int /*damageValue*/, bool /*isCritical*/, ApplyDamageType) {
    }
    /// Once, on the step from alive to dead.
    virtual void OnDeath();

    /// A node below the template's BodyParent.
    Node& BodyPart(std::string_view path) const;
    /// Lets the text of a key rise from that place.
    void ShowStatusName(std::string_view key, Vec2 position);

    Values m_values;
    /// Replaced only at a show, so a state may hide its owner and run on.
    FighterStates FsmSet;

private:
    struct ObjectBuffStatusDataInfo {
        ObjectBuffType BuffType{};
        Handle<ItemBase> HeadIcon;
    };
    struct DamageOverTime {
        Handle<IBattleObject> Attacker;
        int AttackID{};
        float DurationTime{}, CDTime{};
        int DamageValue{};
    };

    void OnUpdateEvent(float elapseSeconds, float realElapseSeconds);
    void OnFixedUpdateEvent(float elapseSeconds, float realElapseSeconds);
    void OnRequestSetBattleObjectEvent(const RequestSetBattleObjectEventArgs& e);
    void OnRequestStartBattleEvent();
    void ClearData();

    void ShowHitEffects(const IBattleObject& attacker, int damageValue);
    void StartOrStopDamageBodyMaterialEffect(bool value);
    Routine FlashBody();

    void StartStatus(ObjectBuffType type, float durationTime);
    void StartDamageOverTime(ObjectBuffType type, const DamageOverTime& damage);
    Routine DealDamageOverTime(DamageOverTime damage);
    void StopStatusRoutines();

    const CampType m_camp;
    const std::string_view m_baseName;
    const int m_frameId;
    bool m_valid = false, m_ownsFrameId = false;
    FsmType m_currentType = FsmType::Null;
    /// An opponent drops out by itself when it is hidden.
    std::vector<Handle<BattleObjectBaseEntity>> EnemySet;
    std::vector<Handle<ItemBase>> AllItemChilds;
    SpriteAnimationController* m_animation = nullptr;
    Node *m_effectParent = nullptr, *BuffHeadIconParent = nullptr, *m_blowTextPoint = nullptr;

    RoutineHandle m_flash;
    float GodTime = 0, FreezeTime = 0;
    double CachedGodTimePoint = 0, FreezeCachedTimePoint = 0;
    /// By status id.
    std::map<int, ObjectBuffStatusDataInfo> AllBuffStatusDataSet;
    std::map<ObjectBuffType, RoutineHandle> AllBuffCorSet;
    std::vector<BuffData> AllBuffData;
};

}  // namespace orv
