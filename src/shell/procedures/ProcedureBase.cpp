/*
 * Registers the game's procedures by name and gives them their shared notices and transitions. A
 * scene change does not name its target's type: `ChangeScene` leaves an id and a procedure name in
 * the procedures' shared data, and ProcedureChangeScene picks them up from there.
 */
#include "shell/procedures/ProcedureBase.h"

#include "common/Constant.h"
#include "common/MyGameEntry.h"
#include "events/FlowEvents.h"
#include "framework/BaseComponent.h"
#include "hotfix/HotFixComponent.h"
#include "shell/MessageBoxUIForm.h"
#include "shell/procedures/ProcedureChangeScene.h"
#include "shell/procedures/ProcedureCheckVersion.h"
#include "shell/procedures/ProcedureInitGameData.h"
#include "shell/procedures/ProcedurePreload.h"
#include "shell/procedures/ProcedureUpdateResource.h"
#include "shell/procedures/SceneProcedures.h"
#include "shell/procedures/StartUpProcedures.h"

namespace orv {
namespace {

// Used both for registering and for `ChangeScene`, so that the name stored is the name looked up.
// Every value other than Login and SelectHero, Main included, gives the main procedure, so a new
// scene needs its own case here.
const char* FullNameOf(SceneId scene) {
    switch (scene) {
        case SceneId::Login: return "GameMain.ProcedureLogin";
        case SceneId::SelectHero: return "GameMain.ProcedureSelectHero";
        default: return "GameMain.ProcedureMain";
    }
}

}  // namespace

void AddGameProcedures(ProcedureComponent& procedures) {
    procedures.AddProcedure<ProcedureLaunch>("GameMain.ProcedureLaunch");
    procedures.AddProcedure<ProcedureSplash>("GameMain.ProcedureSplash");
    procedures.AddProcedure<ProcedureCheckVersion>("GameMain.ProcedureCheckVersion");
    procedures.AddProcedure<ProcedureUpdateResource>("GameMain.ProcedureUpdateResource");
    procedures.AddProcedure<ProcedureUpdateHotFix>("GameMain.ProcedureUpdateHotFix");
    procedures.AddProcedure<ProcedureHotFixLocal>("GameMain.ProcedureHotFixLocal");
    procedures.AddProcedure<ProcedurePreload>("GameMain.ProcedurePreload");
    procedures.AddProcedure<ProcedureInitGameData>("GameMain.ProcedureInitGameData");
    procedures.AddProcedure<ProcedureChangeScene>("GameMain.ProcedureChangeScene");
    procedures.AddProcedure<ProcedureLogin>(FullNameOf(SceneId::Login));
    procedures.AddProcedure<ProcedureSelectHero>(FullNameOf(SceneId::SelectHero));
    procedures.AddProcedure<ProcedureMain>(FullNameOf(SceneId::Main));
}

// Sets only the confirm callback; the box's other fields keep their defaults.
void ProcedureBase::ShowNotice(std::string title, std::string message, std::function<void()> onConfirm) {
    MessageBoxUIForm::Instance().AddMessageBoxDataAndShow(
        {.Title = std::move(title), .Message = std::move(message), .Config = std::move(onConfirm)});
}

void ProcedureBase::ShowDamagedFilesNotice() {
    ShowNotice("Load failed", "Game files are missing or damaged, please reinstall the app", Quit);
}

// The restart is requested by an event, fired only once the player confirms.
void ProcedureBase::OfferRestart() {
    ShowNotice("Load failed", "The scene could not be loaded. Tap Confirm to restart the app",
               [] { Fire<RequestShutdownRestartEventArgs>(); });
}

void ProcedureBase::Quit() { MyGameEntry::Base->Quit(); }

void ProcedureBase::ChangeToHotFixOrPreload() {
    MyGameEntry::MyHotFix->EnableHotFix ? ChangeState<ProcedureUpdateHotFix>() : ChangeState<ProcedurePreload>();
}

// Both values must be stored before the state changes: ProcedureChangeScene reads the id as soon
// as it is entered, as an int, and the name after the scene has loaded. For SelectHero they are 2
// and "GameMain.ProcedureSelectHero".
void ProcedureBase::ChangeScene(SceneId scene) {
    MyGameEntry::Procedure->SetData(Constant::ProcedureData::NextSceneId, static_cast<int>(scene));
    MyGameEntry::Procedure->SetData(Constant::ProcedureData::NextProcedure, FullNameOf(scene));
    ChangeState<ProcedureChangeScene>();
}

}  // namespace orv
