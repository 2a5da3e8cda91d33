#pragma once

#include <memory>
#include <vector>

#include <QAbstractTableModel>

#include "pages/visits/VisitCreateRules.h"

namespace olp {

// The lines of the visit being made: nine columns, four of them editable counts; the
// visit's own lines are edited in place.
class CreateVisitItemsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit CreateVisitItemsModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    void setVisit(std::shared_ptr<UIVisit> visit);
    void setSearch(const QString& search);
    void tapColumn(int column);
    // The order chosen by tapping a heading (the base class's sort by column stays reachable).
    const CreateVisitSort& sort() const { return sort_; }
    using QAbstractTableModel::sort;
    // The line shown at the row.
    UIVisitItem* itemAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    void refresh();

    std::shared_ptr<UIVisit> visit_;
    QString search_;
    CreateVisitSort sort_;
    std::vector<int> rows_;
};

} // namespace olp
