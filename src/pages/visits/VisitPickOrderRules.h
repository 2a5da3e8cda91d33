#pragma once

#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

#include "models/UIPickOrder.h"

// What the visit pick-order table shows and how it sorts, free of widgets. The full layout
// serves every point-of-sale type but delivery, which keeps Code, Product, Package, Final
// Amount and Price.

namespace olp {

QStringList visitPickOrderHeadings(bool isDelivery);
// The adjustment rounded half away from zero, then "%" (12.5 gives "13%").
QString visitPickOrderAdjustmentText(double adjustment);
// Two decimals (0.333 gives "0.33").
QString visitPickOrderAdsText(double ads);
// The shortest decimal text, always with a point (1.5, 2.0).
QString visitPickOrderPriceText(double price);
// "unit - factor" of the line's SKU among its product's SKUs; "" without one. With
// `separator` false the two are joined directly (how the delivery layout sorts them).
QString visitPickOrderPackageText(const UIPickOrderItem& item, bool separator = true);
// The rows a page shows: all of them below 100, else 100.
int visitPickOrderRowsPerPage(int rows);
// Whether the column of the layout sorts ("Package" does not).
bool visitPickOrderColumnSorts(int column, bool isDelivery);
// Sorts the lines in place by the column of the layout, ascending or descending; a column
// that does not sort leaves them as they are.
void sortVisitPickOrderItems(std::vector<UIPickOrderItemPtr>& items, int column, bool ascending, bool isDelivery);

} // namespace olp
