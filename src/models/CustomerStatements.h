#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <QDateTime>
#include <QString>

#include "models/Receivables.h"

// What the customer statements print: one customer's balance view with its chosen period
// and receivable type, and the statements of many customers on one statement date.

namespace olp {

class UICustomer;

// Which receivables a balance view lists.
enum class BalanceDataType { all, invoice, payment, appliedCredit, voided, unpaid, paid };

// "BalanceDataType.appliedCredit".
QString toString(BalanceDataType type);

// One customer's balance view.
class CustomerBalanceData {
public:
    std::shared_ptr<UICustomer> customer;
    std::vector<std::shared_ptr<UIInvoice>> invoices;
    std::vector<std::shared_ptr<UIPayment>> payments;
    std::vector<std::shared_ptr<UICreditMemo>> creditMemos;
    // The chosen period: its first and last date (may be empty; a date may be missing).
    std::vector<std::optional<QDateTime>> dates;
    BalanceDataType type = BalanceDataType::invoice;

    // The receivables of the chosen type as one list, newest first (equal dates keep
    // their order): all gives invoices, payments and credit memos; invoice, voided, unpaid
    // and paid the invoices; payment the payments; appliedCredit the credit memos.
    std::vector<std::shared_ptr<Receivable>> data() const;
    // Some invoice, payment or credit memo is not filtered out, whatever the type.
    bool hasData() const;
    // Some receivable of the chosen type's lists is not filtered out: what the balance
    // table's empty state reads.
    bool hasShownData() const;
};

// One invoice line of a statement; amounts in cents.
struct CustomerStatetementInvoice {
    int id = 0;
    // As the backend sent it.
    QString invoiceDate;
    int amount = 0;
    int paymentCreditAmount = 0;
    int unpaidAmount = 0;
};

// One customer's statement on a statement date; amounts in cents.
struct CustomerStatement {
    // Absent when the customer is not in the cache.
    std::shared_ptr<UICustomer> customer;
    int balance = 0;
    int credit = 0;
    std::vector<CustomerStatetementInvoice> invoices;
    // "yyyy-MM-dd".
    QString statementDate;
};

// The statements of one statement date.
struct CustomersStatementData {
    QString uuid;
    std::vector<CustomerStatement> statements;
};

} // namespace olp
