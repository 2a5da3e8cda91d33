/*
 * Keeps the checked lines of a receipt as a list, with a separate "all" flag beside it. The flag
 * is not derived from the list: checking every line one by one leaves it false, while emptying the
 * list by hand turns it off.
 */
#include "blocs/vendors/ReceiptLineSelectionState.h"

#include <algorithm>

namespace olp {

namespace {

// Compares by uuid and type, so another object for the same line still matches; a null line
// matches only another null.
bool vendorsSameLine(const OrderDocumentItemPtr& a, const OrderDocumentItemPtr& b)
{
    return a == b || (a && b && a->uuid == b->uuid && a->getType() == b->getType());
}

} // namespace

void ReceiptLineSelectionState::selectReceiptItem(const OrderDocumentItemPtr& line)
{
    auto list = selectedReceiptProducts_.valueOr({});
    auto it = std::find_if(list.begin(), list.end(), [&line](const OrderDocumentItemPtr& l) { return vendorsSameLine(l, line); });
    if (it != list.end())
        list.erase(it);
    else
        list.push_back(line);
    selectedReceiptProducts_.add(list);
    if (list.empty())
        allReceiptsProductsSelected_.add(false);
}

void ReceiptLineSelectionState::selectAllReceiptsProducts(const OrderDocumentItems& lines)
{
    const bool all = !allReceiptsProductsSelected_.valueOr(false);
    // The flag goes out before the list, so a listener to it can still read the old list.
    allReceiptsProductsSelected_.add(all);
    auto list = selectedReceiptProducts_.valueOr({});
    if (all)
        list.insert(list.end(), lines.begin(), lines.end());
    else
        list.clear();
    selectedReceiptProducts_.add(list);
}

bool ReceiptLineSelectionState::isReceiptSelected(const OrderDocumentItemPtr& line) const
{
    const auto& list = selectedReceiptProducts_.value();
    return std::any_of(list.begin(), list.end(), [&line](const OrderDocumentItemPtr& l) { return vendorsSameLine(l, line); });
}

void ReceiptLineSelectionState::clearReceiptProductList()
{
    allReceiptsProductsSelected_.add(false);
    selectedReceiptProducts_.add({});
}

} // namespace olp
