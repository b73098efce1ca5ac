#pragma once

#include <string>
#include <string_view>

#include "framework/Language.h"

/// Turns short asset names into the full ones that engine/Assets.h finds.
namespace orv::AssetUtility {

std::string GetConfigAsset(std::string_view assetName, bool fromBytes = false);
std::string GetDataTableAsset(std::string_view assetName, bool fromBytes = false);
std::string GetDictionaryAsset(Language language, std::string_view assetName, bool fromBytes = false);
// Kept though nothing calls the font's and the sound's: each kind of asset has its name, and the text and sound
// code name their files whole.
std::string GetFontAsset(std::string_view assetName);
std::string GetSceneAsset(std::string_view assetName);
std::string GetMusicAsset(std::string_view assetName);
std::string GetSoundAsset(std::string_view assetName);
/// The name begins with the entity's group, as in "Hero/Soldier".
std::string GetEntityAsset(std::string_view assetName);
std::string GetUIFormAsset(std::string_view assetName);
std::string GetUISoundAsset(std::string_view assetName);

}  // namespace orv::AssetUtility
