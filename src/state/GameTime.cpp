// What the passing of time does: the two ticks, the game day, and time away with its reward.
#include <fmt/core.h>

#include "common/UIExtension.h"
#include "data/FormData.h"
#include "data/UIFormId.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "events/FlowEvents.h"
#include "events/HeroEvents.h"
#include "events/MapEvents.h"
#include "events/ShopEvents.h"
#include "state/Economy.h"
#include "state/Rules.h"
#include "state/Tasks.h"
#include "state/Writable.h"

namespace orv {

using namespace rules;

namespace {

/// The game seconds for which an answer of the daily check holds.
constexpr double checkDailyDataTimeCDTime = 1;

/// Today's game day, as in 2031-03-10. From the reset time on, it is the date of tomorrow.
std::string GameDay() {
    using namespace std::chrono;
    const LocalTime now = WallClock::ToLocal(WallClock::Now());
    const minutes resetTime = hours(Config().ResetDailyDateHour) + minutes(std::max(Config().ResetDailyDateMinute, 0));
    const sys_days today = year(now.Year) / now.Month / now.Day;
    // Shifts the clock so that the reset time falls on midnight. With a reset at 05:00, 04:59 on
    // 2031-03-10 becomes 23:59 and stays on the 10th, while 05:00 becomes 24:00 and gives the
    // 11th.
    const year_month_day day = floor<days>(today + hours(now.Hour) + minutes(now.Minute) + (hours(24) - resetTime));
    return fmt::format("{:04}-{:02}-{:02}", static_cast<int>(day.year()), static_cast<unsigned>(day.month()),
                       static_cast<unsigned>(day.day()));
}

void CountDownTimeBuffs(float elapsed) {
    // By index, because a listener may change the list.
    auto& buffs = Write().CurrentHeroData().AllTimeBuffSet;
    for (int index = 0; index < Count(buffs);) {
        buffs[index].Time = Time::CountDown(buffs[index].Time, elapsed);
        if (buffs[index].Time > 0) {
            ++index;
        } else {
            // The index stays, because the next buff slides into this place. The event follows the
            // erasing, so listeners find the list without the buff.
            buffs.erase(buffs.begin() + index);
            Fire<HeroTimeBuffChangedEventArgs>();
        }
    }
}

void RegeneratePower(float elapsed) {
    PowerData& power = Write().PowerInfo();
    // At the limit the cooldown stands still and keeps what it has gathered, so regeneration later
    // goes on from there.
    if (power.Power >= Config().MaxPowerTopLimit) return;
    power.ResumePowerCDTime += elapsed;
    if (!Time::Reached(power.ResumePowerCDTime, Config().ResumePowerCDTime)) return;

    // Time beyond the cooldown is dropped, so one tick gives at most one point, however long it
    // was.
    power.ResumePowerCDTime = 0;
    Economy::SetPowerValueOffset(1);
    // Asks at every point gained from half the limit upwards, not only when the half is crossed.
    if (power.Power >= Config().MaxPowerTopLimit * 0.5f) Fire<RequestCheckAutoBattleEventArgs>();
}

// A time below the minimum is raised to it: with limits of 300 and 3600, 100 counts as 300 and
// 5000 as 3600. Callers therefore have to test the minimum themselves before they pay anything.
int RewardedOffLineTime() { return Clamp(State().OffLineTime(), Config().MinOffLineTime, Config().MaxOffLineTime); }

void CountTimeAway() {
    const std::optional<Instant> now = State().ServerTime();
    const std::optional<Instant> last = WallClock::ParseIso(State().LastGameTime().value_or(""));
    // Without both times, or when the server time is not past the stored one, nothing counts as
    // time away and the stored time stays.
    if (!now || !last || *last >= *now) return;

    // Moves the stored time up first, so that entering the world again does not count the same
    // stretch twice.
    Write().LastGameTime() = WallClock::ToIso(*now);
    const std::int64_t away = ToInt64(SecondsBetween(*last, *now));
    int& offLineTime = Write().OffLineTime();
    // Adds to time not yet claimed: 600 seconds left over and 900 new ones make 1500.
    offLineTime = ToInt(offLineTime + away);
    if (offLineTime >= Config().MinOffLineTime && RewardedOffLineTime() >= Config().MinOffLineTime) {
        // The gold shown is for a reward power of 1; the claim computes it again with the power
        // that its request carries.
        UIExtension::OpenUIForm(UIFormId::OffLineRewardUIForm,
                                OffLineRewardUIFormData{.OffLineRewardGold = Economy::GetOffLineRewardGold(1),
                                                        .OffLineTime = offLineTime,
                                                        .MaxOffLineTime = Config().MaxOffLineTime,
                                                        .AdCliamPower = Config().OffLineRewardAdClaimPower});
    }
    EngineLog::Info("离线时间：{0}_{1}", offLineTime, away);
}

void OnEnterGameWorldEvent(const EnterGameWorldEventArgs&) {
    Write().IsEnterGameWorld() = true;
    CountTimeAway();
    Economy::AddStatisticsValue(StatisticsType::AddUpEnterGame);
}

void OnExitGameWorldEvent(const ExitGameWorldEventArgs&) {
    Write().IsEnterGameWorld() = false;
    Write().IsOpeningBox() = false;
    // The exchange empties the stored refund before it is paid into the live data, so it is paid
    // once and a later save does not add it to its copy.
    if (const auto refund = std::exchange(Write().RefundBox(), std::nullopt)) refund->GiveBack(Write().MyData());
    State().StartOrStopShopMultiOpen(false, {});
    Economy::SettleAllGold();
}

void OnServerTimeChangedEvent(const ServerTimeChangedEventArgs&) {
    const std::optional<Instant> now = State().ServerTime();
    // Before the player enters the world the stored time must not move, because CountTimeAway
    // still needs it to measure the absence.
    if (!State().IsFinishedGameData() || !State().IsEnterGameWorld() || !now) return;
    if (State().AdvanceLastGameTime(*now)) EngineLog::Info("保存最后游戏时间:{0}", *State().LastGameTime());
}

void OnWillStartAutoSaveGameDataEvent(const WillStartAutoSaveGameDataEventArgs&) {
    if (State().IsLoaded()) State().CheckDailyData();
}

void OnRequestClaimOffLineRewardEvent(const RequestClaimOffLineRewardEventArgs& e) {
    if (State().OffLineTime() < Config().MinOffLineTime) return;
    // The gold depends on OffLineTime, so it is computed before the time is cleared. Clearing it
    // before the grant makes a repeated request stop at the test above, given a minimum above 0.
    const std::int64_t gold = Economy::GetOffLineRewardGold(e.RewardPower);
    Write().OffLineTime() = 0;
    Economy::GrantGold(gold);
}

}  // namespace

void rules::SubscribeGameTime(GameDataComponent& state) {
    SubscribeAll(state, OnEnterGameWorldEvent, OnExitGameWorldEvent, OnServerTimeChangedEvent,
                 OnWillStartAutoSaveGameDataEvent, OnRequestClaimOffLineRewardEvent);
}

// Moves the stored time forward only, and answers whether it did. While the game time is in doubt
// it stays untouched.
bool GameDataComponent::AdvanceLastGameTime(Instant now) {
    std::optional<std::string>& stored = Own().LastGameTime();
    if (m_isGameTimeInDoubt) return false;
    // A stored text that does not parse reads as now, which also ends here, so it is kept and not
    // overwritten.
    if (stored && !stored->empty() && WallClock::ParseIso(*stored).value_or(now) >= now) return false;
    stored = WallClock::ToIso(now);
    return true;
}

void GameDataComponent::SetServerTime(std::optional<Instant> received) {
    m_serverTime = received;
    // The two fields belong together: CurrentServerTime adds the real time passed since this
    // point. A server time of 12:00:00 reads as 12:01:30 after 90 seconds.
    m_serverTimeRealPoint = Time::UnscaledNow();
}

std::optional<Instant> GameDataComponent::CurrentServerTime() const {
    if (!m_serverTime) return std::nullopt;
    const auto passed = std::chrono::duration<double>(Time::UnscaledNow() - m_serverTimeRealPoint);
    return *m_serverTime + std::chrono::duration_cast<std::chrono::milliseconds>(passed);
}

void GameDataComponent::RecordGameTime() {
    const std::optional<Instant> now = CurrentServerTime();
    if (IsFinishedGameData() && IsEnterGameWorld() && now) AdvanceLastGameTime(*now);
}

bool GameDataComponent::DailyDataExpire() {
    // Asked again within a second, it repeats the last answer, so a new day may be noticed up to a
    // second late.
    if (Time::Now() - m_cachedCheckDailyDataTimePoint > checkDailyDataTimeCDTime) {
        m_cachedCheckDailyDataTimePoint = Time::Now();
        // Any other date counts as expired, an earlier one too.
        m_cachedDailyDataExpire = m_data.DailyDataDate != GameDay();
    }
    return m_cachedDailyDataExpire;
}

// Starts a new game day for every hero, not just the current one. The date is stored first, and
// the daily tasks are cleared before they are filled anew.
void GameDataComponent::CheckDailyData() {
    if (!DailyDataExpire()) return;
    m_data.DailyDataDate = GameDay();
    for (auto& [profession, hero] : m_data.MyHeroDatas.MyHeroSet) {
        hero.PowerInfo->PowerAdCount = 0;
        hero.TimeBoxAdCount = 0;
        hero.FreeBoxAdCount = 0;
        hero.MyTaskData.TaskDaily.TaskDailySet.clear();
    }
    Tasks::FillHeroTaskDailyData();
    Own().TodayTurnTableCount() = 0;
    // The cached answer would otherwise stay true for up to a second, and another call in that
    // time would reset the day again.
    m_cachedDailyDataExpire = false;
    Fire<ResetDailyDataSuccessEventArgs>();
}

std::int64_t Economy::GetOffLineRewardGold(int power) {
    std::pair furthest{0, 0};
    for (const auto& [profession, hero] : State().MyData().MyHeroDatas.MyHeroSet) {
        // Pairs compare by difficulty first and by map number second, so difficulty 2 on map 1
        // beats difficulty 1 on map 9. Locked heroes do not count.
        if (hero.IsDeblock) furthest = std::max(furthest, {hero.MaxDifficultyLevel, hero.MaxDifficultyLevelMapNumber});
    }
    const auto [difficulty, mapNumber] = furthest;
    const float mapRatio = At(MapRow(mapNumber).DifficultyLevelOffLineRewardRatioSet, difficulty);
    // With a gold ratio of 0.5, 3600 rewarded seconds, a map ratio of 2, a samsara power of 1 and
    // a power of 2, this gives 7200.
    return ToInt64(Config().OffLineTimeRewardGoldRatio * RewardedOffLineTime() * mapRatio *
                   Require(State().CurrentSamsaraConfig()).OffLineRewardPower * power);
}

void GameDataComponent::UpdateCDTime(float elapseSeconds, float) {
    if (!IsEnterGameWorld()) return;
    for (auto& [id, channel] : m_potionCDTimeSet)
        channel.SurplusCDTime = std::min(Time::CountDown(channel.SurplusCDTime, elapseSeconds), double{channel.CDTime});
    for (auto& [number, box] : m_data.MyShop.AllTimBoxSet) box.Timer = Time::CountDown(box.Timer, elapseSeconds);
    CountDownTimeBuffs(elapseSeconds);
    ExcutePartBoxMultiOpen();
}

void GameDataComponent::UpdateFixedStart(float elapseSeconds, float) {
    if (!IsEnterGameWorld()) return;
    Own().TotalGameTime() += elapseSeconds;
    RegeneratePower(elapseSeconds);
    Own().OnlineRewardTime() = Time::CountDown(Own().OnlineRewardTime(), elapseSeconds);
    // Buff time gathered beyond the maximum is cut off at the next tick, not kept for later.
    Own().OnlineIncomeBuffTime() = std::min(Time::CountDown(Own().OnlineIncomeBuffTime(), elapseSeconds),
                                            static_cast<double>(Config().OnlineIncomeBuffMaxTime));
}

}  // namespace orv
