/*
 * Checks the shipped tables against one another and against the ids and ranges that the rules
 * count on. Small matchers and helpers state the recurring demands: rows without gaps, lists long
 * enough for each life and difficulty, draws with something to yield, and goods that exist. The
 * tests walk the tables that the fixture's login has loaded and apply these helpers row by row.
 * Most checks are expectations that let the walk go on, so one run can report many faults, and the
 * scoped traces name the row concerned.
 */
#include <set>

#include "data/HeroSkillDataComponent.h"
#include "data/MapRandonEventComponent.h"
#include "data/ShippedContent.h"
#include "engine/Require.h"
#include "shell/GuideComponent.h"
#include "state/Rewards.h"

namespace orv {
namespace {

using testing::AllOf;
using testing::Each;
using testing::Field;
using testing::Ge;
using testing::Le;
using testing::SizeIs;

// Bosses take consecutive ids from FirstBossID. RebirthMap sets the least number of maps, and
// StarLevels is the exact length of the partners' lists by star.
constexpr int FirstBossID = 45001, RebirthMap = 7, StarLevels = 6;

auto Within(int least, int most) { return AllOf(Ge(least), Le(most)); }

/// How many entries a weighted draw can yield.
template <class Weight = std::identity>
int Drawable(auto&& entries, Weight weight = {}) {
    // Entries may be plain weights, rows or pointers to rows, since std::invoke applies a member
    // pointer to each of the latter two. Weights of 0, 3 and 5 give 2. The count matters where a
    // draw must yield several distinct entries.
    return std::ranges::count_if(entries, [&](const auto& entry) { return std::invoke(weight, entry) > 0; });
}

void ExpectRows(std::string_view table, const auto& index, const auto& keys) {
    for (const auto key : keys) EXPECT_TRUE(index.contains(key)) << table << " lacks " << ToText(key);
}

/// The keys run from `first` without a gap.
void ExpectContiguous(std::string_view table, const auto& index, int first, int leastCount = 1) {
    // Keys are unique, so if as many consecutive ids exist as there are rows, no row lies
    // elsewhere. Keys 1, 2 and 4 from 1 make three rows, so 1 to 3 are asked for and 3 is
    // reported. A larger leastCount also catches a table that has no gap but ends too early.
    ExpectRows(table, index, Ids(first, first + std::max(Count(index), leastCount) - 1));
}

class ShippedTables : public ShippedContent {
protected:
    // Difficulty starts at 0, so a highest level of 3 needs four entries. Longer lists pass. These
    // are functions because the tables they read are loaded in SetUp.
    static auto PerDifficulty() { return SizeIs(Ge(Difficulties())); }
    // The outer list is indexed by life and the inner ones by difficulty.
    static auto PerLifeAndDifficulty() { return AllOf(SizeIs(Ge(Lives())), Each(PerDifficulty())); }

    // The row pointers turn into false when null. A kind without a case counts as missing, so a
    // new ResType needs one here before goods of that kind can pass.
    static bool Exists(ResType res, int id) {
        switch (res) {
            case ResType::Equipment: return Tables().GetEquipment(id);
            case ResType::Gem: return Tables().GetGemType(id) != GemType::Null;
            case ResType::Potion: return Tables().GetPotion(id);
            case ResType::GeneralRes: return Tables().GetGeneralResDataRow(id);
            default: return false;
        }
    }

    // Gold needs no row. The two sorts of gem are looked up in their own tables, which is stricter
    // than the general Gem case, and the remaining rewards are translated into a ResType for the
    // overload above.
    static bool Exists(RewardType reward, int id) {
        switch (reward) {
            case RewardType::Gold: return true;
            case RewardType::InlayGem: return Tables().GetInlayGemDataRow(id);
            case RewardType::StrengthGem: return Tables().GetStrengthGemDataRow(id);
            default: return Exists(Rewards::KindOf(reward), id);
        }
    }

