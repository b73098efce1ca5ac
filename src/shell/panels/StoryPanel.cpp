/*
 * Runs the story as a chain of coroutines on one panel. `Show` creates the panel and starts the
 * mask routine, which starts the map fade on the way and switches the close button on at its end.
 * The tap on that button starts the fade-out, which ends by destroying the panel.
 */
#include "shell/panels/StoryPanel.h"

#include "common/MyGameEntry.h"
#include "common/SoundExtension.h"
#include "common/UIExtension.h"
#include "engine/Stage.h"
#include "engine/Template.h"
#include "events/FlowEvents.h"
#include "framework/SoundComponent.h"
#include "shell/UIAutoFillAdaptationComponent.h"

namespace orv {

using UIExtension::FadeToAlpha;

REGISTER_BEHAVIOUR(StoryPanel);

void StoryPanel::Show(std::function<void()> onClosed, std::function<void()> onGone) {
    auto& panel = Instantiate("Assets/GameMain/UI/StoryPanel.xml", Stage::Current().Screen()).Require<StoryPanel>();
    MyGameEntry::MyUIFill->ResetPanelSize(*panel.m_rtf);
    panel.m_btnClickClose->Clicked.Add([&panel, onClosed, onGone] {
        // Goes first, so that a second tap cannot start another fade-out and run both callbacks
        // twice.
        panel.m_btnClickClose->SetActive(false);
        panel.StartRoutine(panel.ExcuteFadeHidePanel(onGone));
        onClosed();
    });
    panel.StartRoutine(panel.ExcuteMoveMask());
    SoundExtension::PlayMusic(panel.m_musicID);
}

Routine StoryPanel::ExcuteMoveMask() {
    co_await FadeToAlpha(GetNode(), 1, 1);
    m_goMap->SetActive(true);
    co_await FadeToAlpha(*m_cgMapMask, 0, 2);

    const Vec2 top = m_tfTop->Position(), bottom = m_tfBottom->Position();
    m_txtContent->SetActive(true);
    m_tfMask->SetActive(true);
    m_tfMask->SetPosition(top);
    co_await WaitSeconds(1);

    bool duskFalls = false;
    // Distance over speed gives the duration: 600 units at the default speed of 100 take 6
    // seconds, and the default share of 0.5 starts the dusk after about 3.
    co_await Tween((bottom - top).Length() / m_moveMaskSpeed, [&](float progress) {
        m_tfMask->SetPosition(Lerp(top, bottom, progress));
        // The flag lets only the first step past the threshold start the fade, which then runs
        // beside the mask without being awaited.
        if (progress >= m_startMapFadeTimePercent && !std::exchange(duskFalls, true)) StartRoutine(ExcuteMapFade());
    });
    m_btnClickClose->SetActive(true);
}

Routine StoryPanel::ExcuteMapFade() {
    co_await Tween(m_fadeMapTime, [&](float progress) {
        m_cgMap->SetAlpha(progress);
        m_imgHome->SetColor(Lerp(Colors::White, m_colorHome, progress));
    });
    co_await WaitSeconds(m_fadeEnemyDelayTime);
    MyGameEntry::Sound->PlaySound("Assets/GameMain/Sounds/BossSound.mp3", "Sound", {.Priority = 100});
    co_await FadeToAlpha(*m_cgEnemy, 1, m_fadeEnemyTime);
}

// `onGone` is taken by value, so the coroutine's frame keeps it through both fades.
Routine StoryPanel::ExcuteFadeHidePanel(std::function<void()> onGone) {
    m_cgForeGround->SetActive(true);
    co_await FadeToAlpha(*m_cgForeGround, 1, 2);
    m_cgForeGround->SetActive(false);
    m_rtf->SetActive(false);
    // The loading cover lies under the panel, so that it shows through as the dark fades, rather than nothing.
    Fire<ShowOrHideLoadingUIFormEventArgs>(true);
    co_await FadeToAlpha(GetNode(), 0, 2);
    GetNode().Destroy();
    onGone();
}

}  // namespace orv
