/*
 * Keeps the panel over the battle map up to date and runs its mask, story, waiting panel and
 * question dialog. OnStart joins events and buttons to their handlers and draws the first state;
 * after that, events drive most of the changes. The mask and the wait are routines kept in
 * handles, so that they can be stopped. PanelStatus combines the mask, the dialogs, the scroll
 * choice and the movement flag into one answer, which the doors and the way home check before they
 * let the hero go.
 */
#include "ui/BattleMapUIPanel.h"

#include "battle/EnemyBaseEntity.h"
#include "common/MyGameEntry.h"
#include "common/SoundExtension.h"
#include "data/UIFormId.h"
#include "engine/Stage.h"
#include "events/BattleEvents.h"
#include "events/FlowEvents.h"
#include "events/HeroEvents.h"
#include "events/MapEvents.h"
#include "events/WorkshopEvents.h"
#include "framework/DataNodeComponent.h"
#include "framework/Localize.h"
#include "shell/GameManagerComponent.h"
#include "state/Access.h"
#include "state/HeroValues.h"
#include "ui/FormTools.h"
#include "ui/NoticeBand.h"

namespace orv {

REGISTER_BEHAVIOUR(BattleMapUIPanel);

void BattleMapUIPanel::ShowAutoBattleTip(std::string_view tip) {
    m_txtAutoBattleTip->SetText(tip);
    if (tip.empty()) return;
    // A long row of scrolls would reach under the words in the middle of the line.
    Node& node = m_txtAutoBattleTip->GetNode();
    // Scale and pivot are reset before measuring; otherwise the scale left by the last tip would
    // falsify the size of the words.
    node.SetScale(1);
    node.SetPivot({0.5f, 0.5f});
    const Vec2 words = m_txtAutoBattleTip->ScreenWordsRect().Size();
    NoticeBand::Place place = NoticeBand::PlaceFor(words.x, words.y);
    // Pushed aside by the row, it would read as one with the last scroll's count ("12 2 秒后自动前进"). Unless it heads
    // the choice, it stands in the middle under the line then, over the top of the road, right of the buffs.
    if (!IsShowScrollSelectPanel() && (std::abs(place.x - ScreenSize.x / 2) > 0.5f || place.scale < 1)) {
        // Words are shrunk to the height of the line but never enlarged: at twice
        // NoticeBand::Height the scale is 0.5. The lower bound of 1 avoids a division by zero for
        // words without height.
        place = {ScreenSize.x / 2, NoticeBand::WorldLine + NoticeBand::Height + 1,
                 std::min(1.f, NoticeBand::Height / std::max(words.y, 1.f))};
    }
    node.SetScale(place.scale);
    // The panel stands in the world: the place on the screen is taken back through the camera.
    const Affine screenFromWorld = node.ToScreen() * node.ToWorld().Inverse();
    // The place counts y down from the top of the screen and the transform counts it up, hence the
    // subtraction.
    node.SetWorldPosition(screenFromWorld.Inverse()(Vec2{place.x, ScreenSize.y - place.y}));
}

void BattleMapUIPanel::OnStart() {
    ControllerBase::OnStart();
    Subscribe<DifficultyLevelChangedEventArgs>([this] {
        UpdateDifficultyLevel();
        ShowMapName();
    });
    // An event has no return value, so the answer is left in DataNode under this key.
    Subscribe<EnquireBattleMapUIPanelStatusEventArgs>(
        [this] { MyGameEntry::DataNode->SetData("BattleMapUIPanelStatus", PanelStatus()); });
    Subscribe(&BattleMapUIPanel::OnRequestDelayWaitEvent);
    Subscribe(&BattleMapUIPanel::OnRequestShowBackGroundPanelUIEvent);
    Subscribe<RequestCloseBackGroundPanelUIEventArgs>(&BattleMapUIPanel::CloseBackGroundPanel);
    Subscribe(&BattleMapUIPanel::OnRequestBackHomeEvent);
    Subscribe(&BattleMapUIPanel::OnRequestShowScrollSelectPanelEvent);
    Subscribe<SelectScrollSuccessEventArgs>(&BattleMapUIPanel::CloseScrollChoice);

    m_btnDoor->OnClick(this, &BattleMapUIPanel::OnClickedDoorButton);
    m_btnDungeonDoor->Clicked.Add([this] { EnterDungeonDoor(); });
    m_btnDifficulty->OnClick(this, &BattleMapUIPanel::OnClickedDifficultyButton);
    // Stopping the routine also drops the callback at its end, so what was waited for does not
    // happen. The routine can no longer hide the panel either, so that is done here.
    OnClickWithSound(*m_btnCancel, [this] {
        m_corDelayWait.Stop();
        m_goWaitPanel->SetActive(false);
    });

    StartBars();
    UpdateDifficultyLevel();
    OfferDroppedScroll();
    NoticeBand::ShareLineRight(m_txtEnemyName->GetNode(), m_txtAutoBattleTip->GetNode());
    // Tips rise over the road under what stands at its top, and leave it to the panels that cover it.
    for (Node* node : {m_allBuffIconItemSet.front()->GetNode().Parent(), &m_txtDoorTip->GetNode(),
                       &m_txtDungeonDoorTip->GetNode(), &m_txtAutoBattleTip->GetNode()})
        NoticeBand::StandOverRoad(*node);
    for (Node* panel : {m_goScrollPanel, m_goWaitPanel, m_goBackGroundPanel, &m_btnBackGroundStory->GetNode()})
        NoticeBand::CoverRoad(*panel);
}

bool BattleMapUIPanel::HasRandomEventUIForm() const {
    return MyGameEntry::MyGameManager->IsWaitingOrOpened(UIFormId::RandomEventCommonUIForm);
}

bool BattleMapUIPanel::PanelStatus() const {
    // The scroll marker counts too, because the choice is not yet open while it is on the map. A
    // background story on show is not among the conditions.
    return !IsMovingMask() && m_moveFinished && !IsShowScrollSelectPanel() && !m_scrollItem && !IsShowWaitPanel() &&
           !IsShowBackGroundPanel() && !HasRandomEventUIForm();
}

void BattleMapUIPanel::StartBars() {
    Subscribe<RequestUpdateHeroPropertiesUIDataEventArgs, HeroTimeBuffChangedEventArgs>(
        &BattleMapUIPanel::UpdateHeroBars);
    Subscribe<HeroTimeBuffChangedEventArgs>(&BattleMapUIPanel::UpdateBuffs);
    Subscribe<HeroHpChangedEventArgs>([this](const HeroHpChangedEventArgs& e) {
        // The maximum is handed over as a function and not as a number, so the bar can ask for it
        // anew while it slides.
        m_heroHp->Slide(e.OldValue, e.NewValue, [] { return HeroValues::MaxHp(); });
    });
    Subscribe<HeroMpChangedEventArgs>([this](const HeroMpChangedEventArgs& e) {
        m_heroMp->Slide(e.OldValue, e.NewValue, [] { return HeroValues::MaxMp(); });
    });

    Subscribe<ShowEnemySuccessEventArgs>([this](const ShowEnemySuccessEventArgs& e) {
        // Set before ShowEnemyInfo, which shows the panel only if there is an enemy.
        m_enemy = e.Enemy;
        ShowEnemyInfo();
        m_enemyHp->Show(m_enemy->Hp(), m_enemy->MaxHp());
        m_txtEnemyName->SetText(m_enemy->EnemyName());
    });
    Subscribe<EnemyHpChangedEventArgs>([this](const EnemyHpChangedEventArgs& e) {
        m_enemyHp->Slide(e.OldValue, e.NewValue,
                         [this] { return m_enemy ? std::optional(m_enemy->MaxHp()) : std::nullopt; });
    });
    Subscribe<HideEnemySuccessEventArgs>([this] {
        m_enemy = nullptr;
        ShowEnemyInfo();
        // A GM's title includes the map and enemy counts, so it is built again here.
        ShowMapName();
    });

    UpdateHeroBars();
    UpdateBuffs();
}

void BattleMapUIPanel::ShowEnemyInfo() { m_goEnemyInfoPanel->SetActive(m_enemy && !IsMovingMask()); }

void BattleMapUIPanel::UpdateHeroBars() {
    m_heroHp->Show(State().Hp(), HeroValues::MaxHp());
    m_heroMp->Show(State().Mp(), HeroValues::MaxMp());
}

void BattleMapUIPanel::UpdateBuffs() {
    FillList(m_allBuffIconItemSet, State().HeroBuffSet(),
             [](BuffIconItem& icon, const TimeBuffInfo& buff) { icon.SetData(buff.BuffTypeID); });
}

void BattleMapUIPanel::ShowMapName() {
    // The index counts from 0 but is shown from 1, so index 4 reads as 5.
    std::string title = Localize(Format("MapName_{0}", State().CurrentMapNumber())) +
                        Format(" - {0}", State().CurrentMapIndex() + 1) + " (" +
                        Localize(Format("Difficulty_{0}", State().CurrentHeroDifficultyLevel())) + ")";
    if (MyGameEntry::MyGameManager->IsGM())
        title += Format(" [{0}-{1}]", State().MapCount(), State().CachedEnemyCount());
    m_txtMapName->SetText(title);
}

void BattleMapUIPanel::UpdateDifficultyLevel() {
    m_btnDifficulty->SetActive(State().CurrentMap() == MapType::StrongholdMap && State().CurrentMapNumber() == 0);
    // The comparison includes the level itself: level 2 shows the entries 0, 1 and 2, and level 0
    // still shows the first.
    for (int star = 0; star < Count(m_goDifficultySet); ++star) {
        m_goDifficultySet[star]->SetActive(State().CurrentHeroDifficultyLevel() >= star);
    }
}

void BattleMapUIPanel::OnClickedDifficultyButton() {
    // Only a GM on map 0 can change the level by clicking. Past the highest level it starts again:
    // if that is 5, a click at 5 asks for 0.
    if (!MyGameEntry::MyGameManager->IsGM() || State().CurrentMapNumber() != 0) return;
    const int next = State().CurrentHeroDifficultyLevel() + 1;
    Fire<RequestSetDifficultyLevelEventArgs>(next > Tables().MaxDifficultyLevel ? 0 : next);
    SoundExtension::PlayUISound(UISoundID::ButtonClick);
}

void BattleMapUIPanel::ShowMask(bool run, bool openOrClose, std::function<void()> callback) {
    // The running slide is stopped before the mask is shown or hidden, so the two cannot move it
    // at once. Without run, a callback passed along is dropped unused.
    m_corMoveMask.Stop();
    m_goMask->SetActive(run);
    if (run) {
        // Sliding in goes from right to middle and sliding out from middle to left, so the second
        // continues where the first ended.
        const Node* from = openOrClose ? m_tfMoveMaskRight : m_tfMoveMaskMiddle;
        const Node* to = openOrClose ? m_tfMoveMaskMiddle : m_tfMoveMaskLeft;
        StartRoutine(m_corMoveMask, ExcuteMoveMask(from->Position(), to->Position(), std::move(callback)));
    }
    // Comes after the routine has started, because ShowEnemyInfo asks IsMovingMask and hides the
    // enemy during a slide.
    ShowEnemyInfo();
}

// The parameters are copies, since the routine goes on after its caller has returned; the lambda
// of the tween refers to them throughout the slide.
Routine BattleMapUIPanel::ExcuteMoveMask(Vec2 from, Vec2 to, std::function<void()> callback) {
    co_await Tween(m_moveMaskTime, [&](float progress) { m_tfMoveMask->SetPosition(Lerp(from, to, progress)); });
    m_goMask->SetActive(false);
    // The callback may ask whether the map is idle, or start the next slide.
    m_corMoveMask = {};
    // The handle is empty by now, so an enemy that appeared during the slide is shown before the
    // callback runs.
    ShowEnemyInfo();
    if (callback) callback();
}

void BattleMapUIPanel::ShowBackGroundStory(std::string_view content, std::function<void()> callback) {
    m_txtBackGroundStory->SetText(content);
    m_btnBackGroundStory->Clicked.Set(std::move(callback));
    m_btnBackGroundStory->SetActive(true);
}

void BattleMapUIPanel::HideBackGroundStory() {
    m_txtBackGroundStory->SetText("");
    m_btnBackGroundStory->Clicked.Clear();
    m_btnBackGroundStory->SetActive(false);
}

void BattleMapUIPanel::OnRequestDelayWaitEvent(const RequestDelayWaitEventArgs& e) {
    StartRoutine(m_corDelayWait, ExcuteDelayWait(e.DelayWaitTips, e.DelayTime, e.CallBack));
}

Routine BattleMapUIPanel::ExcuteDelayWait(std::string tips, int seconds, std::function<void()> callback) {
    m_goWaitPanel->SetActive(true);
    // With 3 seconds the text ends in (3s), (2s) and (1s), and the callback follows after the
    // third wait. With 0 or less the callback runs without a wait.
    for (int left = seconds; left > 0; --left) {
        m_txtWaitPanel->SetText(tips + Format("\n({0}s)", left));
        co_await WaitSeconds(1);
    }
    // Hidden before the callback, which would otherwise find PanelStatus still false because of
    // this panel.
    m_goWaitPanel->SetActive(false);
    if (callback) callback();
}

void BattleMapUIPanel::OnRequestShowBackGroundPanelUIEvent(const RequestShowBackGroundPanelUIEventArgs& e) {
    // A button without a callback is hidden, so a request that brings only a confirm callback
    // shows a single button.
    const auto offer = [](Button& button, Text& caption, std::string_view name, const std::function<void()>& callback) {
        caption.SetText(name);
        button.Clicked.Set(callback);
        button.SetActive(callback != nullptr);
    };
    m_goBackGroundPanel->SetActive(true);
    m_txtBackGroundContent->SetText(e.Content);
    offer(*m_btnBackGroundConfirm, *m_txtBackGroundConfirm, e.ConfirmButtonName, e.ClickedConfirmCallBack);
    offer(*m_btnBackGroundCancel, *m_txtBackGroundCancel, e.CancelButtonName, e.ClickedCancelCallBack);
}

// Clearing the handlers also lets go of whatever the callbacks captured, instead of holding it
// until the next question. Both buttons get their captions and handlers anew with each request.
void BattleMapUIPanel::CloseBackGroundPanel() {
    m_goBackGroundPanel->SetActive(false);
    m_txtBackGroundContent->SetText("");
    m_txtBackGroundConfirm->SetText(Localize("Confirm"));
    m_btnBackGroundConfirm->Clicked.Clear();
    m_btnBackGroundCancel->Clicked.Clear();
}

}  // namespace orv
