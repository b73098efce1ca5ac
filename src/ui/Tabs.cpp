/*
 * Connects a row of buttons to one callback and switches their markers. A click does not move the
 * marker; that takes a call to Mark.
 */
#include "ui/Tabs.h"

#include "engine/Containers.h"
#include "engine/Node.h"
#include "ui/SoundExtension.h"

namespace orv {

void Tabs::OnChoose(const std::vector<Button*>& tabs, UISoundID sound, const std::function<void(int index)>& choose) {
    for (int i = 0; i < Count(tabs); ++i) {
        // Captured by value, so the handler keeps its own copy of the callback.
        tabs[i]->Clicked.Add([=] {
            SoundExtension::PlayUISound(sound);
            choose(i);
        });
    }
}

void Tabs::Mark(const std::vector<Button*>& tabs, int index) {
    for (int i = 0; i < Count(tabs); ++i) tabs[i]->GetNode().Child("On").SetActive(i == index);
}

}  // namespace orv
