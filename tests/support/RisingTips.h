#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "common/Notices.h"
#include "driver/Covering.h"
#include "driver/Driver.h"
#include "engine/Stage.h"
#include "shell/panels/TipUIForm.h"

namespace orv {

/// The tips that the player can read now, and where their words stand.
inline std::vector<SeenText> SeenTips() {
    std::vector<SeenText> tips;
    for (const SeenText& seen : SeenTexts()) {
        if (seen.owner->Name() == "TipUIForm") tips.push_back(seen);
    }
    return tips;
}

/// From the top of the screen.
inline float Top(const Rect& rect) { return ScreenSize.y - rect.max.y; }
inline float Bottom(const Rect& rect) { return ScreenSize.y - rect.min.y; }

/// The box of the tip that says `text`, on the screen, if it can be read.
inline std::optional<Rect> TipAt(std::string_view text) {
    for (const SeenText& seen : SeenTips()) {
        if (seen.text == text) return seen.node->Parent()->ScreenRect();
    }
    return std::nullopt;
}

/// The motion of tips in a band from `top` to `bottom`, wherever it lies. Three in one frame: the first is pushed up
/// twice and drifts at twice the speed, the second once at one and a half times, the third at the speed of a lone tip,
/// measured over `seconds` before the first nears the top, within `margin` units a second. Then another, later, which
/// hurries all three but pushes none: until the last closes, each tip stays in the band and clear of the others, and
/// `eachTip` sees each. A tip lives its two seconds and its fade of one.
inline void ExpectTipsToRiseInTheirBand(Driver& game, float top, float bottom, float seconds, float margin,
                                        const std::function<void(const SeenText&)>& eachTip) {
    for (const char* text : {"一", "二", "三"}) ShowTipText(text);
    game.Step();
    const auto first = TipAt("一"), second = TipAt("二"), third = TipAt("三");
    ASSERT_TRUE(first && second && third);
    EXPECT_NEAR(Bottom(*third) - Bottom(*second), TipUIForm::PushHeight, 2);
    EXPECT_NEAR(Bottom(*second) - Bottom(*first), TipUIForm::PushHeight, 2);
    // The newest opens at the foot of the band.
    EXPECT_LE(Bottom(*third), bottom);
    EXPECT_NEAR(Bottom(*third), bottom - TipUIForm::Gap, 2);

    game.Wait(seconds);
    ASSERT_TRUE(TipAt("一") && TipAt("二") && TipAt("三"));
    const auto speed = [&](const Rect& before, const Rect& after) {
        return (Bottom(before) - Bottom(after)) / seconds;
    };
    EXPECT_NEAR(speed(*first, *TipAt("一")), 120, margin);
    EXPECT_NEAR(speed(*second, *TipAt("二")), 90, margin);
    EXPECT_NEAR(speed(*third, *TipAt("三")), 60, margin);

    ShowTipText("这一条比前面几条都长得多，四");
    float lived = 0;
    for (; game.Find("TipUIForm"); lived += Driver::FrameSeconds) {
        game.Step();
        const std::vector<SeenText> tips = SeenTips();
        for (std::size_t i = 0; i < tips.size(); ++i) {
            EXPECT_GE(Top(tips[i].rect), top - 0.5f) << tips[i].text;
            EXPECT_LE(Bottom(tips[i].rect), bottom + 0.5f) << tips[i].text;
            eachTip(tips[i]);
            for (std::size_t j = i + 1; j < tips.size(); ++j) {
                EXPECT_TRUE(tips[i].rect.Intersection(tips[j].rect).IsEmpty()) << tips[i].text << tips[j].text;
            }
        }
        ASSERT_LT(lived, 5);
    }
    EXPECT_NEAR(lived, 3, 0.1f);
}

}  // namespace orv
