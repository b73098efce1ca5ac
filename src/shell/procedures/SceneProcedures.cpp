/*
 * Runs the login, hero selection and game world scenes, each of which opens its form and turns
 * request events into scene changes. Login leads to the selection, the selection to the world or
 * back to login, and the world back to login. The loading panel spans these changes: the first two
 * scenes take it away when their form has opened, the world only when the hero is shown.
 */
#include "shell/procedures/SceneProcedures.h"

#include "common/MyGameEntry.h"
#include "common/UIExtension.h"
#include "data/DataTableCacheComponent.h"
#include "data/EntityData.h"
#include "data/EntityExtension.h"
#include "data/UIFormId.h"
#include "engine/Log.h"
#include "events/FlowEvents.h"
#include "events/MapEvents.h"
#include "events/ServiceEvents.h"
#include "framework/UIComponent.h"
#include "state/GameDataComponent.h"
#include "ui/UGuiForm.h"

namespace orv {

void SceneProcedure::OpenSceneForm(UIFormId id) {
    const std::optional<int> serialId = UIExtension::OpenUIForm(id);
    // The serial id ties the answer to this one form, so another form that fails to load does not
    // offer a restart.
    Subscribe<OpenUIFormFailureEventArgs>([serialId](const OpenUIFormFailureEventArgs& e) {
        if (e.SerialId == serialId) OfferRestart();
    });
}

// Subscribes before it opens the form, so that a form that is there at once still clears the
// panel. The serial id is not known at that point, which is why the form is recognised by its
// UIFormId.
void SceneProcedure::OpenBehindLoadingPanel(UIFormId id) {
    Subscribe<OpenUIFormSuccessEventArgs>([id](const OpenUIFormSuccessEventArgs& e) {
        // The cast gives null for a form of another class, and such a form leaves the panel up.
        const auto* form = dynamic_cast<const UGuiForm*>(e.UIForm.Get());
        if (form && form->MyUIFormId == id) Fire<ShowOrHideLoadingUIFormEventArgs>(false);
    });
    OpenSceneForm(id);
}

void ProcedureLogin::OnEnter() {
    Subscribe<RequestStartSelectHeroEventArgs>([this] { ChangeScene(SceneId::SelectHero); });
    Fire<RequestCheckTapLoginStatusEventArgs>();
    Fire<RequestDownLoadMailBoxEventArgs>();
    Fire<RequestDownLoadGiftEventArgs>();
    Fire<RequestDownLoadFreeAdsListEventArgs>();
    OpenBehindLoadingPanel(UIFormId::LoginUIForm);
    EngineLog::Info("进入流程:ProcedureLogin");
}

void ProcedureLogin::OnLeave(bool) { EngineLog::Info("离开流程:ProcedureLogin"); }

void ProcedureSelectHero::OnEnter() {
    Subscribe<RequestEnterGameEventArgs>([this] { LeaveFor(SceneId::Main); });
    Subscribe<RequestBackLoginEventArgs>([this] { LeaveFor(SceneId::Login); });
    OpenBehindLoadingPanel(UIFormId::SelectHeroUIForm);
    EngineLog::Info("进入流程:ProcedureSelectHero");
}

void ProcedureSelectHero::OnLeave(bool) { EngineLog::Info("离开流程:ProcedureSelectHero"); }

// The panel goes up before the change begins and stays until the next scene removes it.
void ProcedureSelectHero::LeaveFor(SceneId scene) {
    Fire<ShowOrHideLoadingUIFormEventArgs>(true);
    ChangeScene(scene);
}

void ProcedureMain::OnEnter() {
    EngineLog::Info("进入ProcedureMain流程");
    // The handlers must stand before IsEnterGameEventArgs goes out, so that a hero request raised
    // in answer to it is heard.
    Subscribe<RequestBackMainEventArgs>(&ProcedureMain::OnRequestBackMainEvent);
    Subscribe<RequestShowHeroEventArgs>(&ProcedureMain::OnRequestShowHeroEvent);
    Subscribe<ShowHeroSuccessEventArgs>(&ProcedureMain::OnShowHeroSuccessEvent);
    Fire<IsEnterGameEventArgs>();
    // Opened without the loading panel's handler, because the panel must hide the world until
    // OnShowHeroSuccessEvent.
    OpenSceneForm(UIFormId::MainUIForm);
}

void ProcedureMain::OnLeave(bool) {
    EngineLog::Info("离开ProcedureMain流程");
    Fire<ExitGameWorldEventArgs>();
}

void ProcedureMain::OnRequestShowHeroEvent() {
    // The heroes' rows follow the professions: 10001 is the soldier.
    const int typeId = 10000 + static_cast<int>(MyGameEntry::MyGameData->CurrentHeroProfession());
    const DREntity* row = MyGameEntry::MyDataTable->GetEntity(typeId);
    if (!row) return;
    // This only asks for the hero. The world counts as entered when the success event comes back,
    // and without a table row nothing is asked for.
    EntityExtension::ShowEntity(HeroBaseEntityData(EntityExtension::GenerateSerialId(), typeId, row->SpawnPosition));
}

void ProcedureMain::OnShowHeroSuccessEvent() {
    Fire<EnterGameWorldEventArgs>();
    Fire<ShowOrHideLoadingUIFormEventArgs>(false);
}

void ProcedureMain::OnRequestBackMainEvent() {
    // Both requests go out ahead of the scene change, and so before OnLeave announces that the
    // world is left.
    Fire<RequestSetAutoBattleStatusEventArgs>(false);
    Fire<RequestSaveGameDataFileEventArgs>(true, "请求返回主页事件");
    ChangeScene(SceneId::Login);
}

}  // namespace orv
