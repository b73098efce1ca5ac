#include "engine/CodePages.h"

#include <link.h>
#include <sys/mman.h>

namespace orv {
namespace {

// Collapses the range into large pages at once, where khugepaged would do it in its own time.
constexpr int MadviseCollapse = 25;

int AskForProgram(dl_phdr_info* info, std::size_t, void*) {
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& segment = info->dlpi_phdr[i];
        // What the program writes to is its own copy, which the file's large pages cannot hold.
        if (segment.p_type != PT_LOAD || (segment.p_flags & PF_W)) continue;
        const std::uintptr_t begin = info->dlpi_addr + segment.p_vaddr;
        const std::optional<AddressRange> whole = WholeLargePages(begin, begin + segment.p_memsz);
        if (!whole) continue;
        void* const from = reinterpret_cast<void*>(whole->begin);
        const std::size_t bytes = whole->end - whole->begin;
        // Either may be refused, and the pages then stay as they are.
        madvise(from, bytes, MADV_HUGEPAGE);
        madvise(from, bytes, MadviseCollapse);
    }
    // The first is the program itself.
    return 1;
}

}  // namespace

std::optional<AddressRange> WholeLargePages(std::uintptr_t begin, std::uintptr_t end) {
    const std::uintptr_t from = (begin + LargePageBytes - 1) & ~(LargePageBytes - 1);
    const std::uintptr_t to = end & ~(LargePageBytes - 1);
    if (end <= begin || to <= from) return std::nullopt;
    return AddressRange{from, to};
}

void KeepCodeInLargePages() { dl_iterate_phdr(AskForProgram, nullptr); }

}  // namespace orv
