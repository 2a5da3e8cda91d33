/*
 * Turns a visit's item list into table data and keeps the current sort state. Construction fixes
 * the column list from the visit's layout; build makes a row per kept item plus a totals row, and
 * stores the item's index in the list as the row's key. A sort moves either the items themselves
 * or just a vector of indexes, through the same keys and the same stable comparison. reordered
 * reads the row keys to lay such an index vector over rows already built, so an order fits only
 * the item list its build was made of.
 */
#include "pages/visits/VisitItemsTableModel.h"

#include <algorithm>
#include <numeric>
#include <optional>

#include <QVariantList>
#include <QVariantMap>

#include "models/Money.h"
#include "ui/theme/ZizidTheme.h"
#include "utils/TextUtils.h"

namespace olp {

namespace {

constexpr Argb kItemsRed = ZizidTheme::kBrand;
constexpr Argb kItemsBlack = 0xFF000000;
constexpr Argb kItemsGrey = 0xFF808080;
constexpr Argb kItemsAmber = 0xFFFFECB3;
constexpr Argb kItemsWhite = 0xFFFFFFFF;
const QString kItemsArrow = QStringLiteral("\u2192");

// The text of a whole number; those a table shows most (counts of a slot) are made once and
// shared, so that a table of thousands of lines does not make each anew.
QString numberText(int n)
{
    // 0 to 1023 come from the shared list; 1024 and above, and negative numbers, are made on the
    // spot.
    constexpr int kShared = 1024;
    // A function-local static: filled on the first call, once even if several threads arrive
    // together, and only read afterwards.
    static const std::vector<QString> shared = [] {
        std::vector<QString> texts;
        texts.reserve(kShared);
        for (int i = 0; i < kShared; ++i)
            texts.push_back(QString::number(i));
        return texts;
    }();
    return n >= 0 && n < kShared ? shared[static_cast<std::size_t>(n)] : QString::number(n);
}

QString itemsTitle(const UIVisitItem& item)
{
    return item.product ? QString::fromStdString(item.product->title()) : QString();
}

// The first SKU of the product whose id equals the item's skuId gives the text: a unit "CS" with
// factor 12 reads "CS-12". Without a product, a skuId or a matching SKU the text is empty.
QString itemsUnitOfMeasure(const UIVisitItem& item)
{
    if (!item.product || !item.skuId)
        return QString();
    for (const auto& sku : item.product->skus()) {
        if (sku.id() == *item.skuId)
            return QString::fromStdString(sku.unit_of_measure()) + QLatin1Char('-') + QString::number(sku.conversion_factor());
    }
    return QString();
}

// One mismatching item is enough to change the heading of the whole price column. build passes its
// full list, so an item hidden by the zero-max filter counts too.
bool anyPriceMismatch(const std::vector<UIVisitItem>& items)
{
    return std::any_of(items.begin(), items.end(), [](const UIVisitItem& i) { return i.dexPriceMismatch; });
}

ZizidDataColumn itemsColumn(VisitItemsColumn column, bool mismatch)
{
    QString text;
    // Names each enumerator and has no default, so a compiler that checks enum switches can point
    // out a newly added column; left unhandled, its heading would be empty.
    switch (column) {
    case VisitItemsColumn::code: text = QStringLiteral("Code"); break;
    case VisitItemsColumn::product: text = QStringLiteral("Product"); break;
    case VisitItemsColumn::start: text = QStringLiteral("Prev") + kItemsArrow + QStringLiteral("Start Balance"); break;
    case VisitItemsColumn::add: text = QStringLiteral("Add"); break;
    case VisitItemsColumn::quantity: text = QStringLiteral("Quantity"); break;
    case VisitItemsColumn::sold: text = QStringLiteral("Sold"); break;
    case VisitItemsColumn::sales: text = QStringLiteral("Sales"); break;
    case VisitItemsColumn::spoiledRemoved: text = QStringLiteral("Spoiled/\nRemoved"); break;
    case VisitItemsColumn::variance: text = QStringLiteral("Variance"); break;
    case VisitItemsColumn::end: text = QStringLiteral("End"); break;
    case VisitItemsColumn::price:
        text = mismatch ? QStringLiteral("Price ") + kItemsArrow + QStringLiteral(" DEX Price") : QStringLiteral("Price");
        break;
    case VisitItemsColumn::par: text = QStringLiteral("Par"); break;
    case VisitItemsColumn::bringBack: text = QStringLiteral("Bring Back"); break;
    case VisitItemsColumn::unitOfMeasure: text = QStringLiteral("Unit of Measure"); break;
    case VisitItemsColumn::deliveryPrice: text = QStringLiteral("Price"); break;
    case VisitItemsColumn::edited: text = QStringLiteral("Edited"); break;
    }
    return ZizidDataColumn::plain(text, kItemsWhite);
}

ZizidDataCell itemsCell(VisitItemsColumn column, const UIVisitItem& item, VisitItemsLayout layout)
{
    switch (column) {
    case VisitItemsColumn::code: return ZizidDataCell::plain(item.position, ZizidCellStyle{13.0, false, kItemsGrey});
    case VisitItemsColumn::product: return visitItemProductCellData(itemsTitle(item), visitItemThumbnailUrl(item));
    case VisitItemsColumn::start: {
        // The spans hold no blanks, while the plain text has them. With prev 5 and a counted 3 the
        // spans are "5", the arrow, "3" and "(M)", beside the text "5 → 3 (M)". A stockout reddens
        // the start balance alone.
        VisitItemSpans spans{{numberText(item.prev), kItemsBlack}, {kItemsArrow, kItemsBlack},
                             {numberText(visitItemStartBalance(item)), item.stockout ? kItemsRed : kItemsBlack}};
        if (visitItemCounted(item))
            spans.push_back({QStringLiteral("(M)"), kItemsBlack});
        return visitItemSpansCell(visitItemStartText(item), std::move(spans));
    }
    case VisitItemsColumn::add:
    case VisitItemsColumn::quantity: return ZizidDataCell::plain(visitItemAddText(item));
    case VisitItemsColumn::sold:
        // The delivery layout has no sales column, so there the sold column shows the money. The
        // totals row in build makes the same switch; change both together.
        return ZizidDataCell::plain(layout == VisitItemsLayout::delivery ? currencyText(item.productSales) : numberText(item.qtySold));
    case VisitItemsColumn::sales: return ZizidDataCell::plain(currencyText(item.productSales));
    case VisitItemsColumn::spoiledRemoved:
        return ZizidDataCell::plain(numberText(item.spoiled) + QLatin1Char('/') + numberText(item.removed));
    case VisitItemsColumn::variance: return ZizidDataCell::plain(numberText(item.variance));
    case VisitItemsColumn::end: return ZizidDataCell::plain(numberText(item.end));
    case VisitItemsColumn::price: {
        const QString price = currencyTextFromCents(item.price);
        // This looks at the item's own flag, the heading at those of all items: under the
        // two-price heading a line without a mismatch still shows a single price.
        if (!item.dexPriceMismatch)
            return ZizidDataCell::plain(price);
        const QString dex = currencyTextFromCents(item.dexPrice);
        // The export writes what the cell shows.
        return visitItemSpansCell(price + QLatin1Char(' ') + kItemsArrow + QLatin1Char(' ') + dex,
                                  VisitItemSpans{{price, kItemsBlack}, {kItemsArrow, kItemsBlack}, {dex, kItemsRed}});
    }
    case VisitItemsColumn::par: return ZizidDataCell::plain(numberText(item.par));
    case VisitItemsColumn::bringBack: return ZizidDataCell::plain(numberText(item.bringbacks));
    case VisitItemsColumn::unitOfMeasure: return ZizidDataCell::plain(itemsUnitOfMeasure(item));
    case VisitItemsColumn::deliveryPrice: return ZizidDataCell::plain(currencyTextFromCents(item.price));
    case VisitItemsColumn::edited:
        return item.edited ? ZizidDataCell::plain(QStringLiteral("Y"), ZizidCellStyle{std::nullopt, false, kItemsRed})
                           : ZizidDataCell::plain(QStringLiteral("N"));
    }
    // Reached only by a value outside the enumerators, since each case above returns.
    return ZizidDataCell::empty();
}

// One item's key for a column: a text (natural or plain order) or a number.
struct ItemsSortKey {
    QString text;
    double number = 0;
    // Set for the product column alone, and read by the comparison for text keys alone.
    bool missing = false;
};

// Tells the comparison which field of the key to read: text for the first two, number for the
// third. With none, no keys are made and the order stays as it was.
enum class ItemsKeyKind { naturalText, plainText, number, none };

} // namespace

// The visit is read here and not kept, so it need not outlive the model. A null visit gives the
// delivery layout and no micromarket rules. columns_ is computed from layout_, which works because
// layout_ is declared, and so initialised, before it.
VisitItemsTableModel::VisitItemsTableModel(const UIVisit* visit, VisitItemsVariant variant)
    : layout_(visitItemsLayoutOf(visit)), variant_(variant), micromarket_(visit && visit->posType == PosType::micromarket),
      columns_(visitItemsColumns(layout_))
{
}

// The maximum is the capacity on the details page and the par on the product-history page. An item
// with maximum 0 still stays if something was added or is left: 0 with add 2 is kept, while 0 with
// add 0 and end 0 goes.
bool VisitItemsTableModel::keepsWithZeroMaxHidden(const UIVisitItem& item) const
{
    const int max = variant_ == VisitItemsVariant::details ? item.capacity : item.par;
    return max != 0 || item.add != 0 || item.end != 0;
}

// The index is a position in this layout's columns, not the enumerator's value: in the micromarket
// layout 6 is spoiledRemoved, which does not sort, and 5 is sales, which does. An index out of
// range is answered with false, so callers may pass one.
bool VisitItemsTableModel::columnSorts(int columnIndex) const
{
    if (columnIndex < 0 || columnIndex >= static_cast<int>(columns_.size()))
        return false;
    const auto c = columns_[static_cast<std::size_t>(columnIndex)];
    if (c == VisitItemsColumn::spoiledRemoved || c == VisitItemsColumn::unitOfMeasure)
        return false;
    // itemsKeyKind would give variance a numeric key in both variants, so this test is what keeps
    // the column from sorting on the product-history page.
    if (c == VisitItemsColumn::variance && variant_ == VisitItemsVariant::productHistory)
        return false;
    return true;
}

namespace {

// Must agree with itemsKey: a column said here to be text needs its text filled there, and a
// numeric one its number, or all its lines would compare equal. Plain text compares character by
// character, which puts "10" before "2".
ItemsKeyKind itemsKeyKind(VisitItemsColumn column, VisitItemsVariant variant)
{
    switch (column) {
    case VisitItemsColumn::code:
    case VisitItemsColumn::product:
        return variant == VisitItemsVariant::details ? ItemsKeyKind::naturalText : ItemsKeyKind::plainText;
    case VisitItemsColumn::spoiledRemoved:
    case VisitItemsColumn::unitOfMeasure: return ItemsKeyKind::none;
    default: return ItemsKeyKind::number;
    }
}

ItemsSortKey itemsKey(VisitItemsColumn column, VisitItemsVariant variant, const UIVisitItem& item)
{
    ItemsSortKey key;
    const bool details = variant == VisitItemsVariant::details;
    switch (column) {
    case VisitItemsColumn::code:
        key.text = details ? formattedPositionForDetails(item.position) : formattedPositionForProductHistory(item.position);
        break;
    case VisitItemsColumn::product:
        // Kept apart from an empty title: a product with an empty title still takes part in the
        // text comparison, an item without a product does not.
        key.missing = !item.product;
        key.text = details ? formattedPositionForDetails(itemsTitle(item)) : itemsTitle(item);
        break;
    case VisitItemsColumn::start:
        key.number = item.currentActual && *item.currentActual > 0 ? *item.currentActual : item.current;
        break;
    case VisitItemsColumn::add:
    // Sorts by the count that applies, not by the text shown: a cell reading "4 → 6" sorts as 6.
    case VisitItemsColumn::quantity: key.number = visitItemEffectiveAdd(item); break;
    case VisitItemsColumn::sold: key.number = item.qtySold; break;
    case VisitItemsColumn::sales: key.number = item.productSales; break;
    case VisitItemsColumn::variance: key.number = item.variance; break;
    case VisitItemsColumn::end: key.number = item.end; break;
    case VisitItemsColumn::price:
    case VisitItemsColumn::deliveryPrice: key.number = item.price; break;
    case VisitItemsColumn::par: key.number = item.par; break;
    case VisitItemsColumn::bringBack: key.number = item.bringbacks; break;
    // "false" before "true": unedited lines first.
    case VisitItemsColumn::edited: key.number = item.edited ? 1 : 0; break;
    case VisitItemsColumn::spoiledRemoved:
    case VisitItemsColumn::unitOfMeasure: break;
    }
    return key;
}

// Sorts the order (indexes into items) by the column's key, stably.
void sortOrderBy(const std::vector<UIVisitItem>& items, std::vector<int>& order, VisitItemsColumn column, VisitItemsVariant variant,
                 bool ascending)
{
    const ItemsKeyKind kind = itemsKeyKind(column, variant);
    if (kind == ItemsKeyKind::none || order.size() < 2)
        return;
    // Keys are made once per item before sorting, as formatting texts inside the comparison would
    // repeat it many times. The list is as long as items, so that an item's index finds its key;
    // the entries of order must be valid indexes, which is not checked here.
    std::vector<ItemsSortKey> keys(items.size());
    for (const int i : order)
        keys[static_cast<std::size_t>(i)] = itemsKey(column, variant, items[static_cast<std::size_t>(i)]);
    auto compare = [&](int a, int b) -> int {
        const auto& ka = keys[static_cast<std::size_t>(a)];
        const auto& kb = keys[static_cast<std::size_t>(b)];
        if (kind == ItemsKeyKind::number)
            return ka.number < kb.number ? -1 : (kb.number < ka.number ? 1 : 0);
        // A line without a product compares equal to every other line by product; it keeps
        // its place among its neighbours.
        if (ka.missing || kb.missing)
            return 0;
        return kind == ItemsKeyKind::naturalText ? naturalCompare(ka.text, kb.text) : ka.text.compare(kb.text);
    };
    // Descending turns the test round instead of reversing the result, so equal keys keep their
    // places both ways. Items a, b, c with keys 3, 1, 3 give b, a, c ascending and a, c, b
    // descending.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const int c = compare(a, b);
        return ascending ? c < 0 : c > 0;
    });
}

