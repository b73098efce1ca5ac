#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/Constant.h"
#include "engine/Math.h"
#include "engine/Time.h"
#include "framework/Component.h"
#include "state/BoxRefund.h"
#include "state/GameData.h"
#include "state/ResData.h"

namespace orv {

class GameDataWriter;
class HeroBaseEntity;
struct DRHeroBaseProperties;
struct DRSamsaraConfig;
struct OpenUIFormFailureEventArgs;

/// A cooldown that all potions of one channel share.
struct PotionCDTimeData {
    int DataRowID{};
    int CDChannelID{};
    double SurplusCDTime{};
    float CDTime{};
};

struct SkillCDTimeData {
    int DataRowID{};
    float CDTime{};
    double StartTimePoint{};

    float SurplusCDTime() const;
};

/// Owns the saved game and answers for the hero being played. Everything but the run-time flags needs the load.
///
/// An accessor that returns a reference is the saved member itself, to read. It is changed through the named functions
/// of the concern's header (`state/Bag.h`, `state/Skills.h`, `state/Tasks.h`, ...) or below, each of which says what
/// happens; only the state's own sources write the members as they are, through `GameDataWriter` (`state/Writable.h`).
/// Each section below names the file that implements it and that answers the requests of the same concern.
class GameDataComponent : public Component<GameDataComponent> {
public:
    // Not saved: set by the rules, read here.
    bool IsEnterGameWorld() const { return m_isEnterGameWorld; }
    // Kept though nothing calls it: one of the run-time flags that the state's interface keeps whole. Nothing in the
    // game sets it, so it reads false.
    bool IsReady() const { return m_isReady; }
    /// Stays false when a saved document cannot be read, so that nothing is saved over it.
    bool IsFinishedGameData() const { return m_isFinishedGameData; }
    bool AutoBattleStatus() const { return m_autoBattleStatus; }
    bool IsOpeningBox() const { return m_isOpeningBox; }
    bool IsShowTaskRedPointTip() const { return m_isShowTaskRedPointTip; }
    const std::vector<std::string>& CachedSystemMessageSet() const { return m_cachedSystemMessageSet; }
    /// The entity of the partner that is on show or loading.
    std::optional<int> CachedPartnerEntityID() const { return m_cachedPartnerEntityID; }
    /// Set by a load that found the saved last game time more than a day ahead of the device's clock. One of the two
    /// clocks was wrong, and which one shows only later, so this launch records no last game time of its own.
    bool IsGameTimeInDoubt() const { return m_isGameTimeInDoubt; }

    // Life cycle: GameDataComponent.cpp, GameDataLoad.cpp, GameTime.cpp.
    void InitAllData();
    /// False before the load, and after one that met an unreadable document.
    bool IsLoaded() const { return m_isLoaded; }
    void SaveGameData();
    bool DailyDataExpire();
    /// Runs the daily reset when the game day has changed.
    void CheckDailyData();
    /// Sets the last game time to `now` unless it already holds a time that is not earlier, or the time is in doubt.
    /// Answers whether it did.
    bool AdvanceLastGameTime(Instant now);
    /// Advances the last game time to the server's time now, while the game world is entered.
    void RecordGameTime();
    /// The game manager tells each server time that it believes, as it came, at once: the state counts the time away
    /// from it and advances it by the real time since.
    void SetServerTime(std::optional<Instant> received);
    /// The last server time told, as it came. None before the first.
    const std::optional<Instant>& ServerTime() const { return m_serverTime; }
    /// The last server time told, advanced by the real time that has passed since. None before the first.
    std::optional<Instant> CurrentServerTime() const;
    void UpdateCDTime(float elapseSeconds, float realElapseSeconds);
    void UpdateFixedStart(float elapseSeconds, float realElapseSeconds);

    const GameData& MyData() const { return m_data; }
    const HeroData& CurrentHeroData() const { return At(m_data.MyHeroDatas.MyHeroSet, CurrentHeroProfession()); }
    const HeroData* GetHeroData(HeroProfessionType profession) const;
    const HeroProfessionType& CurrentHeroProfession() const { return m_data.MyHeroDatas.CurrentHeroProfession; }
    const DRHeroBaseProperties& CurrentHeroProperties() const;
    const std::vector<EquipmentMaterialType>& CurrentHeroEquipmentMaterial() const;
    /// Null when the table has no row for the hero's rebirth count.
    const DRSamsaraConfig* CurrentSamsaraConfig() const;
    /// The hero on screen, or null. Do not keep it across frames.
    HeroBaseEntity* Hero() const { return m_hero.Get(); }
    void SetHero(HeroBaseEntity* hero);
    bool IsHeroDead() const;

