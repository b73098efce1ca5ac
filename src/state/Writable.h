// Write access to the saved game, for the state's own sources alone: the include rule keeps every other folder out.
#pragma once

#include "state/Rules.h"
#include "state/StoreHouseComponent.h"

namespace orv {

/// The saved members of the game, to change. Each is the member itself: writing to it checks nothing and fires
/// nothing, so a rule that writes one fires what it must itself. Everyone else reads them through the const
/// accessors of `GameDataComponent` and changes them through its named functions.
class GameDataWriter {
public:
    explicit GameDataWriter(GameDataComponent& state) : m_state(state) {}

    GameData& MyData() { return m_state.m_data; }
    HeroData& CurrentHeroData() { return At(MyData().MyHeroDatas.MyHeroSet, CurrentHeroProfession()); }
    HeroProfessionType& CurrentHeroProfession() { return MyData().MyHeroDatas.CurrentHeroProfession; }
    /// Null for a profession that the save lacks.
    HeroData* GetHeroData(HeroProfessionType profession) {
        return orv::Find(MyData().MyHeroDatas.MyHeroSet, profession);
    }

    // Saved members that all heroes share.
    std::optional<std::string>& LastGameTime() { return MyData().LastGameTime; }
    int& OffLineTime() { return MyData().OffLineTime; }
    double& TotalGameTime() { return MyData().TotalGameTime; }
    int& FrameRate() { return MyData().FrameRate; }
    bool& AutoUploadArchive() { return MyData().AutoUploadArchive; }
    ChildWindowType& ChildWindow() { return MyData().ChildWindow; }
    int& LogWindowIndex() { return MyData().LogWindowIndex; }
    int& TaskWindowIndex() { return MyData().TaskWindowIndex; }
    int& WorkShopWindowIndex() { return MyData().WorkShopWindowIndex; }
    int& ByworkWindowIndex() { return MyData().ByworkWindowIndex; }
    EquipPartType& EquipmentCollectPart() { return MyData().EquipmentCollectPart; }
    bool& PartnerMessageStatus() { return MyData().PartnerMessageStatus; }
    bool& PartnerInfoStatus() { return MyData().PartnerInfoStatus; }
    bool& IsDeblockBywork() { return MyData().IsDeblockBywork; }
    int& OnlineRewardID() { return MyData().OnlineRewardID; }
    double& OnlineRewardTime() { return MyData().OnlineRewardTime; }
    std::int64_t& OnlineRewardCount() { return MyData().OnlineRewardCount; }
    double& OnlineIncomeBuffTime() { return MyData().OnlineIncomeBuffTime; }
    int& TodayTurnTableCount() { return MyData().MyTurnTable.DailyRunCount; }
    float& StatisticsWindowScrollBarValue() { return MyData().MyStatisticsData.ScrollBarValue; }
    int& ShopLevel() { return MyData().MyShop.Level; }
    int& CachedOpenBoxCount() { return MyData().MyShop.CachedOpenBoxCount; }
    bool& ShopAutoSellStatus() { return MyData().MyShop.AutoSell; }
    bool& ShopShowSellInfo() { return MyData().MyShop.ShowSellInfo; }
    bool& ShopMultiOpenStatus() { return MyData().MyShop.MultiOpen; }
    int& PigboatLevel() { return MyData().MyBywork.SeaExploration.PigboatLevel; }
    int& FishArrowCount() { return MyData().MyBywork.SeaExploration.FishArrowCount; }
    float& DivingdeDurability() { return MyData().MyBywork.SeaExploration.DivingdeDurability; }
    MapExplorationData& MapExploration() { return MyData().MyBywork.MapExploration; }
    int& MapExplorationID() { return MapExploration().MapID; }
    ExplorationStatusType& MapExplorationStatus() { return MapExploration().ExplorationStatus; }
    std::int64_t& MapExplorationGold() { return MapExploration().Gold; }
    float& MapExplorationTime() { return MapExploration().ExplorationTime; }
    float& MapExplorationRewardResTimer() { return MapExploration().ExplorationRewardResTimer; }

