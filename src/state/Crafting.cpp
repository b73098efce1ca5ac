// The smithy's seven operations on one piece. None takes anything before all its checks have passed.
#include "state/Crafting.h"

#include "common/Notices.h"
#include "events/BagEvents.h"
#include "events/EquipmentEvents.h"
#include "events/WorkshopEvents.h"
#include "state/Bag.h"
#include "state/Economy.h"
#include "state/HeroValues.h"
#include "state/Prices.h"
#include "state/Rules.h"
#include "state/Tasks.h"
#include "state/Writable.h"

namespace orv {

using namespace rules;

namespace {

// Shared by the operations that have both a statistic and a task; washing and forging advance only
// their task.
void CountUse(StatisticsType statistic, TaskRequirementType requirement) {
    Economy::AddStatisticsValue(statistic);
    Tasks::AdvanceTasks(requirement);
}

/// Takes the gold, then the materials, when the hero has them all.
bool TryPay(const Cost& cost) {
    // Gold and materials are tested together before either is taken, so a refusal costs nothing.
    if (!cost.IsAffordable()) return false;
    cost.PayGold();
    cost.PayMaterials();
    return true;
}

// The pointers are compared as well, so that a piece cannot be merged with itself. Quality does
// not have to match, only the row and the properties level.
bool AreTwins(const ResEquipmentData* main, const ResEquipmentData* second) {
    return main && second && main != second && main->DataRowId == second->DataRowId &&
           main->PropertiesLevel() == second->PropertiesLevel();
}

void OnRequestMergeEquipmentEvent(const RequestMergeEquipmentEventArgs& e) {
    ResEquipmentData* main = WriteRes().GetEquipmentData(e.MainEquipmentResID);
    const std::optional<int> secondGrid = Bag::GetLastGridNumberByResID(e.MergeEquipmentResID);
    const int maxLevel = Config().MaxEquipmentPropertiesLevel;
    if (!AreTwins(main, Registry().GetEquipmentData(e.MergeEquipmentResID))) return Fire<MergeEquipmentFailEventArgs>();
    // A main piece at the highest level may still be merged: it keeps its level and gets new
    // attributes.
    if (main->PropertiesLevel() > maxLevel || !secondGrid) return Fire<MergeEquipmentFailEventArgs>();
    // Spending is the last test, so none of the failures above it costs gold.
    if (!Economy::SpendGold(Prices::Merge(*main))) return Fire<MergeEquipmentFailEventArgs>();

    // Below the limit the level rises by one, at the limit it stays: with a limit of 10, 9 becomes
    // 10 and 10 remains 10.
    ResComponent::RollAttributes(*main, std::min(main->PropertiesLevel() + 1, maxLevel));
    // The second piece goes by the grid number found before the payment, and only after the main
    // one has its new attributes.
    Fire<RequestDeleteResByGridNumberEventArgs>(std::vector{*secondGrid});
    HeroValues::ClaimHeroHpAndMp();
    Fire<MergeEquipmentSuccessEventArgs>();
    AnnounceEquipmentChange();
    CountUse(StatisticsType::AddUpMergeEquipment, TaskRequirementType::SmithyUseMergeCount);
}

void OnRequestInlayEquipmentEvent(const RequestInlayEquipmentEventArgs& e) {
    ResEquipmentData* piece = WriteRes().GetEquipmentData(e.EquipmentResID);
    if (!piece) return Fire<InlayEquipmentFailEventArgs>();

    // The gems are set in a copy, so that a failure halfway through leaves the piece as it was.
    std::vector<int> slots = piece->InlayAttribute;
    OrderedMap<int, int> uses;
    Cost cost;
    for (const auto& [slot, gemResID] : e.InlayGemSet) {
        // A slot that the piece does not have is skipped and costs nothing, while a wrong gem in a
        // valid slot fails the whole request.
        if (!HasIndex(slots, slot)) continue;
        const GemData* gem = Registry().GetGemData(gemResID);
        if (!gem || gem->Gem != GemType::InlayGem) return Fire<InlayEquipmentFailEventArgs>();
        slots[slot] = gem->DataRowId;
        ++uses[gem->DataRowId];
        cost.Gold += Prices::Inlay(gem->DataRowId);
    }
    // Equal gems are summed first, so that one unit cannot pass for two slots: the same gem in two
    // slots becomes a single need of 2.
    for (const auto& [gemRow, count] : uses) cost.Materials.push_back({gemRow, count});
    if (!cost.IsAffordable()) return Fire<InlayEquipmentFailEventArgs>();

    cost.PayMaterials();
    cost.PayGold();
    // Written only after both payments; until here the piece has its old gems.
    piece->InlayAttribute = slots;
    Fire<InlayEquipmentSuccessEventArgs>();
    CountUse(StatisticsType::AddUpInlayEquipment, TaskRequirementType::SmithyUseInlayCount);
}

void TellStrengthenResult(const DREquipment& row, std::string_view key, Color color) {
    const std::string message = Localize(row.NameLanguageKey) + "：" + Localize(key);
    PostSystemMessage(SystemMessageType::Equipment, message);
    ShowSuperTip(message, color);
}

void OnRequestStrengthenEquipmentEvent(const RequestStrengthenEquipmentEventArgs& e) {
    ResEquipmentData* piece = WriteRes().GetEquipmentData(e.EquipmentResID);
    if (!piece || !Crafting::CanStrengthen(*piece)) return;
    // Worked out once from the level before the attempt, so the sum tested is the sum paid.
    const Cost cost = Prices::Strengthen(*piece);
    if (!cost.IsAffordable()) return;

    const DREquipment& row = RowOf(*piece);
    cost.PayMaterials();
    cost.PayGold();
    // The roll follows the payment, so a failed attempt costs as much as a successful one. Failure
    // leaves the level unchanged.
    if (Random::Chance(Prices::StrengthenChance(*piece))) {
        ++piece->StrengthenLevel;
        HeroValues::ClaimHeroHpAndMp();
        Fire<StrengthenEquipmentSuccessEventArgs>();
        TellStrengthenResult(row, "StrengthenSuccess", TipColors::Success);
        AnnounceEquipmentChange();
    } else {
        Fire<StrengthenEquipmentFailEventArgs>();
        TellStrengthenResult(row, "StrengthenFail", TipColors::Failure);
    }
    // Both outcomes count, because the task asks for uses of the smithy and not for successes.
    CountUse(StatisticsType::AddUpStrengthenEquipment, TaskRequirementType::SmithyUseStrengthenCount);
}

void OnRequestAddSlotEquipmentEvent(const RequestAddSlotEquipmentEventArgs& e) {
    ResEquipmentData* piece = WriteRes().GetEquipmentData(e.EquipmentResID);
    if (!piece || !Crafting::CanAddSlot(*piece)) return;
    const Cost cost = Prices::AddSlot(*piece, e.ConsumeGeneralDataRowID);
    // The material's row ID comes from the request, so it must exist in the tables before anything
    // is paid.
    if (!Tables().GetGeneralResDataRow(e.ConsumeGeneralDataRowID) || !cost.IsAffordable()) return;

    cost.PayMaterials();
    cost.PayGold();
    // The new slot holds 0, where an inlaid slot holds the row ID of its gem.
    piece->InlayAttribute.push_back(0);
    Fire<AddSlotEquipmentSuccessEventArgs>();
    CountUse(StatisticsType::AddUpAddSlotEquipment, TaskRequirementType::SmithyUseAddSlotCount);
}

void OnRequestWashEquipmentEvent(const RequestWashEquipmentEventArgs& e) {
    ResEquipmentData* piece = WriteRes().GetEquipmentData(e.EquipmentResID);
    // The tests run from left to right, so a piece that cannot be washed is never charged.
    if (!piece || !Crafting::CanWash(*piece) || !TryPay(Prices::Wash(*piece))) return;

    // Rolled at the level the piece already has: washing changes the attributes and not the level.
    ResComponent::RollAttributes(*piece, piece->PropertiesLevel());
    HeroValues::ClaimHeroHpAndMp();
    AnnounceEquipmentChange();
    Fire<WashEquipmentSuccessEventArgs>();
    Tasks::AdvanceTasks(TaskRequirementType::SmithyUseWashCount);
}

void OnRequestForgeEquipmentEvent(const RequestForgeEquipmentEventArgs& e) {
    ResEquipmentData* piece = WriteRes().GetEquipmentData(e.EquipmentResID);
    if (!piece || !Crafting::CanForge(*piece) || !TryPay(Prices::Forge(*piece))) return;

    // Raised after the payment, so the price was that of the old quality.
    ++piece->QualityLevel;
    HeroValues::ClaimHeroHpAndMp();
    AnnounceEquipmentChange();
    Fire<ForgeEquipmentSuccessEventArgs>();
    Tasks::AdvanceTasks(TaskRequirementType::SmithyUseUpgradeCount);
}

void OnRequestRecastEquipmentEvent(const RequestRecastEquipmentEventArgs& e) {
    ResEquipmentData* piece = WriteRes().GetEquipmentData(e.EquipmentResID);
    if (!piece || !Crafting::CanRecast(*piece) || !TryPay(Prices::Recast(*piece))) return;

    // AddStar does not look at the hero's rebirths, so CanRecast must have passed before it.
    AddStar(*piece);
    Fire<RecastEquipmentSuccessEventArgs>();
}

}  // namespace

bool Crafting::CanStrengthen(const ResEquipmentData& piece) {
    // Strictly below the limit, since success adds one level and must not pass it.
    return piece.StrengthenLevel < Tables().MaxStrengthLevel;
}

bool Crafting::CanAddSlot(const ResEquipmentData& piece) { return piece.SlotCount() < RowOf(piece).MaxInlaySlotCount; }

bool Crafting::CanWash(const ResEquipmentData& piece) { return piece.PropertiesLevel() > 0; }

bool Crafting::CanForge(const ResEquipmentData& piece) {
    return piece.QualityLevel < Config().MaxEquipmentQualityLevel;
}

bool Crafting::CanRecast(const ResEquipmentData& piece) {
    const int rebirths = State().SamsaraCount();
    // Rebirths cap the star level. With 2 rebirths, a piece at level 1 may always be recast, and
    // one at level 2 only until its stars are full. With none, nothing can be recast.
    return rebirths > 0 && (piece.StarLevel < rebirths || piece.StarCount < Tables().MaxEquipmentStarCount);
}

void rules::SubscribeCrafting(GameDataComponent& state) {
    // As the handlers are local to this file, an operation missing from this list would never run.
    SubscribeAll(state, OnRequestMergeEquipmentEvent, OnRequestInlayEquipmentEvent, OnRequestStrengthenEquipmentEvent,
                 OnRequestAddSlotEquipmentEvent, OnRequestWashEquipmentEvent, OnRequestForgeEquipmentEvent,
                 OnRequestRecastEquipmentEvent);
}

void rules::AnnounceEquipmentChange() {
    Fire<RequestUpdateEquipmentUIFormDataEventArgs>();
    Fire<RequestUpdateHeroPropertiesUIDataEventArgs>();
}

void rules::AddStar(ResEquipmentData& piece) {
    // A piece without a star level starts at 1, so its first star makes it level 1 with 1 star.
    piece.StarLevel = std::max(piece.StarLevel, 1);
    if (piece.StarCount < Tables().MaxEquipmentStarCount) {
        ++piece.StarCount;
    } else {
        // A full row of stars turns into one level and a single star: with at most 5 stars, level
        // 1 with 5 becomes level 2 with 1.
        ++piece.StarLevel;
        piece.StarCount = 1;
    }
}

}  // namespace orv
