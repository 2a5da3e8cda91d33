/*
 * Takes the process-wide client through a user's start-up against a backend on localhost, and
 * offers the server start and the page-busy check that benchmarks need around it. use() chains
 * reset(), signIn() and loadAll(), in that order, and remembers the port only once all of them
 * succeeded. The client objects are singletons, so every caller shares one session and one set of
 * caches. Failures of the sign-in or load come back as false with a text in *why, so why must not
 * be null there.
 */
#include "ClientDriver.h"

#include <algorithm>
#include <cstdlib>

#include "blocs/visits/VisitsBloc.h"
#include "clients/DeploymentSettings.h"
#include "clients/Ridozudo.h"
#include "clients/VevazizArar.h"
#include "clients/ZizidGrpcChannel.h"
#include "pages/visits/VisitsViewWidget.h"
#include "utils/Logger.h"

namespace olp::bench::client {

namespace {
// The backend of the last use(), while no reset() came since (port 0: none).
int usedPort = 0;
} // namespace

void reset(const BackendEndpoint& backend)
{
    // Cleared before anything else, so a use() whose sign-in or load then fails leaves 0 behind
    // and the next use() starts anew.
    usedPort = 0;
    auto& settings = DeploymentSettings::current();
    settings.host = QStringLiteral("localhost");
    settings.port = backend.port;
    settings.rootCertificatesFile = QString::fromStdString(backend.caFile);
    // The start-up load uploads and fetches no image.
    settings.uploadBaseUrl = QStringLiteral("https://localhost:") + QString::number(backend.port);
    settings.imageStorageBaseUrl = settings.uploadBaseUrl + QStringLiteral("/");
    ZizidGrpcChannel::resetForTests();
    Ridozudo::instance().resetForTests();
    VevazizArar::instance().resetForTests();
    logger().resetForTests(); // the log of earlier runs would grow with every run
}

bool signIn(const sim::DemoLogin& login, std::string* why)
{
    auto user = VevazizArar::instance().signInWithEmailAndPassword(QString::fromStdString(login.accountCode),
                                                                  QString::fromStdString(login.email),
                                                                  QString::fromStdString(login.password), QString());
    if (!waitFor(user)) {
        *why = "the sign-in did not complete";
        return false;
    }
    // A completed future may still hold an empty optional; that is reported as a refusal, apart
    // from the timeout above.
    if (!user.value().has_value()) {
        *why = "the sign-in was refused";
        return false;
    }
    return true;
}

bool loadAll(std::string* why)
{
    auto done = Ridozudo::instance().loadData();
    if (!waitFor(done)) {
        *why = "the start-up load did not complete";
        return false;
    }
    return true;
}

bool use(const BackendEndpoint& backend, const sim::DemoLogin& login, std::string* why)
{
    // Only the port is compared: a repeat call with another login keeps the session that is
    // already there.
    if (usedPort != 0 && usedPort == backend.port)
        return true;
    reset(backend);
    // The || stops at a failed sign-in, so the load is not tried and *why keeps the sign-in's
    // text.
    if (!signIn(login, why) || !loadAll(why))
        return false;
    usedPort = backend.port;
    return true;
}

bool useAsAdmin(const sim::SimServer& server, std::string* why)
{
    sim::DemoLogin admin;
    for (const auto& login : sim::demoLogins())
        if (login.role == "admin")
            admin = login;
    return use({server.port(), server.caFile()}, admin, why);
}

std::string cacheCounts()
{
    const auto& c = Ridozudo::instance();
    std::string out;
    // Appends "name=size " per cache. No value and a null pointer both read "unset", which keeps
    // them apart from a cache that was loaded empty ("users=0").
    auto count = [&out](const char* name, const auto& cache) {
        out += name;
        out += '=';
        out += cache.hasValue() && cache.value() ? std::to_string(cache.value()->size()) : std::string("unset");
        out += ' ';
    };
    count("users", c.users);
    count("locationsBySkuLocationId", c.locationsBySkuLocationId);
    count("locationsByPosId", c.locationsByPosId);
    count("customers", c.customers);
    count("routes", c.routes);
    count("scheduleRanges", c.scheduleRanges);
    count("products", c.products);
    count("vendorProducts", c.vendorProducts);
    count("productsBySkuId", c.productsBySkuId);
    count("productFamilies", c.productFamilies);
    count("productImages", c.productImages);
    count("vendors", c.vendors);
    count("receipts", c.receipts);
    count("purchaseOrders", c.purchaseOrders);
    count("taxAreas", c.taxAreas);
    count("unassignedTaxes", c.unassignedTaxesCache);
    count("commissionsSubsidies", c.commissionsSubsidies);
    count("grpcPresets", c.grpcPresetsCache);
    count("reasonCodes", c.reasonCodes);
    count("equipment", c.equipment);
    count("oneDayOverridesByDate", c.oneDayOverridesByDate);
    count("serviceCalls", c.serviceCalls);
    count("serviceCallsHistory", c.serviceCallsHistory);
    count("mergeCandidates", c.mergeCandidates);
    count("warehouseTransfers", c.warehouseTransfers);
    // This cache holds an optional around a pointer: valueOr() turns "no value yet" into an empty
    // optional, then both layers are checked before size().
    const auto models = c.grpcReportModelsCache.valueOr(std::nullopt);
    out += "reportModels=" + (models && *models ? std::to_string((*models)->size()) : std::string("unset"));
    return out;
}

} // namespace olp::bench::client

namespace olp::bench {

std::unique_ptr<sim::SimServer> startOperationsServer(int visitDays, std::string* why)
{
    sim::SimOptions o;
    const char* n = std::getenv("OLP_BENCH_OPERATIONS_POS");
    // Unset gives 5000; a text that atoi() reads as 0, or a negative number, gives 1.
    o.large = n ? std::max(1, std::atoi(n)) : 5000;
    o.visitDays = visitDays;
    o.images = false;
    o.recordCalls = false;
    auto server = std::make_unique<sim::SimServer>(o);
    if (!server->start(why))
        return nullptr;
    return server;
}

bool operationsPageBusy(VisitsBloc& bloc, const VisitsViewWidget& view)
{
    // A loading state without a value counts as idle, and the scaffold may be null, so it is
    // tested before its bloc is asked.
    return bloc.days().loading().valueOr(false) || bloc.days().isBuilding() || bloc.filters().isFiltering() || view.isGrouping()
        || (view.scaffold() && view.scaffold()->bloc()->isSearching());
}

} // namespace olp::bench
