/*
 * Runs the hero's visit to a stronghold, an enemy camp, a random event or a dealer. BeginVisit
 * subscribes to the events of the entities, updates the map and asks for the entities; OnPopulated
 * then uncovers the scene and walks the hero in, except at the origin stronghold, where he is
 * simply placed. Enemy and random event maps spawn only while the node's status is Null and
 * otherwise resume it as cleared. Doors, tips and auto battle follow from that status, from the
 * end of the walk and from entities being hidden.
 */
#include "world/FsmMapLogic.h"

#include "battle/EnemyBaseEntity.h"
#include "battle/HeroBaseEntity.h"
#include "battle/NPCBaseEntity.h"
#include "common/Notices.h"
#include "events/BattleEvents.h"
#include "events/MapEvents.h"
#include "events/SideJobEvents.h"
#include "state/Access.h"
#include "state/Bag.h"
#include "state/Economy.h"
#include "state/HeroValues.h"
#include "state/KnownRows.h"
#include "ui/BattleMapUIPanel.h"
#include "world/MapController.h"
#include "world/events/RandomEventBaseEntity.h"

namespace orv {
namespace {

constexpr int StoreHouseID = 30001, SoulHealerID = 30002, GroceriesID = 30003, SmithyID = 30004, DealerID = 30005;
constexpr Vec2 OriginPoint{0, -3.5f};
constexpr Vec2 ScrollDropOffset{0, 1};

bool HasDungeonDoorKey() { return Bag::HasResInBagByDataRowID(KnownRows::DungeonDoorKeyID, 1); }

bool DifficultyUnlocks(int mapNumber) {
    const DRMap* map = Tables().GetMapDataRow(mapNumber);
    // A map number without a row counts as locked, so past the last map the door stays shut.
    return map && State().CurrentHeroDifficultyLevel() >= map->DeblockNeedDifficultyLevel;
}

bool CanOpenDungeonDoor() {
    // All three conditions must hold. If MaxDungeonMapCount were 10, map 9 must have a challenge
    // count above 0 at the highest difficulty, the hero's difficulty must unlock map 10, and the
    // key must be in the bag.
    const int groundMap = Tables().MaxDungeonMapCount;
    return State().GetMapChallengeTime(groundMap - 1, Tables().MaxDifficultyLevel) > 0 &&
           DifficultyUnlocks(groundMap) && HasDungeonDoorKey();
}

}  // namespace

void FsmMapLogic_Stronghold::BeginVisit() {
    // Sent before the subscription to door changes below, so a notice that it causes at once does
    // not start the door animation during entry.
    if (!HasDungeonDoorKey()) Fire<RequestSetDungeonDoorStatusEventArgs>(false);
    // The subscriptions come before Spawn, so that an NPC shown at once is not missed.
    Subscribe<ShowNPCSuccessEventArgs>([this](const auto& e) { OnShown(*e.NPC); });
    Subscribe<HideNPCSuccessEventArgs>([this](const auto& e) { Forget(*e.NPC); });
    Subscribe<DungeonDoorStatusChangedEventArgs>([this] { UpdateOriginStrongholdDungeonDoorStatus(true); });
    Subscribe<DifficultyLevelChangedEventArgs>(&FsmMapLogic_Stronghold::UpdateDoorLockTip);

    m_map.UpdateMapStatus();
    Spawn({StoreHouseID, SoulHealerID, GroceriesID, SmithyID}, "NPC");
    HeroValues::SetHpValue(HeroValues::MaxHp(), true);
    HeroValues::SetMpValue(HeroValues::MaxMp(), true);
}

void FsmMapLogic_Stronghold::OnLeave(double time, const orv::UserData& userData) {
    FsmMapLogicBase::OnLeave(time, userData);
    // Puts the panel back to its usual right door, so that an open dungeon door at the origin does
    // not carry over to the next map.
    Panel().SetRightDoorStatus(true);
    Panel().SetDungeonDoorStatus(false);
}

void FsmMapLogic_Stronghold::OnPopulated() {
    // Map number 0 is the origin stronghold, which has the dungeon door and no walk in. The other
    // strongholds open the left door for the hero and keep the right one shut until he has
    // arrived.
    if (State().CurrentMapNumber() == 0) return StandAtOrigin();
    m_map.SetLeftDoorStatus(true, false);
    m_map.SetRightDoorStatus(false, false);
    Uncover([this] {
        WalkIn(Config().MapHeroStrongholdPoint, [this] { EndMoveToStrongholdMapCallBack(); });
        PostSystemMessage(SystemMessageType::Geographical, Localize("EnterStrongholdMap"));
    });
    // The lock tip belongs to the origin alone.
    m_map.ShowDoorLockTip(false);
}

void FsmMapLogic_Stronghold::StandAtOrigin() {
    Fire<RequestSetHeroPositionEventArgs>(OriginPoint);
    Uncover([this] {
        // There is no walk here whose end could report it, so the panel is told directly that the
        // move is finished.
        Panel().SetMoveFinished(true);
        Panel().UpdateDoorTip();
        PostSystemMessage(SystemMessageType::Geographical, Localize("EnterStrongholdMap"));
        DelayAutoBattleUnless(State().EnterStrongholdStopAutoBattle());
    });
    Panel().UpdateDoorTip();
    // On arrival the door is set without animation; only a change during the visit is animated.
    UpdateOriginStrongholdDungeonDoorStatus(false);
    UpdateDoorLockTip();
}

void FsmMapLogic_Stronghold::EndMoveToStrongholdMapCallBack() {
    Panel().UpdateDoorTip();
    Fire<HeroMoveEndEventArgs>();
    DelayAutoBattleUnless(State().EnterStrongholdStopAutoBattle());
    m_map.SetLeftDoorStatus(false, true);
    // The way on opens only if the hero's difficulty level reaches what this map number needs.
    // Otherwise the right door, shut already, is set again without animation.
    const bool unlocked = DifficultyUnlocks(State().CurrentMapNumber());
    m_map.SetRightDoorStatus(unlocked, unlocked);
}

void FsmMapLogic_Stronghold::UpdateOriginStrongholdDungeonDoorStatus(bool animation) {
    // The dungeon door and the right door exclude each other, on the panel and on the map alike:
    // when `open` is true, the dungeon door is on and the right door off.
    const bool open = State().OpenDungeonDoor();
    Panel().SetRightDoorStatus(!open);
    Panel().SetDungeonDoorStatus(open);
    m_map.SetDungeonDoorStatus(open, animation);
    m_map.SetRightDoorStatus(!open, animation);
}

void FsmMapLogic_Stronghold::UpdateDoorLockTip() {
    // Shown only at map 0, index 0, and only while at least one condition for the dungeon door is
    // unmet. It is evaluated again when the difficulty level changes.
    m_map.ShowDoorLockTip(State().CurrentMapNumber() == 0 && State().CurrentMapIndex() == 0 && !CanOpenDungeonDoor());
}

void FsmMapLogic_Enemy::BeginVisit() {
    Subscribe<RequestExcuteMapNodeEventArgs>(&FsmMapLogic_Enemy::StartBattle);
    Subscribe<ShowEnemySuccessEventArgs>([this](const auto& e) { OnShown(*e.Enemy); });
    Subscribe<HideEnemySuccessEventArgs>([this](const auto& e) { OnEnemyHidden(*e.Enemy); });
    Subscribe<EnemyDeathEventArgs>([this](const auto& e) { OnEnemyDeath(*e.Enemy); });
    // The tip is not drawn for a dead hero, who may have fallen together with the enemy.
    Subscribe<HeroReliveSuccessEventArgs>([this] {
        if (!HasEntities()) Panel().UpdateDoorTip();
    });

    m_map.UpdateMapStatus();
    // Any status but Null counts as cleared, so a camp that has been beaten does not spawn its
    // enemy again.
    const bool cleared = State().CurrentMapStatus() != MapStatusType::Null;
    if (cleared) {
        ResumeClearedNode();
    } else {
        Spawn({State().CurrentNodeID()}, "Enemy");
    }
    // An uncleared camp has the left door open for the walk in and the right one shut; a cleared
    // camp has the reverse.
    m_map.SetLeftDoorStatus(!cleared, false);
    m_map.SetRightDoorStatus(cleared, false);
}

void FsmMapLogic_Enemy::OnPopulated() {
    // Survivors are counted apart from the shown entities, because a dead enemy stays shown until
    // it is hidden. With three enemies and one just killed, there are two survivors but still
    // three entities.
    m_survivors = ShownEntities().size();
    m_camp = {State().CurrentMapNumber(), State().CurrentMapIndex()};
    Uncover([this] {
        WalkIn(Config().MapHeroBattlePoint, [this] {
            m_map.SetLeftDoorStatus(false, true);
            Fire<HeroMoveEndEventArgs>();
        });
        std::string message = Localize("RunIntoEnemy");
        const std::string names = ArrivalNames();
        // Names that are all empty leave nothing but commas, or no text at all; then the message
        // goes out without the colon and list.
        if (names.find_first_not_of(',') != std::string::npos) message += ":" + names;
        PostSystemMessage(SystemMessageType::Warn, message);
    });
}

void FsmMapLogic_Enemy::StartBattle() {
    // With no enemy left there is nothing to fight, so the node is finished at once.
    if (!HasEntities()) {
        Panel().UpdateDoorTip();
        return FinishNode();
    }
    // The opponents are sent ahead of the queued start, which relies on them being set.
    Fire<RequestSetBattleObjectEventArgs>(State().Hero(), GetAllEnemy());
    FireQueued<RequestStartBattleEventArgs>();
}

void FsmMapLogic_Enemy::OnEnemyDeath(BattleObjectBaseEntity& enemy) {
    // Deaths of enemies that do not belong to this visit must not lower the count or drop
    // anything.
    if (!Owns(enemy)) return;
    --m_survivors;
    Economy::AddStatisticsValue(StatisticsType::AddUpKillEnemy);
    // The camp is cleared from the moment its last enemy dies, and the state says so at once: whatever ends the scene
    // before the body is hidden (a quit, a lost focus, a save and then a crash), the save must not pay it twice.
    if (m_survivors == 0 && IsThisCamp() && State().CurrentMapStatus() == MapStatusType::Null)
        Fire<RequestSetCurrentMapStatusEventArgs>(MapStatusType::Finished);
    const int typeId = enemy.MyData()->TypeId;
    const Vec2 position = enemy.EffectParent().WorldPosition();
    Fire<RequestDropSoulEventArgs>(typeId, position);
    Fire<RequestExcuteEnemyDropEventArgs>(typeId, position);
}

void FsmMapLogic_Enemy::OnEnemyHidden(BattleObjectBaseEntity& enemy) {
    // Forget comes first, so that HasEntities no longer counts this enemy. The survivor test stops
    // enemies that are hidden alive from finishing the node: if three living ones are removed,
    // none are shown but three survivors remain.
    if (!Forget(enemy) || HasEntities() || m_survivors > 0) return;
    Panel().UpdateDoorTip();
    Fire<RequestDropScrollEventArgs>(enemy.EffectParent().WorldPosition() + ScrollDropOffset);
    FinishNode();
}

void FsmMapLogic_Enemy::OnLeave(double time, const orv::UserData& userData) {
    // Left before its dead have been hidden, the camp stays cleared; the scene ends, so no scroll is offered.
    m_camp.reset();
    FsmMapLogicBase::OnLeave(time, userData);
}

bool FsmMapLogic_Enemy::IsThisCamp() const {
    // An empty m_camp equals no pair, so the answer is false after OnLeave, and also once the
    // state has moved to another map or index.
    return m_camp == std::pair{State().CurrentMapNumber(), State().CurrentMapIndex()};
}

void FsmMapLogic_Enemy::FinishNode() {
    // After a battle the last death has normally set this status already; the path from
    // StartBattle with no enemies still needs it.
    Fire<RequestSetCurrentMapStatusEventArgs>(MapStatusType::Finished);
    m_map.ExcuteAutoBattle();
    m_map.SetRightDoorStatus(true, true);
}

std::vector<BattleObjectBaseEntity*> FsmMapLogic_Enemy::GetAllEnemy() const {
    std::vector<BattleObjectBaseEntity*> enemies;
    // The cast relies on OnShown being given only battle entities in this class, from the enemy
    // event.
    for (ObjectBaseEntity* entity : ShownEntities()) enemies.push_back(static_cast<BattleObjectBaseEntity*>(entity));
    return enemies;
}

void FsmMapLogic_RandomEvent::BeginVisit() {
    Subscribe<RequestExcuteMapNodeEventArgs>([] { Fire<RequestExcuteRandomEventNodeEventArgs>(); });
    Subscribe<ShowRandomEventSuccessEventArgs>([this](const auto& e) { OnShown(*e.RandomEvent); });
    Subscribe<HideRandomEventSuccessEventArgs>([this](const auto& e) {
        // Hiding the event entity only renews the door tip; unlike the enemy map, this handler
        // does not finish the node.
        Forget(*e.RandomEvent);
        Panel().UpdateDoorTip();
    });

    m_map.UpdateMapStatus();
    if (State().CurrentMapStatus() != MapStatusType::Null) {
        ResumeClearedNode();
    } else {
        Spawn({State().CurrentNodeID()}, "RandomEvent");
    }
    // Both doors are on whether or not the event has been dealt with, while the enemy map keeps
    // the right one shut until the camp is cleared.
    m_map.SetLeftDoorStatus(true, false);
    m_map.SetRightDoorStatus(true, false);
}

void FsmMapLogic_RandomEvent::OnPopulated() {
    Uncover([this] {
        WalkIn(Config().MapHeroBattlePoint, [this] {
            Fire<HeroMoveEndEventArgs>();
            // The door tip is not drawn at the end of this walk; it follows when the event entity
            // is hidden.
            DelayAutoBattleUnless(State().RandomEventStopAutoBattle());
        });
        PostSystemMessage(SystemMessageType::Player, Localize("RunIntoRandomEvent") + ":" + ArrivalNames());
        Economy::AddStatisticsValue(StatisticsType::AddUpRandomEvent);
    });
}

void FsmMapLogic_Dealer::BeginVisit() {
    Subscribe<ShowNPCSuccessEventArgs>([this](const auto& e) { OnShown(*e.NPC); });
    Subscribe<HideNPCSuccessEventArgs>([this](const auto& e) { Forget(*e.NPC); });

    m_map.UpdateMapStatus();
    // The node's status is not consulted here, so the dealer is requested on every visit.
    Spawn({DealerID}, "NPC");
    m_map.SetLeftDoorStatus(true, false);
    m_map.SetRightDoorStatus(true, false);
}

void FsmMapLogic_Dealer::OnPopulated() {
    Uncover([this] {
        WalkIn(Config().MapHeroBattlePoint, [this] {
            // Nothing has to be finished on this map, so the door tip is drawn as soon as the hero
            // arrives.
            Panel().UpdateDoorTip();
            Fire<HeroMoveEndEventArgs>();
            // The dealer shares the auto battle setting of random events.
            DelayAutoBattleUnless(State().RandomEventStopAutoBattle());
        });
        PostSystemMessage(SystemMessageType::Player, Localize("EnterMysticalMap"));
        Economy::AddStatisticsValue(StatisticsType::AddUpMysticalMap);
    });
}

}  // namespace orv
