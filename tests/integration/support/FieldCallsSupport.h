#pragma once

#include <memory>
#include <string>
#include <vector>

#include <QRegularExpression>
#include <QStringList>

#include "integration/support/ClientFixture.h"
#include "utils/Logger.h"

namespace olp::test {

// A signed-in client with what a call leaves behind recorded: the upload flag values, the
// error-stream texts and the application log (emptied for every test).
class FieldCallsFixture : public ClientFixture {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ClientFixture::SetUp());
        logger().resetForTests();
        ASSERT_NO_FATAL_FAILURE(signIn("admin"));
        server().clearCalls();
        auto& r = Ridozudo::instance();
        watch_ += r.isUploading().listen([this](bool up) { flags.push_back(up); });
        watch_ += r.uploadingError().listen([this](const QString& text) {
            errors << text;
            logAtPush << logger().getLog();
        });
    }

    void TearDown() override
    {
        watch_.clear();
        ClientFixture::TearDown();
    }

    // The request of the latest call of the method, as the backend parsed it.
    template <class Req>
    Req lastRequest(const std::string& method) const
    {
        const auto calls = callsOf(method);
        if (calls.empty()) {
            ADD_FAILURE() << "no call of " << method;
            return Req();
        }
        const auto* request = dynamic_cast<const Req*>(calls.back().request.get());
        if (!request) {
            ADD_FAILURE() << "the request of " << method << " is no " << Req().GetTypeName();
            return Req();
        }
        return *request;
    }

    // Whether the log holds the line prefix + seconds ("0.012") + suffix.
    static bool logHasTimed(const QString& prefix, const QString& suffix = QStringLiteral("s"))
    {
        const QRegularExpression line(QRegularExpression::escape(prefix) + QStringLiteral(R"(\d+\.\d+)") +
                                      QRegularExpression::escape(suffix) + QStringLiteral("(\n|$)"));
        return line.match(logger().getLog()).hasMatch();
    }
    static bool logHas(const QString& text) { return logger().getLog().contains(text); }

    // The gRPC error text of a failure the backend was told to give.
    static QString errorText(grpc::StatusCode code, const QString& message)
    {
        return GrpcError(static_cast<int>(code), message).toString();
    }

    // Lets answers and late events arrive: every call on its way answered and its answer
    // handed over (see ClientFixture::settle).
    static void settle() { ASSERT_TRUE(ClientFixture::settle()) << "calls still on their way"; }

    std::vector<bool> flags;
    QStringList errors;
    // The log as it was when each error-stream text arrived.
    QStringList logAtPush;

private:
    rx::SubscriptionBag watch_;
};

} // namespace olp::test
