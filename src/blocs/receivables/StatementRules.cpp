/*
 * Turns the backend's statement messages into rows, then narrows, labels and sorts them.
 * statementsFrom joins each message to its customer by id, filtered makes a reduced copy, and
 * sortStatements reorders a list in place, while emailCell and statementDateLabel format single
 * cells. A statement may lack its customer, and the functions that read one allow for that. No
 * state is held between calls.
 */
#include "blocs/receivables/StatementRules.h"

#include <algorithm>
#include <cstdlib>

#include <QLocale>

#include "utils/TextUtils.h"

namespace olp::statementrules {

std::vector<CustomerStatement> statementsFrom(const std::vector<delivery::Statement>& messages,
                                              const OrderedMap<int, std::shared_ptr<UICustomer>>& customers, const QString& day)
{
    std::vector<CustomerStatement> out;
    out.reserve(messages.size());
    for (const auto& m : messages) {
        CustomerStatement s;
        // An id missing from the map leaves the customer null; the statement is still kept with
        // its amounts.
        s.customer = customers.value(m.customer_id());
        s.balance = m.balance();
        s.credit = m.credit();
        for (const auto& i : m.invoices()) {
            CustomerStatetementInvoice line;
            line.id = i.invoice_id();
            line.invoiceDate = QString::fromStdString(i.invoice_date());
            line.amount = i.amount();
            line.paymentCreditAmount = i.payment_credit_amount();
            line.unpaidAmount = i.unpaid_amount();
            s.invoices.push_back(std::move(line));
        }
        s.statementDate = day;
        out.push_back(std::move(s));
    }
    return out;
}

CustomersStatementData filtered(const CustomersStatementData& data, const QString& search)
{
    CustomersStatementData out;
    out.uuid = data.uuid;
    const QString text = search.trimmed().toLower();
    if (text.isEmpty()) {
        out.statements = data.statements;
        return out;
    }
    for (const auto& s : data.statements) {
        const UICustomer* c = s.customer.get();
        // Without a customer there is nothing to match, so a non-blank search hides the statement,
        // although a blank one keeps it.
        if (!c)
            continue;
        if (c->title.trimmed().toLower().contains(text) || c->code.trimmed().toLower().contains(text) ||
            (!c->emails.isEmpty() && c->emails.join(QLatin1Char(',')).trimmed().toLower().contains(text)))
            out.statements.push_back(s);
    }
    return out;
}

QString emailCell(const UICustomer* customer)
{
    if (!customer || customer->emails.isEmpty())
        return QStringLiteral("-");
    const QStringList& e = customer->emails;
    if (e.size() <= 2)
        return e.join(QStringLiteral(", "));
    // Four addresses a, b, c and d give "a, b +2".
    return e[0] + QStringLiteral(", ") + e[1] + QStringLiteral(" +") + QString::number(e.size() - 2);
}

QString statementDateLabel(const QDateTime& day, const QDateTime& today)
{
    // The difference is signed, hence the absolute value: 86399 seconds either way is still
    // "Today", 86400 is not.
    if (std::abs(day.secsTo(today)) < 24 * 3600)
        return QStringLiteral("Today");
    // The C locale keeps the month names English on every system. The date is read in UTC because
    // a UTC midnight falls on the day before in zones behind it.
    return QLocale::c().toString(day.toUTC().date(), QStringLiteral("MMM dd, yyyy"));
}

void sortStatements(std::vector<CustomerStatement>& statements, StatementColumn column, bool ascending)
{
    if (column == StatementColumn::customer) {
        // Each title lowered once, not at every comparison.
        std::vector<std::pair<QString, std::size_t>> keys;
        keys.reserve(statements.size());
        for (std::size_t i = 0; i < statements.size(); ++i)
            keys.emplace_back(statements[i].customer ? statements[i].customer->title.toLower() : QString(), i);
        // Descending order swaps the comparison rather than reversing the result, so statements
        // with equal titles keep their incoming order both ways.
        std::stable_sort(keys.begin(), keys.end(), [ascending](const auto& a, const auto& b) {
            const int c = naturalCompare(a.first, b.first);
            return ascending ? c < 0 : c > 0;
        });
        std::vector<CustomerStatement> sorted;
        sorted.reserve(statements.size());
        // Each index occurs once in the keys, so no statement is moved from twice.
        for (const auto& k : keys)
            sorted.push_back(std::move(statements[k.second]));
        statements = std::move(sorted);
        return;
    }
    // The customer column has returned above, which leaves balance or credit.
    auto key = [column](const CustomerStatement& s) { return column == StatementColumn::balance ? s.balance : s.credit; };
    std::stable_sort(statements.begin(), statements.end(),
                     [&](const CustomerStatement& a, const CustomerStatement& b) { return ascending ? key(a) < key(b) : key(a) > key(b); });
}

} // namespace olp::statementrules
