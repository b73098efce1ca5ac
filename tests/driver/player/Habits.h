// What the reference player does. Each habit looks at the state first, and mostly finds nothing to do.
// It may leave forms open.
#pragma once

#include "driver/player/Hands.h"
#include "driver/player/Judgement.h"

namespace orv::player {

// Road.cpp
void KeepFighting(Hands& hands);
void ChooseDoor(Hands& hands);
void TryRandomEvent(Hands& hands);
void ChoosePerks(Hands& hands);

// Rewards.cpp
void FinishTasks(Hands& hands);
void BeReborn(Hands& hands);
void ClaimRewards(Hands& hands);

// Bag.cpp
void UseItems(Hands& hands);
void WearBetterPieces(Hands& hands);
void SellSurplus(Hands& hands);

// Shopping.cpp
void OpenTimeBoxes(Hands& hands);
void OpenPartBoxes(Hands& hands);
void UpgradeShop(Hands& hands);
void BuyGroceries(Hands& hands);
void VisitDealer(Hands& hands);

// Crafts.cpp
void VisitSmithy(Hands& hands);
void MakeGems(Hands& hands);

// Training.cpp
void UpgradeSkills(Hands& hands);
void CareForPartner(Hands& hands);

}  // namespace orv::player
