/*
 * Turns a habit's wishes into pointer taps, choosing each step from the game state as it is at
 * that moment. The moves build on one another: tabs, bag grids and service buttons go through Tap,
 * which waits out animations and reward lists, while Close repeats its tap until the form is gone.
 * Since nothing is remembered between calls, a move may start with the wrong tab showing or a form
 * already open.
 */
#include "driver/player/Hands.h"

#include "data/UIFormId.h"
#include "driver/player/Judgement.h"
#include "shell/GameManagerComponent.h"
#include "state/Bag.h"

namespace orv::player {
namespace {

constexpr float PatienceSeconds = 5;

/// The forms that the habits bring up, topmost first.
constexpr UIFormId ClosableForms[] = {
    UIFormId::RewardResourceUIForm, UIFormId::EquipmentInfoUIForm,     UIFormId::SignInUIForm,
    UIFormId::TurnTableUIForm,      UIFormId::OnlineRewardUIForm,      UIFormId::UpgradeShopUIForm,
    UIFormId::SmithyUIForm,         UIFormId::GroceriesUIForm,         UIFormId::DealerUIForm,
    UIFormId::HeroSkillUIForm,      UIFormId::AutoBattleSettingUIForm,
};

}  // namespace

bool IsOpen(UIFormId form) { return MyGameEntry::MyGameManager->IsWaitingOrOpened(form); }

// Each pass tries the matches in turn and taps the first that can be tapped once scrolled into
// view. The game steps on only when a pass has tapped no match, so a node that is ready costs no
// waiting.
void Hands::Tap(std::string_view node) {
    const double deadline = Time::Now() + PatienceSeconds;
    for (; Time::Now() < deadline; Game.Step()) {
        for (const Node* match : Game.FindAll(node)) {
            Game.ScrollTo(*match);
            if (Game.CanTap(*match)) return Game.Tap(*match);
        }
        if (const Node* dismiss = Game.Find("RewardResourceUIForm/m_btnClose"); dismiss && Game.CanTap(*dismiss))
            Game.Tap(*dismiss);
    }
    // Tells what is in the way.
    Game.Tap(node);
}

void Hands::OpenTab(ChildWindowType tab) {
    if (State().ChildWindow() != tab) Tap(Format("MainUIForm/m_btn{0}", tab));
}

void Hands::TapBagGrid(int grid) {
    OpenTab(ChildWindowType::Bag);
    Tap(Format("BagWindow/m_allResSlots[{0}]", grid));
}

void Hands::UseBagItem(std::int64_t resID, std::string_view button) {
    TapBagGrid(Bag::GetGridNumber(resID));
    Tap(button);
}

void Hands::CallService(std::string_view button, UIFormId form) {
    // An open form ends the call here, so a second request during the same visit spends no further
    // token.
    if (IsOpen(form)) return;
    if (State().FunctionPanelIndex() == 0) Tap("m_btnSwitchFunctionPanel");
    Tap(Format("HeroInfoWindow/{0}", button));
    Game.Until(ToText(form));
}

void Hands::Close(UIFormId form) {
    // A wheel that still turns ignores the button.
    for (const double deadline = Time::Now() + Driver::PatienceSeconds; IsOpen(form);) {
        if (Time::Now() > deadline) Fail("{0} does not close.", form);
        Tap(Format("{0}/m_btnClose", form));
    }
}

void Hands::CloseForms() {
    for (const UIFormId form : ClosableForms) Close(form);
}

void Hands::WalkOn() {
    CloseForms();
    // Unlike a tap on the door, this holds when the hero must first wait for power.
    Tap("HeroInfoWindow/m_btnAuto");
    Tap("HeroInfoWindow/m_btnAuto");
}

}  // namespace orv::player
