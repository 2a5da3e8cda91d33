// A product history row's pick order and count open their pages through the warehouses
// family's slots; without a filled slot the row has no arrow.
#include <gtest/gtest.h>

#include "models/UIProduct.h"
#include "models/UIWarehouse.h"
#include "pages/products/product_history_log/ProductHistoryRow.h"
#include "support/TestPlatform.h"
#include "ui/shell/PageOpeners.h"

namespace OLP_TEST_FILE {

using namespace olp;

// Checks which history rows can open their record and that a tap passes the record's id to the
// right page opener. The helper fills only the record that matches the type, so any other type
// gives a row with no record at all. The test moves from empty slots to filled ones, and because
// the slots are shared beyond the test it resets them at both ends.
UIProductHistory historyRow(enums::TxType type, int id)
{
    UIProductHistory row;
    row.eventType = HistoryEventType{QStringLiteral("Event"), type};
    if (type == enums::PICK_ORDER) {
        row.pickOrder.emplace();
        row.pickOrder->set_id(id);
    } else if (type == enums::INVENTORY) {
        row.warehouseInventory.emplace();
        row.warehouseInventory->set_id(id);
    } else if (type == enums::RECEIPT) {
        row.receipt.emplace();
        row.receipt->set_id(id);
    }
    return row;
}

TEST(ProductHistoryRowOpeners, PickOrderAndCountRowsOpenTheirRecordsThroughTheSlots)
{
    test::TestPlatformScope scope;
    resetPageRegistrationsForTests();
    auto product = std::make_shared<UIProduct>(QStringLiteral("C-1"), QStringLiteral("Cola"));
    std::vector<std::pair<QString, int>> opened;
    {
        // Built and destroyed in its own scope while the slots are still empty; a new row is made
        // once they are filled.
        ProductHistoryRow pick(historyRow(enums::PICK_ORDER, 44), product, nullptr);
        EXPECT_FALSE(pick.opensRecord()) << "no page to open yet";
    }
    pageOpeners().openPickOrder = [&opened](QWidget*, int id) { opened.emplace_back(QStringLiteral("pick order"), id); };
    pageOpeners().openWarehouseInventory = [&opened](QWidget*, int id) { opened.emplace_back(QStringLiteral("count"), id); };
    ProductHistoryRow pick(historyRow(enums::PICK_ORDER, 44), product, nullptr);
    ProductHistoryRow count(historyRow(enums::INVENTORY, 7), product, nullptr);
    // This record has an id, 3, but only the pick order and count slots were filled, so its tap
    // adds nothing to the list.
    ProductHistoryRow receipt(historyRow(enums::RECEIPT, 3), product, nullptr);
    EXPECT_TRUE(pick.opensRecord());
    EXPECT_TRUE(count.opensRecord());
    EXPECT_FALSE(receipt.opensRecord());
    pick.tapTransaction();
    count.tapTransaction();
    receipt.tapTransaction();
    EXPECT_EQ(opened, (std::vector<std::pair<QString, int>>{{QStringLiteral("pick order"), 44}, {QStringLiteral("count"), 7}}));
    ProductHistoryRow unsaved(historyRow(enums::PICK_ORDER, 0), product, nullptr);
    EXPECT_FALSE(unsaved.opensRecord()) << "a record without an id opens nothing";
    // The slots hold lambdas that refer to the local list, so they must not stay registered after
    // the test returns.
    resetPageRegistrationsForTests();
}

} // namespace OLP_TEST_FILE
