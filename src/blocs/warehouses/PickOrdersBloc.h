#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QDateTime>
#include <QHash>
#include <QObject>

#include "blocs/warehouses/PickOrderEditingRules.h"
#include "clients/UpsertResponse.h"
#include "core/OrderedMap.h"
#include "core/rx/Future.h"
#include "core/rx/Stream.h"
#include "core/rx/Subject.h"
#include "core/rx/Subscription.h"
#include "models/ModelLists.h"
#include "models/UIPickOrder.h"
#include "pick_orders.pb.h"
#include "visits.pb.h"

namespace olp {

class UIRoute;
class UIVisit;

using PickOrderProductsBySkuId = std::shared_ptr<const OrderedMap<int, std::shared_ptr<UIProduct>>>;

// What the pick-orders bloc needs of the backend. The application's comes from the backend
// client; tests give their own answers.
struct PickOrdersBackend {
    std::function<rx::Future<std::optional<std::vector<pick_orders::PickOrder>>>(const std::vector<int>& ids)> loadFullPickOrders;
    std::function<rx::Future<UpsertResponse<pick_orders::PickOrder>>(const pick_orders::PickOrder& order)> upsertPickOrder;
    // The pick order the backend makes for a point of sale, route and day ("yyyy-MM-dd").
    std::function<rx::Future<UpsertResponse<pick_orders::PickOrder>>(int posId, int routeId, const QString& orderDate)>
        generatePointOfSalePickOrder;
    std::function<rx::Future<std::optional<visits::Visit>>(const QString& uuid)> loadFullVisitByUuid;
    std::function<rx::Future<bool>(const std::vector<int>& routeIds, const QDateTime& date)> generateRoutePickOrders;
    std::function<rx::Future<std::optional<std::vector<pick_orders::PickOrder>>>(const QDateTime& date)> loadPickOrders;
    // The route with the id when the piped route list lacks it (none: no such route).
    std::function<std::shared_ptr<UIRoute>(int routeId)> routeById;
    // The pick orders of the chosen day, listed again for every signed-in user and day (none
    // after a failed load), and the day that chooses them.
    rx::Stream<std::optional<std::vector<pick_orders::PickOrder>>> dayPickOrders;
    std::function<void(const QDate& day)> setPickOrderDate;

    static PickOrdersBackend ridozudo();
};

// The pick order of one visit as the visit pages show and edit it: the one being edited
// and the one selected.
class PickOrdersBloc : public QObject {
    Q_OBJECT
public:
    explicit PickOrdersBloc(PickOrdersBackend backend = PickOrdersBackend::ridozudo(), QObject* parent = nullptr);
    ~PickOrdersBloc() override;

    // The points of sale the orders are shown with (the registry pipes them in).
    void inUiPoses(const UIPosList& poses);
    // The application's route list (the routes bloc's).
    void inUiRoutes(const UIRouteList& routes);
    // The catalogue's products by SKU id, which the lines are shown with (the registry
    // pipes them in from the products bloc).
    void inUiProductsBySkuId(const PickOrderProductsBySkuId& products);

    // ---- the day's pick orders as view models -------------------------------------------

    // The day's listed pick orders (the day's load writes them).
    void inPickOrders(const std::vector<pick_orders::PickOrder>& orders);
    // The day's pick orders with their points of sale, routes and the products of their
    // lines (looked up by SKU id; no line is dropped), in the listed order; nothing until the
    // list, the points of sale, the routes and the products are all in. The day's list is
    // loaded from the first use on (for every signed-in user and day), not before: nothing
    // else reads it.
    rx::ValueStream<std::vector<UIPickOrderPtr>> combinedPickOrders() const;
    // The day the day's list is of: the local time the bloc was made, published again after
    // every saved pick order (which lists the day again).
    rx::ValueStream<QDateTime> selectedDay() const { return selectedDay_; }
    rx::ValueStream<QString> searchText() const { return searchText_; }
    rx::ValueStream<QString> statusFilter() const { return statusFilter_; }
    rx::ValueStream<bool> isListLoading() const { return listLoading_; }
    rx::ValueStream<std::vector<std::shared_ptr<UIRoute>>> selectedRoutes() const { return selectedRoutes_; }
    // Checks of the whole order; nothing fills them, the notes and line removals clear them.
    rx::ValueStream<std::optional<std::vector<QString>>> pickOrderErrors() const { return pickOrderErrors_; }

    rx::Stream<UIPickOrderPtr> editingPickOrder() const { return editingPickOrder_; }
    UIPickOrderPtr currentEditingPickOrder() const { return editingPickOrder_.valueOr(nullptr); }
    // No value until a pick order is selected.
    rx::Stream<UIPickOrderPtr> selectedPickOrder() const { return selectedPickOrder_; }
    UIPickOrderPtr currentSelectedPickOrder() const { return selectedPickOrder_.valueOr(nullptr); }
    // True while a complete pick order loads; false again after the load, failed or not.
    rx::Stream<bool> isPickOrderLoading() const { return isPickOrderLoading_; }

    // The visit's pick order, loaded when the visit has one, else a new empty one for the
    // visit's point of sale, route and planned day. Published as both the edited and the
    // selected order; a failed load publishes nothing. When another visit's pick order is
    // asked for meanwhile, the earlier answer is dropped. Completes once published (or
    // dropped).
    rx::Future<rx::Unit> getPickOrderForVisit(const UIVisit& visit);

    // Sets the note of the edited pick order and publishes it again.
    void changePickOrderNotes(const QString& text);

