// The stand-in backend against hostile clients: repeated keys in removals, chunked bodies
// whose sizes overflow, floods without a valid token, slow password checks, and the record
// of calls.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QSslSocket>

#include <google/protobuf/descriptor.h>

#include "Handlers.h"
#include "HttpRequestReader.h"
#include "integration/support/BackendSimFixture.h"
#include "routes.pb.h"
#include "users.pb.h"
#include "vendors.pb.h"

namespace olp::test {
namespace OLP_TEST_FILE {

namespace {

// Sends the running test server repeated, oversized and badly timed traffic, then checks both the
// answer and what the server keeps of the call. Calls go in as raw gRPC bytes or as HTTPS written
// by hand, and the effects are read straight from the server's own store, call list and upload
// list. A test that reads the store takes its mutex, and gives it up before waiting for an answer,
// since a handler that needs the store could not finish otherwise. The request reader, the call
// controls and the upload records are also tested as plain objects, without a server.
class BackendSimHostileTest : public BackendSimFixture {
protected:
    // A listener set by a test refers to that test's local variables, so it has to be gone before
    // another test makes the server record a call.
    void TearDown() override { server().controls().setListener({}); }

    // The keys of the table's records that the predicate keeps, in store order.
    static std::vector<std::string> keysOf(const std::string& table, std::size_t count)
    {
        // Held for the whole walk, because the records are read in place. The keys are copied out
        // as strings, so the result stays valid after the lock is gone.
        std::lock_guard lock(server().env().store.mutex());
        const sim::Table& t = server().env().store.table(table);
        std::vector<std::string> keys;
        for (const auto* m : t.all())
            keys.push_back(t.keyOf(*m));
        // With five records and a count of 1, the first four keys are erased and the fifth is
        // left. A table with fewer records than asked gives a shorter list, so a caller that needs
        // a key has to check the size.
        if (keys.size() > count)
            keys.erase(keys.begin(), keys.end() - static_cast<std::ptrdiff_t>(count)); // the last ones
        return keys;
    }

    static bool listUsersAnswers()
    {
        // Empty bytes are a valid protobuf message with no field set, so this needs no request
        // object.
        return rawCall("/users.UsersService/ListUsers", "", nullptr, adminToken()).ok();
    }

