// The libFuzzer side of a fuzzer: each is built from this file and the file of its one entry.
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    orv::FuzzEntries().begin()->second(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
