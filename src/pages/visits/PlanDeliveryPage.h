#pragma once

// "Schedule Delivery" and "Create Invoice": the day, route and point of sale of a planned
// delivery, then "Add Items", which looks up what exists for them and opens the lines (or
// first the choice of where the lines start). Everything shown comes from VisitsBloc's
// planned delivery and delivery errors.

#include <functional>
#include <optional>

#include <QWidget>

#include "blocs/visits/DeliveryPlanningRules.h"
#include "core/rx/Future.h"
#include "core/rx/Subscription.h"
#include "pages/visits/PlanDeliveryRules.h"

class QPushButton;

namespace olp {

class DeliveryPlanningState;
class PlanDeliverySectionWidget;
class VisitsBloc;

namespace plandelivery {

// Opens the lines of the planned delivery on the navigator of `from`: the save callback,
// whether it is a scheduled delivery, and the lookup's answer that led there (none from
// the source choice). Pushes PlanDeliveryItemsPage unless replaced.
using OpenItems = std::function<void(QWidget* from, VisitsBloc& visits, std::function<void()> onSave, bool isScheduleDelivery,
                                     std::optional<DeliveryPickOrderState> pickOrderState)>;
OpenItems& openItems();

// Opens the page in an editor from `from`, after publishing a fresh planned delivery and no
// errors; after a successful save the editor closes and a notice says so.
void openPlanDelivery(QWidget* from, bool isScheduleDelivery, VisitsBloc& visits);

} // namespace plandelivery

class PlanDeliveryPage : public QWidget {
    Q_OBJECT
public:
    PlanDeliveryPage(VisitsBloc& visits, std::function<void()> onSave, bool isScheduleDelivery, QWidget* parent = nullptr);
    ~PlanDeliveryPage() override;

    PlanDeliverySectionWidget* dateSection() const { return date_; }
    PlanDeliverySectionWidget* routeSection() const { return route_; }
    PlanDeliverySectionWidget* posSection() const { return pos_; }
    QPushButton* addItemsCard() const { return addItems_; }

    void openDatePicker();
    void openRoutePicker();
    void openPosPicker();
    void addItems();

private:
    void refresh();

    VisitsBloc& visits_;
    DeliveryPlanningState& planning_;
    std::function<void()> onSave_;
    bool isScheduleDelivery_;
    bool lookingUp_ = false;
    QWidget* content_ = nullptr;
    PlanDeliverySectionWidget* date_ = nullptr;
    PlanDeliverySectionWidget* route_ = nullptr;
    PlanDeliverySectionWidget* pos_ = nullptr;
    QPushButton* addItems_ = nullptr;
};

} // namespace olp
