// The history rows' texts: the sums, packages and details of a row, its heights open and
// closed, and the record it links to.
#include <gtest/gtest.h>

#include "models/UIProduct.h"
#include "models/UIProductHistory.h"
#include "pages/products/product_history_log/HistoryRowTexts.h"
#include "support/ProductsFixtures.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Runs the history row's text functions over a table of rows, one per situation, with no page
// involved. A case names the transaction type and its inputs, and the loop fills the optional
// record that belongs to that type before calling the functions. Sum, detail line, height and link
// are checked on the same row, so a case also shows that a missing part of one does not disturb
// the others. Package texts are checked at the end against a product with two SKUs.
TEST(HistoryRowTexts, SumsPackagesDetailsHeightsAndLinks)
{
    UIProduct cola(QStringLiteral("C-1"), QStringLiteral("Cola"));
    cola.skus = {std::make_shared<products::ProductSku>(skuMessage(10, "Each", 1)),
                 std::make_shared<products::ProductSku>(skuMessage(11, "Case", 24))};
    auto source = std::make_shared<UIWarehouse>();
    source->code = QStringLiteral("NORTH");
    auto pos = std::make_shared<UIPos>();
    pos->code = QStringLiteral("VM-7");
    // The three inputs 2, -1 and 4 give the sum 5, while no input gives 0. That row is also the
    // one that expands, to 165, three times the closed height of 55; a row with one input stays at
    // 55 even when asked for its open height.
    struct Case {
        const char* name;
        enums::TxType type;
        std::vector<products::ProductTxIn> ins;
        std::shared_ptr<UIPos> pos;
        std::shared_ptr<UIWarehouse> source;
        QStringList reasons;
        int linkId;
        int sum;
        const char* detail;
        bool expands;
        int expandedHeight;
    } cases[] = {
        {"no inputs", enums::RECEIPT, {}, nullptr, nullptr, {}, 0, 0, "", false, 55},
        {"one input", enums::VISIT, {txInMessage(10, -3)}, pos, nullptr, {}, 5, -3, "VM-7", false, 55},
        {"three inputs", enums::INVENTORY, {txInMessage(10, 2), txInMessage(11, -1), txInMessage(10, 4)}, nullptr, nullptr,
         {QStringLiteral("Damaged"), QStringLiteral("Count Fix")}, 1, 5, "Damaged,Count Fix", true, 165},
        {"visit of an unknown point of sale", enums::VISIT, {}, nullptr, nullptr, {}, 5, 0, "", false, 55},
        {"move from an unknown warehouse", enums::MOVE_INVENTORY, {}, nullptr, source, {}, 9, 0, "NORTH->", false, 55},
        {"pick order", enums::PICK_ORDER, {}, pos, nullptr, {}, 0, 0, "VM-7", false, 55},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UIProductHistory row;
        row.eventType = HistoryEventType{QString(), c.type};
        row.txIns = c.ins;
        row.pos = c.pos;
        row.reasons = c.reasons;
        // The swap leaves the case's warehouse as the source and the row's unset one as the
        // destination. The detail line then ends after the arrow, "NORTH->", so a missing
        // destination must be handled without reading through a null pointer.
        if (c.type == enums::MOVE_INVENTORY) {
            row.destinationWarehouse = c.source;
            std::swap(row.sourceWarehouse, row.destinationWarehouse);
            row.inventoryTransfer.emplace();
            row.inventoryTransfer->set_id(c.linkId);
        }
        // The visit's id is set even where the point of sale is null: the detail line is then
        // empty, yet the row still links to record 5.
        if (c.type == enums::VISIT) {
            row.visit.emplace();
            row.visit->set_id(c.linkId);
        }
        if (c.type == enums::INVENTORY) {
            row.warehouseInventory.emplace();
            row.warehouseInventory->set_id(c.linkId);
        }
        // The receipt is present but gets no id, so the link is the message's default of 0. The
        // pick order case reaches 0 with no record filled in here.
        if (c.type == enums::RECEIPT)
            row.receipt.emplace();
        EXPECT_EQ(historytexts::changeSum(row), c.sum);
        EXPECT_EQ(historytexts::detailLine(row), QString::fromUtf8(c.detail));
        EXPECT_EQ(historytexts::canExpand(row), c.expands);
        EXPECT_EQ(historytexts::rowHeight(row, true), c.expandedHeight);
        // The closed height is the same 55 in all the cases, whatever the number of inputs.
        EXPECT_EQ(historytexts::rowHeight(row, false), 55);
        EXPECT_EQ(historytexts::linkedRecordId(row), c.linkId);
    }
    // The package text is the unit and the conversion factor of the SKU with that id, here 11 with
    // factor 24.
    EXPECT_EQ(historytexts::packageText(cola, 11), QStringLiteral("Case - 24"));
    EXPECT_EQ(historytexts::packageText(cola, 99), QString()) << "a SKU not among the product's shows nothing";
}

} // namespace OLP_TEST_FILE
