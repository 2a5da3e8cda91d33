#pragma once

#include <memory>
#include <vector>

#include <QAbstractTableModel>
#include <QWidget>

#include "pages/visits/VisitCreateRules.h"
#include "ui/EditDialog.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

namespace olp {

class UIRoute;
class VisitsBloc;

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

// "Create Visit" for one point of sale: type of work, cash bag, route and the lines.
class VisitCreatePage : public QWidget {
    Q_OBJECT
public:
    VisitCreatePage(VisitsBloc& visits, const QString& title, std::function<void()> onClose, QWidget* parent = nullptr);
    ~VisitCreatePage() override;

    QPushButton* saveButton() const { return save_; }
    QPushButton* routeButton() const { return route_; }
    QTableView* table() const { return table_; }
    CreateVisitItemsModel* model() const { return model_; }
    QLineEdit* cashBagField() const { return cashBag_; }
    QRadioButton* collectButton() const { return collect_; }
    // Sets the route as the picker would.
    void assignRoute(const std::shared_ptr<UIRoute>& route);
    void save();
    // The Enter order of the count fields: the next field's index.
    QModelIndex nextField(const QModelIndex& current) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();

    VisitsBloc& visits_;
    std::function<void()> onClose_;
    std::shared_ptr<UIRoute> assigned_;
    std::unique_ptr<FocusManager> focus_;
    QWidget* content_ = nullptr;
    QLabel* progress_ = nullptr;
    QLabel* error_ = nullptr;
    QRadioButton* service_ = nullptr;
    QRadioButton* collect_ = nullptr;
    QLineEdit* cashBag_ = nullptr;
    QLineEdit* search_ = nullptr;
    QPushButton* route_ = nullptr;
    QPushButton* save_ = nullptr;
    QTableView* table_ = nullptr;
    CreateVisitItemsModel* model_ = nullptr;
    EditDialogHandle routePicker_;
};

} // namespace olp
