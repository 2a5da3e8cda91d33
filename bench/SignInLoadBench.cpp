// The client's start-up against the stand-in backend with a large generated account: from
// the sign-in until every start-up load has filled its cache, beside the floor of merely
// parsing the same answers. The ratio of the two is the client's own overhead (channel,
// calls, conversion into the caches, the event loop hops).
// OLP_BENCH_POINTS_OF_SALE sets the account size (default 2000 points of sale).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <grpcpp/generic/generic_stub.h>
#include <grpcpp/grpcpp.h>

#include "SimServer.h"
#include "clients/DeploymentSettings.h"
#include "clients/Ridozudo.h"
#include "clients/VevazizArar.h"
#include "clients/ZizidGrpcChannel.h"
#include "utils/Logger.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kDefaultPointsOfSale = 2000;
constexpr int kTimeoutMs = 300'000;

int pointsOfSale()
{
    const char* n = std::getenv("OLP_BENCH_POINTS_OF_SALE");
    return n ? std::max(1, std::atoi(n)) : kDefaultPointsOfSale;
}

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Runs the event loop until the future completes or the time is up; true when it completed.
template <class T>
bool waitFor(const olp::rx::Future<T>& future, int timeoutMs = kTimeoutMs)
{
    if (future.isReady())
        return true;
    struct Waiter {
        QEventLoop* loop = nullptr;
    };
    auto waiter = std::make_shared<Waiter>();
    QEventLoop loop;
    waiter->loop = &loop;
    auto quit = [waiter]() {
        if (waiter->loop)
            waiter->loop->quit();
    };
    future.then([quit](const T&) { quit(); }, [quit](const olp::rx::Error&) { quit(); });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    if (!future.isReady())
        loop.exec();
    waiter->loop = nullptr;
    return future.isReady();
}

bool isSignInMethod(const std::string& method)
{
    return method == "/users.UsersService/GetAuthToken" || method == "/users.UsersService/RefreshToken";
}

// One answer of the start-up load as it came over the wire, and the message type it parses into.
struct Answer {
    std::string method;
    std::string bytes;
    const google::protobuf::Message* prototype = nullptr;
};

struct StartupFixture {
    int size = 0;
    std::unique_ptr<olp::sim::SimServer> server;
    olp::sim::DemoLogin login;
    std::vector<Answer> answers;
    std::size_t answerBytes = 0;
    std::size_t distinctMethods = 0;
    std::string error;

    static StartupFixture& get()
    {
        static StartupFixture f = [] {
            StartupFixture x;
            x.setUp();
            return x;
        }();
        return f;
    }

    // A fresh client (channel, session, caches) pointed at the stand-in backend.
    void resetClient() const
    {
        auto& settings = olp::DeploymentSettings::current();
        settings.host = QStringLiteral("localhost");
        settings.port = server->port();
        settings.rootCertificatesFile = QString::fromStdString(server->caFile());
        settings.uploadBaseUrl = QString::fromStdString(server->httpsBaseUrl());
        settings.imageStorageBaseUrl = QString::fromStdString(server->imageStorageUrl());
        olp::ZizidGrpcChannel::resetForTests();
        olp::Ridozudo::instance().resetForTests();
        olp::VevazizArar::instance().resetForTests();
    }

    // Signs in; false (and error set) when the backend refused or did not answer.
    bool signIn(std::string* why) const
    {
        auto user = olp::VevazizArar::instance().signInWithEmailAndPassword(
            QString::fromStdString(login.accountCode), QString::fromStdString(login.email),
            QString::fromStdString(login.password), QString());
        if (!waitFor(user)) {
            *why = "the sign-in did not complete";
            return false;
        }
        if (!user.value().has_value()) {
            *why = "the sign-in was refused";
            return false;
        }
        return true;
    }

    bool loadAll(std::string* why) const
    {
        auto done = olp::Ridozudo::instance().loadData();
        if (!waitFor(done)) {
            *why = "the start-up load did not complete";
            return false;
        }
        return true;
    }

    void setUp()
    {
        size = pointsOfSale();
        olp::setConsoleEnabled(false); // the client's progress lines would drown the table
        olp::sim::SimOptions o;
        o.large = size;
        o.images = false; // the start-up load fetches no image
        o.recordCalls = true;
        server = std::make_unique<olp::sim::SimServer>(o);
        if (!server->start(&error)) {
            error = "cannot start the stand-in backend: " + error;
            return;
        }
        for (const auto& l : olp::sim::demoLogins())
            if (l.role == "admin")
                login = l;

        // One start-up load as the client does it, to learn the calls it makes.
        resetClient();
        server->clearCalls();
        if (!signIn(&error) || !loadAll(&error))
            return;
        const auto calls = server->calls();
        server->controls().setRecording(false);
        resetClient();

        // The same calls again, straight through a stub, keeping the serialized answers.
        grpc::SslCredentialsOptions ssl;
        ssl.pem_root_certs = server->caPem();
        grpc::ChannelArguments args;
        args.SetMaxReceiveMessageSize(-1);
        auto channel = grpc::CreateCustomChannel(server->address(), grpc::SslCredentials(ssl), args);
        grpc::GenericStub stub(channel);
        const std::string token = server->tokenFor(1);
        std::vector<std::string> methods;
        for (const auto& call : calls) {
            if (isSignInMethod(call.method))
                continue;
            if (call.statusCode != 0) {
                error = call.method + " failed during the start-up load: " + call.statusMessage;
                return;
            }
            if (!call.request) {
                error = "no request recorded for " + call.method;
                return;
            }
            Answer a;
            a.method = call.method;
            a.prototype = prototypeOf(call.method);
            if (!a.prototype) {
                error = "no answer type known for " + call.method;
                return;
            }
            if (!fetch(stub, token, call.method, call.request->SerializeAsString(), &a.bytes))
                return;
            answerBytes += a.bytes.size();
            if (std::find(methods.begin(), methods.end(), a.method) == methods.end())
                methods.push_back(a.method);
            answers.push_back(std::move(a));
        }
        distinctMethods = methods.size();
    }

