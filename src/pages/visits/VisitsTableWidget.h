#pragma once

#include <cstdint>
#include <memory>

#include <QTableView>

#include "models/UIRoute.h"
#include "models/UIVisit.h"
#include "pages/visits/VisitHighlightingRules.h"
#include "pages/visits/VisitsTableModel.h"

namespace olp {

// The visits table: the header sorts (one direction flag for every column, flipped by
// each sort); a tap on the point-of-sale card opens the visit, on its filter mark asks
// for the code.
class VisitsTableWidget : public QTableView {
    Q_OBJECT
public:
    explicit VisitsTableWidget(QWidget* parent = nullptr);
    VisitsTableModel* visitsModel() const { return model_; }
    void setVisits(UIVisitList visits);
    // Sorts by the column (0 to 14) and flips the flag to the other direction.
    void onSort(int column, bool ascending);
    // A table of at least this many rows is sorted on a worker thread: its rows keep their
    // order until the answer is in, and the latest sort asked for wins.
    static constexpr int kSortedApartFrom = 2000;
    void setSortedApartFrom(int rows) { sortedApartFrom_ = rows; }
    // True while a sort runs on a worker thread.
    bool isSorting() const { return sorting_; }
    bool sortAscending() const { return sortAscending_; }
    void setSortAscending(bool ascending) { sortAscending_ = ascending; }
    // The height of the heading row, every row and the gap below them.
    int contentHeight() const;
    static constexpr int kBottomGap = 4;
    // The table is scrolled by the page around it, never by itself: a table no higher than
    // the view shows its rows from that many pixels below the first one.
    void showRowsFrom(int pixels);
    int rowsShownFrom() const { return rowsFrom_; }
    // Whether the rows stand in an order of the table's own sort, not as they were given.
    bool isReordered() const { return reordered_; }
    void setTags(TagModels tags) { model_->setTags(std::move(tags)); }
    // Whether the direction flag was set for the table as it is shown now.
    bool hasSortFlag() const { return hasSortFlag_; }
    void markSortFlag() { hasSortFlag_ = true; }

    static constexpr int kGapWidth = 8;
    static constexpr int kMinDexWidth = 36;
    // A column's share of the width after the gap: the point-of-sale card 6, DEX 1, every
    // other figure 2.
    static int columnWeight(int section);

Q_SIGNALS:
    void visitTapped(const std::shared_ptr<UIVisit>& visit);
    void codeTapped(const QString& code);

protected:
    bool viewportEvent(QEvent* event) override;
    // The wheel scrolls the page; nothing scrolls the table to a row of its own.
    void wheelEvent(QWheelEvent* event) override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

private:
    void layOutColumns();

    VisitsTableModel* model_ = nullptr;
    bool sortAscending_ = false;
    bool hasSortFlag_ = false;
    int sortedApartFrom_ = kSortedApartFrom;
    bool sorting_ = false;
    bool reordered_ = false;
    int rowsFrom_ = 0;
    // The number of the latest sort or new list: an older sort's answer is dropped.
    std::uint64_t sorts_ = 0;
};

} // namespace olp
