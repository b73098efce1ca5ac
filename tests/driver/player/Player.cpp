#include "driver/player/Player.h"

#include "driver/player/Habits.h"
#include "state/MapRun.h"

namespace orv {
namespace {

using namespace player;

constexpr float GlanceSeconds = 0.5f;
/// Far longer than any fight that can be won or lost.
constexpr double StallSeconds = 240;

struct Habit {
    void (*Act)(Hands&);
    /// It is due whenever the game clock passes a multiple of so many seconds.
    double Period;
};

/// In the order in which gold is wanted. The quick ones must catch the hero at a place where he hardly rests.
constexpr Habit Habits[] = {
    {KeepFighting, 0.5},   {ChooseDoor, 0.5}, {BeReborn, 0.5},        {VisitDealer, 0.5},   {TryRandomEvent, 11},
    {ChoosePerks, 60},     {FinishTasks, 10}, {ClaimRewards, 30},     {UseItems, 30},       {OpenTimeBoxes, 30},
    {BuyGroceries, 60},    {UpgradeShop, 60}, {VisitSmithy, 120},     {OpenPartBoxes, 120}, {UpgradeSkills, 120},
    {CareForPartner, 120}, {MakeGems, 120},   {WearBetterPieces, 30}, {SellSurplus, 120},
};

}  // namespace

void Play(Driver& game, float seconds) {
    if (!MyGameEntry::MyGameData || !State().IsEnterGameWorld()) Fail("No hero is in the world: 'start' first.");
    Hands hands(game);
    const double end = Time::Now() + seconds;
    const auto place = [] { return std::pair(MapRun::CurrentMapNumber(), State().CurrentMapIndex()); };
    auto lastPlace = place();
    double lastMove = Time::Now();

    for (double lastGlance = Time::Now(); Time::Now() < end;) {
        game.Wait(GlanceSeconds);
        const double before = std::exchange(lastGlance, Time::Now()), now = lastGlance;
        for (const Habit& habit : Habits) {
            if (std::floor(now / habit.Period) == std::floor(before / habit.Period)) continue;
            habit.Act(hands);
            hands.CloseForms();
        }
        if (std::exchange(lastPlace, place()) != place()) lastMove = now;
        if (now - lastMove > StallSeconds)
            Fail("The hero is stuck on map {0} at node {1}: {2} {3}.", lastPlace.first, lastPlace.second,
                 MapRun::CurrentMapNode(), MapRun::CurrentNodeID());
    }
}

}  // namespace orv
