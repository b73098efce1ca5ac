#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

#include "engine/Sprite.h"
#include "framework/Component.h"

namespace orv {

/// Loads the pooled items' templates and the icon atlases while game data is prepared, and keeps them for the run.
/// Fires GameAssetsIsReadyEventArgs once all have arrived; a failure is logged, and then it never does.
class AssetsComponent : public Component<AssetsComponent> {
public:
    /// The full path of a pooled item's template.
    static std::string TemplateOf(std::string_view kind);

    void InitAllData();

    /// Whether the template of that full path, such as "Assets/GameMain/Items/GoldItem.xml", has been preloaded.
    /// The engine keeps it, so Instantiate reads no file for it.
    bool GetAssets(const std::string& path) const { return AllAssetsDict.contains(path); }
    /// The icon of that name in any preloaded atlas; empty when there is none.
    Sprite GetSpriteAsset(const std::string& spriteName) const { return ValueOr(AllSprite, spriteName); }

protected:
    void OnStart() override;

private:
    void Preload(std::function<void()> load);
    void PreloadTemplate(const std::string& path);
    void PreloadAtlas(const char* name);

    std::set<std::string> AllAssetsDict;
    std::map<std::string, Sprite> AllSprite;
    int m_pendingCount = 0;
};

}  // namespace orv
