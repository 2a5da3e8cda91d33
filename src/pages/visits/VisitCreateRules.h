#pragma once

#include <optional>
#include <utility>
#include <vector>

#include <QString>

#include "models/UIVisit.h"

// The item list of a visit made by hand: its columns, search, sort order and the Enter
// order of its four count fields. The list edits the visit's own lines.

namespace olp {

enum class CreateVisitColumn { title, position, current, currentActual, add, addActual, spoiled, removed, end };
constexpr int kCreateVisitColumnCount = 9;

// "Title", "Position", "Current", "Currrent Actual", "Add", "Add Actual", "Spoiled",
// "Removed", "End".
QString createVisitColumnTitle(CreateVisitColumn column);
// The four count fields, in their Enter order.
bool createVisitColumnEditable(CreateVisitColumn column);

// What a row shows as End: counted current plus counted add less spoiled and removed.
int createVisitItemEnd(const UIVisitItem& item);
// The text of a cell.
QString createVisitCellText(const UIVisitItem& item, CreateVisitColumn column);
// Stores a typed count; text that is no whole number (an empty field too) changes nothing.
// True when the item changed.
bool setCreateVisitCount(UIVisitItem& item, CreateVisitColumn column, const QString& text);

// The sort state of the list: first by title, descending; each tap on a title flips the
// direction and sorts by that column.
struct CreateVisitSort {
    CreateVisitColumn column = CreateVisitColumn::title;
    bool ascending = false;

    void tap(CreateVisitColumn tapped)
    {
        column = tapped;
        ascending = !ascending;
    }
};

// The lines the list shows, as indexes into items, in the sort order. Without a search
// text the items themselves are sorted in place (so the visit keeps the order last shown)
// and the indexes run 0 to n-1; with one, the lines whose product title contains it
// (ignoring case, not trimmed) in a sorted list of their own.
std::vector<int> createVisitRows(std::vector<UIVisitItem>& items, const QString& search, const CreateVisitSort& sort);

// The Enter order of the count fields: four per row (current actual, add actual,
// spoiled, removed), made once for the visit's number of lines.
class FocusManager {
public:
    explicit FocusManager(int rowCount) : rowCount_(rowCount) {}

    int rowCount() const { return rowCount_; }
    // Whether the row has fields (0 to rowCount - 1).
    bool hasRow(int row) const { return row >= 0 && row < rowCount_; }
    // The field after (row, field): down the same column; from the last row to the top of
    // the next column; from the last row's last field to the first field of row 0.
    std::pair<int, int> moveToNextFocus(int row, int field) const;

private:
    int rowCount_;
};

} // namespace olp
