/*
 * Keeps bare return addresses when an error is made and looks their names up only when a trace is
 * asked for.
 */
#include "engine/Error.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <cstdlib>

#include "engine/Log.h"

namespace orv {

Error::Error(const std::string& message) : std::runtime_error(message), m_frames(24) {
    // backtrace answers how many frames it filled, at most 24.
    m_frames.resize(backtrace(m_frames.data(), static_cast<int>(m_frames.size())));
}

std::string Error::StackTrace() const {
    constexpr std::size_t LongestName = 140;
    std::string trace;
    for (void* frame : m_frames) {
        Dl_info symbol{};
        if (!dladdr(frame, &symbol) || !symbol.dli_sname) continue;
        char* name = abi::__cxa_demangle(symbol.dli_sname, nullptr, nullptr, nullptr);
        trace += Format("  {0}\n", std::string_view(name ? name : symbol.dli_sname).substr(0, LongestName));
        // The demangled name is malloc'ed, or null on failure, which free accepts.
        std::free(name);
    }
    return trace;
}

void LogCurrentFailure() {
    std::string message = "unknown failure", trace;
    try {
        // Rethrows the exception in flight to learn its type: called outside a handler, this would
        // end the process.
        throw;
    } catch (const Error& error) {
        message = error.what();
        trace = error.StackTrace();
    } catch (const std::exception& error) {
        message = error.what();
    } catch (...) {
    }
    EngineLog::Error("错误消息：\n{0}\n堆栈追踪：\n{1}", message, trace);
}

}  // namespace orv
