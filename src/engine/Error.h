#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Format.h"

namespace orv {

/// A broken promise or bad content. It remembers where it was raised.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message);

    std::string StackTrace() const;

private:
    std::vector<void*> m_frames;
};

template <class... Args>
[[noreturn]] void Fail(std::string_view pattern, const Args&... arguments) {
    throw Error(Format(pattern, arguments...));
}

/// Logs the exception being handled as an error, with its stack trace.
void LogCurrentFailure();

/// Runs `action`; a failure is logged and the frame goes on. Answers whether it ran to its end.
bool Guard(auto&& action) {
    try {
        action();
        return true;
    } catch (...) {
        LogCurrentFailure();
        return false;
    }
}

}  // namespace orv
