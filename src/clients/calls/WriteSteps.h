#pragma once

#include <optional>

#include <QString>

#include "clients/Ridozudo.h"
#include "clients/UpsertResponse.h"
#include "clients/calls/FailureSteps.h"
#include "utils/Logger.h"

namespace olp::frame {

// What a write whose answer is not read does once the backend has accepted it.
struct OkSteps {
    // The log line; the seconds and "s" follow when it is timed.
    QString logHead{};
    bool timed = true;
    // The console line after success, if any.
    std::optional<QString> print{};
    // Starts a reload of all products, not waited for.
    bool reloadProducts = false;
};

// The failure steps of a write whose failure line is untimed and names no error.
inline FailureSteps untimedFailure(const QString& prefix, const QString& logLine)
{
    return FailureSteps{.prefix = prefix, .logHead = logLine, .logTail = QString(), .logText = FailureSteps::LogText::none, .timed = false};
}

// The usual failure steps: the text `prefix` + the gRPC error text is printed and pushed,
// the flag goes down, and logHead + that text + ") in " + seconds + "s" is logged.
inline FailureSteps failureSteps(const QString& prefix, const QString& logHead)
{
    return FailureSteps{.prefix = prefix, .logHead = logHead};
}

// A write whose answer is not read: the flag goes up, printBefore (if any) is printed and
// the request sent; then the steps of `ok`, or for a gRPC error those of `failure` with the
// gRPC error text in the failed result.
template <class Data, class Service, class Req, class Resp>
rx::Future<UpsertResponse<Data>> stepsWrite(const Rpc<Service, Req, Resp>& rpc, Req request, std::optional<QString> printBefore, OkSteps ok,
                                            FailureSteps failure)
{
    using Result = UpsertResponse<Data>;
    return write<Result>(
        rpc,
        [request = std::move(request), printBefore]() {
            if (printBefore)
                consolePrint(*printBefore);
            return request;
        },
        [ok](Resp&, const Stopwatch& w, UploadFlag& flag) {
            if (ok.print)
                consolePrint(*ok.print);
            flag.lower();
            log(ok.timed ? timed(ok.logHead, w) : ok.logHead);
            if (ok.reloadProducts)
                ridozudo().loadProducts();
            return Result::ok();
        },
        [failure](const GrpcError& e, const Stopwatch& w, UploadFlag& flag) {
            failWrite(failure, e, w, flag);
            return Result::failed(e.toString());
        });
}

} // namespace olp::frame
