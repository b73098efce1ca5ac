/*
 * Fills the reward and task rows from the cells of their tables. Each ParseDataRow starts at cell
 * 3 and reads on in column order, so the order of the arguments has to match the table. The task
 * rows then split their last cells into records, which the two templates turn into an optional or
 * a list.
 */
#include "data/RewardRows.h"

#include "framework/CellReader.h"

namespace orv {
namespace {

/// A task record of fewer than three fields, such as an empty cell, stands for none.
template <class Record>
std::optional<Record> ReadTaskRecord(CellReader fields) {
    if (fields.Remaining() < 3) return std::nullopt;
    Record record;
    record.Parse(fields);
    return record;
}

template <class Record>
std::vector<Record> ReadTaskRecords(CellReader pieces) {
    std::vector<Record> records;
    while (pieces.Remaining() > 0) {
        // A piece such as "2_15_3" gives the fields 2, 15 and 3. One with fewer fields is skipped,
        // so the list can be shorter than the cell suggests.
        if (const std::optional<Record> record = ReadTaskRecord<Record>(pieces.Split('_'))) records.push_back(*record);
    }
    return records;
}

}  // namespace

void DRSignIn::ParseDataRow(CellReader& cells) { cells.From(3).Read(RewardType, RewardID, RewardCount, IsLoop); }

void DRTurnTable::ParseDataRow(CellReader& cells) {
    cells.From(3).Read(RewardType, RewardID, RewardCount, DifficultyLevel, WeightValue);
}

void DROnlineReward::ParseDataRow(CellReader& cells) {
    cells.From(3).Read(RewardType, RewardID, MinRewardCount, MaxRewardCount, WaitTime, RandomWeightValue, MaxPowerCount,
                       MinRewardPower, MaxRewardPower);
}

void ResData::Parse(CellReader& fields) { fields.Read(Res, DataRowID, Count); }

void TaskRewardData::Parse(CellReader& fields) { fields.Read(Reward, DataRowID, Count); }

void DRTaskMain::ParseDataRow(CellReader& cells) {
    cells.From(3).Read(TaskTitleLanguageKey, TaskContentLanguageKey, Requirement, RequirementParameterSet, CustomData,
                       NeedFirstFinishMap);
    TaskRequirementResSet = ReadTaskRecords<ResData>(cells.Split('/'));
    TaskRewardResSet = ReadTaskRecords<TaskRewardData>(cells.Split('/'));
}

void DRTaskDaily::ParseDataRow(CellReader& cells) {
    cells.From(3).Read(DifficultyLevel, TaskContentLanguageKey, Requirement, RequirementParameterSet, CustomData);
    // One record at most, so the cell is split at '_' directly, without the '/' that parts the
    // lists.
    TaskRequirementRes = ReadTaskRecord<ResData>(cells.Split('_'));
    TaskRewardResSet = ReadTaskRecords<TaskRewardData>(cells.Split('/'));
}

}  // namespace orv
