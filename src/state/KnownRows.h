// The table rows that the rules know by id (`KnownRows::MiningPickID`), and the colours of a price that the hero
// can, or cannot, pay (`KnownRows::HasGold`).
#pragma once

#include "engine/Math.h"

namespace orv {

struct KnownRows {
    static constexpr int MiningPickID = 10030;
    static constexpr int StoreHouseDataRowID = 10073;
    static constexpr int SoulHealerDataRowID = 10074;
    static constexpr int GroceriesDataRowID = 10075;
    static constexpr int SmithyDataRowID = 10076;
    static constexpr int TreasureMapID = 10080;
    static constexpr int MagicLightDataRowID = 10082;
    static constexpr int DungeonDoorKeyID = 10083;
    static constexpr int WashScrollDataRowID = 10084;
    static constexpr int MoniBeadDataRowID = 10085;
    static constexpr int Lv4StrengthGemDataRowID = 100004;
    static constexpr int StrengthStone_5_DataRowID = 1000005;
    static constexpr int HealthStone_5_DataRowID = 2000005;
    static constexpr int WisdomStone_5_DataRowID = 3000005;
    static constexpr int AgilityStone_5_DataRowID = 4000005;
    static constexpr int SpiritStone_5_DataRowID = 5000005;
    static constexpr int SamsaraNeedFinishedMapID = 7;

    // The colours of a price that the hero can, or cannot, pay.
    static constexpr Color HasGold = Color::FromRgb(0xF9D844);
    static constexpr Color NotHasGold = Colors::Red;
};

}  // namespace orv
