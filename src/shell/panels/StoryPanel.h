#pragma once

#include <functional>

#include "engine/Controls.h"

namespace orv {

/// The opening story. A mask slides down off the text; half-way, dusk falls on the map and the enemy rises behind it.
class StoryPanel : public Behaviour {
public:
    /// Plays the story over the whole screen. `onClosed` runs at the player's tap, and `onGone` after the fade-out.
    static void Show(std::function<void()> onClosed, std::function<void()> onGone);

private:
    BIND_MEMBERS(Behaviour, m_rtf, m_cgForeGround, m_txtContent, m_tfMask, m_tfTop, m_tfBottom, m_btnClickClose,
                 m_goMap, m_cgMapMask, m_cgMap, m_cgEnemy, m_imgHome, m_colorHome, m_moveMaskSpeed, m_fadeMapTime,
                 m_fadeEnemyDelayTime, m_fadeEnemyTime, m_startMapFadeTimePercent, m_musicID)

    Routine ExcuteMoveMask();
    Routine ExcuteMapFade();
    Routine ExcuteFadeHidePanel(std::function<void()> onGone);

    Node *m_rtf{}, *m_cgForeGround{}, *m_tfMask{}, *m_tfTop{}, *m_tfBottom{};
    Node *m_goMap{}, *m_cgMapMask{}, *m_cgMap{}, *m_cgEnemy{};
    Text* m_txtContent{};
    Button* m_btnClickClose{};
    Image* m_imgHome{};
    Color m_colorHome;
    float m_moveMaskSpeed = 100;
    float m_fadeMapTime = 2, m_fadeEnemyDelayTime = 2, m_fadeEnemyTime = 2;
    /// The share of the mask's travel after which the dusk begins to fall.
    float m_startMapFadeTimePercent = 0.5f;
    int m_musicID = 3;
};

}  // namespace orv
