/*
 * Converts invoices, payments and credit memos between their protobuf messages and the models of
 * the balance view. Reading turns cents into units and sends date texts through
 * parseReceivableDate, whose DateFormatError passes through fromGrpc, so no half-filled model is
 * returned. Payments and credit memos can also be written back, with amounts turned into cents
 * again. Credit memo arithmetic is done in integer cents so that sums match the lines as sent.
 */
#include "models/Receivables.h"

#include <algorithm>
#include <limits>

#include <QRegularExpression>

#include "models/Money.h"
#include "models/ProtoStrings.h"
#include "models/Timestamps.h"
#include "utils/DateText.h"
#include "utils/ReCase.h"
#include "utils/platform/Platform.h"

namespace olp {

// ---------------------------------------------------------------------------------------
// Date texts

DateFormatError::DateFormatError(const QString& text)
    : std::runtime_error(QString(QStringLiteral("Invalid date format: \"") + text + QLatin1Char('"')).toStdString()),
      text_(text)
{
}

// The pattern checks only the shape of the text; QDate, QTime and the offset check then reject
// values out of range. The zone group sits inside the time group, so a bare date can't carry a
// zone.
QDateTime parseReceivableDate(const std::string& raw)
{
    const QString text = QString::fromStdString(raw);
    static const QRegularExpression form(QStringLiteral(
        "^(\\d{4})-(\\d{2})-(\\d{2})"                                    // date
        "(?:[T ](\\d{2}):(\\d{2})(?::(\\d{2})(?:[.,](\\d{1,9}))?)?"      // time
        "(?:(Z|z)|([+-])(\\d{2}):?(\\d{2}))?)?$"));                       // zone
    const auto m = form.match(text);
    if (!m.hasMatch())
        throw DateFormatError(text);

    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    // Catches days the pattern lets through, such as "2024-02-30".
    if (!date.isValid())
        throw DateFormatError(text);

    QTime time(0, 0);
    if (m.hasCaptured(4)) {
        // The fraction is cut or padded to three digits, not rounded: ".5" gives 500 ms and
        // ".123987" gives 123 ms.
        const int ms = m.hasCaptured(7) ? m.captured(7).left(3).leftJustified(3, QLatin1Char('0')).toInt() : 0;
        time = QTime(m.captured(4).toInt(), m.captured(5).toInt(), m.hasCaptured(6) ? m.captured(6).toInt() : 0, ms);
        if (!time.isValid())
            throw DateFormatError(text);
    }

    if (m.hasCaptured(8))
        return QDateTime(date, time, Qt::UTC);
    if (m.hasCaptured(9)) {
        const int hours = m.captured(10).toInt();
        const int minutes = m.captured(11).toInt();
        if (hours > 23 || minutes > 59)
            throw DateFormatError(text);
        // The sign applies to hours and minutes together: "-03:30" gives -(10800 + 1800) = -12600
        // seconds.
        const int offset = (hours * 3600 + minutes * 60) * (m.captured(9) == QLatin1String("-") ? -1 : 1);
        // The written time is ahead of UTC by the offset, so the offset is subtracted:
        // "2024-03-05T01:00+02:00" becomes 23:00 UTC on 2024-03-04.
        return QDateTime(date, time, Qt::UTC).addSecs(-offset);
    }
    return QDateTime(date, time, Qt::LocalTime);
}

QString toString(ReceivalbeType type)
{
    switch (type) {
    case ReceivalbeType::payment:
        return QStringLiteral("ReceivalbeType.payment");
    case ReceivalbeType::invoice:
        return QStringLiteral("ReceivalbeType.invoice");
    case ReceivalbeType::appliedCredit:
        return QStringLiteral("ReceivalbeType.appliedCredit");
    }
    return {};
}

// ---------------------------------------------------------------------------------------
// Invoice

UIInvoice UIInvoice::fromGrpc(const delivery::Invoice& invoice)
{
    UIInvoice out;
    out.id = invoice.id();
    out.uuid = qs(invoice.uuid());
    out.customerId = invoice.customer_id();
    out.note = qs(invoice.note());
    out.visitId = invoice.visit_id();
    out.amount = centsToUnits(invoice.amount());
    out.subtotal = centsToUnits(invoice.subtotal());
    out.date = parseReceivableDate(invoice.invoice_date());
    out.tax = centsToUnits(invoice.tax());
    out.recipients = toStringList(invoice.recipients());
    out.paid = invoice.paid();
    out.voided = invoice.voided();
    const QString email = qs(invoice.email_status());
    // A text of blanks only counts as no status; any other is put in sentence case untrimmed.
    out.emailStatus = email.trimmed().isEmpty() ? QString() : sentenceCase(email);
    // Derived from the flags read above, so it must follow them. The status is a stored copy: code
    // that changes paid or voided later has to set it again.
    out.status = statusOf(out.paid, out.voided);
    out.paymentAmount = invoice.payment_amount();
    out.creditAmount = invoice.credit_amount();
    out.unpaidAmount = invoice.unpaid_amount();
    out.invoiceTimestamp = utcDateTime(invoice.invoice_timestamp());
    out.voidReason = qs(invoice.void_reason());
    // The field is a wrapper message, so its presence is tested first; voidedBy stays absent for
    // an invoice without it, rather than becoming 0.
    if (invoice.has_voided_by())
        out.voidedBy = invoice.voided_by().value();
    return out;
}

QString UIInvoice::statusOf(bool paid, bool voided)
{
    if (voided)
        return QStringLiteral("Voided");
    if (paid)
        return QStringLiteral("Paid");
    return QStringLiteral("Unpaid");
}

bool UIInvoice::sent() const
{
    // Lower-casing makes the test independent of the sentence case that fromGrpc applies.
    return emailStatus.toLower() == QLatin1String("sent");
}

QStringList UIInvoice::returnCategories(const QString& text, bool searchSubItems) const
{
    Q_UNUSED(searchSubItems);
    QStringList out;
    // Each text contains the empty string, so without this return an empty search would match the
    // categories below.
    if (text.isEmpty())
        return out;
    // Matches any part of the number: "23" finds invoice 1234.
    if (containsIgnoringCase(QString::number(id), text))
        out << QStringLiteral("Id");
    if (visitId && containsIgnoringCase(QString::number(*visitId), text))
        out << QStringLiteral("Visit Id");
    if (date.isValid() && containsIgnoringCase(DateFormatter().dateString(date), text))
        out << QStringLiteral("Date");
    return out;
}

// ---------------------------------------------------------------------------------------
// Payment

QDateTime UIPayment::nowLocal()
{
    // Runs as the default initializer of date, so each default-constructed payment asks the
    // platform clock, including the one fromGrpc starts from before it overwrites the date.
    return platform().clock().now();
}

UIPayment UIPayment::fromGrpc(const delivery::Payment& payment)
{
    UIPayment out;
    out.id = payment.id();
    out.uuid = qs(payment.uuid());
    out.ownerId = payment.owner_id();
    out.customerId = payment.customer_id();
    out.paymentType = payment.payment_type();
    out.amount = centsToUnits(payment.amount());
    out.date = parseReceivableDate(payment.payment_date());
    // The list is present after reading even if the message has no ids; it is absent only on
    // payments built elsewhere without one.
    out.invoiceIds = std::vector<int>(payment.invoice_ids().begin(), payment.invoice_ids().end());
    out.notes = qs(payment.notes());
    return out;
}

delivery::Payment UIPayment::toGrpc() const
{
    delivery::Payment m;
    m.set_id(id);
    m.set_uuid(ss(uuid));
    if (customerId)
        m.set_customer_id(*customerId);
    m.set_owner_id(ownerId);
    // Left unset when no type is chosen, so that no type is sent by accident as the enum's
    // default.
    if (paymentType)
        m.set_payment_type(*paymentType);
    m.set_amount(unitsToCents(amount));
    m.set_payment_date(ss(dateText(date)));
    m.set_notes(ss(notes.value_or(QString())));
    m.mutable_invoice_ids(); // an absent list is sent empty
    if (invoiceIds)
        for (int invoiceId : *invoiceIds)
            m.add_invoice_ids(invoiceId);
    return m;
}

QString UIPayment::paymentTypeToString(enums::PaymentType type)
{
    // Values not listed here leave the switch and give an empty text.
    switch (type) {
    case enums::CREDIT_CARD:
        return QStringLiteral("Credit Card");
    case enums::CHECK:
        return QStringLiteral("Check");
    case enums::CASH:
        return QStringLiteral("Cash");
    case enums::BANK_TRANSFER:
        return QStringLiteral("Bank Transfer");
    case enums::WRITE_OFF:
        return QStringLiteral("Write-Off");
    }
    return {};
}

// ---------------------------------------------------------------------------------------
// Credit memo

UICreditMemoItem UICreditMemoItem::fromGrpc(const delivery::CreditMemoItem& item)
{
    UICreditMemoItem out;
    out.id = item.id();
    out.uuid = qs(item.uuid());
    out.invoiceId = item.invoice_id();
    out.amount = centsToUnits(item.amount());
    return out;
}

delivery::CreditMemoItem UICreditMemoItem::toGrpc() const
{
    delivery::CreditMemoItem m;
    m.set_id(id.value_or(0));
    m.set_uuid(ss(uuid));
    if (invoiceId)
        m.set_invoice_id(*invoiceId);
    m.set_amount(unitsToCents(amount.value_or(0.0)));
    return m;
}

std::shared_ptr<UICreditMemoItem> UICreditMemoItem::clone() const
{
    // The new item first gets a uuid of its own, which the copy below replaces. Since the result
    // is a separate object, editing its amount leaves the original line unchanged.
    auto copy = std::make_shared<UICreditMemoItem>();
    copy->amount = amount;
    copy->invoiceId = invoiceId;
    copy->id = id;
    copy->uuid = uuid;
    return copy;
}

QDateTime UICreditMemo::nowLocal()
{
    return platform().clock().now();
}

UICreditMemo UICreditMemo::fromGrpc(const delivery::CreditMemo& memo)
{
    UICreditMemo out;
    out.id = memo.id();
    out.uuid = qs(memo.uuid());
    out.customerId = memo.customer_id();
    out.date = parseReceivableDate(memo.memo_date());
    out.amount = centsToUnits(memo.amount());
    out.notes = qs(memo.notes());
    out.items.reserve(static_cast<std::size_t>(memo.items_size()));
    // Each line is allocated separately and held by shared pointer, so copies of the memo's list
    // refer to the same line objects.
    for (const auto& item : memo.items())
        out.items.push_back(std::make_shared<UICreditMemoItem>(UICreditMemoItem::fromGrpc(item)));
    return out;
}

delivery::CreditMemo UICreditMemo::toGrpc() const
{
    delivery::CreditMemo m;
    m.set_id(id.value_or(0));
    m.set_uuid(ss(uuid));
    if (customerId)
        m.set_customer_id(*customerId);
    m.set_memo_date(ss(dateText(date)));
    m.set_notes(ss(notes));
    // The memo's amount is what its lines apply, added up in cents as each line is written;
    // the credit the editor draws on is not part of the record.
    long long applied = 0;
    // Null entries are skipped, both in the message and in the sum.
    for (const auto& line : items)
        if (line) {
            *m.add_items() = line->toGrpc();
            // Reads back the cents just written, so the total equals the sum of the rounded lines:
            // 1.25 and 2.50 give 125 + 250 = 375.
            applied += m.items(m.items_size() - 1).amount();
        }
    // The sum is kept in a wider type and limited to the int range before the cast: two lines of
    // 1,500,000,000 cents are sent as 2,147,483,647 rather than wrapping round.
    m.set_amount(static_cast<int>(std::clamp<long long>(applied, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
    return m;
}

UICreditMemo UICreditMemo::clone() const
{
    UICreditMemo copy;
    copy.id = id;
    copy.uuid = uuid;
    copy.customerId = customerId;
    copy.date = date;
    copy.amount = amount;
    copy.notes = notes;
    copy.initialAppliedAmount = initialAppliedAmount;
    copy.isFilteredOut = isFilteredOut;
    // Copies the pointers, not the lines: adding or removing a line affects one memo only, while
    // editing a line shows in both. Use UICreditMemoItem::clone for independent lines.
    copy.items = items;
    copy.status.reset();
    return copy;
}

double UICreditMemo::remnantCredit() const
{
    // Summed in cents, as the lines are written, so that 0.30 less 0.10 and 0.20 leaves
    // exactly 0 rather than a negative rest of binary fractions.
    long long cents = unitsToCents(amount.value_or(0.0));
    // Gives back what the lines held at opening, which the loop below subtracts again. With amount
    // 50, initially applied 20 and lines now totalling 30, the rest is 5000 + 2000 - 3000 = 4000
    // cents, or 40.00.
    if (initialAppliedAmount)
        cents += unitsToCents(*initialAppliedAmount);
    for (const auto& line : items)
        if (line)
            cents -= unitsToCents(line->amount.value_or(0.0));
    // Division comes last, after the integer sum. The result is negative when the lines apply more
    // than the credit; it isn't limited to 0.
    return static_cast<double>(cents) / 100.0;
}

} // namespace olp
