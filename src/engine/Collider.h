#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Signal.h"

namespace orv {

/// An upright box that notices overlaps. Only pairs with a probe among them are tested, and the world's colliders
/// never meet those of the screen. Hiding one ends its contacts; changing its shape does not by itself.
class Collider : public Behaviour {
public:
    Signal<Collider&> Entered, Exited;

    /// In the node's space.
    void SetBox(Vec2 size, Vec2 offset = {}) {
        m_size = size;
        m_offset = offset;
    }
    bool IsProbe() const { return m_probe; }
    Rect WorldBounds() const;

    void Bind(Binder& binder) override;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    Vec2 m_size, m_offset;
    bool m_probe = false;
};

}  // namespace orv
