#pragma once

// The operator's service calls as view models: the full list, the list of the chosen filter
// category, the call the editor works on, and the service-call history of single pieces of
// equipment. The only builder of UIServiceCall values; it also reloads the calls every 15
// seconds while a user is signed in.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <QObject>

#include "blocs/BlocTimers.h"
#include "clients/Caches.h"
#include "clients/UpsertResponse.h"
#include "core/rx/Future.h"
#include "core/rx/Subject.h"
#include "core/rx/Subscription.h"
#include "customers.pb.h"
#include "equipment.pb.h"
#include "locations.pb.h"
#include "models/UIServiceCall.h"
#include "service_calls.pb.h"
#include "users.pb.h"

namespace olp {

class UIPos;

enum class EditServiceCallError { emptyDescription, emptyPos };

using UIServiceCallList = std::vector<UIServiceCallPtr>;
using EquipmentServiceCallList = std::vector<EquipmentServiceCall>;

struct ServiceCallsBackend {
    rx::Stream<SharedIdMap<locations::Location>> locationsBySkuLocationId;
    rx::Stream<SharedList<service_calls::ServiceCall>> serviceCalls;
    rx::Stream<SharedIdMap<service_calls::HistoryRecords>> history;
    rx::Stream<SharedIdMap<customers::Customer>> customers;
    rx::Stream<SharedIdMap<users::User>> users;
    std::function<rx::Future<UpsertResponse<NoData>>(const service_calls::ServiceCall&)> upsertServiceCall;
    std::function<rx::Future<rx::Unit>()> loadServiceCalls;
    std::function<rx::Future<std::optional<equipment::Equipment>>(int)> getEquipment;
    // The signed-in user's id; none before sign-in (then the timer does not reload).
    std::function<std::optional<int>()> signedInUserId;

    static ServiceCallsBackend ridozudo();
};

// The pure steps of the lists, tested without a bloc.
namespace servicecalls {

// Every call as a view model, in the order of the calls, tagged.
UIServiceCallList buildServiceCalls(const std::vector<Shared<service_calls::ServiceCall>>& calls,
                                    const IdMap<locations::Location>& locationsBySkuLocationId,
                                    const IdMap<customers::Customer>& customers, const IdMap<users::User>& users,
                                    const IdMap<service_calls::HistoryRecords>& history, std::optional<int> signedInUserId);

// The view models of the last build, kept by call id: a call whose message is unchanged (the
// same record or the same bytes) and whose point of sale's location, customer, users, history
// ids and signed-in user are those of then keeps its view model; only the others are built.
class ServiceCallBuildCache {
public:
    UIServiceCallList build(const std::vector<Shared<service_calls::ServiceCall>>& calls,
                            const SharedIdMap<locations::Location>& locationsBySkuLocationId,
                            const IdMap<customers::Customer>& customers, const IdMap<users::User>& users,
                            const IdMap<service_calls::HistoryRecords>& history, std::optional<int> signedInUserId);

private:
    struct Inputs {
        Shared<locations::Location> location;
        Shared<customers::Customer> customer;
        Shared<users::User> dispatchedTo;
        Shared<users::User> receivedBy;
        std::vector<int> historyIds;
        std::optional<int> signedInUserId;
        bool operator==(const Inputs&) const = default;
    };
    struct Entry {
        Shared<service_calls::ServiceCall> message;
        std::string bytes;
        Inputs inputs;
        UIServiceCallPtr model;
    };
    std::unordered_map<int, Entry> byId_;
    // The point of sale's location, indexed once per locations map.
    SharedIdMap<locations::Location> indexedLocations_;
    std::unordered_map<int, Shared<locations::Location>> locationOfPos_;
};

// The calls of a filter category in list order: ALL keeps all, MY every call not closed,
// the others the calls carrying that category.
UIServiceCallList filterServiceCalls(const UIServiceCallList& calls, ServiceCallFilterCategory category);

// The first failing rule: a blank problem, then a missing point of sale.
std::optional<EditServiceCallError> validateServiceCall(const UIServiceCall& call);

} // namespace servicecalls

class ServiceCallsBloc : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 kReloadMs = 15000;

    explicit ServiceCallsBloc(ServiceCallsBackend backend, qint64 reloadMs = kReloadMs,
                              BlocTimeSources timers = BlocTimeSources::standard(), QObject* parent = nullptr);
    ~ServiceCallsBloc() override;

