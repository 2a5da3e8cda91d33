#pragma once

#include <vector>

#include "models/UIVisit.h"
#include "models/ZizidTableData.h"

// The items of a warehouse visit as table data: code, product, start quantity, price and
// the product's cost, sortable by every column; no paging, totals or row action.

namespace olp {

class WarehouseItemsTableModel {
public:
    bool sortAscending() const { return sortAscending_; }
    int sortColumnIndex() const { return sortColumnIndex_; }

    // The first order: by code, ascending.
    void sortInitially(std::vector<UIVisitItem>& items) const;
    void sort(std::vector<UIVisitItem>& items, int columnIndex, bool ascending);

    ZizidTableData build(const std::vector<UIVisitItem>& items,
                         std::function<void(int column, bool ascending)> onSort = {}) const;

private:
    bool sortAscending_ = true;
    int sortColumnIndex_ = 0;
};

} // namespace olp
