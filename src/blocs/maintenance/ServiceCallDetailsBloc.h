#pragma once

// The one service call a details view shows, and its four changes: assign, unassign, close,
// and the problem and resolution texts. After a successful change the call is published
// again, the maintenance detail page's entry follows, and the calls reload.

#include <functional>
#include <optional>

#include <QObject>
#include <QString>

#include "clients/UpsertResponse.h"
#include "core/rx/Future.h"
#include "core/rx/Subject.h"
#include "models/UIServiceCall.h"
#include "service_calls.pb.h"
#include "users.pb.h"

namespace olp {

struct ServiceCallDetailsSteps {
    std::function<rx::Future<UpsertResponse<NoData>>(const service_calls::ServiceCall&)> upsertServiceCall;
    std::function<rx::Future<rx::Unit>()> loadServiceCalls;
    // The service calls bloc's current equipment id (its history follows).
    std::function<void(std::optional<int>)> setCurrentEquipmentId;
    // The equipment bloc's piece of that id, or none.
    std::function<UIEquipmentPtr(int)> uiEquipmentById;
    // The maintenance bloc's open entry.
    std::function<void(const std::shared_ptr<UIMaintenance>&)> inCurrentUiMaintenance;
};

class ServiceCallDetailsBloc : public QObject {
    Q_OBJECT
public:
    ServiceCallDetailsBloc(rx::BehaviorSubject<UIServiceCallPtr> subject, ServiceCallDetailsSteps steps, QObject* parent = nullptr);
    ~ServiceCallDetailsBloc() override;

    rx::ValueStream<UIServiceCallPtr> serviceCall() const { return subject_; }
    void currentServiceCall(const UIServiceCallPtr& call) { subject_.add(call); }

    // Each completes with true once the backend took the change and the calls reloaded; a
    // failure puts the held call back as it was and completes with false. Without a held
    // call nothing happens (false).
    rx::Future<bool> assignUser(const users::User& user);
    rx::Future<bool> unassignServiceCall(const UIServiceCallPtr& call);
    rx::Future<bool> closeServiceCall(const UIServiceCallPtr& call);
    rx::Future<bool> changeDescriptionAndResolution(const QString& description, const QString& resolution);

private:
    rx::Future<bool> send(const service_calls::ServiceCall& message);
    // The maintenance detail page follows the changed call; its equipment history too.
    static void updateMaintenance(const ServiceCallDetailsSteps& steps, const UIServiceCallPtr& call);

    rx::BehaviorSubject<UIServiceCallPtr> subject_;
    ServiceCallDetailsSteps steps_;
};

} // namespace olp
