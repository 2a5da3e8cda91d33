// The layout of the report result table: the group titles, one total column at a time, the
// notes column, the column search, and the layout as a preset keeps it.
#include <gtest/gtest.h>

#include "blocs/reports/ReportLayoutState.h"
#include "models/reports/ReportPreset.h"

namespace OLP_TEST_FILE {

using namespace olp;

TEST(ReportLayoutStateTest, ASubtotalColumnTakesThePlaceOfASubaverageOne)
{
    ReportLayoutState layout;
    // The two change calls exclude each other: setting one title empties the other.
    // setColumnTotals, used at the end, sets both as given and skips that rule.
    layout.changeColumnSubaverageTitle(QStringLiteral("visits.total"));
    EXPECT_EQ(layout.currentSubaverageTitle(), QStringLiteral("visits.total"));
    EXPECT_EQ(layout.currentSubtotalTitle(), QString());
    layout.changeColumnSubtotalTitle(QStringLiteral("visits.count"));
    EXPECT_EQ(layout.currentSubtotalTitle(), QStringLiteral("visits.count"));
    EXPECT_EQ(layout.currentSubaverageTitle(), QString());
    // A preset gives both as it kept them.
    layout.setColumnTotals(QStringLiteral("a"), QStringLiteral("b"));
    EXPECT_EQ(layout.currentSubtotalTitle(), QStringLiteral("a"));
    EXPECT_EQ(layout.currentSubaverageTitle(), QStringLiteral("b"));
}

TEST(ReportLayoutStateTest, GroupTitlesAreAddedRemovedAndMovedWithinTheList)
{
    ReportLayoutState layout;
    layout.addColumnGroupTitle(QStringLiteral("a"));
    layout.addColumnGroupTitle(QStringLiteral("b"));
    layout.addColumnGroupTitle(QStringLiteral("c"));
    // The target index counts in the list after the title is taken out: a, b, c without "a" is b,
    // c, and inserting at 2 gives b, c, a.
    layout.moveColumnGroupTitle(0, 2);
    EXPECT_EQ(layout.currentGroupTitles(), (QStringList{"b", "c", "a"}));
    // With three titles the last index is 2, so a move to 3 is ignored and not clamped to the end.
    layout.moveColumnGroupTitle(1, 3);
    EXPECT_EQ(layout.currentGroupTitles(), (QStringList{"b", "c", "a"}));
    layout.removeColumnGroupTitle(QStringLiteral("c"));
    // Removing a title that is not in the list is allowed and changes nothing.
    layout.removeColumnGroupTitle(QStringLiteral("z"));
    EXPECT_EQ(layout.currentGroupTitles(), (QStringList{"b", "a"}));
}

TEST(ReportLayoutStateTest, ANewReportHasAnEmptyLayoutAndThePresetKeepsIt)
{
    ReportLayoutState layout;
    layout.setColumnGroupTitles({QStringLiteral("routes.code")});
    layout.changeColumnSubtotalTitle(QStringLiteral("visits.total"));
    layout.setNotesColumn(true);
    layout.changeColumnSearchTitle(QStringLiteral("routes.code"));
    layout.changeColumnSearchTerm(QStringLiteral("R1"));
    ReportPreset kept;
    // The layout is written into a preset the caller owns, which is how it gets into a saved
    // report.
    layout.describe(kept);
    EXPECT_EQ(kept.subgroupFieldName, (QStringList{"routes.code"}));
    EXPECT_EQ(kept.subtotalFieldName, QStringLiteral("visits.total"));
    EXPECT_TRUE(kept.notesColumn);

    // Clearing covers the column search as well as the groups, the total and the notes column.
    // Titles and term go back to empty strings, so their streams still have a value to read.
    layout.clear();
    EXPECT_TRUE(layout.currentGroupTitles().isEmpty());
    EXPECT_EQ(layout.currentSubtotalTitle(), QString());
    EXPECT_FALSE(layout.notesColumn().value());
    EXPECT_EQ(layout.columnSearchTitle().value(), QString());
    EXPECT_EQ(layout.columnSearchTerm().value(), QString());
    ReportPreset cleared;
    // Set to true beforehand to show that describe() overwrites the flag with false. If it wrote
    // the flag only when set, a preset reused for a new report would keep the old notes column.
    cleared.notesColumn = true;
    layout.describe(cleared);
    EXPECT_FALSE(cleared.notesColumn);
}

} // namespace OLP_TEST_FILE
