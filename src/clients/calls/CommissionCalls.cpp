/*
 * Loads and saves commission and subsidy rules, and fetches pay-to data and the statement history
 * from the backend. The rules live in the shared cache, while pay-to data and history go straight
 * to the caller and are not cached. The reads that return data give a gRPC error as an empty
 * optional or a failed response; another kind of fault fails the future. Saving a rule uses the
 * upload flag of frame::write, but the pay-to details call has its own flag handling because it
 * can either preview or save.
 */
#include "clients/calls/CommissionCalls.h"

#include <QDebug>

#include "clients/Ridozudo.h"
#include "clients/calls/ClientCaches.h"
#include "clients/calls/WriteHelpers.h"
#include "commissions_subsidies.grpc.pb.h"
#include "proto/ProtoText.h"
#include "utils/Logger.h"
#include "utils/platform/Platform.h"

namespace olp {

using namespace Qt::StringLiterals;
namespace cs = commissions_subsidies;

namespace {

// The calls finish asynchronously, so no stack trace of a failure is kept; the failure
// lines that carry one show it empty.
const QString kNoTrace;

// A failure line that carries the error and the (empty) trace: head, E, " (", T, ") in ",
// the seconds and "s".
void failWithTrace(const QString& head, const GrpcError& e, const Stopwatch& w)
{
    frame::failRead(head, e, u" ("_s + kNoTrace + u") in "_s, w);
}

// The flag of the pay-to details: sent false exactly once when the call ends in any way
// (also when nothing raised it, as for a preview).
class FlagOff {
public:
    // Construction raises nothing, unlike UploadFlag; whoever needs the status raised does so
    // before creating this object.
    FlagOff() = default;
    // A copy would have its own done_ and send false a second time, so the handlers share one
    // object through a shared_ptr.
    FlagOff(const FlagOff&) = delete;
    FlagOff& operator=(const FlagOff&) = delete;
    // Covers an end in which no handler runs: when the last handler holding the flag is destroyed,
    // the status still goes down.
    ~FlagOff() { lower(); }
    void lower()
    {
        // A handler, the completion step and the destructor may each call lower; the first call
        // sends false and the later ones stop here.
        if (done_)
            return;
        // Set before the status is sent, so a call that comes back into lower during
        // setUploadingStatus returns at once.
        done_ = true;
        ridozudoCore().setUploadingStatus(false);
    }

private:
    bool done_ = false;
};

} // namespace

// Keeps the calendar day as the date-time itself shows it, with no zone conversion: 23:30 on the
// 31st gives day 31. An invalid date-time gives 0 for year, month and day.
cs::Date CommissionCalls::dateOf(const QDateTime& dateTime)
{
    const QDate d = dateTime.date();
    cs::Date date;
    date.set_year(d.year());
    date.set_month(d.month());
    date.set_day(d.day());
    return date;
}

rx::Future<rx::Unit> CommissionCalls::loadCommssionsSubsidies()
{
    auto& c = ridozudoCore();
    return c.load(
        OLP_RPC(commissions_subsidies::CommissionsSubsidiesService, ListCommissionsSubsidies), commissions_subsidies::ListCommissionsSubsidiesRequest(),
        [&c](auto& r, const Stopwatch& w) {
            // Hands the cache a newly built map of the whole answer, whereas the upsert below
            // merges a single rule.
            clientCaches().commissionsSubsidies.add(mapById<commissions_subsidies::CommissionSubsidy>(*r.mutable_commissions_subsidies()));
            c.sendLog(QStringLiteral("[Network] Loaded list commssions and subsidies  in ") + w.seconds() + QStringLiteral("s"));
        },
        [&c](const GrpcError& e, const Stopwatch& w) {
            c.sendLog(QStringLiteral("[Network] Loaded list commssions and subsidies (") + e.toString() + QStringLiteral(" in ") + w.seconds() + QStringLiteral("s"), std::make_exception_ptr(e));
            consolePrint(u"!!!!!!!!!!!! list commssions and subsidies response error: "_s + e.toString());
        });
}

rx::Future<UpsertResponse<NoData>> CommissionCalls::upsertCommissionSubsidies(const cs::CommissionSubsidy& rule)
{
    using Result = UpsertResponse<NoData>;
    static const frame::FailureSteps failure{.prefix = u"Error updating commission/subsidy: "_s,
                                             .logHead = u"[Network] Loaded commission/subsidy ("_s};
    consolePrint(u"CommissionSubsidy upsert"_s);
    // The builder reads the caller's rule by reference, which works because frame::write runs it
    // before returning. The rule need not outlive this call.
    return frame::write<Result>(
        OLP_RPC(cs::CommissionsSubsidiesService, UpsertCommissionsSubsidies),
        [&rule]() {
            cs::UpsertCommissionsSubsidiesRequest request;
            *request.add_commissions_subsidies() = rule;
            qDebug().noquote() << proto::debugText(request);
            return request;
        },
        [](cs::UpsertCommissionsSubsidiesResponse& r, const Stopwatch& w, UploadFlag& flag) {
            consolePrint(QString::number(r.commissions_subsidies_size()));
            // An answer without the saved rule leaves the cache to the reload below.
            if (r.commissions_subsidies_size() > 0)
                frame::mergeOne(clientCaches().commissionsSubsidies, std::move(*r.mutable_commissions_subsidies(0)));
            // Lowered after the saved rule is in the cache and before the reload, so the upload
            // status covers the save alone.
            flag.lower();
            frame::log(frame::timed(u"[Network] Loaded commission/subsidy ("_s + proto::debugText(r.status()) + u") in "_s, w));
            // The merge shows the saved rule at once, and the reload then fetches the complete
            // list. The caller's future waits for the reload, but its result reports the save.
            return ridozudo().loadCommssionsSubsidies().map([](const rx::Unit&) { return Result::ok(); });
        },
        [](const GrpcError& e, const Stopwatch& w, UploadFlag& flag) {
            consolePrint(e.toString());
            frame::failWrite(failure, e, w, flag);
            return Result::failed(e.toString());
        });
}

rx::Future<UpsertResponse<NoData>> CommissionCalls::archiveCommissionsAndSubsidies(const std::vector<int>& ruleIds,
                                                                                   const std::vector<int>& itemIds)
{
    // Ids of whole rules and ids of single items travel in separate fields, so the two vectors
    // must not be swapped; the compiler cannot tell them apart. Either one may be empty.
    cs::ArchiveCommissionsSubsidiesRequest request;
    request.mutable_ids()->Add(ruleIds.begin(), ruleIds.end());
    request.mutable_items_id()->Add(itemIds.begin(), itemIds.end());
    return frame::archive(OLP_RPC(cs::CommissionsSubsidiesService, ArchiveCommissionsSubsidies), std::move(request),
                          u"commissions and subsidies"_s);
}

rx::Future<std::optional<std::vector<cs::PayToCustomer>>> CommissionCalls::loadCustomersPayTo(const QDateTime& from,
                                                                                                const QDateTime& to)
{
    using Result = std::optional<std::vector<cs::PayToCustomer>>;
    cs::ListPayTosRequest request;
    *request.mutable_period_start() = dateOf(from);
    *request.mutable_period_end() = dateOf(to);
    return frame::run<Result>(
        OLP_RPC(cs::CommissionsSubsidiesService, ListPayTos), std::move(request),
        [](cs::ListPayTosResponse& r, const Stopwatch& w) -> Result {
            // The count is read before takeAll moves the records out of the answer.
            frame::log(frame::timed(u"[Network] loadCustomersPayTo ["_s + QString::number(r.customers_size()) + u"] in "_s, w));
            // An answer without customers gives an optional holding an empty vector, which callers
            // can tell from the nullopt of a gRPC error.
            return frame::takeAll(*r.mutable_customers());
        },
        [](const GrpcError& e, const Stopwatch& w) -> Result {
            frame::failRead(u"[Network] loadCustomersPayTo ("_s, e, u" in "_s, w);
            return std::nullopt;
        });
}

rx::Future<UpsertResponse<cs::PayToDetailsResponse>> CommissionCalls::loadCustomerPayTo(const QDateTime& from, const QDateTime& to,
                                                                                        const std::vector<int>& payToCustomerIds,
                                                                                        bool saveStatement)
{
    using Result = UpsertResponse<cs::PayToDetailsResponse>;
    cs::PayToDetailsRequest request;
    *request.mutable_period_start() = dateOf(from);
    *request.mutable_period_end() = dateOf(to);
    request.mutable_pay_to_customer_ids()->Add(payToCustomerIds.begin(), payToCustomerIds.end());
    // A preview leaves the field unset.
    if (saveStatement)
        request.set_save_statements(true);

    // Raised only for a save, since a preview changes nothing that counts as an upload. It comes
    // after the request is built, so a fault in building it leaves the status untouched.
    if (saveStatement)
        ridozudoCore().setUploadingStatus(true);
    auto flag = std::make_shared<FlagOff>();
    // Composed now because the handler runs after this method has returned, when the caller's id
    // vector may be gone. Saving for three customers gives "... with save statement [true] for [3]
    // customer(s) in ", and the seconds follow.
    const QString okHead = u"[Network] loadCustomerPayTo with save statement ["_s + (saveStatement ? u"true"_s : u"false"_s) + u"] for ["_s +
                           QString::number(payToCustomerIds.size()) + u"] customer(s) in "_s;
    // A separate promise lets the completion step below lower the flag before the caller's
    // continuations run.
    rx::Promise<Result> result;
    frame::run<Result>(
        OLP_RPC(cs::CommissionsSubsidiesService, PayToDetails), std::move(request),
        [flag, okHead](cs::PayToDetailsResponse& r, const Stopwatch& w) {
            flag->lower();
            frame::log(frame::timed(okHead, w));
            return Result::ok(std::move(r));
        },
        [flag](const GrpcError& e, const Stopwatch& w) {
            flag->lower();
            failWithTrace(u"[Network] loadCustomerPayTo ("_s, e, w);
            return Result::failed(e.toString());
        })
        .then(
            [result, flag](const Result& v) {
                // Does nothing after the answer or gRPC error handler, which has already lowered
                // the flag.
                flag->lower();
                result.resolve(v);
            },
            [result, flag](const rx::Error& e) {
                // Reached by faults that are not gRPC errors, for which frame::run calls neither
                // handler, and by a throw inside a handler. The status goes down before the caller
                // sees the failure.
                flag->lower();
                result.reject(e);
            });
    return result.future();
}

rx::Future<UpsertResponse<NoData>> CommissionCalls::updateCommissionStatements(const cs::CommissionStatement& statement)
{
    static const frame::FailureSteps failure{.prefix = u"Error updating commission/subsidy: "_s,
                                             .logHead = u"[Network] Updated commission/subsidy ("_s};
    consolePrint(u"[Network] updateCommissionStatements"_s);
    // The request takes a list, but one statement is sent per call. The answer is used just to
    // pick the log text, so no cache is updated here.
    cs::UpdateCommissionStatementsRequest request;
    *request.add_statements() = statement;
    return frame::plainWrite(
        OLP_RPC(cs::CommissionsSubsidiesService, UpdateCommissionStatements), std::move(request),
        [](const cs::UpdateCommissionStatementsResponse&) { return u"[Network] Updated commission/subsidy in "_s; }, failure);
}

rx::Future<std::optional<cs::StatementsHistoryResponse>> CommissionCalls::loadCommissionsStatementsHistory()
{
    using Result = std::optional<cs::StatementsHistoryResponse>;
    return frame::run<Result>(
        OLP_RPC(cs::CommissionsSubsidiesService, StatementsHistory), cs::Empty(),
        [](cs::StatementsHistoryResponse& r, const Stopwatch& w) -> Result {
            frame::log(frame::timed(u"[Network] loadCommissionsStatementsHistory in "_s, w));
            // r is a reference to the answer, so without the move the whole history would be
            // copied into the optional. The log line is written first and does not read r.
            return std::move(r);
        },
        [](const GrpcError& e, const Stopwatch& w) -> Result {
            failWithTrace(u"[Network] loadCommissionsStatementsHistory ("_s, e, w);
            return std::nullopt;
        });
}

} // namespace olp
