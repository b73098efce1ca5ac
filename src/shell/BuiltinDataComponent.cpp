/*
 * Reads the build information and the built-in dictionary straight from the package folder. A
 * missing file and an empty one look the same to both methods, which log it and return, so
 * start-up goes on without that data.
 */
#include "shell/BuiltinDataComponent.h"

#include "common/MyGameEntry.h"
#include "data/AssetUtility.h"
#include "engine/Assets.h"
#include "engine/Binder.h"
#include "engine/Log.h"
#include "framework/ConfigFile.h"
#include "framework/LocalizationComponent.h"

namespace orv {
namespace {

/// Empty when it is missing.
std::string ReadFromPackage(const std::string& assetName) {
    return ReadFile(Application::Instance().Options().PackageFolder / assetName).value_or("");
}

}  // namespace

REGISTER_BEHAVIOUR(BuiltinDataComponent);

void BuiltinDataComponent::InitBuildInfo() {
    const std::string text = ReadFromPackage("Assets/GameMain/Configs/BuildInfo.json");
    if (text.empty()) return Log::Info("Build info can not be found or empty.");
    m_BuildInfo = TryFromJson<BuildInfo>(text);
    if (!m_BuildInfo) return Log::Warning("Parse build info failure.");
    // Reached only with parsed information, since the value is dereferenced here; a failed parse
    // has left m_BuildInfo empty.
    m_BuildInfo = ReadConfigSection("BuildInfo", *m_BuildInfo);
}

// The file is chosen by the language set at the time of the call, so the language must be settled
// first.
void BuiltinDataComponent::InitDefaultDictionary() {
    LocalizationComponent& localization = *MyGameEntry::Localization;
    const std::string text = ReadFromPackage(AssetUtility::GetDictionaryAsset(localization.GetLanguage(), "Builtin"));
    if (text.empty()) return Log::Info("Default dictionary can not be found or empty.");
    if (!localization.ParseData(text)) Log::Warning("Parse default dictionary failure.");
}

}  // namespace orv
