/*
 * Runs the bags page against the fixture's bloc, from the loaded list to its cards and the popup
 * for a freshly counted bag. The tests open the routes, push the page and only then open the route
 * bags, because the page must be listening when the list is sent. Events are processed after each
 * change before the widgets are read. Uploads, sounds and timers are recorded by the fixture, so
 * the popup is moved on by firing its timer by hand instead of waiting.
 */
#include <gtest/gtest.h>

#include <QScrollArea>
#include <QScrollBar>

#include "pages/money_room/BagCardWidget.h"
#include "pages/money_room/BagSectionWidget.h"
#include "pages/money_room/CountedBagPopupWidget.h"
#include "pages/money_room/MoneyRoomBagsPage.h"
#include "support/MoneyRoomFixtures.h"
#include "support/WidgetSnapshot.h"

namespace OLP_TEST_FILE {

using namespace olp;
using test::countOperation;
using test::localSeconds;

class MoneyRoomBagsPageTest : public test::MoneyRoomPagesFixture {};

TEST_F(MoneyRoomBagsPageTest, TheBagsPageShowsItsSectionsTotalsAndThePopup)
{
    openRoutes();
    auto* bags = new MoneyRoomBagsPage(bloc, blocProvider().visits(), QStringLiteral("All Routes"),
                                       {QDateTime(QDate(2024, 3, 4), QTime(0, 0), Qt::UTC)}, std::nullopt);
    nav.push(bags);
    EXPECT_FALSE(bags->hasList()) << "the list does not replay: the page waits";
    bloc->bags().openRouteBags(std::nullopt);
    QApplication::processEvents();
    ASSERT_TRUE(bags->hasList());
    EXPECT_EQ(bags->countedSection()->headingText(), QStringLiteral("Counted: 1"));
    EXPECT_EQ(bags->notCountedSection()->headingText(), QStringLiteral("Not Counted   1"));
    EXPECT_EQ(bags->unassignedSection()->headingText(), QStringLiteral("Unassigned   3"));
    EXPECT_EQ(bags->countedMoneyTexts(),
              (QStringList{QStringLiteral("Coins: $10.50"), QStringLiteral("Bills: $120.00"), QStringLiteral("Total: $130.50")}));
    test::saveWidgetPng(&nav, QStringLiteral("money_room_bags"));

    // Three counter reports: the first shows with the sound, one during the show is dropped,
    // one during the hold replaces the content.
    bloc->bags().intReportFromBLE(DiruvurReport{QStringLiteral("12"), 250, 4000, QString()});
    QApplication::processEvents();
    auto* popup = bags->popup();
    EXPECT_EQ(popup->phase(), moneyroompages::CountedBagPopupState::Phase::showing);
    EXPECT_EQ(sounds, 1);
    bloc->bags().intReportFromBLE(DiruvurReport{QStringLiteral("77"), 1, 1, QString()});
    EXPECT_EQ(sounds, 1);
    EXPECT_EQ(popup->texts().value(0), QStringLiteral("12"));
    ASSERT_FALSE(uiTimers.timers.empty());
    // Only the running 300 ms timer is fired, which takes the popup from showing to held. Other
    // timers stay as they are.
    for (auto* t : uiTimers.timers)
        if (t->isActive() && t->intervalMs == 300)
            t->fire();
    EXPECT_EQ(popup->phase(), moneyroompages::CountedBagPopupState::Phase::held);
    bloc->bags().intReportFromBLE(DiruvurReport{QStringLiteral("78"), 5, 6, QString()});
    EXPECT_EQ(sounds, 2);
    // The popup lists the bills before the coins, the reverse of the report's own order: 5 coins
    // and 6 bills read 0.06, then 0.05.
    EXPECT_EQ(popup->texts(), (QStringList{QStringLiteral("78"), QStringLiteral("0.06"), QStringLiteral("0.05")}));
    test::saveWidgetPng(&nav, QStringLiteral("money_room_counted_bag_popup"));
    // All three reports are uploaded, the one for bag 77 included. Being dropped during the show
    // concerns the popup and its sound, not the count itself.
    ASSERT_EQ(uploaded.size(), 3u);
    EXPECT_EQ(uploaded[0].state, UIDiruvurReportState::counted);
    EXPECT_EQ(uploaded[0].visitId, 2) << "bag 12 goes up with its visit";

    // Leaving with unassigned bags asks first.
    bags->onBackPressed();
    ASSERT_TRUE(bags->backQuestion());
    // The page stays on top: the question holds back the navigation.
    EXPECT_EQ(nav.top(), bags);
}

TEST_F(MoneyRoomBagsPageTest, ACountWaitingForUploadShowsOnItsBagAsCounted)
{
    openRoutes();
    auto* bags = new MoneyRoomBagsPage(bloc, blocProvider().visits(), QStringLiteral("All Routes"),
                                       {QDateTime(QDate(2024, 3, 4), QTime(0, 0), Qt::UTC)}, std::nullopt);
    nav.push(bags);
    bloc->bags().openRouteBags(std::nullopt);
    QApplication::processEvents();
    ASSERT_EQ(bags->notCountedSection()->count(), 1);
    // The count of bag 12 is in the queue (its upload failed, or is on its way).
    UIDiruvurReport queued = *bags->notCountedSection()->reports().front();
    queued.coins = 4321;
    queued.bills = 0;
    queued.state = UIDiruvurReportState::counted;
    // The call hands over the whole queue, so the empty list sent later clears it.
    bloc->bags().inPendingUploads({queued});
    QApplication::processEvents();
    EXPECT_EQ(bags->notCountedSection()->count(), 0) << "the bag no longer invites a second count";
    // The bag moves between sections and is not shown twice: the uncounted section drops from 1 to
    // 0 as the counted one grows from 1 to 2.
    ASSERT_EQ(bags->countedSection()->count(), 2);
    bool marked = false;
    // The card is found by its text, since the test does not rely on its place in the section.
    for (int i = 0; i < bags->countedSection()->count(); ++i) {
        BagCardWidget* card = bags->countedSection()->cardAt(i);
        ASSERT_TRUE(card);
        if (card->texts().contains(QStringLiteral("Waiting for upload"))) {
            marked = true;
            EXPECT_EQ(card->report()->coins, 4321);
        }
    }
    EXPECT_TRUE(marked);
    // Once uploaded the queue holds no count: the bag shows as the backend has it.
    bloc->bags().inPendingUploads({});
    QApplication::processEvents();
    EXPECT_EQ(bags->notCountedSection()->count(), 1);
}

TEST_F(MoneyRoomBagsPageTest, ALongListOfBagsMakesTheCardsOfWhatIsInViewAndMoreOnScroll)
{
    // The fixture's own abandoned bags are removed so that the section holds exactly the 600 made
    // here.
    fake.abandoned.clear();
    for (int i = 0; i < 600; ++i)
        fake.abandoned.push_back(countOperation(QStringLiteral("8%1").arg(i), 100 + i, 5, QStringLiteral("u%1").arg(i), 0,
                                                localSeconds(2024, 3, 3, 10)));
    openRoutes();
    auto* bags = new MoneyRoomBagsPage(bloc, blocProvider().visits(), QStringLiteral("All Routes"),
                                       {QDateTime(QDate(2024, 3, 4), QTime(0, 0), Qt::UTC)}, std::nullopt);
    nav.push(bags);
    bloc->bags().openRouteBags(std::nullopt);
    QApplication::processEvents();
    QApplication::processEvents();
    auto* section = bags->unassignedSection();
    // The count and the heading cover all bags, whether or not their cards exist yet.
    ASSERT_EQ(section->count(), 600);
    EXPECT_EQ(section->headingText(), QStringLiteral("Unassigned   600"));
    // How many cards fit the view depends on the layout, so the test sets loose bounds and
    // compares with this number after scrolling.
    const int first = section->madeCards();
    EXPECT_GT(first, 0) << "the rows in view have their cards";
    EXPECT_LT(first, 200) << "rows far below wait";
    auto* scroll = bags->findChild<QScrollArea*>();
    ASSERT_TRUE(scroll);
    ASSERT_GT(scroll->verticalScrollBar()->maximum(), 0) << "the sections are laid out";
    // Jumping straight to the end must still make the last card, not just those next to the ones
    // already made.
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    QApplication::processEvents();
    EXPECT_GT(section->madeCards(), first);
    auto* last = section->cardAt(599);
    ASSERT_TRUE(last);
    EXPECT_TRUE(last->isVisible());
    EXPECT_EQ(last->report(), section->reports().back());
    // The last valid index is 599; one past it gives null instead of a card.
    EXPECT_FALSE(section->cardAt(600));
}

} // namespace OLP_TEST_FILE
