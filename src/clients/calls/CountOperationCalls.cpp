/*
 * Builds protobuf requests for the visits and DEX services, hands them to the shared call frame
 * with one handler for the reply and one for the gRPC error, and turns either outcome into a
 * value. The reads and the delete go through frame::run; the two saves go through frame::write,
 * which also gives their handlers an upload flag that they lower on success and on failure alike.
 * Nothing is cached here, so the caller has to keep what it gets. Apart from the abandoned bags,
 * an empty optional from a read means that the call failed, while an empty list inside it means
 * that the reply held no records.
 */
#include "clients/calls/CountOperationCalls.h"

#include <stdexcept>

#include "clients/calls/CallFrame.h"
#include "dex.grpc.pb.h"
#include "models/UIDiruvurReport.h"
#include "models/UIVisit.h"
#include "proto/ProtoText.h"
#include "utils/Logger.h"
#include "utils/platform/Platform.h"
#include "visits.grpc.pb.h"

namespace olp {

using namespace Qt::StringLiterals;

namespace {

// The count operation of a counted bag: absent texts are sent as "", absent numbers as 0;
// the visit the report is matched to wins over the report's own visit id.
visits::PushCountOperation countOperationOf(const UIDiruvurReport& report)
{
    visits::PushCountOperation op;
    op.set_cash_bag_number(report.bagNumber.value_or(QString()).toStdString());
    op.set_coins(report.coins.value_or(0));
    op.set_bills(report.bills.value_or(0));
    op.set_log(report.log.toStdString());
    op.set_uuid(report.uuid.toStdString());
    // A matched visit is used even when visitId is set too: with visit->id 12 and visitId 7 the
    // request carries 12. With neither, 0 is sent.
    op.set_visit_id(report.visit ? report.visit->id : report.visitId.value_or(0));
    op.set_note(report.note.value_or(QString()).toStdString());
    op.set_route_id(report.routeId.value_or(0));
    // A report without a date is stamped with the platform clock at the time the request is
    // prepared, so the backend always gets a timestamp.
    const QDateTime when = report.reportDate ? *report.reportDate : platform().clock().now();
    // Integer division drops the milliseconds: 1700000000999 ms is sent as 1700000000 s.
    op.mutable_timestamp()->set_seconds(when.toMSecsSinceEpoch() / 1000);
    return op;
}

// Comma-separated ids for log lines, without spaces: 3, 5 and 8 give "3,5,8", and an empty list
// gives an empty text.
QString joined(const std::vector<int>& ids)
{
    QStringList parts;
    for (int id : ids)
        parts << QString::number(id);
    return parts.join(u',');
}

} // namespace

// ---- count operations -----------------------------------------------------------------

rx::Future<UpsertResponse<NoData>> CountOperationCalls::upsertBag(const UIDiruvurReport& report)
{
    using Result = UpsertResponse<NoData>;
    // The report is converted here, before the call starts, and the lambda owns the result. The
    // report therefore need not outlive this method, and a missing report date is filled in once,
    // not when the request is made.
    auto makeRequest = [op = countOperationOf(report)]() {
        visits::PushCountOperationRequest request;
        *request.add_count_operations() = op;
        return request;
    };
    return frame::write<Result>(
        OLP_RPC(visits::VisitsService, PushCountOperation), std::move(makeRequest),
        [](visits::PushCountOperationResponse& r, const Stopwatch& w, UploadFlag& flag) {
            flag.lower();
            frame::log(u"[Network] Loaded cashbag ("_s + proto::debugText(r.status()) + u") in "_s + w.seconds() + u"s"_s);
            return Result::ok();
        },
        [](const GrpcError& e, const Stopwatch& w, UploadFlag& flag) {
            // The prefixed text goes to the console and the log only; the response below carries
            // the bare gRPC text, so a caller that shows it has to add its own wording.
            const QString failure = u"Error updating cashbag: "_s + e.toString();
            consolePrint(failure);
            flag.lower();
            frame::failureLog(u"[Network] Loaded cashbag ("_s + failure + u") in "_s + w.seconds() + u"s"_s, e);
            return Result::failed(e.toString());
        });
}

rx::Future<bool> CountOperationCalls::deleteBag(const visits::DeleteAbandonedCountOperationsRequest& request)
{
    // The request is copied because the caller keeps its own. The reply has no content, so true
    // says only that the call succeeded, not how many operations were deleted.
    return frame::run<bool>(
        OLP_RPC(visits::VisitsService, DeleteAbandonedCountOperations), visits::DeleteAbandonedCountOperationsRequest(request),
        [](visits::Empty&, const Stopwatch& w) {
            frame::log(u"[Network] deleted Bag in "_s + w.seconds() + u"s"_s);
            return true;
        },
        [](const GrpcError& e, const Stopwatch& w) {
            frame::failureLog(u"[Network] deleted Bag error in  ("_s + e.toString() + u" in "_s + w.seconds() + u"s"_s, e);
            return false;
        });
}

rx::Future<std::vector<visits::CountOperation>> CountOperationCalls::loadAbandonedCountOperations()
{
    using Result = std::vector<visits::CountOperation>;
    return frame::run<Result>(
        OLP_RPC(visits::VisitsService, AbandonedCountOperations), visits::Empty(),
        [](visits::AbandonedCountOperationsResponse& r, const Stopwatch& w) {
            frame::log(u"[Network] Loaded abandoned count operations  in "_s + w.seconds() + u"s"_s);
            return frame::takeAll(*r.mutable_count_operations());
        },
        [](const GrpcError& e, const Stopwatch& w) {
            consolePrint(u"Error while loading abandoned count operations: "_s + e.toString());
            frame::failureLog(u"[Network] Loaded abandoned count operations ("_s + e.toString() + u" in "_s + w.seconds() + u"s"_s, e);
            // A failure looks the same to the caller as a backend without abandoned operations;
            // only the console and the log tell them apart.
            return Result();
        });
}

// ---- sales recalculation --------------------------------------------------------------

rx::Future<std::optional<std::vector<visits::RecalculateSalesTask>>> CountOperationCalls::getRecalculateSalesTask(const std::vector<int>& ids)
{
    using Result = std::optional<std::vector<visits::RecalculateSalesTask>>;
    visits::GetRecalculateSalesTasksRequest request;
    for (int id : ids)
        request.add_ids(id);
    return frame::run<Result>(
        OLP_RPC(visits::VisitsService, GetRecalculateSalesTasks), std::move(request),
        [ids](visits::ListRecalculateSalesTasksResponse& r, const Stopwatch& w) -> Result {
            frame::log(u"[Network] getRecalculateSalesTask ["_s + joined(ids) + u"] in "_s + w.seconds() + u"s"_s);
            return frame::takeAll(*r.mutable_items());
        },
        [](const GrpcError& e, const Stopwatch& w) -> Result {
            frame::failureLog(u"[Network] getRecalculateSalesTask ("_s + e.toString() + u" in "_s + w.seconds() + u"s"_s, e);
            return std::nullopt;
        });
}

rx::Future<std::optional<std::vector<visits::RecalculateSalesTask>>> CountOperationCalls::loadRecalculateSalesTasks(const QStringList& dates)
{
    using Result = std::optional<std::vector<visits::RecalculateSalesTask>>;
    // first() and last() need a non-empty list, so the check must stay ahead of them. This case
    // reaches the caller as a failed future, unlike a gRPC failure, which completes normally with
    // an empty optional.
    if (dates.isEmpty())
        return rx::Future<Result>::failed(std::make_exception_ptr(std::invalid_argument("loadRecalculateSalesTasks needs at least one date")));
    // The ends are taken by position, not by comparing dates, so the list has to be in ascending
    // order. "2024-03-01", "2024-03-04", "2024-03-09" asks for 1 to 9 March, and the middle entry
    // has no effect. With a single entry both ends are the same day.
    const QString from = dates.first();
    const QString to = dates.last();
    visits::ListRecalculateSalesTasksRequest request;
    request.set_date_from(from.toStdString());
    request.set_date_to(to.toStdString());
    return frame::run<Result>(
        OLP_RPC(visits::VisitsService, ListRecalculateSalesTasks), std::move(request),
        [from, to](visits::ListRecalculateSalesTasksResponse& r, const Stopwatch& w) -> Result {
            // The count is read before takeAll is handed the mutable list, so the log shows the
            // size of the reply as received.
            frame::log(u"[Network] loadRecalculateSalesTasks ["_s + from + u" - "_s + to + u"] ["_s + QString::number(r.items_size()) +
                       u"] in "_s + w.seconds() + u"s"_s);
            return frame::takeAll(*r.mutable_items());
        },
        [](const GrpcError& e, const Stopwatch& w) -> Result {
            frame::failureLog(u"[Network] loadRecalculateSalesTasks ("_s + e.toString() + u" in "_s + w.seconds() + u"s"_s, e);
            return std::nullopt;
        });
}

rx::Future<UpsertResponse<visits::RecalculateSalesTask>> CountOperationCalls::upsertRecalculateSalesTask(
    const visits::RecalculateSalesRequest& request)
{
    using Result = UpsertResponse<visits::RecalculateSalesTask>;
    // Copied out of the request for the success log, since the caller's request may be gone by the
    // time the reply arrives.
    const QString startingFrom = QString::fromStdString(request.starting_from());
    return frame::write<Result>(
        OLP_RPC(visits::VisitsService, RecalculateSales), visits::RecalculateSalesRequest(request),
        [startingFrom](visits::RecalculateSalesResponse& r, const Stopwatch& w, UploadFlag& flag) {
            flag.lower();
            frame::log(u"[Network] upsertRecalculateSalesTask ["_s + startingFrom + u"] in "_s + w.seconds() + u"s"_s);
            return Result::ok(std::move(*r.mutable_item()));
        },
        [](const GrpcError& e, const Stopwatch& w, UploadFlag& flag) {
            // Unlike upsertBag, this failure is also pushed to the error stream, and the response
            // carries the same prefixed text. The log line keeps the bare gRPC text.
            const QString failure = u"Error while uploading: "_s + e.toString();
            flag.lower();
            ridozudoCore().pushUploadingError(failure);
            frame::failureLog(u"[Network] upsertRecalculateSalesTask ("_s + e.toString() + u" in "_s + w.seconds() + u"s"_s, e);
            return Result::failed(failure);
        });
}

// ---- DEX ------------------------------------------------------------------------------

rx::Future<std::optional<dex::Dex>> CountOperationCalls::getDex(int id)
{
    using Result = std::optional<dex::Dex>;
    dex::GetDexRequest request;
    request.set_id(id);
    return frame::run<Result>(
        OLP_RPC(dex::DexService, GetDex), std::move(request),
        [](dex::GetDexResponse& r, const Stopwatch& w) -> Result {
            frame::log(u"[Network] Loaded dex in "_s + w.seconds() + u"s"_s);
            // mutable_dex() creates an empty record when the reply has none, so a successful call
            // gives a filled optional even then; only a failure gives nullopt. The explicit move
            // avoids copying the record, because the expression refers into the reply and is not a
            // local variable.
            return std::move(*r.mutable_dex());
        },
        [](const GrpcError& e, const Stopwatch& w) -> Result {
            frame::failureLog(u"[Network] Loaded dex ("_s + e.toString() + u") in "_s + w.seconds() + u"s"_s, e);
            consolePrint(u"Get dex error "_s + e.toString());
            return std::nullopt;
        });
}

rx::Future<std::optional<std::vector<dex::Dex>>> CountOperationCalls::getDexList(int pointOfSaleId, std::optional<QDateTime> day)
{
    // The date is read in the day's own time zone and then taken as a UTC date, without shifting
    // the instant. For 5 March 2024 01:00 at UTC+3 the date is 5 March and since becomes
    // 1709596800, which is 5 March 00:00 UTC, although the instant itself still falls on 4 March
    // in UTC. Without a day, the clock is converted to UTC first, so the default does not depend
    // on the local zone.
    const QDate date = day ? day->date() : platform().clock().now().toUTC().date();
    dex::ListDexRequest request;
    request.set_point_of_sale_id(pointOfSaleId);
    request.set_page_size(240);
    request.set_since(static_cast<int>(QDateTime(date, QTime(0, 0), Qt::UTC).toSecsSinceEpoch()));
    return listDex(std::move(request));
}

rx::Future<std::optional<std::vector<dex::Dex>>> CountOperationCalls::getDexListSince(int pointOfSaleId, const QDateTime& since)
{
    // Oldest first, so that the 240 records begin at the instant asked for rather than at
    // the newest read.
    dex::ListDexRequest request;
    request.set_point_of_sale_id(pointOfSaleId);
    request.set_page_size(240);
    // The instant is used as it is, with no rounding to a day as in getDexList: local midnight of
    // 5 March 2024 at UTC+3 gives 1709586000, three hours before the UTC midnight that getDexList
    // would send.
    request.set_since(static_cast<int>(since.toSecsSinceEpoch()));
    request.set_order_by(dex::ASC);
    return listDex(std::move(request));
}

// Common end of getDexList and getDexListSince, which differ only in the request they fill in. It
// takes the request by value so that they can move it in. Both log the same text, so a log line
// does not show which of them made the call.
rx::Future<std::optional<std::vector<dex::Dex>>> CountOperationCalls::listDex(dex::ListDexRequest request)
{
    using Result = std::optional<std::vector<dex::Dex>>;
    return frame::run<Result>(
        OLP_RPC(dex::DexService, ListDex), std::move(request),
        [](dex::ListDexResponse& r, const Stopwatch& w) -> Result {
            frame::log(u"[Network] getDexList in "_s + w.seconds() + u"s"_s);
            return frame::takeAll(*r.mutable_dex_files());
        },
        [](const GrpcError& e, const Stopwatch& w) -> Result {
            frame::failureLog(u"[Network] getDexList ("_s + e.toString() + u") in "_s + w.seconds() + u"s"_s, e);
            consolePrint(u"Get dex error "_s + e.toString());
            return std::nullopt;
        });
}

rx::Future<std::optional<std::vector<dex::ListRemoteDexResponse_Item>>> CountOperationCalls::loadRemoteDex(const QString& date)
{
    using Result = std::optional<std::vector<dex::ListRemoteDexResponse_Item>>;
    dex::ListRemoteDexRequest request;
    // The text is sent unchecked, so the caller must already have it in the format that the
    // service expects.
    request.set_date(date.toStdString());
    return frame::run<Result>(
        OLP_RPC(dex::DexService, ListRemoteDex), std::move(request),
        [date](dex::ListRemoteDexResponse& r, const Stopwatch& w) -> Result {
            frame::log(u"[Network] loadRemoteDex on ["_s + date + u"] ["_s + QString::number(r.items_size()) + u"] in "_s + w.seconds() +
                       u"s"_s);
            return frame::takeAll(*r.mutable_items());
        },
        [date](const GrpcError& e, const Stopwatch& w) -> Result {
            frame::failureLog(u"[Network] loadRemoteDex on ["_s + date + u"] ("_s + e.toString() + u" in "_s + w.seconds() + u"s"_s, e);
            return std::nullopt;
        });
}

rx::Future<std::optional<std::vector<dex::Provider>>> CountOperationCalls::loadRemoteDexProviders()
{
    using Result = std::optional<std::vector<dex::Provider>>;
    return frame::run<Result>(
        OLP_RPC(dex::DexService, ListProviders), dex::ListProvidersRequest(),
        [](dex::ListProvidersResponse& r, const Stopwatch& w) -> Result {
            frame::log(u"[Network] loadRemoteDexProviders ["_s + QString::number(r.providers_size()) + u"] in "_s + w.seconds() + u"s"_s);
            return frame::takeAll(*r.mutable_providers());
        },
        [](const GrpcError& e, const Stopwatch& w) -> Result {
            frame::failureLog(u"[Network] loadRemoteDexProviders ("_s + e.toString() + u" in "_s + w.seconds() + u"s"_s, e);
            return std::nullopt;
        });
}

} // namespace olp
