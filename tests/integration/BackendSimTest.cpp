// The stand-in backend through a real TLS channel: every API method, sign-in and
// tokens, report jobs, writes that fail whole, the test controls and the image
// endpoints.
#include <chrono>
#include <future>
#include <set>
#include <string_view>
#include <thread>

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTimer>
#include <QUrlQuery>

#include <google/protobuf/descriptor.h>
#include <grpcpp/generic/generic_stub.h>
#include <grpcpp/grpcpp.h>

#include "accounts.pb.h"
#include "locations.pb.h"
#include "products.pb.h"
#include "report_generator.pb.h"
#include "routes.pb.h"
#include "vendors.pb.h"
#include "visits.pb.h"
#include "core/Base64Url.h"
#include "integration/support/BackendSimFixture.h"
#include "proto/MethodPaths.h"
#include "Handlers.h"
#include "SimServer.h"
#include "SeedGenerator.h"

#include "users.pb.h"

namespace OLP_TEST_FILE {

using namespace olp::sim;
using google::protobuf::Message;
using olp::test::unaryCall;

namespace {

class BackendSimTest : public olp::test::BackendSimFixture {};

// Calls the listed methods one by one with an empty request, finding their message types by name
// at run time, so a method added to the list is covered without new code here.
TEST_F(BackendSimTest, EveryMethodAnswersThroughTheChannel)
{
    const auto& paths = olp::proto::apiMethodPaths();
    // The exact number catches a list that has lost entries, which the loop alone would pass over.
    // It has to be changed along with the API.
    ASSERT_EQ(paths.size(), 150u);
    const std::string token = adminToken();
    int ok = 0;
    for (const std::string& path : paths) {
        // "/routes.RoutesService/ListRoutes" becomes "routes.RoutesService.ListRoutes", the form
        // the descriptor pool looks up.
        std::string full = path.substr(1);
        full[full.find('/')] = '.';
        const auto* method = google::protobuf::DescriptorPool::generated_pool()->FindMethodByName(full);
        ASSERT_NE(method, nullptr) << path;
        std::string answer;
        const grpc::Status st = rawCall(path, "", &answer, token);
        // An empty request may lack what a method needs; it never meets a missing
        // method, a crash or a refused session.
        const std::set<grpc::StatusCode> allowed = {grpc::StatusCode::OK, grpc::StatusCode::INVALID_ARGUMENT,
            grpc::StatusCode::NOT_FOUND, grpc::StatusCode::FAILED_PRECONDITION};
        // UNIMPLEMENTED, INTERNAL and UNAUTHENTICATED are among the codes that fail here.
        EXPECT_TRUE(allowed.count(st.error_code())) << path << ": " << st.error_code() << " " << st.error_message();
        if (st.ok()) {
            ++ok;
            auto response = newMessage(method->output_type());
            // Shows that the bytes are well formed for the method's answer type, not that they
            // hold anything: an empty answer parses too.
            EXPECT_TRUE(response->ParseFromString(answer)) << path;
        } else {
            // A refusal has to say what was missing, as its code alone tells a client little.
            EXPECT_FALSE(st.error_message().empty()) << path;
        }
    }
    // Without this a backend that refused every empty request would pass the loop above.
    EXPECT_GT(ok, 70);
}

TEST_F(BackendSimTest, StartUpLoadsAnswerTheDemoAccount)
{
    const std::string token = adminToken();
    {
        // Each block makes its own context, because a gRPC ClientContext serves a single call.
        grpc::ClientContext ctx;
        session(&ctx, token);
        accounts::Account acc;
        ASSERT_TRUE(unaryCall(channel(), "/accounts.AccountsService/GetAccount", &ctx, &acc).ok());
        EXPECT_EQ(acc.code(), kDemoAccountCode);
        EXPECT_FALSE(acc.tags().empty());
    }
    {
        grpc::ClientContext ctx;
        session(&ctx, token);
        locations::ListLocationsResponse out;
        ASSERT_TRUE(unaryCall(channel(), "/locations.LocationsService/ListLocations", &ctx, &out).ok());
        int pos = 0, warehouses = 0;
        std::set<int> skuIds;
        for (const auto& l : out.locations()) {
            // insert() reports false for an id already in the set, so this fails on the first
            // location that repeats one.
            EXPECT_TRUE(skuIds.insert(l.sku_location_id()).second);
            // The comparison ignores case, so other spellings of the kind count too. Its result is
            // added as 0 or 1.
            pos += QString::fromStdString(l.kind()).compare("pointofsale", Qt::CaseInsensitive) == 0;
            warehouses += l.kind() == "warehouse";
        }
        EXPECT_GE(pos, 60);
        EXPECT_EQ(warehouses, 2);
    }
    {
        grpc::ClientContext ctx;
        session(&ctx, token);
        products::ListProductsResponse out;
        ASSERT_TRUE(unaryCall(channel(), "/products.ProductsService/ListProducts", &ctx, &out).ok());
        // An assertion, because the first product is read right after it.
        ASSERT_GE(out.products_size(), 300);
        EXPECT_GE(out.products(0).skus_size(), 1);
        EXPECT_TRUE(out.next_page_token().empty()) << "an empty request gets the whole catalogue";
    }
    {
        // The periodic refresh: the last three days, page size 5000.
        grpc::ClientContext ctx;
        session(&ctx, token);
        visits::ListVisitsRequest req;
        // Taken from the server's clock and not the system's, as tests can move the former. Three
        // days are 259200 seconds.
        const std::int64_t since = server().env().now() - 3 * 86400;
        req.set_since(static_cast<int>(since));
        req.set_page_size(5000);
        visits::ListVisitsResponse out;
        ASSERT_TRUE(unaryCall(channel(), "/visits.VisitsService/ListVisits", &ctx, req, &out).ok());
        // Stops here on an empty list, with which the loop below would check nothing.
        ASSERT_FALSE(out.visits().empty());
        bool withItems = false;
        for (const auto& v : out.visits()) {
            // A visit that has not started is listed on the day it was made for.
            const std::int64_t listedAt = v.started_at().seconds() > 0 ? v.started_at().seconds() : v.created_at().seconds();
            EXPECT_GE(listedAt, since);
            // The uuid travels as its 16 raw bytes, not as the 36 characters of its text form.
            EXPECT_EQ(v.uuid().value().size(), 16u);
            withItems = withItems || !v.items().empty();
        }
        EXPECT_TRUE(withItems);
    }
    {
        grpc::ClientContext ctx;
        session(&ctx, token);
        routes::ListRoutesResponse out;
        ASSERT_TRUE(unaryCall(channel(), "/routes.RoutesService/ListRoutes", &ctx, &out).ok());
        ASSERT_GE(out.routes_size(), 3);
        EXPECT_FALSE(out.routes(0).schedule().empty());
    }
}

// Runs the sign-in through good and bad input, then looks inside the token of the good ones. A
// wrong account, user or password gives the same code, so the answer's code does not tell which
// part was wrong; a missing password is an invalid request instead.
TEST_F(BackendSimTest, SignInChecksAccountUserAndPassword)
{
    const auto& admin = login("admin");
    struct Case {
        const char* name;
        std::string code, email, password;
        grpc::StatusCode expected;
    } cases[] = {
        {"good", admin.accountCode, admin.email, admin.password, grpc::StatusCode::OK},
        {"code and e-mail in other case", "maplecrest", "ADMIN@maplecrest.example", admin.password, grpc::StatusCode::OK},
        {"user name", admin.accountCode, "Dana Whitlock", admin.password, grpc::StatusCode::OK},
        {"bad password", admin.accountCode, admin.email, admin.password + "x", grpc::StatusCode::UNAUTHENTICATED},
        {"unknown account", "NOSUCH", admin.email, admin.password, grpc::StatusCode::UNAUTHENTICATED},
        {"unknown user", admin.accountCode, "nobody@maplecrest.example", admin.password, grpc::StatusCode::UNAUTHENTICATED},
        {"other user's password", admin.accountCode, admin.email, login("driver").password, grpc::StatusCode::UNAUTHENTICATED},
        {"no password", admin.accountCode, admin.email, "", grpc::StatusCode::INVALID_ARGUMENT},
    };
    for (const auto& c : cases) {
        users::GetAuthTokenResponse out;
        const grpc::Status st = signIn(c.code, c.email, c.password, &out);
        EXPECT_EQ(st.error_code(), c.expected) << c.name << ": " << st.error_message();
        // A refused sign-in has no token to look into.
        if (c.expected != grpc::StatusCode::OK)
            continue;
        const QJsonObject payload = payloadOf(out.token());
        // The token names its user by the login, never by the display name.
        EXPECT_EQ(payload.value("uid").toString(), QString::fromStdString(admin.email)) << c.name;
        const qint64 exp = payload.value("exp").toInteger();
        // A token lives 600 seconds from the server's present time. The 5 seconds of slack cover
        // the time between signing and this check.
        EXPECT_NEAR(static_cast<double>(exp), static_cast<double>(server().env().now() + 600), 5) << c.name;
        const QJsonObject claims = payload.value("claims").toObject();
        // Compares the whole array, so an extra role fails as well as a missing one.
        EXPECT_EQ(claims.value("roles").toArray(), QJsonArray({"admin"})) << c.name;
        EXPECT_EQ(claims.value("account_id").toInt(), 1) << c.name;
        EXPECT_EQ(claims.value("id").toInt(), 1) << c.name;
        EXPECT_FALSE(out.refresh_token().empty()) << c.name;
    }
}

TEST_F(BackendSimTest, RefreshGivesAFreshTokenForAKnownRefreshToken)
{
    const auto& driver = login("driver");
    // A sign-in of its own, because the test needs the refresh token that comes with it and not
    // just an access token.
    users::GetAuthTokenResponse signedIn;
    ASSERT_TRUE(signIn(driver.accountCode, driver.email, driver.password, &signedIn).ok());
    {
        // No session is attached to this call: the refresh token alone has to be enough, as the
        // access token may have run out by then.
        grpc::ClientContext ctx;
        users::RefreshTokenRequest req;
        req.set_refresh_token(signedIn.refresh_token());
        users::RefreshTokenResponse out;
        ASSERT_TRUE(unaryCall(channel(), "/users.UsersService/RefreshToken", &ctx, req, &out).ok());
        // The new token must carry the driver's role, which shows that the refresh token stays
        // tied to the user it was given to.
        EXPECT_EQ(payloadOf(out.token()).value("claims").toObject().value("roles").toArray(), QJsonArray({"driver"}));
        // Using the token on a real call shows that the server accepts it, which decoding its
        // payload does not.
        grpc::ClientContext use;
        session(&use, out.token());
        accounts::Account acc;
        EXPECT_TRUE(unaryCall(channel(), "/accounts.AccountsService/GetAccount", &use, &acc).ok());
    }
    {
        grpc::ClientContext ctx;
        users::RefreshTokenRequest req;
        req.set_refresh_token("not-a-refresh-token");
        users::RefreshTokenResponse out;
        EXPECT_EQ(unaryCall(channel(), "/users.UsersService/RefreshToken", &ctx, req, &out).error_code(), grpc::StatusCode::UNAUTHENTICATED);
    }
}

// Starts from one good token and changes a single thing at a time, so that each refusal has one
// cause. The good token is then accepted, and refused once its time is over.
TEST_F(BackendSimTest, CallsWithoutALiveTokenAreRefused)
{
    const std::string good = adminToken();
    // The token has three parts with dots between them: header, payload and signature. The cases
    // below recombine them.
    const QList<QByteArray> parts = QByteArray::fromStdString(good).split('.');
    QJsonObject payload = payloadOf(good);
    QJsonObject claims = payload.value("claims").toObject();
    // The payload is encoded again with a higher role but keeps the old signature, which no longer
    // matches it.
    claims["roles"] = QJsonArray({"superadmin"});
    payload["claims"] = claims;
    const std::string forged = QByteArray(parts[0] + "." + olp::base64UrlEncode(QJsonDocument(payload).toJson(QJsonDocument::Compact))
        + "." + parts[2]).toStdString();
    // Other spellings of the same signature bytes: padding, or other unused bits in the last
    // character (a 32-byte signature leaves 2 of them).
    QByteArray otherBits = parts[2];
    const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    // A character's place in the alphabet is its 6-bit value, and flipping the lowest bit turns A
    // (0) into B (1) and back. That bit is one of the two unused ones, so the signature's bytes
    // stay the same.
    otherBits.back() = alphabet[(std::string_view(alphabet).find(otherBits.back()) ^ 1)];
    // Proves that the changed spelling still decodes to the right signature. Otherwise the case
    // would just be another wrong signature.
    ASSERT_EQ(olp::base64UrlDecode(otherBits), olp::base64UrlDecode(parts[2]));
    // The padded and respelled tokens hold the right bytes and must still be refused, so that a
    // token has one accepted spelling.
    struct Case {
        const char* name;
        std::string token;
    } cases[] = {{"no token", ""}, {"garbage", "abc.def"}, {"forged claims", forged},
        {"foreign signature", QByteArray(parts[0] + "." + parts[1] + ".AAAA").toStdString()},
        {"padded signature", good + "="}, {"doubly padded signature", good + "=="},
        {"other unused bits", QByteArray(parts[0] + "." + parts[1] + "." + otherBits).toStdString()},
        {"padded payload", QByteArray(parts[0] + "." + parts[1] + "=." + parts[2]).toStdString()}};
    for (const auto& c : cases) {
        std::string answer;
        const grpc::Status st = rawCall("/accounts.AccountsService/GetAccount", "", &answer, c.token);
        EXPECT_EQ(st.error_code(), grpc::StatusCode::UNAUTHENTICATED) << c.name;
    }
    // Expiry: the same token is refused once the clock passes its lifetime.
    EXPECT_TRUE(rawCall("/accounts.AccountsService/GetAccount", "", nullptr, good).ok());
    // One second past the lifetime of 600. The clock is set back before the results are checked.
    server().advanceClock(601);
    const grpc::Status expired = rawCall("/accounts.AccountsService/GetAccount", "", nullptr, good);
    server().advanceClock(-601);
    EXPECT_EQ(expired.error_code(), grpc::StatusCode::UNAUTHENTICATED);
    // The code is the same as for a bad signature, so the text is what shows that the age was the
    // reason.
    EXPECT_NE(expired.error_message().find("expired"), std::string::npos);
}

TEST_F(BackendSimTest, ReportJobRunsAndChecksNames)
{
    // The returned status is that of the call itself. What became of the report is in the
    // response, so the callers check both.
    auto generate = [&](const report_generator::GenerateRequest& req, report_generator::GenerateResponse* out) {
        grpc::ClientContext ctx;
        session(&ctx, adminToken());
        return unaryCall(channel(), "/report_generator.ReportGeneratorService/Generate", &ctx, req, out);
    };
    // Asks for the three routes with the highest total sales: the route code and the sum of the
    // sales, grouped by the code and sorted from the highest down.
    report_generator::GenerateRequest req;
    auto* p = req.mutable_parameters();
    p->set_report_type("sales");
    p->set_limit(3);
    auto* v1 = p->add_view();
    v1->set_field("routes.code");
    auto* v2 = p->add_view();
    v2->set_field("visits.total_actual_sales");
    v2->set_operator_(report_generator::SUM);
    p->add_group_by()->set_field("routes.code");
    p->mutable_order_by()->set_field("visits.total_actual_sales DESC");
    report_generator::GenerateResponse first;
    ASSERT_TRUE(generate(req, &first).ok());
    // The first answer brings no rows, just the id to ask with again.
    ASSERT_EQ(first.status(), report_generator::IN_PROGRESS);
    ASSERT_FALSE(first.job_id().empty());

    // The second request carries nothing but the job id. The test expects the report to be done by
    // this first poll and does not try again.
    report_generator::GenerateRequest poll;
    poll.set_job_id(first.job_id());
    report_generator::GenerateResponse done;
    ASSERT_TRUE(generate(poll, &done).ok());
    ASSERT_EQ(done.status(), report_generator::DONE);
    ASSERT_GT(done.report().values_size(), 0);
    ASSERT_LE(done.report().values_size(), 3);
    // Starts above any total the account could have, so the first row passes; after that no row
    // may be higher than the one before.
    double previous = 1e18;
    for (const auto& row : done.report().values()) {
        // Rows are keyed by the field names given in the view, not by position.
        ASSERT_TRUE(row.fields().count("routes.code"));
        const double total = row.fields().at("visits.total_actual_sales").number_value();
        EXPECT_LE(total, previous);
        previous = total;
    }
    // The job is gone once delivered.
    report_generator::GenerateResponse again;
    ASSERT_TRUE(generate(poll, &again).ok());
    // Asking again is no failed call: the status is OK and the error is in the response.
    EXPECT_EQ(again.status(), report_generator::ERROR);

    struct Bad {
        const char* name;
        // Changes the valid request in one place, so the error can have no other cause.
        std::function<void(report_generator::ReportParams*)> change;
    } bad[] = {
        {"unknown column", [](auto* q) { q->mutable_view(0)->set_field("routes.code; DROP TABLE visits"); }},
        {"unknown type", [](auto* q) { q->set_report_type("payroll"); }},
        {"no columns", [](auto* q) { q->clear_view(); }},
        {"sum of text", [](auto* q) { q->mutable_view(0)->set_operator_(report_generator::SUM); }},
        {"bad sort", [](auto* q) { q->mutable_order_by()->set_field("visits.total_actual_sales SIDEWAYS"); }},
        {"text in a number filter", [](auto* q) {
             auto* f = q->add_filter_by();
             f->set_field("visits.sold_amount");
             f->set_operator_(report_generator::GT);
             // The filter's value is sent as text even for a number column, so the server has to
             // find out itself that it is no number.
             f->set_value("many");
         }},
    };
    for (const auto& b : bad) {
        // Works on a copy, or the changes of earlier cases would pile up in the later ones.
        report_generator::GenerateRequest r = req;
        b.change(r.mutable_parameters());
        report_generator::GenerateResponse out;
        ASSERT_TRUE(generate(r, &out).ok()) << b.name;
        // The error comes in the first answer, before there is a job to poll for.
        EXPECT_EQ(out.status(), report_generator::ERROR) << b.name;
        EXPECT_FALSE(out.error().empty()) << b.name;
    }
}

TEST_F(BackendSimTest, UpsertsGiveIdsKeepUuidsAndFailWhole)
{
    // Counts through the API, so the numbers compared are those a client would see.
    auto count = [&] {
        grpc::ClientContext ctx;
        session(&ctx, adminToken());
        products::ListProductsResponse out;
        EXPECT_TRUE(unaryCall(channel(), "/products.ProductsService/ListProducts", &ctx, &out).ok());
        return out.products_size();
    };
    const int before = count();
    products::UpsertProductsRequest req;
    // The valid product comes first: a server that stored while checking would already have
    // written it when it met the empty title.
    req.add_products()->set_title("Juniper Lemon Bar");
    req.add_products()->set_title(""); // refused
    {
        grpc::ClientContext ctx;
        session(&ctx, adminToken());
        products::UpsertProductsResponse out;
        EXPECT_EQ(unaryCall(channel(), "/products.ProductsService/UpsertProducts", &ctx, req, &out).error_code(), grpc::StatusCode::INVALID_ARGUMENT);
    }
    EXPECT_EQ(count(), before) << "the valid first product must not be stored either";

    // What is left is exactly the product that was refused along with its neighbour, so it now has
    // to go through.
    req.mutable_products()->RemoveLast();
    products::UpsertProductsResponse saved;
    {
        grpc::ClientContext ctx;
        session(&ctx, adminToken());
        ASSERT_TRUE(unaryCall(channel(), "/products.ProductsService/UpsertProducts", &ctx, req, &saved).ok());
    }
    ASSERT_EQ(saved.products_size(), 1);
    // The request had no id, so a positive one was given by the server.
    EXPECT_GT(saved.products(0).id(), 0);
    EXPECT_GT(saved.products(0).updated_at().seconds(), 0);
    // The response has a status of its own in HTTP style, beside the gRPC status of the call.
    EXPECT_EQ(saved.status().code(), 200);
    EXPECT_EQ(count(), before + 1);

    // A vendor product is matched by the uuid the client made.
    vendors::UpsertProductsRequest vreq;
    auto* vp = vreq.add_products();
    const std::string uuid = "5d2c7a4e-9b1f-4c3a-8e6d-0a1b2c3d4e5f";
    vp->set_uuid(uuid);
    vp->set_title("Lemon bar case");
    vp->set_vendor_id(1);
    vendors::UpsertProductsResponse v1, v2;
    {
        grpc::ClientContext ctx;
        session(&ctx, adminToken());
        ASSERT_TRUE(unaryCall(channel(), "/vendors.VendorsService/UpsertProducts", &ctx, vreq, &v1).ok());
    }
    // vp points into vreq, so this changes the next request in place. It still has no id, which
    // leaves the uuid as the link to the stored record.
    vp->set_title("Lemon bar case of 12");
    {
        grpc::ClientContext ctx;
        session(&ctx, adminToken());
        ASSERT_TRUE(unaryCall(channel(), "/vendors.VendorsService/UpsertProducts", &ctx, vreq, &v2).ok());
    }
    ASSERT_EQ(v1.products_size(), 1);
    ASSERT_EQ(v2.products_size(), 1);
    EXPECT_EQ(v1.products(0).uuid(), uuid);
    // The same id means that the second call updated the record and did not add another.
    EXPECT_EQ(v2.products(0).id(), v1.products(0).id());
    EXPECT_EQ(v2.products(0).title(), "Lemon bar case of 12");

    // An update of an id that does not exist.
    products::UpsertProductsRequest missing;
    auto* m = missing.add_products();
    // An unknown id must be refused and not turned into a new product.
    m->set_id(987654);
    m->set_title("Ghost");
    grpc::ClientContext ctx;
    session(&ctx, adminToken());
    products::UpsertProductsResponse out;
    EXPECT_EQ(unaryCall(channel(), "/products.ProductsService/UpsertProducts", &ctx, missing, &out).error_code(), grpc::StatusCode::NOT_FOUND);
}

// Tests that share one server start each from the account it started with: every write
// of the test before is undone, new records get the same ids again, and the clock and the
// signing key are back.
TEST_F(BackendSimTest, RestoringTheStartUndoesWhatATestWrote)
{
    // Taken once and used to the end, across the change of clock and key, so its later use shows
    // that both were put back.
    const std::string token = adminToken();
    auto listed = [&] {
        grpc::ClientContext ctx;
        session(&ctx, token);
        products::ListProductsResponse out;
        EXPECT_TRUE(unaryCall(channel(), "/products.ProductsService/ListProducts", &ctx, &out).ok());
        return out;
    };
    // Gives the id of the saved product, or 0 if the answer does not hold exactly one.
    auto save = [&](const products::Product& p) {
        products::UpsertProductsRequest req;
        *req.add_products() = p;
        grpc::ClientContext ctx;
        session(&ctx, token);
        products::UpsertProductsResponse out;
        EXPECT_TRUE(unaryCall(channel(), "/products.ProductsService/UpsertProducts", &ctx, req, &out).ok());
        return out.products_size() == 1 ? out.products(0).id() : 0;
    };
    EXPECT_FALSE(server().restoreStart()) << "nothing was written since the fixture restored the start";
    const auto before = listed();
    ASSERT_GT(before.products_size(), 0);
    const std::int64_t clockBefore = server().env().now();

    products::Product added;
    added.set_title("Juniper Lemon Bar");
    const int firstId = save(added);
    ASSERT_GT(firstId, 0);
    // A new product and a changed one are undone in different ways, so the test makes both.
    products::Product renamed = before.products(0);
    renamed.set_title("Renamed by a test");
    // Getting the old id back shows that this was an update.
    ASSERT_EQ(save(renamed), before.products(0).id());
    // Two hours are far more than the 600 seconds a token lives, so with the clock left like this
    // the token would be refused as expired.
    server().advanceClock(7200);
    server().rotateSigningKey();

    EXPECT_TRUE(server().restoreStart());
    // The clock goes on running during the test, so it is not compared for equality. Less than 600
    // seconds of difference rules out the 7200 added.
    EXPECT_LT(server().env().now() - clockBefore, 600) << "the clock is back where it ran from";
    const auto after = listed(); // a token signed before the rotation is good again
    // Comparing the serialized lists covers the order and all fields of the products at once, not
    // just the renamed title.
    EXPECT_EQ(after.SerializeAsString(), before.SerializeAsString()) << "the products are as they started";
    EXPECT_EQ(save(added), firstId) << "a new record gets the id the first test's got";
    // The save just above was a write, so there is something to undo again. Right after that there
    // is nothing, and the answer is false.
    EXPECT_TRUE(server().restoreStart());
    EXPECT_FALSE(server().restoreStart());
}

TEST_F(BackendSimTest, HostileInputGetsAClearStatus)
{
    struct Case {
        const char* name;
        std::string path;
        // The rows with odd bytes give their length, because a plain C string would end at the
        // zero byte in the second one.
        std::string bytes;
        grpc::StatusCode expected;
    } cases[] = {
        {"truncated message", "/products.ProductsService/ListProducts", std::string("\x0a\x50", 2), grpc::StatusCode::INVALID_ARGUMENT},
        {"zero tag", "/visits.VisitsService/ListVisits", std::string("\x00\x01", 2), grpc::StatusCode::INVALID_ARGUMENT},
        {"unknown method", "/products.ProductsService/DropEverything", "", grpc::StatusCode::UNIMPLEMENTED},
        {"unknown service", "/nothing.Here/Call", "", grpc::StatusCode::UNIMPLEMENTED},
    };
    for (const auto& c : cases) {
        const grpc::Status st = rawCall(c.path, c.bytes, nullptr, adminToken());
        EXPECT_EQ(st.error_code(), c.expected) << c.name << ": " << st.error_message();
    }
    // Negative paging and a page token that is no offset.
    visits::ListVisitsRequest req;
    req.set_page_token("'; --");
    // The page token has to be a number, the offset to go on from; other text is refused and not
    // taken as 0.
    EXPECT_EQ(rawCall("/visits.VisitsService/ListVisits", req.SerializeAsString(), nullptr, adminToken()).error_code(),
        grpc::StatusCode::INVALID_ARGUMENT);
    locations::UpsertInventoryRequest inv;
    inv.set_sku_location_id(3);
    // Valid JSON of the wrong shape: the second row is an object where the first is an array.
    inv.set_planogram("[[1,2],{}]");
    EXPECT_EQ(rawCall("/locations.LocationsService/UpsertInventory", inv.SerializeAsString(), nullptr, adminToken()).error_code(),
        grpc::StatusCode::INVALID_ARGUMENT);
}

// Goes through the controls that other tests steer the server with: failing a method, answering
// empty, recording calls, and holding them to let them go in a chosen order.
TEST_F(BackendSimTest, ControlsFailEmptyRecordAndHold)
{
    const std::string token = adminToken();
    // Makes the first recorded call below the first one of this test.
    server().clearCalls();
    const std::string routesPath = "/routes.RoutesService/ListRoutes";
    // The last argument is how many calls shall fail. With 1 the next call fails and the one after
    // it is answered again.
    server().failMethod(routesPath, grpc::StatusCode::UNAVAILABLE, "backend down", 1);
    grpc::Status st = rawCall(routesPath, "", nullptr, token);
    EXPECT_EQ(st.error_code(), grpc::StatusCode::UNAVAILABLE);
    EXPECT_EQ(st.error_message(), "backend down");
    EXPECT_TRUE(rawCall(routesPath, "", nullptr, token).ok()) << "the failure was asked for once";
    // A bare method name, as the command line's --fail takes it, fails the method too.
    server().failMethod("ListRoutes", grpc::StatusCode::UNAVAILABLE, "backend down", 1);
    EXPECT_EQ(rawCall(routesPath, "", nullptr, token).error_code(), grpc::StatusCode::UNAVAILABLE);
    EXPECT_TRUE(rawCall(routesPath, "", nullptr, token).ok());

    // Unlike the failure, this has no count and is switched off by hand below.
    server().answerEmpty(routesPath);
    std::string answer = "x";
    answer.clear();
    ASSERT_TRUE(rawCall(routesPath, "", &answer, token).ok());
    // No bytes at all are a valid response with every field unset, so a client sees an empty list
    // and not an error.
    EXPECT_TRUE(answer.empty());
    server().answerEmpty(routesPath, false);

    const auto calls = server().calls();
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls.front().method, routesPath);
    // A call that a control failed is recorded too, with the status the client got.
    EXPECT_EQ(calls.front().statusCode, static_cast<int>(grpc::StatusCode::UNAVAILABLE));
    auto bearer = calls.front().metadata.find("bearer");
    ASSERT_NE(bearer, calls.front().metadata.end());
    EXPECT_EQ(bearer->second, token);
    EXPECT_TRUE(calls.back().gzip);
    auto accepted = calls.back().metadata.find("grpc-accept-encoding");
    ASSERT_NE(accepted, calls.back().metadata.end());
    EXPECT_NE(accepted->second.find("gzip"), std::string::npos);

