#pragma once

// The last receipt costs of the chosen warehouse in the vendors bloc: a new line's cost is
// its SKU's last receipt cost there.

#include <functional>
#include <memory>
#include <optional>

#include "blocs/vendors/PurchasingTypes.h"
#include "core/LifeGuard.h"
#include "core/rx/Future.h"
#include "core/rx/Subject.h"

namespace olp {

class UIWarehouse;

struct ReceiptCostsBackend {
    std::function<rx::Future<std::optional<LastReceiptCosts>>(int warehouseId)> loadLastReceiptCosts;
};

class ReceiptCostsState {
public:
    explicit ReceiptCostsState(ReceiptCostsBackend backend);
    ReceiptCostsState(const ReceiptCostsState&) = delete;
    ReceiptCostsState& operator=(const ReceiptCostsState&) = delete;

    // The warehouse the registry (or the warehouse page) has chosen.
    void inCurrentWarehouse(const std::shared_ptr<UIWarehouse>& warehouse) { currentWarehouse_.add(warehouse); }

    // Loads the chosen warehouse's costs (none without a warehouse); loading meanwhile.
    rx::Future<rx::Unit> getLastReceipts();
    rx::ValueStream<std::optional<LastReceiptCosts>> lastReceiptCosts() const { return lastReceiptCosts_; }
    rx::ValueStream<bool> lastReceiptCostsLoading() const { return lastReceiptCostsLoading_; }

private:
    ReceiptCostsBackend backend_;
    LifeGuard guard_;
    rx::BehaviorSubject<std::shared_ptr<UIWarehouse>> currentWarehouse_;
    rx::BehaviorSubject<std::optional<LastReceiptCosts>> lastReceiptCosts_;
    rx::BehaviorSubject<bool> lastReceiptCostsLoading_ = rx::BehaviorSubject<bool>::seeded(false);
};

} // namespace olp
