#pragma once

#include <memory>
#include <optional>

#include <QWidget>

#include "blocs/warehouses/MoveRules.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace olp {

class WarehousesBloc;

// The dialog of one source item: "Available: ", the product's SKUs as chips, the "Move"
// quantity ("Type proper value" while it does not fit), "Cancel" and "Move". "Move" asks
// first when the product is moved already.
class MoveConfirmationDialog : public QWidget {
    Q_OBJECT
public:
    explicit MoveConfirmationDialog(std::shared_ptr<WarehousesBloc> bloc, QWidget* parent = nullptr);

    QLineEdit* quantityField() const { return quantity_; }
    QPushButton* moveButton() const { return move_; }
    QLabel* errorLabel() const { return error_; }
    QLabel* availableLabel() const { return available_; }
    QWidget* chips() const { return chips_; }
    void pressMove();

private:
    void showItem(const std::optional<moves::TransactionItem>& item);
    void finish();

    std::shared_ptr<WarehousesBloc> bloc_;
    QLabel* image_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* available_ = nullptr;
    QWidget* chips_ = nullptr;
    QLineEdit* quantity_ = nullptr;
    QLabel* error_ = nullptr;
    QPushButton* move_ = nullptr;
    int shownProductId_ = -1;
    int shownSkuId_ = -1;
};

} // namespace olp