    // Two overlapping loads answered in the reverse order.
    server().clearCalls();
    // Calls of this method now stop at the server until they are released one by one.
    server().holdMethod(routesPath);
    std::vector<int> finished;
    std::mutex m;
    // n is captured by value, as the argument is gone by the time the other thread reads it. The
    // rest is captured by reference and lives until the end of the test.
    auto load = [&](int n) {
        return std::async(std::launch::async, [&, n] {
            routes::ListRoutesRequest req;
            req.set_id(n);
            rawCall(routesPath, req.SerializeAsString(), nullptr, token);
            std::lock_guard lock(m);
            finished.push_back(n);
        });
    };
    auto a = load(1);
    // The second load starts once the first is held, so the first held call is surely load 1.
    ASSERT_TRUE(server().waitForHeld(1, std::chrono::seconds(5), routesPath));
    auto b = load(2);
    ASSERT_TRUE(server().waitForHeld(2, std::chrono::seconds(5), routesPath));
    const auto held = server().heldCalls(routesPath);
    ASSERT_EQ(held.size(), 2u);
    // The later call goes first, and its thread is waited for before the other is released.
    // Otherwise the two could still reach the list in either order.
    ASSERT_TRUE(server().releaseCall(held[1]));
    b.wait();
    ASSERT_TRUE(server().releaseCall(held[0]));
    a.wait();
    // Read without the mutex, as both threads are done.
    EXPECT_EQ(finished, (std::vector<int>{2, 1}));
}

TEST_F(BackendSimTest, ImageEndpointsTakeJpegsWithABearer)
{
    QNetworkAccessManager net;
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    ssl.setCaCertificates(QSslCertificate::fromData(QByteArray::fromStdString(server().caPem())));
    // Sends one request and waits for its answer. A null body makes it a GET and any other a POST;
    // an empty type or token leaves its header out.
    auto send = [&](const QString& path, const QByteArray& type, const QByteArray& body, const std::string& token) {
        QNetworkRequest req(QUrl(QString::fromStdString(server().httpsBaseUrl()) + path));
        req.setSslConfiguration(ssl);
        if (!token.empty())
            req.setRawHeader("Authorization", "Bearer " + QByteArray::fromStdString(token));
        if (!type.isEmpty())
            req.setRawHeader("Content-Type", type);
        QNetworkReply* reply = body.isNull() ? net.get(req) : net.post(req, body);
        // The reply arrives through the event loop, so one is run here until it finishes or 10
        // seconds pass. After a time-out there is no status code and the result is 0, which
        // matches no expected code.
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        loop.exec();
        const int code = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QByteArray data = reply->readAll();
        reply->deleteLater();
        return std::make_pair(code, data);
    };
    const QByteArray jpeg = QByteArray::fromHex("ffd8ffe000104a46494600010100000100010000ffd9");
    // Unencoded, the & and the # would end the title early. The name checked further down shows
    // that the server decodes it again.
    const QString title = QUrl::toPercentEncoding("Lemon & Lime #2");
    struct Case {
        const char* name;
        QString path;
        QByteArray type;
        QByteArray body;
        bool signedIn;
        int expected;
    } cases[] = {
        {"product image", "/upload/product_images?title=" + title, "image/jpeg", jpeg, true, 200},
        {"logo", "/upload/visit_images?uuid=0f8e1a22-3b4c-4d5e-8f90-123456789abc", "image/jpeg", jpeg, true, 204},
        {"no token", "/upload/product_images?title=x", "image/jpeg", jpeg, false, 401},
        {"not a jpeg type", "/upload/product_images?title=x", "image/png", jpeg, true, 415},
        {"not jpeg bytes", "/upload/product_images?title=x", "image/jpeg", "hello", true, 400},
    };
    for (const auto& c : cases)
        EXPECT_EQ(send(c.path, c.type, c.body, c.signedIn ? adminToken() : std::string()).first, c.expected) << c.name;

    grpc::ClientContext ctx;
    session(&ctx, adminToken());
    products::ListProductImagesResponse images;
    ASSERT_TRUE(unaryCall(channel(), "/products.ProductsService/ListProductImages", &ctx, &images).ok());
    // The newest image is at the end. It is the product image, although a visit image was uploaded
    // after it, so the latter must not be in this list.
    const auto& last = images.images(images.images_size() - 1);
    EXPECT_EQ(last.name(), "Lemon & Lime #2");
    // The listed address is a full one. Its base is cut off, because send() puts it in front
    // again.
    const QString base = QString::fromStdString(last.url()).mid(static_cast<int>(server().httpsBaseUrl().size()));
    // A null body and no token: images are read by GET without signing in, unlike the uploads.
    auto full = send(base + "/" + QString::fromStdString(last.path()), {}, QByteArray(), {});
    EXPECT_EQ(full.first, 200);
    EXPECT_EQ(full.second, jpeg);
    // A seeded image and its thumbnail, drawn on demand.
    const auto& seeded = images.images(0);
    // The thumbnail has the image's address with "small-" in front of the file name.
    auto small = send(QString::fromStdString(seeded.url()).mid(static_cast<int>(server().httpsBaseUrl().size())) + "/small-"
            + QString::fromStdString(seeded.path()), {}, QByteArray(), {});
    EXPECT_EQ(small.first, 200);
    EXPECT_TRUE(small.second.startsWith("\xff\xd8"));
    // Drawing on demand must stop at images that exist, so an unknown name gives 404 and no
    // picture.
    EXPECT_EQ(send("/static/small-missing.jpeg", {}, QByteArray(), {}).first, 404);
}

// Calls the generator directly, as the size of the account can be checked without serving it.
TEST(BackendSimAccount, LargeAccountHasTheAskedSize)
{
    const auto seed = generateAccount(AccountSize::large(200), "2024-01-15");
    int pos = 0;
    for (const auto& l : seed.locations())
        pos += l.kind() == "pointofsale";
    EXPECT_EQ(pos, 200);
    EXPECT_GE(seed.products_size(), 800);
    // Exactly 20 visits for each of the 200 points of sale.
    EXPECT_EQ(seed.visits_size(), 4000);
}

} // namespace

} // namespace OLP_TEST_FILE
