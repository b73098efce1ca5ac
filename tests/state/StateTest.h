#pragma once

#include <gmock/gmock.h>

#include "data/FormData.h"
#include "events/BagEvents.h"
#include "events/BattleEvents.h"
#include "events/EquipmentEvents.h"
#include "events/FlowEvents.h"
#include "events/HeroEvents.h"
#include "events/MapEvents.h"
#include "events/ShopEvents.h"
#include "events/SideJobEvents.h"
#include "events/TownEvents.h"
#include "events/WindowEvents.h"
#include "events/WorkshopEvents.h"
#include "framework/Localize.h"
#include "framework/SettingComponent.h"
#include "state/Bag.h"
#include "state/KnownRows.h"
#include "state/Rules.h"
#include "state/StoreHouseComponent.h"
#include "state/Writable.h"
#include "support/FrameworkTest.h"

namespace orv {

using namespace rules;
using testing::ElementsAre;
using testing::IsEmpty;

// Rows of the shipped tables.
inline constexpr int Helmet = 100000001, Armour = 100000002, ClothHat = 200000001;
inline constexpr int SmallHpPotion = 10000001, LargerHpPotion = 10000002, MpPotion = 20000001, DriedFish = 40000001;
inline constexpr int Ruby = 1000001, Wood = 10031, Hammer = 10078, MagicLight = KnownRows::MagicLightDataRowID;

/// Lets a test change a row of the loaded tables. A relaunch loads them anew.
template <class Row>
Row& Edit(const Row* row) {
    return const_cast<Row&>(Require(row));
}

/// The game state alone on the real bus, with the shipped tables and words: a new game, in the game world, at noon.
/// Every form is an empty stand-in that only notes its data, so granted gold stays pending until it is settled.
class StateTest : public FrameworkTest {
protected:
    void SetUp() override;
    void TearDown() override;
    void Boot(Node& entry) override;

    /// Runs the start-up handshake on whatever the settings store holds.
    void Load();
    /// Saves, and loads in a new launch. `change` may edit the tables and the stored documents between the two.
    void Reload(const std::function<void()>& change = [] {});
    /// The three documents.
    std::vector<std::string> Save();

    /// The tips since the last call, as their keys' texts.
    std::vector<std::string> TakeTips() { return std::exchange(m_tips, {}); }
    void ExpectTip(std::string_view key) { EXPECT_THAT(TakeTips(), ElementsAre(Localize(key))); }

    /// The data of the forms of one kind that have opened so far. It lets a frame pass, for those still loading.
    template <class Data>
    std::vector<Data> Opened() {
        Step();
        std::vector<Data> found;
        for (const UserData& data : OpenedForms()) {
            if (data.As<Data>()) found.push_back(*data.As<Data>());
        }
        return found;
    }

    static std::int64_t& Gold() { return Write().CurrentHeroGold(); }
    static std::int64_t SettledGold();
    static DRGameBaseConfig& EditConfig() { return Edit(&Config()); }
    static StoreHouseComponent& StoreHouse() { return *MyGameEntry::MyStoreHouse; }
    static ResEquipmentData& AddPiece(int row = Helmet, int propertiesLevel = 0, int slots = 0);
    static int Held(int row) { return Bag::GetBagResCountByDataRowID(row); }
    /// Fills the bag with helmets until that many grids are free.
    static void FillBag(int free = 0);
    static void SetMainTask(TaskRequirementType requirement, std::vector<int> parameters,
                            std::vector<TaskRewardData> rewards = {});

    Instant m_now = WallClock::FromLocal({2031, 3, 10, 12, 0, 0});

public:
    static std::vector<UserData>& OpenedForms();

private:
    std::vector<std::string> m_tips;
    Listener m_listener;
};

}  // namespace orv
