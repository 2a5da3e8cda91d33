#pragma once

// The payment and credit-memo editors' rules: the amount typed, the invoices picked, and
// the validations with their errors in a fixed order.

#include <optional>
#include <vector>

#include <QDateTime>
#include <QString>

#include "models/Receivables.h"

namespace olp {

enum class EditPaymentError { noPaymentDate, noValidPaymentType, noValidAmount };
enum class EditCreditMemoError { noCreditMemoDate, noInvoices, noValidCredit, noValidAmount };

// "Select Date", "Payment type can not be empty", "Wrong Amount".
QString errorText(EditPaymentError error);
// "Select Date", "Select Invoice(s)", "Overall amount is greater than available credit",
// "Wrong Amount".
QString errorText(EditCreditMemoError error);

namespace receivableediting {

// The amount a field's text gives: none when blank, not a plain amount of at most two
// decimals (a lone point, "1e5", "0x10" too), negative, or too large for the wire's cents.
std::optional<double> amountFromText(const QString& text);

// A payment's amount left empty in its editor: NaN, which no typed number gives.
double emptyPaymentAmount();
bool isEmptyPaymentAmount(double amount);

// The picked invoices' ids appended to the payment's, each id once, the earlier ones kept.
void addInvoiceIds(std::vector<int>& ids, const std::vector<std::shared_ptr<UIInvoice>>& picked);

// The date missing or after now, no type, the amount empty or below 0; in this order.
std::vector<EditPaymentError> paymentErrors(const UIPayment& payment, const QDateTime& now);
// The date missing or after now, no line, the available credit below 0, a line amount empty
// or below 0; in this order.
std::vector<EditCreditMemoError> creditMemoErrors(const UICreditMemo& memo, const QDateTime& now);

// A copy for editing: the same fields and lines, each line its own copy, so changes made
// in the editor reach nothing else until they are applied.
std::shared_ptr<UICreditMemo> editCopy(const UICreditMemo& memo);
std::shared_ptr<UIPayment> editCopy(const UIPayment& payment);

} // namespace receivableediting

} // namespace olp
