// What an opened box has cost, kept from the payment until the box yields.
#pragma once

#include <cstdint>
#include <optional>

#include "state/GameData.h"

namespace orv {

/// Either a time box, whose timer is set back, or what a hero paid for a part box.
struct BoxRefund {
    std::optional<int> TimeBoxNumber;
    HeroProfessionType Profession{};
    std::int64_t Gold{};
    int FreeBoxes{};

    static BoxRefund OfTimeBox(int number) { return {.TimeBoxNumber = number}; }
    static BoxRefund OfPartBox(HeroProfessionType profession, std::int64_t gold, int freeBoxes) {
        return {.Profession = profession, .Gold = gold, .FreeBoxes = freeBoxes};
    }

    /// Gives it back in that game.
    void GiveBack(GameData& data) const;
};

}  // namespace orv
