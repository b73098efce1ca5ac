#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Error.h"
#include "engine/Time.h"

// JSON both ways for scalars, enumerations, Instants, optionals, lists, sets, maps and described structs.
// Enumerations are numbers as values and names as map keys. Maps and structs keep their order.
// A type with a form of its own provides `void WriteJson(JsonWriter&) const` and `void ReadJson(JsonValue)`.

namespace orv {

/// Builds compact JSON text.
class JsonWriter {
public:
    void Open(char bracket);
    void Close(char bracket);
    void Key(std::string_view key);
    /// Text that is JSON already.
    void Raw(std::string_view json);
    void String(std::string_view text);
    /// In the shortest text that reads back the same. JSON has no NaN or infinity: they become 0 and the limits.
    void Real(float value);
    void Real(double value);

    std::string Take() { return std::move(m_text); }

private:
    void Separate();

    std::string m_text;
};

/// A view of a value in a JsonDocument. Asking it for the wrong kind throws.
class JsonValue {
public:
    bool IsNull() const;
    bool IsObject() const;
    bool IsString() const;
    bool AsBool() const;
    std::int64_t AsInteger(std::int64_t min, std::int64_t max) const;
    double AsReal() const;
    float AsFloat() const;
    const std::string& AsString() const;
    /// None when the member is absent or null.
    std::optional<JsonValue> Member(std::string_view name) const;
    void ForEachMember(const std::function<void(const std::string&, JsonValue)>& visit) const;
    void ForEachElement(const std::function<void(JsonValue)>& visit) const;
    std::string Dump() const;

private:
    friend class JsonDocument;
    explicit JsonValue(const void* value) : m_value(value) {}

    const void* m_value;
};

/// Copying, dumping and destroying a document recurse, so a text from outside must nest no deeper than this.
inline constexpr int DeepestJsonNesting = 64;

/// Whether the text opens a list or an object inside DeepestJsonNesting others. One pass that builds nothing, so that
/// it costs the same however the text is shaped. A text that is no JSON is not, as far as it reads.
bool IsNestedTooDeeply(std::string_view text);

class JsonDocument {
public:
    /// Throws when the text is not JSON.
    explicit JsonDocument(std::string_view text);

    JsonValue Root() const { return JsonValue(m_root.get()); }

private:
    std::shared_ptr<const void> m_root;
};

template <class T>
concept JsonMap = requires {
    typename T::mapped_type;
};
template <class T>
concept JsonOptional = requires(T value) {
    value.has_value();
};

template <class T>
void WriteJson(JsonWriter& out, const T& value) {
    if constexpr (requires { value.WriteJson(out); }) {
        value.WriteJson(out);
    } else if constexpr (std::same_as<T, bool>) {
        out.Raw(value ? "true" : "false");
    } else if constexpr (std::integral<T> || std::is_enum_v<T>) {
        out.Raw(std::to_string(static_cast<std::int64_t>(value)));
    } else if constexpr (std::floating_point<T>) {
        out.Real(value);
    } else if constexpr (std::convertible_to<T, std::string_view>) {
        out.String(value);
    } else if constexpr (std::same_as<T, Instant>) {
        out.String(WallClock::ToIso(value));
    } else if constexpr (JsonOptional<T>) {
        value ? WriteJson(out, *value) : out.Raw("null");
    } else if constexpr (Record<T> || JsonMap<T>) {
        const auto member = [&](std::string_view name, const auto& field) {
            out.Key(name);
            WriteJson(out, field);
        };
        out.Open('{');
        if constexpr (Record<T>) {
            ForEachField(value, member);
        } else {
            for (const auto& [key, entry] : value) member(ToText(key), entry);
        }
        out.Close('}');
    } else {
        out.Open('[');
        for (const auto& element : value) WriteJson(out, element);
        out.Close(']');
    }
}

template <class Key>
Key ReadJsonKey(const std::string& text) {
    if constexpr (std::same_as<Key, std::string>) {
        return text;
    } else {
        if constexpr (NamedEnum<Key>) {
            if (const auto member = ParseEnum<Key>(text)) return *member;
        }
        const auto number = ParseInt64(text);
        if (!number || static_cast<std::int64_t>(static_cast<Key>(*number)) != *number)
            Fail("'{0}' is no valid key", text);
        return static_cast<Key>(*number);
    }
}

/// Runs `read`, and puts `name` before the message of its failure, so that the message shows the path.
void ReadJsonMember(std::string_view name, const std::function<void()>& read);

/// Null leaves `value` as it is, and so does a missing member; unknown members are ignored; a null element or
/// map entry is dropped. A value of the wrong kind throws.
template <class T>
void ReadJson(JsonValue in, T& value) {
    if (in.IsNull()) return;
    if constexpr (requires { value.ReadJson(in); }) {
        value.ReadJson(in);
    } else if constexpr (std::same_as<T, bool>) {
        value = in.AsBool();
    } else if constexpr (std::integral<T>) {
        value = static_cast<T>(in.AsInteger(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    } else if constexpr (std::is_enum_v<T>) {
        value = in.IsString() ? ReadJsonKey<T>(in.AsString()) : static_cast<T>(in.AsInteger(INT32_MIN, INT32_MAX));
    } else if constexpr (std::same_as<T, float>) {
        value = in.AsFloat();
    } else if constexpr (std::same_as<T, double>) {
        value = in.AsReal();
    } else if constexpr (std::same_as<T, std::string>) {
        value = in.AsString();
    } else if constexpr (std::same_as<T, Instant>) {
        const auto instant = WallClock::ParseIso(in.AsString());
        if (!instant) Fail("expected a date and time");
        value = *instant;
    } else if constexpr (JsonOptional<T>) {
        ReadJson(in, value.emplace());
    } else if constexpr (Record<T>) {
        ForEachField(value, [&](std::string_view name, auto& field) {
            if (const auto member = in.Member(name)) ReadJsonMember(name, [&] { ReadJson(*member, field); });
        });
    } else if constexpr (JsonMap<T>) {
        value.clear();
        in.ForEachMember([&](const std::string& key, JsonValue entry) {
            if (entry.IsNull()) return;
            ReadJsonMember(key, [&] { ReadJson(entry, value[ReadJsonKey<typename T::key_type>(key)]); });
        });
    } else {
        value.clear();
        in.ForEachElement([&](JsonValue element) {
            if (element.IsNull()) return;
            typename T::value_type read{};
            ReadJson(element, read);
            value.insert(value.end(), std::move(read));
        });
    }
}

template <class T>
std::string ToJson(const T& value) {
    JsonWriter out;
    WriteJson(out, value);
    return out.Take();
}

/// Reads `text` over `defaults`. Throws, saying what is wrong and where, when it is not JSON or does not fit.
template <class T>
T FromJson(std::string_view text, T defaults = {}) {
    const JsonDocument document(text);
    ReadJson(document.Root(), defaults);
    return defaults;
}

/// For text from outside, where a failure needs no reason. The text "null" gives none too.
template <class T>
std::optional<T> TryFromJson(std::string_view text) {
    try {
        return FromJson<std::optional<T>>(text);
    } catch (const Error&) {
        return std::nullopt;
    }
}

}  // namespace orv
