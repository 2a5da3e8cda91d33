/*
 * Runs the visit details page against faked caches and a faked load, for vending, micromarket,
 * delivery, warehouse and planned visits. A test builds the stored visit, fills the caches it
 * needs, opens the page through the fixture, then clicks and types and reads the result from the
 * page, its dialog handles and the blocs. Changes can rebuild parts of the page through queued
 * shows and deferred deletes, which settle() carries out before widgets are looked at again.
 * Several tests check what must outlive such a rebuild: an open editor, the search field, the pick
 * order list.
 */
#include <gtest/gtest.h>

#include "ui/tags/StatusTags.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "blocs/visits/VisitsBloc.h"
#include "blocs/warehouses/PickOrdersBloc.h"
#include "clients/StorageClient.h"
#include "models/Receivables.h"
#include "pages/visits/EditVisitTypePage.h"
#include "pages/visits/VisitDetailsHeaderWidget.h"
#include "pages/visits/VisitDetailsPage.h"
#include "pages/visits/VisitFilledBarWidget.h"
#include "pages/visits/VisitHeaderInfoRowWidget.h"
#include "pages/visits/VisitItemsTableWidget.h"
#include "pages/visits/VisitPickOrderListWidget.h"
#include "support/LeaveAlerts.h"
#include "support/TestPlatform.h"
#include "support/VisitsFixtures.h"
#include "support/WidgetSnapshot.h"
#include "ui/Navigator.h"
#include "ui/PaginatedZizidDataTable.h"
#include "ui/ZizidDataTable.h"
#include "ui/inputs/AppTextField.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// The kind decides nothing here but the sales total: 0 for NONREVENUE, 15000 otherwise. The type
// the page works with comes from open() or from a cached location. A start time is set for any
// status, so a visit that has not started is made in the tests from a bare visits::Visit with just
// an id.
visits::Visit recordedVisit(int id, enums::PosType kind, const std::string& status, int items)
{
    visits::Visit v = test::storedVisit(id, status, test::kVisitStartedAt,
                                        status == "completed" ? std::optional<std::int64_t>(test::kVisitStartedAt + 700) : std::nullopt);
    v.set_total_product_sales(kind == enums::NONREVENUE ? 0 : 15000);
    test::addVisitLines(v, items);
    // Gives each line an add of 2, and a price of 150 to the first line and 125 to the others.
    // With no items the loop does nothing.
    for (int i = 0; i < v.items_size(); ++i) {
        v.mutable_items(i)->set_add(2);
        v.mutable_items(i)->set_dex_price(i == 0 ? 150 : 125);
    }
    return v;
}

// Lets queued shows and deferred deletes of a rebuild happen.
void settle()
{
    // The order matters: the first round handles queued shows and rebuilds, the explicit call then
    // delivers the deferred deletes, which processEvents() by itself leaves waiting here, and the
    // last round handles what those deletes have queued.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

class VisitDetailsPageTest : public ::testing::Test, public test::VisitDetailsPageFixture {
protected:
    void SetUp() override { setConsoleEnabled(false); }
    void TearDown() override { setConsoleEnabled(true); }

    // Opens the page on the list entry; the full visit answers at once.
    std::unique_ptr<VisitDetailsPage> open(const visits::Visit& visit, std::optional<PosType> type, bool warehouse = false)
    {
        // The window is fixed at 1200x700 and there is no earlier visit. The fixture has to be
        // named, because this open hides the one it inherits.
        return VisitDetailsPageFixture::open(visit, type, QSize(1200, 700), std::nullopt, warehouse);
    }
};

} // namespace

