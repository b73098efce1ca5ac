#pragma once

/// Names that several parts of the game must agree on.
namespace orv::Constant {

/// The ids of the game's frame callbacks (`BaseComponent`). Within each step the lower id runs first.
enum class FrameOrder : int {
    /// The state's cooldowns and timers; in the update-end step, the exploration map's.
    State = 100,
    ExplorationMap = 100,
    Hero = 200,
    Partner = 300,
    Enemy = 400,
    /// The road, after every fighter has moved.
    Map = 500,
};
inline constexpr int FrameId(FrameOrder order) { return static_cast<int>(order); }

namespace ProcedureData {
inline constexpr char NextSceneId[] = "NextSceneId";
inline constexpr char NextProcedure[] = "NextProcedure";
}  // namespace ProcedureData

namespace Setting {
inline constexpr char Language[] = "Setting.Language";
inline constexpr char QualityLevel[] = "Setting.QualityLevel";
/// Patterns for the name of a sound group.
inline constexpr char SoundGroupMuted[] = "Setting.{0}Muted";
inline constexpr char SoundGroupVolume[] = "Setting.{0}Volume";
}  // namespace Setting

/// The counters that random events keep in the save.
namespace RandomEvent {
inline constexpr char RunIntoTalkingStone[] = "RunIntoTalkingStone";
inline constexpr char RunIntoTalkingStoneCount[] = "RunIntoTalkingStoneCount";
inline constexpr char IsSignDeathCompensate[] = "IsSignDeathCompensate";
inline constexpr char DeathCompensateLevel[] = "DeathCompensateLevel";
inline constexpr char DeathCompensateCount[] = "DeathCompensateCount";
}  // namespace RandomEvent

namespace DataNodeKey {
inline constexpr char BattleMapUIPanelStatus[] = "BattleMapUIPanelStatus";
/// The game-master switch, which the game manager tells the state (`GameMaster::SetSwitch`).
inline constexpr char GameMaster[] = "GameMaster";
}  // namespace DataNodeKey

}  // namespace orv::Constant
