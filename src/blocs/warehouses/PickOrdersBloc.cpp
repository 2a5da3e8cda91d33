/*
 * Joins the day's raw pick orders with points of sale, routes and products into orders for the
 * screen, and loads, edits and saves one order at a time. Each input is kept as it arrives and
 * combine publishes a fresh list once all four are present. getPickOrderForVisit fills the editing
 * stream, changePickOrderNotes alters that order and uploadPickOrder sends it. A successful save
 * adds the selected day again, which makes the constructor's listener pass it to the backend. The
 * request_ counter and QPointer guards keep late answers away from newer state.
 */
#include "blocs/warehouses/PickOrdersBloc.h"

#include <algorithm>
#include <exception>

#include <QPointer>

#include "clients/Ridozudo.h"
#include "models/Timestamps.h"
#include "models/UIPos.h"
#include "models/UIProduct.h"
#include "models/UIRoute.h"
#include "models/UIVisit.h"
#include "models/Uuids.h"
#include "utils/Logger.h"
#include "utils/platform/Platform.h"

namespace olp {

namespace {

// The visit's point of sale as the pick order carries it: the listed one, else one made of
// what the visit knows of it.
std::shared_ptr<UIPos> pickOrderPosOf(const UIVisit& visit, std::shared_ptr<UIPos> listed)
{
    if (listed)
        return listed;
    // Id 0 counts as no point of sale, the same as an absent id.
    if (!visit.posId || *visit.posId == 0)
        return nullptr;
    auto pos = std::make_shared<UIPos>();
    pos->id = *visit.posId;
    pos->skuLocationId = visit.skuLocationId;
    pos->code = visit.posCode.value_or(QString());
    pos->title = visit.posTitle.value_or(QString());
    pos->posType = visit.posType;
    return pos;
}

std::shared_ptr<UIRoute> pickOrderRouteOf(const UIVisit& visit)
{
    if (!visit.route)
        return nullptr;
    // Built from the message inside the visit, so it does not depend on the route list having
    // arrived.
    return std::make_shared<UIRoute>(UIRoute::fromGrpc(*visit.route));
}

} // namespace

PickOrdersBackend PickOrdersBackend::ridozudo()
{
    PickOrdersBackend b;
    // The lambdas look the client up at each call, while dayPickOrders below takes its stream
    // right away.
    b.loadFullPickOrders = [](const std::vector<int>& ids) { return Ridozudo::instance().loadFullPickOrders(ids); };
    b.upsertPickOrder = [](const pick_orders::PickOrder& order) { return Ridozudo::instance().upsertPickOrder(order); };
    b.generatePointOfSalePickOrder = [](int posId, int routeId, const QString& orderDate) {
        return Ridozudo::instance().generatePointOfSalePickOrder(posId, routeId, orderDate);
    };
    b.loadFullVisitByUuid = [](const QString& uuid) { return Ridozudo::instance().loadFullVisitByUUid(uuid); };
    b.generateRoutePickOrders = [](const std::vector<int>& routeIds, const QDateTime& date) {
        return Ridozudo::instance().generateRoutePickOrders(routeIds, date);
    };
    b.loadPickOrders = [](const QDateTime& date) { return Ridozudo::instance().loadPickOrders(date); };
    b.dayPickOrders = Ridozudo::instance().pickOrders();
    b.setPickOrderDate = [](const QDate& day) { Ridozudo::instance().setPickOrderDate(day); };
    return b;
}

PickOrdersBloc::PickOrdersBloc(PickOrdersBackend backend, QObject* parent) : QObject(parent), backend_(std::move(backend))
{
    listLoading_.add(false);
    selectedRoutes_.add({});
    // Listening starts before selectedDay_ gets its first value below, so the initial day reaches
    // the backend too.
    subscriptions_ += selectedDay_.listen([this](const QDateTime& day) {
        // The date is taken in local time because the UTC date can differ: 23:30 UTC is already
        // the next day at UTC+2. A backend without this function is skipped.
        if (backend_.setPickOrderDate && day.isValid())
            backend_.setPickOrderDate(day.toLocalTime().date());
    });
    searchText_.add(QString());
    statusFilter_.add(QStringLiteral("All"));
    selectedDay_.add(Platform::instance().clock().now().toLocalTime());
    // Raw orders reach combine through this listener; the other three inputs call it directly.
    subscriptions_ += rawPickOrders_.listen([this](const std::vector<pick_orders::PickOrder>&) { combine(); });
}

PickOrdersBloc::~PickOrdersBloc() = default;

void PickOrdersBloc::inUiPoses(const UIPosList& poses)
{
    poses_ = poses;
    posesById_.clear();
    // The first point of sale of an id is the one found, as a scan of the list finds it.
    for (const auto& pos : poses_)
        if (pos && !posesById_.contains(pos->id))
            posesById_.insert(pos->id, pos);
    // Tells an empty list that has arrived from one still awaited; combine waits for the flag, not
    // for entries.
    posesIn_ = true;
    combine();
}

void PickOrdersBloc::inUiRoutes(const UIRouteList& routes)
{
    // The index is rebuilt from scratch so that routes gone from the new list disappear. Routes
    // without an id are skipped, and the first of a repeated id wins.
    routesById_.clear();
    for (const auto& route : routes)
        if (route && route->id && !routesById_.contains(*route->id))
            routesById_.insert(*route->id, route);
    routesIn_ = true;
    combine();
}

void PickOrdersBloc::inUiProductsBySkuId(const PickOrderProductsBySkuId& products)
{
    // Needs no arrival flag, as combine tests the value itself.
    productsBySkuId_ = products;
    combine();
}

void PickOrdersBloc::inPickOrders(const std::vector<pick_orders::PickOrder>& orders)
{
    // combine is not called here because the listener from the constructor does it; a second call
    // would publish the list twice.
    rawPickOrders_.add(orders);
}

rx::ValueStream<std::vector<UIPickOrderPtr>> PickOrdersBloc::combinedPickOrders() const
{
    // The backend's day list is first listened to when someone asks for the combined orders, and
    // only once. The flag is set before listening, so a call made while the subscription starts
    // cannot open a second one.
    if (!dayListStarted_) {
        dayListStarted_ = true;
        auto* self = const_cast<PickOrdersBloc*>(this);
        dayList_ = backend_.dayPickOrders.listen(
            [self](const std::optional<std::vector<pick_orders::PickOrder>>& orders) {
                // No value means there is no list to take over: the previous orders and the
                // loading flag stay as they are.
                if (!orders)
                    return;
                self->listLoading_.add(false);
                self->inPickOrders(*orders);
            },
            [](const rx::Error&) {});
    }
    return combinedPickOrders_;
}

void PickOrdersBloc::combine()
{
    // Publishing earlier would give orders whose point of sale, route or products are blank merely
    // because they had not arrived yet.
    if (!rawPickOrders_.hasValue() || !posesIn_ || !routesIn_ || !productsBySkuId_)
        return;
    const auto& raw = rawPickOrders_.value();
    // Every run makes new order and line objects, so orders published earlier are not updated by
    // later inputs.
    std::vector<UIPickOrderPtr> orders;
    orders.reserve(raw.size());
    for (const auto& message : raw) {
        std::vector<UIPickOrderItemPtr> lines;
        lines.reserve(static_cast<std::size_t>(message.items_size()));
        for (const auto& item : message.items())
            lines.push_back(std::make_shared<UIPickOrderItem>(UIPickOrderItem::fromGrpc(item, productOfSku(item.sku_id()))));
        // Route id 0 means no route. An id missing from the index gives null as well, and the
        // order is still published.
        auto route = message.route_id() != 0 ? routesById_.value(message.route_id()) : nullptr;
        orders.push_back(std::make_shared<UIPickOrder>(
            UIPickOrder::fromGrpc(message, posesById_.value(message.point_of_sale_id()), std::move(route), std::move(lines))));
    }
    combinedPickOrders_.add(orders);
}

std::shared_ptr<UIProduct> PickOrdersBloc::productOfSku(int skuId) const
{
    // Null covers both products that have not arrived and an unknown SKU, so callers cannot tell
    // the two apart.
    if (!productsBySkuId_)
        return nullptr;
    const auto* product = productsBySkuId_->find(skuId);
    return product ? *product : nullptr;
}

std::shared_ptr<UIPos> PickOrdersBloc::posById(int id) const
{
    return posesById_.value(id);
}

std::vector<UIPickOrderItemPtr> PickOrdersBloc::linesOf(const pick_orders::PickOrder& order, bool vending) const
{
    std::vector<UIPickOrderItemPtr> lines;
    lines.reserve(static_cast<std::size_t>(order.items_size()));
    for (const auto& item : order.items()) {
        lines.push_back(std::make_shared<UIPickOrderItem>(UIPickOrderItem::fromGrpc(item, productOfSku(item.sku_id()))));
    }
    // Vending orders keep the line order of the message. Others are sorted by title regardless of
    // case, where a line without a product has an empty title and comes first; equal titles keep
    // their order.
    if (!vending) {
        std::stable_sort(lines.begin(), lines.end(), [](const UIPickOrderItemPtr& a, const UIPickOrderItemPtr& b) {
            const QString ta = a->product ? a->product->title : QString();
            const QString tb = b->product ? b->product->title : QString();
            return ta.compare(tb, Qt::CaseInsensitive) < 0;
        });
    }
    return lines;
}

rx::Future<rx::Unit> PickOrdersBloc::getPickOrderForVisit(const UIVisit& visit)
{
    // Makes every load still under way outdated. If visit A started request 1 and visit B request
    // 2, A's answer finds 1 unequal to 2 and leaves the streams alone.
    const int request = ++request_;
    auto pos = pickOrderPosOf(visit, visit.posId ? posById(*visit.posId) : nullptr);
    auto route = pickOrderRouteOf(visit);
    // Id 0 means the visit has no pick order yet, so a blank one is prepared without asking the
    // backend.
    if (visit.pickOrderId == 0) {
        auto order = std::make_shared<UIPickOrder>();
        order->isNew = true;
        order->pos = pos;
        order->route = route;
        if (visit.plannedDate > 0)
            order->orderDate = utcFromSeconds(visit.plannedDate);
        order->status = QStringLiteral("New");
        order->note = QString();
        // A load overtaken by this call no longer clears the flag itself, as its request number is
        // outdated, so it is cleared here.
        isPickOrderLoading_.add(false);
        editingPickOrder_.add(order);
        selectedPickOrder_.add(order);
        return rx::Future<rx::Unit>::ready(rx::Unit{});
    }

    isPickOrderLoading_.add(true);
    const bool vending = visit.posType == PosType::vending;
    rx::Promise<rx::Unit> done;
    // Becomes null when the bloc is destroyed, so an answer arriving later does not touch it.
    QPointer<PickOrdersBloc> self(this);
    // The future is resolved on every path, outdated and failed loads included, so a waiting
    // caller never hangs on an answer that came. It says that loading ended, not that an order was
    // found.
    auto finish = [self, request, done]() {
        if (self && request == self->request_)
            self->isPickOrderLoading_.add(false);
        done.resolve(rx::Unit{});
    };
    backend_.loadFullPickOrders({visit.pickOrderId})
        .then(
            [self, request, pos, route, vending, finish](const std::optional<std::vector<pick_orders::PickOrder>>& orders) {
                if (!self || request != self->request_) {
                    finish();
                    return;
                }
                // Cleared before the order is published, so listeners to the order already see
                // loading as over.
                self->isPickOrderLoading_.add(false);
                if (orders && !orders->empty()) {
                    const auto& message = orders->front();
                    auto order = std::make_shared<UIPickOrder>(
                        UIPickOrder::fromGrpc(message, pos, route, self->linesOf(message, vending)));
                    // Both streams get the same object, so a change made to it in place shows
                    // through either one.
                    self->editingPickOrder_.add(order);
                    self->selectedPickOrder_.add(order);
                }
                finish();
            },
            [finish](const rx::Error&) { finish(); });
    return done.future();
}

void PickOrdersBloc::changePickOrderNotes(const QString& text)
{
    auto order = currentEditingPickOrder();
    if (!order)
        return;
    order->note = text;
    // Changing the note does not notify anyone by itself; adding the order again does.
    editingPickOrder_.add(order);
    // An edit withdraws the errors shown for the earlier state.
    pickOrderErrors_.add(std::nullopt);
}

rx::Future<std::optional<bool>> PickOrdersBloc::uploadPickOrder()
{
    // The result has three values: true when saved, false when the backend answered without
    // success or data, and none when there was no order, the conversion threw or the call failed.
    auto order = currentEditingPickOrder();
    if (!order) {
        consolePrint(QStringLiteral("Upload PickOrder Error: there is no pick order to save"));
        return rx::Future<std::optional<bool>>::ready(std::nullopt);
    }
    // Set before the conversion and the upload, so the selection follows the edited order even
    // when saving fails.
    selectedPickOrder_.add(order);
    pick_orders::PickOrder request;
    // Conversion can throw; caught here, the failure reaches the caller through the future like
    // the others.
    try {
        request = order->toGrpc();
    } catch (const std::exception& e) {
        consolePrint(QStringLiteral("Upload PickOrder Error: ") + QString::fromUtf8(e.what()));
        return rx::Future<std::optional<bool>>::ready(std::nullopt);
    }
    rx::Promise<std::optional<bool>> done;
    QPointer<PickOrdersBloc> self(this);
    backend_.upsertPickOrder(request).then(
        [self, order, done](const UpsertResponse<pick_orders::PickOrder>& response) {
            // Success without data counts as a failure, since the id and uuid below are read from
            // that data.
            if (!response.success || !response.data) {
                done.resolve(false);
                return;
            }
            // The order is held by a shared pointer, so it gets its stored id even if the bloc is
            // gone. The next upload of this object then starts from that id and uuid.
            order->id = response.data->id();
            order->uuid = uuidTextOrNew(response.data->uuid());
            order->isNew = false;
            if (self) {
                // Adding the day below, though unchanged, runs the constructor's listener again,
                // and that is what reaches the backend.
                self->editingPickOrder_.add(order);
                // The day's list is loaded again.
                if (self->selectedDay_.hasValue())
                    self->selectedDay_.add(self->selectedDay_.value());
            }
            // Resolved last, so a caller that was waiting finds the id set and the streams already
            // updated.
            done.resolve(true);
        },
        [done](const rx::Error& e) {
            consolePrint(QStringLiteral("Upload PickOrder Error: ") + rx::errorMessage(e));
            done.resolve(std::nullopt);
        });
    return done.future();
}

} // namespace olp
