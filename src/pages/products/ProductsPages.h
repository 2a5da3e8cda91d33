#pragma once

namespace olp {

// The products family: the "Products" drawer entry, the "Product Families" pane of the
// settings, the product opener and editor slots, the merge tool and the pins of products.
// Called once at start-up, before the first page.
void registerProductsPages();

} // namespace olp
