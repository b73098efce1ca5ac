/*
 * Hands potions and general resources to the bag, either for gold or for free. A purchase that
 * fails for want of room or gold returns 0 and puts nothing in the bag.
 */
#include "state/Groceries.h"

#include "common/Notices.h"
#include "state/Bag.h"
#include "state/Economy.h"
#include "state/Prices.h"
#include "state/Rules.h"

namespace orv {

using namespace rules;

namespace {

std::int64_t PutInBag(ResType res, int dataRowID, int count) {
    return res == ResType::Potion ? Bag::AddPotionToBag(dataRowID, count)
                                  : Bag::AddGeneralResToBag(dataRowID, count, true);
}

}  // namespace

std::int64_t Groceries::Buy(ResType res, int dataRowID, int count) {
    if (count <= 0) return 0;
    const PotionData* potion = res == ResType::Potion ? Registry().GetPotionDataByDataRowID(dataRowID) : nullptr;
    const std::int64_t resID = potion ? potion->ResID : Registry().GetGeneralResID(dataRowID);
    if (!Bag::HasSpace(resID, count)) {
        ShowTip(NoRoomTip);
        return 0;
    }
    // Gold is spent only after the room is known to suffice, since nothing here would pay it back.
    if (!Economy::SpendGold(Prices::Groceries(res, dataRowID, count))) return 0;
    return PutInBag(res, dataRowID, count);
}

std::int64_t Groceries::Claim(ResType res, int dataRowID, int count) {
    return Bag::CheckBagRoom() ? PutInBag(res, dataRowID, count) : 0;
}

}  // namespace orv
