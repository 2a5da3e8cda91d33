// The order documents' line editor on a stand-in document: a line's cost from the last
// receipt costs or its product, the checks that leave the document alone, the line put at
// the front (in place of the one it was opened for), edited in place, and deleted.
#include <gtest/gtest.h>

#include "blocs/vendors/OrderLineEditorState.h"
#include "support/TestPlatform.h"
#include "support/VendorsFixtures.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {

// Runs the line editor against a document held in plain fields. The backend's callbacks hand the
// editor a pointer to `lines` and log each publish in `published`. A test prepares a line through
// the fixture, lets the editor check, edit or delete it, and reads the outcome from those fields
// and from the editor's own streams. The callbacks capture `this`, so the object has to stay in
// place and outlive the editor built from it. `costs` has no value at first, which stands for
// receipt costs that have not loaded.
struct FakeDocument {
    rx::BehaviorSubject<std::optional<LastReceiptCosts>> costs;
    OrderDocumentItems lines;
    bool hasDocument = true;
    std::vector<OrderDocumentType> published;

    OrderLineEditorBackend backend()
    {
        OrderLineEditorBackend b;
        // The editor gets this subject before it has a value, yet sees the costs a test adds to
        // `fake.costs` later, so the assignment must share the stream and not take a snapshot.
        b.lastReceiptCosts = costs;
        // The document type is ignored: purchase orders and receipts use the same vector. A null
        // pointer tells the editor that there is no document to change.
        b.documentLines = [this](OrderDocumentType) { return hasDocument ? &lines : nullptr; };
        b.publishDocument = [this](OrderDocumentType type) { published.push_back(type); };
        return b;
    }
};

class OrderLineEditorStateTest : public ::testing::Test {
protected:
    // A complete new line of the product of SKU 11 (or 22), quantity and cost typed.
    void typeLine(int skuId, const char* qty, const char* cost)
    {
        // A line has to be started first, since assigning a product with no line in the editor
        // gives null.
        editor.startNewOrderDocumentItem(OrderDocumentType::PurchaseOrder);
        const auto p = skuId == 11 ? withCost : withoutCost;
        // Assigning a product also sets the line's cost, so the typed price has to follow it or it
        // would be overwritten.
        editor.assignProductToOrderDocumentItem(p, *p->skus[0]);
        editor.changeOrderDocumentItemQuantity(QString::fromUtf8(qty));
        editor.changeOrderDocumentItemPrice(QString::fromUtf8(cost));
    }

    TestPlatformScope platform;
    FakeDocument fake;
    // Declared after `fake` because it is built from it; members are destroyed in reverse order,
    // so the captured object also outlives the editor.
    OrderLineEditorState editor{fake.backend()};
    // Both products cost the same and differ in their SKU, so a different result can come only
    // from the receipt costs. With the SKU the cost is 12 * 125 = 1500 cents, without it 125.
    std::shared_ptr<UIProduct> withCost = productWithSku(1, 11, 12, 1.25);
    std::shared_ptr<UIProduct> withoutCost = productWithSku(2, 22, 12, 1.25);
};

} // namespace

TEST_F(OrderLineEditorStateTest, ALinesCostIsTheLastReceiptCostOrTheProducts)
{
    EXPECT_EQ(editor.assignProductToOrderDocumentItem(withCost, *withCost->skus[0]), nullptr) << "no line in the editor";
    editor.startNewOrderDocumentItem(OrderDocumentType::Receipt);
    EXPECT_EQ(editor.selectedOrderDocumentItem().value()->getType(), OrderDocumentItemType::ReceiptItem);
    EXPECT_EQ(editor.assignProductToOrderDocumentItem(withCost, *withCost->skus[0])->cost, 1500) << "no costs loaded yet";
    // One entry, for SKU 11. SKU 22 stays without a receipt cost and shows the fallback.
    LastReceiptCosts costs(1);
    costs[0].set_sku_id(11);
    costs[0].set_cost(275);
    fake.costs.add(costs);
    struct Case {
        std::shared_ptr<UIProduct> product;
        bool withSku;
        int cost;
    };
    // SKU 11 takes its receipt cost of 275 and SKU 22 falls back to 1500. Without a SKU there is
    // nothing to look a receipt cost up by, so the product's 125 counts, and no product gives 0.
    // The same line is reused, so each row must also replace the cost of the row before.
    for (const auto& c : std::vector<Case>{{withCost, true, 275}, {withoutCost, true, 1500}, {withCost, false, 125}, {nullptr, false, 0}}) {
        std::optional<products::ProductSku> sku;
        // The row with the null product has `withSku` false, so the product is not dereferenced
        // here.
        if (c.withSku)
            sku = *c.product->skus[0];
        EXPECT_EQ(editor.assignProductToOrderDocumentItem(c.product, sku)->cost, c.cost) << (c.product ? c.product->id : 0);
    }
}

