// The stocked product page's texts without a screen: the warehouses offered and where the
// switcher starts, the figures (prices, quantities in SKUs, the last receipt and the open
// order, dates), the SKU rows, the chips, and the activity table by kind.
#include <gtest/gtest.h>

#include "pages/products/StockProductRules.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::stockproduct;

namespace {

// Prices are whole cents, so the 1836 given to the Case below is shown as "$18.36". Leaving the
// price out yields a SKU with no price at all, which is different from a price of 0.
ProductSkuPtr stockSku(int id, const char* unit, int factor, bool active = true, std::vector<std::string> barcodes = {},
                       std::optional<int> price = std::nullopt)
{
    auto sku = std::make_shared<products::ProductSku>();
    sku->set_id(id);
    sku->set_unit_of_measure(unit);
    sku->set_conversion_factor(factor);
    sku->set_active(active);
    for (const auto& b : barcodes)
        sku->add_barcodes(b);
    // mutable_price() would itself create the price message, so it stays behind the check;
    // otherwise a SKU without a price would look like one priced at zero.
    if (price)
        sku->mutable_price()->set_value(*price);
    return sku;
}

// Each (id 1) and Case of 12 (id 2), Each the storage SKU.
UIProductPtr chips()
{
    auto p = std::make_shared<UIProduct>(QStringLiteral("SC-1"), QStringLiteral("Sea Salt Chips"));
    p->id = 7;
    p->active = true;
    // The Case stands before the Each on purpose of the order tests: a list with the smallest
    // factor first cannot come from the order of insertion. The Case has a price, the Each has
    // none.
    p->skus = {stockSku(2, "Case", 12, true, {"812"}, 1836), stockSku(1, "Each", 1, true, {"712"})};
    // Shares the pointer with skus[1], so this index has to follow if the list above is reordered;
    // otherwise the storage SKU becomes the Case and the quantities are no longer in "ea".
    p->defaultStorageSku = p->skus[1];
    return p;
}

UIWarehousePtr warehouse(int id, const char* code, bool active = true)
{
    auto w = std::make_shared<UIWarehouse>();
    w->id = id;
    w->code = QString::fromLatin1(code);
    w->active = active;
    return w;
}

// The amount counts units of the SKU named by skuId, not eaches: item(2, 2) is two Cases, or 24
// eaches. The cost is in dollars per such unit, unlike the SKU prices in cents, so item(2, 2,
// 18.0) is worth $36.00.
UIProductStockItem item(int skuId, int amount, double cost = 0)
{
    UIProductStockItem i;
    i.skuId = skuId;
    i.amount = amount;
    i.cost = cost;
    return i;
}

// A null warehouse is accepted and gives an entry whose warehouse is unknown. The amount is in the
// product's storage SKU, here the Each, and the cost is dollars per storage unit.
UIProductWarehouseStockItem entry(UIWarehousePtr w, int amount = 0, double cost = 0)
{
    UIProductWarehouseStockItem e;
    e.warehouse = std::move(w);
    e.amount = amount;
    e.cost = cost;
    return e;
}

// The prices are fixed, in cents, and belong to the stock rather than to an entry, so they are
// there even when the list of entries is empty.
UIProductStock stockOf(std::vector<UIProductWarehouseStockItem> entries)
{
    UIProductStock s;
    s.product = chips();
    s.defaultPrice = 199;
    s.minPrice = 150;
    s.maxPrice = 225;
    s.facings = 4;
    s.warehouseStockItems = std::move(entries);
    return s;
}

// Returns "<absent>" for a label that no column has, because an empty string is a valid value for
// several figures: without the marker, a "Last Receipt" that vanished from the columns would still
// match its expected "". The first match wins.
QString figureOf(const std::vector<std::vector<Figure>>& columns, const QString& label)
{
    for (const auto& column : columns)
        for (const auto& f : column)
            if (f.label == label)
                return f.value;
    return QStringLiteral("<absent>");
}

} // namespace

