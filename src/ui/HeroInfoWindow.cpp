/*
 * Shows the hero's name, equipment, properties, power, quick slots and auto battle, and sends the
 * player's wishes on. Most clicks fire a request or open a form and draw nothing themselves; the
 * change events subscribed in SubscribeToState then call the Update method concerned, which reads
 * State() afresh. Initia wires the controls once, while OnOpen subscribes and redraws everything
 * for each opening. OnUpdate handles what moves with time.
 */
#include "ui/HeroInfoWindow.h"

#include "battle/EnemyBaseEntity.h"
#include "common/MyGameEntry.h"
#include "common/Notices.h"
#include "common/SoundExtension.h"
#include "common/UIExtension.h"
#include "data/FormData.h"
#include "data/UIFormId.h"
#include "events/BagEvents.h"
#include "events/BattleEvents.h"
#include "events/EquipmentEvents.h"
#include "events/FlowEvents.h"
#include "events/HeroEvents.h"
#include "events/MapEvents.h"
#include "events/WindowEvents.h"
#include "events/WorkshopEvents.h"
#include "presentation/ItemView.h"
#include "shell/GameManagerComponent.h"
#include "shell/storage/TimerComponent.h"
#include "state/Access.h"
#include "state/Bag.h"
#include "state/Economy.h"
#include "state/Equipment.h"
#include "state/KnownRows.h"
#include "state/MapRun.h"
#include "ui/NoticeBand.h"

