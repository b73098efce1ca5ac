/*
 * Compares the assets on disk with a version list, downloads those that differ and installs them
 * together. A stored or fetched list fills m_list, CheckResources sorts its entries into
 * m_toDownload, m_toInstall and m_toRemove, FetchResources works through the first, and Install
 * through the other two. CheckResources therefore has to run after a list was accepted and before
 * UpdateResources or Install. Both kinds of download go through one routine, which hands failures
 * back as text, where empty text means success.
 */
#include "framework/update/ResourceUpdater.h"

#include <set>

#include "engine/Assets.h"
#include "engine/Containers.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "framework/Application.h"
#include "framework/Files.h"
#include "framework/WebRequestComponent.h"

namespace orv {
namespace {

namespace fs = std::filesystem;

bool Holds(const fs::path& file, const ListedResource& resource) {
    // A larger file is not the resource, and need not be read to know it.
    std::error_code error;
    const auto content = ReadDataFile(file, error, std::max(resource.Length, 0));
    return content && resource.Matches(*content);
}

// Turns the error code into an exception. Download catches it around `use`, and Install runs under
// Guard.
void Write(const fs::path& file, std::string_view content) {
    if (const auto error = WriteFileAtomically(file, content)) {
        Fail("Can not write '{0}': {1}.", file.string(), error.message());
    }
}

/// Downloads at most `length` bytes and hands them to `use`. Leaves in `error` why that, or `use`, failed.
Routine Download(WebRequest request, int length, std::function<void(const std::string&)> use, std::string& error) {
    constexpr float SlowestBytesPerSecond = 10'000;
    if (!IsTrustedAddress(request.Url)) {
        error = "Updates need an https address.";
        co_return;
    }
    // Leaves room for an error page, whose status says more than its size.
    request.MaxResponseBytes = std::max(length, 1 << 16);
    // A download of 5,000,000 bytes gets 500 seconds more. The request is a copy, so the extra
    // time does not add up over retries.
    request.TimeoutSeconds += length / SlowestBytesPerSecond;
    const WebCall call = WebRequestComponent::Instance().Send(std::move(request));
    co_await call.Done();
    error = call.Response().Error;
    try {
        if (call.Response().Succeeded()) use(call.Response().Body);
    } catch (const Error& problem) {
        error = problem.what();
    }
}

}  // namespace

ResourceUpdater::ResourceUpdater() {
    const LaunchOptions& options = Application::Instance().Options();
    m_package = options.PackageFolder;
    m_listFile = options.DataFolder / "Resources/VersionList.json";
    m_downloads = options.DataFolder / "Resources/Downloads";
    m_installed = options.DataFolder / "Resources/Installed";
}

std::string ResourceUpdater::DownloadUri(std::string_view name) const {
    return Format("{0}/{1}", UpdatePrefixUri, name);
}

// Named by content, so a download of an earlier attempt is found again, and one of another version
// is never mistaken for it.
fs::path ResourceUpdater::SetAside(const ListedResource& resource) const { return m_downloads / resource.Sha256; }

bool ResourceUpdater::HasVersionList(int internalResourceVersion) {
    try {
        m_list = VersionList::Parse(ReadDataFile(m_listFile).value_or(""));
    } catch (const Error&) {
        m_list.reset();
    }
    // A list of another version stays in m_list although the answer is false.
    return m_list && m_list->InternalResourceVersion == internalResourceVersion;
}

void ResourceUpdater::UpdateVersionList(VersionListDigest digest, std::function<void()> onSuccess,
                                        FailureCallback onFailure) {
    StartRoutine(FetchVersionList(digest, std::move(onSuccess), std::move(onFailure)));
}

Routine ResourceUpdater::FetchVersionList(VersionListDigest digest, std::function<void()> onSuccess,
                                          FailureCallback onFailure) {
    const WebRequest request{.Url = DownloadUri(VersionList::RemoteName)};
    // Parses before it writes, so a list that Parse refuses never replaces the stored one. The
    // captured references stay valid because this routine waits for Download to end.
    const auto store = [&](const std::string& download) {
        const std::string json = digest.Unpack(download);
        m_list = VersionList::Parse(json);
        Write(m_listFile, json);
    };
    std::string error;
    try {
        // The digest's lengths have not been checked yet, and ZipLength is about to become the
        // download limit.
        CheckLengths(digest.ZipLength, digest.Length);
    } catch (const Error& problem) {
        co_return onFailure(request.Url, problem.what());
    }
    co_await Download(request, digest.ZipLength, store, error);
    error.empty() ? onSuccess() : onFailure(request.Url, error);
}

ResourceCheck ResourceUpdater::CheckResources() {
    ResourceCheck check;
    m_toDownload.clear();
    m_toInstall.clear();
    m_toRemove.clear();
    std::set<fs::path> wanted;
    for (const ListedResource& resource : m_list.value().Resources) {
        // The package's own copy will do, so the name is not wanted among the updates, and a copy
        // left there by an earlier update ends up in m_toRemove.
        if (Holds(m_package / resource.Name, resource)) continue;
        wanted.insert(m_installed / resource.Name);
        if (Holds(m_installed / resource.Name, resource)) continue;
        // Noted before the look at the downloads: if three resources differ and one is already set
        // aside, three are to be installed but UpdateCount is 2. A count of 0 can thus still leave
        // work for Install.
        m_toInstall.push_back(resource);
        if (Holds(SetAside(resource), resource)) continue;
        m_toDownload.push_back(resource);
        check.UpdateTotalLength += resource.Length;
        check.UpdateTotalZipLength += resource.ZipLength;
    }
    // With an error code, a folder that does not exist yet gives an empty walk instead of an
    // exception.
    std::error_code absent;
    for (const auto& entry : fs::recursive_directory_iterator(m_installed, absent)) {
        if (!entry.is_directory() && !wanted.contains(entry.path())) m_toRemove.push_back(entry.path());
    }
    check.UpdateCount = Count(m_toDownload);
    check.RemovedCount = Count(m_toRemove);
    return check;
}

void ResourceUpdater::UpdateResources(std::function<void(bool)> onComplete) {
    StartRoutine(FetchResources(std::move(onComplete)));
}

Routine ResourceUpdater::FetchResources(std::function<void(bool)> onComplete) {
    bool succeeded = true;
    // The loop holds references into m_toDownload while it waits, so CheckResources, which clears
    // that list, must not run before onComplete. After a failure the remaining entries are passed
    // over.
    for (const ListedResource& resource : m_toDownload) {
        if (succeeded) co_await FetchResource(resource, succeeded);
    }
    onComplete(succeeded && Install());
}

Routine ResourceUpdater::FetchResource(const ListedResource& resource, bool& succeeded) {
    const auto report = [&](std::size_t received, std::size_t) {
        Fire<ResourceUpdateChangedEventArgs>(resource.Name, received);
    };
    const auto setAside = [&](const std::string& download) { Write(SetAside(resource), resource.Unpack(download)); };
    const WebRequest request{.Url = DownloadUri(resource.Sha256 + ".dat"), .OnProgress = report};
    // With UpdateRetryCount at 3 there are four attempts, numbered 0 to 3. `succeeded` keeps the
    // outcome of the last one.
    for (int retry = 0; retry <= UpdateRetryCount; ++retry) {
        Fire<ResourceUpdateStartEventArgs>(resource.Name);
        std::string error;
        co_await Download(request, resource.ZipLength, setAside, error);
        succeeded = error.empty();
        if (succeeded) {
            // Unpack has accepted exactly ZipLength bytes, so progress can end at that figure
            // whatever the transfer reported last.
            report(resource.ZipLength, resource.ZipLength);
            Fire<ResourceUpdateSuccessEventArgs>(resource.Name);
            co_return;
        }
        Fire<ResourceUpdateFailureEventArgs>(resource.Name, request.Url, error, retry, UpdateRetryCount);
    }
}

// If this is cut short, the next check finds the downloads still set aside, and nothing runs on the mixture.
bool ResourceUpdater::Install() {
    return Guard([&] {
        // Old files go first, which also frees a name that the new version uses for a folder.
        for (const fs::path& file : m_toRemove) fs::remove(file);
        for (const ListedResource& resource : m_toInstall) {
            Write(m_installed / resource.Name, ReadFile(SetAside(resource)).value());
        }
        // Waits for the whole loop, because two resources with the same content share one file
        // here.
        fs::remove_all(m_downloads);
        Assets::SetRoots({m_installed, m_package});
        Templates::Forget();
    });
}

}  // namespace orv
