// How the client receives answers: large ones are parsed away from the channel's threads,
// the largest in pieces on several threads at once, every answer completes on the
// user-interface thread, and an answer that does not parse fails the call. A replay server sends the bytes (gzip-compressed, over TLS).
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

products::ListProductFamiliesResponse answerParsingFamilies(int count)
{
    products::ListProductFamiliesResponse r;
    for (int i = 1; i <= count; ++i) {
        auto* f = r.add_product_families();
        f->set_id(i);
        f->set_name("Family number " + std::to_string(i));
    }
    r.set_revision(7);
    return r;
}

class AnswerParsingTest : public ::testing::Test {
protected:
    static constexpr int kHugeCount = 60000;  // parsed in pieces
    static constexpr int kLargeCount = 20000; // parsed whole on one parsing thread

    static void SetUpTestSuite()
    {
        certDir_ = new QTemporaryDir();
        certs_ = new sim::Certificates();
        std::string error;
        ASSERT_TRUE(sim::ensureCertificates(certDir_->path().toStdString(), certs_, &error)) << error;
        const std::string huge = answerParsingProducts(kHugeCount).SerializeAsString();
        const std::string large = answerParsingFamilies(kLargeCount).SerializeAsString();
        ASSERT_GT(huge.size(), 1536u * 1024u); // three pieces or more
        ASSERT_GT(large.size(), 128u * 1024u);
        ASSERT_LT(large.size(), 1024u * 1024u);
        // A length-delimited record that claims more bytes than follow; answers cut in the
        // middle of a record; and a huge answer whose last record is not one (its piece
        // alone fails).
        const std::string truncated = "\x0a\xff\xff\x03" + std::string(16, 'x');
        const std::string largeCut = answerParsingProducts(kLargeCount).SerializeAsString();
        server_ = new sim::ReplayServer({{"/products.ProductsService/ListProducts", "", huge},
                                         {"/products.ProductsService/ListProductFamilies", "", large},
                                         {"/products.ProductsService/UpsertProducts", "", truncated},
                                         {"/products.ProductsService/ListProductImages", "", largeCut.substr(0, largeCut.size() - 7)},
                                         {"/products.ProductsService/GetProduct", "", huge.substr(0, huge.size() - 7)},
                                         {"/products.ProductsService/ListProductTransactions", "", huge + "\x0a\x03\xff\xff\xff"}},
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

TEST_F(AnswerParsingTest, LargeAnswersArriveWholeOnTheUserInterfaceThread)
{
    bool onUiThread = false;
    auto huge = grpcCall(OLP_RPC(products::ProductsService, ListProducts), products::ListProductsRequest(), kGzip);
    huge.then([&onUiThread](const std::shared_ptr<products::ListProductsResponse>&) {
        onUiThread = QThread::currentThread() == QCoreApplication::instance()->thread();
    });
    auto large = grpcCall(OLP_RPC(products::ProductsService, ListProductFamilies), products::ListProductFamiliesRequest(), kGzip);
    const auto r = test::await(huge);
    EXPECT_TRUE(onUiThread);
    ASSERT_EQ(r->products_size(), kHugeCount);
    for (int i = 0; i < kHugeCount; ++i)
        if (r->products(i).id() != i + 1 || r->products(i).skus(0).id() != (i + 1) * 10)
            FAIL() << "record " << i << " is " << r->products(i).ShortDebugString();
    EXPECT_EQ(r->products(kHugeCount - 1).title(), "Product number " + std::to_string(kHugeCount));
    EXPECT_EQ(r->revision(), 42);
    const auto families = test::await(large);
    ASSERT_EQ(families->product_families_size(), kLargeCount);
    EXPECT_EQ(families->product_families(kLargeCount - 1).name(), "Family number " + std::to_string(kLargeCount));
    EXPECT_EQ(families->revision(), 7);
    EXPECT_EQ(server_->misses(), 0u);
}

// Small, large and huge answers that do not parse, whole or in one of their pieces.
TEST_F(AnswerParsingTest, AnAnswerThatDoesNotParseFailsTheCall)
{
    auto small = grpcCall(OLP_RPC(products::ProductsService, UpsertProducts), products::UpsertProductsRequest(), kGzip);
    auto large = grpcCall(OLP_RPC(products::ProductsService, ListProductImages), products::ListProductImagesRequest(), kGzip);
    auto hugeCut = grpcCall(OLP_RPC(products::ProductsService, GetProduct), products::GetProductRequest(), kGzip);
    auto hugeBadPiece =
        grpcCall(OLP_RPC(products::ProductsService, ListProductTransactions), products::ListProductTransactionsRequest(), kGzip);
    const int internal = static_cast<int>(grpc::StatusCode::INTERNAL);
    EXPECT_EQ(answerParsingFailure(small), internal);
    EXPECT_EQ(answerParsingFailure(large), internal);
    EXPECT_EQ(answerParsingFailure(hugeCut), internal);
    EXPECT_EQ(answerParsingFailure(hugeBadPiece), internal);
    EXPECT_EQ(server_->misses(), 0u);
}

TEST_F(AnswerParsingTest, AMethodWithoutARecordedAnswerIsNotFound)
{
    const std::size_t unrecordedBefore = server_->unrecordedCalls();
    const std::size_t missesBefore = server_->misses();
    auto answer = grpcCall(OLP_RPC(products::ProductsService, MergeCandidates), products::Empty(), kGzip);
    EXPECT_EQ(answerParsingFailure(answer), static_cast<int>(grpc::StatusCode::NOT_FOUND));
    // Counted as a call from outside the recording, not as a recorded method's miss.
    EXPECT_EQ(server_->unrecordedCalls(), unrecordedBefore + 1);
    EXPECT_EQ(server_->lastUnrecorded(), "/products.ProductsService/MergeCandidates");
    EXPECT_EQ(server_->misses(), missesBefore);
}

} // namespace

} // namespace OLP_TEST_FILE
