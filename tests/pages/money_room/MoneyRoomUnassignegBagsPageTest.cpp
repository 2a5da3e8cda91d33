/*
 * Checks the page of unassigned bags and, above all, what becomes of the date range it shares with
 * other pages through the bloc. The range is set before the page is built; the page must give it
 * up both when it is left normally and when its window is destroyed around it.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "ui/Navigator.h"

#include "pages/money_room/MoneyRoomUnassignegBagsPage.h"
#include "support/MoneyRoomFixtures.h"
#include "support/WidgetSnapshot.h"

namespace OLP_TEST_FILE {

using namespace olp;

class MoneyRoomUnassignegBagsPageTest : public test::MoneyRoomPagesFixture {};

TEST_F(MoneyRoomUnassignegBagsPageTest, TheUnassignedPageCountsEveryBagAndGroupsTheRangeByDay)
{
    openRoutes();
    UIDateRange range;
    range.start = QDateTime(QDate(2024, 3, 3), QTime(11, 0), Qt::LocalTime);
    // A range of one instant still has to cover its whole day, as the single March 3 group shows.
    range.end = range.start;
    bloc->routeSummaries().setUnassignedRange(range);
    auto* page = new MoneyRoomUnassignegBagsPage(bloc, blocProvider().visits());
    nav.push(page);
    QApplication::processEvents();
    EXPECT_EQ(page->summaryText(), QStringLiteral("You have 3 unassigned bags with $37.02 unaccounted"));
    EXPECT_EQ(page->shownBags(), 3);
    EXPECT_EQ(page->groupHeadings(), QStringList{QStringLiteral("Mar 03, 2024")});
    const auto headers = page->findChildren<QLabel*>(QStringLiteral("bagHeader"));
    ASSERT_EQ(headers.size(), 3);
    for (QLabel* header : headers) {
        EXPECT_TRUE(header->text().startsWith(QStringLiteral("Bag 9")));
        EXPECT_TRUE(test::alike(test::paintedInk(header), Qt::white)) << "white on the red band: " << header->text().toStdString();
    }
    page->searchField()->setText(QStringLiteral("91"));
    EXPECT_EQ(page->shownBags(), 1);
    page->applyPickedRange(std::vector<QDateTime>{range.start});
    EXPECT_EQ(bloc->routeSummaries().unassignedRange().value(), range) << "one picked day changes nothing";
    test::saveWidgetPng(&nav, QStringLiteral("money_room_unassigned_bags"));
    // leave is the ordinary way out, and it must replace the range set above.
    page->leave();
    EXPECT_NE(bloc->routeSummaries().unassignedRange().value(), range);
}

// Covers the way out on which leave is not called by the test: destroying the window has to reset
// the range too.
TEST_F(MoneyRoomUnassignegBagsPageTest, TheWindowClosedOverThePageGivesTheOtherPagesTheDefaultRangeAgain)
{
    openRoutes();
    UIDateRange range;
    range.start = QDateTime(QDate(2024, 3, 3), QTime(11, 0), Qt::LocalTime);
    range.end = range.start;
    bloc->routeSummaries().setUnassignedRange(range);
    // Held by a unique_ptr so that the window, with the navigator and pages inside it, can be
    // destroyed in the middle of the test.
    auto window = std::make_unique<QWidget>();
    window->resize(1280, 800);
    auto* layout = new QVBoxLayout(window.get());
    auto* windowNav = new Navigator(window.get());
    layout->addWidget(windowNav);
    windowNav->push(new QLabel(QStringLiteral("first page")));
    windowNav->push(new MoneyRoomUnassignegBagsPage(bloc, blocProvider().visits()));
    window->show();
    QApplication::processEvents();
    window.reset();
    // The bloc is held by the fixture and outlives the window, so its range can still be read
    // here.
    EXPECT_NE(bloc->routeSummaries().unassignedRange().value(), range);
}

} // namespace OLP_TEST_FILE
