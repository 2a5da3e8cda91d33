#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <google/protobuf/message.h>
#include <grpcpp/support/status.h>

namespace olp::sim {

// One call as the server saw it, recorded once its status is known.
struct CallRecord {
    int id = 0;
    std::string method;                                 // "/package.Service/Method"
    // Null when it did not parse, or was refused before it was read (no valid token).
    std::shared_ptr<const google::protobuf::Message> request;
    std::multimap<std::string, std::string> metadata;
    std::int64_t receivedAtMs = 0;                      // milliseconds since the epoch
    int statusCode = 0;                                 // grpc::StatusCode of the answer
    std::string statusMessage;
    bool gzip = false;                                  // the answer was sent with gzip compression
};

// "/package.Service/Method" from that form or "package.Service/Method".
std::string normalizeMethod(const std::string& name);

// What tests make the server do: fail a method, answer it empty, delay its answers,
// or hold them until released, plus the record of the latest calls (when recording is on:
// at most kMaxRecords calls and kMaxRecordedBytes of their requests, the oldest dropped
// first).
class Controls {
public:
    using Reply = std::function<void()>;

    Controls();
    ~Controls();

    void fail(const std::string& method, grpc::StatusCode code, const std::string& message, int times);
    void answerEmpty(const std::string& method, bool on);
    void delay(const std::string& method, int milliseconds);
    void hold(const std::string& method, bool on);
    void clear();

    // The failure to answer with instead of running the method, if any.
    bool takeFailure(const std::string& method, grpc::Status* status);
    bool empty(const std::string& method) const;

    // Sends the answer now, later, or when released.
    void dispatch(int callId, const std::string& method, Reply reply);
    std::vector<int> held(const std::string& method = {}) const;
    bool waitForHeld(std::size_t count, std::chrono::milliseconds timeout, const std::string& method = {}) const;
    bool release(int callId);
    void releaseAll(const std::string& method = {});

    static constexpr std::size_t kMaxRecords = 4096;
    static constexpr std::size_t kMaxRecordedBytes = 64u << 20;

    // Takes a call whose status is known: gives it its id, keeps it when recording is on
    // and tells the listener. The id is the one to dispatch its answer with.
    int record(CallRecord record);
    std::vector<CallRecord> calls() const;
    void clearCalls();
    void setRecording(bool on);
    // Called with every recorded call, on the thread that answers it (never under a lock
    // of the controls).
    void setListener(std::function<void(const CallRecord&)> listener);

    // Answers everything that is held or delayed (before the server stops).
    void flush();

private:
    struct Failure {
        grpc::StatusCode code;
        std::string message;
        int remaining; // -1: always
    };
    struct Held {
        int callId;
        std::string method;
        Reply reply;
    };
    struct Timed {
        std::chrono::steady_clock::time_point due;
        Reply reply;
    };
    void timerLoop();

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::map<std::string, Failure> failures_;
    std::map<std::string, bool> empty_;
    std::map<std::string, int> delays_;
    std::map<std::string, bool> holds_;
    std::vector<Held> held_;
    std::vector<Timed> timed_;
    std::deque<CallRecord> calls_;
    std::deque<std::size_t> callBytes_; // request bytes of each kept call
    std::size_t recordedBytes_ = 0;
    std::function<void(const CallRecord&)> listener_;
    int nextCallId_ = 1;
    bool recording_ = true;
    bool stopping_ = false;
    std::thread timer_;
};

} // namespace olp::sim
