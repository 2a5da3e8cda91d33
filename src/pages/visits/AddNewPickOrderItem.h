#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QWidget>

#include "ui/pickers/PickerFeeds.h"

namespace olp {

class PickOrdersBloc;
class ProductsSkuPicker;
class UIProduct;

// The first step of adding a pick-order line: a product and one of its SKUs (those already
// on the order are not offered); the pick makes the new line the bloc's edited one and
// pushes its setup page on the same navigator.
class AddNewPickOrderItem : public QWidget {
    Q_OBJECT
public:
    // The products come from the registry's feed unless one is given.
    AddNewPickOrderItem(std::shared_ptr<PickOrdersBloc> bloc, std::vector<int> skipSkuIds, std::function<void()> onAdd,
                        std::optional<ProductsPickerFeed> feed = std::nullopt, QWidget* parent = nullptr);

    // What a pick in the picker does (public for tests).
    void picked(const std::shared_ptr<UIProduct>& product, int skuId);
    ProductsSkuPicker* picker() const { return picker_; }

private:
    std::shared_ptr<PickOrdersBloc> bloc_;
    std::function<void()> onAdd_;
    ProductsSkuPicker* picker_ = nullptr;
};

} // namespace olp
