// The texts of a product's placement rows: the cells of a row, the change buttons and the
// titles of "Apply to POS`s".
#include <gtest/gtest.h>

#include "models/UIPos.h"
#include "models/UIProduct.h"
#include "models/UIWarehouse.h"
#include "pages/products/PlacementRowTexts.h"
#include "support/ProductsFixtures.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Each case builds one row and checks all of its texts. Price 1.5 and position A1 are the same in
// every row, so a differing text comes from the point of sale's type, the SKU or the SKU held.
TEST(PlacementRowTexts, CellsOfARow)
{
    auto product = std::make_shared<UIProduct>(QStringLiteral("P1"), QStringLiteral("Cola"));
    // Both are SKU 10. Only the second has a price of its own, 175 cents, which shows as $1.75
    // where the SKU's price is used.
    auto each = std::make_shared<products::ProductSku>(skuMessage(10, "Each", 1));
    auto priced = std::make_shared<products::ProductSku>(skuMessage(10, "Each", 1, {}, true, 175));
    struct Case {
        const char* name;
        std::shared_ptr<UIPos> pos;
        ProductSkuPtr sku;
        // The SKU the place holds now, against the row's SKU 10: 11 is another one, while 10, 0
        // and no value all count as no other SKU.
        std::optional<int> currentSkuId;
        const char* location;
        const char* type;
        const char* position;
        const char* price;
        bool otherSku;
    };
    const Case cases[] = {
        {"vending", placedPos(40, "VM-1", PosType::vending, "Lobby"), each, 10, "Lobby", "Vending", "A1", "$1.50", false},
        {"no location, another SKU held", placedPos(41, "VM-2", PosType::nonRevenue), each, 11, "Unknown Location", "Non Revenue", "A1", "$1.50", true},
        {"nothing held counts as no other SKU", placedPos(42, "VM-3", PosType::vending), each, 0, "Unknown Location", "Vending", "A1", "$1.50", false},
        {"micromarket shows the SKU id", placedPos(43, "MM-1", PosType::micromarket), each, std::nullopt, "Unknown Location", "Micromarket", "10", "$1.50", false},
        {"delivery takes the SKU's price", placedPos(44, "DL-1", PosType::delivery), priced, std::nullopt, "Unknown Location", "Delivery", "A1", "$1.75", false},
        {"vending keeps the placement's price", placedPos(45, "VM-5", PosType::vending), priced, std::nullopt, "Unknown Location", "Vending", "A1", "$1.50", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The product is shared by all the cases, so its SKU list is set anew for each row;
        // otherwise the priced SKU could carry over into a case that expects $1.50.
        product->skus = {c.sku};
        // For the micromarket the SKU id 10 replaces A1, and for delivery the SKU's $1.75 replaces
        // the row's $1.50. Vending with the same priced SKU stays at $1.50.
        UIInventoryProduct row(product, c.pos, nullptr, 0, 1.5, c.pos->skuLocationId, 10, QStringLiteral("A1"), 5, 4, 2, 3, c.currentSkuId);
        EXPECT_EQ(placementtexts::locationTitle(row), QString::fromUtf8(c.location));
        EXPECT_EQ(placementtexts::posTypeTitle(row), QString::fromUtf8(c.type));
        EXPECT_EQ(placementtexts::positionText(row), QString::fromUtf8(c.position));
        EXPECT_EQ(placementtexts::priceText(row), QString::fromUtf8(c.price));
        EXPECT_EQ(placementtexts::holdsOtherSku(row), c.otherSku);
        EXPECT_EQ(placementtexts::applyLine(row), c.pos->code);
    }
    // Without a point of sale the line falls back to the warehouse's code, and with neither it is
    // empty rather than an error.
    UIInventoryProduct atWarehouse;
    atWarehouse.warehouse = std::make_shared<UIWarehouse>();
    atWarehouse.warehouse->code = QStringLiteral("WH-1");
    EXPECT_EQ(placementtexts::applyLine(atWarehouse), QStringLiteral("WH-1"));
    EXPECT_EQ(placementtexts::applyLine(UIInventoryProduct()), QString());
}

TEST(PlacementRowTexts, ChangeButtonsAndApplyTitles)
{
    auto product = std::make_shared<UIProduct>(QStringLiteral("P1"), QStringLiteral("Cola"));
    auto caseSku = std::make_shared<products::ProductSku>(skuMessage(11, "Case", 24));
    // The pair behind the product titles: the product gives "Cola", the SKU gives "Case" and its
    // 24 units.
    const NewInventoryProductData data{product, caseSku};
    // Without a value the button keeps only its label; the price label ends in a space and the
    // product label does not.
    EXPECT_EQ(placementtexts::newPriceButtonText(std::nullopt), QStringLiteral("New Price: "));
    EXPECT_EQ(placementtexts::newPriceButtonText(1.25), QStringLiteral("New Price: $1.25"));
    EXPECT_EQ(placementtexts::newProductButtonText(std::nullopt), QStringLiteral("New Product:"));
    EXPECT_EQ(placementtexts::newProductButtonText(data), QStringLiteral("New Product: Cola (Case - 24)"));
    // The page type decides which argument is read: the price for CHANGEPRICE, the product data
    // for CHANGEPRODUCT. The one not used is left without a value.
    EXPECT_EQ(placementtexts::applyTitle(InventoryPageType::CHANGEPRICE, 2.5, std::nullopt, false), QStringLiteral("New Price: $2.50"));
    // The last argument chooses the form: true adds the unit count in brackets, false gives just
    // the product and SKU names.
    EXPECT_EQ(placementtexts::applyTitle(InventoryPageType::CHANGEPRODUCT, std::nullopt, data, true), QStringLiteral("Cola (Case - 24)"));
    EXPECT_EQ(placementtexts::applyTitle(InventoryPageType::CHANGEPRODUCT, std::nullopt, data, false), QStringLiteral("Cola Case"));
}

} // namespace OLP_TEST_FILE