TEST_F(VisitDetailsPageTest, ACompletedVendingVisitShowsItsItemsAndChangeRoute)
{
    auto page = open(recordedVisit(12, enums::VENDING, "completed", 3), PosType::vending);
    EXPECT_EQ(page->titleText(), QStringLiteral("Visit Details"));
    EXPECT_TRUE(page->action(QStringLiteral("Change Route")));
    EXPECT_FALSE(page->action(QStringLiteral("Complete Visit")));
    ASSERT_TRUE(page->itemsList());
    // Three lines and the totals row.
    EXPECT_EQ(page->itemsList()->tableData().rowCount(), 4);
    // A vending visit has 13 columns; the delivery further down has six.
    EXPECT_EQ(page->itemsList()->tableData().getColumns().size(), 13u);
    test::saveWidgetPng(page.get(), QStringLiteral("visit_details_vending_completed"));

    // A row tap opens the line's editor; Change Route opens the route choice.
    page->itemsList()->tableData().getRows()[0].onSelectChanged(true);
    EXPECT_TRUE(page->itemEditorHandle().isOpen());
    page->itemEditorHandle().close();
    // Leaves an edited refund of 1 in the bloc. Opening the amounts editor below has to replace it
    // with the visit's own 0, so a leftover from an earlier edit would be noticed.
    bloc->visitUpdate().editVisitRefunds(QStringLiteral("1"));
    QTest::mouseClick(page->action(QStringLiteral("Change Route")), Qt::LeftButton);
    EXPECT_TRUE(page->routeDialogHandle().isOpen());
    page->routeDialogHandle().close();

    // The cash figures open "Update Visit" seeded with the visit's amounts.
    page->openAmountsEditor();
    EXPECT_TRUE(page->amountsDialogHandle().isOpen());
    EXPECT_EQ(bloc->visitUpdate().editedRefunds().valueOrNull(), std::optional<int>(0));
    page->amountsDialogHandle().close();
}

TEST_F(VisitDetailsPageTest, AWarehouseVisitShowsEachLinesProduct)
{
    visits::Visit count = recordedVisit(17, enums::NO_POS, "completed", 2);
    auto catalogue = std::make_shared<IdMap<products::Product>>();
    // The catalogue is keyed by sku and not by product id. The second line has sku 701, which
    // leads to product 501 with code 10002 and the title "Cherry Cola".
    for (int i = 0; i < count.items_size(); ++i) {
        auto product = std::make_shared<products::Product>();
        product->set_id(500 + i);
        product->set_code(std::to_string(10001 + i));
        product->set_title(i == 0 ? "Sea Salt Chips" : "Cherry Cola");
        count.mutable_items(i)->set_sku_id(700 + i);
        catalogue->insert(700 + i, product);
    }
    // The catalogue goes into the cache before the page opens, so the first build can already find
    // the titles.
    caches.productsBySkuId.add(catalogue);
    auto page = open(count, std::nullopt, true);
    settle();
    QStringList titles;
    for (const auto* label : page->itemsArea()->findChildren<QLabel*>(QStringLiteral("visitItemProductTitle")))
        titles << label->text();
    // Sorted here because this check is about which titles are shown, not about the order of the
    // rows.
    titles.sort();
    EXPECT_EQ(titles, (QStringList{QStringLiteral("Cherry Cola"), QStringLiteral("Sea Salt Chips")}));
    test::saveWidgetPng(page.get(), QStringLiteral("visit_details_warehouse_products"));

    // A tap on a heading sorts the rows: Product ascending, then descending.
    EXPECT_FALSE(page->itemsArea()->findChild<PaginatedZizidDataTable*>()) << "one table of every line, no pages";
    auto* table = page->itemsArea()->findChild<ZizidDataTable*>(QStringLiteral("warehouseItemsTable"));
    ASSERT_TRUE(table);
    QHeaderView* heading = table->horizontalHeader();
    // Reads the rows afresh on each call, as a tap on the heading changes them. Cell 0 is the code
    // and cell 1 the title.
    auto firstTitle = [table]() { return table->rows().at(0).cells.at(1).text; };
    EXPECT_EQ(table->rows().at(0).cells.at(0).text, QStringLiteral("10001")) << "by code at first";
    // By code, Sea Salt Chips (10001) stands first, so the first tap has to change the order to
    // Cherry Cola and the second has to turn it round.
    for (const QString& expected : {QStringLiteral("Cherry Cola"), QStringLiteral("Sea Salt Chips")}) {
        // A header view takes mouse events on its viewport. The point lies 5 pixels inside section
        // 1, wherever that section starts.
        QTest::mouseClick(heading->viewport(), Qt::LeftButton, {}, QPoint(heading->sectionViewportPosition(1) + 5, 10));
        settle();
        EXPECT_EQ(firstTitle(), expected);
    }
}

