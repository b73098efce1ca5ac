#pragma once

#include <utility>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"

namespace orv {

class Collider;

/// Tells shown colliders, once a fixed step, which others they have begun or ceased to overlap.
class Contacts {
public:
    void Add(Collider& collider);
    /// Its contacts end at the next step, even if it is added again before that.
    void Remove(Collider& collider);
    void Step();

private:
    struct Contact {
        Handle<Collider> a, b;
        bool touching = true, broken = false;
    };

    std::vector<Collider*> m_colliders;
    std::vector<Rect> m_bounds;
    std::vector<Contact> m_contacts;
};

}  // namespace orv
