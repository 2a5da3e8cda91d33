#pragma once

#include <vector>

#include <QString>
#include <QVariant>

#include "models/UIVisit.h"
#include "models/ZizidTableData.h"

// The rules of one visit's items table: its layouts and columns, the spans of a multicolour
// cell, the texts the details and warehouse tables share and the search. Pure functions.

namespace olp {

// vending and food use the full layout; a visit without a point-of-sale type is shown as
// a delivery.
enum class VisitItemsLayout { full, micromarket, nonRevenue, delivery };
VisitItemsLayout visitItemsLayoutOf(const UIVisit* visit);

// The two pages differ in a few sort and filter rules.
enum class VisitItemsVariant { details, productHistory };

enum class VisitItemsColumn {
    code, product, start, add, quantity, sold, sales, spoiledRemoved, variance, end, price, par, bringBack,
    unitOfMeasure, deliveryPrice, edited
};
std::vector<VisitItemsColumn> visitItemsColumns(VisitItemsLayout layout);

// A multicolour cell's spans, held as the cell's value (VisitItemSpans); the cell's factory
// draws them in font size 15, one blank after each. One value per cell, not a map per span:
// a table of two thousand lines makes its cells within a frame.
struct VisitItemSpan {
    QString text;
    Argb color = 0;

    bool operator==(const VisitItemSpan&) const = default;
};
using VisitItemSpans = std::vector<VisitItemSpan>;
ZizidDataCell visitItemSpansCell(const QString& plainText, VisitItemSpans spans);
// The spans of a cell made by visitItemSpansCell; none for any other cell.
VisitItemSpans visitItemSpansOf(const ZizidDataCell& cell);
// A product cell: the title as its text, the thumbnail address of the line's image as its
// value (the cell's factory shows both).
ZizidDataCell visitItemProductCellData(const QString& title, const QString& thumbnailUrl);

// Texts shared with the warehouse table.
// Start balance: the counted current when it is 0 or more, else the computed one.
int visitItemStartBalance(const UIVisitItem& item);
bool visitItemCounted(const UIVisitItem& item);
// The add alone, or "add → addActual" when a different count was entered.
QString visitItemAddText(const UIVisitItem& item);
int visitItemEffectiveAdd(const UIVisitItem& item);
// "prev → start" and " (M)" when counted.
QString visitItemStartText(const UIVisitItem& item);
// The thumbnail address of the line's product image; empty without one.
QString visitItemThumbnailUrl(const UIVisitItem& item);

// The items whose product title or code contains the text, ignoring case (an item without
// a product never matches); all of them for a blank text.
std::vector<UIVisitItem> visitItemsMatching(const std::vector<UIVisitItem>& items, const QString& text);

} // namespace olp

Q_DECLARE_METATYPE(olp::VisitItemSpans)
