// A backend that stops answering: every call ends by its deadline (a read sooner than a
// write) instead of waiting for as long as the backend is silent.
#include <QElapsedTimer>

#include "clients/GrpcCall.h"
#include "integration/support/ClientFixture.h"
#include "taxes.grpc.pb.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Signs in against the fixture's server with deadlines short enough to wait out, then holds
// answers back and measures when the calls end. SetUp installs the short deadlines and signs in;
// heldCall turns one held call into a failure code and a time; TearDown frees what is still held
// and clears the override. The tests check the time limits first, then the backendUnreachable
// notice that a timed-out or failed call raises and the next answer clears.
class CallDeadlinesTest : public ClientFixture {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ClientFixture::SetUp());
        // The first value is the read deadline, the second the write deadline. They are 800 ms
        // apart so that a measured time can tell which of the two was applied.
        setGrpcDeadlinesForTests({std::chrono::milliseconds(700), std::chrono::milliseconds(1500)});
        ASSERT_NO_FATAL_FAILURE(signIn());
    }
    void TearDown() override
    {
        // Held answers are let go while the server still exists, before the base class tears down.
        // The empty argument drops the short deadlines; left in place they would break the plain
        // test below, which reads 30 s and 60 s in the same process.
        server().releaseAll();
        setGrpcDeadlinesForTests({});
        ClientFixture::TearDown();
    }

    // Runs the call with its answer held; the code it failed with and when, in ms.
    template <class Future>
    std::pair<int, qint64> heldCall(const std::string& method, Future future)
    {
        // Stays -1 when the call is answered or fails with something other than a gRPC error, so
        // no status code can be mistaken for it.
        int code = -1;
        QElapsedTimer timer;
        // The caller made the future before this timer starts, so the time measured can come out
        // slightly under the deadline. The lower bounds in the test allow 100 ms for that.
        timer.start();
        qint64 endedAt = -1;
        future.then([&](const auto&) { endedAt = timer.elapsed(); },
                    [&](const rx::Error& error) {
                        endedAt = timer.elapsed();
                        if (auto g = GrpcError::from(error))
                            code = g->code();
                    });
        // Proves that the request reached the server and is waiting there, so the end measured is
        // that of a silent backend and not of a failed connection.
        EXPECT_TRUE(waitForHeld(1, method));
        EXPECT_TRUE(waitUntil([&] { return endedAt >= 0; }, 10000)) << method << " ended";
        return {code, endedAt};
    }
};

TEST_F(CallDeadlinesTest, AHeldReadEndsByItsDeadlineAndAHeldWriteByItsLongerOne)
{
    const std::string list = "/taxes.TaxesService/ListTaxes";
    const std::string upsert = "/taxes.TaxesService/UpsertTaxes";
    server().holdMethod(list);
    server().holdMethod(upsert);

    const auto [readCode, readMs] = heldCall(list, Ridozudo::instance().call(OLP_RPC(taxes::TaxesService, ListTaxes), taxes::Empty()));
    EXPECT_EQ(readCode, static_cast<int>(grpc::StatusCode::DEADLINE_EXCEEDED));
    EXPECT_GE(readMs, 600);
    // With 700 ms for reads and 1500 ms for writes, 1400 lies between the two: a read given the
    // write deadline by mistake would end near 1500 and fail here.
    EXPECT_LT(readMs, 1400) << "a read waits for its own deadline only";

    const auto [writeCode, writeMs] =
        heldCall(upsert, Ridozudo::instance().call(OLP_RPC(taxes::TaxesService, UpsertTaxes), taxes::UpsertTaxesRequest()));
    EXPECT_EQ(writeCode, static_cast<int>(grpc::StatusCode::DEADLINE_EXCEEDED));
    EXPECT_GE(writeMs, 1400) << "a write is given longer";
}

