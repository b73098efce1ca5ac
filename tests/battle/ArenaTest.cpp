/*
 * Stages battles with chosen numbers for tests. Start comes first: it begins a game, fixes the
 * damage rate and records blows and messages. Show then places a foe, and Fight also starts the
 * battle, while Call, Learn and TakePerk equip the hero's side. Send and Hit deliver a single blow
 * directly, and BlowsOf picks one attacker's blows from the record.
 */
#include "battle/ArenaTest.h"

#include "driver/StartGame.h"
#include "state/Partners.h"
#include "state/Skills.h"
#include "state/Souls.h"
#include "state/Writable.h"

namespace orv {

void ArenaTest::TearDown() {
    // Keeps the random numbers one test has drawn from influencing the next.
    Random::Seed(1);
    GameTest::TearDown();
}

void ArenaTest::Start(HeroProfessionType profession) {
    StartGame(Game(), profession);
    // The node is set up, and the walk to it begins, a few frames after the hero is shown.
    Game().Wait(1);
    // A failed assertion returns from Start alone; the test that called it runs on unless it
    // checks for the failure.
    ASSERT_TRUE(Game().WaitFor([] { return !Hero().IsMoving(); }));

    DRGameBaseConfig& config = Edit(&Config());
    // With both ends at 1, the rate has no spread.
    config.RandomMinDamageRate = config.RandomMaxDamageRate = 1;
    config.MinDamageValue = 0;
    // Automatic potions would change the values that tests compare.
    Write().AutoDrinkHpPotionStatus() = Write().AutoDrinkMpPotionStatus() = false;

    m_blows.clear();
    // Drops the subscriptions of an earlier Start, which would otherwise record each blow twice.
    m_listener.EndLife();
    m_listener.Subscribe<RequestAttackBattleObjectEventArgs>([this](const RequestAttackBattleObjectEventArgs& e) {
        // Copies the data, because the event only points to it and Hit passes a temporary. Time
        // and animation are likewise noted as the blow is sent.
        m_blows.push_back({*e.Data, Time::Now(), e.Data->Attacker->MyAnimation().AnimationName()});
    });
    m_listener.Subscribe<RequestCreateSystemMessageEventArgs>(
        [this](const RequestCreateSystemMessageEventArgs& e) { m_messages.push_back(e.MessageContent); });
}

EnemyBaseEntity& ArenaTest::Show(const Foe& foe) {
    MapNodeData& node = At(Write().CurrentHeroData().MapData.DataSet, State().CurrentMapIndex());
    node.Map = MapType::RandomMap;
    node.Node = MapNodeType::Enemy;
    Write().CurrentMapStatus() = MapStatusType::Null;
    // The foe appears at x = 2 on the same height, four units from the hero.
    Fire<RequestSetHeroPositionEventArgs>(Vec2{-2, -3.5f});

    // Each property gets a single value, taken from the foe or fixed here: no defence, no
    // criticals and a huge hit ratio.
    DREnemyBattleProperties& row = Edit(Tables().GetEnemyBattlePropertiesDataRow(foe.TypeId));
    row.Hp = {{foe.Hp}};
    row.RecoverHp = {{foe.Recover}};
    row.Damage = {{foe.Damage}};
    row.Attack = {{foe.Attack}};
    row.Defend = {{0}};
    row.HitRatio = {{1e9f}};
    row.CriticalRatio = {{0}};
    row.DodgeRatio = {{foe.Dodge}};
    row.AttackBaseWaitTime = {{foe.Wait}};

    const int id = EntityExtension::GenerateSerialId();
    EntityExtension::ShowEntity(EntityData(id, foe.TypeId, {2, -3.5f}));
    Game().WaitFor([id] { return EntityExtension::GetGameEntity(id); });
    // A type that is not an enemy throws std::bad_cast here.
    return dynamic_cast<EnemyBaseEntity&>(Require(EntityExtension::GetGameEntity(id)));
}

EnemyBaseEntity& ArenaTest::Fight(const Foe& foe) {
    EnemyBaseEntity& enemy = Show(foe);
    Fire<RequestSetBattleObjectEventArgs>(&Hero(), std::vector<IBattleObject*>{&enemy});
    Fire<RequestStartBattleEventArgs>();
    return enemy;
}

PartnerBaseEntity& ArenaTest::Call(int partnerTypeID) {
    if (!Partners::HasPartnerType(partnerTypeID)) Fire<RequestAddHeroPartnerEventArgs>(partnerTypeID);
    // Must be listening before the call is requested, or the partner's showing could be missed.
    Heard<ShowPartnerSuccessEventArgs> shown;
    for (const auto& [resID, partner] : State().CurrentHeroData().MyPartner.AllPartnerSet) {
        if (partner.PartnerTypeID == partnerTypeID) Fire<RequestCallPartnerEventArgs>(resID);
    }
    Game().WaitFor([&] { return !shown.Records.empty(); });
    return *At(shown.Records, 0).Partner;
}

SkillInfo& ArenaTest::Learn(int skillID) {
    // Studies the skill only if it is unknown; the returned info can be edited by the test.
    if (!Skills::IsStudyedSkill(skillID)) Skills::StudySkill(skillID);
    return Edit(Skills::GetCurrentSkillInfo(skillID));
}

SoulSacrificeBase& ArenaTest::TakePerk(SoulSacrificeType perk) {
    // Writes the needed count straight into the hero's data, so no souls have to be gathered.
    Write().CurrentHeroData().MySoulSacrifice.SoulSacrificeSet[perk] =
        MyGameEntry::MySoulSacrifice->GetSoulSacrificeNeedCount(perk, 1);
    return Edit(Souls::GetCurrentSoulSacrifice(perk));
}

// The battle's serial id is read at this moment, so build the blow during the battle it belongs
// to.
BattleData ArenaTest::Blow(IBattleObject& attacker, int damage) {
    return {.Attacker = &attacker,
            .BattleSerialID = MyGameEntry::MyBattle->BattleSerialID(),
            .Damage = damage,
            .HitRate = 1e9f};
}

void ArenaTest::Send(const BattleData& data, IBattleObject& victim) {
    Fire<RequestAttackBattleObjectEventArgs>(&data, std::vector{&victim});
}

// Relies on the blow being dealt before Send returns. From 100 down to 93 gives 7; a victim that
// gained health gives a negative result.
int ArenaTest::Hit(IBattleObject& attacker, IBattleObject& victim, int damage) {
    const int before = victim.Hp();
    Send(Blow(attacker, damage), victim);
    return before - victim.Hp();
}

std::vector<SentBlow> ArenaTest::BlowsOf(const IBattleObject& attacker) const {
    std::vector<SentBlow> blows = m_blows;
    // Filters a copy by the attacker's address; the full record and the order of the blows are
    // kept.
    std::erase_if(blows, [&](const SentBlow& blow) { return blow.Data.Attacker != &attacker; });
    return blows;
}

}  // namespace orv
