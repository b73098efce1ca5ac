/*
 * Runs the part of a fighter's life that all kinds share, from show to hide. A show subscribes it
 * to the battle events and enters it in the frame order, after which each update is passed to its
 * current state. Opponents arrive by event and are held by handles, so a hidden one drops out
 * without being removed. A hide undoes the show, leaves the state and gives back the pooled items,
 * so that the same body can be shown again as new.
 */
#include "battle/BattleObjectBaseEntity.h"

#include "battle/BattleRules.h"
#include "data/EntityExtension.h"
#include "events/BattleEvents.h"
#include "framework/BaseComponent.h"
#include "framework/Localize.h"
#include "presentation/ItemBase.h"
#include "state/MapRun.h"

namespace orv {
namespace {

// Adds in 64 bits, so a huge offset cannot wrap round before the clamp. With a maximum of 100, 90
// + 30 gives 100 and 90 - 200 gives 0.
int Offset(int value, int offset, int maximum) { return Clamp(ToInt(std::int64_t{value} + offset), 0, maximum); }

}  // namespace

Node& BattleObjectBaseEntity::BodyPart(std::string_view path) const {
    return GetNode().Child(m_baseName).Child("BodyParent").Child(path);
}

void BattleObjectBaseEntity::OnInit(const UserData&) {
    m_animation = &BodyPart("BodyDirection/Body").Require<SpriteAnimationController>();
    m_effectParent = &BodyPart("EffectParent");
    BuffHeadIconParent = &BodyPart("BuffHeadIconParent");
    // Only some templates have this node, so it is searched for and may be null, unlike the parts
    // above.
    m_blowTextPoint = GetNode().FindDescendant("BlowTextPoint");
}

void BattleObjectBaseEntity::OnShow(const UserData& userData) {
    ObjectBaseEntity::OnShow(userData);
    Subscribe(&BattleObjectBaseEntity::OnRequestSetBattleObjectEvent);
    Subscribe<RequestStartBattleEventArgs>(&BattleObjectBaseEntity::OnRequestStartBattleEvent);

    // A reused body would lie as it fell until the next fixed step.
    m_animation->Play("Idle", 0.f);
    m_animation->PlaySpeed = 1;
    ResetBodyColor();

    // Set before the event below, so that its listeners meet a valid fighter. SetFsm refuses until
    // then, so a kind enters its first state only after calling this base method.
    m_valid = true;
    // The answer is kept so that OnHide removes the entries under this id only if they are this
    // fighter's own.
    m_ownsFrameId = MyGameEntry::Base->AddUpdateStartEvent(m_frameId, {this, &BattleObjectBaseEntity::OnUpdateEvent});
    MyGameEntry::Base->AddFixedUpdateStartEvent(m_frameId, {this, &BattleObjectBaseEntity::OnFixedUpdateEvent});
    Fire<ShowBattleObjectEntitySuccessEventArgs>(this);
}

void BattleObjectBaseEntity::OnHide(bool isShutdown, const UserData& userData) {
    ObjectBaseEntity::OnHide(isShutdown, userData);
    // Cleared first, so that listeners to the hide see an invalid fighter, and a state that is
    // being left cannot enter another through SetFsm.
    m_valid = false;
    if (isShutdown) return;

    // Whoever hears of the hide may show the next fighter of this kind at once, and that one needs the id.
    UnsubscribeAll();
    if (m_ownsFrameId) {
        MyGameEntry::Base->RemoveUpdateStartEvent(m_frameId);
        MyGameEntry::Base->RemoveFixedUpdateStartEvent(m_frameId);
    }
    Fire<HideBattleObjectEntitySuccessEventArgs>(this);

    if (m_currentFsm) m_currentFsm->OnLeave(Time::Now(), {});
    m_currentFsm = m_previouFsm = nullptr;
    // Without this, a fighter hidden in Idle would refuse Idle at its next show, as SetFsm ignores
    // the state it is in already.
    m_currentType = FsmType::Null;
    EnemySet.clear();
    StopAnimation();
    ClearData();
    StartOrStopDamageBodyMaterialEffect(false);
}

void BattleObjectBaseEntity::HideSelf() { EntityExtension::HideEntity(*this); }

// The fighter stays valid and keeps its frame events, so a death state can still run until the
// hide.
void BattleObjectBaseEntity::OnDeath() {
    ClearBuffStatusData();
    ClearData();
}

void BattleObjectBaseEntity::ClearData() {
    StopStatusRoutines();
    UnspawnAllItem();
}

std::string BattleObjectBaseEntity::LanguageName() const {
    const int typeId = MyData()->TypeId;
    return Localize(Require(Tables().GetEntity(typeId)).LanguageName);
}

std::string BattleObjectBaseEntity::NameOrEnemy() const {
    std::string name = LanguageName();
    return name.empty() ? Localize("Enemy") : name;
}

void BattleObjectBaseEntity::SetHpOffset(int offsetValue) {
    const int oldValue = Hp();
    SetHp(Offset(oldValue, offsetValue, MaxHp()));
    // Compares the stored result and not the offset, so healing at full HP announces nothing.
    if (Hp() != oldValue) OnHpValueChanged(oldValue, Hp());
}

void BattleObjectBaseEntity::SetMpOffset(int offsetValue) { SetMp(Offset(Mp(), offsetValue, MaxMp())); }

void BattleObjectBaseEntity::ExcuteRecover() {
    SetHpOffset(HpRecover());
    SetMpOffset(MpRecover());
}

BattleObjectBaseEntity* BattleObjectBaseEntity::GetEnemy() const {
    for (const auto& enemy : EnemySet) {
        if (enemy && enemy->Valid() && !enemy->IsDeath()) return enemy.Get();
    }
    return nullptr;
}

void BattleObjectBaseEntity::OnRequestSetBattleObjectEvent(const RequestSetBattleObjectEventArgs& e) {
    // An enemy has the player as its one opponent, while the other camps take the whole list of
    // enemies.
    if (m_camp == CampType::Enemy) {
        EnemySet = {e.Player};
    } else {
        EnemySet.assign(e.EnemySet.begin(), e.EnemySet.end());
    }
}

void BattleObjectBaseEntity::OnRequestStartBattleEvent() {
    GameDataComponent& state = State();
    if (state.CurrentMapStatus() != MapStatusType::Null || MapRun::CurrentMapNode() != MapNodeType::Enemy) return;
    // Handles of hidden opponents have turned null but still take up places. They must go before
    // the test for an empty set, or a battle could start against nobody.
    std::erase(EnemySet, nullptr);
    if (!IsDeath() && !EnemySet.empty()) OnStartBattle();
}

void BattleObjectBaseEntity::SetFsm(FsmType type, const UserData& enterUserData, const UserData& leaveUserData) {
    // The test for presence also keeps the indexing below from inserting an empty state.
    if (!m_valid || type == m_currentType || !FsmSet.contains(type)) return;

    if (m_currentFsm) m_currentFsm->OnLeave(Time::Now(), leaveUserData);
    // Switched between the two calls: OnLeave still sees the old type in CurrentType, and OnEnter
    // sees the new one.
    const FsmType oldType = std::exchange(m_currentType, type);
    m_previouFsm = std::exchange(m_currentFsm, FsmSet[type].get());
    m_currentFsm->OnEnter(Time::Now(), enterUserData);
    OnFsmStatusChanged(oldType, m_currentType);
}

void BattleObjectBaseEntity::OnUpdateEvent(float elapseSeconds, float) {
    // A state may switch to another from inside this call. FsmSet still owns the old one, so it
    // can finish its update.
    if (m_currentFsm) m_currentFsm->OnUpdate(elapseSeconds);
}

void BattleObjectBaseEntity::OnFixedUpdateEvent(float elapseSeconds, float) {
    if (m_currentFsm) m_currentFsm->OnFixedUpdate(elapseSeconds);
}

void BattleObjectBaseEntity::PlayAnimation(std::string_view name, bool isLoop,
                                           IAnimationBase::EventCallBack eventCallBack) {
    m_animation->Play(name, true, isLoop, 0, std::move(eventCallBack));
}

void BattleObjectBaseEntity::AddItemBase(ItemBase& item) {
    // Items that are gone leave null handles, and clearing them here keeps the list from growing.
    // An item is listed once, however often it is added.
    std::erase(AllItemChilds, nullptr);
    if (!HasItem(item)) AllItemChilds.emplace_back(&item);
}

bool BattleObjectBaseEntity::HasItem(const ItemBase& item) const { return Contains(AllItemChilds, &item); }

bool BattleObjectBaseEntity::RemoveItem(const ItemBase& item) { return std::erase(AllItemChilds, &item) > 0; }

void BattleObjectBaseEntity::UnspawnAllItem() {
    // The list is emptied before the first Unspawn, so anything that call adds or removes cannot
    // disturb the loop.
    for (const Handle<ItemBase>& item : std::exchange(AllItemChilds, {})) {
        if (item) item->Unspawn();
    }
}

}  // namespace orv
