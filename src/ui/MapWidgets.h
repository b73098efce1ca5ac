// The parts of the battle-map panel that look after themselves.
#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "data/Enums.h"
#include "engine/Controls.h"

namespace orv {

/// A bar with "value/max" on it.
class VitalBar : public Behaviour {
public:
    /// Ends a slide, which would otherwise finish on a stale value.
    void Show(int value, int max);
    /// Slides between two values. `readMax` is asked at every step; when it has no answer, the slide ends.
    void Slide(int from, int to, std::function<std::optional<int>()> readMax);
    void SetPercent(float percent) { m_imgFill->SetFillAmount(percent); }

    BIND_MEMBERS(Behaviour, m_imgFill, m_txtValue)

private:
    void Draw(int value, int max);

    Image* m_imgFill{};
    Text* m_txtValue{};
    /// The value and maximum that the text shows.
    std::optional<std::pair<int, int>> m_drawn;
    RoutineHandle m_corAnimation;
};

/// One of the hero's timed buffs, with the seconds that it has left.
class BuffIconItem : public Behaviour {
public:
    void SetData(int buffTypeID);

    BIND_MEMBERS(Behaviour, m_imgIcon, m_txtTime)

private:
    void OnFrame() override;

    Image* m_imgIcon{};
    Text* m_txtTime{};
    int m_buffTypeID = 0;
    /// The whole seconds that the time shows, once shown.
    std::optional<double> m_shownSeconds;
};

/// One of the scrolls on offer, with what it would give.
class ScrollSelectPanel : public Behaviour {
public:
    PropertiesScrollType Scroll = PropertiesScrollType::Null;

    void SetData(PropertiesScrollType scroll);

    BIND_MEMBERS(Behaviour, m_imgIcon, m_txtTitle, m_txtContent, m_btnSelect)

private:
    void OnCreated() override;

    Image* m_imgIcon{};
    Text *m_txtTitle{}, *m_txtContent{};
    Button* m_btnSelect{};
};

}  // namespace orv
