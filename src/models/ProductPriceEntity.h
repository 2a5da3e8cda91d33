#pragma once

#include <memory>
#include <optional>
#include <variant>

#include <QString>

#include "models/UIEnums.h"

// The entities whose price placements the price adjustment changes: customers, points of
// sale, products and product families, one kind at a time.

namespace olp {

class UICustomer;
class UIPos;
class UIProduct;
class UIProductFamily;

// The kinds, in this order.
enum class ProductPriceEntityType { productFamily, product, customer, pos };

// "ProductPriceEntityType.productFamily".
QString toString(ProductPriceEntityType type);

// One selectable entity: its id, title and code, and the view model it stands for.
class ProductPriceEntity {
public:
    using Item = std::variant<std::shared_ptr<UIProductFamily>, std::shared_ptr<UIProduct>,
                              std::shared_ptr<UICustomer>, std::shared_ptr<UIPos>>;

    int id = 0;
    // The customer's, point of sale's or product's title, or the family's name.
    QString title;
    // The code.
    QString subtitle;
    Item item;

    static ProductPriceEntity fromCustomer(std::shared_ptr<UICustomer> customer);
    static ProductPriceEntity fromPos(std::shared_ptr<UIPos> pos);
    static ProductPriceEntity fromProduct(std::shared_ptr<UIProduct> product);
    static ProductPriceEntity fromProductFamily(std::shared_ptr<UIProductFamily> family);

    // The kind of the item.
    ProductPriceEntityType type() const;
    // The point of sale's type, for a point-of-sale entity that has one.
    std::optional<PosType> posType() const;
};

} // namespace olp
