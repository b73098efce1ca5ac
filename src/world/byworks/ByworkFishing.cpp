/*
 * Draws the fishing panel and carries out the throw. Purchases, repairs and upgrades go out as
 * request events, and the events that report a change bring control back to Redraw, which reads
 * everything anew from State(). A throw also takes an arrow from the pool, puts it into the
 * scrolling sea and keeps a handle to it, so that OnClose can return the arrows still in flight.
 * Opening and closing are passed on to the fish, which Initia must have set up first.
 */
#include "world/byworks/ByworkFishing.h"

#include "common/MyGameEntry.h"
#include "common/SoundExtension.h"
#include "common/Tools.h"
#include "engine/Time.h"
#include "events/BagEvents.h"
#include "events/ShopEvents.h"
#include "events/SideJobEvents.h"
#include "framework/Localize.h"
#include "presentation/ItemObjectPoolComponent.h"
#include "state/Access.h"
#include "state/Prices.h"
#include "ui/FormTools.h"

namespace orv {
namespace {

const DRPigboatLevel& Boat() { return Require(Tables().GetPigboatLevel(State().PigboatLevel())); }

void Repair() { Fire<RequestRepairDivingdeDurabilityEventArgs>(); }

}  // namespace

REGISTER_BEHAVIOUR(ByworkFishing);

void ByworkFishing::Initia() {
    OnClickWithSound(*m_btnUpgradePigboat, [] { Fire<RequestUpgradePigBoatLevelEventArgs>(); });
    OnClickWithSound(*m_btnRepairDivingde, Repair);
    OnClickWithSound(*m_btnForceRepairDivingde, Repair);
    OnClickWithSound(*m_btnBuyFishArrow, [this] {
        // The count is worked out again at the click, so the request matches the arrows held now,
        // and nothing is requested when it is 0.
        if (const int count = ArrowsToBuy(); count > 0) Fire<RequestAddFishArrowEventArgs>(count);
    });
    m_btnFire->OnClick(this, &ByworkFishing::FireArrow);
    for (FishCommon* fish : m_allFishSet) fish->Initia();
}

void ByworkFishing::OnOpen() {
    Subscribe<HeroGoldCountChangedEventArgs, DivingdeDurabilityChangedEventArgs, FishArrowCountChangedEventArgs,
              UpgradePigboatLevelSuccessEventArgs>(&ByworkFishing::Redraw);
    m_isOpen = true;
    Redraw();
    for (FishCommon* fish : m_allFishSet) fish->OnOpen();
}

void ByworkFishing::OnClose() {
    UnsubscribeAll();
    m_isOpen = false;
    // The list is emptied before the arrows are returned, so the loop walks a set of its own. A
    // handle whose arrow has already gone tests false and is skipped.
    for (const Handle<FishArrowItem>& arrow : std::exchange(m_fishArrowSet, {})) {
        if (arrow) arrow->Unspawn();
    }
    for (FishCommon* fish : m_allFishSet) fish->OnClose();
}

void ByworkFishing::OnLateFrame() {
    // With a cooldown of 1 second, a quarter of a second after a throw gives 0.25. At 1 the image
    // is hidden.
    const float cooled = Fraction(Time::Now() - m_cachedFireTime, m_attackCDTime);
    m_imgFireCD->SetFillAmount(cooled);
    m_imgFireCD->SetActive(cooled < 1);
}

int ByworkFishing::ArrowsToBuy() const {
    // With room for 30 and lots of 10, holding 25 offers 5, holding 5 offers 10, and holding 30 or
    // more offers 0.
    return Clamp(Boat().MaxFishArrowCount - State().FishArrowCount(), 0, m_fishArrowCount);
}

bool ByworkFishing::AllowFireArrow() const {
    return State().FishArrowCount() > 0 && Time::HasPassed(m_cachedFireTime, m_attackCDTime);
}

void ByworkFishing::FireArrow() {
    // The button isn't disabled during the cooldown, so a click that comes too early or without
    // arrows ends here.
    if (!AllowFireArrow()) return;
    SoundExtension::PlayUISound(UISoundID::ButtonClick);
    Fire<RequestConsumeFishArrowEventArgs>();
    m_cachedFireTime = Time::Now();

    FishArrowItem* arrow = MyGameEntry::MyItemObjectPool->Create<FishArrowItem>();
    if (!arrow) return;
    // Arrows that have gone leave empty handles; clearing them at each throw keeps the list from
    // growing through a long session.
    std::erase(m_fishArrowSet, nullptr);
    m_fishArrowSet.emplace_back(arrow);
    arrow->GetNode().SetParent(m_control->Sea());
    // Set after the parent, so that the arrow starts at the diver however far the sea has
    // scrolled.
    arrow->GetNode().SetWorldPosition(m_control->Diver().WorldPosition());
    arrow->SetData(m_control->PlayerDirection(), Boat().AttackValue);
}

void ByworkFishing::Redraw() {
    if (!m_isOpen || !IsActive()) return;
    UpdatePigboatLevel();
    UpdateDivingdeStatus();
    UpdateRepairDivingdePrice();
    UpdateForceRepairDivingdeTipPanelStatus();
    UpdateFishArrowCount();
    UpdateBuyFishArrowPrice();
}

void ByworkFishing::UpdatePigboatLevel() {
    const int level = State().PigboatLevel();
    const bool canRise = level < Tables().MaxPigboatLevel;
    m_txtPigboatLevel->SetText(Localize("PigboatLevel") + Format("：Lv.{0}", level) +
                               (canRise ? "" : Format("({0})", Localize("MaxLevel"))));
    // Levels count from 1 and positions from 0: level 3 shows the boat at position 2.
    ShowOnly(m_allPigboatSet, level - 1);
    ShowOnly(m_allPigboatIconSet, level - 1);
    m_btnUpgradePigboat->SetActive(canRise);
    m_txtUpgradePigboatPrice->SetText(GoldPriceText(Prices::PigboatUpgrade()));
}

void ByworkFishing::UpdateDivingdeStatus() {
    const float durability = State().DivingdeDurability();
    m_txtDivingdeDurability->SetText(Localize("DivingdeDurability") +
                                     Format(durability > 0 ? "：{0}%" : "：<color=#FF0000>{0}%</color>",
                                            ExtendTool::GetKeepFloat(durability, 2) * 100));
}

void ByworkFishing::UpdateRepairDivingdePrice() {
    m_btnRepairDivingde->SetActive(Prices::RepairDivingde() > 0);
    m_txtRepairDivingdePrice->SetText(GoldPriceText(Prices::RepairDivingde()));
}

void ByworkFishing::UpdateForceRepairDivingdeTipPanelStatus() {
    const bool broken = State().DivingdeDurability() <= 0;
    m_txtForceRepairDivingdePrice->SetText(GoldPriceText(Prices::RepairDivingde()));
    m_goForceRepairDivingdeTipPanel->SetActive(broken);
    // OnPointerDown refuses new presses while the gear is broken, but a joystick already held has
    // to be let go here, or the diver would swim on.
    if (broken) m_control->ResetInput();
}

void ByworkFishing::UpdateFishArrowCount() {
    const int held = State().FishArrowCount();
    m_txtFishArrowCount->SetText(Localize("FishArrowCount") +
                                 Format(held > 0 ? "：{0}" : "：<color=#FF0000>{0}</color>", held));
}

void ByworkFishing::UpdateBuyFishArrowPrice() {
    const int offered = ArrowsToBuy();
    m_btnBuyFishArrow->SetActive(offered > 0);
    m_txtBuyFishArrowCount->SetText(Format("x{0}", offered));
    m_txtBuyFishArrowPrice->SetText(GoldPriceText(Prices::FishArrows(offered)));
}

}  // namespace orv
