/*
 * Hosts the windows of the main screen and keeps the counters, timers and red points around them
 * current. OnInit finds the windows' parents and the tab buttons by name; OnOpen subscribes, draws
 * the present state and then opens each berth, loading its window the first time. A window counts
 * as open once its success event arrives, and the last one to report brings up the saved tab and
 * the hero. Berth 0 is the hero info window, so tab n sits in berth n + 1, an offset that runs
 * through the code.
 */
#include "ui/MainUIForm.h"

#include "common/MyGameEntry.h"
#include "common/Tools.h"
#include "common/UIExtension.h"
#include "data/FormData.h"
#include "data/UIFormId.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "events/BagEvents.h"
#include "events/FlowEvents.h"
#include "events/HeroEvents.h"
#include "events/MapEvents.h"
#include "events/WindowEvents.h"
#include "events/WorkshopEvents.h"
#include "framework/Localize.h"
#include "framework/ResourceComponent.h"
#include "services/MailBoxComponent.h"
#include "shell/storage/TimerComponent.h"
#include "state/Access.h"
#include "state/DailyRewards.h"
#include "state/HeroValues.h"
#include "state/Souls.h"
#include "state/Tasks.h"
#include "ui/NoticeBand.h"

namespace orv {
namespace {

struct WindowRow {
    /// Of the class and of its template.
    std::string_view name;
    /// For the log.
    std::string_view title;
    /// Nodes of the form's template.
    std::string_view parent, button, highlight;
};

// The order is binding: row i belongs to berth i, row i + 1 to tab i, and a tab's ChildWindowType
// is its index plus one. BagWindow, for example, is row 2, tab 1 and type 2. The first row has no
// button or highlight because it is not a tab. There must be one row for each berth, 1 + TabCount.
constexpr WindowRow Windows[] = {
    {"HeroInfoWindow", "消息", "m_tfMiddleWindowParent"},
    {"LogWindow", "日志", "m_tfLogWindowParent", "m_btnLog", "m_goSelectMessage"},
    {"BagWindow", "背包", "m_tfBagWindowParent", "m_btnBag", "m_goSelectBag"},
    {"TaskWindow", "任务", "m_tfTaskWindowParent", "m_btnTask", "m_goSelectTask"},
    {"PartnerWindow", "伙伴", "m_tfPartnerWindowParent", "m_btnPartner", "m_goSelectPartner"},
    {"WorkShopWindow", "工坊", "m_tfWorkShopWindowParent", "m_btnWorkShop", "m_goSelectWorkShop"},
    {"ByworkWindow", "副业", "m_tfByworkWindowParent", "m_btnByworkWindow", "m_goSelectByworkWindow"},
    {"ShopWindow", "商店", "m_tfShopWindowParent", "m_btnShop", "m_goSelectShop"},
};

/// A timer that stands at 0 should not catch the eye.
constexpr float IdleTimerAlpha = 0.4f;

// Hides the parent, and with it whatever stands beside the number. Callers reset the layout
// afterwards, as a counter may have appeared or gone.
void ShowCounter(Text& text, int count) {
    text.GetNode().Parent()->SetActive(count > 0);
    text.SetText(ToText(count));
}

}  // namespace

REGISTER_BEHAVIOUR(MainUIForm);

void MainUIForm::OnInit(const UserData& userData) {
    UGuiForm::OnInit(userData);
    // The form id and data are captured by value, since the click comes long after this lambda's
    // arguments are gone.
    const auto opens = [](Button* button, UIFormId form, UserData data) {
        OnClickWithSound(*button, [form, data] { UIExtension::OpenUIForm(form, data); });
    };
    opens(m_btnBattleProp, UIFormId::HeroBattlePropUIForm, HeroBattlePropUIFormData{});
    opens(m_btnOnlineReward, UIFormId::OnlineRewardUIForm, {});
    opens(m_btnBtnTurnTable, UIFormId::TurnTableUIForm, TurnTableUIFormData{});
    opens(m_btnSignIn, UIFormId::SignInUIForm, SignInUIFormData{});
    opens(m_btnMailBox, UIFormId::MailBoxUIForm, MailBoxUIFormData{});
    opens(m_btnSetting, UIFormId::SettingUIForm, SettingUIFormData{});

    // A name in the table that the template lacks is reported here by name, before anything uses
    // the node.
    const auto node = [this](std::string_view name) -> Node& {
        Node* found = GetNode().FindDescendant(name);
        if (!found) Fail("The main form has no node '{0}'.", name);
        return *found;
    };
    for (int i = 0; i < Count(Windows); ++i) m_childSet[i].parent = &node(Windows[i].parent);
    // The highlights are collected in tab order, so that ShowWindow can pick one by the tab's
    // index.
    for (int tab = 0; tab < TabCount; ++tab) {
        OnClickWithSound(node(Windows[tab + 1].button).Require<Button>(), [this, tab] { ShowWindow(tab); });
        m_goChildWindowButtonStatus.push_back(&node(Windows[tab + 1].highlight));
    }
    // The row of scrolls under the vital bars shares its line with the notices.
    NoticeBand::ShareLineLeft(*m_txtScrollSet[0]->GetNode().Parent()->Parent());
}

void MainUIForm::OnOpen(const UserData& userData) {
    UGuiForm::OnOpen(userData);
    // Has to come before the windows are opened below, because this event is what marks a berth as
    // open.
    Subscribe(&MainUIForm::OnOpenWindowChildUIFormSuccessEvent);
    Subscribe(&MainUIForm::OnHeroGoldCountChangedEvent);
    Subscribe<ScrollChangedEventArgs>(&MainUIForm::UpdateScrollInfo);
    // The scroll choice is a modal over the road from the height of the scrolls' row, its countdown at its head.
    Subscribe<RequestShowScrollSelectPanelEventArgs>([this] { ShowScrollRow(false); });
    Subscribe<CloseScrollSelectPanelSuccessEventArgs>([this] { ShowScrollRow(true); });
    Subscribe<SoulCountChangedEventArgs>(&MainUIForm::UpdateSoulInfo);
    Subscribe<RequestUpdateLogRedPointTipEventArgs>(&MainUIForm::UpdateLogRedPoint);
    Subscribe<RequestUpdateTaskRedPointTipEventArgs>(&MainUIForm::UpdateTaskRedPoint);

    // A count-up that was cut short may have left the text at another scale.
    m_txtGold->GetNode().SetScale(1);
    ShowGold(State().CurrentHeroGold());
    UpdateScrollInfo();
    ShowScrollRow(true);
    UpdateSoulInfo();
    for (int i = 0; i < Count(m_childSet); ++i) OpenWindow(i);
    UpdateLogRedPoint();
    UpdateTaskRedPoint();
    // Both timers are made due so that the first update fills in their values without waiting out
    // an interval.
    m_updateOnlineRewardTime.MakeDue();
    m_updateRedPointTipTime.MakeDue();
}

void MainUIForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    for (Berth& berth : m_childSet) {
        // A berth that is not open may still have no window.
        if (!berth.isOpen || berth.updatesNothing) continue;
        Guard([&] { berth.window->OnUpdate(elapseSeconds, realElapseSeconds); });
        // Asked after the update has run, and kept from then on. Nothing here clears the flag, so
        // a window that once says yes gets no further frame updates, even after the form is
        // reopened.
        berth.updatesNothing = berth.window->UpdatesNothing();
    }
    if (m_updateOnlineRewardTime.Tick(elapseSeconds)) UpdateOnlineTimes();
    if (m_updateRedPointTipTime.Tick(elapseSeconds)) {
        m_goSignInRedPoint->SetActive(!DailyRewards::TodayIsSignIned());
        m_goMailBoxRedPoint->SetActive(MyGameEntry::MyMailBox->HasNotReadMail());
    }
}

