/*
 * Finds which shown colliders overlap and tells both sides when that begins or ends. Colliders
 * enter the list when enabled and leave it when disabled. Each step measures all boxes, sorts the
 * pairs into kept, begun and ended, and only then emits signals, exits before entries.
 */
#include "engine/Contacts.h"

#include "engine/Binder.h"
#include "engine/Collider.h"
#include "engine/Stage.h"

namespace orv {
namespace {

bool IsInWorld(const Collider& collider) { return collider.GetNode().IsInside(Stage::Current().World()); }

}  // namespace

REGISTER_BEHAVIOUR(Collider);

void Collider::Bind(Binder& binder) {
    binder.Read("box", m_size);
    binder.Read("offset", m_offset);
    binder.Read("probe", m_probe);
}

// The offset is the middle of the box: size (4, 2) with offset (1, 0) spans (-1, -1) to (3, 1) in
// the node's space.
Rect Collider::WorldBounds() const { return GetNode().ToWorld()(Rect{m_offset - m_size / 2, m_offset + m_size / 2}); }

void Collider::OnEnabled() { Stage::Current().GetContacts().Add(*this); }

void Collider::OnDisabled() { Stage::Current().GetContacts().Remove(*this); }

void Contacts::Add(Collider& collider) { m_colliders.push_back(&collider); }

// A broken contact no longer matches its pair in `Step`, so it ends there; if the collider is back
// and still overlaps, a new contact begins in the same step.
void Contacts::Remove(Collider& collider) {
    std::erase(m_colliders, &collider);
    for (Contact& contact : m_contacts) contact.broken |= contact.a == &collider || contact.b == &collider;
}

void Contacts::Step() {
    // A lone collider can begin nothing, but contacts left from before must still be ended.
    if (m_colliders.size() < 2 && m_contacts.empty()) return;
    m_bounds.clear();
    for (const Collider* collider : m_colliders) m_bounds.push_back(collider->WorldBounds());
    for (Contact& contact : m_contacts) contact.touching = false;

    // Everything is gathered before anyone is told, since listeners hide and move colliders.
    std::vector<Contact> begun, ended;
    for (std::size_t i = 0; i < m_colliders.size(); ++i) {
        for (std::size_t j = i + 1; j < m_colliders.size(); ++j) {
            Collider *a = m_colliders[i], *b = m_colliders[j];
            if (!a->IsProbe() && !b->IsProbe()) continue;
            if (m_bounds[i].Intersection(m_bounds[j]).IsEmpty() || IsInWorld(*a) != IsInWorld(*b)) continue;
            // Comparing a and b in one order is enough: the list only appends and erases, so a
            // pair keeps its order unless one side was removed, which breaks its contacts.
            const auto known =
                std::ranges::find_if(m_contacts, [&](const Contact& c) { return !c.broken && c.a == a && c.b == b; });
            (known != m_contacts.end() ? *known : begun.emplace_back(a, b)).touching = true;
        }
    }
    std::ranges::copy_if(m_contacts, std::back_inserter(ended),
                         [](const Contact& contact) { return !contact.touching; });
    std::erase_if(m_contacts, [](const Contact& contact) { return !contact.touching; });
    // Stored before any listener runs, so that a collider hidden by one has its new contacts
    // marked as broken too.
    m_contacts.insert(m_contacts.end(), begun.begin(), begun.end());

    const auto tell = [](const Handle<Collider>& self, const Handle<Collider>& other,
                         Signal<Collider&> Collider::*signal) {
        // The handles are checked anew for each call, since an earlier listener may have destroyed
        // or hidden either side. An exit is still told when the other side is merely hidden.
        if (self && other && self->IsActive()) Guard([&] { (*self.*signal)(*other); });
    };
    for (const Contact& contact : ended) {
        tell(contact.a, contact.b, &Collider::Exited);
        tell(contact.b, contact.a, &Collider::Exited);
    }
    for (const Contact& contact : begun) {
        if (!contact.a || !contact.b || !contact.a->IsActive() || !contact.b->IsActive()) continue;
        tell(contact.a, contact.b, &Collider::Entered);
        tell(contact.b, contact.a, &Collider::Entered);
    }
}

}  // namespace orv
