// Editing one pick order: the keypad arithmetic, the edited copy and the order's lines.
#include <gtest/gtest.h>

#include <climits>

#include "blocs/warehouses/PickOrderEditingRules.h"
#include "models/UIProduct.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// In the tables this key means erase. The loops compare each key with it to choose the erasing
// function, so it is not passed to the functions that append a key.
const QString kBack = QStringLiteral("\u2190");

std::shared_ptr<UIProduct> product(int cents, const QString& title = QStringLiteral("Cola"))
{
    auto p = std::make_shared<UIProduct>(QStringLiteral("C1"), title);
    p->price = cents;
    return p;
}

// The line has no product and no price, which is enough for tests that look only at the uuid, the
// count and the pin.
UIPickOrderItemPtr line(const QString& uuid, int amount, bool pinned = false)
{
    auto item = std::make_shared<UIPickOrderItem>();
    item->uuid = uuid;
    item->amount = amount;
    item->isPinned = pinned;
    return item;
}

} // namespace

TEST(PickOrderKeypadTest, CountDigitsAndBackspace)
{
    // An empty count means that what was typed is not a whole number. It is a different state from
    // 0.
    struct Case {
        std::optional<int> count;
        QString key;
        std::optional<int> expected;
    };
    // INT_MAX / 10 is 214748364, so appending 7 gives exactly 2147483647, the largest int, and
    // appending 8 goes one past it. A negative count grows away from zero: -3 with a 5 becomes
    // -35, not -25.
    const Case cases[] = {
        {0, "5", 5},
        {5, kBack, 0},
        {0, kBack, 0},
        {12, "3", 123},
        {123, kBack, 12},
        {7, "0", 70},
        {-3, kBack, 0},              // a count below 0 becomes 0
        {-3, "5", -35},              // the digit goes at the end of what is written
        {std::nullopt, kBack, std::nullopt},
        {std::nullopt, "4", 4},      // a digit after no count starts a new one
        {5, ".", std::nullopt},      // not a whole number any more
        {INT_MAX / 10, "7", INT_MAX},
        {INT_MAX / 10, "8", std::nullopt}, // past the range: no whole number
        {INT_MAX, "0", std::nullopt},
    };
    for (const Case& c : cases) {
        // The -999 only labels an empty count in the failure text. It takes no part in the
        // comparison.
        SCOPED_TRACE(testing::Message() << c.count.value_or(-999) << " + " << c.key.toStdString());
        const auto result = c.key == kBack ? pickOrderCountWithoutLastDigit(c.count) : pickOrderCountWithKey(c.count, c.key);
        EXPECT_EQ(result, c.expected);
    }
}

TEST(PickOrderKeypadTest, PriceTypedInCentsFromTheRight)
{
    struct Case {
        int cents;
        QString key;
        int expected;
    };
    // Appending a digit multiplies the cents by ten and adds it, 123 × 10 + 4 = 1234, and erasing
    // divides by ten. The last row starts at 214748365, where one more digit would pass the int
    // range. Unlike a count, which becomes empty in that case, the price keeps its old value.
    const Case cases[] = {
        {0, "5", 5},       // 0.05
        {5, "0", 50},      // 0.50
        {50, kBack, 5},    // 0.05 again
        {123, "4", 1234},  // 1.23 and "4" give 12.34
        {1234, kBack, 123},
        {5, kBack, 0},     // 0.05 gives 0
        {0, kBack, 0},
        {12, ".", 12},     // not a digit: unchanged
        {INT_MAX / 10 + 1, "0", INT_MAX / 10 + 1}, // would overflow: ignored
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cents << " + " << c.key.toStdString());
        const int result = c.key == kBack ? pickOrderCentsWithoutLastDigit(c.cents) : pickOrderCentsWithKey(c.cents, c.key);
        EXPECT_EQ(result, c.expected);
    }
}

