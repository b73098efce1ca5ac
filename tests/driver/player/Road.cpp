// Keeping the hero on his way.
#include "data/UIFormId.h"
#include "driver/player/Habits.h"
#include "engine/controls/Button.h"
#include "state/KnownRows.h"
#include "state/Souls.h"

namespace orv::player {
namespace {

/// Souls go to the perks in the form's order, and these two would take them for little.
constexpr SoulSacrificeType ShunnedPerks[] = {SoulSacrificeType::Rescue, SoulSacrificeType::Grace};

bool WantsGroundMap() { return TaskAsksGroundMap() && Owned(KnownRows::DungeonDoorKeyID) > 0; }

}  // namespace

void KeepFighting(Hands& hands) {
    if (!State().AutoBattleStatus()) hands.Tap("HeroInfoWindow/m_btnAuto");
}

/// Auto battle takes whichever door of the first stronghold is open.
void ChooseDoor(Hands& hands) {
    if (State().CurrentMapNumber() != 0 || State().CurrentMapIndex() != 0 || !IsHeroAtRest()) return;
    if (State().OpenDungeonDoor() == WantsGroundMap()) return;
    const Node* door = hands.Game.Find(WantsGroundMap() ? "m_btnDungeonDoor" : "m_btnDoor");
    if (door && hands.Game.CanTap(*door)) hands.Game.Tap(*door);
}

/// Auto battle walks past events, so the player takes only those at which he happens to look.
void TryRandomEvent(Hands& hands) {
    if (State().CurrentMapNode() != MapNodeType::RandomEvent || !IsHeroAtRest()) return;
    const Node* event = hands.Game.Find("RandomEventBase/BtnSelect");
    if (!event || !hands.Game.CanTap(*event)) return;
    hands.Game.Tap(*event);
    if (!IsOpen(UIFormId::RandomEventCommonUIForm)) return;

    hands.Game.Until("RandomEventCommonUIForm");
    const bool canRefuse = hands.Game.Find("RandomEventCommonUIForm/m_btnRefuse");
    hands.Tap(canRefuse ? "RandomEventCommonUIForm/m_btnAgree" : "RandomEventCommonUIForm/m_btnConfirm");
    // The buttons stay on when the hero cannot pay.
    const Node* refuse = hands.Game.Find("RandomEventCommonUIForm/m_btnRefuse");
    if (refuse && refuse->Require<Button>().IsInteractable()) hands.Tap("RandomEventCommonUIForm/m_btnRefuse");
    if (!hands.Game.WaitFor([] { return !IsOpen(UIFormId::RandomEventCommonUIForm); })) Fail("The event does not end.");
    hands.WalkOn();
}

void ChoosePerks(Hands& hands) {
    const std::vector<AutoSoulSacrificeData> perks = Souls::GetAllAutoSoulSacrificeDataSet();
    for (int row = 0; row < Count(perks); ++row) {
        if (perks[row].Status != Contains(ShunnedPerks, perks[row].SoulSacrifice)) continue;
        if (!IsOpen(UIFormId::AutoBattleSettingUIForm)) hands.Tap("m_btnAutoSetting");
        hands.TapInRow("m_allSoulSacrificeSettingItemSet", row, "m_btnStatus");
    }
}

}  // namespace orv::player
