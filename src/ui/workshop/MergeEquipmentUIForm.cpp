/*
 * Holds two pieces that must match, shows both with the price of merging them, and requests the
 * merge. The two ids are the whole state, with 0 for an empty side, and the pieces are looked up
 * again at each redraw. TakeIn fills a side after checking the match, TakeDown empties one, and
 * both then redraw and renew the bag's marks. Before a redraw or a take-in, ids of pieces that are
 * neither in the bag nor worn are dropped.
 */
#include "common/Notices.h"
#include "common/SoundExtension.h"
#include "events/EquipmentEvents.h"
#include "events/WorkshopEvents.h"
#include "state/Bag.h"
#include "state/Equipment.h"
#include "state/Prices.h"
#include "state/Rules.h"
#include "ui/FormTools.h"
#include "ui/workshop/WorkshopForm.h"

namespace orv {

using namespace rules;

namespace {

using MergeEquipmentInfoItemUIForm = EquipmentCard;

/// The key of the tip that says why two pieces do not go together; none when they do.
std::optional<std::string_view> FindMismatch(const ResEquipmentData& a, const ResEquipmentData& b) {
    // The checks run in this order and the first difference decides the tip. Pieces that differ in
    // both type and quality are reported as different types.
    if (a.DataRowId != b.DataRowId) return "Please put in the same type of equipment";
    if (a.QualityLevel != b.QualityLevel) return "Please add the same quality of equipment";
    if (a.PropertiesLevel() != b.PropertiesLevel()) return "Please put in the equipment with the same attribute level";
    return std::nullopt;
}

void ShowSide(std::int64_t resID, MergeEquipmentInfoItemUIForm& item, Button& takeDown, Text& emptyTip) {
    // An id without a piece, such as the 0 of an empty side, leads to the empty tip in place of
    // the card and its button.
    const ResEquipmentData* piece = Registry().GetEquipmentData(resID);
    item.SetActive(piece);
    takeDown.SetActive(piece);
    emptyTip.SetActive(!piece);
    if (piece) item.Show(*piece, EquipmentCard::WorkshopWording);
}

}  // namespace

/// Merges two like pieces: the left one gains a random attribute, and the right one is used up.
class MergeEquipmentUIForm : public WorkshopForm {
    BIND_MEMBERS(WorkshopForm, m_btnLeftTakeDown, m_btnRightTakeDown, m_btnMerge, m_left, m_right, m_txtEmptyTipLeft,
                 m_txtEmptyTipRight, m_txtConsume, m_goConsume)

    void OnInit(const UserData& userData) override {
        WorkshopForm::OnInit(userData);
        // TakeDown gets the member itself by reference, so setting it to 0 empties that side of
        // the form.
        m_btnLeftTakeDown->Clicked.Add([this] { TakeDown(m_leftEquipmentResID); });
        m_btnRightTakeDown->Clicked.Add([this] { TakeDown(m_rightEquipmentResID); });
        OnClickWithSound(*m_btnMerge, [this] { OnClickedMergeButton(); });
    }

    void Begin(const UserData&) override {
        Subscribe(&MergeEquipmentUIForm::OnMergeEquipmentSuccessEvent);
        Subscribe(&MergeEquipmentUIForm::OnHeroEquipEquipmentSuccessEvent);
        Subscribe<MergeEquipmentFailEventArgs>(&WorkshopForm::UpdateUIData);
        // The ids are reset for each opening. OnOpen draws the form right after Begin, so no
        // refresh is needed here.
        m_leftEquipmentResID = m_rightEquipmentResID = 0;
    }

