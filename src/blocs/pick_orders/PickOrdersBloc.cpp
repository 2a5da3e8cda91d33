/*
 * Makes, loads and saves the pick order of one visit. The edited and the selected stream carry the
 * same shared order object, so a change made in place is seen through both. Opening a visit either
 * builds a new order at once or asks the backend, and the answer is dressed with the points of
 * sale and products known at that moment, so these must be piped in first. Notes then change the
 * edited order, and an upload turns it into a message and writes the given id back into it. A
 * request counter decides which answer may still publish.
 */
#include "blocs/pick_orders/PickOrdersBloc.h"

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

namespace olp {

namespace {

// The visit's point of sale as the pick order carries it: the listed one, else one made of
// what the visit knows of it.
std::shared_ptr<UIPos> pickOrderPosOf(const UIVisit& visit, std::shared_ptr<UIPos> listed)
{
    if (listed)
        return listed;
    // An id of 0 counts as no point of sale, the same as a missing one.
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

// Null when the visit has no route; otherwise a new object on each call, not shared with the
// visit.
std::shared_ptr<UIRoute> pickOrderRouteOf(const UIVisit& visit)
{
    if (!visit.route)
        return nullptr;
    return std::make_shared<UIRoute>(UIRoute::fromGrpc(*visit.route));
}

} // namespace

PickOrdersBackend PickOrdersBackend::ridozudo()
{
    // Each function looks up the client only when it is called, so making a bloc with this default
    // does not touch the client yet.
    PickOrdersBackend b;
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
    return b;
}

PickOrdersBloc::PickOrdersBloc(PickOrdersBackend backend, QObject* parent) : QObject(parent), backend_(std::move(backend))
{
}

PickOrdersBloc::~PickOrdersBloc() = default;

void PickOrdersBloc::inUiPoses(const UIPosList& poses)
{
    poses_ = poses;
}

void PickOrdersBloc::inUiRoutes(const UIRouteList& routes)
{
    // Cleared first, so that a route absent from the new list does not linger from the old one.
    // Null routes and routes without an id are skipped.
    routesById_.clear();
    for (const auto& route : routes)
        if (route && route->id)
            routesById_.insert(*route->id, route);
}

std::shared_ptr<UIProduct> PickOrdersBloc::productOfSku(int skuId) const
{
    // A catalogue that has not arrived and an unknown SKU both give null; linesOf then still makes
    // the line, only without a product.
    if (!productsBySkuId_)
        return nullptr;
    const auto* product = productsBySkuId_->find(skuId);
    return product ? *product : nullptr;
}

std::shared_ptr<UIPos> PickOrdersBloc::posById(int id) const
{
    for (const auto& pos : poses_)
        if (pos && pos->id == id)
            return pos;
    return nullptr;
}

std::vector<UIPickOrderItemPtr> PickOrdersBloc::linesOf(const pick_orders::PickOrder& order, bool vending) const
{
    std::vector<UIPickOrderItemPtr> lines;
    lines.reserve(static_cast<std::size_t>(order.items_size()));
    for (const auto& item : order.items()) {
        lines.push_back(std::make_shared<UIPickOrderItem>(UIPickOrderItem::fromGrpc(item, productOfSku(item.sku_id()))));
    }
    // A vending order keeps the sequence the backend sent. For the others a line without a product
    // sorts by an empty title and so comes first: "cola", no product, "Apple" becomes no product,
    // "Apple", "cola". The sort is stable, so lines with equal titles keep their sent order.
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
    // Counted before the branch below, so that a visit without a pick order also outdates a load
    // still running. If visit A loads as request 1 and visit B is opened as request 2, A's answer
    // finds 1 against 2 and is dropped.
    const int request = ++request_;
    auto pos = pickOrderPosOf(visit, visit.posId ? posById(*visit.posId) : nullptr);
    auto route = pickOrderRouteOf(visit);
    if (visit.pickOrderId == 0) {
        auto order = std::make_shared<UIPickOrder>();
        order->isNew = true;
        order->pos = pos;
        order->route = route;
        // A planned date of 0 means none, and the order date then keeps its default.
        if (visit.plannedDate > 0)
            order->orderDate = utcFromSeconds(visit.plannedDate);
        order->status = QStringLiteral("New");
        order->note = QString();
        // An outdated load does not lower the flag itself (see finish), so this branch has to do
        // it for a load it has just overtaken.
        isPickOrderLoading_.add(false);
        editingPickOrder_.add(order);
        selectedPickOrder_.add(order);
        return rx::Future<rx::Unit>::ready(rx::Unit{});
    }

    isPickOrderLoading_.add(true);
    // Taken now because the visit is only borrowed for this call and may be gone when the answer
    // arrives.
    const bool vending = visit.posType == PosType::vending;
    rx::Promise<rx::Unit> done;
    QPointer<PickOrdersBloc> self(this);
    // Runs on every outcome, so the caller's future completes even when the answer is dropped or
    // the bloc is destroyed. Only the latest request may lower the loading flag; an older one
    // would hide the load still running.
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
                // Lowered before the order is published, so a listener that reads the flag on
                // receiving the order finds the load over.
                self->isPickOrderLoading_.add(false);
                // One id was asked for, so only the first order counts. With no answer or an empty
                // one both streams keep what they had.
                if (orders && !orders->empty()) {
                    const auto& message = orders->front();
                    auto order = std::make_shared<UIPickOrder>(
                        UIPickOrder::fromGrpc(message, pos, route, self->linesOf(message, vending)));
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
    // Changed in place: a selected order that is the same object has the new note too, though only
    // the edited stream sends it again.
    order->note = text;
    editingPickOrder_.add(order);
}

rx::Future<std::optional<bool>> PickOrdersBloc::uploadPickOrder()
{
    auto order = currentEditingPickOrder();
    if (!order) {
        consolePrint(QStringLiteral("Upload PickOrder Error: there is no pick order to save"));
        return rx::Future<std::optional<bool>>::ready(std::nullopt);
    }
    // Happens before the request is built, so the order becomes the selected one even when the
    // upload fails.
    selectedPickOrder_.add(order);
    pick_orders::PickOrder request;
    // Building the message may throw; caught here, the caller gets none through the future instead
    // of an exception.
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
            // A success without data also counts as refused, since there is no id to take over.
            // The order then stays marked as new.
            if (!response.success || !response.data) {
                done.resolve(false);
                return;
            }
            // The callback shares ownership of the order, so id and uuid are written even when the
            // bloc is gone; only the publishing needs the bloc.
            order->id = response.data->id();
            order->uuid = uuidTextOrNew(response.data->uuid());
            order->isNew = false;
            if (self)
                self->editingPickOrder_.add(order);
            done.resolve(true);
        },
        [done](const rx::Error& e) {
            // A failed call gives none, which sets it apart from false, the backend's refusal.
            consolePrint(QStringLiteral("Upload PickOrder Error: ") + rx::errorMessage(e));
            done.resolve(std::nullopt);
        });
    return done.future();
}

} // namespace olp
