// The stock balances' pure rules: today's stock day in two zones, rows of the stock lines,
// the search, the column orders, sequence editing with gaps and duplicates, the auto-par
// text, the date label and the card texts.
#include <gtest/gtest.h>

#include "blocs/warehouses/WarehouseStockRules.h"
#include "models/UIProduct.h"
#include "support/ScopedTimeZone.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::warehousestock;

namespace {

// Checks the stock rules as plain functions on rows built in memory, with no bloc or backend. The
// helpers make products and rows, and others reduce a list to its product ids or sequence numbers,
// so a test can compare order and numbering in one line. Sorting, moving and sequence editing
// change the list they are given, so several tests carry on with the result of the step before.
// Dates are checked under a set time zone, because a stock day depends on local time.
std::shared_ptr<UIProduct> product(int id, const QString& code, const QString& title, bool active = true, const char* family = nullptr,
                                   const char* familyCode = nullptr)
{
    auto p = std::make_shared<UIProduct>(code, title);
    p->id = id;
    p->active = active;
    if (family) {
        products::ProductFamily f;
        // The family stays unset when no name is given. The code falls back to "" because a string
        // field cannot be set from a null pointer.
        f.set_name(family);
        f.set_code(familyCode ? familyCode : "");
        p->family = f;
    }
    return p;
}

// Without a sequence the row gets no placement at all, which is not the same as a placement that
// lacks a number. With one, the placement is in warehouse 3 with 9 auto-par days. A row without a
// given product gets a made-up one, such as C7 and P7 for id 7.
UIWarehouseStockItemPtr item(int productId, std::optional<int> sequence, std::shared_ptr<UIProduct> p = nullptr)
{
    auto i = std::make_shared<UIWarehouseStockItem>();
    i->productId = productId;
    i->product = p ? p : product(productId, QStringLiteral("C%1").arg(productId), QStringLiteral("P%1").arg(productId));
    if (sequence) {
        locations::ProductWarehousePlacement placement;
        placement.set_product_id(productId);
        placement.set_warehouse_id(3);
        placement.mutable_sequence_number()->set_value(*sequence);
        placement.mutable_auto_par_days()->set_value(9);
        i->placement = placement;
    }
    return i;
}

std::vector<int> productIds(const UIWarehouseStockItems& items)
{
    std::vector<int> out;
    for (const auto& i : items)
        out.push_back(i->productId);
    return out;
}

// Keeps a missing number as nullopt, so it cannot be mistaken for 0, which is a valid first
// position.
std::vector<std::optional<int>> sequences(const UIWarehouseStockItems& items)
{
    std::vector<std::optional<int>> out;
    for (const auto& i : items)
        out.push_back(i->sequenceNumber());
    return out;
}

} // namespace

TEST(WarehouseStockRules, TodaysStockDayIsTheLocalMidnightOfTheLocalDateInBothZones)
{
    struct Case {
        const char* zone;
        QDateTime nowUtc;
        QDate expected;
    };
    const std::vector<Case> cases{
        // 22:00 on the 13th in Chicago is already the 14th in UTC: still the 13th here.
        {"America/Chicago", QDateTime(QDate(2024, 5, 14), QTime(3, 0), Qt::UTC), QDate(2024, 5, 13)},
        {"America/Chicago", QDateTime(QDate(2024, 5, 14), QTime(23, 0), Qt::UTC), QDate(2024, 5, 14)},
        // 08:00 on the 15th in Tokyo is still the 14th in UTC: already the 15th here.
        {"Asia/Tokyo", QDateTime(QDate(2024, 5, 14), QTime(23, 0), Qt::UTC), QDate(2024, 5, 15)},
        {"Asia/Tokyo", QDateTime(QDate(2024, 5, 14), QTime(1, 0), Qt::UTC), QDate(2024, 5, 14)},
    };
    for (const auto& c : cases) {
        test::ScopedTimeZone zone(c.zone);
        // The conversion to local time has to happen while the zone is set. 23:00 UTC becomes
        // 18:00 on the same day in Chicago and 08:00 on the next day in Tokyo.
        const QDateTime day = todayStockDay(c.nowUtc.toLocalTime());
        EXPECT_EQ(day.date(), c.expected) << c.zone;
        EXPECT_EQ(day.time(), QTime(0, 0)) << c.zone;
        EXPECT_EQ(day.timeSpec(), Qt::LocalTime) << c.zone;
        EXPECT_EQ(stockDateText(day), c.expected.toString(QStringLiteral("yyyy-MM-dd"))) << c.zone;
    }
}

