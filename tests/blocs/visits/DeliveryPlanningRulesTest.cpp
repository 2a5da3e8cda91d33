// Planning a delivery: source lines, the edited copy, the merge, the checks and the items
// page's search and total.
#include <gtest/gtest.h>

#include "blocs/visits/DeliveryPlanningRules.h"
#include "models/UIPos.h"
#include "models/UIProduct.h"
#include "models/UIRoute.h"
#include "models/Uuids.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

const QString kUuidA = QStringLiteral("00000000-0000-4000-8000-00000000000a");
const QString kUuidB = QStringLiteral("00000000-0000-4000-8000-00000000000b");

// Zebra: SKU 11 with a price of its own (199), SKU 12 without (12 units at 150 each);
// apple: SKU 21 without a price; its image is 5.
struct Catalogue {
    ProductsBySkuId productsBySkuId;
    ProductImagesById imagesById;
    PlannedLineLookups lookups() const { return {&productsBySkuId, &imagesById}; }

    Catalogue()
    {
        auto zebra = std::make_shared<products::Product>();
        zebra->set_id(1);
        zebra->set_title("Zebra");
        zebra->set_code("XAB1");
        zebra->set_price(150);
        auto* own = zebra->add_skus();
        own->set_id(11);
        own->set_unit_of_measure("Case");
        own->set_conversion_factor(24);
        own->mutable_price()->set_value(199);
        auto* plain = zebra->add_skus();
        plain->set_id(12);
        plain->set_conversion_factor(12);
        auto apple = std::make_shared<products::Product>();
        apple->set_id(2);
        apple->set_title("apple");
        apple->set_code("AP");
        apple->set_product_image_id(5);
        apple->add_skus()->set_id(21);
        productsBySkuId.insert(11, zebra);
        productsBySkuId.insert(12, zebra);
        productsBySkuId.insert(21, apple);
        // SKU 99 points at a product that does not list it.
        productsBySkuId.insert(99, apple);
        auto image = std::make_shared<products::ProductImage>();
        image->set_id(5);
        image->set_url("https://img");
        imagesById.insert(5, image);
    }
};

UIVisitItem plannedLine(const QString& uuid, int sku, int quantity, int price)
{
    UIVisitItem line;
    line.uuid = uuid;
    line.skuId = sku;
    line.addActual = quantity;
    line.price = price;
    return line;
}

std::vector<std::tuple<QString, int, std::optional<int>, QString>> summary(const std::vector<UIVisitItem>& lines)
{
    std::vector<std::tuple<QString, int, std::optional<int>, QString>> out;
    for (const auto& l : lines)
        out.emplace_back(l.uuid.value_or(QString()), l.price, l.addActual, l.position);
    return out;
}

} // namespace

