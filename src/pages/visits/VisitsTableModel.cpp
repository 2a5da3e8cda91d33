/*
 * Serves a list of visits to a table view, one row per visit, with text and colours worked out on
 * request from the visit and the tag rules. Model columns below kFirstValueColumn give no data
 * here; the others are shifted down by it to get the value column that the rules use. New visits
 * or tags reset the whole model, while reorder() keeps selections and other persistent indexes on
 * their visits.
 */
#include "pages/visits/VisitsTableModel.h"

#include <unordered_map>

#include <QColor>

#include "pages/visits/VisitPainting.h"
#include "pages/visits/VisitsTableRules.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

VisitsTableModel::VisitsTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void VisitsTableModel::setVisits(UIVisitList visits)
{
    beginResetModel();
    visits_ = std::move(visits);
    endResetModel();
}

// Lists of different lengths cannot be a mere reordering and fall back to a full reset.
void VisitsTableModel::reorder(UIVisitList visits)
{
    if (visits.size() != visits_.size()) {
        setVisits(std::move(visits));
        return;
    }
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    if (!before.isEmpty()) {
        // Visits are matched by object, not by content. When A, B, C becomes C, A, B, an index on
        // row 0 moves to row 1; one whose visit is not in the new list becomes invalid.
        std::unordered_map<const UIVisit*, int> rowOf;
        rowOf.reserve(visits.size());
        for (std::size_t i = 0; i < visits.size(); ++i)
            rowOf.emplace(visits[i].get(), static_cast<int>(i));
        for (const QModelIndex& old : before) {
            const auto v = visitAt(old.row());
            const auto it = v ? rowOf.find(v.get()) : rowOf.end();
            after << (it == rowOf.end() ? QModelIndex() : index(it->second, old.column()));
        }
    }
    // Replaced only after the mapping, because visitAt() above has to read the old order.
    visits_ = std::move(visits);
    if (!before.isEmpty())
        changePersistentIndexList(before, after);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// The visits stay, but tags can recolour any row, so everything is read again and views lose their
// selection.
void VisitsTableModel::setTags(TagModels tags)
{
    beginResetModel();
    tags_ = std::move(tags);
    endResetModel();
}

// Takes a value column, not a model column. Only 1 to 13 can have a rule, stored one lower: column
// 1 uses rule 0 and column 13 uses rule 12.
bool VisitsTableModel::isHighlighted(int row, int column) const
{
    const auto v = visitAt(row);
    if (!v || column < 1 || column > 13)
        return false;
    const auto rule = ruleForColumn(tags_, column - 1);
    return rule && tagHighlights(*rule, *v);
}

// Gives null for a row out of range, including the -1 of an invalid index; data(), isHighlighted()
// and reorder() rely on that.
std::shared_ptr<UIVisit> VisitsTableModel::visitAt(int row) const
{
    return row >= 0 && row < static_cast<int>(visits_.size()) ? visits_[static_cast<std::size_t>(row)] : nullptr;
}

int VisitsTableModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells of a flat table have no children.
    return parent.isValid() ? 0 : static_cast<int>(visits_.size());
}

int VisitsTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kFirstValueColumn + kVisitColumnCount;
}

QVariant VisitsTableModel::data(const QModelIndex& index, int role) const
{
    const auto v = visitAt(index.row());
    if (!v || index.column() < kFirstValueColumn)
        return {};
    const int column = index.column() - kFirstValueColumn;
    switch (role) {
    case Qt::DisplayRole:
        return visitCellText(*v, column);
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    case Qt::ForegroundRole:
        // The highlight is tested first, so white text on lavender wins over the green or grey of
        // the dex column.
        if (isHighlighted(index.row(), column))
            return QColor(Qt::white);
        if (column == static_cast<int>(VisitColumn::dex))
            return QColor(v->dexFileId > 0 ? kVisitsGreen : kVisitsGrey);
        return QColor(Qt::black);
    case Qt::BackgroundRole:
        if (isHighlighted(index.row(), column))
            return QColor(ZizidTheme::kLavender);
        return QColor(column % 2 == 0 ? ZizidTheme::kGrey50 : 0xFFFFFFFF);
    default:
        return {};
    }
}

QVariant VisitsTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The heading may stand shortened in its cell: its tooltip is the whole title.
    if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    // The leading columns get an empty title rather than none, since headerData() returning
    // nothing could leave a view to choose its own text; they have no tooltip.
    if (section < kFirstValueColumn)
        return role == Qt::DisplayRole ? QVariant(QString()) : QVariant();
    return visitColumnTitle(section - kFirstValueColumn);
}

} // namespace olp