void sortItemsBy(std::vector<UIVisitItem>& items, VisitItemsColumn column, VisitItemsVariant variant, bool ascending)
{
    if (itemsKeyKind(column, variant) == ItemsKeyKind::none || items.size() < 2)
        return;
    // Sorts indexes first and then moves the items, so an item is moved into place once however
    // many comparisons the sort takes. The indexes are a permutation, so no item is read after it
    // was moved from.
    std::vector<int> order(items.size());
    std::iota(order.begin(), order.end(), 0);
    sortOrderBy(items, order, column, variant, ascending);
    std::vector<UIVisitItem> sorted;
    sorted.reserve(items.size());
    for (const int i : order)
        sorted.push_back(std::move(items[static_cast<std::size_t>(i)]));
    items = std::move(sorted);
}

// The rows of a build in an order of their items: the item rows the order names that the
// build holds (the zero-max filter may have left some out), then the totals row.
class OrderedItemsSource : public ZizidDataTableSource {
public:
    // The base class is initialised before the members, so the size is read from shown before
    // shown is moved into shown_.
    OrderedItemsSource(ZizidDataTableSource::Rows rows, std::vector<int> shown)
        : ZizidDataTableSource(static_cast<int>(shown.size())), rows_(std::move(rows)), shown_(std::move(shown))
    {
    }

