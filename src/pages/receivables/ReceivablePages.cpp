/*
 * Fills the page opener slots for receivables and opens their pages on the shared customers bloc.
 * Details pages are pushed on the navigator found from the calling widget, while the two editors
 * run in an edit dialog whose Done button drives validation, upload and closing.
 */
#include "pages/receivables/ReceivablePages.h"

#include "blocs/BlocProvider.h"
#include "blocs/customers/CustomersBloc.h"
#include "pages/receivables/BalancesDataTable.h"
#include "pages/receivables/EditCreditMemoPage.h"
#include "pages/receivables/EditPaymentPage.h"
#include "pages/receivables/ReceivableDetailsPages.h"
#include "ui/EditDialog.h"
#include "ui/Navigator.h"
#include "ui/shell/PageOpeners.h"

namespace olp {

// The lambdas ask for the bloc when they are called, so registering touches no bloc itself.
void registerReceivablesPages()
{
    auto& o = pageOpeners();
    o.accountBalanceTab = [](QWidget* parent) -> QWidget* { return new BalancesDataTable(blocProvider().customers(), parent); };
    o.addPayment = [](QWidget* from) { openAddPayment(from); };
    o.applyCredit = [](QWidget* from) { openApplyCredit(from); };
    o.openPayment = [](QWidget* from, int id) { openPaymentDetails(from, id); };
}

void openInvoiceDetails(QWidget* from, int invoiceId)
{
    if (const auto& open = pageOpeners().openInvoice)
        open(from, invoiceId);
}

void openPaymentDetails(QWidget* from, int paymentId)
{
    Navigator* nav = Navigator::of(from);
    if (!nav)
        return;
    const auto bloc = blocProvider().customers();
    // The selection comes before the push because the page gets only the bloc, not the payment's
    // id.
    bloc->selectPaymentById(paymentId);
    nav->push(new PaymentDetailsPage(bloc));
}

void openCreditMemoDetails(QWidget* from, const std::shared_ptr<UICreditMemo>& memo, const std::shared_ptr<UICustomer>& customer)
{
    Navigator* nav = Navigator::of(from);
    if (!nav || !memo)
        return;
    nav->push(new CreditMemoDetailsPage(blocProvider().customers(), memo, customer));
}

void openAddPayment(QWidget* from)
{
    const auto bloc = blocProvider().customers();
    bloc->createPayment();
    // The Done callback needs the handle before the dialog exists, so an empty one is shared first
    // and filled by the assignment at the end.
    auto handle = std::make_shared<EditDialogHandle>();
    EditDialogOptions options;
    options.width = 460;
    // An invalid payment or a failed upload leaves the dialog open with the editor still in it.
    options.onDone = [bloc, handle]() {
        if (!bloc->validatePayment())
            return;
        bloc->uploadPayment().then([handle](bool ok) {
            if (ok)
                handle->close();
        });
    };
    *handle = showEditDialog(new EditPaymentPage(bloc), from, std::move(options));
}

void openApplyCredit(QWidget* from)
{
    const auto bloc = blocProvider().customers();
    // A new memo is requested before the editor is built on the same bloc.
    bloc->createCreditMemo();
    auto handle = std::make_shared<EditDialogHandle>();
    EditDialogOptions options;
    options.width = 460;
    options.onDone = [bloc, handle]() {
        if (!bloc->validateCreditMemo())
            return;
        bloc->uploadCreditMemo().then([handle](bool ok) {
            if (ok)
                handle->close();
        });
    };
    *handle = showEditDialog(new EditCreditMemoPage(bloc), from, std::move(options));
}

} // namespace olp