TEST_F(VisitDetailsPageTest, EachKindOfVisitGetsItsActionsAndItemsArea)
{
    {
        // Each kind has its own block, so one page is destroyed before the next one opens. This
        // visit has no lines, and so no items list either.
        auto page = open(recordedVisit(13, enums::VENDING, "in_progress", 0), PosType::vending);
        EXPECT_TRUE(page->action(QStringLiteral("Complete Visit")));
        EXPECT_FALSE(page->action(QStringLiteral("Change Route")));
        EXPECT_FALSE(page->itemsList());
    }
    {
        visits::Visit delivery = recordedVisit(14, enums::DELIVERY, "completed", 2);
        auto page = open(delivery, PosType::delivery);
        ASSERT_TRUE(page->itemsList());
        EXPECT_EQ(page->itemsList()->tableData().getColumns().size(), 6u);
        test::saveWidgetPng(page.get(), QStringLiteral("visit_details_delivery"));
    }
    {
        auto page = open(recordedVisit(15, enums::NO_POS, "completed", 2), std::nullopt, true);
        // A warehouse visit does not use itemsList(); its table is found by name inside the items
        // area.
        EXPECT_FALSE(page->itemsList());
        EXPECT_TRUE(page->itemsArea()->findChild<ZizidDataTable*>(QStringLiteral("warehouseItemsTable")));
        test::saveWidgetPng(page.get(), QStringLiteral("visit_details_warehouse"));
    }
    {
        // With nothing but an id the visit has no start time. It is then titled as a pick order
        // and cannot be completed.
        visits::Visit planned;
        planned.set_id(16);
        auto page = open(planned, PosType::vending);
        EXPECT_EQ(page->titleText(), QStringLiteral("Pick Order Details"));
        EXPECT_FALSE(page->action(QStringLiteral("Complete Visit")));
        EXPECT_FALSE(page->itemsList());
        test::saveWidgetPng(page.get(), QStringLiteral("visit_details_planned"));
    }
}

TEST_F(VisitDetailsPageTest, HeaderShowsTheInformationRowAndOpensNotesAndClientInfo)
{
    visits::Visit v = recordedVisit(17, enums::VENDING, "completed", 1);
    v.set_notes("Door code 4411, ask for Sam at the desk");
    v.mutable_user_agent()->set_client_name("Route App");
    v.mutable_user_agent()->set_client_version("5.2");
    v.mutable_user_agent()->set_system("Android 14");
    // The raw text does not appear in the dialog. What is expected is joined from name, version
    // and system: "Route App 5.2 Android 14".
    v.mutable_user_agent()->set_raw("Route App/5.2");
    v.mutable_filled()->set_to_par_end(0.5);
    auto page = open(v, PosType::vending);
    ASSERT_TRUE(page->infoRow());
    EXPECT_TRUE(page->infoRow()->findChild<VisitFilledBarWidget*>());
    EXPECT_TRUE(page->infoRow()->entryValue(QStringLiteral("Service")));
    test::saveWidgetPng(page.get(), QStringLiteral("visit_details_header_info"));

    QStringList texts;
    // Notes and client information share one object name, so the loop opens both in turn and the
    // list at the end also fixes their order.
    for (auto* b : page->findChildren<QPushButton*>(QStringLiteral("textFigure"))) {
        if (!b->isVisibleTo(page.get()))
            continue; // a header left by an earlier build, not yet deleted
        QTest::mouseClick(b, Qt::LeftButton);
        ASSERT_TRUE(page->infoDialogHandle().isOpen());
        auto* text = page->infoDialogHandle().navigator()->findChild<QLabel*>(QStringLiteral("detailsDialogText"));
        ASSERT_TRUE(text);
        texts << text->text();
        // Both texts open through the same handle, so the first dialog has to be closed before the
        // next click.
        QTest::mouseClick(page->infoDialogHandle().doneButton(), Qt::LeftButton);
        EXPECT_FALSE(page->infoDialogHandle().isOpen());
    }
    EXPECT_EQ(texts, (QStringList{QStringLiteral("Door code 4411, ask for Sam at the desk"),
                                  QStringLiteral("Route App 5.2 Android 14")}));
}

