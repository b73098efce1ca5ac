/*
 * Declares the exploration panel and the property lines in it. The panel owns no run data: the
 * shared game state holds it, and the panel keeps only its controls, its step clock and whether it
 * is open. Initia comes once before the first OnOpen, and OnOpen and OnClose then go in pairs.
 */
#pragma once

#include "battle/FrameAnimation.h"
#include "data/Enums.h"
#include "engine/Controls.h"
#include "framework/Subscribing.h"
#include "presentation/behaviours/Movers.h"
#include "ui/town/RewardCells.h"

namespace orv {

/// One property of the explorer, with the button that raises it.
class PaoPaoPropertiesItem : public Behaviour {
public:
    BIND_MEMBERS(Behaviour, m_txtName, m_btnUpgrade, m_txtGold, m_txtUpgrade)

    void SetData(PaoPaoPropertiesType properties, int level);

private:
    // Hooks up the button once; SetData may then be called as often as the line is redrawn.
    void OnCreated() override;

    Text *m_txtName{}, *m_txtGold{}, *m_txtUpgrade{};
    Button* m_btnUpgrade{};
    // What a click on the upgrade button asks to raise; SetData sets it.
    PaoPaoPropertiesType m_properties{};
};

/// The exploration panel. It also keeps the clock of a run, which so goes on under any tab of the main screen.
class ByworkExplorationMap : public GameBehaviour {
public:
    BIND_MEMBERS(Behaviour, m_iacPaoPao, m_aoAllMapSet, m_txtMapStatus, m_txtTimer, m_txtGold, m_txtMapName,
                 m_txtMapBuffReward, m_txtDeblockConsume, m_txtTreasureMapCount, m_goGold, m_goDeblockPanel,
                 m_btnDeblockMap, m_btnSelectMapLeft, m_btnSelectMapRight, m_btnTreasureMap, m_btnGoto, m_btnStop,
                 m_btnClaim, m_imgTreasureMap, m_allRewardResPreviewItemSet, m_allPaoPaoPropertiesItemSet,
                 m_fixedUpdateTime)

    void Initia();
    void OnOpen();
    void OnClose();

private:
    void OnEnabled() override;
    void OnFixedUpdateCallBack(float elapseSeconds, float realElapseSeconds);
    void OnUpdateCallBack(float elapseSeconds, float realElapseSeconds);
    // Moves the selection by `step` maps and stops at either end.
    void SelectMap(int step);

    // Does nothing while the panel is closed or hidden.
    void Redraw();
    void UpdateMapStatus();
    void UpdateRunData();
    void UpdateTreasureMapCount();
    void UpdateButtonStatus();
    void UpdatePaoPaoPropertiesData();

    ImageAnimationController* m_iacPaoPao{};
    // A map's position here is its MapID.
    std::vector<Node*> m_aoAllMapSet;
    /// The strips of each map.
    std::vector<std::vector<LoopMap*>> m_allLoopMapSet;
    Text *m_txtMapStatus{}, *m_txtTimer{}, *m_txtGold{}, *m_txtMapName{}, *m_txtMapBuffReward{};
    Text *m_txtDeblockConsume{}, *m_txtTreasureMapCount{};
    Node *m_goGold{}, *m_goDeblockPanel{};
    Button *m_btnDeblockMap{}, *m_btnSelectMapLeft{}, *m_btnSelectMapRight{}, *m_btnTreasureMap{};
    Button *m_btnGoto{}, *m_btnStop{}, *m_btnClaim{};
    Image* m_imgTreasureMap{};
    std::vector<RewardResPreviewItem*> m_allRewardResPreviewItemSet;
    std::vector<PaoPaoPropertiesItem*> m_allPaoPaoPropertiesItemSet;
    // Seconds to gather before the run is moved on.
    float m_fixedUpdateTime = 0.2f;
    // Seconds gathered since the last step.
    double m_currentFixedUpdateTime = 0;
    // OnEnabled may come while the panel is closed, and Redraw tells by this flag.
    bool m_isOpen = false;
};

}  // namespace orv
