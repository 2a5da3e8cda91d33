#pragma once

#include <memory>

#include <QAbstractTableModel>

#include "models/UIRoute.h"
#include "models/UIVisit.h"
#include "pages/visits/VisitHighlightingRules.h"

namespace olp {

// The rows of the visits table: the point-of-sale card, a gap and the 15 columns.
class VisitsTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kPosColumn = 0;
    static constexpr int kGapColumn = 1;
    static constexpr int kFirstValueColumn = 2;

    explicit VisitsTableModel(QObject* parent = nullptr);
    void setVisits(UIVisitList visits);
    // The same visits in another order: the rows move, nothing is built again.
    void reorder(UIVisitList visits);
    const UIVisitList& visits() const { return visits_; }
    std::shared_ptr<UIVisit> visitAt(int row) const;
    // The highlighting rules (the first rule of a column colours its cells).
    void setTags(TagModels tags);
    const TagModels& tags() const { return tags_; }
    // Whether the cell of the row and value column (0 to 14) is coloured by a rule.
    bool isHighlighted(int row, int column) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    UIVisitList visits_;
    TagModels tags_;
};

} // namespace olp
