#include "hotfix/HotFixComponent.h"

#include <sodium.h>

#include "common/MyGameEntry.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "events/FlowEvents.h"
#include "framework/BaseComponent.h"
#include "framework/ConfigFile.h"
#include "framework/Preferences.h"
#include "framework/ResourceComponent.h"
#include "hotfix/ScriptBindings.h"
#include "hotfix/ScriptCall.h"
#include "shell/MessageBoxUIForm.h"

namespace orv {
namespace {

constexpr char EntryType[] = "HotFixEntry_HotFix";
constexpr ScriptMethodSpec EntryMethods[] = {
    {"OnEnabled", 0},          {"OnStart", 0},           {"OnFrame", 2},     {"OnLateFrame", 2},
    {"OnFixedStep", 2},        {"OnDisabled", 0},        {"OnDestroyed", 0}, {"OnApplicationFocus", 1},
    {"OnApplicationPause", 1}, {"OnApplicationQuit", 0}, {"ShutDown", 0},
};

struct HotFixSettings {
    /// Of the key that signs updates, as hexadecimal digits. With none, no updated module runs.
    std::string PublicKey;
};
BOOST_DESCRIBE_STRUCT(HotFixSettings, (), (PublicKey))

/// The newest version of an updated module that has run on this machine. An older one is never run again.
constexpr char NewestModuleKey[] = "HotFix.NewestModuleVersion";
constexpr char CheckFailed[] = "The script module failed its check";

struct ModuleSignature {
    int Version = 0;
    /// Of the version line followed by the module.
    std::string_view Signed, Signature;
};

/// The file beside an updated module: the resource version that it was packed as, on a line of its own, then the
/// Ed25519 signature of that line and the module together. So a signature holds for one version only.
std::optional<ModuleSignature> ReadSignature(std::string_view text) {
    const std::size_t end = text.find('\n');
    const std::optional<int> version = end == text.npos ? std::nullopt : ParseInt(text.substr(0, end));
    if (!version || *version < 0) return std::nullopt;
    return ModuleSignature{*version, text.substr(0, end + 1), text.substr(end + 1)};
}

bool IsSigned(std::string_view content, std::string_view signature, std::string_view publicKeyHex) {
    const auto bytes = [](std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); };
    unsigned char key[crypto_sign_PUBLICKEYBYTES];
    std::size_t keySize = 0;
    return sodium_init() >= 0 && signature.size() == crypto_sign_BYTES &&
           sodium_hex2bin(key, sizeof key, publicKeyHex.data(), publicKeyHex.size(), nullptr, &keySize, nullptr) == 0 &&
           keySize == sizeof key &&
           crypto_sign_verify_detached(bytes(signature), bytes(content), content.size(), key) == 0;
}

Routine DestroyLater(Handle<Node> node, float delay) {
    co_await WaitSeconds(delay);
    if (node) node->Destroy();
}

}  // namespace

REGISTER_BEHAVIOUR(HotFixComponent);

ScriptDomain& HotFixComponent::Domain() const {
    if (!AppDoMainInstance) Fail("The script module has not been loaded.");
    return *AppDoMainInstance;
}

void HotFixComponent::InitiaHotFixConponent() {
    if (!EnableHotFix || AppDoMainInstance) return;
    AppDoMainInstance = std::make_shared<ScriptDomain>();
    RequestAsset(ModuleAsset, DLLBytes);
    if (Mode == HotFixMode::Debug) RequestAsset(SymbolsAsset, PDBBytes);
}

void HotFixComponent::RequestAsset(const std::string& assetName, std::optional<std::string>& bytes) {
    const auto onSuccess = [this, &bytes](std::string loaded) {
        bytes = std::move(loaded);
        OnLoadHotFixAssetsSucess();
    };
    const auto onFailure = [this, assetName](const std::string& error) {
        OnLoadHotFixAssetsFail(assetName, "NotExist", error);
    };
    MyGameEntry::Resource->LoadAsset(assetName, Guarded(onSuccess), Guarded(onFailure));
}

void HotFixComponent::OnLoadHotFixAssetsSucess() {
    if (!DLLBytes || (Mode == HotFixMode::Debug && !PDBBytes)) return;
    int version = InstalledModuleVersion;
    try {
        version = CheckOrigin();
    } catch (const Error& failure) {
        return OnLoadHotFixAssetsFail(ModuleAsset, "AssetError", failure.what(), CheckFailed);
    }
    try {
        LoadModule();
    } catch (const Error& failure) {
        return OnLoadHotFixAssetsFail(ModuleAsset, "AssetError", failure.what());
    }
    if (version > Preferences::Instance().GetInt(NewestModuleKey))
        Preferences::Instance().SetInt(NewestModuleKey, version);
    FireQueued<UpdateHotFixStatusEventArgs>(UpdateHotFixStatus::Success);
    if (Mode == HotFixMode::Release) {
        EngineLog::Info("加载热更新DLL程序集 {0}", Mode);
    } else {
        EngineLog::Info("加载热更新DLL程序集 {0}  {1}", Mode, !AppDoMainInstance);
    }
}

