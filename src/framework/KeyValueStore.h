#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

/// Named JSON values and their file form. A getter answers its fallback when the key is absent or of another type.
class KeyValueStore {
public:
    /// None unless the text is a whole store as `Serialize` writes it.
    static std::optional<KeyValueStore> Parse(std::string_view text);
    std::string Serialize() const;

    bool HasSetting(std::string_view key) const { return m_entries.contains(key); }
    bool RemoveSetting(std::string_view key);

    bool GetBool(std::string_view key, bool fallback = false) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    /// The entry as one line of JSON, or null.
    const std::string* GetJson(std::string_view key) const;

    void SetBool(std::string_view key, bool value) { SetJson(key, value ? "true" : "false"); }
    void SetInt(std::string_view key, int value) { SetJson(key, std::to_string(value)); }
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    /// Throws unless `json` is well formed: one bad entry would make the whole file unreadable.
    void SetJson(std::string_view key, std::string json);

private:
    std::map<std::string, std::string, std::less<>> m_entries;
};

}  // namespace orv
