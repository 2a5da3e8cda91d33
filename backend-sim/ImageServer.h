#pragma once

#include <memory>
#include <string>

namespace olp::sim {

struct Env;

// The HTTPS side of the backend on loopback: the two JPEG upload endpoints
// (bearer token, "image/jpeg") and the image storage under "static/". Runs its
// own thread and event loop.
class ImageServer {
public:
    ImageServer(Env& env, std::string certPem, std::string keyPem);
    ~ImageServer();
    bool start(int port, std::string* error);
    void stop();
    int port() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace olp::sim
