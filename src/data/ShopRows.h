// The tables of what gold buys: boxes, shop levels, the dealer's offers and workshop recipes.
#pragma once

#include <cstdint>
#include <vector>

#include "data/Enums.h"
#include "framework/DataRow.h"

namespace orv {

struct RandomQualityInfo {
    int QualityLevel{};
    float Weight{};

    void Parse(CellReader& fields);
};

/// The chance of a number of random attributes.
struct RandomPropertiesInfo {
    int PropertiesLevel{};
    float Weight{};

    void Parse(CellReader& fields);
};

/// The id is the number of the box.
struct DRShopTimeBox : DataRow {
    float OriginCDTime{};  ///< The first count-down of a new save.
    float CDTime{};
    std::vector<RandomQualityInfo> RandomQualityInfoSet;
    std::vector<RandomPropertiesInfo> RandomPropertiesInfoSet;

    void ParseDataRow(CellReader& cells);
};

/// One row for each equipment part.
struct DRShopPartBox : DataRow {
    EquipPartType Part{};
    std::int64_t OriginPrice{};
    int BuyPriceAddUpCountThreshold{};  ///< Openings per price step.
    float BuyPriceAddUpRatio{};
    float MaxBuyPriceRatio{};
    std::vector<RandomQualityInfo> RandomQualityInfoSet;
    std::vector<RandomPropertiesInfo> RandomPropertiesInfoSet;

    void ParseDataRow(CellReader& cells);
};

/// One level of the box shop. An Advance raises the weights from its Min level upwards.
struct DRShopLevel : DataRow {
    int Level{};
    int DeblockEquipmentGradeLevel{};
    float QualityAdvance{};
    int MinQualityLevel{};
    float PropertiesAdvance{};
    int MinPropertiesLevel{};
    int NeedOpenBoxCount{};     ///< To leave this level.
    int NeedDifficultyLevel{};  ///< To reach this level.
    int MultiOpenCount{};
    std::int64_t UpgradeConsumeGold{};

    void ParseDataRow(CellReader& cells);
};

struct DRDealer : DataRow {
    ResType Res{};
    int DataRowID{};
    int Count{};
    std::int64_t Price{};  ///< Per unit.
    float RandomWeightValue{};

    void ParseDataRow(CellReader& cells);
};

/// One material of a recipe. The three levels concern equipment only.
struct MadeNeedResInfo {
    ResType Res{};
    int DataRowID{};
    int Count{};
    int QualityLevel{};
    int PropertiesLevel{};
    int StrengthenLevel{};

    void Parse(CellReader& fields);
};

/// A workshop recipe.
struct DRMadeConfig : DataRow {
    std::vector<MadeNeedResInfo> AllNeedResInfoSet;
    ResType OutPutRes{};
    int OutPutDataRowID{};
    int OutPutCount{};
    int OutPutQualityLevel{};
    int OutPutPropertiesLevel{};
    int OutPutStrengthenLevel{};
    std::int64_t MadeConsumeGold{};

    void ParseDataRow(CellReader& cells);
};

}  // namespace orv
