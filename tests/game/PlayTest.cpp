/*
 * Lets the automatic player loose on the game for set lengths of game time and judges the state it
 * ends in. One test follows a new hero of each profession through an hour, one sets a hero to the
 * top values of the tables and sends it against the last boss, and one compares the saves of
 * separate runs to show that the seed decides the play.
 */
#include <gmock/gmock.h>

#include "data/HeroSkillDataComponent.h"
#include "driver/StartGame.h"
#include "driver/player/Judgement.h"
#include "driver/player/Player.h"
#include "events/EquipmentEvents.h"
#include "events/HeroEvents.h"
#include "events/MapEvents.h"
#include "events/WorkshopEvents.h"
#include "state/Bag.h"
#include "state/Economy.h"
#include "state/HeroValues.h"
#include "state/KnownRows.h"
#include "state/Partners.h"
#include "state/Skills.h"
#include "state/Writable.h"
#include "support/GameTest.h"

namespace orv {
namespace {

using player::State;

constexpr float Minute = 60;

class FirstHour : public GameTest, public testing::WithParamInterface<HeroProfessionType> {};

TEST_P(FirstHour, KeepsItsPaceAndLeadsThroughTheTown) {
    StartGame(Game(), GetParam());

    Play(Game(), Minute);
    EXPECT_GT(Economy::GetStatisticsValue(StatisticsType::AddUpKillEnemy), 0);

    // Play carries on with the same game, so the checks fall at minutes 1, 15 and 60.
    Play(Game(), 14 * Minute);
    EXPECT_GT(State().GetMapChallengeTime(0, 0), 0) << "The first boss still stands.";

    Play(Game(), 45 * Minute);
    // The main tasks up to there teach the boxes, the rewards, the workshop and the smithy.
    constexpr int LastLesson = 17;
    EXPECT_GT(State().CurrentTaskMainID(), LastLesson);
    EXPECT_EQ(Count(player::WornPieces()), Count(Enumerators<EquipPartType>));
    EXPECT_THAT(Skills::GetHeroAllActiveSkillIDSet(), testing::Not(testing::IsEmpty()));
    EXPECT_TRUE(Partners::HasActivePartner());
    EXPECT_GT(State().ShopLevel(), 1);
}

INSTANTIATE_TEST_SUITE_P(, FirstHour,
                         testing::Values(HeroProfessionType::Soldier, HeroProfessionType::Master,
                                         HeroProfessionType::Assassin),
                         [](const auto& profession) { return ToText(profession.param); });

class LastLife : public GameTest {
protected:
    /// Of the hit points that any fighter has had.
    int m_largest = 0;
};

TEST_F(LastLife, TheBestHeroBeatsTheLastBossFarFromOverflow) {
    StartGame(Game());
    const auto& tables = player::Tables();
    Fire<RequestSetSamsaraCountEventArgs>(tables.MaxSamsaraCount);
    Fire<RequestSetDifficultyLevelEventArgs>(tables.MaxDifficultyLevel);
    Fire<RequestHeroLearnAllSkillEventArgs>();
    // The skills must be learned first, since this loop raises only those already in SkillData.
    for (auto& [skill, level] : Write().CurrentHeroData().SkillData)
        level = MyGameEntry::MyHeroSkill->GetHeroSkillMaxLevel(skill);
    for (const auto& part : Enumerators<EquipPartType>) {
        // Takes the last row of the set, which must therefore not be empty.
        const DREquipment& row =
            *tables.GetShopPartEquipmentSet(part.value, State().CurrentHeroEquipmentMaterial(), tables.MaxShopLevel)
                 .back();
        // The piece is edited in place through this reference, and is put on only when its stones
        // and stars are set.
        ResEquipmentData& piece = *WriteRes().GetEquipmentData(
            Bag::AddEquipmentToBag(row.Id, tables.GameConfig->MaxEquipmentQualityLevel, tables.MaxStrengthLevel,
                                   tables.GameConfig->MaxEquipmentPropertiesLevel, 0));
        // Fills every slot with the same stone: a row with three slots gets three.
        piece.InlayAttribute.assign(row.MaxInlaySlotCount, KnownRows::HealthStone_5_DataRowID);
        piece.StarLevel = tables.MaxSamsaraCount;
        piece.StarCount = tables.MaxEquipmentStarCount;
        Fire<RequestEquipEquipmentEventArgs>(piece.ResID, false);
    }

    const auto isBossBeaten = [&] {
        return State().GetMapChallengeTime(KnownRows::SamsaraNeedFinishedMapID, tables.MaxDifficultyLevel) > 0;
    };
    // OldValue is the amount before the change, so the first hit on an unhurt fighter records its
    // full hit points. The hero's maximum is read again at each event because it can change during
    // play.
    State().Subscribe<EnemyHpChangedEventArgs>([this](const EnemyHpChangedEventArgs& e) {
        m_largest = std::max({m_largest, e.OldValue, HeroValues::MaxHp()});
    });
    // Plays a minute at a time, so the run stops soon after the boss falls and gives up after 40
    // minutes.
    for (int minutes = 0; minutes < 40 && !isBossBeaten(); ++minutes) Play(Game(), Minute);

    EXPECT_TRUE(isBossBeaten());
    // Conversions saturate, so an overflow would show as a value at the limit.
    EXPECT_LT(m_largest, std::numeric_limits<int>::max() / 10);
}

std::string SaveAfterPlay(std::uint64_t seed) {
    // Declared before the game, so the folder is removed only after the game that uses it is gone.
    // Each call gets a fresh one, and the fixed start time keeps the real clock out of the result.
    const TemporaryFolder data;
    Driver game(
        {.Launch = {.DataFolder = data.Path()}, .Seed = seed, .Now = WallClock::FromLocal({2031, 3, 10, 12, 0, 0})});
    StartGame(game, HeroProfessionType::Assassin);
    Play(game, 10 * Minute);
    return game.Dump("MyGameData") + game.Dump("MyResData") + game.Dump("MyStoreHouseData");
}

TEST(Play, TheSameSeedGivesTheSameSave) {
    const std::string save = SaveAfterPlay(7);
    // Compared inside EXPECT_TRUE, a mismatch does not print two whole saves.
    EXPECT_TRUE(SaveAfterPlay(7) == save);
    // Another seed must change the save, or the match above would say nothing about the seed.
    EXPECT_FALSE(SaveAfterPlay(8) == save);
}

}  // namespace
}  // namespace orv
