#pragma once

#include <any>
#include <concepts>
#include <type_traits>

namespace orv {

/// Any value that a caller hands through to a form, an entity, a load or an event. It holds a copy.
///
/// A struct with `using Family = Base;` (which derived structs inherit) can also be read as that base.
class UserData {
public:
    UserData() = default;
    UserData(std::nullptr_t) {}
    template <class T>
    requires(!std::same_as<T, UserData> && !std::same_as<T, std::any>) UserData(T value) : m_value(std::move(value)) {
        if constexpr (requires { typename T::Family; }) {
            m_asFamily = [](const std::any& held, const std::type_info& wanted) -> const void* {
                const typename T::Family* base = std::any_cast<T>(&held);
                return wanted == typeid(typename T::Family) ? base : nullptr;
            };
        }
    }

    bool IsEmpty() const { return !m_value.has_value(); }

    /// The value when it is a T, else null.
    template <class T>
    const T* As() const {
        if (const T* value = std::any_cast<T>(&m_value)) return value;
        return m_asFamily ? static_cast<const T*>(m_asFamily(m_value, typeid(T))) : nullptr;
    }

    /// Whether it holds exactly this value, such as the pointer of the object that asked for a load.
    template <class T>
    bool Is(const T& value) const {
        return As<T>() && *As<T>() == value;
    }

private:
    std::any m_value;
    const void* (*m_asFamily)(const std::any&, const std::type_info&) = nullptr;
};

}  // namespace orv
