#include "blocs/vendors/VendorsBloc.h"

#include <algorithm>

#include <QSet>

#include "models/Timestamps.h"
#include "models/UIProduct.h"
#include "models/UIWarehouse.h"

// The purchase order and the receipt being edited: loading, creating, editing their lines,
// checking and writing them.

namespace olp {

namespace {

template <class M>
const IdMap<M>& vendorsDocMapOf(const SharedIdMap<M>& map)
{
    static const IdMap<M> none;
    return map ? *map : none;
}

bool vendorsSameLine(const OrderDocumentItemPtr& a, const OrderDocumentItemPtr& b)
{
    return a == b || (a && b && a->uuid == b->uuid && a->getType() == b->getType());
}

} // namespace

OrderDocument* VendorsBloc::document(OrderDocumentType type) const
{
    if (type == OrderDocumentType::PurchaseOrder)
        return editingPurchaseOrder_.valueOr(nullptr).get();
    return editingReceipt_.valueOr(nullptr).get();
}

OrderDocumentItems* VendorsBloc::documentLines(OrderDocumentType type) const
{
    if (type == OrderDocumentType::PurchaseOrder) {
        auto order = editingPurchaseOrder_.valueOr(nullptr);
        return order ? &order->items : nullptr;
    }
    auto receipt = editingReceipt_.valueOr(nullptr);
    return receipt ? &receipt->items : nullptr;
}

void VendorsBloc::publishOrder(const UIPurchaseOrderPtr& order) const
{
    if (order && order->totalValue <= 0)
        order->totalValue = vendorrules::linesTotal(order->items);
    editingPurchaseOrder_.add(order);
}

void VendorsBloc::publishDocument(OrderDocumentType type) const
{
    if (type == OrderDocumentType::PurchaseOrder) {
        if (auto order = editingPurchaseOrder_.valueOr(nullptr))
            publishOrder(order);
    } else if (auto receipt = editingReceipt_.valueOr(nullptr)) {
        editingReceipt_.add(receipt);
    }
}

vendorrules::ReceiptLineContext VendorsBloc::receiptLineContext() const
{
    vendorrules::ReceiptLineContext context;
    context.productsBySku = uiProductsBySkuId_.valueOr(nullptr);
    context.productsById = productsById_.valueOr(nullptr);
    context.vendorsById = vendorRecords_.get();
    return context;
}

// ---- loading and new documents

rx::Future<bool> VendorsBloc::selectPurchaseOrder(const UIPurchaseOrderPtr& order) const
{
    orderDocumentItemErrors_.add(std::vector<OrderDocumentItemErrors>());
    editingPurchaseOrder_.add(nullptr);
    if (!order)
        return rx::Future<bool>::ready(false);
    std::weak_ptr<bool> alive = alive_;
    return backend_.loadPurchaseOrder(order->id).map([this, alive, order](const std::optional<vendors::PurchaseOrder>& answer) {
        if (!alive.lock() || !answer)
            return false;
        const auto bySku = uiProductsBySkuId_.valueOr(nullptr);
        OrderDocumentItems lines;
        lines.reserve(static_cast<std::size_t>(answer->items_size()));
        for (const auto& item : answer->items())
            lines.push_back(vendorrules::purchaseOrderLine(item, bySku));
        order->items = std::move(lines);
        publishOrder(order);
        return true;
    });
}

rx::Future<bool> VendorsBloc::selectReceipt(const UIReceiptPtr& receipt) const
{
    orderDocumentItemErrors_.add(std::vector<OrderDocumentItemErrors>());
    editingReceipt_.add(nullptr);
    if (!receipt)
        return rx::Future<bool>::ready(false);
    std::weak_ptr<bool> alive = alive_;
    return backend_.loadReceipt(receipt->id).map([this, alive, receipt](const std::optional<vendors::Receipt>& answer) {
        if (!alive.lock() || !answer)
            return false;
        const auto vendorProducts = vendorProducts_.valueOr(nullptr);
        auto context = receiptLineContext();
        context.vendorProducts = vendorProducts.get();
        OrderDocumentItems lines;
        lines.reserve(static_cast<std::size_t>(answer->items_size()));
        for (const auto& item : answer->items())
            if (auto line = vendorrules::receiptLine(item, context))
                lines.push_back(std::move(line));
        receipt->items = std::move(lines);
        editingReceipt_.add(receipt);
        return true;
    });
}

rx::Future<bool> VendorsBloc::getFullReceiptById(int receiptId) const
{
    orderDocumentItemErrors_.add(std::vector<OrderDocumentItemErrors>());
    editingReceipt_.add(nullptr);
    std::weak_ptr<bool> alive = alive_;
    auto loadOrder = backend_.loadPurchaseOrder;
    return backend_.loadReceipt(receiptId).map([this, alive, loadOrder](const std::optional<vendors::Receipt>& answer) -> rx::Future<bool> {
        if (!alive.lock() || !answer)
            return rx::Future<bool>::ready(false);
        const vendors::Receipt receipt = *answer;
        const auto finish = [this, alive, receipt](UIPurchaseOrderPtr order) {
            if (!alive.lock())
                return false;
            const auto vendorProducts = vendorProducts_.valueOr(nullptr);
            auto context = receiptLineContext();
            context.vendorProducts = vendorProducts.get();
            OrderDocumentItems lines;
            for (const auto& item : receipt.items())
                if (auto line = vendorrules::receiptLine(item, context))
                    lines.push_back(std::move(line));
            std::optional<locations::Location> location;
            if (const auto* l = vendorsDocMapOf(locations_.valueOr(nullptr)).find(receipt.sku_location_id()); l && *l)
                location = **l;
            editingReceipt_.add(std::make_shared<UIReceipt>(
                UIReceipt::fromGrpc(receipt, std::move(order), std::move(lines), vendorById(receipt.vendor_id()), location)));
            return true;
        };
        if (receipt.purchase_order_id() == 0)
            return rx::Future<bool>::ready(finish(nullptr));
        return loadOrder(receipt.purchase_order_id()).map([this, alive, finish](const std::optional<vendors::PurchaseOrder>& order) {
            if (!alive.lock())
                return false;
            UIPurchaseOrderPtr model;
            if (order) {
                std::optional<users::User> owner;
                if (const auto* user = vendorsDocMapOf(users_.valueOr(nullptr)).find(order->owner_id()); user && *user)
                    owner = **user;
                model = std::make_shared<UIPurchaseOrder>(UIPurchaseOrder::fromGrpc(*order, vendorById(order->vendor_id()), {}, owner));
            }
            return finish(model);
        });
    });
}

rx::Future<bool> VendorsBloc::setReceiptPurchaseOrder(const UIPurchaseOrderPtr& order) const
{
    auto receipt = editingReceipt_.valueOr(nullptr);
    if (!receipt || !order)
        return rx::Future<bool>::ready(false);
    std::weak_ptr<bool> alive = alive_;
    return backend_.loadPurchaseOrder(order->id).map([this, alive, receipt, order](const std::optional<vendors::PurchaseOrder>& answer) {
        // A failed load keeps the receipt as it was.
        if (!alive.lock() || !answer)
            return false;
        const auto bySku = uiProductsBySkuId_.valueOr(nullptr);
        OrderDocumentItems lines;
        for (const auto& item : answer->items())
            lines.push_back(vendorrules::receiptLineFrom(*vendorrules::purchaseOrderLine(item, bySku)));
        receipt->purchaseOrder = order;
        receipt->poNumber = order->poNumber;
        receipt->items = std::move(lines);
        editingReceipt_.add(receipt);
        orderDocumentErrors_.add(std::nullopt);
        return true;
    });
}

void VendorsBloc::createNewPurchaseOrder(int skuLocationId) const
{
    auto order = std::make_shared<UIPurchaseOrder>();
    order->skuLocationId = skuLocationId;
    order->status = QStringLiteral("Draft");
    order->active = true;
    users::User owner;
    owner.set_id(backend_.userId ? backend_.userId() : 0);
    order->ownerUser = owner;
    publishOrder(order);
    orderDocumentErrors_.add(std::vector<OrderDocumentErrors>());
}

void VendorsBloc::createNewReceipt(int skuLocationId) const
{
    auto receipt = std::make_shared<UIReceipt>();
    receipt->skuLocationId = skuLocationId;
    receipt->status = QStringLiteral("Draft");
    receipt->active = true;
    editingReceipt_.add(receipt);
    orderDocumentErrors_.add(std::vector<OrderDocumentErrors>());
}

void VendorsBloc::createReceiptFromPurchaseOrder(const UIPurchaseOrder& order) const
{
    auto receipt = std::make_shared<UIReceipt>();
    receipt->skuLocationId = order.skuLocationId;
    receipt->notes = order.notes;
    receipt->orderDate = order.orderDate;
    receipt->vendor = order.vendor;
    receipt->purchaseOrder = std::make_shared<UIPurchaseOrder>(order);
    receipt->poNumber = order.poNumber;
    receipt->status = QStringLiteral("Draft");
    receipt->active = true;
    for (const auto& line : order.items)
        if (line)
            receipt->items.push_back(vendorrules::receiptLineFrom(*line));
    editingReceipt_.add(receipt);
}

// ---- header

void VendorsBloc::setVendor(OrderDocumentType type, const std::shared_ptr<UIVendor>& vendor) const
{
    auto* doc = document(type);
    if (!doc)
        return;
    doc->vendor = vendor;
    publishDocument(type);
    orderDocumentErrors_.add(std::nullopt);
}

void VendorsBloc::setReceivingDate(OrderDocumentType type, const QDateTime& date) const
{
    auto* doc = document(type);
    if (!doc)
        return;
    doc->orderDate = date.toString(QStringLiteral("yyyy-MM-dd"));
    publishDocument(type);
    orderDocumentErrors_.add(std::nullopt);
}

void VendorsBloc::updateNotes(OrderDocumentType type, const QString& notes, const QString& vendorPoNumber) const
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
    publishDocument(type);
}