TEST(StockProductRules, TheSwitcherOffersActiveWarehousesInOrderAndStartsOnTheOpenedOne)
{
    // Four entries of which two are shown: the archived one at index 1 and the null one at index 2
    // drop out, so the shown positions 0 and 1 stand for the indices 0 and 3.
    auto stock = stockOf({entry(warehouse(1, "WH-MAIN")), entry(warehouse(2, "WH-OLD", false)), entry(nullptr), entry(warehouse(3, "WH-NORTH"))});
    EXPECT_EQ(warehouseCodes(stock), (QStringList{QStringLiteral("WH-MAIN"), QStringLiteral("WH-NORTH")}))
        << "archived and unknown warehouses are left out";
    const auto codes = warehouseCodes(stock);
    struct Case {
        // The warehouse the page was opened for; null when it was opened for none, which starts at
        // the first.
        UIWarehousePtr openedFor;
        int start;
    } cases[] = {
        {nullptr, 0},
        {warehouse(3, "WH-NORTH"), 1},
        {warehouse(2, "WH-OLD", false), 0}, // not among the shown: the first
        {warehouse(9, "WH-ELSEWHERE"), 0},
    };
    // The codes are plain texts and each case builds a new warehouse object, so the match is made
    // by code and not by pointer. "WH-OLD" is in the stock but not in the codes and falls back to
    // 0 like a code that is nowhere.
    for (const auto& c : cases)
        EXPECT_EQ(startIndex(codes, c.openedFor.get()), c.start) << (c.openedFor ? c.openedFor->code.toStdString() : "none");
    // Position 1 steps over the archived and the null entry and lands on index 3 of the stock's
    // list. Whoever holds a position from the switcher must go through this call instead of
    // indexing the list directly.
    EXPECT_EQ(selectedEntry(stock, 1)->warehouse->code, QStringLiteral("WH-NORTH")) << "positions count shown entries only";
    // A position past the end or below zero gives null, a value that figureColumns and activities
    // both take.
    EXPECT_EQ(selectedEntry(stock, 2), nullptr);
    EXPECT_EQ(selectedEntry(stock, -1), nullptr);
}

TEST(StockProductRules, FiguresOfTheSelectedEntry)
{
    auto main = entry(warehouse(1, "WH-MAIN"), 30, 1.25);
    main.autoPar = 26;
    // Rounded to two decimals, not cut: 3.456 becomes "3.46".
    main.averageDailySoldItems = 3.456;
    main.purchaseOrderShortageRate = 95;
    main.lastInventoryDate = QStringLiteral("2026-11-30T16:00:00Z");
    // stockOf gets a copy of main, so every field has to be set before this line. The pointer
    // passed next refers to the entry inside the stock, which therefore has to stay alive and
    // unchanged during the call.
    const auto stock = stockOf({main});
    const auto columns = figureColumns(stock, &stock.warehouseStockItems[0]);
    ASSERT_EQ(columns.size(), 3u);
    // 30 on hand at 1.25 each make the "$37.50". The trailing blank in "30ea " and "26ea " is part
    // of the text and is compared exactly. The entry has no receipt and no order, hence the two
    // empty values, and the inventory date loses its time of day.
    const std::pair<const char*, const char*> cases[] = {
        {"Default Price", "$1.99"},
        {"Min - Max Price", "$1.50 - $2.25"},
        {"ADP", "3.46"},
        {"POG Facing", "4"},
        {"On Hand", "30ea "},
        {"Last Cost", "$1.25"},
        {"On Hand x Cost", "$37.50"},
        {"Order Fill Rate", "95"},
        {"Auto Par", "26ea "},
        {"Last Receipt", ""},
        {"In Progress PO ETA", ""},
        {"Last Inventory Date", "Nov 30, 26"},
    };
    for (const auto& [label, value] : cases)
        EXPECT_EQ(figureOf(columns, QString::fromLatin1(label)), QString::fromLatin1(value)) << label;
}

// The default price comes from the stock and stays. The figures of an entry fall back to zero or
// to an empty text, and the quantities then are a bare "0" without a unit, unlike the "30ea " of a
// real entry.
TEST(StockProductRules, WithoutASelectedEntryEveryEntryFigureShowsItsEmptyValue)
{
    const auto stock = stockOf({});
    const auto columns = figureColumns(stock, nullptr);
    const std::pair<const char*, const char*> cases[] = {
        {"Default Price", "$1.99"}, {"ADP", "0.00"}, {"On Hand", "0"}, {"Last Cost", "$0.00"}, {"On Hand x Cost", "$0.00"},
        {"Order Fill Rate", "0"}, {"Auto Par", "0"}, {"Last Receipt", ""}, {"In Progress PO ETA", ""}, {"Last Inventory Date", ""},
    };
    for (const auto& [label, value] : cases)
        EXPECT_EQ(figureOf(columns, QString::fromLatin1(label)), QString::fromLatin1(value)) << label;
}

