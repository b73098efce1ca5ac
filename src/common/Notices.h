// One-line ways to tell the player something.
#pragma once

#include <string>
#include <string_view>

#include "data/Enums.h"
#include "engine/Math.h"
#include "framework/Localize.h"

namespace orv {

namespace TipColors {
inline constexpr Color Success = Color::FromRgb(0x00FF80), Failure = Color::FromRgb(0xFF0000);
}

/// Floats a text that is ready to show.
void ShowTipText(std::string text);

/// Floats the text of a key, with {0}, {1}... filled in.
void ShowTip(std::string_view key, const auto&... arguments) { ShowTipText(Localize(key, arguments...)); }

/// Floats the texts of two keys as "reason：subject".
void ShowTipAbout(std::string_view reasonKey, std::string_view subjectKey);

/// Opens the large, coloured tip.
void ShowSuperTip(std::string text, Color color);

/// Adds a line to the message log.
void PostSystemMessage(SystemMessageType type, std::string text);

}  // namespace orv