    // Saved members of the current hero.
    int& Hp() { return CurrentHeroData().HpValue; }
    int& Mp() { return CurrentHeroData().MpValue; }
    int& GoodEvil() { return CurrentHeroData().GoodEvil; }
    std::int64_t& CurrentHeroGold() { return CurrentHeroData().Gold; }
    int& ScrollFavour() { return CurrentHeroData().MySoulData.ScrollFavour; }
    std::int64_t& SelectPartnerResID() { return CurrentHeroData().MyPartner.SelectPartnerResID; }
    std::int64_t& ActivePartnerResID() { return CurrentHeroData().MyPartner.ActivePartnerResID; }
    /// Null for a partner that the current hero lacks.
    PartnerData* GetPartnerData(std::int64_t resID) {
        return orv::Find(CurrentHeroData().MyPartner.AllPartnerSet, resID);
    }
    PartnerData* GetSelectedPartnerData() { return GetPartnerData(SelectPartnerResID()); }
    float& PartnerWindowScrollBarValue() { return CurrentHeroData().MyPartner.ScrollBarValue; }
    float& CurrentMapChallengeTime() { return CurrentHeroData().CurrentMapChallengeTime; }
    float& CurrentChallengeTime() { return CurrentHeroData().CurrentChallengeTime; }
    PowerData& PowerInfo() { return CurrentHeroData().PowerInfo.value(); }
    int& Power() { return PowerInfo().Power; }
    int& TodayPowerAdCount() { return PowerInfo().PowerAdCount; }
    int& TodayTimeBoxAdCount() { return CurrentHeroData().TimeBoxAdCount; }
    int& TodayFreeBoxAdCount() { return CurrentHeroData().FreeBoxAdCount; }
    int& FreeBoxCount() { return CurrentHeroData().FreeBoxCount; }
    int& CurrentMapIndex() { return CurrentHeroData().MapData.CurrentMapIndex; }
    MapStatusType& CurrentMapStatus() { return CurrentHeroData().MapData.CurrentMapStatus; }
    int& MapDrinkHpPotionCached() { return CurrentHeroData().MapData.TotalDrinkHpPotion; }
    int& MapGraceReliveCount() { return CurrentHeroData().MapData.GraceReliveCount; }
    bool& OpenDungeonDoor() { return CurrentHeroData().OpenDungeonDoor; }
    int& CurrentHeroDifficultyLevel() { return CurrentHeroData().DifficultyLevel; }
    int& CurrentHeroMaxDifficultyLevel() { return CurrentHeroData().MaxDifficultyLevel; }
    int& CurrentMaxDifficultyLevelMapNumber() { return CurrentHeroData().MaxDifficultyLevelMapNumber; }
    float& FunctionSlotSliderValue() { return CurrentHeroData().FunctionSlotSliderValue; }
    int& FunctionPanelIndex() { return CurrentHeroData().FunctionPanelIndex; }
    int& CurrentTaskMainID() { return CurrentHeroData().MyTaskData.TaskMain.TaskID; }
    int& CurrentTaskMainRequirementCount() { return CurrentHeroData().MyTaskData.TaskMain.CachedRequirementCount; }
    bool& CurrentTaskMainConfirmFinished() { return CurrentHeroData().MyTaskData.TaskMain.ConfirmFinished; }
    AutoBattleData& AutoData() { return CurrentHeroData().MyAutoData; }
    float& AutoDrinkHpPotionPercentThreshold() { return AutoData().AutoDrinkHpPotionPercentThreshold; }
    float& AutoDrinkMpPotionPercentThreshold() { return AutoData().AutoDrinkMpPotionPercentThreshold; }
    float& AutoFeedSatietyPercentThreshold() { return AutoData().AutoFeedSatietyPercentThreshold; }
    bool& AutoDrinkHpPotionStatus() { return AutoData().AutoDrinkHpPotionStatus; }
    bool& AutoDrinkMpPotionStatus() { return AutoData().AutoDrinkMpPotionStatus; }
    bool& AutoFeedSatietyStatus() { return AutoData().AutoFeedSatietyStatus; }
    bool& EnterStrongholdStopAutoBattle() { return AutoData().EnterStrongholdStopAutoBattle; }
    bool& DeathStopAutoBattleStatus() { return AutoData().DeathStopAutoBattleStatus; }
    bool& RandomEventStopAutoBattle() { return AutoData().RandomEventStopAutoBattle; }

    // The bag.
    GridSet& Bag() { return CurrentHeroData().BagData; }

