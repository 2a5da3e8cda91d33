#pragma once

#include <future>
#include <memory>
#include <string>

#include <google/protobuf/empty.pb.h>
#include <google/protobuf/message.h>
#include <grpcpp/channel.h>
#include <grpcpp/client_context.h>
#include <grpcpp/generic/generic_stub.h>
#include <grpcpp/impl/codegen/proto_utils.h>

namespace olp::test {

// A blocking unary call of the method at `path` ("/users.UsersService/GetAuthToken"), as a
// generated stub would make it, through the generic stub.
inline grpc::Status unaryCall(const std::shared_ptr<grpc::Channel>& channel, const std::string& path, grpc::ClientContext* context,
                              const google::protobuf::Message& request, google::protobuf::Message* response)
{
    grpc::TemplatedGenericStub<google::protobuf::Message, google::protobuf::Message> stub(channel);
    std::promise<grpc::Status> done;
    stub.UnaryCall(context, path, grpc::StubOptions(), &request, response, [&done](grpc::Status status) { done.set_value(status); });
    return done.get_future().get();
}

// The same with an empty request.
inline grpc::Status unaryCall(const std::shared_ptr<grpc::Channel>& channel, const std::string& path, grpc::ClientContext* context,
                              google::protobuf::Message* response)
{
    return unaryCall(channel, path, context, google::protobuf::Empty(), response);
}

} // namespace olp::test
