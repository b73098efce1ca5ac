// The souls that the current hero has gathered on the maps, and the perks that they are sacrificed to.
#pragma once

#include <vector>

#include "state/HeroData.h"

namespace orv {

struct SoulSacrificeBase;

namespace Souls {

int CurrentHeroSoul();
/// The souls that no perk holds yet.
int GetSurplusSoulCount();
int GetSoulSacrificeCount(SoulSacrificeType perk);
int GetSoulSacrificeLevel(SoulSacrificeType perk);
/// The values of the perk at the hero's level, or null at level 0.
const SoulSacrificeBase* GetCurrentSoulSacrifice(SoulSacrificeType perk);
// Kept though only the tests call it: the priority list as a copy, which the reference player reads.
std::vector<AutoSoulSacrificeData> GetAllAutoSoulSacrificeDataSet();
/// Gives the free souls to the perks that are on, in the order of priority, each up to its last level.
void AutoSoulSacrifice();

}  // namespace Souls
}  // namespace orv
