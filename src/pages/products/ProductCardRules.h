#pragma once

// What the product and family cards show, apart from the cards.

#include <vector>

#include <QString>
#include <QStringList>

#include "models/UIProduct.h"
#include "models/UIProductFamily.h"

namespace olp::productcard {

// One line per active SKU: its unit at the left, its barcodes at the right (one per line;
// "No Barcode" without one). A product without active SKUs has one empty line; more than
// three lines show as the first two.
struct SkuLine {
    QString unit;
    QStringList barcodes;
};
std::vector<SkuLine> skuLines(const UIProduct& product);

// The family's code, or "Undefined Family".
QString familyLine(const UIProduct& product);

// The small picture's address: the image's url, "/small-" and its path; empty without an
// image.
QString thumbnailAddress(const products::ProductImage& image);

// The family row: the round amount, "N/A" for none or 0; its height (35 archived; else 40
// and 35 per remainder of the tag categories by 3) and the tag chips ("category:first").
QString roundAmountText(const UIProductFamily& family);
int familyCardHeight(const UIProductFamily& family);
QStringList familyTagChips(const UIProductFamily& family);

} // namespace olp::productcard
