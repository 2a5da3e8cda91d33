#pragma once

// The blocs the products pages read, handed by the family's registration to the pages it
// opens and on from each page to the pages it pushes: the catalogue and its editors, the
// product's stock in the warehouses (the hub), its history log and the price adjustment
// form ("Make Price Change").

#include <memory>

namespace olp {

class ProductHistoryBloc;
class ProductPriceAdjustmentBloc;
class ProductsBloc;
class VendorsBloc;

struct ProductPageBlocs {
    std::shared_ptr<ProductsBloc> products;
    std::shared_ptr<VendorsBloc> vendors;
    std::shared_ptr<ProductHistoryBloc> history;
    std::shared_ptr<ProductPriceAdjustmentBloc> priceAdjustment;
};

} // namespace olp