void VendorsBloc::editItemDocument(OrderDocumentType type) const
{
    auto* doc = document(type);
    if (!doc)
        return;
    if (auto vendor = newDocumentVendor_.valueOr(nullptr))
        doc->vendor = vendor;
    if (auto date = newDocumentDate_.valueOr(std::nullopt))
        doc->orderDate = date->toString(QStringLiteral("yyyy-MM-dd"));
    publishDocument(type);
    orderDocumentErrors_.add(std::nullopt);
}

bool VendorsBloc::validateOrderDocument(OrderDocumentType type, bool onCreate) const
{
    auto* doc = document(type);
    auto* lines = documentLines(type);
    if (!doc || !lines)
        return false;
    std::optional<int> skuLocationId;
    if (type == OrderDocumentType::Receipt)
        skuLocationId = editingReceipt_.valueOr(nullptr)->skuLocationId;
    auto errors = vendorrules::documentErrors(*doc, !lines->empty(), skuLocationId, onCreate);
    const bool ok = errors.empty();
    orderDocumentErrors_.add(std::move(errors));
    return ok;
}

// ---- lines

void VendorsBloc::selectOrderDocumentItemToEdit(const OrderDocumentItem& line) const
{
    auto copy = line.clone();
    copy->sequenceNumber.reset();
    selectedOrderDocumentItem_.add(copy);
}

