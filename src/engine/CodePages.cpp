#include "engine/CodePages.h"

#include <link.h>
#include <sys/mman.h>

#include <fstream>
#include <string>

namespace orv {
namespace {

// Maps the range in large pages at once, where the system would otherwise do so in its own time.
#ifdef MADV_COLLAPSE
constexpr int MadviseCollapse = MADV_COLLAPSE;
#else
constexpr int MadviseCollapse = 25;
#endif

int AdviseCodeSegments(dl_phdr_info* info, std::size_t, void*) {
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& segment = info->dlpi_phdr[i];
        // The rest of what is read only is mostly symbols, unwinding tables and strings that a frame rarely reads,
        // which large pages would only keep in memory whole.
        if (segment.p_type != PT_LOAD || !(segment.p_flags & PF_X) || (segment.p_flags & PF_W)) continue;
        const std::uintptr_t begin = info->dlpi_addr + segment.p_vaddr;
        const std::optional<AddressRange> whole = WholeLargePages(begin, begin + segment.p_memsz);
        if (!whole) continue;
        void* const from = reinterpret_cast<void*>(whole->begin);
        const std::size_t bytes = whole->end - whole->begin;
        // Either may be refused, and the pages then stay as they are.
        madvise(from, bytes, MADV_HUGEPAGE);
        madvise(from, bytes, MadviseCollapse);
    }
    // The program itself comes first, before the libraries that it loaded: the rest are not asked for.
    return 1;
}

}  // namespace

std::optional<AddressRange> WholeLargePages(std::uintptr_t begin, std::uintptr_t end) {
    if (end <= begin || begin > UINTPTR_MAX - (LargePageBytes - 1)) return std::nullopt;
    const std::uintptr_t from = (begin + LargePageBytes - 1) & ~(LargePageBytes - 1);
    const std::uintptr_t to = end & ~(LargePageBytes - 1);
    if (to <= from) return std::nullopt;
    return AddressRange{from, to};
}

bool LargePagesTurnedOff(std::optional<std::string_view> setting) {
    return !setting || setting->find("[never]") != std::string_view::npos;
}

void KeepCodeInLargePages() {
    std::ifstream file("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string setting;
    const bool read = static_cast<bool>(std::getline(file, setting));
    if (!LargePagesTurnedOff(read ? std::optional<std::string_view>(setting) : std::nullopt))
        dl_iterate_phdr(AdviseCodeSegments, nullptr);
}

}  // namespace orv
