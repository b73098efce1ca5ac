#pragma once

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/Error.h"
#include "framework/EventBus.h"

namespace orv {

/// Written `{this, &Hero::OnFixedUpdate}` or `{this, lambda}`, it ends with the owner's life and equals another made
/// of the same two. A bare lambda has no owner.
template <class... Args>
class OwnedCallback {
public:
    template <class Owner, class Target>
    OwnedCallback(Owner* owner, Target target) {
        auto* body = new Body{.owner = Handle<Object>(owner), .key = CallbackKey::Of(target)};
        m_body = Shared(body);
        if constexpr (std::is_member_function_pointer_v<Target>) {
            // Kept in the body itself, which a call reads anyway, rather than in storage of a function's own.
            static_assert(sizeof target <= sizeof body->member && std::is_trivially_copyable_v<Target>);
            body->object = const_cast<void*>(static_cast<const void*>(owner));
            std::memcpy(body->member, &target, sizeof target);
            body->invoke = [](const Body& called, Args... arguments) {
                Target member;
                std::memcpy(&member, called.member, sizeof member);
                (static_cast<Owner*>(called.object)->*member)(arguments...);
            };
        } else {
            body->call = [target](Args... arguments) { target(arguments...); };
        }
    }
    template <std::invocable<Args...> Lambda>
    OwnedCallback(Lambda lambda) : m_body(new Body{.key = CallbackKey::Of(lambda), .call = lambda}) {}

    bool HasEnded() const { return m_body->owner && !*m_body->owner; }
    bool operator==(const OwnedCallback& other) const {
        return m_body->key == other.m_body->key && m_body->owner == other.m_body->owner;
    }

    /// A failure is logged. The callback may remove itself while it runs.
    void Run(Args... arguments) const {
        if (!HasEnded()) {
            Guard([&, body = m_body] {
                if (body->invoke) {
                    body->invoke(*body.operator->(), arguments...);
                } else {
                    body->call(arguments...);
                }
            });
        }
    }

private:
    /// What a run reads comes first.
    struct Body {
        std::optional<Handle<Object>> owner;
        int copies = 1;
        void (*invoke)(const Body&, Args...) = nullptr;
        void* object = nullptr;
        alignas(void*) unsigned char member[2 * sizeof(void*)] = {};
        CallbackKey key;
        /// A lambda's; a member function's is called through `invoke` instead.
        std::function<void(Args...)> call;
    };

    /// The body, shared by the copies of a callback. Callbacks belong to the main thread, so the count takes no
    /// atomic steps: a walk copies each callback that it runs, to outlive its removal.
    class Shared {
    public:
        explicit Shared(Body* body = nullptr) : m_shared(body) {}
        Shared(const Shared& other) : m_shared(other.m_shared) {
            if (m_shared) ++m_shared->copies;
        }
        Shared(Shared&& other) noexcept : m_shared(std::exchange(other.m_shared, nullptr)) {}
        Shared& operator=(Shared other) noexcept {
            std::swap(m_shared, other.m_shared);
            return *this;
        }
        ~Shared() {
            if (m_shared && --m_shared->copies == 0) delete m_shared;
        }
        const Body* operator->() const { return m_shared; }

    private:
        Body* m_shared;
    };

    Shared m_body;
};

/// At most one callback for each id, run in ascending order of id. One added during a walk waits for the next.
/// They lie side by side in order of id, so that a walk reads them in a row.
template <class... Args>
class KeyedCallbacks {
public:
    bool Add(int id, const OwnedCallback<Args...>& callback) {
        if (std::erase_if(m_callbacks, [](const auto& entry) { return entry.second.HasEnded(); })) ++m_changes;
        const auto place = Place(id);
        if (place != m_callbacks.end() && place->first == id) return false;
        m_callbacks.emplace(place, id, callback);
        ++m_changes;
        return true;
    }
    bool Remove(int id) {
        const auto place = Place(id);
        if (place == m_callbacks.end() || place->first != id) return false;
        m_callbacks.erase(place);
        ++m_changes;
        return true;
    }

    /// Each id there at the start runs what it holds when its turn comes. Until a callback adds or removes one, the
    /// turn's entry is the one at the same place.
    void Walk(Args... arguments) {
        if (m_idsChanges != m_changes) {
            m_ids.clear();
            for (const auto& entry : m_callbacks) m_ids.push_back(entry.first);
            m_idsChanges = m_changes;
        }
        const unsigned unchanged = m_changes;
        for (std::size_t i = 0; i < m_ids.size(); ++i) {
            if (m_changes == unchanged) {
                m_callbacks[i].second.Run(arguments...);
                continue;
            }
            const auto entry = Place(m_ids[i]);
            if (entry != m_callbacks.end() && entry->first == m_ids[i]) entry->second.Run(arguments...);
        }
    }

private:
    using Entry = std::pair<int, OwnedCallback<Args...>>;

    typename std::vector<Entry>::iterator Place(int id) {
        return std::ranges::lower_bound(m_callbacks, id, {}, &Entry::first);
    }

    std::vector<Entry> m_callbacks;
    /// The ids as a walk began, taken again only after an entry was added or removed.
    std::vector<int> m_ids;
    /// Counts the entries added and removed, so that a walk can tell that its places still hold.
    unsigned m_changes = 0, m_idsChanges = 0;
};

/// Distinct callbacks, walked by position over the live list: one appended during a walk runs in it, and removing
/// one that has run makes the walk skip the next.
template <class... Args>
class CallbackList {
public:
    using Callback = OwnedCallback<Args...>;

    bool Has(const Callback& callback) const { return std::ranges::find(m_callbacks, callback) != m_callbacks.end(); }
    bool Add(const Callback& callback) {
        if (Has(callback)) return false;
        m_callbacks.push_back(callback);
        return true;
    }
    bool Remove(const Callback& callback) { return std::erase(m_callbacks, callback) > 0; }

    void Walk(Args... arguments) {
        std::erase_if(m_callbacks, [](const Callback& callback) { return callback.HasEnded(); });
        for (std::size_t i = 0; i < m_callbacks.size(); ++i) m_callbacks[i].Run(arguments...);
    }

private:
    std::vector<Callback> m_callbacks;
};

}  // namespace orv