TEST(WarehouseStockRules, RowsKeepTheActiveKnownProductsInOrderWithTheLaterPlacement)
{
    std::map<int, std::shared_ptr<UIProduct>> byId{{1, product(1, "A", "Apple")}, {2, product(2, "B", "Bar", false)}, {3, product(3, "C", "Cola")}};
    std::vector<locations::WarehouseStockItem> lines;
    for (int id : {3, 2, 9, 1}) {
        locations::WarehouseStockItem line;
        line.set_product_id(id);
        line.set_current_amount(id * 10);
        lines.push_back(line);
    }
    // lines[0] is product 3. The line of product 1 gets no purchase, so its row must have none
    // either.
    lines[0].mutable_last_purchase()->set_purchase_qty(24);
    lines[0].mutable_last_purchase()->set_purchase_date("2024-05-01");
    // Both placements are for product 1, with the numbers 4 and 7. The later one counts, so the
    // row has 7.
    std::vector<locations::ProductWarehousePlacement> placements(2);
    placements[0].set_product_id(1);
    placements[0].mutable_sequence_number()->set_value(4);
    placements[1].set_product_id(1);
    placements[1].mutable_sequence_number()->set_value(7);
    const auto items = stockItems(lines, byId, {}, placements);
    EXPECT_EQ(productIds(items), (std::vector<int>{3, 1}));
    ASSERT_TRUE(items[0]->lastPurchase);
    EXPECT_EQ(items[0]->lastPurchase->quantity, 24);
    EXPECT_FALSE(items[0]->nextPurchase) << "nothing ordered";
    EXPECT_FALSE(items[1]->lastPurchase) << "never received: no purchase, not one of 0";
    EXPECT_EQ(items[1]->sequenceNumber(), 7);

    // An empty stock gives no groups, rather than one "All Items" group without rows.
    EXPECT_TRUE(groupedStock({}).groups.empty());
    const auto grouped = groupedStock(items);
    ASSERT_EQ(grouped.groups.size(), 1u);
    EXPECT_EQ(grouped.groups[0].title, QStringLiteral("All Items"));
    EXPECT_EQ(grouped.groups[0].grouping, WarehouseStockGrouping::None);
}

TEST(WarehouseStockRules, SearchLooksAtTitleCodeAndFamily)
{
    const UIWarehouseStockItems items{item(1, 0, product(1, "X-1", "Water", true, "Drinks", "ABC1")), item(2, 1, product(2, "Y-2", "Chips", true, "Snacks", "SN")),
                                      item(3, 2, product(3, "abc-3", "Gum"))};
    struct Case {
        QString typed;
        std::vector<int> kept;
    };
    // "  ABC " is trimmed and matched without regard to case: it finds row 1 by its family code
    // ABC1 and row 3 by its product code abc-3. An empty term keeps all rows.
    for (const auto& c : std::vector<Case>{{"  ABC ", {1, 3}}, {"chips", {2}}, {"snacks", {2}}, {"", {1, 2, 3}}, {"zzz", {}}}) {
        EXPECT_EQ(productIds(filterStock(items, normalizedSearch(c.typed))), c.kept) << c.typed.toStdString();
        // The texts made once per list keep the same rows.
        std::vector<int> kept;
        // Runs the search a second way, with the texts of a row made first and matched afterwards.
        // Both ways must keep the same rows, so a change to one has to be made to the other.
        for (const auto& i : items)
            if (i->product && matchesStockSearch(stockSearchTexts(*i), normalizedSearch(c.typed)))
                kept.push_back(i->productId);
        EXPECT_EQ(kept, c.kept) << c.typed.toStdString();
    }
}

