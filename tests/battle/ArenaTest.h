#pragma once

#include <gmock/gmock.h>

#include "battle/BattleComponent.h"
#include "battle/EnemyBaseEntity.h"
#include "battle/HeroBaseEntity.h"
#include "battle/PartnerBaseEntity.h"
#include "data/EntityExtension.h"
#include "data/HeroSkillDataComponent.h"
#include "data/SoulSacrificeComponent.h"
#include "events/BagEvents.h"
#include "events/BattleEvents.h"
#include "events/FlowEvents.h"
#include "events/HeroEvents.h"
#include "events/MapEvents.h"
#include "events/WorkshopEvents.h"
#include "framework/Localize.h"
#include "state/Rules.h"
#include "support/FrameworkTest.h"
#include "support/GameTest.h"

namespace orv {

using namespace rules;
using testing::ElementsAre;
using testing::IsEmpty;

inline constexpr auto Soldier = HeroProfessionType::Soldier, Master = HeroProfessionType::Master,
                      Assassin = HeroProfessionType::Assassin;

/// What a test's enemy is made of. The default takes very long to kill, and never attacks.
struct Foe {
    int TypeId = 40001;
    int Hp = 1000000;
    int Attack = 0;
    int Damage = 10;
    float Dodge = 0;
    float Wait = 1000;
    int Recover = 0;
};

/// An attack as it was sent.
struct SentBlow {
    BattleData Data;
    double Time{};
    std::string Animation;
};

/// The whole game, with fights staged by hand where the hero starts. Damage has no spread, and nobody drinks.
class ArenaTest : public GameTest {
protected:
    void TearDown() override;

    void Start(HeroProfessionType profession = Master);
    EnemyBaseEntity& Show(const Foe& foe = {});
    /// Shows the enemy and starts the fight.
    EnemyBaseEntity& Fight(const Foe& foe = {});
    PartnerBaseEntity& Call(int partnerTypeID);

    static HeroBaseEntity& Hero() { return Require(State().Hero()); }
    /// Lets a test change a row that the game has loaded.
    template <class Row>
    static Row& Edit(const Row* row) {
        return const_cast<Row&>(Require(row));
    }
    /// Both give the hero the first level, for the test to set its values.
    static SkillInfo& Learn(int skillID);
    static SoulSacrificeBase& TakePerk(SoulSacrificeType perk);

    /// An attack of that much flat damage, which is never critical.
    static BattleData Blow(IBattleObject& attacker, int damage);
    static void Send(const BattleData& data, IBattleObject& victim);
    /// Sends a blow that cannot miss, and answers the HP that it took.
    static int Hit(IBattleObject& attacker, IBattleObject& victim, int damage);

    std::vector<SentBlow> BlowsOf(const IBattleObject& attacker) const;
    std::vector<std::string> TakeMessages() { return std::exchange(m_messages, {}); }
    int Shown(std::string_view item) { return Count(Game().FindAll(item)); }

private:
    std::vector<SentBlow> m_blows;
    std::vector<std::string> m_messages;
    Listener m_listener;
};

}  // namespace orv
