#include "SimServer.h"

#include <atomic>
#include <chrono>

#include <QDateTime>
#include <QTemporaryDir>

#include <google/protobuf/descriptor.h>
#include <grpcpp/generic/async_generic_service.h>
#include <grpcpp/grpcpp.h>
#include <grpcpp/security/server_credentials.h>

#include "Calendar.h"
#include "Certificates.h"
#include "AuditTrail.h"
#include "Handlers.h"
#include "ImageServer.h"
#include "SeedGenerator.h"
#include "SeedLoader.h"

// The encodings the peer of a call accepts, as a bit set of grpc_compression_algorithm.
// The transport consumes the "grpc-accept-encoding" header, so this is the only way
// to see what the client asked for.
std::uint32_t grpc_call_test_only_get_encodings_accepted_by_peer(grpc_call* call);

namespace olp::sim {

const std::vector<DemoLogin>& demoLogins()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<DemoLogin> logins = {
        {kDemoAccountCode, "admin@maplecrest.example", "Maplecrest-Admin-2024", "admin"},
        {kDemoAccountCode, "manager@maplecrest.example", "Maplecrest-Manager-2024", "manager"},
        {kDemoAccountCode, "driver@maplecrest.example", "Maplecrest-Driver-2024", "driver"},
        // Added after every other user, so it has the last user id.
        {kDemoAccountCode, "superadmin@maplecrest.example", "Maplecrest-Super-2024", "superadmin"},
    };
    return logins;
}

namespace {

// Compared with the full path, leading slash included. These two calls skip the token check in
// handle(), so their handlers run with no user, account or roles set on the Call.
const char* kSignInMethods[] = {"/users.UsersService/GetAuthToken", "/users.UsersService/RefreshToken"};

// A string_ref is not null-terminated, so the length is passed along; the copy stays valid after
// the call's metadata is gone.
std::string toString(const grpc::string_ref& s)
{
    return std::string(s.data(), s.size());
}

} // namespace

// State shared by concurrent calls. Reactors hold a raw pointer to it, so it has to outlive the
// server; ~SimServer() calls stop() before the members are destroyed.
struct SimServer::Impl {
    SimOptions options;
    Env env;
    Controls controls;
    Registry registry;
    Certificates certs;
    // QTemporaryDir deletes its folder when destroyed, so it is kept here for as long as caFile()
    // may be asked for.
    std::unique_ptr<QTemporaryDir> tempCertDir;
    std::unique_ptr<grpc::Server> server;
    std::unique_ptr<grpc::CallbackGenericService> service;
    std::unique_ptr<ImageServer> images;
    int port = 0;
    std::atomic<bool> running{false};
    // What restoreStart() puts back besides the store.
    struct AtStart {
        std::map<int, SeedUserRecord> credentials;
        std::map<std::string, std::string> images;
        std::int64_t clockOffsetSeconds = 0;
        std::string signingSecret;
    } atStart;

    class Reactor;
    void handle(Reactor* reactor, grpc::GenericCallbackServerContext* ctx, const grpc::ByteBuffer& in);
};

// Carries a unary call over the generic streaming interface: one read, then either a status alone
// or one message with its status. It is created by CreateReactor and deletes itself in OnDone().
class SimServer::Impl::Reactor : public grpc::ServerGenericBidiReactor {
public:
    Reactor(Impl* impl, grpc::GenericCallbackServerContext* ctx) : impl_(impl), ctx_(ctx) { StartRead(&in_); }

    // ok is false when the client closes its side without sending a message or the call breaks
    // off. Such a call is finished here and does not reach handle(), so it leaves no CallRecord.
    void OnReadDone(bool ok) override
    {
        if (!ok) {
            Finish(grpc::Status(grpc::StatusCode::INVALID_ARGUMENT, "The call carried no request message"));
            return;
        }
        impl_->handle(this, ctx_, in_);
    }

    // Must run once per call, possibly long after handle() has returned. OnDone() does not come
    // before Finish, so the reactor still exists while its reply is waiting, even if the client
    // has cancelled.
    void reply(const grpc::Status& status, std::string bytes, bool gzip)
    {
        if (!status.ok()) {
            Finish(status);
            return;
        }
        // Has to be set before the write, because the encoding is announced in the initial
        // metadata that goes out with the first message.
        if (gzip)
            ctx_->set_compression_algorithm(GRPC_COMPRESS_GZIP);
        grpc::Slice slice(bytes);
        // The write is asynchronous, so the buffer is a member and lives until OnDone(). The slice
        // holds its own copy of the bytes, which lets the parameter go at return.
        out_ = grpc::ByteBuffer(&slice, 1);
        StartWriteAndFinish(&out_, grpc::WriteOptions(), grpc::Status::OK);
    }

