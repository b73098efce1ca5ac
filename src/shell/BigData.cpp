/*
 * Keeps a number as decimal text and does its arithmetic on big integers. Text is checked first,
 * GetPower turns a unit or exponent into a shift of the decimal point, and Store cuts the result
 * to three decimals. For arithmetic and ordering, Scaled turns both operands into integers by one
 * common power of ten; ScaledBack then shifts an arithmetic result back and stores it through the
 * constructor. The unit functions at the end only read the stored digits, so showing a number does
 * not change it.
 */
#include "shell/BigData.h"

#include <algorithm>
#include <boost/multiprecision/cpp_int.hpp>
#include <charconv>

#include "engine/Containers.h"
#include "engine/Format.h"
#include "engine/Math.h"

namespace orv {
namespace {

using Integer = boost::multiprecision::number<boost::multiprecision::cpp_int_backend<>, boost::multiprecision::et_off>;

// A letter's place gives its power of a thousand: k is 1, t is 5. ExponentOfUnit and
// GetCurrentMaxUnit both count from this order, which keeps reading and writing in step.
constexpr std::string_view ShortUnits = "kmgbt";
/// Keeps a short text from asking for more digits than there is memory.
constexpr int MaxExponent = 1'000'000;

// Both views point into the text given to DigitsOf, so that text must outlive them.
struct Digits {
    bool negative;
    std::string_view whole, decimals;
};

Digits DigitsOf(std::string_view number) {
    const bool negative = number.starts_with('-');
    if (negative || number.starts_with('+')) number.remove_prefix(1);
    const auto point = number.find('.');
    return {negative, number.substr(0, point), point == number.npos ? "" : number.substr(point + 1)};
}

bool AllDigits(std::string_view text) { return !text.empty() && text.find_first_not_of("0123456789") == text.npos; }

std::string WithDecimals(std::string_view whole, std::string_view decimals) {
    return decimals.empty() ? std::string(whole) : Format("{0}.{1}", whole, decimals);
}

std::string_view UnitOf(std::string_view text) {
    return text.substr(text.find_last_not_of("abcdefghijklmnopqrstuvwxyz") + 1);
}

std::optional<int> ExponentOfUnit(std::string_view unit) {
    if (unit.empty()) return std::nullopt;
    if (unit.size() == 1) {
        const auto index = ShortUnits.find(unit);
        return index == unit.npos ? std::nullopt : std::optional<int>(3 * (index + 1));
    }
    // Longer units count in base 26 with a as 0: "aa" is 0 and gives 18, the next step after t at
    // 15, and "ba" is 26 and gives 96. Testing inside the loop stops a long unit before value can
    // overflow.
    int value = 0;
    for (const char letter : unit) {
        value = value * 26 + (letter - 'a');
        if (3 * value > MaxExponent) return std::nullopt;
    }
    return 18 + 3 * value;
}

/// The number text that a text such as "1.5E+3" stands for.
std::optional<std::string> ReadScientific(std::string_view text) {
    const auto mark = text.find("E+");
    if (mark == text.npos || !BigData::IsNumber(text.substr(0, mark))) return std::nullopt;
    const auto exponent = ParseInt(text.substr(mark + 2));
    if (!exponent || *exponent < 0 || *exponent > MaxExponent) return std::nullopt;
    return BigData::GetPower(text.substr(0, mark), *exponent);
}

// The shortest form may have an exponent: 100000.0 becomes "1e+05", and ReadScientific finds it
// only with the capital E. A form such as "1e-05" is read by neither path of the constructor, so a
// value that small becomes 0.
std::string RealText(auto value) {
    char text[32];
    return ReplaceAll({text, std::to_chars(text, std::end(text), value).ptr}, "e+", "E+");
}

// from_chars stops at the first character that does not fit, so an integer type reads "12.75" as
// 12. A value out of range gives none.
template <class T>
std::optional<T> Read(std::string_view text) {
    T value{};
    return std::from_chars(text.begin(), text.end(), value).ec == std::errc{} ? std::optional(value) : std::nullopt;
}

/// Two operands as integers, both multiplied by 10 to the power `scale`.
struct Scaled {
    // Must stay declared before a and b, whose initialisers use it. Two integers are a case of
    // their own because GetDecimalLength is 1 for an integer, counting the "0" of GetDecimal. For
    // 1.5 and 2.25 the scale is 2, giving 150 and 225.
    int scale;
    Integer a, b;

