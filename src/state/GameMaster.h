// The game master's switch as the state holds it, and the game master's changes to the current hero's currencies.
#pragma once

namespace orv::GameMaster {

/// The game manager tells the state its game-master switch each time that it works it out anew: when it starts, when
/// the list of game masters arrives and when the account changes. The state never asks it.
void SetSwitch(bool on);
/// Off until told, and after each launch.
bool IsOn();

/// Takes all of the current hero's gold, for a game master.
void EmptyPurse();
/// Takes all of the current hero's good-and-evil value, for a game master.
void EmptyGoodEvil();

}  // namespace orv::GameMaster
