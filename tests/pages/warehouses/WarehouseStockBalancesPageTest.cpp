// The stock balances tab offscreen, wide and phone size: progress until the stock is in,
// the rows and their cells, the search, a header tap, the sequence editor (a drag in a
// searched view moves only the dragged product, the dialog moves the tapped one) and the
// auto-par dialog's error text.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "pages/warehouses/EditAutoParRangeDialog.h"
#include "pages/warehouses/SetWarehouseRationingPage.h"
#include "pages/warehouses/StockBalancesRules.h"
#include "pages/warehouses/StockTwoLines.h"
#include "pages/warehouses/WarehouseStockBalancesPage.h"
#include "support/EventWaits.h"
#include "support/WarehousesFixtures.h"
#include "support/WidgetSnapshot.h"
#include "ui/EditDialog.h"
#include "ui/Navigator.h"
#include "ui/inputs/AppTextField.h"
#include "ui/table/AppTable.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/LoadFailedView.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// Gives the product ids in the order of the list, so one comparison with a vector checks both
// which rows are shown and how they are sorted. Each pointer is read without a check, so the list
// must hold no null item.
std::vector<int> ids(const UIWarehouseStockItems& items)
{
    std::vector<int> out;
    for (const auto& i : items)
        out.push_back(i->productId);
    return out;
}

} // namespace

// Each test gets its own fixture data, bloc and navigator. Pages are made by open(), belong to the
// navigator while the test runs and are deleted in TearDown, before the members they depend on go.
class WarehouseStockBalancesPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The console switch outlives the fixture, so TearDown turns it on again as its last step.
        setConsoleEnabled(false);
        nav.resize(1280, 800);
    }
    void TearDown() override
    {
        // Dialogs lie over the pages, so they are popped before any page under them is deleted.
        // The loop ends because each pop() lowers modalCount().
        while (nav.modalCount() > 0)
            nav.pop();
        // Index 0 is read anew each round because taking a page out moves the next one to the
        // front. The page is deleted by hand after its removal.
        while (nav.count() > 0) {
            QWidget* w = nav.widget(0);
            nav.removeWidget(w);
            delete w;
        }
        // Events left over from the closing run here, while f and its bloc still exist.
        QApplication::processEvents();
        setConsoleEnabled(true);
    }

    // The page's shared_ptr has a deleter that does nothing: f keeps ownership of the bloc and the
    // page must be gone before f. No stock is loaded yet; a test calls openWarehouse() itself,
    // after setting up how f will answer.
    WarehouseStockBalancesPage* open()
    {
        auto* page = new WarehouseStockBalancesPage(std::shared_ptr<WarehousesBloc>(f.bloc.get(), [](WarehousesBloc*) {}));
        nav.push(page);
        // isVisible() is true in Qt only when the parents are shown as well, so without show() the
        // visibility checks in the tests would fail.
        nav.show();
        QApplication::processEvents();
        return page;
    }

    // The rationing dialog of the stock's second line, which suggests a rationing.
    SetWarehouseRationingPage* openRationing()
    {
        // Only index 1, the line of product 2, gets the flag. The stock goes into f before
        // openWarehouse() asks for it.
        auto stock = test::linesFor({1, 2});
        stock[1].set_suggested_rationing(true);
        f.stock = stock;
        auto* page = open();
        f.bloc->openWarehouse(f.warehouse(11));
        olp::test::drainPast(30);
        // The item is found by its flag and not by position, since the page sorts its rows itself.
        // With exactly one flagged line there is one match.
        UIWarehouseStockItemPtr rationed;
        for (const auto& item : page->shownItems())
            if (item->suggestedRationing)
                rationed = item;
        // A null result means that no flagged row or no visible dialog was found. The caller must
        // assert on it before use.
        if (!rationed)
            return nullptr;
        auto bloc = std::shared_ptr<WarehousesBloc>(f.bloc.get(), [](WarehousesBloc*) {});
        openRationingDialog(page, bloc, 11, rationed);
        QApplication::processEvents();
        // The dialog is looked up among all widgets of the application, and isVisible() passes
        // over any that is hidden.
        for (QWidget* w : QApplication::allWidgets())
            if (auto* r = qobject_cast<SetWarehouseRationingPage*>(w); r && r->isVisible())
                return r;
        return nullptr;
    }

    // Members are destroyed in reverse order, so nav goes before f and no widget left in it
    // outlives the bloc. Keep f declared first.
    test::WarehousesFixture f;
    Navigator nav;
};

