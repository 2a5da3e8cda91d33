/*
 * Drives the visit creation page through a real VisitsBloc whose backend is two lambdas: one
 * answers a single location with three inventory lines, the other records the pushed visit and
 * answers with an id or a failure. Each test calls createVisit(900) before it builds the page, so
 * the model has its rows from the start. The tests then type counts through the model or the
 * focused editor, save, and compare the recorded pushes with the close callback and the "Visit
 * Created" notice.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include "blocs/visits/VisitsBloc.h"
#include "clients/StorageClient.h"
#include "models/UIRoute.h"
#include "pages/visits/CreateVisitItemsModel.h"
#include "pages/visits/VisitCreatePage.h"
#include "support/TestPlatform.h"
#include "support/WidgetSnapshot.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;

class VisitCreatePageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setConsoleEnabled(false);
        VisitsBackend b;
        // The future is resolved already, so the tests can check the row count right after showing
        // the page.
        b.getLocationsV2 = [](const std::vector<int>&) {
            locations::LocationV2 location;
            for (int i = 0; i < 3; ++i) {
                auto* line = location.add_inventory();
                line->set_sku_id(i + 1);
                // Ten in stock plus five added give an End of 15, the base of the End expected in
                // the first test.
                line->set_amount(10);
                line->set_add(5);
                line->set_position("A" + std::to_string(i + 1));
            }
            return rx::Future<std::optional<std::vector<locations::LocationV2>>>::ready(
                std::vector<locations::LocationV2>{location});
        };
        // The push is recorded before the failure check, so a refused push is counted too.
        // pushFails is read at call time and can be flipped after the page is built.
        b.pushVisit = [this](const visits::PushVisit& p, std::optional<int>) {
            pushes.push_back(p);
            if (pushFails)
                return rx::Future<UpsertResponse<visits::Visit>>::ready(UpsertResponse<visits::Visit>::failed(QStringLiteral("unavailable")));
            visits::Visit v;
            v.set_id(90);
            return rx::Future<UpsertResponse<visits::Visit>>::ready(UpsertResponse<visits::Visit>::ok(v));
        };
        bloc = std::make_unique<VisitsBloc>(b, std::make_shared<StorageClient>());
    }
    void TearDown() override { setConsoleEnabled(true); }

    // Members are destroyed in reverse order: the bloc, whose backend captures this fixture, goes
    // first and the scope last.
    test::TestPlatformScope scope;
    std::vector<visits::PushVisit> pushes;
    bool pushFails = false;
    std::unique_ptr<VisitsBloc> bloc;
};

TEST_F(VisitCreatePageTest, TypedCountsAndTheRouteGoIntoThePushedVisit)
{
    int closed = 0;
    bloc->visitCreation().createVisit(900);
    VisitCreatePage page(*bloc, QStringLiteral("Lobby (VM-31)"), [&closed]() { ++closed; });
    page.resize(1000, 500);
    page.show();
    ASSERT_EQ(page.model()->rowCount(), 3);
    EXPECT_EQ(page.model()->headerData(3, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Currrent Actual"));
    EXPECT_FALSE(page.cashBagField()->isVisible());

    // A typed Spoiled changes End; a letter changes nothing.
    const int row = 0;
    // Column 6 takes the spoiled count and column 8 shows End: 10 + 5 - 12 = 3.
    EXPECT_TRUE(page.model()->setData(page.model()->index(row, 6), QStringLiteral("12"), Qt::EditRole));
    EXPECT_EQ(page.model()->data(page.model()->index(row, 8), Qt::DisplayRole).toString(), QStringLiteral("3"));
    EXPECT_FALSE(page.model()->setData(page.model()->index(row, 6), QStringLiteral("x"), Qt::EditRole));

    // Enter order: down the column, then the next column's top.
    EXPECT_EQ(page.nextField(page.model()->index(0, 3)), page.model()->index(1, 3));
    // Column 4 is stepped over, and the bottom of column 7 wraps to the top of column 3.
    EXPECT_EQ(page.nextField(page.model()->index(2, 3)), page.model()->index(0, 5));
    EXPECT_EQ(page.nextField(page.model()->index(2, 7)), page.model()->index(0, 3));

    QTest::mouseClick(page.collectButton(), Qt::LeftButton);
    EXPECT_TRUE(page.cashBagField()->isVisible());
    // Nine digits are typed and the field keeps the first seven.
    QTest::keyClicks(page.cashBagField(), QStringLiteral("123456789"));
    EXPECT_EQ(page.cashBagField()->text(), QStringLiteral("1234567"));
    test::saveWidgetPng(&page, QStringLiteral("visit_create_page"));

    // No route: nothing is sent.
    QTest::mouseClick(page.saveButton(), Qt::LeftButton);
    EXPECT_TRUE(pushes.empty());
    auto route = std::make_shared<UIRoute>();
    route->id = 4;
    route->code = QStringLiteral("R4");
    page.assignRoute(route);
    EXPECT_EQ(page.routeButton()->text(), QStringLiteral("R4"));
    page.save();
    // An assertion, since the next lines index into pushes.
    ASSERT_EQ(pushes.size(), 1u);
    EXPECT_EQ(pushes[0].cash_bag_number(), "1234567");
    ASSERT_EQ(pushes[0].visit_items_size(), 3);
    EXPECT_EQ(closed, 1);
    // Announced over the window the page was in.
    auto* notice = page.window()->findChild<QLabel*>(QStringLiteral("visitCreatedNotice"));
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->text(), QStringLiteral("Visit Created"));
}

TEST_F(VisitCreatePageTest, EnterInACountFieldMovesOneRowDown)
{
    bloc->visitCreation().createVisit(900);
    VisitCreatePage page(*bloc, QStringLiteral("Lobby (VM-31)"), []() {});
    page.resize(1000, 500);
    page.show();
    // QApplication::focusWidget() below needs an active window to report a field.
    QApplication::setActiveWindow(&page);
    ASSERT_EQ(page.model()->rowCount(), 3);
    QTableView* table = page.table();
    const QModelIndex first = page.model()->index(0, 3);
    table->setCurrentIndex(first);
    // The single explicit edit. The field of the second row has to be opened by the handling of
    // Enter itself.
    table->edit(first);
    QApplication::processEvents();
    // Counts typed row by row, each ended with Enter, land in their own rows.
    for (const char* count : {"4", "6"}) {
        // Looked up again in each pass, because Enter ends one field and opens another.
        auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_TRUE(field) << "a count field is open for typing";
        QTest::keyClicks(field, QString::fromLatin1(count));
        QTest::keyClick(field, Qt::Key_Return);
        // The second round lets work queued during the first one run before the next field is
        // looked up.
        QApplication::processEvents();
        QApplication::processEvents();
    }
    EXPECT_EQ(page.model()->data(page.model()->index(0, 3), Qt::DisplayRole).toString(), QStringLiteral("4"));
    EXPECT_EQ(page.model()->data(page.model()->index(1, 3), Qt::DisplayRole).toString(), QStringLiteral("6"));
    // Two Enters from row 0 must end on row 2; a step of two rows per Enter would not.
    EXPECT_EQ(table->currentIndex(), page.model()->index(2, 3)) << "one Enter, one row";
}

TEST_F(VisitCreatePageTest, ARefusedPushKeepsThePageAndAnnouncesNothing)
{
    int closed = 0;
    bloc->visitCreation().createVisit(900);
    VisitCreatePage page(*bloc, QStringLiteral("Lobby (VM-31)"), [&closed]() { ++closed; });
    page.resize(1000, 500);
    page.show();
    auto route = std::make_shared<UIRoute>();
    route->id = 4;
    page.assignRoute(route);
    pushFails = true;
    page.save();
    // The push did reach the backend, so the page stays open because of the refusal, not because
    // save() sent nothing. The route has no code here, which does not hold the push back.
    ASSERT_EQ(pushes.size(), 1u);
    EXPECT_EQ(closed, 0);
    EXPECT_FALSE(page.findChild<QLabel*>(QStringLiteral("visitCreatedNotice")));
    EXPECT_EQ(page.model()->rowCount(), 3);
}

} // namespace OLP_TEST_FILE
