#pragma once

// The balance filter's choice: "Positive Balance", "Negative Balance" and "All", the chosen
// one marked; a tap reports the row.

#include <functional>

#include <QList>
#include <QWidget>

#include "blocs/accounts/CustomerRules.h"

class QPushButton;

namespace olp {

class BalanceTypePicker : public QWidget {
    Q_OBJECT
public:
    BalanceTypePicker(BalanceType selected, std::function<void(BalanceType)> onPicked, QWidget* parent = nullptr);
    QList<QPushButton*> rows() const { return rows_; }

private:
    QList<QPushButton*> rows_;
};

} // namespace olp