TEST_F(VisitDetailsPageTest, AnEditorOfTheHeaderSurvivesAReloadOfTheShownVisitWithWhatWasTyped)
{
    // The visit's machine is known to the caches, so that every build of the page shows it.
    visits::Visit recorded = recordedVisit(19, enums::VENDING, "completed", 1);
    // Has to equal the key of the cached location below, or the visit would not be linked to that
    // machine.
    recorded.set_sku_location_id(900);
    auto location = std::make_shared<locations::Location>();
    location->set_sku_location_id(900);
    location->mutable_point_of_sale()->set_id(31);
    location->mutable_point_of_sale()->set_kind(enums::VENDING);
    auto locations = std::make_shared<IdMap<locations::Location>>();
    locations->insert(900, location);
    caches.locations.add(locations);
    auto page = open(recorded, PosType::vending);
    settle();
    // A QPointer turns null when its widget is deleted. The test can therefore ask after the
    // reload whether these same widgets are still alive, where a plain pointer would dangle.
    QPointer<VisitDetailsHeaderWidget> header = page->header();
    QPointer<VisitHeaderInfoRowWidget> info = page->infoRow();
    ASSERT_TRUE(header && info);
    info->openVisitType();
    ASSERT_TRUE(info->dialogHandle().isOpen());
    QPointer<EditVisitTypePage> editor = info->dialogHandle().navigator()->findChild<EditVisitTypePage*>();
    ASSERT_TRUE(editor);
    // The ticked button and the typed bag number are both unsaved input, and both are compared
    // again after the reload.
    QTest::mouseClick(editor->collectButton(), Qt::LeftButton);
    QTest::keyClicks(editor->bagField()->lineEdit(), QStringLiteral("B-12"));

    // The shown visit loads again (its notes changed elsewhere) while the editor is open.
    full.set_notes("Changed elsewhere");
    bloc->details().inCurrentUIVisit(bloc->details().currentUIVisit().value());
    settle();
    // settle() has delivered the deferred deletes by now, so a replaced header or editor would
    // already be null here.
    ASSERT_TRUE(info && editor) << "the header was built again under the editor";
    EXPECT_TRUE(info->dialogHandle().isOpen());
    EXPECT_EQ(page->header(), header.data());
    EXPECT_TRUE(editor->collectButton()->isChecked());
    EXPECT_EQ(editor->bagField()->text(), QStringLiteral("B-12"));
    test::saveWidgetPng(page->window(), QStringLiteral("visit_details_header_editor_kept"));

    // Once it closes, the page follows: the header is built for the reloaded visit. Cancel
    // asks first, as the bag number typed would go.
    QTest::mouseClick(info->dialogHandle().cancelButton(), Qt::LeftButton);
    // The editor stays open until this alert is answered, and the rebuild waits for the editor to
    // close. The answer therefore has to come before settle().
    ASSERT_TRUE(test::answerLeaveAlert(QStringLiteral("Discard")));
    settle();
    EXPECT_FALSE(header) << "the header of the earlier build is gone";
    ASSERT_TRUE(page->header());
    ASSERT_TRUE(page->infoRow());
    EXPECT_FALSE(page->infoRow()->dialogHandle().isOpen());
    // The reload itself was not lost while the editor was open; only the rebuild of the header was
    // held back.
    EXPECT_EQ(bloc->details().currentFullVisit().value()->notes(), "Changed elsewhere");
}

