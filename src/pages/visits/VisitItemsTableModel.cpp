#include "pages/visits/VisitItemsTableModel.h"

#include <algorithm>
#include <numeric>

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

QString itemsTitle(const UIVisitItem& item)
{
    return item.product ? QString::fromStdString(item.product->title()) : QString();
}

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

bool anyPriceMismatch(const std::vector<UIVisitItem>& items)
{
    return std::any_of(items.begin(), items.end(), [](const UIVisitItem& i) { return i.dexPriceMismatch; });
}

ZizidDataColumn itemsColumn(VisitItemsColumn column, bool mismatch)
{
    QString text;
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
    case VisitItemsColumn::product: {
        QVariantMap value;
        value.insert(QStringLiteral("title"), itemsTitle(item));
        value.insert(QStringLiteral("thumbnail"), visitItemThumbnailUrl(item));
        return ZizidDataCell::custom(itemsTitle(item), value);
    }
    case VisitItemsColumn::start: {
        QVariantList spans{visitItemSpan(QString::number(item.prev), kItemsBlack), visitItemSpan(kItemsArrow, kItemsBlack),
                           visitItemSpan(QString::number(visitItemStartBalance(item)), item.stockout ? kItemsRed : kItemsBlack)};
        if (visitItemCounted(item))
            spans << visitItemSpan(QStringLiteral("(M)"), kItemsBlack);
        return visitItemSpansCell(visitItemStartText(item), spans);
    }
    case VisitItemsColumn::add:
    case VisitItemsColumn::quantity: return ZizidDataCell::plain(visitItemAddText(item));
    case VisitItemsColumn::sold:
        return ZizidDataCell::plain(layout == VisitItemsLayout::delivery ? currencyText(item.productSales) : QString::number(item.qtySold));
    case VisitItemsColumn::sales: return ZizidDataCell::plain(currencyText(item.productSales));
    case VisitItemsColumn::spoiledRemoved:
        return ZizidDataCell::plain(QString::number(item.spoiled) + QLatin1Char('/') + QString::number(item.removed));
    case VisitItemsColumn::variance: return ZizidDataCell::plain(QString::number(item.variance));
    case VisitItemsColumn::end: return ZizidDataCell::plain(QString::number(item.end));
    case VisitItemsColumn::price: {
        const QString price = currencyTextFromCents(item.price);
        if (!item.dexPriceMismatch)
            return ZizidDataCell::plain(price);
        const QString dex = currencyTextFromCents(item.dexPrice);
        // The export writes what the cell shows.
        return visitItemSpansCell(price + QLatin1Char(' ') + kItemsArrow + QLatin1Char(' ') + dex,
                              QVariantList{visitItemSpan(price, kItemsBlack), visitItemSpan(kItemsArrow, kItemsBlack), visitItemSpan(dex, kItemsRed)});
    }
    case VisitItemsColumn::par: return ZizidDataCell::plain(QString::number(item.par));
    case VisitItemsColumn::bringBack: return ZizidDataCell::plain(QString::number(item.bringbacks));
    case VisitItemsColumn::unitOfMeasure: return ZizidDataCell::plain(itemsUnitOfMeasure(item));
    case VisitItemsColumn::deliveryPrice: return ZizidDataCell::plain(currencyTextFromCents(item.price));
    case VisitItemsColumn::edited:
        return item.edited ? ZizidDataCell::plain(QStringLiteral("Y"), ZizidCellStyle{std::nullopt, false, kItemsRed})
                           : ZizidDataCell::plain(QStringLiteral("N"));
    }
    return ZizidDataCell::empty();
}

// One item's key for a column: a text (natural or plain order) or a number.
struct ItemsSortKey {
    QString text;
    double number = 0;
    bool missing = false;
};

enum class ItemsKeyKind { naturalText, plainText, number, none };

} // namespace

VisitItemsTableModel::VisitItemsTableModel(const UIVisit* visit, VisitItemsVariant variant)
    : layout_(visitItemsLayoutOf(visit)), variant_(variant), micromarket_(visit && visit->posType == PosType::micromarket),
      columns_(visitItemsColumns(layout_))
{
}

