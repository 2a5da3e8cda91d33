/*
 * Answers gRPC calls over TLS on the loopback interface from a table built before the server
 * starts. The constructor turns the recorded answers into plain and gzip slices keyed by method
 * and request; start() registers a generic service that creates one reactor per call. The reactor
 * reads one message, asks find() for its answer and writes the slice in an encoding the client
 * accepts, or finishes with NOT_FOUND after missed() has counted the call. The lookup maps stay
 * unchanged while calls run, so reactors read them without a lock; the counters are atomic and the
 * last method names sit behind a mutex.
 */
#include "ReplayServer.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

#include <zlib.h>

#include <grpc/byte_buffer.h>
#include <grpcpp/generic/async_generic_service.h>
#include <grpcpp/grpcpp.h>
#include <grpcpp/security/server_credentials.h>

// The encodings the peer of a call accepts, as a bit set of grpc_compression_algorithm
// (the transport consumes the "grpc-accept-encoding" header).
std::uint32_t grpc_call_test_only_get_encodings_accepted_by_peer(grpc_call* call);

namespace grpc::internal {
// grpc::ByteBuffer lets this class (declared its friend, defined by no gRPC library) hand
// it a core buffer: the only way to send bytes that are already compressed.
class GrpcByteBufferPeer {
public:
    explicit GrpcByteBufferPeer(ByteBuffer* buffer) : buffer_(buffer) {}
    // The ByteBuffer takes over raw and destroys it, so the caller must not destroy it as well.
    void adopt(grpc_byte_buffer* raw) { buffer_->set_buffer(raw); }

private:
    ByteBuffer* buffer_;
};
} // namespace grpc::internal

