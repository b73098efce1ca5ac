// A row of buttons of which one is chosen. Each has a child "On", its marker; see the widget TabButton.
#pragma once

#include <functional>
#include <vector>

#include "engine/controls/Button.h"
#include "ui/UISoundID.h"

namespace orv::Tabs {

/// Makes a click on a tab play the sound and call `choose` with the tab's position.
void OnChoose(const std::vector<Button*>& tabs, UISoundID sound, const std::function<void(int index)>& choose);

/// Shows the marker of the tab at `index` alone; none when there is no such tab.
void Mark(const std::vector<Button*>& tabs, int index);

}  // namespace orv::Tabs
