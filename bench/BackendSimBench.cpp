// How fast the stand-in backend answers the start-up loads of a large account,
// through the TLS channel with gzip. OLP_BENCH_POINTS_OF_SALE sets the size
// (default 5000 points of sale, 20,000 products, 100,000 visits).
#include <cstdlib>
#include <memory>

#include <benchmark/benchmark.h>

#include <QApplication>

#include "app/WidgetFeeds.h"
#include "blocs/BlocProvider.h"

#include <grpcpp/generic/generic_stub.h>
#include <grpcpp/grpcpp.h>

#include "SimServer.h"
#include "core/LocalTimeZone.h"
#include "routes.pb.h"
#include "service_calls.pb.h"
#include "visits.pb.h"

namespace {

// One server and one channel for all loads, alive until the program ends. Members are destroyed in
// reverse order, so the channel goes before the server it talks to.
struct Fixture {
    std::unique_ptr<olp::sim::SimServer> server;
    std::shared_ptr<grpc::Channel> channel;
    std::string token;
    // Read once, so the time windows of the requests stay the same throughout a run.
    std::int64_t now = 0;

    static Fixture& get()
    {
        static Fixture f = [] {
            Fixture x;
            olp::sim::SimOptions o;
            const char* n = std::getenv("OLP_BENCH_POINTS_OF_SALE");
            o.large = n ? std::max(1, std::atoi(n)) : 5000;
            o.images = false;
            o.recordCalls = false;
            x.server = std::make_unique<olp::sim::SimServer>(o);
            std::string error;
            // Without a server no load can be measured, so a failed start ends the whole program,
            // other benchmarks included.
            if (!x.server->start(&error)) {
                std::fprintf(stderr, "cannot start the stand-in backend: %s\n", error.c_str());
                std::exit(1);
            }
            grpc::SslCredentialsOptions ssl;
            ssl.pem_root_certs = x.server->caPem();
            grpc::ChannelArguments args;
            // Lifts gRPC's default limit of 4 MB on a received message, above which a large list
            // would fail instead of being timed.
            args.SetMaxReceiveMessageSize(-1);
            // The channel connects on its first call, so the first load to run also pays for the
            // TLS handshake.
            x.channel = grpc::CreateCustomChannel(x.server->address(), grpc::SslCredentials(ssl), args);
            x.token = x.server->tokenFor(1);
            x.now = static_cast<std::int64_t>(std::time(nullptr));
            return x;
        }();
        return f;
    }
};

// Sends ready-made request bytes to a method given by its path and leaves the answer as bytes. One
// function thus serves every service, and decoding the answer into messages is not timed.
void load(benchmark::State& state, const std::string& path, const std::string& request)
{
    Fixture& f = Fixture::get();
    grpc::GenericStub stub(f.channel);
    std::size_t bytes = 0;
    for (auto _ : state) {
        // A client context serves a single call, so each iteration needs a new one.
        grpc::ClientContext ctx;
        ctx.AddMetadata("bearer", f.token);
        ctx.AddMetadata("grpc-accept-encoding", "gzip");
        grpc::CompletionQueue cq;
        grpc::Slice slice(request);
        grpc::ByteBuffer in(&slice, 1), out;
        auto reader = stub.PrepareUnaryCall(&ctx, path, in, &cq);
        reader->StartCall();
        grpc::Status status;
        reader->Finish(&out, &status, reinterpret_cast<void*>(1));
        void* tag = nullptr;
        bool ok = false;
        // Blocks until the call is over; only then are the answer and the status filled in. The
        // queue carries this one operation, so its tag needs no check, and failure shows in the
        // status.
        cq.Next(&tag, &ok);
        if (!status.ok()) {
            state.SkipWithError(status.error_message().c_str());
            break;
        }
        bytes = out.Length();
    }
    state.counters["answer_bytes"] = static_cast<double>(bytes);
}

// Visits since 259,200 seconds (3 x 86,400) before the fixture's time. load() makes one call per
// iteration and asks for no further page.
std::string recentVisits()
{
    visits::ListVisitsRequest r;
    r.set_since(static_cast<int>(Fixture::get().now - 3 * 86400));
    r.set_page_size(5000);
    return r.SerializeAsString();
}

std::string pageOf(int size)
{
    service_calls::ListServiceCallsRequest s;
    s.set_page_size(size);
    return s.SerializeAsString();
}

// 90 days to either side of the fixture's time, 180 days in all.
std::string overrides()
{
    routes::OneDayOverridesRequest r;
    r.mutable_from()->set_seconds(Fixture::get().now - 90 * 86400);
    r.mutable_to()->set_seconds(Fixture::get().now + 90 * 86400);
    return r.SerializeAsString();
}

void registerAll()
{
    const std::pair<const char*, std::string> loads[] = {
        {"/accounts.AccountsService/GetAccount", ""},
        {"/routes.RoutesService/ListRoutes", ""},
        {"/locations.LocationsService/ListLocations", ""},
        {"/customers.CustomersService/ListCustomers", ""},
        {"/users.UsersService/ListUsers", ""},
        {"/products.ProductsService/ListProducts", ""},
        {"/products.ProductsService/ListProductFamilies", ""},
        {"/products.ProductsService/ListProductImages", ""},
        {"/vendors.VendorsService/ListProducts", ""},
        {"/taxes.TaxesService/ListTaxes", ""},
        {"/equipment.EquipmentService/ListEquipment", ""},
        {"/service_calls.ServiceCallsService/ListServiceCalls", pageOf(1000)},
        {"/products.ProductsService/MergeCandidates", ""},
        {"/locations.LocationsService/ListInventoryTransfers", ""},
    };
    // The lambda owns copies of the path and the request, because this array is gone by the time
    // the benchmarks run.
    for (const auto& [path, req] : loads)
        benchmark::RegisterBenchmark(path, [p = std::string(path), r = req](benchmark::State& s) { load(s, p, r); })
            ->Unit(benchmark::kMillisecond);
    // The request is built inside the lambda because it reads the fixture's time; building it here
    // would start the server during registration, even for a run that filters these loads out.
    benchmark::RegisterBenchmark("/visits.VisitsService/ListVisits (last 3 days)",
        [](benchmark::State& s) { load(s, "/visits.VisitsService/ListVisits", recentVisits()); })
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("/routes.RoutesService/OneDayOverrides (6 months)",
        [](benchmark::State& s) { load(s, "/routes.RoutesService/OneDayOverrides", overrides()); })
        ->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char** argv)
{
    // The search benchmark shows widgets; they need no screen.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // As the app does: local times read the zone file once.
    olp::settleLocalTimeZone();
    // The platform is chosen in this constructor, so the variable must be set before it. Qt also
    // takes its own options out of the arguments here, before the benchmark library reads the
    // rest.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    olp::installWidgetFeeds();
    // Must come before the run, which covers only what is registered by then.
    registerAll();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The blocs a benchmark left go while the application object lives.
    olp::BlocProvider::shutDown();
    return 0;
}
