#pragma once

// What the invoice page writes in its header and its line rows, as free functions.

#include <optional>

#include <QDateTime>
#include <QString>

#include "locations.pb.h"
#include "products.pb.h"

namespace olp {

class UICustomer;
class UILocation;
class UIProduct;
class UIVisit;
class UIVisitItem;

namespace invoicepage {

// The location's address, then ", " and each of city, state and zip that is not empty;
// empty without a location.
QString locationAddress(const UILocation* location);
// Empty without a customer. Billed to the customer (no choice, or the customer): its title,
// a blank, its first address line and ", " with each of city and zip that is not empty.
// Billed to the location: the location's title, a blank, and its address.
QString billToText(const UICustomer* customer, std::optional<locations::BillTo> billTo, const UILocation* location);
// The location's title, two blanks, and its address.
QString shipToText(const UILocation* location);
// "MMM dd yyyy" of the invoice date, a blank, and the moment's "HH:mm" in the account's zone
// (a zone name that is not known reads as UTC).
QString issuedOnText(const QDateTime& date, const QDateTime& timestamp, const QString& zoneName);
// The visit's lines may be edited: a delivery point of sale, or a completed visit.
bool canEdit(const UIVisit& visit);
// The product's title and, for the SKU of the line, " - ", its unit with a capital first
// letter and " (factor)"; a SKU the product lacks gives " - SKU " and its id, without a
// unit.
QString lineTitle(const UIVisitItem& item);

// The line editors' product card: the small picture's address (the image's url, then
// "/small-" and its path).
QString productImageAddress(const products::ProductImage& image);
// The unit and factor of the product's SKU of that id, "unit - factor"; a SKU the product
// lacks (or no product) shows "SKU " and the id.
QString skuLine(const products::Product* product, int skuId);
QString skuLine(const UIProduct& product, int skuId);
// A line's count on the keypad fields: the number, or "-" without one.
QString countText(std::optional<int> count);

} // namespace invoicepage

} // namespace olp
