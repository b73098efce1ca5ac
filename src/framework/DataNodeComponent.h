#pragma once

#include <any>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "framework/Component.h"

namespace orv {

/// Named values of any type that parts of the game leave for each other.
class NamedData {
public:
    /// None when the name is absent or holds another type.
    template <class T>
    std::optional<T> GetData(std::string_view name) const {
        const auto found = m_values.find(name);
        const T* value = found == m_values.end() ? nullptr : std::any_cast<T>(&found->second);
        return value ? std::optional<T>(*value) : std::nullopt;
    }

    /// Any kind of text is stored as a `std::string`.
    template <class T>
    void SetData(std::string_view name, T value) {
        using Stored = std::conditional_t<std::is_convertible_v<T, std::string_view>, std::string, T>;
        m_values.insert_or_assign(std::string(name), Stored(std::move(value)));
    }

private:
    std::map<std::string, std::any, std::less<>> m_values;
};

/// The named values shared by the whole application, until it restarts.
class DataNodeComponent : public Component<DataNodeComponent>, public NamedData {};

}  // namespace orv
