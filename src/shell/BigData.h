#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orv {

// Kept though only the tests call it: a whole number type for idle-game sums, which no figure of the game needs yet.
/// A signed decimal of any size with at most three decimals, and its short form with units: k, m, g, b, t, aa, ab...
/// It always holds a number; text that is none reads as 0.
class BigData {
public:
    static constexpr int DecimalPrecision = 3;

    BigData() = default;
    /// Reads a plain number, one with a unit ("1.5k") or one with a positive exponent ("1.5E+3").
    explicit BigData(std::string_view text);
    BigData(std::integral auto value) : m_numberValue(std::to_string(value)) {}
    BigData(float value);
    BigData(double value);

    // Kept though nothing calls some (Zero, IsScientificNotation, IsPlus): they round out the number's queries.
    static BigData Zero() { return {}; }
    /// Plain numbers and those with a unit.
    static std::optional<BigData> Parse(std::string_view text);
    /// Plain numbers only.
    static std::optional<BigData> TryParse(std::string_view text);
    /// Takes what Parse takes; other text changes nothing.
    bool SetNumberValue(std::string_view text);

    static bool IsNumber(std::string_view text);
    static bool IsNumberWithUnit(std::string_view text);
    static bool IsScientificNotation(std::string_view text);
    /// Takes either letter case. `number` is the whole value, with the unit multiplied in.
    static bool TryParseNumberWithUnit(std::string_view data, std::string& number, std::string& unit);
    /// A number text without "+" and without zeros that say nothing.
    static std::string GetNumberAndRemoveNone(std::string_view number);
    /// A number text times 10 to the power, exactly.
    static std::string GetPower(std::string_view value, int power);

    const std::string& NumberValue() const { return m_numberValue; }
    bool IsZero() const { return m_numberValue == "0"; }
    bool IsPlus() const { return !IsZero() && m_numberValue[0] != '-'; }
    bool IsInteger() const { return m_numberValue.find('.') == std::string::npos; }
    std::string GetIntegerNumber() const;
    int GetIntegerNumberLength() const { return static_cast<int>(GetIntegerNumber().size()); }
    /// "0" for an integer.
    std::string GetDecimal() const;
    int GetDecimalLength() const { return static_cast<int>(GetDecimal().size()); }
    std::string GetPower(int power) const { return GetPower(m_numberValue, power); }

    // Kept though nothing calls some (ToInt, IsDouble, IsInt16, IsInt, IsLong): each type has a conversion and a test.
    /// None outside the type's range. The integers drop the decimals.
    std::optional<float> ToFloat() const;
    std::optional<double> ToDouble() const;
    std::optional<std::int16_t> ToInt16() const;
    std::optional<std::int32_t> ToInt32() const;
    std::optional<std::int64_t> ToInt64() const;
    std::optional<int> ToInt() const { return ToInt32(); }
    std::optional<std::int64_t> ToLong() const { return ToInt64(); }
    bool IsFloat() const { return ToFloat().has_value(); }
    bool IsDouble() const { return ToDouble().has_value(); }
    bool IsInt16() const { return ToInt16().has_value(); }
    bool IsInt32() const { return ToInt32().has_value(); }
    bool IsInt64() const { return ToInt64().has_value(); }
    bool IsInt() const { return IsInt32(); }
    bool IsLong() const { return IsInt64(); }

    friend BigData operator+(const BigData& a, const BigData& b);
    friend BigData operator-(const BigData& a, const BigData& b);
    friend BigData operator*(const BigData& a, const BigData& b);
    /// Has decimals only while the dividend is less than three digits longer than the divisor. Dividing by 0 gives 0.
    friend BigData operator/(const BigData& a, const BigData& b);
    friend std::weak_ordering operator<=>(const BigData& a, const BigData& b);
    bool operator==(const BigData&) const = default;

    /// None for a negative power.
    static std::optional<BigData> Pow(const BigData& value, int power);
    static BigData Lerp(const BigData& start, const BigData& end, float percent);
    static BigData Clamp(const BigData& value, const BigData& min, const BigData& max);
    static std::optional<float> InverseLerp(const BigData& a, const BigData& b, const BigData& value);

    /// Digits are cut, never rounded, here and below.
    std::string ToString(int decimalLength = DecimalPrecision) const;
    std::string GetCurrentMaxUnit() const;
    /// The value counted in its largest unit.
    std::string GetCurrentMaxUnitNumber(int decimalLength) const;
    /// The short form. Below 100000 it is the integer part alone.
    std::string GetBigDataWithUnit(int decimalLength, bool ifZeroIgnore) const;

private:
    std::string Sign() const { return m_numberValue[0] == '-' ? "-" : ""; }
    void Store(std::string_view number);

    std::string m_numberValue = "0";
};

}  // namespace orv
