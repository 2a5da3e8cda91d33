/*
 * Pushes the details pages onto the navigator found from the calling widget and does nothing
 * without one; an invoice instead goes through the openInvoice slot of the page openers.
 */
#include "pages/receivables/ReceivableNavigation.h"

#include "blocs/accounts/CustomersBloc.h"
#include "pages/receivables/CreditMemoDetailsPage.h"
#include "pages/receivables/PaymentDetailsPage.h"
#include "ui/Navigator.h"
#include "ui/shell/PageOpeners.h"

namespace olp {

void openInvoiceDetails(QWidget* from, int invoiceId)
{
    if (const auto& open = pageOpeners().openInvoice)
        open(from, invoiceId);
}

void openPaymentDetails(QWidget* from, const std::shared_ptr<CustomersBloc>& bloc, int paymentId)
{
    Navigator* nav = Navigator::of(from);
    if (!nav)
        return;
    // Selected before the page is built, so the page starts on a bloc that has already been told
    // which payment it shows.
    bloc->payments().selectPaymentById(paymentId);
    nav->push(new PaymentDetailsPage(bloc));
}

void openCreditMemoDetails(QWidget* from, const std::shared_ptr<CustomersBloc>& bloc, const std::shared_ptr<UICreditMemo>& memo,
                           const std::shared_ptr<UICustomer>& customer)
{
    Navigator* nav = Navigator::of(from);
    if (!nav || !memo)
        return;
    nav->push(new CreditMemoDetailsPage(bloc, memo, customer));
}

} // namespace olp