TEST_F(VisitDetailsPageTest, LatestVisitsChoosesATappedDay)
{
    auto page = open(recordedVisit(18, enums::VENDING, "completed", 1), PosType::vending);
    QTest::mouseClick(page->findChild<QPushButton*>(QStringLiteral("middleVisitPill")), Qt::LeftButton);
    ASSERT_TRUE(page->latestVisitsHandle().isOpen());
    auto tiles = page->latestVisitsHandle().navigator()->findChildren<QWidget*>(QStringLiteral("accomplishedVisitTile"));
    // The point of sale has one accomplished visit, the shown one, and so one tile.
    ASSERT_EQ(tiles.size(), 1);
    test::saveWidgetPng(page->latestVisitsHandle().navigator(), QStringLiteral("visit_details_latest_visits"));
    std::vector<int> chosen;
    auto sub = bloc->details().detailsUIVisit().listen([&](const std::shared_ptr<UIVisit>& v) {
        if (v)
            chosen.push_back(v->id);
    });
    // Drops a value that may have been delivered on subscribing, so that chosen holds just what
    // the tap brings.
    chosen.clear();
    QTest::mouseClick(tiles[0], Qt::LeftButton);
    EXPECT_FALSE(page->latestVisitsHandle().isOpen());
    // The tapped day is that of the visit already shown, and it is still sent once more.
    EXPECT_EQ(chosen, std::vector<int>{18});

    // A visit not started yet: its date opens nothing.
    visits::Visit planned;
    planned.set_id(19);
    auto plannedPage = open(planned, PosType::vending);
    QTest::mouseClick(plannedPage->findChild<QPushButton*>(QStringLiteral("middleVisitPill")), Qt::LeftButton);
    // A click that may do nothing needs this check on the handle, as there is no dialog to look
    // into.
    EXPECT_FALSE(plannedPage->latestVisitsHandle().isOpen());
}

TEST_F(VisitDetailsPageTest, MicromarketItemsFollowTheSearchAndTheZeroMaxSwitch)
{
    auto catalogue = std::make_shared<IdMap<products::Product>>();
    auto product = [&](int sku, const char* title, const char* code) {
        auto p = std::make_shared<products::Product>();
        p->set_id(sku);
        p->set_title(title);
        p->set_code(code);
        p->add_skus()->set_id(sku);
        (*catalogue)[sku] = p;
    };
    product(1, "Diet Cola", "DC-1");
    // "cola" stands in the code of this product and not in its title, so it is found only if the
    // search looks at codes too.
    product(2, "Sparkling Water", "COLA-W2");
    product(3, "Chips", "CH-3");
    caches.productsBySkuId.add(catalogue);
    visits::Visit v = recordedVisit(20, enums::MICROMARKET, "completed", 0);
    // Sku 4 has no entry in the catalogue and makes the line without a product. Sku 3, Chips, gets
    // zero for both counts.
    for (int sku : {1, 2, 3, 4}) {
        auto* item = v.add_items();
        item->set_position("M" + std::to_string(sku));
        item->set_sku_id(sku);
        item->set_current(sku == 3 ? 0 : 4);
        item->set_add(sku == 3 ? 0 : 1);
    }
    auto page = open(v, PosType::micromarket);
    auto* search = page->findChild<QLineEdit*>(QStringLiteral("visitItemsSearch"));
    auto* zeroMax = page->findChild<QCheckBox*>(QStringLiteral("hideZeroMaxSwitch"));
    ASSERT_TRUE(search);
    ASSERT_TRUE(zeroMax);
    EXPECT_TRUE(zeroMax->isChecked());
    // The totals row is taken off, and a missing list counts as no rows. The list is fetched on
    // each call, since a search or the switch may have replaced it.
    auto rows = [&]() { return page->itemsList() ? page->itemsList()->tableData().rowCount() - 1 : 0; };
    // Chips has nothing at the end, no add and no max: hidden while the switch is on.
    EXPECT_EQ(rows(), 3);
    QApplication::processEvents();
    test::saveWidgetPng(page.get(), QStringLiteral("visit_details_micromarket"));

    // Title or code, any case; the item without a product never matches.
    QTest::keyClicks(search, QStringLiteral("cola"));
    EXPECT_EQ(rows(), 2);
    // The letters arrive one at a time and the list changes under the field, so a field replaced
    // on the way would have lost part of the text.
    EXPECT_EQ(search->text(), QStringLiteral("cola"));
    search->setText(QStringLiteral("ch"));
    EXPECT_EQ(rows(), 0); // only Chips, hidden by the switch
    QTest::mouseClick(zeroMax, Qt::LeftButton);
    EXPECT_FALSE(zeroMax->isChecked());
    EXPECT_EQ(rows(), 1);
    search->clear();
    // With no search and the switch off, all four lines are back, including Chips and the one
    // without a product.
    EXPECT_EQ(rows(), 4);
}

