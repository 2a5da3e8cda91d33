// The purchasing rules: cost texts to cents, the default and recommended line costs, the
// checks of vendors, documents and lines with their texts, the vendor and warehouse
// searches, and the reading of receipt and order lines (unknown SKUs kept, distributor
// lines titled).
#include <gtest/gtest.h>

#include "blocs/vendors/VendorRules.h"
#include "models/UIProduct.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::vendorrules;

namespace {

std::shared_ptr<UIVendor> vendor(int id, const char* title)
{
    auto v = std::make_shared<UIVendor>();
    v->id = id;
    v->title = QString::fromUtf8(title);
    return v;
}

// The warehouse id is ten times the location id (location 1 has warehouse 10), so a mix-up of the
// two ids would show in the last check of the search test.
Shared<locations::Location> location(int skuLocationId, const char* kind, const char* code, const char* description)
{
    auto l = std::make_shared<locations::Location>();
    l->set_sku_location_id(skuLocationId);
    l->set_kind(kind);
    l->mutable_warehouse()->set_id(skuLocationId * 10);
    l->mutable_warehouse()->set_code(code);
    l->mutable_warehouse()->set_description(description);
    return l;
}

// Makes a product with exactly one SKU. Code and title follow from the product id (1 gives "C1"
// and "Product 1"), while the SKU id is passed separately so that the two ids can differ.
std::shared_ptr<UIProduct> product(int id, int skuId, int factor)
{
    auto p = std::make_shared<UIProduct>(QStringLiteral("C%1").arg(id), QStringLiteral("Product %1").arg(id));
    p->id = id;
    auto sku = std::make_shared<products::ProductSku>();
    sku->set_id(skuId);
    sku->set_conversion_factor(factor);
    p->skus.push_back(sku);
    return p;
}

} // namespace

