/*
 * Turns a table's text into rows: Parse cuts off a line at a time, and ParseLine reads the id, has
 * AddRow store the row and indexes it. Cell errors leave as DataTableErrors.
 */
#include "framework/DataTable.h"

#include "framework/CellReader.h"

namespace orv {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

/// Removes the first line from the text and returns it. CR, LF and CR LF each end a line.
std::string_view TakeLine(std::string_view& text) {
    // Without a further line end, find_first_of gives npos and the whole rest is the line.
    const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
    text.remove_prefix(line.size());
    // CR is tested before LF so that CR LF counts once: "a\r\n\r\nb" gives "a", "" and "b".
    if (text.starts_with('\r')) text.remove_prefix(1);
    if (text.starts_with('\n')) text.remove_prefix(1);
    return line;
}

}  // namespace

void DataTableBase::Parse(std::string_view text) {
    if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());
    // Skipped lines are counted as well, so the number matches the file.
    for (int lineNumber = 1; !text.empty(); ++lineNumber) {
        const std::string_view line = TakeLine(text);
        if (!line.empty() && !line.starts_with('#')) ParseLine(line, lineNumber);
    }
}

void DataTableBase::ParseLine(std::string_view line, int lineNumber) {
    CellReader cells = CellReader::OfLine(line);
    try {
        const int id = cells.From(1).Next<int>();
        if (FindRow(id)) {
            throw DataTableError(Format("Already exist '{0}' in data table '{1}'. (line {2})", id, m_name, lineNumber));
        }
        m_rows.push_back(&AddRow(id, cells));
        m_rowsById[id] = m_rows.back();
    } catch (const CellError& error) {
        const std::string cause = Format("line {0}, column {1}: {2}", lineNumber, cells.Column(), error.what());
        throw DataTableError(
            Format("Can not parse data row string for data table '{0}' with exception '{1}'.", m_name, cause));
    }
}

const DataRow* DataTableBase::FindRow(int id) const { return ValueOr(m_rowsById, id); }

}  // namespace orv
