#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Error.h"
#include "engine/Math.h"
#include "engine/Sprite.h"

namespace orv {

// An attribute's text as a value; each throws when the text is not one.
void ParseValue(std::string_view text, bool& value);
void ParseValue(std::string_view text, int& value);
void ParseValue(std::string_view text, std::int64_t& value);
void ParseValue(std::string_view text, float& value);
void ParseValue(std::string_view text, std::string& value);
/// "x y" or "x,y"; one number stands for both.
void ParseValue(std::string_view text, Vec2& value);
/// "left top right bottom", "sides ends", or one number for all.
void ParseValue(std::string_view text, Insets& value);
/// "#RRGGBB" or "#RRGGBBAA".
void ParseValue(std::string_view text, Color& value);
/// "time,value time,value ...".
void ParseValue(std::string_view text, Curve& value);
/// "Atlas/Name", or nothing.
void ParseValue(std::string_view text, Sprite& value);
/// Sprites, or "Atlas#Clip" for the frames of a clip.
void ParseValue(std::string_view text, std::vector<Sprite>& value);
void ParseValue(std::string_view text, std::shared_ptr<const Atlas>& value);

template <NamedEnum E>
void ParseValue(std::string_view text, E& value) {
    const auto member = ParseEnum<E>(text);
    if (!member) Fail("'{0}' names no member", text);
    value = *member;
}

/// Values between blanks.
template <class T>
void ParseValue(std::string_view text, std::vector<T>& values) {
    values.clear();
    // Templates are read as items are made in a fight: the words are walked in place, and the values given their
    // room at once.
    std::size_t count = 0;
    for (std::string_view rest = text; !NextWord(rest).empty();) ++count;
    values.reserve(count);
    for (std::string_view word; !(word = NextWord(text)).empty();) ParseValue(word, values.emplace_back());
}

/// "key:value key:value ...".
template <class Map, class Key = typename Map::key_type, class = typename Map::mapped_type>
void ParseValue(std::string_view text, Map& map) {
    map.clear();
    for (std::string_view word; !(word = NextWord(text)).empty();) {
        const std::size_t colon = word.find(':');
        if (colon == word.npos) Fail("'{0}' is not key:value", word);
        Key key{};
        ParseValue(word.substr(0, colon), key);
        ParseValue(word.substr(colon + 1), map[key]);
    }
}

/// An element of an XML file that knows where it stands, so that every complaint can say so.
struct XmlElement {
    std::string name, text;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<XmlElement> children;
    /// "file:line".
    std::string place;

    /// Null when absent.
    const std::string* Attribute(std::string_view attribute) const;
    [[noreturn]] void Reject(std::string_view reason) const;

    /// Leaves `value` as it is when the attribute is absent, and answers whether it was there.
    template <class T>
    bool Read(std::string_view attribute, T& value) const {
        const std::string* written = Attribute(attribute);
        if (!written) return false;
        try {
            ParseValue(*written, value);
        } catch (const Error& error) {
            Reject(Format("{0}: {1}", attribute, error.what()));
        }
        return true;
    }
    template <class T>
    T Get(std::string_view attribute) const {
        T value{};
        if (!Read(attribute, value)) Reject(Format("'{0}' is missing", attribute));
        return value;
    }
};

/// The root element. Throws, naming `source` and the line, when the text is not XML.
XmlElement ParseXml(std::string_view text, std::string_view source);
XmlElement LoadXml(std::string_view assetName);

template <class T>
concept RecordList = Record<typename T::value_type>;

/// Fills a described struct. A field that is a struct, or a list of them, comes from the child elements of its
/// name; any other from the attribute of its name. What matches no field is an error.
template <Record T>
void ReadXml(const XmlElement& xml, T& record) {
    std::vector<std::string_view> fields;
    ForEachField(record, [&]<class Field>(std::string_view name, Field& field) {
        fields.push_back(name);
        if constexpr (Record<Field> || RecordList<Field>) {
            for (const XmlElement& child : xml.children) {
                if (child.name != name) continue;
                if constexpr (Record<Field>) {
                    ReadXml(child, field);
                } else {
                    ReadXml(child, field.emplace_back());
                }
            }
        } else {
            xml.Read(name, field);
        }
    });
    for (const auto& [name, value] : xml.attributes) {
        if (!Contains(fields, name)) xml.Reject(Format("unknown attribute '{0}'", name));
    }
    for (const XmlElement& child : xml.children) {
        if (!Contains(fields, child.name)) child.Reject("unknown element");
    }
}

template <Record T>
T LoadXmlRecord(std::string_view assetName) {
    T record{};
    ReadXml(LoadXml(assetName), record);
    return record;
}

}  // namespace orv
