/*
 * Presents a visit's items as an editable table without copying them. rows_ lists indexes into the
 * visit's items after search and sorting, and itemAt() turns a table row into the item behind it.
 * A new visit, search text or heading tap rebuilds rows_ inside a model reset, while setData()
 * writes straight into the shared visit.
 */
#include "pages/visits/CreateVisitItemsModel.h"

namespace olp {

void CreateVisitItemsModel::setVisit(std::shared_ptr<UIVisit> visit)
{
    beginResetModel();
    visit_ = std::move(visit);
    refresh();
    endResetModel();
}

void CreateVisitItemsModel::setSearch(const QString& search)
{
    beginResetModel();
    search_ = search;
    refresh();
    endResetModel();
}

void CreateVisitItemsModel::tapColumn(int column)
{
    beginResetModel();
    sort_.tap(static_cast<CreateVisitColumn>(column));
    refresh();
    endResetModel();
}

void CreateVisitItemsModel::refresh()
{
    // With rows_ = {2, 0}, table row 0 shows items[2] and row 1 shows items[0]. Without a visit
    // the table is empty.
    rows_ = visit_ ? createVisitRows(visit_->items, search_, sort_) : std::vector<int>{};
}

UIVisitItem* CreateVisitItemsModel::itemAt(int row) const
{
    if (!visit_ || row < 0 || row >= static_cast<int>(rows_.size()))
        return nullptr;
    // The stored index is not checked against the items, so whoever adds or removes items must
    // cause a refresh before the table is read again.
    return &visit_->items[static_cast<std::size_t>(rows_[static_cast<std::size_t>(row)])];
}

int CreateVisitItemsModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells in a flat table have no children.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int CreateVisitItemsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kCreateVisitColumnCount;
}

QVariant CreateVisitItemsModel::data(const QModelIndex& index, int role) const
{
    const UIVisitItem* item = itemAt(index.row());
    if (!item)
        return {};
    const auto column = static_cast<CreateVisitColumn>(index.column());
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return createVisitCellText(*item, column);
    if (role == Qt::TextAlignmentRole && createVisitColumnEditable(column))
        return static_cast<int>(Qt::AlignCenter);
    return {};
}

bool CreateVisitItemsModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    UIVisitItem* item = itemAt(index.row());
    if (!item || role != Qt::EditRole)
        return false;
    if (!setCreateVisitCount(*item, static_cast<CreateVisitColumn>(index.column()), value.toString()))
        return false;
    // Signals the edited cell and those to its right. rows_ is not rebuilt, so an edited line
    // keeps its place until the next reset, even when the table is sorted by the changed count.
    Q_EMIT dataChanged(index, this->index(index.row(), kCreateVisitColumnCount - 1));
    return true;
}

Qt::ItemFlags CreateVisitItemsModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (createVisitColumnEditable(static_cast<CreateVisitColumn>(index.column())))
        f |= Qt::ItemIsEditable;
    return f;
}

QVariant CreateVisitItemsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return createVisitColumnTitle(static_cast<CreateVisitColumn>(section));
    return {};
}

} // namespace olp
