// The current hero's bag: what its grids hold, and putting things in and taking them out.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/Enums.h"

namespace orv::Bag {

std::int64_t GetBagGridResID(int gridID);
int GetBagGridResCount(int gridNumber);
/// True for a missing grid too.
bool GridLockStatus(int gridNumber);
int GetBagResCount(std::int64_t resID);
/// The units of a stackable row, or the pieces of an equipment row.
int GetBagResCountByDataRowID(int dataRowID);
bool HasResInHeroBag(HeroProfessionType profession, std::int64_t resID, int count);
bool HasResInHeroBag(std::int64_t resID);
bool HasResInBagByDataRowID(int dataRowID, int count);
bool HasBagEmptyGrid();
bool HasBagEmptyGridCount(int count);
/// HasBagEmptyGridCount, with the tip when there are too few.
[[nodiscard]] bool CheckBagRoom(int gridCount = 1);
bool HasSpace(std::int64_t resID, int count);
std::optional<int> GetLastGridNumberByResID(std::int64_t resID);
/// The same, with -1 for none.
inline int GetGridNumber(std::int64_t resID) { return GetLastGridNumberByResID(resID).value_or(-1); }
/// Every piece of an equipment row in the bag, or the one id of a stackable row.
std::vector<std::int64_t> GetAllResByDataRowID(int dataRowID);
std::int64_t GetEquipmentSellPrice(std::int64_t resID);
std::int64_t GetEquipmentSellPrice(int dataRowID, int qualityLevel, int propertiesLevel);
std::string GetGeneralResDescription(int generalResDataRowID);
/// These four answer the resource id, or 0 when refused. Units that do not fit are lost.
std::int64_t AddEquipmentToBag(int equipmentDataRowID, int qualityLevel, int strengthenLevel, int propertiesLevel,
                               int inlaySlot);
std::int64_t AddGemToBag(GemType gem, int gemDataRowID, int count);
std::int64_t AddPotionToBag(int potionDataRowID, int count);
std::int64_t AddGeneralResToBag(int generalDataRowID, int count, bool showMessage);
void AddMagicLight(int count, bool showMessage);
/// Puts back units that the player owned already. Answers whether all fitted.
bool AddResInBag(std::int64_t resID, int count);
void ClearBagGrid(std::int64_t resID);
void ClearBagGridByGridNumber(int gridNumber);
void SetBagResCount(int gridNumber, int count);
// Kept though nothing calls it: a bag grid's lock, which no form offers yet.
void SetBagGridLockStatus(int gridID, bool lockStatus);
void ConsumeResData(std::int64_t resID, int count);
void ConsumeResDataByGridNumber(int gridNumber, int count);
/// Takes all of `count`, or nothing.
bool ConsumeResDataByDataRowID(int dataRowID, int count);
void DeleteResData(const std::vector<int>& gridNumberSet);

}  // namespace orv::Bag
