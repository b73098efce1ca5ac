#pragma once

#include <boost/describe/enum.hpp>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "framework/Component.h"
#include "hotfix/ILInstanceMethod.h"

namespace orv {

/// Debug loads the module together with its symbols, which name its source in error messages.
BOOST_DEFINE_ENUM_CLASS(HotFixMode, Debug, Release);

/// Loads the script module at start-up, starts its entry object and tells that what happens to the application.
class HotFixComponent : public Component<HotFixComponent> {
public:
    static constexpr char HotFixNameSpace[] = "HotFix_Project";
    static constexpr char ModuleAsset[] = "Assets/GameMain/HotFixDLL/HotFix_Project.dll.bytes";
    static constexpr char SymbolsAsset[] = "Assets/GameMain/HotFixDLL/HotFix_Project.pdb.bytes";

    /// Starts the one load, which ends in a queued UpdateHotFixStatusEventArgs. Does nothing with hot fix off.
    void InitiaHotFixConponent();
    /// Creates the entry object and runs its start method.
    void HotfixStart();
    /// Runs the entry's "ShutDown", if it has been started.
    void ShutDown();

    /// Runs a method of the entry that the game itself never drives: "OnEnable", "Start", "Update", "LateUpdate",
    /// "FixedUpdate", "OnDisable" or "OnDestroy". The three steps get their scaled and unscaled time.
    void DriveEntry(const std::string& method);
    /// Runs a script function as a routine. It yields nothing to wait a frame, or the seconds to wait.
    RoutineHandle StartScriptRoutine(const ScriptRef& function, const ScriptRef& argument);
    /// The same for a method of the entry, which can be stopped by its name.
    void StartScriptRoutine(const std::string& method, const ScriptRef& argument);
    void StopScriptRoutines(const std::string& method);
    Node& DoInstantiate(const std::string& templateAsset, Node& parent);
    void DoDestroyObject(Node& node, float delay = 0);

    void Bind(Binder& binder) override;

    /// Null until the load starts.
    std::shared_ptr<ScriptDomain> AppDoMainInstance;
    bool IsFocus = true;
    bool IsPause = false;
    bool EnableHotFix = true;
    HotFixMode Mode = HotFixMode::Debug;
    bool IsEnterHotFix = false;
    std::optional<ILInstanceMethod> OnShutDownMethod;
    std::optional<std::string> DLLBytes, PDBBytes;

protected:
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroyed() override;

private:
    void OnInitiaResourcesCallback();
    void OnLoadHotFixAssetsSucess(const std::string& assetName, const std::string& bytes);
    void OnLoadHotFixAssetsFail(const std::string& assetName, const std::string& status, const std::string& error);
    void LoadModule();
    const ILInstanceMethod* FindEntryMethod(const std::string& name) const;

    ScriptRef m_entry;
    std::map<std::string, ILInstanceMethod> m_entryMethods;
    std::multimap<std::string, RoutineHandle> m_namedRoutines;
};

}  // namespace orv
