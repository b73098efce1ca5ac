#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "framework/Component.h"

namespace orv {

class Atlas;
class Template;
struct Sprite;

/// Loads the pooled items' templates and the icon atlases while game data is prepared, and keeps them for the run.
/// Fires GameAssetsIsReadyEventArgs once all have arrived.
class AssetsComponent : public Component<AssetsComponent> {
public:
    void InitAllData();

    /// The preloaded template of that full path, such as "Assets/GameMain/Items/GoldItem.xml", or null.
    const Template* GetAssets(std::string_view path) const;
    /// The icon of that name in any preloaded atlas, or null.
    const Sprite* GetSpriteAsset(std::string_view spriteName) const;

protected:
    void OnStart() override;
};

}  // namespace orv
