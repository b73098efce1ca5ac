// The tables of what is given away: sign-in, turntable, online rewards and tasks.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/Enums.h"
#include "framework/DataRow.h"

namespace orv {

/// The rows that do not loop are the days 1, 2, 3 and so on; later weeks are drawn from those that do.
struct DRSignIn : DataRow {
    orv::RewardType RewardType{};
    int RewardID{};
    std::int64_t RewardCount{};
    bool IsLoop{};

    void ParseDataRow(CellReader& cells);
};

/// One prize on the wheel of one difficulty.
struct DRTurnTable : DataRow {
    orv::RewardType RewardType{};
    int RewardID{};
    std::int64_t RewardCount{};
    int DifficultyLevel{};
    float WeightValue{};

    void ParseDataRow(CellReader& cells);
};

/// The amount's factor grows from MinRewardPower to MaxRewardPower over MaxPowerCount claims.
struct DROnlineReward : DataRow {
    orv::RewardType RewardType{};
    int RewardID{};
    std::int64_t MinRewardCount{};
    std::int64_t MaxRewardCount{};
    int WaitTime{};
    float RandomWeightValue{};
    int MaxPowerCount{};
    float MinRewardPower{};
    float MaxRewardPower{};

    void ParseDataRow(CellReader& cells);
};

/// A resource that a task asks for.
struct ResData {
    ResType Res{};
    int DataRowID{};
    int Count{};

    void Parse(CellReader& fields);
};

/// DataRowID means nothing for gold, equipment and rebirth.
struct TaskRewardData {
    TaskRewardType Reward{};
    int DataRowID{};
    std::int64_t Count{};

    void Parse(CellReader& fields);
};

/// Main tasks follow one another by id.
struct DRTaskMain : DataRow {
    std::string TaskTitleLanguageKey;
    std::string TaskContentLanguageKey;
    TaskRequirementType Requirement{};
    std::vector<int> RequirementParameterSet;  ///< The target count; for FinishMap the map, then the count.
    std::string CustomData;     ///< Of equipment given or asked for: quality_strengthen_properties_slots.
    bool NeedFirstFinishMap{};  ///< A map already finished at this difficulty counts at once.
    std::vector<ResData> TaskRequirementResSet;
    std::vector<TaskRewardData> TaskRewardResSet;

    void ParseDataRow(CellReader& cells);
};

/// A daily task of one difficulty. The columns mean what they do in DRTaskMain.
struct DRTaskDaily : DataRow {
    int DifficultyLevel{};
    std::string TaskContentLanguageKey;
    TaskRequirementType Requirement{};
    std::vector<int> RequirementParameterSet;
    std::string CustomData;
    std::optional<ResData> TaskRequirementRes;
    std::vector<TaskRewardData> TaskRewardResSet;

    void ParseDataRow(CellReader& cells);
};

}  // namespace orv
