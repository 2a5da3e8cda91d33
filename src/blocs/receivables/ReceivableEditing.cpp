/*
 * Checks and prepares payments and credit memos while they are being edited. Typed text becomes an
 * amount by way of whole cents, NaN stands for a payment amount left empty, and the two validators
 * gather the broken rules instead of stopping at the first. The errorText overloads turn their
 * codes into the words shown. Nothing is kept between calls: the current time comes from the
 * caller, and only addInvoiceIds changes its argument.
 */
#include "blocs/receivables/ReceivableEditing.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "models/Money.h"
#include "models/TypedNumbers.h"

namespace olp {

QString errorText(EditPaymentError error)
{
    switch (error) {
    case EditPaymentError::noPaymentDate:
        return QStringLiteral("Select Date");
    case EditPaymentError::noValidPaymentType:
        return QStringLiteral("Payment type can not be empty");
    case EditPaymentError::noValidAmount:
        return QStringLiteral("Wrong Amount");
    }
    // Only a value outside the enumerators gets here; it yields a null string.
    return QString();
}

QString errorText(EditCreditMemoError error)
{
    switch (error) {
    case EditCreditMemoError::noCreditMemoDate:
        return QStringLiteral("Select Date");
    case EditCreditMemoError::noInvoices:
        return QStringLiteral("Select Invoice(s)");
    case EditCreditMemoError::noValidCredit:
        return QStringLiteral("Overall amount is greater than available credit");
    case EditCreditMemoError::noValidAmount:
        return QStringLiteral("Wrong Amount");
    }
    return QString();
}

namespace receivableediting {

std::optional<double> amountFromText(const QString& text)
{
    // Cents that fit the wire's amount, never clamped: a refused text leaves no amount.
    const TypedNumber cents = parseTypedMoney(text);
    if (!cents.ok())
        return std::nullopt;
    return centsToUnits(cents.intValue());
}

double emptyPaymentAmount()
{
    return std::numeric_limits<double>::quiet_NaN();
}

bool isEmptyPaymentAmount(double amount)
{
    // NaN is unequal even to itself, so a comparison with == would never find the empty amount.
    return std::isnan(amount);
}

void addInvoiceIds(std::vector<int>& ids, const std::vector<std::shared_ptr<UIInvoice>>& picked)
{
    // The search also sees ids appended earlier in this loop, so repeats within the picks are
    // dropped: ids {3, 5} with picks 5, 7, 7 become {3, 5, 7}.
    for (const auto& invoice : picked)
        if (invoice && std::find(ids.begin(), ids.end(), invoice->id) == ids.end())
            ids.push_back(invoice->id);
}

std::vector<EditPaymentError> paymentErrors(const UIPayment& payment, const QDateTime& now)
{
    std::vector<EditPaymentError> errors;
    // A date equal to now passes; only a later one is refused.
    if (!payment.date.isValid() || payment.date > now)
        errors.push_back(EditPaymentError::noPaymentDate);
    if (!payment.paymentType)
        errors.push_back(EditPaymentError::noValidPaymentType);
    if (isEmptyPaymentAmount(payment.amount) || !moneyFitsField(payment.amount))
        errors.push_back(EditPaymentError::noValidAmount);
    return errors;
}

std::vector<EditCreditMemoError> creditMemoErrors(const UICreditMemo& memo, const QDateTime& now)
{
    std::vector<EditCreditMemoError> errors;
    if (!memo.date.isValid() || memo.date > now)
        errors.push_back(EditCreditMemoError::noCreditMemoDate);
    if (memo.items.empty())
        errors.push_back(EditCreditMemoError::noInvoices);
    // Exactly 0 passes: a memo may use up the whole credit.
    if (memo.remnantCredit() < 0)
        errors.push_back(EditCreditMemoError::noValidCredit);
    // One error stands for however many bad lines. Without lines any_of is false, so an empty memo
    // reports noInvoices but not noValidAmount.
    if (std::any_of(memo.items.begin(), memo.items.end(), [](const UICreditMemoItemPtr& line) {
            return !line || !line->amount || !moneyFitsField(*line->amount);
        }))
        errors.push_back(EditCreditMemoError::noValidAmount);
    return errors;
}

std::shared_ptr<UICreditMemo> editCopy(const UICreditMemo& memo)
{
    // The lines are held by pointer, so each one is replaced by its own clone in the copy's list;
    // null lines stay null.
    auto copy = std::make_shared<UICreditMemo>(memo.clone());
    copy->status = memo.status;
    for (auto& line : copy->items)
        if (line)
            line = line->clone();
    return copy;
}

std::shared_ptr<UIPayment> editCopy(const UIPayment& payment)
{
    // The filter mark is the one field not carried over from the payment.
    auto copy = std::make_shared<UIPayment>(payment);
    copy->isFilteredOut = false;
    return copy;
}

} // namespace receivableediting

} // namespace olp
