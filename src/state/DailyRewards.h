// The sign-in of each day and the dealer's goods on the road.
#pragma once

#include <vector>

namespace orv {

struct DRDealer;

namespace DailyRewards {

/// Draws the days of a new sign-in cycle, unless today has one.
void InitiaSignInData();
/// Also true when the cycle is used up.
bool TodayIsSignIned();
int TodaySignInID();
/// Signs in today, and answers its sign-in id; 0 when today was signed in already.
int SignIn();
bool IsSignIned(int signInID);
std::vector<int> GetSignInIDs();
/// The goods of the current node, drawn at the first call.
std::vector<const DRDealer*> GetDealerResSet(int count);
bool IsBuyDealerRes(int dealerResID);
void AddBuyDealerResCached(int dealerResID);

}  // namespace DailyRewards
}  // namespace orv
