// The numbers of the 36 random events, as Configs/RandomEvents.xml gives them. docs/world.md says what each event is.
#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "data/Enums.h"

namespace orv {

/// One option of a random event's reward. The count is drawn below MaxCount.
struct RandomRewardData {
    float RandomWeight{};
    ResType RewardRes{};
    int DataRowID{};
    // As MaxCount itself is never drawn, it must be 6 for a count of 5 to be possible. OreInfo
    // differs: there the upper end counts too.
    int MinCount{};
    int MaxCount{};
};
// Boost.Describe makes the listed members visible to generic code, under the names they have here.
// A field that is missing from the list stays invisible to such code, and a renamed field changes
// the name that it sees.
BOOST_DESCRIBE_STRUCT(RandomRewardData, (), (RandomWeight, RewardRes, DataRowID, MinCount, MaxCount))

struct RandomPartnerData {
    int PartnerTypeID{};
    float RandomWeight{};
    /// The lowest difficulty at which it is drawn.
    int DifficultyLevel{};
};
BOOST_DESCRIBE_STRUCT(RandomPartnerData, (), (PartnerTypeID, RandomWeight, DifficultyLevel))

struct OreInfo {
    int NeedDifficultyLevel{};
    float RandomWeight{};
    int OutPutMineID{};
    /// The key of the ore's name, and the name of the animation that shows it.
    std::string MineNameLanguage;
    // A probability as a fraction, so 0.25 stands for one time in four.
    float ConsumeMiningPickProbability{};
    /// Both ends can be drawn.
    int MinOutPutCount{}, MaxOutPutCount{};
};
BOOST_DESCRIBE_STRUCT(OreInfo, (),
                      (NeedDifficultyLevel, RandomWeight, OutPutMineID, MineNameLanguage, ConsumeMiningPickProbability,
                       MinOutPutCount, MaxOutPutCount))

struct MapRandomEventBase {
    /// The row of the Entity table.
    int ID{};
    // The only field here with a default other than 0. An event without settings of its own thus
    // has the weight 100 and no lower limit of map or difficulty above 0.
    float RandomWeight = 100;
    /// The event is drawn from this map and this difficulty on.
    int DeblockMapNumber{}, DeblockDifficultyLevel{};
};
// The structs below name their base in the second argument, which is how these four fields are
// found in each of them without being listed again.
BOOST_DESCRIBE_STRUCT(MapRandomEventBase, (), (ID, RandomWeight, DeblockMapNumber, DeblockDifficultyLevel))

struct PowerEventSettings : MapRandomEventBase {
    // The default for the events that derive from this struct. One that needs another cost assigns
    // it in its constructor instead of declaring a second field of the same name, which would hide
    // this one.
    int ConsumePower = 10;
};
BOOST_DESCRIBE_STRUCT(PowerEventSettings, (MapRandomEventBase), (ConsumePower))

// Finds.

struct FindEventSettings : PowerEventSettings {
    std::vector<RandomRewardData> RandomRewardSet;
};
// The four aliases below are one and the same type, so a changed default reaches all of them, and
// overloads can't tell them apart. An event that needs its own default needs its own struct, as
// MapRandomEvent_2 has.
BOOST_DESCRIBE_STRUCT(FindEventSettings, (PowerEventSettings), (RandomRewardSet))
using MapRandomEvent_12 = FindEventSettings;
using MapRandomEvent_13 = FindEventSettings;
using MapRandomEvent_21 = FindEventSettings;
using MapRandomEvent_22 = FindEventSettings;

struct MapRandomEvent_2 : FindEventSettings {
    // Runs after the base has set 10, so the cost ends as 3, also when it is read through a
    // PowerEventSettings reference.
    MapRandomEvent_2() { ConsumePower = 3; }
};
// The empty list is still needed: a description isn't inherited, and without this line generic
// code would find no members at all, not even those of the base.
BOOST_DESCRIBE_STRUCT(MapRandomEvent_2, (FindEventSettings), ())
using MapRandomEvent_3 = MapRandomEvent_2;

struct MapRandomEvent_24 : FindEventSettings {
    // By default half of the tries bring a reward; the cost in power stays the inherited 10.
    float RewardProbability = 0.5f;
};
BOOST_DESCRIBE_STRUCT(MapRandomEvent_24, (FindEventSettings), (RewardProbability))

struct MapRandomEvent_36 : PowerEventSettings {
    std::vector<OreInfo> AllOreInfoSet;
};
BOOST_DESCRIBE_STRUCT(MapRandomEvent_36, (PowerEventSettings), (AllOreInfoSet))

// Timed buffs: each gives a share of an attribute, but at least its minimum.

struct BuffEventSettings : MapRandomEventBase {
    // As the only constructor besides copying and moving, it makes every derived event state its
    // time and buff; one that forgets them doesn't compile.
    BuffEventSettings(float buffTime, int buffTypeID) : BuffTime(buffTime), BuffTypeID(buffTypeID) {}

