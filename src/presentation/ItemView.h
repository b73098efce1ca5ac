#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "data/Enums.h"
#include "engine/controls/Image.h"

namespace orv {

/// An item's, buff's or skill's icon by its sprite name; empty when there is none.
Sprite FindIcon(const std::string& spriteName);
/// Shows the sprite with its longer side at `size`. An empty one leaves the image's size alone.
void FitIcon(Image& image, const Sprite& sprite, float size);

/// How any item looks, whatever its table. For an unknown item, all is empty.
struct ItemView {
    ResType Res{};
    int DataRowID{};
    Sprite Icon;
    /// Localized.
    std::string Name;
    /// Only equipment has one.
    std::optional<int> QualityLevel;

    /// An owned resource.
    static ItemView Of(std::int64_t resID);
    /// A table row. Gold, as a reward, has an icon and a name too.
    static ItemView Of(ResType res, int dataRowID, int qualityLevel = 0);
    static ItemView Of(RewardType reward, int dataRowID, int qualityLevel = 0);

    /// White without a quality.
    Color NameColor() const;
    std::string ColoredName() const;

    /// Equipment takes the size of its type; all else is fitted into `size`.
    void ShowIcon(Image& image, float size = 42) const;
    /// Shows a frame, usually "Common/SlotFrame", in the colour of the quality, or hides it when there is none.
    void ShowQuality(Image& frame) const;
    /// Opens the preview form of the item's kind, and answers whether it has one. The levels are for equipment.
    bool OpenPreview(int strengthenLevel = 0, int propertiesLevel = 0) const;
};

}  // namespace orv
