#pragma once

#include <optional>

#include <QString>

#include "clients/UpsertResponse.h"
#include "clients/calls/CallFrame.h"
#include "utils/Logger.h"

namespace olp::frame {

// The log line of a call: the head, the seconds the stopwatch shows, and "s".
inline QString timed(const QString& head, const Stopwatch& watch)
{
    return head + watch.seconds() + QStringLiteral("s");
}

// What a write does with a gRPC error before it gives its failed result. The failure text
// is `prefix` followed by the gRPC error text.
struct FailureSteps {
    QString prefix{};
    // The failure text goes to the error stream.
    bool push = true;
    // The upload flag goes down before the text is pushed (else just after).
    bool lowerFirst = false;
    // The log line: logHead, the text named by logText, logTail and, unless untimed, the
    // seconds and "s".
    enum class LogText { failure, error, none };
    QString logHead{};
    QString logTail = QStringLiteral(") in ");
    LogText logText = LogText::failure;
    bool timed = true;
    // The console line: printHead and the gRPC error text; without one, the failure text.
    std::optional<QString> printHead{};
};

// Prints, pushes, lowers the flag and logs, in the order the steps say.
inline void failWrite(const FailureSteps& steps, const GrpcError& error, const Stopwatch& watch, UploadFlag& flag)
{
    const QString errorText = error.toString();
    const QString failure = steps.prefix + errorText;
    consolePrint(steps.printHead ? *steps.printHead + errorText : failure);
    if (steps.lowerFirst)
        flag.lower();
    if (steps.push)
        ridozudoCore().pushUploadingError(failure);
    flag.lower();
    QString line = steps.logHead;
    if (steps.logText == FailureSteps::LogText::failure)
        line += failure;
    else if (steps.logText == FailureSteps::LogText::error)
        line += errorText;
    line += steps.logTail;
    failureLog(steps.timed ? timed(line, watch) : line, error);
}

// The failure log line of a read: head, the gRPC error text, tail, the seconds and "s".
inline void failRead(const QString& head, const GrpcError& error, const QString& tail, const Stopwatch& watch)
{
    failureLog(timed(head + error.toString() + tail, watch), error);
}

// The plainest write: once the backend accepts, the flag goes down and okHead(response)
// followed by the seconds is logged, and the result succeeds without data. A gRPC error runs
// the steps; the failed result carries the gRPC error text when errorInResult says so.
template <class Service, class Req, class Resp, class MakeRequest, class OkHead>
rx::Future<UpsertResponse<NoData>> plainWrite(const Rpc<Service, Req, Resp>& rpc, MakeRequest makeRequest, OkHead okHead,
                                              const FailureSteps& steps, bool errorInResult = true)
{
    using Result = UpsertResponse<NoData>;
    return write<Result>(
        rpc, std::move(makeRequest),
        [okHead](Resp& r, const Stopwatch& w, UploadFlag& flag) {
            flag.lower();
            log(timed(okHead(r), w));
            return Result::ok();
        },
        [steps, errorInResult](const GrpcError& e, const Stopwatch& w, UploadFlag& flag) {
            failWrite(steps, e, w, flag);
            return errorInResult ? Result::failed(e.toString()) : Result{};
        });
}

} // namespace olp::frame
