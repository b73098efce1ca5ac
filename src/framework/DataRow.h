#pragma once

#include <vector>

namespace orv {

class CellReader;

/// The base of a table row. A row type adds its columns as members and `void ParseDataRow(CellReader&)`, which fills
/// them once; everybody else sees the row as const.
struct DataRow {
    int Id{};
};

/// A cell of groups such as "1_2_3/4_5_6". Nothing promises that a group or an item exists: index with At.
template <class T>
using GroupedList = std::vector<std::vector<T>>;

}  // namespace orv
