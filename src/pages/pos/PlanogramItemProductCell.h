#pragma once

#include <functional>
#include <memory>

#include <QWidget>

#include "models/UIProduct.h"

namespace olp {

// The product line of a stock line's editors: the picture, the title, "Price: " (the SKU's
// own price when asked for and set, else the product's) and "(unit - factor)" of the SKU,
// with a red remove icon when removable.
class PlanogramItemProductCell : public QWidget {
    Q_OBJECT
public:
    PlanogramItemProductCell(std::shared_ptr<UIProduct> product, ProductSkuPtr sku, bool removable, std::function<void()> onRemove,
                             bool skuPrice, QWidget* parent = nullptr);

    // A click on the cell (outside its remove icon) runs it; none by default.
    void setOnTap(std::function<void()> onTap);

    // The texts shown (tests).
    QString priceText() const { return priceText_; }
    QString skuText() const { return skuText_; }

    static int shownPrice(const UIProduct& product, const products::ProductSku* sku, bool skuPrice);
    // The product's SKU of that id, else its first.
    static ProductSkuPtr skuOf(const UIProduct& product, int skuId);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::function<void()> onTap_;
    QString priceText_;
    QString skuText_;
};

} // namespace olp
