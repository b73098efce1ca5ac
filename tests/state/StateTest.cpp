#include "state/StateTest.h"
#include "state/Bag.h"
#include "state/Economy.h"
#include "state/Writable.h"

#include "data/AssetUtility.h"
#include "data/DataTableExtension.h"
#include "data/HeroSkillDataComponent.h"
#include "data/MapRandonEventComponent.h"
#include "data/SoulSacrificeComponent.h"
#include "data/UIFormId.h"
#include "engine/Binder.h"
#include "framework/DataTableComponent.h"
#include "framework/LocalizationComponent.h"
#include "framework/SoundComponent.h"
#include "framework/UIComponent.h"
#include "shell/GameManagerComponent.h"

namespace orv {
namespace {

class FormStandIn : public UIFormLogic {
    void OnOpen(const UserData& data) override { StateTest::OpenedForms().push_back(data); }
};
REGISTER_BEHAVIOUR(FormStandIn);

}  // namespace

std::vector<UserData>& StateTest::OpenedForms() {
    static std::vector<UserData> forms;
    return forms;
}

void StateTest::SetUp() {
    // The lambda reads m_now at each call, so a test moves time by assigning to it.
    WallClock::Override([this] { return m_now; });
    for (const auto& form : Enumerators<UIFormId>)
        m_content.Write(AssetUtility::GetUIFormAsset(form.name), "<FormStandIn/>");
    Launch();
    Load();
}

void StateTest::TearDown() {
    // The application goes first, while its clock still works. The override must then be dropped,
    // because it captures this fixture.
    FrameworkTest::TearDown();
    OpenedForms().clear();
    WallClock::Override(nullptr);
    EXPECT_THAT(LocalizationComponent::MissingKeys(), IsEmpty());
}

void StateTest::Boot(Node& entry) {
    for (const char* group : {"Main", "Middle", "Popup", "Tip"}) MyGameEntry::UI->AddUIGroup(group, 0);
    for (const char* group : {"Music", "UISound"})
        MyGameEntry::Sound->AddSoundGroup(group, {.Voices = 1, .Streamed = true});
    MyGameEntry::Localization->SetLanguage(Language::ChineseSimplified);
    MyGameEntry::Localization->ParseData(
        Assets::Read(AssetUtility::GetDictionaryAsset(Language::ChineseSimplified, "Default")));
    for (const std::string& name : DataTableExtension::TableNames()) {
        auto table = DataTableExtension::CreateDataTable(name);
        table->Parse(Assets::Read(AssetUtility::GetDataTableAsset(name)));
        MyGameEntry::DataTable->Add(std::move(table));
    }
    // Comes after the loop, so that the cache is handed the full set of tables.
    entry.Add<DataTableCacheComponent>().Cache(*MyGameEntry::DataTable);
    entry.Add<GameDataComponent>();
    entry.Add<ResComponent>();
    entry.Add<StoreHouseComponent>();
    entry.Add<SoulSacrificeComponent>();
    entry.Add<HeroSkillDataComponent>();
    entry.Add<MapRandonEventComponent>();

    // It holds the server's time, but never starts, so it neither asks for the time nor saves.
    entry.CreateChild("GameManager", false).Add<GameManagerComponent>();

    m_listener.Subscribe<RequestShowTipEventArgs>(
        [this](const RequestShowTipEventArgs& e) { m_tips.push_back(e.TipContent); });
}

void StateTest::Load() {
    Fire<ReadyInitGameDataEventArgs>();
    Fire<StartInitGameDataEventArgs>();
    Fire<InitGameDataFinishedEventArgs>();
    if (State().IsFinishedGameData()) Fire<EnterGameWorldEventArgs>();
}

// The order matters: launching parses the tables again, so an earlier edit would be lost, and a
// later one would miss the load. Tips not yet taken stay in the list.
void StateTest::Reload(const std::function<void()>& change) {
    Save();
    Launch();
    change();
    Load();
}

std::vector<std::string> StateTest::Save() {
    Fire<SaveGameDataEventArgs>();
    std::vector<std::string> documents;
    for (const char* key : {"MyGameData", "MyResData", "MyStoreHouseData"})
        documents.push_back(Require(MyGameEntry::Setting->GetJson(key)));
    return documents;
}

std::int64_t StateTest::SettledGold() {
    Economy::SettleAllGold();
    return Gold();
}

ResEquipmentData& StateTest::AddPiece(int row, int propertiesLevel, int slots) {
    return Require(WriteRes().GetEquipmentData(Bag::AddEquipmentToBag(row, 0, 0, propertiesLevel, slots)));
}

// With five grids free and `free` at 2, it adds at 5, 4 and 3, then stops at 2. A bag already that
// full is left alone.
void StateTest::FillBag(int free) {
    while (Bag::HasBagEmptyGridCount(free + 1)) AddPiece();
}

// Rewrites only the row of the task current at the call. Without `rewards`, the shipped rewards
// are removed.
void StateTest::SetMainTask(TaskRequirementType requirement, std::vector<int> parameters,
                            std::vector<TaskRewardData> rewards) {
    DRTaskMain& row = Edit(Tables().GetTaskMain(State().CurrentTaskMainID()));
    row.Requirement = requirement;
    row.RequirementParameterSet = std::move(parameters);
    row.TaskRewardResSet = std::move(rewards);
}

}  // namespace orv