void MainUIForm::OnClose(bool isShutdown, const UserData& userData) {
    UGuiForm::OnClose(isShutdown, userData);
    for (Berth& berth : m_childSet) {
        // Clearing the flag makes the next opening wait for fresh reports from the windows. Berths
        // that were not open are passed over, as their window may be null.
        if (!std::exchange(berth.isOpen, false)) continue;
        // On shutdown the window's own closing is skipped, but its life is still ended.
        if (!isShutdown) Guard([&] { berth.window->OnClose(userData); });
        berth.window->EndLife();
    }
}

// The first call for a berth loads the asset, builds the window and then opens it. Later calls
// find the window in the berth and merely open it again.
void MainUIForm::OpenWindow(int berthIndex) {
    Berth& berth = m_childSet[berthIndex];
    if (berth.window) return berth.window->OnOpen({});

    const WindowRow& row = Windows[berthIndex];
    const std::string asset = Format("Assets/GameMain/UI/UIItems/{0}.xml", row.name);
    // The asset name is copied into the callbacks, which may run after this method has returned.
    // The references stay valid: the berth is part of the form and the row part of a constant
    // table.
    const auto build = [&berth, &row, asset, berthIndex] {
        berth.window = &Instantiate(asset, *berth.parent, {.RootClass = row.name}).Require<ChildWindowBase>();
        // Gives the window its tab index. The hero info window gets -1.
        berth.window->Index = berthIndex - 1;
    };
    // Initia belongs to the first opening alone, and runs before OnOpen.
    const auto open = [&berth] {
        berth.window->Initia();
        berth.window->OnOpen({});
    };
    // The title is the last argument but comes first in the message, hence {4} at its head.
    const auto complain = [&row, asset](const std::string& message) {
        EngineLog::Error("加载{4}窗口失败回调，资源名：{0} ，资源状态：{1} ，错误消息：{2} ，用户数据：{3}", asset,
                         "AssetError", message, "", row.title);
    };
    MyGameEntry::Resource->Load(Guarded(build), Guarded(open), complain);
}

