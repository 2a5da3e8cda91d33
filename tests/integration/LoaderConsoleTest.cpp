// The console lines of the start-up loaders, after an answer and after a failure.
#include <functional>

#include "integration/support/FieldCallsSupport.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Runs three loaders from one table, each first with an answer and then with a forced INTERNAL
// failure, and compares the captured console text. A success may print a count taken from the
// cache just filled; a failure must print its own heading with the error text and no count.
class LoaderConsoleTest : public FieldCallsFixture {};

TEST_F(LoaderConsoleTest, LoadersPrintTheirCountOrTheirError)
{
    struct Case {
        std::string method;
        std::function<rx::Future<rx::Unit>()> load;
        // The line after an answer, up to the count (none: nothing printed).
        std::optional<QString> countHead;
        // Called after the load, so it reads the cache that load filled. It stays empty where
        // countHead is absent and is not called then.
        std::function<std::size_t()> count;
        QString errorHead;
    };
    auto& r = Ridozudo::instance();
    const std::vector<Case> cases{
        {"/locations.LocationsService/ListLocations", [&r] { return r.loadSkuLocations(); }, QStringLiteral("locations downloaded: "),
         [&r] { return static_cast<std::size_t>(r.locationsBySkuLocationId.value()->size()); },
         QStringLiteral("!!!!!!!!!!!! listLocations response error: ")},
        {"/customers.CustomersService/ListCustomers", [&r] { return r.loadCustomers(); }, QStringLiteral("customers downloaded: "),
         [&r] { return static_cast<std::size_t>(r.customers.value()->size()); },
         QStringLiteral("!!!!!!!!!!!! listCustomers response error: ")},
        {"/locations.LocationsService/ListInventoryTransfers", [&r] { return r.loadWarehouseTransfers(); }, std::nullopt, {},
         QStringLiteral("!!!!!!!!!!!! getWarehouseTransfers error: ")},
    };
    const QString e = errorText(grpc::StatusCode::INTERNAL, QStringLiteral("broken"));
    for (const auto& k : cases) {
        SCOPED_TRACE(k.method);
        // Removes the failure set by the previous row before this row's successful load.
        server().clearControls();
        const QString ok = consoleOf([&] { await(k.load()); });
        if (k.countHead) {
            // The newline closes the number: an expected 12 is not satisfied by a printed 120.
            EXPECT_TRUE(ok.contains(*k.countHead + QString::number(k.count()) + QLatin1Char('\n'))) << ok.toStdString();
        }
        EXPECT_FALSE(ok.contains(k.errorHead));
        server().failMethod(k.method, grpc::StatusCode::INTERNAL, "broken");
        const QString failed = consoleOf([&] { await(k.load()); });
        EXPECT_TRUE(failed.contains(k.errorHead + e + QLatin1Char('\n'))) << failed.toStdString();
        if (k.countHead) {
            EXPECT_FALSE(failed.contains(*k.countHead));
        }
    }
    server().clearControls();
}

} // namespace OLP_TEST_FILE
