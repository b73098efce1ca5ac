#pragma once

#include <functional>
#include <vector>

namespace orv {

/// A control's listeners. A listener may add, clear or invoke them while it runs.
template <class... Args>
class Signal {
public:
    void Add(std::function<void(Args...)> listener) { m_listeners.push_back(std::move(listener)); }
    /// Makes `listener` the only one.
    void Set(std::function<void(Args...)> listener) { m_listeners = {std::move(listener)}; }
    void Clear() { m_listeners.clear(); }
    bool IsEmpty() const { return m_listeners.empty(); }

    void operator()(Args... arguments) const {
        for (const auto& listener : std::vector(m_listeners)) listener(arguments...);
    }

private:
    std::vector<std::function<void(Args...)>> m_listeners;
};

}  // namespace orv
