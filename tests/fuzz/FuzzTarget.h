// The readers of what comes from outside, each as one entry point that takes any bytes. The same entries are fuzzed
// (built with -DORVANTHE_FUZZ, see tools/fuzz.sh) and replayed by test-fuzz on the inputs kept under tests/fuzz.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/Error.h"

namespace orv {

/// Feeds the bytes to one reader. A refusal that the reader promises is caught inside; anything else escapes, and
/// the sanitizers end the process at what they see.
using FuzzEntry = void (*)(std::string_view bytes);

inline std::map<std::string, FuzzEntry>& FuzzEntries() {
    static std::map<std::string, FuzzEntry> entries;
    return entries;
}

inline bool AddFuzzEntry(const char* name, FuzzEntry entry) { return FuzzEntries().emplace(name, entry).second; }

/// Runs `read`, and takes the failures that the game reports as refusals.
template <class Read>
void Refusable(const Read& read) {
    try {
        read();
    } catch (const Error&) {
    }
}

}  // namespace orv

/// Defines the entry of the reader named `name`, which is also the folder of its inputs.
#define FUZZ_ENTRY(name)                                                                      \
    static void name##Entry(std::string_view bytes);                                          \
    [[maybe_unused]] static const bool name##Listed = orv::AddFuzzEntry(#name, &name##Entry); \
    static void name##Entry(std::string_view bytes)