namespace olp::sim {

std::string gzipBytes(const std::string& bytes)
{
    z_stream zs{};
    // gzip wrapping (15 + 16), the default level, as gRPC's message compression does.
    if (deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 | 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("cannot start gzip compression");
    // deflateBound gives the worst-case size for this stream, so one deflate call with Z_FINISH
    // can take in the whole input; any result but Z_STREAM_END counts as failure.
    std::string out(deflateBound(&zs, static_cast<uLong>(bytes.size())) + 32, '\0');
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    zs.avail_in = static_cast<uInt>(bytes.size());
    zs.next_out = reinterpret_cast<Bytef*>(out.data());
    zs.avail_out = static_cast<uInt>(out.size());
    const int rc = deflate(&zs, Z_FINISH);
    out.resize(zs.total_out);
    // Released before the result is checked, so the throw below leaks no zlib state.
    deflateEnd(&zs);
    if (rc != Z_STREAM_END)
        throw std::runtime_error("gzip compression did not finish");
    return out;
}

namespace {

std::string replayKey(const std::string& method, const std::string& request)
{
    std::string key;
    key.reserve(method.size() + 1 + request.size());
    key.append(method).push_back('\n');
    key.append(request);
    return key;
}

} // namespace

struct ReplayServer::Impl {
    // One prepared answer: the slices are shared with every call that sends them.
    struct Prepared {
        grpc::Slice plain;
        grpc::Slice gzip;
    };

    // byMethod points at values in this map. An unordered_map keeps its elements in place when it
    // rehashes, so those pointers last as long as no entry is erased.
    std::unordered_map<std::string, Prepared> byCall;
    // Methods recorded once, answering any request; absent when recorded more than once.
    std::unordered_map<std::string, const Prepared*> byMethod;
    std::string certPem;
    std::string keyPem;
    std::size_t keptBytes = 0;

    // Declared before server so that it is destroyed after it: the running server calls into the
    // service.
    std::unique_ptr<grpc::CallbackGenericService> service;
    std::unique_ptr<grpc::Server> server;
    int port = 0;
    std::unordered_set<std::string> recordedMethods;
    std::atomic<std::size_t> misses{0};
    std::atomic<std::size_t> unrecorded{0};
    mutable std::mutex missMutex;
    std::string lastMiss;
    std::string lastUnrecorded;

    const Prepared* find(const std::string& method, const std::string& request) const
    {
        // With one record for a method, under request A, a call with request B still gets A's
        // answer; with records for A and B, a call with request C gets null.
        if (auto it = byCall.find(replayKey(method, request)); it != byCall.end())
            return &it->second;
        if (auto it = byMethod.find(method); it != byMethod.end())
            return it->second;
        return nullptr;
    }

    void missed(const std::string& method)
    {
        const bool recorded = recordedMethods.count(method) > 0;
        ++(recorded ? misses : unrecorded);
        std::lock_guard lock(missMutex);
        (recorded ? lastMiss : lastUnrecorded) = method;
    }

    class Reactor;
};

class ReplayServer::Impl::Reactor : public grpc::ServerGenericBidiReactor {
public:
    Reactor(Impl* impl, grpc::GenericCallbackServerContext* ctx) : impl_(impl), ctx_(ctx) { StartRead(&in_); }

    void OnReadDone(bool ok) override
    {
        if (!ok) {
            Finish(grpc::Status(grpc::StatusCode::INVALID_ARGUMENT, "The call carried no request message"));
            return;
        }
        std::string request;
        std::vector<grpc::Slice> slices;
        if (in_.Dump(&slices).ok())
            for (const auto& s : slices)
                request.append(reinterpret_cast<const char*>(s.begin()), s.size());
        const Impl::Prepared* answer = impl_->find(ctx_->method(), request);
        if (!answer) {
            impl_->missed(ctx_->method());
            Finish(grpc::Status(grpc::StatusCode::NOT_FOUND, "No recorded answer for " + ctx_->method()));
            return;
        }
        const std::uint32_t accepted = grpc_call_test_only_get_encodings_accepted_by_peer(ctx_->c_call());
        // Bit n stands for algorithm n: with gzip numbered 2, a mask of 5 gives (5 >> 2) & 1 = 1,
        // and a mask of 1 sends the plain slice.
        if ((accepted >> GRPC_COMPRESS_GZIP) & 1u) {
            // Must precede the write: the encoding name travels in the initial metadata, and the
            // client needs it to unpack the message.
            ctx_->set_compression_algorithm(GRPC_COMPRESS_GZIP);
            grpc_slice slice = answer->gzip.c_slice(); // a new reference, handed on to the buffer
            grpc_byte_buffer* raw = grpc_raw_compressed_byte_buffer_create(&slice, 1, GRPC_COMPRESS_GZIP);
            // The buffer holds its own reference by now, so the one from c_slice() is dropped;
            // keeping it would leak the slice.
            grpc_slice_unref(slice);
            grpc::internal::GrpcByteBufferPeer(&out_).adopt(raw);
        } else {
            out_ = grpc::ByteBuffer(&answer->plain, 1);
        }
        StartWriteAndFinish(&out_, grpc::WriteOptions(), grpc::Status::OK);
    }

    // The last callback of a call; CreateReactor allocated the reactor with new and nothing else
    // owns it.
    void OnDone() override { delete this; }

private:
    Impl* impl_;
    grpc::GenericCallbackServerContext* ctx_;
    grpc::ByteBuffer in_;
    grpc::ByteBuffer out_;
};

ReplayServer::ReplayServer(const std::vector<RecordedAnswer>& answers, std::string certPem, std::string keyPem)
    : d(std::make_unique<Impl>())
{
    d->certPem = std::move(certPem);
    d->keyPem = std::move(keyPem);
    std::unordered_map<std::string, int> recordedTimes;
    for (const auto& a : answers) {
        // For a repeated method and request the first answer stays and later ones are ignored, yet
        // the repeat still counts in recordedTimes and takes the method out of byMethod.
        auto [it, added] = d->byCall.try_emplace(replayKey(a.method, a.request));
        if (added) {
            const std::string gz = gzipBytes(a.answer);
            it->second.plain = grpc::Slice(a.answer);
            it->second.gzip = grpc::Slice(gz);
            d->keptBytes += a.answer.size() + gz.size();
        }
        d->recordedMethods.insert(a.method);
        if (++recordedTimes[a.method] == 1)
            d->byMethod[a.method] = &it->second;
        else
            d->byMethod.erase(a.method);
    }
}

ReplayServer::~ReplayServer()
{
    // Waits for running calls, whose reactors hold a raw pointer to Impl.
    stop();
}

bool ReplayServer::start(std::string* error)
{
    if (d->server)
        return true;
    grpc::SslServerCredentialsOptions ssl;
    ssl.pem_key_cert_pairs.push_back({d->keyPem, d->certPem});
    grpc::ServerBuilder builder;
    builder.AddListeningPort("127.0.0.1:0", grpc::SslServerCredentials(ssl), &d->port);
    builder.SetMaxReceiveMessageSize(16 * 1024 * 1024);
    builder.SetMaxSendMessageSize(-1);
    struct Service : grpc::CallbackGenericService {
        Impl* impl;
        explicit Service(Impl* i) : impl(i) {}
        grpc::ServerGenericBidiReactor* CreateReactor(grpc::GenericCallbackServerContext* ctx) override
        {
            return new Impl::Reactor(impl, ctx);
        }
    };
    d->service = std::make_unique<Service>(d.get());
    builder.RegisterCallbackGenericService(d->service.get());
    d->server = builder.BuildAndStart();
    if (!d->server || d->port == 0) {
        d->server.reset();
        if (error)
            *error = "the replay server cannot listen on 127.0.0.1";
        return false;
    }
    return true;
}

void ReplayServer::stop()
{
    if (!d->server)
        return;
    // Calls still open after two seconds are cancelled. Resetting the server afterwards lets
    // start() build a new one.
    d->server->Shutdown(std::chrono::system_clock::now() + std::chrono::seconds(2));
    d->server->Wait();
    d->server.reset();
}

std::string ReplayServer::address() const
{
    return "localhost:" + std::to_string(d->port);
}

int ReplayServer::port() const
{
    return d->port;
}

std::size_t ReplayServer::misses() const
{
    return d->misses.load();
}

std::string ReplayServer::lastMiss() const
{
    std::lock_guard lock(d->missMutex);
    return d->lastMiss;
}

std::size_t ReplayServer::unrecordedCalls() const
{
    return d->unrecorded.load();
}

std::string ReplayServer::lastUnrecorded() const
{
    std::lock_guard lock(d->missMutex);
    return d->lastUnrecorded;
}

std::size_t ReplayServer::keptBytes() const
{
    return d->keptBytes;
}

} // namespace olp::sim
