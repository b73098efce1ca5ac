/*
 * Keeps settings as JSON text by name and converts at the edges: setters turn a value into text
 * and hand it to SetJson, getters read the text back at each call. Parse and Serialize carry the
 * whole map from and to its file form. Entries come from the JSON library's own dump or have
 * passed SetJson's check, so Serialize can paste them in unparsed.
 */
#include "framework/KeyValueStore.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "framework/Json.h"

namespace orv {
namespace {

using Document = nlohmann::ordered_json;

constexpr int FormatVersion = 1;

// The replace handler puts U+FFFD in place of invalid UTF-8, where the default one would throw.
std::string Quoted(std::string_view text) {
    return Document(text).dump(-1, ' ', false, Document::error_handler_t::replace);
}

template <class Number>
Number ReadNumber(const std::string* json, Number fallback) {
    if (!json) return fallback;
    Number value{};
    const char* end = json->data() + json->size();
    const auto result = std::from_chars(json->data(), end, value);
    // The number must fill the whole text. Read as an int, 12.5 stops at the dot and gives the
    // fallback, and so does a number too large for the type.
    return result.ec == std::errc() && result.ptr == end ? value : fallback;
}

}  // namespace

std::optional<KeyValueStore> KeyValueStore::Parse(std::string_view text) {
    if (IsNestedTooDeeply(text)) return std::nullopt;
    // With exceptions off, a failed parse yields a discarded value, which the object check below
    // turns away.
    Document document = Document::parse(text, nullptr, false);
    if (!document.is_object()) return std::nullopt;
    // Indexing adds an absent member as null, which is neither the version nor an object, so a
    // missing member is refused too. On a list or a number it would throw, hence the check before.
    if (document["SettingsFormat"] != FormatVersion || !document["Entries"].is_object()) return std::nullopt;

    KeyValueStore store;
    for (const auto& entry : document["Entries"].items()) store.m_entries.emplace(entry.key(), entry.value().dump());
    return store;
}

std::string KeyValueStore::Serialize() const {
    // Doubled braces are fmt's escape for one. Two objects stay open here, and the closing text
    // ends both, also for an empty store.
    std::string text = fmt::format(R"({{"SettingsFormat":{},"Entries":{{)", FormatVersion);
    const char* separator = "\n";
    for (const auto& [key, json] : m_entries) {
        text.append(separator).append(Quoted(key)).append(":").append(json);
        separator = ",\n";
    }
    return text + "\n}}\n";
}

bool KeyValueStore::RemoveSetting(std::string_view key) { return m_entries.erase(std::string(key)) > 0; }

std::vector<std::string> KeyValueStore::GetAllSettingNames() const {
    std::vector<std::string> names;
    for (const auto& entry : m_entries) names.push_back(entry.first);
    return names;
}

bool KeyValueStore::GetBool(std::string_view key, bool fallback) const {
    const std::string* json = GetJson(key);
    return json && (*json == "true" || *json == "false") ? *json == "true" : fallback;
}

int KeyValueStore::GetInt(std::string_view key, int fallback) const { return ReadNumber(GetJson(key), fallback); }

float KeyValueStore::GetFloat(std::string_view key, float fallback) const { return ReadNumber(GetJson(key), fallback); }

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* json = GetJson(key);
    return json && json->starts_with('"') ? Document::parse(*json).get<std::string>() : std::string(fallback);
}

const std::string* KeyValueStore::GetJson(std::string_view key) const {
    const auto found = m_entries.find(key);
    return found == m_entries.end() ? nullptr : &found->second;
}

// Negative infinity is stored as the lowest finite float and NaN as 0.
void KeyValueStore::SetFloat(std::string_view key, float value) {
    // JSON has no infinity and no NaN.
    if (std::isinf(value)) value = std::copysign(std::numeric_limits<float>::max(), value);
    SetJson(key, fmt::format("{}", std::isnan(value) ? 0.f : value));
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) { SetJson(key, Quoted(value)); }

void KeyValueStore::SetJson(std::string_view key, std::string json) {
    if (!Document::accept(json)) throw std::invalid_argument(fmt::format("Setting '{}' is not valid JSON.", key));
    // Reached only after the check, so a refused text leaves the earlier entry in place.
    m_entries.insert_or_assign(std::string(key), std::move(json));
}

}  // namespace orv
