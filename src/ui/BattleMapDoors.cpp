/*
 * Decides what the two doors of the battle map do and whether the hero may go home. The difficulty
 * level, the place on the map and PanelStatus guard the ways out, and a refusal gives a tip, a
 * dialog or nothing. The departure itself is left to others: the MapGuide above the panel for the
 * ordinary door, and events for the rest.
 */
#include "battle/HeroBaseEntity.h"
#include "common/MyGameEntry.h"
#include "common/Notices.h"
#include "common/SoundExtension.h"
#include "events/MapEvents.h"
#include "events/WorkshopEvents.h"
#include "state/Access.h"
#include "state/Bag.h"
#include "state/KnownRows.h"
#include "state/Road.h"
#include "ui/BattleMapUIPanel.h"

namespace orv {
namespace {

// Both numbers have to be 0, so a later place on map 0 does not count.
bool IsAtOrigin() { return State().CurrentMapNumber() == 0 && State().CurrentMapIndex() == 0; }

int DifficultyNeededFor(int mapNumber) {
    const DRMap* row = Tables().GetMapDataRow(mapNumber);
    // Fail must not return here, since the row is read right after it.
    if (!row) Fail("The map {0} has no row.", mapNumber);
    return row->DeblockNeedDifficultyLevel;
}

// An equal level is enough: where 2 is needed, a hero at 1 is locked out and one at 2 is not.
bool IsLocked(int mapNumber) { return State().CurrentHeroDifficultyLevel() < DifficultyNeededFor(mapNumber); }

std::string DifficultyKeyFor(int mapNumber) { return Format("Difficulty_{0}", DifficultyNeededFor(mapNumber)); }

void OnClickedCancelBackOriginStrongholdCallBack() {
    SoundExtension::PlayUISound(UISoundID::CloseButton);
    Fire<RequestCloseBackGroundPanelUIEventArgs>();
}

void OnClickedConfirmBackOriginStrongholdCallBack() {
    // The dialog goes first, because PanelStatus is false while it is open.
    OnClickedCancelBackOriginStrongholdCallBack();
    Fire<RequestBackOriginStrongholdAndAddDifficultyLevelEventArgs>();
}

/// Offers the way back to the origin with one more level of difficulty.
void OfferBreakThrough() {
    const std::string content = Localize("BreakBlockTip") + "：" +
                                Localize(DifficultyKeyFor(State().CurrentMapNumber())) + "\n" +
                                Localize("ClickConfirmToBreakBlockAndBackOriginHomeTip");
    // A button of the dialog only runs its callback, so both callbacks have to close the dialog
    // themselves.
    Fire<RequestShowBackGroundPanelUIEventArgs>(content, Localize("Confirm"), Localize("Cancel"),
                                                OnClickedConfirmBackOriginStrongholdCallBack,
                                                OnClickedCancelBackOriginStrongholdCallBack);
}

/// Tips what the hero still lacks for the way to the ground.
bool CheckDungeonDoor() {
    // Tests difficulty, then the map before the ground, then the key, and tips only the first that
    // fails. If MaxDungeonMapCount is 5, the level must suffice for map 5, and map 4 needs a
    // challenge time above 0 at the highest difficulty. The key is only looked for, not taken.
    const DataTableCacheComponent& tables = Tables();
    const int groundMap = tables.MaxDungeonMapCount;
    if (IsLocked(groundMap)) {
        ShowTipAbout("DeblockNeedDifficulty", DifficultyKeyFor(groundMap));
    } else if (State().GetMapChallengeTime(groundMap - 1, tables.MaxDifficultyLevel) <= 0) {
        ShowTipAbout("DeblockNeedFinishedMap", Format("MapName_{0}", groundMap - 1));
    } else if (!Bag::HasResInBagByDataRowID(KnownRows::DungeonDoorKeyID, 1)) {
        ShowTip("NeedDungeonDoorKey");
    } else {
        return true;
    }
    return false;
}

}  // namespace

MapGuide& BattleMapUIPanel::Controller() const {
    MapGuide* controller = GetNode().GetInParents<MapGuide>();
    if (!controller) Fail("The battle-map panel is below no MapController.");
    return *controller;
}

void BattleMapUIPanel::UpdateDoorTip() {
    if (State().IsHeroDead()) return;
    const MapType next = State().NextMap();
    // The lock matters to the tip only on the way out of a stronghold into a random or mystical
    // map.
    if (State().CurrentMap() == MapType::StrongholdMap &&
        (next == MapType::RandomMap || next == MapType::MysticalMap)) {
        return ShowRightDoorTip(Localize(IsLocked(State().CurrentMapNumber()) ? "Ununlocked" : "ClickEnterBattleMap"));
    }
    ShowRightDoorTip(Localize(next == MapType::StrongholdMap ? "ClickEnterStrongholdMap" : "ClickEnterNextMap"));
}

void BattleMapUIPanel::SetDungeonDoorStatus(bool status) {
    m_txtDungeonDoorTip->SetActive(status);
    ShowDungeonDoorTip(Localize("ClickEnterBattleMap"));
}

void BattleMapUIPanel::OnClickedDoorButton() {
    // An open dungeon door at the origin takes the click: it asks for that door to be closed, and
    // the hero stays.
    if (IsAtOrigin() && State().OpenDungeonDoor()) return Fire<RequestSetDungeonDoorStatusEventArgs>(false);
    if (IsLocked(State().CurrentMapNumber())) return OfferBreakThrough();
    EnterDoor();
}

bool BattleMapUIPanel::EnterDoor() {
    // The order matters: OnEnterDoor starts the departure, so it is reached only after both checks
    // have passed.
    return !IsLocked(State().CurrentMapNumber()) && PanelStatus() && Controller().OnEnterDoor();
}

bool BattleMapUIPanel::EnterDungeonDoor() {
    if (!IsAtOrigin() || !CheckDungeonDoor()) return false;
    // It takes two calls to leave. The first asks for the door to be opened and answers false; a
    // later one finds it open, repeats the checks, pays and goes. Payment comes after the checks,
    // so a refusal by them costs nothing.
    if (!State().OpenDungeonDoor()) {
        Fire<RequestSetDungeonDoorStatusEventArgs>(true);
        return false;
    }
    if (!Road::PayDoor()) return false;
    Fire<RequestGotoGroundMapEventArgs>();
    return true;
}

void BattleMapUIPanel::OnRequestBackHomeEvent(const RequestBackHomeEventArgs& e) {
    if (State().CurrentMap() == MapType::StrongholdMap || !PanelStatus()) return;
    const HeroBaseEntity* hero = State().Hero();
    if (!hero || hero->IsDeath() || hero->IsMoving() || Controller().HasEnemy()) return;
    // The resource and the grid number go back as they came, so the permission can be matched to
    // its request.
    Fire<AllowBackHomeEventArgs>(e.ResID, e.GridNumber);
}

}  // namespace orv
