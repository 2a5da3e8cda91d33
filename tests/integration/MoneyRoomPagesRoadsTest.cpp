// The money room, a visit's DEX and the remote DEX as a new user meets them with the demo
// account, through the registry's blocs and the real channel to the stand-in, at a fixed
// morning: the drawer's "Money Room" with today's routes, a bag typed on the editor and
// confirmed that then shows counted, a visit's "DEX" opened over the window, and the
// drawer's "Remote DEX" listing today.
#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QTimeZone>

#include "blocs/BlocProvider.h"
#include "blocs/money_room/MoneyRoomBloc.h"
#include "blocs/visits/VisitsBloc.h"
#include "integration/support/FieldCallsSupport.h"
#include "models/UIRoute.h"
#include "pages/money_room/BagCardWidget.h"
#include "pages/money_room/BagDetailsWidget.h"
#include "pages/money_room/BagSectionWidget.h"
#include "pages/money_room/DexDetailsWidget.h"
#include "pages/money_room/MoneyRoomBagsPage.h"
#include "pages/money_room/MoneyRoomPages.h"
#include "pages/money_room/MoneyRoomRoutsPage.h"
#include "pages/money_room/RemoteDexPage.h"
#include "pages/money_room/RouteCardWidget.h"
#include "pages/money_room/UnassignedBagsTileWidget.h"
#include "pages/money_room/VisitDexPage.h"
#include "support/WidgetSnapshot.h"
#include "ui/LazyGridView.h"
#include "ui/Navigator.h"
#include "ui/shell/DrawerPages.h"
#include "ui/shell/PageOpeners.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Opens each page the way the app does, through the drawer's factories or the page openers, on
// registry blocs that SetUp creates anew and loads. The tests act through the widgets' own methods
// and then poll until the blocs' results reach the screen, since loads and saves finish later. The
// pages live in the navigator while sheets are looked up in its window. The expected counts hold
// only for the fixed time and the demo data.
class MoneyRoomPagesRoadsTest : public FieldCallsFixture {
protected:
    // 9:00 in the account's zone: today's collect visits were made between 2:15 and 6:30.
    std::optional<TestInstant> instant() const override
    {
        // Both the zone and the moment are fixed, so "today" doesn't depend on the machine running
        // the test. In December Chicago is six hours behind UTC, so 9:00 here is 15:00 UTC on the
        // same date.
        return TestInstant{"Morning", QByteArray("America/Chicago"),
                           QDateTime(QDate(2026, 12, 16), QTime(9, 0), QTimeZone("America/Chicago"))};
    }
    void SetUp() override
    {
        // A failed assertion in the base set-up would only leave that function; this macro makes
        // it end this one too, before a load is tried without a working fixture.
        ASSERT_NO_FATAL_FAILURE(FieldCallsFixture::SetUp());
        setConsoleEnabled(false);
        BlocProvider::resetForTests();
        resetPageRegistrationsForTests();
        registerMoneyRoomPages();
        await(Ridozudo::instance().loadData(), 30000);
        nav.resize(1280, 800);
        nav.show();
    }
    void TearDown() override
    {
        // The pages go first, while the blocs they show still exist. The count is read again on
        // each pass because removing a page shifts the others down.
        while (nav.count() > 0) {
            QWidget* w = nav.widget(0);
            nav.removeWidget(w);
            delete w;
        }
        resetPageRegistrationsForTests();
        BlocProvider::resetForTests();
        setConsoleEnabled(true);
        FieldCallsFixture::TearDown();
    }
    // A drawer entry as the sidebar opens it.
    template <class Page>
    Page* openDrawer(DrawerPage entry)
    {
        // An entry without a registered page gives an empty factory. It is reported and null is
        // returned instead of calling it, so the test stops at its own assertion.
        auto factory = drawerPage(entry);
        EXPECT_TRUE(factory) << "the family gives the entry its page";
        if (!factory)
            return nullptr;
        auto* page = factory();
        nav.push(page);
        QApplication::processEvents();
        // The result is also null when the page is of another type. It is already in the navigator
        // by then, so TearDown still deletes it.
        return qobject_cast<Page*>(page);
    }
    // Collects only the cells whose widget is a route card; null or other widgets fail the cast
    // and are left out. Callers ask again on each poll, because the grid may have changed.
    static std::vector<RouteCardWidget*> routeCards(MoneyRoomRoutsPage* page)
    {
        std::vector<RouteCardWidget*> out;
        for (int i = 0; i < page->grid()->itemCount(); ++i)
            if (auto* card = qobject_cast<RouteCardWidget*>(page->grid()->widgetAt(i)))
                out.push_back(card);
        return out;
    }

