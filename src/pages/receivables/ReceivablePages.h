#pragma once

// The receivables family: its registration (the account page's "Balance" tab, "Add Payment"
// and "Apply Credit", the payment links) and the openers its pages share.

#include <memory>

class QWidget;

namespace olp {

class UICreditMemo;
class UICustomer;

void registerReceivablesPages();

// The invoice details page of that invoice (through its opener slot; nothing while empty).
void openInvoiceDetails(QWidget* from, int invoiceId);
// Selects the invoice and pushes its details page (the slot's filling).
void showInvoiceDetails(QWidget* from, int invoiceId);
// The payment, selected and loading, on its details page.
void openPaymentDetails(QWidget* from, int paymentId);
void openCreditMemoDetails(QWidget* from, const std::shared_ptr<UICreditMemo>& memo, const std::shared_ptr<UICustomer>& customer);
// The editors in an edit dialog: Done validates, saves and closes once the save succeeded.
void openAddPayment(QWidget* from);
void openApplyCredit(QWidget* from);

} // namespace olp