    // The type of kind, ResType or RewardType, selects the Exists overload. A count of zero fails,
    // as it would give nothing.
    static void ExpectGoods(auto kind, int id, std::int64_t count) {
        EXPECT_TRUE(Exists(kind, id)) << "there is no " << ToText(kind) << " " << id;
        EXPECT_GT(count, 0) << id;
    }

    // Zero lies within each of the three ranges, so callers pass 0 for a level that they have no
    // value for.
    static void ExpectLevels(int quality, int strengthen, int properties) {
        EXPECT_THAT(quality, Within(0, Tables().GameConfig->MaxEquipmentQualityLevel));
        EXPECT_THAT(strengthen, Within(0, Tables().MaxStrengthLevel));
        EXPECT_THAT(properties, Within(0, Tables().GameConfig->MaxEquipmentPropertiesLevel));
    }

    static void ExpectSoundBox(const auto& box) {
        SCOPED_TRACE(Format("box {0}", box.Id));
        EXPECT_GT(Drawable(box.RandomQualityInfoSet, &RandomQualityInfo::Weight), 0);
        EXPECT_GT(Drawable(box.RandomPropertiesInfoSet, &RandomPropertiesInfo::Weight), 0);
        // Entries of weight 0 are checked as well, so raising a weight later cannot bring in an
        // untested level.
        for (const auto& choice : box.RandomQualityInfoSet) ExpectLevels(choice.QualityLevel, 0, 0);
        for (const auto& choice : box.RandomPropertiesInfoSet) ExpectLevels(0, 0, choice.PropertiesLevel);
    }

