#pragma once

// The six tiles of the maintenance page: "All", "Active", "High", "Unassigned", "Assigned"
// and "Closed", each with its count of service calls; a tap chooses the category, and the
// chosen tile is outlined. Nothing shows while the calls have not loaded.

#include <QWidget>

#include "models/UIServiceCall.h"

class QHBoxLayout;
class QPushButton;
class QScrollArea;

namespace olp {

class MaintenanceInfoBar : public QWidget {
    Q_OBJECT
public:
    explicit MaintenanceInfoBar(QWidget* parent = nullptr);

    // The tile of a category (its label and count as "Active\n3").
    QPushButton* tile(ServiceCallFilterCategory category) const;
    // The count of each tile in order, for the list given.
    static std::vector<int> counts(const std::vector<std::shared_ptr<UIServiceCall>>& calls);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void update(const std::vector<std::shared_ptr<UIServiceCall>>* calls, ServiceCallFilterCategory category);

    QWidget* row_ = nullptr;
    std::vector<QPushButton*> tiles_;
};

} // namespace olp
