// A product's inventories across points of sale offscreen: points of sale only, their own
// search and sort, and the rows in view, wide and narrow.
#include <algorithm>

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "blocs/products/ProductPlacementsState.h"
#include "blocs/products/ProductsBloc.h"
#include "models/UIPos.h"
#include "models/UIProduct.h"
#include "pages/products/PosInventoriesPage.h"
#include "support/ProductsFixtures.h"
#include "support/WidgetSnapshot.h"
#include "ui/Alerts.h"
#include "ui/EditDialog.h"
#include "ui/Navigator.h"
#include "ui/table/AppTable.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// PlacementPagesFixture is not itself a gtest fixture, so SetUp and TearDown pass on to its setUp
// and tearDown. The bloc, product, navigator and fake used below come from it.
class PosInventoriesPageTest : public ::testing::Test, public PlacementPagesFixture {
protected:
    void SetUp() override { setUp(); }
    void TearDown() override { tearDown(); }
};

TEST_F(PosInventoriesPageTest, InventoriesShowPointsOfSaleOnlyAndTheirOwnSearch)
{
    products::InventoryProduct atLobby;
    atLobby.set_sku_id(10);
    atLobby.set_sku_location_id(40);
    atLobby.set_current_amount(6);
    // Both copies start from the lobby row, so the warehouse row also has 6 of SKU 10 and differs
    // only by its location. It cannot be left out for lack of stock, only for where it stands.
    products::InventoryProduct atWarehouse = atLobby;
    atWarehouse.set_sku_location_id(77);
    products::InventoryProduct atOffice = atLobby;
    atOffice.set_sku_location_id(42);
    atOffice.set_current_amount(2);
    // The answer is set before the load below asks for it. The load runs once, and the pages at
    // both widths read the same bloc.
    fake.inventoryAnswer = std::vector<products::InventoryProduct>{atLobby, atWarehouse, atOffice};
    (void)bloc->placements().loadInventoryProducts({10, 11});
    for (int width : {1280, 599}) {
        nav.resize(width, 800);
        auto* page = new PosInventoriesPage(bloc, product);
        nav.push(page);
        nav.show();
        settle();
        // The table keeps the cells of rows still in view: each row in view shows the row
        // shown at its place.
        auto expectRowsInView = [page](const char* step) {
            // The trace names the step, as the same checks run after every search and sort.
            SCOPED_TRACE(step);
            settle();
            const auto& shown = page->shownRows();
            for (std::size_t i = 0; i < shown.size(); ++i) {
                // Compares the table's widgets with the page's own rows, place by place. A failed
                // ASSERT leaves only this lambda, so the later steps still run.
                auto* row = page->table()->rowWidget(static_cast<int>(i));
                auto* cell = row ? row->cell(0) : nullptr;
                ASSERT_TRUE(cell && cell->isTextCell()) << i;
                EXPECT_EQ(cell->text(), shown[i].pos->code) << i;
            }
            // There must be no row after the last one. After the search leaves one row, a second
            // row still standing from the earlier two would be caught here.
            EXPECT_EQ(page->table()->rowWidget(static_cast<int>(shown.size())), nullptr);
        };
        ASSERT_FALSE(page->isLoading());
        EXPECT_EQ(page->shownRows().size(), 2u) << "the warehouse row never shows";
        expectRowsInView("opened");
        QTest::keyClicks(page->searchField(), QStringLiteral("office"));
        ASSERT_EQ(page->shownRows().size(), 1u);
        // The row found has the code MM-1, so "office" was matched against something other than
        // the code.
        EXPECT_EQ(page->shownRows()[0].pos->code, QStringLiteral("MM-1"));
        expectRowsInView("office");
        page->searchField()->clear();
        expectRowsInView("cleared");
        page->tapSortTitle(ProductPlacementSortOrigin::amount);
        expectRowsInView("by amount");
        // A second tap on the same title turns the order round: of the amounts 6 and 2, the 6 must
        // now come first.
        page->tapSortTitle(ProductPlacementSortOrigin::amount);
        EXPECT_EQ(page->shownRows()[0].amount, 6) << "largest first";
        expectRowsInView("by amount, descending");
        if (width == 1280)
            saveWidgetPng(&nav, QStringLiteral("product_inventories"));
        // Closes the page before the next width, so each pass opens a new page with an empty
        // search and its initial sort.
        page->back();
        settle();
    }
}

} // namespace OLP_TEST_FILE