TEST_F(VisitDetailsPageTest, TheSearchStaysWhereItIsWhileASearchShortensTheList)
{
    auto catalogue = std::make_shared<IdMap<products::Product>>();
    visits::Visit v = recordedVisit(21, enums::MICROMARKET, "completed", 0);
    // Sku 7 alone is titled "Sparkling Water", so the search below leaves one line out of forty.
    for (int sku = 1; sku <= 40; ++sku) {
        auto p = std::make_shared<products::Product>();
        p->set_id(sku);
        p->set_title((sku == 7 ? "Sparkling Water " : "Snack ") + std::to_string(sku));
        p->add_skus()->set_id(sku);
        (*catalogue)[sku] = p;
        auto* item = v.add_items();
        item->set_position("M" + std::to_string(sku));
        item->set_sku_id(sku);
        item->set_current(4);
        item->set_add(1);
    }
    caches.productsBySkuId.add(catalogue);
    auto page = open(v, PosType::micromarket);
    QApplication::processEvents();
    // More than one field can carry this name while an earlier build waits for its deletion; the
    // visible one is the one in use.
    auto shownSearch = [&]() -> QLineEdit* {
        for (auto* field : page->findChildren<QLineEdit*>(QStringLiteral("visitItemsSearch")))
            if (field->isVisible())
                return field;
        return nullptr;
    };
    QLineEdit* search = shownSearch();
    ASSERT_TRUE(search);
    // Position and size are measured in page coordinates, so both a shift and a change of width,
    // as from a scroll bar coming or going, would show.
    auto place = [&]() { return QRect(search->mapTo(page.get(), QPoint(0, 0)), search->size()); };
    const QRect before = place();

    // Forty lines scroll and one does not: the field stays under the pointer all the same.
    QTest::keyClicks(search, QStringLiteral("sparkling"));
    QApplication::processEvents();
    // One matching line and the totals row.
    ASSERT_EQ(page->itemsList()->tableData().rowCount(), 2);
    // Asserted first, because place() measures the field found at the start and would say nothing
    // about a replacement.
    ASSERT_EQ(shownSearch(), search);
    EXPECT_EQ(place(), before);
    // Clearing brings the forty lines back, and the field must not move in that direction either.
    search->clear();
    QApplication::processEvents();
    EXPECT_EQ(place(), before);
}