TEST_F(WarehouseStockBalancesPageTest, ShowsProgressThenTheRowsAndSearches)
{
    // With holdStock set, the load stays unanswered in f.stockCalls until the test resolves it,
    // which gives time to see the progress indicator.
    f.holdStock = true;
    auto* page = open();
    f.bloc->openWarehouse(f.warehouse(11));
    olp::test::drainPast(30);
    EXPECT_TRUE(page->findChild<QWidget*>(QStringLiteral("stockProgress"))->isVisible());
    // The answer comes as 3, 1, 2, so the 1, 2, 3 expected below can only come from the page's
    // sorting and not from the order of arrival.
    f.stockCalls[0].answer.resolve(test::linesFor({3, 1, 2}));
    QApplication::processEvents();
    EXPECT_FALSE(page->findChild<QWidget*>(QStringLiteral("stockProgress"))->isVisible());
    // Column 0 ascending at start: rows without number by product id.
    EXPECT_EQ(ids(page->shownItems()), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(page->table()->rows().size(), 3u);
    test::saveWidgetPng(&nav, QStringLiteral("warehouse-stock-balances"));

    // Spaces around the search text are ignored: "  p2 " still finds product 2 alone.
    page->searchField()->setText(QStringLiteral("  p2 "));
    EXPECT_EQ(ids(page->shownItems()), (std::vector<int>{2}));
    page->searchField()->setText(QStringLiteral("nothing"));
    EXPECT_TRUE(page->shownItems().empty());
    EXPECT_TRUE(page->findChild<QLabel*>(QStringLiteral("stockNoItems"))->isVisible());
    // Clearing the field brings all three products back, which the sort check below relies on.
    page->searchField()->clear();

    // The first tap on "Code" sorts it descending.
    page->sortBy(1);
    EXPECT_FALSE(page->sortAscending());
    EXPECT_EQ(ids(page->shownItems()), (std::vector<int>{3, 2, 1}));
    // A search keeps the order chosen, and its rows are those of the products kept.
    page->searchField()->setText(QStringLiteral("p"));
    EXPECT_EQ(ids(page->shownItems()), (std::vector<int>{3, 2, 1}));
    page->searchField()->setText(QStringLiteral("p3"));
    EXPECT_EQ(ids(page->shownItems()), (std::vector<int>{3}));
    // The table's rows are checked besides shownItems(), because both must follow the search. The
    // size is asserted first, as the next line reads row 0.
    ASSERT_EQ(page->table()->rows().size(), 1u);
    // Cell 1 is the "Code" column, the same index that sortBy(1) takes. C3 shows that the row left
    // is built from product 3 and is not the first row of the earlier view.
    EXPECT_EQ(page->table()->rows()[0]->data()[1].text, QStringLiteral("C3"));
    page->searchField()->clear();
    EXPECT_EQ(page->table()->rows().size(), 3u);

    // The phone size has no expectations of its own; the saved picture is there for the eye.
    nav.resize(390, 800);
    QApplication::processEvents();
    test::saveWidgetPng(&nav, QStringLiteral("warehouse-stock-balances-phone"));
}

TEST_F(WarehouseStockBalancesPageTest, AStockThatCouldNotBeLoadedSaysSoAndTriesAgain)
{
    // Holding the stock lets the test answer the first load with a failure and the second with
    // rows.
    f.holdStock = true;
    auto* page = open();
    f.bloc->openWarehouse(f.warehouse(11));
    olp::test::drainPast(30);
    ASSERT_EQ(f.stockCalls.size(), 1u);
    // An answer of nullopt stands for a load that failed, as opposed to an empty list of lines.
    f.stockCalls[0].answer.resolve(std::nullopt);
    QApplication::processEvents();
    EXPECT_FALSE(page->findChild<QWidget*>(QStringLiteral("stockProgress"))->isVisible()) << "no progress indicator for ever";
    // findChild also returns hidden widgets, so finding the view does not prove that it is shown;
    // isVisible() is checked separately.
    auto* failed = page->findChild<LoadFailedView*>();
    ASSERT_TRUE(failed);
    EXPECT_TRUE(failed->isVisible());
    EXPECT_EQ(failed->message()->text(), QStringLiteral("Could not load the warehouse's stock."));
    failed->tryAgainButton()->click();
    olp::test::drainPast(30);
    // holdStock is still on, so the second call waits too. That is why the progress can be seen
    // again and the failure view is hidden before any answer has come.
    ASSERT_EQ(f.stockCalls.size(), 2u) << "Try Again loads the stock once more";
    EXPECT_TRUE(page->findChild<QWidget*>(QStringLiteral("stockProgress"))->isVisible());
    EXPECT_FALSE(failed->isVisible());
    f.stockCalls[1].answer.resolve(test::linesFor({1, 2}));
    QApplication::processEvents();
    EXPECT_EQ(ids(page->shownItems()), (std::vector<int>{1, 2}));
}

TEST_F(WarehouseStockBalancesPageTest, APurchaseSoonCellShowsItsWholeText)
{
    f.holdStock = true;
    auto* page = open();
    f.bloc->openWarehouse(f.warehouse(11));
    olp::test::drainPast(30);
    // Only the first line, product 1, is marked. The answer is held back until the flag is set.
    auto lines = test::linesFor({1, 2});
    lines[0].set_purchase_soon(true);
    f.stockCalls[0].answer.resolve(lines);
    QApplication::processEvents();
    // The page may hold other two-line cells and hidden ones, so the cell is picked by its first
    // text and its visibility.
    StockTwoLines* soon = nullptr;
    for (auto* l : page->findChildren<StockTwoLines*>())
        if (l->isVisible() && l->first() == QStringLiteral("Purchase Soon"))
            soon = l;
    ASSERT_NE(soon, nullptr);
    // The words wrap inside the cell rather than running past its edges, every word whole.
    const QStringList shownLines = soon->firstLines(soon->width());
    EXPECT_EQ(shownLines.join(QLatin1Char(' ')), QStringLiteral("Purchase Soon"));
    // The measuring font has to be the one the cell's text is drawn in, or the widths compared
    // below would mean nothing.
    const QFontMetrics metrics(ZizidTheme::bodyText(14, 500).font);
    for (const QString& line : shownLines)
        EXPECT_LE(metrics.horizontalAdvance(line), soon->width()) << line.toStdString();
    // Wrapping makes the text taller, so the height needed at this width must fit the height the
    // cell was given.
    EXPECT_LE(soon->heightForWidth(soon->width()), soon->height());
    // geometry() is in the parent's coordinates, so it is compared with the parent's rect(), which
    // starts at 0, 0.
    const QRect cell = soon->parentWidget()->rect();
    EXPECT_TRUE(cell.contains(soon->geometry())) << "within its cell";
}

TEST_F(WarehouseStockBalancesPageTest, ADragInADescendingViewMovesOnlyTheDraggedProduct)
{
    auto* page = open();
    f.bloc->openWarehouse(f.warehouse(11));
    olp::test::drainPast(30);
    // The page starts with column 0 ascending, so one call turns it to descending.
    page->sortBy(0); // "#" descending
    page->toggleEditing();
    EXPECT_TRUE(page->isEditingSequence());
    EXPECT_TRUE(page->findChild<QPushButton*>(QStringLiteral("applySequence"))->isVisible());
    EXPECT_EQ(ids(page->shownItems()), (std::vector<int>{3, 2, 1}));
    // P3 dropped on P2: the two swap, P1 stays last.
    page->dragShownRow(0, 1);
    EXPECT_EQ(ids(page->shownItems()), (std::vector<int>{2, 3, 1}));
    test::saveWidgetPng(&nav, QStringLiteral("warehouse-stock-sequence"));

    // Applying ends the editing and sends all the placements in one call. The descending view 2,
    // 3, 1 read from the bottom is 1, 3, 2, so counting from 0 gives product 3 the number 1.
    page->applySequence();
    EXPECT_FALSE(page->isEditingSequence());
    ASSERT_EQ(f.sentPlacements.size(), 1u);
    ASSERT_EQ(f.sentPlacements[0].size(), 3u);
    EXPECT_EQ(f.sentPlacements[0][1].product_id(), 3);
    EXPECT_EQ(f.sentPlacements[0][1].sequence_number().value(), 1);
}

TEST_F(WarehouseStockBalancesPageTest, CellsShowTheFiguresWithoutDividingByZero)
{
    // One item is changed step by step and keeps its earlier values, so the order of the checks
    // matters: a value set further up still counts further down.
    UIWarehouseStockItem item;
    // With a total of 0 the share is defined as 0.0, where a plain division would give 0 / 0. With
    // 2 picked of 8 it is 2 / 8 = 0.25.
    item.pickOrderTotalAmount = 0;
    EXPECT_EQ(stockbalances::volumeText(item), QStringLiteral("0 pcs"));
    EXPECT_EQ(stockbalances::volumeShare(item), 0.0);
    item.pickOrderTotalAmount = 8;
    item.pickOrderPickedAmount = 2;
    EXPECT_DOUBLE_EQ(stockbalances::volumeShare(item), 0.25);
    // No last purchase was set on the item, and the cell says so in words and does not stay blank.
    EXPECT_EQ(stockbalances::lastPurchaseCell(item).first, QStringLiteral("N/A"));
    // Zero days leaves the second line empty, so "0 days" is not shown.
    item.daysOfStock = 0;
    EXPECT_TRUE(stockbalances::autoParCell(item).second.isEmpty());
    item.daysOfStock = 14;
    EXPECT_EQ(stockbalances::autoParCell(item).second, QStringLiteral("14 days"));
    // The first line is the amount times the cost, 80 * 1.2 = 96.00, and the second is the cost of
    // one piece.
    item.currentAmount = 80;
    item.cost = 1.2;
    EXPECT_EQ(stockbalances::cogCell(item).first, QStringLiteral("$96.00"));
    EXPECT_EQ(stockbalances::cogCell(item).second, QStringLiteral("$1.20"));
    // A next purchase with quantity 0 is still shown as "0", but not in green.
    item.nextPurchase = Purchase{QStringLiteral("2024-06-01"), 0};
    EXPECT_EQ(stockbalances::nextPurchaseCell(item).quantity, QStringLiteral("0"));
    EXPECT_FALSE(stockbalances::nextPurchaseCell(item).green);
    // The next purchase is still set here, so this shows that purchaseSoon wins over it: the words
    // take the place of the quantity and the date is dropped.
    item.purchaseSoon = true;
    EXPECT_EQ(stockbalances::nextPurchaseCell(item).quantity, QStringLiteral("Purchase Soon"));
    EXPECT_TRUE(stockbalances::nextPurchaseCell(item).date.isEmpty());
    item.suggestedRationing = true;
    EXPECT_EQ(stockbalances::rationingCell(item).state, stockbalances::RationingState::needsRationing);
    // suggestedRationing is still true, yet the replacement product's name is what the cell shows.
    item.replacementProduct = std::make_shared<UIProduct>(QStringLiteral("R"), QStringLiteral("Replacement"));
    EXPECT_EQ(stockbalances::rationingCell(item).text, QStringLiteral("Replacement"));
}

TEST(StockBalancesRules, TheSequenceNumberIsAWholeNumberFromZeroToTheLastRow)
{
    struct Case {
        const char* text;
        int max;
        std::optional<int> number;
    };
    // The limit is inclusive: 5 passes with max 5 and 6 does not. "1e2" gets max 500 so that its
    // value, 100, would be in range and only its form can be refused. "99999999999" does not fit
    // an int. Max 0 is a list of one row; max -1 is an empty list, where even 0 is refused.
    for (const Case& c : {Case{"0", 5, 0}, Case{" 5 ", 5, 5}, Case{"3", 5, 3}, Case{"6", 5, std::nullopt}, Case{"", 5, std::nullopt},
                          Case{"  ", 5, std::nullopt}, Case{"abc", 5, std::nullopt}, Case{"-1", 5, std::nullopt}, Case{"2.5", 5, std::nullopt},
                          Case{"1e2", 500, std::nullopt}, Case{"99999999999", 5, std::nullopt}, Case{"0", 0, 0}, Case{"0", -1, std::nullopt}})
        EXPECT_EQ(stockbalances::sequenceNumberOf(QString::fromUtf8(c.text), c.max), c.number) << c.text << " max " << c.max;
    EXPECT_EQ(stockbalances::sequenceNumberError(12), QStringLiteral("Type a whole number from 0 to 12"));
}

TEST_F(WarehouseStockBalancesPageTest, TheSequenceDialogKeepsABadNumberWithItsReasonAndMovesOnlyOnAGoodOne)
{
    auto* page = open();
    f.bloc->openWarehouse(f.warehouse(11));
    olp::test::drainPast(30);
    // The dialog's move is made on the view being edited, so editing is switched on first.
    page->toggleEditing();
    ASSERT_EQ(ids(page->shownItems()), (std::vector<int>{1, 2, 3}));
    page->openSequenceDialog(page->shownItems()[0]);
    QApplication::processEvents();
    // Looks for visible widgets only, so a null result also serves further down as proof that the
    // dialog has closed.
    const auto find = [](const QString& name) -> QWidget* {
        for (QWidget* w : QApplication::allWidgets())
            if (w->objectName() == name && w->isVisible())
                return w;
        return nullptr;
    };
    auto* field = qobject_cast<AppTextField*>(find(QStringLiteral("newSequenceNumber")));
    auto* done = qobject_cast<QAbstractButton*>(find(QStringLiteral("editDialogDone")));
    // Both casts give null when the widget is missing or of another type, so this guards the uses
    // below.
    ASSERT_TRUE(field && done);
    // One case each for empty text, text that is no number, and a number out of range: with three
    // rows the last valid place is 2, so 7 is refused.
    for (const char* bad : {"", "abc", "7"}) {
        field->setText(QString::fromUtf8(bad));
        done->click();
        QApplication::processEvents();
        EXPECT_EQ(field->errorText(), std::optional<QString>(QStringLiteral("Type a whole number from 0 to 2"))) << bad;
        EXPECT_TRUE(find(QStringLiteral("newSequenceNumber"))) << "the dialog stays open for \"" << bad << "\"";
        EXPECT_EQ(ids(page->shownItems()), (std::vector<int>{1, 2, 3})) << "nothing moved for \"" << bad << "\"";
    }
    // Product 1 moves from place 0 to place 2 and the other two move up, which gives 2, 3, 1.
    field->setText(QStringLiteral("2"));
    done->click();
    olp::test::drainPast(30);
    EXPECT_FALSE(find(QStringLiteral("newSequenceNumber")));
    EXPECT_EQ(ids(page->shownItems()), (std::vector<int>{2, 3, 1}));
}

TEST_F(WarehouseStockBalancesPageTest, TheAutoParDialogShowsWrongRangeUntilTheTextIsANumber)
{
    auto bloc = std::shared_ptr<WarehousesBloc>(f.bloc.get(), [](WarehousesBloc*) {});
    // The dialog is neither shown nor pushed. It starts with the 7 passed in, and the error text
    // then follows the bloc's state, so the test changes the text through the bloc and not by
    // typing.
    EditAutoParRangeDialog dialog(bloc, 7);
    EXPECT_EQ(dialog.rangeField()->text(), QStringLiteral("7"));
    f.bloc->stock().updateAutoPar(QStringLiteral("12a"));
    EXPECT_EQ(dialog.rangeField()->errorText(), QStringLiteral("Wrong Auto Par Range"));
    f.bloc->stock().updateAutoPar(QStringLiteral("12"));
    // nullopt means no error at all, which is different from an empty error text.
    EXPECT_EQ(dialog.rangeField()->errorText(), std::nullopt);
}

TEST_F(WarehouseStockBalancesPageTest, TheAutoParDialogsTitleIsShownWhole)
{
    auto* page = open();
    f.bloc->openWarehouse(f.warehouse(11));
    olp::test::drainPast(30);
    // front() on an empty list is undefined, so the test stops here if no row came.
    ASSERT_FALSE(page->shownItems().empty());
    auto bloc = std::shared_ptr<WarehousesBloc>(f.bloc.get(), [](WarehousesBloc*) {});
    openAutoParDialog(page, bloc, page->shownItems().front());
    QApplication::processEvents();
    QLabel* title = nullptr;
    for (auto* l : nav.findChildren<QLabel*>(QStringLiteral("editDialogTitle")))
        if (l->isVisible())
            title = l;
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), QStringLiteral("Auto Par Range"));
    // The text is measured in the label's own font. A label narrower than that would cut the
    // title.
    EXPECT_GE(title->width(), title->fontMetrics().horizontalAdvance(title->text())) << "not cut";
}

