/*
 * Sorts a warehouse visit's items in place and turns them into table data. The caller runs
 * sortInitially or sort first and then build, which keeps the order it is given. Sorting records
 * the column and direction for the header to show; build doesn't read them and only attaches the
 * caller's sort callback to the columns. The column indexes in sort must match the header order in
 * build: code, product, quantity, price, cost.
 */
#include "pages/visits/WarehouseItemsTableModel.h"

#include <algorithm>
#include <numeric>

#include <QVariantList>
#include <QVariantMap>

#include "models/Money.h"
#include "pages/visits/VisitItemsTableRules.h"
#include "pages/visits/WarehouseItemsTableRules.h"
#include "ui/theme/ZizidTheme.h"
#include "utils/TextUtils.h"

namespace olp {

namespace {

constexpr Argb kWarehouseRed = ZizidTheme::kBrand;
constexpr Argb kWarehouseBlack = 0xFF000000;
constexpr Argb kWarehouseGrey = 0xFF808080;

QString warehouseCode(const UIVisitItem& item)
{
    return item.product ? QString::fromStdString(item.product->code()) : QString();
}

QString warehouseTitle(const UIVisitItem& item)
{
    return item.product ? QString::fromStdString(item.product->title()) : QString();
}

int warehouseCataloguePrice(const UIVisitItem& item)
{
    return item.product ? item.product->price() : 0;
}

} // namespace

void WarehouseItemsTableModel::sortInitially(std::vector<UIVisitItem>& items) const
{
    // sort writes the sort state, which this const method may not do, so a temporary model does
    // the work. This object keeps its own state, whose initial values, column 0 and ascending,
    // describe the same order.
    WarehouseItemsTableModel first;
    first.sort(items, 0, true);
}

void WarehouseItemsTableModel::sort(std::vector<UIVisitItem>& items, int columnIndex, bool ascending)
{
    // An unknown column leaves both the items and the recorded sort state untouched.
    if (columnIndex < 0 || columnIndex > 4)
        return;
    sortAscending_ = ascending;
    sortColumnIndex_ = columnIndex;
    struct Key {
        QString text;
        double number = 0;
        bool missing = false;
    };
    // Keys are worked out once per item rather than in each comparison, and sit at the item's
    // original index.
    std::vector<Key> keys;
    keys.reserve(items.size());
    for (const auto& item : items) {
        Key k;
        switch (columnIndex) {
        case 0: k.text = formattedPositionForWarehouse(warehouseCode(item)); break;
        case 1:
            k.text = warehouseTitle(item);
            k.missing = !item.product;
            break;
        // A positive currentActual wins over current: 7 and 12 sort as 7, while an absent or zero
        // currentActual sorts as 12.
        case 2: k.number = item.currentActual && *item.currentActual > 0 ? *item.currentActual : item.current; break;
        case 3: k.number = warehouseCataloguePrice(item); break;
        default: k.number = warehouseItemCost(item); break;
        }
        keys.push_back(std::move(k));
    }
    const bool textual = columnIndex <= 1;
    std::vector<std::size_t> order(items.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Sorts indexes rather than items, so the keys needn't move along. The sort is stable and
    // descending order tests c > 0 instead of reversing the list, so items with equal numbers keep
    // their earlier order in both directions.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        int c = 0;
        if (textual) {
            if (!keys[a].missing && !keys[b].missing)
                c = keys[a].text.compare(keys[b].text);
        } else {
            c = keys[a].number < keys[b].number ? -1 : (keys[b].number < keys[a].number ? 1 : 0);
        }
        return ascending ? c < 0 : c > 0;
    });
    std::vector<UIVisitItem> sorted;
    sorted.reserve(items.size());
    // order holds each index exactly once, so no item is read after it has been moved away.
    for (std::size_t i : order)
        sorted.push_back(std::move(items[i]));
    items = std::move(sorted);
}

ZizidTableData WarehouseItemsTableModel::build(const std::vector<UIVisitItem>& items,
                                          std::function<void(int column, bool ascending)> onSort) const
{
    std::vector<ZizidDataColumn> columns;
    for (const char* header : {"Code", "Product", "Quantity", "Price", "Cost"}) {
        auto column = ZizidDataColumn::plain(QString::fromLatin1(header), 0xFFFFFFFF);
        // All columns share one callback, which is told the column and direction; the table data
        // doesn't sort itself.
        column.onSort = onSort;
        columns.push_back(std::move(column));
    }
    auto rows = std::make_shared<std::vector<ZizidDataRow>>();
    rows->reserve(items.size());
    for (const auto& item : items) {
        ZizidDataRow row;
        row.color = item.hasExceptions() ? 0xFFFFECB3 : 0xFFFFFFFF;
        row.cells.push_back(ZizidDataCell::plain(warehouseCode(item), ZizidCellStyle{13.0, false, kWarehouseGrey}));
        row.cells.push_back(visitItemProductCellData(warehouseTitle(item), visitItemThumbnailUrl(item)));
        // The quantity goes from the previous count to the start balance: 10 and 8 give the spans
        // 10, an arrow and 8, the last in red on a stockout. A counted item gets (M) after them.
        VisitItemSpans start{{QString::number(item.prev), kWarehouseBlack}, {QStringLiteral("\u2192"), kWarehouseBlack},
                             {QString::number(visitItemStartBalance(item)), item.stockout ? kWarehouseRed : kWarehouseBlack}};
        if (visitItemCounted(item))
            start.push_back({QStringLiteral("(M)"), kWarehouseBlack});
        row.cells.push_back(visitItemSpansCell(visitItemStartText(item), std::move(start)));
        // On a mismatch the cell shows the item's own price and the DEX price in red; otherwise it
        // shows the product's catalogue price. All three are in cents, unlike the cost below.
        if (item.dexPriceMismatch) {
            const QString price = currencyTextFromCents(item.price);
            const QString dex = currencyTextFromCents(item.dexPrice);
            row.cells.push_back(visitItemSpansCell(price + QStringLiteral(" \u2192 ") + dex,
                                                   VisitItemSpans{{price, kWarehouseBlack}, {QStringLiteral("\u2192"), kWarehouseBlack}, {dex, kWarehouseRed}}));
        } else {
            row.cells.push_back(ZizidDataCell::plain(currencyTextFromCents(warehouseCataloguePrice(item))));
        }
        // The cost is held in currency units, as the purchasing rules read it.
        row.cells.push_back(ZizidDataCell::plain(currencyText(warehouseItemCost(item))));
        rows->push_back(std::move(row));
    }
    return ZizidTableData{std::move(columns), std::make_shared<ZizidDataTableSource>(rows)};
}

} // namespace olp
