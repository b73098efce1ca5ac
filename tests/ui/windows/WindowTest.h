/*
 * Starts a game and gives window tests short helpers to tap, type and read nodes by their path.
 * Taps wait for their node first, while the reading helpers look at once, so a test must wait
 * itself where a form is still loading.
 */
#pragma once

#include <gmock/gmock.h>

#include "driver/StartGame.h"
#include "engine/Stage.h"
#include "engine/controls/Button.h"
#include "framework/Localize.h"
#include "state/Access.h"
#include "state/Economy.h"
#include "support/FrameworkTest.h"
#include "support/GameTest.h"

namespace orv {

/// A new soldier on the main screen.
class WindowTest : public GameTest {
protected:
    void SetUp() override { StartGame(Game()); }

    /// Waits out a form's loading too.
    void Tap(std::string_view node) {
        Game().Until(node, 1);
        Game().Tap(node);
    }
    void ShowTab(std::string_view name) { Tap(Format("MainUIForm/m_btn{0}", name)); }
    void Enter(std::string_view input, std::string_view text) {
        Tap(input);
        Game().Type(text);
        Press(Key::Enter);
    }
    void Press(Key key) {
        // A frame runs after the press and another after the release, so the game sees both; set
        // back to back, the press would be gone before any frame read it.
        for (const bool held : {true, false}) {
            Stage::Current().GetInput().SetKey(key, held);
            Game().Step();
        }
    }

    bool Shows(std::string_view node) { return Game().Find(node) != nullptr; }
    int CountOf(std::string_view node) { return Count(Game().FindAll(node)); }
    std::string TextOf(std::string_view node) { return std::string(Trim(Game().TextOf(node))); }
    bool IsEnabled(std::string_view button) { return Game().Require(button).Require<Button>().IsInteractable(); }

    /// The gold, with what a reward form has yet to pay.
    static std::int64_t Gold() {
        // Changes the state as well as reading it: rewards still pending are paid first, so the
        // difference of two readings is complete.
        Economy::SettleAllGold();
        return State().CurrentHeroGold();
    }
};

}  // namespace orv
