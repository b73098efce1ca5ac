/*
 * Fills the rows of boxes, shop levels, dealer offers and recipes, each from cell 3 on and in
 * column order. Weighted levels and recipe materials are small records with a Parse of their own.
 */
#include "data/ShopRows.h"

#include "framework/CellReader.h"

namespace orv {

void RandomQualityInfo::Parse(CellReader& fields) { fields.Read(QualityLevel, Weight); }

void RandomPropertiesInfo::Parse(CellReader& fields) { fields.Read(PropertiesLevel, Weight); }

void DRShopTimeBox::ParseDataRow(CellReader& cells) {
    cells.From(3).Read(OriginCDTime, CDTime, RandomQualityInfoSet, RandomPropertiesInfoSet);
}

void DRShopPartBox::ParseDataRow(CellReader& cells) {
    cells.From(3).Read(Part, OriginPrice, BuyPriceAddUpCountThreshold, BuyPriceAddUpRatio, MaxBuyPriceRatio,
                       RandomQualityInfoSet, RandomPropertiesInfoSet);
}

void DRShopLevel::ParseDataRow(CellReader& cells) {
    // Each Advance comes just before its Min level, quality first. Both pairs have the same types,
    // so the compiler would not notice if they were swapped.
    cells.From(3).Read(Level, DeblockEquipmentGradeLevel, QualityAdvance, MinQualityLevel, PropertiesAdvance,
                       MinPropertiesLevel, NeedOpenBoxCount, NeedDifficultyLevel, MultiOpenCount, UpgradeConsumeGold);
}

void DRDealer::ParseDataRow(CellReader& cells) { cells.From(3).Read(Res, DataRowID, Count, Price, RandomWeightValue); }

void MadeNeedResInfo::Parse(CellReader& fields) {
    // Reads the three levels whatever Res is, even for a material that is no equipment.
    fields.Read(Res, DataRowID, Count, QualityLevel, PropertiesLevel, StrengthenLevel);
}

void DRMadeConfig::ParseDataRow(CellReader& cells) {
    cells.From(3).Read(AllNeedResInfoSet, OutPutRes, OutPutDataRowID, OutPutCount, OutPutQualityLevel,
                       OutPutPropertiesLevel, OutPutStrengthenLevel, MadeConsumeGold);
}

}  // namespace orv
