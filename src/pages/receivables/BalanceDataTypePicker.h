#pragma once

#include <functional>

#include <QList>
#include <QWidget>

#include "models/CustomerStatements.h"

class QPushButton;

namespace olp {

// The seven balance types in order, the chosen one marked; a tap reports the type.
class BalanceDataTypePicker : public QWidget {
    Q_OBJECT
public:
    BalanceDataTypePicker(BalanceDataType selected, std::function<void(BalanceDataType)> onSelect, QWidget* parent = nullptr);
    const QList<QPushButton*>& rows() const { return rows_; }

private:
    QList<QPushButton*> rows_;
};

} // namespace olp
