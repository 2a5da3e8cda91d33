// A backend that stops answering: every call ends by its deadline (a read sooner than a
// write) instead of waiting for as long as the backend is silent.
#include <QElapsedTimer>

#include "clients/GrpcCall.h"
#include "integration/support/ClientFixture.h"
#include "taxes.grpc.pb.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

class CallDeadlinesTest : public ClientFixture {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ClientFixture::SetUp());
        setGrpcDeadlinesForTests({std::chrono::milliseconds(700), std::chrono::milliseconds(1500)});
        ASSERT_NO_FATAL_FAILURE(signIn());
    }
    void TearDown() override
    {
        server().releaseAll();
        setGrpcDeadlinesForTests({});
        ClientFixture::TearDown();
    }

    // Runs the call with its answer held; the code it failed with and when, in ms.
    template <class Future>
    std::pair<int, qint64> heldCall(const std::string& method, Future future)
    {
        int code = -1;
        QElapsedTimer timer;
        timer.start();
        qint64 endedAt = -1;
        future.then([&](const auto&) { endedAt = timer.elapsed(); },
                    [&](const rx::Error& error) {
                        endedAt = timer.elapsed();
                        if (auto g = GrpcError::from(error))
                            code = g->code();
                    });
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
    EXPECT_LT(readMs, 1400) << "a read waits for its own deadline only";

    const auto [writeCode, writeMs] =
        heldCall(upsert, Ridozudo::instance().call(OLP_RPC(taxes::TaxesService, UpsertTaxes), taxes::UpsertTaxesRequest()));
    EXPECT_EQ(writeCode, static_cast<int>(grpc::StatusCode::DEADLINE_EXCEEDED));
    EXPECT_GE(writeMs, 1400) << "a write is given longer";
}

TEST(CallDeadlines, WritesAreToldFromReadsByTheirMethodNames)
{
    struct Case {
        const char* method;
        bool write;
    };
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
