// The sort mark every table shows: ascending (smallest first) points down, descending up,
// drawn the same by both tables, and the order under it really runs that way.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>

#include "blocs/receivables/StatementRules.h"
#include "models/ZizidTableData.h"
#include "ui/ZizidDataTable.h"
#include "ui/table/AppTable.h"
#include "ui/table/SortArrow.h"

namespace OLP_TEST_FILE {

using namespace olp;

// Whether the drawn arrow points down: its head, the wide end, holds most of its ink, so the
// ink's centre lies below the middle of a downward arrow and above it for an upward one.
bool pointsDown(const QImage& image)
{
    double ink = 0.0;
    double weightedRows = 0.0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const double a = qAlpha(image.pixel(x, y)) / 255.0;
            ink += a;
            weightedRows += a * (y + 0.5);
        }
    return ink > 0.0 && weightedRows / ink > image.height() / 2.0;
}

struct ArrowCase {
    const char* name;
    bool ascending;
    TableSorting mark;
    double angle;
    bool pointsDown;
};

class SortArrowTest : public ::testing::TestWithParam<ArrowCase> {};

TEST_P(SortArrowTest, AscendingPointsDownAndDescendingUp)
{
    const ArrowCase& c = GetParam();
    EXPECT_EQ(tableSortingFor(c.ascending), c.mark);
    EXPECT_EQ(sortArrowAngle(c.mark), c.angle);
    const QImage drawn = sortArrowPixmap(c.mark, 32, Qt::black).toImage();
    ASSERT_FALSE(drawn.isNull());
    EXPECT_EQ(pointsDown(drawn), c.pointsDown);
}

INSTANTIATE_TEST_SUITE_P(Directions, SortArrowTest,
                         ::testing::Values(ArrowCase{"Ascending", true, TableSorting::Asc, 0.0, true},
                                           ArrowCase{"Descending", false, TableSorting::Desc, 180.0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Both tables draw their arrow from the one rule: a title marked ascending shows the
// downward arrow, the data table's heading rests at the same angle for the same direction.
TEST(SortArrowWidgets, BothTablesShowTheSameMarkForTheSameDirection)
{
    for (const bool ascending : {true, false}) {
        AppTableItem title = AppTableItem::textItem(QStringLiteral("Balance"));
        title.sorting = tableSortingFor(ascending);
        AppTableTitle shown(title, false);
        const auto* arrow = shown.findChild<QLabel*>(QStringLiteral("appTableSortArrow"));
        ASSERT_NE(arrow, nullptr);
        const QImage drawn = arrow->pixmap().toImage();
        EXPECT_EQ(pointsDown(drawn), ascending) << "ascending " << ascending;

        ZizidDataTableHeading heading;
        heading.setSort(0, ascending, false);
        EXPECT_DOUBLE_EQ(heading.arrowAngle(0), sortArrowAngle(tableSortingFor(ascending)));
    }
}

// Under the mark the rows run that way: ascending puts the smallest balance first.
TEST(SortArrowOrder, AscendingPutsTheSmallestFirst)
{
    auto statement = [](int balance) {
        CustomerStatement s;
        s.balance = balance;
        return s;
    };
    std::vector<CustomerStatement> rows{statement(16984), statement(10751), statement(128474)};
    statementrules::sortStatements(rows, statementrules::StatementColumn::balance, true);
    EXPECT_EQ(rows.front().balance, 10751);
    EXPECT_EQ(rows.back().balance, 128474);
    EXPECT_EQ(tableSortingFor(true), TableSorting::Asc);
    statementrules::sortStatements(rows, statementrules::StatementColumn::balance, false);
    EXPECT_EQ(rows.front().balance, 128474);
    EXPECT_EQ(rows.back().balance, 10751);
}

} // namespace OLP_TEST_FILE
