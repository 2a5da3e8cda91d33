#pragma once

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <QTimeZone>

#include "SimServer.h"
#include "clients/DeploymentSettings.h"
#include "clients/GrpcCall.h"
#include "clients/Ridozudo.h"
#include "clients/VevazizArar.h"
#include "clients/ZizidGrpcChannel.h"
#include "proto/ProtoText.h"
#include "support/EventWaits.h"
#include "support/ScopedTimeZone.h"
#include "support/TestPlatform.h"
#include "utils/Logger.h"

namespace olp::test {

// Runs the event loop until nothing is on its way any more: every call the client started
// has had its outcome handed over, but for those the stand-in was told to hold, and the
// events that brought them are processed. What a test then finds is all that will come of
// what it did; it stands in for "wait a while and see that nothing more happened". False:
// still busy at the test's ceiling.
inline bool settle(std::size_t heldCalls = 0)
{
    int quietRounds = 0;
    return waitUntil([&] {
        quietRounds = grpcCallsInFlight() <= heldCalls ? quietRounds + 1 : 0;
        return quietRounds >= 5;
    });
}

// The value of a future, waiting on the event loop for it.
template <class T>
T await(const rx::Future<T>& future, int timeoutMs = 10000)
{
    EXPECT_TRUE(waitUntil([&] { return future.isReady(); }, timeoutMs)) << "the future did not complete";
    return future.value();
}

// A moment a test runs at: the process's local time zone while it runs, and the instant
// that the stand-in's clock starts at and the client's clock shows.
struct TestInstant {
    std::string name;
    QByteArray zone;
    QDateTime at;
};

// One stand-in backend for a test suite, and a fresh client (caches, session, channel) for
// every test, pointed at it through the deployment settings like the application. A test
// that names an instant (instant()) runs in its zone, against a stand-in started at it, with
// the client's clock standing at it; otherwise both clocks show the real time.
class ClientFixture : public ::testing::Test {
protected:
    static sim::SimServer& server() { return *server_; }

    // The client's "now" and its local calendar date: what the application takes as today.
    QDateTime now() const { return scope_->clock->now(); }
    QDate today() const { return now().date(); }
    // The day value (midnight UTC) of the local date so many days from today.
    QDateTime dayValue(int fromToday = 0) const { return QDateTime(today().addDays(fromToday), QTime(0, 0), Qt::UTC); }
    // The instant of the test; none: the real time.
    virtual std::optional<TestInstant> instant() const { return std::nullopt; }

    // Waits for held calls while the event loop runs: a held call is often started by an answer
    // that still has to reach this thread.
    static bool waitForHeld(std::size_t count, const std::string& method, int timeoutMs = 5000)
    {
        return waitUntil([&] { return server().heldCalls(method).size() >= count; }, timeoutMs);
    }

    // settle(), but for the calls the stand-in holds now.
    static bool settle() { return olp::test::settle(server().heldCalls().size()); }
    // drainPast(), but for the calls the stand-in holds now: what a timer armed by the test
    // starts (a debounced reload, a delayed refresh) has run and been answered.
    static bool settlePast(int ms) { return olp::test::drainPast(ms, server().heldCalls().size()); }

    static void SetUpTestSuite()
    {
        ASSERT_NO_FATAL_FAILURE(startServer(std::string(), QDateTime()));
        server_ = servers_.at(std::string()).get();
    }
    static void TearDownTestSuite()
    {
        server_ = nullptr;
        servers_.clear();
    }

    void SetUp() override
    {
        const auto at = instant();
        if (at) {
            zone_ = std::make_unique<ScopedTimeZone>(at->zone.constData());
            // One server per instant and suite, started in the instant's zone: the demo
            // account's days move to the local date of its start.
            if (!servers_.count(at->name)) {
                ASSERT_NO_FATAL_FAILURE(startServer(at->name, at->at));
            }
            server_ = servers_.at(at->name).get();
        } else {
            server_ = servers_.at(std::string()).get();
        }
        scope_ = std::make_unique<TestPlatformScope>(TargetPlatform::Linux);
        scope_->clock->set(at ? at->at.toLocalTime() : QDateTime::currentDateTime());
        auto& settings = DeploymentSettings::current();
        settings.host = QStringLiteral("localhost");
        settings.port = server().port();
        settings.rootCertificatesFile = QString::fromStdString(server().caFile());
        settings.uploadBaseUrl = QString::fromStdString(server().httpsBaseUrl());
        settings.imageStorageBaseUrl = QString::fromStdString(server().imageStorageUrl());
        ZizidGrpcChannel::resetForTests();
        Ridozudo::instance().resetForTests();
        VevazizArar::instance().resetForTests();
        // Each test starts from the account as its server started with it, whatever the
        // tests before it wrote.
        server().restoreStart();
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
        settle();
        scope_.reset();
        zone_.reset();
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
    static void startServer(const std::string& name, const QDateTime& at)
    {
        sim::SimOptions o;
        o.restorable = true;
        o.tokenLifetimeSeconds = 3600;
        o.certDir = certDir().path().toStdString();
        if (at.isValid())
            o.startAt = at.toSecsSinceEpoch();
        auto server = std::make_unique<sim::SimServer>(o);
        std::string error;
        ASSERT_TRUE(server->start(&error)) << error;
        servers_[name] = std::move(server);
    }
    // The certificates of every server of the run (made once).
    static QTemporaryDir& certDir()
    {
        static QTemporaryDir dir;
        return dir;
    }

    std::unique_ptr<ScopedTimeZone> zone_;
    static inline sim::SimServer* server_ = nullptr;
    static inline std::map<std::string, std::unique_ptr<sim::SimServer>> servers_;
};

// A fixture that runs each of its tests at every instant of a table (TEST_P), named by the
// instant; instantiate it with OLP_AT_INSTANTS.
template <class Fixture>
class AtInstants : public Fixture, public ::testing::WithParamInterface<TestInstant> {
protected:
    std::optional<TestInstant> instant() const override
    {
        if (this->GetParam().at.isValid())
            return this->GetParam();
        return std::nullopt;
    }
};

inline void PrintTo(const TestInstant& instant, std::ostream* out)
{
    *out << instant.name;
}

inline std::string instantName(const ::testing::TestParamInfo<TestInstant>& info)
{
    return info.param.name;
}

// The hours where the local and the UTC calendar disagree, west and east of UTC, and the
// real time: a day value taken in the wrong zone shows there as the wrong day.
inline std::vector<TestInstant> dayBoundaryInstants()
{
    std::vector<TestInstant> out{{"RealTime", QByteArray(), QDateTime()}};
    const QDate day(2026, 12, 16);
    for (const char* zone : {"America/Chicago", "Asia/Tokyo"}) {
        const QTimeZone local(zone);
        const std::string place = QString::fromLatin1(zone).section(QLatin1Char('/'), 1).toStdString();
        out.push_back({place + "_2330_Local", zone, QDateTime(day, QTime(23, 30), local)});
        out.push_back({place + "_0030_Local", zone, QDateTime(day, QTime(0, 30), local)});
        out.push_back({place + "_2330_Utc", zone, QDateTime(day, QTime(23, 30), QTimeZone::utc())});
        out.push_back({place + "_0030_Utc", zone, QDateTime(day, QTime(0, 30), QTimeZone::utc())});
    }
    return out;
}

#define OLP_AT_INSTANTS(Suite) \
    INSTANTIATE_TEST_SUITE_P(DayBoundaries, Suite, ::testing::ValuesIn(::olp::test::dayBoundaryInstants()), \
        ::olp::test::instantName)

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
