// The pick-orders bloc: making a whole pick order, editing one line, and the day's orders.
#include "blocs/warehouses/PickOrdersBloc.h"

#include <stdexcept>

#include <QElapsedTimer>
#include <QPointer>

#include "models/Timestamps.h"
#include "models/UIPos.h"
#include "models/UIProduct.h"
#include "models/UIRoute.h"
#include "models/UIVisit.h"
#include "utils/Logger.h"

namespace olp {

// Builds the view model around lines the caller has already made. The point of sale and route are
// looked up here, so an order can be shown even when neither is in the piped lists.
UIPickOrderPtr PickOrdersBloc::uiPickOrderOf(const pick_orders::PickOrder& message, std::vector<UIPickOrderItemPtr> lines) const
{
    std::shared_ptr<UIPos> pos = posById(message.point_of_sale_id());
    if (!pos && message.point_of_sale_id() != 0) {
        pos = std::make_shared<UIPos>();
        pos->id = message.point_of_sale_id();
    }
    std::shared_ptr<UIRoute> route;
    if (message.route_id() != 0) {
        // The piped routes come first. QHash gives a null pointer for an id it lacks, and only
        // then is the backend asked, which may find none either.
        route = routesById_.value(message.route_id());
        if (!route && backend_.routeById)
            route = backend_.routeById(message.route_id());
    }
    return std::make_shared<UIPickOrder>(UIPickOrder::fromGrpc(message, std::move(pos), std::move(route), std::move(lines)));
}

rx::Future<rx::Unit> PickOrdersBloc::getPickOrderById(int pickOrderId)
{
    // Numbers this load so that a late answer can be recognised. If load 1 answers after load 2
    // has started, 1 no longer equals request_, so its order is dropped and the loading flag stays
    // on for load 2.
    const int request = ++request_;
    isPickOrderLoading_.add(true);
    rx::Promise<rx::Unit> done;
    // The answer may come after the bloc is destroyed. QPointer turns null then, and the callbacks
    // test it before touching any member.
    QPointer<PickOrdersBloc> self(this);
    backend_.loadFullPickOrders({pickOrderId})
        .then(
            [self, request, done](const std::optional<std::vector<pick_orders::PickOrder>>& orders) {
                if (self && request == self->request_) {
                    self->isPickOrderLoading_.add(false);
                    if (orders && !orders->empty()) {
                        const auto& message = orders->front();
                        auto pos = self->posById(message.point_of_sale_id());
                        // An unknown point of sale counts as not vending, so its lines are sorted
                        // by title.
                        const bool vending = pos && pos->posType == PosType::vending;
                        auto order = self->uiPickOrderOf(message, self->linesOf(message, vending));
                        // Both subjects get the same object, so a later in-place edit of the
                        // edited order also shows in the selected one until either is replaced.
                        self->editingPickOrder_.add(order);
                        self->selectedPickOrder_.add(order);
                    }
                }
                // Resolved on every path, dropped and failed answers included, so completion alone
                // does not tell the caller that an order was published.
                done.resolve(rx::Unit{});
            },
            [self, request, done](const rx::Error&) {
                if (self && request == self->request_)
                    self->isPickOrderLoading_.add(false);
                done.resolve(rx::Unit{});
            });
    return done.future();
}

rx::Future<std::optional<bool>> PickOrdersBloc::generatePickOrder()
{
    using Result = rx::Future<std::optional<bool>>;
    auto order = currentEditingPickOrder();
    // All three order fields are dereferenced later: the point of sale and date go into the
    // request, so without them nothing is sent. A route is optional.
    if (!order || !order->pos || !order->orderDate || !backend_.generatePointOfSalePickOrder) {
        consolePrint(QStringLiteral("generatePickOrder Error: the pick order has no point of sale or date"));
        return Result::ready(std::nullopt);
    }
    // Both the route and its id may be absent, and 0 is sent in either case.
    const int routeId = order->route && order->route->id ? *order->route->id : 0;
    // The point of sale and route are kept for the answer, which is built with these objects
    // instead of looking them up again through uiPickOrderOf.
    auto pos = order->pos;
    auto route = order->route;
    rx::Promise<std::optional<bool>> done;
    QPointer<PickOrdersBloc> self(this);
    backend_.generatePointOfSalePickOrder(pos->id, routeId, dateText(*order->orderDate))
        .then(
            [self, pos, route, done](const UpsertResponse<pick_orders::PickOrder>& response) {
                if (!response.success || !response.data) {
                    done.resolve(false);
                    return;
                }
                if (self) {
                    const bool vending = pos->posType == PosType::vending;
                    auto lines = countedPickOrderItems(self->linesOf(*response.data, vending));
                    auto generated = std::make_shared<UIPickOrder>(UIPickOrder::fromGrpc(*response.data, pos, route, std::move(lines)));
                    // Only the edited order is replaced here. The selected one stays as it was,
                    // unlike after getPickOrderById.
                    self->editingPickOrder_.add(generated);
                }
                // Reports the backend's success, even if the bloc has gone meanwhile and nothing
                // was published.
                done.resolve(true);
            },
            [done](const rx::Error& e) {
                consolePrint(QStringLiteral("generatePickOrder Error: ") + rx::errorMessage(e));
                done.resolve(std::nullopt);
            });
    return done.future();
}

rx::Future<bool> PickOrdersBloc::pickOrderFromPrevVisit(const UIVisit& visit)
{
    if (!currentEditingPickOrder() || !backend_.loadFullVisitByUuid)
        return rx::Future<bool>::ready(false);
    rx::Promise<bool> done;
    QPointer<PickOrdersBloc> self(this);
    backend_.loadFullVisitByUuid(visit.uuid)
        .then(
            [self, done](const std::optional<visits::Visit>& full) {
                // The edited order is fetched again when the answer comes, so the lines go into
                // the order being edited by then. It is null if the bloc is gone, which is why
                // self needs no further check below.
                auto order = self ? self->currentEditingPickOrder() : nullptr;
                if (!full || !order) {
                    done.resolve(false);
                    return;
                }
                order->items = pickOrderItemsFromVisit(*full, [&self](int skuId) { return self->productOfSku(skuId); });
                order->isNew = false;
                // The order was changed in place, so the same pointer is added again to tell the
                // listeners.
                self->editingPickOrder_.add(order);
                done.resolve(true);
            },
            [done](const rx::Error&) { done.resolve(false); });
    return done.future();
}

// Common last step of the line edits. The errors of the last check belong to the values before the
// change, so they are cleared unless the caller asks to keep them.
void PickOrdersBloc::publishEditedItem(const EditedPickOrderItem& edited, bool clearErrors)
{
    editingPickOrderItem_.add(edited);
    if (clearErrors)
        pickOrderItemErrors_.add(std::nullopt);
}

void PickOrdersBloc::editPickOrderItem(const UIPickOrderItem& item)
{
    // The pages edit a copy. The order's own line stays unchanged until addPickOrderItem puts the
    // copy back.
    publishEditedItem(editedPickOrderItemOf(item));
}

EditedPickOrderItem PickOrdersBloc::createPickOrderItemFromSku(std::shared_ptr<UIProduct> product, int skuId)
{
    EditedPickOrderItem created = newPickOrderItemFromSku(std::move(product), skuId);
    // Passing false leaves the published line errors as they are.
    publishEditedItem(created, false);
    return created;
}

void PickOrdersBloc::changePickOrderItemProductSku(std::shared_ptr<UIProduct> product, int skuId)
{
    auto edited = currentEditingPickOrderItem();
    if (!edited)
        return;
    // The olp:: prefix is needed: inside the class the member of the same name hides the free
    // function.
    olp::changePickOrderItemProductSku(*edited, std::move(product), skuId);
    publishEditedItem(*edited);
}

void PickOrdersBloc::addStringToPickOrderItemAmount(const QString& key)
{
    // This and the other three keypad methods take a copy of the edited line, change it and
    // publish it. Without an edited line the key is ignored.
    if (auto edited = currentEditingPickOrderItem()) {
        typePickOrderItemCount(*edited, key);
        publishEditedItem(*edited);
    }
}

void PickOrdersBloc::removeStringToPickOrderItemAmount()
{
    if (auto edited = currentEditingPickOrderItem()) {
        erasePickOrderItemCountDigit(*edited);
        publishEditedItem(*edited);
    }
}

void PickOrdersBloc::addStringToPickOrderItemPrice(const QString& key)
{
    if (auto edited = currentEditingPickOrderItem()) {
        typePickOrderItemPrice(*edited, key);
        publishEditedItem(*edited);
    }
}

void PickOrdersBloc::removeStringToPickOrderItemPrice()
{
    if (auto edited = currentEditingPickOrderItem()) {
        erasePickOrderItemPriceDigit(*edited);
        publishEditedItem(*edited);
    }
}

bool PickOrdersBloc::addPickOrderItem()
{
    auto edited = currentEditingPickOrderItem();
    auto order = currentEditingPickOrder();
    if (!edited || !order)
        return false;
    // The check comes before anything is written, so a refused line leaves the order untouched and
    // publishes only its errors.
    const auto errors = pickOrderItemErrorsOf(*edited);
    if (!errors.empty()) {
        pickOrderItemErrors_.add(errors);
        return false;
    }
    putPickOrderItem(*order, committedPickOrderItem(*edited));
    editingPickOrder_.add(order);
    return true;
}

void PickOrdersBloc::deletePickOrderItem(const UIPickOrderItem& item)
{
    auto order = currentEditingPickOrder();
    if (!order)
        return;
    deletePickOrderItems(*order, item.uuid);
    editingPickOrder_.add(order);
    // Clears the errors of the whole order, which may concern the removed line. The errors of the
    // edited line are separate and stay.
    pickOrderErrors_.add(std::nullopt);
}

rx::Future<bool> PickOrdersBloc::generateRoutePickOrders(const std::vector<int>& routeIds, const QDateTime& date)
{
    if (!backend_.generateRoutePickOrders)
        return rx::Future<bool>::ready(false);
    return backend_.generateRoutePickOrders(routeIds, date);
}

rx::Future<std::vector<pick_orders::PickOrder>> PickOrdersBloc::getListPickOrders(const QDateTime& date)
{
    using Result = std::vector<pick_orders::PickOrder>;
    if (!backend_.loadPickOrders)
        return rx::Future<Result>::failed(std::make_exception_ptr(std::runtime_error("no pick-order loader")));
    // Shared, because the timer must outlive this call until the answer arrives.
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    return backend_.loadPickOrders(date).map([timer](const std::optional<Result>& orders) -> Result {
        // Throwing inside map turns a missing list into a failed future. An empty list is a valid
        // answer and is passed on as such.
        if (!orders)
            throw std::runtime_error("the day's pick orders could not be loaded");
        consolePrint(QStringLiteral("[Pick Orders Transformer getListPickOrders] Downloaded ") + QString::number(orders->size()) +
                     QStringLiteral(" in ") + QString::number(static_cast<double>(timer->elapsed()) / 1000.0) +
                     QStringLiteral("s"));
        return *orders;
    });
}

rx::Future<std::vector<UIPickOrderPtr>> PickOrdersBloc::getListFullPickOrdersByIds(const std::vector<int>& ids)
{
    using Result = std::vector<UIPickOrderPtr>;
    // No ids means no request, just an empty list at once.
    if (ids.empty())
        return rx::Future<Result>::ready({});
    QPointer<PickOrdersBloc> self(this);
    return backend_.loadFullPickOrders(ids).map([self](const std::optional<std::vector<pick_orders::PickOrder>>& orders) {
        Result result;
        if (!orders || !self)
            return result;
        for (const auto& message : *orders) {
            std::vector<UIPickOrderItemPtr> lines;
            for (const auto& item : message.items()) {
                // Lines with an amount of 0 or less are left out, but an order that loses all its
                // lines this way still appears in the result.
                if (item.amount() <= 0)
                    continue;
                // A SKU the catalogue lacks gives a null product and the line is kept. The lines
                // stay in the backend's order, as linesOf with its sorting is not used here.
                lines.push_back(std::make_shared<UIPickOrderItem>(UIPickOrderItem::fromGrpc(item, self->productOfSku(item.sku_id()))));
            }
            result.push_back(self->uiPickOrderOf(message, std::move(lines)));
        }
        return result;
    });
}

} // namespace olp
