// The count pages offscreen, wide and phone size: the list with "Start Inventory" only
// while no count runs, the running count's rows (users, highlight), its views and the
// not-present mark, the line editor's copies and its error text, the review's views and the
// discard; the finished count's figures and views.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "pages/warehouses/WarehouseCurrentInventoryConfirmationPage.h"
#include "pages/warehouses/WarehouseCurrentInventoryEditPage.h"
#include "pages/warehouses/WarehouseCurrentInventoryPage.h"
#include "pages/warehouses/WarehouseInventoriesPage.h"
#include "pages/warehouses/WarehouseInventoryDetailPage.h"
#include "models/UIProduct.h"
#include "support/WarehouseFixtures.h"
#include "support/WidgetSnapshot.h"
#include "ui/EditDialog.h"
#include "ui/Navigator.h"
#include "ui/table/AppTable.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;

// The parameter is the window size, so each test here runs once wide and once at phone size. The
// fixture f stands in for the backend: tests change its counts or its countOk flag and read what
// was saved from savedCounts.
class WarehouseCountPagesTest : public ::testing::TestWithParam<QSize> {
protected:
    void SetUp() override
    {
        setConsoleEnabled(false);
        nav.resize(GetParam());
        // The counts are set before openWarehouse so that the first load finds them. The older one
        // comes first, so a list showing 5 before 3 must have sorted them itself.
        f.counts = {test::WarehousesFixture::countOf(3, "Completed"), test::WarehousesFixture::countOf(5, "InProgress")};
        f.giveUsers();
        // As the warehouse page does while it is shown under these pages.
        underPage = f.bloc->counts().watchCounts();
        f.bloc->openWarehouse(f.warehouse(11));
        // Runs the event loop for 30 ms, so that loads started by openWarehouse, delayed ones
        // included, can arrive before a page is built.
        QTest::qWait(30);
    }
    void TearDown() override
    {
        while (nav.modalCount() > 0)
            nav.pop();
        while (nav.count() > 0) {
            QWidget* w = nav.widget(0);
            nav.removeWidget(w);
            delete w;
        }
        QApplication::processEvents();
        setConsoleEnabled(true);
    }
    // The fixture owns the bloc, so the shared pointer given to the pages has a deleter that does
    // nothing. It does not keep the bloc alive, hence the pages must be gone before f is.
    std::shared_ptr<WarehousesBloc> bloc() { return std::shared_ptr<WarehousesBloc>(f.bloc.get(), [](WarehousesBloc*) {}); }
    // The navigator takes the page over; events are processed so that the page is laid out and
    // filled before the test looks at it.
    template <class Page>
    Page* show(Page* page)
    {
        nav.push(page);
        nav.show();
        QApplication::processEvents();
        return page;
    }

    // Declared first and so destroyed last: the watch handle and the navigator, whose pages point
    // into the fixture's bloc, go before it.
    test::WarehousesFixture f;
    std::shared_ptr<void> underPage;
    Navigator nav;
};

