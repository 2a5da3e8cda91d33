#pragma once

#include <optional>
#include <vector>

#include <QString>

#include "clients/calls/CallFamily.h"
#include "delivery.pb.h"

namespace olp {

// Receivables: a customer's invoices, payments, credit memos and statements. Nothing is
// cached. Loads give none after a failure (never an empty list or map) and never reach the
// error stream; writes raise the upload flag and push their failure text to the error stream.
class ReceivableCalls {
public:
    // ---- fetches and lists
    rx::Future<std::optional<std::vector<delivery::Invoice>>> getInvoices(const std::vector<int>& invoiceIds);
    // Paid and unpaid invoices of the customers, by invoice id.
    rx::Future<std::optional<IdMap<delivery::Invoice>>> loadInvoices(const std::vector<int>& customerIds);
    rx::Future<std::optional<std::vector<delivery::Payment>>> getPayments(const std::vector<int>& paymentIds);
    rx::Future<std::optional<IdMap<delivery::Payment>>> loadPayments(int customerId);
    rx::Future<std::optional<IdMap<delivery::CreditMemo>>> loadCreditMemos(int customerId);

    // ---- record writes: the answer says nothing about the record; callers reload it
    rx::Future<UpsertResponse<NoData>> upsertPayment(const delivery::Payment& payment);
    rx::Future<UpsertResponse<NoData>> upsertCreditMemo(const delivery::CreditMemo& creditMemo);
    rx::Future<UpsertResponse<NoData>> archivePayment(const QString& uuid);
    rx::Future<UpsertResponse<NoData>> archiveCreditMemo(const QString& uuid);

    // ---- statements of several customers on one day ("yyyy-MM-dd")
    rx::Future<std::optional<std::vector<delivery::Statement>>> getStatementSummaries(const std::vector<int>& customerIds,
                                                                                    const QString& day);
    rx::Future<std::optional<std::vector<delivery::Statement>>> loadCustomersStatements(const std::vector<int>& customerIds,
                                                                                      const QString& day);
    // Asks the backend to e-mail the statements; a failure gives a failed response without an
    // error text (the alert is the only sign).
    rx::Future<UpsertResponse<NoData>> sendCustomersStatements(const std::vector<int>& customerIds, const QString& day);
};

} // namespace olp
