/*
 * Holds one order line apart from its document while its fields change, and writes it into the
 * document only after vendorrules::lineErrors finds nothing. A line is first put in by selecting
 * or starting one; the setters then change that held object and publish it again.
 * validateOrderDocumentItem and editOrderDocumentItem write to the list the backend hands out and
 * call publishDocument. Without a held line the setters do nothing, and both writing methods
 * return false.
 */
#include "blocs/vendors/OrderLineEditorState.h"

#include <algorithm>

#include <QSet>

#include "models/UIProduct.h"

namespace olp {

OrderLineEditorState::OrderLineEditorState(OrderLineEditorBackend backend) : backend_(std::move(backend)) {}

OrderDocumentItems* OrderLineEditorState::documentLines(OrderDocumentType type) const
{
    // An unset callback counts as no document, and the callers then leave without publishing.
    return backend_.documentLines ? backend_.documentLines(type) : nullptr;
}

void OrderLineEditorState::selectOrderDocumentItemToEdit(const OrderDocumentItem& line)
{
    auto copy = line.clone();
    copy->sequenceNumber.reset();
    selectedOrderDocumentItem_.add(copy);
}

void OrderLineEditorState::startNewOrderDocumentItem(OrderDocumentType type)
{
    std::shared_ptr<OrderDocumentItem> line;
    if (type == OrderDocumentType::PurchaseOrder)
        line = std::make_shared<UIPurchaseOrderItem>();
    else
        line = std::make_shared<UIReceiptItem>();
    // Cleared before the line goes out, so a listener of the new line does not find the previous
    // line's errors.
    orderDocumentItemErrors_.add(std::nullopt);
    selectedOrderDocumentItem_.add(line);
}

OrderDocumentItemPtr OrderLineEditorState::assignProductToOrderDocumentItem(const std::shared_ptr<UIProduct>& product,
                                                                            const std::optional<products::ProductSku>& sku)
{
    auto line = selectedOrderDocumentItem_.valueOr(nullptr);
    if (!line)
        return nullptr;
    line->product = product;
    line->sku = sku;
    std::optional<int> last;
    if (sku)
        last = vendorrules::lastReceiptCost(backend_.lastReceiptCosts.valueOr(std::nullopt).value_or(LastReceiptCosts()), sku->id());
    // A known last receipt cost wins even when it is 0, since the optional is tested and not its
    // value. Without one the cost comes from the product's, 0.0 for no product, and the SKU's
    // conversion factor if there is one.
    if (last)
        line->cost = *last;
    else
        line->cost = vendorrules::defaultLineCost(product ? product->cost : 0.0,
                                                  sku ? std::optional<int>(sku->conversion_factor()) : std::nullopt);
    // The same object goes out again, changed in place, so a listener can't tell a change by
    // comparing pointers.
    selectedOrderDocumentItem_.add(line);
    return line;
}

void OrderLineEditorState::changeOrderDocumentItemPrice(const QString& text)
{
    auto line = selectedOrderDocumentItem_.valueOr(nullptr);
    if (!line)
        return;
    line->cost = vendorrules::costTextToCents(text);
    selectedOrderDocumentItem_.add(line);
    orderDocumentItemErrors_.add(std::nullopt);
}

void OrderLineEditorState::changeOrderDocumentItemQuantity(const QString& text)
{
    auto line = selectedOrderDocumentItem_.valueOr(nullptr);
    if (!line)
        return;
    line->qty = vendorrules::quantityText(text);
    selectedOrderDocumentItem_.add(line);
    orderDocumentItemErrors_.add(std::nullopt);
}

void OrderLineEditorState::changeOrderDocumentItemNotes(const QString& text)
{
    auto line = selectedOrderDocumentItem_.valueOr(nullptr);
    if (!line)
        return;
    line->notes = text;
    selectedOrderDocumentItem_.add(line);
}

bool OrderLineEditorState::validateOrderDocumentItem(OrderDocumentType type, const OrderDocumentItemPtr& openedFor)
{
    auto line = selectedOrderDocumentItem_.valueOr(nullptr);
    auto* lines = documentLines(type);
    if (!line || !lines)
        return false;
    auto errors = vendorrules::lineErrors(*line);
    if (!errors.empty()) {
        orderDocumentItemErrors_.add(std::move(errors));
        return false;
    }
    // Lines A, B, C with the editor opened for B become B, A, C: the old B is removed by its uuid,
    // then the edited one goes in front. With a null openedFor nothing is removed.
    if (openedFor) {
        const QString uuid = openedFor->uuid;
        lines->erase(std::remove_if(lines->begin(), lines->end(), [&uuid](const OrderDocumentItemPtr& l) { return l && l->uuid == uuid; }),
                     lines->end());
    }
    lines->insert(lines->begin(), vendorrules::documentLineFrom(*line, type));
    backend_.publishDocument(type);
    return true;
}

bool OrderLineEditorState::editOrderDocumentItem(OrderDocumentType type)
{
    auto line = selectedOrderDocumentItem_.valueOr(nullptr);
    auto* lines = documentLines(type);
    if (!line || !lines)
        return false;
    auto errors = vendorrules::lineErrors(*line);
    if (!errors.empty()) {
        orderDocumentItemErrors_.add(std::move(errors));
        return false;
    }
    // Replacing in place keeps the line's position, where validateOrderDocumentItem would move it
    // to the front.
    for (auto& l : *lines)
        if (l && l->uuid == line->uuid)
            l = vendorrules::documentLineFrom(*line, type);
    backend_.publishDocument(type);
    return true;
}

void OrderLineEditorState::deleteListOrderDocumentItem(const OrderDocumentItems& toDelete, OrderDocumentType type)
{
    auto* lines = documentLines(type);
    if (toDelete.empty() || !lines)
        return;
    // The uuids are collected before the erase, so toDelete is not read once the list starts to
    // change, even if it is that same list. Null entries are skipped here and kept in the
    // document.
    QSet<QString> uuids;
    for (const auto& l : toDelete)
        if (l)
            uuids.insert(l->uuid);
    lines->erase(std::remove_if(lines->begin(), lines->end(), [&uuids](const OrderDocumentItemPtr& l) { return l && uuids.contains(l->uuid); }),
                 lines->end());
    backend_.publishDocument(type);
}

} // namespace olp
