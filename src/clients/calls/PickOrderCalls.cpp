/*
 * Builds the pick-order requests, sends them through the frame helpers and turns each answer into
 * a plain result. Reads and the route generation go through frame::run or frame::runCatchingAll,
 * whose failure handlers give none, false or an empty response. The saving calls go through
 * frame::write, which hands both handlers an upload flag that they have to lower themselves.
 * pickOrders() sits on top of loadPickOrders and starts it again for each pair of session user and
 * chosen day. Nothing is cached here: a caller keeps what it receives.
 */
#include "clients/calls/PickOrderCalls.h"

#include <stdexcept>

#include <QLoggingCategory>

#include "clients/calls/CallFrame.h"
#include "core/Uuid.h"
#include "pick_orders.grpc.pb.h"
#include "proto/ProtoTime.h"
#include "utils/DateText.h"
#include "utils/Logger.h"

namespace olp {

using namespace Qt::StringLiterals;

namespace {

// Lines written with qCDebug under this category can be switched by Qt logging rules, for example
// "olp.network.pickorders.debug=false", without touching the consolePrint and frame::log lines.
Q_LOGGING_CATEGORY(pickOrdersDebug, "olp.network.pickorders")

// The day of a date-time as the pick-order requests carry it: "yyyy-MM-dd" of its own fields.
std::string dayText(const QDateTime& dt)
{
    // No time zone conversion is wanted here: 2024-03-05 00:00 at UTC+2 must go out as
    // "2024-03-05", although its instant still lies on 4 March in UTC.
    return datetext::formatIso8601(dt).toStdString();
}

// The whole seconds of the date-time's instant, without nanoseconds.
google::protobuf::Timestamp secondsOf(const QDateTime& dt)
{
    // Unlike dayText this carries an instant, so the zone of the date-time counts: 2024-03-05
    // 00:00 at UTC+2 becomes the seconds of 2024-03-04 22:00 UTC. A request field of one kind
    // cannot be filled with the helper of the other.
    return proto::timestampFromDateTime(dt, false);
}

// The 36-character text of a pick-order UUID; a UUID of another length than 16 bytes is the
// caller's error.
std::string uuidTextOf(const pick_orders::UUID& uuid, const char* what)
{
    // The proto message holds raw bytes while the save request wants text, so the value is parsed
    // first; what only names the culprit in the exception text.
    const auto parsed = uuidFromBytes(QByteArray::fromStdString(uuid.value()));
    if (!parsed)
        throw std::invalid_argument(std::string("upsertPickOrder: the ") + what + " has no 16-byte UUID");
    return uuidText(*parsed).toStdString();
}

// The pick order as it is saved: its pinned lines only, UUIDs as text.
pick_orders::UpsertPickOrderRequest upsertRequestOf(const pick_orders::PickOrder& order)
{
    // The request can hold several orders, but exactly one is added, which is why upsertPickOrder
    // reads just the first order of the answer.
    pick_orders::UpsertPickOrderRequest request;
    auto* out = request.add_pick_orders();
    out->set_uuid(uuidTextOf(order.uuid(), "pick order"));
    // The dates are copied only when present. Calling the mutable accessor without the check would
    // create an empty timestamp, and the order would then claim a date of 1970-01-01 instead of
    // having none.
    if (order.has_planned_date())
        *out->mutable_planned_date() = order.planned_date();
    if (order.has_order_date())
        *out->mutable_order_date() = order.order_date();
    out->set_status(order.status());
    out->set_point_of_sale_id(order.point_of_sale_id());
    out->set_route_id(order.route_id());
    out->set_note(order.note());
    for (const auto& item : order.items()) {
        // The check comes before the UUID is read, so a line that is not pinned may lack a valid
        // UUID without failing the save. Of three lines with amounts 5, 2 and 3, where the second
        // is not pinned, two are sent, with pinned amounts 5 and 3.
        if (!item.pinned())
            continue;
        auto* line = out->add_items();
        line->set_uuid(uuidTextOf(item.uuid(), "pinned line"));
        line->set_pinned_amount(item.amount());
        line->set_position(item.position());
        line->set_sku_id(item.sku_id());
        // A line without a price stays without one, which differs from sending an empty price
        // message.
        if (item.has_price())
            *line->mutable_price() = item.price();
    }
    return request;
}

QString labelled(const QString& label, const QString& seconds)
{
    // The label comes without " in " and the unit: "[Network] Upsert Pick Order" with the seconds
    // "0.42" gives "[Network] Upsert Pick Order in 0.42s".
    return label + u" in "_s + seconds + u"s"_s;
}

} // namespace

rx::Stream<std::optional<PickOrderCalls::PickOrderList>> PickOrderCalls::pickOrders() const
{
    using Result = std::optional<PickOrderList>;
    // The returned stream calls loadPickOrders later, which is not const, so the constness is
    // dropped here. The stream keeps this bare pointer, so the object must outlive every
    // subscription.
    auto* self = const_cast<PickOrderCalls*>(this);
    auto& c = ridozudoCore();
    // The user serves only as a trigger and is dropped from the pair: a new session user yields
    // the same day again, which reloads the list for that user.
    const auto days = rx::combineLatest(c.currentUser, c.pickOrderDate.stream(),
                                        [](const CurrentUser&, const QDate& day) { return day; });
    return rx::Stream<Result>([self, days](const rx::Stream<Result>::Sink& down) {
        // Every pair starts its own load; none is cancelled, and each result is passed on when
        // its load ends.
        auto obs = std::make_shared<rx::Observer<QDate>>();
        obs->onData = [self, down](const QDate& day) {
            // loadPickOrders sends just the day, so local midnight is enough to carry it and
            // dayText gives the same day back. A failed request is already turned into none there
            // and arrives on the data path; the error path is left for a future that itself fails.
            self->loadPickOrders(QDateTime(day, QTime(0, 0), Qt::LocalTime))
                .then([down](const Result& list) { down.data(list); }, [down](const rx::Error& e) { down.error(e); });
        };
        obs->onError = [down](const rx::Error& e) { down.error(e); };
        days.subscribe(rx::Stream<QDate>::Sink(rx::detail::childOf(down.state()), obs));
    });
}

rx::Future<std::optional<PickOrderCalls::PickOrderList>> PickOrderCalls::loadPickOrders(std::optional<QDateTime> dateTime,
                                                                                        std::optional<int> warehouseId)
{
    using Result = std::optional<PickOrderList>;
    // For warehouse 7 and local midnight of 5 March 2024 the line reads "loadPickOrders called
    // with warehouseId: 7, dateTime: 2024-03-05T00:00:00.000".
    QString line = u"loadPickOrders called with "_s;
    if (warehouseId)
        line += u"warehouseId: "_s + QString::number(*warehouseId) + u", "_s;
    line += u"dateTime: "_s + (dateTime ? dateTime->toString(Qt::ISODateWithMs) : u"none"_s);
    qCDebug(pickOrdersDebug).noquote() << line;

    pick_orders::ListPickOrdersRequest request;
    if (dateTime)
        request.set_date(dayText(*dateTime));
    // The warehouse is a message field, so leaving it unset means no filter, while an id of 0
    // would still be sent as a filter.
    if (warehouseId)
        *request.mutable_warehouse_id() = proto::int32Value(*warehouseId);
    // The failure handler here takes an error text and a general rx::Error instead of a GrpcError,
    // so it does not depend on the failure being a gRPC status.
    return frame::runCatchingAll<Result>(
        OLP_RPC(pick_orders::PickOrdersService, ListPickOrders), std::move(request),
        [](pick_orders::ListPickOrdersResponse& r, const Stopwatch&) -> Result { return frame::takeAll(*r.mutable_pick_orders()); },
        [](const QString& error, const rx::Error&, const Stopwatch&) -> Result {
            qCDebug(pickOrdersDebug).noquote() << u"!! listPickOrders response error: "_s + error;
            return std::nullopt;
        });
}

rx::Future<std::optional<PickOrderCalls::PickOrderList>> PickOrderCalls::loadFullPickOrders(const std::vector<int>& ids)
{
    using Result = std::optional<PickOrderList>;
    pick_orders::GetPickOrderRequest request;
    // The ids go out in the caller's order, duplicates included; an empty list still sends a
    // request, just without ids.
    for (int id : ids)
        request.add_ids(id);
    return frame::run<Result>(
        OLP_RPC(pick_orders::PickOrdersService, GetPickOrder), std::move(request),
        [](pick_orders::GetPickOrderResponse& r, const Stopwatch& w) -> Result {
            frame::log(labelled(u"[Network] Loaded full pick order"_s, w.seconds()));
            return frame::takeAll(*r.mutable_pick_orders());
        },
        [](const GrpcError& e, const Stopwatch& w) -> Result {
            consolePrint(u"error loading pick order: "_s + e.toString());
            frame::failureLog(u"[Network] Loaded full pick order ("_s + e.toString() + u") in "_s + w.seconds() + u"s"_s, e);
            return std::nullopt;
        });
}

rx::Future<UpsertResponse<pick_orders::FindPickOrderResponse>> PickOrderCalls::findPickOrder(const QDateTime& dateTime, int pointOfSaleId)
{
    using Result = UpsertResponse<pick_orders::FindPickOrderResponse>;
    pick_orders::FindPickOrderRequest request;
    // This request wants the order date as an instant, not as day text, so the zone of the given
    // date-time matters, as it does for getForecastPickOrder.
    request.set_point_of_sale_id(pointOfSaleId);
    *request.mutable_order_date() = secondsOf(dateTime);
    return frame::run<Result>(
        OLP_RPC(pick_orders::PickOrdersService, FindPickOrder), std::move(request),
        [](pick_orders::FindPickOrderResponse& r, const Stopwatch& w) {
            frame::log(labelled(u"[Network] Loaded full pick order"_s, w.seconds()));
            return Result::ok(std::move(r));
        },
        [](const GrpcError& e, const Stopwatch& w) {
            consolePrint(u"error loading pick order: "_s + e.toString());
            frame::failureLog(u"[Network] Loaded full pick order ("_s + e.toString() + u") in "_s + w.seconds() + u"s"_s, e);
            return Result{};
        });
}

rx::Future<UpsertResponse<pick_orders::PickOrder>> PickOrderCalls::upsertPickOrder(const pick_orders::PickOrder& pickOrder)
{
    using Result = UpsertResponse<pick_orders::PickOrder>;
    // The request is passed as a function and not ready-made, because building it can throw on a
    // bad UUID: thrown inside frame::write, that becomes a failed future instead of an exception
    // in the caller. The function holds its own copy of the order, so the caller's may change or
    // go away.
    return frame::write<Result>(
        OLP_RPC(pick_orders::PickOrdersService, UpsertPickOrder), [order = pickOrder]() { return upsertRequestOf(order); },
        [](pick_orders::UpsertPickOrderResponse& r, const Stopwatch& w, UploadFlag& flag) {
            flag.lower();
            frame::log(labelled(u"[Network] Upsert Pick Order"_s, w.seconds()));
            // An answer without orders is still a success, only without a saved order, so callers
            // have to check for the data before using it. Reading element 0 without this test
            // would be out of range.
            if (r.pick_orders_size() == 0)
                return Result::ok();
            return Result::ok(std::move(*r.mutable_pick_orders(0)));
        },
        [](const GrpcError& e, const Stopwatch& w, UploadFlag& flag) {
            const QString failure = u"Error updating pick order: "_s + e.toString();
            consolePrint(failure);
            // The error is pushed before the flag goes down, so whoever reacts to the end of the
            // upload already finds the error text.
            ridozudoCore().pushUploadingError(failure);
            flag.lower();
            frame::failureLog(u"[Network] Loaded Pick Order ("_s + e.toString() + u") in "_s + w.seconds() + u"s"_s, e);
            return Result::failed(e.toString());
        });
}

rx::Future<UpsertResponse<pick_orders::PickOrder>> PickOrderCalls::generatePointOfSalePickOrder(int pointOfSaleId, int routeId,
                                                                                              const QString& orderDate)
{
    using Result = UpsertResponse<pick_orders::PickOrder>;
    pick_orders::GeneratePointOfSalePickOrderRequest request;
    request.set_point_of_sale_id(pointOfSaleId);
    request.set_route_id(routeId);
    // The text is forwarded as given, without parsing, so the caller is responsible for its
    // "yyyy-MM-dd" form.
    request.set_order_date(orderDate.toStdString());
    return frame::write<Result>(
        OLP_RPC(pick_orders::PickOrdersService, GeneratePointOfSalePickOrder), std::move(request),
        [](pick_orders::GeneratePointOfSalePickOrderResponse& r, const Stopwatch& w, UploadFlag& flag) {
            flag.lower();
            frame::log(labelled(u"[Network] generatePointOfSalePickOrder"_s, w.seconds()));
            // The mutable accessor creates the message when the answer has none, so a success
            // carries a pick order here, possibly a default one, whereas upsertPickOrder can
            // succeed without data.
            return Result::ok(std::move(*r.mutable_pick_order()));
        },
        [](const GrpcError& e, const Stopwatch& w, UploadFlag& flag) {
            const QString failure = u"Error generatePointOfSalePickOrder "_s + e.toString();
            consolePrint(failure);
            ridozudoCore().pushUploadingError(failure);
            flag.lower();
            frame::failureLog(u"[Network] generatePointOfSalePickOrder ("_s + e.toString() + u") in "_s + w.seconds() + u"s"_s, e);
            return Result::failed(e.toString());
        });
}

rx::Future<bool> PickOrderCalls::generateRoutePickOrders(const std::vector<int>& routeIds, const QDateTime& dateTime)
{
    pick_orders::GenerateRoutePickOrdersRequest request;
    for (int id : routeIds)
        request.add_route_ids(id);
    request.set_order_date(dayText(dateTime));
    // Although this changes data on the backend, it goes through frame::run: the handlers get no
    // upload flag and a failure is not pushed to the error stream. The caller learns of it only
    // through false, and receives no generated orders.
    return frame::run<bool>(
        OLP_RPC(pick_orders::PickOrdersService, GenerateRoutePickOrders), std::move(request),
        [](pick_orders::Empty&, const Stopwatch& w) {
            frame::log(labelled(u"[Network] generated Route pick orders"_s, w.seconds()));
            return true;
        },
        [](const GrpcError& e, const Stopwatch& w) {
            consolePrint(u"error generated Route pick orders: "_s + e.toString());
            frame::failureLog(u"[Network] generated Route pick orders ("_s + e.toString() + u") in "_s + w.seconds() + u"s"_s, e);
            return false;
        });
}

rx::Future<std::optional<pick_orders::PickOrder>> PickOrderCalls::getForecastPickOrder(int pointOfSaleId, const QDateTime& dateTime)
{
    using Result = std::optional<pick_orders::PickOrder>;
    pick_orders::ForecastRequest request;
    request.set_point_of_sale_id(pointOfSaleId);
    *request.mutable_order_date() = secondsOf(dateTime);
    return frame::run<Result>(
        OLP_RPC(pick_orders::PickOrdersService, Forecast), std::move(request),
        [](pick_orders::PickOrder& r, const Stopwatch& w) -> Result {
            frame::log(labelled(u"[Network] Loaded forecast pick order"_s, w.seconds()));
            // The response message is itself the pick order, so the whole answer is moved out,
            // with no wrapper to unpack.
            return std::move(r);
        },
        [](const GrpcError& e, const Stopwatch& w) -> Result {
            consolePrint(u"error loading forecast pick order: "_s + e.toString());
            frame::failureLog(u"[Network] Loaded forecast pick order ("_s + e.toString() + u") in "_s + w.seconds() + u"s"_s, e);
            return std::nullopt;
        });
}

rx::Future<std::optional<std::vector<pick_orders::EstimatedOrderTotals>>> PickOrderCalls::loadEstimatePickOrdersTotals(
    std::optional<QDateTime> dateTime, const std::vector<int>& pointOfSaleIds)
{
    using Result = std::optional<std::vector<pick_orders::EstimatedOrderTotals>>;
    pick_orders::EstimateOrderTotalsRequest request;
    // Without a date the field stays unset; it is not filled with today.
    if (dateTime)
        request.set_order_date(dayText(*dateTime));
    for (int id : pointOfSaleIds)
        request.add_point_of_sale_ids(id);
    consolePrint(u"!! loadEstimatePickOrdersTotals"_s);
    return frame::runCatchingAll<Result>(
        OLP_RPC(pick_orders::PickOrdersService, EstimateOrderTotals), std::move(request),
        [](pick_orders::EstimateOrderTotalsResponse& r, const Stopwatch&) -> Result { return frame::takeAll(*r.mutable_order_totals()); },
        [](const QString& error, const rx::Error&, const Stopwatch&) -> Result {
            consolePrint(u"!! loadEstimatePickOrdersTotals response error: "_s + error);
            return std::nullopt;
        });
}

rx::Future<UpsertResponse<bool>> PickOrderCalls::upsertRationProduct(const pick_orders::RationProductRequest& request)
{
    using Result = UpsertResponse<bool>;
    // The caller's request is const, so a copy is made that frame::write can own while the call
    // runs.
    return frame::write<Result>(
        OLP_RPC(pick_orders::PickOrdersService, RationProduct), pick_orders::RationProductRequest(request),
        [](pick_orders::RationProductResponse&, const Stopwatch& w, UploadFlag& flag) {
            flag.lower();
            frame::log(labelled(u"[Network] upsertRationProduct"_s, w.seconds()));
            // The response message is not looked at: that the call succeeded is the whole answer.
            return Result::ok();
        },
        [](const GrpcError& e, const Stopwatch& w, UploadFlag& flag) {
            consolePrint(u"!!!!!!!!!!!! upsertRationProduct error: "_s + e.toString());
            // The error stream gets the shorter text with the method name, while the returned
            // response carries no text; a caller that wants to show the reason has to take it from
            // the stream.
            ridozudoCore().pushUploadingError(u"upsertRationProduct: "_s + e.toString());
            flag.lower();
            frame::failureLog(u"[Network] upsertRationProduct ("_s + e.toString() + u" in "_s + w.seconds() + u"s"_s, e);
            return Result{};
        });
}

} // namespace olp