namespace orv {
namespace {

bool IsGM() { return MyGameEntry::MyGameManager->IsGM(); }
void PlayClick() { SoundExtension::PlayUISound(UISoundID::ButtonClick); }

// Reads the configured amount when the reward is granted. As a free function it does not depend on
// the window still being open.
void AddPowerValue() { Fire<RequestAddPowerValueEventArgs>(Config().AdResumePowerCount); }

void OfferPower() {
    const int watched = State().TodayPowerAdCount();
    // With unlimited power for today there is nothing to offer, so the dialog only informs and
    // gets no advert callback.
    if (Economy::TodayInfinitePower()) {
        UIExtension::OpenUIForm(UIFormId::MessageUIForm, MessageUIFormData{Localize("InfinitePowerTitle"),
                                                                           Localize("InfinitePowerContent", watched)});
        return;
    }
    OfferAd("Power", Localize("PowerAdTitle"),
            Localize("PowerAdContent", Config().AdResumePowerCount, Config().DailyInfinitePowerAdCount, watched),
            AddPowerValue);
}

/// Calls a town service from anywhere by using up its token.
void UseToken(int dataRowID) {
    const std::int64_t resID = Registry().GetGeneralResID(dataRowID);
    if (resID <= 0) return;
    if (const std::optional<int> grid = Bag::GetLastGridNumberByResID(resID)) {
        return Fire<RequestUseConsumableByGridNumberEventArgs>(*grid);
    }
    ShowTipText(ItemView::Of(ResType::GeneralRes, dataRowID).Name + " " + Localize("NumberNotEnough"));
}

void OpenSkills() {
    // Checked before the sound, so another click while the form is opening or open does nothing at
    // all.
    if (MyGameEntry::MyGameManager->IsWaitingOrOpened(UIFormId::HeroSkillUIForm)) return;
    UIExtension::OpenUIForm(UIFormId::HeroSkillUIForm, HeroSkillUIFormData{});
    PlayClick();
}

void CycleSamsara() {
    if (!IsGM()) return;
    PlayClick();
    const int count = State().SamsaraCount();
    // Steps up to the maximum and then back to 0: with a maximum of 3, the counts run 0, 1, 2, 3,
    // 0.
    Fire<RequestSetSamsaraCountEventArgs>(count < Tables().MaxSamsaraCount ? count + 1 : 0);
}

// The remainder keeps the angle from growing without end: 350 turned by 20 gives 10. It keeps the
// sign, so turning backwards stays between -360 and 0.
void Spin(Node& node, float degrees) { node.SetRotation(std::fmod(node.Rotation() + degrees, 360.f)); }

}  // namespace

REGISTER_BEHAVIOUR(HeroInfoWindow);

void HeroInfoWindow::Initia() {
    // Must be set before the first OnOpen, where the base applies it to the node.
    SizeDelta = {640, 320};
    // A tip that cannot be seen in the notice line shows here instead.
    NoticeBand::ShareMessageLine(m_txtMessage->GetNode());
    OnClickWithSound(*m_btnPower, OfferPower);
    m_btnSkill->Clicked.Add(OpenSkills);
    OnClickWithSound(*m_btnAutoSetting,
                     [] { UIExtension::OpenUIForm(UIFormId::AutoBattleSettingUIForm, AutoBattleSettingUIFormData{}); });
    OnClickWithSound(*m_btnSoulSacrifice, [this] {
        // The active flag of this marker is the switch itself; no other field holds it. It has to
        // flip before UpdateInfoPanelStatus, which reads it. It also outlasts closing, since
        // OnOpen does not reset it.
        m_goSoulSacrificeOn->SetActive(!m_goSoulSacrificeOn->IsActiveSelf());
        UpdateInfoPanelStatus();
    });
    OnClickWithSound(*m_btnAuto, [] { Fire<RequestSetAutoBattleStatusEventArgs>(!State().AutoBattleStatus()); });

    OnClickWithSound(*m_btnSwitchFunctionPanel, [this] {
        const int next = State().FunctionPanelIndex() + 1;
        // Past the last panel it returns to the first: with two panels, 0 leads to 1 and 1 to 0.
        Fire<RequestSetHeroFunctionPanelIndexEventArgs>(HasIndex(m_goFunctionPanelSet, next) ? next : 0);
    });
    m_srFunctionSlot->ValueChanged.Add([](float value) { State().SetFunctionSlotSliderValue(value); });
    OnClickWithSound(*m_btnStoreHouse, [] { UseToken(KnownRows::StoreHouseDataRowID); });
    OnClickWithSound(*m_btnSoulHealer, [] { UseToken(KnownRows::SoulHealerDataRowID); });
    OnClickWithSound(*m_btnGroceries, [] { UseToken(KnownRows::GroceriesDataRowID); });
    OnClickWithSound(*m_btnSmithy, [] { UseToken(KnownRows::SmithyDataRowID); });

    m_btnSamsara->Clicked.Add(CycleSamsara);
    m_btnGM->Clicked.Add([this] {
        // Asked again at the click, although OnOpen hides the button from others.
        if (!IsGM()) return;
        m_goGMPanel->SetActive(true);
        PlayClick();
    });
}

void HeroInfoWindow::OnOpen(const UserData& userData) {
    ChildWindowBase::OnOpen(userData);
    SubscribeToState();
    SetActive(true);

    // Has to come before UpdateInfoPanelStatus, which would otherwise show the panel for an enemy
    // of the previous opening.
    m_enemy = nullptr;
    UpdateName();
    // Professions count from 1 and the pictures from 0: profession 2 shows picture 1. A value of 0
    // gives -1, which hides them all.
    ShowOnly(m_goHeroSet, static_cast<int>(State().CurrentHeroProfession()) - 1);
    UpdateEquipment();
    UpdateInfoPanelStatus();
    UpdateAutoBattle();
    UpdateProperties();
    UpdatePower();
    UpdateFunctionSlots();
    UpdateFunctionPanel();
    m_btnGM->SetActive(IsGM());
    m_goGMPanel->SetActive(false);
    m_srFunctionSlot->SetValue(State().FunctionSlotSliderValue());
}

// Called at each opening, because subscriptions last for one life. A change of worn equipment
// stands in two lists, since it alters both the slots and the properties. An event added to a list
// must concern data that its Update method reads again.
void HeroInfoWindow::SubscribeToState() {
    Subscribe<HeroBodyEquipmentChangedEventArgs, RequestUpdateEquipmentUIFormDataEventArgs>(
        &HeroInfoWindow::UpdateEquipment);
    Subscribe<HeroBodyEquipmentChangedEventArgs, RequestUpdateHeroPropertiesUIDataEventArgs, HeroHpChangedEventArgs,
              HeroMpChangedEventArgs, BattleMapHpPotionDrinkCountChangedEventArgs, HeroTimeBuffChangedEventArgs,
              HeroGoodEvilValueChangedEventArgs>(&HeroInfoWindow::UpdateProperties);
    Subscribe<PowerValueChangedEventArgs>(&HeroInfoWindow::UpdatePower);
    Subscribe<HeroFunctionSlotDataChangedEventArgs, BagDataChangedEventArgs>(&HeroInfoWindow::UpdateFunctionSlots);
    Subscribe<ResetSoulSacrificeDataSuccessEventArgs, AddSoulSacrificeDataSuccessEventArgs,
              DrinkingPotionSuccessEventArgs, HeroReliveSuccessEventArgs>(&HeroInfoWindow::UpdateInfoPanelStatus);
    Subscribe<AutoBattleStatusChangedEventArgs>(&HeroInfoWindow::UpdateAutoBattle);
    Subscribe<HeroFunctionPanelIndexChangedEventArgs>(&HeroInfoWindow::UpdateFunctionPanel);
    Subscribe<HeroSamsaraCountChangedEventArgs>(&HeroInfoWindow::UpdateName);
    Subscribe(&HeroInfoWindow::OnAddSystemMessageSuccessEvent);
    Subscribe(&HeroInfoWindow::OnShowEnemySuccessEvent);
}

// As an override that skips the base, it leaves UpdatesNothing false, so the main form goes on
// calling it.
void HeroInfoWindow::OnUpdate(float elapseSeconds, float) {
    if (m_updateTime.Tick(elapseSeconds)) UpdateTimes();
    // The icons turn only during auto battle, and not on the stronghold map.
    if (!State().AutoBattleStatus() || MapRun::CurrentMap() == MapType::StrongholdMap) return;
    // Scaled by the frame's time, so the speed does not depend on the frame rate: 0.1 seconds turn
    // this icon by -10 degrees and the other by 18.
    Spin(*m_goAutoBattleIcon, -100 * elapseSeconds);
    Spin(*m_goAutoBattleIcon2, 180 * elapseSeconds);
}

void HeroInfoWindow::OnClose(const UserData&) {
    // Ends the message's fade along with the window, so a message does not carry over into the
    // next opening.
    m_corMessageFade.Stop();
    m_txtMessage->SetText("");
}

void HeroInfoWindow::UpdateName() {
    std::string name = Localize(State().CurrentHeroProperties().CharacterName);
    if (State().SamsaraCount() > 0) name += Format("({0}{1})", State().SamsaraCount(), Localize("SamsaraLabel"));
    m_txtName->SetText(name);
}

void HeroInfoWindow::UpdateEquipment() {
    for (ResSlotItem* slot : m_equipmentSlots) {
        // A slot's grid number is also its EquipPartType, so the numbers given to the slots must
        // follow that enum.
        const std::int64_t resID = Equipment::GetHeroPositionEquipment(static_cast<EquipPartType>(slot->GridNumber()));
        slot->SetRes(resID, slot->GridNumber());
        // The slot's own "Icon" child is the picture for an empty place, shown when no equipment
        // is worn there.
        slot->GetNode().Child("Icon").SetActive(resID <= 0);
    }
}

// Perks and properties exclude each other. The enemy panel goes with the properties, and only once
// an enemy has been reported. The perks are refreshed only while visible, so switching to them
// must pass through here.
void HeroInfoWindow::UpdateInfoPanelStatus() {
    const bool showsPerks = m_goSoulSacrificeOn->IsActiveSelf();
    m_goPropertiesInfoPanel->SetActive(!showsPerks);
    m_goEnemyPropertiesInfoPanel->SetActive(!showsPerks && m_enemy);
    m_goSoulSacrificeInfoPanel->SetActive(showsPerks);
    if (showsPerks) m_goSoulSacrificeInfoPanel->UpdateUIData();
}

void HeroInfoWindow::UpdateAutoBattle() { m_goAutoOn->SetActive(State().AutoBattleStatus()); }

void HeroInfoWindow::UpdatePower() {
    m_txtPowerValue->SetText(ToText(State().Power()));
    m_imgPowerProgress->SetFillAmount(Fraction(State().Power(), Config().MaxPowerTopLimit));
    // Brings the recovery progress up to date with the new value instead of waiting for the timer
    // in OnUpdate.
    UpdateTimes();
}

void HeroInfoWindow::UpdateTimes() {
    m_imgPowerCDProgress->SetFillAmount(Economy::ResumePowerCDTimePercent());
    m_txtTime->SetText(Localize("ChallengeTimer") + " " +
                       TimerComponent::GetTimeFormat(State().CurrentChallengeTime()));
}

void HeroInfoWindow::UpdateFunctionSlots() {
    // Only the entry's key is passed on; the button looks up the slot's data by that number. Slots
    // beyond the last button are not shown.
    FillList(m_functionSlotSet, State().CurrentHeroData().FunctionSlotData,
             [](FunctionSlotButtonItem& button, const auto& slot) { button.SetData(slot.first); });
}

void HeroInfoWindow::UpdateFunctionPanel() {
    // A stored index without a panel is set back to 0 in the state itself, so the page is read
    // after this line.
    if (!HasIndex(m_goFunctionPanelSet, State().FunctionPanelIndex())) State().SetFunctionPanelIndex(0);
    const int page = State().FunctionPanelIndex();
    // A negative x scale mirrors the switch button on every page but the first.
    m_btnSwitchFunctionPanel->GetNode().SetScale({page != 0 ? -1.f : 1.f, 1});
    ShowOnly(m_goFunctionPanelSet, page);
}

// Only a GM gets enemy details. The enemy is kept so that UpdateInfoPanelStatus can show the panel
// again after a visit to the perks.
void HeroInfoWindow::OnShowEnemySuccessEvent(const ShowEnemySuccessEventArgs& e) {
    if (!IsGM()) return;
    m_enemy = e.Enemy;
    m_goEnemyPropertiesInfoPanel->SetData(*m_enemy);
    m_goEnemyPropertiesInfoPanel->SetActive(true);
}

void HeroInfoWindow::OnAddSystemMessageSuccessEvent(const AddSystemMessageSuccessEventArgs& e) {
    // The message line stays out of it while the log window is open on its page 0.
    const bool logShowsIt = State().ChildWindow() == ChildWindowType::Log && State().LogWindowIndex() == 0;
    if (!logShowsIt) StartRoutine(m_corMessageFade, ExcuteMessageFade(e.Message));
}

// Takes the text by value: the routine is suspended and outlives the event, so a reference to the
// event's message could dangle.
Routine HeroInfoWindow::ExcuteMessageFade(std::string message) {
    m_txtMessage->SetText(message);
    // The last fade left the node at alpha 0, where a new text could not be seen.
    m_txtMessage->GetNode().SetAlpha(1);
    co_await WaitSeconds(m_messageDelayFadeTime);
    co_await UIExtension::FadeToAlpha(m_txtMessage->GetNode(), 0, m_messageFadeTime);
}

}  // namespace orv
