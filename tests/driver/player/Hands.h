#pragma once

#include <cstdint>
#include <string_view>

#include "data/Enums.h"
#include "data/UIFormId.h"
#include "driver/Driver.h"
#include "engine/Format.h"

namespace orv::player {

/// The moves that the habits are made of. Nodes are named as for the Driver.
class Hands {
public:
    explicit Hands(Driver& game) : Game(game) {}

    /// Waits a little for the node, scrolls to it, and dismisses a list of rewards that lies over it.
    void Tap(std::string_view node);
    /// Taps `button` in one of the visible rows of a list.
    void TapInRow(std::string_view list, int row, std::string_view button) {
        Tap(Format("{0}[{1}]/{2}", list, row, button));
    }
    void OpenTab(ChildWindowType tab);
    void TapBagGrid(int grid);
    /// Opens the item's popup, and taps one of its buttons.
    void UseBagItem(std::int64_t resID, std::string_view button);
    /// Spends a token to bring up the grocery or the smithy.
    void CallService(std::string_view button, UIFormId form);
    void Close(UIFormId form);
    /// Leaves only the main screen.
    void CloseForms();
    /// Switches auto battle off and on, where a dialog has made it wait.
    void WalkOn();

    /// Whether auto battle shows its count-down: the hero stands, and will go on unless the player steps in. While it
    /// has stepped aside for a tip the player cannot tell.
    bool IsCountingDown() const {
        return Game.Find("m_txtAutoBattleTip") && !Game.TextOf("m_txtAutoBattleTip").empty();
    }

    Driver& Game;
};

bool IsOpen(UIFormId form);

}  // namespace orv::player
