#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace olp::sim {

// One answer as a backend gave it: the method, the request it answered and the answer,
// both as serialized on the wire.
struct RecordedAnswer {
    std::string method; // "/package.Service/Method"
    std::string request;
    std::string answer;
};

// A gRPC server that answers with recorded bytes and does no work per call: the answers
// are gzip-compressed once, up front, and each call only looks its answer up and hands
// gRPC the prepared buffer. TLS as the stand-in backend serves it; gzip for a client
// that accepts it. A call is matched by method and request; a method recorded once
// answers any request (its requests carry the time of day). Anything else is NOT_FOUND.
class ReplayServer {
public:
    ReplayServer(const std::vector<RecordedAnswer>& answers, std::string certPem, std::string keyPem);
    ~ReplayServer();
    ReplayServer(const ReplayServer&) = delete;
    ReplayServer& operator=(const ReplayServer&) = delete;

    bool start(std::string* error);
    void stop();

    // "localhost:<port>", the name the server certificate carries.
    std::string address() const;
    int port() const;
    // Calls of a recorded method whose request matched none of its answers, answered
    // NOT_FOUND since the start, and the last such method.
    std::size_t misses() const;
    std::string lastMiss() const;
    // Calls of a method never recorded (something other than the recorded run asked: a
    // refresh that runs on its own timer, say), also answered NOT_FOUND, and the last one.
    std::size_t unrecordedCalls() const;
    std::string lastUnrecorded() const;
    // The bytes kept for the answers (plain and compressed).
    std::size_t keptBytes() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// The gzip form of the bytes, as gRPC's own gzip compression makes it.
std::string gzipBytes(const std::string& bytes);

} // namespace olp::sim
