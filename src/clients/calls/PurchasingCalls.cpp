#include "clients/calls/PurchasingCalls.h"

#include "vendors.grpc.pb.h"
#include "utils/Logger.h"
#include "utils/platform/Platform.h"

namespace olp {

rx::Future<rx::Unit> PurchasingCalls::loadPurchaseOrders()
{
    auto& c = ridozudoCore();
    return c.load(
        OLP_RPC(vendors::VendorsService, ListPurchaseOrders), vendors::ListPurchaseOrdersRequest(),
        [&c](auto& r, const Stopwatch& w) {
            const int n = r.purchase_orders_size();
            auto map = std::make_shared<IdMap<vendors::PurchaseOrder>>();
            for (auto& order : *r.mutable_purchase_orders()) {
                if (!order.active())
                    continue;
                auto shared = std::make_shared<vendors::PurchaseOrder>();
                shared->Swap(&order);
                map->insert(shared->id(), shared);
            }
            c.purchaseOrders.add(map);
            c.sendLog(QStringLiteral("[Network] Loaded list purchase orders [") + QString::number(n) + QStringLiteral("] in ") + w.seconds() + QStringLiteral("s"));
        },
        [&c](const GrpcError& e, const Stopwatch& w) {
            c.sendLog(QStringLiteral("[Network] Loaded list purchase orders (") + e.toString() + QStringLiteral(" in ") + w.seconds() + QStringLiteral("s"), std::make_exception_ptr(e));
        });
}

rx::Future<rx::Unit> PurchasingCalls::loadReceipts()
{
    auto& c = ridozudoCore();
    return c.load(
        OLP_RPC(vendors::VendorsService, ListReceipts), vendors::ListReceiptsRequest(),
        [&c](auto& r, const Stopwatch& w) {
            const int n = r.receipts_size();
            auto map = std::make_shared<IdMap<vendors::Receipt>>();
            for (auto& receipt : *r.mutable_receipts()) {
                if (!receipt.active())
                    continue;
                auto shared = std::make_shared<vendors::Receipt>();
                shared->Swap(&receipt);
                map->insert(shared->id(), shared);
            }
            c.receipts.add(map);
            c.sendLog(QStringLiteral("[Network] Loaded list recepits [") + QString::number(n) + QStringLiteral("] in ") + w.seconds() + QStringLiteral("s"));
        },
        [&c](const GrpcError& e, const Stopwatch& w) {
            c.sendLog(QStringLiteral("[Network] Loaded list recepits (") + e.toString() + QStringLiteral(" in ") + w.seconds() + QStringLiteral("s"), std::make_exception_ptr(e));
        });
}

} // namespace olp
