/*
 * Starts a soldier's game and walks the map by tapping doors, waiting out fights and taking
 * scrolls on the way. A walk places a node right behind the current one, goes through the door and
 * waits until the hero is idle again. Messages and tips are recorded from the end of the set-up,
 * so tests can check what was announced.
 */
#pragma once

#include "battle/HeroBaseEntity.h"
#include "data/UIFormId.h"
#include "driver/StartGame.h"
#include "events/FlowEvents.h"
#include "events/MapEvents.h"
#include "framework/Localize.h"
#include "framework/UIComponent.h"
#include "shell/GameManagerComponent.h"
#include "state/Access.h"
#include "state/MapRun.h"
#include "state/TimeBuffs.h"
#include "state/Writable.h"
#include "support/FrameworkTest.h"
#include "support/GameTest.h"
#include "ui/BattleMapUIPanel.h"
#include "ui/UGuiForm.h"
#include "world/MapController.h"

namespace orv {

/// A new soldier at the origin, and the means to walk the map as a player does.
class AdventureTest : public GameTest {
protected:
    void SetUp() override {
        StartGame(Game(), HeroProfessionType::Soldier);
        // Any first fight is over before the recorders start, so its messages do not mix with
        // those of the test.
        AwaitIdle();
        m_messages.emplace();
        m_tips.emplace();
    }

    static std::vector<MapNodeData>& Nodes() { return Write().CurrentHeroData().MapData.DataSet; }
    MapController& Map() { return *Game().Require("m_sprBody").GetInParents<MapController>(); }
    static bool IsOpen(UIFormId form) { return GameManagerComponent::Instance().IsWaitingOrOpened(form); }

    bool IsIdle() { return Map().Panel().PanelStatus() && !State().Hero()->IsMoving() && !Map().HasEnemy(); }
    /// Lets the fight, if any, run its course, and takes the scroll that it may drop.
    void AwaitIdle() {
        // A wait ends either idle or at the scroll panel, and after a scroll is taken the game
        // goes on, so one wait may not be enough. The assertion below leaves only this helper, not
        // the test that called it.
        for (int turn = 0; turn < 3; ++turn) {
            Game().WaitFor([&] { return IsIdle() || Map().Panel().IsShowScrollSelectPanel(); }, 60);
            if (Map().Panel().IsShowScrollSelectPanel()) Game().Tap("m_goScrollPanel/m_btnSelect");
            Game().Wait(0.1f);
        }
        ASSERT_TRUE(IsIdle());
    }

    /// Taps the right door, and the story if there is one, until the next node has been entered.
    void TakeDoor() {
        // Listens from before the tap, so a move that succeeds at once is not missed.
        const Heard<HeroMoveToNextMapSuccessEventArgs> moved;
        // Read before the door is tapped, because the move changes the index.
        const bool hasStory = State().CurrentMapIndex() == 0;
        CloseRewards();
        Game().Tap("m_btnDoor");
        if (hasStory) Game().Tap(Game().Until("m_btnBackGroundStory"));
        ASSERT_TRUE(Game().WaitFor([&] { return !moved.Records.empty(); }));
    }

    /// Makes that the next node, and never the last.
    static void PlaceNext(MapNodeType node, int nodeID = 0) {
        const MapType look = node == MapNodeType::Dealer ? MapType::MysticalMap : MapType::RandomMap;
        // Inserted after the current index, so at index 0 of A, B the list becomes A, X, B and B
        // still follows. The insertion may move the storage, so references to nodes taken earlier
        // must not be used afterwards.
        Nodes().insert(Nodes().begin() + State().CurrentMapIndex() + 1,
                       {look, MapRun::CurrentMapNumber(), node, nodeID, 0});
    }
    void WalkTo(MapNodeType node, int nodeID = 0) {
        PlaceNext(node, nodeID);
        TakeDoor();
        AwaitIdle();
    }

    void CloseRewards() {
        for (const auto& logic : UIComponent::Instance().GetAllLoadedUIForms()) {
            // Forms of another class give null here and are skipped.
            auto* form = dynamic_cast<UGuiForm*>(logic.Get());
            if (form && form->MyUIFormId == UIFormId::RewardResourceUIForm) form->Close(true);
        }
        // The gold form is not closed by hand; it is left to finish by itself. The wait covers a
        // form that is still loading, too.
        Game().WaitFor([] { return !IsOpen(UIFormId::RewardGoldUIForm); });
    }

    static void MakeHeroMighty() {
        TimeBuffs::AddHeroTimeBuff(
            {100, {.AttackValueBuff = 1000000, .DefendValueBuff = 1000000, .HitRatioBuff = 10000}, 100000});
    }
    static void SetAutoBattle(bool on) { Fire<RequestSetAutoBattleStatusEventArgs>(on); }

    bool WasLogged(const std::string& text) const {
        // Compares the whole message, so a part of the text does not count.
        return std::ranges::any_of(m_messages->Records, [&](const auto& e) { return e.MessageContent == text; });
    }
    std::string LastTip() const { return m_tips->Records.empty() ? "" : m_tips->Records.back().TipContent; }

    std::optional<Heard<RequestCreateSystemMessageEventArgs>> m_messages;
    std::optional<Heard<RequestShowTipEventArgs>> m_tips;
};

}  // namespace orv
