#pragma once

// The visits bloc: the owner of the visits family's helpers, each in blocs/visits/, wired
// to one another: the lookups the lists are built with (VisitCachesState), the visits of the
// operations page's selected days (VisitDaysState) and its filters, exceptions and check-in
// data (VisitFiltersState), a chosen visit's details (VisitDetailsState), visits opened from
// elsewhere (VisitOpeningState), the correction of a visit's lines (VisitItemEditorState),
// the update editors of its own figures (VisitUpdateState), visits made by hand
// (VisitCreationState) and delivery planning (DeliveryPlanningState).
//
// Pages reach a helper through its accessor (`visits.days().selectDates(...)`), read its
// streams and call its named actions. The constructor in VisitsBloc.cpp makes the operations
// page's helpers; VisitsBlocDetails.cpp makes the others and wires them.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QDateTime>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include "accounts.pb.h"
#include "blocs/pos/LocationInfoRules.h"
#include "blocs/visits/DeliveryPlanningState.h"
#include "blocs/visits/PlannedVisitRules.h"
#include "blocs/visits/VisitCachesState.h"
#include "blocs/visits/VisitCreationState.h"
#include "blocs/visits/VisitDaysState.h"
#include "blocs/visits/VisitDetailsState.h"
#include "blocs/visits/VisitFilterRules.h"
#include "blocs/visits/VisitFiltersState.h"
#include "blocs/visits/VisitItemEditorRules.h"
#include "blocs/visits/VisitItemEditorState.h"
#include "blocs/visits/VisitListRules.h"
#include "blocs/visits/VisitOpeningState.h"
#include "blocs/visits/VisitUpdateState.h"
#include "clients/Caches.h"
#include "clients/UpsertResponse.h"
#include "core/rx/Future.h"
#include "core/rx/Subject.h"
#include "core/rx/Subscription.h"
#include "customers.pb.h"
#include "dex.pb.h"
#include "locations.pb.h"
#include "models/DriverDayMap.h"
#include "models/UIEnums.h"
#include "models/UIVisit.h"
#include "pick_orders.pb.h"
#include "products.pb.h"
#include "routes.pb.h"
#include "users.pb.h"
#include "visits.pb.h"

namespace olp {

class StorageClient;
class UIPos;
class UIProduct;
class UIRoute;

// The enumerations of visit editing and delivery planning live beside their rules
// (VisitItemEditorRules.h, DeliveryPlanningRules.h).

using MediaList = VisitMediaList;

// What the bloc reads of the backend: the application's client, or a stand-in in tests.
struct VisitsBackend {
    // The caches (each a replaying stream).
    rx::Stream<SharedIdMap<users::User>> users;
    rx::Stream<SharedIdMap<locations::Location>> locationsBySkuLocationId;
    rx::Stream<SharedIdMap<products::Product>> productsBySkuId;
    rx::Stream<SharedIdMap<products::ProductImage>> productImages;
    rx::Stream<SharedIdMap<routes::Route>> routes;
    rx::Stream<SharedIdMap<customers::Customer>> customers;
    rx::Stream<SharedList<routes::OneDayOverride>> oneDayOverrides;
    rx::Stream<SharedList<visits::Visit>> defaultVisits;
    rx::ValueStream<bool> recentVisitsFailed;
    rx::Stream<Shared<accounts::Account>> account;
    // The calls.
    std::function<rx::Future<SharedList<visits::Visit>>(const std::vector<std::optional<QDateTime>>&)> loadVisitsOnDate;
    std::function<rx::Future<std::optional<std::vector<pick_orders::PickOrder>>>(const QDateTime&)> loadPickOrders;
    std::function<rx::Future<rx::Unit>(const QDateTime&, const QDateTime&)> loadOneDayOverrides;
    std::function<rx::Future<std::optional<SharedList<visits::Visit>>>(const QStringList&)> loadFullVisitsByUuid;
    // Visit details: a chosen visit's loads (with the visits of its SKU location), its
    // corrections and hand-made visits (a call left empty is not made).
    VisitDetailsBackend details;
    std::function<rx::Future<UpsertResponse<visits::Visit>>(const visits::UpdateVisitItemsRequest&)> updateVisitItems;
    std::function<rx::Future<UpsertResponse<visits::Visit>>(const visits::UpdateVisit&)> updateVisit;
    std::function<rx::Future<UpsertResponse<visits::Visit>>(const visits::PushVisit&, std::optional<int>)> pushVisit;
    std::function<rx::Future<std::optional<std::vector<locations::LocationV2>>>(const std::vector<int>&)> getLocationsV2;
    std::function<rx::Future<UpsertResponse<NoData>>(int visitId)> completeVisit;
    std::function<rx::Future<UpsertResponse<NoData>>(int invoiceId)> resendInvoice;
    // Delivery planning's calls.
    std::function<rx::Future<std::optional<delivery::DeliveryOrder>>(int posId)> getPendingDeliveryOrder;
    std::function<rx::Future<UpsertResponse<pick_orders::FindPickOrderResponse>>(const QDateTime&, int posId)> findPickOrder;
    std::function<rx::Future<std::optional<pick_orders::PickOrder>>(int posId, const QDateTime&)> getForecastPickOrder;
    std::function<rx::Future<std::optional<visits::Visit>>(int visitId)> loadFullVisitById;
    std::function<rx::Future<UpsertResponse<NoData>>(const PlannedDelivery&)> planDelivery;
    std::function<rx::Future<UpsertResponse<pick_orders::PickOrder>>(const pick_orders::PickOrder&)> upsertPickOrder;
    std::function<rx::Future<bool>(const delivery::DeliveryOrder&)> upsertNextDeliveryOrder;

