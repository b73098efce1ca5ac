#include "driver/StartGame.h"

#include "common/MyGameEntry.h"
#include "engine/Containers.h"
#include "engine/controls/Button.h"
#include "framework/Localize.h"
#include "state/GameDataComponent.h"

namespace orv {
namespace {

bool CanPress(const Driver& game, std::string_view button) {
    const Node* node = game.Find(button);
    return node && node->Require<Button>().IsInteractable() && game.CanTap(*node);
}

/// Waits until `goal` can be pressed, and presses `obstacle` whenever it comes up on the way.
void Reach(Driver& game, std::string_view goal, std::string_view obstacle) {
    const auto either = [&] { return CanPress(game, goal) || CanPress(game, obstacle); };
    if (game.WaitFor(either) && CanPress(game, obstacle)) game.Tap(obstacle);
    if (!game.WaitFor([&] { return CanPress(game, goal); })) Fail("'{0}' could not be reached.", goal);
}

}  // namespace

void GoToLogin(Driver& game) { Reach(game, "LoginUIForm/m_btnEnter", "m_btnAgree"); }

void GoToHeroSelection(Driver& game) {
    if (game.Find("SelectHeroUIForm")) return;
    GoToLogin(game);
    game.Tap("LoginUIForm/m_btnEnter");
    Reach(game, "SelectHeroUIForm/m_btnBack", "StoryPanel/m_btnClickClose");
}

void StartGame(Driver& game, HeroProfessionType profession) {
    GoToHeroSelection(game);
    const std::string name = LocalizeIfKey(EnumName(profession));
    for (int pages = 0; !game.TextOf("m_cardSet").starts_with(name); ++pages) {
        if (pages == Count(Enumerators<HeroProfessionType>)) Fail("That hero is not on offer.");
        game.Tap("SelectHeroUIForm/m_btnRight");
    }
    game.Tap("SelectHeroUIForm/m_btnEnterGame");
    if (!game.WaitFor([] { return MyGameEntry::MyGameData->IsEnterGameWorld(); })) Fail("The hero did not appear.");

    // The map is set up a few frames later, and its mask takes every tap until it has slid away.
    const auto isUncovering = [&] { return game.Find("m_mapUIPanel/m_goMask") != nullptr; };
    if (!game.WaitFor(isUncovering) || !game.WaitFor(std::not_fn(isUncovering))) Fail("The map was not uncovered.");
}

}  // namespace orv