bool VisitItemsTableModel::keepsWithZeroMaxHidden(const UIVisitItem& item) const
{
    const int max = variant_ == VisitItemsVariant::details ? item.capacity : item.par;
    return max != 0 || item.add != 0 || item.end != 0;
}

bool VisitItemsTableModel::columnSorts(int columnIndex) const
{
    if (columnIndex < 0 || columnIndex >= static_cast<int>(columns_.size()))
        return false;
    const auto c = columns_[static_cast<std::size_t>(columnIndex)];
    if (c == VisitItemsColumn::spoiledRemoved || c == VisitItemsColumn::unitOfMeasure)
        return false;
    if (c == VisitItemsColumn::variance && variant_ == VisitItemsVariant::productHistory)
        return false;
    return true;
}

namespace {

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
        key.missing = !item.product;
        key.text = details ? formattedPositionForDetails(itemsTitle(item)) : itemsTitle(item);
        break;
    case VisitItemsColumn::start:
        key.number = item.currentActual && *item.currentActual > 0 ? *item.currentActual : item.current;
        break;
    case VisitItemsColumn::add:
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

void sortItemsBy(std::vector<UIVisitItem>& items, VisitItemsColumn column, VisitItemsVariant variant, bool ascending)
{
    const ItemsKeyKind kind = itemsKeyKind(column, variant);
    if (kind == ItemsKeyKind::none || items.size() < 2)
        return;
    std::vector<ItemsSortKey> keys;
    keys.reserve(items.size());
    for (const auto& item : items)
        keys.push_back(itemsKey(column, variant, item));
    std::vector<std::size_t> order(items.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    auto compare = [&](std::size_t a, std::size_t b) -> int {
        const auto& ka = keys[a];
        const auto& kb = keys[b];
        if (kind == ItemsKeyKind::number)
            return ka.number < kb.number ? -1 : (kb.number < ka.number ? 1 : 0);
        // A line without a product compares equal to every other line by product; it keeps
        // its place among its neighbours.
        if (ka.missing || kb.missing)
            return 0;
        return kind == ItemsKeyKind::naturalText ? naturalCompare(ka.text, kb.text) : ka.text.compare(kb.text);
    };
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const int c = compare(a, b);
        return ascending ? c < 0 : c > 0;
    });
    std::vector<UIVisitItem> sorted;
    sorted.reserve(items.size());
    for (std::size_t i : order)
        sorted.push_back(std::move(items[i]));
    items = std::move(sorted);
}

} // namespace

void VisitItemsTableModel::sortInitially(std::vector<UIVisitItem>& items) const
{
    sortItemsBy(items, micromarket_ ? VisitItemsColumn::product : VisitItemsColumn::code, variant_, true);
}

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
        if (onSort && columnSorts(static_cast<int>(c)))
            column.onSort = onSort;
        columns.push_back(std::move(column));
    }

    auto rows = std::make_shared<std::vector<ZizidDataRow>>();
    rows->reserve(items.size() + 1);
    const bool filter = micromarket_ && hideItemsWithZeroMax;
    const bool delivery = layout_ == VisitItemsLayout::delivery;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto& item = items[i];
        if (filter && !keepsWithZeroMaxHidden(item))
            continue;
        ZizidDataRow row;
        row.key = static_cast<int>(i);
        row.color = item.hasExceptions() ? kItemsAmber : kItemsWhite;
        row.cells.reserve(columns_.size());
        for (auto c : columns_)
            row.cells.push_back(itemsCell(c, item, layout_));
        if (!delivery && onRowTap) {
            const int index = static_cast<int>(i);
            row.onSelectChanged = [onRowTap, index](bool) { onRowTap(index); };
        }
        rows->push_back(std::move(row));
    }

    if (!items.empty()) {
        int qty = 0, add = 0, spoiled = 0, removed = 0;
        double sales = 0;
        for (const auto& item : items) {
            qty += item.qtySold;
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
            default: row.cells.push_back(total(QString())); break;
            }
        }
        rows->push_back(std::move(row));
    }
    return ZizidTableData{std::move(columns), std::make_shared<ZizidDataTableSource>(rows)};
}

} // namespace olp