    Navigator nav;
};

TEST_F(MoneyRoomPagesRoadsTest, TodaysRoutesShowAndABagTypedAndConfirmedShowsCounted)
{
    blocProvider().moneyRoom()->resyncData();
    auto* routes = openDrawer<MoneyRoomRoutsPage>(DrawerPage::moneyRoom);
    ASSERT_TRUE(routes);
    ASSERT_TRUE(waitUntil([&]() { return routeCards(routes).size() == 2u; }, 15000)) << "today's collect visits are on R1 and R2";
    QStringList codes;
    // Only the first word of the code is kept, the part before the first space. The list is then
    // sorted, so the order of the cards is not part of the check.
    for (auto* card : routeCards(routes))
        codes << card->summary()->route->code.section(QLatin1Char(' '), 0, 0);
    codes.sort();
    EXPECT_EQ(codes, (QStringList{QStringLiteral("R1"), QStringLiteral("R2")}));
    EXPECT_TRUE(routes->tile()->text().startsWith(QStringLiteral("You have 2 unassigned bags"))) << "yesterday's two unassigned bags";
    settlePast(100);
    saveWidgetPng(&nav, QStringLiteral("money_room_routes_demo"));

    // R1's bags: one still to count.
    RouteCardWidget* r1 = nullptr;
    // The space after "R1" matters: without it a code such as "R10 North" would match too.
    for (auto* card : routeCards(routes))
        if (card->summary()->route->code.startsWith(QStringLiteral("R1 ")))
            r1 = card;
    ASSERT_TRUE(r1);
    r1->tap();
    QApplication::processEvents();
    auto* bags = qobject_cast<MoneyRoomBagsPage*>(nav.currentWidget());
    ASSERT_TRUE(bags);
    // The section is asked for its count only once the page has its list.
    ASSERT_TRUE(waitUntil([&]() { return bags->hasList() && bags->notCountedSection()->count() == 1; }, 15000));
    EXPECT_EQ(bags->countedSection()->count(), 2);
    saveWidgetPng(&nav, QStringLiteral("money_room_bags_demo"));

    // The bag typed on the editor: 12.34 in coins, 56.00 in bills, then "Confirm".
    const auto bag = bags->notCountedSection()->reports().front();
    // The bag is held in a variable because its visit id is needed to find it again after it has
    // left this section.
    bags->openBag(bag);
    QApplication::processEvents();
    // The sheet is not a page in the navigator's stack, so it is searched for among the window's
    // children.
    auto* editor = nav.window()->findChild<BagDetailsWidget*>();
    ASSERT_TRUE(editor) << "the sheet opens over the window";
    // Field 1 takes the coins and field 2 the bills, as the amounts checked at the end show.
    editor->selectField(1);
    // The keys carry no decimal point and fill the amount in cents: 1, 2, 3, 4 gives 1234, which
    // is 12.34.
    for (const char* key : {"1", "2", "3", "4"})
        editor->pressKey(QString::fromLatin1(key));
    editor->selectField(2);
    for (const char* key : {"5", "6", "0", "0"})
        editor->pressKey(QString::fromLatin1(key));
    saveWidgetPng(nav.window(), QStringLiteral("money_room_bag_editor_demo"));
    editor->confirm();
    // Both counts are needed to show that the bag moved: the counted section goes from 2 to 3
    // while the other goes from 1 to 0.
    ASSERT_TRUE(waitUntil([&]() { return bags->countedSection()->count() == 3 && bags->notCountedSection()->count() == 0; },
                          15000))
        << "the counted bag shows counted";
    bool found = false;
    // The bag is found by its visit id, so neither its place among the counted cards nor the
    // identity of the report object matters.
    for (int i = 0; i < bags->countedSection()->count(); ++i)
        if (auto* card = bags->countedSection()->cardAt(i); card->report()->visitId == bag->visitId) {
            found = true;
            EXPECT_EQ(card->report()->coins, 1234);
            EXPECT_EQ(card->report()->bills, 5600);
        }
    EXPECT_TRUE(found);
    saveWidgetPng(&nav, QStringLiteral("money_room_bags_counted_demo"));
}

