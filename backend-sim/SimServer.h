#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <grpcpp/support/status.h>

#include "Controls.h"

namespace olp::sim {

struct Env;

struct SimOptions {
    int port = 0;                  // gRPC port on 127.0.0.1; 0 picks a free one
    int httpsPort = 0;             // image upload and storage port; 0 picks a free one
    bool images = true;            // serve the HTTPS image endpoints
    std::string dataFile;          // seed file (JSON); empty: the demo account
    std::string certDir;           // CA and certificate folder; empty: a temporary one
    int large = 0;                 // > 0: a generated account with this many points of sale
    int visitDays = 0;             // > 0: the generated account's visits reach this many days back
    int tokenLifetimeSeconds = 3600;
    int reportPolls = 1;           // polls answered IN_PROGRESS before a report is DONE
    // > 0: the server's clock starts at this instant (seconds since the epoch) and runs on
    // from it; the account's dates move to the local date of that instant.
    std::int64_t startAt = 0;
    // Keep the latest calls and uploads for calls() and env().uploads (tests, --record).
    bool recordCalls = true;
    // Keep every change from the start, so that restoreStart() can undo it (tests that share
    // one server); off, the server forgets a change once it is made.
    bool restorable = false;
};

struct DemoLogin {
    std::string accountCode;
    std::string email;
    std::string password;
    std::string role;
};
// The demo users whose passwords the demo account was made with.
const std::vector<DemoLogin>& demoLogins();

class SimServer {
public:
    explicit SimServer(SimOptions options = {});
    ~SimServer();
    SimServer(const SimServer&) = delete;
    SimServer& operator=(const SimServer&) = delete;

    bool start(std::string* error);
    void stop();
    bool running() const;

    // "localhost:<port>", the name that the server certificate carries.
    std::string address() const;
    int port() const;
    int httpsPort() const;
    std::string httpsBaseUrl() const;   // "https://localhost:<port>"
    std::string imageStorageUrl() const; // httpsBaseUrl() + "/"
    std::string caFile() const;
    std::string caPem() const;

    // Test controls (see Controls).
    Controls& controls();
    std::vector<CallRecord> calls() const;
    void clearCalls();
    void failMethod(const std::string& method, grpc::StatusCode code, const std::string& message = "Failed by the test",
        int times = -1);
    void answerEmpty(const std::string& method, bool on = true);
    void delayMethod(const std::string& method, int milliseconds);
    void holdMethod(const std::string& method, bool on = true);
    bool waitForHeld(std::size_t count, std::chrono::milliseconds timeout, const std::string& method = {});
    std::vector<int> heldCalls(const std::string& method = {}) const;
    bool releaseCall(int callId);
    void releaseAll(const std::string& method = {});
    void clearControls();
    // Puts the account back as it was when the server started: its records, ids and
    // revisions, the users' passwords, the uploaded images, the clock and the signing key.
    // Tests that share one server call it before each test; whether anything had changed.
    // Only the store of a server started with SimOptions::restorable comes back.
    bool restoreStart();
    // Moves the server's clock (token expiry, record times) by the seconds given.
    void advanceClock(std::int64_t seconds);
    // Refuses every session signed so far (a new signing key): as a restart would.
    void rotateSigningKey();

    // A valid session token of the user, as sign-in would give it.
    std::string tokenFor(int userId);
    // Shared state for tests that look into the store; hold env().store.mutex().
    Env& env();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace olp::sim
