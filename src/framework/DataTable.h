#pragma once

#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/DataRow.h"

namespace orv {

/// Why a table's text could not be parsed. The message names the table and the line, and the column if one is at fault.
class DataTableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The rows of one table, kept in file order and by id. A row's address is stable for as long as the table lives.
///
/// In the text, each line that is not empty and does not begin with "#" is a row of TAB-separated cells. Cell 0 is not
/// read, cell 1 is the id, and the row type reads the others (see CellReader).
class DataTableBase {
public:
    explicit DataTableBase(std::string name) : m_name(std::move(name)) {}
    DataTableBase(const DataTableBase&) = delete;
    DataTableBase& operator=(const DataTableBase&) = delete;
    virtual ~DataTableBase() = default;

    const std::string& Name() const { return m_name; }
    const std::vector<const DataRow*>& GetUntypedRows() const { return m_rows; }

    /// Adds the rows of the text. Throws DataTableError, after which the table is only fit to be thrown away.
    void Parse(std::string_view text);

protected:
    const DataRow* FindRow(int id) const;

private:
    virtual const DataRow& AddRow(int id, CellReader& cells) = 0;
    void ParseLine(std::string_view line, int lineNumber);

    std::string m_name;
    std::vector<const DataRow*> m_rows;
    std::unordered_map<int, const DataRow*> m_rowsById;
};

template <class Row>
class DataTable final : public DataTableBase {
public:
    using DataTableBase::DataTableBase;

    /// Null when no row has that id.
    const Row* GetDataRow(int id) const { return static_cast<const Row*>(FindRow(id)); }
    const std::deque<Row>& GetAllDataRows() const { return m_typedRows; }

private:
    const DataRow& AddRow(int id, CellReader& cells) override {
        Row& row = m_typedRows.emplace_back();
        row.Id = id;
        row.ParseDataRow(cells);
        return row;
    }

    std::deque<Row> m_typedRows;
};

}  // namespace orv
