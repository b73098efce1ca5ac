#pragma once

#include "data/FormData.h"
#include "ui/UGuiForm.h"

namespace orv {

/// The base of the town, workshop and hero forms. One opened with AutoClose closes when the hero passes a map door.
///
/// They lie over the hero info window (y 360 to 680), or over the whole band from below the row of battle scrolls
/// (y 130) to 680 when taller, and are not modal: the bag and the tabs stay in reach, and the top bar in sight.
class MiddleUIFormBase : public UGuiForm {
protected:
    void OnOpen(const UserData& userData) override;
};

}  // namespace orv
