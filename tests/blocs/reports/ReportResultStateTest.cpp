// The report result and its edits: the grouped rows under the column search, notes columns,
// cell texts checked against their column's type, and a saved table shown again.
#include <gtest/gtest.h>

#include "blocs/reports/ReportResultState.h"
#include "support/ReportsFixtures.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {

// The streams are declared before `result`, and members are destroyed in reverse order, so the
// state goes away while the streams its backend callbacks write to still exist.
struct ReportResultStateTest : ::testing::Test {
    FakeReportStreams streams;
    int writeErrorsCleared = 0;
    std::unique_ptr<ReportResultState> result;

    // Every input stream gets a first value before the state is built on them. The setView
    // callback feeds the same view stream the state reads, so a column edit comes back to it and
    // columnNames sees it.
    void SetUp() override
    {
        streams.view.add(salesPreset().views);
        streams.searchTitle.add(QString());
        streams.searchTerm.add(QString());
        streams.groupTitles.add({});
        ReportResultBackend b;
        b.searchTitle = streams.searchTitle;
        b.searchTerm = streams.searchTerm;
        b.groupTitles = streams.groupTitles;
        b.view = streams.view;
        b.setView = [this](const std::vector<UIReportView>& views) { streams.view.add(views); };
        b.clearWriteError = [this]() { ++writeErrorsCleared; };
        result = std::make_unique<ReportResultState>(std::move(b));
    }

    QStringList columnNames() const
    {
        QStringList out;
        for (const auto& v : streams.view.value())
            out << v.fieldName;
        return out;
    }
};

} // namespace

// Row indexes count from the full result, not from the rows left by the search, which is why the
// single match below is still 1.
TEST_F(ReportResultStateTest, TheGroupsFollowTheRowsTheSearchAndTheTitles)
{
    std::optional<GroupedReport> grouped;
    auto sub = result->groupedResult().listen([&](const GroupedReport& g) { grouped = g; });
    result->showResult(salesRows(4));
    // The groups arrive through a listener, so each change has to be flushed before `grouped` is
    // read.
    rx::Scheduler::flush();
    ASSERT_TRUE(grouped.has_value());
    EXPECT_EQ(reportrules::groupedRowIndexes(*grouped->groups), (std::vector<int>{0, 1, 2, 3}));
    streams.searchTitle.add(QStringLiteral("routes.code"));
    streams.searchTerm.add(QStringLiteral("r2"));
    rx::Scheduler::flush();
    EXPECT_EQ(reportrules::groupedRowIndexes(*grouped->groups), (std::vector<int>{1}));
    streams.groupTitles.add({QStringLiteral("routes.code")});
    rx::Scheduler::flush();
    // The search still holds when the title is set, so only row 1 is grouped and it makes the one
    // group.
    EXPECT_EQ(grouped->groups->children.size(), 1u);
    // No rows read as an empty result.
    result->showResult(nullptr);
    rx::Scheduler::flush();
    ASSERT_TRUE(grouped->rows);
    EXPECT_TRUE(grouped->rows->empty());
}

TEST_F(ReportResultStateTest, ANotesColumnIsNumberedAfterTheCellsOfARow)
{
    // Without a result the call still clears the write error, but it adds no column.
    result->addColumn();
    EXPECT_EQ(writeErrorsCleared, 1);
    EXPECT_EQ(columnNames(), (QStringList{"Route Code", "Visit Total"})) << "no rows, no column";
    result->showResult(salesRows(2));
    result->addColumn();
    // The number is the count of cells in a row plus one: two cells give "Notes 3" at the address
    // notes.3.
    EXPECT_EQ(columnNames(), (QStringList{"Route Code", "Visit Total", "Notes 3"}));
    ASSERT_EQ(result->currentResult()->size(), 2u);
    for (const auto& row : *result->currentResult()) {
        const Value* notes = row.fields.find(QStringLiteral("notes.3"));
        ASSERT_TRUE(notes);
        EXPECT_EQ(notes->type, QStringLiteral("value"));
        EXPECT_TRUE(notes->value.isEmpty());
    }
    EXPECT_TRUE(streams.view.value().back().isNotes());
}