TEST(WarehouseStockRules, EachColumnSortsByItsKey)
{
    // The codes, titles and families are chosen to show how texts compare. A9 comes before A10, so
    // digits count as a number, and "Apple" and "apple" both come before "banana", so case does
    // not decide. Row c has no family and sorts before the others in that column.
    auto a = item(1, 5, product(1, "A10", "banana", true, "Snacks"));
    auto b = item(2, 1, product(2, "A9", "Apple", true, "Drinks"));
    auto c = item(3, std::nullopt, product(3, "B1", "apple"));
    a->currentAmount = 10, b->currentAmount = 30, c->currentAmount = 20;
    a->cost = 5.0, b->cost = 1.0, c->cost = 2.0; // cog 50, 30, 40
    a->autoPar = 3, b->autoPar = 1, c->autoPar = 2;
    // The volume column sorts by this total: 0, 3 and 7 give the rows 1, 3, 2.
    a->pickOrderTotalAmount = 0, b->pickOrderTotalAmount = 7, c->pickOrderTotalAmount = 3;
    // One row has a last purchase and one has a next purchase. Rows without one come first when
    // ascending and stay in product order among themselves.
    a->lastPurchase = Purchase{QString(), 4};
    c->nextPurchase = Purchase{QStringLiteral("2024-06-01"), 12};
    struct Case {
        StockColumn column;
        std::vector<int> ascending;
    };
    const std::vector<Case> cases{
        {StockColumn::sequence, {2, 1, 3}},   {StockColumn::code, {2, 1, 3}},    {StockColumn::title, {2, 3, 1}},
        {StockColumn::family, {3, 2, 1}},     {StockColumn::lastPurchase, {2, 3, 1}}, {StockColumn::autoPar, {2, 3, 1}},
        {StockColumn::onHand, {1, 3, 2}},     {StockColumn::volume, {1, 3, 2}},  {StockColumn::cog, {2, 3, 1}},
        {StockColumn::nextPurchase, {1, 2, 3}},
    };
    for (const auto& k : cases) {
        UIWarehouseStockItems items{a, b, c};
        sortStock(items, k.column, true);
        EXPECT_EQ(productIds(items), k.ascending) << static_cast<int>(k.column);
    }
    // Descending keeps the unnumbered rows last, by product id.
    UIWarehouseStockItems items{c, a, b, item(0, std::nullopt)};
    // Rows 1 and 2 have the numbers 5 and 1 and turn around when descending. Rows 3 and 0 have no
    // number, so they stay at the end and go by product id, 0 before 3, although 3 was listed
    // first.
    sortStock(items, StockColumn::sequence, false);
    EXPECT_EQ(productIds(items), (std::vector<int>{1, 2, 0, 3}));
}

TEST(WarehouseStockRules, StartingToEditNumbersTheUnnumberedRowsAndCancelRestores)
{
    // No placements at all: numbers by product id, new placements in the warehouse.
    UIWarehouseStockItems bare{item(30, std::nullopt), item(10, std::nullopt), item(20, std::nullopt)};
    for (auto& i : bare)
        i->placement.reset();
    // Sorts and numbers the rows in place and returns what cancelling needs to restore them, so
    // the result has to be kept until editing ends.
    const auto saved = beginSequenceEditing(bare, 5);
    EXPECT_EQ(productIds(bare), (std::vector<int>{10, 20, 30}));
    EXPECT_EQ(sequences(bare), (std::vector<std::optional<int>>{0, 1, 2}));
    // The rows had no placement, so one was created with the warehouse given in the call.
    EXPECT_EQ(bare[0]->placement->warehouse_id(), 5);
    cancelSequenceEditing(bare, saved);
    EXPECT_EQ(sequences(bare), (std::vector<std::optional<int>>{std::nullopt, std::nullopt, std::nullopt}));

    // Gaps and a duplicate: kept numbers stay, the unnumbered row gets its position.
    UIWarehouseStockItems items{item(1, 4), item(2, 4), item(3, std::nullopt), item(4, 9)};
    // This row has a placement with a warehouse and auto-par days but no number, unlike the rows
    // above, which had no placement.
    items[2]->placement = locations::ProductWarehousePlacement();
    items[2]->placement->set_product_id(3);
    items[2]->placement->set_warehouse_id(3);
    items[2]->placement->mutable_auto_par_days()->set_value(14);
    const auto before = beginSequenceEditing(items, 3);
    // The rows are now 1, 2, 4, 3. The numbers 4, 4 and 9 stay, and the unnumbered last row gets
    // its position 3, counted from 0, even though that is below 9.
    EXPECT_EQ(sequences(items), (std::vector<std::optional<int>>{4, 4, 9, 3}));
    // Changes the numbers once more before cancelling, so the restore must go back to the state
    // before editing and not just undo the numbers given at its start.
    renumber(items, 3);
    cancelSequenceEditing(items, before);
    // Compares by product, because the check is about each row's number and not about the order of
    // the rows after cancelling.
    std::map<int, std::optional<int>> byProduct;
    for (const auto& i : items)
        byProduct[i->productId] = i->sequenceNumber();
    EXPECT_EQ(byProduct[1], 4);
    EXPECT_EQ(byProduct[2], 4);
    EXPECT_EQ(byProduct[3], std::nullopt);
    EXPECT_EQ(byProduct[4], 9);
    // The row without number keeps its warehouse and auto-par days.
    for (const auto& i : items)
        if (i->productId == 3) {
            // The number has to be absent again, not set to 0, while the other fields of the
            // placement remain.
            EXPECT_FALSE(i->placement->has_sequence_number());
            EXPECT_EQ(i->placement->warehouse_id(), 3);
            EXPECT_EQ(i->placement->auto_par_days().value(), 14);
        }
}