    // Goes through shown_ to the row: with shown_ {2, 0}, index 0 gives row 2. The pointer leads
    // into the shared rows and must not be used once the last holder of them is gone. Out of range
    // gives null.
    const ZizidDataRow* getRow(int index) const override
    {
        if (index < 0 || index >= static_cast<int>(shown_.size()))
            return nullptr;
        return &(*rows_)[static_cast<std::size_t>(shown_[static_cast<std::size_t>(index)])];
    }

    // Lets reordered build another source on the same rows without copying them.
    const ZizidDataTableSource::Rows& rows() const { return rows_; }

private:
    ZizidDataTableSource::Rows rows_;
    std::vector<int> shown_;
};

} // namespace

void VisitItemsTableModel::sortInitially(std::vector<UIVisitItem>& items) const
{
    // The column is named directly instead of by position, so this also works for a layout that
    // lacks it: a delivery has no code column and is still put in slot order.
    sortItemsBy(items, micromarket_ ? VisitItemsColumn::product : VisitItemsColumn::code, variant_, true);
}

void VisitItemsTableModel::sortOrder(const std::vector<UIVisitItem>& items, std::vector<int>& order, int columnIndex, bool ascending)
{
    if (!columnSorts(columnIndex))
        return;
    // Recorded after the check, so a refused request leaves the arrow and the order as they were,
    // still matching each other.
    sortAscending_ = ascending;
    sortColumnIndex_ = columnIndex;
    sortOrderBy(items, order, columns_[static_cast<std::size_t>(columnIndex)], variant_, ascending);
}

