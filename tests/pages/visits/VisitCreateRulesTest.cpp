/*
 * Checks the rules behind the visit creation table without a widget: typed counts and the computed
 * End, row order and search, and where Enter goes next. createVisitRows answers with indexes into
 * the item vector, which positionsOf turns into position codes so that an expected order reads as
 * a list. Sorting can reorder the vector itself, so the indexes hold for the vector as that call
 * left it, and the steps of the sort test build on each other.
 */
#include <gtest/gtest.h>

#include "pages/visits/VisitCreateRules.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// The default counts give an End of 10 + 5 = 15.
UIVisitItem createLine(const QString& title, const QString& position, int currentActual = 10, int addActual = 5)
{
    UIVisitItem item;
    auto product = std::make_shared<products::Product>();
    product->set_title(title.toStdString());
    item.product = product;
    item.position = position;
    item.current = currentActual;
    item.currentActual = currentActual;
    item.add = addActual;
    item.addActual = addActual;
    return item;
}

QStringList positionsOf(const std::vector<UIVisitItem>& items, const std::vector<int>& rows)
{
    QStringList out;
    for (int r : rows)
        out << items[static_cast<std::size_t>(r)].position;
    return out;
}

} // namespace

TEST(VisitCreateRules, TypedCountsChangeEndAndLettersChangeNothing)
{
    UIVisitItem item = createLine(QStringLiteral("Cola"), QStringLiteral("A1"));
    EXPECT_EQ(createVisitItemEnd(item), 15);
    EXPECT_TRUE(setCreateVisitCount(item, CreateVisitColumn::spoiled, QStringLiteral("12")));
    EXPECT_EQ(createVisitItemEnd(item), 3);
    EXPECT_FALSE(setCreateVisitCount(item, CreateVisitColumn::spoiled, QStringLiteral("x")));
    // Empty text is refused rather than read as zero, and End is refused because it is computed
    // from the other counts.
    EXPECT_FALSE(setCreateVisitCount(item, CreateVisitColumn::removed, QString()));
    EXPECT_FALSE(setCreateVisitCount(item, CreateVisitColumn::end, QStringLiteral("4")));
    // Still 12 after three refused calls: a refusal leaves the item as it was.
    EXPECT_EQ(item.spoiled, 12);
    EXPECT_EQ(createVisitCellText(item, CreateVisitColumn::end), QStringLiteral("3"));
    EXPECT_EQ(createVisitColumnTitle(CreateVisitColumn::currentActual), QStringLiteral("Currrent Actual"));
}

TEST(VisitCreateRules, SortsByTitleDescendingFirstThenFlipsOnEachTap)
{
    std::vector<UIVisitItem> items{createLine(QStringLiteral("Apple"), QStringLiteral("A10")),
                                   createLine(QStringLiteral("Water"), QStringLiteral("A2")),
                                   createLine(QStringLiteral("Chips"), QStringLiteral("b1"), 1, 1)};
    // An untouched sort means title descending: Water, Chips, Apple.
    CreateVisitSort sort;
    auto rows = createVisitRows(items, QString(), sort);
    EXPECT_EQ(positionsOf(items, rows), (QStringList{QStringLiteral("A2"), QStringLiteral("b1"), QStringLiteral("A10")}));
    // Sorted in place: the visit keeps the order shown.
    EXPECT_EQ(items[0].position, QStringLiteral("A2"));

    sort.tap(CreateVisitColumn::position);
    rows = createVisitRows(items, QString(), sort);
    // The number inside a position counts as a number: A2 comes before A10, which a plain text
    // comparison would reverse.
    EXPECT_EQ(positionsOf(items, rows), (QStringList{QStringLiteral("A2"), QStringLiteral("A10"), QStringLiteral("b1")}));
    sort.tap(CreateVisitColumn::position);
    rows = createVisitRows(items, QString(), sort);
    EXPECT_EQ(positionsOf(items, rows), (QStringList{QStringLiteral("b1"), QStringLiteral("A10"), QStringLiteral("A2")}));
    // A newly tapped column starts ascending, although the position column was left descending.
    // Chips has an End of 1 + 1 = 2 against 15 for the others, so b1 leads.
    sort.tap(CreateVisitColumn::end);
    EXPECT_TRUE(sort.ascending);
    rows = createVisitRows(items, QString(), sort);
    EXPECT_EQ(positionsOf(items, rows).first(), QStringLiteral("b1"));
}

TEST(VisitCreateRules, SearchKeepsMatchingTitlesWithoutReorderingTheVisit)
{
    std::vector<UIVisitItem> items{createLine(QStringLiteral("Diet Cola"), QStringLiteral("A1")),
                                   createLine(QStringLiteral("Chips"), QStringLiteral("A2")),
                                   createLine(QStringLiteral("COLA Zero"), QStringLiteral("A3"))};
    // A line without a product has no title to match and must drop out of a search.
    items.push_back(UIVisitItem{});
    items.back().position = QStringLiteral("A4");
    CreateVisitSort sort;
    sort.tap(CreateVisitColumn::position);
    const auto rows = createVisitRows(items, QStringLiteral("cola"), sort);
    EXPECT_EQ(positionsOf(items, rows), (QStringList{QStringLiteral("A1"), QStringLiteral("A3")}));
    EXPECT_EQ(items[1].position, QStringLiteral("A2"));
    // The search text is not trimmed: "Diet Cola" has one space before "Cola", so two spaces match
    // nothing.
    EXPECT_TRUE(createVisitRows(items, QStringLiteral("  cola"), sort).empty());
}

TEST(VisitCreateRules, EnterMovesDownThenToTheNextColumn)
{
    const FocusManager focus(3);
    struct Case {
        int row, field, nextRow, nextField;
    };
    // Three rows and fields 0 to 3. Row 2 is the last, so {2, 0} goes to the top of field 1, and
    // {2, 3} wraps round to the very first cell.
    const Case cases[] = {{0, 0, 1, 0}, {1, 2, 2, 2}, {2, 0, 0, 1}, {2, 2, 0, 3}, {2, 3, 0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(focus.moveToNextFocus(c.row, c.field), std::make_pair(c.nextRow, c.nextField)) << c.row << "," << c.field;
    const FocusManager single(1);
    // With a single row the next row is always the same one, so Enter moves across the fields.
    EXPECT_EQ(single.moveToNextFocus(0, 1), std::make_pair(0, 2));
    EXPECT_FALSE(single.hasRow(1));
    EXPECT_FALSE(FocusManager(0).hasRow(0));
}

} // namespace OLP_TEST_FILE
