// The game master's edits. Each applies to every worn piece and answers whether it changed that piece.
#include "events/EquipmentEvents.h"
#include "state/Equipment.h"
#include "state/HeroValues.h"
#include "state/Rules.h"
#include "state/Writable.h"

namespace orv {

using namespace rules;

namespace {

using Piece = ResEquipmentData;

// Requests to add or remove a step are turned into one edit function per property, called with 1
// or -1. EditWornEquipment runs that function over the worn pieces and, if at least one changed,
// claims hit points and mana and announces once for all of them. The last two functions instead
// change a single piece by its id and announce it themselves, whether or not its values differ.
constexpr int MaxEditedStarLevel = 5;

void EditWornEquipment(const std::function<bool(Piece&)>& edit) {
    bool hasChanged = false;
    // The |= evaluates the edit every time. A short-circuiting || would stop editing after the
    // first piece that changed.
    for (Piece* piece : WornEquipment()) hasChanged |= edit(*piece);
    if (!hasChanged) return;
    HeroValues::ClaimHeroHpAndMp();
    AnnounceEquipmentChange();
}

/// Subscribes a pair of requests, which call `edit` with a step of 1 and of -1.
template <class Add, class Minus>
void SubscribeEdit(GameDataComponent& state, bool (*edit)(Piece&, int step)) {
    // The lambdas copy the function pointer, because the subscription outlives this call and its
    // parameters.
    state.Subscribe<Add>([edit] { EditWornEquipment([edit](Piece& piece) { return edit(piece, 1); }); });
    state.Subscribe<Minus>([edit] { EditWornEquipment([edit](Piece& piece) { return edit(piece, -1); }); });
}

// Only the limit in the direction of the step counts. With a maximum of 10, a value of 10 refuses
// 1 but takes -1, and a value of 0 refuses -1.
bool CanStep(int value, int step, int max) { return step > 0 ? value < max : value > 0; }

bool EditStrengthen(Piece& piece, int step) {
    if (!CanStep(piece.StrengthenLevel, step, Tables().MaxStrengthLevel)) return false;
    piece.StrengthenLevel += step;
    return true;
}

bool EditQuality(Piece& piece, int step) {
    if (!CanStep(piece.QualityLevel, step, Config().MaxEquipmentQualityLevel)) return false;
    piece.QualityLevel += step;
    return true;
}

bool EditProperties(Piece& piece, int step) {
    if (!CanStep(piece.PropertiesLevel(), step, Config().MaxEquipmentPropertiesLevel)) return false;
    // The attributes are rolled for the new number as a whole, so a step does more than append or
    // drop one.
    ResComponent::RollAttributes(piece, piece.PropertiesLevel() + step);
    return true;
}

bool EditSlots(Piece& piece, int step) {
    if (!CanStep(piece.SlotCount(), step, RowOf(piece).MaxInlaySlotCount)) return false;
    // Assigning resets every slot to 0, so the gems already set are lost. Two filled slots and a
    // step of 1 become three empty ones.
    piece.InlayAttribute.assign(piece.SlotCount() + step, 0);
    return true;
}

/// The last star of a level takes the level with it. A level without stars is stepped down to a full one below.
void RemoveStar(Piece& piece) {
    // With five stars to a level, level 2 with 3 stars goes to 2 stars, level 2 with 1 star to
    // level 1 with 5, and level 1 with 1 star to level 0 with none. EditStars must refuse level 0
    // without stars beforehand, or the level would fall below 0 here.
    if (piece.StarCount == 0) {
        --piece.StarLevel;
        piece.StarCount = Tables().MaxEquipmentStarCount;
    } else if (piece.StarCount > 1 || piece.StarLevel == 0) {
        --piece.StarCount;
    } else {
        --piece.StarLevel;
        piece.StarCount = piece.StarLevel > 0 ? Tables().MaxEquipmentStarCount : 0;
    }
}

bool EditStars(Piece& piece, int step) {
    // Either room in the stars or room in the level is enough. A full row of stars at level 2 can
    // still go up; only full stars at the top level cannot. Going down ends when both are 0.
    if (!CanStep(piece.StarCount, step, Tables().MaxEquipmentStarCount) &&
        !CanStep(piece.StarLevel, step, MaxEditedStarLevel))
        return false;
    (step > 0 ? AddStar : RemoveStar)(piece);
    return true;
}

void OnRequestSetInlayDataEvent(const RequestSetInlayDataEventArgs& e) { Equipment::InlayWorn(e.GemDataRowID); }

}  // namespace

void rules::SubscribeEquipmentEditing(GameDataComponent& state) {
    SubscribeEdit<RequestEquipmentStrengthenAddEventArgs, RequestEquipmentStrengthenMinusEventArgs>(state,
                                                                                                    EditStrengthen);
    SubscribeEdit<RequestEquipmentQualityAddEventArgs, RequestEquipmentQualityMinusEventArgs>(state, EditQuality);
    SubscribeEdit<RequestEquipmentStarAddEventArgs, RequestEquipmentStarMinusEventArgs>(state, EditStars);
    SubscribeEdit<RequestEquipmentPropertiesAddEventArgs, RequestEquipmentPropertiesMinusEventArgs>(state,
                                                                                                    EditProperties);
    SubscribeEdit<RequestEquipmentSlotAddEventArgs, RequestEquipmentSlotMinusEventArgs>(state, EditSlots);
    SubscribeAll(state, OnRequestSetInlayDataEvent);
}

void Equipment::StrengthenWornToMax() {
    EditWornEquipment([](Piece& piece) {
        // The exchange returns the level from before, so a piece already at the maximum is not
        // reported as changed.
        return std::exchange(piece.StrengthenLevel, Tables().MaxStrengthLevel) != Tables().MaxStrengthLevel;
    });
}

void Equipment::InlayWorn(int gemDataRowID) {
    EditWornEquipment([gemDataRowID](Piece& piece) {
        std::ranges::fill(piece.InlayAttribute, gemDataRowID);
        // The number of slots stays as it is, so a piece without slots has nothing to fill and
        // counts as unchanged.
        return piece.SlotCount() > 0;
    });
}

void Equipment::SetStrengthenLevel(std::int64_t resID, int level) {
    // The id must belong to an existing piece. With a highest level of 15, a request for 20 gives
    // 15 and one for -3 gives 0.
    Require(WriteRes().GetEquipmentData(resID)).StrengthenLevel = Clamp(level, 0, Tables().MaxStrengthLevel);
    AnnounceEquipmentChange();
}

void Equipment::RerollAttributes(std::int64_t resID, int count) {
    ResComponent::RollAttributes(Require(WriteRes().GetEquipmentData(resID)),
                                 Clamp(count, 0, Config().MaxEquipmentPropertiesLevel));
    HeroValues::ClaimHeroHpAndMp();
    AnnounceEquipmentChange();
}

}  // namespace orv
