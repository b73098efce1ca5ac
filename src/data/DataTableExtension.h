#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/DataTable.h"
#include "framework/UserData.h"

/// Knows the game's tables by name: the table "Equipment" holds rows of DREquipment.
namespace orv::DataTableExtension {

inline constexpr std::string_view DataRowClassPrefixName = "GameMain.DR";

/// Every table of the game, in loading order.
const std::vector<std::string>& TableNames();

/// An empty table of that name. "Map_Extra" names a further table with the rows of "Map". A name that fits no row type
/// gives a warning and null.
std::unique_ptr<DataTableBase> CreateDataTable(std::string_view dataTableName);

/// Starts a load, which the DataTableComponent answers in a later frame; a bad name is only warned of.
void LoadDataTable(std::string_view dataTableName, std::string dataTableAssetName, UserData userData = {});

}  // namespace orv::DataTableExtension
