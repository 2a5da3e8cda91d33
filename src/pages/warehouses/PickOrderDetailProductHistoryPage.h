#pragma once

#include <memory>

#include <QWidget>

class QScrollArea;

namespace olp {

class PickOrdersBloc;
class VisitPickOrderListWidget;
class VisitsBloc;

// "Pick Order Detail": the pick order the pick-orders bloc edits, read-only, with its point
// of sale above the table, and a button back to the top.
class PickOrderDetailProductHistoryPage : public QWidget {
    Q_OBJECT
public:
    PickOrderDetailProductHistoryPage(VisitsBloc& visits, PickOrdersBloc& pickOrders, QWidget* parent = nullptr);

    VisitPickOrderListWidget* list() const { return list_; }
    void scrollToTop();

private:
    QScrollArea* scroll_ = nullptr;
    VisitPickOrderListWidget* list_ = nullptr;
};

// Asks the pick-orders bloc for the pick order and, without waiting, pushes its detail page.
void openPickOrderDetail(QWidget* from, const std::shared_ptr<VisitsBloc>& visits, const std::shared_ptr<PickOrdersBloc>& pickOrders, int pickOrderId);

} // namespace olp
