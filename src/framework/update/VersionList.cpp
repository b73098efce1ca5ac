/*
 * Checks what comes from the update server before the updater relies on it. CheckLengths bounds
 * the sizes, Inflate unpacks into a buffer of the announced size, and the two Unpack methods then
 * compare checksums. Parse holds each entry to rules that let its name and hash be used as file
 * paths. The address checks take the host from libcurl's own URL parser, so that check and
 * transfer read an address alike.
 */
#include "framework/update/VersionList.h"

#include <zlib.h>

#include "engine/Assets.h"
#include "engine/Containers.h"
#include "engine/Device.h"
#include "engine/Sha256.h"
#include "framework/Json.h"
#include "framework/web/Curl.h"

namespace orv {
namespace {

// 268,435,456, which still fits the int that holds a length.
constexpr int MaxLength = 256 << 20;

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

// The digest keeps its codes as int, so the upper half of the CRC range turns negative on both
// sides: 0xFFFFFFFF is compared as -1.
int Crc32(std::string_view content) { return static_cast<int>(crc32_z(0, Bytes(content), content.size())); }

std::string Inflate(std::string_view download, int zipLength, int length) {
    if (Count(download) != zipLength) Fail("Expected {0} bytes, but received {1}.", zipLength, download.size());
    // Has to precede the allocation, where a negative length would become an enormous size.
    CheckLengths(zipLength, length);
    std::string content(length, '\0');
    uLongf size = content.size();
    const int result = uncompress(reinterpret_cast<Bytef*>(content.data()), &size, Bytes(download), download.size());
    // If 100 bytes are announced, a stream of 120 fails for lack of room, while one of 80 returns
    // Z_OK and shows only in `size`.
    if (result != Z_OK || size != content.size()) Fail("The compressed data is damaged.");
    return content;
}

/// The host as the transfer itself will understand it; empty for a malformed address, or without the network library.
std::string HostOf(const std::string& url) {
    const Curl* curl = Curl::Load();
    if (!curl) return {};
    const std::unique_ptr<CURLU, decltype(curl->url_cleanup)> parts(curl->url(), curl->url_cleanup);
    char* host = nullptr;
    if (curl->url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return {};
    if (curl->url_get(parts.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK) return {};
    // libcurl allocated the text, so its own free must release it. The returned string is built
    // before that happens.
    return std::unique_ptr<char, decltype(curl->free)>(host, curl->free).get();
}

bool IsOnThisMachine(std::string_view url) {
    if (url.starts_with("file://") || url.starts_with("local:")) return true;
    // The whole host is compared, so a longer name that merely begins with "localhost" does not
    // count. The tests above need no library.
    const std::string host = url.starts_with("http") ? HostOf(std::string(url)) : "";
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

}  // namespace

void CheckLengths(int zipLength, int length) {
    if (length < 0 || length > MaxLength) Fail("A length of {0} bytes is not possible.", length);
    // A negative length must be ruled out by now, as compressBound takes an unsigned number. For
    // 1,000 bytes zlib's usual bound is 1,013.
    if (zipLength < 0 || uLong(zipLength) > compressBound(length)) {
        Fail("{0} bytes cannot be {1} bytes compressed.", zipLength, length);
    }
}

bool ListedResource::Matches(std::string_view content) const {
    return Count(content) == Length && Sha256Text(content) == Sha256;
}

std::string ListedResource::Unpack(std::string_view download) const {
    std::string content = Inflate(download, ZipLength, Length);
    if (!Matches(content)) Fail("The content does not match its SHA-256.");
    return content;
}

std::string VersionListDigest::Unpack(std::string_view download) const {
    std::string json = Inflate(download, ZipLength, Length);
    if (Crc32(download) != ZipHashCode || Crc32(json) != HashCode) Fail("The list does not match its hash code.");
    return json;
}

VersionList VersionList::Parse(std::string_view json) {
    const auto list = FromJson<VersionList>(json);
    for (const ListedResource& resource : list.Resources) {
        const std::string &name = resource.Name, &hash = resource.Sha256;
        // The name is appended to the package and update folders. Two dots are refused anywhere,
        // even in "Assets/a..b".
        if (!name.starts_with("Assets/") || !IsConfinedName(name) || name.find("..") != name.npos) {
            Fail("The resource name '{0}' is not allowed.", name);
        }
        // The hash names a file, too.
        if (hash.size() != 64 || hash.find_first_not_of("0123456789abcdef") != hash.npos) {
            Fail("The resource '{0}' has no valid SHA-256.", name);
        }
        // Download later uses ZipLength as its limit, and CheckResources adds up both lengths.
        ReadJsonMember(name, [&] { CheckLengths(resource.ZipLength, resource.Length); });
    }
    return list;
}

bool IsTrustedAddress(std::string_view url) { return url.starts_with("https://") || IsOnThisMachine(url); }

bool IsReachable(std::string_view url) { return IsOnThisMachine(url) || Device::IsNetworkReachable(); }

}  // namespace orv
