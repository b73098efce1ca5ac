/*
 * Keeps the flags and numbers of random events in one map from key to integer within the current
 * hero's data. Each getter reads through Recall and its setter writes through Remember under the
 * same key, with flags held as integers that count as true above 0.
 */
#include "state/RandomEventMemory.h"

#include "common/Constant.h"
#include "state/Writable.h"

namespace orv::RandomEventMemory {

namespace {

namespace Keys = Constant::RandomEvent;

std::int64_t Recall(const std::string& key) {
    // A key that was never set reads as 0, so flags start false and counts at zero.
    return ValueOr(State().CurrentHeroData().MyRandomEvenData.RandomEventCachedSet, key);
}

void Remember(const std::string& key, std::int64_t value) {
    // Adds the key or overwrites it; false is stored as 0, not erased.
    Write().CurrentHeroData().MyRandomEvenData.RandomEventCachedSet[key] = value;
}

}  // namespace

bool RunIntoTalkingStone() { return Recall(Keys::RunIntoTalkingStone) > 0; }
void SetRunIntoTalkingStone(bool value) { Remember(Keys::RunIntoTalkingStone, value); }

std::int64_t RunIntoTalkingStoneCount() { return Recall(Keys::RunIntoTalkingStoneCount); }
void SetRunIntoTalkingStoneCount(std::int64_t value) { Remember(Keys::RunIntoTalkingStoneCount, value); }

bool IsSignDeathCompensate() { return Recall(Keys::IsSignDeathCompensate) > 0; }
void SetIsSignDeathCompensate(bool value) { Remember(Keys::IsSignDeathCompensate, value); }

std::int64_t DeathCompensateLevel() { return Recall(Keys::DeathCompensateLevel); }
void SetDeathCompensateLevel(std::int64_t value) { Remember(Keys::DeathCompensateLevel, value); }

std::int64_t DeathCompensateCount() { return Recall(Keys::DeathCompensateCount); }
void SetDeathCompensateCount(std::int64_t value) { Remember(Keys::DeathCompensateCount, value); }

}  // namespace orv::RandomEventMemory
