#include "clients/GrpcCall.h"

#include <algorithm>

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
    grpc::ClientContext context;
    std::shared_ptr<const google::protobuf::Message> request;
    MessagePtr response;
    grpc::ByteBuffer requestBytes;
    grpc::ByteBuffer answerBytes;
    rx::Promise<MessagePtr> promise;
};

// The answer parsed into the response: an answer without a message leaves the response
// empty, as a generated stub does; one that does not parse is an INTERNAL failure (the
// callback API would report the call's own status and hand over a half-read response).
grpc::Status grpcCallParseAnswer(GrpcUnaryCall& call)
{
    if (!call.answerBytes.Valid())
        return grpc::Status::OK;
    const grpc::Status parsed =
        grpc::GenericDeserialize<grpc::ProtoBufferReader, google::protobuf::Message>(&call.answerBytes, call.response.get());
    if (!parsed.ok())
        return grpc::Status(grpc::StatusCode::INTERNAL, "The answer of the backend could not be read.");
    return parsed;
}

// Off the user-interface thread: hands the outcome over to it.
void grpcCallFinish(std::shared_ptr<GrpcUnaryCall> call, grpc::Status status)
{
    auto* app = QCoreApplication::instance();
    if (!app)
        return;
    QMetaObject::invokeMethod(
        app,
        [call = std::move(call), status = std::move(status)]() {
            if (status.ok())
                call->promise.resolve(call->response);
            else
                call->promise.reject(std::make_exception_ptr(toGrpcError(status)));
        },
        Qt::QueuedConnection);
}

} // namespace

rx::Future<MessagePtr> grpcCallMessage(const char* service, const char* method, std::shared_ptr<const google::protobuf::Message> request,
                                       MessagePtr response, const CallMetadata& metadata)
{
    auto call = std::make_shared<GrpcUnaryCall>();
    call->request = std::move(request);
    call->response = std::move(response);
    for (const auto& [key, value] : metadata)
        call->context.AddMetadata(key, value);
    auto future = call->promise.future();

    bool ownBuffer = false;
    const grpc::Status serialized =
        grpc::GenericSerialize<grpc::ProtoBufferWriter, google::protobuf::Message>(*call->request, &call->requestBytes, &ownBuffer);
    if (!serialized.ok()) {
        grpcCallFinish(std::move(call), serialized);
        return future;
    }

    const std::string path = std::string("/") + service + "/" + method;
    grpc::GenericStub stub(ZizidGrpcChannel::channel());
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
                       grpcCallAnswerParsers().start([call = std::move(call)]() mutable {
                           grpc::Status parsed = grpcCallParseAnswer(*call);
                           grpcCallFinish(std::move(call), std::move(parsed));
                       });
                   });
    return future;
}

} // namespace olp
