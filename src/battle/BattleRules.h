// What the source files of the fighters share.
#pragma once

#include <string>
#include <string_view>

#include "engine/Binder.h"
#include "state/Access.h"

namespace orv::Battle {

/// Registers one entity class under the LogicName of each row of its table.
template <class Entity>
bool RegisterKinds(const auto& kinds) {
    for (const auto& kind : kinds)
        RegisterBehaviour(kind.LogicName, [&kind] { return std::make_unique<Entity>(kind); });
    return true;
}

/// The product in single precision, truncated.
inline int Scale(int value, float factor) { return ToInt(factor * static_cast<float>(value)); }

inline bool IsAtOrBelow(int value, int maximum, float share) {
    return static_cast<float>(value) / static_cast<float>(maximum) <= share;
}

/// Answers whether `interval` has passed since `lastTime`, and then starts it again.
bool TakeTurn(double& lastTime, float interval);

/// Battle sounds skip the silence at the start of their file.
void PlaySound(std::string_view assetName, float volume = 1, float startTime = 0.05f);

/// A damage value for the message log, in the colour of its kind of hit.
std::string DamageText(int damageValue, bool isCritical);

}  // namespace orv::Battle
