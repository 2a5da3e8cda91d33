#pragma once

// A product's rationing as the stock balances edit it: the model, its day count and the
// request it sends.

#include <memory>
#include <optional>
#include <vector>

#include <QDate>
#include <QString>

#include "pick_orders.pb.h"
#include "products.pb.h"

namespace olp {

class UIProduct;
class UIWarehouseStockItem;

enum class RationProductType { rationAmountProportionaly, reducePar, replace };
enum class RationProductErrors { noDate, noReplacementProduct };

// One rationing being edited.
struct UIRationProduct {
    int baseQuantity = 0;
    int warehouseId = 0;
    RationProductType type = RationProductType::rationAmountProportionaly;
    int rationAmount = 0;
    std::optional<int> reductionRate;
    // The "Ration Evenly Until Date" switch.
    bool needsRationing = false;
    std::shared_ptr<UIProduct> product;
    std::shared_ptr<UIProduct> replacementProduct;
    std::optional<products::ProductSku> replacementSku;
    std::optional<int> replacementAmount;
    // "yyyy-MM-dd" once picked; at first the stock line's estimated next purchase date.
    std::optional<QString> rationingDate;
    std::optional<int> daysTillRestock;
};

namespace rationing {

// Whole days between today and the date text, without sign; none for an absent, empty or
// unreadable text.
std::optional<int> daysTillRestock(const std::optional<QString>& dateText, const QDate& today);
// The rationing a stock line starts: its estimated next purchase date, the switch on when
// the backend suggests rationing (reduction rate 0 then), nothing replaced.
UIRationProduct fromStockItem(int warehouseId, const UIWarehouseStockItem& item, const QDate& today);
// A picked date: the date text, the day count and, with the switch on, the estimated rate.
void setRationingDate(UIRationProduct& ration, const QDate& picked, const QDate& today);
// The estimated reduction per day in percent: amount / (quantity x days), 0 without them.
double estimatedReductionRate(const UIRationProduct& ration);
// The SKU a replacement is picked in: the smallest conversion factor, of equal ones the
// later; none for a product without SKUs (such a replacement is refused).
std::optional<products::ProductSku> replacementSkuOf(const UIProduct& product);
// The request: a replacement when product, SKU and amount are there, else par reduction
// with the switch on, else proportional rationing; never a preview.
pick_orders::RationProductRequest request(const UIRationProduct& ration);

} // namespace rationing

} // namespace olp
