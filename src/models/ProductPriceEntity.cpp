/*
 * Wraps a customer, point of sale, product or product family in one common entity with id, title
 * and subtitle. Each factory copies these texts once and keeps the shared pointer in a variant, so
 * later changes to the view model don't reach the copies. The kind isn't stored separately: type()
 * derives it from the variant's active alternative, and posType() reads through the pointer
 * itself.
 */
#include "models/ProductPriceEntity.h"

#include "models/UICustomer.h"
#include "models/UIPos.h"
#include "models/UIProduct.h"
#include "models/UIProductFamily.h"

namespace olp {

QString toString(ProductPriceEntityType type)
{
    // There is no default case; a value outside the enum leaves the switch and gives an empty
    // string.
    switch (type) {
    case ProductPriceEntityType::productFamily: return QStringLiteral("ProductPriceEntityType.productFamily");
    case ProductPriceEntityType::product: return QStringLiteral("ProductPriceEntityType.product");
    case ProductPriceEntityType::customer: return QStringLiteral("ProductPriceEntityType.customer");
    case ProductPriceEntityType::pos: return QStringLiteral("ProductPriceEntityType.pos");
    }
    return {};
}

ProductPriceEntity ProductPriceEntity::fromCustomer(std::shared_ptr<UICustomer> customer)
{
    ProductPriceEntity e;
    // A null customer leaves id 0 and empty texts instead of being dereferenced; the other
    // factories do the same.
    if (customer) {
        e.id = customer->id;
        e.title = customer->title;
        e.subtitle = customer->code;
    }
    // The pointer is moved only after its fields were read. Its static type picks the variant
    // alternative, so even a null customer makes type() return customer.
    e.item = std::move(customer);
    return e;
}

ProductPriceEntity ProductPriceEntity::fromPos(std::shared_ptr<UIPos> pos)
{
    ProductPriceEntity e;
    if (pos) {
        e.id = pos->id;
        e.title = pos->title;
        e.subtitle = pos->code;
    }
    e.item = std::move(pos);
    return e;
}

ProductPriceEntity ProductPriceEntity::fromProduct(std::shared_ptr<UIProduct> product)
{
    ProductPriceEntity e;
    if (product) {
        e.id = product->id;
        e.title = product->title;
        e.subtitle = product->code;
    }
    e.item = std::move(product);
    return e;
}

ProductPriceEntity ProductPriceEntity::fromProductFamily(std::shared_ptr<UIProductFamily> family)
{
    ProductPriceEntity e;
    if (family) {
        e.id = family->id;
        e.title = family->name;
        e.subtitle = family->code;
    }
    e.item = std::move(family);
    return e;
}

ProductPriceEntityType ProductPriceEntity::type() const
{
    // The cases follow the order of the alternatives in Item, so reordering the variant means
    // changing them too. A default-constructed entity holds alternative 0 and reports
    // productFamily.
    switch (item.index()) {
    case 0: return ProductPriceEntityType::productFamily;
    case 1: return ProductPriceEntityType::product;
    case 2: return ProductPriceEntityType::customer;
    default: return ProductPriceEntityType::pos;
    }
}

std::optional<PosType> ProductPriceEntity::posType() const
{
    // Two checks are needed: get_if gives null when another kind is held, and the shared pointer
    // it finds can itself be null, as after fromPos(nullptr).
    if (const auto* pos = std::get_if<std::shared_ptr<UIPos>>(&item); pos && *pos)
        return (*pos)->posType;
    return std::nullopt;
}

} // namespace olp