    // Saved members that all heroes share.
    const std::optional<std::string>& LastGameTime() const { return m_data.LastGameTime; }
    const int& OffLineTime() const { return m_data.OffLineTime; }
    const double& TotalGameTime() const { return m_data.TotalGameTime; }
    // Kept though nothing calls it: the load reads the saved frame rate straight from the record.
    const int& FrameRate() const { return m_data.FrameRate; }
    const bool& AutoUploadArchive() const { return m_data.AutoUploadArchive; }
    const ChildWindowType& ChildWindow() const { return m_data.ChildWindow; }
    const int& LogWindowIndex() const { return m_data.LogWindowIndex; }
    const int& TaskWindowIndex() const { return m_data.TaskWindowIndex; }
    const int& WorkShopWindowIndex() const { return m_data.WorkShopWindowIndex; }
    const int& ByworkWindowIndex() const { return m_data.ByworkWindowIndex; }
    const EquipPartType& EquipmentCollectPart() const { return m_data.EquipmentCollectPart; }
    const bool& PartnerMessageStatus() const { return m_data.PartnerMessageStatus; }
    const bool& PartnerInfoStatus() const { return m_data.PartnerInfoStatus; }
    const bool& IsDeblockBywork() const { return m_data.IsDeblockBywork; }
    const int& OnlineRewardID() const { return m_data.OnlineRewardID; }
    const double& OnlineRewardTime() const { return m_data.OnlineRewardTime; }
    const std::int64_t& OnlineRewardCount() const { return m_data.OnlineRewardCount; }
    const double& OnlineIncomeBuffTime() const { return m_data.OnlineIncomeBuffTime; }
    const int& TodayTurnTableCount() const { return m_data.MyTurnTable.DailyRunCount; }
    const float& StatisticsWindowScrollBarValue() const { return m_data.MyStatisticsData.ScrollBarValue; }
    const int& ShopLevel() const { return m_data.MyShop.Level; }
    const int& CachedOpenBoxCount() const { return m_data.MyShop.CachedOpenBoxCount; }
    const bool& ShopAutoSellStatus() const { return m_data.MyShop.AutoSell; }
    const bool& ShopShowSellInfo() const { return m_data.MyShop.ShowSellInfo; }
    const bool& ShopMultiOpenStatus() const { return m_data.MyShop.MultiOpen; }
    const int& PigboatLevel() const { return m_data.MyBywork.SeaExploration.PigboatLevel; }
    const int& FishArrowCount() const { return m_data.MyBywork.SeaExploration.FishArrowCount; }
    const float& DivingdeDurability() const { return m_data.MyBywork.SeaExploration.DivingdeDurability; }
    const MapExplorationData& MapExploration() const { return m_data.MyBywork.MapExploration; }
    // Kept though nothing calls some (ID, Gold, Time, RewardResTimer): the panel works on MapExploration() as a whole.
    const int& MapExplorationID() const { return MapExploration().MapID; }
    const ExplorationStatusType& MapExplorationStatus() const { return MapExploration().ExplorationStatus; }
    const std::int64_t& MapExplorationGold() const { return MapExploration().Gold; }
    const float& MapExplorationTime() const { return MapExploration().ExplorationTime; }
    const float& MapExplorationRewardResTimer() const { return MapExploration().ExplorationRewardResTimer; }

