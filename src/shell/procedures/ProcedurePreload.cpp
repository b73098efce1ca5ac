/*
 * Loads the config, the dictionary and the data tables side by side and counts the answers, which
 * come back as events. OnEnter subscribes to them before PreloadResources starts the loads, so
 * that no early answer is missed. The frame update goes on to ProcedureInitGameData once the
 * successes equal the total. A failure is never counted as a success, so the procedure then stays
 * here behind the notice.
 */
#include "shell/procedures/ProcedurePreload.h"

#include "common/MyGameEntry.h"
#include "data/AssetUtility.h"
#include "data/DataTableCacheComponent.h"
#include "data/DataTableExtension.h"
#include "engine/Containers.h"
#include "engine/Log.h"
#include "events/FlowEvents.h"
#include "framework/ConfigComponent.h"
#include "framework/DataTableComponent.h"
#include "framework/LocalizationComponent.h"
#include "shell/procedures/ProcedureInitGameData.h"

namespace orv {

// The event types of the three kinds differ in the member that holds the asset's name, so the
// caller passes member pointers and one body serves them all.
template <class Success, class Failure>
void ProcedurePreload::Follow(const char* kind, std::string Success::*loadedName, std::string Failure::*failedName) {
    Subscribe<Success>([=, this](const Success& e) {
        // PreloadResources hands `this` to each load as user data; an answer to somebody else's
        // load must not move the count.
        if (!e.UserData.Is(this)) return;
        FireQueued<PreloadResourcesProcessEventArgs>(m_totalCount, ++m_loadSuccessCount);
        Log::Info("Load {0} '{1}' OK.", kind, e.*loadedName);
    });
    Subscribe<Failure>([=, this](const Failure& e) {
        if (!e.UserData.Is(this)) return;
        Log::Error("Can not load {0} '{1}' from '{1}' with error message '{2}'.", kind, e.*failedName, e.ErrorMessage);
        // std::exchange returns the old flag, so only the first of several failures brings up the
        // notice.
        if (!std::exchange(m_failed, true)) ShowDamagedFilesNotice();
    });
}

void ProcedurePreload::OnEnter() {
    Follow("config", &LoadConfigSuccessEventArgs::ConfigAssetName, &LoadConfigFailureEventArgs::ConfigAssetName);
    Follow("data table", &LoadDataTableSuccessEventArgs::DataTableAssetName,
           &LoadDataTableFailureEventArgs::DataTableAssetName);
    Follow("dictionary", &LoadDictionarySuccessEventArgs::DictionaryAssetName,
           &LoadDictionaryFailureEventArgs::DictionaryAssetName);
    FireQueued<ShowOrHidePreloadResourcesUIFormEventArgs>(true);
    PreloadResources();
    EngineLog::Info("进入流程:ProcedurePreload");
}

void ProcedurePreload::PreloadResources() {
    const auto& tables = DataTableCacheComponent::AllDataTableNames();
    // The 2 stands for the config and the dictionary: 30 tables make a total of 32. A further load
    // started below has to be added here, or the procedure would leave too early.
    m_totalCount = Count(tables) + 2;
    m_loadSuccessCount = 0;
    m_failed = false;
    const Language language = MyGameEntry::Localization->GetLanguage();
    MyGameEntry::Config->ReadData(AssetUtility::GetConfigAsset("DefaultConfig"), this);
    MyGameEntry::Localization->ReadData(AssetUtility::GetDictionaryAsset(language, "Default"), this);
    for (const std::string& name : tables) {
        DataTableExtension::LoadDataTable(name, AssetUtility::GetDataTableAsset(name), this);
    }
}

void ProcedurePreload::OnUpdate(float, float) {
    if (m_loadSuccessCount == m_totalCount) ChangeState<ProcedureInitGameData>();
}

void ProcedurePreload::OnLeave(bool) {
    FireQueued<ShowOrHidePreloadResourcesUIFormEventArgs>(false);
    EngineLog::Info("离开流程:ProcedurePreload");
}

}  // namespace orv
