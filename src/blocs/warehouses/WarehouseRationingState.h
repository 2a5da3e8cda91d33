#pragma once

// The rationing of one stock row of a warehouse, as the stock balances' dialog edits it:
// the rationing (changed in place and published again), its errors and the request that
// rations the product on the warehouse's pick orders. The rules are in RationingRules.

#include <functional>
#include <memory>
#include <vector>

#include <QDateTime>

#include "blocs/warehouses/RationingRules.h"
#include "core/LifeGuard.h"
#include "core/rx/Future.h"
#include "core/rx/Subject.h"

namespace olp {

struct WarehouseRationingBackend {
    // Rations a product on the warehouse's pick orders; true on success.
    std::function<rx::Future<bool>(const pick_orders::RationProductRequest&)> upsertRationProduct;
    // The device clock (the platform's when empty).
    std::function<QDateTime()> now;
    // Tells its bloc that the stock is to be loaded again (after a rationing was sent).
    std::function<void()> refreshStock;
};

class WarehouseRationingState {
public:
    explicit WarehouseRationingState(WarehouseRationingBackend backend);
    WarehouseRationingState(const WarehouseRationingState&) = delete;
    WarehouseRationingState& operator=(const WarehouseRationingState&) = delete;

    // The rationing being edited (null before the first), changed in place and published again.
    rx::ValueStream<std::shared_ptr<UIRationProduct>> rationProduct() const { return rationProduct_; }
    rx::ValueStream<std::vector<RationProductErrors>> rationProductErrors() const { return rationProductErrors_; }
    // Starts the rationing of a stock row in the warehouse.
    void selectRationProduct(int warehouseId, const UIWarehouseStockItem& item);
    void updateRationingDate(const QDate& picked);
    void setRationEvenly(bool evenly);
    // A replacement in the SKU with the smallest conversion factor; false (nothing changes)
    // for a product without SKUs.
    bool updateRationingReplaceProduct(const std::shared_ptr<UIProduct>& product);
    void clearRationingReplaceProduct();
    // Adds noDate without a ration date; true when there is no error.
    bool validateRationProduct();
    // Sends the rationing; true (and the stock reloads) on success.
    rx::Future<bool> upsertRationProduct();

private:
    QDateTime now() const;

    WarehouseRationingBackend backend_;
    LifeGuard guard_;
    rx::BehaviorSubject<std::shared_ptr<UIRationProduct>> rationProduct_;
    rx::BehaviorSubject<std::vector<RationProductErrors>> rationProductErrors_;
};

} // namespace olp
