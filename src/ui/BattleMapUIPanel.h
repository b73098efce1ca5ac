#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/MapWidgets.h"
#include "world/ControllerBase.h"

namespace orv {

class EnemyBaseEntity;
class ScrollItem;
struct DRScrollConfig;
struct RequestBackHomeEventArgs;
struct RequestDelayWaitEventArgs;
struct RequestShowBackGroundPanelUIEventArgs;
struct RequestShowScrollSelectPanelEventArgs;

/// What the panel needs of the MapController, which is a behaviour of a node above it.
class MapGuide {
public:
    virtual bool OnEnterDoor() = 0;
    virtual bool HasEnemy() const = 0;

protected:
    ~MapGuide() = default;
};

/// The head-up panel of the map scene, and the judge of whether the map is idle. Each section names its file.
class BattleMapUIPanel : public ControllerBase {
public:
    // The display, the mask and the small dialogs: BattleMapUIPanel.cpp.
    void ShowMapName();
    void UpdateDifficultyLevel();
    /// The auto battle's countdown, on the line of notices between the scrolls taken and the enemy's name.
    void ShowAutoBattleTip(std::string_view tip);
    // Kept though nothing calls them: the bars follow the hero's values by themselves.
    void SetHeroHpPercent(float percent) { m_heroHp->SetPercent(percent); }
    void SetHeroMpPercent(float percent) { m_heroMp->SetPercent(percent); }

    /// Stops a slide, whose callback then never runs. With `run`, slides the mask in (`openOrClose`) or out.
    void ShowMask(bool run, bool openOrClose, std::function<void()> callback = {});
    bool IsMovingMask() const { return m_corMoveMask.IsRunning(); }
    /// The story stays until it is hidden; each click on it runs the callback.
    void ShowBackGroundStory(std::string_view content, std::function<void()> callback);
    void HideBackGroundStory();
    bool IsShowBackGroundStoryPanel() const { return m_btnBackGroundStory->GetNode().IsActiveSelf(); }
    bool IsShowWaitPanel() const { return m_goWaitPanel->IsActiveSelf(); }
    bool IsShowBackGroundPanel() const { return m_goBackGroundPanel->IsActiveSelf(); }

    // Kept though nothing calls it: the doors keep the flag; nothing waits on it yet.
    /// False from the moment the hero sets off through a door until it arrives at the next node.
    bool MoveFinished() const { return m_moveFinished; }
    void SetMoveFinished(bool finished) { m_moveFinished = finished; }
    bool HasRandomEventUIForm() const;
    /// Whether nothing is sliding, moving, waiting or being chosen.
    bool PanelStatus() const;

    // The doors: BattleMapDoors.cpp.
    void UpdateDoorTip();
    void ShowRightDoorTip(std::string_view tip) { m_txtDoorTip->SetText(tip); }
    void ShowDungeonDoorTip(std::string_view tip) { m_txtDungeonDoorTip->SetText(tip); }
    /// Both show or hide the door's tip.
    void SetRightDoorStatus(bool status) { m_txtDoorTip->SetActive(status); }
    void SetDungeonDoorStatus(bool status);
    /// Both answer whether the hero set off.
    bool EnterDoor();
    bool EnterDungeonDoor();

    // The choice of a scroll: BattleMapScrolls.cpp.
    bool IsShowScrollSelectPanel() const { return m_goScrollPanel->IsActiveSelf(); }
    /// Ends the count-down to the automatic pick, and with `start` begins a new one.
    void StartOrStopAutoSelectScroll(bool start);

    BIND_MEMBERS(ControllerBase, m_heroHp, m_heroMp, m_enemyHp, m_goEnemyInfoPanel, m_txtEnemyName,
                 m_allBuffIconItemSet, m_txtMapName, m_btnDifficulty, m_goDifficultySet, m_txtAutoBattleTip, m_btnDoor,
                 m_btnDungeonDoor, m_txtDoorTip, m_txtDungeonDoorTip, m_goMask, m_tfMoveMask, m_tfMoveMaskLeft,
                 m_tfMoveMaskMiddle, m_tfMoveMaskRight, m_moveMaskTime, m_btnBackGroundStory, m_txtBackGroundStory,
                 m_goWaitPanel, m_txtWaitPanel, m_btnCancel, m_goBackGroundPanel, m_txtBackGroundContent,
                 m_btnBackGroundConfirm, m_btnBackGroundCancel, m_txtBackGroundConfirm, m_txtBackGroundCancel,
                 m_goScrollPanel, m_scrollPanelSet)

protected:
    void OnStart() override;

private:
    void StartBars();
    void UpdateHeroBars();
    void UpdateBuffs();
    /// The enemy's name and bar, while there is one and the road is not behind the sliding mask.
    void ShowEnemyInfo();
    void OnClickedDifficultyButton();
    Routine ExcuteMoveMask(Vec2 from, Vec2 to, std::function<void()> callback);
    void OnRequestDelayWaitEvent(const RequestDelayWaitEventArgs& e);
    Routine ExcuteDelayWait(std::string tips, int seconds, std::function<void()> callback);
    void OnRequestShowBackGroundPanelUIEvent(const RequestShowBackGroundPanelUIEventArgs& e);
    void CloseBackGroundPanel();

    MapGuide& Controller() const;
    void OnClickedDoorButton();
    void OnRequestBackHomeEvent(const RequestBackHomeEventArgs& e);

    void OnRequestShowScrollSelectPanelEvent(const RequestShowScrollSelectPanelEventArgs& e);
    /// Opens the choice of a scroll that dropped before the map was last left, if one is owed.
    void OfferDroppedScroll();
    void OpenScrollChoice();
    void CloseScrollChoice();
    Routine ExcuteAutoSelectScroll(PropertiesScrollType scroll);

    VitalBar *m_heroHp{}, *m_heroMp{}, *m_enemyHp{};
    Node* m_goEnemyInfoPanel{};
    Text* m_txtEnemyName{};
    Handle<EnemyBaseEntity> m_enemy;
    std::vector<BuffIconItem*> m_allBuffIconItemSet;
    Text *m_txtMapName{}, *m_txtAutoBattleTip{};
    Button* m_btnDifficulty{};
    std::vector<Node*> m_goDifficultySet;

    Button *m_btnDoor{}, *m_btnDungeonDoor{};
    Text *m_txtDoorTip{}, *m_txtDungeonDoorTip{};
    bool m_moveFinished = true;

    /// Blocks the pointer while the mask slides between its three stations.
    Node* m_goMask{};
    Node *m_tfMoveMask{}, *m_tfMoveMaskLeft{}, *m_tfMoveMaskMiddle{}, *m_tfMoveMaskRight{};
    float m_moveMaskTime = 1;
    Button* m_btnBackGroundStory{};
    Text* m_txtBackGroundStory{};

    Node *m_goWaitPanel{}, *m_goBackGroundPanel{};
    Text *m_txtWaitPanel{}, *m_txtBackGroundContent{}, *m_txtBackGroundConfirm{}, *m_txtBackGroundCancel{};
    Button *m_btnCancel{}, *m_btnBackGroundConfirm{}, *m_btnBackGroundCancel{};

    Node* m_goScrollPanel{};
    /// One for each row of the scroll table, in its order.
    std::vector<ScrollSelectPanel*> m_scrollPanelSet;
    Handle<ScrollItem> m_scrollItem;
    /// In the order drawn.
    std::vector<const DRScrollConfig*> m_offeredScrolls;

    RoutineHandle m_corMoveMask, m_corDelayWait, m_corAutoSelectScroll;
};

}  // namespace orv
