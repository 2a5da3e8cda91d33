#include "pages/receivables/BalanceTableRules.h"

#include <algorithm>

#include <QLocale>

#include "models/Money.h"

namespace olp::balancetable {

QString typeDisplayText(BalanceDataType type)
{
    switch (type) {
    case BalanceDataType::all:
        return QStringLiteral("All");
    case BalanceDataType::invoice:
        return QStringLiteral("Invoice");
    case BalanceDataType::payment:
        return QStringLiteral("Payment");
    case BalanceDataType::appliedCredit:
        return QStringLiteral("Applied Credit");
    case BalanceDataType::voided:
        return QStringLiteral("Voided");
    case BalanceDataType::unpaid:
        return QStringLiteral("Unpaid");
    case BalanceDataType::paid:
        return QStringLiteral("Paid");
    }
    return QString();
}

QString receivableTypeText(ReceivalbeType type)
{
    switch (type) {
    case ReceivalbeType::payment:
        return QStringLiteral("Payment");
    case ReceivalbeType::invoice:
        return QStringLiteral("Invoice");
    case ReceivalbeType::appliedCredit:
        return QStringLiteral("Applied Credit");
    }
    return QString();
}

namespace {

// The value name in lower case, so applied credit, invoice, payment.
QString typeKey(ReceivalbeType type)
{
    switch (type) {
    case ReceivalbeType::payment:
        return QStringLiteral("payment");
    case ReceivalbeType::invoice:
        return QStringLiteral("invoice");
    case ReceivalbeType::appliedCredit:
        return QStringLiteral("appliedcredit");
    }
    return QString();
}

} // namespace

bool idBefore(const Receivable& a, const Receivable& b)
{
    return a.receivableId() < b.receivableId();
}

bool dateBefore(const Receivable& a, const Receivable& b)
{
    return a.receivableDate() < b.receivableDate();
}

bool statusBefore(const Receivable& a, const Receivable& b)
{
    return a.receivableStatus().value_or(QString()) < b.receivableStatus().value_or(QString());
}

bool typeBefore(const Receivable& a, const Receivable& b)
{
    return typeKey(a.type()) < typeKey(b.type());
}

bool amountBefore(const Receivable& a, const Receivable& b)
{
    return a.receivableAmount() < b.receivableAmount();
}

std::vector<std::shared_ptr<Receivable>> rows(const CustomerBalanceData& data, bool selectionMode, int sortColumn, bool ascending)
{
    std::vector<std::shared_ptr<Receivable>> out;
    for (const auto& r : data.data()) {
        if (r->isFilteredOut)
            continue;
        if (selectionMode) {
            const auto* invoice = dynamic_cast<const UIInvoice*>(r.get());
            if (!invoice || invoice->voided)
                continue;
        }
        out.push_back(r);
    }
    using Less = bool (*)(const Receivable&, const Receivable&);
    static const Less columns[] = {idBefore, dateBefore, statusBefore, typeBefore, amountBefore};
    const Less less = columns[std::clamp(sortColumn, 0, 4)];
    std::stable_sort(out.begin(), out.end(), [less, ascending](const auto& a, const auto& b) {
        return ascending ? less(*a, *b) : less(*b, *a);
    });
    return out;
}

QString dateLabel(const std::vector<QDateTime>& dates, const QDateTime& nowUtc)
{
    std::vector<QDateTime> valid;
    for (const auto& d : dates)
        if (d.isValid())
            valid.push_back(d);
    auto written = [](const QDateTime& d) { return QLocale::c().toString(d.date(), QStringLiteral("MMM dd, yyyy")); };
    if (valid.size() >= 2)
        return written(valid.front()) + QStringLiteral(" - ") + written(valid.back());
    if (valid.size() == 1) {
        const QDateTime utc = valid.front().toUTC();
        if (utc.date() == nowUtc.toUTC().date())
            return QStringLiteral("Today");
        return written(valid.front());
    }
    return QString();
}

StatusCell statusCell(const Receivable& r)
{
    StatusCell cell;
    cell.color = Qt::black;
    const auto* invoice = dynamic_cast<const UIInvoice*>(&r);
    if (!invoice) {
        cell.text = r.receivableStatus().value_or(QString());
        return cell;
    }
    if (invoice->voided) {
        cell.text = invoice->status;
        const QString by = invoice->voidedByName.value_or(QString()).trimmed();
        if (!by.isEmpty())
            cell.text += QStringLiteral(" by ") + by;
    } else {
        cell.text = invoice->status + QLatin1Char(' ');
        if (!invoice->paid && invoice->unpaidAmount.value_or(0) > 0)
            cell.text += currencyTextFromCents(*invoice->unpaidAmount);
        cell.color = invoice->paid ? QColor(0xFF00E031u) : QColor(0xFFDB2800u);
    }
    if (!invoice->voidReason.trimmed().isEmpty())
        cell.secondLine = invoice->voidReason.trimmed();
    return cell;
}

namespace {

// CREDIT_CARD gives "Credit Card".
QString paymentTypeName(enums::PaymentType type)
{
    QStringList words;
    for (const QString& part : QString::fromStdString(enums::PaymentType_Name(type)).split(QLatin1Char('_'), Qt::SkipEmptyParts))
        words << part.left(1).toUpper() + part.mid(1).toLower();
    return words.join(QLatin1Char(' '));
}

} // namespace

TypeCell typeCell(const Receivable& r)
{
    TypeCell cell;
    cell.text = receivableTypeText(r.type());
    if (const auto* payment = dynamic_cast<const UIPayment*>(&r)) {
        if (payment->paymentType)
            cell.text += QStringLiteral(" (") + paymentTypeName(*payment->paymentType) + QLatin1Char(')');
        const QString notes = payment->notes.value_or(QString()).trimmed();
        if (!notes.isEmpty())
            cell.secondLine = notes;
    }
    return cell;
}

std::vector<QString> uuidsOf(const std::vector<std::shared_ptr<Receivable>>& rows)
{
    std::vector<QString> out;
    out.reserve(rows.size());
    for (const auto& r : rows)
        out.push_back(r->receivableUuid());
    return out;
}

} // namespace olp::balancetable
