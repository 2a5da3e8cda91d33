/*
 * Turns pay-to customers and an aggregated statement into display-ready lists and texts, keeping
 * no state between calls. The list functions share one period test, so the visible customers and
 * the check for an empty period agree on who belongs to a filter. For a statement, the nested
 * groups, rules and entries are flattened into one ordered run of rows, with entries regrouped by
 * location on the way. Amounts and totals are formatted as the statement carries them rather than
 * summed again from the rows.
 */
#include "pages/commissions/PayToPageRules.h"

#include <algorithm>

#include "models/Money.h"
#include "models/Receivables.h"
#include "models/UICustomer.h"
#include "models/UIPos.h"
#include "utils/ReCase.h"

namespace olp::paytopages {

namespace {

// Shared by visiblePayToCustomers and anyInPeriod. Since the text isn't trimmed, a period such as
// "Monthly " with a trailing blank passes only under PeriodFilter::all.
bool keptBy(const UIPayToCustomer& c, PeriodFilter filter)
{
    switch (filter) {
    case PeriodFilter::monthly:
        return c.commissionPeriod.toLower() == QStringLiteral("monthly");
    case PeriodFilter::quarterly:
        return c.commissionPeriod.toLower() == QStringLiteral("quarterly");
    case PeriodFilter::all:
        break;
    }
    return true;
}

// The result doubles as the grouping key in statementRows, so all entries without a point of sale
// or a location end up together under "-".
QString locationTitle(const AggregatedCommissionsByPos& entry)
{
    if (!entry.pos || !entry.pos->customerLocation)
        return QStringLiteral("-");
    return QString::fromStdString(entry.pos->customerLocation->title());
}

} // namespace

std::vector<UIPayToCustomer> visiblePayToCustomers(const std::vector<UIPayToCustomer>& customers, PeriodFilter filter,
                                                   const QString& search)
{
    const QString term = search.trimmed().toLower();
    std::vector<UIPayToCustomer> out;
    for (const auto& c : customers)
        if (keptBy(c, filter) && (term.isEmpty() || c.title.toLower().trimmed().contains(term)))
            out.push_back(c);
    // The comparison is case-sensitive, so "Zeta" comes before "alpha". The stable sort keeps
    // customers with equal titles in their incoming order, so the list doesn't shuffle between
    // calls.
    std::stable_sort(out.begin(), out.end(), [](const UIPayToCustomer& a, const UIPayToCustomer& b) { return a.title < b.title; });
    return out;
}

bool anyInPeriod(const std::vector<UIPayToCustomer>& customers, PeriodFilter filter)
{
    return std::any_of(customers.begin(), customers.end(), [filter](const UIPayToCustomer& c) { return keptBy(c, filter); });
}

QString periodText(const std::vector<QDateTime>& period)
{
    // The size check also protects front() and back(), which are undefined on an empty vector.
    // With more than two dates, only the first and last are used.
    if (period.size() < 2)
        return QString();
    const QString form = QStringLiteral("MMMM d, yyyy");
    return period.front().toString(form) + QStringLiteral(" - ") + period.back().toString(form);
}

// A total of 120 with 100 owed gives 20; a total of 90 with 100 owed gives -10.
double adjustmentOf(const AggregatedCommissions& statement)
{
    return statement.statementTotal - statement.amountOwed;
}

QStringList addressLines(const UICustomer* customer)
{
    // A null customer still yields one line, an empty one, so the result is never an empty list.
    if (!customer)
        return {QString()};
    QStringList lines{customer->title};
    for (const auto* line : {&customer->address1, &customer->address2, &customer->address3})
        if (!line->trimmed().isEmpty())
            lines << *line;
    // Appended even when the parts are empty, so without city, state and zip code the line is two
    // blanks.
    lines << (customer->city + QLatin1Char(' ') + customer->state + QLatin1Char(' ') + customer->zipCode);
    return lines;
}

std::vector<StatementRow> statementRows(const AggregatedCommissions& statement)
{
    std::vector<StatementRow> rows;
    // Returning here also leaves out the adjustment and total rows, which otherwise close the
    // table.
    if (statement.groups.empty())
        return rows;
    for (const auto& group : statement.groups) {
        StatementRow customer;
        customer.kind = StatementRow::Kind::customer;
        customer.cells[0] = group.customer ? group.customer->title : QString();
        rows.push_back(customer);
        for (const auto& rule : group.byRule) {
            const auto& entries = rule.second;
            StatementRow commission;
            commission.kind = StatementRow::Kind::commission;
            // The rule's name is read from its first entry only; later entries aren't consulted. A
            // missing or blank name falls back to "Commission".
            const bool named = !entries.empty() && entries.front().ruleName && !entries.front().ruleName->trimmed().isEmpty();
            commission.cells[0] = named ? *entries.front().ruleName : QStringLiteral("Commission");
            rows.push_back(commission);
            // The entries under their locations, each location where its first entry stands.
            std::vector<std::pair<QString, std::vector<const AggregatedCommissionsByPos*>>> byLocation;
            // A vector searched in order keeps locations as first met, where a map would sort
            // them. Entries at A, B, A become A with the first and third entry, then B with the
            // second. The stored pointers refer into the caller's statement, which isn't changed
            // while the rows are built.
            for (const auto& entry : entries) {
                const QString title = locationTitle(entry);
                auto at = std::find_if(byLocation.begin(), byLocation.end(), [&title](const auto& g) { return g.first == title; });
                if (at == byLocation.end()) {
                    byLocation.emplace_back(title, std::vector<const AggregatedCommissionsByPos*>());
                    // emplace_back may reallocate and invalidate iterators, so the new element is
                    // located again before use.
                    at = byLocation.end() - 1;
                }
                at->second.push_back(&entry);
            }
            for (const auto& location : byLocation) {
                StatementRow head;
                head.kind = StatementRow::Kind::location;
                head.cells[0] = location.first;
                rows.push_back(head);
                for (const auto* entry : location.second) {
                    StatementRow line;
                    line.kind = StatementRow::Kind::pointOfSale;
                    // An entry without a point of sale shows just " - ", while its amounts are
                    // still listed.
                    line.cells[0] = (entry->pos ? entry->pos->title : QString()) + QStringLiteral(" - ") + (entry->pos ? entry->pos->code : QString());
                    line.cells[1] = commissionMoneyText(entry->commissionBasis);
                    line.cells[2] = commissionRateText(entry->rate, entry->rateType);
                    line.cells[3] = commissionMoneyText(entry->amountOwed);
                    line.cells[4] = QString::number(entry->unitsSold);
                    rows.push_back(line);
                }
            }
        }
    }
    // This row shows the adjustment stored with the statement, not the difference adjustmentOf
    // computes. The basis, rate and units cells stay empty.
    StatementRow adjustment;
    adjustment.kind = StatementRow::Kind::adjustment;
    adjustment.cells[0] = QStringLiteral("Adjustment");
    adjustment.note = QStringLiteral("Note: ") + statement.statement.adjustmentNote;
    adjustment.cells[3] = commissionMoneyText(statement.statement.adjustment);
    rows.push_back(adjustment);
    StatementRow total;
    total.kind = StatementRow::Kind::total;
    total.cells[0] = QStringLiteral("Total");
    total.cells[1] = commissionMoneyText(statement.commissionBasisTotal);
    total.cells[3] = commissionMoneyText(statement.statementTotal);
    total.cells[4] = QString::number(statement.unitsTotal);
    rows.push_back(total);
    return rows;
}

QString paymentMethodText(const QString& method)
{
    enums::PaymentType type{};
    // The parser matches exact enum names, hence the trimming and upper-casing first. Text it
    // doesn't know goes to titleCase as it came, untrimmed.
    if (enums::PaymentType_Parse(method.trimmed().toUpper().toStdString(), &type))
        return UIPayment::paymentTypeToString(type);
    return titleCase(method);
}

} // namespace olp::paytopages
