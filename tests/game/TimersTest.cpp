#include <gtest/gtest.h>

#include "battle/BattleRules.h"
#include "battle/FrameAnimation.h"
#include "battle/HeroBaseEntity.h"
#include "driver/StartGame.h"
#include "engine/Stage.h"
#include "events/BagEvents.h"
#include "events/ShopEvents.h"
#include "presentation/behaviours/FlipBooks.h"
#include "state/Access.h"
#include "state/Bag.h"
#include "state/Economy.h"
#include "state/HeroValues.h"
#include "state/Potions.h"
#include "state/Writable.h"
#include "support/GameTest.h"

namespace orv {
namespace {

constexpr int SmallPotion = 10000001;

/// A timer of the game: what starts it, and whether it has ended, asked after each frame.
struct Timer {
    const char* name;
    /// Its span, in seconds.
    double span;
    std::function<void()> start;
    std::function<bool()> ended;
    /// Whether it counts fixed steps, whatever the frame rate, rather than frames.
    bool fixed = false;
    /// What the game calls in each frame, for a timer that it counts only in a fight.
    std::function<void(float)> each = {};
    /// Steps after the span that the end is seen in.
    int later = 0;
};

/// Counts the fixed steps.
struct StepCounter : Behaviour {
    int steps = 0;
    void OnFixedStep() override { ++steps; }
};

/// Scenery that flips through two sprites, and tells which it shows.
struct TwoSprites : SpriteAnimation {
    TwoSprites() { m_apriteSet.resize(2); }
    int Shown() const { return m_index; }
};

HeroBaseEntity& Hero() { return *State().Hero(); }
MapNodeData& CurrentNode() { return Write().CurrentHeroData().MapData.DataSet.at(State().CurrentMapIndex()); }

class Timers : public GameTest {
protected:
    void SetUp() override {
        StartGame(Game(), HeroProfessionType::Soldier);
        m_counter = &Stage::Current().World().CreateChild("Steps").Add<StepCounter>();
    }

    /// The frames of `seconds` each, or the fixed steps, that pass until the timer has ended, counting the one that
    /// ends it.
    int Until(const Timer& timer, float seconds) {
        timer.start();
        const int steps = m_counter->steps;
        for (int frame = 1; frame <= 10000; ++frame) {
            Game().Step(seconds);
            if (timer.each) timer.each(seconds);
            if (timer.ended()) return timer.fixed ? m_counter->steps - steps : frame;
        }
        return -1;
    }

    /// Ten frames of 0.1 s, each sending its number as an event.
    SpriteAnimationController& Player() {
        if (!m_player) {
            auto atlas = std::make_shared<Atlas>();
            Clip& clip = atlas->Clips["Ten"];
            for (int frame = 0; frame < 10; ++frame) clip.frames.push_back({{}, 0.1f, {{std::to_string(frame)}}});
            Node& node = Stage::Current().World().CreateChild("Flipped");
            node.Add<SpriteRenderer>();
            m_player = &node.Add<SpriteAnimationController>();
            m_player->SetAtlas(atlas);
        }
        return *m_player;
    }
    void PlayTen(float speed) {
        Player().PlaySpeed = speed;
        m_events.clear();
        Player().Play("Ten", true, false, 0, [this](std::string_view key, float) { m_events += key; });
    }

    /// Opens a hat box in a multi-open run, its result sold at once.
    static void StartMultiOpen() {
        auto& box = const_cast<DRShopPartBox&>(*Tables().GetPartBoxDataRow(EquipPartType::Hat));
        box.OriginPrice = 1000;
        box.BuyPriceAddUpCountThreshold = 0;
        const_cast<DRShopLevel&>(*Tables().GetShopLevel(State().ShopLevel())).MultiOpenCount = 1;
        Write().CurrentHeroGold() = 100000;
        Fire<RequestSetShopAutoSellStatusEventArgs>(true);
        for (int quality = 0; quality <= 6; ++quality)
            if (!State().IsAutoSellQualityLevel(quality))
                Fire<RequestSetShopAutoSellQualityLevelStatusEventArgs>(quality);
        Fire<RequestSetShopMultiOpenStatusEventArgs>(true);
        Fire<RequestOpenPartBoxEventArgs>(EquipPartType::Hat);
    }
    static std::int64_t BoxesOpened() { return Economy::GetStatisticsValue(StatisticsType::AddUpOpenBox); }

