#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <grpcpp/channel.h>
#include <grpcpp/client_context.h>
#include <grpcpp/support/status.h>

#include <QCoreApplication>
#include <QMetaObject>

#include "clients/GrpcError.h"
#include "clients/ZizidGrpcChannel.h"
#include "core/rx/Future.h"

namespace olp {

// Metadata pairs of one call ("bearer" and "grpc-accept-encoding" for session calls).
using CallMetadata = std::vector<std::pair<std::string, std::string>>;

// One unary method of a generated service: its request and response types and how to
// start it with the callback API.
template <class Service, class Req, class Resp>
struct Rpc {
    using Stub = typename Service::Stub;
    using Request = Req;
    using Response = Resp;
    using Invoke = void (*)(Stub*, grpc::ClientContext*, const Req*, Resp*, std::function<void(grpc::Status)>);

    Invoke invoke;
    const char* method;
};

template <class Service, class Req, class Resp>
Rpc<Service, Req, Resp> makeRpc(grpc::Status (Service::Stub::*)(grpc::ClientContext*, const Req&, Resp*),
                                typename Rpc<Service, std::type_identity_t<Req>, std::type_identity_t<Resp>>::Invoke invoke,
                                const char* method)
{
    return Rpc<Service, Req, Resp>{invoke, method};
}

// OLP_RPC(products::ProductsService, ListProducts): the method, its types taken from the
// generated stub.
#define OLP_RPC(Service, Method)                                                                                   \
    ::olp::makeRpc<Service>(                                                                                        \
        &Service::Stub::Method,                                                                                     \
        [](Service::Stub* stub, ::grpc::ClientContext* context, const auto* request, auto* response,               \
           std::function<void(::grpc::Status)> done) { stub->async()->Method(context, request, response, std::move(done)); }, \
        #Method)

// Converts a failed status into the error the callers see.
GrpcError toGrpcError(const grpc::Status& status);

// Runs one unary call on the shared channel with the given metadata and no deadline. The
// future completes on the user-interface thread with the response, or fails with a GrpcError.
template <class Service, class Req, class Resp>
rx::Future<std::shared_ptr<Resp>> grpcCall(const Rpc<Service, Req, Resp>& rpc, Req request, const CallMetadata& metadata)
{
    struct Call {
        grpc::ClientContext context;
        Req request;
        std::shared_ptr<Resp> response = std::make_shared<Resp>();
        std::unique_ptr<typename Service::Stub> stub;
    };
    auto call = std::make_shared<Call>();
    call->request = std::move(request);
    for (const auto& [key, value] : metadata)
        call->context.AddMetadata(key, value);
    call->stub = Service::NewStub(ZizidGrpcChannel::channel());

    rx::Promise<std::shared_ptr<Resp>> promise;
    rpc.invoke(call->stub.get(), &call->context, &call->request, call->response.get(), [call, promise](grpc::Status status) mutable {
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
