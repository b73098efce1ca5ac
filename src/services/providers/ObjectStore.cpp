/*
 * Builds web requests for objects in a bucket and reads the answer to an existence check; it sends
 * nothing itself. Addresses come from AddressOf or, for downloads, from the caller, and all
 * requests pass through Request, which decides whether credentials are attached.
 */
#include "services/providers/ObjectStore.h"

#include "engine/Format.h"

namespace orv {
namespace {

constexpr int NotFound = 404;

}  // namespace

ObjectStore::ObjectStore(ObjectStoreSettings settings) : m_settings(std::move(settings)) {
    // The closing slash lets the bucket be appended directly. It also makes the prefix test in
    // Request end at the host or path, so that a longer host name that merely begins alike does
    // not match.
    if (!m_settings.Endpoint.empty() && !m_settings.Endpoint.ends_with('/')) m_settings.Endpoint += '/';
}

std::string ObjectStore::AddressOf(std::string_view key) const {
    std::string address = m_settings.Endpoint.empty() ? Format("local:{0}", MountName)
                                                      : m_settings.Endpoint + PercentEncode(m_settings.Bucket);
    // Segments are encoded one by one, so that the slashes of the key remain separators: without
    // an endpoint, "a/b c" becomes "local:store/a/b%20c".
    for (const std::string_view segment : Split(key, '/')) address += "/" + PercentEncode(segment);
    return address;
}

WebRequest ObjectStore::ExistsRequest(std::string_view key) const { return Request(WebMethod::Head, AddressOf(key)); }

std::optional<bool> ObjectStore::Exists(const WebResponse& response) {
    if (response.Succeeded()) return true;
    // Only 404 proves that the object is missing. Another failure, such as 500, leaves the
    // question open and must not be taken for a no.
    return response.Status == NotFound ? std::optional(false) : std::nullopt;
}

WebRequest ObjectStore::UploadRequest(std::string_view key, std::string content) const {
    WebRequest request = Request(WebMethod::Put, AddressOf(key));
    request.Body = std::move(content);
    return request;
}

WebRequest ObjectStore::Request(WebMethod method, std::string address) const {
    WebRequest request{.Url = std::move(address), .Method = method};
    // Every text starts with an empty one, so an empty endpoint has to be ruled out separately.
    // Without an access key the request goes out unsigned.
    if (!m_settings.Endpoint.empty() && !m_settings.AccessKeyId.empty() &&
        request.Url.starts_with(m_settings.Endpoint)) {
        request.Signing = S3Credentials{m_settings.Region, m_settings.AccessKeyId, m_settings.SecretKey};
    }
    return request;
}

}  // namespace orv
