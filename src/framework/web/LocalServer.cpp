#include "framework/web/LocalServer.h"

#include <algorithm>

#include "framework/Files.h"
#include "framework/web/HttpDate.h"

namespace orv {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view LocalScheme = "local:";
constexpr std::string_view FileScheme = "file://";

enum Status { Ok = 200, Forbidden = 403, NotFound = 404, MethodNotAllowed = 405, ServerError = 500 };

bool StaysInsideThroughLinks(const fs::path& folder, const fs::path& file) {
    std::error_code error;
    const fs::path realFolder = fs::weakly_canonical(folder, error);
    if (error) return false;
    const fs::path relative = fs::weakly_canonical(file, error).lexically_relative(realFolder);
    return !error && !relative.empty() && *relative.begin() != "..";
}

WebResponse AnswerWithFile(const WebRequest& request, const fs::path& file, LocalServer::Access access) {
    if (request.Method == WebMethod::Post) return WebResponse::Answered(MethodNotAllowed);
    if (request.Method == WebMethod::Put) {
        if (access != LocalServer::Access::ReadWrite) return WebResponse::Answered(MethodNotAllowed);
        return WebResponse::Answered(WriteFileAtomically(file, request.Body) ? ServerError : Ok);
    }
    std::error_code error;
    if (!fs::is_regular_file(file, error)) return WebResponse::Answered(NotFound);
    if (request.Method == WebMethod::Head) return WebResponse::Answered(Ok);
    if (fs::file_size(file, error) > request.MaxResponseBytes) return WebResponse::Failed("The answer is too large.");
    auto body = ReadDataFile(file, error, request.MaxResponseBytes);
    return body ? WebResponse::Answered(Ok, {}, std::move(*body)) : WebResponse::Answered(ServerError);
}

}  // namespace

bool LocalServer::Serves(std::string_view url) { return url.starts_with(LocalScheme) || url.starts_with(FileScheme); }

void LocalServer::Mount(std::string name, fs::path folder, Access access) {
    Mount(
        std::move(name), [folder = fs::absolute(folder)] { return std::vector{folder}; }, access);
}

void LocalServer::Mount(std::string name, Folders folders, Access access) {
    m_folders.insert_or_assign(std::move(name), Folder{std::move(folders), access});
}

WebResponse LocalServer::Answer(const WebRequest& request, std::chrono::sys_seconds now) const {
    WebResponse response = Route(request);
    if (response.Result != WebResult::ConnectionError) response.Headers.emplace_back("Date", FormatHttpDate(now));
    return response;
}

WebResponse LocalServer::Route(const WebRequest& request) const {
    const std::string_view url = std::string_view(request.Url).substr(0, request.Url.find_first_of("?#"));
    if (url.starts_with(FileScheme))
        return AnswerWithFile(request, PercentDecode(url.substr(FileScheme.size())), Access::ReadOnly);

    const std::string path = PercentDecode(url.substr(LocalScheme.size()));
    if (path.empty()) return WebResponse::Answered(request.Method == WebMethod::Put ? MethodNotAllowed : Ok);
    const std::size_t slash = path.find('/');
    const auto mounted = m_folders.find(path.substr(0, slash));
    if (mounted == m_folders.end() || slash == std::string::npos) return WebResponse::Answered(NotFound);

    const Folder& folder = mounted->second;
    std::optional<fs::path> first;
    for (const fs::path& root : folder.Paths()) {
        const auto file = PathInside(root, path.substr(slash + 1));
        if (!file || !StaysInsideThroughLinks(root, *file)) return WebResponse::Answered(Forbidden);
        std::error_code error;
        if (request.Method != WebMethod::Put && fs::is_regular_file(*file, error))
            return AnswerWithFile(request, *file, folder.Rights);
        if (!first) first = file;
    }
    // No folder holds it: the first answers, and takes an upload.
    return first ? AnswerWithFile(request, *first, folder.Rights) : WebResponse::Answered(NotFound);
}

}  // namespace orv
