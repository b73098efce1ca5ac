/*
 * Clears away the running scene, starts loading the next one and waits for the load events.
 * Success starts the new scene's objects and music and hands over to the procedure named in the
 * shared data; a failed load, or an id without a table row, ends in the offer to restart. The
 * procedure passes itself as user data with the load, and each handler ignores events that carry
 * anything else.
 */
#include "shell/procedures/ProcedureChangeScene.h"

#include "common/Constant.h"
#include "common/MyGameEntry.h"
#include "common/SoundExtension.h"
#include "data/AssetRows.h"
#include "data/AssetUtility.h"
#include "engine/Log.h"
#include "events/FlowEvents.h"
#include "events/MapEvents.h"
#include "framework/BaseComponent.h"
#include "framework/DataTableComponent.h"
#include "framework/EntityComponent.h"
#include "framework/SceneComponent.h"
#include "framework/SoundComponent.h"
#include "framework/UIComponent.h"
#include "shell/procedures/SceneProcedures.h"

namespace orv {
namespace {

// The scene's objects are told to end first, while their forms, sounds and entities are still
// there. The scenes themselves are unloaded after all of these.
void TearDownScene() {
    Fire<RequestEndSceneObjectBehaviourEventArgs>();
    MyGameEntry::UI->CloseAllLoadedUIForms();
    MyGameEntry::UI->CloseAllLoadingUIForms();
    MyGameEntry::Sound->StopAllSounds();
    MyGameEntry::Entity->HideAllLoadingEntities();
    MyGameEntry::Entity->HideAllLoadedEntities();
    Fire<RequestUnspawnAllObjectPoolEventArgs>();
    for (const std::string& name : MyGameEntry::Scene->GetLoadedSceneAssetNames())
        MyGameEntry::Scene->UnloadScene(name);
    // Otherwise a changed game speed would carry over into the next scene.
    MyGameEntry::Base->ResetNormalGameSpeed();
}

}  // namespace

void ProcedureChangeScene::OnEnter() {
    Subscribe(&ProcedureChangeScene::OnLoadSceneSuccess);
    Subscribe(&ProcedureChangeScene::OnLoadSceneFailure);
    Subscribe(&ProcedureChangeScene::OnLoadSceneUpdate);
    TearDownScene();

    // A missing id becomes 0, which is no SceneId, as those start at 1.
    const int sceneId = MyGameEntry::Procedure->GetData<int>(Constant::ProcedureData::NextSceneId).value_or(0);
    const DRScene* row = MyGameEntry::DataTable->GetDataRow<DRScene>(sceneId);
    // The old scene is already gone by now, so there is nothing to go back to.
    if (!row) {
        Log::Warning("Can not load scene '{0}' from data table.", sceneId);
        return OfferRestart();
    }
    // Kept in a member because the music starts only in the success handler.
    m_BackgroundMusicId = row->BackgroundMusicId;
    MyGameEntry::Scene->LoadScene(AssetUtility::GetSceneAsset(row->AssetName), this);
    EngineLog::Info("进入流程:ProcedureChangeScene");
}

void ProcedureChangeScene::OnLeave(bool) { EngineLog::Info("离开流程:ProcedureChangeScene"); }

void ProcedureChangeScene::OnLoadSceneSuccess(const LoadSceneSuccessEventArgs& e) {
    if (!e.UserData.Is(this)) return;
    Log::Info("Load scene '{0}' OK.", e.SceneAssetName);
    Fire<RequestWillStartSceneObjectBehaviourEventArgs>();
    Fire<RequestStartSceneObjectBehaviourEventArgs>();
    // A row without a positive music id leaves the choice to whoever answers the map music event.
    if (m_BackgroundMusicId > 0) {
        SoundExtension::PlayMusic(m_BackgroundMusicId);
    } else {
        Fire<RequestPlayMapMusicEventArgs>();
    }

    ProcedureComponent& procedures = *MyGameEntry::Procedure;
    const auto name = procedures.GetData<std::string>(Constant::ProcedureData::NextProcedure);
    Procedure* next = procedures.FindProcedure(name.value_or(""));
    if (!next) return EngineLog::Error("nextProcedureType 为 null");
    // Being registered is not enough: "GameMain.ProcedureChangeScene" would be found, but it is no
    // SceneProcedure and is turned down.
    if (!dynamic_cast<SceneProcedure*>(next)) return EngineLog::Error("nextProcedureType 类型未知");
    procedures.ChangeState(*next);
}

void ProcedureChangeScene::OnLoadSceneFailure(const LoadSceneFailureEventArgs& e) {
    if (!e.UserData.Is(this)) return;
    Log::Error("Load scene '{0}' failure, error message '{1}'.", e.SceneAssetName, e.ErrorMessage);
    OfferRestart();
}

void ProcedureChangeScene::OnLoadSceneUpdate(const LoadSceneUpdateEventArgs& e) {
    if (!e.UserData.Is(this)) return;
    Log::Info("Load scene '{0}' update, progress '{1}'.", e.SceneAssetName, FormatFixed(e.Progress * 100, 2) + "%");
}

}  // namespace orv