    void OnDone() override { delete this; }

private:
    Impl* impl_;
    grpc::GenericCallbackServerContext* ctx_;
    grpc::ByteBuffer in_;
    grpc::ByteBuffer out_;
};

// The checks run in a fixed order: known method, token, readable request, injected failure,
// handler. A test that injects a failure therefore still sees UNAUTHENTICATED for a call with a
// bad token.
void SimServer::Impl::handle(Reactor* reactor, grpc::GenericCallbackServerContext* ctx, const grpc::ByteBuffer& in)
{
    using google::protobuf::DescriptorPool;
    const std::string path = ctx->method();

    CallRecord rec;
    rec.method = path;
    // Uses the server's shifted clock in milliseconds: an offset of 60 seconds adds 60000.
    rec.receivedAtMs = QDateTime::currentMSecsSinceEpoch() + env.clockOffsetSeconds.load() * 1000;
    for (const auto& [k, v] : ctx->client_metadata())
        rec.metadata.emplace(toString(k), toString(v));
    // Answers go gzip-compressed to a client that accepts gzip.
    const std::uint32_t accepted = grpc_call_test_only_get_encodings_accepted_by_peer(ctx->c_call());
    const bool gzip = (accepted >> GRPC_COMPRESS_GZIP) & 1u;
    {
        std::string names;
        // Each algorithm's enum value is its bit position: none 0, deflate 1, gzip 2. An accepted
        // value of 5 (binary 101) gives "identity,gzip" and sets the gzip flag above.
        const std::pair<grpc_compression_algorithm, const char*> known[] = {
            {GRPC_COMPRESS_NONE, "identity"}, {GRPC_COMPRESS_DEFLATE, "deflate"}, {GRPC_COMPRESS_GZIP, "gzip"}};
        for (const auto& [algo, name] : known)
            if ((accepted >> algo) & 1u)
                names += (names.empty() ? "" : ",") + std::string(name);
        rec.metadata.emplace("grpc-accept-encoding", names);
    }

    // Every call is recorded once its status is known, then answered.
    auto finish = [this, reactor, &rec, &path](grpc::Status st, std::string bytes, bool gz) {
        // The record is moved out below, so finish can be used once per call; each early exit
        // returns right after it.
        rec.statusCode = st.error_code();
        rec.statusMessage = st.error_message();
        rec.gzip = st.ok() && gz;
        // Recording comes first because it yields the id by which the reply is dispatched and can
        // later be released. The callback owns copies of the status and bytes, since handle() may
        // have returned by the time it runs.
        const int callId = controls.record(std::move(rec));
        controls.dispatch(callId, path, [reactor, st, bytes = std::move(bytes), gz]() mutable {
            reactor->reply(st, std::move(bytes), gz);
        });
    };

    // The method by its path in the schemas.
    const google::protobuf::MethodDescriptor* method = nullptr;
    // Turns "/users.UsersService/GetAuthToken" into "users.UsersService.GetAuthToken", the form
    // the descriptor pool looks up. A path without a leading slash, or with more than two slashes,
    // leaves method null.
    if (path.size() > 1 && path[0] == '/') {
        std::string full = path.substr(1);
        const auto slash = full.find('/');
        if (slash != std::string::npos && full.find('/', slash + 1) == std::string::npos) {
            full[slash] = '.';
            method = DescriptorPool::generated_pool()->FindMethodByName(full);
        }
    }
    auto handler = registry.find(path);
    // Both are needed: the descriptor supplies the request and response types, the registry the
    // code to run.
    if (!method || handler == registry.end()) {
        finish(grpc::Status(grpc::StatusCode::UNIMPLEMENTED, "Unknown method " + path.substr(0, 200)), {}, false);
        return;
    }

    // The token first: a call without a valid one is refused before its request is read.
    Call call{env};
    const bool signIn = path == kSignInMethods[0] || path == kSignInMethods[1];
    if (!signIn) {
        std::string token;
        auto it = ctx->client_metadata().find("bearer");
        if (it != ctx->client_metadata().end())
            token = toString(it->second);
        std::string why;
        // Expiry is judged by the server's shifted clock, the same one tokenFor() uses to set it.
        // A missing "bearer" entry is verified as an empty token.
        auto claims = env.auth.verify(token, env.now(), &why);
        if (!claims) {
            finish(grpc::Status(grpc::StatusCode::UNAUTHENTICATED, "Not signed in: " + why), {}, false);
            return;
        }
        call.userId = claims->userId;
        call.accountId = claims->accountId;
        call.roles = claims->roles;
    }

    // Shared, because the call's record keeps the request after this function has returned.
    std::shared_ptr<Message> request(newMessage(method->input_type()).release());
    {
        // A message may arrive in several slices, so they are joined before parsing.
        std::vector<grpc::Slice> slices;
        std::string bytes;
        if (in.Dump(&slices).ok())
            for (const auto& s : slices)
                bytes.append(reinterpret_cast<const char*>(s.begin()), s.size());
        if (!request->ParseFromString(bytes)) {
            finish(grpc::Status(grpc::StatusCode::INVALID_ARGUMENT,
                       "The request is not a valid " + method->input_type()->full_name() + " message"),
                {}, false);
            return;
        }
    }
    // Set only now, so the records of calls refused earlier carry no request.
    rec.request = request;

    grpc::Status failure;
    // Taken before the store is touched, so an injected failure changes no data.
    if (controls.takeFailure(path, &failure)) {
        finish(failure, {}, false);
        return;
    }

    std::unique_ptr<Message> response = newMessage(method->output_type());
    grpc::Status status = grpc::Status::OK;
    // For a method set to answer empty the handler is skipped and the untouched response goes out
    // with status OK; token and request have still been checked.
    if (!controls.empty(path)) {
        // Held from begin() to commit() or rollback(), so concurrent calls don't see a half-made
        // change. It is released before the reply is dispatched, so a held reply does not block
        // other calls.
        std::unique_lock lock(env.store.mutex());
        call.storeLock = &lock;
        env.store.begin();
        try {
            status = handler->second(call, *request, response.get());
            // The write's entries in the account's audit log, with the write itself.
            if (status.ok())
                recordAuditTrail(call, path);
        } catch (const std::exception& e) {
            // An exception from the handler or from the audit trail becomes a failed status, so
            // the write and its audit entries are rolled back together below.
            status = grpc::Status(grpc::StatusCode::INTERNAL, std::string("The stand-in backend failed: ") + e.what());
        }
        if (status.ok()) {
            env.store.commit();
        } else {
            env.store.rollback();
            response->Clear();
        }
    }
    std::string out;
    if (status.ok() && !response->SerializeToString(&out))
        status = grpc::Status(grpc::StatusCode::INTERNAL, "The answer could not be encoded");
    finish(status, std::move(out), gzip);
}

