#pragma once

// MarketsSkuPicker: the SKUs of one product, in the product's order, on a rounded light-grey
// panel without a header. A tap hands the SKU to the pick action; the list never closes
// itself (the caller's dialog does).
//
//     auto* picker = new MarketsSkuPicker(product, [this](const ProductSkuPtr& sku) {
//         choose(sku);
//         dialog->close();
//     });

#include <functional>
#include <vector>

#include <QWidget>

#include "models/UIProduct.h"

namespace olp {

// One SKU, 60 high: "Unit of Measure: " and "Conversion Factor: " with their values; the
// whole row takes the tap.
class MarketsSkuCell : public QWidget {
    Q_OBJECT
public:
    MarketsSkuCell(ProductSkuPtr sku, std::function<void(const ProductSkuPtr&)> onTap, QWidget* parent = nullptr);
    const ProductSkuPtr& sku() const { return sku_; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    ProductSkuPtr sku_;
    std::function<void(const ProductSkuPtr&)> onTap_;
};

class MarketsSkuPicker : public QWidget {
    Q_OBJECT
public:
    using OnPicked = std::function<void(const ProductSkuPtr&)>;
    MarketsSkuPicker(UIProductPtr product, OnPicked onPicked, QWidget* parent = nullptr);
    const std::vector<MarketsSkuCell*>& cells() const { return cells_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    UIProductPtr product_;
    OnPicked onPicked_;
    std::vector<MarketsSkuCell*> cells_;
};

} // namespace olp