TEST_F(CallDeadlinesTest, ABackendThatStopsAnsweringIsToldUntilItAnswersAgain)
{
    const std::string list = "/taxes.TaxesService/ListTaxes";
    auto& client = Ridozudo::instance();
    // Collects each state the notice passes through. The shortest expected run is empty, a time,
    // empty.
    std::vector<std::optional<QDateTime>> seen;
    auto sub = client.backendUnreachable().listen([&](const std::optional<QDateTime>& v) { seen.push_back(v); });
    ASSERT_FALSE(client.backendUnreachable().value());

    // Makes one call that must succeed. Only the success callback sets the flag, so a failed call
    // shows up as a wait that runs out.
    const auto answered = [&] {
        bool done = false;
        client.call(OLP_RPC(taxes::TaxesService, ListTaxes), taxes::Empty()).then([&](const auto&) { done = true; });
        EXPECT_TRUE(waitUntil([&] { return done; }));
    };
    answered();
    const QDateTime lastAnswer = now();
    EXPECT_FALSE(client.backendUnreachable().value());

    server().holdMethod(list);
    heldCall(list, client.call(OLP_RPC(taxes::TaxesService, ListTaxes), taxes::Empty()));
    ASSERT_TRUE(client.backendUnreachable().value()) << "a call that ran out of time tells it";
    EXPECT_LE(qAbs(client.backendUnreachable().value()->secsTo(lastAnswer)), 1) << "the data shown dates from the last answer";

    server().releaseAll();
    // Letting the held calls go is not enough, as the method would go on holding new ones; the
    // next call can be answered only once the hold is off too.
    server().holdMethod(list, false);
    answered();
    EXPECT_FALSE(client.backendUnreachable().value()) << "gone with the next answer";
    // More than one notice may come while the backend is silent, so the size is a minimum and the
    // last two entries are found from the back.
    ASSERT_GE(seen.size(), 3u);
    EXPECT_FALSE(seen.front());
    EXPECT_TRUE(seen[seen.size() - 2]);
    EXPECT_FALSE(seen.back());
}

// What tells that the path to the backend is gone: no answer in time, no connection, and
// answers too large to be taken (a session whose metadata grew past the limit); a refusal
// of the server is an answer.
TEST_F(CallDeadlinesTest, TheCodesOfAPathThatIsGoneRaiseTheNoticeAndARefusalDoesNot)
{
    const std::string list = "/taxes.TaxesService/ListTaxes";
    auto& client = Ridozudo::instance();
    const struct {
        grpc::StatusCode code;
        bool unreachable;
    } cases[] = {{grpc::StatusCode::UNAVAILABLE, true},
                 {grpc::StatusCode::RESOURCE_EXHAUSTED, true},
                 {grpc::StatusCode::INVALID_ARGUMENT, false},
                 {grpc::StatusCode::NOT_FOUND, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.code));
        bool done = false;
        // An answered call opens each round and clears the notice that the round before may have
        // left, as RESOURCE_EXHAUSTED does before INVALID_ARGUMENT.
        client.call(OLP_RPC(taxes::TaxesService, ListTaxes), taxes::Empty()).then([&](const auto&) { done = true; });
        ASSERT_TRUE(waitUntil([&] { return done; }));
        ASSERT_FALSE(client.backendUnreachable().value());
        // The final 1 limits the failure to a single call, so the next round's opening call is
        // answered again.
        server().failMethod(list, c.code, "x", 1);
        bool failed = false;
        client.call(OLP_RPC(taxes::TaxesService, ListTaxes), taxes::Empty()).then([](const auto&) {}, [&](const rx::Error&) { failed = true; });
        ASSERT_TRUE(waitUntil([&] { return failed; }));
        EXPECT_EQ(client.backendUnreachable().value().has_value(), c.unreachable);
    }
}

TEST(CallDeadlines, WritesAreToldFromReadsByTheirMethodNames)
{
    struct Case {
        const char* method;
        bool write;
    };
    // The first word alone does not decide: MergeCandidates is a read and MergeProducts a write,
    // and of the two count operation names only the one with Push is a write. A new backend method
    // whose name fits neither pattern deserves a row here.
    const Case cases[] = {{"ListTaxes", false},        {"GetAccount", false},         {"MergeCandidates", false},
                          {"EstimateOrderTotals", false}, {"RefreshToken", false},    {"AbandonedCountOperations", false},
                          {"UpsertTaxes", true},       {"ArchiveProduct", true},      {"MergeProducts", true},
                          {"PushCountOperation", true}, {"Generate", true},           {"GlobalProductAdd", true},
                          {"SetOneDayOverrides", true}, {"VoidVisit", true},          {"RecalculateSales", true}};
    for (const Case& c : cases)
        EXPECT_EQ(isWriteMethod(c.method), c.write) << c.method;
    EXPECT_EQ(grpcDeadlines().read, std::chrono::milliseconds(30000));
    EXPECT_EQ(grpcDeadlines().write, std::chrono::milliseconds(60000));
}

} // namespace OLP_TEST_FILE
