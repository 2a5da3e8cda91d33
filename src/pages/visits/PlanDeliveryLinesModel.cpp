/*
 * Holds the lines the view shows and swaps them as a whole; the model reset tells the view that
 * its old indexes are void.
 */
#include "pages/visits/PlanDeliveryLinesModel.h"

#include "models/ProtoStrings.h"

namespace olp {

void PlanDeliveryLinesModel::setLines(std::vector<UIVisitItem> lines)
{
    beginResetModel();
    lines_ = std::move(lines);
    endResetModel();
}

int PlanDeliveryLinesModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(lines_.size());
}

QVariant PlanDeliveryLinesModel::data(const QModelIndex& index, int role) const
{
    // Checked first because lineAt throws on a row past the end.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const auto& line = lineAt(index.row());
    if (role == Qt::DisplayRole)
        return line.product ? qs(line.product->title()) : QString();
    return {};
}

} // namespace olp
