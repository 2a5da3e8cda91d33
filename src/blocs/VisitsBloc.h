#pragma once

// The visits bloc: the state of the operations page (the visits of the selected days,
// planned and recorded, their filters, exceptions and totals, the driver check-in data)
// and the state of visit details and delivery planning, which it creates and partly wires.
//
// Visit details and delivery planning add their members in the marked sections below
// ("Visit details" and "Delivery planning"): their actions beside the subjects already
// declared there, their wiring at the marked places of the constructor in VisitsBloc.cpp
// (the DEX loader, the shown-visit combination, the full-visit loader and the item-editable
// flag).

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
#include "blocs/visits/DeliveryPlanningRules.h"
#include "blocs/visits/PlannedVisits.h"
#include "blocs/visits/VisitDetailsState.h"
#include "blocs/visits/VisitItemEditor.h"
#include "blocs/visits/VisitFilters.h"
#include "blocs/visits/VisitItemEditing.h"
#include "blocs/visits/VisitViewModels.h"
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
// (VisitItemEditing.h, DeliveryPlanningRules.h).

// The location shown by the point-of-sale details and its inventory lines.
struct LocationInfo {
    Shared<locations::Location> location;
    std::vector<locations::InventoryV2> inventory;
};

using SharedUIVisits = std::shared_ptr<const UIVisitList>; // null: absent (a load is running)
using SharedUIPoses = std::shared_ptr<const UIPosList>;    // null: absent
using UIRouteList = std::vector<std::shared_ptr<UIRoute>>;
using MediaList = std::vector<std::shared_ptr<const Media>>;
using UIProductsBySkuId = std::shared_ptr<const OrderedMap<int, std::shared_ptr<UIProduct>>>;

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

    // ---- inputs from the backend client's caches ----------------------------------------
    const rx::BehaviorSubject<SharedIdMap<users::User>> users;
    const rx::BehaviorSubject<SharedIdMap<locations::Location>> locationsBySkuLocationId;
    const rx::BehaviorSubject<SharedIdMap<products::Product>> productsBySkuId;
    const rx::BehaviorSubject<SharedIdMap<products::ProductImage>> productImages;
    const rx::BehaviorSubject<SharedIdMap<routes::Route>> routes;
    const rx::BehaviorSubject<SharedIdMap<customers::Customer>> customers;
    const rx::BehaviorSubject<SharedList<routes::OneDayOverride>> oneDayOverrides;
    const rx::BehaviorSubject<SharedList<visits::Visit>> defaultVisits;
    const rx::BehaviorSubject<Shared<accounts::Account>> account;

    // ---- inputs the registry pipes in from other blocs ----------------------------------
    // The current points of sale.
    const rx::BehaviorSubject<SharedUIPoses> poses;
    // Used by visit details only.
    const rx::BehaviorSubject<std::optional<LocationInfo>> locationInfo;
    const rx::BehaviorSubject<UIProductsBySkuId> uiProductsBySkuId;

    // ---- the operations page ------------------------------------------------------------
    // The selected days (UTC midnights); [today] once the first default visits are built.
    const rx::BehaviorSubject<std::vector<QDateTime>> outSelectedDate;
    const rx::BehaviorSubject<bool> loading;
    const rx::BehaviorSubject<bool> showSkippedVisits;
    const rx::BehaviorSubject<UIRouteList> selectedRoutes;
    const rx::BehaviorSubject<std::vector<PosType>> selectedPosTypes;
    // A visit created by hand, listed at once; cleared by the next load starting today.
    const rx::BehaviorSubject<Shared<visits::Visit>> pushedVisit;
    const rx::BehaviorSubject<UIVisitExceptionFilter> exceptionFilter;
    const rx::BehaviorSubject<SharedUIVisits> defaultUIVisits;
    const rx::BehaviorSubject<SharedUIVisits> visitsOnDateRangeResult;
    const rx::BehaviorSubject<SharedUIVisits> visitsFilteredByCriteria;
    const rx::BehaviorSubject<DriverDayMap> visitsForDriverCheckIn;
    const rx::BehaviorSubject<SharedUIVisits> currentUiVisitsBySkuId;
    const rx::BehaviorSubject<SharedUILocationsById> uiLocationsById;
    // The stored divisions of the routes filter (a plain list).
    QStringList routesTags;

    // ---- visit details ------------------------------------------------------------------
    // Cards and rows publish the visit they open into it.
    const rx::BehaviorSubject<std::shared_ptr<UIVisit>> currentUIVisit;
    const rx::BehaviorSubject<std::shared_ptr<UIVisit>> nextUIVisit;
    const rx::BehaviorSubject<std::shared_ptr<UIVisit>> newUIVisit;
    const rx::BehaviorSubject<bool> editingNewVisit;
    const rx::BehaviorSubject<Shared<visits::Visit>> fullVisit;
    const rx::BehaviorSubject<std::shared_ptr<UIVisit>> cachedUIVisit;
    const rx::BehaviorSubject<bool> isFullVisitLoading;
    const rx::BehaviorSubject<Shared<dex::Dex>> visitDex;
    const rx::BehaviorSubject<bool> highlightStockoutPlanogramItems;
    const rx::BehaviorSubject<bool> highlightMissmatchPlanogramItems;
    void setHighlightStockoutPlanogramItems(bool on) const { highlightStockoutPlanogramItems.add(on); }
    void setHighlightMissmatchPlanogramItems(bool on) const { highlightMissmatchPlanogramItems.add(on); }
    const rx::BehaviorSubject<MediaList> outMediaFromUIVisit;
    void inMediaFromUIVisit(const MediaList& media) const { outMediaFromUIVisit.add(media); }
    // The two event-only relays merged as detailsUIVisit; the first gets every cached visit.
    const rx::PublishSubject<std::shared_ptr<UIVisit>> cachedUIVisitRelay;
    const rx::PublishSubject<std::shared_ptr<UIVisit>> shownUIVisitRelay;
    rx::Stream<std::shared_ptr<UIVisit>> detailsUIVisit() const;
    // A visit of a product's history: the chosen visit is cleared, the visit loads by id
    // and is published into the shown-visit relay (none when the load failed); completes
    // once published.
    rx::Future<rx::Unit> getFullVisitByProductVisit(const products::ProductTxVisit& visit);
    // The edited values of a visit (change, refunds, cashless and meter in cents).
    const rx::BehaviorSubject<int> editedChange;
    const rx::BehaviorSubject<int> editedRefunds;
    const rx::BehaviorSubject<int> editedCashless;
    const rx::BehaviorSubject<int> editedMeter;
    const rx::BehaviorSubject<QString> editedTypeOfWork;
    const rx::BehaviorSubject<QString> editedCashBagNumber;
    const rx::BehaviorSubject<std::shared_ptr<UIRoute>> editedRoute;
    const rx::BehaviorSubject<std::shared_ptr<UIVisitItem>> currentUIVisitItem;
    const rx::BehaviorSubject<std::shared_ptr<UIVisitItem>> uiVisitItemToEdit;
    const rx::BehaviorSubject<std::vector<VisitItemToEditError>> uiVisitItemToEditErrors;
    const rx::BehaviorSubject<bool> isVisitItemEditable;
    // Choose a visit: every opener calls it before it pushes the details page; the full
    // visit, its invoice and DEX record and its location's visits load.
    void inCurrentUIVisit(const std::shared_ptr<UIVisit>& visit) const { currentUIVisit.add(visit); }
    // The chosen visit's loads, the shown visit, its neighbours and media.
    VisitDetailsState& details() const { return *details_; }
    rx::Stream<std::shared_ptr<UIVisit>> prevUIVisit() const { return details_->prevUIVisit(); }
    rx::Stream<bool> hasPosFromVisitInventory() const { return details_->hasPosFromVisitInventory(); }
    // The item editor of the shown visit.
    VisitItemEditor& itemEditor() const { return *itemEditor_; }

    // The update editors: each amount field's whole text (text that is no amount keeps the
    // last amount), then one UpdateVisit of whatever the edit subjects hold.
    void editVisitChange(const QString& text) const;
    void editVisitRefunds(const QString& text) const;
    void editVisitCashless(const QString& text) const;
    // True once the backend stored the update: the shown visit and the operations list take
    // its answer and the edit subjects are emptied. False keeps them for another try.
    rx::Future<bool> updateVisit(const UIVisit& visit);
    void clearEditingData() const;
    // "Complete Visit" and "Resend Invoice": true once the backend took the call. Either way
    // the selected dates are put in again afterwards, so the lists show what it holds.
    rx::Future<bool> completeVisit(int visitId);
    rx::Future<bool> resendInvoice(int invoiceId);

    // A visit made by hand for a point of sale's sku location: the previous one is dropped
    // first, then the new one is published with one line per stock line (none when the
    // location cannot be loaded; newVisitError then says why).
    rx::Future<rx::Unit> createVisit(int skuLocationId);
    // The visit being made (the same object as newUIVisit once published).
    const rx::BehaviorSubject<std::shared_ptr<UIVisit>> editedNewUIVisit;
    const rx::BehaviorSubject<QString> newVisitError;
    void changeVisitType(UIVisitType type) const;
    void changeVisitCashbagNumber(const QString& text) const;
    // Whether Save may push: a new visit is there and no push runs.
    bool canSaveNewVisit() const;
    // Pushes the visit; false without a visit, without a route, while a push runs, or when
    // the backend refused it.
    rx::Future<bool> save();

    // ---- delivery planning --------------------------------------------------------------
    // The planned delivery is shared and changed in place, then published again. The line
    // being edited is a copy (see PlannedLineDraft) until addItem puts it into the delivery.
    // An empty error list means no errors.
    const rx::BehaviorSubject<std::shared_ptr<PlannedDelivery>> plannedDelivery;
    const rx::BehaviorSubject<std::shared_ptr<PlannedLineDraft>> selectedItem;
    const rx::BehaviorSubject<std::vector<DeliveryErrors>> plannedDeliveryErrors;
    PlanDeliveryMode planDeliveryMode = PlanDeliveryMode::create;

    // Each sets its part, drops its error from the list (in place) and publishes the
    // delivery; nothing without a planned delivery.
    void selectDeliveryDate(const QDateTime& date);
    void selectDeliveryRoute(std::shared_ptr<UIRoute> route);
    void selectDeliveryPos(std::shared_ptr<UIPos> pos);
    // create empties the lines (and publishes); the mode is stored either way.
    void setPlanDeliveryMode(PlanDeliveryMode mode);
    // Appends noDate, noRoute, noPos for what is missing, publishes; true when none.
    bool validatePlannedDeliveryPickOrderInfo();
    // What exists for the point of sale and day: a pending next order, the day's pick order
    // (with or without a visit) or nothing; the lines are loaded into the delivery.
    rx::Future<DeliveryPickOrderState> hasDeliveryOrderData();
    // The backend's standing order, or the lines of the point of sale's last visit; nothing
    // changes when there is none.
    rx::Future<rx::Unit> loadStandingOrder();
    rx::Future<rx::Unit> loadLastOrder();
    // The edited copy (each clears the errors).
    void selectItem(const PlannedLineDraft& draft);
    void changeItemProduct(const UIProduct& product, const products::ProductSku& sku);
    void changeItemQuantity(const QString& text);
    void changeItemPrice(const QString& text);
    // Checks the copy and puts it into the delivery; false with the errors published.
    bool addItem();
    void plusItemQuantity(const UIVisitItem& line);
    void minusItemQuantity(const UIVisitItem& line);
    // Removes the line with that uuid (the items page's "Delete").
    void deleteItem(const UIVisitItem& line);
    void changeDeliveryNote(const QString& note);
    // Appends noDate, noItems, noRoute, noPos for what is missing, publishes; true when none.
    bool validatePlannedDelivery();
    // A new delivery in create mode, the day's pick order in edit mode; then the selected
    // days are published again. False without a planned delivery or when the save failed.
    rx::Future<bool> upsertPlannedDelivery();
    // Saves the pending next order as discarded; true when saved.
    rx::Future<bool> discardNextDeliveryOrder();

    // ---- actions ------------------------------------------------------------------------
    // Selects the days (first = start, last = end; one for a single day) and reloads the
    // one-day overrides of that span. An empty list changes nothing.
    void selectDates(const std::vector<QDateTime>& dates);
    void selectRoutes(const UIRouteList& selection) const { selectedRoutes.add(selection); }

    // The visits of the selected routes and POS types that break a rule, each labelled.
    rx::Stream<SharedUIVisits> visitsWithExceptions() const { return visitsWithExceptions_; }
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
    void connectVisitDetails();

    VisitsBackend backend_;
    std::shared_ptr<StorageClient> storage_;
    rx::SubscriptionBag subscriptions_;
    rx::BehaviorSubject<SharedUIVisits> visitsWithExceptions_;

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
    std::unique_ptr<VisitItemEditor> itemEditor_;
    std::uint64_t creationNumber_ = 0;
    bool pushingVisit_ = false;
    bool updatingVisit_ = false;
};

} // namespace olp
