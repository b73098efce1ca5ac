#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Enum.h"

namespace orv {

/// One asset of a resource version. The server holds it zlib-compressed, as "<Sha256>.dat".
struct ListedResource {
    std::string Name;
    int Length = 0;
    std::string Sha256;
    int ZipLength = 0;

    bool Matches(std::string_view content) const;
    /// The asset's content. Throws when the download is not exactly what the list describes.
    std::string Unpack(std::string_view download) const;
};
BOOST_DESCRIBE_STRUCT(ListedResource, (), (Name, Length, Sha256, ZipLength))

/// What the version record says about the list. The hash codes are CRC-32.
struct VersionListDigest {
    int Length = 0, HashCode = 0, ZipLength = 0, ZipHashCode = 0;

    /// The list's JSON text. Throws when the download is not exactly what the digest describes.
    std::string Unpack(std::string_view download) const;
};

/// Every asset of one resource version, as tools/pack_update.py writes it.
struct VersionList {
    static constexpr char RemoteName[] = "VersionList.dat";

    int InternalResourceVersion = 0;
    std::vector<ListedResource> Resources;

    /// Throws for anything but a list whose names all stay inside "Assets", and whose lengths pass CheckLengths.
    static VersionList Parse(std::string_view json);
};
BOOST_DESCRIBE_STRUCT(VersionList, (), (InternalResourceVersion, Resources))

/// Throws unless `length` is a possible size of an asset or list (at most 256 MiB), and `zipLength` no more than zlib
/// makes of so many bytes. So nothing larger is ever downloaded.
void CheckLengths(int zipLength, int length);

/// Whether nobody on the way can change what comes from the address: https, this machine's files, or loopback.
bool IsTrustedAddress(std::string_view url);
/// Whether a request to the address has a chance: it stays on this machine, or a network is up.
bool IsReachable(std::string_view url);

}  // namespace orv
