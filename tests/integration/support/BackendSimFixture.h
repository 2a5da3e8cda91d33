#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>

#include <grpcpp/generic/generic_stub.h>
#include <grpcpp/grpcpp.h>

#include "SimServer.h"
#include "integration/support/UnaryCall.h"
#include "core/Base64Url.h"
#include "users.pb.h"

namespace olp::test {

// One stand-in backend for a test suite, reached over its own TLS channel with the calls
// built by hand (no client code in between).
class BackendSimFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        sim::SimOptions o;
        o.restorable = true;
        o.tokenLifetimeSeconds = 600;
        server_ = new sim::SimServer(o);
        std::string error;
        ASSERT_TRUE(server_->start(&error)) << error;
    }
    static void TearDownTestSuite()
    {
        channel_.reset();
        adminToken_.clear();
        delete server_;
        server_ = nullptr;
    }
    void SetUp() override
    {
        // Each test starts from the account as the server started with it, whatever the
        // tests before it wrote.
        server().restoreStart();
        server().clearControls();
        server().clearCalls();
    }

    static sim::SimServer& server() { return *server_; }
    // The suite's channel to its server.
    static std::shared_ptr<grpc::Channel> channel()
    {
        if (!channel_) {
            grpc::SslCredentialsOptions ssl;
            ssl.pem_root_certs = server_->caPem();
            grpc::ChannelArguments args;
            args.SetMaxReceiveMessageSize(-1);
            channel_ = grpc::CreateCustomChannel(server_->address(), grpc::SslCredentials(ssl), args);
        }
        return channel_;
    }

    static const sim::DemoLogin& login(const std::string& role)
    {
        for (const auto& l : sim::demoLogins())
            if (l.role == role)
                return l;
        return sim::demoLogins().front();
    }

    static grpc::Status signIn(const std::string& code, const std::string& email, const std::string& password,
        users::GetAuthTokenResponse* out)
    {
        grpc::ClientContext ctx;
        users::GetAuthTokenRequest req;
        req.set_account_code(code);
        req.set_email(email);
        req.set_password(password);
        req.set_push_token("");
        return unaryCall(channel(), "/users.UsersService/GetAuthToken", &ctx, req, out);
    }

    // A token of the admin, signed in once per suite.
    static std::string adminToken()
    {
        if (adminToken_.empty()) {
            users::GetAuthTokenResponse out;
            const auto& l = login("admin");
            EXPECT_TRUE(signIn(l.accountCode, l.email, l.password, &out).ok());
            adminToken_ = out.token();
        }
        return adminToken_;
    }

    // The metadata that the application sends with every call.
    static void session(grpc::ClientContext* ctx, const std::string& token)
    {
        ctx->AddMetadata("bearer", token);
        ctx->AddMetadata("grpc-accept-encoding", "gzip");
    }

    // One call by path, the request and answer as bytes, as the sweep makes them.
    static grpc::Status rawCall(const std::string& path, const std::string& requestBytes, std::string* answer,
        const std::string& token)
    {
        grpc::GenericStub stub(channel());
        grpc::ClientContext ctx;
        if (!token.empty())
            session(&ctx, token);
        grpc::CompletionQueue cq;
        grpc::Slice slice(requestBytes);
        grpc::ByteBuffer in(&slice, 1), out;
        auto reader = stub.PrepareUnaryCall(&ctx, path, in, &cq);
        reader->StartCall();
        grpc::Status status;
        reader->Finish(&out, &status, reinterpret_cast<void*>(1));
        void* tag = nullptr;
        bool ok = false;
        cq.Next(&tag, &ok);
        std::vector<grpc::Slice> slices;
        if (status.ok() && out.Dump(&slices).ok() && answer)
            for (const auto& s : slices)
                answer->append(reinterpret_cast<const char*>(s.begin()), s.size());
        return status;
    }

    static QJsonObject payloadOf(const std::string& token)
    {
        const QList<QByteArray> parts = QByteArray::fromStdString(token).split('.');
        if (parts.size() != 3)
            return {};
        auto bytes = base64UrlDecode(parts[1]);
        return bytes ? QJsonDocument::fromJson(*bytes).object() : QJsonObject();
    }

    static inline sim::SimServer* server_ = nullptr;
    static inline std::shared_ptr<grpc::Channel> channel_;
    static inline std::string adminToken_;
};

} // namespace olp::test