TEST(DeliverySourceLinesTest, EachSourceTakesItsOwnFigures)
{
    const Catalogue c;
    // apple first in every source: the standing order and the last visit sort by title,
    // Zebra (upper case) before apple; the other two keep the backend's order.
    delivery::DeliveryOrder pending;
    pending.set_uuid("order-1");
    for (auto [uuid, sku, amount, price] :
         {std::tuple{"p-apple", 21, 2, 40}, std::tuple{"p-own", 11, 3, 100}, std::tuple{"p-gone", 7, 1, 5}}) {
        auto* item = pending.add_items();
        item->set_uuid(uuid);
        item->set_sku_id(sku);
        item->set_amount(amount);
        item->set_price(price);
    }
    EXPECT_EQ(summary(plannedLinesOfPendingOrder(pending, c.lookups())),
              (decltype(summary({})){{"p-apple", 40, 2, "21"}, {"p-own", 199, 3, "11"}}));

    pick_orders::PickOrder day;
    for (auto [uuid, sku, amount, price, position] :
         {std::tuple{kUuidA, 21, 4, 60, "B2"}, std::tuple{kUuidB, 11, 5, 100, "A1"}, std::tuple{QString(), 12, 6, -1, "C3"}}) {
        auto* item = day.add_items();
        *item->mutable_uuid() = uuidMessage<pick_orders::UUID>(uuid);
        item->set_sku_id(sku);
        item->set_amount(amount);
        if (price >= 0)
            item->mutable_price()->set_value(price);
        item->set_position(position);
    }
    const auto dayLines = plannedLinesOfDayPickOrder(day, c.lookups());
    ASSERT_EQ(dayLines.size(), 3u);
    EXPECT_EQ(summary(dayLines)[0], std::make_tuple(kUuidA, 60, std::optional<int>(4), QStringLiteral("B2")));
    EXPECT_EQ(summary(dayLines)[1], std::make_tuple(kUuidB, 199, std::optional<int>(5), QStringLiteral("A1")));
    EXPECT_EQ(dayLines[2].price, 0); // no price on the line and none on the SKU
    EXPECT_EQ(dayLines[2].uuid->size(), 36);

    const auto standing = plannedLinesOfStandingOrder(day, c.lookups());
    ASSERT_EQ(standing.size(), 3u);
    EXPECT_EQ(standing[0].product->title(), "Zebra");
    EXPECT_EQ(standing[0].price, 100); // the line's price, not the SKU's
    EXPECT_EQ(standing[1].product->title(), "Zebra");
    EXPECT_EQ(standing[2].uuid, kUuidA);
    EXPECT_EQ(standing[2].price, 60);
    ASSERT_NE(standing[2].productImage, nullptr);
    EXPECT_EQ(standing[2].productImage->url(), "https://img");
    EXPECT_EQ(standing[0].productImage, nullptr);

    visits::Visit last;
    for (auto [sku, sold, price, withUuid] : {std::tuple{21, 7, 45, true}, std::tuple{99, 1, 1, true}, std::tuple{11, 8, 100, false}}) {
        auto* item = last.add_items();
        item->set_sku_id(sku);
        item->set_qty_sold(sold);
        item->set_add_actual(1000); // not the quantity of a last order
        item->mutable_price()->set_value(price);
        item->set_position("Z" + std::to_string(sku));
        if (withUuid)
            *item->mutable_uuid() = uuidMessage<visits::UUID>(kUuidB);
    }
    const auto lastLines = plannedLinesOfLastVisit(last, c.lookups());
    ASSERT_EQ(lastLines.size(), 2u); // SKU 99 is not listed by its product
    EXPECT_EQ(lastLines[0].skuId, 11);
    EXPECT_EQ(lastLines[0].addActual, 8);
    EXPECT_EQ(lastLines[0].price, 100);
    EXPECT_EQ(lastLines[0].position, QStringLiteral("Z11"));
    EXPECT_NE(lastLines[0].uuid, kUuidB);
    EXPECT_EQ(lastLines[1].uuid, kUuidB);
    EXPECT_EQ(lastLines[1].addActual, 7);

    EXPECT_TRUE(plannedLinesOfDayPickOrder(day, PlannedLineLookups{}).empty()); // no cache: nothing to show
}

TEST(DeliverySourceLinesTest, OnlyAPendingOrderWithAUuidCounts)
{
    struct Case {
        const char* uuid;
        const char* status;
        bool pending;
    };
    const Case cases[] = {{"u", "pending", true}, {"u", "PeNdInG", true}, {"u", "", false},
                          {"u", "Discarded", false}, {"", "pending", false}, {"u", "pending ", false}};
    for (const Case& c : cases) {
        delivery::DeliveryOrder order;
        order.set_uuid(c.uuid);
        order.set_status(c.status);
        EXPECT_EQ(isPendingDeliveryOrder(order), c.pending) << c.uuid << "/" << c.status;
    }
}

TEST(PlannedLineDraftTest, TypedQuantityAndPrice)
{
    const std::pair<QString, std::optional<int>> quantities[] = {
        {"7", 7}, {"0", 0}, {"-2", -2}, {" 12 ", 12}, {"+3", 3}, {"1.5", std::nullopt}, {"", std::nullopt},
        {"abc", std::nullopt}, {"99999999999", std::nullopt}};
    for (const auto& [text, expected] : quantities)
        EXPECT_EQ(plannedQuantityOfText(text), expected) << text.toStdString();

    const std::pair<QString, std::optional<int>> prices[] = {
        {"12.3", 1230}, {"2.5", 250}, {"19.99", 1999}, {"1.115", std::nullopt}, {"0.005", std::nullopt}, {"-1.005", std::nullopt}, {"0", 0},
        {".5", 50}, {"", std::nullopt}, {"abc", std::nullopt}, {"1,5", 150}, {"inf", std::nullopt},
        {"1e3", std::nullopt}, {"99999999", std::nullopt}};
    for (const auto& [text, expected] : prices)
        EXPECT_EQ(plannedPriceOfText(text), expected) << text.toStdString();
}