TEST_P(WarehouseCountPagesTest, TheListOffersStartOnlyWithoutARunningCount)
{
    bool runningOpened = false;
    auto* page = show(new WarehouseInventoriesPage(bloc(), f.warehouse(11), [&runningOpened]() { runningOpened = true; }));
    EXPECT_FALSE(page->startButton()->isVisible());
    ASSERT_EQ(page->shownCounts().size(), 2u);
    EXPECT_EQ(page->shownCounts()[0]->id, 5) << "newest first";
    // The running count opens no page of its own: the list calls the callback it was given, and
    // the navigator still holds one page.
    page->openCount(page->shownCounts()[0]);
    EXPECT_TRUE(runningOpened) << "the running count opens its tab";
    EXPECT_EQ(nav.count(), 1);
    page->openCount(page->shownCounts()[1]);
    ASSERT_EQ(nav.count(), 2) << "a finished count opens its detail page";
    auto* detail = qobject_cast<WarehouseInventoryDetailPage*>(nav.widget(1));
    ASSERT_TRUE(detail);
    QApplication::processEvents();
    EXPECT_TRUE(detail->title().startsWith(QStringLiteral("Inventory on ")));
    EXPECT_TRUE(detail->title().endsWith(QStringLiteral("(WH-MAIN)")));
    // Each product weighs the same: 50% and 80% average to 65%. Weighted by units it would be 18
    // of 30, or 60%.
    EXPECT_EQ(detail->shortageLabel()->text(), QStringLiteral("65.00%")) << "(1 - 10/20 + 1 - 2/10) / 2";
    EXPECT_EQ(detail->exportGroups().size(), 2u);
    EXPECT_EQ(detail->table()->rows().size(), 2u);
    test::saveWidgetPng(&nav, QStringLiteral("inventory-detail-%1").arg(GetParam().width()));
    // The export follows the chosen view: view 0 gave two groups, and view 1 holds only products
    // marked as not present.
    detail->setView(1);
    EXPECT_TRUE(detail->exportGroups().empty()) << "no product was marked not present";

    // With the running count gone from the backend, a refresh must bring the start button back on
    // the list, even though the detail page covers it.
    f.counts = {test::WarehousesFixture::countOf(3, "Completed")};
    f.bloc->counts().refreshData();
    QApplication::processEvents();
    // The list lies under the detail page, so isVisible() would be false whatever the button's
    // state; isVisibleTo asks only about the list itself. A click made in code works on a covered
    // button too.
    EXPECT_TRUE(page->startButton()->isVisibleTo(page));
    page->startButton()->click();
    ASSERT_EQ(f.savedCounts.size(), 1u);
    // The new count is stored under the warehouse's SKU location, 1, and not under its id, 11.
    EXPECT_EQ(f.savedCounts[0].skuLocationId, 1);
    EXPECT_EQ(f.savedCounts[0].status, QStringLiteral("InProgress"));
}

TEST_P(WarehouseCountPagesTest, TheExportListsTheProductsInTheTablesOrderWhateverTheSearch)
{
    auto* page = show(new WarehouseInventoriesPage(bloc(), f.warehouse(11), {}));
    page->openCount(page->shownCounts()[1]);
    ASSERT_EQ(nav.count(), 2);
    auto* detail = qobject_cast<WarehouseInventoryDetailPage*>(nav.widget(1));
    ASSERT_TRUE(detail);
    QApplication::processEvents();
    // Reads the export groups anew at each call, so the same lambda shows their order before the
    // sort, after it and after the search.
    const auto titles = [detail]() {
        QStringList out;
        for (const auto& g : detail->exportGroups())
            out << (g.product ? g.product->title : QString());
        return out;
    };
    ASSERT_EQ(detail->exportGroups().size(), 2u);
    QStringList descending = titles();
    QStringList sorted = descending;
    // The expected order is made by sorting the titles themselves, so the check does not depend on
    // the fixture's names.
    std::sort(sorted.begin(), sorted.end(), std::greater<QString>());
    EXPECT_EQ(descending, sorted) << "the table's first order: titles descending";
    detail->sortBy(0);
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(titles(), sorted) << "a tap on Product turns both";
    // One title is typed as the search, which would leave fewer groups if the export followed the
    // table's filter; it must still hold both.
    detail->searchField()->setText(sorted.front());
    EXPECT_EQ(titles(), sorted) << "the search narrows the table only";
}

TEST_P(WarehouseCountPagesTest, AFinishedCountsShortageShowsItsVarianceCostWithTheMinus)
{
    auto* page = show(new WarehouseInventoriesPage(bloc(), f.warehouse(11), {}));
    page->openCount(page->shownCounts()[1]);
    ASSERT_EQ(nav.count(), 2);
    auto* detail = qobject_cast<WarehouseInventoryDetailPage*>(nav.widget(1));
    ASSERT_TRUE(detail);
    QApplication::processEvents();
    QStringList texts;
    // Only visible labels are gathered, so that text in hidden cells can neither satisfy nor spoil
    // the counts below.
    for (auto* label : detail->table()->findChildren<QLabel*>())
        if (label->isVisible())
            texts << label->text();
    // Product 1: 10 counted of 20 expected at $1.25; product 2: 2 of 10.
    EXPECT_TRUE(texts.contains(QStringLiteral("-$12.50"))) << texts.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("-$10.00"))) << texts.join(QLatin1Char('|')).toStdString();
    // The list is matched by whole strings, so "-$12.50" is not counted. Product 1's counted cost
    // is 10 at $1.25, or $12.50; a shortage that lost its minus would make a second match.
    EXPECT_EQ(texts.count(QStringLiteral("$12.50")), 1) << "only product 1's counted cost; its shortage never reads as a gain";
    EXPECT_TRUE(texts.contains(QStringLiteral("$25.00"))) << "the expected cost stays positive";
}

