#pragma once

#include <string>
#include <string_view>

#include "engine/Controls.h"
#include "state/ResData.h"

namespace orv {

struct EquipmentPreviewUIFormData;

/// A piece of equipment in words: icon, name, grade, and its fixed, random and inlaid attributes. A block without
/// lines is hidden with its heading. See the widget EquipmentSheet.
class EquipmentCard : public Behaviour {
public:
    /// The workshop and the popups punctuate differently.
    struct Wording {
        std::string_view BeforeQuality, RandomValue;
    };
    static constexpr Wording WorkshopWording{":", "：{0}"}, PopupWording{"：", "：+{0}"};

    /// With `next`, an arrow leads from each fixed value to that of the piece as it would become; from each random
    /// value too with `previewRandom`.
    void Show(const ResEquipmentData& piece, const Wording& wording, const ResEquipmentData* next = nullptr,
              bool previewRandom = false);
    /// A piece that does not exist yet: its random attributes are unknown, and it has every slot it may get.
    void ShowUnowned(const EquipmentPreviewUIFormData& data);
    /// For a form that shows the slots in its own way.
    void HideInlays() { ShowBlock(*m_goInlayAttributeLine, *m_txtInlayAttribute, ""); }

    BIND_MEMBERS(Behaviour, m_imgIcon, m_imgQuality, m_txtName, m_txtEquipmentMaterial, m_txtFixedAttribute,
                 m_txtRandomAttribute, m_txtInlayAttribute, m_goRandomAttributeLine, m_goInlayAttributeLine)

private:
    static void ShowBlock(Node& heading, Text& text, const std::string& lines);

    Image *m_imgIcon{}, *m_imgQuality{};
    Text *m_txtName{}, *m_txtEquipmentMaterial{};
    Text *m_txtFixedAttribute{}, *m_txtRandomAttribute{}, *m_txtInlayAttribute{};
    Node *m_goRandomAttributeLine{}, *m_goInlayAttributeLine{};
};

/// The line of the slot at `index`: what its gem gives, or the text of `emptyKey` when there is no such gem.
std::string InlaySlotLine(int index, int gemDataRowID, std::string_view emptyKey = "Empty");

}  // namespace orv
