#include "clients/calls/WarehouseCalls.h"

#include "locations.grpc.pb.h"
#include "utils/Logger.h"
#include "utils/platform/Platform.h"

namespace olp {

rx::Future<rx::Unit> WarehouseCalls::loadWarehouseTransfers()
{
    auto& c = ridozudoCore();
    return c.load(
        OLP_RPC(locations::LocationsService, ListInventoryTransfers), locations::ListInventoryTransfersRequest(),
        [&c](auto& r, const Stopwatch& w) {
            c.sendLog(QStringLiteral("[Network] getWarehouseTransfers [") + QString::number(r.transfers_size()) + QStringLiteral("] in ") + w.seconds() + QStringLiteral("s"));
            c.warehouseTransfers.add(sharedList<locations::InventoryTransfer>(*r.mutable_transfers()));
        },
        [&c](const GrpcError& e, const Stopwatch& w) {
            c.sendLog(QStringLiteral("[Network] getWarehouseTransfers (") + e.toString() + QStringLiteral(" in ") + w.seconds() + QStringLiteral("s"), std::make_exception_ptr(e));
        });
}

} // namespace olp
