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

/// A failure that the player can mend, such as a damaged save. `Words` tell the player what happened and what to do, in
/// the game's language; the message keeps the details for the terminal and the log.
class PlayerError : public Error {
public:
    PlayerError(const std::string& message, std::string words) : Error(message), m_words(std::move(words)) {}

    const std::string& Words() const { return m_words; }

private:
    std::string m_words;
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