void MainUIForm::OnOpenWindowChildUIFormSuccessEvent(const OpenWindowChildUIFormSuccessEventArgs& e) {
    const auto reported = std::ranges::find(m_childSet, e.Window, &Berth::window);
    // Ignores a window that is not in a berth and a second report from one that is already open.
    // Without the latter, a repeat could bring up the saved tab and ask for the hero again.
    if (reported == m_childSet.end() || std::exchange(reported->isOpen, true)) return;
    if (!std::ranges::all_of(m_childSet, &Berth::isOpen)) return;

    // A saved type of 3 becomes tab 2, the TaskWindow.
    ShowWindow(static_cast<int>(State().ChildWindow()) - 1);
    Fire<RequestShowHeroEventArgs>();
}

void MainUIForm::ShowWindow(int index) {
    Fire<RequestSetChildWindowIndexEventArgs>(static_cast<ChildWindowType>(index + 1));
    // The tab is read back from the state, so the state has the last word and not the index passed
    // in. This relies on the request having been handled by the time Fire returns.
    const int shown = static_cast<int>(State().ChildWindow()) - 1;
    // Skips berth 0, since the hero info window stays visible whatever tab is chosen.
    for (const Berth& berth : std::span(m_childSet).subspan(1)) {
        if (!berth.isOpen) continue;
        berth.window->SetActive(berth.window->Index == shown);
        berth.window->SetStatus(berth.window->Index == shown);
    }
    ShowOnly(m_goChildWindowButtonStatus, shown);
}

void MainUIForm::OnHeroGoldCountChangedEvent(const HeroGoldCountChangedEventArgs& e) {
    // With the form inactive there is nobody to see the count-up, so the new sum is written at
    // once.
    if (!IsActive()) return ShowGold(e.NewValue);
    StartRoutine(m_corExcuteShowGoldValue, ExcuteShowGoldValue(e.OldValue, e.NewValue));
}

Routine MainUIForm::ExcuteShowGoldValue(std::int64_t from, std::int64_t to) {
    co_await Tween(m_goldAnimationTime, [&](float progress) {
        // The last step writes the target itself, because a float cannot hold every large sum:
        // 16777217 would end up as 16777216.
        ShowGold(progress < 1 ? ToInt64(Lerp(static_cast<float>(from), static_cast<float>(to), progress)) : to);
        m_txtGold->GetNode().SetScale(m_acGold(progress));
    });
}

void MainUIForm::ShowGold(std::int64_t gold) {
    m_txtGold->SetText(ExtendTool::GetFormatNumber(gold));
    // The width of the text changes with its digits.
    UpdateLayoutItem();
}

void MainUIForm::UpdateScrollInfo() {
    for (int i = 0; i < Count(m_txtScrollSet); ++i) {
        // Text 0 shows the scroll type with the value 1.
        ShowCounter(*m_txtScrollSet[i], HeroValues::GetScrollCount(static_cast<PropertiesScrollType>(i + 1)));
    }
    UpdateLayoutItem();
}

void MainUIForm::UpdateSoulInfo() {
    ShowCounter(*m_txtSoul, Souls::CurrentHeroSoul());
    UpdateLayoutItem();
}

// Works on the row's alpha, two levels above the text, while ShowCounter switches the single
// counters one level above it. The two therefore do not undo each other.
void MainUIForm::ShowScrollRow(bool show) {
    if (!m_txtScrollSet.empty()) m_txtScrollSet.front()->GetNode().Parent()->Parent()->SetAlpha(show ? 1 : 0);
}

void MainUIForm::UpdateLayoutItem() {
    for (LayoutItem* item : m_layoutItemSet) item->ResetLayout();
}

void MainUIForm::UpdateLogRedPoint() { m_goLogRedPoint->SetActive(Tasks::HasClaimableEquipmentCollectReward()); }

void MainUIForm::UpdateTaskRedPoint() { m_goTaskRedPoint->SetActive(State().IsShowTaskRedPointTip()); }

void MainUIForm::UpdateOnlineTimes() {
    const float rewardTime = State().OnlineRewardTime();
    // At 0 the countdown gives way to the words that the reward can be claimed.
    m_txtOnlineRewardTime->SetText(rewardTime > 0 ? TimerComponent::GetTimeFormat(rewardTime) : Localize("WaitClaim"));
    m_txtOnlineIncomeBuffTime->SetText(TimerComponent::GetTimeFormat(State().OnlineIncomeBuffTime()));
    m_txtOnlineIncomeBuffTime->GetNode().Parent()->SetAlpha(State().OnlineIncomeBuffTime() > 0 ? 1 : IdleTimerAlpha);
}

}  // namespace orv
