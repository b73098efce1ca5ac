#include "battle/HeroBaseEntity.h"
#include "engine/Stage.h"
#include "engine/Time.h"
#include "events/FlowEvents.h"
#include "presentation/ItemObjectPoolComponent.h"
#include "presentation/items/Effects.h"
#include "presentation/items/FloatingTexts.h"
#include "presentation/items/HeroSkillEffectItem.h"
#include "presentation/items/Markers.h"
#include "support/MainScreenTest.h"

namespace orv {
namespace {

class ItemsTest : public MainScreenTest {
protected:
    static ItemObjectPoolComponent& Pools() { return *MyGameEntry::MyItemObjectPool; }

    /// Seconds from now until the item goes back.
    float LifeOf(const Handle<ItemBase>& item) {
        const double start = Time::Now();
        EXPECT_TRUE(Game().WaitFor([&] { return !item; }));
        return static_cast<float>(Time::Now() - start);
    }

    template <class Item>
    float LifeOfPlain() {
        Item* item = Pools().Create<Item>();
        item->SetData();
        return LifeOf(item);
    }
};

TEST_F(ItemsTest, AnItemTellsItsOwnerOnceAndComesBackClean) {
    Node& anchor = Stage::Current().World().CreateChild("Anchor");
    SoulItem* item = Pools().Create<SoulItem>();
    EXPECT_NE(Pools().Create<SoulItem>(), item);
    item->GetNode().SetParent(anchor);
    item->GetNode().SetPosition({3, 4});
    item->GetNode().SetScale({-1, 1});
    int calls = 0;
    item->SetData([&](ItemBase& returned) {
        ++calls;
        EXPECT_FALSE(returned.IsLive());
        EXPECT_TRUE(returned.IsActive());
        EXPECT_EQ(returned.GetNode().Parent(), &Pools().Parent());
    });
    const Handle<SoulItem> firstLife = item;

    Fire<RequestUnspawnAllObjectPoolEventArgs>();
    item->Unspawn();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(item->IsActive());

    ASSERT_EQ(Pools().Create<SoulItem>(), item);
    EXPECT_FALSE(firstLife);
    EXPECT_EQ(item->GetNode().Position(), Vec2{});
    EXPECT_EQ(item->GetNode().Scale(), (Vec2{1, 1}));
    Fire<RequestUnspawnAllObjectPoolEventArgs>();
    EXPECT_FALSE(item->IsLive());
    EXPECT_EQ(calls, 1);

    Game().Wait(2.5f);
    EXPECT_EQ(Pools().Pool<SoulItem>().Count(), 0);
}

TEST_F(ItemsTest, TheGenericItemGoesBackOnlyOnItsOwnRequest) {
    const Handle<UIItem> item = Pools().CreateItem();
    Fire<RequestUnspawnAllObjectPoolEventArgs>();
    Pools().DetachAllUIItemParent();
    EXPECT_EQ(item->GetNode().Parent(), &Stage::Current().World());
    Pools().UnspawnAllUIItem();
    EXPECT_FALSE(item);
}

TEST_F(ItemsTest, EachKindLastsAsLongAsItsVisual) {
    const auto frames = [](const char* clip) { return Count(At(Atlas::Load("Effects")->Clips, clip).frames); };
    const auto expectFrames = [&](float life, const char* clip, float each) {
        EXPECT_GE(life, frames(clip) * each - 0.001f) << clip;
        EXPECT_LE(life, frames(clip) * (each + Driver::FrameSeconds) + 0.001f) << clip;
    };
    expectFrames(LifeOfPlain<HitEffectItem>(), "HitEffectItem", 0.06f);
    expectFrames(LifeOfPlain<DamageEffectItem>(), "DamageEffectItem", 0.06f);
    expectFrames(LifeOfPlain<MasterSkyFireEffectItem>(), "MasterSkyFireEffectItem", 0.06f);
    expectFrames(LifeOfPlain<CatAttackEffectItem>(), "CatAttackEffectItem", 0.1f);
    expectFrames(LifeOfPlain<SpaceManAttackEffectItem>(), "SpaceManAttackEffectItem", 0.1f);
    EXPECT_NEAR(LifeOfPlain<MasterFireBallEffectItem>(), 0.3, 0.05);
    EXPECT_NEAR(LifeOfPlain<TuTuAttackEffectItem>(), 1, 0.05);
    EXPECT_NEAR(LifeOfPlain<ScrollItem>(), 1.6, 0.09);

    GoldItem* gold = Pools().Create<GoldItem>();
    gold->SetData(1000000);
    Game().Wait(0.4f);
    EXPECT_EQ(Words("GoldItem"), "+1,000,000");
    EXPECT_EQ(gold->GetNode().Alpha(), 1);

    SleepItem* sleep = Pools().Create<SleepItem>();
    sleep->SetData(5);
    Game().Wait(0.5f);
    EXPECT_EQ(Words("SleepItem"), "Z Z Z");
    Game().Wait(0.2f);
    EXPECT_EQ(Words("SleepItem"), "Z");
    EXPECT_NEAR(LifeOf(sleep), 4.3, 0.05);
}

TEST_F(ItemsTest, TheDragonStrikesOnlyOnArrival) {
    int strikes = 0;
    Pools().Create<BabyDragonAttackEffectItem>()->SetData([&] { ++strikes; });
    Game().Wait(0.1f);
    Fire<RequestUnspawnAllObjectPoolEventArgs>();
    Game().Wait(0.5f);
    EXPECT_EQ(strikes, 0);

    auto* fire = Pools().Create<BabyDragonAttackEffectItem>();
    fire->SetData([&] { ++strikes; });
    LifeOf(fire);
    EXPECT_EQ(strikes, 1);
    EXPECT_NEAR(fire->GetNode().Child("m_sprEffect").Position().x, 4.8, 0.4);
}

TEST_F(ItemsTest, TheTuTuMovesOnceMoreInTheFrameWhereItsTimeIsUp) {
    // Frames of a quarter of a second, as on a machine that can barely keep up.
    Stage& stage = Stage::Current();
    const auto lifeInLongFrames = [&](const Handle<ItemBase>& item) {
        const double start = Time::Now();
        for (int frame = 0; item && frame < 20; ++frame) stage.Step(0.25f);
        return Time::Now() - start;
    };
    stage.Step(0.25f);

    // It moves at 0, 0.25, 0.5, 0.75 and 1, and goes back at 1.25.
    auto* tutu = Pools().Create<TuTuAttackEffectItem>();
    tutu->SetData();
    const Node& tutuSprite = tutu->GetNode().Child("m_sprEffect");
    EXPECT_EQ(tutuSprite.Position().x, 5);
    EXPECT_EQ(lifeInLongFrames(tutu), 1.25);
    EXPECT_EQ(tutuSprite.Position().x, 25);

    // The others ask first: in its 0.3 s the fire ball moves at 0 and 0.25, and goes back at 0.5.
    auto* ball = Pools().Create<MasterFireBallEffectItem>();
    ball->SetData();
    EXPECT_EQ(lifeInLongFrames(ball), 0.5);
    EXPECT_EQ(ball->GetNode().Child("m_sprEffect").Position().x, 8);
}

TEST_F(ItemsTest, NewerTextsPushOlderOnesOfTheSameFighterAndFamily) {
    BattleObjectBaseEntity* hero = State().Hero();
    auto* miss = Pools().Create<MissTextItem>();
    miss->SetData(hero);
    auto* status = Pools().Create<BuffStatusItem>();
    status->SetData(hero, "中毒");
    auto* stranger = Pools().Create<DamageTextItem>();
    stranger->SetData(nullptr, 1, false);
    auto* first = Pools().Create<DamageTextItem>();
    first->SetData(hero, 1234, false);
    auto* second = Pools().Create<DamageTextItem>();
    second->SetData(hero, 5678, true);

    Game().Wait(0.5f);
    const auto speed = [](ItemBase* item) { return item->GetNode().Child("m_tfText").Position().y / 0.5f; };
    EXPECT_NEAR(speed(miss), 6, 0.3);
    EXPECT_NEAR(speed(first), 4.5, 0.3);
    for (ItemBase* unpushed : std::initializer_list<ItemBase*>{second, status, stranger})
        EXPECT_NEAR(speed(unpushed), 3, 0.2);
    const Text& critical = *second->GetNode().GetAllInChildren<Text>().front();
    EXPECT_EQ(critical.GetText(), "5678");
    EXPECT_EQ(critical.FontSize(), 160);
    EXPECT_NEAR(LifeOf(second), 0.3, 0.07);
}

TEST_F(ItemsTest, AWordPushedUpIntoTheTopBarIsSeenNoMore) {
    BattleObjectBaseEntity* hero = State().Hero();
    auto* oldest = Pools().Create<BuffStatusItem>();
    oldest->SetData(hero, "吸血");
    Handle<ItemBase> kept = oldest;
    Text& words = *oldest->GetNode().GetAllInChildren<Text>().front();
    // From the top of the screen; the screen's own rectangles have y up.
    const auto top = [&] { return ScreenSize.y - words.ScreenWordsRect().max.y; };
    bool seenOnTheRoad = false, rose = false;
    for (int frame = 0; kept && frame < 200; ++frame) {
        Pools().Create<BuffStatusItem>()->SetData(hero, "反伤");
        Game().Step();
        if (!kept) break;
        if (top() >= 130) {
            seenOnTheRoad |= words.GetColor().a > 0;
        } else {
            rose = true;
            EXPECT_EQ(words.GetColor().a, 0) << "at " << top();
        }
    }
    EXPECT_TRUE(seenOnTheRoad);
    EXPECT_TRUE(rose);
}

TEST_F(ItemsTest, EverySkillStrikesOnceAndEnds) {
    for (int skill = 2001; skill <= 2012; ++skill) {
        int strikes = 0;
        auto* effect = Pools().Create<HeroSkillEffectItem>();
        effect->SetData(skill, nullptr, [&](int id, auto*, std::string_view event, float) {
            strikes += id == skill && event == "Attack_0";
        });
        EXPECT_LT(LifeOf(effect), 3);
        EXPECT_EQ(strikes, 1) << skill;
    }
}

}  // namespace
}  // namespace orv
