/*
 * Holds the rules for editing one visit line: copying it into an editable form, reading typed
 * numbers, checking for missing fields and building the update request. A field without a value
 * stands for an input that is missing, which validation reports and the request leaves out.
 * Whether sold quantity and price take part depends on the POS type, and validation and request
 * must be given the same answer to that.
 */
#include "blocs/visits/VisitItemEditorRules.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "models/Money.h"
#include "models/ProtoStrings.h"
#include "models/TypedNumbers.h"

namespace olp {

QString visitItemToEditErrorText(VisitItemToEditError error)
{
    switch (error) {
    case VisitItemToEditError::noCurrent: return QStringLiteral("Current should have value");
    case VisitItemToEditError::noAdd: return QStringLiteral("Add should have value");
    case VisitItemToEditError::noSpoil: return QStringLiteral("Spoiled should have value");
    case VisitItemToEditError::noRemove: return QStringLiteral("Removed should have value");
    case VisitItemToEditError::noSold: return QStringLiteral("Sold should have value");
    case VisitItemToEditError::noPrice: return QStringLiteral("Price should have value");
    }
    // Reached only by a value outside the cases above. The switch has no default, so a compiler
    // can warn when a new error lacks its text.
    return QString();
}

// Copies field by field, so edits to these values leave the visit's own line alone. A field added
// to the editable form needs its line here, or it keeps its default.
VisitItemToEdit VisitItemToEdit::from(const UIVisitItem& item)
{
    VisitItemToEdit copy;
    copy.uuid = item.uuid;
    copy.position = item.position;
    copy.product = item.product;
    copy.productImage = item.productImage;
    copy.skuId = item.skuId;
    copy.prev = item.prev;
    copy.current = item.current;
    copy.add = item.add;
    copy.end = item.end;
    copy.variance = item.variance;
    copy.currentActual = item.currentActual;
    copy.addActual = item.addActual;
    copy.qtySold = item.qtySold;
    copy.productSales = item.productSales;
    copy.spoiled = item.spoiled;
    copy.removed = item.removed;
    copy.price = item.price;
    copy.dexPrice = item.dexPrice;
    copy.stockout = item.stockout;
    copy.dexPriceMismatch = item.dexPriceMismatch;
    return copy;
}

// A negative actual count means none was entered and the line's own count is shown: -1 with a
// current of 12 shows 12, while 0 shows 0. No value at all stays empty, so a cleared input is not
// filled again.
std::optional<int> VisitItemToEdit::shownCurrent() const
{
    if (!currentActual)
        return std::nullopt;
    return *currentActual >= 0 ? *currentActual : current;
}

// Same rule as shownCurrent(), with the added quantity as the fallback.
std::optional<int> VisitItemToEdit::shownAdd() const
{
    if (!addActual)
        return std::nullopt;
    return *addActual >= 0 ? *addActual : add;
}

// An unknown POS type hides both fields, just as a micromarket does.
bool visitItemSoldAndPriceShown(std::optional<PosType> posType)
{
    return posType && *posType != PosType::micromarket;
}

// Text the parser refuses gives none rather than 0; put into an item, that none is what validation
// reports as missing.
std::optional<int> parseWholeNumber(const QString& text)
{
    const auto n = parseTypedQuantity(text, QuantityField::signedInt32());
    return n.ok() ? std::optional<int>(n.intValue()) : std::nullopt;
}

// The amount comes back as a whole number of cents within a signed 32-bit integer, or none when
// the parser refuses it.
std::optional<int> parseDollarsToCents(const QString& text)
{
    const auto n = parseTypedMoney(text, MoneyField::signedInt32());
    return n.ok() ? std::optional<int>(n.intValue()) : std::nullopt;
}

// Also folds repeats, keeping the first of each: noAdd, noSold, noAdd without noSold gives a
// single noAdd.
std::vector<VisitItemToEditError> withoutVisitItemError(const std::vector<VisitItemToEditError>& errors,
                                                       VisitItemToEditError error)
{
    std::vector<VisitItemToEditError> out;
    for (auto e : errors) {
        if (e != error && std::find(out.begin(), out.end(), e) == out.end())
            out.push_back(e);
    }
    return out;
}

// Only adds errors: one already in the list stays even if its field now has a value, and
// withoutVisitItemError() is what takes it out.
std::vector<VisitItemToEditError> validateVisitItemToEdit(const std::vector<VisitItemToEditError>& current,
                                                         const VisitItemToEdit& item, bool soldAndPriceShown)
{
    std::vector<VisitItemToEditError> all = current;
    if (!item.addActual)
        all.push_back(VisitItemToEditError::noAdd);
    if (!item.removed)
        all.push_back(VisitItemToEditError::noRemove);
    if (!item.spoiled)
        all.push_back(VisitItemToEditError::noSpoil);
    if (soldAndPriceShown && !item.price)
        all.push_back(VisitItemToEditError::noPrice);
    if (soldAndPriceShown && !item.qtySold)
        all.push_back(VisitItemToEditError::noSold);
    if (!item.currentActual)
        all.push_back(VisitItemToEditError::noCurrent);
    // Earlier errors keep their place and repeats fall away: with noSpoil given and both add and
    // spoiled missing, the result is noSpoil, noAdd.
    std::vector<VisitItemToEditError> out;
    for (auto e : all) {
        if (std::find(out.begin(), out.end(), e) == out.end())
            out.push_back(e);
    }
    return out;
}

visits::UpdateVisitItemsRequest buildUpdateVisitItemsRequest(int visitId, const VisitItemToEdit& item, bool soldAndPriceShown)
{
    visits::UpdateVisitItemsRequest request;
    request.set_visit_id(visitId);
    visits::UpdateVisitItem* line = request.add_visit_items();
    line->set_uuid(ss(item.uuid.value_or(QString())));
    // Calling the mutable accessor already creates the wrapper message, so it is reached only with
    // a value; an entered 0 is thus sent as 0 and differs from a field left out.
    if (item.currentActual)
        line->mutable_current_actual()->set_value(*item.currentActual);
    if (item.addActual)
        line->mutable_add_actual()->set_value(*item.addActual);
    if (item.spoiled)
        line->set_spoiled(*item.spoiled);
    if (item.removed)
        line->set_removed(*item.removed);
    // Hidden fields are left out even when the item holds values for them, so the user sends
    // nothing that was not on screen.
    if (soldAndPriceShown) {
        if (item.price)
            line->mutable_price()->set_value(*item.price);
        if (item.qtySold)
            line->mutable_qty_sold()->set_value(*item.qtySold);
    }
    return request;
}

} // namespace olp
