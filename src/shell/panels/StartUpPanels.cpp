/*
 * Drives the panels shown while the game checks its version, updates, preloads and loads. Each
 * panel subscribes in OnStart and then reacts to events that show or hide it or report progress.
 * The waiting panels share the animated dots of WaitingPanel, and both progress panels fill their
 * bar and percentage through ShowProgress.
 */
#include "shell/panels/StartUpPanels.h"

#include "engine/Log.h"
#include "events/FlowEvents.h"
#include "framework/Localize.h"

namespace orv {
namespace {

void ShowProgress(Slider& bar, Text& percentText, std::int64_t done, std::int64_t total) {
    // One fraction feeds both displays: 1 of 4 sets the bar to 0.25 and the text to 25.0 %.
    const float percent = Fraction(done, total);
    bar.SetValue(percent);
    percentText.SetText(FormatFixed(percent * 100, 1) + " %");
}

}  // namespace

REGISTER_BEHAVIOUR(CheckVersionUIForm);
REGISTER_BEHAVIOUR(LoadingUIForm);
REGISTER_BEHAVIOUR(PreloadResourcesUIForm);
REGISTER_BEHAVIOUR(UpdateResourcesUIForm);
REGISTER_BEHAVIOUR(AutoFillAdaptationUIForm);

void WaitingPanel::ShowOrHide(bool visible) {
    ShowOrHideUpdateProgress(visible);
    // Stopping first keeps a repeated show from running two animations on the same text, and ends
    // the animation on hide.
    m_dots.Stop();
    if (visible) StartRoutine(m_dots, AnimateDots());
}

Routine WaitingPanel::AnimateDots() {
    // With m_mostDots at 3 the count runs 1, 2, 3, 1. The loop has no end of its own; ShowOrHide
    // stops it through m_dots.
    for (int dots = 1;; dots = dots % m_mostDots + 1) {
        // The key is looked up on each pass, not once before the loop.
        m_txtWaitTip->SetText(LocalizeIfKey(m_key) + std::string(dots, '.'));
        co_await WaitSeconds(0.2);
    }
}

void CheckVersionUIForm::OnStart() {
    Subscribe<ShowOrHideCheckVersionEventArgs>(
        [this](const ShowOrHideCheckVersionEventArgs& e) { ShowOrHide(e.Visable); });
}

void LoadingUIForm::OnStart() {
    Subscribe<ShowOrHideLoadingUIFormEventArgs>(
        [this](const ShowOrHideLoadingUIFormEventArgs& e) { ShowOrHide(e.Visable); });
}

void PreloadResourcesUIForm::OnStart() {
    Subscribe<ShowOrHidePreloadResourcesUIFormEventArgs>([this](const ShowOrHidePreloadResourcesUIFormEventArgs& e) {
        m_goProgress->SetActive(e.Visable);
        // Cleared on show and on hide alike, so figures from an earlier run don't reappear.
        m_sliderProgress->SetValue(0);
        m_txtPercent->SetText("");
        m_txtProgress->SetText("");
        ShowOrHide(e.Visable);
    });
    Subscribe(&PreloadResourcesUIForm::OnProgress);
}

void PreloadResourcesUIForm::OnProgress(const PreloadResourcesProcessEventArgs& e) {
    const int done = e.CurrentUpdatedResourcesTotalCount, total = e.NeedUpdateResourcesTotalCount;
    ShowProgress(*m_sliderProgress, *m_txtPercent, done, total);
    m_txtProgress->SetText(Format("{0} / {1}", done, total));
    EngineLog::Info("{0}/{1}", done, total);
}

void UpdateResourcesUIForm::OnStart() {
    Subscribe<ShowOrHideUpdateResourcesUIFormEventArgs>(
        [this](const ShowOrHideUpdateResourcesUIFormEventArgs& e) { ShowOrHide(e.Visable); });
    Subscribe(&UpdateResourcesUIForm::OnProgress);
}

void UpdateResourcesUIForm::OnProgress(const UpdateResourcesProcessEventArgs& e) {
    const std::int64_t done = e.CurrentUpdatedResourcesTotalSize, total = e.NeedUpdateResourcesTotalSize;
    // The show event leaves this object alone; the first progress report turns it on.
    m_goProgress->SetActive(true);
    m_txtNeedUpdateCout->SetText(
        Format("{0}/{1}", e.CurrentUpdatedResourcesTotalCount, e.NeedUpdateResourcesTotalCount));
    m_txtNeedUpdateSize->SetText(ReducedUnit(done) + "/" + ReducedUnit(total));
    // Despite its name, m_txtUpdatedSize receives the percentage; the sizes go to the text above.
    ShowProgress(*m_sliderProgress, *m_txtUpdatedSize, done, total);
}

std::string UpdateResourcesUIForm::ReducedUnit(std::int64_t bytes) {
    const auto inUnit = [&](int shift, const char* unit) {
        // Dividing as floats keeps the fraction: 1536 bytes read 1.50 KB, while 1023 stay in whole
        // bytes.
        return FormatFixed(static_cast<float>(bytes) / static_cast<float>(1 << shift), 2) + unit;
    };
    if (bytes < 1 << 10) return ToText(bytes) + " Bytes";
    if (bytes < 1 << 20) return inUnit(10, " KB");
    return bytes < 1 << 30 ? inUnit(20, " MB") : inUnit(30, " GB");
}

void AutoFillAdaptationUIForm::ShowOrHide(bool visible) {
    EngineLog::Info("自适应:{0}", visible);
    // Only the black object is switched here; no dots are started.
    m_goBlack->SetActive(visible);
}

}  // namespace orv
