/*
 * Gathers what the interface shows of an item, its icon, name and quality, from a resource id, a
 * resource type or a reward, and then draws it or opens its preview. The other two forms of Of
 * lead to the one that takes a ResType, except for gold, which is filled in directly.
 */
#include "presentation/ItemView.h"

#include "common/MyGameEntry.h"
#include "common/Tools.h"
#include "common/UIExtension.h"
#include "data/DataTableCacheComponent.h"
#include "data/FormData.h"
#include "data/UIFormId.h"
#include "framework/Localize.h"
#include "shell/AssetsComponent.h"
#include "shell/GameManagerComponent.h"
#include "state/ResComponent.h"

namespace orv {

Sprite FindIcon(const std::string& spriteName) { return MyGameEntry::MyAssets->GetSpriteAsset(spriteName); }

void FitIcon(Image& image, const Sprite& sprite, float size) {
    image.SetSprite(sprite);
    // An empty sprite has no size to scale by, so the node keeps the size it had.
    if (!sprite) return;
    Node& node = image.GetNode();
    node.Hints.autoWidth = node.Hints.autoHeight = false;
    // The longer side becomes `size` and the proportions stay: a 64 by 32 sprite with size 48
    // becomes 48 by 24.
    node.SetSize(sprite.Size() * (size / std::max(sprite.Size().x, sprite.Size().y)));
}

ItemView ItemView::Of(std::int64_t resID) {
    ResComponent& registry = *MyGameEntry::MyRes;
    const ResEquipmentData* piece = registry.GetEquipmentData(resID);
    // The 0 for a resource that is not equipment goes no further, since the overload below uses
    // the level for equipment only.
    return Of(registry.GetResType(resID), registry.GetDataRowID(resID), piece ? piece->QualityLevel : 0);
}

ItemView ItemView::Of(ResType res, int dataRowID, int qualityLevel) {
    const std::optional<ItemInfo> info = ResComponent::GetItemInfo(res, dataRowID);
    if (!info) return {};
    ItemView view{res, dataRowID, FindIcon(info->IconName), Localize(info->NameLanguageKey)};
    // Left unset for other kinds, which is how NameColor and ShowQuality tell "no quality" from
    // level 0.
    if (res == ResType::Equipment) view.QualityLevel = qualityLevel;
    return view;
}

ItemView ItemView::Of(RewardType reward, int dataRowID, int qualityLevel) {
    switch (reward) {
        case RewardType::Gold: return {.Icon = Sprite::Load("Common/IconGold"), .Name = Localize("Gold")};
        case RewardType::Equipment: return Of(ResType::Equipment, dataRowID, qualityLevel);
        case RewardType::InlayGem:
        // Both gem rewards lead to the same resource type, and without a quality level.
        case RewardType::StrengthGem: return Of(ResType::Gem, dataRowID);
        case RewardType::Potion: return Of(ResType::Potion, dataRowID);
        case RewardType::GeneralRes: return Of(ResType::GeneralRes, dataRowID);
        default: return {};
    }
}

Color ItemView::NameColor() const {
    return QualityLevel ? GameManagerComponent::GetEquipmentQualityColor(*QualityLevel) : Colors::White;
}

std::string ItemView::ColoredName() const { return ColorTool::Tint(Name, NameColor()); }

void ItemView::ShowIcon(Image& image, float size) const {
    if (Res == ResType::Equipment) {
        // Equipment ignores the caller's size and takes the one for its type. DataRowID must name
        // a row of the equipment table, as the result is used unchecked.
        size = GameManagerComponent::GetEquipmentIconSize(MyGameEntry::MyDataTable->GetEquipment(DataRowID)->Type);
    }
    FitIcon(image, Icon, size);
}

void ItemView::ShowQuality(Image& frame) const {
    frame.SetActive(QualityLevel.has_value());
    if (!QualityLevel) return;
    // The picture is see-through inside already. At full strength the colours glare, and violet sinks into the panel.
    constexpr float Paleness = 0.3f;
    // The table's own transparency is replaced by full opacity before the colour is mixed with
    // white. With Paleness at 0.3, a channel of 0.5 becomes 0.65.
    const Color quality = GameManagerComponent::GetEquipmentQualityBackGroundColor(*QualityLevel).WithAlpha(1);
    frame.SetColor(Lerp(quality, Colors::White, Paleness));
}

// Answers whether the kind has a preview. The two levels reach only the equipment form; the other
// forms need nothing but the row.
bool ItemView::OpenPreview(int strengthenLevel, int propertiesLevel) const {
    using UIExtension::OpenUIForm;
    switch (Res) {
        case ResType::Equipment:
            OpenUIForm(UIFormId::EquipmentPreviewUIForm, EquipmentPreviewUIFormData{DataRowID, QualityLevel.value_or(0),
                                                                                    strengthenLevel, propertiesLevel});
            break;
        case ResType::Gem: OpenUIForm(UIFormId::GemPreviewUIForm, GemPreviewUIFormData{DataRowID}); break;
        case ResType::Potion: OpenUIForm(UIFormId::PotionPreviewUIForm, PotionPreviewUIFormData{DataRowID}); break;
        case ResType::GeneralRes:
            OpenUIForm(UIFormId::GeneralResPreviewUIForm, GeneralResPreviewUIFormData{DataRowID});
            break;
        case ResType::Null: return false;
    }
    return true;
}

}  // namespace orv
