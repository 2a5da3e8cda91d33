// The planogram and inventory cells: their states and texts from tables, and a look.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGridLayout>
#include <QTest>

#include "models/UIPos.h"
#include "models/UIProduct.h"
#include "support/WidgetSnapshot.h"
#include "ui/product_card/AppProductCard.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// The SKU id is fixed at 31, the id of the one SKU that product() makes, so an item from here
// finds its SKU unless a test sets another id. The price is in cents: the default 125 is expected
// as $1.25 further down.
locations::InventoryV2 item(int amount, int capacity, int par, int cumVends, int price = 125, double ads = 0)
{
    locations::InventoryV2 i;
    i.set_amount(amount);
    i.set_capacity(capacity);
    i.set_par(par);
    i.set_cum_vends(cumVends);
    i.set_price(price);
    i.set_ads(ads);
    i.set_sku_id(31);
    return i;
}

// Carries a single SKU with the id that item() uses, the unit "case" and a conversion factor of
// 12, which the inventory table expects to see as "case - 12". The active flag is what the
// inactive check depends on.
std::shared_ptr<UIProduct> product(const QString& title, bool active = true)
{
    auto p = std::make_shared<UIProduct>(QStringLiteral("C1"), title);
    p->active = active;
    auto sku = std::make_shared<products::ProductSku>();
    sku->set_id(31);
    sku->set_unit_of_measure("case");
    sku->set_conversion_factor(12);
    p->skus.push_back(sku);
    return p;
}

// Values go in as texts, since the vend count also has to cope with values that are not numbers.
DexRecord dex(std::initializer_list<std::pair<const char*, const char*>> fields)
{
    DexRecord r;
    for (const auto& [k, v] : fields)
        r.insert(QString::fromLatin1(k), QString::fromLatin1(v));
    return r;
}

} // namespace

// The lifetime count wins over the plain one when it reads as a number; otherwise the plain count
// is taken, and 0 when neither can be read. Decimals are cut, not rounded, so 120.7 gives 120, and
// blanks around a number do no harm.
TEST(ProductCellRulesTest, DexVendCounts)
{
    struct Case {
        const char* what;
        DexRecord record;
        int vends;
    };
    const Case cases[] = {
        {"lifetime", dex({{"vends_lifetime", "120"}, {"vends", "7"}}), 120},
        {"no lifetime: the plain count", dex({{"vends", "105"}}), 105},
        {"lifetime not a number", dex({{"vends_lifetime", "n/a"}, {"vends", "9"}}), 9},
        {"neither", dex({{"price", "125"}}), 0},
        {"vends not a number", dex({{"vends", "x"}}), 0},
        {"a number with decimals", dex({{"vends_lifetime", "120.7"}}), 120},
        {"blanks around", dex({{"vends_lifetime", " 42 "}}), 42},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(dexVendCount(c.record), c.vends);
    }
}

