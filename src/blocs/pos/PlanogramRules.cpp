/*
 * Works on a planogram held as rows of slot labels beside a flat list of stock lines, where a slot
 * finds its line by comparing its label with the line's position. savedPlanogramOf or
 * copiedPlanogramOf builds that data, editingCopyOf adds the baseline slotChanged compares with,
 * and the row and slot functions then change the copy in place. One slot goes through startEditing
 * or startNewItem, planogramItemErrors and writeItemBack, which does no checks itself and so
 * relies on the errors having been looked at first. Some edits leave lines behind that no label
 * names; planogramToSave filters them out at the end.
 */
#include "blocs/pos/PlanogramRules.h"

#include <algorithm>

#include <QRegularExpression>
#include <QSet>

#include "blocs/visits/VisitItemEditorRules.h"
#include "models/ProtoStrings.h"
#include "models/TypedNumbers.h"
#include "models/UIProduct.h"

namespace olp {

namespace planogram {

// Gives an empty string for a value outside the enumerators.
QString errorText(EditingPlanogramItemError error)
{
    // There is no default case, so a compiler can warn when a new enumerator has no text here.
    switch (error) {
    case EditingPlanogramItemError::emptyPosition: return QStringLiteral("Position must not be empty");
    case EditingPlanogramItemError::existingPosition: return QStringLiteral("Position already exists");
    case EditingPlanogramItemError::emptyPar: return QStringLiteral("Par must not be empty");
    case EditingPlanogramItemError::emptyCap: return QStringLiteral("Cap must not be empty");
    case EditingPlanogramItemError::emptyPrice: return QStringLiteral("Price must not be empty");
    case EditingPlanogramItemError::negativePar: return QStringLiteral("Par must not be negative");
    case EditingPlanogramItemError::negativeCap: return QStringLiteral("Cap must not be negative");
    case EditingPlanogramItemError::negativeRestock: return QStringLiteral("Restock must not be negative");
    case EditingPlanogramItemError::negativePrice: return QStringLiteral("Price must not be negative");
    }
    return QString();
}

} // namespace planogram

using planogram::EditingPlanogramItemError;
using planogram::PlanogramItem;

namespace {

// The label of a slot that has no position yet. Several slots can carry it at once, so it does not
// identify a slot.
const QString& emptySlotLabel()
{
    static const QString dash = QStringLiteral("-");
    return dash;
}

// Also false when there are no rows at all, so a caller that got true may dereference
// data.planogram.
bool validRow(const PlanogramData& data, int row)
{
    return data.planogram && row >= 0 && row < static_cast<int>(data.planogram->size());
}

} // namespace

std::optional<PlanogramData> savedPlanogramOf(const LocationInfo& info, const UIPosPtr& pos)
{
    if (!pos || !info.location)
        return std::nullopt;
    PlanogramData data;
    data.type = PlanogramType::configured;
    data.skuLocationId = info.location->sku_location_id();
    // Rows stay unset rather than empty when the point of sale has none, and planogramToSave then
    // returns nothing until addRow creates them.
    if (!pos->planogram.empty())
        data.planogram = pos->planogram;
    data.inventory = info.inventory;
    return data;
}

// The baseline grid has the shape of the rows: rows [A1, A2] with a line for A1 alone give [line
// of A1, none]. The grid holds its own copies of the lines, so later edits to the inventory do not
// reach it.
PlanogramData editingCopyOf(const PlanogramData& saved)
{
    PlanogramData copy;
    copy.type = saved.type;
    copy.skuLocationId = saved.skuLocationId;
    copy.planogram = saved.planogram;
    copy.inventory = saved.inventory;
    std::vector<std::vector<std::optional<locations::InventoryV2>>> grid;
    if (copy.planogram) {
        for (const auto& row : *copy.planogram) {
            std::vector<std::optional<locations::InventoryV2>> slots;
            for (const auto& label : row) {
                std::optional<locations::InventoryV2> found;
                if (copy.inventory)
                    for (const auto& line : *copy.inventory)
                        if (qs(line.position()) == label) {
                            // The first line with this label becomes the baseline; later ones with
                            // the same position are ignored.
                            found = line;
                            break;
                        }
                slots.push_back(std::move(found));
            }
            grid.push_back(std::move(slots));
        }
    }
    // Set even without rows, as an empty grid, for which slotChanged answers false at each place.
    copy.baselineGrid = std::move(grid);
    return copy;
}

std::optional<PlanogramData> copiedPlanogramOf(const std::optional<LocationInfo>& source, const UIPosPtr& sourcePos,
                                               const UIPosPtr& targetPos)
{
    // Location and point of sale are separate inputs, so the id comparison keeps the lines of one
    // machine from being combined with the rows of another.
    if (!source || !source->location || !sourcePos || !targetPos || source->skuLocationId() != sourcePos->skuLocationId)
        return std::nullopt;
    PlanogramData data;
    data.type = PlanogramType::configured;
    // Rows and lines come from the source, but the id is the target's, so the result belongs to
    // the machine being edited.
    data.skuLocationId = targetPos->skuLocationId;
    data.planogram = sourcePos->planogram;
    data.inventory = source->inventory;
    return data;
}

void addRow(PlanogramData& data)
{
    // The first row added to a planogram without rows has to create the list.
    if (!data.planogram)
        data.planogram = PlanogramRows();
    data.planogram->push_back(QStringList());
}

void addSlot(PlanogramData& data, int row)
{
    if (validRow(data, row))
        (*data.planogram)[static_cast<std::size_t>(row)].append(emptySlotLabel());
}

void removeLastSlot(PlanogramData& data, int row)
{
    if (!validRow(data, row))
        return;
    auto& labels = (*data.planogram)[static_cast<std::size_t>(row)];
    if (labels.isEmpty())
        return;
    // Taken out by value, because the label is still needed to find its lines after it has left
    // the row.
    const QString last = labels.takeLast();
    // An unassigned slot has no position of its own, so removing one touches no lines.
    if (last != emptySlotLabel() && data.inventory) {
        auto& lines = *data.inventory;
        const std::string pos = last.toStdString();
        lines.erase(std::remove_if(lines.begin(), lines.end(), [&pos](const locations::InventoryV2& l) { return l.position() == pos; }),
                    lines.end());
    }
}

// The row's lines stay in the inventory; planogramToSave leaves them out unless another row still
// has their label.
void removeRow(PlanogramData& data, int row)
{
    if (validRow(data, row))
        data.planogram->erase(data.planogram->begin() + row);
}

// The target index counts in the row after the label has been taken out, which makes it the
// label's final place: in [A, B, C], moving 0 to 1 gives [B, A, C].
void moveSlot(PlanogramData& data, int from, int to, int row)
{
    if (!validRow(data, row))
        return;
    auto& labels = (*data.planogram)[static_cast<std::size_t>(row)];
    if (from < 0 || from >= labels.size())
        return;
    const QString label = labels.takeAt(from);
    // A target outside the shortened row appends: in [A, B, C], moving 0 to 2 leaves two labels,
    // so A goes to the end as [B, C, A].
    if (to >= 0 && to < labels.size())
        labels.insert(to, label);
    else
        labels.append(label);
}

std::optional<PlanogramData> planogramToSave(const PlanogramData& data)
{
    if (!data.planogram)
        return std::nullopt;
    // Labels of all rows are collected first, so each line needs just one lookup.
    QSet<QString> labels;
    for (const auto& row : *data.planogram)
        for (const auto& label : row)
            labels.insert(label);
    PlanogramData out = data;
    // The baseline serves comparison during editing and is dropped from the copy to be sent; the
    // caller's data keeps its own.
    out.baselineGrid.reset();
    if (out.inventory) {
        std::vector<locations::InventoryV2> kept;
        for (const auto& line : *out.inventory)
            if (labels.contains(qs(line.position())))
                kept.push_back(line);
        out.inventory = std::move(kept);
    }
    return out;
}

// Compares by place, not by label. A slot added beyond the baseline's rows or columns, or one that
// had no line at the start, counts as unchanged.
bool slotChanged(const PlanogramData& data, int row, int index, const locations::InventoryV2* line)
{
    if (!line || !data.baselineGrid || row < 0 || row >= static_cast<int>(data.baselineGrid->size()))
        return false;
    const auto& slots = (*data.baselineGrid)[static_cast<std::size_t>(row)];
    if (index < 0 || index >= static_cast<int>(slots.size()) || !slots[static_cast<std::size_t>(index)])
        return false;
    const auto& base = *slots[static_cast<std::size_t>(index)];
    // An absent restock differs from a restock of 0. The values are compared only when both lines
    // have one, since the first test has already settled the other cases.
    const bool restockDiffers = base.has_restock() != line->has_restock() ||
                                (base.has_restock() && base.restock().value() != line->restock().value());
    return base.position() != line->position() || base.price() != line->price() || base.par() != line->par() ||
           base.capacity() != line->capacity() || restockDiffers || base.sku_id() != line->sku_id();
}

// The pointer refers into data.inventory, so adding or erasing lines can invalidate it.
const locations::InventoryV2* lineOfLabel(const PlanogramData& data, const QString& label)
{
    if (!data.inventory)
        return nullptr;
    const locations::InventoryV2* found = nullptr;
    const std::string pos = label.toStdString();
    for (const auto& line : *data.inventory)
        if (line.position() == pos)
            found = &line;
    return found;
}

PlanogramItem startEditing(const PlanogramItem& item)
{
    PlanogramItem temp = item;
    if (item.inventoryItem) {
        // Copying the item copies just the pointer to its line. The line is cloned so that changes
        // to the temporary item do not reach the original before writeItemBack.
        auto line = std::make_shared<locations::InventoryV2>(*item.inventoryItem);
        line->set_replace_stock(line->previous_sku_id() == line->sku_id() ? true : line->replace_stock());
        temp.inventoryItem = line;
    }
    return temp;
}

PlanogramItem startNewItem(int indexInRow, int rowIndex, const std::optional<QString>& position)
{
    PlanogramItem item;
    auto line = std::make_shared<locations::InventoryV2>();
    line->set_sku_id(0);
    line->set_par(0);
    line->set_capacity(0);
    line->set_price(0);
    line->set_replace_stock(true);
    // Setting the value through mutable_restock also marks restock as present, so has_restock is
    // true although the number is 0.
    line->mutable_restock()->set_value(0);
    item.inventoryItem = line;
    item.position = position && *position != emptySlotLabel() ? *position : QString();
    item.rowIndex = rowIndex;
    item.indexInRow = indexInRow;
    return item;
}

// Collects all errors instead of stopping at the first one.
std::vector<EditingPlanogramItemError> planogramItemErrors(const PlanogramItem& item, const PlanogramData& data)
{
    std::vector<EditingPlanogramItemError> errors;
    if (item.position.isEmpty() || item.position == emptySlotLabel())
        errors.push_back(EditingPlanogramItemError::emptyPosition);
    if (data.planogram) {
        bool elsewhere = false;
        for (const auto& row : *data.planogram)
            if (row.contains(item.position))
                elsewhere = true;
        // The search above also finds the slot's own label, so that label is looked up to tell
        // keeping a position from taking another's. With slots A1 and A2, saving A2 as A2 passes,
        // while saving it as A1 gives existingPosition.
        QString own;
        if (validRow(data, item.rowIndex)) {
            const auto& row = (*data.planogram)[static_cast<std::size_t>(item.rowIndex)];
            if (item.indexInRow >= 0 && item.indexInRow < row.size())
                own = row[item.indexInRow];
        }
        if (elsewhere && own != item.position && !item.position.isEmpty())
            errors.push_back(EditingPlanogramItemError::existingPosition);
    }
    // Without a line there are no numbers to check, so par, cap and price are all reported as
    // missing.
    if (!item.inventoryItem) {
        errors.push_back(EditingPlanogramItemError::emptyPar);
        errors.push_back(EditingPlanogramItemError::emptyCap);
        errors.push_back(EditingPlanogramItemError::emptyPrice);
    } else {
        for (auto e : lineNumberErrors(*item.inventoryItem))
            errors.push_back(e);
    }
    return errors;
}

std::vector<EditingPlanogramItemError> lineNumberErrors(const locations::InventoryV2& line)
{
    std::vector<EditingPlanogramItemError> errors;
    if (line.par() < 0)
        errors.push_back(EditingPlanogramItemError::negativePar);
    if (line.capacity() < 0)
        errors.push_back(EditingPlanogramItemError::negativeCap);
    if (line.has_restock() && line.restock().value() < 0)
        errors.push_back(EditingPlanogramItemError::negativeRestock);
    if (line.price() < 0)
        errors.push_back(EditingPlanogramItemError::negativePrice);
    return errors;
}

QStringList positionsWithRefusedNumbers(const PlanogramData& data)
{
    QStringList out;
    // Checks what would be sent, so a bad number on a line left over from a removed row does not
    // hold up a save.
    const auto toSave = planogramToSave(data);
    if (!toSave || !toSave->inventory)
        return out;
    for (const auto& line : *toSave->inventory)
        if (!lineNumberErrors(line).empty())
            out << qs(line.position());
    return out;
}

// The label is written even when the item has no line; the inventory is then left as it is. An
// item whose row or index is out of range writes no label, but its line is still stored.
void writeItemBack(PlanogramData& data, const PlanogramItem& item, const QString& oldPosition)
{
    if (validRow(data, item.rowIndex)) {
        auto& row = (*data.planogram)[static_cast<std::size_t>(item.rowIndex)];
        if (item.indexInRow >= 0 && item.indexInRow < row.size())
            row[item.indexInRow] = item.position;
    }
    if (!item.inventoryItem)
        return;
    // Set before the line is copied into the inventory, so the stored line matches the new label.
    // This changes the item's own line too.
    item.inventoryItem->set_position(item.position.toStdString());
    if (!data.inventory)
        data.inventory = std::vector<locations::InventoryV2>();
    auto& lines = *data.inventory;
    auto at = [&lines](const QString& position) {
        const std::string p = position.toStdString();
        return std::find_if(lines.begin(), lines.end(), [&p](const locations::InventoryV2& l) { return l.position() == p; });
    };
    auto it = at(item.position);
    // Renaming A1 to A5 finds no line at A5, falls back to the one at A1 and overwrites it, so no
    // second line appears. A line already at A5, perhaps left from a removed row, is reused first.
    if (it == lines.end() && !oldPosition.isEmpty())
        it = at(oldPosition);
    if (it != lines.end())
        *it = *item.inventoryItem;
    else
        lines.push_back(*item.inventoryItem);
}

// Slots are removed, not blanked, so those to the right in the same row move one index to the
// left.
void deleteLabel(PlanogramData& data, const QString& position)
{
    if (data.inventory) {
        auto& lines = *data.inventory;
        const std::string p = position.toStdString();
        lines.erase(std::remove_if(lines.begin(), lines.end(), [&p](const locations::InventoryV2& l) { return l.position() == p; }),
                    lines.end());
    }
    if (data.planogram)
        for (auto& row : *data.planogram)
            row.removeAll(position);
}

std::optional<PlanogramItem> adjacentItem(const PlanogramData& data, const PlanogramItem& item, const UIProductsBySkuId& products,
                                          bool next)
{
    if (!data.planogram)
        return std::nullopt;
    const auto& rows = *data.planogram;
    const int r = item.rowIndex;
    const int i = item.indexInRow;
    if (r < 0 || r >= static_cast<int>(rows.size()))
        return std::nullopt;
    int row = r;
    int index = i;
    if (next) {
        // On the last slot the walk goes to the start of the next row: with rows [A1, A2] and
        // [B1], the slot after row 0, index 1 is row 1, index 0.
        if (i >= rows[static_cast<std::size_t>(r)].size() - 1) {
            row = r + 1;
            index = 0;
        } else {
            index = i + 1;
        }
    } else {
        if (i == 0) {
            row = r - 1;
            // Going back from the first slot lands on the last one of the row above. Above the
            // first row, or in an empty row, the index becomes -1 and the checks below return
            // none.
            index = row >= 0 ? static_cast<int>(rows[static_cast<std::size_t>(row)].size()) - 1 : -1;
        } else {
            index = i - 1;
        }
    }
    if (row < 0 || row >= static_cast<int>(rows.size()))
        return std::nullopt;
    const auto& labels = rows[static_cast<std::size_t>(row)];
    if (index < 0 || index >= labels.size())
        return std::nullopt;
    PlanogramItem out;
    out.position = labels[index];
    out.rowIndex = row;
    out.indexInRow = index;
    if (data.inventory) {
        const std::string p = out.position.toStdString();
        for (const auto& line : *data.inventory)
            if (line.position() == p) {
                // A copy of the line, so editing the returned item leaves the planogram unchanged
                // until it is written back.
                out.inventoryItem = std::make_shared<locations::InventoryV2>(line);
                break;
            }
    }
    // The product stays null when the slot has no line or no product map is available.
    if (out.inventoryItem && products)
        out.product = products->value(out.inventoryItem->sku_id());
    return out;
}

int wholeNumberOr(const QString& text, int old)
{
    const auto n = parseTypedQuantity(text, QuantityField::signedInt32());
    if (n.ok())
        return n.intValue();
    // With an old value of 5, clearing the field gives 0, while text that is not a number gives 5
    // again.
    return n.error == TypedNumberError::empty ? 0 : old;
}

std::optional<int> typedCents(const QString& text)
{
    return parseTypedMoney(text, MoneyField::signedInt32()).valueIfOk();
}

} // namespace olp
