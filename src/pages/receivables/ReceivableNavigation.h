#pragma once

// The pages a receivable opens: its invoice (through the invoice opener slot), a payment's
// and an applied credit's details on the customers bloc they read.

#include <memory>

class QWidget;

namespace olp {

class CustomersBloc;
class UICreditMemo;
class UICustomer;

// The invoice details page of that invoice (through its opener slot; nothing while empty).
void openInvoiceDetails(QWidget* from, int invoiceId);
// The payment, selected and loading, on its details page.
void openPaymentDetails(QWidget* from, const std::shared_ptr<CustomersBloc>& bloc, int paymentId);
void openCreditMemoDetails(QWidget* from, const std::shared_ptr<CustomersBloc>& bloc, const std::shared_ptr<UICreditMemo>& memo,
                           const std::shared_ptr<UICustomer>& customer);

} // namespace olp