TEST_F(VisitDetailsPageTest, ThePickOrderShowsForAVisitNotStartedAndUnderItsSegment)
{
    {
        visits::Visit planned;
        planned.set_id(16);
        auto page = open(planned, PosType::delivery);
        settle();
        auto* list = page->pickOrderList();
        ASSERT_NE(list, nullptr);
        EXPECT_TRUE(list->isVisible());
        ASSERT_NE(list->creationButton(), nullptr);
        EXPECT_EQ(list->creationButton()->text(), QStringLiteral("Create Pick Order"));
        // A visit that has not started shows its pick order directly, so there are no segments to
        // choose from.
        EXPECT_EQ(page->findChild<QWidget*>(QStringLiteral("visitSegments")), nullptr);
        // The order's status stands in the rounded tag of pick orders ("New" without one).
        auto* tag = page->findChild<PicKOrderStatusTag*>(QStringLiteral("pickOrderStatusTag"));
        ASSERT_NE(tag, nullptr);
        EXPECT_TRUE(tag->isVisible());
        EXPECT_EQ(tag->look(), pickOrderStatusLook(QStringLiteral("new")));
        // As wide as its text needs, not stretched over the row.
        EXPECT_EQ(tag->width(), tag->sizeHint().width());
        // A new value of the order rebuilds the page around the same list.
        pickOrders->changePickOrderNotes(QStringLiteral("call first"));
        settle();
        // The same widget, not an equal new one: the list is taken over into the rebuilt page.
        EXPECT_EQ(page->pickOrderList(), list);
        EXPECT_TRUE(list->isVisible());
        test::saveWidgetPng(page.get(), QStringLiteral("visit_details_planned_pick_order"));
    }
    auto page = open(recordedVisit(12, enums::VENDING, "completed", 3), PosType::vending);
    int loads = 0;
    auto counting = pickOrders->editingPickOrder().listen([&](const UIPickOrderPtr&) { ++loads; });
    // Subscribing may deliver the current value at once; the count starts from zero after that.
    loads = 0;
    EXPECT_EQ(page->selectedSegment(), 0);
    EXPECT_TRUE(page->itemsList());
    EXPECT_EQ(page->pickOrderList(), nullptr);
    auto* pickOrder = page->findChild<QPushButton*>(QStringLiteral("segmentPickOrder"));
    ASSERT_NE(pickOrder, nullptr);
    QTest::mouseClick(pickOrder, Qt::LeftButton);
    settle();
    EXPECT_EQ(page->selectedSegment(), 1);
    EXPECT_EQ(loads, 1); // the pick order is loaded again
    EXPECT_FALSE(page->itemsList());
    auto* list = page->pickOrderList();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(list->creationButton(), nullptr); // a started visit's order is not edited here
    bool xls = false;
    // A hidden export button is accepted, which is why visibility is part of the test.
    for (auto* b : page->itemsArea()->findChildren<QPushButton*>())
        xls = xls || (b->text() == QStringLiteral("Save to XLS") && b->isVisible());
    EXPECT_FALSE(xls);
    test::saveWidgetPng(page.get(), QStringLiteral("visit_details_pick_order_segment"));

    QTest::mouseClick(page->findChild<QPushButton*>(QStringLiteral("segmentCurrentStatus")), Qt::LeftButton);
    settle();
    EXPECT_EQ(page->selectedSegment(), 0);
    EXPECT_TRUE(page->itemsList());
    // Leaving the segment hides the list without deleting it, so the pointer can still be used
    // here and compared below.
    EXPECT_FALSE(list->isVisible());
    QTest::mouseClick(page->findChild<QPushButton*>(QStringLiteral("segmentPickOrder")), Qt::LeftButton);
    // The count goes from 1 to 2: entering the segment loads the order each time, although the
    // list widget is reused.
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(page->pickOrderList(), list);
}

TEST_F(VisitDetailsPageTest, AVisitChosenOnThePickOrderSegmentBringsItsPickOrder)
{
    // Table: the selected segment, and whether a chosen day loads the pick order.
    for (const auto& [segment, loadsPickOrder] : std::vector<std::pair<int, bool>>{{0, false}, {1, true}}) {
        auto page = open(recordedVisit(18, enums::VENDING, "completed", 1), PosType::vending);
        if (segment == 1)
            page->selectSegment(1);
        // Lets the load started by selecting the segment finish before the listener is attached,
        // so that it is not counted as an effect of the chosen day.
        settle();
        int loads = 0;
        auto counting = pickOrders->editingPickOrder().listen([&](const UIPickOrderPtr&) { ++loads; });
        loads = 0;
        QTest::mouseClick(page->findChild<QPushButton*>(QStringLiteral("middleVisitPill")), Qt::LeftButton);
        ASSERT_TRUE(page->latestVisitsHandle().isOpen());
        auto tiles = page->latestVisitsHandle().navigator()->findChildren<QWidget*>(QStringLiteral("accomplishedVisitTile"));
        ASSERT_EQ(tiles.size(), 1);
        QTest::mouseClick(tiles[0], Qt::LeftButton);
        // The chosen day is that of visit 18 itself. Under the items segment it loads no pick
        // order; under the pick order segment it loads exactly one.
        EXPECT_EQ(loads, loadsPickOrder ? 1 : 0) << "segment " << segment;
        // Choosing a day leaves the selected segment as it was.
        EXPECT_EQ(page->selectedSegment(), segment);
    }
}

} // namespace OLP_TEST_FILE