int HotFixComponent::CheckOrigin() const {
    const std::filesystem::path& package = Application::Instance().Options().PackageFolder;
    const bool isInstalled = DLLBytes == ReadFile(package / ModuleAsset);
    const auto signatureFile = Assets::Locate(std::string(ModuleAsset) + ".sig");
    const std::string text = signatureFile ? ReadFile(*signatureFile).value_or("") : "";
    const std::optional<ModuleSignature> signature = ReadSignature(text);
    const bool isSigned = signature && IsSigned(std::string(signature->Signed) + *DLLBytes, signature->Signature,
                                                ReadConfigSection<HotFixSettings>("HotFix").PublicKey);
    if (!isSigned && !isInstalled) Fail("The module is not the installed one, and has no valid signature.");
    const int version = isSigned ? signature->Version : InstalledModuleVersion;

    // Without an update the installed module is the only one there is. With one, the update may carry the installed
    // module again, and then it is held to the versions like any other.
    const auto& roots = Assets::GetRoots();
    const bool isUpdated = std::ranges::any_of(roots, [&](const auto& root) { return root != package; });
    if (isInstalled && !isUpdated) return version;
    const int newest = Preferences::Instance().GetInt(NewestModuleKey);
    if (version < newest) {
        Fail("The module is of version {0}, older than version {1}, which has run here.", version, newest);
    }
    return version;
}

void HotFixComponent::LoadModule() {
    ScriptDomain& domain = Domain();
    RegistAdaptor(domain);
    domain.LoadModule(*DLLBytes, PDBBytes ? std::string(Trim(*PDBBytes)) : HotFixNameSpace);
    // Without it the module could never start the game.
    if (!domain.FindMethod(domain.GetType(ScriptProxy::FullTypeName(EntryType)), "OnStart", 0)) {
        Fail("The script's entry has no method 'OnStart'.");
    }
    if (Mode == HotFixMode::Release) domain.InvokeStatic(ScriptProxy::FullTypeName("TestHotFix"), "TestDebug");
}

void HotFixComponent::OnLoadHotFixAssetsFail(const std::string& assetName, std::string_view status,
                                             const std::string& error, const char* advice) {
    const std::string message =
        Format("热更新HotFix资源加载失败，资源名：{0} ，资源状态：{1} ，错误消息：{2} ，用户数据：{3}", assetName,
               status, error, "");
    FireQueued(UpdateHotFixStatusEventArgs::Create(message, UpdateHotFixStatus::Failure));
    if (MessageBoxUIForm* box = MessageBoxUIForm::Find()) {
        box->AddMessageBoxDataAndShow(
            {.Title = "Update failed", .Message = advice, .Config = [] { MyGameEntry::Base->Quit(); }});
    }
    EngineLog::Error("{0}", message);
}

void HotFixComponent::HotfixStart() {
    m_entry.Attach(EntryType, ScriptProxy::Instance::Private, EntryMethods);
    m_entry.Forward("OnStart");
    IsEnterHotFix = true;
}

void HotFixComponent::OnApplicationFocus(bool focused) {
    IsFocus = focused;
    m_entry.Forward("OnApplicationFocus", focused);
}

void HotFixComponent::OnApplicationPause(bool paused) {
    IsPause = paused;
    m_entry.Forward("OnApplicationPause", paused);
}

void HotFixComponent::OnApplicationQuit() { m_entry.Forward("OnApplicationQuit"); }

void HotFixComponent::DriveEntry(const std::string& method) {
    if (method == "OnFixedStep") return m_entry.Forward(method, Time::FixedDeltaTime, Time::FixedDeltaTime);
    if (method.ends_with("Frame")) return m_entry.Forward(method, Time::DeltaTime(), Time::UnscaledDeltaTime());
    m_entry.Forward(method);
}

RoutineHandle HotFixComponent::StartScriptRoutine(const ScriptRef& function, const ScriptRef& argument) {
    return StartRoutine(RunScriptRoutine(function, argument));
}

void HotFixComponent::StartEntryRoutine(const std::string& method, const ScriptRef& argument) {
    const ScriptRef function = Domain().FindMethod(m_entry.GetInstance(), method, argument ? 1 : 0);
    if (!function) Fail("The script's entry has no routine '{0}' for these arguments.", method);
    std::erase_if(m_namedRoutines, [](const auto& named) { return !named.second.IsRunning(); });
    const RoutineHandle routine = StartRoutine(RunScriptRoutine(function, m_entry.GetInstance(), argument));
    m_namedRoutines.emplace(method, routine);
}

void HotFixComponent::StopEntryRoutines(const std::string& method) {
    for (auto& [name, routine] : m_namedRoutines) {
        if (name == method) routine.Stop();
    }
}

Node& HotFixComponent::DoInstantiate(const std::string& templateAsset, Node& parent) {
    return Instantiate(templateAsset, parent);
}

void HotFixComponent::DoDestroyObject(Node& node, std::optional<float> delay) {
    // The roots and the entry object hold the very code that is running.
    if (!node.Parent() || GetNode().IsInside(node)) Fail("'{0}' cannot be destroyed.", node.Name());
    if (!delay) return node.Destroy();
    StartRoutine(DestroyLater(&node, *delay));
}

}  // namespace orv