    // One HTTPS exchange with the image endpoints by hand: the bytes sent, the answer's
    // first line (empty when none came in time).
    static QByteArray rawHttps(const QByteArray& bytes, int timeoutMs = 10000)
    {
        // The socket is driven by its blocking waitFor calls, so no event loop has to run in the
        // test thread.
        QSslSocket socket;
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        // The server's certificate is checked against the server's own CA. With the system's list
        // instead, the handshake would fail and no request would be sent.
        ssl.setCaCertificates(QSslCertificate::fromData(QByteArray::fromStdString(server().caPem())));
        socket.setSslConfiguration(ssl);
        socket.connectToHostEncrypted(QStringLiteral("localhost"), static_cast<quint16>(server().httpsPort()));
        // The reason is returned in place of a status line, so the caller's comparison fails and
        // prints why.
        if (!socket.waitForEncrypted(5000))
            return "not connected: " + socket.errorString().toUtf8();
        // The server may answer before it has taken the whole body. Sending 64 KiB at a time, 16
        // pieces for 1 MiB, gives a chance to notice that between pieces.
        for (qsizetype at = 0; at < bytes.size(); at += 64 * 1024) {
            socket.write(bytes.mid(at, 64 * 1024));
            // write() only fills the socket's buffer, so it is drained here before the next piece.
            // The break leaves this inner loop alone; the check below decides whether to go on.
            while (socket.bytesToWrite() > 0 && socket.state() == QAbstractSocket::ConnectedState)
                if (!socket.waitForBytesWritten(timeoutMs))
                    break;
            // An answer or a closed connection ends the sending, as the rest of the body no longer
            // matters.
            if (socket.canReadLine() || socket.state() != QAbstractSocket::ConnectedState)
                break;
        }
        QElapsedTimer timer;
        timer.start();
        // Short waits let the loop look again for a full line, as the first bytes to arrive may
        // hold just a part of it.
        while (!socket.canReadLine() && timer.elapsed() < timeoutMs)
            socket.waitForReadyRead(100);
        return socket.canReadLine() ? socket.readLine().trimmed() : QByteArray();
    }
};

} // namespace

// A removal or archive that names one record twice handles it once; the server lives on.
TEST_F(BackendSimHostileTest, RepeatedKeysInRemovalsAreHandledOnce)
{
    // One row for each request type; the loop fills the named repeated field by reflection, so the
    // seven types need no code of their own.
    struct Case {
        const char* method;
        const char* table;
        const char* field;
        bool erased; // else archived
    } cases[] = {
        {"/vendors.VendorsService/DeleteProducts", "vendor_products", "vendor_product_ids", true},
        {"/reports.ReportsService/RemovePresets", "report_presets", "ids", true},
        {"/routes.RoutesService/DeleteScheduleRanges", "schedule_ranges", "ids", true},
        {"/visits.VisitsService/DeleteAbandonedCountOperations", "count_operations", "uuid", true},
        {"/products.ProductsService/ArchiveProducts", "products", "ids", false},
        {"/customers.CustomersService/ArchiveCustomers", "customers", "ids", false},
        {"/equipment.EquipmentService/ArchiveEquipments", "equipment", "ids", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        const auto keys = keysOf(c.table, 1);
        ASSERT_EQ(keys.size(), 1u) << "the demo account has no " << c.table;
        // The descriptor pool wants dots where the call path has slashes:
        // "/vendors.VendorsService/DeleteProducts" becomes
        // "vendors.VendorsService.DeleteProducts".
        std::string full = std::string(c.method).substr(1);
        full[full.find('/')] = '.';
        const auto* method = google::protobuf::DescriptorPool::generated_pool()->FindMethodByName(full);
        ASSERT_NE(method, nullptr);
        auto request = sim::newMessage(method->input_type());
        const auto* f = request->GetDescriptor()->FindFieldByName(c.field);
        // Checked before the Add calls below, because protobuf's reflection aborts the process
        // when a repeated setter is used on a missing or singular field.
        ASSERT_TRUE(f && f->is_repeated());
        const auto* r = request->GetReflection();
        for (int i = 0; i < 2; ++i) {
            // A text key goes in once as stored and once in upper case, so two spellings of one
            // key have to count as one record. A numeric key is simply added twice.
            if (f->cpp_type() == google::protobuf::FieldDescriptor::CPPTYPE_STRING)
                r->AddString(request.get(), f, i == 0 ? keys[0] : QString::fromStdString(keys[0]).toUpper().toStdString());
            else
                r->AddInt32(request.get(), f, std::stoi(keys[0]));
        }
        const grpc::Status st = rawCall(c.method, request->SerializeAsString(), nullptr, adminToken());
        EXPECT_TRUE(st.ok()) << st.error_code() << " " << st.error_message();
        EXPECT_TRUE(listUsersAnswers()) << "the server died";
        // Taken after both calls have returned. It also covers the use of the pointer that find()
        // gives, which points at a record in the store.
        std::lock_guard lock(server().env().store.mutex());
        const google::protobuf::Message* after = server().env().store.table(c.table).find(keys[0]);
        // An archived record must still be in its table with its active flag off, while an erased
        // one must not be found.
        if (c.erased)
            EXPECT_EQ(after, nullptr);
        else
            EXPECT_TRUE(after && !sim::boolOf(*after, "active"));
    }
    // A missing key among them still fails the whole call, and changes nothing.
    const auto keys = keysOf("vendor_products", 1);
    vendors::DeleteProductsRequest request;
    // The existing key comes first on purpose: a handler that deleted while walking the list would
    // have removed it before reaching the missing one.
    request.add_vendor_product_ids(std::stoi(keys[0]));
    request.add_vendor_product_ids(987654);
    EXPECT_EQ(rawCall("/vendors.VendorsService/DeleteProducts", request.SerializeAsString(), nullptr, adminToken()).error_code(),
        grpc::StatusCode::NOT_FOUND);
    std::lock_guard lock(server().env().store.mutex());
    EXPECT_NE(server().env().store.table("vendor_products").find(keys[0]), nullptr);
}

// A chunk size near the top of the range after a real chunk: refused at once with 413
// instead of growing the body with every following line.
TEST_F(BackendSimHostileTest, ChunkSizesThatOverflowAreRefused)
{
    // One byte is already taken when the huge size arrives. Adding the two passes the largest
    // signed 64-bit value, so a limit check on the plain sum could see a negative number and let
    // it through.
    QByteArray body = "1\r\nA\r\n7fffffffffffffff\r\n";
    for (int i = 0; i < 6000; ++i)
        body += "07fffffffffffffff\r\n";
    const QByteArray head = "POST /upload/product_images?title=x HTTP/1.1\r\nHost: localhost\r\nAuthorization: Bearer "
        + QByteArray::fromStdString(adminToken()) + "\r\nContent-Type: image/jpeg\r\nTransfer-Encoding: chunked\r\n\r\n";
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(rawHttps(head + body), "HTTP/1.1 413 Payload Too Large");
    // Stays below the 10 seconds rawHttps waits for an answer, so a refusal that comes just before
    // that wait runs out fails too.
    EXPECT_LT(timer.elapsed(), 8000);
    // The endpoint still serves.
    const QByteArray jpeg = QByteArray::fromHex("ffd8ffe000104a46494600010100000100010000ffd9");
    // Target, token and type are those of the refused upload; the framing differs, with a
    // Content-Length in place of chunks, and the connection is new.
    const QByteArray ok = "POST /upload/product_images?title=x HTTP/1.1\r\nHost: localhost\r\nAuthorization: Bearer "
        + QByteArray::fromStdString(adminToken()) + "\r\nContent-Type: image/jpeg\r\nContent-Length: "
        + QByteArray::number(jpeg.size()) + "\r\n\r\n" + jpeg;
    EXPECT_EQ(rawHttps(ok), "HTTP/1.1 200 OK");
}

// Feeds the reader the same bytes whole, one at a time and seven at a time, since the outcome must
// not depend on how the network splits them. The body limit is 10 bytes: sizes 6 and 5 make 11 and
// are refused, while a single chunk of size a, which is 10, still fits.
TEST(HttpRequestReaderTest, ChunkedBodiesAndTheirLimits)
{
    const QByteArray head = "POST /upload HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n";
    // Some rows fix finer rules: text after a semicolon in a size line is skipped, trailers stay
    // out of the body, and a size of many zeros and a 1 is just 1, so the number of digits alone
    // is no sign of overflow.
    struct Case {
        const char* name;
        QByteArray chunks;
        sim::HttpTake::Kind kind;
        int status;        // of a refusal
        QByteArray body;   // of a request
    } cases[] = {
        {"two chunks", "3\r\nabc\r\n2;ext=1\r\nde\r\n0\r\n\r\n", sim::HttpTake::Request, 0, "abcde"},
        {"trailers", "1\r\nx\r\n0\r\nX-Sum: 1\r\n\r\n", sim::HttpTake::Request, 0, "x"},
        {"leading zeros", "0000000000000000000001\r\nz\r\n0\r\n\r\n", sim::HttpTake::Request, 0, "z"},
        {"exactly the limit", "a\r\n0123456789\r\n0\r\n\r\n", sim::HttpTake::Request, 0, "0123456789"},
        {"overflowing size", "1\r\nA\r\n7fffffffffffffff\r\n", sim::HttpTake::Refused, 413, ""},
        {"sixteen digits", "1\r\nA\r\nffffffffffffffff\r\n", sim::HttpTake::Refused, 413, ""},
        {"past the limit", "6\r\nabcdef\r\n5\r\nghijk\r\n", sim::HttpTake::Refused, 413, ""},
        {"negative size", "-1\r\nx\r\n", sim::HttpTake::Refused, 400, ""},
        {"prefixed size", "0x1\r\nx\r\n", sim::HttpTake::Refused, 400, ""},
        {"chunk without its line end", "1\r\nxy0\r\n\r\n", sim::HttpTake::Refused, 400, ""},
        {"endless size line", QByteArray(5000, '1'), sim::HttpTake::Refused, 400, ""},
        {"unfinished", "5\r\nab", sim::HttpTake::NeedMore, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const int piece : {0, 1, 7}) {
            // A new reader for each way of splitting, as one that has refused a request takes
            // nothing more.
            sim::HttpRequestReader reader(10);
            const QByteArray all = head + c.chunks;
            sim::HttpTake take;
            // A piece of 0 stands for the whole input in one append.
            const qsizetype step = piece ? piece : all.size();
            // The loop relies on a new HttpTake starting as NeedMore, or nothing would be fed. It
            // stops at the first outcome, so a refusal may come with bytes still unsent; mid()
            // shortens the last piece.
            for (qsizetype at = 0; at < all.size() && take.kind == sim::HttpTake::NeedMore; at += step) {
                reader.append(all.mid(at, step));
                take = reader.next();
            }
            EXPECT_EQ(take.kind, c.kind) << "in pieces of " << piece;
            EXPECT_EQ(take.status, c.status) << "in pieces of " << piece;
            EXPECT_EQ(take.request.body, c.body) << "in pieces of " << piece;
        }
    }
}

// Checks the framing by Content-Length, the limits on body and head (10 and 100 bytes here), and
// that one reader gives out several requests in turn.
TEST(HttpRequestReaderTest, LengthsHeadsAndRequestsInARow)
{
    sim::HttpRequestReader reader(10, 100);
    // Both requests arrive in one append. The length of 2 ends the first body after "ok", and what
    // follows must be kept for the next call of next().
    reader.append("GET /a HTTP/1.1\r\nContent-Length: 2\r\n\r\nokGET /b HTTP/1.1\r\n\r\n");
    auto first = reader.next();
    ASSERT_EQ(first.kind, sim::HttpTake::Request);
    EXPECT_EQ(first.request.target, "/a");
    EXPECT_EQ(first.request.body, "ok");
    auto second = reader.next();
    ASSERT_EQ(second.kind, sim::HttpTake::Request);
    EXPECT_EQ(second.request.target, "/b");
    EXPECT_EQ(reader.next().kind, sim::HttpTake::NeedMore);
    // Nothing may be left over, or it would be read as the start of a third request.
    EXPECT_EQ(reader.buffered(), 0);

    // A head of exactly its limit is taken, however it arrives.
    const QByteArray start = "GET / HTTP/1.1\r\nX: ";
    // The start is 19 bytes, so 81 more make 100. The four bytes that end the head are not
    // counted, which makes 104 in the buffer.
    const QByteArray full = start + QByteArray(100 - start.size(), 'x') + "\r\n\r\n";
    // In pieces of 3 the reader holds 102 bytes before the end of the head is complete. It must
    // wait then, though the buffer is already past 100.
    for (const int piece : {1, 3, 200}) {
        sim::HttpRequestReader r(10, 100);
        sim::HttpTake take;
        for (qsizetype at = 0; at < full.size() && take.kind == sim::HttpTake::NeedMore; at += piece) {
            r.append(full.mid(at, piece));
            take = r.next();
        }
        EXPECT_EQ(take.kind, sim::HttpTake::Request) << "in pieces of " << piece;
    }

    // The lengths are refused on the head alone, with no body sent. A number too big for 64 bits
    // counts as too large (413), a signed one as malformed (400), and an overlong head is refused
    // without waiting for its end.
    struct Case {
        const char* name;
        QByteArray bytes;
        int status;
    } cases[] = {
        {"length past the limit", "POST / HTTP/1.1\r\nContent-Length: 11\r\n\r\n", 413},
        {"huge length", "POST / HTTP/1.1\r\nContent-Length: 99999999999999999999999\r\n\r\n", 413},
        {"signed length", "POST / HTTP/1.1\r\nContent-Length: -1\r\n\r\n", 400},
        {"head past its limit", "GET / HTTP/1.1\r\nX: " + QByteArray(200, 'x'), 431},
        {"bad request line", "HELLO\r\n\r\n", 400},
        {"other transfer coding", "POST / HTTP/1.1\r\nTransfer-Encoding: gzip\r\n\r\n", 501},
    };
    for (const auto& c : cases) {
        sim::HttpRequestReader r(10, 100);
        r.append(c.bytes);
        const auto take = r.next();
        EXPECT_EQ(take.kind, sim::HttpTake::Refused) << c.name;
        EXPECT_EQ(take.status, c.status) << c.name;
        // This request is complete and valid by itself, but after a bad head or length there is no
        // telling where the next request starts.
        r.append("GET / HTTP/1.1\r\n\r\n");
        EXPECT_EQ(r.next().kind, sim::HttpTake::NeedMore) << c.name << ": nothing is taken after a refusal";
    }
}

// A call without a valid token is refused before its request is read, and nothing of it
// but its method and metadata is kept; an upload without one keeps nothing at all.
TEST_F(BackendSimHostileTest, RequestsWithoutAValidTokenAreNotKept)
{
    users::ListUsersRequest big;
    // At 1 MiB the message stays below gRPC's default limit for a received message, so the token
    // is the reason for the refusal and not the size.
    big.set_page_token(std::string(1 << 20, 'x'));
    for (const std::string& token : {std::string(), std::string("not.a.token")}) {
        server().clearCalls();
        EXPECT_EQ(rawCall("/users.UsersService/ListUsers", big.SerializeAsString(), nullptr, token).error_code(),
            grpc::StatusCode::UNAUTHENTICATED);
        const auto calls = server().calls();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].request, nullptr);
        EXPECT_EQ(calls[0].statusCode, static_cast<int>(grpc::StatusCode::UNAUTHENTICATED));
    }
    // With a valid token the request is kept for the tests to look at (the token is taken
    // first: a test run alone signs in here, and that call is not the one looked at).
    const std::string token = adminToken();
    server().clearCalls();
    EXPECT_TRUE(rawCall("/users.UsersService/ListUsers", "", nullptr, token).ok());
    ASSERT_EQ(server().calls().size(), 1u);
    // Empty bytes still give a request object; null is kept for calls whose request was not read.
    EXPECT_NE(server().calls()[0].request, nullptr);

