/*
 * Builds JSON text by appending to one string, and reads it through nlohmann's ordered tree. A
 * JsonValue only points into a tree, so it must not outlive the one it came from. Reads of the
 * wrong kind fail through Expect, and ReadJsonMember puts the member's name before the message. A
 * document is checked for nesting depth before its tree is built.
 */
#include "framework/Json.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/Math.h"

namespace orv {
namespace {

using Json = nlohmann::ordered_json;

const Json& Of(const void* value) { return *static_cast<const Json*>(value); }

// Reading the number 5 with AsBool, for example, fails with "expected true or false, found
// number".
const Json& Expect(const void* value, bool (Json::*isKind)() const noexcept, std::string_view kind) {
    if (!(Of(value).*isKind)()) Fail("expected {0}, found {1}", kind, Of(value).type_name());
    return Of(value);
}

// Gives the fewest digits that read back as the same value of this type, so the float 0.1f becomes
// "0.1", which it would not if widened to double first. JSON has no NaN or infinity: NaN becomes
// 0, and infinity the largest finite value.
template <class Real>
std::string ShortestText(Real value) {
    using Limits = std::numeric_limits<Real>;
    // The longest double, such as "-1.7976931348623157e+308", takes 24 characters.
    char text[32];
    // Adding 0 turns -0 into 0: "-0" would read back as the integer.
    const Real finite = std::isnan(value) ? 0 : Clamp(value, Limits::lowest(), Limits::max()) + 0;
    return {text, std::to_chars(std::begin(text), std::end(text), finite).ptr};
}

}  // namespace

void JsonWriter::Separate() {
    // The last character alone tells whether a comma is due. After `{"a":` the value 1 gets none,
    // and the key "b" that follows it does. A text ending in a colon causes no confusion, as its
    // closing quote comes last.
    if (!m_text.empty() && std::string_view("{[:").find(m_text.back()) == std::string_view::npos) m_text += ',';
}

void JsonWriter::Open(char bracket) {
    Separate();
    m_text += bracket;
}

void JsonWriter::Close(char bracket) { m_text += bracket; }

void JsonWriter::Key(std::string_view key) {
    String(key);
    m_text += ':';
}

void JsonWriter::Raw(std::string_view json) {
    Separate();
    m_text += json;
}

void JsonWriter::String(std::string_view text) {
    // Plain ASCII is copied as it is. Control characters, quotes, backslashes and all bytes from
    // 0x80 go to the library, which escapes where needed and replaces invalid UTF-8 instead of
    // throwing.
    const auto isPlain = [](unsigned char c) { return c >= ' ' && c < 0x80 && c != '"' && c != '\\'; };
    if (!std::ranges::all_of(text, isPlain))
        return Raw(Json(text).dump(-1, ' ', false, Json::error_handler_t::replace));
    // The quote is treated as a bracket: Open puts the comma before it if one is due, and Close
    // adds none.
    Open('"');
    m_text += text;
    Close('"');
}

void JsonWriter::Real(float value) { Raw(ShortestText(value)); }

void JsonWriter::Real(double value) { Raw(ShortestText(value)); }

bool JsonValue::IsNull() const { return Of(m_value).is_null(); }

bool JsonValue::IsObject() const { return Of(m_value).is_object(); }

bool JsonValue::IsString() const { return Of(m_value).is_string(); }

bool JsonValue::AsBool() const { return Expect(m_value, &Json::is_boolean, "true or false").get<bool>(); }

std::int64_t JsonValue::AsInteger(std::int64_t min, std::int64_t max) const {
    const Json& json = Expect(m_value, &Json::is_number_integer, "a whole number");
    const auto value = json.get<std::int64_t>();
    // An unsigned number too large for 64 signed bits wraps to a negative one, as
    // 18446744073709551615 to -1; the first test catches that even when `min` would allow it.
    if ((json.is_number_unsigned() && value < 0) || value < min || value > max) Fail("{0} is out of range", Dump());
    return value;
}

double JsonValue::AsReal() const { return Expect(m_value, &Json::is_number, "a number").get<double>(); }

float JsonValue::AsFloat() const {
    using Limits = std::numeric_limits<float>;
    // Converting a double beyond float's range is undefined, so 1e300 is first brought down to the
    // largest float.
    return static_cast<float>(Clamp(AsReal(), Limits::lowest(), Limits::max()));
}

const std::string& JsonValue::AsString() const {
    return Expect(m_value, &Json::is_string, "a text").get_ref<const std::string&>();
}

std::optional<JsonValue> JsonValue::Member(std::string_view name) const {
    for (const auto& [key, member] : Expect(m_value, &Json::is_object, "an object").get_ref<const Json::object_t&>()) {
        // A member that is null counts as absent. ForEachMember, in contrast, visits it too.
        if (key == name && !member.is_null()) return JsonValue(&member);
    }
    return std::nullopt;
}

void JsonValue::ForEachMember(const std::function<void(const std::string&, JsonValue)>& visit) const {
    for (const auto& [key, member] : Expect(m_value, &Json::is_object, "an object").get_ref<const Json::object_t&>()) {
        visit(key, JsonValue(&member));
    }
}

void JsonValue::ForEachElement(const std::function<void(JsonValue)>& visit) const {
    for (const Json& element : Expect(m_value, &Json::is_array, "a list")) visit(JsonValue(&element));
}

std::string JsonValue::Dump() const { return Of(m_value).dump(); }

namespace {

/// Counts how deep the text nests, and stops at the first list or object too deep.
class NestingCounter : public nlohmann::json_sax<Json> {
public:
    bool IsTooDeep() const { return m_tooDeep; }

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool key(string_t&) override { return true; }
    bool start_object(std::size_t) override { return Open(); }
    bool end_object() override { return --m_depth, true; }
    bool start_array(std::size_t) override { return Open(); }
    bool end_array() override { return --m_depth, true; }
    // Malformed text ends the count without being too deep; the parse in JsonDocument then reports
    // it.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    bool Open() {
        // Returning false stops the parser, so no later bracket can overwrite the flag. A limit of
        // 2 would let "[[" pass and stop at the third bracket.
        m_tooDeep = ++m_depth > DeepestJsonNesting;
        return !m_tooDeep;
    }

    int m_depth = 0;
    bool m_tooDeep = false;
};

}  // namespace

bool IsNestedTooDeeply(std::string_view text) {
    NestingCounter counter;
    Json::sax_parse(text, &counter);
    return counter.IsTooDeep();
}

// The parser's own callback would do the same, but it looks through a list again at the end of each object in it.
JsonDocument::JsonDocument(std::string_view text) {
    if (IsNestedTooDeeply(text)) Fail("the text is nested too deeply");
    try {
        m_root = std::make_shared<const Json>(Json::parse(text));
    } catch (const Json::parse_error& error) {
        // This handler has to precede the next, since parse_error derives from the library's
        // general exception. What reaches the other is a number such as 1e999.
        Fail("the text is not JSON (at byte {0})", error.byte);
    } catch (const Json::exception&) {
        Fail("the text holds a number out of range");
    }
}

// Nested calls build up a path: a failure in "x" inside "pos" reads "pos: x: expected a number,
// found string".
void ReadJsonMember(std::string_view name, const std::function<void()>& read) {
    try {
        read();
    } catch (const Error& error) {
        Fail("{0}: {1}", name, error.what());
    }
}

}  // namespace orv