// Only passes settings on; ports, certificates and data wait for start().
SimServer::SimServer(SimOptions options) : d(std::make_unique<Impl>())
{
    d->options = std::move(options);
    d->env.tokenLifetimeSeconds = d->options.tokenLifetimeSeconds;
    d->env.reports.setPollsBeforeDone(d->options.reportPolls);
    d->controls.setRecording(d->options.recordCalls);
    d->env.recordUploads = d->options.recordCalls;
}

SimServer::~SimServer()
{
    stop();
}

// Returns true at once if already running. The order of the steps matters, as later ones use the
// clock, certificates and image port set up by earlier ones. A null error is allowed.
bool SimServer::start(std::string* error)
{
    std::string dummy;
    if (!error)
        error = &dummy;
    if (d->running)
        return true;

    // Certificates.
    std::string certDir = d->options.certDir;
    if (certDir.empty()) {
        d->tempCertDir = std::make_unique<QTemporaryDir>();
        if (!d->tempCertDir->isValid()) {
            *error = "cannot make a temporary certificate folder";
            return false;
        }
        certDir = d->tempCertDir->path().toStdString();
    }
    if (!ensureCertificates(certDir, &d->certs, error))
        return false;

    // The account.
    if (d->options.startAt > 0)
        d->env.clockOffsetSeconds = d->options.startAt - QDateTime::currentSecsSinceEpoch();
    // The clock offset is in place by now because both generating and loading the account take
    // their date from env.now(). With startAt 1000 and a real time of 1600 the offset is -600.
    olp_sim::Seed seed;
    // A generated account takes precedence over dataFile, and visitDays has an effect only here.
    if (d->options.large > 0) {
        AccountSize size = AccountSize::large(d->options.large);
        if (d->options.visitDays > 0)
            size.visitDays = d->options.visitDays;
        seed = generateAccount(size, localDateOf(d->env.now()).toString(QStringLiteral("yyyy-MM-dd")).toStdString());
    } else {
        const std::string file = d->options.dataFile.empty() ? std::string(OLP_SIM_DEMO_DATA) : d->options.dataFile;
        if (!readSeedFile(file, &seed, error))
            return false;
    }

    // The image endpoints first: the product images' addresses name their port.
    if (d->options.images) {
        d->images = std::make_unique<ImageServer>(d->env, d->certs.certPem, d->certs.keyPem);
        if (!d->images->start(d->options.httpsPort, error))
            return false;
        // Read back from the running image server, since a requested port of 0 becomes a real
        // number only once it listens.
        d->env.imageBaseUrl = "https://localhost:" + std::to_string(d->images->port());
    } else {
        d->env.imageBaseUrl = "https://localhost:" + std::to_string(d->options.httpsPort);
    }

    createTables(d->env.store);
    if (!loadSeed(seed, d->env, d->env.now(), error))
        return false;
    d->registry = buildRegistry();
    // Captured after loading, so that it includes the seed's users and images, and before the gRPC
    // port opens, so that no call can have changed them.
    d->atStart.credentials = d->env.credentials;
    d->atStart.clockOffsetSeconds = d->env.clockOffsetSeconds;
    d->atStart.signingSecret = d->env.auth.signingSecret();
    {
        // The image server was started above with this same Env, so the images are copied under
        // their mutex.
        std::lock_guard lock(d->env.imagesMutex);
        d->atStart.images = d->env.images;
    }
    if (d->options.restorable)
        d->env.store.mark();

    grpc::SslServerCredentialsOptions ssl;
    // The pair takes the private key first, then the certificate.
    ssl.pem_key_cert_pairs.push_back({d->certs.keyPem, d->certs.certPem});
    grpc::ServerBuilder builder;
    // BuildAndStart() writes the port actually bound into d->port; it stays 0 if binding fails,
    // which is checked below.
    builder.AddListeningPort("127.0.0.1:" + std::to_string(d->options.port), grpc::SslServerCredentials(ssl), &d->port);
    // Requests may be up to 16 MiB (16777216 bytes), above gRPC's default of 4 MiB; -1 lifts the
    // limit on answers.
    builder.SetMaxReceiveMessageSize(16 * 1024 * 1024);
    builder.SetMaxSendMessageSize(-1);
    d->service = std::make_unique<grpc::CallbackGenericService>();
    struct Service : grpc::CallbackGenericService {
        Impl* impl;
        explicit Service(Impl* i) : impl(i) {}
        grpc::ServerGenericBidiReactor* CreateReactor(grpc::GenericCallbackServerContext* ctx) override
        {
            return new Impl::Reactor(impl, ctx);
        }
    };
    d->service = std::make_unique<Service>(d.get());
    // The builder keeps a plain pointer, so d->service must live until the server is shut down.
    builder.RegisterCallbackGenericService(d->service.get());
    d->server = builder.BuildAndStart();
    if (!d->server || d->port == 0) {
        *error = "cannot listen on 127.0.0.1:" + std::to_string(d->options.port);
        // The image server is already listening at this point, so it is stopped too, or its port
        // would stay taken after a failed start.
        d->server.reset();
        if (d->images)
            d->images->stop();
        return false;
    }
    d->running = true;
    return true;
}

