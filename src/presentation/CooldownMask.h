#pragma once

#include <optional>

#include "engine/Controls.h"

namespace orv {

struct DRPotion;

/// The shade and the seconds that lie over an icon while its potion or skill cools down. See the widget Cooldown.
class CooldownMask : public Behaviour {
public:
    /// `progress` rises from 0 to 1 as the wait passes.
    void Show(float progress, float secondsLeft);
    /// Shows the wait of that potion's channel, or nothing when it is ready or there is no such row.
    void ShowPotion(int dataRowID);
    void Clear();

    BIND_MEMBERS(Behaviour, m_imgMask, m_txtCDTime)

private:
    Image* m_imgMask{};
    Text* m_txtCDTime{};
    /// The tenths of a second that the wait shows, while it shows one.
    std::optional<double> m_shownTenths;
    /// The row of the potion shown last.
    const DRPotion* m_potion{};
    /// Cleared and not shown since, so that a ready icon leaves its shade and text alone at every frame.
    bool m_cleared = false;
};

}  // namespace orv