    // Publishes the edited order as the selected one and saves it: true once saved (its id
    // and uuid taken from the answer and the order published again), false when the backend
    // refused it, none when no request could be built from it.
    rx::Future<std::optional<bool>> uploadPickOrder();

    // The point of sale of the id among those piped in (none when it is not there).
    std::shared_ptr<UIPos> posById(int id) const;

    // ---- loading and making a whole pick order ------------------------------------------

    // Loads one complete pick order (the loading flag set meanwhile) and publishes it as the
    // edited one; nothing is published after a failed load.
    rx::Future<rx::Unit> getPickOrderById(int pickOrderId);
    // The backend's pick order for the edited order's point of sale, route and day, with its
    // counted lines only, published as the edited order: true; false after a failed answer;
    // none after an error.
    rx::Future<std::optional<bool>> generatePickOrder();
    // The edited order's lines replaced by those of the visit (loaded in full), pinned; the
    // order is no longer new. False when the visit cannot be loaded.
    rx::Future<bool> pickOrderFromPrevVisit(const UIVisit& visit);

    // ---- the edited line ----------------------------------------------------------------

    // The copy of a line being edited; no value until a line is edited.
    rx::Stream<EditedPickOrderItem> editingPickOrderItem() const { return editingPickOrderItem_; }
    std::optional<EditedPickOrderItem> currentEditingPickOrderItem() const { return editingPickOrderItem_.valueOrNull(); }
    // The errors of the last check; none when cleared.
    rx::Stream<std::optional<std::vector<PickOrderItemErrors>>> pickOrderItemErrors() const { return pickOrderItemErrors_; }

    void editPickOrderItem(const UIPickOrderItem& item);
    EditedPickOrderItem createPickOrderItemFromSku(std::shared_ptr<UIProduct> product, int skuId);
    void changePickOrderItemProductSku(std::shared_ptr<UIProduct> product, int skuId);
    // The keypad: a digit key, or "←", for the count and for the price.
    void addStringToPickOrderItemAmount(const QString& key);
    void removeStringToPickOrderItemAmount();
    void addStringToPickOrderItemPrice(const QString& key);
    void removeStringToPickOrderItemPrice();
    // Checks the edited line and puts it into the edited order in place of the line with
    // its uuid (or appends it): true; with errors, publishes them and returns false.
    bool addPickOrderItem();
    // Removes the edited order's lines with the item's uuid.
    void deletePickOrderItem(const UIPickOrderItem& item);

    // ---- the day's pick orders ----------------------------------------------------------

    rx::Future<bool> generateRoutePickOrders(const std::vector<int>& routeIds, const QDateTime& date);
    // The day's pick orders; fails when they could not be loaded.
    rx::Future<std::vector<pick_orders::PickOrder>> getListPickOrders(const QDateTime& date);
    // The complete pick orders of the ids with their point of sale and route and only their
    // counted lines (an empty list when none could be loaded).
    rx::Future<std::vector<UIPickOrderPtr>> getListFullPickOrdersByIds(const std::vector<int>& ids);

private:
    // The lines of a loaded order with their products, sorted by product title ignoring case
    // unless the point of sale is a vending machine.
    std::vector<UIPickOrderItemPtr> linesOf(const pick_orders::PickOrder& order, bool vending) const;

    // The product one of whose SKUs has the id; none when the catalogue has no such SKU.
    std::shared_ptr<UIProduct> productOfSku(int skuId) const;
    // Makes the day's view models again once every input is in.
    void combine();

    PickOrdersBackend backend_;
    rx::SubscriptionBag subscriptions_;
    mutable rx::Subscription dayList_;
    mutable bool dayListStarted_ = false;
    UIPosList poses_;
    QHash<int, std::shared_ptr<UIPos>> posesById_;
    bool posesIn_ = false;
    bool routesIn_ = false;
    rx::BehaviorSubject<std::vector<pick_orders::PickOrder>> rawPickOrders_;
    rx::BehaviorSubject<std::vector<UIPickOrderPtr>> combinedPickOrders_;
    rx::BehaviorSubject<QString> searchText_;
    rx::BehaviorSubject<QString> statusFilter_;
    rx::BehaviorSubject<QDateTime> selectedDay_;
    rx::BehaviorSubject<std::optional<std::vector<QString>>> pickOrderErrors_;
    rx::BehaviorSubject<bool> listLoading_;
    rx::BehaviorSubject<std::vector<std::shared_ptr<UIRoute>>> selectedRoutes_;
    QHash<int, std::shared_ptr<UIRoute>> routesById_;
    PickOrderProductsBySkuId productsBySkuId_;
    rx::BehaviorSubject<UIPickOrderPtr> editingPickOrder_;
    rx::BehaviorSubject<UIPickOrderPtr> selectedPickOrder_;
    rx::BehaviorSubject<bool> isPickOrderLoading_ = rx::BehaviorSubject<bool>::seeded(false);
    rx::BehaviorSubject<EditedPickOrderItem> editingPickOrderItem_;
    rx::BehaviorSubject<std::optional<std::vector<PickOrderItemErrors>>> pickOrderItemErrors_;
    // A loaded order as the pages show it: its point of sale and route looked up.
    UIPickOrderPtr uiPickOrderOf(const pick_orders::PickOrder& message, std::vector<UIPickOrderItemPtr> lines) const;
    void publishEditedItem(const EditedPickOrderItem& edited, bool clearErrors = true);

    // Counts the visits asked for, so that only the latest answer is published.
    int request_ = 0;
};

} // namespace olp