    float BuffTime;
    // The seven events below use seven different ids.
    int BuffTypeID;
};
// The cost in power isn't part of this base. The events that have one declare it themselves, so
// they can't be passed as PowerEventSettings.
BOOST_DESCRIBE_STRUCT(BuffEventSettings, (MapRandomEventBase), (BuffTime, BuffTypeID))

struct MapRandomEvent_4 : BuffEventSettings {
    MapRandomEvent_4() : BuffEventSettings(180, 5) {}

    int ConsumePower = 6;
    // With an attack of 60 the share is 6, so the minimum of 10 applies; with 300 it is 30. The
    // two meet at 100.
    float AdvanceAttackPercent = 0.1f;
    int MinAdvanceAttackValue = 10;
};
BOOST_DESCRIBE_STRUCT(MapRandomEvent_4, (BuffEventSettings),
                      (ConsumePower, AdvanceAttackPercent, MinAdvanceAttackValue))

struct MapRandomEvent_5 : BuffEventSettings {
    MapRandomEvent_5() : BuffEventSettings(180, 1) {}

    int ConsumePower = 10;
    // The minimum decides below 200 Hp: 150 would give 15, and so gives 20, while 500 gives 50.
    float AdvanceHpPercent = 0.1f;
    int MinAdvanceHpValue = 20;
};
BOOST_DESCRIBE_STRUCT(MapRandomEvent_5, (BuffEventSettings), (ConsumePower, AdvanceHpPercent, MinAdvanceHpValue))

struct MapRandomEvent_11 : BuffEventSettings {
    MapRandomEvent_11() : BuffEventSettings(180, 3) {}

    int ConsumePower = 10;
    // Meets its minimum at 200 Mp: 100 would give 30 and gives 60, while 300 gives 90.
    float AdvanceMpPercent = 0.3f;
    int MinAdvanceMp = 60;
};
BOOST_DESCRIBE_STRUCT(MapRandomEvent_11, (BuffEventSettings), (ConsumePower, AdvanceMpPercent, MinAdvanceMp))

struct MapRandomEvent_18 : BuffEventSettings {
    MapRandomEvent_18() : BuffEventSettings(300, 4) {}

    int ConsumePower = 12;
    // Percents are fractions, so 1 adds the whole value again and doubles it. The minimum matters
    // only for a recovery below 2.
    float AdvanceMpRecoverPercent = 1;
    int MinAdvanceMpRecoverValue = 2;
};
BOOST_DESCRIBE_STRUCT(MapRandomEvent_18, (BuffEventSettings),
                      (ConsumePower, AdvanceMpRecoverPercent, MinAdvanceMpRecoverValue))

struct MapRandomEvent_20 : BuffEventSettings {
    MapRandomEvent_20() : BuffEventSettings(300, 2) {}

    int ConsumePower = 12;
    // The same rule as for Mp in MapRandomEvent_18: a recovery of 5 gains 5, and one of 0 or 1
    // gains 2.
    float AdvanceHpRecoverPercent = 1;
    int MinAdvanceHpRecoverValue = 2;
};
BOOST_DESCRIBE_STRUCT(MapRandomEvent_20, (BuffEventSettings),
                      (ConsumePower, AdvanceHpRecoverPercent, MinAdvanceHpRecoverValue))

struct MapRandomEvent_23 : BuffEventSettings {
    MapRandomEvent_23() : BuffEventSettings(300, 8) {}

