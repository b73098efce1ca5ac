/*
 * Drives the run from node to node. UpdateFsmMap leaves the running state and enters that of the
 * current node, and the two frame callbacks then feed it. OnEnterDoor starts the way onward:
 * payment, walk, mask, perhaps a story, then the event that the move is finished; a success event
 * brings control back to UpdateFsmMap. Restarts change the run's data behind the mask first. Auto
 * battle advances through a count-down, and m_advanceIsOwed remembers an advance that lack of
 * power or the hero's death held up.
 */
#include "world/MapController.h"

#include "battle/FrameAnimation.h"
#include "battle/HeroBaseEntity.h"
#include "common/Constant.h"
#include "common/MyGameEntry.h"
#include "common/Notices.h"
#include "events/BattleEvents.h"
#include "events/FlowEvents.h"
#include "events/MapEvents.h"
#include "framework/BaseComponent.h"
#include "state/Access.h"
#include "state/Economy.h"
#include "state/Prices.h"
#include "state/Road.h"
#include "world/FsmMapLogic.h"
#include "world/MapItem.h"

namespace orv {
namespace {

constexpr int FrameCallbackID = Constant::FrameId(Constant::FrameOrder::Map);

bool IsInStronghold() { return State().CurrentMap() == MapType::StrongholdMap; }

void SetDoor(MapDoor* door, bool open, bool animation) {
    if (!door) return;
    if (animation) {
        door->RunDoor(true, open);
    } else {
        door->SetDoorStatus(open);
    }
}

}  // namespace

REGISTER_BEHAVIOUR(MapController);

// Defined here, where FsmMapLogicBase is a complete type; the header only declares it, and the map
// of unique_ptr needs the full type to destroy its states.
MapController::MapController() = default;
MapController::~MapController() = default;

void MapController::Bind(Binder& binder) {
    binder.Members("m_mapUIPanel, m_allMapSet, m_goDoorLockTip, m_doorAnimation", m_mapUIPanel, m_allMapSet,
                   m_goDoorLockTip, m_doorAnimation);
}

void MapController::OnStart() {
    ControllerBase::OnStart();
    Subscribe<ShowHeroSuccessEventArgs>(&MapController::UpdateFsmMap);
    Subscribe<HeroMoveToNextMapSuccessEventArgs>([this] {
        UpdateFsmMap();
        Economy::AddStatisticsValue(StatisticsType::AddUpRunMap);
    });

    Subscribe<AllowHeroDeathBackOriginStrongholdEventArgs>([this] {
        RestartBehindMask([] {
            Fire<HeroDeadResetMapDataEventArgs>();
            Fire<RequestReliveHeroEventArgs>();
        });
    });
    Subscribe<ShowHeroBackHomeMaskEventArgs>([this](const ShowHeroBackHomeMaskEventArgs& e) {
        // The number is copied, as the event may be gone when the mask has closed.
        RestartBehindMask([mapNumber = e.MapID] {
            if (mapNumber > 0) Fire<RequestSetHeroPositionEventArgs>(Config().MapLeftMovePoint);
            Fire<RequestGoToStrongholdResetMapDataEventArgs>(mapNumber);
        });
    });
    Subscribe<BackOriginStrongholdAndAddDifficultyLevelSuccessEventArgs>([this] {
        RestartBehindMask([] {
            // The level is read only once the map is covered: from 2 this asks for 3, and the
            // reset of the map data is requested after that.
            Fire<RequestSetDifficultyLevelEventArgs>(State().CurrentHeroDifficultyLevel() + 1);
            Fire<RequestResetAllMapDataEventArgs>();
        });
    });

    Subscribe<AutoBattleStatusChangedEventArgs>(&MapController::OnAutoBattleStatusChanged);
    Subscribe<CloseScrollSelectPanelSuccessEventArgs>([this] { ExcuteAutoBattle(); });
    Subscribe<RequestStopDelayAutoBattleEventArgs>(&MapController::CancelAdvance);
    Subscribe<EnterStrongholdStopAutoBattleChangedEventArgs>([this] {
        if (State().EnterStrongholdStopAutoBattle() && IsInStronghold()) CancelAdvance();
    });
    Subscribe<HeroDeathEventArgs>([this] {
        // Looked at before the stop below, which ends the count-down. CancelAdvance would not do
        // here, since it also drops the debt that the revival is to settle.
        if (m_corDelayAutoBattle) m_advanceIsOwed = true;
        StartOrStopDelayAutoBattle(false);
    });
    Subscribe<RequestCheckAutoBattleEventArgs, HeroReliveSuccessEventArgs>(&MapController::RetryAdvance);
}

void MapController::WillStartSceneObjectBehaviour() {
    UpdateMapStatus();
    MyGameEntry::Base->AddUpdateStartEvent(FrameCallbackID, {this, &MapController::OnUpdateEvent});
    MyGameEntry::Base->AddFixedUpdateStartEvent(FrameCallbackID, {this, &MapController::OnFixedUpdateEvent});
    FsmSet[MapNodeType::Stronghold] = std::make_unique<FsmMapLogic_Stronghold>(*this);
    FsmSet[MapNodeType::Enemy] = std::make_unique<FsmMapLogic_Enemy>(*this);
    FsmSet[MapNodeType::RandomEvent] = std::make_unique<FsmMapLogic_RandomEvent>(*this);
    FsmSet[MapNodeType::Dealer] = std::make_unique<FsmMapLogic_Dealer>(*this);
}

void MapController::EndSceneObjectBehaviour() {
    MyGameEntry::Base->RemoveUpdateStartEvent(FrameCallbackID);
    MyGameEntry::Base->RemoveFixedUpdateStartEvent(FrameCallbackID);
    LeaveFsm();
}

void MapController::OnUpdateEvent(float elapseSeconds, float) {
    if (CurrentFsm) CurrentFsm->OnUpdate(elapseSeconds);
}

void MapController::OnFixedUpdateEvent(float elapseSeconds, float) {
    if (CurrentFsm) CurrentFsm->OnFixedUpdate(elapseSeconds);
}

void MapController::UpdateFsmMap() {
    const auto* next = Find(FsmSet, State().CurrentMapNode());
    if (!next) return;
    // Runs even if the next node is of the same kind, so that each node gets a visit of its own. A
    // node without a state has returned above and leaves the running visit alone.
    LeaveFsm();
    CurrentFsm = next->get();
    CurrentFsm->OnEnter(Time::Now(), {});
}

void MapController::LeaveFsm() {
    // Cleared before OnLeave runs, so a second call, even from within it, does nothing.
    if (CurrentFsm) std::exchange(CurrentFsm, nullptr)->OnLeave(Time::Now(), {});
}

bool MapController::HasEnemy() const {
    // Asks the enemy state whichever state is current; leaving a camp empties its table, so
    // enemies left behind do not count.
    const auto* camp = Find(FsmSet, MapNodeType::Enemy);
    return camp && (*camp)->HasEntities();
}

void MapController::UpdateMapStatus() {
    ShowMap(State().CurrentMapNumber(), State().CurrentMap());
    m_mapUIPanel->ShowMapName();
    m_mapUIPanel->UpdateDifficultyLevel();
}

void MapController::ShowMap(int mapNumber, MapType mapType) {
    for (MapItem* map : m_allMapSet) map->HideFacades();
    // Random maps pick among the facades of their type; the other types take the first, position
    // 0.
    const int position = mapType == MapType::RandomMap ? State().CurrentMapFacadeID() : 0;
    MapChildItem* facade = At(m_allMapSet, mapNumber)->FindFacade(mapType, position);
    if (!facade) return;
    m_currentMapChildItem = facade;
    facade->SetActive(true);
}

void MapController::SetLeftDoorStatus(bool open, bool animation) {
    if (m_currentMapChildItem) SetDoor(m_currentMapChildItem->LeftDoor(), open, animation);
}

void MapController::SetRightDoorStatus(bool open, bool animation) {
    if (m_currentMapChildItem) SetDoor(m_currentMapChildItem->RightDoor(), open, animation);
}

void MapController::SetDungeonDoorStatus(bool open, bool animation) {
    const char* name = open ? "Open" : "Close";
    if (animation) {
        m_doorAnimation->Play(name, true, false);
    } else {
        m_doorAnimation->StopPlay();
        m_doorAnimation->Play(name, 1.f);
    }
}

void MapController::ShowDoorLockTip(bool show) { m_goDoorLockTip->SetActive(show); }

bool MapController::OnEnterDoor() {
    const HeroBaseEntity* hero = State().Hero();
    // These checks come before the payment, so a hero refused here keeps the power, and one
    // already on the way does not pay twice.
    if (!hero || hero->IsDeath() || hero->IsMoving() || HasEnemy()) return false;
    if (!Road::PayDoor()) {
        PostSystemMessage(SystemMessageType::Warn, Localize("PowerNotEnough"));
        ShowTip("PowerNotEnough");
        return false;
    }

    m_mapUIPanel->SetMoveFinished(false);
    CancelAdvance();
    Fire<RequestCloseMiddleUIFormEventArgs>();
    // The steps hang on each other: the walk ends at the right edge, then the mask closes, and
    // only then does EndMoveToNextMapOpenMaskCallBack go on.
    Fire(RequestHeroMoveEventArgs{
        .StartPosition = hero->GetNode().WorldPosition(),
        .EndPosition = Config().MapRightMovePoint,
        .StartCallBack = Guarded([this] { m_mapUIPanel->ShowRightDoorTip(""); }),
        .EndCallBack =
            Guarded([this] { m_mapUIPanel->ShowMask(true, true, [this] { EndMoveToNextMapOpenMaskCallBack(); }); }),
        .AlwaysRun = true,
    });
    return true;
}

void MapController::EndMoveToNextMapOpenMaskCallBack() {
    // The story waits for a click, so auto battle skips it. At index 0 of map 2 the text key is
    // Map_2_BackGroundStory.
    if (State().CurrentMapIndex() == 0 && !State().AutoBattleStatus()) {
        m_mapUIPanel->ShowBackGroundStory(Localize(Format("Map_{0}_BackGroundStory", State().CurrentMapNumber())),
                                          [this] { OnClickedBackGroundStoryButtonCallBack(); });
    } else {
        Fire<HeroMoveToNextMapFinishedEventArgs>();
    }
}

void MapController::OnClickedBackGroundStoryButtonCallBack() {
    m_mapUIPanel->HideBackGroundStory();
    Fire<HeroMoveToNextMapFinishedEventArgs>();
}

void MapController::RestartBehindMask(std::function<void()> resetRun) {
    m_advanceIsOwed = false;
    m_mapUIPanel->ShowMask(true, true, [this, resetRun = std::move(resetRun)] {
        // An advance may have been refused during the slide, and the reset may revive the hero.
        m_advanceIsOwed = false;
        resetRun();
        UpdateFsmMap();
    });
}

bool MapController::ExcuteAutoBattle() {
    GameDataComponent& game = State();
    if (!game.AutoBattleStatus()) return false;
    const bool atOpenDungeonDoor =
        game.CurrentMapNumber() == 0 && game.CurrentMapIndex() == 0 && game.OpenDungeonDoor();
    const bool taken = atOpenDungeonDoor ? m_mapUIPanel->EnterDungeonDoor() : m_mapUIPanel->EnterDoor();
    const bool lacksPower = game.Power() < Prices::Door() && !Economy::TodayInfinitePower();
    // Only a refusal with too little power or a dead hero is owed: at a price of 1, 0 power leaves
    // a debt, while enough power with enemies still there does not. Spending the last power also
    // makes lacksPower true, but `taken` then keeps the flag down.
    m_advanceIsOwed = !taken && (lacksPower || game.IsHeroDead());
    return taken;
}

void MapController::StartOrStopDelayAutoBattle(bool start) {
    if (m_corDelayAutoBattle) {
        m_corDelayAutoBattle.Stop();
        m_mapUIPanel->ShowAutoBattleTip("");
    }
    if (start) StartRoutine(m_corDelayAutoBattle, ExcuteDelayAutoBattle());
}

Routine MapController::ExcuteDelayAutoBattle() {
    // A delay of 3 shows 3, 2, 1 for a second each and then advances; a delay of 0 advances at
    // once.
    for (int secondsLeft = Config().AutoBattleDelayTime; secondsLeft > 0; --secondsLeft) {
        m_mapUIPanel->ShowAutoBattleTip(Localize("AutoBattleDelayTimeTip", secondsLeft));
        co_await WaitSeconds(1);
    }
    m_mapUIPanel->ShowAutoBattleTip("");
    ExcuteAutoBattle();
}

void MapController::CancelAdvance() {
    m_advanceIsOwed = false;
    StartOrStopDelayAutoBattle(false);
}

// Only an owed advance is retried: regained power must not override a stop that the player asked for.
void MapController::RetryAdvance() {
    // Taken down before the retry, so one debt gives one count-down; if the power is still lacking
    // at its end, ExcuteAutoBattle sets it again.
    if (std::exchange(m_advanceIsOwed, false)) StartOrStopDelayAutoBattle(true);
}

void MapController::OnAutoBattleStatusChanged() {
    if (!State().AutoBattleStatus()) {
        CancelAdvance();
        if (m_mapUIPanel->IsShowScrollSelectPanel()) m_mapUIPanel->StartOrStopAutoSelectScroll(false);
    } else if (!IsInStronghold()) {
        // A door comes first; only if none is taken and the selection panel is open does the
        // automatic selection start.
        if (!ExcuteAutoBattle() && m_mapUIPanel->IsShowScrollSelectPanel())
            m_mapUIPanel->StartOrStopAutoSelectScroll(true);
    } else if (m_mapUIPanel->IsShowBackGroundStoryPanel()) {
        // Tested before the stop option, so an open story is closed and the move goes on even with
        // that option set.
        OnClickedBackGroundStoryButtonCallBack();
    } else if (!State().EnterStrongholdStopAutoBattle()) {
        StartOrStopDelayAutoBattle(true);
    }
}

}  // namespace orv
