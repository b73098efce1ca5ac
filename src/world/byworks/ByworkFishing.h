/*
 * Declares the fishing panel, which ties together the diver's control, the fish and the arrows in
 * flight. Boat level, durability and arrow count live in the shared state; the panel itself
 * remembers only the time of the last throw, the handles of thrown arrows and whether it is open.
 */
#pragma once

#include "framework/Subscribing.h"
#include "world/byworks/DivingControl.h"
#include "world/byworks/FishCommon.h"
#include "world/byworks/FishingItems.h"

namespace orv {

/// The fishing panel: the boat and its supplies, and the throw.
class ByworkFishing : public GameBehaviour {
public:
    BIND_MEMBERS(Behaviour, m_control, m_allFishSet, m_allPigboatSet, m_allPigboatIconSet, m_txtPigboatLevel,
                 m_txtDivingdeDurability, m_txtFishArrowCount, m_btnUpgradePigboat, m_txtUpgradePigboatPrice,
                 m_btnRepairDivingde, m_txtRepairDivingdePrice, m_btnBuyFishArrow, m_txtBuyFishArrowCount,
                 m_txtBuyFishArrowPrice, m_btnFire, m_imgFireCD, m_goForceRepairDivingdeTipPanel,
                 m_txtForceRepairDivingdePrice, m_btnForceRepairDivingde, m_attackCDTime, m_fishArrowCount)

    void Initia();
    void OnOpen();
    void OnClose();

private:
    // Redraw skips a hidden panel, so showing it has to catch up.
    void OnEnabled() override { Redraw(); }
    void OnLateFrame() override;

    // The free room for arrows, limited to one purchase; never below 0.
    int ArrowsToBuy() const;
    // Needs an arrow in hand and the cooldown to be over.
    bool AllowFireArrow() const;
    void FireArrow();

    void Redraw();
    void UpdatePigboatLevel();
    void UpdateDivingdeStatus();
    void UpdateRepairDivingdePrice();
    void UpdateForceRepairDivingdeTipPanelStatus();
    void UpdateFishArrowCount();
    void UpdateBuyFishArrowPrice();

    DivingControl* m_control{};
    std::vector<FishCommon*> m_allFishSet;
    /// Position i stands for boat level i + 1.
    std::vector<Node*> m_allPigboatSet, m_allPigboatIconSet;
    Text *m_txtPigboatLevel{}, *m_txtDivingdeDurability{}, *m_txtFishArrowCount{}, *m_txtUpgradePigboatPrice{};
    Text *m_txtRepairDivingdePrice{}, *m_txtBuyFishArrowCount{}, *m_txtBuyFishArrowPrice{},
        *m_txtForceRepairDivingdePrice{};
    Button *m_btnUpgradePigboat{}, *m_btnRepairDivingde{}, *m_btnBuyFishArrow{}, *m_btnFire{},
        *m_btnForceRepairDivingde{};
    Image* m_imgFireCD{};
    Node* m_goForceRepairDivingdeTipPanel{};
    // Seconds between two throws.
    float m_attackCDTime = 1;
    /// The most arrows of one purchase.
    int m_fishArrowCount = 10;

    // Handles rather than pointers, as an arrow can be gone before the panel closes.
    std::vector<Handle<FishArrowItem>> m_fishArrowSet;
    // Set by each throw; both the check and the cooldown image count from it.
    double m_cachedFireTime = 0;
    bool m_isOpen = false;
};

}  // namespace orv
