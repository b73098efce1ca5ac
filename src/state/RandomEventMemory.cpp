#include "state/RandomEventMemory.h"

#include "common/Constant.h"
#include "state/GameDataComponent.h"

namespace orv {

namespace Keys = Constant::RandomEvent;

const GameDataComponent& RandomEventMemory::Owner() const { return static_cast<const GameDataComponent&>(*this); }
GameDataComponent& RandomEventMemory::Owner() { return static_cast<GameDataComponent&>(*this); }

bool RandomEventMemory::RunIntoTalkingStone() const { return Owner().Recall(Keys::RunIntoTalkingStone) > 0; }
void RandomEventMemory::SetRunIntoTalkingStone(bool value) { Owner().Remember(Keys::RunIntoTalkingStone, value); }

std::int64_t RandomEventMemory::RunIntoTalkingStoneCount() const {
    return Owner().Recall(Keys::RunIntoTalkingStoneCount);
}
void RandomEventMemory::SetRunIntoTalkingStoneCount(std::int64_t value) {
    Owner().Remember(Keys::RunIntoTalkingStoneCount, value);
}

bool RandomEventMemory::IsSignDeathCompensate() const { return Owner().Recall(Keys::IsSignDeathCompensate) > 0; }
void RandomEventMemory::SetIsSignDeathCompensate(bool value) { Owner().Remember(Keys::IsSignDeathCompensate, value); }

std::int64_t RandomEventMemory::DeathCompensateLevel() const { return Owner().Recall(Keys::DeathCompensateLevel); }
void RandomEventMemory::SetDeathCompensateLevel(std::int64_t value) {
    Owner().Remember(Keys::DeathCompensateLevel, value);
}

std::int64_t RandomEventMemory::DeathCompensateCount() const { return Owner().Recall(Keys::DeathCompensateCount); }
void RandomEventMemory::SetDeathCompensateCount(std::int64_t value) {
    Owner().Remember(Keys::DeathCompensateCount, value);
}

}  // namespace orv
