/*
 * Starts item form tests with plenty of gold, the bag open and the tips being recorded. Bag items
 * are addressed by resource ID, which is turned into a grid cell at each call, so the helpers
 * still find an item after it has moved to another cell.
 */
#pragma once

#include "events/FlowEvents.h"
#include "presentation/ResSlotItem.h"
#include "state/Bag.h"
#include "state/ResComponent.h"
#include "state/StoreHouseComponent.h"
#include "state/Writable.h"
#include "support/FrameworkTest.h"
#include "ui/town/TownTest.h"

namespace orv {

/// A rich soldier in the stronghold, with the bag on show.
class ItemFormsTest : public TownTest {
protected:
    static constexpr int Hat = 100000001, Armor = 100000002;
    static constexpr int Ruby = 1000001, Topaz = 2000001, StrengthGem = 100001, Hammer = 10078;

    void SetUp() override {
        TownTest::SetUp();
        // Recording begins after the base set-up, so tips from the start of the game are not kept.
        // LastTip needs this to have run.
        m_tips.emplace();
        SetGold(100'000'000);
        Game().Tap("MainUIForm/m_btnBag");
    }

    // Hands out the live record, so writes change the save. The ID must belong to an existing
    // piece, because the pointer is dereferenced unchecked.
    static ResEquipmentData& Piece(std::int64_t resID) { return *WriteRes().GetEquipmentData(resID); }
    static std::int64_t GiveGem(int dataRowID, int count) {
        return Bag::AddGemToBag(Tables().GetGemType(dataRowID), dataRowID, count);
    }
    static std::string Cell(std::int64_t resID) {
        return Format("BagWindow/m_allResSlots[{0}]", Bag::GetGridNumber(resID));
    }

    /// Waits for the node's form to load.
    void Tap(std::string_view node) {
        Game().Until(node, 2);
        Game().Step();
        Game().Tap(node);
    }
    /// Opens the popup of something in the bag, and taps one of its buttons.
    void Act(std::int64_t resID, std::string_view button) {
        Tap(Cell(resID));
        Tap(button);
    }
    void PutIn(std::int64_t resID) { Act(resID, "m_btnTakeIn"); }

    bool Has(std::string_view node) { return Game().Find(node) != nullptr; }
    Color ColorOf(std::string_view text) { return Game().Require(text).Require<Text>().GetColor(); }
    std::int64_t NumberOn(std::string_view text) {
        // Drops the thousands separators, so 1,234 is read as 1234; anything else around the
        // number makes the parse fail.
        return ParseInt64(ReplaceAll(Game().TextOf(text), ",", "")).value();
    }
    bool IsMarked(std::int64_t resID) { return Game().Require(Cell(resID)).Require<ResSlotItem>().Icon().Occupancy(); }
    std::string LastTip() const { return m_tips->Records.empty() ? "" : m_tips->Records.back().TipContent; }

private:
    std::optional<Heard<RequestShowTipEventArgs>> m_tips;
};

}  // namespace orv
