#include "clients/GrpcCall.h"
#include "clients/GrpcAnswerParsers.h"

#include <algorithm>
#include <atomic>
#include <string>
#include <utility>
#include <vector>

#include <google/protobuf/message.h>
#include <grpcpp/channel.h>
#include <grpcpp/client_context.h>
#include <grpcpp/generic/generic_stub.h>
#include <grpcpp/impl/codegen/proto_utils.h>
#include <grpcpp/support/byte_buffer.h>
#include <grpcpp/support/status.h>

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>
#include <QThreadPool>

#include "clients/AnswerPieces.h"
#include "clients/ZizidGrpcChannel.h"

namespace olp {

GrpcError toGrpcError(const grpc::Status& status)
{
    return GrpcError(static_cast<int>(status.error_code()), QString::fromStdString(status.error_message()),
                     QString::fromStdString(status.error_details()));
}

namespace {

// Answers this large or larger are parsed on a parsing thread; smaller ones at once.
constexpr std::size_t kParseAwayFromChannelBytes = 64 * 1024;
// Answers of two pieces of this size or more are parsed in pieces, on several parsing
// threads at once (a start-up's product list alone would keep one thread busy for longer
// than the rest of the start-up's answers together).
constexpr std::size_t kAnswerPieceBytes = 512 * 1024;

// The threads that parse large answers. The channel's own thread that receives an answer
// would otherwise parse it before reading the next one, so that a large answer held up
// every other answer of the start-up load behind it.
QThreadPool& grpcCallAnswerParsers()
{
    static QThreadPool* pool = [] {
        auto* p = new QThreadPool(); // lives for the process, as the channel does
        p->setMaxThreadCount(std::max(2, QThread::idealThreadCount()));
        return p;
    }();
    return *pool;
}

// One call in flight: what it sends, what it reads, and the bytes in between, kept until
// the outcome has reached the user-interface thread.
struct GrpcUnaryCall {
    std::shared_ptr<grpc::Channel> channel; // kept open until the call is over
    grpc::ClientContext context;
    std::shared_ptr<const google::protobuf::Message> request;
    MessagePtr response;
    grpc::ByteBuffer requestBytes;
    grpc::ByteBuffer answerBytes;
    rx::Promise<MessagePtr> promise;
};

// The failure of an answer that does not parse (the callback API would report the call's
// own status and hand over a half-read response).
grpc::Status grpcCallUnreadable()
{
    return grpc::Status(grpc::StatusCode::INTERNAL, "The answer of the backend could not be read.");
}

// The answer parsed into the response: an answer without a message leaves the response
// empty, as a generated stub does; one that does not parse is an INTERNAL failure.
grpc::Status grpcCallParseAnswer(GrpcUnaryCall& call)
{
    if (!call.answerBytes.Valid())
        return grpc::Status::OK;
    const grpc::Status parsed =
        grpc::GenericDeserialize<grpc::ProtoBufferReader, google::protobuf::Message>(&call.answerBytes, call.response.get());
    if (!parsed.ok())
        return grpcCallUnreadable();
    return parsed;
}

// Calls started whose outcome has not yet been handed to their callers.
std::atomic<std::size_t>& grpcCallsOnTheirWay()
{
    static std::atomic<std::size_t> count{0};
    return count;
}

// Off the user-interface thread: hands the outcome over to it.
void grpcCallFinish(std::shared_ptr<GrpcUnaryCall> call, grpc::Status status)
{
    auto* app = QCoreApplication::instance();
    if (!app) {
        grpcCallsOnTheirWay().fetch_sub(1, std::memory_order_acq_rel);
        return;
    }
    QMetaObject::invokeMethod(
        app,
        [call = std::move(call), status = std::move(status)]() {
            if (status.ok())
                call->promise.resolve(call->response);
            else
                call->promise.reject(std::make_exception_ptr(toGrpcError(status)));
            grpcCallsOnTheirWay().fetch_sub(1, std::memory_order_acq_rel);
        },
        Qt::QueuedConnection);
}

// One large answer parsed in pieces: its bytes as the channel received them, where they
// are cut, and the pieces after the first (which is parsed into the response itself).
struct GrpcAnswerPieces {
    std::vector<grpc::Slice> slices;
    AnswerChunks chunks;
    std::vector<std::pair<std::size_t, std::size_t>> ranges;
    std::vector<std::unique_ptr<google::protobuf::Message>> parsed;
    std::vector<char> ok; // each written by the thread of its piece only
    std::atomic<std::size_t> left{0};
};

// On a parsing thread: parses one piece; the thread that parses the last one joins them
// in order and hands the outcome over.
void grpcCallParsePiece(const std::shared_ptr<GrpcUnaryCall>& call, const std::shared_ptr<GrpcAnswerPieces>& pieces, std::size_t i)
{
    google::protobuf::Message& into = i == 0 ? *call->response : *pieces->parsed[i];
    const auto [begin, end] = pieces->ranges[i];
    AnswerPieceStream stream(pieces->chunks, begin, end);
    pieces->ok[i] = into.ParsePartialFromZeroCopyStream(&stream) ? 1 : 0;
    if (pieces->left.fetch_sub(1, std::memory_order_acq_rel) != 1)
        return;
    const bool allParsed = std::all_of(pieces->ok.begin(), pieces->ok.end(), [](char ok) { return ok != 0; });
    if (allParsed)
        for (std::size_t piece = 1; piece < pieces->parsed.size(); ++piece) {
            joinAnswerPiece(*pieces->parsed[piece], *call->response);
            pieces->parsed[piece].reset();
        }
    grpcCallFinish(call, allParsed && call->response->IsInitialized() ? grpc::Status::OK : grpcCallUnreadable());
}

// On a parsing thread: a large answer, in pieces when it can be cut, else whole.
void grpcCallParseLarge(std::shared_ptr<GrpcUnaryCall> call)
{
    auto pieces = std::make_shared<GrpcAnswerPieces>();
    if (!call->answerBytes.Dump(&pieces->slices).ok()) {
        grpcCallFinish(std::move(call), grpcCallUnreadable());
        return;
    }
    call->answerBytes.Clear(); // the slices keep the bytes
    pieces->chunks.reserve(pieces->slices.size());
    for (const auto& slice : pieces->slices)
        pieces->chunks.emplace_back(reinterpret_cast<const char*>(slice.begin()), slice.size());

    auto& parsers = grpcCallAnswerParsers();
    pieces->ranges = answerPieceRanges(pieces->chunks, kAnswerPieceBytes, static_cast<std::size_t>(parsers.maxThreadCount()));
    const std::size_t count = pieces->ranges.size();
    pieces->parsed.resize(count);
    for (std::size_t i = 1; i < count; ++i)
        pieces->parsed[i].reset(call->response->New());
    pieces->ok.assign(count, 0);
    pieces->left.store(count, std::memory_order_release);
    for (std::size_t i = 1; i < count; ++i)
        parsers.start([call, pieces, i]() { grpcCallParsePiece(call, pieces, i); });
    grpcCallParsePiece(call, pieces, 0);
}

GrpcDeadlines& grpcCallDeadlineSlot()
{
    static GrpcDeadlines deadlines;
    return deadlines;
}

} // namespace

bool isWriteMethod(std::string_view method)
{
    // MergeCandidates reads; MergeProducts writes. Generate makes a report or pick orders.
    static constexpr std::string_view writes[] = {"Upsert", "Archive", "Update", "Delete", "Push", "Send", "Sync",
                                                  "Generate", "Ration", "Assign", "Replace", "MergeProducts", "Global",
                                                  "ProductPriceChange", "Remove", "Save", "Set", "Create", "Complete",
                                                  "Void", "Recalculate"};
    for (std::string_view prefix : writes)
        if (method.substr(0, prefix.size()) == prefix)
            return true;
    return false;
}

const GrpcDeadlines& grpcDeadlines()
{
    return grpcCallDeadlineSlot();
}

void setGrpcDeadlinesForTests(GrpcDeadlines deadlines)
{
    grpcCallDeadlineSlot() = deadlines;
}

std::size_t grpcCallsInFlight()
{
    return grpcCallsOnTheirWay().load(std::memory_order_acquire);
}

void finishGrpcAnswerParsers()
{
    grpcCallAnswerParsers().waitForDone();
}

rx::Future<MessagePtr> grpcCallMessage(const char* service, const char* method, std::shared_ptr<const google::protobuf::Message> request,
                                       MessagePtr response, const CallMetadata& metadata)
{
    grpcCallsOnTheirWay().fetch_add(1, std::memory_order_acq_rel);
    auto call = std::make_shared<GrpcUnaryCall>();
    call->request = std::move(request);
    call->response = std::move(response);
    for (const auto& [key, value] : metadata)
        call->context.AddMetadata(key, value);
    const auto& deadlines = grpcDeadlines();
    call->context.set_deadline(std::chrono::system_clock::now() + (isWriteMethod(method) ? deadlines.write : deadlines.read));
    auto future = call->promise.future();

    bool ownBuffer = false;
    const grpc::Status serialized =
        grpc::GenericSerialize<grpc::ProtoBufferWriter, google::protobuf::Message>(*call->request, &call->requestBytes, &ownBuffer);
    if (!serialized.ok()) {
        grpcCallFinish(std::move(call), serialized);
        return future;
    }

    const std::string path = std::string("/") + service + "/" + method;
    call->channel = ZizidGrpcChannel::channel();
    grpc::GenericStub stub(call->channel);
    stub.UnaryCall(&call->context, path, grpc::StubOptions(), &call->requestBytes, &call->answerBytes,
                   [call](grpc::Status status) mutable {
                       // On a gRPC thread.
                       if (!status.ok()) {
                           grpcCallFinish(std::move(call), std::move(status));
                           return;
                       }
                       if (call->answerBytes.Length() < kParseAwayFromChannelBytes) {
                           grpc::Status parsed = grpcCallParseAnswer(*call);
                           grpcCallFinish(std::move(call), std::move(parsed));
                           return;
                       }
                       if (call->answerBytes.Length() < 2 * kAnswerPieceBytes) {
                           grpcCallAnswerParsers().start([call = std::move(call)]() mutable {
                               grpc::Status parsed = grpcCallParseAnswer(*call);
                               grpcCallFinish(std::move(call), std::move(parsed));
                           });
                           return;
                       }
                       grpcCallAnswerParsers().start([call = std::move(call)]() mutable { grpcCallParseLarge(std::move(call)); });
                   });
    return future;
}

} // namespace olp
