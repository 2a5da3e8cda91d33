#pragma once

// The visits bloc: the state of the operations page (the visits of the selected days,
// planned and recorded, their filters, exceptions and totals, the driver check-in data),
// and the helpers it owns and wires for the other visit pages: a chosen visit's details
// (VisitDetailsState), the correction of its lines (VisitItemEditorState), the update editors
// of its own figures (VisitUpdateState), visits made by hand (VisitCreationState) and
// delivery planning (DeliveryPlanningState), each in blocs/visits/.
//
// Its state is private: pages read it as read-only streams with their current values and
// change it only through the named actions. The constructor in VisitsBloc.cpp wires the
// operations page; VisitsBlocDetails.cpp wires the helpers.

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
#include "blocs/visits/VisitCreationState.h"
#include "blocs/visits/VisitDetailsState.h"
#include "blocs/visits/VisitFilterRules.h"
#include "blocs/visits/VisitItemEditorRules.h"
#include "blocs/visits/VisitItemEditorState.h"
#include "blocs/visits/VisitListRules.h"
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

using SharedUIVisits = std::shared_ptr<const UIVisitList>; // null: absent (a load is running)
using SharedUIPoses = std::shared_ptr<const UIPosList>;    // null: absent
using UIRouteList = std::vector<std::shared_ptr<UIRoute>>;
using MediaList = std::vector<std::shared_ptr<const Media>>;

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
    rx::Stream<Shared<accounts::Account>> account;
    // The calls.
    std::function<rx::Future<SharedList<visits::Visit>>(const std::vector<std::optional<QDateTime>>&)> loadVisitsOnDate;
    std::function<rx::Future<std::optional<std::vector<pick_orders::PickOrder>>>(const QDateTime&)> loadPickOrders;
    std::function<rx::Future<rx::Unit>(const QDateTime&, const QDateTime&)> loadOneDayOverrides;
    std::function<rx::Future<std::optional<SharedList<visits::Visit>>>(int, qint64)> getVisitsBySkuId;
    std::function<rx::Future<std::optional<SharedList<visits::Visit>>>(const QStringList&)> loadFullVisitsByUuid;
    // Visit details: a chosen visit's loads, its corrections and hand-made visits (a call
    // left empty is not made).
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

    // ---- the backend client's caches as the bloc holds them -----------------------------
    rx::ValueStream<SharedIdMap<users::User>> users() const { return users_; }
    rx::ValueStream<SharedIdMap<locations::Location>> locationsBySkuLocationId() const { return locationsBySkuLocationId_; }
    rx::ValueStream<SharedIdMap<products::Product>> productsBySkuId() const { return productsBySkuId_; }
    rx::ValueStream<SharedIdMap<products::ProductImage>> productImages() const { return productImages_; }
    rx::ValueStream<SharedIdMap<routes::Route>> routes() const { return routes_; }
    rx::ValueStream<SharedIdMap<customers::Customer>> customers() const { return customers_; }
    rx::ValueStream<SharedList<routes::OneDayOverride>> oneDayOverrides() const { return oneDayOverrides_; }
    rx::ValueStream<SharedList<visits::Visit>> defaultVisits() const { return defaultVisits_; }
    rx::ValueStream<Shared<accounts::Account>> account() const { return account_; }
    // The products as view models by SKU id (the visit's planogram page), as the registry
    // pipes them in.
    rx::ValueStream<UIProductsBySkuId> uiProductsBySkuId() const { return uiProductsBySkuId_; }
    // The customer locations by id.
    rx::ValueStream<SharedUILocationsById> uiLocationsById() const { return uiLocationsById_; }

    // ---- inputs the registry pipes in from other blocs ----------------------------------
    // The current points of sale.
    void inPoses(const SharedUIPoses& poses) const { poses_.add(poses); }
    rx::ValueStream<SharedUIPoses> poses() const { return poses_; }
    // The products as view models by SKU id.
    void inUiProductsBySkuId(const UIProductsBySkuId& products) const { uiProductsBySkuId_.add(products); }
    // The location shown by the point-of-sale details (used by visit details only).
    void inLocationInfo(const std::optional<LocationInfo>& info) const { locationInfo_.add(info); }
    rx::ValueStream<std::optional<LocationInfo>> locationInfo() const { return locationInfo_; }

    // ---- the operations page ------------------------------------------------------------
    // The selected days (UTC midnights); [today] once the first default visits are built.
    rx::ValueStream<std::vector<QDateTime>> outSelectedDate() const { return outSelectedDate_; }
    rx::ValueStream<bool> loading() const { return loading_; }
    rx::ValueStream<bool> showSkippedVisits() const { return showSkippedVisits_; }
    rx::ValueStream<UIRouteList> selectedRoutes() const { return selectedRoutes_; }
    rx::ValueStream<std::vector<PosType>> selectedPosTypes() const { return selectedPosTypes_; }
    // A visit created by hand, listed at once; cleared by the next load starting today.
    rx::ValueStream<Shared<visits::Visit>> pushedVisit() const { return pushedVisit_; }
    rx::ValueStream<UIVisitExceptionFilter> exceptionFilter() const { return exceptionFilter_; }
    rx::ValueStream<SharedUIVisits> defaultUIVisits() const { return defaultUIVisits_; }
    // The visits of the selected days (null while they load), then those of the selected
    // routes and POS types, and the visits of the selected routes and POS types that break a
    // rule, each labelled.
    rx::ValueStream<SharedUIVisits> visitsOnDateRangeResult() const { return visitsOnDateRangeResult_; }
    rx::ValueStream<SharedUIVisits> visitsFilteredByCriteria() const { return visitsFilteredByCriteria_; }
    rx::ValueStream<SharedUIVisits> visitsWithExceptions() const { return visitsWithExceptions_; }
    rx::ValueStream<DriverDayMap> visitsForDriverCheckIn() const { return visitsForDriverCheckIn_; }
    // The visits of the chosen visit's SKU location.
    rx::ValueStream<SharedUIVisits> currentUiVisitsBySkuId() const { return currentUiVisitsBySkuId_; }
    // The stored divisions of the routes filter (a plain list).
    const QStringList& routesTags() const { return routesTags_; }

    // Selects the days (first = start, last = end; one for a single day) and reloads the
    // one-day overrides of that span. Each day is taken by its calendar date in its own
    // zone (kept as that date's UTC midnight). An empty list changes nothing.
    void selectDates(const std::vector<QDateTime>& dates);
    // Loads the selected days again (nothing before a first selection), so that the lists
    // show what the backend now holds.
    void reloadSelectedDays() const;
    void selectRoutes(const UIRouteList& selection) const { selectedRoutes_.add(selection); }
    void selectPosTypes(const std::vector<PosType>& types) const { selectedPosTypes_.add(types); }
    void setShowSkippedVisits(bool show) const { showSkippedVisits_.add(show); }

    static std::optional<VisitsTotal> getVisitsTotals(const SharedUIVisits& shown, const SharedUIVisits& exceptions);

    // The check-in data with every visit of the first route holding only its bring-back
    // lines (from the full visits); none when they cannot be loaded.
    rx::Future<std::optional<DriverDayMap>> prepareVisitsForBringBacksReport();

    // The stored divisions of the routes filter of the stored account.
    rx::Future<std::optional<QStringList>> loadRoutesTags();
    // Keeps the divisions at once and stores them; false when the store failed.
    rx::Future<bool> saveRoutesTags(const QStringList& tags);
    static QString routesTagsKey(const std::optional<QString>& accountCode);

    // A single visit as a view model with the bloc's current lookups; publishes its media.
    std::shared_ptr<UIVisit> uiVisitFromVisit(const Shared<visits::Visit>& visit) const;
    // All customer locations.
    std::vector<std::shared_ptr<UILocation>> locations() const;

    // How many selections were answered (a late answer to an earlier one is dropped).
    int dateRangeLoadsShown() const { return loadsShown_; }

    // ---- visit details ------------------------------------------------------------------
    // Choose a visit: every opener calls it before it pushes the details page; the full
    // visit, its invoice and DEX record and its location's visits load.
    void inCurrentUIVisit(const std::shared_ptr<UIVisit>& visit) const { currentUIVisit_.add(visit); }
    rx::ValueStream<std::shared_ptr<UIVisit>> currentUIVisit() const { return currentUIVisit_; }
    rx::ValueStream<std::shared_ptr<UIVisit>> nextUIVisit() const { return nextUIVisit_; }
    rx::Stream<std::shared_ptr<UIVisit>> prevUIVisit() const { return details_->prevUIVisit(); }
    rx::ValueStream<Shared<visits::Visit>> fullVisit() const { return fullVisit_; }
    rx::ValueStream<std::shared_ptr<UIVisit>> cachedUIVisit() const { return cachedUIVisit_; }
    rx::ValueStream<bool> isFullVisitLoading() const { return isFullVisitLoading_; }
    rx::ValueStream<Shared<dex::Dex>> visitDex() const { return visitDex_; }
    rx::Stream<bool> hasPosFromVisitInventory() const { return details_->hasPosFromVisitInventory(); }
    // Every new shown visit, and one opened from a product's history: only later values.
    rx::Stream<std::shared_ptr<UIVisit>> detailsUIVisit() const;
    // Whether the shown visit's lines may be corrected; no value until it is known.
    rx::ValueStream<bool> isVisitItemEditable() const { return isVisitItemEditable_; }
    rx::ValueStream<bool> highlightStockoutPlanogramItems() const { return highlightStockoutPlanogramItems_; }
    rx::ValueStream<bool> highlightMissmatchPlanogramItems() const { return highlightMissmatchPlanogramItems_; }
    void setHighlightStockoutPlanogramItems(bool on) const { highlightStockoutPlanogramItems_.add(on); }
    void setHighlightMissmatchPlanogramItems(bool on) const { highlightMissmatchPlanogramItems_.add(on); }
    rx::ValueStream<MediaList> outMediaFromUIVisit() const { return outMediaFromUIVisit_; }
    void inMediaFromUIVisit(const MediaList& media) const { outMediaFromUIVisit_.add(media); }
    // A visit of a product's history: the chosen visit is cleared, the visit loads by id
    // and is published as the shown visit (none when the load failed); completes once
    // published.
    rx::Future<rx::Unit> getFullVisitByProductVisit(const products::ProductTxVisit& visit);
    // The full visit of that id from the backend as a view model; none when it has none.
    rx::Future<std::shared_ptr<UIVisit>> uiVisitById(int visitId);

    // The helpers the other visit pages act on: the chosen visit's loads, shown visit,
    // neighbours and media; the item editor of the shown visit; its update editors; visits
    // made by hand; delivery planning.
    VisitDetailsState& details() const { return *details_; }
    VisitItemEditorState& itemEditor() const { return *itemEditor_; }
    VisitUpdateState& visitUpdate() const { return *visitUpdate_; }
    VisitCreationState& visitCreation() const { return *visitCreation_; }
    DeliveryPlanningState& deliveryPlanning() const { return *deliveryPlanning_; }

    // ---- tests only ---------------------------------------------------------------------
    // Publishes a list as the visits of the selected days (the filters and check-in follow).
    void publishVisitsOnDateRangeForTests(const SharedUIVisits& list) const { visitsOnDateRangeResult_.add(list); }
    // Publishes products' view models by SKU id without their messages.
    void publishUIProductsForTests(const UIProductsBySkuId& products) const { uiProductsBySkuId_.add(products); }

