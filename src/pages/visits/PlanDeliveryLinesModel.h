/*
 * Keeps the delivery lines for the list view and hands whole items to the delegate through lineAt.
 */
#pragma once

#include <vector>

#include <QAbstractListModel>

#include "models/UIVisit.h"

namespace olp {

// The shown lines, as copies; rows are 90 pixels high.
class PlanDeliveryLinesModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;
    void setLines(std::vector<UIVisitItem> lines);
    // Throws std::out_of_range for a bad row; the reference is void after the next setLines.
    const UIVisitItem& lineAt(int row) const { return lines_.at(static_cast<size_t>(row)); }
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    std::vector<UIVisitItem> lines_;
};

} // namespace olp
