#pragma once

#include <typeinfo>

namespace orv {

[[noreturn]] void FailMissingComponent(const std::type_info& type);

/// Makes the one living instance of T findable from its construction to its destruction.
template <class T>
class Registered {
public:
    /// Null when there is none.
    static T* Find() { return static_cast<T*>(s_instance); }
    /// Throws when there is none.
    static T& Instance() {
        if (!s_instance) FailMissingComponent(typeid(T));
        return *Find();
    }

protected:
    Registered() { s_instance = this; }
    ~Registered() {
        if (s_instance == this) s_instance = nullptr;
    }

private:
    static inline Registered* s_instance = nullptr;
};

/// Points at whichever T is registered now, so it never dangles after a restart. Using it without one throws.
template <class T>
struct ComponentRef {
    T* operator->() const { return &Registered<T>::Instance(); }
    T& operator*() const { return Registered<T>::Instance(); }
    explicit operator bool() const { return Registered<T>::Find(); }
};

}  // namespace orv
