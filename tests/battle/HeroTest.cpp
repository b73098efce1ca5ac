/*
 * Plays fights and walks in a running game and checks the hero's blows, defence, skills, potions,
 * perks, death and return home. A test calls Start, rigs values through Edit, Write, Learn or
 * TakePerk so that chance and waiting times have a known outcome, and then lets time pass with
 * WaitFor, Wait or Step. Results come from the hero's state, from the blows listed by BlowsOf,
 * from events kept by a Heard listener and from the messages. TakeMessages empties the message
 * list, so calling it before an action drops older ones.
 */
#include "battle/ArenaTest.h"
#include "events/SideJobEvents.h"
#include "framework/BaseComponent.h"
#include "state/Economy.h"
#include "state/HeroValues.h"
#include "state/Potions.h"
#include "state/Skills.h"
#include "state/Writable.h"

namespace orv {
namespace {

using HeroFightTest = ArenaTest;

TEST_F(HeroFightTest, TheSoldierCyclesHisAttacksAndStartsAnewAgainstANewEnemy) {
    Start(Soldier);
    Edit(&State().CurrentHeroProperties()).OriginAttackCDTime = 1.5f;
    // The skill takes a fifth off the base time of 1.5, so the first attack is due after 1.5 * (1
    // - 0.2) = 1.2.
    Learn(SkillIDs::AttackCD).AttackCDTimePercent = 0.2f;
    EnemyBaseEntity& first = Fight();
    const double start = Time::Now();
    Game().WaitFor([] { return Hero().CurrentType() == FsmType::Attack; });
    EXPECT_NEAR(Time::Now() - start, 1.2, 0.03);
    Game().WaitFor([&] { return BlowsOf(Hero()).size() == 4; });
    EXPECT_NEAR(State().CurrentChallengeTime(), Time::Now() - start, 0.05);

    first.HideSelf();
    Game().WaitFor([] { return Hero().CurrentType() == FsmType::Idle; });
    Fight();
    Game().WaitFor([&] { return BlowsOf(Hero()).size() == 5; });
    std::vector<std::string> animations;
    for (const SentBlow& blow : BlowsOf(Hero())) animations.push_back(blow.Animation);
    // The fourth blow is Attack_0 because the cycle of three wraps. The fifth is Attack_0 because
    // the new enemy restarts the cycle; had it run on, this would be Attack_1.
    EXPECT_THAT(animations, ElementsAre("Attack_0", "Attack_1", "Attack_2", "Attack_0", "Attack_0"));
}

TEST_F(HeroFightTest, TheSoldierBlocksOnlyBetweenHisOwnBlows) {
    Start(Soldier);
    // With a probability of 1 chance plays no part: a hit that gets through shows that the hero's
    // state ruled out a block.
    Learn(SkillIDs::DefendPosition).DefendProbability = 1;
    EnemyBaseEntity& enemy = Fight();
    TakeMessages();
    EXPECT_EQ(Hit(enemy, Hero(), 10), 0);
    EXPECT_EQ(Hero().CurrentType(), FsmType::Defend);
    EXPECT_THAT(TakeMessages(), ElementsAre(Localize("HeroWithstandInfo", enemy.EnemyName())));
    EXPECT_EQ(Hit(enemy, Hero(), 10), 10) << "while he defends";

    ASSERT_TRUE(Game().WaitFor([] { return Hero().CurrentType() == FsmType::Attack; }));
    // Entering the Attack state is not yet the blow. Until BlowsOf lists one, he cannot block and
    // takes the full 10.
    EXPECT_EQ(Hit(enemy, Hero(), 10), 10) << "before his blow";
    Game().WaitFor([&] { return !BlowsOf(Hero()).empty(); });
    EXPECT_EQ(Hit(enemy, Hero(), 10), 0) << "after it";
}

TEST_F(HeroFightTest, TheAssassinDodgesAShareBeforeThePerkLessensTheRest) {
    Start(Assassin);
    SkillInfo& creed = Learn(SkillIDs::AssassinCreed);
    creed.IgnoreDamageProbability = 1;
    creed.IgnoreDamagePercent = 0.3f;
    EnemyBaseEntity& enemy = Show();
    TakeMessages();
    EXPECT_EQ(Hit(enemy, Hero(), 100), 70);
    EXPECT_THAT(TakeMessages(),
                ElementsAre(Localize("HeroIgnoreDamageInfo", enemy.EnemyName(), "30"),
                            Localize("EnemyAttackHeroInfo", enemy.EnemyName(), "<color=#FFFFFF>70</color>")));

    SoulSacrificeBase& derate = TakePerk(SoulSacrificeType::DerateDamage);
    derate.Probability = 1;
    derate.DeratePercent = 0.5f;
    // The perk works on what the dodge has left: 70 * 0.5 = 35.
    EXPECT_EQ(Hit(enemy, Hero(), 100), 35);
}

TEST_F(HeroFightTest, AHeroWithoutSkillsStillWalksAndFightsButCastsNothing) {
    for (const auto profession : {Soldier, Assassin}) {
        Start(profession);
        Write().CurrentHeroData().SkillData.clear();
        bool arrived = false;
        Fire<RequestHeroMoveEventArgs>(Vec2{-6, -3.5f}, Vec2{-2, -3.5f}, nullptr, [&] { arrived = true; });
        EXPECT_TRUE(Game().WaitFor([&] { return arrived; }));

        EnemyBaseEntity& enemy = Fight();
        EXPECT_EQ(Hit(enemy, Hero(), 10), 10);
        Fire<RequestEnableHeroSkillEventArgs>(SkillIDs::MagicWind);
        Game().Wait(3);
        EXPECT_THAT(BlowsOf(Hero()), testing::Not(IsEmpty()));
        for (const SentBlow& blow : BlowsOf(Hero()))
            EXPECT_EQ(blow.Data.AttackProperty, AttackPropertyType::GenericAttack);
        Quit();
    }
}

TEST_F(HeroFightTest, AMoveOfNoLengthEndsThereAndASecondMoveIsDroppedUnlessItFollowsTheFirst) {
    Start();
    const Vec2 here{1, -3.5f}, there{5, -3.5f};
    std::string calls;
    Fire<RequestHeroMoveEventArgs>(
        here, here, [&] { calls += "start "; },
        [&] {
            // The first move counts as finished by the time this callback runs, so a move
            // requested from inside it is accepted.
            EXPECT_EQ(Hero().Position(), here);
            Fire<RequestHeroMoveEventArgs>(here, there, nullptr, [&] { calls += "arrived"; });
        });
    // Requested while the first move is under way, so it is dropped whole: its start callback does
    // not run, and the hero is not put at its starting point.
    Fire<RequestHeroMoveEventArgs>(there, here, [&] { calls += "dropped "; });
    EXPECT_EQ(Hero().Position(), here);
    Game().Wait(3);
    EXPECT_EQ(calls, "start arrived");
    EXPECT_EQ(Hero().Position(), there);
    EXPECT_EQ(Hero().MyAnimation().PlaySpeed, 1);

    // While the game is paused, the first update comes at the very time of the entry.
    MyGameEntry::Base->SetGameSpeed(0);
    Fire<RequestHeroMoveEventArgs>(there, there);
    Game().Step();
    EXPECT_EQ(Hero().CurrentType(), FsmType::Idle);
    EXPECT_EQ(Hero().Position(), there);
    MyGameEntry::Base->SetGameSpeed(1);
}

TEST_F(HeroFightTest, EveryActiveSkillIsPaidForAndStrikesOnceWithItsOwnValues) {
    Start();
    // A waiting time of 1000 keeps ordinary blows out of the test, so the entries in BlowsOf come
    // from skills.
    Edit(&State().CurrentHeroProperties()).OriginAttackCDTime = 1000;
    Fight();
    for (int id = SkillIDs::MagicWind; id <= SkillIDs::ShadowSeal; ++id) {
        SCOPED_TRACE(id);
        SkillInfo& skill = Learn(id);
        skill.ConsumeMpValue = 7;
        const int mana = Write().Mp() = HeroValues::MaxMp();
        Fire<RequestEnableHeroSkillEventArgs>(id);
        EXPECT_EQ(Hero().Mp(), mana - 7);
        EXPECT_FALSE(Skills::SkillCDTimeIsReady(id));
        EXPECT_TRUE(Game().WaitFor([&] { return Shown("HeroSkillEffectItem") == 0; }, 3));

        // The list grows over the whole loop: one blow after MagicWind, two after the next id. A
        // skill that struck twice or not at all would break the count.
        ASSERT_EQ(Count(BlowsOf(Hero())), id - SkillIDs::MagicWind + 1);
        const BattleData blow = BlowsOf(Hero()).back().Data;
        EXPECT_EQ(blow.Attack, ToInt(skill.DamagePercent * Hero().AttackValue()));
        EXPECT_EQ(blow.HitRate, Hero().HitRatio() * skill.HitRatioRatio);
        EXPECT_EQ(blow.AttackProperty, AttackPropertyType::KillAttack);
    }
}

TEST_F(HeroFightTest, ASkillIsRefusedWithoutManaAndMissesAnEnemyThatHasBeenReplaced) {
    Start();
    Learn(SkillIDs::Ice).ConsumeMpValue = 10;
    Heard<RequestShowTipEventArgs> tips;
    Write().Mp() = 9;
    Fire<RequestEnableHeroSkillEventArgs>(SkillIDs::Ice);
    EXPECT_EQ(At(tips.Records, 0).TipContent, Localize("MpValueNotEnoughTip"));
    EXPECT_TRUE(Skills::SkillCDTimeIsReady(SkillIDs::Ice));

    EnemyBaseEntity& enemy = Fight();
    // Mana equal to the cost is enough; the 9 above was one short.
    Write().Mp() = 10;
    EXPECT_TRUE(Hero().EnableSkill(SkillIDs::Ice));
    // The cast has begun but has not struck. The target leaves, a step passes, and the strike must
    // not fall on the enemy shown in its place.
    enemy.HideSelf();
    Game().Step();
    Show();
    Game().Wait(2);
    EXPECT_THAT(BlowsOf(Hero()), IsEmpty());
}

TEST_F(HeroFightTest, AutomaticFiringTakesTheAffordableSkillsInTheOrderLearned) {
    Start();
    Write().CurrentHeroData().SkillData.clear();
    // The order of learning differs from the order of the ids, and the second skill costs more
    // than the hero can pay, so 2005 is followed by 2001.
    for (const auto& [id, cost] : {std::pair{2005, 1}, {2002, 100000}, {2001, 1}}) Learn(id).ConsumeMpValue = cost;
    Heard<RequestEnableHeroSkillEventArgs> fired;
    Fight();
    Game().Wait(2);
    EXPECT_THAT(fired.Records, IsEmpty());

    Write().AutoBattleStatus() = true;
    ASSERT_TRUE(Game().WaitFor([&] { return !fired.Records.empty(); }));
    const double first = Time::Now();
    ASSERT_TRUE(Game().WaitFor([&] { return fired.Records.size() == 2; }));
    EXPECT_TRUE(Time::HasPassed(first, Config().AutoFireSkillIntervalTime));
    EXPECT_EQ(fired.Records[0].SkillID, 2005);
    EXPECT_EQ(fired.Records[1].SkillID, 2001);
}

TEST_F(HeroFightTest, DamageAsksForAPotionAtTheThresholdWhileTheMapAllowsOne) {
    Start();
    Write().AutoDrinkHpPotionStatus() = true;
    // The threshold is a share of the maximum, so this puts it at 100 health whatever the maximum
    // is. It is inclusive: 100 asks, 101 does not.
    Write().AutoDrinkHpPotionPercentThreshold() = 100.f / Hero().MaxHp();
    Heard<RequestFeedHeroHpPotionEventArgs> asked;
    const auto asksAt = [&](int hp) {
        asked.Records.clear();
        // The damage is the gap between the present health and hp, which leaves the hero at
        // exactly hp. The calls below therefore have to go downwards: 101, 100, 50, 0.
        Fire<RequestDamageHeroEventArgs>(nullptr, 0, Hero().Hp() - hp);
        return !asked.Records.empty();
    };
    EXPECT_FALSE(asksAt(101));
    EXPECT_TRUE(asksAt(100));
    Write().MapDrinkHpPotionCached() = Potions::MapDrinkHpPotion();
    EXPECT_FALSE(asksAt(50));
    Write().MapDrinkHpPotionCached() = 0;
    // The map would allow a potion again, but a hero brought to 0 health is dead and asks for
    // none.
    EXPECT_FALSE(asksAt(0));
}

TEST_F(HeroFightTest, AnIdleHeroRecoversAtAStrongholdAndAsksForPotionsElsewhere) {
    Start();
    Write().AutoDrinkHpPotionStatus() = Write().AutoDrinkMpPotionStatus() = true;
    Write().Hp() = Write().Mp() = 1;
    Heard<RequestFeedHeroHpPotionEventArgs> health;
    Heard<RequestFeedHeroMpPotionEventArgs> mana;
    Game().Wait(3);
    EXPECT_GT(Hero().Hp(), 1);
    EXPECT_GT(Hero().Mp(), 1);
    EXPECT_THAT(health.Records, IsEmpty());
    EXPECT_THAT(mana.Records, IsEmpty());

    Write().MapDrinkHpPotionCached() = Potions::MapDrinkHpPotion();
    Show();
    // Set again because the rest has raised both. With the map's limit on health potions reached,
    // health has to stay at exactly 1.
    Write().Hp() = Write().Mp() = 1;
    Game().Wait(3);
    EXPECT_EQ(Hero().Hp(), 1);
    EXPECT_THAT(health.Records, IsEmpty());
    EXPECT_THAT(mana.Records, testing::Not(IsEmpty())) << "the map limits only health potions";

    Write().MapDrinkHpPotionCached() = 0;
    EXPECT_TRUE(Game().WaitFor([] { return Hero().Hp() > 1; }, 3));
}

TEST_F(HeroFightTest, LifeStealAndSelfHealingRestoreTheirShares) {
    Start();
    SoulSacrificeBase& suck = TakePerk(SoulSacrificeType::SuckBlood);
    suck.Probability = 1;
    suck.SuckPercent = 0.5f;
    Write().Hp() = 1;
    EnemyBaseEntity& weakling = Show({.Hp = 40});
    Hit(Hero(), weakling, 1000);
    // The hit of 1000 counts as the victim's 40 health: half of that is 20, and 1 + 20 = 21.
    EXPECT_EQ(Hero().Hp(), 21) << "of no more than the victim's maximum";
    weakling.HideSelf();

    SoulSacrificeBase& healing = TakePerk(SoulSacrificeType::SelfHealing);
    healing.CDTimer = 0.3f;
    healing.ResumePercent = 0.25f;
    Fight();
    // Long enough for the heal due at 0.3 and too short for a second at 0.6, so one quarter of the
    // maximum is added.
    Game().Wait(0.4f);
    EXPECT_EQ(Hero().Hp(), 21 + Hero().MaxHp() / 4);
}

TEST_F(HeroFightTest, AReflectedKillWithAbsorbSavesTheHero) {
    Start();
    SoulSacrificeBase& reflect = TakePerk(SoulSacrificeType::ReflectDamage);
    reflect.Probability = reflect.ReflectPercent = 1;
    TakePerk(SoulSacrificeType::Absorb).ResumeHpPercent = 0.5f;
    Heard<HeroDeathEventArgs> deaths;
    // The enemy strikes without waiting, far beyond the hero's health. Reflected in full, the blow
    // kills the enemy with its 10 health, and Absorb leaves the hero at half of his maximum
    // instead of dead.
    EnemyBaseEntity& enemy = Fight({.Hp = 10, .Damage = 100000, .Wait = 0});
    ASSERT_TRUE(Game().WaitFor([&] { return enemy.IsDeath(); }));
    EXPECT_EQ(Hero().Hp(), Hero().MaxHp() / 2);
    EXPECT_THAT(deaths.Records, IsEmpty());
}

TEST_F(HeroFightTest, GraceRevivesOnTheSpotAndTheNextDeathAsksToGoHome) {
    Start();
    TakePerk(SoulSacrificeType::Grace).MaxReliveCount = 1;
    Heard<RequestShowBackGroundPanelUIEventArgs> dialogs;
    EnemyBaseEntity& enemy = Fight();
    Hit(enemy, Hero(), 100000);
    EXPECT_EQ(Hero().CurrentType(), FsmType::Death);
    TakeMessages();
    ASSERT_TRUE(Game().WaitFor([] { return !Hero().IsDeath(); }));
    EXPECT_THAT(TakeMessages(), testing::IsSupersetOf({Localize("HeroRelive"), Localize("StartBattle")}));
    EXPECT_EQ(Hero().CurrentType(), FsmType::BattleIdle);
    EXPECT_EQ(enemy.CurrentType(), FsmType::BattleIdle);

    Hit(enemy, Hero(), 100000);
    Game().Wait(5);
    // The death undone by Grace counts too, which makes 2, while only the second one brings up the
    // dialog.
    EXPECT_EQ(Economy::GetStatisticsValue(StatisticsType::AddUpDeath), 2);
    ASSERT_EQ(dialogs.Records.size(), 1u);
    dialogs.Records[0].ClickedConfirmCallBack();
    EXPECT_TRUE(Game().WaitFor([] { return !Hero().IsDeath() && State().CurrentMap() == MapType::StrongholdMap; }));
}

TEST_F(HeroFightTest, EachProfessionWinsAFightOnTheRoadAndGetsHomeAfterQuittingDead) {
    for (const auto profession : {Soldier, Master, Assassin}) {
        SCOPED_TRACE(EnumName(profession));
        const auto deaths = [] { return Economy::GetStatisticsValue(StatisticsType::AddUpDeath); };
        Start(profession);
        const std::int64_t deathsBefore = deaths();
        Fire<RequestSetAutoBattleStatusEventArgs>(true);
        ASSERT_TRUE(Game().WaitFor([] { return State().CachedEnemyCount() > 0 && Hero().HasEnemy(); }, 300));
        Fire<RequestDamageHeroEventArgs>(nullptr, 0, 100000);
        Quit();

        // The listener has to be in place before Start, because the dialog is requested while the
        // game with the dead hero is being entered.
        Game();
        Heard<RequestShowBackGroundPanelUIEventArgs> dialogs;
        Start(profession);
        EXPECT_TRUE(Hero().IsDeath());
        EXPECT_EQ(Hero().CurrentType(), FsmType::Death);
        // Coming back dead is not a new death, so the count has risen only by the one before
        // quitting.
        EXPECT_EQ(deaths(), deathsBefore + 1);
        ASSERT_EQ(dialogs.Records.size(), 1u);
        dialogs.Records[0].ClickedConfirmCallBack();
        EXPECT_TRUE(Game().WaitFor([] { return Hero().CurrentType() == FsmType::Idle && !Hero().IsDeath(); }));
        EXPECT_EQ(State().CurrentMap(), MapType::StrongholdMap);
        Quit();
    }
}

TEST_F(HeroFightTest, TheSameSeedGivesTheSameFightsAtHighSpeedAsAtNormal) {
    const auto play = [this](float speed) {
        TemporaryFolder data;
        // A fresh folder, set before Start, keeps each run from finding what the other saved. This
        // also makes the order in which the two runs are evaluated irrelevant.
        m_options.Launch.DataFolder = data.Path();
        Start(Assassin);
        Call(20007);
        Learn(SkillIDs::MagicWind);
        Fire<RequestSetAutoBattleStatusEventArgs>(true);
        MyGameEntry::Base->SetGameSpeed(speed);
        // Both runs cover 100 of game time: a wait of 1 at speed 100, and of 100 at speed 1.
        Game().Wait(100 / speed);
        EXPECT_GE(State().CachedEnemyCount(), 3);
        const std::tuple outcome{State().CachedEnemyCount(), Hero().Hp(), Hero().Mp(), TakeMessages()};
        Quit();
        return outcome;
    };
    EXPECT_EQ(play(100), play(1));
}

}  // namespace
}  // namespace orv