    StepCounter* m_counter = nullptr;
    TwoSprites* m_flipBook = nullptr;
    std::int64_t m_boxes = 0;
    SpriteAnimationController* m_player = nullptr;
    std::string m_events;
    double m_lastTurn = 0;
    int m_hp = 0;
};

/// Each timer ends in the first frame whose summed time has reached its span, at 50, 60 and 144 frames a second; one
/// that counts fixed steps ends in the first step whose summed time has, at each of those rates.
TEST_F(Timers, EndInTheFirstFrameWhoseSummedTimeReachesTheirSpan) {
    const auto full = [] { HeroValues::SetHpValue(HeroValues::MaxHp(), false); };
    // Not so far that the hero would drink a potion.
    const auto wounded = [this] {
        HeroValues::SetHpValue(HeroValues::MaxHp() - 20, false);
        m_hp = State().Hp();
    };
    const auto healed = [this] { return State().Hp() > m_hp; };
    const std::vector<Timer> timers{
        {"potion cooldown", Tables().GetPotion(SmallPotion)->CDTime,
         [&] {
             full();
             Potions::StartPotionCDTime(Bag::AddPotionToBag(SmallPotion, 1));
         },
         [] { return Potions::PotionCDTimeIsReadyByDataRowId(SmallPotion); }},
        {"time box", 2, [] { Write().MyData().MyShop.AllTimBoxSet.begin()->second.Timer = 2; },
         [] { return Write().MyData().MyShop.AllTimBoxSet.begin()->second.Timer <= 0; }},
        {"timed buff", 2, [] { State().AddHeroTimeBuff({.BuffTypeID = 9, .Time = 2}); },
         [] {
             return std::ranges::none_of(State().CurrentHeroData().AllTimeBuffSet,
                                         [](const TimeBuffInfo& buff) { return buff.BuffTypeID == 9; });
         }},
        {"recovery at a stronghold", 1,
         [&] {
             CurrentNode().Map = MapType::StrongholdMap;
             State().AddHeroTimeBuff({.BuffTypeID = 8, .Buff = {.HpRecoverBuff = 5}, .Time = 1e6});
             wounded();
             Hero().SetFsm(FsmType::Move);
             Hero().SetFsm(FsmType::Idle);
         },
         healed},
        // Away from a stronghold, where the idle hero heals too. The hero does not fight here, so its count starts
        // where its last end left it.
        {"recovery in a fight", 1,
         [&] {
             CurrentNode().Map = MapType::RandomMap;
             wounded();
         },
         healed, false, [](float seconds) { Hero().AutoExcuteRecover(seconds); }},
        {"a turn of the fight's checks", 2, [this] { m_lastTurn = Time::Now(); },
         [this] { return Battle::TakeTurn(m_lastTurn, 2); }},
        {"online reward", 3, [] { Write().OnlineRewardTime() = 3; }, [] { return State().OnlineRewardTime() <= 0; },
         true},
        {"online income buff", 1, [] { Write().OnlineIncomeBuffTime() = 1; },
         [] { return State().OnlineIncomeBuffTime() <= 0; }, true},
        {"power", 2,
         [] {
             const_cast<DRGameBaseConfig&>(Config()).ResumePowerCDTime = 2;
             Write().PowerInfo() = {.Power = 0};
         },
         [] { return Write().PowerInfo().Power == 1; }, true},
        // A frame is shown, and sends its event, in the step after the last one's time is up.
        {"an animation's second frame",
         0.1,
         [this] { PlayTen(1); },
         [this] { return m_events.find('1') != std::string::npos; },
         true,
         {},
         1},
        {"an animation of ten frames", 1, [this] { PlayTen(1); }, [this] { return Player().IsPlayEnd("Ten"); }, true},
        {"the third frame at speed 2",
         0.1,
         [this] { PlayTen(2); },
         [this] { return m_events.find('2') != std::string::npos; },
         true,
         {},
         1},
        {"ten frames at speed 2", 0.5, [this] { PlayTen(2); }, [this] { return Player().IsPlayEnd("Ten"); }, true},
        {"a box of a multi-open run", 0.2,
         [this] {
             m_boxes = BoxesOpened();
             StartMultiOpen();
         },
         [this] { return BoxesOpened() > m_boxes; }},
        {"a sprite of the scenery", 0.1,
         [this] {
             if (m_flipBook) m_flipBook->GetNode().Destroy();
             Node& scenery = Stage::Current().World().CreateChild("Scenery");
             scenery.Add<SpriteRenderer>();
             m_flipBook = &scenery.Add<TwoSprites>();
         },
         [this] { return m_flipBook->Shown() == 0; }},
    };
    for (const float rate : {50.f, 60.f, 144.f}) {
        for (const Timer& timer : timers) {
            const double unit = timer.fixed ? Time::FixedDeltaTime : 1 / rate;
            const int expected = static_cast<int>(std::ceil(timer.span / unit - 1e-3)) + timer.later;
            EXPECT_EQ(Until(timer, 1 / rate), expected) << timer.name << " at " << rate << " frames a second";
        }
    }
}

}  // namespace
}  // namespace orv
