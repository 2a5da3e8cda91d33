#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QThread>

#include "SimServer.h"
#include "clients/DeploymentSettings.h"
#include "clients/Ridozudo.h"
#include "clients/VevazizArar.h"
#include "clients/ZizidGrpcChannel.h"
#include "proto/ProtoText.h"
#include "support/TestPlatform.h"
#include "utils/Logger.h"

namespace olp::test {

// Runs the event loop until the condition holds (true) or the time is up (false).
inline bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 10000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

// The value of a future, waiting on the event loop for it.
template <class T>
T await(const rx::Future<T>& future, int timeoutMs = 10000)
{
    EXPECT_TRUE(waitUntil([&] { return future.isReady(); }, timeoutMs)) << "the future did not complete";
    return future.value();
}

// One stand-in backend for a test suite, and a fresh client (caches, session, channel) for
// every test, pointed at it through the deployment settings like the application.
class ClientFixture : public ::testing::Test {
protected:
    static sim::SimServer& server() { return *server_; }

    // Waits for held calls while the event loop runs: a held call is often started by an answer
    // that still has to reach this thread.
    static bool waitForHeld(std::size_t count, const std::string& method, int timeoutMs = 5000)
    {
        return waitUntil([&] { return server().heldCalls(method).size() >= count; }, timeoutMs);
    }

    static void SetUpTestSuite()
    {
        sim::SimOptions o;
        o.tokenLifetimeSeconds = 3600;
        server_ = new sim::SimServer(o);
        std::string error;
        ASSERT_TRUE(server_->start(&error)) << error;
    }
    static void TearDownTestSuite()
    {
        delete server_;
        server_ = nullptr;
    }

    void SetUp() override
    {
        scope_ = std::make_unique<TestPlatformScope>(TargetPlatform::Linux);
        scope_->clock->set(QDateTime::currentDateTime());
        auto& settings = DeploymentSettings::current();
        settings.host = QStringLiteral("localhost");
        settings.port = server().port();
        settings.rootCertificatesFile = QString::fromStdString(server().caFile());
        settings.uploadBaseUrl = QString::fromStdString(server().httpsBaseUrl());
        settings.imageStorageBaseUrl = QString::fromStdString(server().imageStorageUrl());
        ZizidGrpcChannel::resetForTests();
        Ridozudo::instance().resetForTests();
        VevazizArar::instance().resetForTests();
        server().clearControls();
        server().clearCalls();
        // The run's own test: every sign-in fails as where the backend's name does not resolve.
        if (qEnvironmentVariableIsSet("OLP_TEST_SIGN_IN_FAILS"))
            server().failMethod("/users.UsersService/GetAuthToken", grpc::StatusCode::UNAVAILABLE,
                "DNS resolution failed for localhost");
    }

    void TearDown() override
    {
        server().clearControls();
        Ridozudo::instance().resetForTests();
        VevazizArar::instance().resetForTests();
        // Let answers still on their way arrive and be dropped before the next test.
        waitUntil([] { return false; }, 50);
        scope_.reset();
    }

    // Signs in with a demo login of the given role; the session user. A failed sign-in is a
    // fatal failure of the test: a fixture's SetUp stops with ASSERT_NO_FATAL_FAILURE, so
    // that no test runs on without its session.
    RedizavUser signIn(const std::string& role = "admin")
    {
        RedizavUser signedIn;
        [&] {
            for (const auto& login : sim::demoLogins()) {
                if (login.role != role)
                    continue;
                auto user = await(VevazizArar::instance().signInWithEmailAndPassword(
                    QString::fromStdString(login.accountCode), QString::fromStdString(login.email),
                    QString::fromStdString(login.password), QString()));
                const auto& failure = VevazizArar::instance().lastFailure();
                ASSERT_TRUE(user.has_value()) << "sign-in failed for " << role << ": "
                                              << (failure ? failure->message.toStdString() : std::string("no answer"));
                signedIn = *user;
                return;
            }
            FAIL() << "no demo login with the role " << role;
        }();
        return signedIn;
    }

    std::vector<sim::CallRecord> callsOf(const std::string& method) const
    {
        std::vector<sim::CallRecord> out;
        for (const auto& c : server().calls())
            if (c.method == method)
                out.push_back(c);
        return out;
    }

    std::unique_ptr<TestPlatformScope> scope_;

private:
    static inline sim::SimServer* server_ = nullptr;
};

// The text form of the status a backend package gives a successful write (200, "OK").
template <class Status>
QString okStatusOf()
{
    Status status;
    status.set_code(200);
    status.set_msg("OK");
    return proto::debugText(status);
}

// What `run` prints to the console, with the console on while it runs.
inline QString consoleOf(const std::function<void()>& run)
{
    setConsoleEnabled(true);
    testing::internal::CaptureStdout();
    run();
    const std::string out = testing::internal::GetCapturedStdout();
    setConsoleEnabled(false);
    return QString::fromStdString(out);
}

} // namespace olp::test