TEST_F(WarehouseStockBalancesPageTest, TheRationingDialogAsksForADateBeforeItSends)
{
    auto stock = test::linesFor({1, 2});
    stock[1].set_suggested_rationing(true);
    f.stock = stock;
    auto* page = open();
    f.bloc->openWarehouse(f.warehouse(11));
    olp::test::drainPast(30);
    UIWarehouseStockItemPtr rationed;
    for (const auto& item : page->shownItems())
        if (item->suggestedRationing)
            rationed = item;
    ASSERT_TRUE(rationed);
    auto bloc = std::shared_ptr<WarehousesBloc>(f.bloc.get(), [](WarehousesBloc*) {});
    openRationingDialog(page, bloc, 11, rationed);
    QApplication::processEvents();
    // Stays null when no dialog is visible, and the assertion after the loop stops the test before
    // it is used.
    SetWarehouseRationingPage* rationing = nullptr;
    for (QWidget* w : QApplication::allWidgets())
        if (auto* r = qobject_cast<SetWarehouseRationingPage*>(w); r && r->isVisible())
            rationing = r;
    ASSERT_TRUE(rationing);
    // Until a date is chosen, the label shows the field's name in its place.
    EXPECT_EQ(rationing->findChild<QLabel*>(QStringLiteral("rationDateText"))->text(), QStringLiteral("Ration Date"));
    // The handle is taken while the dialog is open and asked again with isOpen() after Done, so
    // the test need not touch the dialog's widgets once it may have closed.
    const auto handle = EditDialogHandle::of(rationing);
    auto* done = qobject_cast<QAbstractButton*>(handle.doneButton());
    ASSERT_TRUE(done);
    done->click();
    QApplication::processEvents();
    EXPECT_TRUE(handle.isOpen()) << "no date: nothing is sent";
    EXPECT_TRUE(f.rations.empty());
    bool dateError = false;
    // findChildren also returns hidden labels, so the error counts only if one of them is visible
    // within the dialog.
    for (auto* l : rationing->findChildren<QLabel*>(QStringLiteral("rationDateError")))
        dateError = dateError || l->isVisibleTo(rationing);
    EXPECT_TRUE(dateError);
    test::saveWidgetPng(&nav, QStringLiteral("warehouse-rationing"));

    // The date is set through the bloc, without going through a date picker. The same Done button
    // then sends the rationing.
    f.bloc->rationing().updateRationingDate(QDate(2024, 5, 21));
    done->click();
    QApplication::processEvents();
    ASSERT_EQ(f.rations.size(), 1u);
    EXPECT_TRUE(f.rations[0].has_reduce_par()) << "the switch starts on for a suggested rationing";
    EXPECT_FALSE(handle.isOpen());
}

