// What all the service components do alike.
#pragma once

#include <filesystem>
#include <string>

#include "engine/Format.h"
#include "engine/Routine.h"
#include "engine/Sprite.h"

namespace orv::Services {

bool InEditor();
std::filesystem::path DataFolder();

/// A failure of an outside service is an error for a game master, and only a warning for everybody else.
void LogFailure(const std::string& line);
/// The same two for a service's own thread: the game manager prints the line later.
void QueueLog(std::string line);
void QueueFailureLog(std::string line);
/// Empty for an exception that kept none.
std::string StackTraceOf(const std::exception& failure);

/// Of the ASCII letters only.
std::string ToLower(std::string_view text);

/// Fills {0} with the publisher, {1} with the channel, {2} with the platform and {3} with the file name.
std::string FormatPath(std::string_view pattern, const std::string& fileName = {});

struct Picture {
    /// Empty when there was no answer, or the answer was no picture.
    Sprite Image;
    std::string Bytes;
};

/// The most bytes of one picture that are fetched or read. A larger answer is broken off, and counts as none.
inline constexpr std::size_t MostPictureBytes = 8 << 20;

/// Only from http, https and `local:`, as the address comes from a remote document. `fit` as in Sprite::FromImageBytes.
Routine FetchPicture(std::string address, Picture& picture, std::optional<Vec2> fit = std::nullopt);

}  // namespace orv::Services
