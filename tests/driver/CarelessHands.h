// Careless hands: taps, holds, drags and typing at random on whatever can be touched, with game time between them.
#pragma once

#include <functional>
#include <random>
#include <string>

#include "driver/Driver.h"

namespace orv {

class CarelessHands {
public:
    explicit CarelessHands(Driver& game, unsigned seed = 12) : m_game(game), m_random(seed) {}

    /// Does one thing at random, and says what it was.
    std::string Act();
    /// Lets game time pass after an act: mostly a moment, now and then long enough for a fight. `step` steps the game
    /// by one frame, and is called until the time has passed or the game has ended.
    void Pause(const std::function<void()>& step);
    /// Whether the last act may hold its frame up as it should: writing a picture of the screen does.
    bool MayHoldUpItsFrame() const { return m_mayHoldUp; }

private:
    void Press(Key key);
    int Pick(float below) { return std::uniform_int_distribution(0, ToInt(below) - 1)(m_random); }

    Driver& m_game;
    std::mt19937 m_random;
    bool m_mayHoldUp = false;
};

}  // namespace orv