TEST(WarehouseStockRules, MovesGoByIdentityAndNumbersOutsideTheListMoveNothing)
{
    UIWarehouseStockItems items{item(1, 0), item(2, 1), item(3, 2)};
    // The first row dropped on the last.
    EXPECT_TRUE(moveByUuid(items, items[0]->uuid, items[2]->uuid, 3));
    EXPECT_EQ(productIds(items), (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(sequences(items), (std::vector<std::optional<int>>{0, 1, 2}));
    // Upwards, onto the first.
    EXPECT_TRUE(moveByUuid(items, items[2]->uuid, items[0]->uuid, 3));
    EXPECT_EQ(productIds(items), (std::vector<int>{1, 2, 3}));
    // An unknown target and a row dropped on itself both return false, so a caller can tell that
    // nothing moved.
    EXPECT_FALSE(moveByUuid(items, items[0]->uuid, QStringLiteral("gone"), 3));
    EXPECT_FALSE(moveByUuid(items, items[1]->uuid, items[1]->uuid, 3));

    // The dialog moves the tapped row, whatever its number says.
    UIWarehouseStockItems dup{item(1, 0), item(2, 0), item(3, 7)};
    // Rows 1 and 2 share the number 0, so a number would not tell which row is meant; the uuid
    // does. Row 3 goes to position 0 and the duplicate and the gap disappear as the rows are
    // numbered 0, 1, 2.
    EXPECT_TRUE(assignSequence(dup, dup[2]->uuid, 0, 3));
    EXPECT_EQ(productIds(dup), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(sequences(dup), (std::vector<std::optional<int>>{0, 1, 2}));
    // Three rows allow the positions 0 to 2. With 3 or -1 the call returns false and leaves the
    // list as it was.
    EXPECT_FALSE(assignSequence(dup, dup[0]->uuid, 3, 3));
    EXPECT_FALSE(assignSequence(dup, dup[0]->uuid, -1, 3));
    EXPECT_EQ(productIds(dup), (std::vector<int>{3, 1, 2}));
}

TEST(WarehouseStockRules, AutoParRangeTextDateLabelAndCard)
{
    // The whole text must be an integer. Spaces around it and a minus sign are accepted, while
    // "12a" and "1.5" give nothing instead of being cut to 12 or 1.
    for (const auto& [text, expected] : std::vector<std::pair<QString, std::optional<int>>>{
             {"12", 12}, {" -3 ", -3}, {"0", 0}, {"12a", std::nullopt}, {"", std::nullopt}, {"1.5", std::nullopt}})
        EXPECT_EQ(parseAutoParRange(text), expected) << text.toStdString();

    for (const char* zone : {"America/Chicago", "Asia/Tokyo"}) {
        test::ScopedTimeZone tz(zone);
        // The chosen day is at midnight and the clock at 09:30, so "Today" has to come from
        // comparing dates, not points in time.
        const QDateTime now(QDate(2024, 5, 14), QTime(9, 30), Qt::LocalTime);
        EXPECT_EQ(datePickerLabel(QDateTime(QDate(2024, 5, 14), QTime(0, 0), Qt::LocalTime), now), QStringLiteral("Today")) << zone;
        EXPECT_EQ(datePickerLabel(QDateTime(QDate(2024, 5, 13), QTime(0, 0), Qt::LocalTime), now), QStringLiteral("May 13, 2024")) << zone;
    }

    UIWarehouse w;
    w.code = QStringLiteral("WH-1");
    // Without a description the title falls back to a fixed text, while the subtitle keeps its
    // brackets and leaves them empty.
    EXPECT_EQ(warehouseCardTitle(w), QStringLiteral("Unknown Warehouse"));
    EXPECT_EQ(warehouseCardSubtitle(w), QStringLiteral("WH-1 ()"));
    w.description = QStringLiteral("Main");
    EXPECT_EQ(warehouseCardTitle(w), QStringLiteral("Main"));
    EXPECT_EQ(warehouseCardSubtitle(w), QStringLiteral("WH-1 (Main)"));
}

} // namespace OLP_TEST_FILE
