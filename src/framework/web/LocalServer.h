#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "framework/web/WebMessage.h"

namespace orv {

/// Answers `local:` and `file:` addresses from the disk as a web server would, with a status and a Date header.
/// `local:name/path` lies in the folder mounted as `name` and cannot leave it; plain `local:` only tells the time. A
/// name may stand for several folders, searched in turn.
class LocalServer {
public:
    enum class Access { ReadOnly, ReadWrite };

    static bool Serves(std::string_view url);

    using Folders = std::function<std::vector<std::filesystem::path>()>;

    void Mount(std::string name, std::filesystem::path folder, Access access);
    /// The folders are asked for at each request, so that they may change. A file is read from the first that holds
    /// it, and written to the first.
    void Mount(std::string name, Folders folders, Access access);
    WebResponse Answer(const WebRequest& request, std::chrono::sys_seconds now) const;

private:
    struct Folder {
        Folders Paths;
        Access Rights;
    };

    WebResponse Route(const WebRequest& request) const;

    std::map<std::string, Folder> m_folders;
};

}  // namespace orv