TEST_P(WarehouseCountPagesTest, TheRunningCountShowsItsProductsAndMarks)
{
    bool closed = false;
    auto* page = show(new WarehouseCurrentInventoryPage(bloc(), f.warehouse(11), [&closed]() { closed = true; }));
    ASSERT_EQ(page->table()->rows().size(), 2u);
    test::saveWidgetPng(&nav, QStringLiteral("running-count-%1").arg(GetParam().width()));
    // Two products but three count lines, since one product was counted twice; the toggle switches
    // between a row per product and a row per line.
    page->toggleShowAllCounts();
    EXPECT_EQ(page->table()->rows().size(), 3u) << "one row per count line";
    page->toggleShowAllCounts();

    page->setView(1);
    ASSERT_EQ(page->table()->rows().size(), 1u);
    // Marking a product saves at once, and the save carries that one line only; the discard below
    // sends all three.
    page->toggleNotPresent(page->shownGroups()->notInventoried.at(0));
    ASSERT_EQ(f.savedCounts.size(), 1u);
    EXPECT_EQ(f.savedCounts[0].items.size(), 1u);

    // The text is typed in view 1 and must still narrow view 0 after the switch, from two rows to
    // one.
    page->searchField()->setText(QStringLiteral("P1"));
    page->setView(0);
    EXPECT_EQ(page->table()->rows().size(), 1u);
    page->searchField()->clear();
    // The search text lives in the bloc and not only in the field, so clearing the field has to
    // reach it; otherwise the next page would start filtered.
    EXPECT_EQ(f.bloc->counts().activeInventorySearchText().value(), QString());

    page->discard();
    EXPECT_TRUE(closed);
    EXPECT_EQ(f.savedCounts.back().status, QStringLiteral("Discarded"));
    EXPECT_EQ(f.savedCounts.back().items.size(), 3u) << "the whole count";
}

TEST_P(WarehouseCountPagesTest, TheLineEditorEditsCopiesAndRefusesNonNumbers)
{
    // The group is copied, but its items are shared pointers to the bloc's own lines. That is what
    // lets the last check see whether the editor wrote into the count.
    const auto group = f.bloc->counts().currentUIWarehouseInventory().value()->inventoried.at(0);
    // Stays unset until the editor hands lines over, which tells "nothing handed" from "an empty
    // list handed".
    std::optional<std::vector<UIWarehouseInventoryItemPtr>> handed;
    auto* editor = show(new WarehouseCurrentInventoryEditPage(group.items, [&handed](const auto& lines) { handed = lines; }));
    ASSERT_EQ(editor->rows().size(), 2u);
    editor->field(0)->setText(QStringLiteral("x"));
    EXPECT_TRUE(editor->isInvalid());
    // While a field holds text that is no number, nothing is handed over, so the caller never gets
    // a half-valid set of lines.
    EXPECT_FALSE(handed);
    editor->field(0)->setText(QStringLiteral("9"));
    EXPECT_FALSE(editor->isInvalid());
    ASSERT_TRUE(handed);
    EXPECT_EQ((*handed)[0]->amountOverride, 9);
    EXPECT_FALSE(group.items[0]->amountOverride) << "the count's own line is untouched until saved";
    test::saveWidgetPng(editor, QStringLiteral("count-line-editor-%1").arg(GetParam().width()));
}