TEST(PickOrderKeypadTest, CountKeysPinTheLinePriceKeysDoNot)
{
    UIPickOrderItem original;
    // The line holds its price as a double in whole units, and the edited copy turns 1.25 into 125
    // cents so that the keys work on an integer.
    original.amount = 4;
    original.price = 1.25;
    EditedPickOrderItem edited = editedPickOrderItemOf(original);
    ASSERT_FALSE(edited.line.isPinned);
    EXPECT_EQ(edited.priceCents, 125);

    // The two price keys cancel each other out, 125 to 1250 and back to 125, so the only thing
    // left to see is whether they touched the pin.
    typePickOrderItemPrice(edited, "0");
    EXPECT_EQ(edited.priceCents, 1250);
    erasePickOrderItemPriceDigit(edited);
    EXPECT_EQ(edited.priceCents, 125);
    EXPECT_FALSE(edited.line.isPinned);

    // Erasing the single digit of 4 leaves 0, not an empty count, and this one key is enough to
    // pin the line.
    erasePickOrderItemCountDigit(edited);
    EXPECT_EQ(edited.amount, 0);
    EXPECT_TRUE(edited.line.isPinned);

    // A second copy starts again from the unpinned original, so the pin seen below comes from
    // typing and not from the erase above.
    EditedPickOrderItem typed = editedPickOrderItemOf(original);
    typePickOrderItemCount(typed, "2");
    EXPECT_EQ(typed.amount, 42);
    EXPECT_TRUE(typed.line.isPinned);
    EXPECT_FALSE(original.isPinned); // the order's own line is untouched
    EXPECT_EQ(original.amount, 4);
}

TEST(PickOrderEditingTest, EditedCopyKeepsTheLineFiguresOnly)
{
    // The fields get values that differ from their defaults, so one lost on the way through the
    // edited copy shows up as a mismatch.
    UIPickOrderItem item;
    item.uuid = QStringLiteral("u-1");
    item.amount = 6;
    item.originalAmount = 5;
    item.estimatedBalance = 9;
    item.ads = 1.5;
    item.isPinned = true;
    item.product = product(100);
    item.productsSkuId = 31;
    item.price = 2.5;
    item.position = QStringLiteral("A3");
    item.readableLog = QStringLiteral("log");
    item.telemetrySales = 7;
    item.adjustment = 12.5;
    item.picked = true;

    // The count and the price live beside the line while it is edited, and committing writes them
    // back into it: 2.5 becomes 250 cents and then 2.5 again.
    const EditedPickOrderItem edited = editedPickOrderItemOf(item);
    const UIPickOrderItem back = committedPickOrderItem(edited);
    EXPECT_EQ(back.uuid, item.uuid);
    EXPECT_EQ(back.amount, 6);
    EXPECT_EQ(back.originalAmount, 5);
    EXPECT_EQ(back.estimatedBalance, 9);
    EXPECT_DOUBLE_EQ(back.ads, 1.5);
    EXPECT_TRUE(back.isPinned);
    EXPECT_EQ(back.product, item.product);
    EXPECT_EQ(back.productsSkuId, 31);
    EXPECT_DOUBLE_EQ(back.price, 2.5);
    EXPECT_EQ(back.position, QStringLiteral("A3"));
    EXPECT_EQ(back.readableLog, QStringLiteral("log"));
    // The last three figures are not carried over. They come back at their defaults although the
    // source held 7, 12.5 and true.
    EXPECT_EQ(back.telemetrySales, 0);
    EXPECT_DOUBLE_EQ(back.adjustment, 0.0);
    EXPECT_FALSE(back.picked);
}