TEST_F(OrderLineEditorStateTest, TheChecksLeaveTheDocumentAloneAndAChangeClearsThem)
{
    // Product and cost are valid, so the negative quantity is the one error expected: it counts as
    // no quantity.
    typeLine(22, "-2", "1.50");
    EXPECT_FALSE(editor.validateOrderDocumentItem(OrderDocumentType::PurchaseOrder, nullptr));
    EXPECT_EQ(editor.orderDocumentItemErrors().value(), std::vector<OrderDocumentItemErrors>{OrderDocumentItemErrors::noQuantity});
    // The in-place edit refuses the bad line as well, and neither call may touch or publish the
    // document.
    EXPECT_FALSE(editor.editOrderDocumentItem(OrderDocumentType::PurchaseOrder));
    EXPECT_TRUE(fake.lines.empty());
    EXPECT_TRUE(fake.published.empty());
    editor.changeOrderDocumentItemQuantity(QStringLiteral("2"));
    EXPECT_EQ(editor.orderDocumentItemErrors().value(), std::nullopt) << "a change clears the errors";
    editor.changeOrderDocumentItemNotes(QStringLiteral("top shelf"));
    EXPECT_EQ(editor.selectedOrderDocumentItem().value()->notes, QStringLiteral("top shelf"));

    editor.resetItemErrors();
    EXPECT_EQ(editor.orderDocumentItemErrors().value(), std::vector<OrderDocumentItemErrors>()) << "another document: an empty list";

    // Quantity, cost and product are in order by now, so the refusal comes from the missing
    // document.
    fake.hasDocument = false;
    EXPECT_FALSE(editor.validateOrderDocumentItem(OrderDocumentType::PurchaseOrder, nullptr)) << "no document, nothing to add to";
}

TEST_F(OrderLineEditorStateTest, ACheckedLineGoesToTheFrontInPlaceOfTheOneItWasOpenedFor)
{
    typeLine(22, "2", "1.50");
    ASSERT_TRUE(editor.validateOrderDocumentItem(OrderDocumentType::PurchaseOrder, nullptr));
    typeLine(11, "1", "2");
    ASSERT_TRUE(editor.validateOrderDocumentItem(OrderDocumentType::PurchaseOrder, nullptr));
    ASSERT_EQ(fake.lines.size(), 2u);
    EXPECT_EQ(fake.lines[0]->product, withCost) << "a new line goes first";
    EXPECT_EQ(fake.published.size(), 2u);

    // A shared pointer of its own keeps the old line alive after the editor takes it out of
    // `lines`.
    const auto older = fake.lines[1];
    // Set so that the copy can be seen to drop it.
    older->sequenceNumber = 4;
    editor.selectOrderDocumentItemToEdit(*older);
    EXPECT_NE(editor.selectedOrderDocumentItem().value(), older) << "the editor works on a copy";
    EXPECT_FALSE(editor.selectedOrderDocumentItem().value()->sequenceNumber);
    editor.changeOrderDocumentItemQuantity(QStringLiteral("5"));
    EXPECT_EQ(older->qty, 2);
    // Passing `older` makes this a replacement: the old line leaves, the edited copy goes to the
    // front, and the count stays at 2. The copy keeps the uuid, which ties it to the line it came
    // from. The line of SKU 11 moves to index 1.
    ASSERT_TRUE(editor.validateOrderDocumentItem(OrderDocumentType::PurchaseOrder, older));
    ASSERT_EQ(fake.lines.size(), 2u);
    EXPECT_EQ(fake.lines[0]->uuid, older->uuid);
    EXPECT_EQ(fake.lines[0]->qty, 5);

    // Edited in place: the line of the same uuid is replaced where it is.
    editor.selectOrderDocumentItemToEdit(*fake.lines[1]);
    editor.changeOrderDocumentItemPrice(QStringLiteral("3"));
    ASSERT_TRUE(editor.editOrderDocumentItem(OrderDocumentType::PurchaseOrder));
    EXPECT_EQ(fake.lines[1]->cost, 300);
    EXPECT_EQ(fake.lines[1]->product, withCost);
}

TEST_F(OrderLineEditorStateTest, DeletedLinesLeaveByUuid)
{
    // Each new line goes to the front, so after both calls index 0 holds SKU 11 and index 1 holds
    // SKU 22.
    typeLine(22, "2", "1.50");
    editor.validateOrderDocumentItem(OrderDocumentType::Receipt, nullptr);
    typeLine(11, "1", "2");
    editor.validateOrderDocumentItem(OrderDocumentType::Receipt, nullptr);
    // The two additions were published too; clearing the log leaves the deletions alone in it.
    fake.published.clear();
    editor.deleteListOrderDocumentItem({}, OrderDocumentType::Receipt);
    EXPECT_TRUE(fake.published.empty()) << "nothing to delete publishes nothing";
    // The clone is another object with the same uuid, so comparing pointers would delete nothing.
    // The null entry has to be skipped, and the whole list gives a single publish.
    editor.deleteListOrderDocumentItem({fake.lines[1]->clone(), nullptr}, OrderDocumentType::Receipt);
    ASSERT_EQ(fake.lines.size(), 1u);
    EXPECT_EQ(fake.lines[0]->product, withCost);
    EXPECT_EQ(fake.published, std::vector<OrderDocumentType>{OrderDocumentType::Receipt});
}

} // namespace OLP_TEST_FILE
