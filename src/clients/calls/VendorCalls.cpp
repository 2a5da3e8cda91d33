#include "clients/calls/VendorCalls.h"

#include "vendors.grpc.pb.h"
#include "utils/Logger.h"
#include "utils/platform/Platform.h"

namespace olp {

rx::Future<rx::Unit> VendorCalls::loadVendorProducts()
{
    auto& c = ridozudoCore();
    return c.load(
        OLP_RPC(vendors::VendorsService, ListProducts), vendors::ListProductsRequest(),
        [&c](auto& r, const Stopwatch& w) {
            auto map = mapById<vendors::Product>(*r.mutable_products());
            const auto n = map->size();
            c.vendorProducts.add(map);
            c.sendLog(QStringLiteral("[Network] Loaded vendor products (") + QString::number(n) + QStringLiteral(") in ") + w.seconds() + QStringLiteral("s"));
        },
        [&c](const GrpcError& e, const Stopwatch& w) {
            c.sendLog(QStringLiteral("[Network] Loaded vendor products (") + e.toString() + QStringLiteral(" in ") + w.seconds() + QStringLiteral("s"), std::make_exception_ptr(e));
        });
}

rx::Future<rx::Unit> VendorCalls::loadVendors()
{
    auto& c = ridozudoCore();
    return c.load(
        OLP_RPC(vendors::VendorsService, ListVendors), vendorsFirstPage(),
        [&c](auto& r, const Stopwatch& w) {
            const int n = r.vendors_size();
            c.vendors.add(mapById<vendors::Vendor>(*r.mutable_vendors()));
            c.sendLog(QStringLiteral("[Network] Loaded list vendors [") + QString::number(n) + QStringLiteral("]in ") + w.seconds() + QStringLiteral("s"));
        },
        [&c](const GrpcError& e, const Stopwatch& w) {
            c.sendLog(QStringLiteral("[Network] Loaded list vendors (") + e.toString() + QStringLiteral(" in ") + w.seconds() + QStringLiteral("s"), std::make_exception_ptr(e));
        });
}

vendors::ListVendorsRequest VendorCalls::vendorsFirstPage()
{
    vendors::ListVendorsRequest request;
    request.set_page_size(1000);
    return request;
}

} // namespace olp
