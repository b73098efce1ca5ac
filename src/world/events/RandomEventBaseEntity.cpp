/*
 * Carries a random event from its showing to its hiding. OnShow restores the look and calls
 * Prepare; a tap opens the dialog, whose callback leads through Pay to PlayOutcome, run as a
 * routine. The dialog is known only by the serial id in m_uiform, which CloseDialog uses up.
 * PlayUntil and PlayBuffEffect share m_cued, so one event must not run both at once.
 */
#include "world/events/RandomEventBaseEntity.h"

#include "battle/FrameAnimation.h"
#include "battle/HeroBaseEntity.h"
#include "common/MyGameEntry.h"
#include "common/Notices.h"
#include "common/SoundExtension.h"
#include "common/UIExtension.h"
#include "data/UIFormId.h"
#include "events/MapEvents.h"
#include "framework/SoundComponent.h"
#include "framework/UIComponent.h"
#include "presentation/ItemObjectPoolComponent.h"
#include "presentation/items/Effects.h"
#include "shell/GameManagerComponent.h"
#include "state/Access.h"
#include "state/Economy.h"
#include "world/events/RandomEventCommonUIForm.h"

namespace orv {

void RandomEventBaseEntity::Bind(Binder& binder) {
    binder.Members("MyAnimation, m_txtName, m_btnSelect", MyAnimation, m_txtName, m_btnSelect);
}

void RandomEventBaseEntity::OnInit(const UserData& userData) {
    ObjectBaseEntity::OnInit(userData);
    m_btnSelect->OnClick(this, &RandomEventBaseEntity::OnClickedSelectButton);
}

void RandomEventBaseEntity::OnShow(const UserData& userData) {
    ObjectBaseEntity::OnShow(userData);
    // An accepted event leaves its button locked, so each show has to unlock it.
    m_btnSelect->SetInteractable(true);
    MyAnimation->Body().SetColor(Colors::White);
    m_txtName->SetColor(Colors::White);
    FillData();
    Fire<ShowRandomEventSuccessEventArgs>(this);
    MyGameEntry::Sound->PlaySound("Assets/GameMain/Sounds/RandomEvent.mp3", "Sound", {.Priority = 100});

    if (m_traits.Idle != RandomEventTraits::Still)
        MyAnimation->Play("Idle", true, m_traits.Idle == RandomEventTraits::IdleLoop);
    // Called after the idle animation has started, so that an event can replace it with its own,
    // as the stray cat does.
    Prepare();
    if (m_traits.FinishedAtShow) FinishNode();
}

void RandomEventBaseEntity::FillData() {
    if (const DREntity* row = Tables().GetEntity(MyData()->TypeId)) m_txtName->SetText(Localize(row->LanguageName));
}

void RandomEventBaseEntity::OnHide(bool isShutdown, const UserData& userData) {
    ObjectBaseEntity::OnHide(isShutdown, userData);
    // At shutdown only the base class is told; no services are called and no event is fired.
    if (isShutdown) return;
    MyAnimation->StopPlay();
    // The outcome stops here, so nobody else would close a dialog that bars the door.
    StopAllRoutines();
    CloseDialog();
    Fire<HideRandomEventSuccessEventArgs>(this);
}

void RandomEventBaseEntity::OnClickedSelectButton() {
    const HeroBaseEntity* hero = State().Hero();
    if (!hero || hero->IsDeath() || hero->IsMoving()) return;
    // Also covers a dialog that is still waiting to open, so quick taps don't request a second
    // one.
    if (MyGameEntry::MyGameManager->IsWaitingOrOpened(UIFormId::RandomEventCommonUIForm)) return;
    // Stands after the checks, so that an ignored tap leaves the delayed auto battle alone.
    Fire<RequestStopDelayAutoBattleEventArgs>();

    RandomEventCommonUIFormData data;
    data.Title = Words("Title");
    data.Content = Content();
    // Only one of the two callbacks is set. The dialog shows its single button exactly when
    // DOnConfirm is present.
    auto& accept = m_traits.ConfirmOnly ? data.DOnConfirm : data.DOnAgreeCallBack;
    accept = Guarded([this](RandomEventCommonUIForm& uiform) { OnSelectAgreeCallBack(uiform); });
    m_uiform = UIExtension::OpenUIForm(UIFormId::RandomEventCommonUIForm, std::move(data));
    SoundExtension::PlayUISound(UISoundID::Select);
}

void RandomEventBaseEntity::OnSelectAgreeCallBack(RandomEventCommonUIForm& uiform) {
    // When payment fails, the dialog stays open with its buttons on, and the player can try again
    // or refuse.
    if (!Pay()) return;
    // Locked before the routine starts, because an outcome may switch the button on again, as the
    // grocer's does.
    m_btnSelect->SetInteractable(false);
    uiform.SetButtonStatus(false);
    StartRoutine(PlayOutcome());
}

Routine RandomEventBaseEntity::PlayOutcome() {
    // With its buttons off, the dialog must close even when the outcome fails.
    try {
        co_await Outcome();
    } catch (...) {
        LogCurrentFailure();
    }
    CloseDialog();
}

void RandomEventBaseEntity::CloseDialog() {
    // The id is cleared before closing, so a repeated call does nothing. That lets an outcome
    // close the dialog early, although PlayOutcome calls this again afterwards.
    if (const auto serialId = std::exchange(m_uiform, std::nullopt)) MyGameEntry::UI->CloseUIForm(*serialId);
}

void RandomEventBaseEntity::Report(std::string message) {
    PostSystemMessage(SystemMessageType::RandomEvent, std::move(message));
}

void RandomEventBaseEntity::FinishNode() { Fire<RequestSetCurrentMapStatusEventArgs>(MapStatusType::Finished); }

Routine RandomEventBaseEntity::PlayUntil(std::string animation, std::string cue) {
    // An earlier wait may have left this true, which would end the new one at once.
    m_cued = false;
    // The callback keeps its own copy of the cue. If the cue never comes, the loop below ends when
    // the animation stops playing.
    MyAnimation->Play(animation, true, false, 0,
                      [this, cue](std::string_view key, float) { m_cued = m_cued || key == cue; });
    while (!m_cued && MyAnimation->IsPlaying(animation)) co_await NextFrame();
}

Routine RandomEventBaseEntity::PlayBuffEffect(Color color) {
    m_cued = false;
    BuffEffectItem* effect = MyGameEntry::MyItemObjectPool->Create<BuffEffectItem>();
    // Without an effect no callback would ever set m_cued, so the outcome goes on without waiting.
    if (!effect) co_return;
    effect->GetNode().SetWorldPosition(State().Hero()->GetNode().WorldPosition());
    effect->SetData(color, Guarded([this](ItemBase&) { m_cued = true; }));
    while (!m_cued) co_await NextFrame();
}

Routine RandomEventBaseEntity::FadeOut(Graphic* also) {
    co_await Tween(FadeSeconds, [&](float progress) {
        MyAnimation->Body().SetAlpha(1 - progress);
        m_txtName->SetAlpha(1 - progress);
        if (also) also->SetAlpha(1 - progress);
    });
}

}  // namespace orv
