/*
 * Loads the last receipt costs of the warehouse held in currentWarehouse_ and publishes them
 * beside a loading flag. Choosing a warehouse loads nothing by itself, so getLastReceipts has to
 * be called after inCurrentWarehouse.
 */
#include "blocs/vendors/ReceiptCostsState.h"

#include "models/UIWarehouse.h"

namespace olp {

ReceiptCostsState::ReceiptCostsState(ReceiptCostsBackend backend) : backend_(std::move(backend)) {}

rx::Future<rx::Unit> ReceiptCostsState::getLastReceipts()
{
    lastReceiptCostsLoading_.add(true);
    const auto warehouse = currentWarehouse_.valueOr(nullptr);
    if (!warehouse) {
        lastReceiptCosts_.add(std::nullopt);
        lastReceiptCostsLoading_.add(false);
        return rx::Future<rx::Unit>::ready(rx::Unit{});
    }
    // The load can outlast this object; the watched pointer then tests false and nothing is
    // published.
    const auto self = guard_.watch(this);
    return backend_.loadLastReceiptCosts(warehouse->id).map([self](const std::optional<LastReceiptCosts>& costs) {
        if (self) {
            self->lastReceiptCosts_.add(costs);
            self->lastReceiptCostsLoading_.add(false);
        }
        return rx::Unit{};
    });
}

} // namespace olp
