// The random events' prices, bets, thefts and finds.
#include "state/RandomEvents.h"

#include <limits>

#include "common/Notices.h"
#include "common/Tools.h"
#include "data/MapRandonEventComponent.h"
#include "events/BagEvents.h"
#include "events/HeroEvents.h"
#include "events/SideJobEvents.h"
#include "state/Bag.h"
#include "state/Economy.h"
#include "state/Equipment.h"
#include "state/KnownRows.h"
#include "state/Partners.h"
#include "state/RandomEventMemory.h"
#include "state/Rewards.h"
#include "state/Rules.h"

namespace orv {

using namespace rules;

namespace {

const MapRandomEventSet& Settings() { return MapRandonEventComponent::Instance(); }

// Tips as a side effect. In a chain of && only the first condition that fails is tipped.
bool Has(bool condition, std::string_view tipKey) {
    if (!condition) ShowTip(tipKey);
    return condition;
}

bool CanJoin(int partnerTypeID) {
    const DRPartnerBaseProperties* row = Tables().GetPartnerBasePropertiesDataRow(partnerTypeID);
    return row && row->IsOpen && !Partners::HasPartnerType(partnerTypeID);
}

/// The worn pieces that a blessing would improve.
std::vector<const ResEquipmentData*> BlessedCandidates(int number) {
    // The minimum is the lowest level the blessing can roll, so a piece below it is sure to gain:
    // with a minimum of 5, level 4 qualifies and 5 does not. The book also needs a row with random
    // attributes to draw from.
    const auto qualifies = [number](const ResEquipmentData& piece, const DREquipment& row) {
        if (number == EventNumber::HolyAnvil)
            return piece.StrengthenLevel < Settings().m_randomEvent_33.MinStrengthenLevel;
        return piece.PropertiesLevel() < Settings().m_randomEvent_34.MinPropertiesLevel &&
               !row.RandomAttributeSet.empty();
    };
    std::vector<const ResEquipmentData*> candidates;
    for (const ResEquipmentData* piece : Equipment::Worn()) {
        const DREquipment* row = Tables().GetEquipment(piece->DataRowId);
        // A worn piece whose row is missing from the table is left out.
        if (row && qualifies(*piece, *row)) candidates.push_back(piece);
    }
    return candidates;
}

/// Whether the hero has what agreeing to event `number` costs. Tips what is lacking when not.
bool CheckPrice(int number) {
    const EventPrice price = Prices::RandomEvent(number);
    const auto& [row, count] = price.Items;
    // Parts that cost nothing pass, and on a day of infinite power the power test passes too.
    return Has(price.Power <= 0 || Economy::TodayInfinitePower() || State().Power() >= price.Power, "PowerNotEnough") &&
           Has(State().CurrentHeroGold() >= price.Gold, "NotHasGold") &&
           Has(State().GoodEvil() >= price.GoodEvil, "NotHasGoodEvil") &&
           Has(count <= 0 || Bag::HasResInBagByDataRowID(row, count), "NotHasPartnerFeed");
}

}  // namespace

bool RandomEvents::Pay(int number) {
    // Everything is tested before anything is taken, so a lacking hero loses nothing. The parts
    // below are skipped at 0, which keeps empty requests from being sent.
    if (!CheckPrice(number)) return false;
    const EventPrice price = Prices::RandomEvent(number);
    if (price.Power > 0) Economy::ConsumePower(price.Power);
    if (price.Gold > 0 && !Economy::SpendGold(price.Gold)) return false;
    if (price.GoodEvil > 0) Fire<RequestHeroConsumeGoodEvilEventArgs>(price.GoodEvil);
    if (price.Items.Count > 0) Bag::ConsumeResDataByDataRowID(price.Items.DataRowID, price.Items.Count);
    return true;
}

// Takes nothing; it only compares the bet on show with the present one. If the stake was 100 from
// 1000 gold and the gold has since dropped to 900, a stake of 90 means Changed.
RandomEvents::BetAnswer RandomEvents::AcceptBet(const DiceBet& shown) {
    if (shown != Prices::Dice()) return BetAnswer::Changed;
    return Has(State().CurrentHeroGold() >= shown.Stake, "NotHasGold") ? BetAnswer::Accepted : BetAnswer::Unaffordable;
}

std::optional<int> RandomEvents::RollDice(const DiceBet& shown) {
    // The amounts paid below are those the player saw, so a bet that no longer matches is not
    // rolled. Whether the hero can afford the stake is tested in AcceptBet, not here.
    if (shown != Prices::Dice()) return std::nullopt;
    // The upper bound is exclusive, so the roll is 1 to 6. Low rolls win: a WinPoint of 2 wins on
    // 1 and 2.
    const int roll = Random::Range(1, 7);
    if (roll <= Settings().m_randomEvent_1.WinPoint) {
        Economy::GrantGold(shown.Reward);
    } else {
        Fire<RequestConsumeCurrencyEventArgs>(shown.Stake);
    }
    return roll;
}

std::int64_t RandomEvents::OpenPurse() {
    const MapRandomEvent_7& purse = Settings().m_randomEvent_7;
    const float share = Random::Range(purse.MinGoldPercent, purse.MaxGoldPercent);
    // The clamp matters for its minimum, as the settings give no maximum: with 100 gold, a share
    // of 0.1 and a minimum of 50, the purse holds 50 and not 10.
    const std::int64_t gold = ToInt64(Clamp<float>(share * State().CurrentHeroGold(), purse.MinGoldCount,
                                                   static_cast<float>(std::numeric_limits<std::int64_t>::max())));
    Economy::GrantGold(gold);
    return gold;
}

std::int64_t RandomEvents::Steal() {
    const std::int64_t theft = Prices::Theft();
    // The minimum theft can exceed what the hero owns. Then nothing is taken, rather than whatever
    // is left.
    if (theft <= 0 || State().CurrentHeroGold() < theft) return 0;
    Fire<RequestConsumeCurrencyEventArgs>(theft);
    return theft;
}

// Meetings alternate: the first takes the price and leaves a debt, the next repays it and clears
// the flag. An empty result means that the hero did not pay, and no debt is recorded.
std::optional<RandomEvents::StoneMeeting> RandomEvents::MeetTalkingStone() {
    const MapRandomEvent_17& stone = Settings().m_randomEvent_17;
    if (RandomEventMemory::RunIntoTalkingStone()) {
        // The reward multiplies the price in the settings, because Prices::RandomEvent gives 0
        // while the stone owes. A price of 200 and a roll of 1.5 repay 300.
        const std::int64_t gold =
            ToInt64(Random::Range(stone.MinRewardPower, stone.MaxRewardPower) * stone.ConsumeGold);
        Economy::GrantGold(gold);
        RandomEventMemory::SetRunIntoTalkingStone(false);
        return StoneMeeting{true, gold};
    }
    if (!Pay(EventNumber::TalkingStone)) return std::nullopt;
    RandomEventMemory::SetRunIntoTalkingStone(true);
    return StoneMeeting{};
}

bool RandomEvents::SignInsurance() {
    // Payment must come before the flag changes, since the flag decides between the signing price
    // and the upgrade price.
    if (!Pay(EventNumber::DeathInsurance)) return false;
    if (RandomEventMemory::IsSignDeathCompensate()) {
        // Only renewals raise the level: signing and then paying twice more takes it from 0 to 2.
        RandomEventMemory::SetDeathCompensateLevel(RandomEventMemory::DeathCompensateLevel() + 1);
    } else {
        RandomEventMemory::SetIsSignDeathCompensate(true);
    }
    return true;
}

RandomEvents::Blessing RandomEvents::Bless(int number) {
    // The price is tested first and paid only once a piece qualifies, so NoPiece costs nothing.
    // Another event number is refused without a tip.
    if ((number != EventNumber::HolyAnvil && number != EventNumber::EnchantingBook) || !CheckPrice(number))
        return {Blessed::Refused};
    if (BlessedCandidates(number).empty()) return {Blessed::NoPiece};
    if (!Pay(number)) return {Blessed::Refused};

    // Gathered again after the payment, so the pointers do not date from before the hero's state
    // changed.
    const std::vector<const ResEquipmentData*> candidates = BlessedCandidates(number);
    const std::int64_t resID = At(candidates, Random::Range(0, Count(candidates)))->ResID;
    if (number == EventNumber::HolyAnvil) {
        const MapRandomEvent_33& anvil = Settings().m_randomEvent_33;
        // The + 1 makes the maximum reachable: 5 to 8 becomes Range(5, 9).
        Equipment::SetStrengthenLevel(resID, Random::Range(anvil.MinStrengthenLevel, anvil.MaxStrengthenLevel + 1));
    } else {
        const MapRandomEvent_34& book = Settings().m_randomEvent_34;
        Equipment::RerollAttributes(resID, Random::Range(book.MinPropertiesLevel, book.MaxPropertiesLevel + 1));
    }
    return {Blessed::Improved, resID};
}

// No value means that the cat was not fed; false means that it ate but did not join.
std::optional<bool> RandomEvents::FeedStray(int partnerTypeID) {
    const MapRandomEvent_6& cat = Settings().m_randomEvent_6;
    if (!Contains(cat.PartnerIDSet, partnerTypeID) || !Pay(EventNumber::StrayCat)) return std::nullopt;

    const float chance = cat.RewardPartnerProbability;
    // A hero without partners is sure to win the cat over, unless the settings put the chance at
    // 0.
    const bool firstPartner = chance > 0 && Partners::PartnerCount() == 0;
    const bool joins = (Random::Chance(chance) || firstPartner) && CanJoin(partnerTypeID);
    if (joins) Fire<RequestAddHeroPartnerEventArgs>(partnerTypeID);
    return joins;
}

std::optional<int> RandomEvents::HatchEgg() {
    const MapRandomEvent_31& egg = Settings().m_randomEvent_31;
    if (!Random::Chance(egg.Probability)) return std::nullopt;
    // Works on a copy, because the filter below must not remove partners from the shared settings.
    std::vector<RandomPartnerData> partners = egg.PartnerSet;
    std::erase_if(partners, [](const RandomPartnerData& partner) {
        return !CanJoin(partner.PartnerTypeID) || partner.DifficultyLevel > State().CurrentHeroDifficultyLevel();
    });
    // Weights count only among those left: if 60 is filtered out of 10, 30 and 60, the first has
    // 10 in 40. Nothing is drawn from an empty list.
    const RandomPartnerData* drawn = RandomTool::PickByWeight(partners, &RandomPartnerData::RandomWeight);
    if (!drawn) return std::nullopt;
    Fire<RequestAddHeroPartnerEventArgs>(drawn->PartnerTypeID);
    return drawn->PartnerTypeID;
}

bool RandomEvents::CheckMine(int oreIndex) {
    const OreInfo& ore = At(Settings().m_randomEvent_36.AllOreInfoSet, oreIndex);
    // An ore above the hero's difficulty is refused without a tip, unlike the tests below.
    if (ore.NeedDifficultyLevel > State().CurrentHeroDifficultyLevel()) return false;
    const std::int64_t oreResID = Registry().GetGeneralResID(ore.OutPutMineID);
    return Has(Bag::HasResInBagByDataRowID(KnownRows::MiningPickID, 1), "NotHasMiningPick") &&
           Has(Bag::HasSpace(oreResID, ore.MaxOutPutCount), NoRoomTip) && CheckPrice(EventNumber::OreVein);
}

bool RandomEvents::Mine(int oreIndex) {
    // Pay tests only the price, so the pick and the room have to be checked here first.
    if (!CheckMine(oreIndex) || !Pay(EventNumber::OreVein)) return false;
    const OreInfo& ore = At(Settings().m_randomEvent_36.AllOreInfoSet, oreIndex);
    // The pick is used up by chance, not on every dig.
    if (Random::Chance(ore.ConsumeMiningPickProbability)) {
        Bag::ConsumeResDataByDataRowID(KnownRows::MiningPickID, 1);
        PostSystemMessage(SystemMessageType::Player, Localize("MiningPickDestroy"));
    }
    // A range of 1 to 3 is drawn as Range(1, 4), so it cannot exceed the count that CheckMine
    // found room for.
    const int count = Random::Range(ore.MinOutPutCount, ore.MaxOutPutCount + 1);
    Rewards::Grant({{.Reward = RewardType::GeneralRes, .DataRowID = ore.OutPutMineID, .Count = count}});
    return true;
}

}  // namespace orv
