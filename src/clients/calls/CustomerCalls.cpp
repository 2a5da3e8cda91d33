#include "clients/calls/CustomerCalls.h"

#include "customers.grpc.pb.h"
#include "utils/Logger.h"
#include "utils/platform/Platform.h"

namespace olp {

rx::Future<rx::Unit> CustomerCalls::loadCustomers()
{
    auto& c = ridozudoCore();
    return c.load(
        OLP_RPC(customers::CustomersService, ListCustomers), customers::ListCustomersRequest(),
        [&c](auto& r, const Stopwatch& w) {
            c.customers.add(mapById<customers::Customer>(*r.mutable_customers()));
            c.sendLog(QStringLiteral("[Network] Loaded list customers  in ") + w.seconds() + QStringLiteral("s"));
        },
        [&c](const GrpcError& e, const Stopwatch& w) {
            c.sendLog(QStringLiteral("[Network] Loaded list customers (") + e.toString() + QStringLiteral(" in ") + w.seconds() + QStringLiteral("s"), std::make_exception_ptr(e));
        });
}

} // namespace olp