private:
    void handleSelection(const std::vector<QDateTime>& selection);
    void replan();
    void refilterPoses();
    void recomputeDateRange();
    void recomputeDefaultVisits();
    void recomputeFilters();
    void recomputeCheckIn();
    void loadVisitsBySkuId(const std::shared_ptr<UIVisit>& visit);
    VisitLookups lookups(bool withProducts = false) const;
    void connectHelpers();
    void shownVisitUpdated(const std::shared_ptr<UIVisit>& shown);

    VisitsBackend backend_;
    std::shared_ptr<StorageClient> storage_;
    rx::SubscriptionBag subscriptions_;

    // The backend client's caches and what the registry pipes in.
    rx::BehaviorSubject<SharedIdMap<users::User>> users_;
    rx::BehaviorSubject<SharedIdMap<locations::Location>> locationsBySkuLocationId_;
    rx::BehaviorSubject<SharedIdMap<products::Product>> productsBySkuId_;
    rx::BehaviorSubject<SharedIdMap<products::ProductImage>> productImages_;
    rx::BehaviorSubject<SharedIdMap<routes::Route>> routes_;
    rx::BehaviorSubject<SharedIdMap<customers::Customer>> customers_;
    rx::BehaviorSubject<SharedList<routes::OneDayOverride>> oneDayOverrides_;
    rx::BehaviorSubject<SharedList<visits::Visit>> defaultVisits_;
    rx::BehaviorSubject<Shared<accounts::Account>> account_;
    rx::BehaviorSubject<SharedUIPoses> poses_;
    rx::BehaviorSubject<std::optional<LocationInfo>> locationInfo_;
    rx::BehaviorSubject<UIProductsBySkuId> uiProductsBySkuId_;

    // The operations page.
    rx::BehaviorSubject<std::vector<QDateTime>> outSelectedDate_;
    rx::BehaviorSubject<bool> loading_;
    rx::BehaviorSubject<bool> showSkippedVisits_;
    rx::BehaviorSubject<UIRouteList> selectedRoutes_;
    rx::BehaviorSubject<std::vector<PosType>> selectedPosTypes_;
    rx::BehaviorSubject<Shared<visits::Visit>> pushedVisit_;
    rx::BehaviorSubject<UIVisitExceptionFilter> exceptionFilter_;
    rx::BehaviorSubject<SharedUIVisits> defaultUIVisits_;
    // The recent visits' view models of the last build, and the lookups they were built with.
    DefaultVisitModels defaultModels_;
    std::vector<std::shared_ptr<const void>> defaultModelsLookups_;
    rx::BehaviorSubject<SharedUIVisits> visitsOnDateRangeResult_;
    rx::BehaviorSubject<SharedUIVisits> visitsFilteredByCriteria_;
    rx::BehaviorSubject<SharedUIVisits> visitsWithExceptions_;
    rx::BehaviorSubject<DriverDayMap> visitsForDriverCheckIn_;
    rx::BehaviorSubject<SharedUIVisits> currentUiVisitsBySkuId_;
    rx::BehaviorSubject<SharedUILocationsById> uiLocationsById_;
    QStringList routesTags_;

    // Visit details.
    rx::BehaviorSubject<std::shared_ptr<UIVisit>> currentUIVisit_;
    rx::BehaviorSubject<std::shared_ptr<UIVisit>> nextUIVisit_;
    rx::BehaviorSubject<Shared<visits::Visit>> fullVisit_;
    rx::BehaviorSubject<std::shared_ptr<UIVisit>> cachedUIVisit_;
    rx::BehaviorSubject<bool> isFullVisitLoading_;
    rx::BehaviorSubject<Shared<dex::Dex>> visitDex_;
    rx::BehaviorSubject<bool> isVisitItemEditable_;
    rx::BehaviorSubject<bool> highlightStockoutPlanogramItems_;
    rx::BehaviorSubject<bool> highlightMissmatchPlanogramItems_;
    rx::BehaviorSubject<MediaList> outMediaFromUIVisit_;
    // The two event-only relays merged as detailsUIVisit; the first gets every cached visit.
    rx::PublishSubject<std::shared_ptr<UIVisit>> cachedUIVisitRelay_;
    rx::PublishSubject<std::shared_ptr<UIVisit>> shownUIVisitRelay_;

    // The selection being answered: its number (newer ones are higher), whether it starts
    // today, before or after, the recorded visits of a today selection, the merged list
    // before the points-of-sale filter and the pick orders of its first day.
    enum class SelectionKind { none, past, today, future };
    std::uint64_t selectionNumber_ = 0;
    SelectionKind selectionKind_ = SelectionKind::none;
    std::vector<QDateTime> selection_;
    std::shared_ptr<const VisitMessages> recorded_;
    std::shared_ptr<const VisitMessages> loaded_;   // null: loading
    std::shared_ptr<const VisitMessages> filtered_; // after the points-of-sale filter
    std::shared_ptr<const PickOrderMessages> pickOrders_;
    bool firstSelectionDone_ = false;
    int loadsShown_ = 0;
    std::uint64_t skuVisitsNumber_ = 0;
    std::shared_ptr<const VisitMessages> skuVisits_;
    QSet<int> skippedScheduleItems_; // logged once each

    std::unique_ptr<VisitDetailsState> details_;
    std::unique_ptr<VisitItemEditorState> itemEditor_;
    std::unique_ptr<VisitUpdateState> visitUpdate_;
    std::unique_ptr<VisitCreationState> visitCreation_;
    std::unique_ptr<DeliveryPlanningState> deliveryPlanning_;
};

} // namespace olp