    Scaled(const BigData& x, const BigData& y)
        : scale(x.IsInteger() && y.IsInteger() ? 0 : std::max(x.GetDecimalLength(), y.GetDecimalLength())),
          a(x.GetPower(scale)),
          b(y.GetPower(scale)) {}
};

BigData ScaledBack(const Integer& value, int scale) { return BigData(BigData::GetPower(value.str(), -scale)); }

}  // namespace

BigData::BigData(std::string_view text) {
    if (SetNumberValue(text)) return;
    if (const auto number = ReadScientific(text)) Store(*number);
}

BigData::BigData(float value) : BigData(RealText(value)) {}
BigData::BigData(double value) : BigData(RealText(value)) {}

std::optional<BigData> BigData::Parse(std::string_view text) {
    BigData value;
    return value.SetNumberValue(text) ? std::optional(value) : std::nullopt;
}

std::optional<BigData> BigData::TryParse(std::string_view text) { return IsNumber(text) ? Parse(text) : std::nullopt; }

bool BigData::SetNumberValue(std::string_view text) {
    std::string number, unit;
    // The checks see the text as given, so a unit must be in lower case here, although
    // TryParseNumberWithUnit lowers the letters itself.
    if (!(IsNumber(text) || IsNumberWithUnit(text)) || !TryParseNumberWithUnit(text, number, unit)) return false;
    Store(number);
    return true;
}

void BigData::Store(std::string_view number) {
    m_numberValue = GetNumberAndRemoveNone(number);
    m_numberValue = ToString(DecimalPrecision);
}

// A sign may lead, but a point needs digits on both sides: "5." and ".5" are refused, and so is
// "1.2.3", whose decimals would be "2.3".
bool BigData::IsNumber(std::string_view text) {
    const Digits digits = DigitsOf(text);
    return AllDigits(digits.whole) && (text.find('.') == text.npos || AllDigits(digits.decimals));
}

bool BigData::IsNumberWithUnit(std::string_view text) {
    const std::string_view unit = UnitOf(text);
    return ExponentOfUnit(unit) && IsNumber(text.substr(0, text.size() - unit.size()));
}

bool BigData::IsScientificNotation(std::string_view text) { return ReadScientific(text).has_value(); }

bool BigData::TryParseNumberWithUnit(std::string_view data, std::string& number, std::string& unit) {
    std::string text(data);
    for (char& letter : text) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    if (!IsNumber(text) && !IsNumberWithUnit(text)) return false;
    unit = UnitOf(text);
    number = GetPower(text.substr(0, text.size() - unit.size()), ExponentOfUnit(unit).value_or(0));
    return true;
}

// "-007.50" becomes "-7.5", and "-0.00" becomes "0" without its sign.
std::string BigData::GetNumberAndRemoveNone(std::string_view number) {
    auto [negative, whole, decimals] = DigitsOf(number);
    whole.remove_prefix(std::min(whole.find_first_not_of('0'), whole.size()));
    decimals = decimals.substr(0, decimals.find_last_not_of('0') + 1);
    const std::string magnitude = WithDecimals(whole.empty() ? "0" : whole, decimals);
    return negative && magnitude != "0" ? "-" + magnitude : magnitude;
}

std::string BigData::GetPower(std::string_view value, int power) {
    const auto [negative, whole, decimals] = DigitsOf(value);
    // One zero more than the shift on both ends keeps the new point inside the digits. For "1.5"
    // and power 3 the digits are "0000150000", the point goes in at 8, and "00001500.00" is
    // trimmed to "1500".
    const std::string zeros(std::abs(power) + 1, '0');
    std::string digits = Format("{0}{1}{2}{0}", zeros, whole, decimals);
    digits.insert(zeros.size() + whole.size() + power, ".");
    return GetNumberAndRemoveNone(negative ? "-" + digits : digits);
}

std::string BigData::GetIntegerNumber() const { return std::string(DigitsOf(m_numberValue).whole); }

std::string BigData::GetDecimal() const { return IsInteger() ? "0" : std::string(DigitsOf(m_numberValue).decimals); }

std::optional<float> BigData::ToFloat() const { return Read<float>(m_numberValue); }
std::optional<double> BigData::ToDouble() const { return Read<double>(m_numberValue); }
std::optional<std::int16_t> BigData::ToInt16() const { return Read<std::int16_t>(m_numberValue); }
std::optional<std::int32_t> BigData::ToInt32() const { return Read<std::int32_t>(m_numberValue); }
std::optional<std::int64_t> BigData::ToInt64() const { return Read<std::int64_t>(m_numberValue); }

BigData operator+(const BigData& a, const BigData& b) {
    const Scaled scaled(a, b);
    return ScaledBack(scaled.a + scaled.b, scaled.scale);
}

BigData operator-(const BigData& a, const BigData& b) {
    const Scaled scaled(a, b);
    return ScaledBack(scaled.a - scaled.b, scaled.scale);
}

BigData operator*(const BigData& a, const BigData& b) {
    const Scaled scaled(a, b);
    // Both factors carry the scale, so the product carries it twice: 1.5 * 2.25 is 150 * 225 =
    // 33750, which four places back is 3.375.
    return ScaledBack(scaled.a * scaled.b, 2 * scaled.scale);
}

BigData operator/(const BigData& a, const BigData& b) {
    const Scaled scaled(a, b);
    if (scaled.b == 0) return {};
    // The common scale cancels out in a quotient, so only the added decimals are shifted back. 1 /
    // 3 has excess 0 and becomes 1000 / 3 = 333, stored as 0.333; 1000000 / 7 has excess 6 and
    // gives 142857 without decimals.
    const int excess = Count(abs(scaled.a).str()) - Count(abs(scaled.b).str());
    const int decimals = excess < BigData::DecimalPrecision ? BigData::DecimalPrecision : 0;
    return ScaledBack(scaled.a * pow(Integer(10), decimals) / scaled.b, decimals);
}

std::weak_ordering operator<=>(const BigData& a, const BigData& b) {
    const Scaled scaled(a, b);
    return scaled.a.compare(scaled.b) <=> 0;
}

std::optional<BigData> BigData::Pow(const BigData& value, int power) {
    if (power < 0) return std::nullopt;
    BigData result = 1;
    // Each product is cut to three decimals before the next one, so the loss adds up: 1.05 to the
    // power 4 gives 1.214, where the exact value starts with 1.215.
    for (int i = 0; i < power; ++i) result = result * value;
    return result;
}

BigData BigData::Lerp(const BigData& start, const BigData& end, float percent) {
    // The percentage becomes a BigData too, so it moves in steps of a thousandth: 0.3337 counts as
    // 0.333.
    return start + (end - start) * Clamp01(percent);
}

BigData BigData::Clamp(const BigData& value, const BigData& min, const BigData& max) {
    return value > max ? max : value < min ? min : value;
}

// The result is not clamped, so a value beyond b gives more than 1. When a equals b, the division
// by 0 makes it 0.
std::optional<float> BigData::InverseLerp(const BigData& a, const BigData& b, const BigData& value) {
    return ((value - a) / (b - a)).ToFloat();
}

std::string BigData::ToString(int decimalLength) const {
    if (IsInteger() || decimalLength <= 0) return m_numberValue;
    return m_numberValue.substr(0, m_numberValue.find('.') + 1 + decimalLength);
}

std::string BigData::GetCurrentMaxUnit() const {
    const int groups = (GetIntegerNumberLength() - 1) / 3;
    if (groups == 0) return "";
    if (groups <= Count(ShortUnits)) return {ShortUnits[groups - 1]};
    std::string unit;
    // Undoes ExponentOfUnit: 19 digits make 6 groups, so value is 0, and the size test still fills
    // the unit up to "aa".
    for (int value = groups - Count(ShortUnits) - 1; value > 0 || unit.size() < 2; value /= 26) {
        unit.insert(unit.begin(), static_cast<char>('a' + value % 26));
    }
    return unit;
}

std::string BigData::GetCurrentMaxUnitNumber(int decimalLength) const {
    const auto [negative, whole, decimals] = DigitsOf(m_numberValue);
    // One to three digits stay before the point: 1234567 has 7 digits, so 1 leads, and with two
    // decimals the text is "1.23", which belongs to the unit m.
    const std::size_t leading = (whole.size() - 1) % 3 + 1;
    const std::string rest = Format("{0}{1}", whole.substr(leading), decimals);
    return Sign() + WithDecimals(whole.substr(0, leading), rest.substr(0, std::max(decimalLength, 0)));
}

std::string BigData::GetBigDataWithUnit(int decimalLength, bool ifZeroIgnore) const {
    if (GetIntegerNumberLength() < 6) return Sign() + GetIntegerNumber();
    const std::string number = GetCurrentMaxUnitNumber(decimalLength);
    // For 1500000 with two decimals this gives "1.5m" when zeros are ignored and "1.50m"
    // otherwise.
    return (ifZeroIgnore ? GetNumberAndRemoveNone(number) : number) + GetCurrentMaxUnit();
}

}  // namespace orv