TEST_F(MoneyRoomPagesRoadsTest, AVisitsDexOpensOverTheWindow)
{
    // The range reaches 40 days back from the fixed time, and the first visit in it with a file
    // will do.
    const auto list = await(Ridozudo::instance().loadVisitsOnDate({now().addDays(-40), now()}));
    ASSERT_TRUE(list);
    auto visits = blocProvider().visits();
    std::shared_ptr<UIVisit> withDex;
    // A file id of 0 means the visit has no DEX. Once one is found, the second condition keeps it
    // from being replaced.
    for (const auto& v : *list)
        if (v->dex_file_id() != 0 && !withDex)
            withDex = visits->opening().uiVisitFromVisit(v);
    ASSERT_TRUE(withDex) << "the demo has visits with a DEX file";
    // The opener is given only the widget to open from, so the visit has to be made current, and
    // its DEX loaded, before the page is opened.
    visits->details().inCurrentUIVisit(withDex);
    ASSERT_TRUE(waitUntil([&]() { return visits->details().currentVisitDex().valueOr(nullptr) != nullptr; }, 15000));
    auto* from = new QWidget;
    nav.push(from);
    ASSERT_TRUE(pageOpeners().openVisitDex);
    pageOpeners().openVisitDex(from);
    QApplication::processEvents();
    auto* page = nav.window()->findChild<VisitDexPage*>();
    ASSERT_TRUE(page);
    ASSERT_TRUE(waitUntil([&]() { return page->body()->hasRecord(); }));
    EXPECT_FALSE(page->body()->groupTitles().isEmpty());
    EXPECT_FALSE(page->body()->productRows().empty());
    saveWidgetPng(nav.window(), QStringLiteral("visit_dex_demo"));
}

TEST_F(MoneyRoomPagesRoadsTest, RemoteDexListsTodayAndAnOrphanRowStaysInert)
{
    auto* page = openDrawer<RemoteDexPage>(DrawerPage::remoteDex);
    ASSERT_TRUE(page);
    // Waiting must be over as well as the rows present, so the list isn't judged in the middle of
    // a load.
    ASSERT_TRUE(waitUntil([&]() { return !page->isWaiting() && page->rowCount() == 3; }, 15000));
    EXPECT_EQ(page->providerSegments().size(), 3) << "All and both providers";
    settlePast(100);
    saveWidgetPng(&nav, QStringLiteral("remote_dex_demo"));
    // "Orphaned": the file whose machine no point of sale names; its row opens nothing.
    page->chooseType(2);
    // The filter works on rows already loaded, so the count is read at once without a wait. It
    // must be 1 before the next line takes the first row.
    ASSERT_EQ(page->rowCount(), 1);
    EXPECT_EQ(page->shown().front().serialNumber, QStringLiteral("SN990001"));
    // An opened page would become the current widget, so comparing it before and after the tap
    // shows whether the row did something.
    QWidget* before = nav.currentWidget();
    page->openRow(0);
    QApplication::processEvents();
    EXPECT_EQ(nav.currentWidget(), before);
    // A search that matches nothing says so by an empty table, and loses nothing: clearing it
    // lists the day again.
    page->chooseType(0);
    // The type was set back to 0 first; with "Orphaned" still chosen, clearing the search would
    // bring back one row and not three.
    page->searchField()->setText(QStringLiteral("no such machine"));
    EXPECT_EQ(page->rowCount(), 0);
    page->searchField()->clear();
    EXPECT_EQ(page->rowCount(), 3);
}

} // namespace OLP_TEST_FILE
