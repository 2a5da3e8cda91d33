/*
 * Compares the paths from apiMethodPaths() with the services protobuf generated, in both
 * directions. The first test resolves the listed paths in the generated pool; the second builds a
 * path for each generated method and looks it up in the list. Adding or removing an API method
 * therefore means changing the list and the numbers in both tests together.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include <google/protobuf/descriptor.h>

#include "MethodPaths.h"
#include "ApiSchemas.h"

namespace OLP_TEST_FILE {

namespace gp = google::protobuf;

namespace {

struct SplitPath {
    std::string service; // "<package>.<Service>"
    std::string method;
};

// "/<package>.<Service>/<Method>" into its two names; empty names when the form is wrong.
SplitPath splitPath(const std::string& path)
{
    // The shortest path of the right form is "/a/b", four characters.
    if (path.size() < 4 || path.front() != '/')
        return {};
    const auto slash = path.find('/', 1);
    // Turns away an empty service ("//ab"), an empty method ("/ab/") and a third slash. For "/a/b"
    // the second slash is at index 2, which gives "a" and "b" below.
    if (slash == std::string::npos || slash == 1 || slash + 1 >= path.size() || path.find('/', slash + 1) != std::string::npos)
        return {};
    return {path.substr(1, slash - 1), path.substr(slash + 1)};
}

} // namespace

TEST(MethodPaths, EveryListedPathIsAUnaryMethodOfTheGeneratedServices)
{
    olp::test::apiSchemaFiles(); // links every schema into the generated pool
    const auto& paths = olp::proto::apiMethodPaths();
    // The same total that the numbers per service in the next test add up to.
    ASSERT_EQ(paths.size(), 150u);
    EXPECT_EQ(std::set<std::string>(paths.begin(), paths.end()).size(), paths.size()) << "a path is listed twice";

    const auto* pool = gp::DescriptorPool::generated_pool();
    for (const auto& path : paths) {
        const auto parts = splitPath(path);
        ASSERT_FALSE(parts.service.empty()) << path;
        const auto* service = pool->FindServiceByName(parts.service);
        // ASSERT rather than EXPECT, as the pointer is used right after: a name the pool does not
        // know must end the test with its path, not with a null access.
        ASSERT_NE(service, nullptr) << path;
        const auto* method = service->FindMethodByName(parts.method);
        ASSERT_NE(method, nullptr) << path;
        EXPECT_FALSE(method->client_streaming()) << path;
        EXPECT_FALSE(method->server_streaming()) << path;
        // Each package's service is declared in the schema file named after the package.
        EXPECT_EQ(service->file()->name(), service->file()->package() + ".proto") << path;
    }
}

TEST(MethodPaths, GeneratedServicesHoldNoMethodMissingFromTheList)
{
    const auto& paths = olp::proto::apiMethodPaths();
    const std::set<std::string> listed(paths.begin(), paths.end());

    // One service per package, with these numbers of methods.
    const std::map<std::string, int> expected = {
        {"accounts.AccountsService", 5},
        {"commissions_subsidies.CommissionsSubsidiesService", 7},
        {"customers.CustomersService", 4},
        {"delivery.DeliveryService", 14},
        {"dex.DexService", 4},
        {"equipment.EquipmentService", 4},
        {"help.HelpService", 2},
        {"locations.LocationsService", 19},
        {"pick_orders.PickOrdersService", 9},
        {"products.ProductsService", 21},
        {"report_generator.ReportGeneratorService", 1},
        {"reports.ReportsService", 6},
        {"routes.RoutesService", 9},
        {"service_calls.ServiceCallsService", 2},
        {"taxes.TaxesService", 3},
        {"users.UsersService", 6},
        {"vendors.VendorsService", 16},
        {"visits.VisitsService", 18},
    };

    std::map<std::string, int> found;
    for (const auto* file : olp::test::apiSchemaFiles()) {
        EXPECT_EQ(file->service_count(), 1) << file->name();
        for (int s = 0; s < file->service_count(); ++s) {
            const auto* service = file->service(s);
            for (int m = 0; m < service->method_count(); ++m) {
                // full_name() already holds the package, as in "dex.DexService", so this gives the
                // form that splitPath() takes apart.
                const std::string path = "/" + service->full_name() + "/" + service->method(m)->name();
                EXPECT_EQ(listed.count(path), 1u) << "not in the method list: " << path;
                // A service enters the map with its first method, so one without methods stays out
                // and shows as a difference in the comparison below.
                ++found[service->full_name()];
            }
        }
    }
    EXPECT_EQ(found, expected);
}

} // namespace OLP_TEST_FILE