TEST(PickOrderEditingTest, NewLineFromSkuAndValidation)
{
    auto cola = product(199);
    // The product's 199 cents become the starting price, and the line gets a uuid of its own,
    // which is what later lets it be appended to an order instead of replacing a line.
    EditedPickOrderItem created = newPickOrderItemFromSku(cola, 44);
    EXPECT_TRUE(created.line.isPinned);
    EXPECT_EQ(created.amount, 0);
    EXPECT_EQ(created.priceCents, 199);
    EXPECT_EQ(created.line.productsSkuId, 44);
    EXPECT_FALSE(created.line.uuid.isEmpty());
    EXPECT_TRUE(pickOrderItemErrorsOf(created).empty()); // a count of 0 is accepted

    auto water = product(80, QStringLiteral("Water"));
    changePickOrderItemProductSku(created, water, 45);
    EXPECT_EQ(created.line.product, water);
    EXPECT_EQ(created.line.productsSkuId, 45);
    EXPECT_EQ(created.priceCents, 199); // the price stays as typed

    struct Case {
        std::optional<int> amount;
        bool withProduct;
        std::vector<PickOrderItemErrors> expected;
    };
    using E = PickOrderItemErrors;
    // The error lists are compared in order, so a missing count has to be reported before a
    // missing product. Zero passes, while -1 is treated like no count at all.
    const Case cases[] = {
        {0, true, {}},
        {3, true, {}},
        {-1, true, {E::noAmount}},
        {std::nullopt, true, {E::noAmount}},
        {3, false, {E::noProduct}},
        {std::nullopt, false, {E::noAmount, E::noProduct}},
    };
    for (const Case& c : cases) {
        EditedPickOrderItem edited;
        edited.amount = c.amount;
        if (c.withProduct)
            edited.line.product = cola;
        EXPECT_EQ(pickOrderItemErrorsOf(edited), c.expected) << c.amount.value_or(-999) << " " << c.withProduct;
    }
}

TEST(PickOrderEditingTest, PutReplacesTheSameUuidAsANewObjectOrAppends)
{
    UIPickOrder order;
    order.items = {line("a", 1), line("b", 2), line("c", 3)};
    // This extra pointer keeps the old line alive after it is replaced, so the test can tell a new
    // object from a change made in place.
    const UIPickOrderItemPtr oldB = order.items[1];

    EditedPickOrderItem edited = editedPickOrderItemOf(*oldB);
    // The key appends to the copied count of 2 and gives 25. The uuid is unchanged, so the line
    // goes back to index 1.
    typePickOrderItemCount(edited, "5");
    putPickOrderItem(order, committedPickOrderItem(edited));
    ASSERT_EQ(order.items.size(), 3u);
    EXPECT_EQ(order.items[1]->uuid, QStringLiteral("b"));
    EXPECT_EQ(order.items[1]->amount, 25);
    EXPECT_TRUE(order.items[1]->isPinned);
    EXPECT_EQ(oldB->amount, 2); // whoever still holds the old line sees it unchanged
    EXPECT_FALSE(oldB->isPinned);

    // The new uuid matches none of the three lines, so this one goes to the end.
    EditedPickOrderItem fresh = newPickOrderItemFromSku(product(10), 9);
    putPickOrderItem(order, committedPickOrderItem(fresh));
    ASSERT_EQ(order.items.size(), 4u);
    EXPECT_EQ(order.items[3]->productsSkuId, 9);

    // The order now holds two lines with the uuid a, at the front and at the back. Deleting takes
    // out both, so 5 lines become 3.
    order.items.push_back(line("a", 7));
    deletePickOrderItems(order, QStringLiteral("a"));
    ASSERT_EQ(order.items.size(), 3u);
    for (const auto& item : order.items)
        EXPECT_NE(item->uuid, QStringLiteral("a"));
    deletePickOrderItems(order, QStringLiteral("zzz")); // nothing with that uuid
    EXPECT_EQ(order.items.size(), 3u);
}

