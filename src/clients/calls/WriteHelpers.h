#pragma once

#include <memory>
#include <utility>

#include <QString>

#include "clients/calls/FailureSteps.h"
#include "utils/Logger.h"

namespace olp::frame {

// Puts one saved record into a cache keyed by id (replacing the entry with its id or
// appending it; an empty map when the cache has no value yet) and publishes the map.
template <class M>
void mergeOne(MapCache<M>& cache, M record)
{
    IdMap<M> saved;
    const int id = record.id();
    saved.insert(id, std::make_shared<const M>(std::move(record)));
    mergeInto(cache, saved);
}

// An archive of records named by `what` ("taxes", "users"...). It has no stopwatch: the
// upload flag goes up, then on success "SUCCESS <what> archive" is printed and
// "[Network] <what> archive success" logged (after the flag goes down, or before it with
// logBeforeLowering); a gRPC error pushes "Error <what> archive: " and the error, logs
// "[Network] <what> archive failed" and gives a failed result with the gRPC error text.
// The caches are left to the caller's reload.
template <class Service, class Req, class Resp>
rx::Future<UpsertResponse<NoData>> archive(const Rpc<Service, Req, Resp>& rpc, Req request, const QString& what,
                                           bool logBeforeLowering = false)
{
    using Result = UpsertResponse<NoData>;
    const FailureSteps failure{.prefix = QStringLiteral("Error ") + what + QStringLiteral(" archive: "),
                               .logHead = QStringLiteral("[Network] ") + what + QStringLiteral(" archive failed"),
                               .logTail = {},
                               .logText = FailureSteps::LogText::none,
                               .timed = false};
    return write<Result>(
        rpc, std::move(request),
        [what, logBeforeLowering](Resp&, const Stopwatch&, UploadFlag& flag) {
            consolePrint(QStringLiteral("SUCCESS ") + what + QStringLiteral(" archive"));
            if (!logBeforeLowering)
                flag.lower();
            log(QStringLiteral("[Network] ") + what + QStringLiteral(" archive success"));
            flag.lower();
            return Result::ok();
        },
        [failure](const GrpcError& e, const Stopwatch& w, UploadFlag& flag) {
            failWrite(failure, e, w, flag);
            return Result::failed(e.toString());
        });
}

} // namespace olp::frame
