#pragma once

// The six tiles of the maintenance page: "All", "Active", "High", "Unassigned", "Assigned"
// and "Closed", each with its count of service calls; a tap chooses the category, and the
// chosen tile is outlined. Nothing shows while the calls have not loaded.

#include <memory>

#include <QWidget>

#include "models/UIServiceCall.h"

class QHBoxLayout;
class QPushButton;
class QScrollArea;

namespace olp {

class ServiceCallsBloc;

class MaintenanceInfoBar : public QWidget {
    Q_OBJECT
public:
    explicit MaintenanceInfoBar(std::shared_ptr<ServiceCallsBloc> calls, QWidget* parent = nullptr);

    // The tile of a category (its label and count as "Active\n3").
    QPushButton* tile(ServiceCallFilterCategory category) const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void update(const std::vector<std::shared_ptr<UIServiceCall>>* calls, ServiceCallFilterCategory category);

    QWidget* row_ = nullptr;
    std::vector<QPushButton*> tiles_;
};

} // namespace olp
