#pragma once

#include <memory>

#include <QString>

#include "core/rx/Future.h"

// The customer statements: the period statement of one customer's balance view, and the
// statements of many customers on one statement date, one section each. Both print the
// operator account given by the caller (the account cache's value); without one the
// account column is blank.
//
//   createInvoicesReportPdf(balance, ridozudo.account.value()).then(...);

namespace accounts {
class Account;
}

namespace olp {

class CustomerBalanceData;
struct CustomersStatementData;
enum class BalanceDataType;

rx::Future<rx::Unit> createInvoicesReportPdf(const CustomerBalanceData& balance, std::shared_ptr<const accounts::Account> account);

// Sections in the natural order of the customers' titles, lower-cased (a statement
// without customer sorts and prints with an empty title). Fails with NothingToPrint for
// no statement.
rx::Future<rx::Unit> createCustomersStatementPdf(const CustomersStatementData& data, std::shared_ptr<const accounts::Account> account);

// "Invoices, Payments, ..." for all; "Voided Invoices" for voided; and so on.
QString statementContentsText(BalanceDataType type);
// The period of the balance view: "Mar 01, 2024 To Mar 31, 2024", the first date alone,
// or "Default".
QString statementPeriodText(const CustomerBalanceData& balance);

} // namespace olp
