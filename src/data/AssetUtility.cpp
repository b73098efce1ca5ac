#include "data/AssetUtility.h"

#include "engine/Format.h"

namespace orv::AssetUtility {

std::string GetConfigAsset(std::string_view assetName, bool fromBytes) {
    return Format("Assets/GameMain/Configs/{0}.{1}", assetName, fromBytes ? "bytes" : "txt");
}

std::string GetDataTableAsset(std::string_view assetName, bool fromBytes) {
    return Format("Assets/GameMain/DataTables/{0}.{1}", assetName, fromBytes ? "bytes" : "txt");
}

std::string GetDictionaryAsset(Language language, std::string_view assetName, bool fromBytes) {
    return Format("Assets/GameMain/Localization/{0}/Dictionaries/{1}.{2}", language, assetName,
                  fromBytes ? "bytes" : "xml");
}

std::string GetFontAsset(std::string_view assetName) { return Format("Assets/GameMain/Fonts/{0}.ttf", assetName); }

std::string GetSceneAsset(std::string_view assetName) { return Format("Assets/GameMain/Scenes/{0}.xml", assetName); }

std::string GetMusicAsset(std::string_view assetName) { return Format("Assets/GameMain/Music/{0}.mp3", assetName); }

std::string GetSoundAsset(std::string_view assetName) { return Format("Assets/GameMain/Sound/{0}.mp3", assetName); }

std::string GetEntityAsset(std::string_view assetName) { return Format("Assets/GameMain/Entities/{0}.xml", assetName); }

std::string GetUIFormAsset(std::string_view assetName) {
    return Format("Assets/GameMain/UI/UIForms/{0}.xml", assetName);
}

std::string GetUISoundAsset(std::string_view assetName) {
    return Format("Assets/GameMain/UI/UISounds/{0}.mp3", assetName);
}

}  // namespace orv::AssetUtility
