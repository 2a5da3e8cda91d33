#pragma once

// The maintenance page's one list: the newest service call of each piece of equipment,
// every call without equipment, and under "All" the active equipment without a call; and
// the entry open in the maintenance detail page.

#include <memory>
#include <vector>

#include <QObject>

#include "core/rx/Subject.h"
#include "core/rx/Subscription.h"
#include "models/ModelLists.h"
#include "models/UIServiceCall.h"

namespace olp {

using UIMaintenancePtr = std::shared_ptr<UIMaintenance>;
using UIMaintenanceList = std::vector<UIMaintenancePtr>;

namespace maintenance {

// The calls newest first (equal opening times keep their order), one per piece of
// equipment, with their equipment attached from the whole list; then, for ALL only, each
// active piece without a listed call, in list order.
UIMaintenanceList mergeMaintenance(const UIEquipmentList& equipment, const std::vector<UIServiceCallPtr>& calls,
                                   ServiceCallFilterCategory category);

} // namespace maintenance

class MaintenanceBloc : public QObject {
    Q_OBJECT
public:
    explicit MaintenanceBloc(QObject* parent = nullptr);
    ~MaintenanceBloc() override;

    void inUiEquipment(const UIEquipmentList& equipment) { equipment_.add(equipment); }
    void inServiceCalls(const std::vector<UIServiceCallPtr>& calls) { calls_.add(calls); }
    void inFilterCategory(ServiceCallFilterCategory category) { category_.add(category); }

    rx::ValueStream<UIMaintenanceList> outUIMaintenance() const { return list_; }

    void inCurrentUiMaintenance(const UIMaintenancePtr& entry) { current_.add(entry); }
    rx::ValueStream<UIMaintenancePtr> outCurrentUiMaintenance() const { return current_; }
    UIMaintenancePtr currentUiMaintenance() const { return current_.valueOr(nullptr); }

private:
    rx::SubscriptionBag subscriptions_;
    rx::BehaviorSubject<UIEquipmentList> equipment_;
    rx::BehaviorSubject<std::vector<UIServiceCallPtr>> calls_;
    rx::BehaviorSubject<UIMaintenanceList> list_;
    rx::BehaviorSubject<ServiceCallFilterCategory> category_;
    rx::BehaviorSubject<UIMaintenancePtr> current_;
};

} // namespace olp
