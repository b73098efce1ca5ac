// The boxes of the box shop. A box only asks; the game state allows an opening, and later asks for the closing.
#pragma once

#include <functional>
#include <vector>

#include "data/Enums.h"
#include "engine/Controls.h"
#include "engine/Sprite.h"
#include "framework/Subscribing.h"

namespace orv {

/// A box that can play its opening and its closing, also while its tab is hidden.
class ShopBoxBase : public GameBehaviour {
public:
    BIND_MEMBERS(GameBehaviour, m_btnBox, m_imgIcon, m_sprAnimationSet, m_animationTime)

    /// The box hears the game state from OnOpen until OnClose.
    virtual void OnOpen() = 0;
    void OnClose();

protected:
    using Callback = std::function<void()>;

    void OnCreated() override;
    void OnDestroyed() override { m_corOpenAnimation.Stop(); }
    virtual void OnClickedButton() = 0;

    /// Answers a permission record: both its callbacks are given `box`.
    void PlayOpening(const auto& permission, auto box) {
        const auto given = [box](auto callback) { return callback ? Callback(std::bind(callback, box)) : nullptr; };
        StartOrStopOpenAnimation(true, given(permission.StartOpenCallBack), given(permission.EndOpenCallBack));
    }
    void PlayClosing() { StartOrStopOpenAnimation(false, nullptr, nullptr); }
    void ShowClosed();

private:
    /// Stops the running animation, whose callbacks are then never called, and starts another.
    void StartOrStopOpenAnimation(bool opening, Callback startOpenCallBack, Callback endOpenCallBack);
    Routine ExcuteOpenAnimation(bool opening, Callback startOpenCallBack, Callback endOpenCallBack);

    Button* m_btnBox{};
    Image* m_imgIcon{};
    /// From closed to open.
    std::vector<Sprite> m_sprAnimationSet;
    /// Of each frame.
    float m_animationTime = 0.1f;
    RoutineHandle m_corOpenAnimation;
};

/// Sells equipment of one part for gold.
class PartBoxItem : public ShopBoxBase {
public:
    BIND_MEMBERS(ShopBoxBase, m_part, m_txtPart, m_txtPrice)

    void OnOpen() override;

private:
    void OnClickedButton() override;
    void UpdatePrice();

    EquipPartType m_part{};
    Text *m_txtPart{}, *m_txtPrice{};
};

/// Opens for nothing once its count-down has run out.
class TimeBoxItem : public ShopBoxBase {
public:
    BIND_MEMBERS(ShopBoxBase, m_number, m_txtTime, m_updateFrameCount)

    void OnOpen() override;

private:
    void OnFrame() override;
    void OnClickedButton() override;
    void UpdateCDTimer();

    /// Its row in the ShopTimeBox table.
    int m_number{};
    Text* m_txtTime{};
    int m_updateFrameCount = 12;
    int m_updateCount{};
};

}  // namespace orv