// The number on a slot is the amount at the visit less what was sold since, and that is the DEX
// count less cumVends: 105 less 100 is 5 sold, so 8 becomes 3. The correction needs a vending slot
// and a DEX record from after the visit; the food, untyped and before-the-visit rows keep their 8.
TEST(ProductCellRulesTest, PlanogramSlotStates)
{
    struct Case {
        const char* what;
        std::optional<PosType> type;
        locations::InventoryV2 inventory;
        std::optional<DexRecord> dexRecord;
        bool afterVisit;
        QString status;
        // Each switch lights up its own status: "stockout" with the mismatch switch on stays
        // plain, and so does "mismatch" with the stockout switch on. The status is compared
        // without regard to capitals.
        bool stockouts, mismatch;
        // Stands for the card and the number colour together: a row expects both to change or
        // neither.
        bool highlighted;
        QString number;
        // Unset means no caption at all, as for food and for a slot without a type.
        std::optional<QString> caption;
    };
    const auto v = PosType::vending;
    // Sales that do not add up are flagged. 120 less 100 is 20 sold from a capacity of 10: the
    // number stops at 0 and the caption names the 20. 90 less 100 is -10: the number rises to 18
    // and the caption names the -10. With a capacity of 0 the same 20 sold bring the number to 0
    // but raise no flag.
    const Case cases[] = {
        {"plain", v, item(8, 10, 6, 0), std::nullopt, false, "", false, false, false, "8", "Telemetry"},
        {"stockout in capitals", v, item(0, 10, 6, 0), std::nullopt, false, "STOCKOUT", true, false, true, "0", "Telemetry"},
        {"stockout, switch off", v, item(0, 10, 6, 0), std::nullopt, false, "stockout", false, true, false, "0", "Telemetry"},
        {"mismatch, switch on", v, item(3, 10, 6, 0), std::nullopt, false, "Mismatch", false, true, true, "3", "Telemetry"},
        {"mismatch, switch off", v, item(3, 10, 6, 0), std::nullopt, false, "mismatch", true, false, false, "3", "Telemetry"},
        {"sold more than capacity", v, item(8, 10, 6, 100), dex({{"vends_lifetime", "120"}}), true, "", false, false, true, "0",
         "Bad Sales (20)"},
        {"capacity 0", v, item(8, 0, 6, 100), dex({{"vends_lifetime", "120"}}), true, "", false, false, false, "0", "Telemetry"},
        {"DEX before the visit", v, item(8, 10, 6, 100), dex({{"vends_lifetime", "120"}}), false, "", false, false, false, "8",
         "Telemetry"},
        {"plain vends without lifetime", v, item(8, 10, 6, 100), dex({{"vends", "105"}}), true, "", false, false, false, "3",
         "Telemetry"},
        {"vends below cumVends", v, item(8, 10, 6, 100), dex({{"vends_lifetime", "90"}}), true, "", false, false, true, "18",
         "Bad Sales (-10)"},
        {"food", PosType::food, item(8, 10, 6, 100), dex({{"vends_lifetime", "500"}}), true, "", false, false, false, "8",
         std::nullopt},
        {"no type", std::nullopt, item(8, 10, 6, 100), dex({{"vends_lifetime", "500"}}), true, "", false, false, false, "8",
         std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PlanogramSlotInputs in;
        in.posType = c.type;
        // The inputs hold plain pointers into the case, which lives as long as the table. A null
        // itemDex stands for a slot without a DEX record.
        in.inventoryItem = &c.inventory;
        in.itemDex = c.dexRecord ? &*c.dexRecord : nullptr;
        in.remoteDexAfterVisit = c.afterVisit;
        in.status = c.status;
        in.hightlightStockouts = c.stockouts;
        in.hightlightMissmatch = c.mismatch;
        const auto s = planogramSlotState(in);
        // The plain colours are opaque white for the card and opaque black for the number, written
        // as ARGB.
        EXPECT_EQ(s.cardColor, c.highlighted ? kHighlightCard : 0xFFFFFFFFu);
        EXPECT_EQ(s.numberColor, c.highlighted ? kHighlightNumber : 0xFF000000u);
        EXPECT_EQ(s.numberText, c.number);
        EXPECT_EQ(s.caption, c.caption);
        if (c.caption && c.caption->startsWith(QStringLiteral("Bad"))) {
            EXPECT_EQ(s.captionColor, kHighlightNumber);
        }
    }
}

TEST(ProductCellRulesTest, PlanogramLabelsAdsAndPrice)
{
    const auto i = item(5, 12, 9, 0, 125, 0);
    PlanogramSlotInputs in;
    in.inventoryItem = &i;
    // A micromarket slot shows no par, so the item's 9 is missing from its values. The same item
    // on a vending slot shows it between the capacity and the amount. Labels and values pair up by
    // position.
    in.posType = PosType::micromarket;
    auto s = planogramSlotState(in);
    EXPECT_EQ(s.labels, (QStringList{"Max", "Visit"}));
    EXPECT_EQ(s.values, (QStringList{"12", "5"}));
    // An ADS of 0 is written out here, unlike in the inventory cell, which drops it or leaves it
    // blank.
    EXPECT_EQ(s.adsText, QStringLiteral("0.00"));
    EXPECT_EQ(s.priceText, QStringLiteral("$1.25"));
    in.posType = PosType::vending;
    s = planogramSlotState(in);
    EXPECT_EQ(s.labels, (QStringList{"Cap", "Par", "Visit"}));
    EXPECT_EQ(s.values, (QStringList{"12", "9", "5"}));
    // The limit itself does not count as narrow: a cell has to be less than 150 wide.
    EXPECT_TRUE(isNarrowPlanogramCell(149.9));
    EXPECT_FALSE(isNarrowPlanogramCell(150));
    EXPECT_EQ(simpleCurrencyText(123456), QStringLiteral("$1,234.56"));
}

// The type decides which texts a cell gets and also what its amount is: a delivery line shows the
// par, 10, where the other rows show the amount, 4.
TEST(ProductCellRulesTest, InventoryCellTextsByType)
{
    const auto p = product(QStringLiteral("Cola 12 oz"));
    struct Case {
        const char* what;
        std::optional<PosType> type;
        locations::InventoryV2 inventory;
        bool limits, sku;
        std::optional<QString> skuLine;
        std::vector<QStringList> details;
        QString amount;
    };
    // Takes the item by value and hands back the changed copy. The value set here is the one
    // expected after "Min:".
    auto withRestock = [](locations::InventoryV2 i, int min) {
        i.mutable_restock()->set_value(min);
        return i;
    };
    // For a micromarket the limits flag adds the second group of details, with ADS in it when it
    // is not 0. The warehouse row has the flag off and still expects its par, and it keeps the
    // "ADS: " label with nothing behind it.
    const Case cases[] = {
        {"delivery: the par is the number", PosType::delivery, item(4, 20, 10, 0, 125, 1.5), false, true, "case - 12",
         {{"$1.25 SKU: case"}}, "10"},
        {"micromarket with limits", PosType::micromarket, withRestock(item(4, 20, 10, 0, 250, 1.25), 3), true, false,
         std::nullopt, {{"$2.50"}, {"Min: 3", "Max: 20", "ADS: 1.25"}}, "4"},
        {"micromarket, ADS 0 left out", PosType::micromarket, withRestock(item(4, 20, 10, 0, 250, 0), 3), true, false,
         std::nullopt, {{"$2.50"}, {"Min: 3", "Max: 20"}}, "4"},
        {"micromarket without limits", PosType::micromarket, item(4, 20, 10, 0, 250, 0), false, false, std::nullopt,
         {{"$2.50"}}, "4"},
        {"vending with limits", PosType::vending, item(4, 20, 10, 0, 125, 0.5), true, false, std::nullopt,
         {{"Par: 10 Cap: 20", "ADS: 0.50"}}, "4"},
        {"warehouse, ADS 0 shows nothing after it", std::nullopt, item(4, 20, 10, 0, 125, 0), false, true, "case - 12",
         {{"Par: 10", "ADS: "}}, "4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto t = inventoryCellTexts(c.inventory, p.get(), c.limits, c.sku, c.type);
        EXPECT_EQ(t.title, QStringLiteral("Cola 12 oz"));
        EXPECT_EQ(t.skuLine, c.skuLine);
        EXPECT_EQ(t.details, c.details);
        EXPECT_EQ(t.amountText, c.amount);
        EXPECT_FALSE(t.inactive);
    }
    const auto inactive = product(QStringLiteral("Old chips"), false);
    EXPECT_TRUE(inventoryCellTexts(item(1, 1, 1, 0), inactive.get(), false, false, PosType::vending).inactive);
    // An item whose SKU the product lacks shows no SKU line, and a delivery line with the price only.
    auto other = item(1, 1, 1, 0);
    // 99 matches no SKU of the product, whose single one is 31. Although the sku flag is on, the
    // line stays unset rather than empty.
    other.set_sku_id(99);
    const auto t = inventoryCellTexts(other, p.get(), false, true, PosType::delivery);
    EXPECT_FALSE(t.skuLine.has_value());
    EXPECT_EQ(t.details, (std::vector<QStringList>{{"$1.25"}}));
}

// The address is the image's url, a slash and the path with "small-" put before it. A product
// without an image gives an empty text, not half an address.
TEST(ProductCellRulesTest, ThumbnailAddress)
{
    auto p = product(QStringLiteral("Cola"));
    EXPECT_EQ(productThumbnailUrl(p.get()), QString());
    products::ProductImage image;
    image.set_url("https://images.example/static");
    image.set_path("abc.jpeg");
    p->image = image;
    EXPECT_EQ(productThumbnailUrl(p.get()), QStringLiteral("https://images.example/static/small-abc.jpeg"));
}

TEST(ProductCellWidgetTest, TapsNarrowCellsAndTheLook)
{
    // Declared before the grid, so it outlives the cells whose tap handlers write into it.
    std::vector<int> tapped;
    auto cola = product(QStringLiteral("Cola 12 oz"));
    auto make = [&](const QString& label, std::optional<locations::InventoryV2> inv, QString status = {}) {
        PlanogramItem::Inputs in;
        in.posType = PosType::vending;
        in.positionLabel = label;
        in.product = cola;
        in.inventoryItem = inv;
        in.status = status;
        in.hightlightStockouts = true;
        in.hightlightMissmatch = true;
        in.canModify = true;
        // The amount tells the cells apart: 7 for A1, 0 for A3 and 2 for B1.
        in.onTap = [&](const locations::InventoryV2& i) { tapped.push_back(i.amount()); };
        // The cell has no parent yet; adding it to the layout makes the grid its parent, which
        // then deletes it.
        return AppProductCard::planogramItem(in);
    };
    QWidget grid;
    auto* layout = new QGridLayout(&grid);
    PlanogramItem* full = make(QStringLiteral("A1"), item(7, 10, 8, 0, 175, 1.33));
    PlanogramItem* empty = make(QStringLiteral("A2"), std::nullopt);
    PlanogramItem* stockout = make(QStringLiteral("A3"), item(0, 10, 8, 0), QStringLiteral("stockout"));
    PlanogramItem* narrow = make(QStringLiteral("B1"), item(2, 6, 4, 0));
    layout->addWidget(full, 0, 0);
    layout->addWidget(empty, 0, 1);
    layout->addWidget(stockout, 0, 2);
    layout->addWidget(narrow, 0, 3);
    // 180 is above the limit of 150, so cells in these columns have room not to be narrow, while
    // the fixed 130 puts the fourth below it.
    layout->setColumnMinimumWidth(0, 180);
    layout->setColumnMinimumWidth(1, 180);
    layout->setColumnMinimumWidth(2, 180);
    narrow->setFixedWidth(130);
    InventoryCell* mm = AppProductCard::inventoryCell(UIInventoryCellItem{item(12, 24, 0, 0, 250, 1.5), cola}, [] {}, true,
                                                      true, true, false, PosType::micromarket);
    InventoryCell* old = AppProductCard::inventoryCell(UIInventoryCellItem{item(3, 10, 5, 0), product(QStringLiteral("Old chips"), false)},
                                                       {}, false, false, true, true, PosType::vending);
    layout->addWidget(mm, 1, 0, 1, 2);
    layout->addWidget(old, 1, 2, 1, 2);
    grid.resize(760, 340);
    grid.show();
    // Lets the layout take effect before widths are read and clicks are sent.
    QApplication::processEvents();

    EXPECT_FALSE(full->isNarrow());
    EXPECT_TRUE(narrow->isNarrow());
    QTest::mouseClick(full, Qt::LeftButton);
    QTest::mouseClick(empty, Qt::LeftButton); // an empty slot does nothing
    EXPECT_EQ(tapped, std::vector<int>{7});
    EXPECT_EQ(stockout->state().cardColor, kHighlightCard);
    // The product was created within the call that made the cell, so the cell itself has to keep
    // it alive.
    EXPECT_EQ(old->product()->title, QStringLiteral("Old chips"));
    test::saveWidgetPng(&grid, QStringLiteral("product_cells"));
}

} // namespace OLP_TEST_FILE
