#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include <QString>

#include "clients/calls/CallFamily.h"

namespace olp {

// The upload flag as one write holds it: raised when the write starts and lowered exactly
// once, at the point the write's own steps choose or, at the latest, when the write ends
// in any way (a fault, or an answer dropped because the session ended, included).
class UploadFlag {
public:
    UploadFlag() { ridozudoCore().setUploadingStatus(true); }
    ~UploadFlag() { lower(); }
    UploadFlag(const UploadFlag&) = delete;
    UploadFlag& operator=(const UploadFlag&) = delete;

    void lower()
    {
        if (!raised_)
            return;
        raised_ = false;
        ridozudoCore().setUploadingStatus(false);
    }

private:
    bool raised_ = true;
};

namespace frame {

// Logs a line of the backend client; failureLog also hands the error to the crash hook.
inline void log(const QString& text)
{
    ridozudoCore().sendLog(text);
}
inline void failureLog(const QString& text, const GrpcError& error)
{
    ridozudoCore().sendLog(text, std::make_exception_ptr(error));
}

// The text of any failure: the gRPC error text for a gRPC error, else the fault's message.
inline QString failureText(const rx::Error& error)
{
    if (auto e = GrpcError::from(error))
        return e->toString();
    return rx::errorMessage(error);
}

// The records of a repeated field, moved out of it into a list.
template <class Repeated>
auto takeAll(Repeated& records)
{
    using M = std::decay_t<decltype(*records.begin())>;
    std::vector<M> out;
    out.reserve(static_cast<std::size_t>(records.size()));
    for (auto& r : records)
        out.push_back(std::move(r));
    return out;
}

namespace detail {
// What produce() gives, as a future: a value (or a future of one) of the result type, or the
// fault it throws.
template <class Result, class Produce>
rx::Future<Result> asFuture(Produce&& produce)
{
    try {
        using R = std::decay_t<decltype(produce())>;
        if constexpr (std::is_same_v<R, rx::Future<Result>>)
            return produce();
        else if constexpr (rx::IsFuture<R>::value)
            return produce().map([](const typename R::value_type& v) -> Result { return v; });
        else
            return rx::Future<Result>::ready(produce());
    } catch (...) {
        return rx::Future<Result>::failed(std::current_exception());
    }
}

// The future of `outcome`, or for its fault the future that onError gives.
template <class Result>
rx::Future<Result> recover(const rx::Future<Result>& outcome, std::function<rx::Future<Result>(const rx::Error&)> onError)
{
    rx::Promise<Result> result;
    auto settle = [result](const rx::Future<Result>& f) {
        f.then([result](const Result& v) { result.resolve(v); }, [result](const rx::Error& e) { result.reject(e); });
    };
    outcome.then([result](const Result& v) { result.resolve(v); }, [settle, onError](const rx::Error& e) { settle(onError(e)); });
    return result.future();
}

template <class Result>
using TimedOk = std::function<rx::Future<Result>(google::protobuf::Message&, const Stopwatch&)>;
template <class Result>
using TimedFailure = std::function<rx::Future<Result>(const GrpcError&, const Stopwatch&)>;

// The untyped body of runTimed: one instance per result type serves every call.
template <class Result>
rx::Future<Result> runTimedMessage(std::shared_ptr<Stopwatch> watch, rx::Future<MessagePtr> call, TimedOk<Result> onOk,
                                   TimedFailure<Result> onFailure)
{
    rx::Promise<Result> result;
    auto settle = [result](const rx::Future<Result>& outcome) {
        outcome.then([result](const Result& v) { result.resolve(v); }, [result](const rx::Error& e) { result.reject(e); });
    };
    call.then([settle, watch, onOk](const MessagePtr& response) { settle(onOk(*response, *watch)); },
              [result, settle, watch, onFailure](const rx::Error& error) {
                  auto e = GrpcError::from(error);
                  if (!e) {
                      result.reject(error);
                      return;
                  }
                  settle(onFailure(*e, *watch));
              });
    return result.future();
}
} // namespace detail

// One call timed from the given stopwatch: onOk(response, watch) gives the result, or, for a
// gRPC error, onFailure(error, watch) does (either may return a future of it). Any other fault,
// a throwing continuation included, fails the returned future and reaches the caller.
template <class Result, class Service, class Req, class Resp, class OnOk, class OnFailure>
rx::Future<Result> runTimed(std::shared_ptr<Stopwatch> watch, const Rpc<Service, Req, Resp>& rpc, Req request, OnOk onOk,
                            OnFailure onFailure)
{
    return detail::runTimedMessage<Result>(
        std::move(watch), ridozudoCore().callMessage(rpc, std::move(request)),
        [onOk = std::move(onOk)](google::protobuf::Message& m, const Stopwatch& w) {
            return detail::asFuture<Result>([&]() { return onOk(static_cast<Resp&>(m), w); });
        },
        [onFailure = std::move(onFailure)](const GrpcError& e, const Stopwatch& w) {
            return detail::asFuture<Result>([&]() { return onFailure(e, w); });
        });
}

// The same, timed from now.
template <class Result, class Service, class Req, class Resp, class OnOk, class OnFailure>
rx::Future<Result> run(const Rpc<Service, Req, Resp>& rpc, Req request, OnOk onOk, OnFailure onFailure)
{
    return runTimed<Result>(std::make_shared<Stopwatch>(), rpc, std::move(request), std::move(onOk), std::move(onFailure));
}

// A call that treats every failure alike: onFailure(text, error, watch) gives the result for a
// gRPC error (text: its gRPC error text) and for any other fault (text: its message).
template <class Result, class Service, class Req, class Resp, class OnOk, class OnFailure>
rx::Future<Result> runCatchingAll(const Rpc<Service, Req, Resp>& rpc, Req request, OnOk onOk, OnFailure onFailure)
{
    auto watch = std::make_shared<Stopwatch>();
    return detail::recover<Result>(runTimed<Result>(watch, rpc, std::move(request), std::move(onOk),
                                                    [](const GrpcError& e, const Stopwatch&) -> Result { throw e; }),
                                   [watch, onFailure = std::move(onFailure)](const rx::Error& error) {
                                       return detail::asFuture<Result>([&]() { return onFailure(failureText(error), error, *watch); });
                                   });
}

namespace detail {
// The end of a write: the flag goes down (if the steps have not lowered it yet), then the
// write's future completes as `outcome` does.
template <class Result>
rx::Future<Result> lowerAtEnd(const rx::Future<Result>& outcome, std::shared_ptr<UploadFlag> flag)
{
    rx::Promise<Result> result;
    outcome.then(
        [result, flag](const Result& v) {
            flag->lower();
            result.resolve(v);
        },
        [result, flag](const rx::Error& e) {
            flag->lower();
            result.reject(e);
        });
    return result.future();
}
} // namespace detail

// A write: the stopwatch starts, the upload flag goes up, then the request is built
// (makeRequest may be the request itself or a function giving it; a fault there sends
// nothing) and the call runs as in run(). The continuations get the flag to lower it where
// their steps say; it is lowered at the latest when the write ends, in every way.
template <class Result, class Service, class Req, class Resp, class MakeRequest, class OnOk, class OnFailure>
rx::Future<Result> write(const Rpc<Service, Req, Resp>& rpc, MakeRequest makeRequest, OnOk onOk, OnFailure onFailure)
{
    auto watch = std::make_shared<Stopwatch>();
    auto flag = std::make_shared<UploadFlag>();
    Req request;
    try {
        if constexpr (std::is_invocable_v<MakeRequest&>)
            request = makeRequest();
        else
            request = std::move(makeRequest);
    } catch (...) {
        flag->lower();
        return rx::Future<Result>::failed(std::current_exception());
    }
    return detail::lowerAtEnd<Result>(
        runTimed<Result>(
            watch, rpc, std::move(request), [onOk = std::move(onOk), flag](Resp& r, const Stopwatch& w) { return onOk(r, w, *flag); },
            [onFailure = std::move(onFailure), flag](const GrpcError& e, const Stopwatch& w) { return onFailure(e, w, *flag); }),
        flag);
}

} // namespace frame
} // namespace olp
