#pragma once

// What the pay-to pages show, without a screen: the customers of the list after its filter
// and search, the texts of a period and of the cards, and the rows of a statement's table.

#include <vector>

#include <QDateTime>
#include <QString>

#include "models/AggregatedCommissions.h"
#include "models/UICommissionSubsidy.h"

namespace olp::paytopages {

// 0 "All", 1 "Monthly", 2 "Quarterly".
enum class PeriodFilter { all = 0, monthly = 1, quarterly = 2 };

// The customers the filter keeps (the period compared lower-cased, untrimmed), those whose
// title contains the trimmed search text without regard to case, sorted by title character
// by character.
std::vector<UIPayToCustomer> visiblePayToCustomers(const std::vector<UIPayToCustomer>& customers, PeriodFilter filter,
                                                   const QString& search);
// Whether the filter alone leaves someone ("No Customers Pay To" otherwise).
bool anyInPeriod(const std::vector<UIPayToCustomer>& customers, PeriodFilter filter);

// "March 2, 2024 - June 1, 2024"; empty for a period without two dates.
QString periodText(const std::vector<QDateTime>& period);

// The statement's adjustment: its total with the adjustment less the total owed.
double adjustmentOf(const AggregatedCommissions& statement);

// The pill text of a pay-to customer's payment method: a payment type's name (any letter
// case) reads as that type's own text ("bank_transfer" is "Bank Transfer"), any other text
// in title case.
QString paymentMethodText(const QString& method);

// A pay-to customer's address lines: the title, each address line that is not blank, then
// city, state and zip code joined by blanks.
QStringList addressLines(const UICustomer* customer);

struct StatementRow {
    enum class Kind { customer, commission, location, pointOfSale, adjustment, total };
    Kind kind = Kind::customer;
    // "Customer / Point Of Sale", "Commission Basis", "Rate", "Commission Owed", "Unit(s) Sold".
    QString cells[5];
    // The adjustment row's note text ("Note: " and the note).
    QString note;
};

// The rows of the statement's table: per customer group its customer row, per rule line a
// commission row, its points of sale under their locations ("-" without one), then the
// adjustment and the total. No row at all for a statement without groups.
std::vector<StatementRow> statementRows(const AggregatedCommissions& statement);

} // namespace olp::paytopages
