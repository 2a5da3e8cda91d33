/*
 * Checks the data side of the table without creating a widget: cell texts and styles, the row
 * source, paging arithmetic and the direction of a sort tap. Title and pager expectations are
 * parameter tables, each row of which runs as a test of its own. The pager tests chain moves such
 * as next() and pageTo(), each returning a pager whose label, buttons and blank rows are then
 * derived from row count, page size and first row.
 */
#include <gtest/gtest.h>

#include "models/ZizidTableData.h"

namespace olp {
namespace OLP_TEST_FILE {
namespace {

// The en dash used in pager labels, given by code point so that it doesn't depend on the encoding
// of this source file.
const QString kDash = QString(QChar(0x2013));

// The name becomes the suffix of the generated test, so it has to be unique within the table and
// consist of characters GoogleTest accepts in test names.
struct TitleCase {
    const char* name;
    QString text;
    QString title;
};

class ZizidCellTitleTest : public ::testing::TestWithParam<TitleCase> {};

TEST_P(ZizidCellTitleTest, ExportTitle)
{
    // The static function and the cell's own method must agree on the title for the same text.
    EXPECT_EQ(ZizidDataCell::getTitle(GetParam().text), GetParam().title);
    EXPECT_EQ(ZizidDataCell::plain(GetParam().text).getTitle(), GetParam().title);
}

// A text is shortened only when it has the full form of a numeric id, a bar and a name. The title
// then keeps the space after "Name:", hence the leading blank in " Maple Market". With an empty
// name the id takes its place, written as a whole number: "5.0" becomes " 5". Everything else is
// returned unchanged.
INSTANTIATE_TEST_SUITE_P(
    Texts, ZizidCellTitleTest,
    ::testing::Values(
        TitleCase{"PlainName", QStringLiteral("Cola 12oz"), QStringLiteral("Cola 12oz")},
        TitleCase{"IdWithoutName", QStringLiteral("Id: 5.0"), QStringLiteral("Id: 5.0")},
        TitleCase{"Entity", QStringLiteral("Id: 5.0 | Name: Maple Market"), QStringLiteral(" Maple Market")},
        TitleCase{"EntityEmptyName", QStringLiteral("Id: 5.0 | Name: "), QStringLiteral(" 5")},
        TitleCase{"EntityIntegerId", QStringLiteral("Id: 12 | Name: "), QStringLiteral(" 12")},
        // Names that hold the separators stay whole.
        TitleCase{"NameWithColon", QStringLiteral("Id: 7.0 | Name: Dock: North"), QStringLiteral(" Dock: North")},
        TitleCase{"NameWithBar", QStringLiteral("Id: 7.0 | Name: A | B"), QStringLiteral(" A | B")},
        // Texts that merely contain the words come back unchanged.
        TitleCase{"IdahoNameTag", QStringLiteral("Idaho Name Tag"), QStringLiteral("Idaho Name Tag")},
        TitleCase{"IdAndNameNoBar", QStringLiteral("Id: 5 Name: x"), QStringLiteral("Id: 5 Name: x")},
        TitleCase{"NotANumber", QStringLiteral("Id: abc | Name: x"), QStringLiteral("Id: abc | Name: x")},
        TitleCase{"Empty", QString(), QString()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ZizidCellTest, IdAndNameSplitAtTheSeparators)
{
    // The pieces are not trimmed: the id is all that stands between the colon and the bar, with
    // both spaces.
    EXPECT_EQ(ZizidDataCell::getId(QStringLiteral("Id: 5.0 | Name: Maple")), QStringLiteral(" 5.0 "));
    EXPECT_EQ(ZizidDataCell::getName(QStringLiteral("Id: 5.0 | Name: Maple")), QStringLiteral(" Maple"));
    EXPECT_EQ(ZizidDataCell::getId(QStringLiteral("no separators")), QString());
    EXPECT_EQ(ZizidDataCell::getName(QStringLiteral("Id: 5.0")), QString());
    EXPECT_EQ(ZizidDataCell::getName(QStringLiteral("a | b")), QString());
    // getName stops at the following colon, so ": d" is lost, whereas getTitle keeps such a name
    // whole, as the NameWithColon case shows.
    EXPECT_EQ(ZizidDataCell::getName(QStringLiteral("a | b: c: d")), QStringLiteral(" c"));
}

TEST(ZizidCellTest, StyleOnlyForStyledTextCells)
{
    EXPECT_FALSE(ZizidDataCell::empty().getStyle().has_value());
    EXPECT_EQ(ZizidDataCell::empty().text, QString());
    EXPECT_FALSE(ZizidDataCell::plain(QStringLiteral("x")).getStyle().has_value());
    const ZizidCellStyle bold{.fontSize = 16, .bold = true, .color = std::nullopt};
    EXPECT_EQ(ZizidDataCell::plain(QStringLiteral("x"), bold).getStyle(), bold);
    ZizidDataCell custom = ZizidDataCell::custom(QStringLiteral("Notes"));
    // The style is assigned directly to the field, yet getStyle reports none, because the cell is
    // a custom one and not a text cell.
    custom.style = bold;
    EXPECT_FALSE(custom.getStyle().has_value());
    // Such a cell has two texts: the one shown, empty here, and the underlying text, which is kept
    // separately.
    const ZizidDataCell notes = ZizidDataCell::showing(QString(), QStringLiteral("Notes"));
    EXPECT_EQ(notes.shownText(), QString());
    EXPECT_EQ(notes.text, QStringLiteral("Notes"));
}

TEST(ZizidDataTableSourceTest, KeepsTheCountOfConstructionAndSharesTheRows)
{
    auto rows = std::make_shared<std::vector<ZizidDataRow>>();
    for (int i = 0; i < 3; ++i) {
        ZizidDataRow row;
        row.key = i;
        row.cells = {ZizidDataCell::plain(QString::number(i))};
        rows->push_back(row);
    }
    ZizidDataTableSource source(rows);
    EXPECT_EQ(source.rowCount(), 3);
    // The source hands out a pointer into the shared vector and not a copy of the row. As with any
    // vector, adding rows may reallocate and leave such pointers invalid.
    EXPECT_EQ(source.getRow(1), &(*rows)[1]);
    // Indexes outside 0 to 2 yield null on either side.
    EXPECT_EQ(source.getRow(3), nullptr);
    EXPECT_EQ(source.getRow(-1), nullptr);
    ZizidTableData data{{ZizidDataColumn::plain(QStringLiteral("N"))}, std::make_shared<ZizidDataTableSource>(rows)};
    const auto all = data.getRows();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[2].cells[0].text, QStringLiteral("2"));
    EXPECT_EQ(data.getColumns()[0].text, QStringLiteral("N"));

    // Declared before the subscription, whose callback captures it by reference, so it is
    // destroyed after it.
    int notified = 0;
    auto sub = source.changes().listen([&](const rx::Unit&) { ++notified; });
    source.notifyListeners();
    EXPECT_EQ(notified, 1);
}

struct PagerCase {
    const char* name;
    TablePager pager;
    QString label;
    bool canPrevious;
    bool canNext;
    int dataRows; // rows of the page below the row count
};

class TablePagerTest : public ::testing::TestWithParam<PagerCase> {};

TEST_P(TablePagerTest, LabelButtonsAndRows)
{
    const PagerCase& c = GetParam();
    EXPECT_EQ(c.pager.label(), c.label);
    EXPECT_EQ(c.pager.canPrevious(), c.canPrevious);
    EXPECT_EQ(c.pager.canNext(), c.canNext);
    int data = 0;
    // isBlank takes the row's index in the whole table, so the first row is added to the position
    // on the page. For Third250 the data rows are 200 to 249, which gives 50.
    for (int i = 0; i < c.pager.pageRowCount(); ++i)
        data += c.pager.isBlank(c.pager.firstRowIndex + i) ? 0 : 1;
    EXPECT_EQ(data, c.dataRows);
}

// The first row is stored as given, without being aligned to a page, so tests can start from
// places like row 50.
TablePager pager(int rows, int perPage, int first)
{
    return TablePager{.rowCount = rows, .rowsPerPage = perPage, .firstRowIndex = first};
}

// Labels count from one: first row 200 of 250 shows 201 to 250. pageTo(150) goes to row 100, the
// start of the page that contains it. pageTo(999) lies past the data and gives a page with no
// rows, from which only going back is possible. A page size of zero must give an empty page too,
// even after pageTo(3) with five rows present.
INSTANTIATE_TEST_SUITE_P(
    Pages, TablePagerTest,
    ::testing::Values(
        PagerCase{"First250", pager(250, 100, 0), QStringLiteral("1") + kDash + QStringLiteral("100 of 250"), false, true, 100},
        PagerCase{"Second250", pager(250, 100, 0).next(), QStringLiteral("101") + kDash + QStringLiteral("200 of 250"), true, true, 100},
        PagerCase{"Third250", pager(250, 100, 0).next().next(), QStringLiteral("201") + kDash + QStringLiteral("250 of 250"), true, false, 50},
        PagerCase{"SevenRows", pager(7, 100, 0), QStringLiteral("1") + kDash + QStringLiteral("7 of 7"), false, false, 7},
        PagerCase{"OneRow", pager(1, 100, 0), QStringLiteral("1") + kDash + QStringLiteral("1 of 1"), false, false, 1},
        PagerCase{"Exactly100", pager(100, 100, 0), QStringLiteral("1") + kDash + QStringLiteral("100 of 100"), false, false, 100},
        PagerCase{"Empty", pager(0, 100, 0), QStringLiteral("0") + kDash + QStringLiteral("0 of 0"), false, false, 0},
        PagerCase{"PageTo150", pager(250, 100, 0).pageTo(150), QStringLiteral("101") + kDash + QStringLiteral("200 of 250"), true, true, 100},
        PagerCase{"PageTo999", pager(250, 100, 0).pageTo(999), QStringLiteral("0") + kDash + QStringLiteral("0 of 250"), true, false, 0},
        PagerCase{"ZeroPerPageEmpty", pager(0, 0, 0), QStringLiteral("0") + kDash + QStringLiteral("0 of 0"), false, false, 0},
        PagerCase{"ZeroPerPageRows", pager(5, 0, 0).pageTo(3), QStringLiteral("0") + kDash + QStringLiteral("0 of 5"), false, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TablePagerMovesTest, PreviousNeverGoesBelowTheFirstRow)
{
    // Going back 100 from row 50 would give -50, so the result is held at 0.
    EXPECT_EQ(pager(250, 100, 50).previous().firstRowIndex, 0);
    EXPECT_EQ(pager(250, 100, 0).previous().firstRowIndex, 0);
    // The next page would start at row 300, past the 250 rows, so the pager stays where it is.
    EXPECT_EQ(pager(250, 100, 200).next().firstRowIndex, 200);
}

TEST(TablePagerMovesTest, AShorterSourceMovesToThePageOfItsLastRow)
{
    // The first row is kept as long as it still exists. With 120 rows the last index is 119, on
    // the page starting at 100; with 200 rows it is 199, so first row 200 is just out of range and
    // also moves to 100. No rows at all gives 0.
    EXPECT_EQ(pager(250, 100, 200).withRowCount(120).firstRowIndex, 100);
    EXPECT_EQ(pager(250, 100, 200).withRowCount(0).firstRowIndex, 0);
    EXPECT_EQ(pager(250, 100, 200).withRowCount(300).firstRowIndex, 200);
    EXPECT_EQ(pager(250, 100, 100).withRowCount(200).firstRowIndex, 100);
    EXPECT_EQ(pager(250, 100, 200).withRowCount(200).firstRowIndex, 100);
    EXPECT_EQ(pager(250, 100, 200).withRowCount(120).rowCount, 120);
}

TEST(SortTap, TheSortColumnReversesOthersAskForAscending)
{
    // The arguments are the tapped column, the current sort column if there is one, and the
    // current direction. The direction matters only when both columns are the same.
    EXPECT_FALSE(sortTapAscending(2, 2, true));
    EXPECT_TRUE(sortTapAscending(2, 2, false));
    EXPECT_TRUE(sortTapAscending(1, 2, true));
    EXPECT_TRUE(sortTapAscending(1, 2, false));
    EXPECT_TRUE(sortTapAscending(0, std::nullopt, true));
}

} // namespace
} // namespace OLP_TEST_FILE
} // namespace olp
