/*
 * Talks to the vendors service about purchase orders, receipts, purchase recommendations and last
 * receipt costs. The two list loads go through the core's load and hand a finished map of active
 * documents to clientCaches(); the other reads give their answer straight to the caller, or none
 * after a failure. The handlers written out here touch the caches in those two list loads only, so
 * a saved or archived document is not put there by them. Writes, and the recommendations read, run
 * in frames that deal with the upload flag, and the two archives share one helper.
 */
#include "clients/calls/PurchasingCalls.h"

#include <algorithm>

#include "clients/calls/ClientCaches.h"
#include "clients/calls/WriteSteps.h"
#include "proto/ProtoText.h"
#include "utils/Logger.h"
#include "utils/platform/Platform.h"
#include "vendors.grpc.pb.h"

namespace olp {

using namespace Qt::StringLiterals;

namespace {

// The active documents of a list answer, keyed by id in the answer's order.
template <class M, class Repeated>
std::shared_ptr<IdMap<M>> activeById(Repeated& documents)
{
    // Works in two passes over the answer: the first only counts the active documents to size the
    // map, the second fills it. With five documents of which three are active, room for three is
    // reserved and three are inserted.
    auto map = std::make_shared<IdMap<M>>();
    map->reserve(static_cast<std::size_t>(
        std::count_if(documents.begin(), documents.end(), [](const M& document) { return document.active(); })));
    // The loop needs a mutable reference because the content of each active document is taken out
    // of the answer.
    for (auto& document : documents) {
        if (!document.active())
            continue;
        // Swap exchanges the content with a fresh message, so the answer keeps an empty document
        // in that place and must not be read for it afterwards.
        auto shared = std::make_shared<M>();
        shared->Swap(&document);
        // The key has to come from the new message: after the swap, document.id() would give the
        // default id for every entry.
        map->insert(shared->id(), shared);
    }
    return map;
}

// The archive of a purchase order or a receipt: nothing is read from the answer.
template <class Service, class Req, class Resp>
rx::Future<UpsertResponse<NoData>> archiveDocument(const Rpc<Service, Req, Resp>& rpc, int id, const QString& method)
{
    // Req can be any request with an integer id field, which is what lets orders and receipts
    // share this helper.
    Req request;
    request.set_id(id);
    // The method name serves only the texts. For archivePurchase the log head is "[Network]
    // archivePurchase in " and the error text begins with "Error archivePurchase: ".
    return frame::stepsWrite<NoData>(rpc, std::move(request), std::nullopt, {.logHead = u"[Network]  "_s + method + u" in "_s},
                                     frame::failureSteps(u"Error "_s + method + u": "_s, u"[Network] "_s + method + u" ("_s));
}

} // namespace

rx::Future<rx::Unit> PurchasingCalls::loadPurchaseOrders()
{
    // The handlers below capture the core by reference, so it has to stay alive until the answer
    // or the error has been handled.
    auto& c = ridozudoCore();
    return c.load(
        OLP_RPC(vendors::VendorsService, ListPurchaseOrders), vendors::ListPurchaseOrdersRequest(),
        [&c](auto& r, const Stopwatch& w) {
            // Counts every document in the answer, the inactive ones too. With five received and
            // three active, the log and the console say 5 while the cache gets 3.
            const int n = r.purchase_orders_size();
            clientCaches().purchaseOrders.add(activeById<vendors::PurchaseOrder>(*r.mutable_purchase_orders()));
            c.sendLog(QStringLiteral("[Network] Loaded list purchase orders [") + QString::number(n) + QStringLiteral("] in ") + w.seconds() + QStringLiteral("s"));
            consolePrint(u"purchase orders downloaded: "_s + intText(n));
        },
        [&c](const GrpcError& e, const Stopwatch& w) {
            // The error goes along as an exception pointer besides its text, so the log receives
            // the error object as well as the message.
            c.sendLog(QStringLiteral("[Network] Loaded list purchase orders (") + e.toString() + QStringLiteral(" in ") + w.seconds() + QStringLiteral("s"), std::make_exception_ptr(e));
            consolePrint(u"!!!!!!!!!!!! listPurchaseOrders response error: "_s + e.toString());
        });
}

// Follows the same path as loadPurchaseOrders, with the receipts cache as its target. A success is
// only logged here; a failure is also echoed to the console.
rx::Future<rx::Unit> PurchasingCalls::loadReceipts()
{
    auto& c = ridozudoCore();
    return c.load(
        OLP_RPC(vendors::VendorsService, ListReceipts), vendors::ListReceiptsRequest(),
        [&c](auto& r, const Stopwatch& w) {
            const int n = r.receipts_size();
            // The map is complete before it is handed to the cache, so no half-filled state is
            // passed on.
            clientCaches().receipts.add(activeById<vendors::Receipt>(*r.mutable_receipts()));
            c.sendLog(QStringLiteral("[Network] Loaded list recepits [") + QString::number(n) + QStringLiteral("] in ") + w.seconds() + QStringLiteral("s"));
        },
        [&c](const GrpcError& e, const Stopwatch& w) {
            c.sendLog(QStringLiteral("[Network] Loaded list recepits (") + e.toString() + QStringLiteral(" in ") + w.seconds() + QStringLiteral("s"), std::make_exception_ptr(e));
            consolePrint(u"!!!!!!!!!!!! listReceipts response error: "_s + e.toString());
        });
}

// Gives the order to the caller without storing it in the cache. The active flag is not looked at,
// so an order that the list load leaves out can still be returned here.
rx::Future<std::optional<vendors::PurchaseOrder>> PurchasingCalls::loadPurchaseOrder(int purchaseOrderId)
{
    using Result = std::optional<vendors::PurchaseOrder>;
    vendors::GetPurchaseOrderRequest request;
    request.set_id(purchaseOrderId);
    // Both handlers copy this text, so they do not depend on the locals of this method. For order
    // 42 a success logs "[Network] Loaded purchase order [42] in " followed by the time.
    const QString head = u"[Network] Loaded purchase order ["_s + intText(purchaseOrderId) + u"] "_s;
    return frame::run<Result>(
        OLP_RPC(vendors::VendorsService, GetPurchaseOrder), std::move(request),
        [head](vendors::GetPurchaseOrderResponse& r, const Stopwatch& w) -> Result {
            frame::log(frame::timed(head + u"in "_s, w));
            // mutable_purchase_order() creates an empty order when the answer has none set, so a
            // successful call always returns a value and none stands for a failed call.
            return std::move(*r.mutable_purchase_order());
        },
        [head](const GrpcError& e, const Stopwatch& w) -> Result {
            frame::failRead(head + u"with error "_s, e, u" in "_s, w);
            return std::nullopt;
        });
}

// The counterpart of loadPurchaseOrder for one receipt: no cache change, no check of the active
// flag, and none only after a failure.
rx::Future<std::optional<vendors::Receipt>> PurchasingCalls::loadReceipt(int receiptId)
{
    using Result = std::optional<vendors::Receipt>;
    vendors::GetReceiptRequest request;
    request.set_id(receiptId);
    const QString head = u"[Network] Loaded recepit ["_s + intText(receiptId) + u"] "_s;
    return frame::run<Result>(
        OLP_RPC(vendors::VendorsService, GetReceipt), std::move(request),
        [head](vendors::GetReceiptResponse& r, const Stopwatch& w) -> Result {
            frame::log(frame::timed(head + u"in "_s, w));
            return std::move(*r.mutable_receipt());
        },
        [head](const GrpcError& e, const Stopwatch& w) -> Result {
            frame::failRead(head + u"with ("_s, e, u" in "_s, w);
            return std::nullopt;
        });
}

rx::Future<UpsertResponse<NoData>> PurchasingCalls::upsertPurchaseOrder(const vendors::PurchaseOrder& purchaseOrder)
{
    using Result = UpsertResponse<NoData>;
    // Written out with frame::write instead of plainWrite because its failure handler pushes the
    // error object to another stream. The request builder holds only a reference to the caller's
    // order, so it must run while that order is alive.
    return frame::write<Result>(
        OLP_RPC(vendors::VendorsService, UpsertPurchaseOrder),
        [&purchaseOrder]() {
            consolePrint(u"Purchase orders upsert"_s);
            vendors::UpsertPurchaseOrderRequest request;
            *request.mutable_purchase_order() = purchaseOrder;
            return request;
        },
        [](vendors::UpsertPurchaseOrderResponse& r, const Stopwatch& w, UploadFlag& flag) {
            flag.lower();
            frame::log(frame::timed(u"[Network] Loaded purchase orders upsert ("_s + proto::debugText(r.status()) + u") in "_s, w));
            return Result::ok();
        },
        [](const GrpcError& e, const Stopwatch& w, UploadFlag& flag) {
            // Reported once, in the collapsible dialog: nothing goes to the text stream.
            const QString text = u"Error updating purchase order: "_s + e.toString();
            consolePrint(text);
            ridozudoCore().pushCollapsedUploadingError(e);
            flag.lower();
            frame::failureLog(frame::timed(u"[Network] Loaded purchase orders upsert ("_s + text + u") in "_s, w), e);
            // The caller gets the bare error text; the prefix "Error updating purchase order: "
            // appears only in the console and the log.
            return Result::failed(e.toString());
        });
}

rx::Future<UpsertResponse<NoData>> PurchasingCalls::archivePurchase(int purchaseOrderId)
{
    return archiveDocument(OLP_RPC(vendors::VendorsService, ArchivePurchaseOrder), purchaseOrderId, u"archivePurchase"_s);
}

rx::Future<UpsertResponse<NoData>> PurchasingCalls::upsertReceipt(const vendors::Receipt& receipt)
{
    // The builder refers to the caller's receipt and must run while it exists. The success handler
    // supplies only a label, ending in "in " like the text that upsertPurchaseOrder gives to
    // frame::timed.
    return frame::plainWrite(
        OLP_RPC(vendors::VendorsService, UpsertReceipt),
        [&receipt]() {
            consolePrint(u"Receipt upsert "_s + QString::fromStdString(receipt.effective_date()));
            vendors::UpsertReceiptRequest request;
            *request.mutable_receipt() = receipt;
            return request;
        },
        [](const vendors::UpsertReceiptResponse& r) {
            return u"[Network] Loaded receipt upsert ("_s + proto::debugText(r.status()) + u") in "_s;
        },
        frame::failureSteps(u"Error upsertReceipt receipt: "_s, u"[Network] Loaded receipt upsert ("_s));
}

rx::Future<UpsertResponse<NoData>> PurchasingCalls::archiveReceipt(int receiptId)
{
    return archiveDocument(OLP_RPC(vendors::VendorsService, ArchiveReceipt), receiptId, u"archiveReceipt"_s);
}

rx::Future<std::optional<std::vector<vendors::PurchaseRecommendationItem>>> PurchasingCalls::loadPurchaseRecommendations(int skuLocationId,
                                                                                                                      const QString& onDate)
{
    using Result = std::optional<std::vector<vendors::PurchaseRecommendationItem>>;
    vendors::ListPurchaseRecommendationsRequest request;
    request.set_sku_location_id(skuLocationId);
    request.set_on_date(onDate.toStdString());
    // A read sent through frame::write, because those handlers receive the upload flag and the
    // ones of frame::run do not. Each handler lowers the flag itself, so a new exit path has to do
    // so too.
    return frame::write<Result>(
        OLP_RPC(vendors::VendorsService, ListPurchaseRecommendations), std::move(request),
        [](vendors::ListPurchaseRecommendationsResponse& r, const Stopwatch& w, UploadFlag& flag) -> Result {
            const QString n = intText(r.purchase_recommendation_items_size());
            consolePrint(u"loadPurchaseRecommendations: ["_s + n + u"]"_s);
            flag.lower();
            frame::log(frame::timed(u"[Network] loadPurchaseRecommendations ["_s + n + u"] in "_s, w));
            // An answer without items still counts as a success and gives an empty list, which
            // callers can tell from the none of a failed call.
            return frame::takeAll(*r.mutable_purchase_recommendation_items());
        },
        [](const GrpcError& e, const Stopwatch& w, UploadFlag& flag) -> Result {
            flag.lower();
            frame::failRead(u"[Network] loadPurchaseRecommendations ("_s, e, u" in "_s, w);
            consolePrint(u"!!!!!!!!!!!! loadPurchaseRecommendations response error: "_s + e.toString());
            return std::nullopt;
        });
}

rx::Future<std::optional<std::vector<vendors::LastReceiptCost>>> PurchasingCalls::loadListLastReceiptCosts(int warehouseId)
{
    using Result = std::optional<std::vector<vendors::LastReceiptCost>>;
    vendors::ListLastReceiptCostsRequest request;
    request.set_warehouse_id(warehouseId);
    // The warehouse id is part of both log texts, so the lines of calls for different warehouses
    // can be told apart. Warehouse 3 gives "[Network] loadListLastReceiptCosts [3] in " and the
    // time.
    const QString head = u"[Network] loadListLastReceiptCosts ["_s + intText(warehouseId) + u"] "_s;
    return frame::run<Result>(
        OLP_RPC(vendors::VendorsService, ListLastReceiptCosts), std::move(request),
        [head](vendors::ListLastReceiptCostsResponse& r, const Stopwatch& w) -> Result {
            frame::log(frame::timed(head + u"in "_s, w));
            return frame::takeAll(*r.mutable_last_receipt_costs());
        },
        [head](const GrpcError& e, const Stopwatch& w) -> Result {
            frame::failRead(head + u"with ("_s, e, u" in "_s, w);
            return std::nullopt;
        });
}

} // namespace olp
