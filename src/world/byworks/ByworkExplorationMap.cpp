/*
 * Runs the exploration panel: it draws the selected map, the run's gold and finds and the
 * explorer's properties, and it moves a running exploration forward. Buttons that change the run
 * fire request events, and the success events lead back to Redraw, which rebuilds everything from
 * State().MapExploration(). Beside that, a fixed-update callback advances the run in steps even
 * while the panel is hidden, and a frame callback scrolls the visible map. Initia has to run
 * before OnOpen, because it gathers the strips that the frame callback indexes by MapID.
 */
#include "world/byworks/ByworkExplorationMap.h"

#include "common/Constant.h"
#include "common/MyGameEntry.h"
#include "common/Tools.h"
#include "engine/Require.h"
#include "events/BagEvents.h"
#include "events/ShopEvents.h"
#include "events/SideJobEvents.h"
#include "framework/BaseComponent.h"
#include "framework/Localize.h"
#include "presentation/ItemView.h"
#include "shell/storage/TimerComponent.h"
#include "state/Access.h"
#include "state/Bag.h"
#include "state/Exploration.h"
#include "state/KnownRows.h"
#include "state/Prices.h"
#include "ui/FormTools.h"

namespace orv {
namespace {

using enum ExplorationStatusType;

constexpr int FrameCallbackId = Constant::FrameId(Constant::FrameOrder::ExplorationMap);
constexpr int TreasureMapID = KnownRows::TreasureMapID;

const MapExplorationData& Run() { return State().MapExploration(); }
const DRExplorationMap& SelectedMap() { return Require(Tables().GetExplorationMap(Run().MapID)); }
bool IsSelectedMapOpen() { return DeblockMapExploration(Run().MapID); }

std::string Describe(PaoPaoPropertiesType property, const DRPaoPao& row) {
    switch (property) {
        case PaoPaoPropertiesType::ExplorationStamina:
            return Format("   {0}{1}", Localize("ExplorationTime"),
                          TimerComponent::GetTimeFormat(row.ExplorationStamina));
        case PaoPaoPropertiesType::ExplorationGold: {
            // A locked map adds no bonus to the line. The value is a fraction: 0.2 is shown as
            // (+20%).
            const float bonus = IsSelectedMapOpen() ? SelectedMap().AdvanceGoldPercent : 0;
            return "   " + Localize("Gold") +
                   Format("<color=#{0}>{1}</color>/s", ColorTool::GetColorRichText(KnownRows::HasGold),
                          row.ExplorationGold) +
                   (bonus > 0 ? Format(" (+{0}%)", bonus * 100) : "");
        }
        case PaoPaoPropertiesType::ExplorationRes:
            return "   " + Localize("CDTime") + Format("{0}s", row.ExplorationResCDTime);
        default: return {};
    }
}

}  // namespace

REGISTER_BEHAVIOUR(PaoPaoPropertiesItem);
REGISTER_BEHAVIOUR(ByworkExplorationMap);

void PaoPaoPropertiesItem::OnCreated() {
    // The property is read at the moment of the click, so one handler is enough even when SetData
    // later gives this line another property.
    OnClickWithSound(*m_btnUpgrade, [this] { Fire<RequestUpgradePaoPaoPropertiesEventArgs>(m_properties); });
}

void PaoPaoPropertiesItem::SetData(PaoPaoPropertiesType properties, int storedLevel) {
    m_properties = properties;
    const int level = PaoPaoLevelInPlay(storedLevel);
    const DRPaoPao& row = Require(Tables().GetPaoPao(level));
    m_txtName->SetText(Localize(EnumName(properties)) + Format("Lv.{0}", level) + Describe(properties, row));

    // At the highest level the button stays visible but dead, the price is hidden, and no upgrade
    // price is asked for, as there is no next level to pay for.
    const bool canRise = level < Tables().MaxPaoPaoLevel;
    m_btnUpgrade->SetInteractable(canRise);
    m_txtUpgrade->SetText(Localize(canRise ? "Upgrade" : "MaxLevel"));
    m_txtGold->GetNode().Parent()->SetActive(canRise);
    m_txtGold->SetText(canRise ? GoldPriceText(Prices::PaoPaoUpgrade(properties, level)) : "");
}

void ByworkExplorationMap::Initia() {
    // Filled in the order of m_aoAllMapSet, so one MapID finds both a map's node and its strips.
    for (const Node* map : m_aoAllMapSet) m_allLoopMapSet.push_back(map->GetAllInChildren<LoopMap>());
    m_imgTreasureMap->SetSprite(ItemView::Of(ResType::GeneralRes, TreasureMapID).Icon);

    OnClickWithSound(*m_btnDeblockMap, [] { Fire<RequestDeblockExplorationMapEventArgs>(Run().MapID); });
    OnClickWithSound(*m_btnGoto, [] { Fire<RequestGotoMapExplorationEventArgs>(); });
    OnClickWithSound(*m_btnStop, [] { Fire<RequestStopMapExplorationEventArgs>(); });
    OnClickWithSound(*m_btnClaim, [] { Fire<RequestClaimMapExplorationRewardEventArgs>(); });
    OnClickWithSound(*m_btnSelectMapLeft, [this] { SelectMap(-1); });
    OnClickWithSound(*m_btnSelectMapRight, [this] { SelectMap(1); });
    OnClickWithSound(*m_btnTreasureMap, [] { ItemView::Of(ResType::GeneralRes, TreasureMapID).OpenPreview(); });
}

void ByworkExplorationMap::OnOpen() {
    Subscribe<HeroGoldCountChangedEventArgs, BagDataChangedEventArgs, DeblockExplorationMapSuccessEventArgs,
              UpgradePaoPaoPropertiesSuccessEventArgs, GotoMapExplorationSuccessEventArgs,
              StopMapExplorationSuccessEventArgs, ClaimMapExplorationRewardSuccessEventArgs>(
        &ByworkExplorationMap::Redraw);
    // The clock starts full, so the first fixed update after opening already makes a step instead
    // of waiting for a whole interval.
    m_currentFixedUpdateTime = m_fixedUpdateTime;
    MyGameEntry::Base->AddUpdateEndEvent(FrameCallbackId, {this, &ByworkExplorationMap::OnUpdateCallBack});
    MyGameEntry::Base->AddFixedUpdateEndEvent({this, &ByworkExplorationMap::OnFixedUpdateCallBack});
    // This has to be set before SelectMap, whose Redraw does nothing while the panel is closed.
    m_isOpen = true;
    // A step of 0 keeps the selected map, but still clamps a stored MapID that lies outside the
    // list.
    SelectMap(0);
}

void ByworkExplorationMap::OnClose() {
    m_isOpen = false;
    m_iacPaoPao->StopPlay();
    EndLife();
}

// Redraw skips a hidden panel, so whatever changed in the meantime is caught up here.
void ByworkExplorationMap::OnEnabled() { Redraw(); }

void ByworkExplorationMap::OnFixedUpdateCallBack(float elapseSeconds, float) {
    if (!Time::Reached(m_currentFixedUpdateTime += elapseSeconds, m_fixedUpdateTime)) return;
    // The whole gathered time is passed on, not just the interval: with 0.2 as the interval,
    // updates adding up to 0.23 advance the run by 0.23 seconds. It is emptied before the status
    // is checked, so time spent idle doesn't pile up and count towards the next run.
    const auto gathered = static_cast<float>(std::exchange(m_currentFixedUpdateTime, 0));
    if (Run().ExplorationStatus != DoingExploration) return;
    if (AdvanceExploration(gathered)) Fire<RequestStopMapExplorationEventArgs>();
    // The run has moved on in any case; only the drawing depends on the panel being visible.
    if (IsActive()) UpdateRunData();
}

void ByworkExplorationMap::OnUpdateCallBack(float, float) {
    if (!IsActive() || Run().ExplorationStatus != DoingExploration) return;
    for (LoopMap* strip : At(m_allLoopMapSet, Run().MapID)) strip->OnUpdate();
}

void ByworkExplorationMap::SelectMap(int step) {
    // With three maps, a step of 1 from map 2 gives 3, which is clamped back to 2.
    SelectExplorationMap(Clamp(Run().MapID + step, 0, Count(m_aoAllMapSet) - 1));
    Redraw();
}

void ByworkExplorationMap::Redraw() {
    if (!m_isOpen || !IsActive()) return;
    UpdateMapStatus();
    UpdateRunData();
    UpdateTreasureMapCount();
    UpdateButtonStatus();
    UpdatePaoPaoPropertiesData();
}

void ByworkExplorationMap::UpdateMapStatus() {
    const MapExplorationData& run = Run();
    const DRExplorationMap& map = SelectedMap();
    // A map can be chosen only while idle, so the name, the gold bonus and the arrows give way to
    // the status text once a run has begun.
    const bool idle = run.ExplorationStatus == Idle;
    ShowOnly(m_aoAllMapSet, run.MapID);
    m_txtMapStatus->SetText(idle ? "" : Localize(ToText(run.ExplorationStatus)));
    m_txtMapName->SetText(idle ? Localize(map.LanguageKey) : "");
    m_txtMapBuffReward->SetText(idle && map.AdvanceGoldPercent > 0 ? Localize("GoldBuff", map.AdvanceGoldPercent * 100)
                                                                   : "");
    m_btnSelectMapLeft->SetActive(idle && run.MapID > 0);
    m_btnSelectMapRight->SetActive(idle && run.MapID < Count(m_aoAllMapSet) - 1);
    m_goDeblockPanel->SetActive(!IsSelectedMapOpen());
    m_txtDeblockConsume->SetText(GoldPriceText(Prices::UnlockExplorationMap(Run().MapID)));

    const char* animation = run.ExplorationStatus == DoingExploration ? "Run" : "Idle";
    // Redraw also runs on each change of gold or bag, and without this check every one of them
    // would start the animation again from the beginning.
    if (!m_iacPaoPao->IsPlaying(animation)) m_iacPaoPao->Play(animation, true, true);
}

void ByworkExplorationMap::UpdateRunData() {
    const MapExplorationData& run = Run();
    const bool idle = run.ExplorationStatus == Idle;
    m_txtTimer->SetText(idle ? "" : TimerComponent::GetTimeFormat(run.ExplorationTime));
    m_goGold->SetActive(!idle);
    m_txtGold->SetText(ExtendTool::GetFormatNumber(run.Gold));
    FillList(m_allRewardResPreviewItemSet, run.RewardDataSet, [](RewardResPreviewItem& cell, const auto& found) {
        cell.SetResData(RewardType::GeneralRes, found.first, found.second);
    });
}

void ByworkExplorationMap::UpdateTreasureMapCount() {
    const int count = Bag::GetBagResCountByDataRowID(TreasureMapID);
    m_txtTreasureMapCount->SetText(ToText(count));
    m_txtTreasureMapCount->SetColor(count > 0 ? Colors::White : Colors::Red);
}

void ByworkExplorationMap::UpdateButtonStatus() {
    for (const auto& [button, status] :
         {std::pair{m_btnGoto, Idle}, {m_btnStop, DoingExploration}, {m_btnClaim, WaitClaimReward}}) {
        // Each button belongs to a different status, so at most one of the three is visible, and
        // none while the selected map is locked.
        button->SetActive(IsSelectedMapOpen() && Run().ExplorationStatus == status);
    }
}

void ByworkExplorationMap::UpdatePaoPaoPropertiesData() {
    FillList(m_allPaoPaoPropertiesItemSet, Run().PaoPaoProperteisSet,
             [](PaoPaoPropertiesItem& line, const auto& property) { line.SetData(property.first, property.second); });
}

}  // namespace orv