    // Not saved.
    bool& IsEnterGameWorld() { return m_state.m_isEnterGameWorld; }
    // Kept though nothing calls it: the writer of the flag above.
    bool& IsReady() { return m_state.m_isReady; }
    bool& IsFinishedGameData() { return m_state.m_isFinishedGameData; }
    bool& AutoBattleStatus() { return m_state.m_autoBattleStatus; }
    bool& IsOpeningBox() { return m_state.m_isOpeningBox; }
    bool& IsShowTaskRedPointTip() { return m_state.m_isShowTaskRedPointTip; }
    std::vector<std::string>& CachedSystemMessageSet() { return m_state.m_cachedSystemMessageSet; }
    std::optional<int>& CachedPartnerEntityID() { return m_state.m_cachedPartnerEntityID; }
    /// What the worn pieces add, made anew unless the worn pieces and the hero's row still stand as they were.
    GameDataComponent::WornValues& CurrentWornValues() { return m_state.CurrentWornValues(); }
    /// The same, as they stand, without a look at the pieces.
    GameDataComponent::WornValues& KeptWornValues() { return m_state.m_wornValues; }
    std::map<int, GameDataComponent::PendingGold>& PendingGrants() { return m_state.m_pendingGold; }
    int& LastGoldTicket() { return m_state.m_lastGoldTicket; }
    std::map<int, PotionCDTimeData>& PotionCooldowns() { return m_state.m_potionCDTimeSet; }
    std::map<int, SkillCDTimeData>& SkillCooldowns() { return m_state.m_skillCDTimeSet; }
    std::optional<BoxRefund>& RefundBox() { return m_state.m_refundBox; }
    /// The run of part boxes that the box shop opens one after another; none when it stands still.
    std::optional<GameDataComponent::MultiOpenRun>& MultiOpen() { return m_state.m_multiOpen; }
    bool& IsGameTimeInDoubt() { return m_state.m_isGameTimeInDoubt; }

private:
    GameDataComponent& m_state;
};

/// The saved members of the state that `State()` names, to change.
inline GameDataWriter Write() { return GameDataWriter(State()); }

/// The registry's saved records, to change. Everyone else reads them through `ResComponent`'s const lookups.
class ResWriter {
public:
    explicit ResWriter(ResComponent& registry) : m_registry(registry) {}

    AllResData& MyResData() { return m_registry.m_data; }
    WithheldResData& Withheld() { return m_registry.m_withheld; }
    /// Applies `forget` to what the current hero holds withheld, as play loses the same of what it holds in play.
    void ForgetWithheld(auto forget) {
        auto& heroes = Withheld().Heroes;
        const auto entry = heroes.find(State().CurrentHeroProfession());
        if (entry == heroes.end()) return;
        forget(entry->second);
        if (entry->second.IsEmpty()) heroes.erase(entry);
    }
    /// Null for an id that is no piece.
    ResEquipmentData* GetEquipmentData(std::int64_t resID) { return orv::Find(MyResData().AllEquipmentDatas, resID); }

private:
    ResComponent& m_registry;
};

inline ResWriter WriteRes() { return ResWriter(Registry()); }

/// The store house's saved document, to change.
class StoreHouseWriter {
public:
    explicit StoreHouseWriter(StoreHouseComponent& storeHouse) : m_storeHouse(storeHouse) {}

    StoreHouseData& MyStoreHouseData() { return m_storeHouse.m_data; }
    bool& BatchMode() { return m_storeHouse.m_batchMode; }

private:
    StoreHouseComponent& m_storeHouse;
};

inline StoreHouseWriter WriteStoreHouse() { return StoreHouseWriter(*MyGameEntry::MyStoreHouse); }

inline GameDataWriter GameDataComponent::Own() { return GameDataWriter(*this); }

namespace rules {

/// The worn pieces, each once, in the order of the parts, to change.
std::vector<ResEquipmentData*> WornEquipment();

/// Makes `Request` a plain setting: its `payload` is stored in the state's `field`, and a change fires `Changed`.
template <class Changed, class Request, class T>
void SubscribeSetting(GameDataComponent& state, T Request::*payload, T& (GameDataWriter::*field)()) {
    state.Subscribe<Request>([&state, payload, field](const Request& request) {
        GameDataWriter writer(state);
        Store<Changed>((writer.*field)(), request.*payload);
    });
}

}  // namespace rules
}  // namespace orv
