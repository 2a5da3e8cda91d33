/*
 * Reads the pending delivery order of a point of sale and saves the next one, giving the caller a
 * plain value whether the call works or fails. Both calls use frame::runCatchingAll, whose failure
 * handler receives a general rx::Error, and both report failures through logFailure.
 */
#include "clients/calls/DeliveryCalls.h"

#include "clients/calls/CallFrame.h"
#include "delivery.grpc.pb.h"
#include "utils/Logger.h"

namespace olp {

using namespace Qt::StringLiterals;

namespace {
// Reports the error object to Sentry and writes the readable text to the log.
void logFailure(const QString& text, const rx::Error& error)
{
    logger().sendToSentry(error);
    logger().addToLog(text);
}
} // namespace

rx::Future<std::optional<delivery::DeliveryOrder>> DeliveryCalls::getPendingDeliveryOrder(int pointOfSaleId)
{
    using Result = std::optional<delivery::DeliveryOrder>;
    delivery::GetPendingDeliveryOrderRequest request;
    request.set_point_of_sale_id(pointOfSaleId);
    return frame::runCatchingAll<Result>(
        OLP_RPC(delivery::DeliveryService, GetPendingDeliveryOrder), std::move(request),
        [](delivery::GetDeliveryOrderResponse& r, const Stopwatch& w) -> Result {
            // Moved out first, so the uuid check below must look at the local order. A reply
            // without an order still gives a filled optional with an empty order, logged as
            // "false"; nullopt means failure.
            delivery::DeliveryOrder order = std::move(*r.mutable_delivery_order());
            logger().addToLog(u"getPendingDeliveryOrder has order ["_s + (order.has_uuid() ? u"true"_s : u"false"_s) + u"] in "_s +
                              w.seconds() + u"s"_s);
            return order;
        },
        [](const QString& error, const rx::Error& e, const Stopwatch&) -> Result {
            logFailure(u"getPendingDeliveryOrder "_s + error, e);
            return std::nullopt;
        });
}

rx::Future<bool> DeliveryCalls::upsertNextDeliveryOrder(const delivery::DeliveryOrder& deliveryOrder)
{
    // Shared by both handlers, because either may run after this method has returned, and each
    // lowers it before logging.
    auto flag = std::make_shared<UploadFlag>();
    delivery::UpsertDeliveryOrderRequest request;
    *request.mutable_delivery_order() = deliveryOrder;
    return frame::runCatchingAll<bool>(
        OLP_RPC(delivery::DeliveryService, UpsertDeliveryOrder), std::move(request),
        [flag](delivery::GetDeliveryOrderResponse&, const Stopwatch& w) {
            flag->lower();
            logger().addToLog(u"upsertNextDeliveryOrder in "_s + w.seconds() + u"s"_s);
            return true;
        },
        [flag](const QString& error, const rx::Error& e, const Stopwatch&) {
            flag->lower();
            logFailure(u"upsertNextDeliveryOrder "_s + error, e);
            return false;
        });
}

} // namespace olp
