// A missing animation hangs a state for good, and a missing event makes a fighter harmless.
#include "battle/ArenaTest.h"
#include "data/AssetUtility.h"
#include "engine/Stage.h"
#include "engine/Template.h"

namespace orv {
namespace {

/// An animation, and the events that it must send exactly once. It must send no other blow.
using Needs = std::map<std::string, std::vector<std::string>>;

// The result depends on the camp and then on single ids, so a new entity with unusual animations
// needs its exception here. A name with an empty list must exist and send nothing.
Needs NeedsOf(const DREntity& entity) {
    const int id = entity.Id;
    Needs needs{{"Idle", {}}};
    // This one opens and closes instead of idling, so its map leaves Idle out.
    if (entity.Camp == CampType::NPC) return id == 30001 ? Needs{{"Open", {}}, {"Close", {}}} : needs;

    // Indexing alone inserts the name with an empty list.
    needs["Run"];
    if (entity.Camp == CampType::Partner) {
        // By these ranges 20007 only fires, 20008 to 20010 only strike, the ids before 20007 and
        // also 20011 and 20012 do both, and 20013 has no attack at all.
        const bool strikes = id != 20007 && id < 20013, fires = id <= 20007 || id == 20011 || id == 20012;
        if (id != 20013) needs["Attack_0"];
        if (strikes) needs["Attack_0"].push_back("Attack_0");
        if (fires) needs["Attack_0"].push_back("Fire");
        return needs;
    }

    needs["Hit"];
    needs["Death"];
    if (entity.Camp == CampType::Enemy) {
        const auto& attacks = Require(Tables().GetEnemyBasePropertiesDataRow(id)).AttackAnimationSet;
        EXPECT_FALSE(attacks.empty());
        // Each attack must send an event of its own name, which is how the blow is told from other
        // events.
        for (const std::string& attack : attacks) needs[attack] = {attack};
        if (id == 40025) needs["Attack_0"].push_back("AttackEffect");
        return needs;
    }

    needs["Attack_0"] = {"Attack_0", "AttackSound"};
    needs["Attack_1"] = {"Attack_1", "AttackSound"};
    if (id == 10001) needs["Defend"];
    if (id != 10002) needs["Attack_2"] = {"Attack_2", "AttackSound"};
    if (id == 10002) needs["Attack_0"].push_back("FireBallEffect");
    if (id == 10002) needs["Attack_1"].push_back("SkyFireEffect");
    return needs;
}

using ContentTest = ArenaTest;

TEST_F(ContentTest, EveryTemplateHasTheAnimationsAndEventsThatTheRulesRelyOn) {
    const std::map<CampType, std::string> groups{
        {CampType::Player, "Hero"}, {CampType::Partner, "Partner"}, {CampType::NPC, "NPC"}, {CampType::Enemy, "Enemy"}};
    Start();

    int checked = 0;
    for (const DataRow* row : Require(Tables().GetDataTableAllRows("Entity"))) {
        const auto& entity = static_cast<const DREntity&>(*row);
        const std::string* group = Find(groups, entity.Camp);
        // Rows of other camps are passed over silently, and the total at the end guards against
        // skipping too many.
        if (!group) continue;
        SCOPED_TRACE(entity.AssetName);
        ++checked;

        Node& root =
            Instantiate(AssetUtility::GetEntityAsset(*group + "/" + entity.AssetName), Stage::Current().World());
        auto& body = root.Child(*group + "Base/BodyParent/BodyDirection/Body").Require<SpriteAnimationController>();
        // At this speed a whole clip fits into the 0.1 seconds allowed below, and its short frames
        // still send their events.
        body.PlaySpeed = 1000;
        for (const auto& [animation, events] : NeedsOf(entity)) {
            std::vector<std::string> sent;
            body.Play(animation, true, false, 0, [&](std::string_view key, float) { sent.emplace_back(key); });
            EXPECT_TRUE(Game().WaitFor([&] { return body.IsPlayEnd(animation); }, 0.1f)) << animation;
            // The order is free, but a missing, extra or doubled event fails.
            EXPECT_THAT(sent, testing::UnorderedElementsAreArray(events)) << animation;
        }
        // These two play their effect on a child node with its own controller, which the check of
        // the body does not reach.
        if (entity.Id == 40025 || entity.Id == 45002) {
            EXPECT_TRUE(root.Child("AttackEffect").Require<SpriteAnimationController>().HasAnimation("AttackEffect"));
        }
        root.Destroy();
    }
    EXPECT_EQ(checked, 3 + 14 + 5 + 54);
}

TEST_F(ContentTest, EveryLineThatAPartnerMaySayIsWritten) {
    Start();
    for (const DataRow* row : Require(Tables().GetDataTableAllRows("PartnerBaseProperties"))) {
        const auto& partner = static_cast<const DRPartnerBaseProperties&>(*row);
        for (int i = partner.MessageRandomMinIndex; i < partner.MessageRandomMaxIndex; ++i) {
            EXPECT_THAT(Localize(partner.MessageLanguageKey + std::to_string(i)),
                        testing::Not(testing::StartsWith("<NoKey>")));
        }
    }
}

}  // namespace
}  // namespace orv