TEST(StockProductRules, LastReceiptAndOpenOrderTexts)
{
    const auto product = chips();
    const auto receipt = [](QString date, std::vector<UIProductStockItem> items) {
        UIProductStockReceipt r;
        r.date = std::move(date);
        r.items = std::move(items);
        return std::optional<UIProductStockReceipt>(r);
    };
    // With several items each one is converted to eaches and the texts are joined without a
    // separator or a sum: 2 Cases x 12 give "24ea", followed by "5ea". A single item keeps its own
    // SKU, so 2 Cases stay "2cs". The " / " is written as soon as there is a date, even without
    // items, while neither date nor items gives an empty text. A date that cannot be parsed is
    // shown unchanged.
    struct Case {
        const char* what;
        std::optional<UIProductStockReceipt> receipt;
        const char* text;
    } receipts[] = {
        {"none", std::nullopt, ""},
        {"two SKUs in eaches, one after the other", receipt(QStringLiteral("2026-12-01"), {item(2, 2), item(1, 5)}), "Dec 01, 26 / 24ea5ea"},
        {"one item in its own SKU", receipt(QStringLiteral("2026-12-01T09:30:00Z"), {item(2, 2)}), "Dec 01, 26 / 2cs"},
        {"an unknown SKU", receipt(QStringLiteral("2026-12-01"), {item(99, 2)}), "Dec 01, 26 / N/A"},
        {"no items", receipt(QStringLiteral("2026-12-01"), {}), "Dec 01, 26 / "},
        {"no date and no items", receipt(QString(), {}), ""},
        {"an unreadable date stays", receipt(QStringLiteral("soon"), {item(1, 3)}), "soon / 3ea"},
    };
    for (const auto& c : receipts)
        EXPECT_EQ(lastReceiptText(product.get(), c.receipt), QString::fromLatin1(c.text)) << c.what;

    const auto order = [](QString date, std::vector<UIProductStockItem> items) {
        UIProductStockPurchaseOrder o;
        o.date = std::move(date);
        o.items = std::move(items);
        return std::optional<UIProductStockPurchaseOrder>(o);
    };
    // Orders differ from receipts in two ways: the date is not reformatted, and several items keep
    // their own SKUs, so 3 Cases and 4 Eaches read "3cs4ea" and not "36ea4ea". An unknown SKU is
    // "N/A" in both.
    struct OrderCase {
        const char* what;
        std::optional<UIProductStockPurchaseOrder> order;
        const char* text;
    } orders[] = {
        {"none", std::nullopt, ""},
        {"the date as received", order(QStringLiteral("2026-12-20"), {item(2, 3)}), "2026-12-20 / 3cs"},
        {"several items each in its own SKU", order(QStringLiteral("2026-12-20"), {item(2, 3), item(1, 4)}), "2026-12-20 / 3cs4ea"},
        {"an unknown SKU", order(QStringLiteral("2026-12-20"), {item(99, 3)}), "2026-12-20 / N/A"},
    };
    for (const auto& c : orders)
        EXPECT_EQ(nextPurchaseText(product.get(), c.order), QString::fromLatin1(c.text)) << c.what;
}

