/*
 * Cuts a table line into cells and turns them into typed values. The header's Read takes each cell
 * through NextText, which moves the cursor and notes the column, and passes it to the ParseCell
 * overload for the target's type. Compound cells get a reader of their own, and a misfit at any
 * depth ends in a CellError.
 */
#include "framework/CellReader.h"

#include <algorithm>

namespace orv {
namespace {

constexpr char DataSplitSeparators = '\t', DataTrimSeparators = '"';

// Strips whole runs of quotes at both ends but leaves inner ones. A cell of nothing but quotes
// becomes empty.
std::string_view TrimQuotes(std::string_view text) {
    const std::size_t first = text.find_first_not_of(DataTrimSeparators);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(DataTrimSeparators) - first + 1);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

/// Turns "1,234.5" into "1234.5". A comma anywhere but after a digit of the integral part stays, and spoils the number.
std::string WithoutGroupSeparators(std::string_view text) {
    const std::size_t integralEnd = text.find_first_of(".eE");
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Group sizes are not checked, so "1,5" becomes "15".
        const bool separator = text[i] == ',' && i < integralEnd && !result.empty() && IsDigit(result.back());
        if (!separator) result += text[i];
    }
    return result;
}

// The word must consist of the letters a to z, since each capital is computed from its small
// letter. Texts of different length do not match.
bool EqualsIgnoringCase(std::string_view text, std::string_view lowerCaseWord) {
    return std::ranges::equal(text, lowerCaseWord,
                              [](char c, char lower) { return c == lower || c == lower - 'a' + 'A'; });
}

}  // namespace

CellReader CellReader::OfLine(std::string_view line) {
    CellReader reader(line, DataSplitSeparators);
    for (std::string_view& cell : reader.m_cells) cell = TrimQuotes(cell);
    return reader;
}

// Does no range check; a cell past the end is reported by the next read.
CellReader& CellReader::From(std::size_t cell) {
    m_next = cell;
    return *this;
}

Vec2 CellReader::NextPoint() {
    Vec2 point;
    float z = 0;
    Read(point.x, point.y, z);
    return point;
}

std::string_view CellReader::NextText() {
    // Noted before the check, so Column() also names a missing cell. Asking for index 3 of 3 cells
    // reports "3 values where at least 4 are needed".
    m_column = m_next++;
    if (m_column >= m_cells.size()) {
        throw CellError(Format("{0} values where at least {1} are needed", m_cells.size(), m_column + 1));
    }
    return m_cells[m_column];
}

void CellReader::Refuse(std::string_view text, std::string_view problem) {
    throw CellError(Format("\"{0}\" {1}", text, problem));
}

void CellReader::ParseCell(std::string_view text, int& value) {
    const std::optional<int> number = ParseInt(text);
    if (!number) Refuse(text, "is not a 32-bit integer");
    value = *number;
}

void CellReader::ParseCell(std::string_view text, std::int64_t& value) {
    const std::optional<std::int64_t> number = ParseInt64(text);
    if (!number) Refuse(text, "is not a 64-bit integer");
    value = *number;
}

void CellReader::ParseCell(std::string_view text, float& value) {
    const std::optional<float> number = ParseFloat(WithoutGroupSeparators(text));
    if (!number) Refuse(text, "is not a real number");
    value = *number;
}

void CellReader::ParseCell(std::string_view text, bool& value) {
    const std::string_view word = Trim(text);
    // Written before the check, so a refused cell leaves false here, whereas the number overloads
    // leave their target untouched.
    value = EqualsIgnoringCase(word, "true");
    if (!value && !EqualsIgnoringCase(word, "false")) Refuse(text, "is neither True nor False");
}

}  // namespace orv
