#pragma once

// The texts of the price adjustment form and preview. Pure functions.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QString>

#include "blocs/products/ProductPriceAdjustmentBloc.h"
#include "models/ModelLists.h"
#include "utils/TypedTextSearch.h"

namespace olp::adjustmenttexts {

// "Select" without a choice; the first title, and "  +2" for three.
QString choiceText(const std::optional<ProductPriceEntityList>& chosen, bool firstOnly = false);
// The count part of that text ("  +2" for three), kept in view when the title is cut; "" for
// one or none.
QString choiceCount(const std::optional<ProductPriceEntityList>& chosen, bool firstOnly = false);
// The row's label for the number chosen ("Product"/"Products", "Customer"/"Customers").
QString rowLabel(ProductPriceEntityType type, const std::optional<ProductPriceEntityList>& chosen);
// The warning above a row when its error is listed; "" otherwise.
QString rowWarning(ProductPriceEntityType type, const std::vector<ProductPriceErrors>& errors);
// The price field's error: "Wrong price or adjustment", or "A new price cannot be below 0".
QString priceError(const std::vector<ProductPriceErrors>& errors);

// The preview's Deviation: "5%" (whole percent toward zero) in percent mode, the amount as
// money otherwise; "" without a value.
QString deviationText(const std::optional<PriceAdjustment>& adjustment);
// The rows whose product title or code, point of sale title or code, family name or
// customer title or code contains the trimmed text ignoring case; all for an empty text.
ProductPricePlacementList searchedPlacements(const ProductPricePlacementList& rows, const QString& text);

// The same answers as searchedPlacements, a keystroke at a time: each row's texts are
// folded once per list, and a text that extends one typed before is looked for among the
// rows that one found (a text deleted back to one typed before finds what it found).
class PlacementsSearch {
public:
    void setRows(std::shared_ptr<const ProductPricePlacementList> rows);
    const std::shared_ptr<const ProductPricePlacementList>& rows() const { return rows_; }
    // The positions of the rows found, in their order.
    const std::vector<std::size_t>& operator()(const QString& text);

private:
    std::shared_ptr<const ProductPricePlacementList> rows_;
    std::vector<std::size_t> all_;
    // The texts of each record the rows show (a product's title and code, a point of
    // sale's, a family's name, a customer's title and code), folded and joined by a
    // character a search text never holds; as bytes too where they are all ASCII (searched
    // with the C library's byte search, several times faster than a UTF-16 one).
    struct Part {
        QString folded;
        std::string bytes;
        bool ascii = false;
    };
    std::vector<Part> parts_;
    // Each row's product, point of sale, family and customer part (-1: none).
    using RowParts = std::array<int, 4>;
    std::vector<RowParts> rowParts_;
    // Per part, for the text being looked for: unknown, not found, found.
    std::vector<signed char> hits_;
    TypedTextSearch typed_;
    std::vector<std::size_t> scanned_;
};

} // namespace olp::adjustmenttexts