TEST(VendorRules, CostTextsBecomeCentsAndAThirdDecimalIsRefusedNotRounded)
{
    struct Case {
        const char* text;
        std::optional<int> cents;
    };
    // A comma works as the decimal point and surrounding blanks are ignored. 0.125 would be 12.5
    // cents and 1.005 would be 100.5, so neither has a whole number of cents. 1e12 would need
    // 10^14 cents, more than a 32-bit int holds. A negative text is still read (-1 gives -100),
    // because refusing negative costs is left to lineErrors.
    const Case cases[] = {{"12.34", 1234}, {"12,34", 1234}, {"0.125", std::nullopt}, {"-1", -100}, {"1.005", std::nullopt}, {" 2 ", 200},
                          {"abc", std::nullopt}, {"", std::nullopt}, {"inf", std::nullopt}, {"nan", std::nullopt},
                          {"1e12", std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(costTextToCents(QString::fromUtf8(c.text)), c.cents) << c.text;
    // Zero and negative quantities are read as numbers, and only a fraction is refused here;
    // lineErrors judges the sign later.
    EXPECT_EQ(quantityText("0"), 0);
    EXPECT_EQ(quantityText("-3"), -3);
    EXPECT_EQ(quantityText("2.5"), std::nullopt);
}

TEST(VendorRules, LineCostsFromTheProductAndTheLastReceipts)
{
    // The price of one unit times the SKU's conversion factor, in cents: 1.25 x 12 = 15.00, so
    // 1500.
    EXPECT_EQ(defaultLineCost(1.25, 12), 1500);
    EXPECT_EQ(defaultLineCost(1.25, std::nullopt), 125) << "no SKU counts factor 1";
    // In binary floating point 0.29 * 100 is slightly below 29, so plain multiplying and cutting
    // off would give 28.
    EXPECT_EQ(defaultLineCost(0.29, 1), 29) << "exact on the decimal digits";
    // 0.333 x 3 = 0.999, which is 99.9 cents; the fraction is cut off and not rounded up to 100.
    EXPECT_EQ(recommendationLineCost(0.333, 3), 99) << "99.9 cents are written as 99";
    EXPECT_EQ(recommendationLineCost(0.29, 1), 29);
    // Both entries carry SKU 7 with different costs, so the result shows which one is taken.
    std::vector<vendors::LastReceiptCost> costs(2);
    costs[0].set_sku_id(7);
    costs[0].set_cost(275);
    costs[1].set_sku_id(7);
    costs[1].set_cost(300);
    EXPECT_EQ(lastReceiptCost(costs, 7), 275) << "the first entry of the SKU";
    // No entry gives no value instead of 0, so a caller can tell a missing cost from a free one
    // and fall back to the default cost.
    EXPECT_EQ(lastReceiptCost(costs, 8), std::nullopt);
}

TEST(VendorRules, VendorDocumentAndLineChecksWithTheirTexts)
{
    UIVendor fresh;
    // Both errors are reported together, the code before the title.
    EXPECT_EQ(vendorErrors(fresh), (std::vector<EditingVendorError>{EditingVendorError::emptyCode, EditingVendorError::emptyTitle}));
    fresh.code = QStringLiteral(" ");
    fresh.title = QStringLiteral("Acme");
    EXPECT_TRUE(vendorErrors(fresh).empty()) << "a blank counts as present";
    EXPECT_EQ(vendorErrorText(EditingVendorError::emptyCode), QStringLiteral("Code must not be empty"));

    UIPurchaseOrder order;
    EXPECT_EQ(documentErrors(order, false, std::nullopt, false),
              (std::vector<OrderDocumentErrors>{OrderDocumentErrors::noVendor, OrderDocumentErrors::noDate}));
    // The last argument turns on the check for lines: the same empty order now also gets noItems,
    // ahead of the other errors.
    EXPECT_EQ(documentErrors(order, false, std::nullopt, true),
              (std::vector<OrderDocumentErrors>{OrderDocumentErrors::noItems, OrderDocumentErrors::noVendor, OrderDocumentErrors::noDate}));
    UIReceipt receipt;
    receipt.vendor = vendor(1, "V");
    receipt.orderDate = QStringLiteral("2026-12-01");
    // With a vendor and a date set, the missing location is all that is left, and it is reported
    // because the second argument is true. The order above passed false there and got no
    // noLocation.
    EXPECT_EQ(documentErrors(receipt, true, std::nullopt, false), (std::vector<OrderDocumentErrors>{OrderDocumentErrors::noLocation}));
    // The receipt has no lines and the last argument is true, yet there is no error: noItems holds
    // for the order above but not for a receipt.
    EXPECT_TRUE(documentErrors(receipt, true, 5, true).empty());
    EXPECT_EQ(documentErrorText(OrderDocumentErrors::noVendor), QStringLiteral("Select Vendor"));
    EXPECT_EQ(documentErrorText(OrderDocumentErrors::noDate), QStringLiteral("Select Order Date"));

    struct Case {
        // Optional, because a missing number and a zero are judged differently: 0 is accepted for
        // both quantity and cost, no value is not.
        std::optional<int> qty;
        std::optional<int> cost;
        bool product;
        std::vector<OrderDocumentItemErrors> errors;
    };
    using E = OrderDocumentItemErrors;
    // A missing and a negative quantity share noQuantity, while the cost has one error for each of
    // the two. The last row fixes the order in which errors are listed: quantity, cost, product.
    const Case cases[] = {
        {0, 0, true, {}},
        {std::nullopt, 100, true, {E::noQuantity}},
        {-1, 100, true, {E::noQuantity}},
        {1, std::nullopt, true, {E::noCost}},
        {1, -200, true, {E::negativeCost}},
        {1, 100, false, {E::noProduct}},
        {std::nullopt, std::nullopt, false, {E::noQuantity, E::noCost, E::noProduct}},
    };
    for (const auto& c : cases) {
        UIReceiptItem line;
        line.qty = c.qty;
        line.cost = c.cost;
        // Product and SKU are set together, since a line lacking either one gets noProduct.
        if (c.product) {
            line.product = product(1, 11, 1);
            line.sku = *line.product->skus.front();
        }
        // -99 stands in for a missing number in the failure text only; no row uses it as a real
        // value.
        EXPECT_EQ(lineErrors(line), c.errors) << line.qty.value_or(-99) << " " << line.cost.value_or(-99);
    }
    // Quantity and cost are left as a fresh line has them, and these pass the checks, so noProduct
    // is the only error.
    UIReceiptItem productWithoutSku;
    productWithoutSku.product = product(1, 11, 1);
    EXPECT_EQ(lineErrors(productWithoutSku), (std::vector<E>{E::noProduct})) << "a product needs its SKU";
    EXPECT_EQ(lineErrorText(E::negativeCost), QStringLiteral("Cannot be Negative"));
    EXPECT_EQ(lineErrorText(E::noQuantity), QStringLiteral("Input Quantity"));
}

TEST(VendorRules, VendorAndWarehouseSearches)
{
    const UIVendorPtrList vendors{vendor(1, "Frito Lay"), vendor(2, "Pepsi"), vendor(3, "Lay's")};
    EXPECT_EQ(filterVendors(vendors, "  ")->size(), 3u) << "a blank text keeps all";
    // Case is ignored and the text may stand anywhere in the title, so "Frito Lay" and "Lay's"
    // both match; they keep the order of the list, which puts "Lay's" at index 1.
    ASSERT_EQ(filterVendors(vendors, "LAY")->size(), 2u);
    EXPECT_EQ(*(*filterVendors(vendors, "LAY"))[1]->title, QStringLiteral("Lay's"));
    // Only "Frito Lay" has a blank right before "lay"; "Lay's" starts with the word and drops out.
    EXPECT_TRUE(filterVendors(vendors, " lay")->size() == 1u) << "the text is not trimmed when it is used";
    // No list at all stays no list, which keeps "not loaded" apart from "nothing found".
    EXPECT_FALSE(filterVendors(std::nullopt, "x"));

    IdMap<vendors::Vendor> cache;
    vendors::Vendor shown;
    shown.set_id(1);
    shown.set_title("Shown");
    // A copy of the shown vendor that differs only in id and type, so the type alone decides that
    // it is left out.
    vendors::Vendor hidden = shown;
    hidden.set_id(2);
    hidden.set_vendor_type("C");
    cache.insert(1, std::make_shared<vendors::Vendor>(shown));
    cache.insert(2, std::make_shared<vendors::Vendor>(hidden));
    ASSERT_EQ(vendorList(cache).size(), 1u) << "vendors of type \"C\" are hidden";

    IdMap<locations::Location> locations;
    // The kind is compared without regard to case: "Warehouse" and "warehouse" both count, "pos"
    // does not.
    locations.insert(1, location(1, "Warehouse", "W1", "Main"));
    locations.insert(2, location(2, "pos", "P", "Lobby"));
    locations.insert(3, location(3, "warehouse", "W2", "North Depot"));
    const auto warehouses = warehouseLocations(locations);
    ASSERT_EQ(warehouses.size(), 2u);
    EXPECT_EQ(filterWarehouses(warehouses, "").size(), 2u);
    // The search looks at the description ("North Depot") as well as at the code ("W1" in the next
    // check), in both cases ignoring case.
    ASSERT_EQ(filterWarehouses(warehouses, "depot").size(), 1u);
    EXPECT_EQ(filterWarehouses(warehouses, "w1").front()->sku_location_id(), 1);
}

TEST(VendorRules, ReceiptAndOrderLinesKeepUnknownSkusAndTitleDistributorLines)
{
    // SKU 11 is the only one that can be looked up, so 99 and 77 further down have to take the
    // path for unknown products.
    auto bySku = std::make_shared<OrderedMap<int, std::shared_ptr<UIProduct>>>();
    bySku->insert(11, product(1, 11, 12));
    IdMap<vendors::Product> vendorProducts;
    vendors::Product fuel;
    // This vendor product exists but has an empty title, which is the case that is shown as "Fuel
    // Charge".
    fuel.set_id(50);
    fuel.set_title("");
    vendors::Product chips;
    chips.set_id(51);
    chips.set_title("Chips 1oz");
    vendorProducts.insert(50, std::make_shared<vendors::Product>(fuel));
    vendorProducts.insert(51, std::make_shared<vendors::Product>(chips));
    ReceiptLineContext context;
    context.productsBySku = bySku;
    // The context gets the address of the map, so the map has to outlive every receiptLine call
    // made with it.
    context.vendorProducts = &vendorProducts;

    struct Case {
        int skuId;
        std::optional<int> vendorProductId;
        int cost;
        OrderDocumentItemType type;
        const char* title;
        bool charge;
    };
    using T = OrderDocumentItemType;
    // A SKU id other than 0 gives a ReceiptItem, 0 gives a distributor line. Among those without a
    // vendor product the cost decides: -250 becomes a "Discount", 90 becomes "N/A". With a vendor
    // product its title is used, or "Fuel Charge" if that is empty. Only the discount and the fuel
    // charge count as special lines.
    const Case cases[] = {
        {11, std::nullopt, 150, T::ReceiptItem, "Product 1", false},
        {99, std::nullopt, 150, T::ReceiptItem, "Unknown", false},
        {0, std::nullopt, -250, T::DazevaReceiptItem, "Discount", true},
        {0, 50, 400, T::DazevaReceiptItem, "Fuel Charge", true},
        {0, 51, 90, T::DazevaReceiptItem, "Chips 1oz", false},
        {0, std::nullopt, 90, T::DazevaReceiptItem, "N/A", false},
    };
    for (const auto& c : cases) {
        vendors::ReceiptItem item;
        item.set_sku_id(c.skuId);
        item.set_cost(c.cost);
        // mutable_vendor_product_id creates the field when it is called, so it must not be touched
        // in rows without an id; they would then carry a vendor product id of 0.
        if (c.vendorProductId)
            item.mutable_vendor_product_id()->set_value(*c.vendorProductId);
        const auto line = receiptLine(item, context);
        ASSERT_TRUE(line);
        EXPECT_EQ(line->getType(), c.type) << c.title;
        if (c.type == T::ReceiptItem) {
            EXPECT_EQ(line->product->title, QString::fromUtf8(c.title));
            ASSERT_TRUE(line->sku);
            EXPECT_EQ(line->sku->id(), c.skuId) << "the SKU id is kept for the save";
            // The title "Unknown" is only for display; of the two receipt item rows, just the one
            // with SKU 99 counts as unknown.
            EXPECT_EQ(isUnknownProductLine(*line), c.skuId == 99);
            EXPECT_EQ(line->toString().isEmpty(), false);
        } else {
            const auto& d = static_cast<const UIDazevaReceiptItem&>(*line);
            EXPECT_EQ(d.vendorProduct->title, QString::fromUtf8(c.title));
            EXPECT_EQ(d.isSpecialLine, c.charge) << c.title;
        }
    }

    vendors::PurchaseOrderItem unknown;
    unknown.set_sku_id(77);
    unknown.set_qty(3);
    const auto line = purchaseOrderLine(unknown, bySku);
    EXPECT_EQ(line->product->code, QStringLiteral("0000"));
    EXPECT_EQ(line->product->title, QStringLiteral("Unknown"));
    ASSERT_TRUE(line->sku);
    EXPECT_EQ(static_cast<const UIPurchaseOrderItem&>(*line).toGrpc().sku_id(), 77) << "a save writes the SKU back unchanged";
}

} // namespace OLP_TEST_FILE
