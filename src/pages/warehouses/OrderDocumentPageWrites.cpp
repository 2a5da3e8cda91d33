// The writes and exits of the purchase order and receipt detail page: saving (with the
// invalid-document and zero-quantity alerts), confirming or completing, the exports and the
// back arrow.
#include <QDialog>
#include <QLineEdit>
#include <QPointer>

#include "blocs/vendors/VendorsBloc.h"
#include "blocs/warehouses/WarehousesBloc.h"
#include "documents/ReceiptExport.h"
#include "documents/WarehouseReports.h"
#include "models/UIWarehouse.h"
#include "pages/warehouses/OrderDocumentPage.h"
#include "pages/warehouses/OrderDocumentRows.h"
#include "ui/Alerts.h"
#include "ui/EditDialog.h"
#include "ui/LeaveGuard.h"
#include "ui/Navigator.h"
#include "utils/Logger.h"

namespace olp {

namespace {

// Shared by saveDraft() and the zero-quantity alert, so both ways of saving report a failure in
// the same words.
const QString kNotSaved = QStringLiteral("The document was not saved. Your changes are kept: try again.");

} // namespace

// Takes the current document as the kept state and clears typed_ before the route goes, because
// these are what hasChanges() goes by. Callers therefore come here only once nothing is left to
// ask about.
void OrderDocumentPage::closePage()
{
    keepState();
    typed_ = false;
    if (Navigator* nav = Navigator::of(this)) {
        // Only this page's own route is taken off.
        if (nav->currentWidget() == this && nav->modalCount() == 0)
            nav->pop();
    }
}

// The answer may come much later, after an alert or the write itself, so the page is held by a
// QPointer and may be gone by then. An answer of false leaves the page open.
void OrderDocumentPage::save()
{
    QPointer<OrderDocumentPage> self(this);
    saveDraft([self](bool close) {
        if (self && close)
            self->closePage();
    });
}

// Ends in one of three ways: a receipt with zero-quantity lines goes to showZeroDialog(), an
// invalid document goes to the alert that can still save it, and the rest is written at once.
// done(true) lets the caller close or leave, done(false) keeps the page.
void OrderDocumentPage::saveDraft(std::function<void(bool)> done)
{
    const bool isOrder = type_ == OrderDocumentType::PurchaseOrder;
    if (!isOrder) {
        // Without a document lines() is null, and an empty list stands in for it, so no alert is
        // shown.
        const auto zero = orderlines::zeroQuantityLines(lines() ? *lines() : OrderDocumentItems{});
        if (!zero.empty()) {
            showZeroDialog(zero, std::move(done));
            return;
        }
    }
    // The typed notes and number must reach the document before it is validated and written, or
    // the save would miss them.
    bloc_->documents().updateNotes(type_, notes_->text(), number_->text());
    // An order needs its lines here; a receipt without lines is saved.
    if (!bloc_->documents().validateOrderDocument(type_, isOrder)) {
        // Two levels can be empty, the value itself and the list inside it; both fall back to an
        // empty list of errors.
        const auto errors = bloc_->documents().orderDocumentErrors().valueOr(std::nullopt).value_or(std::vector<OrderDocumentErrors>{});
        QPointer<OrderDocumentPage> self(this);
        // Confirm saves despite the errors, Cancel answers true without saving, and a tap beside
        // the alert answers false, so the page stays.
        showErrorDialogWarehouse(
            this, orderlines::invalidDocumentText(errors, type_),
            [self, done]() {
                if (self)
                    self->saveAnyway(done);
            },
            [done]() { done(true); }, false, [done]() { done(false); });
        return;
    }
    // Stays empty for a receipt, which is saved without a progress overlay; the callback tests it
    // before closing.
    std::optional<ModalRouteHandle> overlay;
    if (isOrder)
        overlay = showOverlayProgressDialog(this);
    QPointer<OrderDocumentPage> self(this);
    bloc_->documents().saveOrderDocument(type_).then([self, done, overlay](bool ok) {
        if (overlay)
            overlay->close();
        if (!self)
            return;
        // The kept state is renewed only after a successful write. After a failed one the edit
        // still counts as a change, so leaving does not drop it silently.
        if (ok)
            self->keepState();
        self->writeDone(ok, kNotSaved);
        if (!ok)
            self->showDocument();
        done(ok);
    });
}

// Runs from Confirm in the invalid-document alert. saveDraft() has already put the notes and
// number into the document, and the user has accepted the errors, so nothing is validated again
// here.
void OrderDocumentPage::saveAnyway(std::function<void(bool)> done)
{
    std::optional<ModalRouteHandle> overlay;
    if (type_ == OrderDocumentType::PurchaseOrder)
        overlay = showOverlayProgressDialog(this);
    QPointer<OrderDocumentPage> self(this);
    bloc_->documents().saveOrderDocument(type_).then([self, done, overlay](bool ok) {
        if (overlay)
            overlay->close();
        if (self && ok)
            self->keepState();
        done(true);
    });
}

// done gets its answer from one of two places: the save started by "Complete", or the closing of
// the alert when no save was started.
void OrderDocumentPage::showZeroDialog(const OrderDocumentItems& zeroLines, std::function<void(bool)> done)
{
    auto* alert = new CupertinoAlert(this);
    alert->setObjectName(QStringLiteral("zeroQuantityAlert"));
    alert->addContent(zeroQuantityContent(zeroLines));
    // Shared between the "Complete" handler and the closing handler, which both run after this
    // method has returned.
    auto answered = std::make_shared<bool>(false);
    alert->addAction(QStringLiteral("Cancel"));
    QPointer<OrderDocumentPage> self(this);
    QPointer<CupertinoAlert> shown(alert);
    alert->addOpenAction(QStringLiteral("Complete"), [self, shown, done, answered]() {
        if (!self)
            return;
        // saveDraft() branches off to this alert before its own updateNotes(), so the fields are
        // taken over here.
        self->bloc_->documents().updateNotes(self->type_, self->notes_->text(), self->number_->text());
        // A document that fails validation leaves the alert open and answered false, so the user
        // can still cancel.
        if (!self->bloc_->documents().validateOrderDocument(self->type_, false))
            return;
        *answered = true;
        // answered is set before this close; otherwise the closing handler below would report
        // false while the save is still running.
        if (shown)
            shown->close();
        self->bloc_->documents().saveOrderDocument(self->type_).then([self, done](bool ok) {
            if (self) {
                if (ok)
                    self->keepState();
                self->writeDone(ok, kNotSaved);
            }
            done(ok);
        });
    });
    // Covers Cancel and any other closing without a started save: the caller hears false and the
    // page stays.
    alert->present().then([done, answered](const rx::Unit&) {
        if (!*answered)
            done(false);
    });
}

// Unlike saveDraft(), this shows no alert of its own for an invalid document: it simply stops
// before anything is written.
void OrderDocumentPage::confirmOrComplete()
{
    bloc_->documents().updateNotes(type_, notes_->text(), number_->text());
    // An order without lines may be confirmed, a receipt without lines completed.
    if (!bloc_->documents().validateOrderDocument(type_, false))
        return;
    const bool isOrder = type_ == OrderDocumentType::PurchaseOrder;
    std::optional<ModalRouteHandle> overlay;
    if (isOrder)
        overlay = showOverlayProgressDialog(this);
    QPointer<OrderDocumentPage> self(this);
    // One handler serves both writes. The overlay is closed before the page is checked, so it goes
    // away even when the page is already gone.
    const auto done = [self, overlay, isOrder](bool ok) {
        if (overlay)
            overlay->close();
        if (!self)
            return;
        if (ok) {
            // Received goods change the warehouse's stock figures at once.
            if (!isOrder)
                if (const auto& warehouses = self->blocs_.warehouses)
                    warehouses->stock().refreshStock();
            self->closePage();
            return;
        }
        self->writeDone(false, isOrder ? QStringLiteral("The order was not confirmed. Try again.") : QStringLiteral("The receipt was not completed. Try again."));
        self->showDocument();
    };
    if (isOrder)
        bloc_->documents().confirmPurchaseOrder().then(done);
    else
        bloc_->documents().completeReceipt().then(done);
}

void OrderDocumentPage::exportDocument(bool pdf)
{
    const bool isOrder = type_ == OrderDocumentType::PurchaseOrder;
    rx::Future<rx::Unit> written = rx::Future<rx::Unit>::ready(rx::Unit{});
    std::optional<ModalRouteHandle> overlay;
    if (isOrder) {
        const auto order = bloc_->documents().currentPurchaseOrder();
        // Leaves before the overlay is shown, so there is none to take down.
        if (!order)
            return;
        overlay = showOverlayProgressDialog(this);
        // The lines as the table shows them.
        written = pdf ? createWarehousePurchaseOrderReportPdf(*order, shown_) : createWarehousePurchaseOrderReportXls(*order, shown_);
    } else {
        const auto receipt = bloc_->documents().currentReceipt();
        if (!receipt)
            return;
        overlay = showOverlayProgressDialog(this);
        // Gives three lines: the page title, the creation date in local time, such as "Creation
        // Date: Mar 05, 24", and the vendor. A missing date or vendor leaves its label with
        // nothing after it.
        const QString text = titleText() + QStringLiteral("\nCreation Date: ") +
                             (receipt->createdAt ? receipt->createdAt->toLocalTime().toString(QStringLiteral("MMM dd, yy")) : QString()) +
                             QStringLiteral("\nVendor: ") + (receipt->vendor ? receipt->vendor->title.value_or(QString()) : QString());
        const QString title = QStringLiteral("Receipt ") + (warehouse_ ? warehouse_->code : QString());
        // Every line of the receipt, whatever the search.
        written = pdf ? receiptexport::exportReceiptPdf(receipt->items, text, title, *receipt)
                      : receiptexport::exportReceiptXls(receipt->items, text, title, *receipt);
    }
    const QString failure = pdf ? QStringLiteral("Error on PDF creation") : QStringLiteral("The spreadsheet could not be created.");
    QPointer<OrderDocumentPage> self(this);
    // Both branches above have set the overlay by now, so it is used without a test. A failure is
    // logged even if the page has gone; only the dialog needs the page.
    written.then([overlay](const rx::Unit&) { overlay->close(); },
                 [self, failure, overlay](const rx::Error& e) {
                     overlay->close();
                     logger().addToLog(failure + QStringLiteral(": ") + rx::errorMessage(e));
                     if (self)
                         showPdfErrorDialog(self, failure);
                 });
}

// Any answer of false sets leaveSaveFailed_, so a dismissed alert counts like a failed write, and
// a later answer of true clears it.
void OrderDocumentPage::saveToLeave(std::function<void(bool)> proceed)
{
    QPointer<OrderDocumentPage> self(this);
    saveDraft([self, proceed](bool close) {
        if (self)
            self->leaveSaveFailed_ = !close;
        proceed(close);
    });
}

// The cases run from least to most to ask: no document leaves at once, a draft is saved, an
// unchanged document leaves, and a changed one asks. A stored draft with id 12 and no changes
// skips the save and leaves through the hasChanges() test, while a new one with id 0 is saved even
// if untouched.
void OrderDocumentPage::leave(std::function<void(bool)> proceed)
{
    if (!document()) {
        proceed(true);
        return;
    }
    // A draft is saved on the way out: a new one always, a stored one when it changed. After
    // a save on leaving failed, the next back asks instead of trapping the user.
    if (statusIs("draft") && (document()->id == 0 || hasChanges())) {
        if (leaveSaveFailed_) {
            auto bloc = bloc_;
            // The changes are already established, so the condition is simply true. askIfUnsaved()
            // returns a guard, which is called at once with proceed.
            askIfUnsaved(this, []() { return true; }, [bloc]() { bloc->documentLists().reloadOrderDocuments(); },
                         QStringLiteral("The document was not saved. Your changes are kept until you leave."))(std::move(proceed));
            return;
        }
        saveToLeave(std::move(proceed));
        return;
    }
    if (!hasChanges()) {
        proceed(true);
        return;
    }
    auto bloc = bloc_;
    QPointer<OrderDocumentPage> self(this);
    if (type_ == OrderDocumentType::Receipt) {
        // "Save" goes through saveToLeave(), so a failed save keeps the page; "Don't save" reloads
        // the lists and leaves; a tap beside the alert stays.
        showErrorDialogWarehouse(
            this, QStringLiteral("Save Completed?"),
            [self, proceed]() {
                if (self)
                    self->saveToLeave(proceed);
                else
                    proceed(false);
            },
            [bloc, proceed]() {
                // Dropped changes must not linger in the listed receipt until the next load.
                bloc->documentLists().reloadOrderDocuments();
                proceed(true);
            },
            true, [proceed]() { proceed(false); });
        return;
    }
    // A confirmed order with changes no save kept: nothing is dropped without asking.
    askIfUnsaved(this, []() { return true; }, [bloc]() { bloc->documentLists().reloadOrderDocuments(); })(std::move(proceed));
}

} // namespace olp