ZizidTableData VisitItemsTableModel::reordered(const ZizidTableData& built, const std::vector<int>& order)
{
    // Only data that comes from build or from this method has such a source; other data, and data
    // without a source, is returned unchanged.
    const auto* source = dynamic_cast<const OrderedItemsSource*>(built.source.get());
    if (!source)
        return built;
    const auto& rows = *source->rows();
    // The place of each item's row in the build (-1: filtered out), from the rows' keys.
    std::vector<int> rowOfItem(order.size(), -1);
    std::optional<int> totals;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // Item rows have an int key and the totals row a string one, so the type alone tells them
        // apart. An item row given another key type would be taken for the totals.
        if (rows[r].key.metaType() != QMetaType::fromType<int>()) {
            totals = static_cast<int>(r);
            continue;
        }
        const int item = rows[r].key.toInt();
        if (item >= 0 && item < static_cast<int>(rowOfItem.size()))
            rowOfItem[static_cast<std::size_t>(item)] = static_cast<int>(r);
    }
    // With item 1 of four filtered out, the row keys are 0, 2, 3 and "total", and rowOfItem is 0,
    // -1, 1, 2. The order 3, 1, 0, 2 then gives the rows 2, 0, 1, and row 3, the totals, is put at
    // the end.
    std::vector<int> shown;
    shown.reserve(rows.size());
    for (const int item : order)
        if (item >= 0 && item < static_cast<int>(rowOfItem.size()) && rowOfItem[static_cast<std::size_t>(item)] >= 0)
            shown.push_back(rowOfItem[static_cast<std::size_t>(item)]);
    if (totals)
        shown.push_back(*totals);
    return ZizidTableData{built.columns, std::make_shared<OrderedItemsSource>(source->rows(), std::move(shown))};
}

