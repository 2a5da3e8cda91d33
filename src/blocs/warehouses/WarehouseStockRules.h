#pragma once

// The pure rules of a warehouse's stock balances: today's stock day, the rows made of the
// backend's stock lines, the search, the sort orders of the table's columns, the sequence
// editing of the rows, the date pickers' label and the warehouse card's texts.

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <QDateTime>
#include <QString>

#include "locations.pb.h"
#include "models/UIWarehouse.h"

namespace olp {

class UIProduct;

using UIWarehouseStockItemPtr = std::shared_ptr<UIWarehouseStockItem>;
using UIWarehouseStockItems = std::vector<UIWarehouseStockItemPtr>;

enum class WarehouseStockGrouping { None, ProductFamily };
// "WarehouseStockGrouping.None".
QString toString(WarehouseStockGrouping grouping);

// One heading of the stock table.
struct WarehouseStockGroup {
    QString title;
    WarehouseStockGrouping grouping = WarehouseStockGrouping::ProductFamily;
    UIWarehouseStockItems items;
};

// What the stock balances page shows: at most one group, "All Items".
struct WarehouseData {
    std::vector<WarehouseStockGroup> groups;
    // Every item of every group, group after group.
    UIWarehouseStockItems allItems() const;
};
using SharedWarehouseData = std::shared_ptr<const WarehouseData>;

namespace warehousestock {

// The local midnight of today's local calendar date (in the evening west of UTC the UTC
// date is already tomorrow's).
QDateTime todayStockDay(const QDateTime& now);
// "yyyy-MM-dd" of the date's own calendar day.
QString stockDateText(const QDateTime& date);

// The rows of the stock lines in the backend's order, only those whose product is known
// and active. A line without a last or next purchase carries the empty purchase; two
// placements of one product: the later wins.
UIWarehouseStockItems stockItems(const std::vector<locations::WarehouseStockItem>& lines,
                                 const std::map<int, std::shared_ptr<UIProduct>>& productsById,
                                 const std::map<int, std::shared_ptr<UIProduct>>& productsBySkuId,
                                 const std::vector<locations::ProductWarehousePlacement>& placements);
// One "All Items" group of the rows, or no group when there are none.
WarehouseData groupedStock(UIWarehouseStockItems items);

// The search text as the page keeps it: trimmed and lower-cased.
QString normalizedSearch(const QString& typed);
// The rows whose product title, code, family code or family name contains the (normalized)
// text; all rows with a product for an empty text.
UIWarehouseStockItems filterStock(const UIWarehouseStockItems& items, const QString& search);
// The lower-cased texts a row is searched by, made once per list so that a keystroke only
// compares.
struct StockSearchTexts {
    QString title;
    QString code;
    QString familyCode;
    QString familyName;
};
StockSearchTexts stockSearchTexts(const UIWarehouseStockItem& item);
// Whether a row of the texts is kept by the (normalized) search, as filterStock keeps it.
bool matchesStockSearch(const StockSearchTexts& texts, const QString& search);

// The sortable columns of the table, by the page's column index.
enum class StockColumn { sequence, code, title, family, lastPurchase, autoPar, onHand, volume, cog, nextPurchase };
constexpr int kStockColumnCount = 10;
// Whether a comes before b in the ascending order of the column (not for `sequence`).
bool stockLess(StockColumn column, const UIWarehouseStockItem& a, const UIWarehouseStockItem& b);
// Numbered rows by sequence number (ascending or descending), then the rest by product id,
// always ascending.
void sortBySequenceNumber(UIWarehouseStockItems& items, bool ascending);
// Sorts by the column in the direction (the sequence column through sortBySequenceNumber).
void sortStock(UIWarehouseStockItems& items, StockColumn column, bool ascending);

// ---- sequence editing (the rows' placements change in place)
using SavedSequenceNumbers = std::map<QString, std::optional<int>>;
// Orders the rows by sequence (numbered first, then by product id), numbers every row
// without a number by its position (a row without placement gets a new one in the
// warehouse) and returns the numbers as they were, by row uuid.
SavedSequenceNumbers beginSequenceEditing(UIWarehouseStockItems& items, int warehouseId);
// Gives every row back the number it had; a row that had none gets a placement without
// number that keeps its warehouse and auto-par days.
void cancelSequenceEditing(UIWarehouseStockItems& items, const SavedSequenceNumbers& saved);
// Numbers every row by its position.
void renumber(UIWarehouseStockItems& items, int warehouseId);
// A drag of the row `movedUuid` onto the place of the row `targetUuid` (both as shown):
// the moved row takes the target's place in the full list, every row is renumbered. False
// (nothing moves) when either row is not in the list or they are the same.
bool moveByUuid(UIWarehouseStockItems& items, const QString& movedUuid, const QString& targetUuid, int warehouseId);
// The sequence dialog: the row `uuid` goes to position `newNumber`, every row is
// renumbered. False (nothing moves) for a number outside the list or an unknown row.
bool assignSequence(UIWarehouseStockItems& items, const QString& uuid, int newNumber, int warehouseId);

// The auto-par range text: a whole number (sign allowed, blanks around ignored), or none.
std::optional<int> parseAutoParRange(const QString& text);

// The label of a warehouse page's date picker: "Today" for a date within today (local),
// else "MMM dd, yyyy".
QString datePickerLabel(const QDateTime& shown, const QDateTime& now);

// The card's lines: the description (or "Unknown Warehouse" when it has none), and
// "CODE (Description)".
QString warehouseCardTitle(const UIWarehouse& warehouse);
QString warehouseCardSubtitle(const UIWarehouse& warehouse);

} // namespace warehousestock

} // namespace olp