    server().clearCalls();
    // These bytes are no JPEG, yet the answer expected below is 401 and not 400: the token is
    // looked at before the content.
    const QByteArray body(1 << 20, '\xff');
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(rawHttps("POST /upload/product_images?title=x HTTP/1.1\r\nHost: localhost\r\nAuthorization: Bearer nope\r\n"
                           "Content-Type: image/jpeg\r\nContent-Length: "
                      + QByteArray::number(body.size()) + "\r\n\r\n" + body),
            "HTTP/1.1 401 Unauthorized");
    std::lock_guard lock(server().env().imagesMutex);
    EXPECT_TRUE(server().env().uploads.empty());
}

TEST(BackendSimRecords, KeptInABoundedRingOnlyWhenRecording)
{
    sim::Controls controls;
    // Ids start at 1, so with five records too many, 1 to 5 are dropped and the front one is 6.
    for (std::size_t i = 0; i < sim::Controls::kMaxRecords + 5; ++i) {
        sim::CallRecord r;
        r.method = "/m";
        controls.record(std::move(r));
    }
    auto calls = controls.calls();
    ASSERT_EQ(calls.size(), sim::Controls::kMaxRecords);
    EXPECT_EQ(calls.front().id, 6) << "the oldest go first";

    // Requests count against the byte bound.
    controls.clearCalls();
    // The 20 records share this one message, so the test needs memory for about 8 MiB, while the
    // bound counts the size again for each record.
    auto big = std::make_shared<users::ListUsersRequest>();
    big->set_page_token(std::string(8u << 20, 'x'));
    for (int i = 0; i < 20; ++i) {
        sim::CallRecord r;
        r.request = big;
        controls.record(std::move(r));
    }
    calls = controls.calls();
    EXPECT_LE(calls.size() * big->ByteSizeLong(), sim::Controls::kMaxRecordedBytes);
    EXPECT_GE(calls.size(), 1u);

    // Switching recording off also drops what was kept, without a call to clearCalls().
    controls.setRecording(false);
    EXPECT_TRUE(controls.calls().empty());
    std::vector<int> heard;
    controls.setListener([&](const sim::CallRecord& r) { heard.push_back(r.id); });
    // An id is still given out, so a listener can tell the calls apart when none are kept.
    const int id = controls.record(sim::CallRecord());
    EXPECT_TRUE(controls.calls().empty());
    EXPECT_EQ(heard, std::vector<int>{id}) << "the listener hears calls that are not kept";

    sim::Env env;
    env.recordUploads = true;
    // Targets are numbered from 0, so three too many push out 0, 1 and 2.
    for (std::size_t i = 0; i < sim::Env::kMaxUploadRecords + 3; ++i)
        env.recordUpload(sim::Env::UploadRecord{"POST", "/upload/" + std::to_string(i), {}, "small", 0});
    ASSERT_EQ(env.uploads.size(), sim::Env::kMaxUploadRecords);
    EXPECT_EQ(env.uploads.front().target, "/upload/3");
    // One byte over the limit drops the body but keeps the record. The size is passed as 0 here,
    // so the value checked below was filled in by recordUpload() itself.
    env.recordUpload(sim::Env::UploadRecord{"POST", "/upload/big", {}, std::string(sim::Env::kMaxRecordedUploadBody + 1, 'x'), 0});
    EXPECT_TRUE(env.uploads.back().body.empty());
    EXPECT_EQ(env.uploads.back().bodySize, sim::Env::kMaxRecordedUploadBody + 1);
}

// A record appears once its status is known, so a printout never shows a refused call as
// answered: here the call waits for the store while the test holds it.
TEST_F(BackendSimHostileTest, CallsAreRecordedOnceTheirStatusIsKnown)
{
    // Signed in before anything listens: a test run alone signs in here.
    const std::string token = adminToken();
    std::vector<sim::CallRecord> heard;
    std::mutex heardMutex;
    // May run on a server thread while the test reads the list, so both sides take heardMutex.
    server().controls().setListener([&](const sim::CallRecord& r) {
        std::lock_guard lock(heardMutex);
        heard.push_back(r);
    });
    routes::ArchiveRoutesRequest request;
    // No route has this id. The call must end in NOT_FOUND, so a record that wrongly shows it as
    // answered would stand out.
    request.add_ids(424242);
    server().clearCalls();
    // Declared outside the block: the destructor of a future from std::async waits for its task,
    // and with the store still locked that wait would not end.
    std::future<grpc::Status> call;
    {
        // Locked before the call starts, so the handler cannot get to the store first.
        std::unique_lock storeLock(server().env().store.mutex());
        call = std::async(std::launch::async, [&] {
            return rawCall("/routes.RoutesService/ArchiveRoutes", request.SerializeAsString(), nullptr, token);
        });
        // Gives the call time to reach the lock. On a slow machine it may not have arrived, which
        // makes the checks weaker but does not fail them.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        EXPECT_TRUE(server().calls().empty()) << "recorded before its status was known";
        std::lock_guard lock(heardMutex);
        EXPECT_TRUE(heard.empty());
    }
    EXPECT_EQ(call.get().error_code(), grpc::StatusCode::NOT_FOUND);
    // Read without waiting, so the record has to be in place by the time the client sees the
    // status.
    const auto calls = server().calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].statusCode, static_cast<int>(grpc::StatusCode::NOT_FOUND));
    std::lock_guard lock(heardMutex);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].statusCode, static_cast<int>(grpc::StatusCode::NOT_FOUND));
    EXPECT_EQ(heard[0].id, calls[0].id);
}

