// The road from the launch into the game world, by taps. Each leg takes the ones before it along.
#pragma once

#include "data/Enums.h"
#include "driver/Driver.h"

namespace orv {

/// Agrees to the privacy terms if they are asked for.
void GoToLogin(Driver& game);
/// Sits through the story if it is told.
void GoToHeroSelection(Driver& game);
/// Returns when the hero stands in the world and the map is uncovered.
void StartGame(Driver& game, HeroProfessionType profession = HeroProfessionType::Soldier);

}  // namespace orv