    // The backend client's caches and calls.
    static VisitsBackend ridozudo();
};

class VisitsBloc : public QObject {
    Q_OBJECT
public:
    VisitsBloc(VisitsBackend backend, std::shared_ptr<StorageClient> storage, QObject* parent = nullptr);
    ~VisitsBloc() override;

    // The lookups: the backend client's caches, the customer locations, and the points of
    // sale and products' view models the registry pipes in.
    VisitCachesState& caches() { return *caches_; }
    const VisitCachesState& caches() const { return *caches_; }
    // The operations page: the visits of the selected days, and their filters, exceptions,
    // check-in data and the stored divisions of the routes filter.
    VisitDaysState& days() { return *days_; }
    const VisitDaysState& days() const { return *days_; }
    VisitFiltersState& filters() { return *filters_; }
    const VisitFiltersState& filters() const { return *filters_; }
    // The chosen visit's loads, shown visit, neighbours, media and planogram highlights.
    VisitDetailsState& details() { return *details_; }
    const VisitDetailsState& details() const { return *details_; }
    // Visits opened from elsewhere: built from a message, loaded by id, from a product's history.
    VisitOpeningState& opening() { return *opening_; }
    const VisitOpeningState& opening() const { return *opening_; }
    // The item editor of the shown visit; its update editors; visits made by hand; delivery
    // planning.
    VisitItemEditorState& itemEditor() { return *itemEditor_; }
    const VisitItemEditorState& itemEditor() const { return *itemEditor_; }
    VisitUpdateState& visitUpdate() { return *visitUpdate_; }
    const VisitUpdateState& visitUpdate() const { return *visitUpdate_; }
    VisitCreationState& visitCreation() { return *visitCreation_; }
    const VisitCreationState& visitCreation() const { return *visitCreation_; }
    DeliveryPlanningState& deliveryPlanning() { return *deliveryPlanning_; }
    const DeliveryPlanningState& deliveryPlanning() const { return *deliveryPlanning_; }

private:
    void connectHelpers();

    VisitsBackend backend_;
    rx::SubscriptionBag subscriptions_;

    std::unique_ptr<VisitCachesState> caches_;
    std::unique_ptr<VisitDaysState> days_;
    std::unique_ptr<VisitFiltersState> filters_;
    std::unique_ptr<VisitDetailsState> details_;
    std::unique_ptr<VisitOpeningState> opening_;
    std::unique_ptr<VisitItemEditorState> itemEditor_;
    std::unique_ptr<VisitUpdateState> visitUpdate_;
    std::unique_ptr<VisitCreationState> visitCreation_;
    std::unique_ptr<DeliveryPlanningState> deliveryPlanning_;
};

} // namespace olp
