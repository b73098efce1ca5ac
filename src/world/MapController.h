#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "data/Enums.h"
#include "ui/BattleMapUIPanel.h"
#include "world/ControllerBase.h"

namespace orv {

class FsmMapLogicBase;
class MapChildItem;
class MapItem;
class SpriteAnimationController;

/// Carries the hero from node to node: it shows the node's facade, runs the node's state, leads through the right door
/// and behind the cover mask, and advances auto battle. The run itself belongs to the GameDataComponent.
class MapController : public ControllerBase, public MapGuide {
public:
    MapController();
    ~MapController() override;

    /// Pays 1 power and sets off through the right door. Answers whether the hero did.
    bool OnEnterDoor() override;
    /// From the spawn of a node's enemies until all are hidden again.
    bool HasEnemy() const override;

    /// Takes the next door now, if auto battle is on. Answers whether one was taken.
    bool ExcuteAutoBattle();
    /// Ends the count-down to the next advance, and with `start` begins a new one.
    void StartOrStopDelayAutoBattle(bool start);

    // What the node states draw with.
    void UpdateMapStatus();
    void SetLeftDoorStatus(bool open, bool animation);
    void SetRightDoorStatus(bool open, bool animation);
    void SetDungeonDoorStatus(bool open, bool animation);
    void ShowDoorLockTip(bool show);
    BattleMapUIPanel& Panel() const { return *m_mapUIPanel; }

    void Bind(Binder& binder) override;

protected:
    void OnStart() override;
    void WillStartSceneObjectBehaviour() override;
    void EndSceneObjectBehaviour() override;

private:
    void OnUpdateEvent(float elapseSeconds, float realElapseSeconds);
    void OnFixedUpdateEvent(float elapseSeconds, float realElapseSeconds);
    void ShowMap(int mapNumber, MapType mapType);
    void UpdateFsmMap();
    void LeaveFsm();

    void EndMoveToNextMapOpenMaskCallBack();
    void OnClickedBackGroundStoryButtonCallBack();
    /// Covers the map, lets `resetRun` change the run, and enters the node that is current then.
    void RestartBehindMask(std::function<void()> resetRun);

    void OnAutoBattleStatusChanged();
    void CancelAdvance();
    void RetryAdvance();
    Routine ExcuteDelayAutoBattle();

    BattleMapUIPanel* m_mapUIPanel{};
    /// By map number.
    std::vector<MapItem*> m_allMapSet;
    MapChildItem* m_currentMapChildItem{};
    /// The lock and the dungeon door of the origin stronghold.
    Node* m_goDoorLockTip{};
    SpriteAnimationController* m_doorAnimation{};

    std::map<MapNodeType, std::unique_ptr<FsmMapLogicBase>> FsmSet;
    FsmMapLogicBase* CurrentFsm{};

    RoutineHandle m_corDelayAutoBattle;
    /// Auto battle wanted to go on, but the hero was dead or had no power.
    bool m_advanceIsOwed = false;
};

}  // namespace orv
