#pragma once

#include <boost/describe/enum.hpp>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/Binder.h"
#include "framework/Component.h"
#include "hotfix/ScriptProxy.h"

namespace orv {

/// Debug loads the module together with its symbols, which name its source in error messages.
BOOST_DEFINE_ENUM_CLASS(HotFixMode, Debug, Release);

/// Loads the script module at start-up, starts its entry object and tells that what happens to the application.
/// A module that came by an update runs only with a valid signature. See docs/scripts.md.
class HotFixComponent : public Component<HotFixComponent> {
public:
    static constexpr char HotFixNameSpace[] = "HotFix_Project";
    static constexpr char ModuleAsset[] = "Assets/GameMain/HotFixDLL/HotFix_Project.dll.bytes";
    static constexpr char SymbolsAsset[] = "Assets/GameMain/HotFixDLL/HotFix_Project.pdb.bytes";
    /// The version of the module that the package installs, unless an update signed it for another: older than any
    /// update, whose versions start at 1.
    static constexpr int InstalledModuleVersion = 0;

    /// Starts the one load, which ends in a queued UpdateHotFixStatusEventArgs. Does nothing with hot fix off.
    void InitiaHotFixConponent();
    /// Creates the entry object and runs its start method.
    void HotfixStart();
    /// Runs the entry's "ShutDown", if it has been started.
    void ShutDown() { m_entry.Forward("ShutDown"); }

    /// Throws before the load has started.
    ScriptDomain& Domain() const;

    /// Runs a method of the entry that the game itself never drives: "OnEnabled", "OnStart", "OnFrame", "OnLateFrame",
    /// "OnFixedStep", "OnDisabled" or "OnDestroyed". The three steps get their scaled and unscaled time.
    void DriveEntry(const std::string& method);
    RoutineHandle StartScriptRoutine(const ScriptRef& function, const ScriptRef& argument);
    /// Runs a method of the entry as a routine, which can then be stopped by its name.
    void StartEntryRoutine(const std::string& method, const ScriptRef& argument);
    void StopEntryRoutines(const std::string& method);
    Node& DoInstantiate(const std::string& templateAsset, Node& parent);
    void DoDestroyObject(Node& node, std::optional<float> delay);

    BIND_MEMBERS(Behaviour, EnableHotFix, Mode)

    /// Null until the load starts.
    std::shared_ptr<ScriptDomain> AppDoMainInstance;
    bool IsFocus = true;
    bool IsPause = false;
    bool EnableHotFix = true;
    HotFixMode Mode = HotFixMode::Debug;
    bool IsEnterHotFix = false;
    std::optional<std::string> DLLBytes, PDBBytes;

protected:
    void OnApplicationFocus(bool focused) override;
    // Kept though nothing calls it: hands a pause on to the script, should the platform ever send one.
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void RequestAsset(const std::string& assetName, std::optional<std::string>& bytes);
    void OnLoadHotFixAssetsSucess();
    /// `advice` is the key of what the box tells the player.
    void OnLoadHotFixAssetsFail(const std::string& assetName, std::string_view status, const std::string& error,
                                const char* advice = "Please check your network connection or reboot the app");
    void LoadModule();
    /// Throws unless the module is the installed one, or one signed for its version. While an update is in force,
    /// the version must also be no older than one that has run here. Answers the version.
    int CheckOrigin() const;

    ScriptProxy m_entry;
    std::multimap<std::string, RoutineHandle> m_namedRoutines;
};

}  // namespace orv