TEST_F(ReportResultStateTest, ACellTakesATextItsColumnAllows)
{
    // True here does not mean that something was stored, since there is no chosen cell to check
    // the text against.
    EXPECT_TRUE(result->changeCellData(QStringLiteral("anything"))) << "no cell chosen";
    result->showResult(salesRows(3));
    // The refused cases differ in cause: "lots" is no number, row 3 is one past the last of three
    // rows, and stops.count is not a column of the result.
    struct Case {
        int row;
        const char* column;
        const char* text;
        bool stored;
    } cases[] = {
        {2, "visits.total", "lots", false},
        {2, "visits.total", "12.5", true},
        {0, "routes.code", "North", true},
        {3, "routes.code", "South", false},
        {1, "stops.count", "4", false},
    };
    for (const Case& c : cases) {
        TablePosition at;
        at.resultRow = c.row;
        at.column = QString::fromUtf8(c.column);
        result->inTablePosition(at);
        // The rows are held from before the edit, so a refused text can be shown to leave the
        // result equal to them.
        const ReportRows before = result->currentResult();
        EXPECT_EQ(result->changeCellData(QString::fromUtf8(c.text)), c.stored) << c.text;
        if (c.stored)
            EXPECT_EQ(result->currentResult()->at(static_cast<std::size_t>(c.row)).fields.find(at.column)->text(), QString::fromUtf8(c.text));
        else
            EXPECT_EQ(result->currentResult(), before) << c.text;
    }
    // Only the edited cells changed.
    EXPECT_EQ(result->currentResult()->at(1).fields.find(QStringLiteral("visits.total"))->text(), QStringLiteral("1.00"));
}

TEST_F(ReportResultStateTest, ASavedTableShapesTheColumnsToItsCells)
{
    // One cell per row leaves one column, so "Visit Total" is dropped from the view.
    UIReportSnapshot one;
    one.description = QStringLiteral(R"([{"a":{"value":"1","type":"string"}}])");
    result->showPrevReportData(one);
    EXPECT_EQ(columnNames(), (QStringList{"Route Code"}));
    EXPECT_EQ(result->currentResult()->size(), 1u);

    // The view now has one column and the first row has three cells. The first column stays and
    // the two further ones become notes columns, numbered by their place.
    UIReportSnapshot three;
    three.description = QStringLiteral(R"([{"a":{"value":"1","type":"string"},"b":{"value":"2","type":"string"},)"
                                       R"("c":{"value":"3","type":"string"}},{"a":{"value":"4","type":"string"}}])");
    result->showPrevReportData(three);
    EXPECT_EQ(columnNames(), (QStringList{"Route Code", "Notes 2", "Notes 3"}));
    EXPECT_EQ(result->currentResult()->size(), 2u);

    // A table that cannot be read leaves the result as it was.
    for (const char* text : {"not json", R"({"a":1})", R"([{"a":{"value":"1"}}, 3])"}) {
        // The three texts fail at different depths: no JSON, an object in place of a list, and a
        // list whose second item is not a row.
        UIReportSnapshot broken;
        broken.description = QString::fromUtf8(text);
        result->showPrevReportData(broken);
        EXPECT_EQ(result->currentResult()->size(), 2u) << text;
    }
    // Five tables were shown, one, then one, then three broken ones, and each cleared the write
    // error, the unreadable ones too.
    EXPECT_EQ(writeErrorsCleared, 5);
}

TEST_F(ReportResultStateTest, EditModeClearsTheWriteErrorUnlessReset)
{
    // Both calls change the mode, but the count stays at 1 after the reset, so a write error would
    // outlast it.
    result->changeIsEditMode(true);
    EXPECT_TRUE(result->currentIsEditMode());
    EXPECT_EQ(writeErrorsCleared, 1);
    result->resetEditMode();
    EXPECT_FALSE(result->currentIsEditMode());
    EXPECT_EQ(writeErrorsCleared, 1);
}

} // namespace OLP_TEST_FILE
