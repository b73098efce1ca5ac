#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace orv {

/// The base of everything that others refer to across frames. Main thread only.
///
/// An object goes through lives. A pooled one (form, entity, item) ends a life each time it is put away, and
/// any object ends its last when it is destroyed. Handles, subscriptions and guarded callbacks belong to the
/// life in which they were made, so none of them reaches the object's next user.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { EndLife(); }

    void EndLife() {
        if (m_life) *std::exchange(m_life, nullptr) = false;
    }

    /// Wraps a callback so that it does nothing once this life has ended.
    template <class Callback>
    auto Guarded(Callback callback) const {
        return [life = Life(), callback = std::move(callback)](auto&&... arguments) {
            if (*life) callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }

private:
    template <class>
    friend class Handle;

    const std::shared_ptr<bool>& Life() const {
        if (!m_life) m_life = std::make_shared<bool>(true);
        return m_life;
    }

    mutable std::shared_ptr<bool> m_life;
};

[[noreturn]] void FailEmptyHandle();

/// A weak reference to one life of an object. It reads as null afterwards, and using it then throws.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : m_object(object), m_life(object ? object->Object::Life() : nullptr) {}

    T* Get() const { return m_life && *m_life ? m_object : nullptr; }
    explicit operator bool() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!Get()) FailEmptyHandle();
        return *m_object;
    }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* object) const { return Get() == object; }
    bool operator==(std::nullptr_t) const { return !Get(); }

private:
    T* m_object = nullptr;
    std::shared_ptr<bool> m_life;
};

}  // namespace orv
