/*
 * Reads visits and sends visit changes over gRPC. The reads answer a gRPC error in different ways:
 * with no value, with an empty list or, in loadVisitsOnDate, with a rejected future, so a caller
 * must know which one it uses. The writes go through visitWrite, which runs the accept step, waits
 * for an optional follow-up load, lowers the upload flag, logs and settles the result. Visits are
 * not cached here; a write that changes the visits page sends a refresh signal instead.
 */
#include "clients/calls/VisitCalls.h"

#include <functional>

#include "clients/Ridozudo.h"
#include "clients/SameRecords.h"
#include "clients/calls/CallFrame.h"
#include "clients/calls/ClientCaches.h"
#include "models/PlannedDeliveryMessages.h"
#include "models/UIPos.h"
#include "models/UIRoute.h"
#include "models/UIVisit.h"
#include "proto/ProtoText.h"
#include "proto/ProtoTime.h"
#include "utils/DateText.h"
#include "utils/Logger.h"
#include "visits.grpc.pb.h"

namespace olp {

using namespace Qt::StringLiterals;

namespace {

using VisitList = SharedList<visits::Visit>;

VisitList emptyVisits()
{
    // A new list on each call and never a null pointer, so callers can use the result without a
    // check.
    return VisitList(std::make_shared<std::vector<Shared<visits::Visit>>>());
}

// What a visit write does once the backend has accepted it.
template <class Data>
struct Accepted {
    // Stays empty for writes whose response carries no visit; the write still counts as a success.
    std::optional<Data> data;
    // The success log line up to " in <seconds>s".
    QString okLabel;
    // Awaited before the write ends (a follow-up load); none: nothing.
    std::function<rx::Future<rx::Unit>()> then;
};

// The writes below fill this by position. Three neighbouring fields are strings, so swapping them
// or adding one between them would still compile and put texts in the wrong place.
struct WriteTexts {
    // Printed after success; empty: nothing.
    QString okPrint;
    // The failure text is this followed by the gRPC error text.
    QString failurePrefix;
    // The failure log line is this, " (", the failure text and ") in <seconds>s".
    QString failureLogLabel;
    // The failure text reaches the error stream after the log line instead of before it.
    bool pushAfterLog = false;
};

// The frame of the visit writes: accept(response) runs as soon as the backend accepts (the
// refresh signal goes there, before the upload flag is lowered); a gRPC error is printed,
// pushed to the error stream and logged, and the failed response carries the error text.
template <class Data, class Service, class Req, class Resp, class MakeRequest, class Accept>
rx::Future<UpsertResponse<Data>> visitWrite(const Rpc<Service, Req, Resp>& rpc, MakeRequest makeRequest, WriteTexts texts, Accept accept)
{
    using Result = UpsertResponse<Data>;
    // makeRequest is either a finished request message or a callable that returns one;
    // planDelivery passes the callable form.
    return frame::write<Result>(
        rpc, std::move(makeRequest),
        [texts, accept](Resp& r, const Stopwatch& w, UploadFlag& flag) -> rx::Future<Result> {
            // Kept behind a shared pointer because the label and the data are needed after the
            // follow-up load, when this handler has returned.
            auto accepted = std::make_shared<Accepted<Data>>(accept(r));
            // A write without a follow-up gets a ready future, so both kinds pass through the same
            // closing steps below.
            auto after = accepted->then ? accepted->then() : rx::Future<rx::Unit>::ready(rx::Unit{});
            // The flag lives until the write's result is settled, so it may be lowered here.
            return after.map([texts, accepted, watch = Stopwatch(w), &flag](const rx::Unit&) {
                if (!texts.okPrint.isEmpty())
                    consolePrint(texts.okPrint);
                flag.lower();
                frame::log(accepted->okLabel + u" in "_s + watch.seconds() + u"s"_s);
                return Result::ok(accepted->data);
            });
        },
        [texts](const GrpcError& e, const Stopwatch& w, UploadFlag& flag) {
            // For voidVisit and an error text X, the printed and pushed text is "voidVisit X" and
            // the log line starts "[Network] voidVisit (voidVisit X) in ". The response carries
            // just X, so a caller that shows it adds its own wording.
            const QString failure = texts.failurePrefix + e.toString();
            consolePrint(failure);
            if (!texts.pushAfterLog)
                ridozudoCore().pushUploadingError(failure);
            // Lowered on the failure path too, since the success handler that would do it does not
            // run.
            flag.lower();
            frame::failureLog(texts.failureLogLabel + u" ("_s + failure + u") in "_s + w.seconds() + u"s"_s, e);
            if (texts.pushAfterLog)
                ridozudoCore().pushUploadingError(failure);
            return Result::failed(e.toString());
        });
}

// Sends the refresh signal of the visit writes that change what the visits page lists.
void refreshVisits()
{
    // Called from the accept steps of pushVisit, updateVisit, updateVisitItems and
    // updateDeliveryVisit, so a page that reloads on the signal asks the backend after the change
    // was accepted.
    clientCaches().visitsRefresh.add(true);
}

} // namespace

rx::Future<std::optional<SharedList<visits::Visit>>> VisitCalls::loadVisitsOrNone(const visits::ListVisitsRequest& request)
{
    auto& c = ridozudoCore();
    // Shared by the two handlers below, which run after this method has returned.
    auto watch = std::make_shared<Stopwatch>();
    rx::Promise<std::optional<SharedList<visits::Visit>>> result;
    // The call gets its own copy, so the caller's request may go away while the call is running.
    c.call(OLP_RPC(visits::VisitsService, ListVisits), visits::ListVisitsRequest(request))
        .then(
            [&c, result, watch](const std::shared_ptr<visits::ListVisitsResponse>& r) {
                c.sendLog(QStringLiteral("[Network] Loaded list visits in ") + watch->seconds() + QStringLiteral("s"));
                result.resolve(freedOffThreadWhenLarge<visits::Visit>(sharedList<visits::Visit>(*r->mutable_visits())));
            },
            [&c, result, watch](const rx::Error& error) {
                auto e = GrpcError::from(error);
                // Only a gRPC error becomes "no value". Any other error is handed on unchanged and
                // is not logged here, which is why loadVisitsOnDate logs it itself.
                if (!e) {
                    result.reject(error);
                    return;
                }
                c.sendLog(QStringLiteral("[Network] Loaded visits error in  (") + e->toString() + QStringLiteral(" in ") +
                              watch->seconds() + QStringLiteral("s"),
                          error);
                // No value means the load failed; a load that found nothing resolves with an empty
                // list.
                result.resolve(std::nullopt);
            });
    return result.future();
}

rx::Future<SharedList<visits::Visit>> VisitCalls::loadVisits(const visits::ListVisitsRequest& request)
{
    return loadVisitsOrNone(request).map([](const std::optional<SharedList<visits::Visit>>& visits) {
        // Folds a failed load into an empty list. A caller that must tell "failed" from "no
        // visits" needs loadVisitsOrNone.
        return visits ? *visits : SharedList<visits::Visit>(std::make_shared<std::vector<Shared<visits::Visit>>>());
    });
}

// ---- reads ----------------------------------------------------------------------------

rx::Future<std::optional<visits::Visit>> VisitCalls::loadFullVisitById(int visitId)
{
    using Result = std::optional<visits::Visit>;
    visits::GetVisitRequest request;
    // The same GetVisit call serves both single reads: here the id is set, in loadFullVisitByUUid
    // the uuid.
    request.set_id(visitId);
    return frame::run<Result>(
        OLP_RPC(visits::VisitsService, GetVisit), std::move(request),
        [](visits::Visit& v, const Stopwatch& w) -> Result {
            // The status is read for the log before the next line moves the visit out of the
            // response.
            frame::log(u"[Network] Loaded full visit ("_s + stdText(v.status()) + u" in "_s + w.seconds() + u"s)"_s);
            return std::move(v);
        },
        [](const GrpcError& e, const Stopwatch& w) -> Result {
            consolePrint(u"Error while loading full visit @loadFullVisitById: "_s + e.toString());
            frame::failureLog(u"[Network] Loaded full visit ("_s + e.toString() + u") in "_s + w.seconds() + u"s"_s, e);
            return std::nullopt;
        });
}

rx::Future<std::optional<visits::Visit>> VisitCalls::loadFullVisitByUUid(const QString& uuid)
{
    using Result = std::optional<visits::Visit>;
    visits::GetVisitRequest request;
    // Only the uuid is set and the id is left untouched, so the request identifies the visit by
    // uuid alone.
    request.set_uuid(uuid.toStdString());
    return frame::run<Result>(
        OLP_RPC(visits::VisitsService, GetVisit), std::move(request),
        [uuid](visits::Visit& v, const Stopwatch& w) -> Result {
            // The uuid is captured by value, since the log line is written after the method has
            // returned.
            frame::log(u"[Network] Loaded full visit by uuid ["_s + uuid + u"] (["_s + stdText(v.status()) + u"] in "_s + w.seconds() +
                       u"s"_s);
            return std::move(v);
        },
        [uuid](const GrpcError& e, const Stopwatch& w) -> Result {
            frame::failureLog(u"[Network] Loaded full visit by uuid ["_s + uuid + u"] ("_s + e.toString() + u" in "_s + w.seconds() +
                                  u"s"_s,
                              e);
            consolePrint(u"Error while loading full visit loadFullVisitByUUid: "_s + e.toString());
            return std::nullopt;
        });
}

rx::Future<std::optional<SharedList<visits::Visit>>> VisitCalls::loadFullVisitsById(const std::vector<int>& ids)
{
    using Result = std::optional<VisitList>;
    visits::GetVisitsRequest request;
    // Ids are passed on in the given order and repeated ones are not removed; an empty vector
    // still sends a request, one without ids.
    for (int id : ids)
        request.add_ids(id);
    return frame::run<Result>(
        OLP_RPC(visits::VisitsService, GetVisits), std::move(request),
        [](visits::GetVisitsResponse& r, const Stopwatch& w) -> Result {
            frame::log(u"[Network] Loaded full visits in "_s + w.seconds() + u"s)"_s);
            // The list holds what the backend returned and is not matched against the requested
            // ids, so callers should look visits up by id and not by position.
            return VisitList(sharedList<visits::Visit>(*r.mutable_visits()));
        },
        [](const GrpcError& e, const Stopwatch& w) -> Result {
            consolePrint(u"Error while loading full visit loadFullVisitsById: "_s + e.toString());
            frame::failureLog(u"[Network] Loaded full visit ("_s + e.toString() + u") in "_s + w.seconds() + u"s"_s, e);
            return std::nullopt;
        });
}

rx::Future<std::optional<SharedList<visits::Visit>>> VisitCalls::loadFullVisitsByUuid(const QStringList& uuids)
{
    using Result = std::optional<VisitList>;
    visits::GetVisitsRequest request;
    // Same request type as loadFullVisitsById, filled through its uuid field instead of its ids.
    for (const auto& u : uuids)
        request.add_uuid(u.toStdString());
    return frame::run<Result>(
        OLP_RPC(visits::VisitsService, GetVisits), std::move(request),
        [](visits::GetVisitsResponse& r, const Stopwatch& w) -> Result {
            frame::log(u"[Network] loadFullVisitsByUuid in "_s + w.seconds() + u"s)"_s);
            return VisitList(sharedList<visits::Visit>(*r.mutable_visits()));
        },
        [](const GrpcError& e, const Stopwatch& w) -> Result {
            consolePrint(u"Error while loadFullVisitsByUuid: "_s + e.toString());
            frame::failureLog(u"[Network] loadFullVisitsByUuid ("_s + e.toString() + u") in "_s + w.seconds() + u"s"_s, e);
            return std::nullopt;
        });
}

rx::Future<SharedList<visits::Visit>> VisitCalls::loadVisitsByIds(const std::vector<int>& ids)
{
    // Goes through ListVisits, the call behind loadVisits, and not through GetVisits, which the
    // loadFullVisits methods use.
    visits::ListVisitsRequest request;
    for (int id : ids)
        request.add_ids(id);
    return frame::run<VisitList>(
        OLP_RPC(visits::VisitsService, ListVisits), std::move(request),
        [](visits::ListVisitsResponse& r, const Stopwatch& w) {
            frame::log(u"[Network] loadVisitsByIds in "_s + w.seconds() + u"s"_s);
            return VisitList(sharedList<visits::Visit>(*r.mutable_visits()));
        },
        [](const GrpcError& e, const Stopwatch& w) {
            frame::failureLog(u"[Network] loadVisitsByIds error in  ("_s + e.toString() + u" in "_s + w.seconds() + u"s"_s, e);
            // A failed load gives an empty list here, unlike the loadFullVisits methods, so the
            // result alone does not show that an error happened.
            return emptyVisits();
        });
}

rx::Future<SharedList<visits::Visit>> VisitCalls::loadVisitsOnDate(const std::vector<std::optional<QDateTime>>& dates)
{
    const Stopwatch watch;
    // Logs the reason and returns an empty list. Only the branch without dates uses that list; the
    // other two call this for the log line and then reject.
    auto failed = [](const QString& error) {
        frame::log(u"[Network] Visits download error: "_s + error);
        return emptyVisits();
    };
    std::vector<QDateTime> given;
    for (const auto& d : dates)
        if (d && d->isValid())
            given.push_back(*d);
    // Having no date counts as nothing to load: the future resolves with an empty list and no
    // request is sent.
    if (given.empty())
        return rx::Future<VisitList>::ready(failed(u"no date given"_s));

    // Takes the calendar day as dt itself states it and then that day's midnight in local time. A
    // value of 4 March 23:30 in UTC therefore stands for 4 March even where the local clock
    // already shows the 5th.
    const auto localMidnight = [](const QDateTime& dt) { return QDateTime(dt.date(), QTime(0, 0), Qt::LocalTime).toUTC(); };
    const QDateTime start = localMidnight(given.front());
    // A single date covers 24 hours from its midnight. For 4 and 6 March the span runs from
    // midnight of the 4th to 24 hours after midnight of the 6th. Dates in between are ignored and
    // nothing is sorted, so the earliest must come first and the latest last.
    const QDateTime end = (given.size() >= 2 ? localMidnight(given.back()) : start).addSecs(24 * 3600);

    visits::ListVisitsRequest request;
    request.set_since(static_cast<int>(start.toSecsSinceEpoch()));
    request.set_till(static_cast<int>(end.toSecsSinceEpoch()));
    // One large page is requested, and no further page is fetched afterwards.
    request.set_page_size(50000);

    // A download that failed is told as a failure, never as a day without visits.
    rx::Promise<VisitList> result;
    // The result goes through its own promise because a missing value, which is a normal result of
    // loadVisitsOrNone, has to become a rejection here.
    loadVisitsOrNone(request).then(
        [result, watch, start, end, failed](const std::optional<VisitList>& visits) {
            if (!visits) {
                failed(u"the visits could not be loaded"_s);
                // The text is general because loadVisitsOrNone has already logged the gRPC
                // details.
                result.reject(std::make_exception_ptr(std::runtime_error("the visits could not be loaded")));
                return;
            }
            consolePrint(u"[Network] Downloaded ["_s + QString::number((*visits)->size()) + u"] visits for ["_s +
                         start.toString(Qt::ISODateWithMs) + u"] to ["_s + end.toString(Qt::ISODateWithMs) + u"]"_s);
            frame::log(u"[Network] Visits download took "_s + watch.seconds() + u"s"_s);
            result.resolve(*visits);
        },
        [result, failed](const rx::Error& error) {
            failed(frame::failureText(error));
            // Keeps the original error, so the caller can still inspect its type.
            result.reject(error);
        });
    return result.future();
}

rx::Future<std::optional<SharedList<visits::Visit>>> VisitCalls::getVisitsBySkuId(int skuLocationId, qint64 time)
{
    using Result = std::optional<VisitList>;
    // 100 * 24 * 3600 is 8,640,000 seconds, and the LL suffix keeps the arithmetic in 64 bits. For
    // a time of 1,700,000,000 the window runs from 1,691,360,000 to 1,708,640,000, so time must be
    // in seconds, not milliseconds.
    constexpr qint64 kHundredDays = 100LL * 24 * 3600;
    visits::VisitsBySkuLocationRequest request;
    // The request takes a list of ids; this method asks for exactly one.
    request.add_sku_ids(skuLocationId);
    request.mutable_timestamp_from()->set_seconds(time - kHundredDays);
    request.mutable_timestamp_to()->set_seconds(time + kHundredDays);
    return frame::run<Result>(
        OLP_RPC(visits::VisitsService, VisitsBySkuLocation), std::move(request),
        [](visits::VisitsBySkuLocationResponse& r, const Stopwatch&) -> Result {
            return VisitList(sharedList<visits::Visit>(*r.mutable_visits()));
        },
        [](const GrpcError& e, const Stopwatch& w) -> Result {
            frame::failureLog(u"[Network] Loaded while Loaded visits by sku loc id ("_s + u"Error while Loaded visits by sku loc id: "_s +
                                  e.toString() + u") in "_s + w.seconds() + u"s"_s,
                              e);
            // No value marks a failed call, while an empty list means that nothing was found in
            // the window.
            return std::nullopt;
        });
}

// ---- writes ---------------------------------------------------------------------------

rx::Future<UpsertResponse<visits::Visit>> VisitCalls::pushVisit(const visits::PushVisit& visit, std::optional<int> routeId)
{
    visits::PushVisitRequest request;
    *request.add_visits() = visit;
    // Without a route the field is left unset, which differs from sending a route id of 0 if the
    // field tracks presence.
    if (routeId)
        request.set_route_id(*routeId);
    return visitWrite<visits::Visit>(
        OLP_RPC(visits::VisitsService, PushVisit), std::move(request),
        {u"Visit pushed successfully!"_s, u"Error while pushing visit: "_s, u"[Network] Loaded while pushing visit"_s, false},
        [](visits::PushVisitResponse& r) {
            refreshVisits();
            Accepted<visits::Visit> a;
            // Only the first returned visit is handed on. If the response has none, data stays
            // empty although the write succeeded, so callers must check it before use.
            if (r.visits_size() > 0)
                a.data = r.visits(0);
            a.okLabel = u"[Network] Loaded while pushing visit ("_s + proto::debugText(r.status()) + u")"_s;
            return a;
        });
}

rx::Future<UpsertResponse<visits::Visit>> VisitCalls::updateVisit(const visits::UpdateVisit& visit)
{
    visits::UpdateVisitRequest request;
    *request.mutable_visit() = visit;
    return visitWrite<visits::Visit>(
        OLP_RPC(visits::VisitsService, UpdateVisit), std::move(request),
        {u"updateVisit!"_s, u"Error while updateVisit: "_s, u"[Network] Loaded while updateVisit"_s, false},
        [](visits::UpdateVisitResponse& r) {
            refreshVisits();
            Accepted<visits::Visit> a;
            // Moved out because the response is not needed afterwards. mutable_visit creates a
            // default visit when the response has none, so data is filled on every success, unlike
            // in pushVisit.
            a.data = std::move(*r.mutable_visit());
            a.okLabel = u"[Network] Loaded while updating updateVisit"_s;
            return a;
        });
}

rx::Future<UpsertResponse<visits::Visit>> VisitCalls::updateVisitItems(const visits::UpdateVisitItemsRequest& request)
{
    // The caller's request is copied, as the write may outlast it.
    return visitWrite<visits::Visit>(
        OLP_RPC(visits::VisitsService, UpdateVisitItems), visits::UpdateVisitItemsRequest(request),
        {u"Visit updated successfully!"_s, u"Error while updating visit: "_s, u"[Network] Loaded while updating visit"_s, false},
        [](visits::Empty&) {
            refreshVisits();
            // The response is empty, so there is no visit to return; a caller that needs the new
            // state has to load the visit. The last braces mean no follow-up load.
            return Accepted<visits::Visit>{std::nullopt, u"[Network] Loaded while updating visit"_s, {}};
        });
}

rx::Future<UpsertResponse<visits::Visit>> VisitCalls::updateDeliveryVisit(const visits::UpdateDeliveryVisitRequest& request)
{
    return visitWrite<visits::Visit>(
        OLP_RPC(visits::VisitsService, UpdateDeliveryVisit), visits::UpdateDeliveryVisitRequest(request),
        {u"DeliveryVisit updated successfully!"_s, u"Error while updating delivery visit: "_s,
         u"[Network] Loaded while updating delivery visit"_s, false},
        [](visits::Empty&) {
            refreshVisits();
            // As in updateVisitItems, success comes without a visit in the result.
            return Accepted<visits::Visit>{std::nullopt, u"[Network] Loaded while updating delivery visit"_s, {}};
        });
}

rx::Future<UpsertResponse<NoData>> VisitCalls::voidVisit(int visitId, const QString& note)
{
    visits::VoidVisitRequest request;
    request.set_visit_id(visitId);
    request.set_note(note.toStdString());
    // The empty first text means that success is logged but not printed. The final true makes
    // voidVisit the one write here whose error text is pushed after the log line.
    return visitWrite<NoData>(OLP_RPC(visits::VisitsService, VoidVisit), std::move(request),
                              {QString(), u"voidVisit "_s, u"[Network] voidVisit"_s, true},
                              [](visits::Empty&) { return Accepted<NoData>{std::nullopt, u"[Network] voidVisit"_s, {}}; });
}

rx::Future<UpsertResponse<NoData>> VisitCalls::completeVisit(int visitId)
{
    visits::CompleteVisitRequest request;
    request.set_visit_id(visitId);
    // Same shape as voidVisit, except that the error text is pushed before the flag goes down and
    // the log line is written.
    return visitWrite<NoData>(OLP_RPC(visits::VisitsService, CompleteVisit), std::move(request),
                              {QString(), u"Error completeVisit "_s, u"[Network] completeVisit"_s, false},
                              [](visits::Empty&) { return Accepted<NoData>{std::nullopt, u"[Network] completeVisit"_s, {}}; });
}

rx::Future<UpsertResponse<NoData>> VisitCalls::resendInvoice(int invoiceId)
{
    visits::SendInvoiceRequest request;
    // The request is keyed by the invoice's id, not by the id of the visit it belongs to.
    request.set_invoice_id(invoiceId);
    return visitWrite<NoData>(OLP_RPC(visits::VisitsService, SendInvoice), std::move(request),
                              {QString(), u"Error resendInvoice "_s, u"[Network] resendInvoice"_s, false},
                              [](visits::Empty&) { return Accepted<NoData>{std::nullopt, u"[Network] resendInvoice"_s, {}}; });
}

rx::Future<UpsertResponse<NoData>> VisitCalls::planDelivery(const PlannedDelivery& plannedDelivery)
{
    // The request is built now, while plannedDelivery is certain to exist, and the lambda hands
    // out copies of it; it must not refer to the parameter, which may be gone by then.
    auto makeRequest = [request = createDeliveryRequestOf(plannedDelivery)]() { return request; };
    // Copied for the follow-up load, which starts after the backend has answered.
    const QDateTime day = plannedDelivery.date;
    return visitWrite<NoData>(OLP_RPC(visits::VisitsService, CreateDelivery), std::move(makeRequest),
                              {u"planDelivery successfully!"_s, u"Error planDelivery: "_s, u"[Network] planDelivery"_s, false},
                              [day](visits::Empty&) {
                                  // The follow-up reloads the overrides from the delivery day to
                                  // one day later, for example from 4 March to 5 March at the same
                                  // clock time. visitWrite waits for it, so success is reported
                                  // after those overrides have been loaded.
                                  return Accepted<NoData>{std::nullopt, u"[Network] planDelivery done"_s, [day]() {
                                                              return ridozudo().loadOneDayOverrides(day, day.addDays(1));
                                                          }};
                              });
}

} // namespace olp
