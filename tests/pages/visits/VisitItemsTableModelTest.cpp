/*
 * Checks how visit lines become the rows, headers, texts, colours and order of the items table. A
 * model is made for a visit, whose type picks the column layout, and for a variant that changes
 * the sorting and filtering. Sorting either rearranges the lines before a build or yields an order
 * of indices that is applied to rows already built, and the last test holds both ways to the same
 * result. The tests compare cell texts, mostly as whole rows, so a change to a column's place or
 * format shows up in several of them.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "pages/visits/VisitItemsTableModel.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// A null title makes a line without a product, whereas an empty but non-null one would still
// create a product. Both actual counts start at -1, meaning not counted. Prices are in cents and
// productSales in dollars. The price and dexPrice differ, but the mismatch flag stays off until a
// test sets it.
UIVisitItem line(const QString& position, const QString& title, int current = 5)
{
    UIVisitItem item;
    item.position = position;
    if (!title.isNull()) {
        auto product = std::make_shared<products::Product>();
        product->set_title(title.toStdString());
        product->set_code("C-" + title.toStdString());
        item.product = product;
    }
    item.prev = 3;
    item.current = current;
    item.currentActual = -1;
    item.add = 4;
    item.addActual = -1;
    item.qtySold = 2;
    item.productSales = 2.5;
    item.spoiled = 1;
    item.removed = 2;
    item.variance = -1;
    item.end = 9;
    item.price = 125;
    item.dexPrice = 150;
    item.par = 10;
    item.capacity = 12;
    item.bringbacks = 1;
    return item;
}

UIVisit visitOf(std::optional<PosType> type)
{
    UIVisit v;
    v.posType = type;
    return v;
}

QStringList headers(const ZizidTableData& data)
{
    QStringList out;
    for (const auto& c : data.getColumns())
        out << c.text;
    return out;
}

// The texts of a row's cells, left to right, including the empty ones, so that an index in the
// list is also a column index.
QStringList texts(const ZizidDataRow& row)
{
    QStringList out;
    for (const auto& c : row.cells)
        out << c.text;
    return out;
}

QStringList positions(const std::vector<UIVisitItem>& items)
{
    QStringList out;
    for (const auto& i : items)
        out << i.position;
    return out;
}

} // namespace

TEST(VisitItemsTableModel, LayoutsPerPointOfSaleType)
{
    struct Case {
        std::optional<PosType> type;
        int columns;
        bool hasPar;
        bool hasBringBack;
    };
    // Vending and food share a layout. Micromarket lacks Par and non-revenue lacks Bring Back,
    // which brings each to 12 columns. A visit without a type falls back to the six delivery
    // columns.
    const Case cases[] = {{PosType::vending, 13, true, true},     {PosType::food, 13, true, true},
                          {PosType::micromarket, 12, false, true}, {PosType::nonRevenue, 12, true, false},
                          {PosType::delivery, 6, false, false},    {std::nullopt, 6, false, false}};
    for (const auto& c : cases) {
        const UIVisit visit = visitOf(c.type);
        VisitItemsTableModel table(&visit);
        const auto data = table.build({line(QStringLiteral("A1"), QStringLiteral("Cola"))}, false);
        const QStringList h = headers(data);
        EXPECT_EQ(h.size(), c.columns);
        EXPECT_EQ(h.contains(QStringLiteral("Par")), c.hasPar);
        EXPECT_EQ(h.contains(QStringLiteral("Bring Back")), c.hasBringBack);
    }
    // A model without a visit is allowed and uses the delivery layout too.
    VisitItemsTableModel none(nullptr);
    EXPECT_EQ(none.layout(), VisitItemsLayout::delivery);
    const UIVisit delivery = visitOf(PosType::delivery);
    // The headers are there even when no lines are given.
    EXPECT_EQ(headers(VisitItemsTableModel(&delivery).build({}, false)),
              (QStringList{QStringLiteral("Product"), QStringLiteral("Quantity"), QStringLiteral("Sold"),
                           QStringLiteral("Unit of Measure"), QStringLiteral("Price"), QStringLiteral("Edited")}));
}

TEST(VisitItemsTableModel, ExportTextsOfAVendingRowAndTheTotals)
{
    const UIVisit visit = visitOf(PosType::vending);
    UIVisitItem counted = line(QStringLiteral("A1"), QStringLiteral("Cola"));
    // Zero is a real count here, unlike -1, so the cell reads "3 → 0 (M)". The plain line was not
    // counted and shows its computed 5 without the mark.
    counted.currentActual = 0;
    counted.addActual = 6;
    counted.edited = true;
    UIVisitItem plain = line(QStringLiteral("A2"), QStringLiteral("Chips"));
    const auto data = VisitItemsTableModel(&visit).build({counted, plain}, false);
    // Two lines and the totals row.
    ASSERT_EQ(data.rowCount(), 3);
    const auto rows = data.getRows();
    EXPECT_EQ(texts(rows[0]),
              (QStringList{QStringLiteral("A1"), QStringLiteral("Cola"), QStringLiteral("3 \u2192 0 (M)"),
                           QStringLiteral("4 \u2192 6"), QStringLiteral("2"), QStringLiteral("$2.50"), QStringLiteral("1/2"),
                           QStringLiteral("-1"), QStringLiteral("9"), QStringLiteral("$1.25"), QStringLiteral("10"),
                           QStringLiteral("1"), QStringLiteral("Y")}));
    EXPECT_EQ(texts(rows[1]).value(2), QStringLiteral("3 \u2192 5"));
    EXPECT_EQ(texts(rows[1]).value(3), QStringLiteral("4"));
    // The Add total takes the actual number where one was entered and the planned one otherwise: 6
    // + 4 = 10. Sold is 2 + 2, sales 2.50 + 2.50, and Spoiled/Removed adds each side by itself to
    // 2/4. Columns where a sum has no meaning stay empty.
    EXPECT_EQ(texts(rows[2]),
              (QStringList{QStringLiteral("Total"), QString(), QString(), QStringLiteral("10"), QStringLiteral("4"),
                           QStringLiteral("$5.00"), QStringLiteral("2/4"), QString(), QString(), QString(), QString(), QString(),
                           QString()}));
    // Being edited does not colour a row; it stays white.
    EXPECT_EQ(rows[0].color, std::optional<Argb>(0xFFFFFFFF));
    EXPECT_FALSE(rows[2].onSelectChanged);
}

TEST(VisitItemsTableModel, APriceMismatchShowsAndExportsBothPrices)
{
    const UIVisit visit = visitOf(PosType::food);
    UIVisitItem mismatch = line(QStringLiteral("A1"), QStringLiteral("Cola"));
    // One mismatched line is enough to rename the column for the whole table. Only that line shows
    // two prices and turns amber, and the other keeps its single price.
    mismatch.dexPriceMismatch = true;
    const auto data = VisitItemsTableModel(&visit).build({mismatch, line(QStringLiteral("A2"), QStringLiteral("Chips"))}, false);
    EXPECT_EQ(headers(data).value(9), QStringLiteral("Price \u2192 DEX Price"));
    const auto rows = data.getRows();
    EXPECT_EQ(rows[0].cells[9].text, QStringLiteral("$1.25 \u2192 $1.50"));
    // A cell with two prices is of the Custom kind, but its plain text must still carry both for
    // the export.
    EXPECT_EQ(rows[0].cells[9].kind, ZizidDataCell::Kind::Custom);
    EXPECT_EQ(rows[1].cells[9].text, QStringLiteral("$1.25"));
    EXPECT_EQ(rows[0].color, std::optional<Argb>(0xFFFFECB3));
}

TEST(VisitItemsTableModel, DeliveryRowsShowSalesUnderSoldAndOpenNothing)
{
    const UIVisit visit = visitOf(PosType::delivery);
    UIVisitItem item = line(QStringLiteral("A1"), QStringLiteral("Cola"));
    // The SKU is added to a copy of the product, and the copy then replaces the one on the line.
    auto product = std::make_shared<products::Product>(*item.product);
    auto* sku = product->add_skus();
    sku->set_id(7);
    sku->set_unit_of_measure(std::string("case"));
    sku->set_conversion_factor(24);
    item.product = product;
    // Selects the SKU with the same id, whose unit "case" and factor 24 make the text "case-24".
    item.skuId = 7;
    int taps = 0;
    const auto data = VisitItemsTableModel(&visit).build({item, line(QStringLiteral("A2"), QString())}, false,
                                                    [&taps](int) { ++taps; });
    const auto rows = data.getRows();
    // Under Sold stands the sales amount, $2.50, not the quantity of 2. Quantity is the line's add
    // of 4.
    EXPECT_EQ(texts(rows[0]), (QStringList{QStringLiteral("Cola"), QStringLiteral("4"), QStringLiteral("$2.50"),
                                           QStringLiteral("case-24"), QStringLiteral("$1.25"), QStringLiteral("N")}));
    // A line without a product leaves its name and unit of measure blank but still counts in the
    // totals below: 4 + 4 = 8.
    EXPECT_EQ(texts(rows[1]).value(0), QString());
    EXPECT_EQ(texts(rows[1]).value(3), QString());
    EXPECT_EQ(texts(rows[2]), (QStringList{QStringLiteral("Total"), QStringLiteral("8"), QStringLiteral("$5.00"), QString(),
                                           QString(), QString()}));
    // A tap handler was passed to the build, yet a delivery row carries none.
    EXPECT_FALSE(rows[0].onSelectChanged);
}

TEST(VisitItemsTableModel, TheZeroMaxFilterHidesRowsButNotFromTheTotals)
{
    const UIVisit visit = visitOf(PosType::micromarket);
    UIVisitItem empty = line(QStringLiteral("A1"), QStringLiteral("Cola"));
    empty.capacity = 0;
    empty.add = 0;
    empty.end = 0;
    // Par stays above zero while capacity, add and end are all zero. The details page therefore
    // hides this line and the product history keeps it.
    empty.par = 5;
    UIVisitItem kept = line(QStringLiteral("A2"), QStringLiteral("Chips"));
    VisitItemsTableModel details(&visit);
    // With the filter on, one line and the totals remain; without it, both lines and the totals.
    EXPECT_EQ(details.build({empty, kept}, true).rowCount(), 2);
    EXPECT_EQ(details.build({empty, kept}, false).rowCount(), 3);
    // When the filter hides the only line, the totals row still appears. A build with no lines at
    // all, further down, has not even that.
    EXPECT_EQ(details.build({empty}, true).rowCount(), 1);
    EXPECT_EQ(details.build({empty}, true).getRows()[0].cells[0].text, QStringLiteral("Total"));
    // The product-history page filters by par.
    VisitItemsTableModel history(&visit, VisitItemsVariant::productHistory);
    EXPECT_EQ(history.build({empty, kept}, true).rowCount(), 3);
    // Only a micromarket filters.
    const UIVisit vending = visitOf(PosType::vending);
    // The same lines and the same flag, but for vending both stay.
    EXPECT_EQ(VisitItemsTableModel(&vending).build({empty, kept}, true).rowCount(), 3);
    EXPECT_EQ(VisitItemsTableModel(&vending).build({}, false).rowCount(), 0);
    // A page holds at most 100 rows, and a shorter table gets a page of just its own length.
    EXPECT_EQ(VisitItemsTableModel::rowsPerPage(151), 100);
    EXPECT_EQ(VisitItemsTableModel::rowsPerPage(8), 8);
}

TEST(VisitItemsTableModel, SortsByTheKeyOfEachColumn)
{
    const UIVisit visit = visitOf(PosType::vending);
    std::vector<UIVisitItem> items{line(QStringLiteral("A12"), QStringLiteral("b")), line(QStringLiteral("7"), QStringLiteral("a")),
                                   line(QStringLiteral("A2"), QStringLiteral("c")), line(QStringLiteral("12"), QStringLiteral("d"))};
    VisitItemsTableModel table(&visit);
    table.sortInitially(items);
    // Plain numbers come before lettered positions, and digits compare by value, so 7 precedes 12
    // and A2 precedes A12. A comparison of plain text would reverse both pairs.
    EXPECT_EQ(positions(items), (QStringList{QStringLiteral("7"), QStringLiteral("12"), QStringLiteral("A2"), QStringLiteral("A12")}));
    EXPECT_EQ(table.sortColumnIndex(), 0);

    table.sort(items, 0, false);
    EXPECT_EQ(positions(items), (QStringList{QStringLiteral("A12"), QStringLiteral("A2"), QStringLiteral("12"), QStringLiteral("7")}));
    EXPECT_FALSE(table.sortAscending());

    // Start: a counted 0 sorts as the computed current.
    items[0].current = 1;
    items[0].currentActual = 0;
    items[1].current = 3;
    items[1].currentActual = 8;
    items[2].current = 2;
    items[3].current = 4;
    // The keys are now 1 for A12, 8 for A2, 2 for 12 and 4 for 7. A count above zero replaces the
    // computed value, which sends A2 to the end although its current is 3.
    table.sort(items, 2, true);
    EXPECT_EQ(positions(items), (QStringList{QStringLiteral("A12"), QStringLiteral("12"), QStringLiteral("7"), QStringLiteral("A2")}));
    EXPECT_EQ(table.sortColumnIndex(), 2);

    // Edited ascending: unedited first.
    items[0].edited = true;
    // The previous sort left A12 in first place, so it is the edited line, and this sort must
    // carry it from the first place to the last.
    table.sort(items, 12, true);
    EXPECT_EQ(positions(items).last(), QStringLiteral("A12"));
    // Spoiled/Removed takes no sort request.
    EXPECT_FALSE(table.columnSorts(6));
    // A refused sort must change nothing: the lines keep their order, and the model still reports
    // column 12, so the header goes on marking the sort that really applies.
    const auto order = positions(items);
    table.sort(items, 6, true);
    EXPECT_EQ(positions(items), order);
    EXPECT_EQ(table.sortColumnIndex(), 12);
}

TEST(VisitItemsTableModel, TheProductHistoryVariantComparesPlainTexts)
{
    const UIVisit visit = visitOf(PosType::vending);
    std::vector<UIVisitItem> items{line(QStringLiteral("7"), QStringLiteral("b")), line(QStringLiteral("12"), QStringLiteral("a")),
                                   line(QStringLiteral("A1"), QStringLiteral("c"))};
    VisitItemsTableModel table(&visit, VisitItemsVariant::productHistory);
    table.sortInitially(items);
    // "7" stays "7" and sorts after "12".
    EXPECT_EQ(positions(items), (QStringList{QStringLiteral("12"), QStringLiteral("7"), QStringLiteral("A1")}));
    // In this variant column 7 does not sort.
    EXPECT_FALSE(table.columnSorts(7));
    // By product the titles a, b and c belong to 12, 7 and A1, so the expected order happens to
    // equal the one by position.
    table.sort(items, 1, true);
    EXPECT_EQ(positions(items), (QStringList{QStringLiteral("12"), QStringLiteral("7"), QStringLiteral("A1")}));

    // A micromarket starts by product; a line without a product keeps its place.
    const UIVisit market = visitOf(PosType::micromarket);
    std::vector<UIVisitItem> lines{line(QStringLiteral("1"), QStringLiteral("Water")), line(QStringLiteral("2"), QStringLiteral("apple")),
                                   line(QStringLiteral("3"), QStringLiteral("Cola 10")), line(QStringLiteral("4"), QStringLiteral("Cola 9"))};
    VisitItemsTableModel(&market).sortInitially(lines);
    // Cola 9 comes before Cola 10 because numbers inside a title compare by value. The lower-case
    // apple comes after Water, so case counts and capitals go first.
    EXPECT_EQ(positions(lines), (QStringList{QStringLiteral("4"), QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("2")}));
}

TEST(VisitItemsTableModel, ARowTapNamesItsItem)
{
    const UIVisit visit = visitOf(PosType::vending);
    int tapped = -1;
    const auto data = VisitItemsTableModel(&visit).build({line(QStringLiteral("A1"), QStringLiteral("a")), line(QStringLiteral("A2"), QStringLiteral("b"))},
                                                    false, [&tapped](int i) { tapped = i; });
    // The handler gets the index of the line in the list given to build, counted from zero.
    data.getRows()[1].onSelectChanged(true);
    EXPECT_EQ(tapped, 1);
    // No product, no picture: the result is an empty text, not a failure.
    EXPECT_EQ(visitItemThumbnailUrl(UIVisitItem{}), QString());
}

// A sort hands the table the rows built once, in the new order: each row must show what a
// build of the sorted lines shows (cells, spans, colours), the totals row last, and a tap
// on it must name the line it shows.
TEST(VisitItemsTableModel, ASortReordersTheBuiltRowsAsARebuildOfTheSortedLinesWouldShowThem)
{
    for (const auto type : {PosType::vending, PosType::micromarket}) {
        const UIVisit visit = visitOf(type);
        std::vector<UIVisitItem> lines;
        // The null entry leaves every fifth line without a product, so lines that have no title
        // take part in the product sort as well.
        const QString titles[] = {QStringLiteral("Cola 10"), QStringLiteral("apple"), QStringLiteral("Cola 9"), QString(), QStringLiteral("Water")};
        // Fifteen lines, from A15 down to A1. The different moduli give each field its own pattern
        // with many equal values, so the two ways of sorting must also agree on how ties fall.
        for (int i = 0; i < 15; ++i) {
            auto item = line(QStringLiteral("A") + QString::number(15 - i), titles[i % 5], i % 4);
            item.qtySold = i % 3;
            item.productSales = (i * 7 % 5) * 1.25;
            item.price = 100 + (i % 2) * 25;
            item.dexPriceMismatch = i % 4 == 0;
            item.stockout = i % 5 == 0;
            item.edited = i % 6 == 0;
            item.capacity = i % 7 == 0 ? 0 : 12;
            item.add = i % 7 == 0 ? 0 : 4;
            item.end = i % 7 == 0 ? 0 : 9;
            lines.push_back(item);
        }
        for (const bool hideZeroMax : {false, true}) {
            // One model only works out orders over lines that stay where they are; the other
            // really sorts its lines and builds again. Separate models keep their sort states from
            // mixing.
            VisitItemsTableModel shown(&visit);
            VisitItemsTableModel rebuilt(&visit);
            auto items = lines;
            shown.sortInitially(items);
            // Copied after the initial sort, so both ways start from the same order. Otherwise
            // equal keys could fall differently from the first sort on.
            auto sortedItems = items;
            int tapped = -1;
            // Built once, outside the sorting loops. Each order below is applied to these same
            // rows.
            const auto built = shown.build(items, hideZeroMax, [&tapped](int i) { tapped = i; });
            std::vector<int> order(items.size());
            // Starts as "line i in place i" and is carried from one sort to the next, just as
            // sortedItems is, so earlier sorts influence ties equally on both sides.
            std::iota(order.begin(), order.end(), 0);
            // Column 6 takes no sort for vending, and 12 lies past the last micromarket column,
            // which is 11. Such requests must have the same effect on both models.
            for (const int column : {2, 0, 5, 9, 1, 12, 3, 6, 4, 7}) {
                for (const bool ascending : {true, false}) {
                    const std::string where = "column " + std::to_string(column) + (ascending ? " up" : " down");
                    shown.sortOrder(items, order, column, ascending);
                    rebuilt.sort(sortedItems, column, ascending);
                    EXPECT_EQ(shown.sortColumnIndex(), rebuilt.sortColumnIndex()) << where;
                    // The order covers all the lines, including those the filter left out of the
                    // built rows, so its length can exceed the number of rows shown.
                    const auto got = VisitItemsTableModel::reordered(built, order).getRows();
                    const auto want = rebuilt.build(sortedItems, hideZeroMax).getRows();
                    // Stops the test on a difference, since the loop below uses one index for both
                    // lists.
                    ASSERT_EQ(got.size(), want.size()) << where;
                    for (std::size_t r = 0; r < got.size(); ++r) {
                        EXPECT_EQ(texts(got[r]), texts(want[r])) << where << " row " << r;
                        EXPECT_EQ(got[r].color, want[r].color) << where << " row " << r;
                        for (std::size_t c = 0; c < got[r].cells.size(); ++c) {
                            EXPECT_EQ(got[r].cells[c].kind, want[r].cells[c].kind) << where;
                            // Texts alone would miss a wrong colour inside a cell, so the spans
                            // and the style are compared as well.
                            EXPECT_EQ(visitItemSpansOf(got[r].cells[c]), visitItemSpansOf(want[r].cells[c])) << where;
                            EXPECT_EQ(got[r].cells[c].getStyle(), want[r].cells[c].getStyle()) << where;
                        }
                    }
                    EXPECT_EQ(got.back().cells[0].text, QStringLiteral("Total")) << where;
                    // The first row may show any line after a sort. Its handler must still give
                    // that line's index in the unsorted items, so the position found there has to
                    // match the first cell of the rebuilt table.
                    got.front().onSelectChanged(true);
                    ASSERT_GE(tapped, 0);
                    EXPECT_EQ(items[static_cast<std::size_t>(tapped)].position, texts(want.front()).front()) << where;
                }
            }
        }
    }
}

} // namespace OLP_TEST_FILE
