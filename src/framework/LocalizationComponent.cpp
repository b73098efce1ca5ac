/*
 * Holds the strings read for the current language and answers lookups by key. ReadData hands the
 * asset's text to ParseData, whose XML helper picks the dictionaries of the current language and
 * stores their strings through AddRawString. Localize and the templates' localizer read them back
 * through LookUp. The language is compared while a text is parsed, so it has to be set before the
 * dictionaries are read.
 */
#include "framework/LocalizationComponent.h"

#include <pugixml.hpp>

#include "engine/Assets.h"
#include "engine/Device.h"
#include "engine/Error.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/draw/Font.h"
#include "framework/ResourceComponent.h"

namespace orv {
namespace {

// Chinese without a stated script counts as simplified. Any other unlisted language gives
// Unspecified, which matches only a dictionary marked with that very name.
Language DeviceLanguage() {
    switch (Device::Language()) {
        case SystemLanguage::Chinese:
        case SystemLanguage::ChineseSimplified: return Language::ChineseSimplified;
        case SystemLanguage::ChineseTraditional: return Language::ChineseTraditional;
        case SystemLanguage::English: return Language::English;
        default: return Language::Unspecified;
    }
}

}  // namespace

LocalizationComponent::LocalizationComponent() : m_language(DeviceLanguage()) {
    // Asks for the instance at each call instead of capturing this one.
    Templates::SetLocalizer([](std::string_view key) { return Localize(key); });
}

void LocalizationComponent::SetLanguage(Language language) {
    m_language = language;
    Font::SetTraditional(language == Language::ChineseTraditional);
}

void LocalizationComponent::ReadData(std::string assetName, UserData userData) {
    ResourceComponent::Instance().Load(
        [=, this] {
            if (!ParseData(Assets::Read(assetName))) Fail("The dictionary '{0}' is not valid XML.", assetName);
        },
        [=] { Fire(LoadDictionarySuccessEventArgs::Create(userData, assetName)); },
        [=](const std::string& error) { Fire(LoadDictionaryFailureEventArgs::Create(userData, assetName, error)); });
}

bool LocalizationComponent::ParseData(std::string_view text) { return XmlLocalizationHelper::ParseData(*this, text); }

bool LocalizationComponent::AddRawString(std::string key, std::string value) {
    // emplace keeps what is there, so the first text read for a key wins and a second one returns
    // false.
    return !key.empty() && m_dictionary.emplace(std::move(key), std::move(value)).second;
}

std::string LocalizationComponent::GetRawString(std::string_view key) const {
    const std::string* text = LookUp(key);
    return text ? *text : "";
}

std::string LocalizationComponent::GetString(std::string_view key) const {
    const std::string* text = LookUp(key);
    return text ? *text : Format("<NoKey>{0}", key);
}

std::set<std::string>& LocalizationComponent::MissingKeys() {
    // One set shared by all instances, which is why it outlasts any single component.
    static std::set<std::string> keys;
    return keys;
}

const std::string* LocalizationComponent::LookUp(std::string_view key) const {
    const auto entry = m_dictionary.find(key);
    if (entry != m_dictionary.end()) return &entry->second;
    // Only the first miss of a key inserts it and so logs. A text drawn at every frame would
    // otherwise repeat the warning each time.
    if (MissingKeys().emplace(key).second) Log::Warning("The dictionary has no key '{0}'.", key);
    return nullptr;
}

bool XmlLocalizationHelper::ParseData(LocalizationComponent& localization, std::string_view text) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    const pugi::xml_node root = document.child("Dictionaries");
    if (!result || !root) {
        Log::Warning("Can not parse dictionary data with exception '{0}'.",
                     result ? "The root element is not Dictionaries" : result.description());
        return false;
    }
    for (const pugi::xml_node dictionary : root.children("Dictionary")) {
        // pugixml gives an empty string for an absent attribute, so a dictionary without Language
        // is passed over.
        if (dictionary.attribute("Language").value() != EnumName(localization.GetLanguage())) continue;
        for (const pugi::xml_node entry : dictionary.children("String")) {
            const char* key = entry.attribute("Key").value();
            // A refused string costs only a warning. The rest is still read and the result stays
            // true; just a syntax error or a wrong root gives false.
            if (!localization.AddRawString(key, entry.attribute("Value").value())) {
                Log::Warning("Can not add raw string with key '{0}' which may be invalid or duplicate.", key);
            }
        }
    }
    return true;
}

std::string Localize(std::string_view key) { return LocalizationComponent::Instance().GetString(key); }

std::string LocalizeIfKey(std::string_view text) {
    // HasRawString comes first because it records no missing key, whereas Localize would log one
    // and return the NoKey text.
    return LocalizationComponent::Instance().HasRawString(text) ? Localize(text) : std::string(text);
}

}  // namespace orv
