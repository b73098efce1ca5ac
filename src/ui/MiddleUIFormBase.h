#pragma once

#include "ui/FormData.h"
#include "ui/UGuiForm.h"

namespace orv {

/// The base of the town, workshop and hero forms. One opened with AutoClose closes when the hero passes a map door.
///
/// They lie over the hero info window (y 360 to 680) and are not modal: the map's door and the bag stay in reach.
class MiddleUIFormBase : public UGuiForm {
protected:
    void OnOpen(const UserData& userData) override;
};

}  // namespace orv
