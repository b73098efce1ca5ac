/*
 * Moves one save file between the disk and an object store, with events between the steps.
 * InitAllData makes MyCos, which the checks and transfers need. A check sets ExisMainArchive, and
 * only a found archive opens the download. An upload copies the local file and sends it; a
 * download tests the answer, and the handler of its success event then replaces the local save and
 * asks for a restart. A flag for each of the three keeps a second one from starting beside it, and
 * the handlers here turn the result events into tips.
 */
#include "services/CosServerComponent.h"

#include <cmath>

#include "common/MyGameEntry.h"
#include "common/Notices.h"
#include "data/DataTableCacheComponent.h"
#include "engine/Log.h"
#include "events/FlowEvents.h"
#include "framework/ConfigFile.h"
#include "framework/Preferences.h"
#include "framework/SettingComponent.h"
#include "framework/WebRequestComponent.h"
#include "services/ServiceSupport.h"
#include "services/TapSDKComponent.h"
#include "services/providers/ObjectStore.h"
#include "shell/GameManagerComponent.h"

namespace orv {
namespace {

constexpr char DownloadCountKey[] = "DownLoadArchivesCount";
constexpr int StatusOk = 200;

// Needs the server table loaded, as the pointer is followed without a test for null.
const DRServerConfig& ServerConfig() { return *MyGameEntry::MyDataTable->ServerConfig; }
int UploadCoolDown() { return MyGameEntry::MyDataTable->GameConfig->UploadArchiveCDTime; }

/// As in 2031-03-10.
std::string Today() {
    const std::string now = WallClock::ToIso(WallClock::Now());
    return now.substr(0, now.find('T'));
}

// Midnight is appended so that the ISO parser can judge a bare date: "2031-03-10" passes, "abc"
// does not.
bool IsDate(std::string_view text) { return WallClock::ParseIso(std::string(text) + "T00:00:00").has_value(); }

void LogProgress(std::size_t done, std::size_t total) {
    // Keeps two decimals: 1 of 3 gives 3333.33, rounded to 3333 and logged as 33.33. A total of 0
    // logs nothing, which also avoids the division by zero.
    if (total > 0) EngineLog::Info("上传存档 progress = {0}%", std::round(done * 10000.0 / total) / 100);
}

}  // namespace

REGISTER_BEHAVIOUR(CosServerComponent);

void CosServerComponent::OnStart() {
    Subscribe<ReadyInitGameDataEventArgs>(&CosServerComponent::InitAllData);

    Subscribe<RequestCheckArchiveEventArgs>(&CosServerComponent::CheckArchive);
    Subscribe<TapLoginSuccessEventArgs>([this] {
        EngineLog::Info("Tap登录成功事件");
        CheckArchive();
    });
    Subscribe<TapLoginFailEventArgs>([] { EngineLog::Info("Tap登录失败事件"); });
    Subscribe<CheckCOSArchiveFinishedEventArgs>([] { ShowTip("CheckArchiveFinished"); });
    Subscribe<CheckCOSArchiveFailEventArgs>([] { ShowTip("CheckArchiveFail"); });

    Subscribe(&CosServerComponent::OnRequestUploadArchivesEvent);
    Subscribe(&CosServerComponent::OnUpLoadArchiveSuccessEvent);
    Subscribe<UpLoadArchiveFailEventArgs>([] { ShowTip("UploadArchiveFail"); });

    Subscribe<RequestDownloadArchivesEventArgs>(&CosServerComponent::DownLoadMainArchive);
    Subscribe(&CosServerComponent::OnDownLoadMainArchiveSuccessEvent);
    Subscribe<DownLoadArchiveFailEventArgs>(&CosServerComponent::OnDownLoadArchiveFailEvent);
}

void CosServerComponent::InitAllData() {
    const DRServerConfig& table = ServerConfig();
    // The values of the server table go in as the defaults of the section.
    const auto settings =
        ReadConfigSection<ObjectStoreSettings>("ObjectStore", {.Folder = Services::DataFolder() / "Store",
                                                               .Bucket = table.COSBucket,
                                                               .Region = table.COSRegion,
                                                               .AccessKeyId = table.COSScretId,
                                                               .SecretKey = table.COSSecretKey});
    MyGameEntry::WebRequest->Mount(ObjectStore::MountName, settings.Folder, LocalServer::Access::ReadWrite);
    MyCos = std::make_shared<ObjectStore>(settings);
}

std::string CosServerComponent::OSSPlayerMainArchiveFullName() const {
    // User "42" gives "Orvanthe_42.dat". The name follows the present login, so the key built from
    // it may change while a request is under way.
    return "Orvanthe_" + MyGameEntry::MyTap->UserID() + ".dat";
}

std::string CosServerComponent::ArchiveBucketPath() const {
    return Services::FormatPath(ServerConfig().ArchiveBucketPath, OSSPlayerMainArchiveFullName());
}

std::string CosServerComponent::ArchiveDownLoadURL() const {
    const ObjectStoreSettings& store = MyCos->Settings();
    // With an Endpoint and no ArchiveURL, the store makes the address from the object's key.
    // Otherwise the file name is put into a pattern, the settings' own or, when that is empty, the
    // table's. The name is percent-encoded there, as it becomes part of a URL.
    if (store.ArchiveURL.empty() && !store.Endpoint.empty()) return MyCos->AddressOf(ArchiveBucketPath());
    return Services::FormatPath(store.ArchiveURL.empty() ? ServerConfig().ArchiveURL : store.ArchiveURL,
                                PercentEncode(OSSPlayerMainArchiveFullName()));
}

std::filesystem::path CosServerComponent::MainArchiveFilePath() const { return MyGameEntry::Setting->FilePath(); }

std::filesystem::path CosServerComponent::MainArchiveFileCopyPath() const {
    return Services::DataFolder() / "ArchiveUploadBackUp.dat";
}

void CosServerComponent::CheckArchive() {
    // The exchange sets the flag and returns its old value, so a request during a check starts
    // nothing. MyCos is tested first: without a store the flag stays false, and a later request
    // can still start a check.
    if (MyCos && !std::exchange(IsCheckingMainArchive, true)) StartRoutine(CheckMainArchives());
}

Routine CosServerComponent::CheckMainArchives() {
    // Counts for the whole check: 1 means a single attempt, 3 means up to two repeats. A round
    // dropped because the player changed does not use one up.
    int attemptsLeft = WhenCheckOssFailMaxRetryCount;
    while (IsCheckingMainArchive) {
        // Built anew in each round, so that the next one asks for the player of that moment.
        const std::string key = ArchiveBucketPath();
        const WebCall call = MyGameEntry::WebRequest->Send(MyCos->ExistsRequest(key));
        co_await call.Done();
        // The player has changed meanwhile, and the request for the new one's check was dropped.
        if (key != ArchiveBucketPath()) continue;

        // None means that the request gave no usable answer and may be repeated. False is a valid
        // answer: the player has no archive.
        const std::optional<bool> exists = ObjectStore::Exists(call.Response());
        if (!exists && --attemptsLeft > 0) continue;
        // Ends the loop, and is cleared before the events so that their handlers can ask for a new
        // check.
        IsCheckingMainArchive = false;
        CheckMainArchiveResult = exists.has_value();
        if (exists) {
            ExisMainArchive = exists;
            FireQueued<CheckCOSArchiveFinishedEventArgs>();
        } else {
            FireQueued(CheckCOSArchiveFailEventArgs::Create(call.Response().Error + "\n堆栈跟踪：\n"));
        }
    }
}

bool CosServerComponent::AllowUploadArchive() const {
    // The stored time starts at the lowest float, so the first upload has no cool-down to wait
    // for.
    return Time::HasPassed(m_cachedUploadArchiveTime, UploadCoolDown()) || MyGameEntry::MyGameManager->IsGM();
}

void CosServerComponent::OnRequestUploadArchivesEvent(const RequestUploadArchivesEventArgs& e) {
    if (!AllowUploadArchive()) {
        // With an upload at 100, a cool-down of 60 and the clock at 147.4, 12.6 seconds are left
        // and the tip says 13.
        const double secondsLeft = m_cachedUploadArchiveTime + UploadCoolDown() - Time::Now();
        return ShowTip("UploadArchiveCDTime", UploadCoolDown(), ToInt(std::nearbyint(secondsLeft)));
    }
    // Comes before the upload starts, as that reads the save from the disk.
    if (e.SaveGameDataFile) Fire<RequestSaveGameDataFileEventArgs>(true, "请求上传主存档");
    // A request during an upload can still save the game, but it starts no second transfer.
    if (!IsUpLoadMainArchive) StartRoutine(StartUploadMainArchiveAsync(e.AutoUpload));
}

Routine CosServerComponent::StartUploadMainArchiveAsync(bool automatic) {
    std::error_code error;
    const auto archive = ReadDataFile(MainArchiveFilePath(), error);
    // A missing save ends with a log line alone; the failures below also fire
    // UpLoadArchiveFailEventArgs.
    if (error == std::errc::no_such_file_or_directory) {
        co_return Services::LogFailure("不存在路径：" + MainArchiveFilePath().string());
    }
    Services::QueueLog("开始上传存档：   " + MyCos->Settings().Bucket + "   " + ArchiveBucketPath());
    // The copy holds the same bytes that are sent, and each upload replaces the one before. The
    // variable error is used again, so the next line covers both a failed read and a failed write.
    if (archive) error = WriteFileAtomically(MainArchiveFileCopyPath(), *archive);
    if (!archive || error) co_return FailUpload(error.message());

    IsUpLoadMainArchive = true;
    WebRequest request = MyCos->UploadRequest(ArchiveBucketPath(), *archive);
    request.OnProgress = LogProgress;
    const WebCall call = MyGameEntry::WebRequest->Send(std::move(request));
    co_await call.Done();
    // Cleared before the answer is judged, so that a failed upload does not block the next one.
    IsUpLoadMainArchive = false;
    if (!call.Response().Succeeded()) co_return FailUpload(call.Response().Error);
    Fire<UpLoadArchiveSuccessEventArgs>(automatic);
}

void CosServerComponent::FailUpload(const std::string& reason) {
    Services::LogFailure("上传主存档异常：" + reason);
    Fire<UpLoadArchiveFailEventArgs>();
}

void CosServerComponent::OnUpLoadArchiveSuccessEvent(const UpLoadArchiveSuccessEventArgs& e) {
    // An automatic upload is held back by a running cool-down but starts none, so it does not
    // delay the player's next upload by hand.
    if (!e.AutoLoad) m_cachedUploadArchiveTime = Time::Now();
    ShowTip("UploadArchiveSuccess");
}

void CosServerComponent::DownLoadMainArchive() {
    // Returns silently when no check has succeeded yet, just as when the last one found no
    // archive.
    if (!IsDownLoadMainArchive && HasArchive()) StartRoutine(ExcuteDownLoadMainArchive());
}

Routine CosServerComponent::ExcuteDownLoadMainArchive() {
    IsDownLoadMainArchive = true;
    Fire<WillStartDownLoadArchivesEventArgs>();
    // Kept from before the wait, so that a failure names the address that was really asked.
    const std::string address = ArchiveDownLoadURL();
    const WebCall call = MyGameEntry::WebRequest->Send(MyCos->DownloadRequest(address));
    co_await call.Done();
    IsDownLoadMainArchive = false;

    const WebResponse& response = call.Response();
    if (response.Status != StatusOk) co_return FailDownload(response.Error + "\n" + address);
    // Tested before the disk is touched: a page of text sent with status 200 ends here, and the
    // local save stays as it was.
    if (!MyGameEntry::Setting->CanLoad(response.Body)) {
        co_return FailDownload("The answer is not a save that this game can read.\n" + address);
    }
    Fire(DownLoadArchiveSuccessEventArgs::Create(response.Body));
}

void CosServerComponent::OnDownLoadMainArchiveSuccessEvent(const DownLoadArchiveSuccessEventArgs& e) {
    const std::string* archive = e.UserData.As<std::string>();
    if (!archive) return;
    // What is saved on the way to the restart would overwrite the restored file.
    SettingComponent::EnableSaveData = false;
    // The save that the restore replaces stays beside it, as the copies of repaired saves do.
    std::error_code error;
    const auto local = ReadDataFile(MainArchiveFilePath(), error);
    const auto copy = local ? MyGameEntry::Setting->KeepDatedCopy(*local, error) : std::nullopt;
    // A missing local save is no obstacle, as there is nothing to keep. After any other error in
    // reading or copying, the restore stops before it overwrites the file.
    if (error && error != std::errc::no_such_file_or_directory) {
        return FailDownload(error.message() + "\n" + MainArchiveFilePath().string());
    }
    // A failure leads through FailDownload to the handler that allows saving again. After a
    // success saving stays off up to the restart.
    if ((error = WriteFileAtomically(MainArchiveFilePath(), *archive))) {
        return FailDownload(error.message() + "\n" + MainArchiveFilePath().string());
    }
    if (copy) EngineLog::Info("The save that the restore replaced is '{0}'.", copy->string());
    Fire<RequestShutdownRestartEventArgs>();
}

void CosServerComponent::FailDownload(const std::string& reason) {
    Services::LogFailure(reason);
    Fire<DownLoadArchiveFailEventArgs>();
}

void CosServerComponent::OnDownLoadArchiveFailEvent() {
    // Takes back what the restore switched off. Failures of the request itself come here too,
    // before any restore has begun.
    SettingComponent::EnableSaveData = true;
    ShowTip("DownLoadArchiveFail");
}

// The entry looks like "2031-03-10_2", which gives 2 on that day. An empty entry or one of another
// day is replaced by a 0 for today. One that cannot be read gives 0 and stays as it is.
int CosServerComponent::GetTodayDownLoadArchivesCount() {
    const std::string stored = Preferences::Instance().GetString(DownloadCountKey);
    if (!stored.empty()) {
        const auto parts = Split(stored, '_');
        const std::optional<int> count = parts.size() > 1 ? ParseInt(parts[1]) : std::nullopt;
        if (!count || !IsDate(parts[0])) return 0;
        if (parts[0] == Today()) return *count;
    }
    SetTodayDownLoadArchivesCount(0);
    return 0;
}

void CosServerComponent::SetTodayDownLoadArchivesCount(int count) {
    Preferences::Instance().SetString(DownloadCountKey, Format("{0}_{1}", Today(), count));
}

}  // namespace orv
