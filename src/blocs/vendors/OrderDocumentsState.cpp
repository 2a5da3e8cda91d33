/*
 * Holds one purchase order and one receipt under edit, each in a subject that carries a shared
 * object. Actions fetch the current object, change it in place and publish it again, orders
 * through a step that fills in a missing total. Loads build lines from the backend's answer and
 * the product maps held at that moment, so those maps should arrive before a document is selected.
 * Writes send the current object, reload the receipts and orders, and then find a new document in
 * the caches by uuid. Asynchronous steps that use this object check a life guard first.
 */
#include "blocs/vendors/OrderDocumentsState.h"

#include "models/Timestamps.h"
#include "models/UIProduct.h"

namespace olp {

namespace {

template <class M>
const IdMap<M>& vendorsDocMapOf(const SharedIdMap<M>& map)
{
    // Stands in for a null cache, so lookups by id need no null check of their own.
    static const IdMap<M> none;
    return map ? *map : none;
}

} // namespace

OrderDocumentsState::OrderDocumentsState(OrderDocumentsBackend backend) : backend_(std::move(backend))
{
    // The source is a plain stream without a readable current value, so its latest map is kept
    // here for the receipt loads. An error is ignored and the last map stays.
    subscriptions_ += backend_.vendorProducts.listen([this](const SharedIdMap<vendors::Product>& m) { vendorProducts_.add(m); },
                                                     [](const rx::Error&) {});
}

// The pointer is borrowed from the object the subject holds. Use it at once: publishing another
// document may release the one it points to.
OrderDocument* OrderDocumentsState::document(OrderDocumentType type) const
{
    if (type == OrderDocumentType::PurchaseOrder)
        return editingPurchaseOrder_.valueOr(nullptr).get();
    return editingReceipt_.valueOr(nullptr).get();
}

// Borrowed like the result of document(), and null when no document of that kind is being edited.
// Editing through it notifies nobody until publishDocument is called.
OrderDocumentItems* OrderDocumentsState::documentLines(OrderDocumentType type)
{
    if (type == OrderDocumentType::PurchaseOrder) {
        auto order = editingPurchaseOrder_.valueOr(nullptr);
        return order ? &order->items : nullptr;
    }
    auto receipt = editingReceipt_.valueOr(nullptr);
    return receipt ? &receipt->items : nullptr;
}

void OrderDocumentsState::publishOrder(const UIPurchaseOrderPtr& order)
{
    // Only a total of zero or less is computed from the lines. A total of 120 stays 120 whatever
    // happens to the lines, so code that wants a new sum must set it to 0 first, as
    // loadPurchaseRecommendations does.
    if (order && order->totalValue <= 0)
        order->totalValue = vendorrules::linesTotal(order->items);
    editingPurchaseOrder_.add(order);
}

void OrderDocumentsState::publishDocument(OrderDocumentType type)
{
    if (type == OrderDocumentType::PurchaseOrder) {
        // Orders go through publishOrder for their total; receipts are published directly. Without
        // a document nothing is emitted.
        if (auto order = editingPurchaseOrder_.valueOr(nullptr))
            publishOrder(order);
    } else if (auto receipt = editingReceipt_.valueOr(nullptr)) {
        editingReceipt_.add(receipt);
    }
}

void OrderDocumentsState::resetLineErrors()
{
    // This callback is optional, as are userId and vendorRecords; the load and write callbacks are
    // called without such a check.
    if (backend_.resetLineErrors)
        backend_.resetLineErrors();
}

vendorrules::ReceiptLineContext OrderDocumentsState::receiptLineContext() const
{
    // vendorProducts is left for the caller to set. It is a raw pointer, so the caller must hold
    // the shared map in a local variable while the context is in use.
    vendorrules::ReceiptLineContext context;
    context.productsBySku = uiProductsBySkuId_.valueOr(nullptr);
    context.productsById = productsById_.valueOr(nullptr);
    context.vendorsById = backend_.vendorRecords ? backend_.vendorRecords() : nullptr;
    return context;
}

// ---- loading and new documents

rx::Future<bool> OrderDocumentsState::selectPurchaseOrder(const UIPurchaseOrderPtr& order)
{
    resetLineErrors();
    // Emptied before the load, so the previous order is not shown or edited meanwhile. If the load
    // gives no answer, the subject stays null and the caller's object is unchanged.
    editingPurchaseOrder_.add(nullptr);
    if (!order)
        return rx::Future<bool>::ready(false);
    const auto alive = guard_.watch(this);
    return backend_.loadPurchaseOrder(order->id).map([this, alive, order](const std::optional<vendors::PurchaseOrder>& answer) {
        // The guard has to be tested before any member is read, since the answer can arrive after
        // this object is destroyed.
        if (!alive || !answer)
            return false;
        const auto bySku = uiProductsBySkuId_.valueOr(nullptr);
        OrderDocumentItems lines;
        lines.reserve(static_cast<std::size_t>(answer->items_size()));
        for (const auto& item : answer->items())
            lines.push_back(vendorrules::purchaseOrderLine(item, bySku));
        // Only the lines come from the answer; the header remains that of the object passed in.
        // That same object becomes the edited one, so its other holders see the new lines too.
        order->items = std::move(lines);
        publishOrder(order);
        return true;
    });
}

rx::Future<bool> OrderDocumentsState::selectReceipt(const UIReceiptPtr& receipt)
{
    resetLineErrors();
    editingReceipt_.add(nullptr);
    if (!receipt)
        return rx::Future<bool>::ready(false);
    const auto alive = guard_.watch(this);
    return backend_.loadReceipt(receipt->id).map([this, alive, receipt](const std::optional<vendors::Receipt>& answer) {
        if (!alive || !answer)
            return false;
        // Keeps the map alive while the context points into it, even if a newer map is published.
        const auto vendorProducts = vendorProducts_.valueOr(nullptr);
        auto context = receiptLineContext();
        context.vendorProducts = vendorProducts.get();
        OrderDocumentItems lines;
        lines.reserve(static_cast<std::size_t>(answer->items_size()));
        // Items for which receiptLine gives no line are dropped, so the receipt can end up with
        // fewer lines than the answer has items.
        for (const auto& item : answer->items())
            if (auto line = vendorrules::receiptLine(item, context))
                lines.push_back(std::move(line));
        receipt->items = std::move(lines);
        editingReceipt_.add(receipt);
        return true;
    });
}

rx::Future<bool> OrderDocumentsState::getFullReceiptById(int receiptId)
{
    resetLineErrors();
    editingReceipt_.add(nullptr);
    const auto alive = guard_.watch(this);
    // Copied because the receipt's answer may arrive after this object, and backend_ with it, is
    // gone.
    auto loadOrder = backend_.loadPurchaseOrder;
    return backend_.loadReceipt(receiptId).map([this, alive, loadOrder](const std::optional<vendors::Receipt>& answer) -> rx::Future<bool> {
        if (!alive || !answer)
            return rx::Future<bool>::ready(false);
        // A copy, because the order may load much later and the answer is only a reference passed
        // to this callback.
        const vendors::Receipt receipt = *answer;
        // Shared by both paths, with and without an order. It tests the guard itself because on
        // the order path it runs after a second wait.
        const auto finish = [this, alive, receipt](UIPurchaseOrderPtr order) {
            if (!alive)
                return false;
            const auto vendorProducts = vendorProducts_.valueOr(nullptr);
            auto context = receiptLineContext();
            context.vendorProducts = vendorProducts.get();
            OrderDocumentItems lines;
            for (const auto& item : receipt.items())
                if (auto line = vendorrules::receiptLine(item, context))
                    lines.push_back(std::move(line));
            std::optional<locations::Location> location;
            if (const auto* l = vendorsDocMapOf(backend_.locations.valueOr(nullptr)).find(receipt.sku_location_id()); l && *l)
                location = **l;
            editingReceipt_.add(std::make_shared<UIReceipt>(
                UIReceipt::fromGrpc(receipt, std::move(order), std::move(lines), backend_.vendorById(receipt.vendor_id()), location)));
            return true;
        };
        // No order to fetch, so the receipt is built at once with a null order.
        if (receipt.purchase_order_id() == 0)
            return rx::Future<bool>::ready(finish(nullptr));
        return loadOrder(receipt.purchase_order_id()).map([this, alive, finish](const std::optional<vendors::PurchaseOrder>& order) {
            if (!alive)
                return false;
            // Stays null when the order's load brings no answer; the receipt is then still
            // published, without its order.
            UIPurchaseOrderPtr model;
            if (order) {
                std::optional<users::User> owner;
                if (const auto* user = vendorsDocMapOf(backend_.users.valueOr(nullptr)).find(order->owner_id()); user && *user)
                    owner = **user;
                model = std::make_shared<UIPurchaseOrder>(UIPurchaseOrder::fromGrpc(*order, backend_.vendorById(order->vendor_id()), {}, owner));
            }
            return finish(model);
        });
    });
}

rx::Future<bool> OrderDocumentsState::setReceiptPurchaseOrder(const UIPurchaseOrderPtr& order)
{
    auto receipt = editingReceipt_.valueOr(nullptr);
    if (!receipt || !order)
        return rx::Future<bool>::ready(false);
    const auto alive = guard_.watch(this);
    return backend_.loadPurchaseOrder(order->id).map([this, alive, receipt, order](const std::optional<vendors::PurchaseOrder>& answer) {
        // A failed load keeps the receipt as it was.
        if (!alive || !answer)
            return false;
        const auto bySku = uiProductsBySkuId_.valueOr(nullptr);
        OrderDocumentItems lines;
        // Each item becomes an order line first, which resolves its product, and then a receipt
        // line. The result replaces the receipt's lines, including those entered by hand.
        for (const auto& item : answer->items())
            lines.push_back(vendorrules::receiptLineFrom(*vendorrules::purchaseOrderLine(item, bySku)));
        receipt->purchaseOrder = order;
        receipt->poNumber = order->poNumber;
        receipt->items = std::move(lines);
        editingReceipt_.add(receipt);
        // Withdraws the last check's result. This differs from the empty list, which
        // validateOrderDocument publishes when a check found nothing.
        orderDocumentErrors_.add(std::nullopt);
        return true;
    });
}

void OrderDocumentsState::createNewPurchaseOrder(int skuLocationId)
{
    auto order = std::make_shared<UIPurchaseOrder>();
    order->skuLocationId = skuLocationId;
    order->status = QStringLiteral("Draft");
    order->active = true;
    // The owner carries only an id, which is 0 when there is no userId callback; no user is looked
    // up in the cache.
    users::User owner;
    owner.set_id(backend_.userId ? backend_.userId() : 0);
    order->ownerUser = owner;
    publishOrder(order);
    orderDocumentErrors_.add(std::vector<OrderDocumentErrors>());
}

void OrderDocumentsState::createNewReceipt(int skuLocationId)
{
    auto receipt = std::make_shared<UIReceipt>();
    receipt->skuLocationId = skuLocationId;
    receipt->status = QStringLiteral("Draft");
    receipt->active = true;
    editingReceipt_.add(receipt);
    orderDocumentErrors_.add(std::vector<OrderDocumentErrors>());
}

void OrderDocumentsState::createReceiptFromPurchaseOrder(const UIPurchaseOrder& order)
{
    auto receipt = std::make_shared<UIReceipt>();
    receipt->skuLocationId = order.skuLocationId;
    receipt->notes = order.notes;
    receipt->orderDate = order.orderDate;
    receipt->vendor = order.vendor;
    // The receipt gets its own copy of the order, so later header changes to the caller's object
    // do not reach it.
    receipt->purchaseOrder = std::make_shared<UIPurchaseOrder>(order);
    receipt->poNumber = order.poNumber;
    receipt->status = QStringLiteral("Draft");
    receipt->active = true;
    // Null entries are skipped because receiptLineFrom takes a line by reference.
    for (const auto& line : order.items)
        if (line)
            receipt->items.push_back(vendorrules::receiptLineFrom(*line));
    editingReceipt_.add(receipt);
}

// ---- header

void OrderDocumentsState::setVendor(OrderDocumentType type, const std::shared_ptr<UIVendor>& vendor)
{
    auto* doc = document(type);
    if (!doc)
        return;
    doc->vendor = vendor;
    publishDocument(type);
    // The header has changed, so errors found for the old one are withdrawn until the next check.
    orderDocumentErrors_.add(std::nullopt);
}

void OrderDocumentsState::setReceivingDate(OrderDocumentType type, const QDateTime& date)
{
    auto* doc = document(type);
    if (!doc)
        return;
    // Kept as text without the time: 5 March 2024, 14:30 becomes "2024-03-05". For a receipt the
    // same field holds the receiving date.
    doc->orderDate = date.toString(QStringLiteral("yyyy-MM-dd"));
    publishDocument(type);
    orderDocumentErrors_.add(std::nullopt);
}

void OrderDocumentsState::updateNotes(OrderDocumentType type, const QString& notes, const QString& vendorPoNumber)
{
    if (type == OrderDocumentType::PurchaseOrder) {
        if (auto order = editingPurchaseOrder_.valueOr(nullptr)) {
            order->notes = notes;
            order->vendorPoNumber = vendorPoNumber;
        }
    } else if (auto receipt = editingReceipt_.valueOr(nullptr)) {
        receipt->notes = notes;
        receipt->vendorPoNumber = vendorPoNumber;
    }
    // Unlike the other header changes, this one leaves the published errors as they are.
    publishDocument(type);
}

void OrderDocumentsState::editItemDocument(OrderDocumentType type)
{
    auto* doc = document(type);
    if (!doc)
        return;
    // Only choices that were made are applied; without one the document keeps its own vendor or
    // date. The choices are not cleared here, so a later call applies them again.
    if (auto vendor = newDocumentVendor_.valueOr(nullptr))
        doc->vendor = vendor;
    if (auto date = newDocumentDate_.valueOr(std::nullopt))
        doc->orderDate = date->toString(QStringLiteral("yyyy-MM-dd"));
    publishDocument(type);
    orderDocumentErrors_.add(std::nullopt);
}

bool OrderDocumentsState::validateOrderDocument(OrderDocumentType type, bool onCreate)
{
    auto* doc = document(type);
    auto* lines = documentLines(type);
    if (!doc || !lines)
        return false;
    std::optional<int> skuLocationId;
    // Only a receipt passes its location to the check; for an order it stays empty. The receipt
    // cannot be null here, because doc was found in the same subject.
    if (type == OrderDocumentType::Receipt)
        skuLocationId = editingReceipt_.valueOr(nullptr)->skuLocationId;
    auto errors = vendorrules::documentErrors(*doc, !lines->empty(), skuLocationId, onCreate);
    const bool ok = errors.empty();
    // Published even when empty, so a passed check replaces the errors of an earlier one.
    orderDocumentErrors_.add(std::move(errors));
    return ok;
}

// ---- writes

rx::Future<bool> OrderDocumentsState::reloadAfterWrite(bool success)
{
    // A refused write changed nothing to fetch, so both reloads are skipped. Otherwise the
    // receipts load first, then the orders, and the result waits for both.
    if (!success)
        return rx::Future<bool>::ready(false);
    auto loadOrders = backend_.loadPurchaseOrders;
    return backend_.loadReceipts().map([loadOrders](const rx::Unit&) { return loadOrders(); }).map([](const rx::Unit&) { return true; });
}

rx::Future<bool> OrderDocumentsState::saveOrderDocument(OrderDocumentType type)
{
    const auto alive = guard_.watch(this);
    if (type == OrderDocumentType::PurchaseOrder) {
        auto order = editingPurchaseOrder_.valueOr(nullptr);
        if (!order)
            return rx::Future<bool>::ready(false);
        // The message is built now from the current object, so status and header changes must be
        // made before this call. The captured order keeps the object alive until the answer.
        return backend_.upsertPurchaseOrder(order->toGrpc()).map([this, alive, order](bool success) {
            order->saveFailed = !success;
            // With this object gone there is nothing to reload into, but the caller still learns
            // how the write went.
            if (!alive)
                return rx::Future<bool>::ready(success);
            return reloadAfterWrite(success).map([this, alive, order](bool reloaded) {
                // A new order learns its stored id from the reloaded list (matched by uuid),
                // so the page offers what a stored order allows (a receipt, the exports).
                if (reloaded && order->id == 0 && alive)
                    if (const auto stored = backend_.purchaseOrders.valueOr(nullptr))
                        for (const auto& [id, record] : *stored)
                            if (record && QString::fromStdString(record->uuid()) == order->uuid) {
                                // For example, an order sent with id 0 whose uuid belongs to
                                // record 57 becomes order 57. Its next save then goes out under
                                // that id, and this lookup is no longer needed.
                                order->id = id;
                                publishOrder(order);
                                break;
                            }
                return reloaded;
            });
        });
    }
    auto receipt = editingReceipt_.valueOr(nullptr);
    if (!receipt)
        return rx::Future<bool>::ready(false);
    return backend_.upsertReceipt(receipt->toGrpc()).map([this, alive, receipt](bool success) {
        if (!alive)
            return rx::Future<bool>::ready(success);
        return reloadAfterWrite(success).map([this, alive, receipt](bool reloaded) {
            // A new receipt learns its stored id and creation time from the reloaded list
            // (matched by uuid): the page then offers completion and its exports head it
            // with its creation date.
            if (reloaded && (receipt->id == 0 || !receipt->createdAt) && alive)
                if (const auto stored = backend_.receipts.valueOr(nullptr))
                    for (const auto& [id, record] : *stored)
                        if (record && QString::fromStdString(record->uuid()) == receipt->uuid) {
                            receipt->id = id;
                            // A timestamp of zero seconds counts as unset; taking it would date
                            // the receipt 1970.
                            if (record->has_created_at() && record->created_at().seconds() > 0)
                                receipt->createdAt = localDateTime(record->created_at());
                            editingReceipt_.add(receipt);
                            break;
                        }
            return reloaded;
        });
    });
}

rx::Future<bool> OrderDocumentsState::confirmPurchaseOrder()
{
    auto order = editingPurchaseOrder_.valueOr(nullptr);
    if (!order)
        return rx::Future<bool>::ready(false);
    const auto previous = order->status;
    // Set before the save because saveOrderDocument sends the object as it stands. Publishing it
    // already shows the new status while the write runs.
    order->status = QStringLiteral("InProgress");
    order->isDraft = false;
    publishOrder(order);
    const auto alive = guard_.watch(this);
    return saveOrderDocument(OrderDocumentType::PurchaseOrder).map([this, alive, order, previous](bool success) {
        if (!success) {
            order->status = previous;
            // Worked out again from the restored status, ignoring case: "Draft" gives true, a
            // missing status gives false.
            order->isDraft = previous && previous->toLower() == QStringLiteral("draft");
            if (alive)
                publishOrder(order);
        }
        return success;
    });
}

rx::Future<bool> OrderDocumentsState::completeReceipt()
{
    auto receipt = editingReceipt_.valueOr(nullptr);
    if (!receipt)
        return rx::Future<bool>::ready(false);
    if (receipt->purchaseOrder && receipt->purchaseOrder->status &&
        receipt->purchaseOrder->status->toLower() == QStringLiteral("draft"))
        publishOrder(receipt->purchaseOrder);
    const auto previous = receipt->status;
    // Both values are remembered, so a refused save puts back exactly what was there.
    const bool wasDraft = receipt->isDraft;
    receipt->status = QStringLiteral("Completed");
    receipt->isDraft = false;
    const auto alive = guard_.watch(this);
    return saveOrderDocument(OrderDocumentType::Receipt).map([this, alive, receipt, previous, wasDraft](bool success) {
        if (!success) {
            receipt->status = previous;
            receipt->isDraft = wasDraft;
        }
        // The receipt is published here for either outcome: the completed state after a success,
        // the restored one after a refusal.
        if (alive)
            editingReceipt_.add(receipt);
        return success;
    });
}

rx::Future<bool> OrderDocumentsState::archiveDocument(int id, OrderDocumentType type)
{
    if (id == 0)
        return rx::Future<bool>::ready(false);
    // Both callbacks take only an id, so the type alone decides which kind of document is
    // archived.
    auto call = type == OrderDocumentType::Receipt ? backend_.archiveReceipt : backend_.archivePurchase;
    auto loadReceipts = backend_.loadReceipts;
    auto loadOrders = backend_.loadPurchaseOrders;
    return call(id).map([loadReceipts, loadOrders](bool success) {
        // The reload is started but not waited for: the caller gets its answer while the lists may
        // still show the archived document. saveOrderDocument, in contrast, answers after its
        // reload.
        if (success)
            loadReceipts().then([loadOrders](const rx::Unit&) { loadOrders(); });
        return success;
    });
}

rx::Future<bool> OrderDocumentsState::loadPurchaseRecommendations()
{
    auto order = editingPurchaseOrder_.valueOr(nullptr);
    // Recommendations are asked for one location, so an order without one cannot have them. A
    // missing order date is sent as an empty string.
    if (!order || !order->skuLocationId)
        return rx::Future<bool>::ready(false);
    const auto alive = guard_.watch(this);
    return backend_.loadPurchaseRecommendations(*order->skuLocationId, order->orderDate.value_or(QString()))
        .map([this, alive, order](const std::optional<PurchaseRecommendations>& answer) {
            if (!alive || !answer)
                return false;
            const auto bySku = uiProductsBySkuId_.valueOr(nullptr);
            OrderDocumentItems lines;
            for (const auto& rec : *answer) {
                const auto* found = bySku ? bySku->find(rec.sku_id()) : nullptr;
                // A recommendation whose sku is not in the product map is skipped, and without a
                // map all of them are. The order can thus end up with no lines while the result is
                // still true.
                if (!found || !*found)
                    continue;
                const auto& product = *found;
                // Products without a family are left out; the rest are all kept.
                if (!product->family)
                    continue;
                // The map leads to the product, but the line also needs the exact sku, whose
                // conversion factor goes into the cost. A product that does not list that sku
                // gives no line.
                ProductSkuPtr sku;
                for (const auto& s : product->skus)
                    if (s && s->id() == rec.sku_id())
                        sku = s;
                if (!sku)
                    continue;
                auto line = std::make_shared<UIPurchaseOrderItem>();
                line->product = product;
                line->sku = *sku;
                line->qty = rec.qty();
                line->cost = vendorrules::recommendationLineCost(product->cost, sku->conversion_factor());
                lines.push_back(std::move(line));
            }
            order->items = std::move(lines);
            // Forces publishOrder to sum the new lines; an old total of 250 would otherwise be
            // kept.
            order->totalValue = 0;
            publishOrder(order);
            return true;
        });
}

} // namespace olp
