#pragma once

// ProductsPicker: one product of the catalogue, or several.
//
//     auto* picker = ProductsPicker::single([](const UIProductPtr& p) { ... }, {.showVendor = true});
//     showEditDialog(picker, this, options);
//
// Its search term and chosen vendors live in the products bloc and are reset when it opens.

#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

#include "blocs/PickerFeeds.h"
#include "models/UIProduct.h"

namespace olp {

// ---- what is offered and shown ---------------------------------------------------------

// The products offered, in the order given: active ones without a tag category "Parts";
// with SKU ids to skip, and skipProducts, none of whose SKUs (active or not) is skipped,
// or without skipProducts those with an active SKU that is not skipped; with
// useMinConversionFactor only those with an active SKU.
UIProductList productsPickerOffered(const UIProductList& products, const std::vector<int>& skipSkuIds, bool skipProducts,
                                    bool useMinConversionFactor);

// The SKUs a product card shows: the product's SKUs in order (with useMinConversionFactor
// only the one with the lowest conversion factor of all, the later on a tie), of these
// the active ones that are not skipped. More than five are cut to the first four.
std::vector<ProductSkuPtr> productsPickerSkusToShow(const UIProduct& product, const std::vector<int>& skipSkuIds,
                                                    bool useMinConversionFactor);
// "EA - 1": the unit of measure and the conversion factor of a SKU label.
QString productsPickerSkuLabel(const products::ProductSku& sku);

// The "Last Picked:" value: none when the product was picked less than 30 days ago,
// "never" for a product never picked (no date, or the epoch its record carries then),
// else the days followed by " day ago".
std::optional<QString> productsPickerLastPicked(const UIProduct& product);

// The titles of the product's vendors joined by ",".
QString productsPickerVendorTitles(const UIProduct& product);

// The vendor chips after "All Products": by title, comparing character codes (stable).
UIVendorList productsPickerVendorChips(UIVendorList vendors);

// The address of a product image's small copy: the url, "/small-" and the path.
QString productSmallImageUrl(const products::ProductImage& image);

} // namespace olp
