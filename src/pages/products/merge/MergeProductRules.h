#pragma once

// The texts of the merge tool's group page: the main product's facts and the SKU lines of a
// duplicate's card.

#include <QString>
#include <QStringList>

#include "products.pb.h"

namespace olp {

class UIProduct;

namespace mergetexts {
// "Snacks (SN)", or "Undefined Family".
QString familyText(const UIProduct& product);
// "$1.25" for 125 cents.
QString priceText(const UIProduct& product);
// The prekit zone, or "No Prekit Zone".
QString prekitZoneText(const UIProduct& product);
// The SKU's first barcode, or "No barcode".
QString firstBarcode(const products::ProductSku& sku);
// "Each" and its first barcode ("No barcode"), for the SKUs shown on a duplicate's card.
QStringList skuLines(const UIProduct& product);
} // namespace mergetexts

} // namespace olp