TEST_P(WarehouseCountPagesTest, TheReviewShowsCountedAndNotPresentProducts)
{
    auto* review = show(new WarehouseCurrentInventoryConfirmationPage(bloc()));
    EXPECT_EQ(review->table()->rows().size(), 2u);
    // Product 1 is 10 short of 20: framed in red, on the cells' own white and grey.
    int framed = 0;
    for (auto* frame : review->table()->findChildren<QWidget*>(QStringLiteral("appTableRowFrame")))
        if (frame->isVisible()) {
            ++framed;
            // The colour is compared as ARGB: ff for opaque, then db, 28 and 00 for red, green and
            // blue.
            EXPECT_EQ(frame->property("frameColour").toUInt(), 0xFFDB2800u);
            EXPECT_EQ(frame->geometry(), frame->parentWidget()->rect().adjusted(0, 0, 0, -2)) << "around the whole row";
        }
    // Hidden frames are skipped above, so this counts the rows that really show one: one of the
    // two.
    EXPECT_EQ(framed, 1);
    // Child widgets are checked one by one, because a shade could be set on a single cell; letter
    // case is ignored, as a hex colour can be written either way.
    for (auto* w : review->table()->findChildren<QWidget*>())
        EXPECT_FALSE(w->styleSheet().contains(QStringLiteral("#ffecb3"), Qt::CaseInsensitive)) << "no amber shading in the review";
    test::saveWidgetPng(&nav, QStringLiteral("count-review-%1").arg(GetParam().width()));
    review->setView(1);
    EXPECT_TRUE(review->table()->rows().empty()) << "nothing marked not present: No Data";
}

TEST_P(WarehouseCountPagesTest, TheRunningCountIsReviewedAndFinishedFromTheReviewHeader)
{
    bool closed = false;
    auto* page = show(new WarehouseCurrentInventoryPage(bloc(), f.warehouse(11), [&closed]() { closed = true; }));
    // Finds a header button by name among the visible ones, and null means the review is not on
    // screen. It is asked again before each use, because the button may be destroyed together with
    // the review.
    auto headerButton = [this](const char* name) -> QPushButton* {
        for (QPushButton* b : nav.findChildren<QPushButton*>(QString::fromLatin1(name)))
            if (b->isVisible())
                return b;
        return nullptr;
    };
    // processEvents alone does not deliver deletions asked for with deleteLater, so these are sent
    // by hand; the second pass handles what the deletions set off.
    auto settle = []() {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    };

    // "Back to Edit" and Escape leave the review; nothing is saved.
    for (const bool byEscape : {false, true}) {
        // The review is opened anew on each round, which also shows that leaving it by the button
        // does not block the next opening.
        page->openReview();
        settle();
        QPushButton* back = headerButton("backToEdit");
        ASSERT_NE(back, nullptr) << "the review's header holds its controls";
        ASSERT_NE(headerButton("finishInventory"), nullptr);
        if (byEscape)
            QTest::keyClick(back, Qt::Key_Escape);
        else
            back->click();
        settle();
        EXPECT_EQ(headerButton("finishInventory"), nullptr) << "byEscape " << byEscape;
    }
    EXPECT_TRUE(f.savedCounts.empty());

    // A failed finish keeps the review open; the next one completes the count.
    page->openReview();
    settle();
    // Makes the next save fail. The fixture still records the attempt, so savedCounts is 1 after
    // the failure and 2 after the retry.
    f.countOk = false;
    ASSERT_NE(headerButton("finishInventory"), nullptr);
    headerButton("finishInventory")->click();
    settle();
    ASSERT_EQ(f.savedCounts.size(), 1u);
    EXPECT_NE(headerButton("finishInventory"), nullptr) << "the count stays open for another try";
    EXPECT_FALSE(closed);
    f.countOk = true;
    headerButton("finishInventory")->click();
    settle();
    ASSERT_EQ(f.savedCounts.size(), 2u);
    EXPECT_EQ(f.savedCounts.back().status, QStringLiteral("Completed"));
    EXPECT_EQ(headerButton("finishInventory"), nullptr);
    // The page's close callback runs only once the save has succeeded; after the failed try it had
    // not been called.
    EXPECT_TRUE(closed);
}

