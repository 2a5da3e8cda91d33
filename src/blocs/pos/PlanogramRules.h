#pragma once

// The rules of a machine's planogram as the planogram bloc and the builder apply them:
// the saved planogram of a point of sale, the editing copy with its baseline, the row and
// slot operations, the checks and write-back of one slot, the walk between slots and what
// a save keeps.

#include <memory>
#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

#include "blocs/pos/LocationInfoRules.h"
#include "locations.pb.h"
#include "models/UIPos.h"

namespace olp {

class UIProduct;

namespace planogram {

// The editing record of one slot of the planogram being edited.
struct PlanogramItem {
    QString position;
    std::shared_ptr<UIProduct> product;
    // The slot's line; none for a slot without one.
    std::shared_ptr<locations::InventoryV2> inventoryItem;
    int rowIndex = 0;
    int indexInRow = 0;
};
using PlanogramItemPtr = std::shared_ptr<PlanogramItem>;

enum class EditingPlanogramItemError {
    emptyPosition,
    existingPosition,
    emptyPar,
    emptyCap,
    emptyPrice,
    // A number the backend refuses: a negative par, cap, restock or price.
    negativePar,
    negativeCap,
    negativeRestock,
    negativePrice,
};

// "Position must not be empty" and so on.
QString errorText(EditingPlanogramItemError error);

} // namespace planogram

// The planogram being edited: shared, changed in place and published again.
using PlanogramDataPtr = std::shared_ptr<PlanogramData>;

// The saved planogram of a point of sale: its rows (none when it has none) and the
// location's lines; none without a location or a point of sale.
std::optional<PlanogramData> savedPlanogramOf(const LocationInfo& info, const UIPosPtr& pos);
// A deep copy to edit, with the baseline grid of the lines each slot had.
PlanogramData editingCopyOf(const PlanogramData& saved);
// The source's rows and lines under the target's stock location; none when anything is
// missing or the source location is not the chosen point of sale's.
std::optional<PlanogramData> copiedPlanogramOf(const std::optional<LocationInfo>& source, const UIPosPtr& sourcePos,
                                               const UIPosPtr& targetPos);

// Row and slot operations on the editing copy (indexes are not checked by the builder's
// callers; an index out of range changes nothing).
void addRow(PlanogramData& data);
void addSlot(PlanogramData& data, int row);
void removeLastSlot(PlanogramData& data, int row);
void removeRow(PlanogramData& data, int row);
void moveSlot(PlanogramData& data, int from, int to, int row);

// The numbers of a line the backend refuses, in the order par, cap, restock, price.
std::vector<planogram::EditingPlanogramItemError> lineNumberErrors(const locations::InventoryV2& line);
// The labels of the slots a save would send with a number the backend refuses; a save is
// not sent while there are any.
QStringList positionsWithRefusedNumbers(const PlanogramData& data);

// What a save sends: the lines whose position is a label of some row, in order. None
// when there are no rows (nothing is sent).
std::optional<PlanogramData> planogramToSave(const PlanogramData& data);

// Whether a slot's line differs from the baseline at its place (position, price, par,
// capacity, restock or SKU); false without a line or a baseline entry.
bool slotChanged(const PlanogramData& data, int row, int index, const locations::InventoryV2* line);

// The line of a label as the builder shows it (the last of several); none without one.
const locations::InventoryV2* lineOfLabel(const PlanogramData& data, const QString& label);

// ---- one slot -------------------------------------------------------------------------------
// The temporary copy of a slot with a line (replace-stock on when its previous SKU is its
// SKU), and of a slot without one (a new line: SKU 0, par, capacity, price 0, replace-stock
// on, restock set to 0, the given position or empty for "-").
planogram::PlanogramItem startEditing(const planogram::PlanogramItem& item);
planogram::PlanogramItem startNewItem(int indexInRow, int rowIndex, const std::optional<QString>& position);

std::vector<planogram::EditingPlanogramItemError> planogramItemErrors(const planogram::PlanogramItem& item,
                                                                       const PlanogramData& data);
// Writes the checked item into the rows and lines: its label at its place, its line where
// the line of its new (else its old) position was, or appended.
void writeItemBack(PlanogramData& data, const planogram::PlanogramItem& item, const QString& oldPosition);
// Removes the label from every row and its lines.
void deleteLabel(PlanogramData& data, const QString& position);
// The slot after (or before) the item's, row by row; none at either end or when the next
// row has no slots.
std::optional<planogram::PlanogramItem> adjacentItem(const PlanogramData& data, const planogram::PlanogramItem& item,
                                                     const UIProductsBySkuId& products, bool next);

// Typed numbers of the item editor: a whole number of the int range (a negative one is
// kept, for the checks to refuse); 0 for an empty text; any other text keeps the old value.
int wholeNumberOr(const QString& text, int old);
// A typed price of at most two decimals in cents (a negative one is kept, for the checks to
// refuse); none for any other text (the price stays).
std::optional<int> typedCents(const QString& text);

} // namespace olp
