/*
 * Checks an enemy's own life: how its values are set when shown, how it recovers and attacks
 * during a fight, and how it dies and hides. Each test stages one enemy through the arena and
 * changes loaded table rows or the saved run where it needs other values. The outcome is read from
 * the enemy, the events and the recorded blows.
 */
#include "battle/ArenaTest.h"
#include "state/MapRun.h"
#include "state/Writable.h"

namespace orv {
namespace {

using EnemyTest = ArenaTest;

TEST_F(EnemyTest, ItGrowsWithTheKillsOfTheWholeRun) {
    Start();
    DRMap& map = Edit(&MapRow(MapRun::CurrentMapNumber()));
    map.EnemyHpStrengthen = {{2.5f}};
    map.EnemyDodgeRatioStrengthen = {{0.5f}};
    map.EnemyAttackStrengthen = {{1e20f}};
    map.EnemyAttackBaseWaitTimeStrengthen = {{1}};
    // The kills add up over all entries, 1 + 2 = 3. So HP is 100 + 7.5, cut to 107, dodge is 1 +
    // 1.5, attack stops at the largest int, and the wait of 2 - 3 stops at 0.
    auto& kills = Write().CurrentHeroData().MapData.CachedEnemyCountSet;
    kills[0] = 1;
    kills[3] = 2;

    EnemyBaseEntity& enemy = Show({.Hp = 100, .Dodge = 1, .Wait = 2});
    EXPECT_EQ(enemy.Hp(), 107);
    EXPECT_EQ(enemy.MaxHp(), 107);
    EXPECT_EQ(enemy.DodgeRatio(), 2.5f);
    EXPECT_EQ(enemy.AttackValue(), std::numeric_limits<int>::max());
    EXPECT_EQ(enemy.AttackWaitTime(), 0);
}

TEST_F(EnemyTest, ItRecoversOnlyWhileItFightsAndStopsWhenTheHeroIsDead) {
    Start();
    // The hero must not strike by himself, or the HP below would mix his blows with the recovery.
    Edit(&State().CurrentHeroProperties()).OriginAttackCDTime = 1000;
    EnemyBaseEntity& enemy = Fight({.Hp = 100, .Damage = 100000, .Wait = 2, .Recover = 5});
    Hit(Hero(), enemy, 50);
    // One recovery of 5 fits in before the enemy's first blow, due after 2 seconds, kills the
    // hero.
    Game().Wait(1.9f);
    EXPECT_EQ(enemy.Hp(), 55);
    EXPECT_FALSE(Hero().IsDeath());

    ASSERT_TRUE(Game().WaitFor([&] { return enemy.CurrentType() == FsmType::Idle; }));
    EXPECT_TRUE(Hero().IsDeath());
    const int hp = enemy.Hp();
    Game().Wait(3);
    EXPECT_EQ(enemy.Hp(), hp);
    EXPECT_EQ(BlowsOf(enemy).size(), 1u);
}

TEST_F(EnemyTest, ADeathIsAnnouncedOnceAndEndsInAHideWithOrWithoutItsAnimation) {
    Start();
    for (const bool hasAnimation : {true, false}) {
        Heard<EnemyDeathEventArgs> deaths;
        const int kills = MapRun::CachedEnemyCount();
        EnemyBaseEntity& enemy = Show({.Hp = 10});
        if (!hasAnimation) enemy.MyAnimation().SetAtlas(nullptr);
        Hit(Hero(), enemy, 1000);
        // A blow to the dead enemy must neither announce nor count the death again.
        enemy.ApplyDamage(nullptr, 0, 1000, false, ApplyDamageType::General);
        EXPECT_EQ(deaths.Records.size(), 1u);
        EXPECT_EQ(MapRun::CachedEnemyCount(), kills + 1);
        EXPECT_EQ(TakeMessages().back(), enemy.EnemyName() + " " + Localize("Death"));

        Game().Wait(0.3f);
        EXPECT_TRUE(enemy.Valid());
        // Without a death clip the body fades instead, and 0.3 seconds have taken 0.3 of its
        // opacity.
        EXPECT_NEAR(enemy.MyAnimation().Body().GetColor().a, hasAnimation ? 1 : 0.7, 0.03);
        EXPECT_TRUE(Game().WaitFor([&] { return !enemy.Valid(); }, 1));
    }
}

TEST_F(EnemyTest, TheTwoMonstersShowTheirEffectOnlyWhileTheyAttack) {
    Start();
    for (const int typeId : {40025, 45002}) {
        EnemyBaseEntity& enemy = Fight({.TypeId = typeId, .Wait = 0.5f});
        EXPECT_EQ(Shown("AttackEffect"), 0);
        EXPECT_TRUE(Game().WaitFor([&] { return Shown("AttackEffect") == 1; }));
        Game().WaitFor([&] { return enemy.CurrentType() != FsmType::Attack; });
        EXPECT_EQ(Shown("AttackEffect"), 0);
        EXPECT_EQ(BlowsOf(enemy).size(), 1u);
        enemy.HideSelf();
    }
}

}  // namespace
}  // namespace orv