TEST(StockProductRules, SkuRowsByFactorWithBarcodesAndPrices)
{
    auto product = chips();
    // Inactive and with the largest factor, so it is missing while the product is active and comes
    // last once the product is archived.
    product->skus.push_back(stockSku(3, "Pallet", 240, false, {"9001", "9002"}));
    // Added last with a factor in between: the factors arrive as 12, 1, 240, 6, and the active
    // ones must come out as 1, 6, 12.
    product->skus.push_back(stockSku(4, "Box", 6, true));
    const auto units = [](const std::vector<SkuRow>& rows) {
        QStringList out;
        for (const auto& r : rows)
            out << r.unitOfMeasure;
        return out;
    };
    auto rows = skuRows(*product);
    EXPECT_EQ(units(rows), (QStringList{QStringLiteral("Each"), QStringLiteral("Box"), QStringLiteral("Case")}))
        << "an active product lists its active SKUs, smallest factor first";
    // A SKU without barcodes gets one placeholder text instead of an empty list, so the barcode
    // list of this row is not empty.
    EXPECT_EQ(rows[1].barcodes, QStringList{QStringLiteral("No Barcode")});
    EXPECT_EQ(rows[1].price, QString()) << "no price of its own: empty";
    EXPECT_EQ(rows[2].price, QStringLiteral("$18.36"));
    EXPECT_EQ(rows[2].conversionFactor, QStringLiteral("12"));

    // Archiving the product changes which SKUs are listed, not their own active flags. The rows
    // were built before this change, so they have to be fetched again to show it.
    product->active = false;
    rows = skuRows(*product);
    EXPECT_EQ(units(rows), (QStringList{QStringLiteral("Each"), QStringLiteral("Box"), QStringLiteral("Case"), QStringLiteral("Pallet")}))
        << "an archived product lists every SKU";
    EXPECT_EQ(rows[3].barcodes, (QStringList{QStringLiteral("9001"), QStringLiteral("9002")}));
}

TEST(StockProductRules, TagAndVendorProductChips)
{
    auto product = chips();
    // Folding groups the "name:value" texts by name: "Category:Chips" comes last in the input but
    // moves up beside "Category:Snacks", and within a name the values keep their order. The chips
    // write a blank after the colon.
    product->tags = TagMap::fold(QStringList{QStringLiteral("Category:Snacks"), QStringLiteral("Flavor:Salt"), QStringLiteral("Category:Chips")});
    EXPECT_EQ(tagChips(*product), (QStringList{QStringLiteral("Category: Snacks"), QStringLiteral("Category: Chips"), QStringLiteral("Flavor: Salt")}));
    VendorProduct named;
    vendors::Vendor vendor;
    vendor.set_title("Harbor Supply");
    named.vendor = vendor;
    named.vendorCode = QStringLiteral("VC-5022");
    named.title = QStringLiteral("Chips case");
    // Has a vendor but neither code nor title. Both colons are still written, giving "Harbor
    // Supply::", so the three parts keep their places.
    VendorProduct bare;
    bare.vendor = vendor;
    product->vendorProducts = {named, bare};
    EXPECT_EQ(vendorProductChips(*product), (QStringList{QStringLiteral("Harbor Supply:VC-5022:Chips case"), QStringLiteral("Harbor Supply::")}));
    EXPECT_TRUE(tagChips(UIProduct()).isEmpty());
    EXPECT_TRUE(vendorProductChips(UIProduct()).isEmpty());
}

