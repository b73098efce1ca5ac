/*
 * Turns a resource kind and a table row id into the texts of a card. Show takes the name and icon
 * from ItemView, and the type, description and extra info from Describe, which picks a function by
 * kind. A text that a kind leaves empty hides its label. The rows are looked up with Require,
 * except for the first of the two gem tables, where a miss is expected.
 */
#include "ui/town/popups/StackCard.h"

#include "framework/Localize.h"
#include "presentation/ItemView.h"
#include "state/Bag.h"
#include "state/Rules.h"

namespace orv {

using namespace rules;

REGISTER_BEHAVIOUR(StackCard);

namespace {

struct StackTexts {
    std::string Type{}, Description{}, Info{};
};

// Builds the language key from the enum's text and the ending _Type.
std::string KindName(auto kind) { return Localize(Format("{0}_Type", kind)); }

StackTexts DescribeGem(int dataRowID) {
    // A gem's id lies in one of two tables. One that isn't an inlay gem must be a strength gem,
    // and Require insists on that.
    if (const DRInlayGem* gem = Tables().GetInlayGemDataRow(dataRowID)) {
        const std::string bonus = Localize(ToText(gem->InlayAttribute)) + Format(":+{0}", gem->AttributePointValue);
        return {KindName(gem->Gem), Localize(gem->DescriptionLanguageKey) + "\n" + bonus};
    }
    const DRStrengthGem& gem = Require(Tables().GetStrengthGemDataRow(dataRowID));
    return {KindName(gem.Gem),
            Localize(gem.DescriptionLanguageKey, gem.SuitableStrengthLevelMin, gem.SuitableStrengthLevelMax)};
}

StackTexts DescribePotion(int dataRowID) {
    const DRPotion& row = Require(Tables().GetPotion(dataRowID));
    // Type stays empty, so a potion card has no type label. Info takes two lines: an effect of 50
    // and a cooldown of 8 end in +50 and 8s.
    return {.Description = Localize(row.DescriptionLanguageKey),
            .Info = Localize(ToText(row.Attribute)) + Format("：+{0}", row.AttributeEffectValue) + "\n" +
                    Localize("CDTime") + Format("：{0}s", row.CDTime)};
}

StackTexts DescribeGeneralRes(int dataRowID) {
    const DRGeneralRes& row = Require(Tables().GetGeneralResDataRow(dataRowID));
    // The flags say what is allowed and the keys name the ban, so a note is added where its flag
    // is false. A resource that may be sold and deleted but not stored gets just the
    // DontTakeInStoreHouse line.
    const std::pair<bool, std::string_view> notes[] = {{row.AllowSell, "DontSell"},
                                                       {row.AllowDelete, "DontDelete"},
                                                       {row.AllowTakeInStoreHouse, "DontTakeInStoreHouse"}};
    std::string description = Bag::GetGeneralResDescription(dataRowID);
    for (const auto& [allowed, key] : notes) {
        if (!allowed) description += "\n<color=#FFFF00>(" + Localize(key) + ")</color>";
    }
    return {KindName(row.ResFunction), description};
}

StackTexts Describe(ResType res, int dataRowID) {
    switch (res) {
        case ResType::Gem: return DescribeGem(dataRowID);
        case ResType::Potion: return DescribePotion(dataRowID);
        case ResType::GeneralRes: return DescribeGeneralRes(dataRowID);
        // Other kinds, equipment among them, get a card with name and icon but no further texts.
        default: return {};
    }
}

// Switching the label in both directions matters, because the same card is filled again with other
// texts.
void ShowIfAny(Text& label, const std::string& text) {
    label.SetActive(!text.empty());
    label.SetText(text);
}

}  // namespace

void StackCard::Show(ResType res, int dataRowID, const std::string& countLine) {
    const ItemView view = ItemView::Of(res, dataRowID);
    const StackTexts texts = Describe(res, dataRowID);
    view.ShowIcon(*m_imgIcon, m_iconSize);
    m_txtName->SetText(view.Name);
    m_txtDescription->SetText(texts.Description);
    ShowIfAny(*m_txtType, texts.Type);
    ShowIfAny(*m_txtInfo, texts.Info);
    ShowIfAny(*m_txtCount, countLine);
}

}  // namespace orv