// Moves the items, so row keys and tap indexes of an earlier build no longer name the same items;
// build again afterwards. sortOrder avoids this by leaving the items alone.
void VisitItemsTableModel::sort(std::vector<UIVisitItem>& items, int columnIndex, bool ascending)
{
    if (!columnSorts(columnIndex))
        return;
    sortAscending_ = ascending;
    sortColumnIndex_ = columnIndex;
    sortItemsBy(items, columns_[static_cast<std::size_t>(columnIndex)], variant_, ascending);
}

ZizidTableData VisitItemsTableModel::build(const std::vector<UIVisitItem>& items, bool hideItemsWithZeroMax,
                                      std::function<void(int itemIndex)> onRowTap,
                                      std::function<void(int column, bool ascending)> onSort) const
{
    const bool mismatch = anyPriceMismatch(items);
    std::vector<ZizidDataColumn> columns;
    columns.reserve(columns_.size());
    for (std::size_t c = 0; c < columns_.size(); ++c) {
        auto column = itemsColumn(columns_[c], mismatch);
        // A column that does not sort gets no handler, by the same test that sort and sortOrder
        // apply to a request.
        if (onSort && columnSorts(static_cast<int>(c)))
            column.onSort = onSort;
        columns.push_back(std::move(column));
    }

    auto rows = std::make_shared<std::vector<ZizidDataRow>>();
    rows->reserve(items.size() + 1);
    // The flag has an effect for a micromarket only; for other visits all items get a row.
    const bool filter = micromarket_ && hideItemsWithZeroMax;
    const bool delivery = layout_ == VisitItemsLayout::delivery;
    // One tap action shared by the rows, each holding its line's index beside it.
    const auto tap = onRowTap ? std::make_shared<const std::function<void(int)>>(std::move(onRowTap)) : nullptr;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto& item = items[i];
        if (filter && !keepsWithZeroMaxHidden(item))
            continue;
        ZizidDataRow row;
        // The index into items, not the row's number, which differs once the filter has skipped a
        // line. It must stay an int, since reordered finds item rows by that type.
        row.key = static_cast<int>(i);
        row.color = item.hasExceptions() ? kItemsAmber : kItemsWhite;
        row.cells.reserve(columns_.size());
        for (auto c : columns_)
            row.cells.push_back(itemsCell(c, item, layout_));
        // The handler ignores the selected flag, so selecting and deselecting both count as a tap.
        // It holds the index by value, because the row outlives this loop.
        if (!delivery && tap) {
            const int index = static_cast<int>(i);
            row.onSelectChanged = [tap, index](bool) { (*tap)(index); };
        }
        rows->push_back(std::move(row));
    }

    // An empty list gives no rows at all, not a totals row of zeros. If the filter hides all items
    // of a list that has some, the totals row still appears.
    if (!items.empty()) {
        int qty = 0, add = 0, spoiled = 0, removed = 0;
        double sales = 0;
        for (const auto& item : items) {
            qty += item.qtySold;
            // Adds the counts that apply: lines reading "4 → 6" and "3" total 9, not 7.
            add += visitItemEffectiveAdd(item);
            spoiled += item.spoiled;
            removed += item.removed;
            sales += item.productSales;
        }
        const ZizidCellStyle totalStyle{16.0, true, std::nullopt};
        auto total = [&totalStyle](const QString& text) { return ZizidDataCell::plain(text, totalStyle); };
        ZizidDataRow row;
        row.key = QStringLiteral("total");
        for (auto c : columns_) {
            switch (c) {
            case VisitItemsColumn::code: row.cells.push_back(total(QStringLiteral("Total"))); break;
            case VisitItemsColumn::product:
                // The delivery layout has no code column to carry the label, so the product column
                // carries it there; elsewhere this cell stays blank.
                row.cells.push_back(total(delivery ? QStringLiteral("Total") : QString()));
                break;
            case VisitItemsColumn::add:
            case VisitItemsColumn::quantity: row.cells.push_back(total(QString::number(add))); break;
            case VisitItemsColumn::sold:
                row.cells.push_back(total(delivery ? currencyText(sales) : QString::number(qty)));
                break;
            case VisitItemsColumn::sales: row.cells.push_back(total(currencyText(sales))); break;
            case VisitItemsColumn::spoiledRemoved:
                row.cells.push_back(total(QString::number(spoiled) + QLatin1Char('/') + QString::number(removed)));
                break;
            // A blank cell keeps the totals row as long as the column list, so the cells after it
            // stay under their headings.
            default: row.cells.push_back(total(QString())); break;
            }
        }
        rows->push_back(std::move(row));
    }
    // The first order is the rows as built. Using the same source class for it is what lets
    // reordered accept the result.
    std::vector<int> shown(rows->size());
    std::iota(shown.begin(), shown.end(), 0);
    return ZizidTableData{std::move(columns), std::make_shared<OrderedItemsSource>(std::move(rows), std::move(shown))};
}

} // namespace olp
