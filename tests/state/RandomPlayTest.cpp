// Thousands of requests in a seeded random order, sensible or not, must leave the save sound.
#include "state/Bag.h"
#include "state/Economy.h"
#include "state/Souls.h"
#include "state/StateTest.h"

namespace orv {
namespace {

// Drives the game state with requests drawn at random from a table and checks the whole save after
// each one. Every move draws its own arguments when it runs, so it acts on the state that the
// moves before it left behind. The checker reads heroes, storehouse and equipment registry
// together, because a piece is sound only if the three agree. When the run ends, the state is
// saved, loaded and saved again, and the two texts must match.
int Below(int end) { return Random::Range(0, end); }
// The map must not be empty: there would be no key to draw, and the end iterator would be
// dereferenced.
auto AnyKey(const auto& map) { return std::next(map.begin(), Below(Count(map)))->first; }
// Ranges from -1 to 38, so a grid number below the first one is among the draws.
int AnyGrid() { return Below(40) - 1; }
// Ranges from -3 to 26, so zero and negative counts reach the handlers too.
int AnyCount() { return Below(30) - 3; }
std::int64_t AnyPartner() { return AnyKey(State().CurrentHeroData().MyPartner.AllPartnerSet); }
/// Wherever it lies, and now and then an id that names nothing.
std::int64_t AnyPiece() {
    const auto& pieces = Registry().MyResData().AllEquipmentDatas;
    // The empty check comes first, so AnyKey is not called on an empty registry. Otherwise one
    // draw in twenty gives a bare number from 0 to 99 instead of a registered id.
    return pieces.empty() || Below(20) == 0 ? Below(100) : AnyKey(pieces);
}

template <class Request>
void SellUnits() {
    // In three of four cases the id is read from the same grid that the request names. In the
    // fourth the grid is drawn anew, so id and grid may disagree and the handler has to cope with
    // the mismatch.
    const int grid = AnyGrid();
    Fire<Request>(Bag::GetBagGridResID(Below(4) ? grid : AnyGrid()), grid, AnyCount());
}

// A failure reports a move by its index here, and the index is drawn from the table's length.
// Adding, removing or reordering entries therefore changes which requests a given seed plays.
const std::function<void()> Moves[] = {
    [] { Fire<AddGoldValueEventArgs>(Below(50000)); },
    [] { Bag::AddEquipmentToBag(Helmet + Below(2), Below(3), 0, Below(2), Below(3)); },
    [] { Bag::AddPotionToBag(AnyKey(Tables().AllPotion), Below(40)); },
    [] {
        // The bound 7 is the length of the array and must change with it.
        Bag::AddGeneralResToBag(std::array{MagicLight, Hammer, Wood, 10084, 10085, 10061, 10044}[Below(7)], Below(40),
                                true);
    },
    [] { Fire<RequestExcuteEnemyDropEventArgs>(AnyKey(Tables().AllEnemyBasePropertiesSet)); },
    [] { Fire<RequestEquipEquipmentEventArgs>(AnyPiece()); },
    [] { Fire<RequestTakeDownEquipmentEventArgs>(AnyPiece()); },
    [] { Fire<RequestSellEquipmentEventArgs>(AnyPiece()); },
    SellUnits<RequestSellGemEventArgs>,
    SellUnits<RequestSellPotiionEventArgs>,
    SellUnits<RequestSellGeneralResEventArgs>,
    [] {
        // Both numbers may be equal, or -1, so a grid can be named twice in one request.
        Fire<RequestDeleteResByGridNumberEventArgs>(std::vector{AnyGrid(), AnyGrid()});
    },
    [] { Fire<ReuqestSortBagEventArgs>(); },
    [] { Fire<RequestSortStoreHouseEventArgs>(); },
    [] { Fire<RequestTakeInResToStoreHouseEventArgs>(AnyGrid(), Below(2) ? 1 : AnyCount()); },
    [] { Fire<RequestTakeOutResInStoreHouseEventArgs>(AnyGrid(), Below(2) ? 1 : AnyCount()); },
    [] { Fire<RequestGoldTakeInToStoreHouseEventArgs>(AnyCount() * 1000); },
    [] { Fire<RequestGoldTakeOutFromStoreHouseEventArgs>(AnyCount() * 1000); },
    [] { Fire<RequestMergeEquipmentEventArgs>(AnyPiece(), AnyPiece()); },
    [] {
        // The inlaid id comes from any bag grid, so it may belong to something that is not a gem,
        // or to an empty grid.
        Fire<RequestInlayEquipmentEventArgs>(
            AnyPiece(), OrderedMap<int, std::int64_t>{{Below(3), Bag::GetBagGridResID(AnyGrid())}});
    },
    [] { Fire<RequestStrengthenEquipmentEventArgs>(AnyPiece()); },
    [] { Fire<RequestAddSlotEquipmentEventArgs>(AnyPiece(), Hammer); },
    [] { Fire<RequestWashEquipmentEventArgs>(AnyPiece()); },
    [] { Fire<RequestForgeEquipmentEventArgs>(AnyPiece()); },
    [] { Fire<RequestMadeResEventArgs>(AnyKey(Tables().AllMadeConfigSet)); },
    [] { Fire<OpenPartBoxFinishedEventArgs>(AnyKey(Tables().AllPartBoxSet)); },
    [] { Fire<RequestOpenPartBoxEventArgs>(AnyKey(Tables().AllPartBoxSet)); },
    [] { Fire<RequestDrinkingPotionEventArgs>(AnyGrid(), true, false); },
    [] { Fire<RequestUseConsumableByFunctionSlotEventArgs>(Below(2) ? 10061 : 10044); },
    [] { Fire<RequestUpgradeHeroSkillEventArgs>(AnyKey(State().CurrentHeroData().SkillData)); },
    [] { Fire<HeroMoveToNextMapFinishedEventArgs>(); },
    [] { Fire<RequestDropSoulEventArgs>(); },
    [] {
        // Amounts run from -1 to 3, so a sacrifice of nothing or less is asked for as well.
        Fire<RequestAddSoulSacrificeDataEventArgs>(
            OrderedMap<SoulSacrificeType, int>{{static_cast<SoulSacrificeType>(Below(13)), Below(5) - 1}});
    },
    [] { Fire<TurnTableRunFinishedEventArgs>(AnyKey(Tables().AllTurnTableSet)); },
    [] { Fire<RequestClaimOnlineRewardEventArgs>(1); },
    [] { Fire<RequestTaskMainConfirmFinishEventArgs>(); },
    [] { Fire<RequestCallPartnerEventArgs>(AnyPartner()); },
    [] { Fire<RequestAdvancePartnerTalentTopLimitEventArgs>(AnyPartner()); },
    [] {
        // Switching heroes in the middle of the run lets later moves work on the other hero's bag
        // and gold.
        Fire<RequestSetCurrentHeroProfessionEventArgs>(Below(3) ? HeroProfessionType::Soldier
                                                                : HeroProfessionType::Master);
    },
};

// Returns one text per broken rule, and an empty list for a sound save.
std::vector<std::string> Faults() {
    std::vector<std::string> faults;
    std::map<std::int64_t, int> places;
    const auto checkGrids = [&](const GridSet& grids) {
        for (const auto& [id, grid] : grids) {
            // Only a grid with both values zero counts as empty. One that keeps an id with count 0
            // goes on and fails the check for a count below 1.
            if (grid.ResID == 0 && grid.Count == 0) continue;
            const ResType type = Registry().GetResType(grid.ResID);
            // An id of no known type gets the maximum 0, so every count fails: 0 is below 1, and 1
            // is above 0.
            const int most = type == ResType::Equipment ? 1 : type == ResType::Null ? 0 : Config().GridMaxUnitCapacity;
            if (grid.IsLock || grid.Count < 1 || grid.Count > most) faults.push_back("grid " + ToJson(grid));
            ++places[grid.ResID];
        }
    };
    for (const auto& [profession, hero] : State().MyData().MyHeroDatas.MyHeroSet) {
        if (hero.Gold < 0) faults.push_back("negative gold");
        checkGrids(hero.BagData);
        for (const auto& [part, resID] : hero.EquipFieldData) {
            if (resID != 0 && !Registry().GetEquipmentData(resID)) faults.push_back(Format("worn {0} is gone", resID));
            ++places[resID];
        }
    }
    // The storehouse is checked once, outside the loop over heroes. Inside it, each stored piece
    // would be counted once per hero.
    checkGrids(MyGameEntry::MyStoreHouse->MyStoreHouseData().GridDatas);
    if (MyGameEntry::MyStoreHouse->Gold() < 0) faults.push_back("negative deposit");
    if (Souls::GetSurplusSoulCount() < 0) faults.push_back("negative souls");
    for (const auto& [resID, piece] : Registry().MyResData().AllEquipmentDatas) {
        // Runs after all places are counted. A piece found nowhere gets a fresh 0 from the map and
        // is reported, as is a duplicated one with 2.
        if (places[resID] != 1) faults.push_back(Format("piece {0} lies in {1} places", resID, places[resID]));
    }
    return faults;
}

using RandomPlay = StateTest;

TEST_F(RandomPlay, KeepsTheSaveSoundAndReloadsToTheSameText) {
    for (int request = 0; request < 6000; ++request) {
        const int move = Below(Count(Moves));
        Moves[move]();
        // Nine of ten requests follow the last one without a step between them, so requests also
        // meet work that is still pending.
        if (request % 10 == 0) Step();
        // Stops at the first fault, while the request named in the message is still the one that
        // caused it.
        ASSERT_THAT(Faults(), IsEmpty()) << "after request " << request << ", move " << move;
    }
    // Had the handlers refused everything, the save would have stayed sound for no good reason.
    // These counters prove that merging, strengthening and box opening succeeded at least once.
    for (const auto done : {StatisticsType::AddUpMergeEquipment, StatisticsType::AddUpStrengthenEquipment,
                            StatisticsType::AddUpOpenBox}) {
        EXPECT_GT(Economy::GetStatisticsValue(done), 0) << "the run never reached " << ToText(done);
    }

    // A load leaves a cleared node as it is, and the entry into the world is counted again.
    if (State().CurrentMap() == MapType::StrongholdMap) Fire<HeroMoveToNextMapFinishedEventArgs>();
    Fire<RequestSetCurrentMapStatusEventArgs>(MapStatusType::Finished);
    const std::vector<std::string> saved = Save();
    Reload();
    Economy::AddStatisticsValue(StatisticsType::AddUpEnterGame, -1);
    EXPECT_TRUE(Save() == saved);
}

}  // namespace
}  // namespace orv
