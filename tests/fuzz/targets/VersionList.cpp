// The list of a resource version: its compressed download checked against the record, then its entries.
#include <zlib.h>

#include "framework/update/VersionList.h"
#include "fuzz/FuzzTarget.h"

namespace orv {
namespace {

int HashCode(std::string_view bytes) {
    return static_cast<int>(crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

/// Packs the list as tools/pack_update.py does, so that the digest holds and the list itself is read.
std::pair<VersionListDigest, std::string> Packed(std::string_view list) {
    std::string packed(compressBound(list.size()), '\0');
    uLongf size = packed.size();
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(list.data()), list.size());
    packed.resize(size);
    return {{static_cast<int>(list.size()), HashCode(list), static_cast<int>(packed.size()), HashCode(packed)}, packed};
}

}  // namespace
}  // namespace orv

FUZZ_ENTRY(VersionList) {
    using namespace orv;
    // The bytes as a download that the record does not describe.
    Refusable([&] { VersionListDigest{1 << 16, 0, static_cast<int>(bytes.size()), 0}.Unpack(bytes); });
    Refusable([&] { ListedResource{"Assets/GameMain/x", 1 << 16, "", static_cast<int>(bytes.size())}.Unpack(bytes); });

    const auto [digest, packed] = Packed(bytes);
    Refusable([&, &digest = digest, &packed = packed] {
        const VersionList list = VersionList::Parse(digest.Unpack(packed));
        for (const ListedResource& resource : list.Resources) resource.Matches(bytes);
    });
}
