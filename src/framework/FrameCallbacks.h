#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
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
        const auto call = [owner, target](Args... arguments) {
            if constexpr (std::is_member_function_pointer_v<Target>) {
                (owner->*target)(arguments...);
            } else {
                target(arguments...);
            }
        };
        m_body = Shared(new Body{call, CallbackKey::Of(target), Handle<Object>(owner)});
    }
    template <std::invocable<Args...> Lambda>
    OwnedCallback(Lambda lambda) : m_body(new Body{lambda, CallbackKey::Of(lambda), std::nullopt}) {}

    bool HasEnded() const { return m_body->owner && !*m_body->owner; }
    bool operator==(const OwnedCallback& other) const {
        return m_body->key == other.m_body->key && m_body->owner == other.m_body->owner;
    }

    /// A failure is logged. The callback may remove itself while it runs.
    void Run(Args... arguments) const {
        if (!HasEnded()) Guard([&, body = m_body] { body->call(arguments...); });
    }

private:
    struct Body {
        std::function<void(Args...)> call;
        CallbackKey key;
        std::optional<Handle<Object>> owner;
        int copies = 1;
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
template <class... Args>
class KeyedCallbacks {
public:
    bool Add(int id, const OwnedCallback<Args...>& callback) {
        std::erase_if(m_callbacks, [](const auto& entry) { return entry.second.HasEnded(); });
        return m_callbacks.emplace(id, callback).second;
    }
    bool Remove(int id) { return m_callbacks.erase(id) > 0; }

    void Walk(Args... arguments) {
        m_ids.clear();
        for (const auto& entry : m_callbacks) m_ids.push_back(entry.first);
        for (std::size_t i = 0; i < m_ids.size(); ++i) {
            const auto entry = m_callbacks.find(m_ids[i]);
            if (entry != m_callbacks.end()) entry->second.Run(arguments...);
        }
    }

private:
    std::map<int, OwnedCallback<Args...>> m_callbacks;
    std::vector<int> m_ids;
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
