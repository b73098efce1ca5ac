/*
 * Parses small tables from text and checks the rows, the look-up by id and the wording of errors.
 * Parse splits the text into lines and cells, takes the id from the second cell and leaves the
 * rest to the row type. Errors carry the position, so that a faulty cell can be found in the file.
 */
#include <gmock/gmock.h>

#include "framework/CellReader.h"
#include "framework/DataTable.h"

namespace orv {
namespace {

struct DRFruit : DataRow {
    std::string Name;
    std::vector<int> Prices;

    // Counted from zero: in "\t9\t\tplum\t1" the name is cell 3 and the prices are cell 4.
    void ParseDataRow(CellReader& cells) { cells.From(3).Read(Name, Prices); }
};

std::string ErrorOf(std::string_view text) {
    try {
        DataTable<DRFruit>("Fruit").Parse(text);
    } catch (const DataTableError& error) {
        return error.what();
    }
    return "no error";
}

TEST(DataTable, KeepsRowsInFileOrderAndById) {
    DataTable<DRFruit> table("Fruit");
    // Mixes a byte order mark, three kinds of line end, comments and an empty line; the rows 9, 2
    // and 5 remain.
    table.Parse("\xEF\xBB\xBF#\tId\r\n\t9\t\tplum\t1\textra\r\n\n# comment\r\t2\tremark\t\"fig\"\t3_4\rx\t5\t\t\t0");

    ASSERT_EQ(table.GetAllDataRows().size(), 3u);
    EXPECT_EQ(table.GetAllDataRows()[0].Name, "plum");
    EXPECT_EQ(table.GetDataRow(2), &table.GetAllDataRows()[1]);
    EXPECT_EQ(table.GetDataRow(2)->Name, "fig");
    EXPECT_EQ(table.GetUntypedRows()[2]->Id, 5);
    EXPECT_EQ(table.GetDataRow(0), nullptr);
}

TEST(DataTable, ErrorsNameTheTableTheLineAndTheColumn) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"#\r\n\r\n\t1\t\tfig\t3_x", "table 'Fruit' with exception 'line 3, column 4: \"x\""},
        {"\t1\t\tfig\t3\n\t2\t\tfig", "line 2, column 4"},
        {"  ", "line 1, column 1"},
        {"\t1\t\tfig\t3\n\t1\t\tplum\t3", "Already exist '1' in data table 'Fruit'."},
    };
    for (const auto& [text, error] : cases) EXPECT_THAT(ErrorOf(text), testing::HasSubstr(std::string(error)));
}

}  // namespace
}  // namespace orv
