#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Format.h"
#include "engine/Math.h"
#include "engine/OrderedMap.h"

namespace orv {

/// A cell that is missing or does not fit its column.
class CellError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A cursor over the cells of a table line, or over the pieces of one cell. Empty cells keep their place. The type of
/// a column says how its cell is read; whatever does not fit throws CellError.
///
///     int, std::int64_t, float, bool, std::string     12   -0.25   True   any text
///     enumeration                                     a member's name, or any integer
///     record (has `void Parse(CellReader&)`), Vec2    fields joined by "_"
///     std::vector of numbers or enumerations          1_2_3
///     std::vector of anything else                    1_2/3_4
///     OrderedMap                                      Hp_10/Attack_2
class CellReader {
public:
    /// Splits a line at TAB and strips the double quotes around each cell. The line must outlive the reader.
    static CellReader OfLine(std::string_view line);

    CellReader(std::string_view text, char separator) : m_cells(orv::Split(text, separator)) {}

    /// Moves to a cell, counted from 0.
    CellReader& From(std::size_t cell);

    /// Reads the next cells, one into each column.
    template <class... T>
    void Read(T&... columns) {
        (ParseCell(NextText(), columns), ...);
    }

    template <class T>
    T Next() {
        T value{};
        Read(value);
        return value;
    }

    /// Reads a list that is spread over the next cells, one item in each.
    template <class T>
    void ReadSpread(std::vector<T>& list, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) list.push_back(Next<T>());
    }

    /// Reads a list that is spread over all remaining cells, of which there must be one at least.
    template <class T>
    void ReadRest(std::vector<T>& list) {
        do {
            list.push_back(Next<T>());
        } while (Remaining() > 0);
    }

    /// Reads x, y and z from the next three cells. The world is flat, so z is checked and dropped.
    Vec2 NextPoint();

    /// Takes the next cell and gives a cursor over its pieces.
    CellReader Split(char separator) { return {NextText(), separator}; }

    std::size_t Remaining() const { return m_next < m_cells.size() ? m_cells.size() - m_next : 0; }

    /// The cell asked for last, which is the one at fault after a CellError.
    std::size_t Column() const { return m_column; }

private:
    std::string_view NextText();

    [[noreturn]] static void Refuse(std::string_view text, std::string_view problem);

    static void ParseCell(std::string_view text, int& value);
    static void ParseCell(std::string_view text, std::int64_t& value);
    static void ParseCell(std::string_view text, float& value);
    static void ParseCell(std::string_view text, bool& value);
    static void ParseCell(std::string_view text, std::string& value) { value = text; }
    static void ParseCell(std::string_view text, Vec2& value) { value = CellReader(text, '_').NextPoint(); }

    template <NamedEnum E>
    static void ParseCell(std::string_view text, E& value) {
        if (const std::optional<E> member = ParseEnum<E>(Trim(text))) {
            value = *member;
        } else if (const std::optional<int> number = ParseInt(text)) {
            value = static_cast<E>(*number);
        } else {
            Refuse(text, "names no member of the enumeration");
        }
    }

    template <class Fields>
    requires requires(Fields record, CellReader& fields) { record.Parse(fields); }
    static void ParseCell(std::string_view text, Fields& record) {
        CellReader fields(text, '_');
        record.Parse(fields);
    }

    template <class T>
    static void ParseCell(std::string_view text, std::vector<T>& list) {
        CellReader(text, std::is_scalar_v<T> ? '_' : '/').ReadRest(list);
    }

    template <class Key, class Value>
    static void ParseCell(std::string_view text, OrderedMap<Key, Value>& map) {
        for (CellReader pairs(text, '/'); pairs.Remaining() > 0;) {
            CellReader pair = pairs.Split('_');
            const Key key = pair.Next<Key>();
            if (map.contains(key)) Refuse(text, "repeats a key");
            pair.Read(map[key]);
        }
    }

    std::vector<std::string_view> m_cells;
    std::size_t m_next = 0;
    std::size_t m_column = 0;
};

}  // namespace orv
