#pragma once

#include <functional>
#include <vector>

#include <QWidget>

#include "models/reports/ReportQuery.h"

class QLabel;

namespace olp {

// The current operator and a forward arrow; a tap opens the operators list on the nearest
// page stack, and a choice there becomes current, is reported and closes the list.
class OperatorsButton : public QWidget {
    Q_OBJECT
public:
    OperatorsButton(std::vector<Operator> operators, std::function<void(const Operator&)> onChanged, QWidget* parent = nullptr);
    const Operator& current() const { return current_; }
    void open();
    // Makes the choice current and reports it (what a tap in the list does).
    void choose(const Operator& op);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::vector<Operator> operators_;
    std::function<void(const Operator&)> onChanged_;
    Operator current_;
    QLabel* name_ = nullptr;
};

} // namespace olp
