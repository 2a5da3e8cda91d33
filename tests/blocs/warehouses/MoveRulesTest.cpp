// Moving stock: the quantity check over SKU factors (1 ≤ quantity × factor ≤ what is left
// after the lines already moved), moving part or all of a product, the same SKU twice, another
// SKU, taking a line back, and the transfer a save writes (id 0, the editor's uuid).
#include <gtest/gtest.h>

#include "blocs/warehouses/MoveRules.h"
#include "models/UIProduct.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::moves;

namespace {

products::ProductSku sku(int id, int factor)
{
    products::ProductSku s;
    s.set_id(id);
    s.set_conversion_factor(factor);
    return s;
}

// The quantity starts equal to what is available, so an untouched line stands for the whole stock
// of its product, counted in single pieces.
TransactionItem stockItem(int productId, int available, std::int64_t sequence)
{
    TransactionItem t;
    t.product = std::make_shared<UIProduct>(QStringLiteral("C%1").arg(productId), QStringLiteral("P%1").arg(productId));
    t.product->id = productId;
    t.available = available;
    t.quantity = available;
    t.sequenceNumber = sequence;
    return t;
}

// The copy shares the source's product pointer, and that is how a moved line is matched to its
// product. Its quantity now counts units of the chosen SKU, not pieces: 2 of a factor 12 SKU means
// 24 pieces.
TransactionItem edited(const TransactionItem& source, const products::ProductSku& s, int quantity)
{
    TransactionItem e = source;
    e.sku = s;
    e.quantity = quantity;
    return e;
}

} // namespace

TEST(MoveRules, TheQuantityMustFitWhatIsLeftOverTheSkuFactor)
{
    struct Case {
        const char* text;
        int factor;
        int left;
        std::optional<int> quantity;
    };
    // With 30 left, 2 × 12 = 24 fits and 3 × 12 = 36 does not, while 30 × 1 sits exactly on the
    // upper limit. With 5 left, a single unit of factor 6 is already too much. Text that is empty
    // or not a whole number gives no quantity.
    const Case cases[] = {{"2", 12, 30, 2},         {"3", 12, 30, std::nullopt}, {"30", 1, 30, 30}, {"0", 1, 30, std::nullopt},
                          {"-1", 1, 30, std::nullopt}, {"", 1, 30, std::nullopt},  {"1.5", 1, 30, std::nullopt}, {"1", 6, 5, std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(checkedMoveQuantity(QString::fromUtf8(c.text), c.factor, c.left), c.quantity) << c.text << " ×" << c.factor;

    MoveEditor editor;
    // The moved line takes 2 × 12 = 24 of the 30 pieces, which leaves 6. Product 2 has no moved
    // line and keeps its full 30.
    editor.movedItems.push_back(edited(stockItem(1, 30, 1), sku(11, 12), 2));
    EXPECT_EQ(leftToMove(editor, 1, 30), 6) << "the moved lines of the product count";
    EXPECT_EQ(leftToMove(editor, 2, 30), 30);
}

TEST(MoveRules, MovingPartAllAndTheSameSkuTwice)
{
    MoveEditor editor;
    // The unnumbered product goes in first on purpose. With no moves to subtract, the next call
    // shows only the sorting, and the indexes used below rely on that order.
    editor.sourceItems = {stockItem(2, 10, kNoSequence), stockItem(1, 30, 1)};
    editor.sourceItems = sourceItemsAfterMoves(editor.sourceItems, {});
    ASSERT_EQ(productIdOf(editor.sourceItems[0]), 1) << "by sequence, unnumbered last";

    // The source line drops from 30 to 6 pieces, while the moved line keeps the 2 as typed, in
    // units of its SKU.
    ASSERT_TRUE(applyMove(editor, edited(editor.sourceItems[0], sku(11, 12), 2)));
    ASSERT_EQ(editor.sourceItems.size(), 2u);
    EXPECT_EQ(editor.sourceItems[0].quantity, 6);
    ASSERT_EQ(editor.movedItems.size(), 1u);
    EXPECT_EQ(editor.movedItems[0].quantity, 2);

    // This takes 3 of the 6 remaining pieces and the next move takes 1 more, so 2 stay in the
    // source.
    ASSERT_TRUE(applyMove(editor, edited(editor.sourceItems[0], sku(12, 1), 3)));
    EXPECT_EQ(editor.movedItems.size(), 2u) << "another SKU: another line";
    ASSERT_TRUE(applyMove(editor, edited(editor.sourceItems[0], sku(12, 1), 1)));
    EXPECT_EQ(editor.movedItems.size(), 2u) << "the same SKU: one line with the sum";
    EXPECT_EQ(editor.sourceItems[0].quantity, 2);

    // Index 1 is product 2, whose 10 pieces all go. Product 1 is then the only source line.
    ASSERT_TRUE(applyMove(editor, edited(editor.sourceItems[1], sku(21, 1), 10)));
    EXPECT_EQ(editor.sourceItems.size(), 1u) << "moving the whole stock removes the product";
    TransactionItem untyped = editor.sourceItems[0];
    untyped.quantity.reset();
    untyped.sku = sku(11, 12);
    EXPECT_FALSE(applyMove(editor, untyped)) << "\"Move\" before a quantity does nothing";

    // Taking the whole-stock line back brings the product back.
    const auto last = editor.movedItems.size() - 1;
    ASSERT_EQ(productIdOf(editor.movedItems[last]), 2);
    ASSERT_TRUE(removeMovedItem(editor, last));
    ASSERT_EQ(editor.sourceItems.size(), 2u);
    EXPECT_EQ(editor.sourceItems[1].quantity, 10);
    EXPECT_FALSE(removeMovedItem(editor, 99));
}

TEST(MoveRules, ASaveWritesIdZeroWithTheEditorsUuid)
{
    MoveEditor editor;
    // A transfer id other than 0 makes the check below meaningful: the editor's own id must not
    // reach the transfer.
    editor.transferId = 5;
    editor.uuid = QStringLiteral("b5c2d6a4-0000-4000-8000-000000000001");
    editor.source = std::make_shared<UIWarehouse>();
    editor.source->skuLocationId = 1;
    editor.destination = std::make_shared<UIWarehouse>();
    editor.destination->skuLocationId = 2;
    editor.movedItems.push_back(edited(stockItem(1, 30, 1), sku(11, 12), 2));
    const auto t = transferOf(editor, QStringLiteral("ReadyToTransfer"), QDateTime::fromSecsSinceEpoch(1765000000, Qt::UTC));
    EXPECT_EQ(t.id, 0);
    EXPECT_EQ(t.uuid, editor.uuid);
    EXPECT_EQ(t.srcSkuLocationId, 1);
    EXPECT_EQ(t.dstSkuLocationId, 2);
    const auto message = t.toGrpc();
    EXPECT_EQ(message.status(), "ReadyToTransfer");
    ASSERT_EQ(message.items_size(), 1);
    EXPECT_EQ(message.items(0).sku_id(), 11);
    // The message carries the count in SKU units, so 2 and not the 24 pieces behind it.
    EXPECT_EQ(message.items(0).amount(), 2);
    EXPECT_FALSE(message.items(0).has_cost());
}

} // namespace OLP_TEST_FILE
