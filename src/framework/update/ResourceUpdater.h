#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "framework/Component.h"
#include "framework/update/VersionList.h"

namespace orv {

struct ResourceUpdateStartEventArgs : Event<ResourceUpdateStartEventArgs> {
    std::string Name{};
};

struct ResourceUpdateChangedEventArgs : Event<ResourceUpdateChangedEventArgs> {
    std::string Name{};
    /// The compressed bytes received so far.
    std::int64_t CurrentLength{};
};

struct ResourceUpdateSuccessEventArgs : Event<ResourceUpdateSuccessEventArgs> {
    std::string Name{};
};

/// The resource is tried again while RetryCount is below TotalRetryCount.
struct ResourceUpdateFailureEventArgs : Event<ResourceUpdateFailureEventArgs> {
    std::string Name{}, DownloadUri{}, ErrorMessage{};
    int RetryCount{}, TotalRetryCount{};
};

/// What stands between the resources on this machine and the version list.
struct ResourceCheck {
    /// Files of earlier updates that are no longer needed.
    int RemovedCount = 0;
    int UpdateCount = 0;
    std::int64_t UpdateTotalLength = 0, UpdateTotalZipLength = 0;
};

/// Keeps, in the data folder, the resources in which the server's version differs from the installed package.
///
/// Downloads are verified and set aside until all of them are there, so a failed update changes nothing that is
/// installed, and the next one takes up where it stopped. Assets are looked up in the updates only after Install.
class ResourceUpdater : public Component<ResourceUpdater> {
public:
    static constexpr int UpdateRetryCount = 3;

    using FailureCallback = std::function<void(const std::string& downloadUri, const std::string& errorMessage)>;

    ResourceUpdater();

    /// The folder on the server that holds the version list and the resources. See IsTrustedAddress.
    std::string UpdatePrefixUri;

    /// Reads the list that was stored last, and answers whether it is of that version.
    bool HasVersionList(int internalResourceVersion);
    void UpdateVersionList(VersionListDigest digest, std::function<void()> onSuccess, FailureCallback onFailure);

    /// Needs a version list.
    ResourceCheck CheckResources();
    /// Downloads what the check found lacking, and installs. It gives up at the first resource that it cannot get.
    void UpdateResources(std::function<void(bool result)> onComplete);
    /// For when nothing is left to download. A failure is logged.
    bool Install();

private:
    std::string DownloadUri(std::string_view name) const;
    std::filesystem::path SetAside(const ListedResource& resource) const;
    Routine FetchVersionList(VersionListDigest digest, std::function<void()> onSuccess, FailureCallback onFailure);
    Routine FetchResources(std::function<void(bool)> onComplete);
    Routine FetchResource(const ListedResource& resource, bool& succeeded);

    std::filesystem::path m_package, m_listFile, m_downloads, m_installed;
    std::optional<VersionList> m_list;
    std::vector<ListedResource> m_toDownload, m_toInstall;
    std::vector<std::filesystem::path> m_toRemove;
};

}  // namespace orv
