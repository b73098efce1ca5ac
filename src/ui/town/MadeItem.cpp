/*
 * Shows a recipe with its product, materials and price, and requests the making of it. SetData
 * fills the entry, then the materials and the price are refreshed apart from each other, since
 * they follow different events. The make button depends on the materials alone. While the entry is
 * hidden it ignores those events, and OnEnabled catches up when it is shown again.
 */
#include "ui/town/MadeItem.h"

#include "common/Tools.h"
#include "common/UIExtension.h"
#include "data/FormData.h"
#include "data/UIFormId.h"
#include "events/BagEvents.h"
#include "events/EquipmentEvents.h"
#include "state/KnownRows.h"
#include "state/Prices.h"
#include "state/Recipes.h"
#include "ui/FormTools.h"
#include "ui/town/TownTexts.h"

namespace orv {

REGISTER_BEHAVIOUR(MadeResInfo);
REGISTER_BEHAVIOUR(MadeItem);

void MadeResInfo::OnCreated() {
    // Reads the members at the time of the tap, so a reused entry previews what it shows now.
    OnClickWithSound(*m_btnSelect, [this] { m_item.OpenPreview(m_info.StrengthenLevel, m_info.PropertiesLevel); });
}

void MadeResInfo::SetData(const MadeNeedResInfo& info) {
    m_info = info;
    m_item = ItemView::Of(info.Res, info.DataRowID, info.QualityLevel);
    m_item.ShowIcon(*m_imgIcon, m_iconSize);
    m_txtName->SetText(m_item.ColoredName());
    m_txtLevel->SetText(info.Res == ResType::Equipment ? EquipmentLevelText(info.PropertiesLevel, info.StrengthenLevel)
                                                       : "");
    // A single piece shows no count. For materials, UpdateResStatus replaces this text with needed
    // and owned.
    m_txtCount->SetText(info.Count > 1 ? TimesText(info.Count) : "");
}

bool MadeResInfo::UpdateResStatus() {
    const int owned = Recipes::CountInBag(m_info);
    // An entry with no resource never counts as enough, so while active it keeps the make button
    // locked.
    const bool enough = m_info.Res != ResType::Null && owned >= m_info.Count;
    // Needed comes first: 3 needed and 5 owned read 3/5, and with 1 owned the 1 turns red.
    m_txtCount->SetText(ToText(m_info.Count) + Format(enough ? "/{0}" : "/<color=#FF0000>{0}</color>", owned));
    m_imgIcon->SetColor(enough ? Colors::White : Colors::Grey);
    return enough;
}

void MadeItem::OnCreated() {
    OnClickWithSound(*m_btnMade, [this] { OnClickedMadeButton(); });
}

void MadeItem::OnSpawn() {
    ItemBase::OnSpawn();
    // Counting the materials searches the whole bag, which every drop changes.
    Subscribe<BagDataChangedEventArgs>([this] {
        if (IsActive()) UpdateResStatus();
    });
    Subscribe<HeroGoldCountChangedEventArgs>([this] {
        if (IsActive()) UpdateMadePriceStatus();
    });
}

void MadeItem::OnEnabled() {
    // The entry can be enabled before SetData has given it a recipe, and the price needs one.
    if (!m_recipe) return;
    UpdateResStatus();
    UpdateMadePriceStatus();
}

void MadeItem::SetData(const DRMadeConfig& recipe) {
    m_recipe = &recipe;
    m_madeResOutPutItem->SetData({recipe.OutPutRes, recipe.OutPutDataRowID, recipe.OutPutCount,
                                  recipe.OutPutQualityLevel, recipe.OutPutPropertiesLevel,
                                  recipe.OutPutStrengthenLevel});
    FillList(m_allNeedMadeResInfoSet, recipe.AllNeedResInfoSet, &MadeResInfo::SetData);
    // Symbol i stands between materials i and i + 1, so three materials show symbols 0 and 1.
    for (int i = 0; i < Count(m_allAddSymbol); ++i)
        m_allAddSymbol[i]->SetActive(HasIndex(recipe.AllNeedResInfoSet, i + 1));
    UpdateResStatus();
    UpdateMadePriceStatus();
}

void MadeItem::UpdateResStatus() {
    bool allEnough = true;
    for (MadeResInfo* material : m_allNeedMadeResInfoSet) {
        // Entries switched off may still hold an earlier recipe's material and must not count.
        // Testing the node's own switch keeps the result right while the whole recipe is hidden.
        // With &= every material is refreshed, even after one has fallen short.
        if (material->GetNode().IsActiveSelf()) allEnough &= material->UpdateResStatus();
    }
    m_btnMade->SetInteractable(allEnough);
}

// Needs a recipe, so it must not run before SetData.
void MadeItem::UpdateMadePriceStatus() { m_txtPrice->SetText(GoldPriceText(Prices::Recipe(*m_recipe))); }

void MadeItem::OnClickedMadeButton() const {
    // The entry may show another recipe by the time the dialog is answered.
    const auto make = [id = m_recipe->Id] { Fire<RequestMadeResEventArgs>(id); };
    // Only equipment asks for confirmation; anything else is requested at once.
    if (m_recipe->OutPutRes != ResType::Equipment) return make();

    // The dialog gets the price as finished text, so it does not follow later changes.
    const std::string price =
        ColorTool::Tint(ExtendTool::GetFormatNumber(Prices::Recipe(*m_recipe)), KnownRows::HasGold);
    UIExtension::OpenUIForm(UIFormId::MessageUIForm, MessageUIFormData{.Title = Localize("MadeRes_Title"),
                                                                       .Content = Localize("MadeRes_Content", price),
                                                                       .DOnConfirmCallBack = make});
}

}  // namespace orv