    static void ExpectSoundTask(const auto& task) {
        // The first parameter is read whatever the requirement is, so a task has to carry at least
        // one. Its meaning follows from the kind: a map, a difficulty, a star level, or the
        // equipment of a reward.
        const int first = At(task.RequirementParameterSet, 0);
        if (task.Requirement == TaskRequirementType::FinishMap) {
            EXPECT_TRUE(Tables().GetMapDataRow(first));
            // A FinishMap task needs a second parameter besides the map.
            EXPECT_THAT(task.RequirementParameterSet, SizeIs(Ge(2)));
        } else if (task.Requirement == TaskRequirementType::AttainDifficultyLevel) {
            EXPECT_LE(first, Tables().MaxDifficultyLevel);
        } else if (task.Requirement == TaskRequirementType::UpgradePartnerStarLevel) {
            EXPECT_LE(first, Tables().PartnerMaxStarLevel);
        }

        for (const TaskRewardData& reward : task.TaskRewardResSet) {
            if (reward.Reward == TaskRewardType::Partner) {
                EXPECT_TRUE(Tables().GetPartnerBasePropertiesDataRow(reward.DataRowID)) << reward.DataRowID;
            } else if (reward.Reward == TaskRewardType::Equipment) {
                // CustomData holds quality, strengthening, properties and inlay slots in that
                // order. 2_5_3_1 means quality 2, strengthening 5, properties 3 and one slot. A
                // part that is not a number throws from value() and fails the test.
                const auto levels = Split(task.CustomData, '_');
                const auto level = [&](int index) { return ParseInt(At(levels, index)).value(); };
                ExpectLevels(level(0), level(1), level(2));
                // The slots given may not exceed what this piece can have, so the limit comes from
                // its own row and not from the configuration.
                EXPECT_LE(level(3), Require(Tables().GetEquipment(first)).MaxInlaySlotCount);
                EXPECT_EQ(reward.DataRowID, first)
                    << "the task window shows the reward's row, the rule gives the first parameter's";
            } else if (reward.Reward != TaskRewardType::Samsara) {
                ExpectGoods(static_cast<RewardType>(reward.Reward), reward.DataRowID, reward.Count);
            }
        }
    }
};

TEST_F(ShippedTables, TheRowsThatTheRulesNameExist) {
    const auto& t = Tables();
    // A single id is written as a range too, because the elements of the braced list must share
    // one type. The boss range takes in one id for each number from 0 to MaxMapNumber.
    for (const auto ids : {Ids(10001, 10003), Ids(20001, 20014), Ids(30001, 30005), Ids(40025, 40025),
                           Ids(FirstBossID, FirstBossID + t.MaxMapNumber), Ids(50001, 50036)}) {
        ExpectRows("Entity", t.AllEntitiesSet, ids);
    }
    // The ten-thousands of an id give its camp: 45002 / 10000 is 4, so that row's Camp must have
    // the value 4.
    for (const auto& [id, entity] : t.AllEntitiesSet) EXPECT_EQ(static_cast<int>(entity->Camp), id / 10000) << id;

    for (const int profession : Ids(1, 3)) {
        // The profession is the leading digit, so the pieces of profession 2 run from 200000001 to
        // 200000090.
        ExpectRows("Equipment", t.EquipmentSet, Ids(profession * 100000000 + 1, profession * 100000000 + 90));
    }
    ExpectRows("Potion", t.AllPotion, std::array{10000001, 10000003, 40000001});
    for (const int kind : Ids(1, 5)) {
        ExpectRows("InlayGem", t.AllInlayGems, Ids(kind * 1000000 + 1, kind * 1000000 + 5));
        // The millions of a gem's id are its attribute. The fifth gem stands for its kind here:
        // 3000005 must have the attribute with the value 3.
        EXPECT_EQ(static_cast<int>(Require(t.GetInlayGemDataRow(kind * 1000000 + 5)).InlayAttribute), kind);
    }
    ExpectRows("StrengthGem", t.AllStrengthGems, Ids(100001, 100004));
    for (const auto ids : {Ids(10024, 10030), Ids(10044, 10052), Ids(10057, 10076), Ids(10078, 10078),
                           Ids(10080, 10080), Ids(10082, 10085)}) {
        ExpectRows("GeneralRes", t.AllGeneralRes, ids);
    }
    for (const auto talent : Members<PartnerTalentType>()) {
        // The fruit is looked up by a name made from the talent, so a new PartnerTalentType member
        // needs a resource row with the matching name.
        EXPECT_TRUE(t.GetGeneralResDataRow(Format("{0}TalentFruit", talent))) << ToText(talent);
    }

    ExpectRows("HeroBaseProperties", t.AllHeroBasePropertiesSet, Members<HeroProfessionType>());
    ExpectRows("PartnerBaseProperties", t.AllPartnerBasePropertiesSet, Ids(20001, 20014));
    ExpectRows("ScrollConfig", t.ScrollConfigs, Members<PropertiesScrollType>());
    ExpectRows("ShopPartBox", t.AllPartBoxSet, Members<EquipPartType>());
    // Rows 0 to 5 are required even when there are fewer lives; a MaxSamsaraCount of 7 would
    // extend this to row 7.
    ExpectRows("EquipmentStar", t.AllEquipmentStarSet, Ids(0, std::max(5, t.MaxSamsaraCount)));
    ExpectRows("OnlineReward", t.AllOnlineRewardSet, Ids(0, 0));
    ExpectContiguous("ShopTimeBox", t.AllTimeBoxSet, 1, 3);
    // Numbering starts at 0, so the added 1 makes the larger of the two numbers itself a valid
    // map. With 7 as the larger, at least the maps 0 to 7 must exist.
    ExpectContiguous("Map", t.AllMapSet, 0, std::max(RebirthMap, t.MaxDungeonMapCount) + 1);
    ExpectContiguous("DifficultyLevel", t.AllDifficultyLevelSet, 0);
    ExpectContiguous("SamsaraConfig", t.AllSamsaraConfigSet, 0);
    ExpectContiguous("ExplorationMap", t.AllExplorationMapSet, 0, 5);
    // The added 1 takes in the named task itself: an id of 9 needs the ten tasks 0 to 9.
    ExpectContiguous("TaskMain", t.AllTaskMainSet, 0, t.GameConfig->DeblockTaskDailyNeedFinishTaskMainID + 1);
    ExpectContiguous("PigboatLevel", t.AllPigboatLevelSet, 1);
    ExpectContiguous("ShopLevel", t.AllShopLevelSet, 1);
    ExpectContiguous("PaoPao", t.AllPaoPaoSet, 1);
}

TEST_F(ShippedTables, TheConfigurationCoversEveryLevel) {
    const DRGameBaseConfig& config = *Tables().GameConfig;
    // The ratios are needed from quality 0 up to the maximum, hence one more entry than the
    // highest level.
    EXPECT_THAT(config.EquipmentQualityLevelEffectRatioSet, SizeIs(Ge(config.MaxEquipmentQualityLevel + 1)));
    EXPECT_THAT(config.OriginAllowDrinkHpPotionMaxValue, PerLifeAndDifficulty());
    EXPECT_GT(config.GridMaxUnitCapacity, 0);
    EXPECT_GT(config.ResumePowerCDTime, 0);
    // A new bag must have at least one open slot and no more than it can hold. The storehouse
    // below follows the same rule.
    EXPECT_THAT(config.BagGridOriginDeblockedCapacity, Within(1, config.BagGridCapacity));
    EXPECT_THAT(config.StoreHouseOriginDeblockedCapacity, Within(1, config.StoreHouseMaxCapacity));
    // The hero that a new game starts with has to be unlocked from the beginning.
    EXPECT_TRUE(Require(Tables().GetHeroBaseProperties(config.OriginProfession)).Deblock);
    EXPECT_EQ(Tables().ServerConfig->COSScretId + Tables().ServerConfig->COSSecretKey, "");
}

TEST_F(ShippedTables, ItemsHaveIdsOfTheirOwnAndDoWhatTheirIdsPromise) {
    const auto& t = Tables();
    // One set serves all five tables, so an id shared by a potion and a gem fails just like a
    // repeat within a table.
    std::set<int> ids;
    for (const char* table : {"Equipment", "Potion", "InlayGem", "StrengthGem", "GeneralRes"}) {
        for (const DataRow* row : *t.GetDataTableAllRows(table)) EXPECT_TRUE(ids.insert(row->Id).second) << row->Id;
    }

    const auto parameter = [&](int id) {
        const DRGeneralRes& row = Require(t.GetGeneralResDataRow(id));
        EXPECT_EQ(row.ResFunction, ResFunctionType::Consumable) << id;
        // Text that is not a number becomes -1, which the range checks below refuse.
        return ParseInt(row.ParameterValue).value_or(-1);
    };
    const auto& skills = HeroSkillDataComponent::Instance();
    EXPECT_GE(parameter(10029), 0) << "the delay of the go-home scroll";
    for (const int treat : Ids(10044, 10052)) EXPECT_GT(parameter(treat), 0) << treat;
    // The parameter of a skill book is the id of the skill that it teaches, so it must lead to an
    // active skill.
    for (const int book : Ids(10061, 10072)) EXPECT_TRUE(skills.GetHeroActiveSkill(parameter(book))) << book;
    // The value is dropped here; the call is made for the checks on the row inside the lambda.
    for (const int token : Ids(10073, 10076)) parameter(token);
    for (const int gift : Ids(10057, 10060)) {
        parameter(gift);
        EXPECT_THAT(GuideComponent::Instance().AllGiftSet.GiftSet,
                    testing::Contains(Field(&NewPlayerGiftDataSet::GiftID, gift)));
    }
    EXPECT_EQ(Require(t.GetPotion(40000001)).Attribute, ObjectAttributeType::Satiety);

    for (const auto* set : {&skills.ActiveSkillInfoSet(), &skills.UnActiveSkillInfoSet()}) {
        for (const auto& [id, skill] : *set) {
            // There must be exactly one entry for each level, since a shorter list would lack a
            // level and a longer one would hold a level out of reach.
            EXPECT_THAT(skill.SkillLevelDataSet, SizeIs(skill.MaxLevel)) << id;
            EXPECT_GE(id, 10) << "an empty function slot n holds the target n";
            // The first level stands for the skill here: the book it consumes must be a resource
            // row.
            EXPECT_TRUE(t.GetGeneralResDataRow(At(skill.SkillLevelDataSet, 0).ConsumeSkillBookID)) << id;
        }
    }
    // The event can hand out levels up to its own maximum, so the strengthening table has to reach
    // that far.
    EXPECT_GE(t.MaxStrengthLevel, MapRandonEventComponent::Instance().m_randomEvent_33.MaxStrengthenLevel);
    for (const int level : Ids(1, t.MaxStrengthLevel)) EXPECT_FALSE(t.GetStrengthGemDataRowSet(level).empty()) << level;
    // A fish shares its id with the resource row of the same number. Its Hp goes in as the count,
    // which makes the helper demand more than 0.
    for (const auto& [id, fish] : t.AllFishConfigSet) ExpectGoods(ResType::GeneralRes, id, fish->Hp);
    EXPECT_GT(Drawable(t.AllGeneralRes | std::views::values, &DRGeneralRes::ExplorationMapRandomRewardWeight), 0);
}

TEST_F(ShippedTables, EveryHeroHasAStarterKitAndEveryBoxAPiece) {
    const auto& t = Tables();
    for (const auto& [profession, hero] : t.AllHeroBasePropertiesSet) {
        SCOPED_TRACE(ToText(profession));
        EXPECT_TRUE(hero->IsOpen);
        for (const int row : {2, 5, 6, 9, 10}) {
            const DREquipment& piece = Require(t.GetEquipment(static_cast<int>(profession) * 100000000 + row));
            // The last digits of these ids are the part's value plus one, so row 5 must hold the
            // part with the value 4.
            EXPECT_EQ(static_cast<int>(piece.Part) + 1, row);
            // The hero must be able to wear the piece, so its material has to be among those the
            // profession allows.
            EXPECT_THAT(hero->EquipmentMaterial, testing::Contains(piece.EquipmentMaterial));
        }
        for (const auto part : Members<EquipPartType>()) {
            auto pieces = t.GetShopPartEquipmentSet(part, hero->EquipmentMaterial, 1);
            // What is left is open at difficulty 0, so a box opened at the very start still has a
            // piece to yield. The erase works on a local copy and leaves the tables alone.
            std::erase_if(pieces, [](const DREquipment* piece) { return piece->DifficultyLevel > 0; });
            EXPECT_GT(Drawable(pieces, &DREquipment::PartBoxWeight), 0) << ToText(part);
            EXPECT_GT(Drawable(pieces, &DREquipment::TimeBoxWeight), 0) << ToText(part);
        }
    }
    for (const auto& [id, piece] : t.EquipmentSet) {
        // A piece draws both its random attributes and its number of slots, and a draw whose
        // weights are all 0 has no result.
        EXPECT_GT(Drawable(piece->RandomAttributeSet | std::views::values, &EquipmentRandomPropertiesData::Weight), 0)
            << id;
        EXPECT_GT(Drawable(piece->RandomInlaySlotInfoSet, &RandomInlaySlotInfo::Weight), 0) << id;
    }
    for (const auto& [id, box] : t.AllTimeBoxSet) ExpectSoundBox(*box);
    for (const auto& [part, box] : t.AllPartBoxSet) ExpectSoundBox(*box);
    // A shop level that asked for more than the highest difficulty could not be reached.
    for (const auto& [level, shop] : t.AllShopLevelSet) EXPECT_LE(shop->NeedDifficultyLevel, t.MaxDifficultyLevel);
}

TEST_F(ShippedTables, EveryEnemyCanFightAndDrop) {
    const auto& t = Tables();
    for (const auto& [id, entity] : t.AllEntitiesSet) {
        // The rows looked up below are required for enemies alone, so other camps are passed over.
        if (entity->Camp != CampType::Enemy) continue;
        SCOPED_TRACE(entity->AssetName);
        const auto& e = Require(t.GetEnemyBattlePropertiesDataRow(id));
        EXPECT_THAT((std::array{e.Hp, e.RecoverHp, e.Mp, e.RecoverMp, e.Attack, e.Defend, e.Damage}),
                    Each(PerLifeAndDifficulty()));
        EXPECT_THAT((std::array{e.HitRatio, e.DodgeRatio, e.CriticalRatio, e.AttackBaseWaitTime}),
                    Each(PerLifeAndDifficulty()));
        // The outer Each goes over the lives and the inner one over the difficulties, so a single
        // zero in the grid fails.
        EXPECT_THAT(e.Hp, Each(Each(Ge(1))));

        const auto& base = Require(t.GetEnemyBasePropertiesDataRow(id));
        EXPECT_GT(Drawable(base.KillRewardGold, &KillEnemyRewardGoldRandomData::Weight), 0);
        EXPECT_GT(Drawable(base.ResDropInfoSet, &ResDropInfo::Weight), 0);
        EXPECT_GT(Drawable(base.GemDropInfoSet, &ResDropInfo::Weight), 0);

        const auto& gems = Require(t.GetEnemyDropGemDataRow(id)).WeightSet;
        const auto& resources = Require(t.GetEnemyDropResDataRow(id)).DropWeight;
        // Weights carry no ids, so the lists must be exactly as long as the tables they weigh. The
        // row parser reads to the end of the line and cannot notice a difference. Whoever adds a
        // gem or a general resource has to add a weight for it to each enemy's row.
        EXPECT_EQ(gems.size(), t.AllGemInfoSet.size());
        EXPECT_EQ(resources.size(), t.AllGeneralRes.size());
        EXPECT_GT(Drawable(gems), 0);
        EXPECT_GT(Drawable(resources), 0);
    }
}

TEST_F(ShippedTables, EveryMapCanBeLaidOutAtEveryDifficulty) {
    const auto& t = Tables();
    for (const auto& [number, row] : t.AllMapSet) {
        SCOPED_TRACE(Format("map {0}", number));
        const DRMap& m = *row;
        // This is an assertion because the loop over d indexes several of these lists without a
        // bounds check. A short list therefore ends the whole test, and later maps are not
        // examined.
        ASSERT_THAT((std::array{m.MinNodeCount, m.MaxNodeCount, m.MinMysticalMapCount, m.MaxMysticalMapCount,
                                m.MinEventCount, m.MaxEventCount, m.RandomOriginEmptyCount, m.MaxRandomMapCount,
                                m.MaxDropScrollCount, m.MaxDropSoulCount}),
                    Each(PerDifficulty()));
        EXPECT_THAT((std::array{m.EnemyDropScrollProbability, m.EnemyDropSoulProbability,
                                m.DifficultyLevelOffLineRewardRatioSet}),
                    Each(PerDifficulty()));
        EXPECT_THAT((std::array{m.EnemyHpStrengthen, m.EnemyRecoverHpStrengthen, m.EnemyMpStrengthen,
                                m.EnemyRecoverMpStrengthen, m.EnemyAttackStrengthen, m.EnemyDefendStrengthen,
                                m.EnemyDamageStrengthen, m.EnemyHitRatioStrengthen, m.EnemyDodgeRatioStrengthen,
                                m.EnemyCriticalRatioStrengthen, m.EnemyAttackBaseWaitTimeStrengthen}),
                    Each(PerLifeAndDifficulty()));
        // Dungeons take the lowest numbers. With a MaxDungeonMapCount of 7 the maps 0 to 6 are
        // dungeons and 7 is the first that is not.
        EXPECT_EQ(m.DungeonOrGround, number < t.MaxDungeonMapCount);
        EXPECT_LE(m.DeblockNeedDifficultyLevel, t.MaxDifficultyLevel);
        // The map that the go-home scroll leads to must have a row of its own.
        EXPECT_TRUE(t.GetMapDataRow(m.GoHomeScrollMapID));
        EXPECT_GT(Drawable(m.EnemyIDSet, &RandomEnemyInfo::RandomWeight), 0);
        for (const auto& enemy : m.EnemyIDSet) EXPECT_EQ(Require(t.GetEntity(enemy.EnemyID)).Camp, CampType::Enemy);

        for (const int d : Ids(0, t.MaxDifficultyLevel)) {
            SCOPED_TRACE(Format("difficulty {0}", d));
            EXPECT_GE(m.MaxRandomMapCount[d], 2);
            EXPECT_GE(m.RandomOriginEmptyCount[d], 1);
            EXPECT_LE(m.MinMysticalMapCount[d], m.MaxMysticalMapCount[d]);
            EXPECT_LE(m.MinEventCount[d], m.MaxEventCount[d]);
            // The fewest nodes must hold the most that can be placed. One empty node at the
            // origin, four events, two mystical maps and the added one make 8, so MinNodeCount may
            // not be below 8. The check on the next line also keeps it from exceeding
            // MaxNodeCount.
            const int taken = m.RandomOriginEmptyCount[d] + m.MaxEventCount[d] + m.MaxMysticalMapCount[d] + 1;
            EXPECT_THAT(m.MinNodeCount[d], Within(taken, m.MaxNodeCount[d]));

            // An event that is still locked at this map or difficulty gets weight 0, so Drawable
            // leaves it out of the count.
            const auto unlockedWeight = [&](int id) {
                const auto& event = Require(MapRandonEventComponent::Instance().GetRandomEventBase(id));
                return event.DeblockMapNumber <= m.Id && event.DeblockDifficultyLevel <= d ? event.RandomWeight : 0;
            };
            // With up to four events on a map, four different ones must already be unlocked, each
            // with a positive weight.
            EXPECT_GE(Drawable(Ids(50001, 50036), unlockedWeight), m.MaxEventCount[d]);
        }
    }
}

TEST_F(ShippedTables, PartnersCoverEveryStarAndLife) {
    for (const auto& [id, partner] : Tables().AllPartnerBasePropertiesSet) {
        SCOPED_TRACE(id);
        const DRPartnerBaseProperties& p = *partner;
        // The length is exact here, unlike MaxLevel below, which is kept by life and may be longer
        // than needed.
        EXPECT_THAT(p.BaseAttack, SizeIs(StarLevels));
        EXPECT_THAT((std::array{p.BaseAttackSpeed, p.BaseHit, p.BaseCritical, p.BaseGrowth}), Each(SizeIs(StarLevels)));
        EXPECT_THAT(p.MaxLevel, SizeIs(Ge(Lives())));
        // These divide, or time a loop.
        EXPECT_THAT(p.BaseGrowth, Each(testing::Gt(0)));
        EXPECT_THAT(p.StarLevelTalentMaxValueSet, Each(Ge(1)));
        EXPECT_THAT((std::array{p.OriginTalentRandomMinValue, p.ConsumeSatietyCDTime, p.MaxSatiety}), Each(Ge(1)));
        for (const auto& [buff, value] : p.BuffSet) {
            // Both sides are truth values and must agree. A gold buff of 1.5 passes, and so does
            // another buff of 0.1, but a gold buff of 0.5 or another buff of 1 fails.
            EXPECT_EQ(value >= 1, buff == PartnerBuffType::PartnerGoldBuff) << "only the gold buff is a factor";
        }
    }
}

TEST_F(ShippedTables, DrawsOfDistinctRowsHaveEnoughToDrawFrom) {
    const auto& t = Tables();
    for (const int favour : Ids(0, 2)) {
        // Each scroll has a weight for every favour from 0 to 2. A scroll may have weight 0 under
        // one favour and still be drawn under another, so the three choices are counted
        // separately.
        const auto weight = [&](const DRScrollConfig* row) { return row->SoulFavourWeightValueSet[favour]; };
        EXPECT_GE(Drawable(t.ScrollConfigs | std::views::values, weight), 3) << "favour " << favour;
    }
    // Rows of weight 0 do not count towards the eight, so lowering a dealer's weight to 0 can
    // break this as surely as removing the row.
    EXPECT_GE(Drawable(t.AllDealerSet | std::views::values, &DRDealer::RandomWeightValue), 8);
    EXPECT_GE(Drawable(t.AllOnlineRewardSet | std::views::values, &DROnlineReward::RandomWeightValue), 2);

    // The days must fill whole weeks, so 28 passes and 30 does not.
    EXPECT_EQ(t.SingleSignInCount % 7, 0);
    // The first round uses rows that are not marked as looping. The random rows are counted apart
    // and must fill a week by themselves.
    for (const int day : Ids(1, t.SingleSignInCount)) EXPECT_FALSE(Require(t.GetSignInDataRow(day)).IsLoop) << day;
    EXPECT_THAT(t.GetRandomSignInDataRowSet(), SizeIs(Ge(7)));

    for (const int difficulty : Ids(0, t.MaxDifficultyLevel)) {
        SCOPED_TRACE(Format("difficulty {0}", difficulty));
        // The size is exact: a missing prize and an extra one both fail, at each difficulty by
        // itself.
        EXPECT_THAT(t.GetRandomTurnTableSet(difficulty), SizeIs(10));
        EXPECT_GT(Drawable(t.GetRandomTurnTableSet(difficulty), &DRTurnTable::WeightValue), 0);
        EXPECT_FALSE(t.GetTaskDailySet(difficulty).empty());
    }
}

TEST_F(ShippedTables, WhatIsGivenSoldOrMadeExists) {
    const auto& t = Tables();
    for (const auto& [id, day] : t.AllSignInSet) ExpectGoods(day->RewardType, day->RewardID, day->RewardCount);
    for (const auto& [id, prize] : t.AllTurnTableSet)
        ExpectGoods(prize->RewardType, prize->RewardID, prize->RewardCount);
    // The lower end of the count is checked, so even the smallest draw gives something.
    for (const auto& [id, row] : t.AllOnlineRewardSet) ExpectGoods(row->RewardType, row->RewardID, row->MinRewardCount);
    for (const auto& [id, offer] : t.AllDealerSet) ExpectGoods(offer->Res, offer->DataRowID, offer->Count);
    for (const auto& pack : GuideComponent::Instance().AllGiftSet.GiftSet) {
        for (const auto& gift : pack.AllGiftsSet) ExpectGoods(gift.Reward, gift.DataRowID, gift.Count);
    }
    for (const auto& [id, recipe] : t.AllMadeConfigSet) {
        SCOPED_TRACE(Format("recipe {0}", id));
        ExpectGoods(recipe->OutPutRes, recipe->OutPutDataRowID, recipe->OutPutCount);
        // A recipe whose output is no equipment still has to keep its levels within range, and 0
        // does.
        ExpectLevels(recipe->OutPutQualityLevel, recipe->OutPutStrengthenLevel, recipe->OutPutPropertiesLevel);
        for (const MadeNeedResInfo& need : recipe->AllNeedResInfoSet) {
            // An ingredient is held to the same rules as the product: it must exist, be asked for
            // in a positive count and have levels that can be reached.
            ExpectGoods(need.Res, need.DataRowID, need.Count);
            ExpectLevels(need.QualityLevel, need.StrengthenLevel, need.PropertiesLevel);
        }
    }
}

TEST_F(ShippedTables, TasksCanBeFinishedAndLeadToEachRebirth) {
    int rebirths = 0;
    for (const auto& [id, task] : Tables().AllTaskMainSet) {
        SCOPED_TRACE(Format("main task {0}", id));
        ExpectSoundTask(*task);
        for (const ResData& res : task->TaskRequirementResSet) ExpectGoods(res.Res, res.DataRowID, res.Count);
        // A task may carry several rewards, so the Samsara ones are counted over the whole list
        // and summed over the main tasks.
        rebirths += std::ranges::count(task->TaskRewardResSet, TaskRewardType::Samsara, &TaskRewardData::Reward);
    }
    // With a highest count of 3 there must be exactly three such rewards. Fewer would leave a life
    // out of reach, and more would go past the last one.
    EXPECT_EQ(rebirths, Tables().MaxSamsaraCount);

    for (const auto& [id, task] : Tables().AllTaskDailySet) {
        SCOPED_TRACE(Format("daily task {0}", id));
        ExpectSoundTask(*task);
        // A daily task may have no resource to hand in; an empty cell in its row leaves this
        // optional unset.
        if (const auto& res = task->TaskRequirementRes) ExpectGoods(res->Res, res->DataRowID, res->Count);
    }
}

}  // namespace
}  // namespace orv
