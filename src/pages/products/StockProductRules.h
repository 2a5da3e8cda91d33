#pragma once

// The texts of the stocked product page, without a screen: which warehouses the switcher
// offers, the three figure columns of the chosen warehouse, the SKU rows, the tag and
// vendor-product chips, and the activity table with its kinds.

#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

#include "models/UIProductStock.h"

namespace olp::stockproduct {

// The entries whose warehouse is known and active, in the order the backend sent them.
std::vector<const UIProductWarehouseStockItem*> shownEntries(const UIProductStock& stock);
// The codes of the shown entries' warehouses.
QStringList warehouseCodes(const UIProductStock& stock);
// Where the switcher starts: the position of the warehouse's code among the codes, else 0.
int startIndex(const QStringList& codes, const UIWarehouse* openedFor);
// The shown entry at the position; none when the position is out of range.
const UIProductWarehouseStockItem* selectedEntry(const UIProductStock& stock, int index);

// An ISO date or date-time written "MMM dd, yy" ("2026-12-01" gives "Dec 01, 26"); a blank
// text gives "", an unreadable one stays as it came.
QString shortDate(const QString& isoText);

// "Dec 01, 26 / 24ea5ea": the last receipt's date and quantities, "" without either.
QString lastReceiptText(const UIProduct* product, const std::optional<UIProductStockReceipt>& receipt);
// "2026-12-20 / 3cs": the open order's date as received and its quantities.
QString nextPurchaseText(const UIProduct* product, const std::optional<UIProductStockPurchaseOrder>& order);

struct Figure {
    QString label;
    QString value;
};
// The three figure columns, four figures each; `entry` is the selected entry or none.
std::vector<std::vector<Figure>> figureColumns(const UIProductStock& stock, const UIProductWarehouseStockItem* entry);

// One row of the SKUs section.
struct SkuRow {
    ProductSkuPtr sku;
    QString unitOfMeasure;
    QString conversionFactor;
    // Every barcode, or "No Barcode".
    QStringList barcodes;
    // Empty when the SKU has no price of its own.
    QString price;
};
// The active SKUs of an active product, every SKU of an archived one, smallest factor first.
std::vector<SkuRow> skuRows(const UIProduct& product);
// "Flavor: Cherry", one per value of every tag.
QStringList tagChips(const UIProduct& product);
// "Vendor:code:title", one per vendor product.
QStringList vendorProductChips(const UIProduct& product);

// One row of the activity table.
struct UIProductStockActivity {
    QString type;
    QString date;
    QStringList quantities;
    QStringList costs;
    QString invoiceNumber;
    QString notes;
};

// What the activity switcher narrows to.
enum ActivityKind { allActivity = 0, transferActivity = 1, receiptActivity = 2, purchaseOrderActivity = 3 };

// The entry's transfers, receipts and purchase orders, in that order.
std::vector<UIProductStockActivity> activities(const UIProduct* product, const UIProductWarehouseStockItem* entry);

struct ActivityChoice {
    int representation = 0;
    QString label;
};
// "All", then the kind of every list that is not empty.
std::vector<ActivityChoice> activityChoices(const std::vector<UIProductStockActivity>& rows);
// The position of the representation among the choices (unset: the first); -1 when none has it.
int chosenPosition(const std::vector<ActivityChoice>& choices, std::optional<int> representation);
// The rows of the representation's kind (unset, 0 or unknown: all), newest first.
std::vector<UIProductStockActivity> shownActivities(const std::vector<UIProductStockActivity>& rows, std::optional<int> representation);
// "Activity", "Date", "Qty", the kind's own columns, "Notes".
QStringList activityHeader(std::optional<int> representation);
// The cells of a row under that header, a list column's entries one per line.
QStringList activityCells(const UIProductStockActivity& row, std::optional<int> representation);

} // namespace olp::stockproduct
