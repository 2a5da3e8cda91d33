#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QString>
#include <QVariant>

#include "models/UIVisit.h"
#include "models/ZizidTableData.h"
#include "pages/visits/VisitItemsTableRules.h"

// The table of one visit's items as data: the cells with their plain texts, the totals row
// and the sort keys, over the layouts of VisitItemsTableRules. The details page and the
// product-history page show it through the paginated table (VisitItemsTableWidget).

namespace olp {

// The item table of one visit. Sorting reorders the given item list itself.
class VisitItemsTableModel {
public:
    VisitItemsTableModel(const UIVisit* visit, VisitItemsVariant variant = VisitItemsVariant::details);

    VisitItemsLayout layout() const { return layout_; }
    const std::vector<VisitItemsColumn>& columns() const { return columns_; }
    bool sortAscending() const { return sortAscending_; }
    int sortColumnIndex() const { return sortColumnIndex_; }

    // The first order: by product for a micromarket, else by slot (the arrow stays on the
    // first column, ascending).
    void sortInitially(std::vector<UIVisitItem>& items) const;
    // A sort request from the heading of the column at that position of the layout.
    void sort(std::vector<UIVisitItem>& items, int columnIndex, bool ascending);
    // The same request over the order the items are shown in (indexes into items, which stay
    // as they are): equal keys keep their places in that order.
    void sortOrder(const std::vector<UIVisitItem>& items, std::vector<int>& order, int columnIndex, bool ascending);
    bool columnSorts(int columnIndex) const;

    // The rows of the items (those the zero-max filter keeps, when it applies), then the
    // totals row over all items. onRowTap gets the index into items; none in the delivery
    // layout. onSort is given to every sortable column.
    ZizidTableData build(const std::vector<UIVisitItem>& items, bool hideItemsWithZeroMax,
                         std::function<void(int itemIndex)> onRowTap = {},
                         std::function<void(int column, bool ascending)> onSort = {}) const;
    // The rows of a build shown in another order of its items (indexes into the items it was
    // built of, each once), the totals row last: the rows themselves, not made again.
    static ZizidTableData reordered(const ZizidTableData& built, const std::vector<int>& order);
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

} // namespace olp
