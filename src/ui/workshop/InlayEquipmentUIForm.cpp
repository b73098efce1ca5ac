/*
 * Lets the player pick gems for the slots of one piece and sends them all in one request. Pending
 * gems are kept by slot, apart from the inlaid ones, which are read from the piece. After each
 * change a redraw derives the slot rows, the summed price and the confirm button from that map. A
 * gem arrives by event and goes to the selected slot, so a selection must exist first; TakeIn
 * selects slot 0 when there is one.
 */
#include <ranges>

#include "common/Notices.h"
#include "common/SoundExtension.h"
#include "events/EquipmentEvents.h"
#include "events/WorkshopEvents.h"
#include "presentation/ItemView.h"
#include "state/Bag.h"
#include "state/Prices.h"
#include "state/Rules.h"
#include "ui/FormTools.h"
#include "ui/workshop/WorkshopForm.h"

namespace orv {

using namespace rules;

/// One inlay slot of the piece, with the gem that is in it or is about to be.
class InlaySlotItem : public Behaviour {
public:
    std::function<void()> m_DOnSelectCallBack, m_DOnClearCallBack;

    /// Both are gem rows; 0 for none.
    void SetData(int index, int inlaid, int pending) {
        // A pending gem hides the inlaid one. With inlaid 12 and pending 15 the row shows 15, the
        // replace note and the clear button; with pending 0 it shows 12 and neither of the others.
        const int shown = pending > 0 ? pending : inlaid;
        m_imgIcon->SetActive(shown > 0);
        if (shown > 0) ItemView::Of(ResType::Gem, shown).ShowIcon(*m_imgIcon);
        m_btnClear->SetActive(pending > 0);

        std::string line = InlaySlotLine(index, shown, "EmptyInlayGemTip");
        if (pending > 0 && inlaid > 0) line += "  (" + Localize("Replace") + ")";
        m_txtName->SetText(line);
    }

    void SetSelected(bool selected) {
        m_goOn->SetActive(selected);
        m_goOff->SetActive(!selected);
    }

    BIND_MEMBERS(Behaviour, m_btnSelect, m_btnClear, m_goOn, m_goOff, m_imgIcon, m_txtName)

private:
    void OnCreated() override {
        // The callbacks are called without a test, and an empty std::function throws, so the form
        // must assign both before a click can arrive.
        m_btnSelect->Clicked.Add([this] { m_DOnSelectCallBack(); });
        m_btnClear->Clicked.Add([this] { m_DOnClearCallBack(); });
    }

    Button *m_btnSelect{}, *m_btnClear{};
    Node *m_goOn{}, *m_goOff{};
    Image* m_imgIcon{};
    Text* m_txtName{};
};

REGISTER_BEHAVIOUR(InlaySlotItem);

/// Collects a gem from the bag for any of the piece's slots, and has them all set for their summed price.
class InlayEquipmentUIForm : public SingleSlotForm {
    BIND_MEMBERS(SingleSlotForm, m_processResSet, m_goNoSlotTip)

    void OnInit(const UserData& userData) override {
        SingleSlotForm::OnInit(userData);
        for (int slot = 0; slot < Count(m_processResSet); ++slot) {
            // `slot` is captured by value, so each row keeps its own index after the loop has
            // ended.
            m_processResSet[slot]->m_DOnSelectCallBack = [this, slot] { OnSelectedInlaySlotCallBack(slot); };
            m_processResSet[slot]->m_DOnClearCallBack = [this, slot] { OnClearInlaySlotCallBack(slot); };
        }
    }

    void Begin(const UserData& userData) override {
        SingleSlotForm::Begin(userData);
        Subscribe(&InlayEquipmentUIForm::OnAddInlayGemToInlaySlotEvent);
        Subscribe(&InlayEquipmentUIForm::OnInlayEquipmentSuccessEvent);
        // These events only redraw. After a failed request the pending gems therefore stay for
        // another try.
        Subscribe<InlayEquipmentFailEventArgs, AddSlotEquipmentSuccessEventArgs>(&WorkshopForm::UpdateUIData);
    }

    void SetPiece(std::int64_t equipmentResID) override {
        SingleSlotForm::SetPiece(equipmentResID);
        // Selection and pending gems belong to one piece, so they go whenever the piece changes.
        // The base class also comes through here when the form opens and when the piece is taken
        // down.
        m_cachedInlaySlot.reset();
        m_selectedInlayGemResIDSet.clear();
    }

    void TakeIn(std::int64_t equipmentResID) override {
        // The base call must come first: through SetPiece it resets the selection that the next
        // line makes.
        SingleSlotForm::TakeIn(equipmentResID);
        FillInlaySlotSelectStatus();
    }

