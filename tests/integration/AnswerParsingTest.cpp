// How the client receives answers: large ones are parsed away from the channel's threads,
// every answer completes on the user-interface thread, and an answer that does not parse
// fails the call. A replay server sends the bytes (gzip-compressed, over TLS).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QThread>

#include "Certificates.h"
#include "ReplayServer.h"
#include "clients/DeploymentSettings.h"
#include "clients/GrpcCall.h"
#include "clients/ZizidGrpcChannel.h"
#include "products.grpc.pb.h"
#include "support/ClientFixture.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

products::ListProductsResponse answerParsingProducts(int count)
{
    products::ListProductsResponse r;
    for (int i = 1; i <= count; ++i) {
        auto* p = r.add_products();
        p->set_id(i);
        p->set_title("Product number " + std::to_string(i));
        p->add_skus()->set_id(i * 10);
    }
    r.set_revision(42);
    return r;
}

class AnswerParsingTest : public ::testing::Test {
protected:
    static constexpr const char* kLarge = "/products.ProductsService/ListProducts";
    static constexpr const char* kSmallBroken = "/products.ProductsService/ListProductFamilies";
    static constexpr const char* kLargeBroken = "/products.ProductsService/ListProductImages";
    static constexpr int kLargeCount = 20000; // well above the size parsed on a parsing thread

    static void SetUpTestSuite()
    {
        certDir_ = new QTemporaryDir();
        certs_ = new sim::Certificates();
        std::string error;
        ASSERT_TRUE(sim::ensureCertificates(certDir_->path().toStdString(), certs_, &error)) << error;
        const std::string large = answerParsingProducts(kLargeCount).SerializeAsString();
        ASSERT_GT(large.size(), 256u * 1024u);
        // A length-delimited record that claims more bytes than follow, and a large answer
        // cut in the middle of a record.
        const std::string truncated = "\x0a\xff\xff\x03" + std::string(16, 'x');
        const std::string cut = large.substr(0, large.size() - 7);
        server_ = new sim::ReplayServer({{kLarge, "", large}, {kSmallBroken, "", truncated}, {kLargeBroken, "", cut}},
                                        certs_->certPem, certs_->keyPem);
        ASSERT_TRUE(server_->start(&error)) << error;
    }
    static void TearDownTestSuite()
    {
        delete server_;
        delete certs_;
        delete certDir_;
        server_ = nullptr;
    }

    void SetUp() override
    {
        auto& settings = DeploymentSettings::current();
        settings.host = QStringLiteral("localhost");
        settings.port = server_->port();
        settings.rootCertificatesFile = QString::fromStdString(certs_->caFile);
        ZizidGrpcChannel::resetForTests();
    }
    void TearDown() override { ZizidGrpcChannel::resetForTests(); }

    static inline QTemporaryDir* certDir_ = nullptr;
    static inline sim::Certificates* certs_ = nullptr;
    static inline sim::ReplayServer* server_ = nullptr;
};

const CallMetadata kGzip = {{"grpc-accept-encoding", "gzip"}};

// The status code a call failed with, once it completed; -1 when it did not fail so.
template <class T>
int answerParsingFailure(const rx::Future<T>& call)
{
    if (!test::waitUntil([&] { return call.isReady(); }) || !call.hasError())
        return -1;
    const auto e = GrpcError::from(call.error());
    return e ? e->code() : -1;
}

TEST_F(AnswerParsingTest, ALargeAnswerArrivesWholeOnTheUserInterfaceThread)
{
    bool onUiThread = false;
    auto answer = grpcCall(OLP_RPC(products::ProductsService, ListProducts), products::ListProductsRequest(), kGzip);
    answer.then([&onUiThread](const std::shared_ptr<products::ListProductsResponse>&) {
        onUiThread = QThread::currentThread() == QCoreApplication::instance()->thread();
    });
    const auto r = test::await(answer);
    EXPECT_TRUE(onUiThread);
    ASSERT_EQ(r->products_size(), kLargeCount);
    EXPECT_EQ(r->products(0).title(), "Product number 1");
    EXPECT_EQ(r->products(kLargeCount - 1).skus(0).id(), kLargeCount * 10);
    EXPECT_EQ(r->revision(), 42);
    EXPECT_EQ(server_->misses(), 0u);
}

TEST_F(AnswerParsingTest, AnAnswerThatDoesNotParseFailsTheCall)
{
    auto small = grpcCall(OLP_RPC(products::ProductsService, ListProductFamilies), products::ListProductFamiliesRequest(), kGzip);
    auto large = grpcCall(OLP_RPC(products::ProductsService, ListProductImages), products::ListProductImagesRequest(), kGzip);
    EXPECT_EQ(answerParsingFailure(small), static_cast<int>(grpc::StatusCode::INTERNAL));
    EXPECT_EQ(answerParsingFailure(large), static_cast<int>(grpc::StatusCode::INTERNAL));
}

TEST_F(AnswerParsingTest, AMethodWithoutARecordedAnswerIsNotFound)
{
    auto answer = grpcCall(OLP_RPC(products::ProductsService, MergeCandidates), products::Empty(), kGzip);
    EXPECT_EQ(answerParsingFailure(answer), static_cast<int>(grpc::StatusCode::NOT_FOUND));
}

} // namespace

} // namespace OLP_TEST_FILE