TEST(PickOrderEditingTest, ALineIsDeletedByTheUuidItHoldsItself)
{
    // The order is the lines' only owner, as where a page deletes the line it shows: the
    // removal frees the line whose uuid names what to remove while later lines are still
    // compared with it.
    UIPickOrder order;
    // The second b stands behind the one whose uuid is passed in, so it is found only if the uuid
    // is still readable after the first removal. Both go, and 5 lines become 3 in their old order.
    order.items = {line("a", 1), line("b", 2), line("c", 3), line("b", 4), line("d", 5)};
    deletePickOrderItems(order, order.items[1]->uuid);
    ASSERT_EQ(order.items.size(), 3u);
    EXPECT_EQ(order.items[0]->uuid, QStringLiteral("a"));
    EXPECT_EQ(order.items[1]->uuid, QStringLiteral("c"));
    EXPECT_EQ(order.items[2]->uuid, QStringLiteral("d"));
}

TEST(PickOrderEditingTest, CountedLinesAndLinesFromAVisit)
{
    const std::vector<UIPickOrderItemPtr> items = {line("a", 0), line("b", 3), line("c", -1), line("d", 1)};
    // Only counts above 0 stay, so the lines with 0 and -1 drop out. The result holds the same
    // line objects, not copies.
    const auto counted = countedPickOrderItems(items);
    ASSERT_EQ(counted.size(), 2u);
    EXPECT_EQ(counted[0], items[1]);
    EXPECT_EQ(counted[1], items[3]);

    visits::Visit visit;
    struct Source {
        int addActual;
        int add;
        int expected;
    };
    // The actual figure wins when it is 0 or more, even over a larger plan: {0, 5} gives 0. A
    // negative one falls back to the planned figure, and if that is negative too the count is 0.
    const Source sources[] = {{4, 9, 4}, {-1, 6, 6}, {-1, -1, 0}, {0, 5, 0}};
    for (int i = 0; i < 4; ++i) {
        auto* item = visit.add_items();
        item->set_add_actual(sources[i].addActual);
        item->set_add(sources[i].add);
        item->set_sku_id(100 + i);
        item->set_position("P" + std::to_string(i));
        item->set_ads(0.5 * i);
        // The visit's price is in cents, so 150 becomes 1.5 on the line.
        item->mutable_price()->set_value(150);
    }
    auto cola = product(150);
    // The lookup knows only SKU 101. The other lines are kept without a product instead of being
    // left out.
    const auto fromVisit = pickOrderItemsFromVisit(visit, [&](int sku) { return sku == 101 ? cola : nullptr; });
    ASSERT_EQ(fromVisit.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(fromVisit[i]->amount, sources[i].expected);
        EXPECT_TRUE(fromVisit[i]->isPinned);
        EXPECT_EQ(fromVisit[i]->productsSkuId, 100 + i);
        EXPECT_EQ(fromVisit[i]->position, QStringLiteral("P%1").arg(i));
        EXPECT_DOUBLE_EQ(fromVisit[i]->ads, 0.5 * i);
        EXPECT_DOUBLE_EQ(fromVisit[i]->price, 1.5);
        EXPECT_EQ(fromVisit[i]->estimatedBalance, 0);
    }
    EXPECT_EQ(fromVisit[1]->product, cola);
    EXPECT_EQ(fromVisit[0]->product, nullptr);
    EXPECT_NE(fromVisit[0]->uuid, fromVisit[1]->uuid);
}

TEST(PickOrderEditingTest, DayOrdersOfTheListedPointsOfSale)
{
    // The orders get the ids 50 to 53. Asking for points of sale 3 and 7 gives 50, 51 and 53, in
    // the order of the day's list and not of the ids asked for, and both orders of point of sale 3
    // are included.
    std::vector<pick_orders::PickOrder> day(4);
    const int posIds[] = {7, 3, 9, 3};
    for (int i = 0; i < 4; ++i) {
        day[i].set_id(50 + i);
        day[i].set_point_of_sale_id(posIds[i]);
    }
    EXPECT_EQ(pickOrderIdsOfPointsOfSale(day, {3, 7}), (std::vector<int>{50, 51, 53}));
    EXPECT_TRUE(pickOrderIdsOfPointsOfSale(day, {}).empty());
    EXPECT_TRUE(pickOrderIdsOfPointsOfSale({}, {3}).empty());
}

} // namespace OLP_TEST_FILE
