#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <string>

#include "framework/web/WebMessage.h"

namespace orv {

/// Answers `local:` and `file:` addresses from the disk as a web server would, with a status and a Date header.
/// `local:name/path` lies in the folder mounted as `name` and cannot leave it; plain `local:` only tells the time.
class LocalServer {
public:
    enum class Access { ReadOnly, ReadWrite };

    static bool Serves(std::string_view url);

    void Mount(std::string name, std::filesystem::path folder, Access access);
    WebResponse Answer(const WebRequest& request, std::chrono::sys_seconds now) const;

private:
    struct Folder {
        std::filesystem::path Path;
        Access Rights;
    };

    WebResponse Route(const WebRequest& request) const;

    std::map<std::string, Folder> m_folders;
};

}  // namespace orv