    // Saved members of the current hero.
    const int& Hp() const { return CurrentHeroData().HpValue; }
    const int& Mp() const { return CurrentHeroData().MpValue; }
    const int& GoodEvil() const { return CurrentHeroData().GoodEvil; }
    const std::int64_t& CurrentHeroGold() const { return CurrentHeroData().Gold; }
    const int& ScrollFavour() const { return CurrentHeroData().MySoulData.ScrollFavour; }
    const std::int64_t& SelectPartnerResID() const { return CurrentHeroData().MyPartner.SelectPartnerResID; }
    const std::int64_t& ActivePartnerResID() const { return CurrentHeroData().MyPartner.ActivePartnerResID; }
    const float& PartnerWindowScrollBarValue() const { return CurrentHeroData().MyPartner.ScrollBarValue; }
    const float& CurrentMapChallengeTime() const { return CurrentHeroData().CurrentMapChallengeTime; }
    const float& CurrentChallengeTime() const { return CurrentHeroData().CurrentChallengeTime; }
    const PowerData& PowerInfo() const { return CurrentHeroData().PowerInfo.value(); }
    const int& Power() const { return PowerInfo().Power; }
    const int& TodayPowerAdCount() const { return PowerInfo().PowerAdCount; }
    const int& TodayTimeBoxAdCount() const { return CurrentHeroData().TimeBoxAdCount; }
    const int& TodayFreeBoxAdCount() const { return CurrentHeroData().FreeBoxAdCount; }
    const int& FreeBoxCount() const { return CurrentHeroData().FreeBoxCount; }
    const int& CurrentMapIndex() const { return CurrentHeroData().MapData.CurrentMapIndex; }
    const MapStatusType& CurrentMapStatus() const { return CurrentHeroData().MapData.CurrentMapStatus; }
    const int& MapDrinkHpPotionCached() const { return CurrentHeroData().MapData.TotalDrinkHpPotion; }
    const int& MapGraceReliveCount() const { return CurrentHeroData().MapData.GraceReliveCount; }
    const bool& OpenDungeonDoor() const { return CurrentHeroData().OpenDungeonDoor; }
    const int& CurrentHeroDifficultyLevel() const { return CurrentHeroData().DifficultyLevel; }
    const int& CurrentHeroMaxDifficultyLevel() const { return CurrentHeroData().MaxDifficultyLevel; }
    // Kept though only the tests read it: the saved map of the highest difficulty, which the rules write.
    const int& CurrentMaxDifficultyLevelMapNumber() const { return CurrentHeroData().MaxDifficultyLevelMapNumber; }
    const float& FunctionSlotSliderValue() const { return CurrentHeroData().FunctionSlotSliderValue; }
    const int& FunctionPanelIndex() const { return CurrentHeroData().FunctionPanelIndex; }
    const int& CurrentTaskMainID() const { return CurrentHeroData().MyTaskData.TaskMain.TaskID; }
    const int& CurrentTaskMainRequirementCount() const {
        return CurrentHeroData().MyTaskData.TaskMain.CachedRequirementCount;
    }
    const bool& CurrentTaskMainConfirmFinished() const { return CurrentHeroData().MyTaskData.TaskMain.ConfirmFinished; }
    const GridSet& Bag() const { return CurrentHeroData().BagData; }
    /// The dropped scroll that waits to be chosen, with the kinds on offer once the choice has opened; none without.
    const std::optional<std::vector<PropertiesScrollType>>& DroppedScroll() const {
        return CurrentHeroData().ScrollData.DroppedScroll;
    }
    const AutoBattleData& AutoData() const { return CurrentHeroData().MyAutoData; }
    const float& AutoDrinkHpPotionPercentThreshold() const { return AutoData().AutoDrinkHpPotionPercentThreshold; }
    const float& AutoDrinkMpPotionPercentThreshold() const { return AutoData().AutoDrinkMpPotionPercentThreshold; }
    const float& AutoFeedSatietyPercentThreshold() const { return AutoData().AutoFeedSatietyPercentThreshold; }
    const bool& AutoDrinkHpPotionStatus() const { return AutoData().AutoDrinkHpPotionStatus; }
    const bool& AutoDrinkMpPotionStatus() const { return AutoData().AutoDrinkMpPotionStatus; }
    const bool& AutoFeedSatietyStatus() const { return AutoData().AutoFeedSatietyStatus; }
    const bool& EnterStrongholdStopAutoBattle() const { return AutoData().EnterStrongholdStopAutoBattle; }
    const bool& DeathStopAutoBattleStatus() const { return AutoData().DeathStopAutoBattleStatus; }
    const bool& RandomEventStopAutoBattle() const { return AutoData().RandomEventStopAutoBattle; }

