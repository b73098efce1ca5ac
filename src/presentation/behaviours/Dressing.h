// Behaviours that choose what a piece of content shows.
#pragma once

#include "engine/Binder.h"
#include "framework/Subscribing.h"

namespace orv {

/// Starts with one of its children shown, picked at random.
class GroundFogEnvironment : public Behaviour {
    void OnStart() override;
};

/// Takes the words that its node's Text starts with as a dictionary key.
class AutoFillLanguage_Text : public Behaviour {
    void OnStart() override;
};

/// Shows m_goTip exactly when some hero has reached MaxDifficultyLevel.
class CommonClickTip : public GameBehaviour {
public:
    int MaxDifficultyLevel = 0;

    BIND_MEMBERS(GameBehaviour, MaxDifficultyLevel, m_goTip)

private:
    void OnEnabled() override;
    void OnDisabled() override { UnsubscribeAll(); }
    void UpdateTip();

    Node* m_goTip{};
};

/// A number that tells a node from its siblings.
class IntLabel : public Behaviour {
public:
    int Label = 0;

    BIND_MEMBERS(Behaviour, Label)
};

}  // namespace orv
