/*
 * Checks how partners grow, learn, gain stars, eat and answer a call, by sending the requests the
 * game sends and reading the saved partner afterwards. The fixture hands out the selected partner
 * and the table row of its kind, and tests overwrite the numbers in that row to make the expected
 * results exact. Growth comes from kills and is turned into levels only as far as talent and the
 * level cap allow. Lists in the table may be shorter than the partner's progress, and the last
 * entry then serves. Refused requests must leave gold, fruit and food untouched.
 */
#include "state/Bag.h"
#include "state/Partners.h"
#include "state/StateTest.h"
#include "state/Writable.h"

namespace orv {
namespace {

using Talent = PartnerTalentType;

// The fixture has the same name as the state's own Partners, and hides it here. The state's
// functions are therefore called as orv::Partners.
class Partners : public StateTest {
protected:
    static PartnerData& Cat() { return Require(Write().GetSelectedPartnerData()); }
    static DRPartnerBaseProperties& Kind() { return Edit(&RowOf(Cat())); }
    static int Cap() { return TalentCap(0); }
    static int TalentCap(int starLevel) { return Kind().StarLevelTalentMaxValueSet.at(starLevel); }
};

// A step from level L needs 10 × 2^L / 0.5 at full talent: 40, then 80, then 160. The 129 stored
// without talent and 1 for the kill make 130, which pays for 40 + 80 and leaves 10 at level 3.
TEST_F(Partners, GrowthBecomesLevelsUpToTheCap) {
    Kind().UpgradeNeedKillEnemyRatio = 2;
    Kind().UpgradeNeedKillEnemyCount = 10;
    Kind().BaseGrowth[0] = 0.5f;
    Kind().MaxLevel[0] = 3;
    Cat().TalentSet[Talent::Growth].CurrentValue = 0;
    Write().ActivePartnerResID() = Cat().ResID;
    orv::Partners::AddCurrentPartnerGrowValue(129);
    EXPECT_EQ(Cat().Level, 1) << "no talent, no level";
    EXPECT_EQ(orv::Partners::GetPartnerUpgradePercent(Cat().ResID), 0);

    Cat().TalentSet[Talent::Growth].CurrentValue = Cap();
    Fire<EnemyDeathEventArgs>();
    EXPECT_EQ(std::pair(Cat().Level, Cat().GrowValue), std::pair(3, 10));
    orv::Partners::AddCurrentPartnerGrowValue(310);
    EXPECT_EQ(Cat().Level, 3);
    // At the cap, growth keeps adding up without buying levels: 10 + 310 = 320 against a need of
    // 160 gives 2, so the share is not held to 1.
    EXPECT_EQ(orv::Partners::GetPartnerUpgradePercent(Cat().ResID), 2);
}

TEST_F(Partners, StepsBeyondWhatTheTableListsTakeItsLastValueAndTheKillStillCounts) {
    Kind().UpgradeNeedKillEnemyRatio = 1;
    Kind().UpgradeNeedKillEnemyCount = 1;
    Cat().TalentSet[Talent::Growth].CurrentValue = Cap();
    Write().ActivePartnerResID() = Cat().ResID;
    SetMainTask(TaskRequirementType::KillEnemyCount, {5}, {});
    // An update's table lists caps for fewer rebirths than the hero has had.
    ASSERT_GE(Tables().MaxSamsaraCount, 3);
    Write().CurrentHeroData().SamsaraCount = 3;
    // The third rebirth lies beyond this list of two, so its last entry, 4, is the cap. Reading
    // past the end, or stopping with an error, would also lose the kill for the main task.
    Kind().MaxLevel = {2, 4};
    for (int kill = 0; kill < 5; ++kill) Fire<EnemyDeathEventArgs>();
    EXPECT_EQ(Cat().Level, 4);
    EXPECT_EQ(State().CurrentTaskMainRequirementCount(), 5);

    // With no cap at all it grows no more, and keeps its level.
    Kind().MaxLevel.clear();
    Fire<EnemyDeathEventArgs>();
    EXPECT_EQ(Cat().Level, 4);
    EXPECT_EQ(State().CurrentTaskMainRequirementCount(), 6);

    // So do the values by star level: a star that the list lacks takes its last, and an empty list gives nothing.
    Kind().MaxLevel = {9};
    Cat().StarLevel = Tables().PartnerMaxStarLevel;
    // The talent is raised to the cap of the new star, so the attack expected is the table's whole
    // 70 and not a share of it.
    Cat().TalentSet[Talent::Attack].CurrentValue = TalentCap(Cat().StarLevel);
    Kind().BaseAttack = {36, 70};
    Kind().BaseGrowth = {1, 2};
    EXPECT_EQ(orv::Partners::GetPartnerTalentProperties(Cat().ResID, Talent::Attack), 70);
    Kind().BaseAttack.clear();
    EXPECT_EQ(orv::Partners::GetPartnerTalentProperties(Cat().ResID, Talent::Attack), 0);
    Fire<EnemyDeathEventArgs>();
    EXPECT_EQ(State().CurrentTaskMainRequirementCount(), 7);
}

// Draw 1.0 fails and draw 0.0 works. The first feeding has no fruit, the second fails and eats
// one, the third works silently, eats one and fills the talent, and the last is refused as full.
// Of three fruits one is left.
TEST_F(Partners, AFruitIsEatenWhetherItWorksOrNot) {
    const DRGeneralRes& fruit = Require(Tables().GetGeneralResDataRow("HitTalentFruit"));
    const auto feed = [&](double draw) {
        Random::Override([draw] { return draw; });
        Fire<RequestFeedPartnerEventArgs>(Cat().ResID, Talent::Hit);
    };
    Cat().TalentSet[Talent::Hit] = {Cap() - 1, Cap()};
    feed(0);
    Bag::AddGeneralResToBag(fruit.Id, 3, false);
    for (const double draw : {1.0, 0.0, 0.0}) feed(draw);

    const std::string name = Localize(fruit.NameLanguageKey);
    EXPECT_THAT(TakeTips(), ElementsAre(Localize("LackTalentFruit", name), Localize("FeedTalentIsFail", name),
                                        Localize("FeedTalentIsFull", name)));
    EXPECT_EQ(Held(fruit.Id), 1);
}

TEST_F(Partners, AStarNeedsEveryLimitAtTheCap) {
    // The hit talent's limit is already at the cap and the others are one short, so one advance
    // completes them all and must not push this one beyond it.
    for (auto& [type, talent] : Cat().TalentSet) talent.MaxValue = type == Talent::Hit ? Cap() : Cap() - 1;
    // The purse holds exactly one advance and one star. Ending at 0 proves that the early star
    // request and the second advance, both refused, were free.
    Gold() = Kind().AdvanceConsumeSet[0] + Kind().UpgradeStarLevelConsumeSet[0];
    Fire<RequestUpgradePartnerStarLevelEventArgs>(Cat().ResID);
    ExpectTip("NeedAllTalentFull");
    for (int advance = 0; advance < 2; ++advance) Fire<RequestAdvancePartnerTalentTopLimitEventArgs>(Cat().ResID);
    ExpectTip("AllTalentIsFull");
    EXPECT_EQ(Cat().TalentSet[Talent::Hit].MaxValue, Cap());
    Fire<RequestUpgradePartnerStarLevelEventArgs>(Cat().ResID);
    EXPECT_EQ(Cat().StarLevel, 1);
    EXPECT_EQ(Gold(), 0);
}

TEST_F(Partners, FoodGoesToTheNamedPartner) {
    const std::int64_t foxID = Registry().MyResData().ResSerialID;
    Fire<RequestAddHeroPartnerEventArgs>(20014);
    const PartnerData& fox = Require(orv::Partners::GetPartnerData(foxID));
    ASSERT_NE(&fox, &Cat());
    // The -5 is stored as 0: the fox ends with exactly one fish's worth, and the cat reads 0.
    for (const std::int64_t resID : {foxID, Cat().ResID}) Fire<RequestSetMagicBeastSatietyEventArgs>(resID, -5);
    Fire<RequestCallPartnerEventArgs>(foxID);
    ExpectTip("SatietyNotEnough");
    Fire<RequestFeedPartnerSatietyEventArgs>(foxID);
    ExpectTip("NotHasPartnerFeed");

    Bag::AddPotionToBag(DriedFish, 2);
    Fire<RequestFeedPartnerSatietyPotionEventArgs>(foxID);
    EXPECT_EQ(fox.SatietyValue, Tables().GetPotion(DriedFish)->AttributeEffectValue);
    EXPECT_EQ(Cat().SatietyValue, 0);
    // The fox has just eaten, and the cat must wait as well: the cooldown of food is shared by all
    // partners, whichever of the two requests is used. The second fish is kept.
    Fire<RequestFeedPartnerSatietyEventArgs>(Cat().ResID);
    ExpectTip("CDTime did not arrive");
    EXPECT_EQ(Held(DriedFish), 1);
}

TEST_F(Partners, AnEntityThatNeverArrivedBlocksNoCall) {
    // An ID is cached for which no entity exists, as after a spawn that never finished. If the ID
    // alone counted as a partner on its way, no call could ever succeed again.
    Write().CachedPartnerEntityID() = -77;
    Fire<RequestCallPartnerEventArgs>(Cat().ResID);
    EXPECT_THAT(TakeTips(), IsEmpty());
    EXPECT_EQ(State().ActivePartnerResID(), Cat().ResID);
}

}  // namespace
}  // namespace orv