    // What forms keep of where the player left them: saved, and heard by no rule.
    void SetLogWindowIndex(int page) { m_data.LogWindowIndex = page; }
    void SetTaskWindowIndex(int page) { m_data.TaskWindowIndex = page; }
    void SetWorkShopWindowIndex(int page) { m_data.WorkShopWindowIndex = page; }
    void SetByworkWindowIndex(int page) { m_data.ByworkWindowIndex = page; }
    void SetEquipmentCollectPart(EquipPartType part) { m_data.EquipmentCollectPart = part; }
    void SetStatisticsWindowScrollBarValue(float value) { m_data.MyStatisticsData.ScrollBarValue = value; }
    void SetPartnerWindowScrollBarValue(float value) { EditHero().MyPartner.ScrollBarValue = value; }
    void SetFunctionSlotSliderValue(float value) { EditHero().FunctionSlotSliderValue = value; }
    void SetFunctionPanelIndex(int page) { EditHero().FunctionPanelIndex = page; }
    int SamsaraCount() const { return CurrentHeroData().SamsaraCount; }
    const std::vector<TimeBuffInfo>& HeroBuffSet() const { return CurrentHeroData().AllTimeBuffSet; }
    const ChallengeRecords& GetAllChallengeDataSet() const {
        return CurrentHeroData().MyMapChallengeData.AllChallengeDataSet;
    }

protected:
    void OnStart() override;
    void OnApplicationFocus(bool focus) override;

private:
    friend class GameDataWriter;

    bool m_isEnterGameWorld{};
    bool m_isReady{};
    bool m_isFinishedGameData{};
    bool m_autoBattleStatus{};
    bool m_isOpeningBox{};
    bool m_isShowTaskRedPointTip{};
    std::vector<std::string> m_cachedSystemMessageSet;
    std::optional<int> m_cachedPartnerEntityID;
    bool m_isGameTimeInDoubt{};
    std::optional<Instant> m_serverTime;
    /// The real time at which the server time was told.
    double m_serverTimeRealPoint = 0;
    /// Gives back what a box has cost. Set from the payment until the box yields, so that no save, and no leaving of
    /// the world, keeps the one without the other.
    std::optional<BoxRefund> m_refundBox;

    struct PendingGold {
        std::int64_t Gold{};
        std::optional<int> FormSerialID;
    };

    struct MultiOpenRun {
        EquipPartType Part{};
        int BoxesLeft{};
        double NextTime{};
    };

    /// What the worn pieces add to each attribute, with copies of the pieces, in the order that they are worn, and
    /// of the hero's row that it was worked out from. It holds while those stand as they are.
    struct WornValues {
        /// Where each worn field's piece went among the copies, or that it was missing or worn in an earlier field.
        struct Field {
            std::int64_t ResID{};
            int Copy{};
        };
        static constexpr int Missing = -1, Repeated = -2;

        const DRHeroBaseProperties* Properties{};
        std::vector<Field> Fields;
        std::vector<ResEquipmentData> Pieces;
        std::map<ObjectAttributeType, float> Values;
        /// The readings of several values at once that are open (`HeroValues::Reading`), and whether the pieces were
        /// compared with their copies since the first of them opened.
        int Readings{};
        bool Compared{};
    };

    /// The saved members of this component, to change (`state/Writable.h`).
    GameDataWriter Own();
    /// The current hero's record, to change.
    HeroData& EditHero() { return At(m_data.MyHeroDatas.MyHeroSet, m_data.MyHeroDatas.CurrentHeroProfession); }
    void FinishInit();
    void FillPotionChannels();
    void FillSkillCooldowns();
    void OnOpenUIFormFailureEvent(const OpenUIFormFailureEventArgs& e);
    /// Empties the worn values unless the worn pieces and the hero's row are still those that they were made from.
    WornValues& CurrentWornValues() const;

    GameData m_data;
    bool m_isLoaded{};
    Handle<HeroBaseEntity> m_hero;
    std::map<int, PotionCDTimeData> m_potionCDTimeSet;
    std::map<int, SkillCDTimeData> m_skillCDTimeSet;
    double m_cachedCheckDailyDataTimePoint = std::numeric_limits<double>::lowest();
    bool m_cachedDailyDataExpire{};
    std::map<int, PendingGold> m_pendingGold;
    int m_lastGoldTicket{};
    std::optional<MultiOpenRun> m_multiOpen;
    /// A cache of what the worn pieces add, which the const reads fill.
    mutable WornValues m_wornValues;
};

}  // namespace orv
