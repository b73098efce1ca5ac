#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orv {

enum class WebMethod { Get, Head, Put, Post };

enum class WebResult {
    /// A whole answer with a status of 200 to 299.
    Success,
    /// No whole answer: a bad address, no connection, a bad certificate, too slow, too large or cut off.
    ConnectionError,
    /// A whole answer with any other status.
    ProtocolError,
};

using WebHeaders = std::vector<std::pair<std::string, std::string>>;

/// The header's value, whatever the case of its name, or null.
const std::string* FindHeader(const WebHeaders& headers, std::string_view name);

/// Makes text safe as a piece of an address: all but letters, digits and "-._~" becomes %XX.
std::string PercentEncode(std::string_view text);
std::string PercentDecode(std::string_view text);

/// What signs a request to an S3-compatible store.
struct S3Credentials {
    std::string Region;
    std::string AccessKeyId;
    std::string SecretKey;
};

struct WebRequest {
    /// http, https, `file:///path` (read only) or `local:folder/path`.
    std::string Url{};
    WebMethod Method = WebMethod::Get;
    std::string Body{};
    WebHeaders Headers{};
    std::optional<S3Credentials> Signing{};
    /// Real seconds for the whole exchange.
    float TimeoutSeconds = 30;
    std::size_t MaxResponseBytes = 32 << 20;
    /// Bytes sent (with a body) or received (without) so far, and their total, or 0 while that is unknown.
    std::function<void(std::size_t done, std::size_t total)> OnProgress{};
};

struct WebResponse {
    WebResult Result = WebResult::ConnectionError;
    /// 0 after a connection error.
    int Status = 0;
    WebHeaders Headers{};
    std::string Body{};
    /// Empty on success.
    std::string Error{};

    static WebResponse Answered(int status, WebHeaders headers = {}, std::string body = {});
    static WebResponse Failed(std::string error) { return {.Error = std::move(error)}; }

    bool Succeeded() const { return Result == WebResult::Success; }
    const std::string* Header(std::string_view name) const { return FindHeader(Headers, name); }
};

}  // namespace orv
