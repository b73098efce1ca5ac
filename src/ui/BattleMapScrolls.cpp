/*
 * Runs the choice of one scroll out of at most three. A request places a marker, whose callback
 * opens the choice; the offer is then drawn by weight, stored in the state and shown. With auto
 * battle on, a count-down routine asks for one of the scrolls. The success event, subscribed in
 * OnStart of the panel, closes the choice and ends the count-down.
 */
#include "common/MyGameEntry.h"
#include "common/Tools.h"
#include "data/DataTableCacheComponent.h"
#include "events/HeroEvents.h"
#include "events/MapEvents.h"
#include "events/WorkshopEvents.h"
#include "framework/Localize.h"
#include "presentation/ItemObjectPoolComponent.h"
#include "presentation/items/Markers.h"
#include "state/Access.h"
#include "state/GameDataComponent.h"
#include "state/HeroValues.h"
#include "ui/BattleMapUIPanel.h"

namespace orv {
namespace {

constexpr int ScrollsOnOffer = 3;

// Serves both the drawing of the offer and the automatic pick, so the current favour counts in
// both.
float WeightOf(const DRScrollConfig* row) { return At(row->SoulFavourWeightValueSet, State().ScrollFavour()); }

}  // namespace

void BattleMapUIPanel::OnRequestShowScrollSelectPanelEvent(const RequestShowScrollSelectPanelEventArgs& e) {
    m_scrollItem = MyGameEntry::MyItemObjectPool->Create<ScrollItem>();
    // Without its marker the choice need not wait.
    if (!m_scrollItem) return OpenScrollChoice();
    m_scrollItem->GetNode().SetWorldPosition(e.Position);
    m_scrollItem->SetData(Guarded([this](ItemBase&) {
        // PanelStatus counts the marker as busy. It has to be cleared first, since an empty offer
        // announces the end of the choice at once and a listener may then ask whether the map is
        // idle.
        m_scrollItem = nullptr;
        OpenScrollChoice();
    }));
}

void BattleMapUIPanel::OfferDroppedScroll() {
    if (State().DroppedScroll()) OpenScrollChoice();
}

void BattleMapUIPanel::OpenScrollChoice() {
    std::vector<const DRScrollConfig*> rows;
    for (const auto& [scroll, row] : Tables().ScrollConfigs) rows.push_back(row);
    // A choice that a scene change cut short offers what it offered then.
    m_offeredScrolls.clear();
    // Stored scrolls whose row no longer exists are passed over; if none remains, a new offer is
    // drawn below.
    for (const PropertiesScrollType scroll : State().DroppedScroll().value_or(std::vector<PropertiesScrollType>{}))
        if (const DRScrollConfig* row = Tables().GetScrollConfig(scroll)) m_offeredScrolls.push_back(row);
    if (m_offeredScrolls.empty()) m_offeredScrolls = RandomTool::PickDistinctByWeight(rows, ScrollsOnOffer, WeightOf);
    std::vector<PropertiesScrollType> offer;
    for (const DRScrollConfig* row : m_offeredScrolls) offer.push_back(row->Scroll);
    HeroValues::OfferDroppedScroll(offer);
    // With nothing to choose from, whoever waits for the choice goes on at once.
    if (m_offeredScrolls.empty()) return CloseScrollChoice();

    m_goScrollPanel->SetActive(true);
    for (ScrollSelectPanel* panel : m_scrollPanelSet) panel->SetActive(false);
    for (const DRScrollConfig* row : m_offeredScrolls) {
        // Panels follow the order of the table, not of the draw, so the position in rows selects
        // the panel: the scroll of the third row uses panel 2.
        ScrollSelectPanel& panel = *At(m_scrollPanelSet, std::ranges::find(rows, row) - rows.begin());
        panel.SetActive(true);
        panel.SetData(row->Scroll);
    }
    if (State().AutoBattleStatus()) StartOrStopAutoSelectScroll(true);
}

void BattleMapUIPanel::CloseScrollChoice() {
    m_goScrollPanel->SetActive(false);
    StartOrStopAutoSelectScroll(false);
    Fire<CloseScrollSelectPanelSuccessEventArgs>();
}

void BattleMapUIPanel::StartOrStopAutoSelectScroll(bool start) {
    // Only a count-down that was begun clears the line, so a call with nothing to end leaves its
    // text alone.
    if (m_corAutoSelectScroll) ShowAutoBattleTip("");
    m_corAutoSelectScroll.Stop();
    if (!start) return;
    // The pick is made before the count-down, because the tip names the scroll on each second.
    if (const auto* picked = RandomTool::PickByWeight(m_offeredScrolls, WeightOf)) {
        StartRoutine(m_corAutoSelectScroll, ExcuteAutoSelectScroll((*picked)->Scroll));
    }
}

Routine BattleMapUIPanel::ExcuteAutoSelectScroll(PropertiesScrollType scroll) {
    // A delay of 3 shows 3, 2 and 1 for a second each and then asks for the scroll; a delay of 0
    // asks at once.
    for (int left = Config().AutoBattleDelayTime; left > 0; --left) {
        ShowAutoBattleTip(Localize("AutoBattleDelaySelectScrollTip", left, Localize(EnumName(scroll))));
        co_await WaitSeconds(1);
    }
    ShowAutoBattleTip("");
    Fire<RequestSelectScrollEventArgs>(scroll);
}

}  // namespace orv
