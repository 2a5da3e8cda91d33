// "Manage Schedule" offscreen: the routes listed, a route chosen, and the editor of a new range.
#include <gtest/gtest.h>

#include <QPushButton>

#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/ShrinkToFitLabel.h"

#include "blocs/routes/SchedulesBloc.h"
#include "pages/routes/AddToRoutePage.h"
#include "pages/routes/EditSchedulePage.h"
#include "pages/routes/ScheduleEditorPage.h"
#include "support/RoutesFixtures.h"
#include "support/WidgetSnapshot.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Walks from the list of routes to a chosen route and on to the editor. Each step replaces the
// current page, so the next button is looked for in whatever the navigation shows by then.
TEST_F(RoutesPagesTest, ManageScheduleListsTheRoutesAndOpensTheEditorOfANewRange)
{
    auto pos = std::make_shared<UIPos>();
    pos->id = 10;
    pos->code = QStringLiteral("V10");
    pos->title = QStringLiteral("Lobby");
    blocProvider().schedules()->inPoses({pos});
    auto* page = push(new AddToRoutePage(routePageBlocs(), pos, {}));
    // Asserted because the second route is taken by index below.
    ASSERT_EQ(page->shown().size(), 3u);
    saveWidgetPng(&nav, QStringLiteral("add-to-route"));
    page->chooseRoute(page->shown()[1]);
    QApplication::processEvents();
    auto* add = nav.currentWidget()->findChild<QPushButton*>(QStringLiteral("addSchedule"));
    ASSERT_TRUE(add);
    add->click();
    QApplication::processEvents();
    auto* editor = qobject_cast<ScheduleEditorPage*>(nav.currentWidget());
    ASSERT_TRUE(editor);
    // Cell 0 is the Sunday. It reads "N" as long as the new range has no type for that day.
    auto* sunday = editor->editor()->dayCell(0);
    ASSERT_TRUE(sunday);
    EXPECT_EQ(sunday->text(), QStringLiteral("N"));
    EXPECT_EQ(editor->editor()->endDateLink()->text(), QStringLiteral("Infinite"));
    auto* collect = editor->findChild<QPushButton*>(QStringLiteral("scheduleTypeCollect"));
    ASSERT_TRUE(collect);
    // Only the type is pressed and no day, yet the Sunday's cell has to change from "N" to "C".
    collect->click();
    QApplication::processEvents();
    // The cell is fetched again, so the check does not rely on the earlier widget still being in
    // use.
    EXPECT_EQ(editor->editor()->dayCell(0)->text(), QStringLiteral("C"));
    saveWidgetPng(&nav, QStringLiteral("schedule-editor"));
    nav.resize(390, 800);
    QApplication::processEvents();
    saveWidgetPng(&nav, QStringLiteral("schedule-editor-phone"));
}

// In the 450-wide "Manage Schedule" dialog a long route code and a long driver name stand
// whole (on two lines if need be), each part keeps its share of the card, and the search box
// stays inside the page.
TEST_F(RoutesPagesTest, ManageScheduleCardsShowLongCodesAndDriversWholeWithinTheDialog)
{
    auto& client = Ridozudo::instance();
    auto routes = std::make_shared<IdMap<routes::Route>>();
    routes->insert(7, std::make_shared<routes::Route>(routeRecord(7, "R7 Northbrook", 4)));
    // Puts a list with the single route 7 into the client's cache, so the page shows one card and
    // the labels found by name below belong to it.
    client.cachesForTests().routes.add(routes);
    auto users = std::make_shared<IdMap<users::User>>();
    auto driver = std::make_shared<users::User>();
    driver->set_id(1);
    driver->set_name("Quinn Thornbury");
    // The driver is tied to the card through this id, which has to match the route's 7.
    driver->set_route_id(7);
    driver->set_active(true);
    users->insert(1, driver);
    client.cachesForTests().users.add(users);
    QApplication::processEvents();

    auto pos = std::make_shared<UIPos>();
    pos->id = 10;
    pos->code = QStringLiteral("P2021");
    QWidget dialog;
    dialog.resize(450, 700);
    // The dialog is the parent and deletes the page when it goes out of scope at the end of the
    // test.
    auto* page = new AddToRoutePage(routePageBlocs(), pos, {}, &dialog);
    page->setGeometry(dialog.rect());
    dialog.show();
    QApplication::processEvents();
    ASSERT_EQ(page->shown().size(), 1u);
    saveWidgetPng(&dialog, QStringLiteral("add-to-route-long-names"));

    auto* code = page->findChild<ShrinkToFitLabel*>(QStringLiteral("routeCardCode"));
    auto* name = page->findChild<ShrinkToFitLabel*>(QStringLiteral("routeCardDriver"));
    auto* posCode = page->findChild<ShrinkToFitLabel*>(QStringLiteral("routeCardPos"));
    ASSERT_TRUE(code && name && posCode);
    EXPECT_EQ(name->text(), QStringLiteral("Quinn Thornbury"));
    // Pairs each label with the font size its text is measured in, 15 for the code and 14 for the
    // driver.
    for (const auto& [label, size] : {std::pair{code, 15}, std::pair{name, 14}}) {
        SCOPED_TRACE(label->text().toStdString());
        const QFont font = ZizidTheme::bodyText(size, 600, Qt::black).font;
        // Works out again how the text breaks within the label's real size, with two lines at
        // most.
        const QStringList lines = ShrinkToFitLabel::fittedLines(label->text(), font, QSizeF(label->size()), 2);
        // A line break swallows the space at which it falls, so spaces are removed on both sides.
        // "Quinn" and "Thornbury" on two lines still equal the full name, while a shortened line
        // would not.
        EXPECT_EQ(lines.join(QString()).remove(QLatin1Char(' ')), QString(label->text()).remove(QLatin1Char(' '))) << lines.join(QLatin1Char('|')).toStdString();
        // The label's right edge is converted to the dialog's coordinates, because its own x is
        // relative to its parent.
        EXPECT_LE(label->mapTo(&dialog, QPoint(label->width(), 0)).x(), dialog.width());
    }
    // Code 3, POS 2, driver 3: the driver's column as wide as the code's, half again the POS's.
    EXPECT_NEAR(name->width(), code->width(), 2);
    // Multiplied out to avoid a division: with a code 150 wide the POS should be 100, as 100 * 3
    // equals 150 * 2. The tolerance of 6 therefore allows 2 pixels of the POS's width.
    EXPECT_NEAR(posCode->width() * 3, code->width() * 2, 6);

    auto* box = page->findChild<QWidget*>(QStringLiteral("categorySearchBox"));
    ASSERT_TRUE(box);
    // The box has to keep 8 pixels free on either side, so in a dialog 450 wide it lies between 8
    // and 442.
    EXPECT_LE(box->mapTo(&dialog, QPoint(box->width(), 0)).x(), dialog.width() - 8);
    EXPECT_GE(box->mapTo(&dialog, QPoint(0, 0)).x(), 8);
}

} // namespace OLP_TEST_FILE
