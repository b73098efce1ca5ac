// Reads the level tables of skills and perks, whose columns are curves. See docs/skills.md.
#pragma once

#include <cmath>
#include <vector>

#include "engine/Containers.h"
#include "engine/Xml.h"

namespace orv {

/// The values of levels 1 to `levelCount` from "a", "a +step", "a -step", "a *factor" or one value for each level.
/// Empty for any other text.
std::vector<double> ExpandLevelCurve(std::string_view curve, int levelCount);

/// A computed value for a description. Arithmetic on floats can be off in the seventh digit, as in 4.999995.
inline double Readable(double value) { return std::round(value * 1000) / 1000; }

/// The rows of an entry with a MaxLevel and one Levels element. Throws, naming the place, when a column is bad.
template <Record Row>
std::vector<Row> ReadLevelTable(const XmlElement& entry) {
    const int levelCount = entry.Get<int>("MaxLevel");
    if (levelCount < 1 || entry.children.size() != 1)
        entry.Reject("needs a MaxLevel of at least 1 and one Levels element");
    std::vector<Row> rows(levelCount);
    for (int index = 0; index < levelCount; ++index) rows[index].Level = index + 1;

    const XmlElement& levels = entry.children.front();
    for (const auto& [column, curve] : levels.attributes) {
        const std::vector<double> values = ExpandLevelCurve(curve, levelCount);
        bool isField = false;
        for (int index = 0; index < Count(values); ++index) {
            ForEachField(rows[index], [&]<class Field>(std::string_view name, Field& field) {
                if (name != column) return;
                isField = true;
                if constexpr (std::integral<Field>) {
                    field = Saturate<Field>(values[index]);
                } else {
                    field = static_cast<Field>(values[index]);
                }
            });
        }
        if (!isField)
            levels.Reject(Format("{0}=\"{1}\" is no field with a curve of {2} levels", column, curve, levelCount));
    }
    return rows;
}

}  // namespace orv
