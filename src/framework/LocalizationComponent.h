#pragma once

#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

#include "framework/Component.h"
#include "framework/Language.h"
#include "framework/Localize.h"

namespace orv {

struct LoadDictionarySuccessEventArgs : Event<LoadDictionarySuccessEventArgs> {
    std::string DictionaryAssetName{};
};

struct LoadDictionaryFailureEventArgs : Event<LoadDictionaryFailureEventArgs> {
    std::string DictionaryAssetName{};
    std::string ErrorMessage{};
};

/// The current language and its dictionary. Most code only needs framework/Localize.h.
class LocalizationComponent : public Component<LocalizationComponent> {
public:
    /// Starts in the device's language.
    LocalizationComponent();

    Language GetLanguage() const { return m_language; }
    /// Chooses which dictionaries are read from now on; what has been read stays.
    void SetLanguage(Language language);

    /// Adds a dictionary asset later, and answers with one of the two records above.
    void ReadData(std::string assetName, UserData userData = {});
    /// Adds a dictionary's text now.
    bool ParseData(std::string_view text);

    /// Refuses an empty key and one that is there already.
    bool AddRawString(std::string key, std::string value);
    bool HasRawString(std::string_view key) const { return m_dictionary.contains(key); }
    // Kept though only the tests call it: a dictionary entry as it is stored, without the filling in.
    /// Empty for a missing key.
    std::string GetRawString(std::string_view key) const;
    /// "<NoKey>" and the key for a missing one.
    std::string GetString(std::string_view key) const;

    /// The keys that were asked for in vain in this process, restarts included.
    static std::set<std::string>& MissingKeys();

private:
    const std::string* LookUp(std::string_view key) const;

    Language m_language;
    /// Looked up by a view of the key, without making a string of it.
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    // Hashed: texts are looked up at every frame, and a tree of thousands of keys compares a dozen of them each time.
    std::unordered_map<std::string, std::string, KeyHash, std::equal_to<>> m_dictionary;
};

namespace XmlLocalizationHelper {

/// Adds the strings of the current language from `<Dictionaries><Dictionary Language=""><String Key="" Value=""/>`.
bool ParseData(LocalizationComponent& localization, std::string_view text);

}  // namespace XmlLocalizationHelper
}  // namespace orv