    void TakeIn(std::int64_t resID) override {
        // Stale ids go first; otherwise a piece that has left could occupy a side or be compared
        // with the new one.
        CheckEquipmenntResID();
        const ResEquipmentData* piece = Registry().GetEquipmentData(resID);
        if (!piece) return;
        if (resID == m_leftEquipmentResID || resID == m_rightEquipmentResID)
            return ShowTip("Do not repeat the addition");

        // The left side is filled first. With left empty and right 7, a new piece is compared with
        // 7 and goes left. With left 5 and right 7, it is compared with 5 and replaces 7. With
        // both empty there is nothing to compare.
        const bool hasLeft = m_leftEquipmentResID > 0;
        if (const auto* other = Registry().GetEquipmentData(hasLeft ? m_leftEquipmentResID : m_rightEquipmentResID)) {
            if (const auto mismatch = FindMismatch(*piece, *other)) return ShowTip(*mismatch);
        }
        (hasLeft ? m_rightEquipmentResID : m_leftEquipmentResID) = resID;
        UpdateUIData();
        // Follows the redraw, which may have emptied a side, so the marks match what is shown.
        MarkInBag({m_leftEquipmentResID, m_rightEquipmentResID});
    }

    void TakeDown(std::int64_t& side) {
        side = 0;
        UpdateUIData();
        SoundExtension::PlayUISound(UISoundID::ButtonClick);
        MarkInBag({m_leftEquipmentResID, m_rightEquipmentResID});
    }

    /// Drops a piece that has left the bag and the body.
    void CheckEquipmenntResID() {
        for (std::int64_t* side : {&m_leftEquipmentResID, &m_rightEquipmentResID}) {
            // Being worn is enough to keep a piece on its side; both tests must fail before it is
            // dropped.
            if (!Bag::HasResInHeroBag(*side) && !Equipment::HasEquipmentOnHeroBody(*side)) *side = 0;
        }
    }

    bool HasPair() const { return m_leftEquipmentResID > 0 && m_rightEquipmentResID > 0; }

    void UpdateUIData() override {
        // Must precede the drawing: HasPair looks at the ids alone, while the price below requires
        // the left piece to exist.
        CheckEquipmenntResID();
        ShowSide(m_leftEquipmentResID, *m_left, *m_btnLeftTakeDown, *m_txtEmptyTipLeft);
        ShowSide(m_rightEquipmentResID, *m_right, *m_btnRightTakeDown, *m_txtEmptyTipRight);
        m_btnMerge->SetActive(HasPair());
        m_goConsume->SetActive(HasPair());
        if (HasPair())
            ShowGold(*m_txtConsume, Prices::Merge(Require(Registry().GetEquipmentData(m_leftEquipmentResID))));
    }

    void OnClickedMergeButton() {
        if (HasPair()) Fire<RequestMergeEquipmentEventArgs>(m_leftEquipmentResID, m_rightEquipmentResID);
        UpdateUIData();
    }

    void OnMergeEquipmentSuccessEvent(const MergeEquipmentSuccessEventArgs&) {
        // The sides are not cleared by hand. The redraw drops a piece that the merge used up and
        // keeps the one that remains, with its new values.
        UpdateUIData();
        SoundExtension::PlayUISound(UISoundID::MergeEquipment);
    }

    void OnHeroEquipEquipmentSuccessEvent(const HeroEquipEquipmentSuccessEventArgs& e) {
        // CheckEquipmenntResID would keep a piece that is now worn, so a piece put on while it
        // waits here is taken down by its id. Other pieces change nothing.
        if (e.ResID == m_leftEquipmentResID) {
            TakeDown(m_leftEquipmentResID);
        } else if (e.ResID == m_rightEquipmentResID) {
            TakeDown(m_rightEquipmentResID);
        }
    }

    Button *m_btnLeftTakeDown{}, *m_btnRightTakeDown{}, *m_btnMerge{};
    MergeEquipmentInfoItemUIForm *m_left{}, *m_right{};
    Text *m_txtEmptyTipLeft{}, *m_txtEmptyTipRight{}, *m_txtConsume{};
    Node* m_goConsume{};
    std::int64_t m_leftEquipmentResID{}, m_rightEquipmentResID{};
};

REGISTER_BEHAVIOUR(MergeEquipmentUIForm);

}  // namespace orv
