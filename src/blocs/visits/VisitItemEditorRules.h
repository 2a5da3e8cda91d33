#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <QString>

#include "models/UIEnums.h"
#include "models/UIVisit.h"
#include "visits.pb.h"

// Correcting one product line of a completed visit: the working copy the item editor
// changes, its validation and the request that sends it. Free of streams and widgets.

namespace olp {

// A field of the item editor that needs a value; each is shown under its own field.
enum class VisitItemToEditError { noPrice, noAdd, noSpoil, noRemove, noSold, noCurrent };

// "Current should have value", ... (the text under the field).
QString visitItemToEditErrorText(VisitItemToEditError error);

// The working copy of a visit line: what the editor shows and changes. The editable
// counts and the price are optional; an absent one was emptied or typed as no number.
struct VisitItemToEdit {
    std::optional<QString> uuid;
    QString position;
    std::shared_ptr<const products::Product> product;
    std::shared_ptr<const products::ProductImage> productImage;
    std::optional<int> skuId;
    int prev = 0;
    int current = 0;
    int add = 0;
    int end = 0;
    int variance = 0;
    // Negative: no count was entered at the visit.
    std::optional<int> currentActual;
    std::optional<int> addActual;
    std::optional<int> qtySold;
    double productSales = 0.0; // currency units
    std::optional<int> spoiled;
    std::optional<int> removed;
    std::optional<int> price; // cents
    int dexPrice = 0;          // cents
    bool stockout = false;
    bool dexPriceMismatch = false;

    static VisitItemToEdit from(const UIVisitItem& item);

    // What "Current" and "Add" show: the counted value when it is 0 or more, else the
    // computed one; none when the count was emptied.
    std::optional<int> shownCurrent() const;
    std::optional<int> shownAdd() const;
};

// Sold and Price are offered only for a point of sale with a type other than micromarket.
bool visitItemSoldAndPriceShown(std::optional<PosType> posType);

// A whole number (an optional sign and decimal digits, blanks around allowed) that fits an
// int; none for anything else, the empty text included.
std::optional<int> parseWholeNumber(const QString& text);
// Typed dollars of at most two decimals as cents (19.99 gives 1999, "19,99" too); none for
// anything else or an amount too large for the wire.
std::optional<int> parseDollarsToCents(const QString& text);

// The list without the error, each error once.
std::vector<VisitItemToEditError> withoutVisitItemError(const std::vector<VisitItemToEditError>& errors,
                                                       VisitItemToEditError error);
// The errors of the copy appended to the current ones (noAdd, noRemove, noSpoil, noPrice,
// noSold, noCurrent for each field that is absent), each once. Fields the editor does not
// show are not checked.
std::vector<VisitItemToEditError> validateVisitItemToEdit(const std::vector<VisitItemToEditError>& current,
                                                         const VisitItemToEdit& item, bool soldAndPriceShown);

// The request of one corrected line of the visit. Counts travel as entered (a count that
// was never entered stays negative); Sold and Price stay unset when the editor does not
// show them. Missing counts stay unset too (validation keeps them from being sent).
visits::UpdateVisitItemsRequest buildUpdateVisitItemsRequest(int visitId, const VisitItemToEdit& item, bool soldAndPriceShown);

} // namespace olp
