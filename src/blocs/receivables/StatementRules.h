#pragma once

// The statements of several customers on one day: made from the backend's messages, narrowed
// by a search text, their e-mail cell and their sort order. Pure functions.

#include <memory>
#include <optional>
#include <vector>

#include <QString>

#include "delivery.pb.h"
#include "models/CustomerStatements.h"
#include "models/UICustomer.h"

namespace olp::statementrules {

// One statement per message, in their order; each customer looked up in the map (none when
// it is not there), the day as the statement date.
std::vector<CustomerStatement> statementsFrom(const std::vector<delivery::Statement>& messages,
                                              const OrderedMap<int, std::shared_ptr<UICustomer>>& customers, const QString& day);

// The statements whose customer's title, code or e-mail addresses (joined with ",") hold
// the trimmed text, all in lower case; every statement for a blank text. A copy.
CustomersStatementData filtered(const CustomersStatementData& data, const QString& search);

// The addresses joined with ", ", past two shortened to the first two and " +" the rest;
// "-" without a customer or without addresses.
QString emailCell(const UICustomer* customer);

// "Today" for a statement date less than 24 hours from today's (the UTC midnight of the
// local date), else "MMM dd, yyyy".
QString statementDateLabel(const QDateTime& day, const QDateTime& today);

enum class StatementColumn { customer = 0, balance = 1, credit = 2 };
// Sorts in place: the customer column by the lower-cased title in natural order (a statement
// without a customer as an empty title), the others by their cents.
void sortStatements(std::vector<CustomerStatement>& statements, StatementColumn column, bool ascending);

} // namespace olp::statementrules