// Password checks run without the store's lock: a slow one does not hold up other calls.
TEST_F(BackendSimHostileTest, SignInChecksThePasswordWithoutHoldingTheStore)
{
    // The driver's hash is the one replaced, so the admin's sign-in stays quick.
    const auto& driver = login("driver");
    int driverId = 0;
    std::string saved;
    {
        std::lock_guard lock(server().env().store.mutex());
        for (auto& [id, cred] : server().env().credentials)
            if (cred.email == driver.email) {
                driverId = id;
                // Kept to be put back at the end, as the server is shared and the driver signs in
                // elsewhere too.
                saved = cred.passwordHash;
                // A well-formed hash of many rounds: checking any password against it takes seconds.
                cred.passwordHash = "pbkdf2-sha256$1500000$c2FsdHNhbHRzYWx0c2FsdA==$"
                    + QByteArray(32, 'h').toBase64().toStdString();
            }
    }
    ASSERT_NE(driverId, 0);
    (void)adminToken();
    std::atomic<bool> signInDone{false};
    auto slow = std::async(std::launch::async, [&] {
        users::GetAuthTokenResponse out;
        const grpc::Status st = signIn(driver.accountCode, driver.email, "wrong", &out);
        // Set after signIn() returns, so false means that the password check may still be running.
        signInDone = true;
        return st;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const bool signInStillRunning = !signInDone;
    EXPECT_TRUE(listUsersAnswers());
    // The flag is read before and after ListUsers. False both times means the whole call fitted
    // inside the sign-in; true only the second time means it may have waited.
    const bool answeredDuringTheCheck = !signInDone;
    EXPECT_EQ(slow.get().error_code(), grpc::StatusCode::UNAUTHENTICATED);
    {
        std::lock_guard lock(server().env().store.mutex());
        server().env().credentials[driverId].passwordHash = saved;
    }
    // Asserted after the hash is back, because an early return would leave the slow one in the
    // store.
    ASSERT_TRUE(signInStillRunning) << "the password check was too quick to tell";
    EXPECT_TRUE(answeredDuringTheCheck) << "ListUsers waited for the password check";
}

// A refused sign-in takes about as long for an unknown e-mail as for a known one.
TEST_F(BackendSimHostileTest, RefusedSignInsTakeTheSameWorkForUnknownUsers)
{
    const auto& admin = login("admin");
    auto medianMs = [&](const std::string& code, const std::string& email) {
        std::vector<qint64> times;
        for (int i = 0; i < 7; ++i) {
            QElapsedTimer t;
            t.start();
            users::GetAuthTokenResponse out;
            EXPECT_EQ(signIn(code, email, "not-the-password", &out).error_code(), grpc::StatusCode::UNAUTHENTICATED);
            times.push_back(t.nsecsElapsed());
        }
        // The middle of seven sorted times is the fourth, so one or two slow runs do not move the
        // result. Nanoseconds are divided by a million to give milliseconds.
        std::sort(times.begin(), times.end());
        return static_cast<double>(times[times.size() / 2]) / 1e6;
    };
    const double known = medianMs(admin.accountCode, admin.email);
    const double unknownUser = medianMs(admin.accountCode, "nobody@maplecrest.example");
    // Here the account itself is missing, so the lookup fails a step before the user is searched
    // for.
    const double unknownAccount = medianMs("NOSUCHCODE", admin.email);
    // Without the same work the unknown ones take a twentieth of the time.
    EXPECT_GT(unknownUser, known * 0.4) << known << " ms against " << unknownUser << " ms";
    // If a known user takes 100 ms, the others must take over 40. That is far above the 5 ms of a
    // skipped check and leaves room for noise; a slower answer does not fail.
    EXPECT_GT(unknownAccount, known * 0.4) << known << " ms against " << unknownAccount << " ms";
}

} // namespace OLP_TEST_FILE
} // namespace olp::test