// The dialog closes once the backend took the rationing: a refusal leaves it open with the
// date chosen, for another Done.
TEST_F(WarehouseStockBalancesPageTest, ARefusedRationingKeepsTheDialogOpenWithItsDate)
{
    SetWarehouseRationingPage* rationing = openRationing();
    ASSERT_TRUE(rationing);
    const auto handle = EditDialogHandle::of(rationing);
    auto* done = qobject_cast<QAbstractButton*>(handle.doneButton());
    ASSERT_TRUE(done);
    f.bloc->rationing().updateRationingDate(QDate(2024, 5, 21));
    // The fake backend now refuses, but it still records the request, so f.rations grows to 1
    // although nothing was accepted.
    f.rationOk = false;
    done->click();
    QApplication::processEvents();
    ASSERT_EQ(f.rations.size(), 1u);
    EXPECT_TRUE(handle.isOpen()) << "refused: the dialog stays";
    // Only labels visible within the dialog are collected. Exactly one must be left, so that index
    // 0 below is the date the user sees.
    QStringList shownDates;
    for (auto* l : rationing->findChildren<QLabel*>(QStringLiteral("rationDateText")))
        if (l->isVisibleTo(rationing))
            shownDates << l->text();
    ASSERT_EQ(shownDates.size(), 1);
    EXPECT_NE(shownDates[0], QStringLiteral("Ration Date")) << "the chosen date is still shown";

    f.rationOk = true;
    done->click();
    QApplication::processEvents();
    ASSERT_EQ(f.rations.size(), 2u);
    // Comparing the serialized messages covers all their fields at once, so a date or switch lost
    // after the refusal would show up here.
    EXPECT_EQ(f.rations[1].SerializeAsString(), f.rations[0].SerializeAsString()) << "the same rationing goes again";
    EXPECT_FALSE(handle.isOpen());
}

} // namespace OLP_TEST_FILE