// Does nothing unless running, so calling it again, or from the destructor after an explicit stop,
// is harmless.
void SimServer::stop()
{
    if (!d->running)
        return;
    d->running = false;
    // Comes before Shutdown(), which waits for open calls: a reply still waiting in Controls keeps
    // its call open. After two seconds gRPC cancels what is left, and Wait() returns once the
    // calls are done.
    d->controls.flush();
    d->server->Shutdown(std::chrono::system_clock::now() + std::chrono::seconds(2));
    d->server->Wait();
    d->server.reset();
    if (d->images)
        d->images->stop();
}

bool SimServer::running() const
{
    return d->running;
}

std::string SimServer::address() const
{
    return "localhost:" + std::to_string(d->port);
}

int SimServer::port() const
{
    return d->port;
}

int SimServer::httpsPort() const
{
    // 0 when the image endpoints are switched off or not yet started, although httpsBaseUrl()
    // still gives an address in the first case.
    return d->images ? d->images->port() : 0;
}

std::string SimServer::httpsBaseUrl() const
{
    return d->env.imageBaseUrl;
}

std::string SimServer::imageStorageUrl() const
{
    return d->env.imageBaseUrl + "/";
}

std::string SimServer::caFile() const
{
    return d->certs.caFile;
}

std::string SimServer::caPem() const
{
    return d->certs.caPem;
}

