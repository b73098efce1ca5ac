/*
 * Plays the boxes' part in an exchange of events. A click fires a request; a permission for the
 * same box plays the lid's frames forwards and calls back at the start and the end, and a request
 * to close plays them backwards. Meanwhile part boxes refresh their price on events, and time
 * boxes their count-down every few frames. OnOpen subscribes and OnClose unsubscribes, so the
 * owner must call them in pairs.
 */
#include "ui/town/ShopBoxes.h"

#include "common/MyGameEntry.h"
#include "common/SoundExtension.h"
#include "common/Tools.h"
#include "events/BagEvents.h"
#include "events/ShopEvents.h"
#include "events/TownEvents.h"
#include "framework/Localize.h"
#include "shell/storage/TimerComponent.h"
#include "state/Boxes.h"
#include "state/GameDataComponent.h"
#include "ui/FormTools.h"

namespace orv {

namespace {

/// The frame in which the lid springs open.
constexpr int SoundFrame = 2;

}  // namespace

REGISTER_BEHAVIOUR(PartBoxItem);
REGISTER_BEHAVIOUR(TimeBoxItem);

void ShopBoxBase::OnCreated() { m_btnBox->OnClick(this, &ShopBoxBase::OnClickedButton); }

// An animation that is still running is cut off here, so its end callback is not called.
void ShopBoxBase::OnClose() {
    ShowClosed();
    UnsubscribeAll();
}

void ShopBoxBase::ShowClosed() {
    m_corOpenAnimation.Stop();
    m_imgIcon->SetSprite(At(m_sprAnimationSet, 0));
}

// The game state runs the routine, but the handle stays in the box. That lets OnDestroyed stop it
// before the members it uses are gone.
void ShopBoxBase::StartOrStopOpenAnimation(bool opening, Callback startOpenCallBack, Callback endOpenCallBack) {
    // A routine of the box's own would end when the player turns to another tab.
    MyGameEntry::MyGameData->StartRoutine(
        m_corOpenAnimation, ExcuteOpenAnimation(opening, std::move(startOpenCallBack), std::move(endOpenCallBack)));
}

Routine ShopBoxBase::ExcuteOpenAnimation(bool opening, Callback startOpenCallBack, Callback endOpenCallBack) {
    if (startOpenCallBack) startOpenCallBack();
    const int frameCount = Count(m_sprAnimationSet);
    for (int i = 0; i < frameCount; ++i) {
        // With 5 frames, opening shows 0 to 4 and closing 4 to 0. The last frame is held as long
        // as the others, so at 0.1 seconds a frame the end callback comes after about half a
        // second.
        m_imgIcon->SetSprite(m_sprAnimationSet[opening ? i : frameCount - 1 - i]);
        if (opening && i == SoundFrame) SoundExtension::PlayUISound(UISoundID::OpenBox);
        co_await WaitSeconds(m_animationTime);
    }
    if (endOpenCallBack) endOpenCallBack();
}

void PartBoxItem::OnOpen() {
    Subscribe<AllowOpenPartBoxEventArgs>([this](const AllowOpenPartBoxEventArgs& e) {
        // The event reaches the other open part boxes too, so each answers for its own part alone.
        if (e.Part == m_part) PlayOpening(e, m_part);
    });
    Subscribe<RequestClosePartBoxEventArgs>([this](const RequestClosePartBoxEventArgs& e) {
        if (e.Part == m_part) PlayClosing();
    });
    Subscribe<RequestUpdatePartBoxPriceEventArgs>([this](const RequestUpdatePartBoxPriceEventArgs& e) {
        if (e.Part == m_part) UpdatePrice();
    });
    // These are not tied to one part, so the price is refreshed without a filter.
    Subscribe<RequestUpdateAllPartBoxPriceEventArgs, EnableFreeBoxSuccessEventArgs, HeroGoldCountChangedEventArgs>(
        &PartBoxItem::UpdatePrice);
    ShowClosed();
    m_txtPart->SetText(Localize(ToText(m_part)));
    UpdatePrice();
}

void PartBoxItem::OnClickedButton() { Fire<RequestOpenPartBoxEventArgs>(m_part); }

// While free boxes remain, the word for free replaces the price.
void PartBoxItem::UpdatePrice() {
    GameDataComponent& state = *MyGameEntry::MyGameData;
    m_txtPrice->SetText(state.FreeBoxCount() > 0 ? ColorTool::Tint(Localize("Free"), Colors::Green)
                                                 : GoldPriceText(Boxes::GetPartBoxPrice(m_part)));
}

void TimeBoxItem::OnOpen() {
    Subscribe<AllowOpenTimeBoxEventArgs>([this](const AllowOpenTimeBoxEventArgs& e) {
        if (e.Number == m_number) PlayOpening(e, m_number);
    });
    Subscribe<RequestCloseTimeBoxEventArgs>([this](const RequestCloseTimeBoxEventArgs& e) {
        if (e.Number == m_number) PlayClosing();
    });
    ShowClosed();
    UpdateCDTimer();
}

void TimeBoxItem::OnFrame() {
    // With the default of 12, eleven frames return here and the twelfth refreshes the text and
    // starts the count again.
    if (++m_updateCount < m_updateFrameCount) return;
    m_updateCount = 0;
    UpdateCDTimer();
}

// Asks even while the count-down runs; the box plays nothing until a permission comes back.
void TimeBoxItem::OnClickedButton() { Fire<RequestOpenTimeBoxEventArgs>(m_number); }

void TimeBoxItem::UpdateCDTimer() {
    // Zero already counts as run out: at 0.5 the time shows in white, at 0 the ready text in
    // green.
    const float timeLeft = Boxes::GetTimeBoxTimer(m_number);
    m_txtTime->SetText(timeLeft > 0 ? TimerComponent::GetTimeFormat(timeLeft) : Localize("Enabled"));
    m_txtTime->SetColor(timeLeft > 0 ? Colors::White : Colors::Green);
}

}  // namespace orv
