/*
 * Shows one hint with a count-down and tells the opener whether it ran out. OnCreated fills in the
 * hint, wires both buttons to Close and starts the routine, which sets m_watchedToEnd when the
 * time is up. Close passes that flag on, so the flag decides about the reward and not the button.
 */
#include "services/providers/HouseAdScreen.h"

#include "engine/Stage.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "framework/Localize.h"

namespace orv {

REGISTER_BEHAVIOUR(HouseAdScreen);

HouseAdScreen& HouseAdScreen::Open(CloseCallback onClose) {
    auto& screen =
        Instantiate("Assets/GameMain/UI/HouseAdScreen.xml", Stage::Current().Screen()).Require<HouseAdScreen>();
    // Close calls this without testing it, so onClose must not be empty.
    screen.m_onClose = std::move(onClose);
    return screen;
}

void HouseAdScreen::OnCreated() {
    // By the clock, so that an advert takes nothing from the game's random sequence.
    const Hint& hint = At(m_hints, Time::FrameCount() % std::max(1, Count(m_hints)));
    m_imgHint->SetSprite(hint.Picture);
    m_txtHintTitle->SetText(Localize(hint.Title));
    m_txtHint->SetText(Localize(hint.Text));
    m_btnSkipAd->OnClick(this, &HouseAdScreen::Close);
    m_btnClaimAd->OnClick(this, &HouseAdScreen::Close);
    StartRoutine(CountDown());
}

Routine HouseAdScreen::CountDown() {
    for (double left = m_seconds; left > 0; left = Time::CountDown(left, Time::UnscaledDeltaTime())) {
        // With 5 seconds in all and 3.2 left, the bar stands at 0.36 and the text says 4. If
        // m_seconds is 0 or less the loop is skipped, so there is no division by zero and the
        // advert counts as watched at once.
        m_imgProgress->SetFillAmount(static_cast<float>(1 - left / m_seconds));
        m_txtCountDown->SetText(Localize("HouseAd_CountDown", std::ceil(left)));
        co_await NextFrame();
    }
    m_watchedToEnd = true;
    m_imgProgress->SetFillAmount(1);
    m_txtCountDown->SetText(Localize("HouseAd_Earned"));
    m_btnSkipAd->SetActive(false);
    m_btnClaimAd->SetActive(true);
}

void HouseAdScreen::Close() {
    GetNode().Destroy();
    m_onClose(m_watchedToEnd);
}

}  // namespace orv
