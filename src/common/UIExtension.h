#pragma once

#include <cstdint>
#include <optional>

#include "engine/Node.h"
#include "framework/UserData.h"

namespace orv {

/// A form; its members are in UIFormId.h, which only the code that names one needs.
enum class UIFormId : std::uint8_t;

class UGuiForm;

/// How game code opens, closes and fades forms.
namespace UIExtension {

/// Answers the serial id, and then announces it with ReadyOpenUIFormEventArgs. None when the form has no row, or
/// allows one instance only and is loading or open already.
std::optional<int> OpenUIForm(UIFormId id, UserData userData = {});
void CloseUIForm(UGuiForm& form);

/// Takes the node's alpha from where it is to `alpha` in game time.
Routine FadeToAlpha(Node& node, float alpha, float duration);

}  // namespace UIExtension
}  // namespace orv
