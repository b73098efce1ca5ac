// The passive skills and the perks, each at its first level as shipped, against the same fight without it.
#include "battle/ArenaTest.h"
#include "events/SideJobEvents.h"
#include "state/Potions.h"
#include "state/Writable.h"

namespace orv {
namespace {

/// What came of one outing. More is better in every field.
struct Outing {
    double Pace{}, Haste{}, Dealt{}, CriticalRate{}, DodgeRatio{}, PartnerAttack{};
    /// The damage taken, negated.
    double Spared{};
    double Healed{}, Mana{}, PotionsAsked{}, Gold{}, Revived{};

    bool operator==(const Outing&) const = default;
};

class BonusTest : public ArenaTest {
protected:
    /// In a new game, a wounded hero with no other skill walks, fights, wins, and is then struck dead.
    Outing Go(
        HeroProfessionType profession, const std::function<void()>& grant = [] {}) {
        TemporaryFolder data;
        m_options.Launch.DataFolder = data.Path();
        Start(profession);
        Write().CurrentHeroData().SkillData.clear();
        // A few percent of a beginner's values would be lost to rounding.
        DRHeroBaseProperties& row = Edit(&State().CurrentHeroProperties());
        for (int* value : {&row.Hp, &row.HpRecover, &row.Mp, &row.MpRecover, &row.Attack, &row.Defend}) *value *= 100;
        const PartnerBaseEntity& cat = Call(20001);
        grant();

        Outing outing;
        Walk(outing);
        FightAndWin(outing, cat);
        Fire<RequestDamageHeroEventArgs>(nullptr, 0, 10 * Hero().MaxHp());
        outing.Revived = Game().WaitFor([] { return !Hero().IsDeath(); }, 2);
        Quit();
        return outing;
    }

private:
    void Walk(Outing& outing) {
        Fire<RequestHeroMoveEventArgs>(Vec2{-8, -3.5f}, Vec2{-2, -3.5f});
        Game().Wait(0.2f);
        outing.Pace = Hero().Position().x;
        Game().WaitFor([] { return !Hero().IsMoving(); });
    }

    void FightAndWin(Outing& outing, const PartnerBaseEntity& partner) {
        Write().Hp() = Hero().MaxHp() * 2 / 5;
        Write().Mp() = 0;
        Write().AutoDrinkHpPotionStatus() = true;
        Write().AutoDrinkHpPotionPercentThreshold() = 0.9f;
        Write().MapDrinkHpPotionCached() = Potions::OriginMapDrinkHpPotion();
        Listener listener;
        listener.Subscribe<RequestFeedHeroHpPotionEventArgs>([&] { ++outing.PotionsAsked; });
        listener.Subscribe<HeroHpChangedEventArgs>([&](const HeroHpChangedEventArgs& e) {
            (e.NewValue > e.OldValue ? outing.Healed : outing.Spared) += e.NewValue - e.OldValue;
        });

        // Every roll that has a chance succeeds.
        Random::Override([] { return 0; });
        // Its blows come at another pace than the hero's, so that some of them fall between the hero's own.
        EnemyBaseEntity& enemy = Fight({.Attack = 1500, .Wait = 1.1f});
        const double start = Time::Now();
        Game().Wait(6);
        const SentBlow second = BlowsOf(Hero()).at(1);
        outing.Haste = 1 / (second.Time - start);
        outing.CriticalRate = second.Data.CriticalRate;
        outing.DodgeRatio = Hero().DodgeRatio();
        outing.PartnerAttack = BlowsOf(partner).at(0).Data.Attack;
        outing.Dealt = enemy.MaxHp() - enemy.Hp();
        outing.Mana = Hero().Mp();

        Random::Seed(1);
        enemy.ApplyDamage(nullptr, 0, enemy.Hp(), false, ApplyDamageType::General);
        // On the road it is the map's node that asks for this.
        Fire<RequestExcuteEnemyDropEventArgs>(enemy.MyData()->TypeId, enemy.Position());
        outing.Gold = State().CurrentHeroGold();
    }
};

TEST_F(BonusTest, EachPassiveSkillActsInAFight) {
    struct Case {
        int skillID;
        std::vector<double Outing::*> gains;
    };
    const std::map<HeroProfessionType, std::vector<Case>> cases{
        {Soldier,
         {{SkillIDs::WarGodForce, {&Outing::Healed, &Outing::Spared}},
          {SkillIDs::DefendPosition, {&Outing::Spared}},
          {SkillIDs::AttackCD, {&Outing::Haste}}}},
        {Master,
         {{SkillIDs::HolyForce, {&Outing::Mana, &Outing::CriticalRate}},
          {SkillIDs::MagicInversion, {&Outing::Healed}}}},
        {Assassin,
         {{SkillIDs::LightForce, {&Outing::Dealt, &Outing::DodgeRatio}},
          {SkillIDs::AssassinCreed, {&Outing::Spared}},
          {SkillIDs::MoveSpeed, {&Outing::Pace}}}},
    };
    for (const auto& [profession, skills] : cases) {
        const Outing without = Go(profession);
        for (const Case& c : skills) {
            const Outing with = Go(profession, [&] { Learn(c.skillID); });
            for (const auto gain : c.gains) EXPECT_GT(with.*gain, without.*gain) << c.skillID;
        }
    }
}

TEST_F(BonusTest, EachPerkActsInAFight) {
    using enum SoulSacrificeType;
    const std::pair<SoulSacrificeType, double Outing::*> cases[] = {
        {Rescue, &Outing::PotionsAsked}, {ReflectDamage, &Outing::Dealt}, {DerateDamage, &Outing::Spared},
        {SuckBlood, &Outing::Healed},    {Fury, &Outing::CriticalRate},   {SelfHealing, &Outing::Healed},
        {Demented, &Outing::Dealt},      {HolyLight, &Outing::Spared},    {Miser, &Outing::Gold},
        {Grace, &Outing::Revived},       {Absorb, &Outing::Healed},       {FireSupport, &Outing::PartnerAttack},
    };
    const Outing without = Go(Assassin);
    ASSERT_EQ(Go(Assassin), without) << "any gain must be the perk's";
    for (const auto& [perk, gain] : cases) {
        const Outing with = Go(Assassin, [perk = perk] { TakePerk(perk); });
        EXPECT_GT(with.*gain, without.*gain) << EnumName(perk);
    }
}

}  // namespace
}  // namespace orv
