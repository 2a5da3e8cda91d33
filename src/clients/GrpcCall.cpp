#include "clients/GrpcCall.h"

#include <google/protobuf/message.h>
#include <grpcpp/channel.h>
#include <grpcpp/client_context.h>
#include <grpcpp/generic/generic_stub.h>
#include <grpcpp/impl/codegen/proto_utils.h>
#include <grpcpp/support/status.h>

#include <QCoreApplication>
#include <QMetaObject>

#include "clients/ZizidGrpcChannel.h"

namespace olp {

GrpcError toGrpcError(const grpc::Status& status)
{
    return GrpcError(static_cast<int>(status.error_code()), QString::fromStdString(status.error_message()),
                     QString::fromStdString(status.error_details()));
}

rx::Future<MessagePtr> grpcCallMessage(const char* service, const char* method, std::shared_ptr<const google::protobuf::Message> request,
                                       MessagePtr response, const CallMetadata& metadata)
{
    using Stub = grpc::TemplatedGenericStub<google::protobuf::Message, google::protobuf::Message>;
    struct Call {
        grpc::ClientContext context;
        std::shared_ptr<const google::protobuf::Message> request;
        MessagePtr response;
        std::unique_ptr<Stub> stub;
    };
    auto call = std::make_shared<Call>();
    call->request = std::move(request);
    call->response = std::move(response);
    for (const auto& [key, value] : metadata)
        call->context.AddMetadata(key, value);
    call->stub = std::make_unique<Stub>(ZizidGrpcChannel::channel());

    rx::Promise<MessagePtr> promise;
    const std::string path = std::string("/") + service + "/" + method;
    call->stub->UnaryCall(&call->context, path, grpc::StubOptions(), call->request.get(), call->response.get(),
                          [call, promise](grpc::Status status) mutable {
                              // On a gRPC thread: hand the outcome to the user-interface thread.
                              auto* app = QCoreApplication::instance();
                              auto finish = [call, promise, status]() {
                                  if (status.ok())
                                      promise.resolve(call->response);
                                  else
                                      promise.reject(std::make_exception_ptr(toGrpcError(status)));
                              };
                              if (app)
                                  QMetaObject::invokeMethod(app, finish, Qt::QueuedConnection);
                          });
    return promise.future();
}

} // namespace olp
