// The resolver, and what any fighter does with a blow or a status.
#include <deque>

#include "battle/ArenaTest.h"
#include "framework/BaseComponent.h"
#include "framework/EntityComponent.h"

namespace orv {
namespace {

using AttackTest = ArenaTest;

// A draw equal to the chance still succeeds: with hit 3, critical 1 and dodge 1, 0.75 hits and
// 0.76 misses, then 0.375 is critical and 0.38 is not. Without a dodge, even a critical value of
// 0.01 is certain.
TEST(HitRollTest, DodgeLowersBothChancesAndNoChanceCostsNoDraw) {
    struct Case {
        float hit, critical, dodge;
        std::deque<double> draws;
        bool isHit, isCritical;
    };
    const Case cases[] = {
        {0, 5, 0, {}, false, false},     {1, 0, 0, {1}, true, false},          {1, 0.01f, 0, {1, 1}, true, true},
        {3, 1, 1, {0.76}, false, false}, {3, 1, 1, {0.75, 0.375}, true, true}, {3, 1, 1, {0.75, 0.38}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        std::size_t drawn = 0;
        // A draw too many throws from at(), and a draw too few shows in the count below.
        Random::Override([&] { return c.draws.at(drawn++); });
        const auto roll = BattleComponent::CalculateHitAndCritical(c.hit, c.critical, c.dodge);
        EXPECT_EQ(roll.IsHit, c.isHit);
        EXPECT_EQ(roll.IsCritical, c.isCritical);
        EXPECT_EQ(drawn, c.draws.size());
    }
    Random::Seed(1);
}

// The rows fit attack * attack / (attack + defence) + flat, cut to whole numbers and held between
// 1 and 1000: 100 * 100 / 200 + 10 = 60, and 10 * 10 / 30 gives 3.
TEST_F(AttackTest, DamageFollowsTheFormulaAndOnlyACriticalHitPassesTheLimit) {
    Start();
    DRGameBaseConfig& config = Edit(&Config());
    config.MinDamageValue = 1;
    config.MaxDamageValue = 1000;
    config.CriticalDamagePower = 1.5f;
    constexpr int Most = std::numeric_limits<int>::max();
    for (const auto& [attack, flat, defence, damage] :
         {std::array{100, 10, 100, 60}, {0, 0, 0, 1}, {0, 7, 0, 7}, {10, 0, 20, 3}, {Most, Most, Most, 1000}}) {
        EXPECT_EQ(BattleComponent::CalculateDamageValue(attack, flat, defence), damage) << attack << " " << flat;
    }

    // The limit comes before the critical factor: 5000 is cut to 1000, and 1000 * 1.5 = 1500. In
    // the other order the blow would stop at 1000.
    EnemyBaseEntity& enemy = Show();
    BattleData critical = Blow(Hero(), 5000);
    critical.CriticalRate = 1;
    TakeMessages();
    Send(critical, enemy);
    EXPECT_EQ(enemy.MaxHp() - enemy.Hp(), 1500);
    EXPECT_THAT(TakeMessages(),
                ElementsAre(Localize("HeroAttackEnemyInfo", enemy.EnemyName(), "<color=#FF8000>1500</color>")));
}

// The memory of who was struck goes with the attack's data, so resending the same BattleData is
// ignored, while a new Blow counts afresh.
TEST_F(AttackTest, AnAttackLandsOnceOnEachVictimEvenIfItWasRefused) {
    Start();
    EnemyBaseEntity& enemy = Show({.Hp = 100});
    BattleData blow = Blow(Hero(), 10);
    Send(blow, enemy);
    Send(blow, enemy);
    EXPECT_EQ(enemy.Hp(), 90);
    blow.OnceOrMultipleAttack = false;
    Send(blow, enemy);
    EXPECT_EQ(enemy.Hp(), 80);

    // The dodge uses this attack up for the victim: sending it again to the idle enemy still takes
    // nothing.
    const BattleData refused = Blow(Hero(), 10);
    enemy.BattleProperty = BattlePropertyType::DodgeAttack;
    Send(refused, enemy);
    enemy.BattleProperty = BattlePropertyType::Idle;
    Send(refused, enemy);
    EXPECT_EQ(enemy.Hp(), 80);

    enemy.HideSelf();
    EXPECT_EQ(Hit(enemy, Hero(), 10), 0) << "a hidden attacker";
    Game().Step();
    // The same object must come back from the pool, or the next blow would prove nothing about
    // forgotten victims.
    ASSERT_EQ(&Show({.Hp = 100}), &enemy);
    Send(refused, enemy);
    EXPECT_EQ(enemy.Hp(), 90) << "a hidden victim is forgotten";
}

// A new grant is added to what is left, neither replacing it nor taking the longer one: 3 - 1 + 2
// = 4 seconds.
TEST_F(AttackTest, GodTimeGrowsWhileItLasts) {
    Start();
    EnemyBaseEntity& enemy = Show();
    enemy.AddGodTime(3);
    Game().Wait(1);
    enemy.AddGodTime(2);
    EXPECT_NEAR(enemy.SurplusGodTime(), 4, 0.01);
    EXPECT_EQ(Hit(Hero(), enemy, 10), 0);
    Game().Wait(4.1f);
    EXPECT_EQ(Hit(Hero(), enemy, 10), 10);
}

TEST_F(AttackTest, EachOutcomeShowsItsOwnItemsAndAHideTakesThemBack) {
    Start();
    EnemyBaseEntity& enemy = Show({.Dodge = 1});
    const auto items = [&] {
        return std::array{Shown("MissTextItem"), Shown("HitEffectItem"), Shown("DamageEffectItem"),
                          Shown("DamageTextItem")};
    };
    BattleData miss = Blow(Hero(), 10);
    miss.HitRate = 0;
    Send(miss, enemy);
    EXPECT_THAT(items(), ElementsAre(1, 0, 0, 0));
    // A hit for 0 damage shows the hit effect, but neither the damage effect nor a number.
    Hit(Hero(), enemy, 0);
    EXPECT_THAT(items(), ElementsAre(1, 1, 0, 0));
    Hit(Hero(), enemy, 5);
    EXPECT_THAT(items(), ElementsAre(1, 2, 1, 1));

    // Hiding removes the effects that sit on the body. The two texts stay and run out by
    // themselves.
    enemy.HideSelf();
    Game().Step();
    Show();
    EXPECT_THAT(items(), ElementsAre(1, 0, 0, 1));
}

TEST_F(AttackTest, ABossesNumbersRiseBehindItsFaceAndOtherFightersNumbersOverThem) {
    Start();
    for (const auto& [typeId, aside] : {std::pair{40001, 0.f}, {45001, 1.4f}}) {
        SCOPED_TRACE(typeId);
        EnemyBaseEntity& enemy = Show({.TypeId = typeId});
        Hit(Hero(), enemy, 5);
        Node& text = Game().Require("DamageTextItem/m_tfText");
        EXPECT_NEAR(text.WorldPosition().x - enemy.Position().x, aside, 0.01f);
        EXPECT_NEAR(text.WorldPosition().y - enemy.Position().y, 1, 0.1f);
        enemy.HideSelf();
        // The number outlives its enemy, so it needs time to go before the next turn looks up a
        // text by the same path.
        Game().Wait(1);
    }
}

// Bodies are pooled, so a kept reference would point at the next enemy shown. The hero has to drop
// it at the hide, and a request to start a battle then leaves him idle.
TEST_F(AttackTest, AHiddenEnemyIsNobodysOpponentEvenWhenItsBodyIsReused) {
    Start();
    EnemyBaseEntity& enemy = Fight();
    ASSERT_EQ(Hero().GetEnemy(), &enemy);
    enemy.HideSelf();
    EXPECT_FALSE(Hero().HasEnemy());
    Game().Step();
    ASSERT_EQ(&Show(), &enemy);
    EXPECT_FALSE(Hero().HasEnemy());
    Fire<RequestStartBattleEventArgs>();
    EXPECT_EQ(Hero().CurrentType(), FsmType::Idle);
}

TEST_F(AttackTest, AFighterMayBeHiddenInTheMiddleOfABlow) {
    Start();
    // The hero's turn comes last, because he is shown only by Start, outside the loop.
    for (const bool hideHero : {false, true}) {
        EnemyBaseEntity& enemy = Fight({.Hp = 1});
        IBattleObject& hidden = hideHero ? static_cast<IBattleObject&>(Hero()) : enemy;
        Listener hider;
        // The event is sent while the blow is still being worked out, so whatever follows it must
        // cope with a fighter that is already gone.
        hider.Subscribe<EnemyHpChangedEventArgs>([&] { hidden.HideSelf(); });
        EXPECT_TRUE(Game().WaitFor([&] { return !hidden.Valid(); }));
        EXPECT_EQ(hidden.CurrentType(), FsmType::Null);
        Game().Wait(2);
        EXPECT_EQ(Shown("HitEffectItem"), 0);
    }
}

TEST_F(AttackTest, TheSceneMayBeLeftInTheMiddleOfABlow) {
    Start();
    Call(20013);
    Learn(SkillIDs::Ice);
    Fight({.Wait = 0});
    Listener leaver;
    leaver.Subscribe<EnemyHpChangedEventArgs>([&] {
        // The listener ends first, so that no further HP change can enter this callback again.
        leaver.EndLife();
        Hero().EnableSkill(SkillIDs::Ice);
        MyGameEntry::Entity->HideAllLoadedEntities();
        MyGameEntry::Base->Restart();
    });
    Game().Until("LoginUIForm");
    EXPECT_EQ(State().Hero(), nullptr);
}

// The second poison replaces the first, so the 100 never lands. Poison and fire both tick after 1
// and 2 seconds, which takes 2 * (10 + 1) = 22 HP.
TEST_F(AttackTest, AStatusReplacesItsOwnKindOnlyAndTicksUntilItsTimeIsUp) {
    Start();
    EnemyBaseEntity& enemy = Show({.Hp = 1000});
    Heard<RequestRemoveObjectBuffStatusDataEventArgs> removed;
    enemy.AddPoisonDamageBuffStatusData(&Hero(), 1, 3, 1, 100);
    enemy.AddPoisonDamageBuffStatusData(&Hero(), 2, 3, 1, 10);
    enemy.AddFireDamageBuffStatusData(nullptr, 3, 3, 1, 1);
    Hero().AddIceDamageBuffStatusData(&enemy, 4, 3, 0.5f);
    EXPECT_EQ(removed.Records.size(), 1u);
    EXPECT_EQ(Shown("ObjectBuffHeadIconItem"), 2) << "the hero gets none";
    EXPECT_EQ(Shown("BuffStatusItem"), 4);

    Game().Wait(5);
    EXPECT_EQ(enemy.Hp(), 1000 - 2 * 11);
    // Ticking stops with the time, but the status itself stays on the enemy until it is removed.
    EXPECT_TRUE(enemy.HasBuffStatus(ObjectBuffType::Poison));

    enemy.AddBleedDamageBuffStatusData(nullptr, 5, 10, 1, 1);
    enemy.ClearAllExcBuffStatus();
    Game().Wait(2);
    EXPECT_EQ(enemy.Hp(), 1000 - 2 * 11);
    // One removal came from the replaced poison, and three from clearing poison, fire and bleed.
    // The bleed was cleared before its first tick.
    EXPECT_EQ(removed.Records.size(), 4u);
    EXPECT_EQ(Shown("ObjectBuffHeadIconItem"), 0);
}

TEST_F(AttackTest, AStatusTicksAtEachWholeIntervalWithinItsTime) {
    Start();
    EnemyBaseEntity& enemy = Show({.Hp = 1000});
    const double start = Time::Now();
    enemy.AddPoisonDamageBuffStatusData(nullptr, 1, 3, 1, 10);
    std::vector<double> ticks;
    int hp = enemy.Hp();
    // The condition never holds, so this polls the HP for the full 4 seconds. A status of 3
    // seconds ticks at 1 and 2, but not at its very end.
    Game().WaitFor(
        [&] {
            if (std::exchange(hp, enemy.Hp()) != hp) ticks.push_back(Time::Now() - start);
            return false;
        },
        4);
    EXPECT_THAT(ticks, testing::Pointwise(testing::DoubleNear(1e-6), std::vector<double>{1, 2}));
}

// Ticks of 3 leave 2 HP and then none. The wait covers further intervals, which must not announce
// a second death.
TEST_F(AttackTest, AStatusKillsOnceAndEndsWithTheDeath) {
    Start();
    EnemyBaseEntity& enemy = Show({.Hp = 5});
    Heard<EnemyDeathEventArgs> deaths;
    enemy.AddElectricDamageBuffStatusData(nullptr, 1, 10, 0.1f, 3);
    Game().Wait(0.4f);
    EXPECT_EQ(deaths.Records.size(), 1u);
    EXPECT_FALSE(enemy.HasBuffStatus(ObjectBuffType::Electric));
}

TEST_F(AttackTest, AFreezeExtendsTheOpenWindow) {
    Start();
    std::vector<ObjectBuffStatusData> statuses;
    Listener listener;
    listener.Subscribe<RequestAddObjectBuffStatusEventArgs>(
        [&](const RequestAddObjectBuffStatusEventArgs& e) { statuses.push_back(*e.Data); });
    // Each row waits, freezes and states the time expected: after 1.5 of 2 seconds, 0.5 + 1 = 1.5
    // remain. The last row waits until that has run out, so it gets just its own 1 second.
    for (const auto& [wait, freeze, lasts] : {std::array{0.f, 2.f, 2.f}, {1.5f, 1, 1.5f}, {2, 1, 1}}) {
        Game().Wait(wait);
        Hero().AddFreezeBuffStatusData(nullptr, 1, freeze);
        EXPECT_NEAR(statuses.back().ActiveTime, lasts, 0.01);
    }
    // The end of a replaced freeze must not thaw the hero. Only the latest status may do that.
    statuses.front().DOnTimeOver(statuses.front().BuffID);
    EXPECT_TRUE(Hero().HasBuffStatus(ObjectBuffType::Freeze));
    statuses.back().DOnTimeOver(statuses.back().BuffID);
    EXPECT_FALSE(Hero().HasBuffStatus(ObjectBuffType::Freeze));
}

}  // namespace
}  // namespace orv
