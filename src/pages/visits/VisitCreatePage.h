#pragma once

#include <functional>
#include <memory>

#include <QWidget>

#include "pages/visits/VisitCreateRules.h"
#include "ui/EditDialog.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

namespace olp {

class CreateVisitItemsModel;
class UIRoute;
class VisitsBloc;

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