    int ConsumePower = 12;
    float AdvanceDodgeRatioPercent = 1;
    // A fraction like the ratio itself, hence a float where the other minimums are whole numbers.
    // A ratio of 0.3 gains 0.5, and one of 0.6 gains 0.6.
    float MinAdvanceDodgeRatio = 0.5f;
};
BOOST_DESCRIBE_STRUCT(MapRandomEvent_23, (BuffEventSettings),
                      (ConsumePower, AdvanceDodgeRatioPercent, MinAdvanceDodgeRatio))

struct MapRandomEvent_29 : BuffEventSettings {
    MapRandomEvent_29() : BuffEventSettings(300, 6) {}

    // This is the one buff event without a cost in power. A defence of 100 would give 30 and gives
    // 50; one of 200 gives 60.
    float AdvanceDefendPercent = 0.3f;
    int MinAdvanceDefendValue = 50;
};
BOOST_DESCRIBE_STRUCT(MapRandomEvent_29, (BuffEventSettings), (AdvanceDefendPercent, MinAdvanceDefendValue))

// Good deeds, and the blessings that they pay for.

struct GoodDeedSettings : PowerEventSettings {
    int GoodEvil = 1;
};
// The three aliases below share one type and its defaults, but each has its own member in
// MapRandomEventSet, so their values can still differ.
BOOST_DESCRIBE_STRUCT(GoodDeedSettings, (PowerEventSettings), (GoodEvil))
using MapRandomEvent_8 = GoodDeedSettings;
using MapRandomEvent_9 = GoodDeedSettings;
using MapRandomEvent_19 = GoodDeedSettings;

struct UncertainDeedSettings : GoodDeedSettings {
    // Added to the inherited cost and GoodEvil, so these events carry three numbers of their own
    // besides the common ones.
    float RewardProbability = 0.5f;
};
BOOST_DESCRIBE_STRUCT(UncertainDeedSettings, (GoodDeedSettings), (RewardProbability))
using MapRandomEvent_15 = UncertainDeedSettings;
using MapRandomEvent_25 = UncertainDeedSettings;

// Costs gold instead of power. It therefore derives from the plain base and repeats
// RewardProbability and GoodEvil, and a change to the defaults of UncertainDeedSettings doesn't
// reach it.
struct MapRandomEvent_16 : MapRandomEventBase {
    std::int64_t ConsumeGold = 10000;
    float RewardProbability = 0.5f;
    int GoodEvil = 1;
};
BOOST_DESCRIBE_STRUCT(MapRandomEvent_16, (MapRandomEventBase), (ConsumeGold, RewardProbability, GoodEvil))

struct MapRandomEvent_33 : MapRandomEventBase {
    // At the defaults this equals what 100 good deeds of 1 each bring.
    int ConsumeGoodEvil = 100;
    int MinStrengthenLevel = 10, MaxStrengthenLevel = 15;
};
BOOST_DESCRIBE_STRUCT(MapRandomEvent_33, (MapRandomEventBase),
                      (ConsumeGoodEvil, MinStrengthenLevel, MaxStrengthenLevel))

struct MapRandomEvent_34 : MapRandomEventBase {
    int ConsumeGoodEvil = 100;
    int MinPropertiesLevel = 3, MaxPropertiesLevel = 5;
};
BOOST_DESCRIBE_STRUCT(MapRandomEvent_34, (MapRandomEventBase),
                      (ConsumeGoodEvil, MinPropertiesLevel, MaxPropertiesLevel))

// Partners.

struct MapRandomEvent_6 : MapRandomEventBase {
    int FoodID = 40000001;
    int ConsumeFood = 10;
    // The only list here that doesn't start empty. Code that fills it must replace the six ids;
    // appending would keep them beside the new ones.
    std::vector<int> PartnerIDSet{20001, 20002, 20003, 20004, 20005, 20006};
    float RewardPartnerProbability = 0.2f;
};
BOOST_DESCRIBE_STRUCT(MapRandomEvent_6, (MapRandomEventBase),
                      (FoodID, ConsumeFood, PartnerIDSet, RewardPartnerProbability))

struct MapRandomEvent_31 : PowerEventSettings {
    float Probability = 0.2f;
    std::vector<RandomPartnerData> PartnerSet;
    // Starts at 0, like the empty PartnerSet, so both need values from the settings.
    int MaxRandomObejctCount{};
};
BOOST_DESCRIBE_STRUCT(MapRandomEvent_31, (PowerEventSettings), (Probability, PartnerSet, MaxRandomObejctCount))

// Gold.

struct MapRandomEvent_1 : MapRandomEventBase {
    // A fraction: 0.1 of 5000 gold is 500. The gold bounds below start at 0, unlike the shares and
    // WinPoint, and so have to come from the settings.
    float ConsumeGoldPercent = 0.1f;
    std::int64_t MinConsumeGold{}, MaxConsumeGold{};
    /// The highest roll that wins.
    int WinPoint = 1;
    float RewardGoldPercent = 0.2f;
    std::int64_t MinRewardGold{}, MaxRewardGold{};
};
BOOST_DESCRIBE_STRUCT(MapRandomEvent_1, (MapRandomEventBase),
                      (ConsumeGoldPercent, MinConsumeGold, MaxConsumeGold, WinPoint, RewardGoldPercent, MinRewardGold,
                       MaxRewardGold))

struct MapRandomEvent_7 : MapRandomEventBase {
    // Between 0.1 and 2 percent. Two percent of 84400 gold is 1688, the default of MinGoldCount,
    // so for less gold the whole range of shares lies below that count.
    float MinGoldPercent = 0.001f, MaxGoldPercent = 0.02f;
    std::int64_t MinGoldCount = 1688;
};
BOOST_DESCRIBE_STRUCT(MapRandomEvent_7, (MapRandomEventBase), (MinGoldPercent, MaxGoldPercent, MinGoldCount))

struct MapRandomEvent_17 : MapRandomEventBase {
    // With the default factors, 10000 gold pays back between 10000 and 50000, so the hero doesn't
    // lose by it. A lower bound under 1 would make a loss possible.
    std::int64_t ConsumeGold = 10000;
    /// The bounds of the factor by which the stone pays back.
    float MinRewardPower = 1, MaxRewardPower = 5;
};
BOOST_DESCRIBE_STRUCT(MapRandomEvent_17, (MapRandomEventBase), (ConsumeGold, MinRewardPower, MaxRewardPower))

struct MapRandomEvent_32 : MapRandomEventBase {
    std::int64_t ConsumeGold = 10000;
    float StealGoldPercent = 0.1f;
    // Both bounds start at 0, while the price and the share have defaults. Gold is 64 bits wide
    // throughout these settings.
    std::int64_t MinStealGoldCount{}, MaxStealGoldCount{};
};
BOOST_DESCRIBE_STRUCT(MapRandomEvent_32, (MapRandomEventBase),
                      (ConsumeGold, StealGoldPercent, MinStealGoldCount, MaxStealGoldCount))

struct MapRandomEvent_35 : MapRandomEventBase {
    // The first price and the price of an upgrade are separate numbers that merely start equal. At
    // the default of 1000 for each level, five levels add 5000 to the compensation.
    std::int64_t ConsumeGold = 1000000;
    std::int64_t UpgradeConsumeGold = 1000000;
    /// What each level adds to the compensation for a death.
    std::int64_t DeathCompensateLevelBase = 1000;
};
BOOST_DESCRIBE_STRUCT(MapRandomEvent_35, (MapRandomEventBase),
                      (ConsumeGold, UpgradeConsumeGold, DeathCompensateLevelBase))

// The hero's condition.

struct MapRandomEvent_10 : PowerEventSettings {
    // The share reaches the minimum of 20 at 100: 0.2 of 60 is only 12, while 0.2 of 400 is 80.
    float DamagePercent = 0.2f;
    int MinDamageValue = 20;
};
BOOST_DESCRIBE_STRUCT(MapRandomEvent_10, (PowerEventSettings), (DamagePercent, MinDamageValue))

using MapRandomEvent_14 = PowerEventSettings;

struct MapRandomEvent_30 : MapRandomEventBase {
    float ApplyDamageProbability = 0.5f;
    // Half of 30 is 15. The minimum of 1 matters only below 2, where half would be less than 1.
    float DamageHpPercent = 0.5f;
    /// The least that the harm takes.
    float MinHpValue = 1;
};
BOOST_DESCRIBE_STRUCT(MapRandomEvent_30, (MapRandomEventBase), (ApplyDamageProbability, DamageHpPercent, MinHpValue))

// Advice, notes and the grocer.

struct MapRandomEvent_26 : PowerEventSettings {
    int MaxRandomMessageCount = 11;
};
BOOST_DESCRIBE_STRUCT(MapRandomEvent_26, (PowerEventSettings), (MaxRandomMessageCount))

struct MapRandomEvent_27 : MapRandomEventBase {
    // This event has no cost in power, unlike MapRandomEvent_26.
    int MaxRandomContentCount = 30;
};
BOOST_DESCRIBE_STRUCT(MapRandomEvent_27, (MapRandomEventBase), (MaxRandomContentCount))

using MapRandomEvent_28 = PowerEventSettings;

// One member for each event, also where several share a type, so each keeps its own values. All
// the types derive from MapRandomEventBase, so a pointer to that base can stand for any of them;
// it has no virtual functions, so dynamic_cast can't lead back from it to the event's own type.
// The component inherits this struct, which makes the members its own.
struct MapRandomEventSet {
    MapRandomEvent_1 m_randomEvent_1;
    MapRandomEvent_2 m_randomEvent_2;
    MapRandomEvent_3 m_randomEvent_3;
    MapRandomEvent_4 m_randomEvent_4;
    MapRandomEvent_5 m_randomEvent_5;
    MapRandomEvent_6 m_randomEvent_6;
    MapRandomEvent_7 m_randomEvent_7;
    MapRandomEvent_8 m_randomEvent_8;
    MapRandomEvent_9 m_randomEvent_9;
    MapRandomEvent_10 m_randomEvent_10;
    MapRandomEvent_11 m_randomEvent_11;
    MapRandomEvent_12 m_randomEvent_12;
    MapRandomEvent_13 m_randomEvent_13;
    MapRandomEvent_14 m_randomEvent_14;
    MapRandomEvent_15 m_randomEvent_15;
    MapRandomEvent_16 m_randomEvent_16;
    MapRandomEvent_17 m_randomEvent_17;
    MapRandomEvent_18 m_randomEvent_18;
    MapRandomEvent_19 m_randomEvent_19;
    MapRandomEvent_20 m_randomEvent_20;
    MapRandomEvent_21 m_randomEvent_21;
    MapRandomEvent_22 m_randomEvent_22;
    MapRandomEvent_23 m_randomEvent_23;
    MapRandomEvent_24 m_randomEvent_24;
    MapRandomEvent_25 m_randomEvent_25;
    MapRandomEvent_26 m_randomEvent_26;
    MapRandomEvent_27 m_randomEvent_27;
    MapRandomEvent_28 m_randomEvent_28;
    MapRandomEvent_29 m_randomEvent_29;
    MapRandomEvent_30 m_randomEvent_30;
    MapRandomEvent_31 m_randomEvent_31;
    MapRandomEvent_32 m_randomEvent_32;
    MapRandomEvent_33 m_randomEvent_33;
    MapRandomEvent_34 m_randomEvent_34;
    MapRandomEvent_35 m_randomEvent_35;
    MapRandomEvent_36 m_randomEvent_36;
};
// A new event needs its type, its member above and its entry here. Without the entry the code
// still compiles, but generic code passes over the event, which then keeps its defaults as far as
// such code fills them.
BOOST_DESCRIBE_STRUCT(MapRandomEventSet, (),
                      (m_randomEvent_1, m_randomEvent_2, m_randomEvent_3, m_randomEvent_4, m_randomEvent_5,
                       m_randomEvent_6, m_randomEvent_7, m_randomEvent_8, m_randomEvent_9, m_randomEvent_10,
                       m_randomEvent_11, m_randomEvent_12, m_randomEvent_13, m_randomEvent_14, m_randomEvent_15,
                       m_randomEvent_16, m_randomEvent_17, m_randomEvent_18, m_randomEvent_19, m_randomEvent_20,
                       m_randomEvent_21, m_randomEvent_22, m_randomEvent_23, m_randomEvent_24, m_randomEvent_25,
                       m_randomEvent_26, m_randomEvent_27, m_randomEvent_28, m_randomEvent_29, m_randomEvent_30,
                       m_randomEvent_31, m_randomEvent_32, m_randomEvent_33, m_randomEvent_34, m_randomEvent_35,
                       m_randomEvent_36))

}  // namespace orv