TEST(PlannedLineDraftTest, PickingASkuSetsProductPositionAndPrice)
{
    const Catalogue c;
    UIProduct zebra = UIProduct::fromGrpc(*c.productsBySkuId.at(11));
    products::ProductImage image;
    image.set_id(9);
    zebra.image = image;

    PlannedLineDraft draft = PlannedLineDraft::empty();
    EXPECT_EQ(draft.price, 0);
    EXPECT_FALSE(draft.quantity);
    EXPECT_EQ(draft.line.product, nullptr);
    EXPECT_EQ(draft.line.uuid->size(), 36);

    changePlannedLineProduct(draft, zebra, c.productsBySkuId.at(11)->skus(0));
    EXPECT_EQ(draft.price, 199);
    EXPECT_EQ(draft.line.skuId, 11);
    EXPECT_EQ(draft.line.position, QStringLiteral("11"));
    ASSERT_NE(draft.line.product, nullptr);
    EXPECT_EQ(draft.line.product->title(), "Zebra");
    ASSERT_NE(draft.line.productImage, nullptr);
    EXPECT_EQ(draft.line.productImage->id(), 9);

    changePlannedLineProduct(draft, zebra, c.productsBySkuId.at(12)->skus(1));
    EXPECT_EQ(draft.price, 1800); // 12 × 150 cents
    EXPECT_EQ(draft.line.position, QStringLiteral("12"));
}

TEST(PlannedLineMergeTest, ChecksAndMergesFromATable)
{
    const Catalogue c;
    const auto zebra = c.productsBySkuId.at(11);
    using E = DeliveryErrors;
    struct Case {
        const char* name;
        QString uuid; // "" for a new line
        int sku;
        std::optional<int> quantity;
        std::optional<int> price;
        bool withProduct;
        DeliveryErrorList errors;
        // The lines' (uuid, quantity, price) after the merge when the checks pass.
        std::vector<std::tuple<QString, int, int>> after;
    };
    // The delivery holds a: SKU 11, 5 at 199; b: SKU 21, 2 at 40.
    const Case cases[] = {
        {"new SKU appended", "", 12, 4, 1800, true, {}, {{kUuidA, 5, 199}, {kUuidB, 2, 40}, {"new", 4, 1800}}},
        {"quantity 0 accepted", "", 12, 0, 1800, true, {}, {{kUuidA, 5, 199}, {kUuidB, 2, 40}, {"new", 0, 1800}}},
        {"same SKU same price replaces the quantity", "", 11, 3, 199, true, {}, {{kUuidA, 3, 199}, {kUuidB, 2, 40}}},
        {"same SKU other price", "", 11, 3, 250, true, {E::alreadyHasItem}, {}},
        {"negative quantity", "", 12, -1, 100, true, {E::noQuantity}, {}},
        {"nothing filled", "", 0, std::nullopt, 0, false, {E::noQuantity, E::noProduct}, {}},
        {"no price", "", 12, 1, std::nullopt, true, {E::noPrice}, {}},
        {"editing a line does not clash with itself", kUuidA, 11, 9, 250, true, {}, {{kUuidA, 9, 250}, {kUuidB, 2, 40}}},
        {"editing a line into a SKU held at another price", kUuidB, 11, 1, 40, true, {E::alreadyHasItem}, {}},
        {"editing a line into a SKU held at its price", kUuidB, 11, 1, 199, true, {}, {{kUuidA, 1, 199}, {kUuidB, 1, 199}}},
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.name);
        std::vector<UIVisitItem> items = {plannedLine(kUuidA, 11, 5, 199), plannedLine(kUuidB, 21, 2, 40)};
        PlannedLineDraft draft = cs.uuid.isEmpty() ? PlannedLineDraft::empty() : PlannedLineDraft::of(items[cs.uuid == kUuidA ? 0 : 1]);
        draft.line.skuId = cs.sku ? std::optional<int>(cs.sku) : std::nullopt;
        draft.line.product = cs.withProduct ? zebra : nullptr;
        draft.quantity = cs.quantity;
        draft.price = cs.price;
        // Until it is merged, the delivery's own line is untouched by the copy.
        EXPECT_EQ(items[0].addActual, 5);
        EXPECT_EQ(items[1].price, 40);

        const DeliveryErrorList errors = plannedLineErrors(draft, items);
        EXPECT_EQ(errors, cs.errors);
        if (!errors.empty())
            continue;
        mergePlannedLine(items, draft);
        ASSERT_EQ(items.size(), cs.after.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            const auto& [uuid, quantity, price] = cs.after[i];
            EXPECT_EQ(items[i].uuid, uuid == "new" ? draft.line.uuid : std::optional<QString>(uuid)) << i;
            EXPECT_EQ(items[i].addActual, quantity) << i;
            EXPECT_EQ(items[i].price, price) << i;
        }
    }
}