void VendorsBloc::startNewOrderDocumentItem(OrderDocumentType type) const
{
    std::shared_ptr<OrderDocumentItem> line;
    if (type == OrderDocumentType::PurchaseOrder)
        line = std::make_shared<UIPurchaseOrderItem>();
    else
        line = std::make_shared<UIReceiptItem>();
    orderDocumentItemErrors_.add(std::nullopt);
    selectedOrderDocumentItem_.add(line);
}

OrderDocumentItemPtr VendorsBloc::assignProductToOrderDocumentItem(const std::shared_ptr<UIProduct>& product,
                                                                   const std::optional<products::ProductSku>& sku) const
{
    auto line = selectedOrderDocumentItem_.valueOr(nullptr);
    if (!line)
        return nullptr;
    line->product = product;
    line->sku = sku;
    std::optional<int> last;
    if (sku)
        last = vendorrules::lastReceiptCost(lastReceiptCosts_.valueOr(std::nullopt).value_or(LastReceiptCosts()), sku->id());
    if (last)
        line->cost = *last;
    else
        line->cost = vendorrules::defaultLineCost(product ? product->cost : 0.0,
                                                  sku ? std::optional<int>(sku->conversion_factor()) : std::nullopt);
    selectedOrderDocumentItem_.add(line);
    return line;
}

void VendorsBloc::changeOrderDocumentItemPrice(const QString& text) const
{
    auto line = selectedOrderDocumentItem_.valueOr(nullptr);
    if (!line)
        return;
    line->cost = vendorrules::costTextToCents(text);
    selectedOrderDocumentItem_.add(line);
    orderDocumentItemErrors_.add(std::nullopt);
}

