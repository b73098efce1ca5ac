// Short texts that several of the town's forms compose alike.
#pragma once

#include <string>

#include "framework/Localize.h"

namespace orv {

/// The caption on the icon of a piece, such as "三阶+5".
inline std::string EquipmentLevelText(int propertiesLevel, int strengthenLevel) {
    const std::string level = Localize(Format("PropertiesLevel_{0}", propertiesLevel));
    return strengthenLevel > 0 ? level + Format("+{0}", strengthenLevel) : level;
}

/// How much of a daily allowance has been used.
inline std::string DailyCountText(int used, int limit) {
    return Localize("DailySurplusCount", Format("({0}/{1})", used, limit));
}

/// A count of goods, or the factor on a reward.
inline std::string TimesText(int count) { return Format("x{0}", count); }

}  // namespace orv
