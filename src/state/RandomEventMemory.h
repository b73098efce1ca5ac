// What random events remember of the current hero. A key is saved only once it has been set.
#pragma once

#include <cstdint>

namespace orv::RandomEventMemory {

bool RunIntoTalkingStone();
void SetRunIntoTalkingStone(bool value);
std::int64_t RunIntoTalkingStoneCount();
void SetRunIntoTalkingStoneCount(std::int64_t value);
bool IsSignDeathCompensate();
void SetIsSignDeathCompensate(bool value);
std::int64_t DeathCompensateLevel();
void SetDeathCompensateLevel(std::int64_t value);
std::int64_t DeathCompensateCount();
void SetDeathCompensateCount(std::int64_t value);

}  // namespace orv::RandomEventMemory
