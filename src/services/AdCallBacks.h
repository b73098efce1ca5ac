#pragma once

#include <functional>
#include <string>

namespace orv {

/// Hears of one step of an ad. It may be empty.
using AdCallBack = std::function<void(const std::string& label)>;

/// Takes a copy, as the callback may replace itself by showing the next ad.
inline void InvokeIfSet(AdCallBack callBack, const std::string& label) {
    if (callBack) callBack(label);
}

}  // namespace orv
