#pragma once

#include <memory>

#include <QString>

namespace grpc {
class Channel;
}

namespace olp {

// The one gRPC channel of the process: TLS with normal certificate checking, the user
// agent, no compression of requests (gzip answers are read), large answers allowed.
class ZizidGrpcChannel {
public:
    // The first call creates the channel with the given user agent; later calls return it
    // unchanged and ignore their argument.
    static std::shared_ptr<grpc::Channel> getChannel(const QString& userAgent);
    // The channel, created with the application's user agent when there is none yet.
    static std::shared_ptr<grpc::Channel> channel();

    // Tests only: forget the channel so that the next call builds one for new settings.
    static void resetForTests();
};

// Tracks time for log lines: the elapsed milliseconds divided by 1000, with at least one
// decimal ("0.153", "2.0").
class Stopwatch {
public:
    Stopwatch();
    QString seconds() const;
    qint64 elapsedMs() const;

private:
    qint64 startMs_;
};

} // namespace olp
