/*
 * Decides which columns an items table has and what its shared texts say, without keeping any
 * state. The visit's point-of-sale type picks the layout, and the layout picks the columns. A
 * count in currentActual or addActual takes the place of the computed number when it is present
 * and not negative. Spans travel in a cell's value as one typed object and are recognised by that
 * type when read back.
 */
#include "pages/visits/VisitItemsTableRules.h"

#include <QVariantList>
#include <QVariantMap>

namespace olp {

namespace {

const QString kVisitItemsArrow = QStringLiteral("\u2192");

} // namespace

ZizidDataCell visitItemSpansCell(const QString& plainText, VisitItemSpans spans)
{
    return ZizidDataCell::custom(plainText, QVariant::fromValue(std::move(spans)));
}

VisitItemSpans visitItemSpansOf(const ZizidDataCell& cell)
{
    // The type must match exactly, so a product cell, whose value is a thumbnail address, gives an
    // empty list.
    return cell.value.metaType() == QMetaType::fromType<VisitItemSpans>() ? cell.value.value<VisitItemSpans>() : VisitItemSpans{};
}

ZizidDataCell visitItemProductCellData(const QString& title, const QString& thumbnailUrl)
{
    return ZizidDataCell::custom(title, thumbnailUrl);
}

VisitItemsLayout visitItemsLayoutOf(const UIVisit* visit)
{
    if (!visit || !visit->posType)
        return VisitItemsLayout::delivery;
    switch (*visit->posType) {
    case PosType::delivery: return VisitItemsLayout::delivery;
    case PosType::micromarket: return VisitItemsLayout::micromarket;
    case PosType::nonRevenue: return VisitItemsLayout::nonRevenue;
    default: return VisitItemsLayout::full;
    }
}

// A column's place in these lists is the index that sort requests and cell painting go by, so
// moving an entry changes what an index means.
std::vector<VisitItemsColumn> visitItemsColumns(VisitItemsLayout layout)
{
    using C = VisitItemsColumn;
    switch (layout) {
    case VisitItemsLayout::delivery: return {C::product, C::quantity, C::sold, C::unitOfMeasure, C::deliveryPrice, C::edited};
    case VisitItemsLayout::micromarket:
        return {C::code, C::product, C::start, C::add, C::sold, C::sales, C::spoiledRemoved, C::variance, C::end, C::price, C::bringBack, C::edited};
    case VisitItemsLayout::nonRevenue:
        return {C::code, C::product, C::start, C::add, C::sold, C::sales, C::spoiledRemoved, C::variance, C::end, C::price, C::par, C::edited};
    case VisitItemsLayout::full: break;
    }
    return {C::code, C::product, C::start, C::add, C::sold, C::sales, C::spoiledRemoved, C::variance, C::end, C::price, C::par, C::bringBack, C::edited};
}

int visitItemStartBalance(const UIVisitItem& item)
{
    // A counted 0 is a real count: current 8 with currentActual 0 gives 0, while -1 or no value
    // gives 8. visitItemCounted makes the same test and must change with it.
    return item.currentActual && *item.currentActual >= 0 ? *item.currentActual : item.current;
}

bool visitItemCounted(const UIVisitItem& item)
{
    return item.currentActual && *item.currentActual >= 0;
}

QString visitItemAddText(const UIVisitItem& item)
{
    // With add 4, an addActual of 6 gives "4 → 6"; 4, -1 or no value gives just "4".
    if (!item.addActual || *item.addActual < 0 || *item.addActual == item.add)
        return QString::number(item.add);
    return QString::number(item.add) + QLatin1Char(' ') + kVisitItemsArrow + QLatin1Char(' ') + QString::number(*item.addActual);
}

int visitItemEffectiveAdd(const UIVisitItem& item)
{
    return item.addActual && *item.addActual >= 0 ? *item.addActual : item.add;
}

QString visitItemStartText(const UIVisitItem& item)
{
    QString text = QString::number(item.prev) + QLatin1Char(' ') + kVisitItemsArrow + QLatin1Char(' ') + QString::number(visitItemStartBalance(item));
    if (visitItemCounted(item))
        text += QStringLiteral(" (M)");
    return text;
}

QString visitItemThumbnailUrl(const UIVisitItem& item)
{
    if (!item.productImage)
        return QString();
    // The prefix goes before the path, not into the url: "u" and "p.jpg" give "u/small-p.jpg".
    return QString::fromStdString(item.productImage->url()) + QStringLiteral("/small-") + QString::fromStdString(item.productImage->path());
}

std::vector<UIVisitItem> visitItemsMatching(const std::vector<UIVisitItem>& items, const QString& text)
{
    if (text.trimmed().isEmpty())
        return items;
    // Matches are copied in their incoming order, so an index into the result does not name the
    // same line in items.
    std::vector<UIVisitItem> out;
    for (const auto& item : items) {
        if (!item.product)
            continue;
        if (QString::fromStdString(item.product->title()).contains(text, Qt::CaseInsensitive)
            || QString::fromStdString(item.product->code()).contains(text, Qt::CaseInsensitive))
            out.push_back(item);
    }
    return out;
}

} // namespace olp