void VendorsBloc::changeOrderDocumentItemQuantity(const QString& text) const
{
    auto line = selectedOrderDocumentItem_.valueOr(nullptr);
    if (!line)
        return;
    line->qty = vendorrules::quantityText(text);
    selectedOrderDocumentItem_.add(line);
    orderDocumentItemErrors_.add(std::nullopt);
}

void VendorsBloc::changeOrderDocumentItemNotes(const QString& text) const
{
    auto line = selectedOrderDocumentItem_.valueOr(nullptr);
    if (!line)
        return;
    line->notes = text;
    selectedOrderDocumentItem_.add(line);
}

bool VendorsBloc::validateOrderDocumentItem(OrderDocumentType type, const OrderDocumentItemPtr& openedFor) const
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
    if (openedFor) {
        const QString uuid = openedFor->uuid;
        lines->erase(std::remove_if(lines->begin(), lines->end(), [&uuid](const OrderDocumentItemPtr& l) { return l && l->uuid == uuid; }),
                     lines->end());
    }
    lines->insert(lines->begin(), vendorrules::documentLineFrom(*line, type));
    publishDocument(type);
    return true;
}

bool VendorsBloc::editOrderDocumentItem(OrderDocumentType type) const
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
    for (auto& l : *lines)
        if (l && l->uuid == line->uuid)
            l = vendorrules::documentLineFrom(*line, type);
    publishDocument(type);
    return true;
}

void VendorsBloc::deleteListOrderDocumentItem(const OrderDocumentItems& toDelete, OrderDocumentType type) const
{
    auto* lines = documentLines(type);
    if (toDelete.empty() || !lines)
        return;
    QSet<QString> uuids;
    for (const auto& l : toDelete)
        if (l)
            uuids.insert(l->uuid);
    lines->erase(std::remove_if(lines->begin(), lines->end(), [&uuids](const OrderDocumentItemPtr& l) { return l && uuids.contains(l->uuid); }),
                 lines->end());
    publishDocument(type);
}

// ---- checkboxes

void VendorsBloc::selectReceiptItem(const OrderDocumentItemPtr& line) const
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

void VendorsBloc::selectAllReceiptsProducts(const OrderDocumentItems& lines) const
{
    const bool all = !allReceiptsProductsSelected_.valueOr(false);
    allReceiptsProductsSelected_.add(all);
    auto list = selectedReceiptProducts_.valueOr({});
    if (all)
        list.insert(list.end(), lines.begin(), lines.end());
    else
        list.clear();
    selectedReceiptProducts_.add(list);
}

bool VendorsBloc::isReceiptSelected(const OrderDocumentItemPtr& line) const
{
    const auto& list = selectedReceiptProducts_.value();
    return std::any_of(list.begin(), list.end(), [&line](const OrderDocumentItemPtr& l) { return vendorsSameLine(l, line); });
}

void VendorsBloc::clearReceiptProductList() const
{
    allReceiptsProductsSelected_.add(false);
    selectedReceiptProducts_.add({});
}

// ---- writes

rx::Future<bool> VendorsBloc::reloadAfterWrite(bool success) const
{
    if (!success)
        return rx::Future<bool>::ready(false);
    auto loadOrders = backend_.loadPurchaseOrders;
    return backend_.loadReceipts().map([loadOrders](const rx::Unit&) { return loadOrders(); }).map([](const rx::Unit&) { return true; });
}

