#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QDateTime>
#include <QString>

#include "blocs/visits/DeliveryPlanningRules.h"
#include "clients/Caches.h"
#include "clients/UpsertResponse.h"
#include "core/LifeGuard.h"
#include "core/rx/Future.h"
#include "core/rx/Subject.h"
#include "delivery.pb.h"
#include "pick_orders.pb.h"
#include "products.pb.h"
#include "visits.pb.h"

// Delivery planning in the visits bloc: the delivery being planned (shared, changed in place
// and published again), the line being edited (a copy until addItem puts it into the
// delivery), the errors of the last checks, what already exists for the point of sale and
// day, and the saves. The rules themselves are in DeliveryPlanningRules and
// models/PlannedDeliveryMessages.

namespace olp {

class UIPos;
class UIProduct;
class UIRoute;

struct DeliveryPlanningBackend {
    std::function<rx::Future<std::optional<delivery::DeliveryOrder>>(int posId)> getPendingDeliveryOrder;
    std::function<rx::Future<UpsertResponse<pick_orders::FindPickOrderResponse>>(const QDateTime&, int posId)> findPickOrder;
    std::function<rx::Future<std::optional<pick_orders::PickOrder>>(int posId, const QDateTime&)> getForecastPickOrder;
    std::function<rx::Future<std::optional<visits::Visit>>(int visitId)> loadFullVisitById;
    std::function<rx::Future<UpsertResponse<NoData>>(const PlannedDelivery&)> planDelivery;
    std::function<rx::Future<UpsertResponse<pick_orders::PickOrder>>(const pick_orders::PickOrder&)> upsertPickOrder;
    std::function<rx::Future<bool>(const delivery::DeliveryOrder&)> upsertNextDeliveryOrder;
    // What it reads of its bloc: the catalogue, and the reload of the chosen days after a save.
    rx::ValueStream<SharedIdMap<products::Product>> productsBySkuId;
    rx::ValueStream<SharedIdMap<products::ProductImage>> productImages;
    std::function<void()> reloadSelectedDays;
};

class DeliveryPlanningState {
public:
    explicit DeliveryPlanningState(DeliveryPlanningBackend backend);
    DeliveryPlanningState(const DeliveryPlanningState&) = delete;
    DeliveryPlanningState& operator=(const DeliveryPlanningState&) = delete;

    // ---- what the pages read ----
    // No value until a planning begins; an empty error list means no errors.
    rx::ValueStream<std::shared_ptr<PlannedDelivery>> plannedDelivery() const { return plannedDelivery_; }
    rx::ValueStream<std::shared_ptr<PlannedLineDraft>> selectedItem() const { return selectedItem_; }
    rx::ValueStream<std::vector<DeliveryErrors>> plannedDeliveryErrors() const { return plannedDeliveryErrors_; }
    PlanDeliveryMode planDeliveryMode() const { return planDeliveryMode_; }

    // ---- actions ----
    // Begins planning this delivery: the errors are emptied and the delivery published.
    void beginPlannedDelivery(std::shared_ptr<PlannedDelivery> planned);
    // Empties the error list (a tap on a line or "Add" starts a fresh edit).
    void clearDeliveryErrors();

    // Each sets its part, drops its error from the list (in place) and publishes the
    // delivery; nothing without a planned delivery.
    void selectDeliveryDate(const QDateTime& date);
    void selectDeliveryRoute(std::shared_ptr<UIRoute> route);
    void selectDeliveryPos(std::shared_ptr<UIPos> pos);
    // create empties the lines (and publishes); the mode is stored either way. Nothing
    // without a planned delivery.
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
    // A new delivery in create mode, the day's pick order in edit mode; then the chosen days
    // are loaded again. False without a planned delivery or when the save failed.
    rx::Future<bool> upsertPlannedDelivery();
    // Saves the pending next order as discarded; true when saved.
    rx::Future<bool> discardNextDeliveryOrder();

    // ---- tests only ----
    // Publishes the delivery again after a test changed it in place, or no delivery at all.
    void republishPlannedDeliveryForTests() { plannedDelivery_.refresh(); }
    void dropPlannedDeliveryForTests() { plannedDelivery_.add(nullptr); }
    void setPlanDeliveryModeForTests(PlanDeliveryMode mode) { planDeliveryMode_ = mode; }
    void publishDeliveryErrorsForTests(const std::vector<DeliveryErrors>& errors) { plannedDeliveryErrors_.add(errors); }

private:
    PlannedLineLookups lookups() const;
    void dropError(DeliveryErrors error);

    DeliveryPlanningBackend backend_;
    LifeGuard guard_;
    PlanDeliveryMode planDeliveryMode_ = PlanDeliveryMode::create;
    rx::BehaviorSubject<std::shared_ptr<PlannedDelivery>> plannedDelivery_;
    rx::BehaviorSubject<std::shared_ptr<PlannedLineDraft>> selectedItem_;
    rx::BehaviorSubject<std::vector<DeliveryErrors>> plannedDeliveryErrors_;
};

} // namespace olp
