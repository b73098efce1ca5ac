#pragma once

#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "engine/Binder.h"
#include "events/ServiceEvents.h"
#include "framework/Component.h"

namespace orv {

class ObjectStore;

/// Keeps a copy of the save in an object store, under the player's id: checks for it, uploads it and restores it.
class CosServerComponent : public Component<CosServerComponent> {
public:
    bool HasArchive() const { return ExisMainArchive == true; }
    /// False during the cool-down that follows an upload by hand.
    bool AllowUploadArchive() const;

    std::string OSSPlayerMainArchiveFullName() const;
    /// The object's key.
    std::string ArchiveBucketPath() const;
    std::string ArchiveDownLoadURL() const;
    std::filesystem::path MainArchiveFilePath() const;
    std::filesystem::path MainArchiveFileCopyPath() const;

    int GetTodayDownLoadArchivesCount();
    void SetTodayDownLoadArchivesCount(int count);

    BIND_MEMBERS(Behaviour, WhenCheckOssFailMaxRetryCount)

    /// What the last successful check found.
    std::optional<bool> ExisMainArchive;
    /// Whether the last check succeeded.
    std::optional<bool> CheckMainArchiveResult;
    bool IsUpLoadMainArchive = false;
    bool IsDownLoadMainArchive = false;
    bool IsCheckingMainArchive = false;
    /// The attempts of one check, the first included.
    int WhenCheckOssFailMaxRetryCount = 1;

protected:
    void OnStart() override;

private:
    void InitAllData();
    void CheckArchive();
    Routine CheckMainArchives();

    void OnRequestUploadArchivesEvent(const RequestUploadArchivesEventArgs& e);
    Routine StartUploadMainArchiveAsync(bool automatic);
    static void FailUpload(const std::string& reason);
    void OnUpLoadArchiveSuccessEvent(const UpLoadArchiveSuccessEventArgs& e);

    void DownLoadMainArchive();
    Routine ExcuteDownLoadMainArchive();
    void OnDownLoadMainArchiveSuccessEvent(const DownLoadArchiveSuccessEventArgs& e);
    static void FailDownload(const std::string& reason);
    void OnDownLoadArchiveFailEvent();

    std::shared_ptr<const ObjectStore> MyCos;
    double m_cachedUploadArchiveTime = std::numeric_limits<float>::lowest();
};

}  // namespace orv