TEST(PlannedLineMergeTest, PlusAndMinus)
{
    std::vector<UIVisitItem> items = {plannedLine(kUuidA, 11, 0, 199), plannedLine(kUuidB, 21, 2, 40)};
    EXPECT_FALSE(stepPlannedLineQuantity(items, items[0], -1)); // 0 stays 0
    EXPECT_EQ(items[0].addActual, 0);
    EXPECT_TRUE(stepPlannedLineQuantity(items, items[1], -1));
    EXPECT_EQ(items[1].addActual, 1);
    for (int i = 0; i < 1000; ++i)
        ASSERT_TRUE(stepPlannedLineQuantity(items, items[0], +1));
    EXPECT_EQ(items[0].addActual, 1000); // no upper bound
    EXPECT_EQ(items[1].addActual, 1);
}

TEST(PlannedDeliveryChecksTest, ValidationsAppendInOrder)
{
    PlannedDelivery planned;
    DeliveryErrorList errors;
    using E = DeliveryErrors;
    EXPECT_FALSE(appendPickOrderInfoErrors(planned, errors));
    EXPECT_EQ(errors, (DeliveryErrorList{E::noDate, E::noRoute, E::noPos}));

    errors.clear();
    EXPECT_FALSE(appendPlannedDeliveryErrors(planned, errors));
    EXPECT_FALSE(appendPlannedDeliveryErrors(planned, errors)); // twice: every error twice
    EXPECT_EQ(errors, (DeliveryErrorList{E::noDate, E::noItems, E::noRoute, E::noPos, E::noDate, E::noItems, E::noRoute,
                                         E::noPos}));
    removeDeliveryError(errors, E::noDate);
    EXPECT_EQ(errors, (DeliveryErrorList{E::noItems, E::noRoute, E::noPos, E::noItems, E::noRoute, E::noPos}));

    planned.date = QDateTime(QDate(2025, 1, 12), QTime(9, 0));
    planned.route = std::make_shared<UIRoute>();
    planned.pos = std::make_shared<UIPos>();
    DeliveryErrorList kept{E::noPrice};
    EXPECT_TRUE(appendPickOrderInfoErrors(planned, kept));
    EXPECT_FALSE(appendPlannedDeliveryErrors(planned, kept));
    EXPECT_EQ(kept, (DeliveryErrorList{E::noPrice, E::noItems})); // earlier errors are kept
    planned.items.push_back(plannedLine(kUuidA, 11, 1, 1));
    EXPECT_TRUE(appendPlannedDeliveryErrors(planned, kept));
}

TEST(PlannedItemsPageTest, SearchSortAndTotal)
{
    const Catalogue c;
    std::vector<UIVisitItem> items = {plannedLine(kUuidA, 21, 3, 125), plannedLine(kUuidB, 11, 2, 50)};
    items[0].product = c.productsBySkuId.at(21); // apple
    items[1].product = c.productsBySkuId.at(11); // Zebra, code XAB1

    auto shown = shownPlannedLines(items, QStringLiteral("   "));
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], &items[0]); // a blank search keeps the stored order
    EXPECT_EQ(plannedLinesTotalText(shown), QStringLiteral("$4.75"));

    shown = shownPlannedLines(items, QStringLiteral("ab"));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], &items[1]); // by code
    EXPECT_EQ(plannedLinesTotalText(shown), QStringLiteral("$1.00"));

    shown = shownPlannedLines(items, QStringLiteral("A"));
    ASSERT_EQ(shown.size(), 2u); // "apple" and "Zebra": both lower-cased
    EXPECT_EQ(shown[0], &items[1]); // Zebra before apple
    EXPECT_EQ(shownPlannedLines(items, QStringLiteral("a b")).size(), 0u); // the blank is kept

    EXPECT_EQ(plannedLinesTotalText({}), QStringLiteral("$0"));
    EXPECT_EQ(plannedLineSkuText(items[1]), QStringLiteral("(Case - 24)"));
    EXPECT_EQ(plannedLineSkuText(items[0]), QStringLiteral("( - 0)"));
    items[0].skuId = 77;
    EXPECT_EQ(plannedLineSkuText(items[0]), QString());
}

} // namespace OLP_TEST_FILE
