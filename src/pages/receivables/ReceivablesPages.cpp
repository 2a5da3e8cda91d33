/*
 * Connects the receivables pages to the rest of the program by filling the page opener slots at
 * registration. The slots share one customers bloc, whose parts hold the selected invoice, the
 * payment, the credit memo and the statements. Each opener first puts the bloc into the state its
 * page needs, then builds the page and shows it. Details and statements are pushed on a navigator,
 * editors run in a dialog that stays open until an upload succeeds.
 */
#include "pages/receivables/ReceivablesPages.h"

#include "blocs/BlocProvider.h"
#include "blocs/accounts/CustomersBloc.h"
#include "blocs/receivables/InvoiceBloc.h"
#include "models/Receivables.h"
#include "pages/receivables/BalancesDataTable.h"
#include "pages/receivables/CustomersStatementsPage.h"
#include "pages/receivables/EditCreditMemoPage.h"
#include "pages/receivables/EditPaymentPage.h"
#include "pages/receivables/InvoiceDetailsPage.h"
#include "pages/receivables/ReceivableNavigation.h"
#include "ui/EditDialog.h"
#include "ui/Navigator.h"
#include "ui/shell/PageOpeners.h"

namespace olp {

namespace {

// Selects the invoice and pushes its details page (the invoice opener slot's filling).
void showInvoiceDetails(QWidget* from, int invoiceId)
{
    Navigator* nav = Navigator::of(from);
    if (!nav)
        return;
    auto& registry = blocProvider();
    const auto customers = registry.customers();
    // Selecting comes after the navigator check, so a call that can show no page leaves the shared
    // selection as it was.
    customers->invoiceSelection().selectInvoiceById(invoiceId);
    auto* page = new InvoiceDetailsPage(registry.invoice(), customers, registry.visits());
    // Opened from elsewhere (a visit, a report): the invoice's account becomes the current
    // one once the invoice is known, so its balances follow a save or a void.
    customers->invoiceSelection().selectedInvoice().listen(page, [customers, invoiceId](const std::shared_ptr<UIInvoice>& invoice) {
        // The selection is shared and can hold nothing or another invoice when this runs; only the
        // invoice this page was opened for, and only with a customer, may move the current
        // account.
        if (!invoice || invoice->id != invoiceId || !invoice->customerId)
            return;
        const int customerId = *invoice->customerId;
        // No current value and a value of "none" both become nullopt, which differs from every id.
        // With customer 7 current, an invoice of customer 7 changes nothing, while one of customer
        // 12 switches to 12 if the bloc knows that customer.
        if (customers->balance().currentCustomerId().valueOr(std::nullopt) != customerId && customers->getUICustomerById(customerId))
            customers->balance().selectCurrentCustomerId(customerId);
    });
    nav->push(page);
}

// The editors in an edit dialog: Done validates, saves and closes once the save succeeded.
void openAddPayment(QWidget* from)
{
    const auto bloc = blocProvider().customers();
    bloc->payments().createPayment();
    // Shared while still empty, because the Done callback has to capture it before showEditDialog
    // returns the real handle.
    auto handle = std::make_shared<EditDialogHandle>();
    EditDialogOptions options;
    options.width = 460;
    options.onDone = [bloc, handle]() {
        if (!bloc->payments().validatePayment())
            return;
        bloc->payments().uploadPayment().then([handle](bool ok) {
            if (ok)
                handle->close();
        });
    };
    *handle = showEditDialog(new EditPaymentPage(bloc), from, std::move(options));
}

void openApplyCredit(QWidget* from)
{
    const auto bloc = blocProvider().customers();
    bloc->creditMemos().createCreditMemo();
    auto handle = std::make_shared<EditDialogHandle>();
    EditDialogOptions options;
    options.width = 460;
    // Both early exits, a failed validation and an upload that answers false, keep the dialog and
    // its editor open.
    options.onDone = [bloc, handle]() {
        if (!bloc->creditMemos().validateCreditMemo())
            return;
        bloc->creditMemos().uploadCreditMemo().then([handle](bool ok) {
            if (ok)
                handle->close();
        });
    };
    *handle = showEditDialog(new EditCreditMemoPage(bloc), from, std::move(options));
}

} // namespace

void registerReceivablesPages()
{
    auto& o = pageOpeners();
    o.accountBalanceTab = [](QWidget* parent) -> QWidget* { return new BalancesDataTable(blocProvider().customers(), parent); };
    o.addPayment = [](QWidget* from) { openAddPayment(from); };
    o.applyCredit = [](QWidget* from) { openApplyCredit(from); };
    o.openPayment = [](QWidget* from, int id) { openPaymentDetails(from, blocProvider().customers(), id); };
    o.openInvoice = [](QWidget* from, int id) { showInvoiceDetails(from, id); };
    o.emailStatement = [](QWidget* from) {
        Navigator* nav = Navigator::of(from);
        if (!nav)
            return;
        const auto customers = blocProvider().customers();
        // The customers are selected before the page that works on that selection is built.
        customers->statements().selectCustomersForStatements();
        nav->push(new CustomersStatementsPage(customers));
    };
}

} // namespace olp
