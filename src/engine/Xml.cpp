/*
 * Turns XML text into a tree of XmlElement values, and attribute text into typed values. ParseXml
 * has pugixml parse the text, then Convert copies names, attributes and text out of its document,
 * so the tree outlives both the document and the source text. The ParseValue overloads complain
 * about the bad text alone; XmlElement::Read catches that and passes it to Reject, which adds the
 * element and its place.
 */
#include "engine/Xml.h"

#include <algorithm>
#include <charconv>
#include <pugixml.hpp>

#include "engine/Assets.h"

namespace orv {
namespace {

template <class T>
T Parsed(std::optional<T> value, std::string_view text, std::string_view kind) {
    if (!value) Fail("'{0}' is not {1}", text, kind);
    return *value;
}

// Commas become blanks first, so "1,2", "1 2" and "1, 2" all give the same two numbers.
std::vector<float> Numbers(std::string_view text) {
    std::vector<float> numbers;
    ParseValue(ReplaceAll(text, ",", " "), numbers);
    return numbers;
}

/// Names the lines of offsets that come in rising order.
class LineCounter {
public:
    LineCounter(std::string_view text, std::string_view source) : m_text(text), m_source(source) {}

    // Counting resumes where the last call stopped, so placing every element walks the text once.
    // An offset behind that point would be given the later line.
    std::string PlaceOf(std::ptrdiff_t offset) {
        for (; m_offset < offset && m_offset < std::ssize(m_text); ++m_offset) m_line += m_text[m_offset] == '\n';
        return Format("{0}:{1}", m_source, m_line);
    }

private:
    std::string_view m_text, m_source;
    std::ptrdiff_t m_offset = 0;
    int m_line = 1;
};

XmlElement Convert(pugi::xml_node node, LineCounter& lines) {
    // The place is taken before the children are converted, which keeps the offsets rising as
    // LineCounter needs. child_value gives the first piece of text directly inside the element,
    // not text that follows it after a child.
    XmlElement element{.name = node.name(), .text = node.child_value(), .place = lines.PlaceOf(node.offset_debug())};
    for (const pugi::xml_attribute attribute : node.attributes())
        element.attributes.emplace_back(attribute.name(), attribute.value());
    for (const pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_element) element.children.push_back(Convert(child, lines));
    }
    return element;
}

}  // namespace

void ParseValue(std::string_view text, bool& value) {
    if (text != "true" && text != "false") Fail("'{0}' is not true or false", text);
    value = text == "true";
}

void ParseValue(std::string_view text, int& value) { value = Parsed(ParseInt(text), text, "a whole number"); }

void ParseValue(std::string_view text, std::int64_t& value) {
    value = Parsed(ParseInt64(text), text, "a whole number");
}

void ParseValue(std::string_view text, float& value) { value = Parsed(ParseFloat(text), text, "a number"); }

void ParseValue(std::string_view text, std::string& value) { value = text; }

void ParseValue(std::string_view text, Vec2& value) {
    const std::vector<float> numbers = Numbers(text);
    if (numbers.empty() || numbers.size() > 2) Fail("'{0}' is not one or two numbers", text);
    // With a single number, front and back are the same one, so "3" gives 3 for both.
    value = {numbers.front(), numbers.back()};
}

void ParseValue(std::string_view text, Insets& value) {
    const std::vector<float> numbers = Numbers(text);
    const std::size_t count = numbers.size();
    if (count != 1 && count != 2 && count != 4) Fail("'{0}' is not one, two or four numbers", text);
    // The remainder repeats a short list: "10 20" picks indices 0, 1, 0, 1, so left and right are
    // 10, top and bottom 20. The count check above also keeps the remainder from dividing by zero.
    value = {numbers[0], numbers[1 % count], numbers[2 % count], numbers[3 % count]};
}

void ParseValue(std::string_view text, Color& value) {
    const char* end = text.data() + text.size();
    std::uint32_t bits = 0;
    // from_chars stops at the first character that is no hex digit, so "#12345G" is refused
    // because it ends early. At most eight digits get this far, which fit in 32 bits.
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9) ||
        std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        Fail("'{0}' is not a colour", text);
    }
    value = text.size() == 7 ? Color::FromRgb(bits) : Color::FromRgb(bits >> 8).WithAlpha((bits & 255) / 255.f);
}

void ParseValue(std::string_view text, Curve& value) {
    std::vector<Vec2> keys;
    // Blanks part the keys and the comma joins time to value, so a blank after a comma would split
    // one key into two.
    ParseValue(text, keys);
    value = Curve(std::move(keys));
}

void ParseValue(std::string_view text, Sprite& value) { value = text.empty() ? Sprite{} : Sprite::Load(text); }

void ParseValue(std::string_view text, std::vector<Sprite>& value) {
    const std::size_t hash = text.find('#');
    // Naming the element type selects the header's template, which reads word by word; a plain
    // call would come back to this overload without end.
    if (hash == text.npos) return ParseValue<Sprite>(text, value);
    value = At(Atlas::Load(text.substr(0, hash))->Clips, std::string(text.substr(hash + 1))).Sprites();
}

void ParseValue(std::string_view text, std::shared_ptr<const Atlas>& value) { value = Atlas::Load(text); }

// The pointer leads into this element's own list and holds only while that list is unchanged. If a
// name occurs twice, the first one wins.
const std::string* XmlElement::Attribute(std::string_view attribute) const {
    for (const auto& [key, value] : attributes) {
        if (key == attribute) return &value;
    }
    return nullptr;
}

void XmlElement::Reject(std::string_view reason) const { Fail("{0}: <{1}>: {2}", place, name, reason); }

XmlElement ParseXml(std::string_view text, std::string_view source) {
    pugi::xml_document document;
    LineCounter lines(text, source);
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (!result) Fail("{0}: {1}", lines.PlaceOf(result.offset), result.description());
    return Convert(document.document_element(), lines);
}

XmlElement LoadXml(std::string_view assetName) { return ParseXml(Assets::Read(assetName), assetName); }

}  // namespace orv