    static const google::protobuf::Message* prototypeOf(const std::string& path)
    {
        // "/package.Service/Method" -> "package.Service.Method"
        std::string name = path.substr(1);
        std::replace(name.begin(), name.end(), '/', '.');
        const auto* method = google::protobuf::DescriptorPool::generated_pool()->FindMethodByName(name);
        if (!method)
            return nullptr;
        return google::protobuf::MessageFactory::generated_factory()->GetPrototype(method->output_type());
    }

    bool fetch(grpc::GenericStub& stub, const std::string& token, const std::string& method, const std::string& request,
               std::string* answer)
    {
        grpc::ClientContext ctx;
        ctx.AddMetadata("bearer", token);
        grpc::CompletionQueue cq;
        grpc::Slice slice(request);
        grpc::ByteBuffer in(&slice, 1), out;
        auto reader = stub.PrepareUnaryCall(&ctx, method, in, &cq);
        reader->StartCall();
        grpc::Status status;
        reader->Finish(&out, &status, reinterpret_cast<void*>(1));
        void* tag = nullptr;
        bool ok = false;
        cq.Next(&tag, &ok);
        if (!status.ok()) {
            error = method + " failed when fetched again: " + status.error_message();
            return false;
        }
        std::vector<grpc::Slice> slices;
        if (!out.Dump(&slices).ok()) {
            error = "cannot read the answer of " + method;
            return false;
        }
        answer->clear();
        answer->reserve(out.Length());
        for (const auto& s : slices)
            answer->append(reinterpret_cast<const char*>(s.begin()), s.size());
        return true;
    }

    // Parses every answer once into fresh messages; the milliseconds it took, or none when
    // an answer does not parse. The messages are freed after the clock stops.
    std::optional<double> parseAll() const
    {
        std::vector<std::unique_ptr<google::protobuf::Message>> parsed;
        parsed.reserve(answers.size());
        const auto start = Clock::now();
        for (const auto& a : answers) {
            std::unique_ptr<google::protobuf::Message> m(a.prototype->New());
            if (!m->ParseFromString(a.bytes))
                return std::nullopt;
            parsed.push_back(std::move(m));
        }
        const double ms = msSince(start);
        benchmark::DoNotOptimize(parsed.data());
        return ms;
    }

    // The fastest of a few parse runs: the floor that the client is compared with.
    std::optional<double> floorMs() const
    {
        static std::optional<double> best = [this]() -> std::optional<double> {
            std::optional<double> b;
            for (int i = 0; i < 5; ++i) {
                auto ms = parseAll();
                if (!ms)
                    return std::nullopt;
                b = b ? std::min(*b, *ms) : *ms;
            }
            return b;
        }();
        return best;
    }

    void sizeCounters(benchmark::State& state) const
    {
        state.counters["points_of_sale"] = size;
        state.counters["answers"] = static_cast<double>(answers.size());
        state.counters["methods"] = static_cast<double>(distinctMethods);
        state.counters["answer_MB"] = static_cast<double>(answerBytes) / 1e6;
    }
};

// The floor: parsing the serialized answers of the start-up load, nothing else.
void parseStartupAnswers(benchmark::State& state)
{
    const StartupFixture& f = StartupFixture::get();
    if (!f.error.empty()) {
        state.SkipWithError(f.error.c_str());
        return;
    }
    for (auto _ : state) {
        auto ms = f.parseAll();
        if (!ms) {
            state.SkipWithError("an answer did not parse");
            return;
        }
        state.SetIterationTime(*ms / 1000.0);
    }
    f.sizeCounters(state);
}

// The client: sign-in, then the start-up load until every cache is filled.
void signInToAllCachesFilled(benchmark::State& state)
{
    const StartupFixture& f = StartupFixture::get();
    if (!f.error.empty()) {
        state.SkipWithError(f.error.c_str());
        return;
    }
    double totalMs = 0, signInMs = 0;
    std::int64_t runs = 0;
    std::string why;
    for (auto _ : state) {
        state.PauseTiming();
        f.resetClient();
        state.ResumeTiming();
        const auto start = Clock::now();
        if (!f.signIn(&why)) {
            state.SkipWithError(why.c_str());
            return;
        }
        const double signedInMs = msSince(start);
        if (!f.loadAll(&why)) {
            state.SkipWithError(why.c_str());
            return;
        }
        const double ms = msSince(start);
        state.SetIterationTime(ms / 1000.0);
        totalMs += ms;
        signInMs += signedInMs;
        ++runs;
    }
    f.resetClient();
    f.sizeCounters(state);
    if (runs > 0) {
        state.counters["sign_in_ms"] = signInMs / static_cast<double>(runs);
        if (auto floor = f.floorMs(); floor && *floor > 0) {
            state.counters["floor_ms"] = *floor;
            state.counters["client/floor"] = totalMs / static_cast<double>(runs) / *floor;
        }
    }
}

// Registered on load; the main of olp_benchmarks runs everything registered.
[[maybe_unused]] const bool registered = [] {
    benchmark::RegisterBenchmark("start-up answers: parse only (floor)", parseStartupAnswers)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("sign-in to all caches filled", signInToAllCachesFilled)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->MinTime(2.0);
    return true;
}();

} // namespace