Controls& SimServer::controls()
{
    return d->controls;
}

std::vector<CallRecord> SimServer::calls() const
{
    return d->controls.calls();
}

void SimServer::clearCalls()
{
    // Calls live in Controls, uploads in Env under the images mutex, so the two are cleared one
    // after the other and not in a single step.
    d->controls.clearCalls();
    std::lock_guard lock(d->env.imagesMutex);
    d->env.uploads.clear();
}

// handle() asks for the failure after checking token and request, so a call refused for either of
// those does not get as far as this one.
void SimServer::failMethod(const std::string& method, grpc::StatusCode code, const std::string& message, int times)
{
    d->controls.fail(method, code, message, times);
}

void SimServer::answerEmpty(const std::string& method, bool on)
{
    d->controls.answerEmpty(method, on);
}

void SimServer::delayMethod(const std::string& method, int milliseconds)
{
    d->controls.delay(method, milliseconds);
}

// Holds back the answer, not the work: the handler has run and the store is committed before the
// reply reaches Controls. The same goes for delayMethod().
void SimServer::holdMethod(const std::string& method, bool on)
{
    d->controls.hold(method, on);
}

bool SimServer::waitForHeld(std::size_t count, std::chrono::milliseconds timeout, const std::string& method)
{
    return d->controls.waitForHeld(count, timeout, method);
}

std::vector<int> SimServer::heldCalls(const std::string& method) const
{
    return d->controls.held(method);
}

bool SimServer::releaseCall(int callId)
{
    return d->controls.release(callId);
}

void SimServer::releaseAll(const std::string& method)
{
    d->controls.releaseAll(method);
}

void SimServer::clearControls()
{
    d->controls.clear();
    std::lock_guard lock(d->env.imagesMutex);
    // Upload statuses are kept in Env, outside Controls, and need their own reset under the images
    // mutex.
    d->env.uploadStatus.clear();
}

// Each part is compared with its captured value, so the result tells whether something differed.
// The store lock is released before the images lock is taken; the two are not nested.
bool SimServer::restoreStart()
{
    bool changed = false;
    {
        std::lock_guard lock(d->env.store.mutex());
        changed = d->env.store.restoreMark();
        // Credentials sit outside the store's tables, so restoreMark() is followed by this
        // separate step under the same mutex.
        if (d->env.credentials != d->atStart.credentials) {
            d->env.credentials = d->atStart.credentials;
            changed = true;
        }
    }
    // After rotateSigningKey() this brings the first key back, so tokens signed with it verify
    // again until they expire.
    if (d->env.auth.signingSecret() != d->atStart.signingSecret) {
        d->env.auth.restoreSigningSecret(d->atStart.signingSecret);
        changed = true;
    }
    // The exchange stands left of the || so that it runs even if changed is already true; the
    // other way round, short-circuiting would leave the clock shifted. After advanceClock(3600)
    // from a start offset of 0 it returns 3600, which counts as a change.
    changed = d->env.clockOffsetSeconds.exchange(d->atStart.clockOffsetSeconds) != d->atStart.clockOffsetSeconds || changed;
    std::lock_guard lock(d->env.imagesMutex);
    if (d->env.images != d->atStart.images) {
        d->env.images = d->atStart.images;
        changed = true;
    }
    return changed;
}

// Adds to the current offset, so two calls with 1800 move the clock by 3600; a negative value
// moves it back.
void SimServer::advanceClock(std::int64_t seconds)
{
    d->env.clockOffsetSeconds += seconds;
}

void SimServer::rotateSigningKey()
{
    d->env.auth.rotate();
}

// Locks the store's mutex itself, so call it without holding that mutex. An id with no user still
// gets a signed token, but without name or roles.
std::string SimServer::tokenFor(int userId)
{
    std::lock_guard lock(d->env.store.mutex());
    const Message* user = d->env.store.table("users").findId(userId);
    Auth::Claims c;
    c.userId = userId;
    c.accountId = d->env.accountId();
    c.expiresAt = d->env.now() + d->env.tokenLifetimeSeconds;
    if (user) {
        const auto cred = d->env.credentials.find(userId);
        // Falls back to a made-up name such as "user-42" when user 42 has no credentials or an
        // empty email.
        c.userName = cred != d->env.credentials.end() && !cred->second.email.empty() ? cred->second.email
                                                                                       : "user-" + std::to_string(userId);
        c.roles = strsOf(*user, "roles");
    }
    return d->env.auth.issueToken(c);
}

Env& SimServer::env()
{
    return d->env;
}

} // namespace olp::sim
