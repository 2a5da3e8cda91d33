#pragma once

// "POS Service Call's History": the service calls bloc's calls of the published equipment
// ids, newest first (the service history of a point of sale's equipment, and a call's
// "View History").

#include <memory>
#include <vector>

#include <QStringList>
#include <QWidget>

#include "models/UIEquipment.h"

class QVBoxLayout;

namespace olp {

class ServiceCallsBloc;

class ServiceCallsHistoryPage : public QWidget {
    Q_OBJECT
public:
    explicit ServiceCallsHistoryPage(std::shared_ptr<ServiceCallsBloc> calls, QWidget* parent = nullptr);
    // One line per card ("Service Call #3|Created  Mar 05, 2024 by Ann|...|Closed"), or the
    // empty text when the list is empty.
    QStringList cardTexts() const;
    QString emptyText() const;

private:
    void show(const std::vector<EquipmentServiceCall>& calls);
    QVBoxLayout* list_ = nullptr;
};

} // namespace olp
