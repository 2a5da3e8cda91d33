#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "clients/GrpcError.h"
#include "core/rx/Future.h"

namespace google::protobuf {
class Message;
}
namespace grpc {
class ClientContext;
class Status;
} // namespace grpc

namespace olp {

// Metadata pairs of one call ("bearer" and "grpc-accept-encoding" for session calls).
using CallMetadata = std::vector<std::pair<std::string, std::string>>;

// One unary method of a generated service: the service's full name and the method's name,
// with the request and response types as the generated stub declares them.
template <class Service, class Req, class Resp>
struct Rpc {
    using Request = Req;
    using Response = Resp;

    const char* service;
    const char* method;
};

template <class Service, class Req, class Resp>
Rpc<Service, Req, Resp> makeRpc(grpc::Status (Service::Stub::*)(grpc::ClientContext*, const Req&, Resp*), const char* method)
{
    return Rpc<Service, Req, Resp>{Service::service_full_name(), method};
}

// OLP_RPC(products::ProductsService, ListProducts): the method, its types read off the
// generated stub's declaration (the stub itself is never used).
#define OLP_RPC(Service, Method) ::olp::makeRpc<Service>(decltype(&Service::Stub::Method){}, #Method)

// Converts a failed status into the error the callers see.
GrpcError toGrpcError(const grpc::Status& status);

// The answer of a call before its type is restored.
using MessagePtr = std::shared_ptr<google::protobuf::Message>;

// Whether the method changes what the backend holds (by its name: Upsert…, Archive…, Push…)
// rather than reads it.
bool isWriteMethod(std::string_view method);

// How long a call may take before it ends as DEADLINE_EXCEEDED: a read a half-minute, a
// write (and a report's generation) a minute. A backend that stopped answering, or a path
// that dropped without a reset, thus never keeps a call waiting for ever.
struct GrpcDeadlines {
    std::chrono::milliseconds read{30000};
    std::chrono::milliseconds write{60000};
};
const GrpcDeadlines& grpcDeadlines();
// Tests: shorter deadlines (the defaults again with GrpcDeadlines{}).
void setGrpcDeadlinesForTests(GrpcDeadlines deadlines);

// Calls started whose outcome has not yet reached the user-interface thread (answers on
// their way or being parsed, calls still waiting for their answer): tests wait for it to
// come to what they hold back before they say nothing more happens.
std::size_t grpcCallsInFlight();

// Runs one unary call of "/<service>/<method>" on the shared channel with the given metadata
// and the method's deadline, reading the answer into `response`. The future completes on the
// user-interface thread with the response, or fails with a GrpcError.
rx::Future<MessagePtr> grpcCallMessage(const char* service, const char* method, std::shared_ptr<const google::protobuf::Message> request,
                                       MessagePtr response, const CallMetadata& metadata);

// The typed form: the request and a fresh response of the method's own types.
template <class Service, class Req, class Resp>
std::pair<std::shared_ptr<const google::protobuf::Message>, MessagePtr> callMessages(const Rpc<Service, Req, Resp>&, Req request)
{
    return {std::make_shared<const Req>(std::move(request)), std::make_shared<Resp>()};
}

template <class Service, class Req, class Resp>
rx::Future<std::shared_ptr<Resp>> grpcCall(const Rpc<Service, Req, Resp>& rpc, Req request, const CallMetadata& metadata)
{
    auto [req, resp] = callMessages(rpc, std::move(request));
    return grpcCallMessage(rpc.service, rpc.method, std::move(req), std::move(resp), metadata)
        .map([](const MessagePtr& m) { return std::static_pointer_cast<Resp>(m); });
}

} // namespace olp
