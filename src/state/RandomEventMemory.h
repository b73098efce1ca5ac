// What random events remember of the current hero. GameDataComponent offers these as its own
// (`GameDataComponent::RunIntoTalkingStone`); a key is saved only once it has been set.
#pragma once

#include <cstdint>

namespace orv {

class GameDataComponent;

class RandomEventMemory {
public:
    bool RunIntoTalkingStone() const;
    void SetRunIntoTalkingStone(bool value);
    std::int64_t RunIntoTalkingStoneCount() const;
    void SetRunIntoTalkingStoneCount(std::int64_t value);
    bool IsSignDeathCompensate() const;
    void SetIsSignDeathCompensate(bool value);
    std::int64_t DeathCompensateLevel() const;
    void SetDeathCompensateLevel(std::int64_t value);
    std::int64_t DeathCompensateCount() const;
    void SetDeathCompensateCount(std::int64_t value);

protected:
    RandomEventMemory() = default;

private:
    const GameDataComponent& Owner() const;
    GameDataComponent& Owner();
};

}  // namespace orv
