/*
 * Turns requests, which arrive as events, into saves, language switches and restarts. A save
 * request passes the checks in OnRequestSaveGameDataFileEvent, which tells the listeners and then
 * writes the settings. A language switch stores the language, asks for a save and then for a
 * restart; StartShutdown saves once more, shuts the script down and fires the event whose
 * subscriber restarts the application. The auto-save routine starts on entering the game world and
 * sends its saves through the same request.
 */
#include "shell/GameManagerComponent.h"

#include "common/Constant.h"
#include "common/MyGameEntry.h"
#include "common/Notices.h"
#include "engine/Binder.h"
#include "engine/Log.h"
#include "events/FlowEvents.h"
#include "events/ServiceEvents.h"
#include "framework/BaseComponent.h"
#include "framework/DebuggerComponent.h"
#include "framework/LocalizationComponent.h"
#include "framework/SettingComponent.h"
#include "hotfix/HotFixComponent.h"
#include "state/GameDataComponent.h"

namespace orv {
namespace {

// Sets the language for this run and its name in the settings, but writes no file; the callers see
// to the saving.
void StoreLanguage(Language language) {
    MyGameEntry::Localization->SetLanguage(language);
    MyGameEntry::Setting->SetString(Constant::Setting::Language, EnumName(language));
}

/// The debugger's own language switch. It restarts without saving the game.
class ChangeLanguageDebuggerWindow : public DebuggerWindow {
    DebuggerPage OnDraw() override {
        return {"<b>Change Language</b>",
                {{"Chinese Simplified", [] { SaveLanguage(Language::ChineseSimplified); }},
                 {"Chinese Traditional", [] { SaveLanguage(Language::ChineseTraditional); }},
                 {"English", [] { SaveLanguage(Language::English); }}}};
    }

    static void SaveLanguage(Language language) {
        StoreLanguage(language);
        // Saves the settings directly rather than by a request, so no SaveGameDataEventArgs goes
        // out from here.
        MyGameEntry::Setting->Save();
        MyGameEntry::Base->Restart();
    }
};

// Asserts are dropped, exceptions count as errors, and what is neither an error nor a warning is
// logged as information. Each line becomes an entry of its own.
void OnRequestPrintLogEvent(const RequestPrintLogEventArgs& e) {
    if (e.PrintType == LogType::Assert) return;
    const bool isError = e.PrintType == LogType::Error || e.PrintType == LogType::Exception;
    const LogLevel level = isError                           ? LogLevel::Error
                           : e.PrintType == LogType::Warning ? LogLevel::Warning
                                                             : LogLevel::Info;
    for (const std::string& line : e.Log) WriteLog(LogChannel::Engine, level, line);
}

}  // namespace

REGISTER_BEHAVIOUR(GameManagerComponent);

void GameManagerComponent::OnStart() {
    Subscribe(&GameManagerComponent::OnRequestSaveGameDataFileEvent);
    Subscribe(&GameManagerComponent::OnRequestSwitchLanguageEvent);
    Subscribe<EnterGameWorldEventArgs>([this] {
        StartRoutine(m_corAutoSave, ExcuteAutoSaveGameData());
        // Time away counts from an answer that came in the world, and a first visit may end before the first cycle.
        if (MyGameEntry::MyGameData->LastGameTime().value_or("").empty()) GetServerTime(true, false, false);
    });
    Subscribe<RequestShutdownRestartEventArgs>(&GameManagerComponent::StartShutdown);
    Subscribe<ShutdownRestartEventArgs>([] { MyGameEntry::Base->Restart(); });
    Subscribe<RequestPrintLogEventArgs>([](const RequestPrintLogEventArgs& e) { OnRequestPrintLogEvent(e); });
    MyGameEntry::Debugger->RegisterDebuggerWindow("Language", std::make_unique<ChangeLanguageDebuggerWindow>());
    StartForms();
    StartRemote();
}

void GameManagerComponent::OnRequestSaveGameDataFileEvent(const RequestSaveGameDataFileEventArgs& e) {
    if (!MyGameEntry::MyGameData->IsFinishedGameData()) return;
    // Several requests in one frame lead to one save unless RepeatSave is set. The first request
    // passes because m_lastSaveFrame is still empty.
    const bool carriedOut = e.RepeatSave || m_lastSaveFrame != Time::FrameCount();
    if (IsGM()) EngineLog::Info("请求保存游戏数据文件事件：{0},{1}", carriedOut, e.Label);
    if (!carriedOut) return;
    m_lastSaveFrame = Time::FrameCount();
    Fire<SaveGameDataEventArgs>();
    // With saving switched off the event above has still gone out, but nothing is written and no
    // tip appears.
    if (SettingComponent::EnableSaveData && !MyGameEntry::Setting->Save())
        ShowTip(MyGameEntry::Setting->IsTooLarge() ? "SaveTooLarge" : "SaveFailed");
}

Routine GameManagerComponent::ExcuteAutoSaveGameData() {
    for (;;) {
        co_await WaitSeconds(AutoSaveGameDataCDTime);
        // Asked before the second wait, so that an answer has a moment to arrive before the save.
        // With the default times a cycle takes 298 + 2 = 300 seconds.
        GetServerTime(true, true, true);
        co_await WaitSeconds(AutoSaveGameDataDelayTime);

        GameDataComponent& game = *MyGameEntry::MyGameData;
        // Skips this save only; the next attempt comes after a full cycle.
        if (!game.IsFinishedGameData() || !game.IsEnterGameWorld()) continue;
        Fire<WillStartAutoSaveGameDataEventArgs>();
        Fire<RequestSaveGameDataFileEventArgs>(false, "处理自动保存游戏数据");
        // The upload is told not to save the file, as the request just above has asked for that.
        if (game.AutoUploadArchive())
            Fire<RequestUploadArchivesEventArgs>(/*SaveGameDataFile*/ false, /*AutoUpload*/ true);
    }
}

void GameManagerComponent::StartShutdown() {
    // What has been played since the last save is kept, as at quitting. A restore has stopped saving, so the file that
    // it wrote stays as it is.
    Fire<RequestSaveGameDataFileEventArgs>(true, "重启前保存游戏数据");
    // A script that fails must not hold up the restart.
    Guard([] { MyGameEntry::MyHotFix->ShutDown(); });
    Fire<ShutdownRestartEventArgs>();
}

void GameManagerComponent::OnRequestSwitchLanguageEvent(const RequestSwitchLanguageEventArgs& e) {
    // Choosing the current language again must not cost the player a restart.
    if (e.Value == MyGameEntry::Localization->GetLanguage()) return;
    StoreLanguage(e.Value);
    // RepeatSave is true so that an earlier save in this frame, made before the language was
    // stored, does not suppress this one.
    Fire<RequestSaveGameDataFileEventArgs>(true, "请求切换语言事件");
    Fire<RequestShutdownRestartEventArgs>();
}

}  // namespace orv