rx::Future<bool> VendorsBloc::saveOrderDocument(OrderDocumentType type) const
{
    std::weak_ptr<bool> alive = alive_;
    if (type == OrderDocumentType::PurchaseOrder) {
        auto order = editingPurchaseOrder_.valueOr(nullptr);
        if (!order)
            return rx::Future<bool>::ready(false);
        return backend_.upsertPurchaseOrder(order->toGrpc()).map([this, alive, order](bool success) {
            order->saveFailed = !success;
            if (!alive.lock())
                return rx::Future<bool>::ready(success);
            return reloadAfterWrite(success).map([this, alive, order](bool reloaded) {
                // A new order learns its stored id from the reloaded list (matched by uuid),
                // so the page offers what a stored order allows (a receipt, the exports).
                if (reloaded && order->id == 0 && alive.lock())
                    if (const auto stored = purchaseOrders_.valueOr(nullptr))
                        for (const auto& [id, record] : *stored)
                            if (record && QString::fromStdString(record->uuid()) == order->uuid) {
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
        if (!alive.lock())
            return rx::Future<bool>::ready(success);
        return reloadAfterWrite(success).map([this, alive, receipt](bool reloaded) {
            // A new receipt learns its stored id and creation time from the reloaded list
            // (matched by uuid): the page then offers completion and its exports head it
            // with its creation date.
            if (reloaded && (receipt->id == 0 || !receipt->createdAt) && alive.lock())
                if (const auto stored = receipts_.valueOr(nullptr))
                    for (const auto& [id, record] : *stored)
                        if (record && QString::fromStdString(record->uuid()) == receipt->uuid) {
                            receipt->id = id;
                            if (record->has_created_at() && record->created_at().seconds() > 0)
                                receipt->createdAt = localDateTime(record->created_at());
                            editingReceipt_.add(receipt);
                            break;
                        }
            return reloaded;
        });
    });
}

rx::Future<bool> VendorsBloc::confirmPurchaseOrder() const
{
    auto order = editingPurchaseOrder_.valueOr(nullptr);
    if (!order)
        return rx::Future<bool>::ready(false);
    const auto previous = order->status;
    order->status = QStringLiteral("InProgress");
    order->isDraft = false;
    publishOrder(order);
    std::weak_ptr<bool> alive = alive_;
    return saveOrderDocument(OrderDocumentType::PurchaseOrder).map([this, alive, order, previous](bool success) {
        if (!success) {
            order->status = previous;
            order->isDraft = previous && previous->toLower() == QStringLiteral("draft");
            if (alive.lock())
                publishOrder(order);
        }
        return success;
    });
}

rx::Future<bool> VendorsBloc::completeReceipt() const
{
    auto receipt = editingReceipt_.valueOr(nullptr);
    if (!receipt)
        return rx::Future<bool>::ready(false);
    if (receipt->purchaseOrder && receipt->purchaseOrder->status &&
        receipt->purchaseOrder->status->toLower() == QStringLiteral("draft"))
        publishOrder(receipt->purchaseOrder);
    const auto previous = receipt->status;
    const bool wasDraft = receipt->isDraft;
    receipt->status = QStringLiteral("Completed");
    receipt->isDraft = false;
    std::weak_ptr<bool> alive = alive_;
    return saveOrderDocument(OrderDocumentType::Receipt).map([this, alive, receipt, previous, wasDraft](bool success) {
        if (!success) {
            receipt->status = previous;
            receipt->isDraft = wasDraft;
        }
        if (alive.lock())
            editingReceipt_.add(receipt);
        return success;
    });
}

rx::Future<bool> VendorsBloc::archiveDocument(int id, OrderDocumentType type) const
{
    if (id == 0)
        return rx::Future<bool>::ready(false);
    auto call = type == OrderDocumentType::Receipt ? backend_.archiveReceipt : backend_.archivePurchase;
    auto loadReceipts = backend_.loadReceipts;
    auto loadOrders = backend_.loadPurchaseOrders;
    return call(id).map([loadReceipts, loadOrders](bool success) {
        if (success)
            loadReceipts().then([loadOrders](const rx::Unit&) { loadOrders(); });
        return success;
    });
}

rx::Future<bool> VendorsBloc::loadPurchaseRecommendations() const
{
    auto order = editingPurchaseOrder_.valueOr(nullptr);
    if (!order || !order->skuLocationId)
        return rx::Future<bool>::ready(false);
    std::weak_ptr<bool> alive = alive_;
    return backend_.loadPurchaseRecommendations(*order->skuLocationId, order->orderDate.value_or(QString()))
        .map([this, alive, order](const std::optional<PurchaseRecommendations>& answer) {
            if (!alive.lock() || !answer)
                return false;
            const auto bySku = uiProductsBySkuId_.valueOr(nullptr);
            OrderDocumentItems lines;
            for (const auto& rec : *answer) {
                const auto* found = bySku ? bySku->find(rec.sku_id()) : nullptr;
                if (!found || !*found)
                    continue;
                const auto& product = *found;
                // Products without a family are left out; the rest are all kept.
                if (!product->family)
                    continue;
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
            order->totalValue = 0;
            publishOrder(order);
            return true;
        });
}

} // namespace olp
