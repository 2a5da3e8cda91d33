/*
 * Talks to the delivery service about invoices, payments, credit memos and customer statements.
 * Reads go through frame::run and hand their records to the caller as a vector or a map by id, or
 * none after a failure; no handler here puts them in a client cache. Saving and archiving payments
 * and credit memos share recordWrite, which reports a failure to the console, the upload error
 * stream and the log. The two statement reads share one helper, while sending statements has
 * handlers of its own.
 */
#include "clients/calls/ReceivableCalls.h"

#include "clients/calls/CallFrame.h"
#include "delivery.grpc.pb.h"
#include "proto/ProtoText.h"
#include "proto/ProtoTime.h"
#include "utils/Logger.h"

namespace olp {

using namespace Qt::StringLiterals;

namespace {

// Starts with a space, so the labels put before it end without one. A time of 0.42 gives " in
// 0.42s".
QString inSeconds(const Stopwatch& w)
{
    return u" in "_s + w.seconds() + u"s"_s;
}

// The failure of a load: the console echo, the log line, and none.
void loadFailed(const QString& echo, const QString& label, const GrpcError& e, const Stopwatch& w)
{
    // The same error text is appended to both strings, so each caller passes them complete up to
    // the point where the error begins. Nothing is returned; the calling handler chooses its own
    // result.
    consolePrint(echo + e.toString());
    frame::failureLog(label + e.toString() + inSeconds(w), e);
}

// Moves the map out of what mapById returns, so the caller owns a map by value. The result is
// dereferenced unchecked and must therefore hold a map, also for an empty list of records.
template <class M, class Repeated>
std::optional<IdMap<M>> byId(Repeated& records)
{
    return std::move(*mapById<M>(records));
}

// The frame of the four record writes: on success the flag goes off before the log line; on
// failure the text is printed and pushed, then the flag goes off and the failure is logged.
template <class Service, class Req, class Resp, class OkLabel>
rx::Future<UpsertResponse<NoData>> recordWrite(const Rpc<Service, Req, Resp>& rpc, Req request, OkLabel okLabel, QString failurePrefix,
                                               QString failureLogLabel)
{
    using Result = UpsertResponse<NoData>;
    // The label function and both texts are captured by value, so the handlers do not rely on the
    // parameters of this function.
    return frame::write<Result>(
        rpc, std::move(request),
        [okLabel](Resp& r, const Stopwatch& w, UploadFlag& flag) {
            flag.lower();
            // The label is made from the answer, which lets the saves show the returned status
            // while the archives, whose answer is empty, return a fixed text.
            frame::log(okLabel(r) + inSeconds(w));
            return Result::ok();
        },
        [failurePrefix, failureLogLabel](const GrpcError& e, const Stopwatch& w, UploadFlag& flag) {
            // One text serves the console, the error stream and the log. With the prefix "Error
            // creating payment: " and the error X, the first two get "Error creating payment: X"
            // and the log gets "[Network] Loaded creating payment (Error creating payment: X) in
            // 0.42s".
            const QString failure = failurePrefix + e.toString();
            consolePrint(failure);
            ridozudoCore().pushUploadingError(failure);
            flag.lower();
            frame::failureLog(failureLogLabel + u" ("_s + failure + u")"_s + inSeconds(w), e);
            // Only the error itself goes back to the caller, without the prefix that the error
            // stream has already shown.
            return Result::failed(e.toString());
        });
}

delivery::GetStatementsRequest statementsRequest(const std::vector<int>& customerIds, const QString& day)
{
    // Fits both statement reads, since their calls take the same request type. The ids go out in
    // the given order, duplicates included, and the day text is sent unparsed.
    delivery::GetStatementsRequest request;
    for (int id : customerIds)
        request.add_customer_ids(id);
    request.set_on_date(day.toStdString());
    return request;
}

// GetStatementSummaries and GetStatements: one request and answer shape, named in the logs.
template <class Service, class Req, class Resp>
rx::Future<std::optional<std::vector<delivery::Statement>>> statements(const Rpc<Service, Req, Resp>& rpc, const QString& name,
                                                                       const std::vector<int>& customerIds, const QString& day)
{
    using Result = std::optional<std::vector<delivery::Statement>>;
    // The handlers name GetStatementsResponse instead of Resp, so only a call with that answer
    // type can be passed in.
    return frame::run<Result>(
        rpc, statementsRequest(customerIds, day),
        [name, day](delivery::GetStatementsResponse& r, const Stopwatch& w) -> Result {
            // The count is read before the statements are taken out of the answer. Name, count and
            // day each show up in the line, which tells the summaries from the full statements in
            // the log.
            frame::log(u"[Network] "_s + name + u" ["_s + QString::number(r.statements_size()) + u"] ["_s + day + u"]"_s + inSeconds(w));
            return frame::takeAll(*r.mutable_statements());
        },
        [name](const GrpcError& e, const Stopwatch& w) -> Result {
            loadFailed(u"!!!!!!!!!!!! "_s + name + u" response error: "_s, u"[Network]"_s + name + u" ("_s, e, w);
            return std::nullopt;
        });
}

} // namespace

// ---- fetches and lists ----------------------------------------------------------------

rx::Future<std::optional<std::vector<delivery::Invoice>>> ReceivableCalls::getInvoices(const std::vector<int>& invoiceIds)
{
    using Result = std::optional<std::vector<delivery::Invoice>>;
    // Asks for invoices by their own ids, where loadInvoices asks by customer. The answer is not
    // compared with the ids, so callers should not expect one invoice per id or the same order.
    delivery::GetInvoicesRequest request;
    for (int id : invoiceIds)
        request.add_ids(id);
    return frame::run<Result>(
        OLP_RPC(delivery::DeliveryService, GetInvoices), std::move(request),
        [](delivery::GetInvoicesResponse& r, const Stopwatch& w) -> Result {
            consolePrint(u"invoices downloaded: "_s + QString::number(r.invoices_size()));
            frame::log(u"[Network] getInvoices"_s + inSeconds(w));
            return frame::takeAll(*r.mutable_invoices());
        },
        [](const GrpcError& e, const Stopwatch& w) -> Result {
            loadFailed(u"!!!!!!!!!!!! getInvoicesgetInvoices response error: "_s, u"[Network] getInvoices ("_s, e, w);
            return std::nullopt;
        });
}

rx::Future<std::optional<IdMap<delivery::Invoice>>> ReceivableCalls::loadInvoices(const std::vector<int>& customerIds)
{
    using Result = std::optional<IdMap<delivery::Invoice>>;
    delivery::ListInvoicesRequest request;
    // Asks for paid invoices as well as unpaid ones.
    request.set_unpaid_only(false);
    // The ids in this request are wrapper messages, not plain integers, so each one is converted
    // before it is stored; the statement requests take the integers directly.
    for (int id : customerIds)
        *request.add_customer_ids() = proto::int32Value(id);
    return frame::run<Result>(
        OLP_RPC(delivery::DeliveryService, ListInvoices), std::move(request),
        [](delivery::ListInvoicesResponse& r, const Stopwatch& w) -> Result {
            consolePrint(u"invoices downloaded: "_s + QString::number(r.invoices_size()));
            frame::log(u"[Network] Loaded list invoices  in "_s + w.seconds() + u"s"_s);
            // Keyed by id for lookup, unlike getInvoices, which returns a plain vector.
            return byId<delivery::Invoice>(*r.mutable_invoices());
        },
        [](const GrpcError& e, const Stopwatch& w) -> Result {
            loadFailed(u"!!!!!!!!!!!! listInvoices response error: "_s, u"[Network] Loaded list invoices ("_s, e, w);
            return std::nullopt;
        });
}

rx::Future<std::optional<std::vector<delivery::Payment>>> ReceivableCalls::getPayments(const std::vector<int>& paymentIds)
{
    using Result = std::optional<std::vector<delivery::Payment>>;
    // Fetches payments by payment id and returns what came back as a vector, without checking that
    // every id was answered.
    delivery::GetPaymentsRequest request;
    for (int id : paymentIds)
        request.add_ids(id);
    return frame::run<Result>(
        OLP_RPC(delivery::DeliveryService, GetPayments), std::move(request),
        [](delivery::ListPaymentsResponse& r, const Stopwatch& w) -> Result {
            consolePrint(u"getPayments downloaded: "_s + QString::number(r.payments_size()));
            frame::log(u"[Network] getPayments"_s + inSeconds(w));
            return frame::takeAll(*r.mutable_payments());
        },
        [](const GrpcError& e, const Stopwatch& w) -> Result {
            loadFailed(u"!!!!!!!!!!!! getPayments response error: "_s, u"[Network] getPayments ("_s, e, w);
            return std::nullopt;
        });
}

rx::Future<std::optional<IdMap<delivery::Payment>>> ReceivableCalls::loadPayments(int customerId)
{
    using Result = std::optional<IdMap<delivery::Payment>>;
    // The customer id is a wrapper message, which keeps "not set" apart from zero: a customerId of
    // 0 is sent as 0 and not left out.
    delivery::ListPaymentsRequest request;
    *request.mutable_customer_id() = proto::int32Value(customerId);
    return frame::run<Result>(
        OLP_RPC(delivery::DeliveryService, ListPayments), std::move(request),
        [](delivery::ListPaymentsResponse& r, const Stopwatch& w) -> Result {
            consolePrint(u"Payments downloaded: "_s + QString::number(r.payments_size()));
            frame::log(u"[Network] Loaded list payments"_s + inSeconds(w));
            return byId<delivery::Payment>(*r.mutable_payments());
        },
        [](const GrpcError& e, const Stopwatch& w) -> Result {
            loadFailed(u"!!!!!!!!!!!! listPayments response error: "_s, u"[Network] Loaded list payments ("_s, e, w);
            return std::nullopt;
        });
}

// Follows loadPayments step by step for the credit memos of one customer. Its console error names
// this method, while loadPayments and loadInvoices print the name of the remote call, which
// matters when searching the output.
rx::Future<std::optional<IdMap<delivery::CreditMemo>>> ReceivableCalls::loadCreditMemos(int customerId)
{
    using Result = std::optional<IdMap<delivery::CreditMemo>>;
    delivery::ListCreditMemosRequest request;
    *request.mutable_customer_id() = proto::int32Value(customerId);
    return frame::run<Result>(
        OLP_RPC(delivery::DeliveryService, ListCreditMemos), std::move(request),
        [](delivery::ListCreditMemosResponse& r, const Stopwatch& w) -> Result {
            consolePrint(u"Credit Memos downloaded: "_s + QString::number(r.credit_memos_size()));
            frame::log(u"[Network] Loaded list credit memos"_s + inSeconds(w));
            return byId<delivery::CreditMemo>(*r.mutable_credit_memos());
        },
        [](const GrpcError& e, const Stopwatch& w) -> Result {
            loadFailed(u"!!!!!!!!!!!! loadCreditMemos response error: "_s, u"[Network] Loaded credit memos ("_s, e, w);
            return std::nullopt;
        });
}

// ---- record writes --------------------------------------------------------------------

rx::Future<UpsertResponse<NoData>> ReceivableCalls::upsertPayment(const delivery::Payment& payment)
{
    // The payment is copied into the request before the call starts, so the caller's object need
    // not outlive this method.
    delivery::UpsertPaymentRequest request;
    *request.mutable_payment() = payment;
    return recordWrite(
        OLP_RPC(delivery::DeliveryService, UpsertPayment), std::move(request),
        [](const delivery::UpsertPaymentResponse& r) { return u"[Network] Loaded creating payment ("_s + proto::debugText(r.status()) + u")"_s; },
        u"Error creating payment: "_s, u"[Network] Loaded creating payment"_s);
}

rx::Future<UpsertResponse<NoData>> ReceivableCalls::upsertCreditMemo(const delivery::CreditMemo& creditMemo)
{
    // Takes the same route as upsertPayment: a copy into the request, then recordWrite with its
    // own texts.
    delivery::UpsertCreditMemoRequest request;
    *request.mutable_credit_memo() = creditMemo;
    return recordWrite(
        OLP_RPC(delivery::DeliveryService, UpsertCreditMemo), std::move(request),
        [](const delivery::UpsertCreditMemoResponse& r) {
            return u"[Network] Loaded creating credit memo ("_s + proto::debugText(r.status()) + u")"_s;
        },
        u"Error creating credit memo: "_s, u"[Network] Loaded creating credit memo"_s);
}

rx::Future<UpsertResponse<NoData>> ReceivableCalls::archivePayment(const QString& uuid)
{
    // Payments are archived by uuid, although getPayments looks them up by integer id; the two
    // cannot be exchanged.
    delivery::ArchivePaymentRequest request;
    request.set_uuid(uuid.toStdString());
    // The answer carries no data, so the success label is fixed. The failure label is just
    // "[Network]", as recordWrite adds the bracketed text: "[Network] (Error archiving payment: X)
    // in 0.42s".
    return recordWrite(
        OLP_RPC(delivery::DeliveryService, ArchivePayment), std::move(request),
        [](const delivery::Empty&) { return u"[Network] Archived payment"_s; }, u"Error archiving payment: "_s, u"[Network]"_s);
}

rx::Future<UpsertResponse<NoData>> ReceivableCalls::archiveCreditMemo(const QString& uuid)
{
    // Like archivePayment, this identifies the record by its uuid and leaves all reporting to
    // recordWrite.
    delivery::ArchiveCreditMemoRequest request;
    request.set_uuid(uuid.toStdString());
    return recordWrite(
        OLP_RPC(delivery::DeliveryService, ArchiveCreditMemo), std::move(request),
        [](const delivery::Empty&) { return u"[Network] Archived credit memo"_s; }, u"Error archiving credit memo: "_s, u"[Network]"_s);
}

// ---- statements -----------------------------------------------------------------------

rx::Future<std::optional<std::vector<delivery::Statement>>> ReceivableCalls::getStatementSummaries(const std::vector<int>& customerIds,
                                                                                                 const QString& day)
{
    // Differs from loadCustomersStatements only in the remote call and the name used in the logs;
    // request, answer type and failure handling are shared.
    return statements(OLP_RPC(delivery::DeliveryService, GetStatementSummaries), u"getStatementSummaries"_s, customerIds, day);
}

rx::Future<std::optional<std::vector<delivery::Statement>>> ReceivableCalls::loadCustomersStatements(const std::vector<int>& customerIds,
                                                                                                   const QString& day)
{
    return statements(OLP_RPC(delivery::DeliveryService, GetStatements), u"loadCustomersStatements"_s, customerIds, day);
}

rx::Future<UpsertResponse<NoData>> ReceivableCalls::sendCustomersStatements(const std::vector<int>& customerIds, const QString& day)
{
    using Result = UpsertResponse<NoData>;
    // Carries the same fields as statementsRequest, but in a message type of its own, so that
    // helper cannot be used here.
    delivery::SendStatementsRequest request;
    for (int id : customerIds)
        request.add_customer_ids(id);
    request.set_on_date(day.toStdString());
    // The answer is empty, so the log can only report how many customer ids were asked for. An id
    // given twice counts twice, and the number does not confirm what was delivered.
    const int sent = static_cast<int>(customerIds.size());
    return frame::write<Result>(
        OLP_RPC(delivery::DeliveryService, SendStatements), std::move(request),
        [sent, day](delivery::Empty&, const Stopwatch& w, UploadFlag& flag) {
            frame::log(u"[Network] sendCustomersStatements for ["_s + QString::number(sent) + u"]["_s + day + u"]"_s + inSeconds(w));
            // The flag goes down after the log line here, the reverse of the order in recordWrite.
            flag.lower();
            return Result::ok();
        },
        [](const GrpcError& e, const Stopwatch& w, UploadFlag& flag) {
            flag.lower();
            // The error stream gets a general text, while the console and log lines written next
            // name the method.
            ridozudoCore().pushUploadingError(u"Error while uploading: "_s + e.toString());
            loadFailed(u"!!!!!!!!!!!! sendCustomersStatements response error: "_s, u"[Network]sendCustomersStatements ("_s, e, w);
            return Result{};
        });
}

} // namespace olp
