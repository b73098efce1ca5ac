/*
 * Calls partners to the hero's side and checks how they attack, follow him, get hungry, speak and
 * show their level. Table rows and settings are edited before Call, so that the partner appears
 * with the rigged values already in place. Attacks are followed through the partner's state and
 * BlowsOf, hunger through the saved partner data and events, and the bubble and level through the
 * alpha, text and screen rectangles of their nodes.
 */
#include "battle/ArenaTest.h"
#include "engine/Stage.h"
#include "engine/controls/Text.h"
#include "state/Partners.h"
#include "state/Writable.h"

namespace orv {
namespace {

constexpr int Cat = 20001, DeathSnail = 20013, Fox = 20014;

using PartnerTest = ArenaTest;

TEST_F(PartnerTest, EachKindStrikesOnceInAnAttackAndShowsItsOwnEffect) {
    // Only these kinds have an effect of their own to look for. For the others in the loop the set
    // of effects seen has to stay empty.
    const std::map<int, std::string> effects{{Cat, "CatAttackEffectItem"},
                                             {20007, "BabyDragonAttackEffectItem"},
                                             {20011, "SpaceManAttackEffectItem"},
                                             {20012, "TuTuAttackEffectItem"}};
    Start();
    Fight();
    for (const int typeId : {Cat, 20007, 20008, 20009, 20010, 20011, 20012, Fox}) {
        SCOPED_TRACE(typeId);
        PartnerBaseEntity& partner = Call(typeId);
        const double called = Time::Now();
        ASSERT_TRUE(Game().WaitFor([&] { return partner.CurrentType() == FsmType::Attack; }));
        EXPECT_NEAR(Time::Now() - called, partner.AttackCDTime(), 0.1);

        std::set<std::string> seen;
        // The condition does double duty: each time it is polled it notes the effects on screen,
        // and it ends the wait once the attack is over. An effect that is gone by then is still
        // recorded.
        Game().WaitFor([&] {
            for (const auto& [kind, effect] : effects) {
                if (Shown(effect) > 0) seen.insert(effect);
            }
            return partner.CurrentType() != FsmType::Attack;
        });
        // Leaves room for a late or second blow to show up before the count is checked.
        Game().Wait(0.4f);
        EXPECT_EQ(seen, effects.contains(typeId) ? std::set{effects.at(typeId)} : std::set<std::string>{});
        ASSERT_EQ(BlowsOf(partner).size(), 1u);
        EXPECT_GT(BlowsOf(partner)[0].Data.Attack, 0);
        EXPECT_EQ(partner.Position(), Hero().PartnerFollowPosition());
        partner.HideSelf();
    }
}

TEST_F(PartnerTest, TheSnailDashesAgainAndAgainWithoutWaiting) {
    Start();
    PartnerBaseEntity& snail = Call(DeathSnail);
    EnemyBaseEntity& enemy = Fight();
    ASSERT_TRUE(Game().WaitFor([&] { return BlowsOf(snail).size() == 2; }));
    EXPECT_NEAR(BlowsOf(snail)[1].Time - BlowsOf(snail)[0].Time, 5, 0.1);
    // The second blow has just landed, so the snail is still at its target, 1 unit to the left of
    // the enemy.
    EXPECT_NEAR(snail.Position().x, enemy.Position().x - 1, 0.001);
}

TEST_F(PartnerTest, AFoxWhoseTargetDiesSnapsBackWithoutStriking) {
    Start();
    PartnerBaseEntity& fox = Call(Fox);
    EnemyBaseEntity& enemy = Fight();
    // Waits until the fox is on its way to the enemy, past x = -1 but not yet striking. The kill
    // then has to bring it back within a single step.
    ASSERT_TRUE(Game().WaitFor([&] { return fox.Position().x > -1 && fox.CurrentType() == FsmType::Attack; }));
    enemy.ApplyDamage(nullptr, 0, enemy.Hp(), false, ApplyDamageType::General);
    Game().Step();
    EXPECT_EQ(fox.Position(), Hero().PartnerFollowPosition());
    Game().Wait(2);
    EXPECT_THAT(BlowsOf(fox), IsEmpty());
    EXPECT_EQ(fox.CurrentType(), FsmType::Idle);
}

TEST_F(PartnerTest, ItRunsWithTheHeroAndNoBlowHurtsIt) {
    Start();
    PartnerBaseEntity& cat = Call(Cat);
    Fire<RequestHeroMoveEventArgs>(Vec2{-6, -3.5f}, Vec2{6, -3.5f});
    Game().Wait(0.5f);
    EXPECT_EQ(cat.CurrentType(), FsmType::Move);
    EXPECT_EQ(cat.Position(), Hero().PartnerFollowPosition());
    EXPECT_TRUE(Game().WaitFor([&] { return cat.CurrentType() == FsmType::Idle; }));
    EXPECT_EQ(Hit(Show(), cat, 1000), 0);
}

TEST_F(PartnerTest, ItAsksForFoodAtTheThresholdAndGoesHomeWhenItStarves) {
    Start();
    DRPartnerBaseProperties& row = Edit(Tables().GetPartnerBasePropertiesDataRow(Cat));
    row.MaxSatiety = 10;
    row.ConsumeSatietyCDTime = 2;
    Edit(&Config()).CheckAutoFeedPartnerCDTime = 1;
    PartnerData& saved = Require(Write().GetPartnerData(Call(Cat).ResID()));
    saved.SatietyValue = 3;
    Heard<RequestFeedPartnerSatietyPotionEventArgs> asked;
    Heard<HidePartnerSuccessEventArgs> hidden;

    // Checks run every 1, so one has already passed without a request at a satiety of 3 out of 10.
    // Satiety first drops at 2, and a check after that has to ask, which the limit of 1.5 allows
    // for.
    Game().Wait(1.9f);
    EXPECT_EQ(saved.SatietyValue, 3);
    EXPECT_THAT(asked.Records, IsEmpty());
    EXPECT_TRUE(Game().WaitFor([&] { return !asked.Records.empty(); }, 1.5f));

    // With automatic feeding off, satiety can run down to 0, which sends the partner home.
    Write().AutoFeedSatietyStatus() = false;
    ASSERT_TRUE(Game().WaitFor([&] { return !hidden.Records.empty(); }));
    EXPECT_TRUE(hidden.Records[0].IsCallBack);
    EXPECT_EQ(saved.SatietyValue, 0);
    EXPECT_FALSE(Partners::HasActivePartner());
}

TEST_F(PartnerTest, ItTypesWholeCharactersAndSpeaksAgainAfterAHideInMidSentence) {
    Start();
    DRPartnerBaseProperties& row = Edit(Tables().GetPartnerBasePropertiesDataRow(Cat));
    // Equal minimum and maximum leave nothing to chance: a message comes after 1, and it is the
    // one whose key ends in 0.
    row.MessageRandomMinCDTime = row.MessageRandomMaxCDTime = 1;
    row.MessageRandomMinIndex = row.MessageRandomMaxIndex = 0;
    const std::string line = Localize(row.MessageLanguageKey + "0");
    Write().PartnerMessageStatus() = true;

    for (int show = 0; show < 2; ++show) {
        PartnerBaseEntity& cat = Call(Cat);
        const Node& bubble = *cat.GetNode().FindDescendant("MessageBackGround");
        const Text& text = bubble.Child("Message").Require<Text>();
        EXPECT_EQ(bubble.Alpha(), 0);
        EXPECT_EQ(text.GetText(), "");
        ASSERT_TRUE(Game().WaitFor([&] { return bubble.Alpha() == 1; }, 1.1f));
        // The text is typed by characters, not bytes. One such character takes three bytes in
        // UTF-8, so a cut after the first byte would give broken text.
        EXPECT_EQ(text.GetText(), line.substr(0, std::string_view("不").size()));
        // Hidden after one character. The second round checks that the next show starts with an
        // empty, invisible bubble and speaks again.
        cat.HideSelf();
        Game().Step();
    }
}

TEST_F(PartnerTest, ItsLevelAndBubbleShowOnlyWhereTheyCanBeRead) {
    Start();
    DRPartnerBaseProperties& row = Edit(Tables().GetPartnerBasePropertiesDataRow(Cat));
    row.MessageRandomMinCDTime = row.MessageRandomMaxCDTime = 1;
    row.MessageRandomMinIndex = row.MessageRandomMaxIndex = 0;
    Write().PartnerMessageStatus() = true;
    PartnerBaseEntity& cat = Call(Cat);
    const Node& level = *cat.GetNode().FindDescendant("PartnerInfo");
    const Node& words = *cat.GetNode().FindDescendant("PartnerMessage");
    const Node& bubble = words.Child("MessageBackGround");
    ASSERT_TRUE(Game().WaitFor([&] { return bubble.Alpha() == 1; }, 1.1f));
    // Lets the typing finish, so that the bubble has its full width for the measurements below.
    Game().Wait(0.6f);
    ASSERT_EQ(bubble.Child("Message").Require<Text>().GetText(), Localize(row.MessageLanguageKey + "0"));
    // A hero's place, in world units from the middle of the screen, 16 units wide. At 2 and at 7.8 the level is clear
    // of the townsfolk's names.
    const auto standAt = [&](float x) {
        Hero().GetNode().SetWorldPosition({x, Hero().Position().y});
        // Layout and step run twice, so that what the first step has moved is in the layout when
        // the second one decides what to show.
        Stage::Current().UpdateLayout();
        Game().Step();
        Stage::Current().UpdateLayout();
        Game().Step();
    };
    const auto shown = [&] { return std::pair{level.Alpha(), words.Alpha()}; };

    // On the road the bubble stands on the partner's left, away from the hero, its tail at its right end over the
    // partner.
    standAt(2);
    EXPECT_EQ(shown(), std::pair(1.f, 1.f));
    const float partnerX = cat.GetNode().ToScreen().origin.x;
    EXPECT_NEAR(bubble.ScreenRect().max.x, partnerX + 24, 0.5f);
    EXPECT_LT(bubble.ScreenRect().max.x, Hero().GetNode().ToScreen().origin.x - 40);
    // Walking in from beyond the left edge.
    standAt(-6.5f);
    EXPECT_EQ(shown(), std::pair(0.f, 0.f));
    // Before the right door, the bubble keeps inside the screen.
    standAt(7.8f);
    EXPECT_EQ(shown(), std::pair(1.f, 1.f));
    EXPECT_LE(bubble.ScreenRect().max.x, ScreenSize.x + 0.01f);
    EXPECT_GT(bubble.ScreenRect().min.x, 0);

    // Before a townsman in the stronghold, the level gives way to his name, and the bubble covers it nowhere.
    const std::vector<Node*> names = Game().FindAll("NPC/Name");
    ASSERT_FALSE(names.empty());
    int spoken = 0;
    for (const Node* name : names) {
        // The hero is placed so that the partner, not he, stands before the townsman. With the
        // partner 1 to the left of the hero and the townsman at 3, the hero goes to 4.
        standAt(name->Parent()->WorldPosition().x + Hero().Position().x - cat.Position().x);
        EXPECT_EQ(level.Alpha(), 0) << name->Require<Text>().GetText();
        // Where the names leave no room the bubble may stay hidden, and there is nothing to
        // compare.
        if (words.Alpha() == 0) continue;
        ++spoken;
        for (const Node* other : names) {
            EXPECT_TRUE(bubble.ScreenRect().Intersection(other->ScreenRect()).IsEmpty())
                << name->Require<Text>().GetText() << " " << other->Require<Text>().GetText();
        }
    }
    // Without this, a bubble hidden at every townsman would pass the loop unnoticed.
    EXPECT_GT(spoken, 0);
    standAt(2);

    Fire<RequestShowScrollSelectPanelEventArgs>(Vec2{2, -3.5f});
    Game().Step();
    EXPECT_EQ(shown(), std::pair(0.f, 0.f));
    Fire<CloseScrollSelectPanelSuccessEventArgs>();
    Game().Step();
    EXPECT_EQ(shown(), std::pair(1.f, 1.f));
}

}  // namespace
}  // namespace orv