    void FillInlaySlotSelectStatus() {
        if (Piece() && Piece()->SlotCount() > 0) OnSelectedInlaySlotCallBack(0);
    }

    void ShowPiece(const ResEquipmentData& piece) override {
        m_card->Show(piece, EquipmentCard::WorkshopWording);
        // The form draws the slots as rows of its own, so the card's block is hidden once Show has
        // filled the card.
        m_card->HideInlays();
        m_goNoSlotTip->SetActive(piece.SlotCount() == 0);

        std::int64_t cost = 0;
        FillList(m_processResSet, std::views::iota(0, piece.SlotCount()), [&](InlaySlotItem& item, int slot) {
            const int pending = Registry().GetDataRowID(ValueOr(m_selectedInlayGemResIDSet, slot));
            item.SetData(slot, piece.InlayAttribute[slot], pending);
            // An empty selection equals no index, so without one every row is drawn unselected.
            item.SetSelected(slot == m_cachedInlaySlot);
            // Only pending gems cost gold. Two pending gems priced 100 and 250 give 350, whatever
            // is inlaid already.
            if (pending > 0) cost += Prices::Inlay(pending);
        });
        ShowGold(*m_txtConsumeCount, cost);
        m_btnConfirm->SetActive(!m_selectedInlayGemResIDSet.empty());
    }

    void OnSelectedInlaySlotCallBack(int slot) {
        m_cachedInlaySlot = slot;
        UpdateUIData();
    }

    void OnClearInlaySlotCallBack(int slot) {
        m_selectedInlayGemResIDSet.erase(slot);
        ShowPending();
    }

    void OnAddInlayGemToInlaySlotEvent(const AddInlayGemToInlaySlotEventArgs& e) {
        const ResEquipmentData* piece = Piece();
        const ItemView gem = ItemView::Of(e.InlayGemResID);
        // The bound is checked as well as the selection, because the slot index is used on the
        // piece's attributes just below.
        if (!piece || !m_cachedInlaySlot || *m_cachedInlaySlot >= piece->SlotCount())
            return ShowTip("PleaseSelectInlaySlot");
        if (piece->InlayAttribute[*m_cachedInlaySlot] == gem.DataRowID) return ShowTip("Do not repeat the addition");

        // Pending gems are still in the bag, so the slots already promised the same gem are
        // counted. With two in the bag, a third use is refused because 2 >= 2. The selected slot's
        // own pending gem counts too.
        const auto uses = std::ranges::count(std::views::values(m_selectedInlayGemResIDSet), e.InlayGemResID);
        if (uses >= Bag::GetBagResCount(e.InlayGemResID)) {
            const std::string refusal = gem.Name + "：" + Localize("NumberNotEnough");
            PostSystemMessage(SystemMessageType::Equipment, refusal);
            return ShowTipText(refusal);
        }
        m_selectedInlayGemResIDSet[*m_cachedInlaySlot] = e.InlayGemResID;
        ShowPending();
    }

    void ShowPending() {
        UpdateUIData();
        // MarkInBag replaces the earlier marks, so the list is built anew with the piece and every
        // pending gem; a cleared gem loses its mark by being absent.
        std::vector<std::int64_t> marked{m_equipmentResID};
        for (const auto& [slot, gemResID] : m_selectedInlayGemResIDSet) marked.push_back(gemResID);
        MarkInBag(std::move(marked));
    }

    void OnClickedConfirmButton() override {
        OrderedMap<int, std::int64_t> gems;
        // Copied, not moved: the pending gems must outlast the request, since only the success
        // event or a change of piece drops them all.
        for (const auto& [slot, gemResID] : m_selectedInlayGemResIDSet) gems[slot] = gemResID;
        Fire<RequestInlayEquipmentEventArgs>(m_equipmentResID, std::move(gems));
    }

    void OnInlayEquipmentSuccessEvent(const InlayEquipmentSuccessEventArgs&) {
        // Cleared before the redraw, so the price falls to 0, the confirm button disappears and
        // the rows show what the piece now holds.
        m_selectedInlayGemResIDSet.clear();
        UpdateUIData();
        SoundExtension::PlayUISound(UISoundID::InlayEquipment);
    }

    std::vector<InlaySlotItem*> m_processResSet;
    Node* m_goNoSlotTip{};
    /// The slot that the next gem goes to.
    std::optional<int> m_cachedInlaySlot;
    /// The pending gems, by slot. What is inlaid already is always read from the piece.
    std::map<int, std::int64_t> m_selectedInlayGemResIDSet;
};

REGISTER_BEHAVIOUR(InlayEquipmentUIForm);

}  // namespace orv
