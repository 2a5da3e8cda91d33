#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QString>
#include <QVariant>

#include "models/UIVisit.h"
#include "models/ZizidTableData.h"

// The table of one visit's items as data: the layouts, the cells with their plain texts,
// the totals row and the sort keys. The details page and the product-history page show it
// through the paginated table; no widget here.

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

// A multicolour cell's spans: each a QVariantMap with "text" (QString) and "color" (Argb as
// uint); the cell's factory draws them in font size 15, one blank after each.
constexpr const char* kVisitItemSpansKey = "spans";
QVariantMap visitItemSpan(const QString& text, Argb color);
ZizidDataCell visitItemSpansCell(const QString& plainText, const QVariantList& spans);

// The item table of one visit. Sorting reorders the given item list itself.
class VisitItemsTable {
public:
    VisitItemsTable(const UIVisit* visit, VisitItemsVariant variant = VisitItemsVariant::details);

    VisitItemsLayout layout() const { return layout_; }
    const std::vector<VisitItemsColumn>& columns() const { return columns_; }
    bool sortAscending() const { return sortAscending_; }
    int sortColumnIndex() const { return sortColumnIndex_; }

    // The first order: by product for a micromarket, else by slot (the arrow stays on the
    // first column, ascending).
    void sortInitially(std::vector<UIVisitItem>& items) const;
    // A sort request from the heading of the column at that position of the layout.
    void sort(std::vector<UIVisitItem>& items, int columnIndex, bool ascending);
    bool columnSorts(int columnIndex) const;

    // The rows of the items (those the zero-max filter keeps, when it applies), then the
    // totals row over all items. onRowTap gets the index into items; none in the delivery
    // layout. onSort is given to every sortable column.
    ZizidTableData build(const std::vector<UIVisitItem>& items, bool hideItemsWithZeroMax,
                         std::function<void(int itemIndex)> onRowTap = {},
                         std::function<void(int column, bool ascending)> onSort = {}) const;
    // Pages of at most 100 rows.
    static int rowsPerPage(int rowCount) { return rowCount < 100 ? rowCount : 100; }

    // Whether the zero-max filter keeps the item.
    bool keepsWithZeroMaxHidden(const UIVisitItem& item) const;

private:
    VisitItemsLayout layout_;
    VisitItemsVariant variant_;
    bool micromarket_ = false;
    std::vector<VisitItemsColumn> columns_;
    bool sortAscending_ = true;
    int sortColumnIndex_ = 0;
};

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