// The counts with the pages that show them: loaded while such a page is on screen, not
// while it is covered or after it was closed, whatever refreshes the session's data.
class WarehouseCountLoadsTest : public ::testing::Test {
protected:
    // Unlike the fixture above, this one takes no watchCounts handle, so the pages alone decide
    // whether the counts are loaded.
    void SetUp() override
    {
        setConsoleEnabled(false);
        nav.resize(1280, 800);
        f.counts = {test::WarehousesFixture::countOf(3, "Completed"), test::WarehousesFixture::countOf(5, "InProgress")};
        f.giveUsers();
        f.bloc->openWarehouse(f.warehouse(11));
        QApplication::processEvents();
    }
    void TearDown() override
    {
        while (nav.count() > 0) {
            QWidget* w = nav.widget(0);
            nav.removeWidget(w);
            delete w;
        }
        QApplication::processEvents();
        setConsoleEnabled(true);
    }
    std::shared_ptr<WarehousesBloc> bloc() { return std::shared_ptr<WarehousesBloc>(f.bloc.get(), [](WarehousesBloc*) {}); }
    // Also delivers pending deletions, so that a popped or replaced page is really gone before its
    // loads are compared.
    void settle()
    {
        nav.show();
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
    // What the session's periodic refresh gives the bloc again: the users and a new catalogue.
    void refreshInputs()
    {
        f.giveUsers();
        // A new map with new product objects is built each time, so the bloc gets a changed
        // catalogue even though the ids and titles are the same.
        auto products = std::make_shared<OrderedMap<int, std::shared_ptr<UIProduct>>>();
        for (int id : {1, 2, 3}) {
            auto p = std::make_shared<UIProduct>(QStringLiteral("C%1").arg(id), QStringLiteral("P%1").arg(id));
            p->id = id;
            p->active = true;
            products->insert(id, p);
        }
        f.bloc->inProductsById(products);
        f.bloc->counts().refreshData();
        QApplication::processEvents();
    }
    std::pair<int, int> loads() const { return {f.countListLoads, f.runningCountLoads}; }
    // Adds n to both figures, since with a count running the list and the running count are loaded
    // together.
    static std::pair<int, int> plus(std::pair<int, int> a, int n) { return {a.first + n, a.second + n}; }

    test::WarehousesFixture f;
    Navigator nav;
};

TEST_F(WarehouseCountLoadsTest, TheCountsLoadOnlyWhileAPageShowingThemIsOnScreen)
{
    auto* list = new WarehouseInventoriesPage(bloc(), f.warehouse(11), []() {});
    nav.push(list);
    settle();
    ASSERT_EQ(list->shownCounts().size(), 2u);
    // Opening may take more than one load, so only a minimum is checked, and the figures serve as
    // the baseline for the exact checks that follow.
    const auto opened = loads();
    EXPECT_GE(opened.first, 1);
    EXPECT_GE(opened.second, 1) << "a count runs: it is loaded with the list";

    // Covered by a page pushed over it: nothing loads; uncovered, one load for all that was asked.
    nav.push(new QWidget());
    settle();
    refreshInputs();
    refreshInputs();
    // Two full refreshes under cover must leave both figures alone; the request is remembered and
    // served by the single load after the pop.
    EXPECT_EQ(loads(), opened);
    nav.pop();
    settle();
    EXPECT_EQ(loads(), plus(opened, 1));

    // Closed: the refreshes of the rest of the session load nothing.
    nav.replace(new QWidget());
    settle();
    // A new baseline is taken once the list page is gone, so loads made while closing it do not
    // count against the refreshes.
    const auto closed = loads();
    for (int refresh = 0; refresh < 3; ++refresh)
        refreshInputs();
    EXPECT_EQ(loads(), closed);

    // The next page that shows them loads them once, then follows the refreshes again.
    auto* running = new WarehouseCurrentInventoryPage(bloc(), f.warehouse(11), []() {});
    nav.push(running);
    settle();
    // The three refreshes missed while no page showed the counts cost one load, not three.
    EXPECT_EQ(loads(), plus(closed, 1));
    EXPECT_EQ(running->shownGroups()->inventoried.size(), 2u);
    f.giveUsers();
    // No events are processed after giveUsers, so the load has to start within that call while the
    // page is on screen.
    EXPECT_EQ(loads(), plus(closed, 2));
}

// The width also goes into the snapshot names, so the 1280 and 390 runs write separate pictures; a
// further size needs a width of its own.
INSTANTIATE_TEST_SUITE_P(Sizes, WarehouseCountPagesTest, ::testing::Values(QSize(1280, 800), QSize(390, 844)));

} // namespace OLP_TEST_FILE
