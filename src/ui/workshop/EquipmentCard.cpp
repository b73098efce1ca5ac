/*
 * Draws the card of one piece of equipment: icon, name, material, fixed and random attributes, and
 * gem slots. Show builds each block as text from the piece, and a second piece, when given, adds
 * its values after an arrow. ShowUnowned makes up a temporary piece from preview data, runs it
 * through Show, and then replaces the random attributes with placeholders.
 */
#include "ui/workshop/EquipmentCard.h"

#include "data/FormData.h"
#include "framework/Localize.h"
#include "presentation/ItemView.h"
#include "state/HeroValues.h"
#include "state/Rules.h"
#include "ui/town/TownTexts.h"

namespace orv {

using namespace rules;

REGISTER_BEHAVIOUR(EquipmentCard);

namespace {

using enum ObjectAttributeType;

// The order here is the order of the lines on the card.
constexpr ObjectAttributeType FixedAttributes[] = {Attack, Defend,    HitRatio, DodgeRatio, CriticalRatio,
                                                   Hp,     HpRecover, Mp,       MpRecover};

std::string NameLine(const ResEquipmentData& piece, std::string_view beforeQuality) {
    std::string line = Localize(RowOf(piece).NameLanguageKey);
    line += EquipmentLevelText(piece.PropertiesLevel(), piece.StrengthenLevel);
    line += beforeQuality;
    return line + Localize(Format("QualityLevel_{0}", piece.QualityLevel));
}

std::string MaterialLine(const ResEquipmentData& piece) {
    const DREquipment& row = RowOf(piece);
    return ToText(row.GradeLevel) + Localize("EquipmentGrade") + "·" + Localize(ToText(row.EquipmentMaterial)) +
           HeroValues::GetRichTextEquipmentStarCount(piece.StarLevel, piece.StarCount);
}

// The three ratings keep their fraction; the other attributes are shown as whole numbers.
std::string FixedValue(const ResEquipmentData& piece, ObjectAttributeType attribute, float base) {
    const float value = HeroValues::GetEquipmentFixedPropertiesValue(base, piece.QualityLevel, piece.StrengthenLevel,
                                                                     attribute, piece.StarLevel, piece.StarCount);
    const bool isRating = attribute == HitRatio || attribute == DodgeRatio || attribute == CriticalRatio;
    return isRating ? ToText(value) : ToText(ToInt(value));
}

std::string FixedLines(const ResEquipmentData& piece, const ResEquipmentData* next) {
    std::vector<std::string> lines;
    for (const ObjectAttributeType attribute : FixedAttributes) {
        // The base comes from the row of the current piece and serves the preview too, so next
        // must be the same equipment at another level, quality or star count.
        const float base = ValueOr(RowOf(piece).AttributeSet, attribute);
        // Attributes that the row lacks or sets to 0 get no line.
        if (base <= 0) continue;
        lines.push_back(Localize(ToText(attribute)) + Format("：{0}", FixedValue(piece, attribute, base)));
        // Extends the line just added, so 10 becoming 12 ends in "10->12".
        if (next) lines.back() += "->" + FixedValue(*next, attribute, base);
    }
    return Join(lines, "\n");
}

float RandomValue(const ResEquipmentData& piece, const RandomAttributeData& entry) {
    return HeroValues::GetEquipmentRandomPropertiesValue(entry.Value, entry.Attribute, piece.StarLevel,
                                                         piece.StarCount);
}

// The pattern comes from the card's wording and formats only the current value. The entries are
// read from the current piece; next contributes just its stars, so an attribute that only next has
// would not appear.
std::string RandomLines(const ResEquipmentData& piece, std::string_view pattern, const ResEquipmentData* next) {
    std::vector<std::string> lines;
    for (const RandomAttributeData& entry : piece.RandomAttribute) {
        if (entry.Value <= 0) continue;
        lines.push_back(Localize(ToText(entry.Attribute)) + Format(pattern, RandomValue(piece, entry)));
        if (next) lines.back() += "->" + ToText(RandomValue(*next, entry));
    }
    return Join(lines, "\n");
}

std::string InlayLines(const ResEquipmentData& piece) {
    std::vector<std::string> lines;
    // The number of lines so far is the zero-based index of the slot, as it is taken before the
    // new line is added. Empty slots get a line too, which keeps the numbering in step.
    for (const int gem : piece.InlayAttribute) lines.push_back(InlaySlotLine(Count(lines), gem));
    return Join(lines, "\n");
}

}  // namespace

std::string InlaySlotLine(int index, int gemDataRowID, std::string_view emptyKey) {
    // Slots count from 0 in the data and from 1 on the card.
    const std::string label = Localize("Slot") + Format("{0}：", index + 1);
    const DRInlayGem* gem = Tables().GetInlayGemDataRow(gemDataRowID);
    // An ID without a gem row means an empty slot, and the caller's key decides the wording.
    if (!gem) return label + Localize(emptyKey);
    return label + Localize(ToText(gem->InlayAttribute)) + Format(" +{0}", gem->AttributePointValue);
}

void EquipmentCard::Show(const ResEquipmentData& piece, const Wording& wording, const ResEquipmentData* next,
                         bool previewRandom) {
    const ItemView view = ItemView::Of(ResType::Equipment, piece.DataRowId, piece.QualityLevel);
    view.ShowIcon(*m_imgIcon);
    view.ShowQuality(*m_imgQuality);
    m_txtName->SetText(NameLine(piece, wording.BeforeQuality));
    m_txtName->SetColor(view.NameColor());

    // The material line turns red when the current hero cannot wear this material.
    const bool wearable = Contains(State().CurrentHeroEquipmentMaterial(), RowOf(piece).EquipmentMaterial);
    m_txtEquipmentMaterial->SetText(MaterialLine(piece));
    m_txtEquipmentMaterial->SetColor(wearable ? Colors::White : Colors::Red);

    m_txtFixedAttribute->SetText(FixedLines(piece, next));
    ShowBlock(*m_goRandomAttributeLine, *m_txtRandomAttribute,
              RandomLines(piece, wording.RandomValue, previewRandom ? next : nullptr));
    ShowBlock(*m_goInlayAttributeLine, *m_txtInlayAttribute, InlayLines(piece));
}

void EquipmentCard::ShowUnowned(const EquipmentPreviewUIFormData& data) {
    ResEquipmentData piece;
    piece.DataRowId = data.DataRowID;
    piece.QualityLevel = data.QualityLevel;
    piece.StrengthenLevel = data.StrengthenLevel;
    // A negative level has to be raised to 0 first: resize takes an unsigned size, so -1 would ask
    // for an enormous list.
    piece.RandomAttribute.resize(std::max(data.PropertiesLevel, 0));
    // Needs DataRowId to be set already, as RowOf finds the row through it. Every slot the
    // equipment can have is listed.
    piece.InlayAttribute.resize(RowOf(piece).MaxInlaySlotCount);
    Show(piece, PopupWording);

    const std::vector<std::string> unknown(piece.RandomAttribute.size(), "???");
    ShowBlock(*m_goRandomAttributeLine, *m_txtRandomAttribute, Join(unknown, "\n"));
}

// Empty text hides the heading along with the block, so no heading stands over nothing.
void EquipmentCard::ShowBlock(Node& heading, Text& text, const std::string& lines) {
    heading.SetActive(!lines.empty());
    text.SetActive(!lines.empty());
    text.SetText(lines);
}

}  // namespace orv
