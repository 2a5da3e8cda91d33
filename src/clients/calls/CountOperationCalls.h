#pragma once

#include <optional>
#include <vector>

#include <QDateTime>
#include <QStringList>

#include "clients/calls/CallFamily.h"
#include "dex.pb.h"

namespace olp {

class UIDiruvurReport;

// The money room's counted cash bags, sales recalculation tasks and DEX records. Reads give
// none (or the value named) after a failure and never reach the error stream.
class CountOperationCalls {
public:
    // ---- count operations
    // Uploads one counted bag. A failure is only logged (never pushed to the error stream)
    // and gives a failed response with the gRPC error text.
    rx::Future<UpsertResponse<NoData>> upsertBag(const UIDiruvurReport& report);
    // Deletes the abandoned count operations the request names; false after a failure.
    rx::Future<bool> deleteBag(const visits::DeleteAbandonedCountOperationsRequest& request);
    // The count operations that belong to no visit; an empty list after a failure.
    rx::Future<std::vector<visits::CountOperation>> loadAbandonedCountOperations();

    // ---- sales recalculation
    rx::Future<std::optional<std::vector<visits::RecalculateSalesTask>>> getRecalculateSalesTask(const std::vector<int>& ids);
    // The tasks from the first to the last date text ("yyyy-MM-dd"); one text is both ends.
    // No date text at all is a caller's error: the future fails and nothing is sent.
    rx::Future<std::optional<std::vector<visits::RecalculateSalesTask>>> loadRecalculateSalesTasks(const QStringList& dates);
    // Asks for a recalculation; the new task. A failure is pushed to the error stream as
    // "Error while uploading: " and the gRPC error text, which is also the response's error.
    rx::Future<UpsertResponse<visits::RecalculateSalesTask>> upsertRecalculateSalesTask(const visits::RecalculateSalesRequest& request);

    // ---- DEX
    rx::Future<std::optional<dex::Dex>> getDex(int id);
    // At most 240 DEX records of the point of sale since UTC midnight of the day's date
    // (today's UTC date without a day).
    rx::Future<std::optional<std::vector<dex::Dex>>> getDexList(int pointOfSaleId, std::optional<QDateTime> day = std::nullopt);
    // At most 240 DEX records of the point of sale since the instant (a local day's midnight
    // for the DEX picker).
    rx::Future<std::optional<std::vector<dex::Dex>>> getDexListSince(int pointOfSaleId, const QDateTime& since);
    // One ListDex call, logged as "[Network] getDexList in ...".
    rx::Future<std::optional<std::vector<dex::Dex>>> listDex(dex::ListDexRequest request);
    // The remote DEX records of a day ("yyyy-MM-dd").
    rx::Future<std::optional<std::vector<dex::ListRemoteDexResponse_Item>>> loadRemoteDex(const QString& date);
    rx::Future<std::optional<std::vector<dex::Provider>>> loadRemoteDexProviders();
};

} // namespace olp
