/*
 * Records the gRPC calls of one client start-up with their answers, then times parsing and
 * fetching them again. recordStartup runs the client against a local server to learn the calls,
 * replays them through fetchInOrder to keep the raw answer bytes, and fills in prototypes and
 * totals. The other public functions only read that recording, so it has to be filled first. Entry
 * i of answers and entry i of prototypes describe the same call throughout.
 */
#include "StartupRecording.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <memory>

#include <benchmark/benchmark.h>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <grpcpp/generic/generic_stub.h>
#include <grpcpp/grpcpp.h>

#include "ClientDriver.h"
#include "ProcessFigures.h"
#include "clients/Ridozudo.h"

namespace olp::bench {

namespace {

using RecordingClock = std::chrono::steady_clock;

// recordStartup checks these two names against the ends of the recording, because fetchAllMs sends
// the first and last call alone by position.
constexpr const char* kSignInMethod = "/users.UsersService/GetAuthToken";
constexpr const char* kLastLoadMethod = "/routes.RoutesService/OneDayOverrides";

double recordingMsSince(RecordingClock::time_point start)
{
    return std::chrono::duration<double, std::milli>(RecordingClock::now() - start).count();
}

const google::protobuf::Message* answerPrototype(const std::string& path)
{
    // "/package.Service/Method" -> "package.Service.Method"
    std::string name = path.substr(1);
    std::replace(name.begin(), name.end(), '/', '.');
    // The generated pool knows only message types compiled into this program and gives null for an
    // unknown name. The prototype returned below belongs to the protobuf library, so callers keep
    // the bare pointer and never delete it.
    const auto* method = google::protobuf::DescriptorPool::generated_pool()->FindMethodByName(name);
    if (!method)
        return nullptr;
    return google::protobuf::MessageFactory::generated_factory()->GetPrototype(method->output_type());
}

std::shared_ptr<grpc::Channel> recordingChannel(const std::string& address, const std::string& caPem)
{
    grpc::SslCredentialsOptions ssl;
    ssl.pem_root_certs = caPem;
    grpc::ChannelArguments args;
    // -1 lifts the limit on message size; with gRPC's default of 4 MB a larger answer would fail
    // the call.
    args.SetMaxReceiveMessageSize(-1);
    return grpc::CreateCustomChannel(address, grpc::SslCredentials(ssl), args);
}

// One unary call through a generic stub; every call here asks for gzip answers as the
// client does.
struct PendingFetch {
    // A ClientContext serves a single call, so each fetch has its own. The context, answer and
    // status must stay in place until the call's tag comes back from the queue.
    grpc::ClientContext context;
    grpc::ByteBuffer answer;
    grpc::Status status;
    std::unique_ptr<grpc::GenericClientAsyncResponseReader> reader;
    std::size_t index = 0;
};

std::unique_ptr<PendingFetch> startRecordedFetch(grpc::GenericStub& stub, grpc::CompletionQueue& cq, const sim::RecordedAnswer& a,
                                         const std::string& token, std::size_t index)
{
    auto call = std::make_unique<PendingFetch>();
    call->index = index;
    if (!token.empty())
        call->context.AddMetadata("bearer", token);
    call->context.AddMetadata("grpc-accept-encoding", "gzip");
    grpc::Slice slice(a.request);
    grpc::ByteBuffer request(&slice, 1);
    call->reader = stub.PrepareUnaryCall(&call->context, a.method, request, &cq);
    call->reader->StartCall();
    // The tag is the object's own address. It stays valid while the unique_ptr moves into and
    // within the deque, since only the pointer moves.
    call->reader->Finish(&call->answer, &call->status, call.get());
    return call;
}

bool recordedBytesOf(const grpc::ByteBuffer& buffer, std::string* out)
{
    std::vector<grpc::Slice> slices;
    if (!buffer.Dump(&slices).ok())
        return false;
    out->clear();
    out->reserve(buffer.Length());
    for (const auto& s : slices)
        out->append(reinterpret_cast<const char*>(s.begin()), s.size());
    return true;
}

// Runs the calls in order with at most `parallel` of them in flight; each answer goes to
// onAnswer(index, buffer). False (and why) when a call fails.
template <class OnAnswer>
bool fetchInOrder(grpc::GenericStub& stub, const std::vector<sim::RecordedAnswer>& answers, std::size_t from, std::size_t to,
                  int parallel, const std::string& token, OnAnswer onAnswer, std::string* why)
{
    // Calls start in index order but may finish in another, hence the index given to onAnswer.
    // With from 1, to 5 and parallel 3, calls 1, 2 and 3 start at once and 4 starts when one of
    // them ends. An empty range starts nothing and returns true.
    grpc::CompletionQueue cq;
    std::deque<std::unique_ptr<PendingFetch>> inFlight;
    std::size_t next = from;
    bool ok = true;
    auto startMore = [&]() {
        // Once ok is false nothing new starts, but the loop below goes on until the calls in
        // flight have ended, as their buffers are still in use.
        while (ok && next < to && static_cast<int>(inFlight.size()) < parallel) {
            inFlight.push_back(startRecordedFetch(stub, cq, answers[next], token, next));
            ++next;
        }
    };
    startMore();
    while (!inFlight.empty()) {
        void* tag = nullptr;
        bool done = false;
        if (!cq.Next(&tag, &done))
            break;
        auto it = std::find_if(inFlight.begin(), inFlight.end(), [tag](const auto& c) { return c.get() == tag; });
        if (it == inFlight.end())
            continue;
        std::unique_ptr<PendingFetch> call = std::move(*it);
        inFlight.erase(it);
        if (!call->status.ok()) {
            // Only the first failure is reported; later ones, and answers arriving after it, are
            // dropped.
            if (ok)
                *why = answers[call->index].method + " failed: " + call->status.error_message();
            ok = false;
        } else if (ok) {
            ok = onAnswer(call->index, call->answer);
            if (!ok)
                *why = "cannot read the answer of " + answers[call->index].method;
        }
        startMore();
    }
    // A completion queue must be shut down and drained before it is destroyed; Next returns false
    // once it is empty.
    cq.Shutdown();
    void* tag = nullptr;
    bool done = false;
    while (cq.Next(&tag, &done)) {
    }
    return ok;
}

} // namespace

bool recordStartup(int pointsOfSale, const std::string& certDir, StartupRecording* out, std::string* error)
{
    // Answers are appended and byte totals added to, so out should be a fresh recording.
    out->pointsOfSale = pointsOfSale;
    sim::SimOptions o;
    o.large = pointsOfSale;
    o.images = false; // the start-up load fetches no image
    o.recordCalls = true;
    o.certDir = certDir;
    o.tokenLifetimeSeconds = 24 * 3600; // the recorded sign-in stays valid for every run
    auto server = std::make_unique<sim::SimServer>(o);
    if (!server->start(error)) {
        *error = "cannot start the stand-in backend: " + *error;
        return false;
    }
    for (const auto& l : sim::demoLogins())
        if (l.role == "admin")
            out->login = l;

    // One start-up as the client does it, to learn the calls it makes.
    client::reset({server->port(), server->caFile()});
    // Leaves only the calls made from the sign-in on in the list read below.
    server->clearCalls();
    if (!client::signIn(out->login, error) || !client::loadAll(error))
        return false;
    // Read before the client is reset below, while it still reflects this load.
    out->cacheCounts = client::cacheCounts();
    // The list is taken before recording is switched off and before the second pass sends the same
    // calls again.
    const auto calls = server->calls();
    server->controls().setRecording(false);
    client::reset({server->port(), server->caFile()});

    // The same calls again through a generic stub, keeping the requests and answers.
    for (const auto& call : calls) {
        if (call.statusCode != 0) {
            *error = call.method + " failed during the start-up load: " + call.statusMessage;
            return false;
        }
        if (!call.request) {
            *error = "no request recorded for " + call.method;
            return false;
        }
        sim::RecordedAnswer a;
        a.method = call.method;
        a.request = call.request->SerializeAsString();
        const auto* prototype = answerPrototype(call.method);
        if (!prototype) {
            *error = "no answer type known for " + call.method;
            return false;
        }
        out->answers.push_back(std::move(a));
        out->prototypes.push_back(prototype);
    }
    // Three is the least that gives fetchAllMs a first call, a middle part and a last call.
    if (out->answers.size() < 3 || out->answers.front().method != kSignInMethod ||
        out->answers.back().method != kLastLoadMethod) {
        *error = "the start-up no longer begins with the sign-in and ends with the one-day overrides";
        return false;
    }
    grpc::GenericStub stub(recordingChannel(server->address(), server->caPem()));
    const std::string token = server->tokenFor(1);
    // Writes into the entry the request came from; answers must not grow during the fetch.
    auto keep = [out](std::size_t index, const grpc::ByteBuffer& buffer) {
        return recordedBytesOf(buffer, &out->answers[index].answer);
    };
    if (!fetchInOrder(stub, out->answers, 0, out->answers.size(), 1, token, keep, error))
        return false;
    // The server is gone before the parsing below, which needs only the stored bytes.
    server->stop();
    server.reset();

    std::vector<std::string> methods;
    for (std::size_t i = 0; i < out->answers.size(); ++i) {
        const auto& a = out->answers[i];
        out->answerBytes += a.answer.size();
        // A method called several times with different requests counts once here, though each call
        // keeps its own answer.
        if (std::find(methods.begin(), methods.end(), a.method) == methods.end())
            methods.push_back(a.method);
        std::unique_ptr<google::protobuf::Message> m(out->prototypes[i]->New());
        if (!m->ParseFromString(a.answer)) {
            *error = "the recorded answer of " + a.method + " does not parse";
            return false;
        }
        out->parsedBytes += m->SpaceUsedLong();
    }
    out->distinctMethods = methods.size();
    return true;
}

std::optional<double> parseAllMs(const StartupRecording& recording)
{
    std::vector<std::unique_ptr<google::protobuf::Message>> parsed;
    parsed.reserve(recording.answers.size());
    const auto start = RecordingClock::now();
    for (std::size_t i = 0; i < recording.answers.size(); ++i) {
        std::unique_ptr<google::protobuf::Message> m(recording.prototypes[i]->New());
        if (!m->ParseFromString(recording.answers[i].answer))
            return std::nullopt;
        // Kept until the clock has been read, so that freeing the messages is not timed.
        parsed.push_back(std::move(m));
    }
    const double ms = recordingMsSince(start);
    benchmark::DoNotOptimize(parsed.data());
    return ms;
}

std::optional<std::size_t> parsedHeapBytes(const StartupRecording& recording)
{
    std::vector<std::unique_ptr<google::protobuf::Message>> parsed;
    // Reserved before the first reading, so the vector's own storage is not counted as message
    // memory.
    parsed.reserve(recording.answers.size());
    trimHeap();
    const std::size_t before = heapInUseBytes();
    for (std::size_t i = 0; i < recording.answers.size(); ++i) {
        std::unique_ptr<google::protobuf::Message> m(recording.prototypes[i]->New());
        if (!m->ParseFromString(recording.answers[i].answer))
            return std::nullopt;
        parsed.push_back(std::move(m));
    }
    const std::size_t after = heapInUseBytes();
    // The sizes are unsigned: if the heap shrank, say from 10 to 8, the difference would wrap to a
    // huge number, so 0 is given.
    return after > before ? after - before : 0;
}

std::optional<double> fetchAllMs(const StartupRecording& recording, const std::string& address, const std::string& caPem,
                                 std::string* why)
{
    const auto& answers = recording.answers;
    // The clock starts before the channel exists, so connecting and the TLS handshake count
    // towards the result.
    const auto start = RecordingClock::now();
    grpc::GenericStub stub(recordingChannel(address, caPem));
    auto received = [](std::size_t, const grpc::ByteBuffer& buffer) {
        benchmark::DoNotOptimize(buffer.Length());
        return true;
    };
    // Needs a non-empty recording, as size() - 1 would wrap at zero. With 5 answers the ranges are
    // 0, then 1 to 3, then 4; each starts only when the one before has fully succeeded.
    const std::size_t last = answers.size() - 1;
    if (!fetchInOrder(stub, answers, 0, 1, 1, {}, received, why) ||
        !fetchInOrder(stub, answers, 1, last, Ridozudo::kParallelLoads, {}, received, why) ||
        !fetchInOrder(stub, answers, last, answers.size(), 1, {}, received, why))
        return std::nullopt;
    return recordingMsSince(start);
}

} // namespace olp::bench