TEST(StockProductRules, ActivityRowsKindsColumnsAndOrder)
{
    const auto product = chips();
    auto main = entry(warehouse(1, "WH-MAIN"));
    UIProductStockTransfer transfer;
    transfer.date = QStringLiteral("2026-12-03");
    // The same item, -5 at 2.0, is used in the transfer and in the receipt. It comes to -10.00 in
    // both, so the two rows show that the sign is dropped for one kind and kept for the other.
    transfer.items = {item(1, -5, 2.0)};
    transfer.transfer = std::make_shared<UIInventoryTransfer>();
    transfer.transfer->reason = QStringLiteral("Restock north");
    UIProductStockReceipt receipt;
    receipt.date = QStringLiteral("2026-12-05T10:00:00Z");
    receipt.items = {item(1, -5, 2.0), item(2, 2, 18.0)};
    receipt.receipt = std::make_shared<UIReceipt>();
    receipt.receipt->vendorPoNumber = QStringLiteral("INV-77");
    receipt.receipt->notes = QStringLiteral("Dented case");
    UIProductStockPurchaseOrder order;
    // The oldest of the three dates. The receipt is the newest and the transfer lies between, so
    // newest first gives an order other than the one in which the activities are collected.
    order.date = QStringLiteral("2026-12-01");
    // Without items the quantity list of this row is empty, which the empty cell check further
    // down relies on.
    order.items = {};
    main.transfers = {transfer};
    main.receipts = {receipt};
    main.purchaseOrders = {order};

    // The rows come grouped by kind, transfers, receipts, then purchase orders, and are not yet
    // sorted by date; shownActivities does that. The indices used below depend on this grouping.
    const auto rows = activities(product.get(), &main);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].costs, QStringList{QStringLiteral("$10.00")}) << "a transfer's cost is its absolute value";
    EXPECT_EQ(rows[0].notes, QStringLiteral("Restock north"));
    EXPECT_EQ(rows[1].costs, (QStringList{QStringLiteral("-$10.00"), QStringLiteral("$36.00")})) << "a receipt keeps the sign";
    EXPECT_EQ(rows[1].quantities, (QStringList{QStringLiteral("-5ea"), QStringLiteral("2cs")}));
    EXPECT_EQ(rows[1].invoiceNumber, QStringLiteral("INV-77"));

    const auto labels = [](const std::vector<ActivityChoice>& choices) {
        QStringList out;
        for (const auto& c : choices)
            out << c.label;
        return out;
    };
    // The choices are derived from the kinds present in the rows, with "All" in front, so a kind
    // without activities gets no choice.
    EXPECT_EQ(labels(activityChoices(rows)),
              (QStringList{QStringLiteral("All"), QStringLiteral("Transfers"), QStringLiteral("Receipts"), QStringLiteral("Purchase Orders")}));
    const std::vector<UIProductStockActivity> receiptsOnly{rows[1]};
    const auto onlyReceipts = activityChoices(receiptsOnly);
    EXPECT_EQ(labels(onlyReceipts), (QStringList{QStringLiteral("All"), QStringLiteral("Receipts")}));
    EXPECT_EQ(labels(activityChoices({})), QStringList{QStringLiteral("All")}) << "\"All\" even alone";

    // The number selects a kind: 1 transfers, 2 receipts, 3 purchase orders. Unset, 0 and an
    // unknown number such as 7 all show every kind under the general header. The cost column
    // appears for 1 and 2 and has a different title in each.
    struct Case {
        std::optional<int> representation;
        QStringList header;
        QStringList types;
    } cases[] = {
        {std::nullopt, {"Activity", "Date", "Qty", "Notes"}, {"Receipt", "Transfer", "Purchase Order"}},
        {0, {"Activity", "Date", "Qty", "Notes"}, {"Receipt", "Transfer", "Purchase Order"}},
        {1, {"Activity", "Date", "Qty", "Cost", "Notes"}, {"Transfer"}},
        {2, {"Activity", "Date", "Qty", "Invoice Cost", "Invoice #", "Notes"}, {"Receipt"}},
        {3, {"Activity", "Date", "Qty", "Notes"}, {"Purchase Order"}},
        {7, {"Activity", "Date", "Qty", "Notes"}, {"Receipt", "Transfer", "Purchase Order"}},
    };
    for (const auto& c : cases) {
        const QString what = c.representation ? QString::number(*c.representation) : QStringLiteral("unset");
        EXPECT_EQ(activityHeader(c.representation), c.header) << what.toStdString();
        QStringList types;
        for (const auto& r : shownActivities(rows, c.representation))
            types << r.type;
        EXPECT_EQ(types, c.types) << what.toStdString() << ": newest first";
    }
    // The cells follow the header for the same number, six for receipts, so a change to one needs
    // the same change to the other. Quantities and costs are joined in the same item order, which
    // keeps "-5ea" on the line of "-$10.00".
    EXPECT_EQ(activityCells(rows[1], 2),
              (QStringList{QStringLiteral("Receipt"), QStringLiteral("2026-12-05T10:00:00Z"), QStringLiteral("-5ea\n2cs"),
                           QStringLiteral("-$10.00\n$36.00"), QStringLiteral("INV-77"), QStringLiteral("Dented case")}))
        << "the date as received, several entries one per line";
    EXPECT_EQ(activityCells(rows[2], 0)[2], QString()) << "a list column without entries is an empty cell";

    // A kind the newly chosen warehouse lacks: no choice is marked, its header shows no rows.
    EXPECT_EQ(chosenPosition(onlyReceipts, 1), -1);
    EXPECT_TRUE(shownActivities(receiptsOnly, 1).empty());
    // The result is a position in the given choices, not the number of the kind: with just "All"
    // and "Receipts" offered, unset is at 0 and kind 2 at 1.
    EXPECT_EQ(chosenPosition(onlyReceipts, std::nullopt), 0);
    EXPECT_EQ(chosenPosition(onlyReceipts, 2), 1);
    EXPECT_TRUE(activities(product.get(), nullptr).empty());
}

} // namespace OLP_TEST_FILE