    rx::ValueStream<UIServiceCallList> uiServiceCalls() const { return all_; }
    rx::ValueStream<UIServiceCallList> filteredUiServiceCalls() const { return filtered_; }
    rx::ValueStream<ServiceCallFilterCategory> outTypeOfServiceCall() const { return category_; }
    void inTypeOfServiceCall(ServiceCallFilterCategory category) { category_.add(category); }

    // The editor's call.
    rx::ValueStream<UIServiceCallPtr> editingServiceCall() const { return editing_; }
    // Absent while nothing is wrong.
    rx::ValueStream<std::optional<std::vector<EditServiceCallError>>> editingServiceCallErrors() const { return errors_; }
    void createServiceCall();
    void changeDescription(const QString& text);
    void changePos(const UIPos& pos);
    void changeEquip(const locations::Equipment& equipment);
    // Given the switch's value before the press: true (high) sets "Low", false sets "High".
    void changePriority(bool wasHigh);
    // False with the first error published; else the upload starts and the result is true.
    bool saveServiceCall();
    // Like saveServiceCall, but completes with the upload's result (false at once for an
    // invalid copy), so that a dialog stays open with the input after a failure.
    rx::Future<bool> submitServiceCall();
    // The upload itself: true when the backend took the call. The calls reload either way.
    rx::Future<bool> uploadServiceCall(const service_calls::ServiceCall& message);

    rx::ValueStream<UIServiceCallPtr> selectedServiceCall() const { return selected_; }
    // The call with its history items resolved against the full list.
    void selectServiceCall(const UIServiceCallPtr& call);
    // The first call at that point of sale, or none.
    void selectServiceCallByPosId(int posId);
    UIServiceCallPtr returnServiceCallById(int id) const;

    // One piece's calls: none published for a null id, an absent list for 0.
    void setCurrentEquipmentId(std::optional<int> id) { currentEquipmentId_.add(id); }
    rx::ValueStream<std::optional<EquipmentServiceCallList>> equipmentServiceCalls() const { return equipmentCalls_; }
    // Several pieces' calls, one piece after the other.
    void setCurrentEquipmentIds(const std::vector<int>& ids) { currentEquipmentIds_.add(ids); }
    rx::ValueStream<EquipmentServiceCallList> equipmentsServiceCalls() const { return equipmentsCalls_; }

    // The timer's step, for the registry and the tests: reloads while signed in.
    void reloadTick();

private:
    struct EquipmentsChain;
    static void runEquipmentsChain(const std::shared_ptr<EquipmentsChain>& chain);
    void fetchEquipmentCalls(std::optional<int> id);
    void fetchEquipmentsCalls(const std::vector<int>& ids);

    ServiceCallsBackend backend_;
    std::unique_ptr<BlocTimer> timer_;
    rx::SubscriptionBag subscriptions_;
    std::shared_ptr<servicecalls::ServiceCallBuildCache> buildCache_ = std::make_shared<servicecalls::ServiceCallBuildCache>();
    rx::BehaviorSubject<SharedIdMap<locations::Location>> locations_;
    rx::BehaviorSubject<SharedList<service_calls::ServiceCall>> calls_;
    rx::BehaviorSubject<SharedIdMap<service_calls::HistoryRecords>> history_;
    rx::BehaviorSubject<SharedIdMap<customers::Customer>> customers_;
    rx::BehaviorSubject<SharedIdMap<users::User>> users_;
    rx::BehaviorSubject<UIServiceCallList> all_;
    rx::BehaviorSubject<UIServiceCallList> filtered_;
    rx::BehaviorSubject<ServiceCallFilterCategory> category_ = rx::BehaviorSubject<ServiceCallFilterCategory>::seeded(ServiceCallFilterCategory::ALL);
    rx::BehaviorSubject<UIServiceCallPtr> selected_;
    rx::BehaviorSubject<UIServiceCallPtr> editing_;
    rx::BehaviorSubject<std::optional<std::vector<EditServiceCallError>>> errors_;
    rx::BehaviorSubject<std::optional<int>> currentEquipmentId_;
    rx::BehaviorSubject<std::vector<int>> currentEquipmentIds_;
    rx::BehaviorSubject<std::optional<EquipmentServiceCallList>> equipmentCalls_;
    rx::BehaviorSubject<EquipmentServiceCallList> equipmentsCalls_;
    // Each published id or list counts; an answer for an older one is dropped.
    std::shared_ptr<int> equipmentGeneration_ = std::make_shared<int>(0);
    std::shared_ptr<int> equipmentsGeneration_ = std::make_shared<int>(0);
};

} // namespace olp
