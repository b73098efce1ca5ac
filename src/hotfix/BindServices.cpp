#include "common/MyGameEntry.h"
#include "common/SoundExtension.h"
#include "data/AssetUtility.h"
#include "data/DataTableCacheComponent.h"
#include "data/EntityExtension.h"
#include "engine/Log.h"
#include "framework/BaseComponent.h"
#include "framework/DataTableComponent.h"
#include "framework/EntityComponent.h"
#include "framework/Localize.h"
#include "framework/Preferences.h"
#include "framework/SceneComponent.h"
#include "framework/SoundComponent.h"
#include "framework/UIComponent.h"
#include "framework/WebRequestComponent.h"
#include "hotfix/HotFixComponent.h"
#include "hotfix/HotFixEntity.h"
#include "hotfix/ScriptBindings.h"
#include "hotfix/ScriptCall.h"
#include "services/AdvertComponent.h"
#include "services/PrivacyUIForm.h"
#include "shell/MessageComponent.h"

namespace orv {

/// Of a row of any table, the script gets the id.
template <>
struct Script::Form<DataRow> {
    static void Push(lua_State* lua, const DataRow& row) {
        lua_newtable(lua);
        SetField(lua, "Id", row.Id);
    }
};

template <>
struct Script::Form<DRScene> {
    static void Push(lua_State* lua, const DRScene& row) {
        Form<DataRow>::Push(lua, row);
        SetField(lua, "AssetName", row.AssetName);
        SetField(lua, "BackgroundMusicId", row.BackgroundMusicId);
    }
};

namespace {

using Script::Library;
using AnswerCallback = std::function<void(int status, const std::string& body, const std::string& error)>;

Routine Exchange(WebRequest request, AnswerCallback answer) {
    const WebCall call = MyGameEntry::WebRequest->Send(request);
    co_await call.Done();
    if (answer) answer(call.Response().Status, call.Response().Body, call.Response().Error);
}

void SendForScript(WebRequest request, AnswerCallback answer) {
    // The web layer's other schemes lead to files.
    if (!request.Url.starts_with("http://") && !request.Url.starts_with("https://")) {
        Fail("A script may only ask http and https addresses.");
    }
    MyGameEntry::MyHotFix->StartRoutine(Exchange(std::move(request), std::move(answer)));
}

int ShowHotFixEntity(const std::string& typeName, const std::string& asset, const std::string& group, Vec2 position,
                     const UserData& userData) {
    HotFixEntityData data(EntityExtension::GenerateSerialId(), 0, position);
    data.HotFixEntityName = typeName;
    data.UserData = userData;
    MyGameEntry::Entity->ShowEntity({data.Id, "HotFixEntity", asset, group, data});
    return data.Id;
}

void BindFramework(lua_State* lua) {
    Library(lua, "Log")
        .Add("Info", [](const std::string& line) { EngineLog::Info("{0}", line); })
        .Add("Warning", [](const std::string& line) { EngineLog::Warning("{0}", line); })
        .Add("Error", [](const std::string& line) { EngineLog::Error("{0}", line); });
    Library(lua, "Preferences").Add("SetString", [](const std::string& key, const std::string& value) {
        Preferences::Instance().SetString(key, value);
    });
    Library(lua, "AssetUtility").Add("GetSceneAsset", [](const std::string& name) {
        return AssetUtility::GetSceneAsset(name);
    });
    Library(lua, "MyGameEntry.Base").Add("ResetNormalGameSpeed", &BaseComponent::ResetNormalGameSpeed);
    Library(lua, "MyGameEntry.Localization").Add("GetString", [](const std::string& key) { return Localize(key); });
    Library(lua, "MyGameEntry.DataTable").Add("GetScene", &DataTableComponent::GetDataRow<DRScene>);
    Library(lua, "MyGameEntry.Scene")
        .Add("LoadScene", &SceneComponent::LoadScene)
        .Add("UnloadScene", &SceneComponent::UnloadScene)
        .Add("GetLoadedSceneAssetNames", &SceneComponent::GetLoadedSceneAssetNames);
    Library(lua, "MyGameEntry.Sound")
        .Add("PlayMusic", [](int id) { return SoundExtension::PlayMusic(id); })
        .Add("PlayUISound", [](UISoundID id) { return SoundExtension::PlayUISound(id); })
        .Add("StopAllSounds", &SoundComponent::StopAllSounds);
    Library(lua, "MyGameEntry.Entity")
        .Add("ShowHotFixEntity", ShowHotFixEntity)
        .Add("HideEntity", &EntityComponent::HideEntity)
        .Add("AttachEntity",
             [](int id, int ownerId, const UserData& userData) {
                 MyGameEntry::Entity->AttachEntity(id, ownerId, {}, userData);
             })
        .Add("DetachEntity", &EntityComponent::DetachEntity)
        .Add("HideAllLoadingEntities", &EntityComponent::HideAllLoadingEntities)
        .Add("HideAllLoadedEntities", &EntityComponent::HideAllLoadedEntities);
    Library(lua, "MyGameEntry.UI")
        .Add("OpenUIForm", &UIComponent::OpenUIForm)
        .Add("CloseUIForm",
             [](int serialId, const UserData& userData) { MyGameEntry::UI->CloseUIForm(serialId, userData); });
    Library(lua, "MyGameEntry.WebRequest")
        .Add("Get", [](const std::string& url, AnswerCallback answer) { SendForScript({.Url = url}, answer); })
        .Add("Post", [](const std::string& url, const std::string& body, AnswerCallback answer) {
            SendForScript({.Url = url, .Method = WebMethod::Post, .Body = body}, answer);
        });
}

void BindGame(lua_State* lua) {
    Library(lua, "MyGameEntry.MyHotFix")
        .Add("DriveEntry", &HotFixComponent::DriveEntry)
        .Add("StartRoutine", &HotFixComponent::StartScriptRoutine)
        .Add("StopRoutine", [](RoutineHandle routine) { routine.Stop(); })
        .Add("StartEntryRoutine", &HotFixComponent::StartEntryRoutine)
        .Add("StopEntryRoutines", &HotFixComponent::StopEntryRoutines)
        .Add("DoInstantiate", &HotFixComponent::DoInstantiate)
        .Add("DoDestroyObject", &HotFixComponent::DoDestroyObject)
        .AddField<bool>(
            "IsFocus", [] { return HotFixComponent::Instance().IsFocus; },
            [](bool on) { HotFixComponent::Instance().IsFocus = on; })
        .AddField<bool>(
            "IsPause", [] { return HotFixComponent::Instance().IsPause; },
            [](bool on) { HotFixComponent::Instance().IsPause = on; })
        .AddField<bool>(
            "IsEnterHotFix", [] { return HotFixComponent::Instance().IsEnterHotFix; },
            [](bool on) { HotFixComponent::Instance().IsEnterHotFix = on; });
    Library(lua, "MyGameEntry.MyDataTable")
        .Add("IsCachedDataTableRow", &DataTableCacheComponent::IsCachedDataTableRow)
        .Add("GetDataTableAllRows", &DataTableCacheComponent::GetDataTableAllRows)
        .Add("GetDataTableRowByID", &DataTableCacheComponent::GetDataTableRowByID)
        .Add("GetMaxDataRow", &DataTableCacheComponent::GetMaxDataRow);
    Library(lua, "MyGameEntry.MyAd")
        .Add("ShowAd", &AdvertComponent::ShowAd)
        .Add("SetMute", &AdvertComponent::SetMute)
        .Add("GetCachedWatchADTimePoint", [] { return MyGameEntry::MyAd->CachedWatchADTimePoint; })
        .Add("SetCachedWatchADTimePoint", [](float time) { MyGameEntry::MyAd->CachedWatchADTimePoint = time; });
    Library(lua, "MyGameEntry.MyMessage").Add("InitAllData", &MessageComponent::InitAllData);
    Library(lua, "PrivacyUIForm").Add("AgreePrivacy", [] { return PrivacyUIForm::Instance().AgreePrivacy; });
}

}  // namespace

void BindServices(lua_State* lua) {
    BindFramework(lua);
    BindGame(lua);
}

void RegistAdaptor(ScriptDomain& domain) {
    for (const auto bind : {BindEvents, BindServices, BindKeepers, BindSceneObjects, BindAnimations})
        domain.Protect(bind);
}

}  // namespace orv
