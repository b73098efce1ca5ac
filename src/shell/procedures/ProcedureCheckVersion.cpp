/*
 * Fetches the version record, points the resource updater at the matching address and decides
 * whether the game may go on. The request's answer is parsed into the static `CurrentVersionInfo`,
 * and `ActOnRecord` then goes on directly or asks the player first. Going on means
 * `UpdateVersion`, which makes sure that the version list is current and sets a flag; `OnUpdate`
 * sees the flag and enters ProcedureUpdateResource. A failed request or an unreadable record leads
 * to a notice whose button sends the request again.
 */
#include "shell/procedures/ProcedureCheckVersion.h"

#include "common/MyGameEntry.h"
#include "engine/BuildSettings.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "events/FlowEvents.h"
#include "framework/BaseComponent.h"
#include "framework/DebuggerComponent.h"
#include "framework/Json.h"
#include "framework/Localize.h"
#include "framework/WebRequestComponent.h"
#include "framework/update/ResourceUpdater.h"
#include "shell/BuiltinDataComponent.h"
#include "shell/MessageBoxUIForm.h"
#include "shell/procedures/ProcedureUpdateResource.h"

namespace orv {
namespace {

// Accepts exactly three whole numbers: "1.4.2" gives {1, 4, 2}, while "1.4" and "1.4.x" give
// nothing.
std::optional<std::vector<int>> ParseVersion(std::string_view text) {
    std::vector<int> parts;
    for (const std::string_view piece : Split(text, '.')) {
        const auto part = ParseInt(piece);
        if (!part) return std::nullopt;
        parts.push_back(*part);
    }
    return parts.size() == 3 ? std::optional(parts) : std::nullopt;
}

// Joins the build's three resource version parts and the record's internal version: "1.0.3" with
// 27 gives "1_0_3_27". A build version without exactly three parts gives an empty name.
std::string GetResourceVersionName(const BuildInfo& build, const VersionInfo& record) {
    const auto parts = Split(build.GameResourcesVersion, '.');
    if (parts.size() != 3) return "";
    return Format("{0}_{1}_{2}_{3}", parts[0], parts[1], parts[2], record.InternalResourceVersion);
}

const char* GetPlatform() { return "Android"; }

// Unlike `ShowNotice`, this takes an action for both answers.
void Ask(std::string title, std::string message, std::function<void()> onConfirm, std::function<void()> onCancel) {
    MessageBoxUIForm::Instance().AddMessageBoxDataAndShow({2, title, message, onConfirm, onCancel});
}

}  // namespace

// Empty until a response has been parsed, and empty again after one that cannot be. The reference
// is to the static member, so a holder sees later records too.
const std::optional<VersionInfo>& CurrentVersionInfo() { return ProcedureCheckVersion::CurrentVersionInfo; }

// The parts are compared as numbers from left to right, so 1.9.0 is older than 1.10.0, which a
// comparison of the texts would get wrong. If either version cannot be parsed, the result is Null
// and the player is asked.
ApplicationVersionStatus ProcedureCheckVersion::CheckApplicationVersion(std::string_view latest,
                                                                        std::string_view installed) {
    using enum ApplicationVersionStatus;
    const auto theirs = ParseVersion(latest), ours = ParseVersion(installed);
    if (theirs && ours) return ours == theirs ? VersionIsUpdated : ours < theirs ? VersionNeedUpdate : VersionOverStep;
    EngineLog::Info("检查应用程序版本状态:{0}", Null);
    return Null;
}

std::string ProcedureCheckVersion::GetUpdatePrefix(const BuildInfo& build, const VersionInfo& record) {
    const std::string prefix = ReplaceAll(
        Format("{0}/{1}/{2}", record.GameResourcesUpdateUrl, GetResourceVersionName(build, record), GetPlatform()),
        "\\", "/");
    return prefix.find("://") != prefix.npos || prefix.starts_with("local:") ? prefix : "file:///" + prefix;
}

void ProcedureCheckVersion::OnEnter() {
    // Cleared on each entry, or a flag left from an earlier pass would skip the check.
    m_LatestVersionComplete = false;
    Subscribe(&ProcedureCheckVersion::OnWebRequestSuccess);
    Subscribe<WebRequestFailureEventArgs>(
        [this](const WebRequestFailureEventArgs& e) { OnRequestFailed(e.ErrorMessage); });
    FireQueued<ShowOrHideCheckVersionEventArgs>(true);
    if (IsReachable(MyGameEntry::BuiltinData->CurrentPlatFormURL())) return RequestVersion();
    // Confirming sends the request without testing the connection again; if that fails, the
    // failure notice takes over.
    ShowNotice("Please check your network connection", "Please check your network connection or reboot the app",
               [this] { RequestVersion(); });
}

void ProcedureCheckVersion::OnUpdate(float, float) {
    // The one place that moves on, whether the version list was already there or had to be
    // downloaded.
    if (m_LatestVersionComplete) ChangeState<ProcedureUpdateResource>();
}

void ProcedureCheckVersion::OnLeave(bool) { FireQueued<ShowOrHideCheckVersionEventArgs>(false); }

void ProcedureCheckVersion::RequestVersion() {
    const std::string url = MyGameEntry::BuiltinData->CurrentPlatFormURL();
    // An address that does not pass is never requested. It takes the path of a failed request, so
    // the player still gets a notice.
    if (!IsTrustedAddress(url)) return OnRequestFailed(Format("The version record needs https, not '{0}'.", url));
    MyGameEntry::WebRequest->AddWebRequest(url, this);
}

void ProcedureCheckVersion::OnRequestFailed(const std::string& errorMessage) {
    EngineLog::Error("{0}", errorMessage);
    ShowNotice("Network request failed", "Please check your network connection or reboot the app",
               [this] { RequestVersion(); });
    Log::Warning("Check version failure.");
}

void ProcedureCheckVersion::OnWebRequestSuccess(const WebRequestSuccessEventArgs& e) {
    // The event is not tied to one request, so the address tells whether this is the answer to the
    // version request.
    if (e.WebRequestUri != MyGameEntry::BuiltinData->CurrentPlatFormURL()) return EngineLog::Error("请求错误");
    CurrentVersionInfo = TryFromJson<VersionInfo>(e.Response.Body);
    if (!CurrentVersionInfo) return OnRequestFailed("Parse VersionInfo failure.");

    const VersionInfo& record = *CurrentVersionInfo;
    MyGameEntry::Debugger->SetActiveWindow(record.DebugMode);
    Log::Info("Latest game version is '{0}', local game version is '{1}'.", record.LatestGameVersion,
              BuildSettings::Version);
    ResourceUpdater& updater = ResourceUpdater::Instance();
    // Must be set before `ActOnRecord`, which can go straight on to downloading the version list.
    updater.UpdatePrefixUri = GetUpdatePrefix(MyGameEntry::BuiltinData->GetBuildInfo().value(), record);
    EngineLog::Info("更新资源地址:{0}", updater.UpdatePrefixUri);
    CurrentApplicationVersionStatus = CheckApplicationVersion(record.LatestGameVersion, BuildSettings::Version);
    ActOnRecord(record);
}

// A forced update is handled before the version status is looked at, so it stops even an app that
// is up to date. The download address is copied into its callback, which runs only when the player
// answers.
void ProcedureCheckVersion::ActOnRecord(const VersionInfo& record) {
    const auto goOn = [this] { UpdateVersion(); };
    const auto download = [url = record.ApplicationDownLoadUrl] { Device::OpenURL(url); };
    if (record.ForceGameUpdate) {
        // Translated here, because the text is no longer a dictionary key once the record's tip is
        // joined to it.
        const std::string text = Localize("Force Update! Tap confirm to continue or tap cancel to exit the app.");
        return Ask("Force Update!", text + "\n" + record.UpdateTip, download, Quit);
    }
    EngineLog::Info("当前应用版本状态:{0}", CurrentApplicationVersionStatus);
    switch (CurrentApplicationVersionStatus) {
        case ApplicationVersionStatus::VersionIsUpdated: return goOn();
        case ApplicationVersionStatus::Null:
            return Ask("Cannot recognize version status",
                       "Cannot recognize version status. Tap Confirm to continue or tap Cancel to exit", goOn, Quit);
        // Here Cancel goes on with the installed app, where a forced update would quit. Confirm
        // only opens the download address: the flag stays unset, so the procedure does not move
        // on.
        case ApplicationVersionStatus::VersionNeedUpdate:
            return Ask("Need to update app",
                       "Outdated version, please download the latest app installation package to update", download,
                       goOn);
        case ApplicationVersionStatus::VersionOverStep:
            return Ask("Ahead of current version!",
                       "Ahead of current version! Tap Confirm to continue or tap Cancel to exit the app", goOn, Quit);
    }
}

// Needs a parsed record, which `ActOnRecord` has by the time it calls this or hands it to a
// dialog. If the updater already has the list for the record's internal version, nothing is
// downloaded and the next update moves on. Otherwise the flag stays false until the success
// callback; a failure leaves it so and offers a restart instead of another try.
void ProcedureCheckVersion::UpdateVersion() {
    const VersionInfo& record = CurrentVersionInfo.value();
    ResourceUpdater& updater = ResourceUpdater::Instance();
    m_LatestVersionComplete = updater.HasVersionList(record.InternalResourceVersion);
    if (m_LatestVersionComplete) return EngineLog::Info("内部版本无变化");

    EngineLog::Info("内部版本有变化");
    updater.UpdateVersionList(
        {record.VersionListLength, record.VersionListHashCode, record.VersionListZipLength,
         record.VersionListZipHashCode},
        [this] {
            m_LatestVersionComplete = true;
            EngineLog::Info("版本列表更新成功");
        },
        [](const std::string& downloadUri, const std::string& errorMessage) {
            ShowNotice("Failed to update resource list",
                       "Failed to update resource list, please check your internet connection.",
                       [] { MyGameEntry::Base->Restart(); });
            EngineLog::Error("版本列表更新失败:{0}:{1}", downloadUri, errorMessage);
        });
}

}  // namespace orv
