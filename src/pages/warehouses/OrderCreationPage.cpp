/*
 * Shows and edits the header of a purchase order or receipt without storing the choices itself:
 * vendor, order and date live in the bloc's documents() as the new document's values. The
 * constructor seeds them from the current document, each picker writes one back, and show()
 * redraws the rows and errors from the bloc. openOrderCreation() wraps the page in a dialog whose
 * Done moves the choices into the document, checks it, and for a receipt with a changed order
 * first waits for that order to load.
 */
#include "pages/warehouses/OrderCreationPage.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "blocs/vendors/VendorsBloc.h"
#include "pages/warehouses/OrderEditorControls.h"
#include "ui/Alerts.h"
#include "ui/EditDialog.h"
#include "ui/Navigator.h"
#include "ui/dates/DatePickerDialog.h"
#include "ui/pickers/PurchaseOrdersPicker.h"
#include "ui/pickers/VendorsPicker.h"
#include "ui/widgets/SmallControls.h"

namespace olp {

namespace {

// No error list at all reads the same as a list without this error.
bool orderCreationHasError(const std::optional<std::vector<OrderDocumentErrors>>& errors, OrderDocumentErrors e)
{
    return errors && std::find(errors->begin(), errors->end(), e) != errors->end();
}

// The pointer is borrowed and may be null; nothing here keeps the document alive, so it should not
// be held past the call that asked for it.
OrderDocument* orderCreationDocumentOf(const VendorsBloc& bloc, OrderDocumentType type)
{
    if (type == OrderDocumentType::PurchaseOrder)
        return bloc.documents().currentPurchaseOrder().get();
    return bloc.documents().currentReceipt().get();
}

} // namespace

OrderCreationPage::OrderCreationPage(std::shared_ptr<VendorsBloc> bloc, OrderDocumentType type, QWidget* parent)
    : QWidget(parent), bloc_(std::move(bloc)), type_(type)
{
    setObjectName(QStringLiteral("orderCreationPage"));
    // A QWidget subclass does not paint a style sheet background unless this attribute is set.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#orderCreationPage { background: #eeeeee; }"));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(16, 16, 16, 16);
    col->setSpacing(8);
    const auto* doc = orderCreationDocumentOf(*bloc_, type_);
    // The choices start from the document.
    bloc_->documents().setNewDocumentVendor(doc ? doc->vendor : nullptr);
    // No date is taken for the user: a document without one shows "Select".
    std::optional<QDateTime> start;
    // A text that names no real day, such as a 31st of February, gives an invalid QDate and is
    // treated like a missing date.
    if (doc && doc->orderDate)
        if (const QDate d = QDate::fromString(*doc->orderDate, Qt::ISODate); d.isValid())
            start = QDateTime(d, QTime(0, 0));
    bloc_->documents().setNewDocumentDate(start);

    vendorError_ = ordereditor::errorLabel(QStringLiteral("vendorError"));
    col->addWidget(vendorError_);
    vendor_ = ordereditor::rowButton(QStringLiteral("chooseVendor"));
    col->addWidget(vendor_);
    QPointer<OrderCreationPage> self(this);
    connect(vendor_, &QPushButton::clicked, this, [self]() {
        if (!self)
            return;
        Navigator* nav = Navigator::of(self);
        if (!nav)
            return;
        // The picker may outlive the page, so its callback tests the page again before writing the
        // vendor, redrawing the row and taking the picker off.
        auto* picker = new VendorsPicker([self](const std::shared_ptr<UIVendor>& vendor) {
            if (!self)
                return;
            self->bloc_->documents().setNewDocumentVendor(vendor);
            self->show();
            if (Navigator* n = Navigator::of(self))
                n->pop();
        });
        nav->push(picker);
    });
    // order_ exists for receipts only and stays null for a purchase order, which show() tests
    // before using it.
    if (type_ == OrderDocumentType::Receipt) {
        order_ = ordereditor::rowButton(QStringLiteral("choosePurchaseOrder"));
        col->addWidget(order_);
        connect(order_, &QPushButton::clicked, this, [self]() {
            if (!self)
                return;
            Navigator* nav = Navigator::of(self);
            // The receipt is read at the tap, not at construction, because its skuLocationId is
            // handed to the picker below.
            const auto receipt = self->bloc_->documents().currentReceipt();
            if (!nav || !receipt)
                return;
            auto* picker = new PurchaseOrdersPicker(
                [self](const std::shared_ptr<UIPurchaseOrder>& order) {
                    if (!self)
                        return;
                    self->bloc_->documents().setNewDocumentPurchaseOrder(order);
                    // The order's vendor replaces the one chosen before. An order without a vendor
                    // leaves that choice standing.
                    if (order && order->vendor)
                        self->bloc_->documents().setNewDocumentVendor(order->vendor);
                    self->show();
                    if (Navigator* n = Navigator::of(self))
                        n->pop();
                },
                receipt->skuLocationId);
            nav->push(picker);
        });
        const auto receipt = bloc_->documents().currentReceipt();
        bloc_->documents().setNewDocumentPurchaseOrder(receipt ? receipt->purchaseOrder : nullptr);
    }
    dateError_ = ordereditor::errorLabel(QStringLiteral("dateError"));
    col->addWidget(dateError_);
    date_ = ordereditor::rowButton(QStringLiteral("chooseDate"));
    col->addWidget(date_);
    connect(date_, &QPushButton::clicked, this, [self]() {
        if (!self)
            return;
        const auto chosen = self->bloc_->documents().newDocumentDate().valueOr(std::nullopt);
        // The picker spans five years to either side of today and opens on the chosen date, or on
        // today when there is none.
        const QDateTime today(QDate::currentDate(), QTime(0, 0), Qt::UTC);
        showDatePicker(self, today.addYears(-5), chosen.value_or(today), today.addYears(5)).then([self](const std::optional<QDateTime>& day) {
            // An empty answer leaves the earlier date as it was.
            if (!self || !day)
                return;
            // The day is taken in UTC, as today was given to the picker, and then kept as local
            // midnight like the date seeded in the constructor.
            self->bloc_->documents().setNewDocumentDate(QDateTime(day->toUTC().date(), QTime(0, 0)));
            self->show();
        });
    });
    // A stored draft or a confirmed order can be archived here.
    const QString status = doc && doc->status ? doc->status->toLower() : QString();
    // The id matters for drafts only: a draft with id 0 gets no button, a draft with id 7 does,
    // and an "inprogress" document gets one whatever its id.
    if (doc && ((doc->id != 0 && status == QStringLiteral("draft")) || status == QStringLiteral("inprogress"))) {
        col->addSpacing(32);
        ArchiveButton::Inputs archive;
        archive.title = doc->zizidNumber;
        // The id is copied out because the handler runs long after the borrowed doc pointer was
        // read.
        const int id = doc->id;
        archive.onConfirm = [self, id]() {
            if (!self)
                return;
            self->bloc_->documents().archiveDocument(id, self->type_).then([self](bool ok) {
                if (!ok || !self)
                    return;
                auto* alert = new CupertinoAlert(self);
                alert->setObjectName(QStringLiteral("archivedAlert"));
                alert->setMessage(QStringLiteral("Order Archived successfully"));
                // onArchived_ is looked up when "OK" is tapped, so the opener can set it after the
                // page is built.
                alert->addAction(QStringLiteral("OK"), [self]() {
                    if (self && self->onArchived_)
                        self->onArchived_();
                });
                alert->present();
            });
        };
        auto* button = new ArchiveButton(archive);
        button->setObjectName(QStringLiteral("archiveDocument"));
        col->addWidget(button);
    }
    col->addStretch(1);
    bloc_->documents().orderDocumentErrors().listen(this, [this](const std::optional<std::vector<OrderDocumentErrors>>&) { show(); });
    show();
}

// Hides QWidget::show: on this class the name means "redraw from the bloc" and does not make the
// page visible. Every change to a choice has to be followed by it, since only the error stream is
// listened to.
void OrderCreationPage::show()
{
    const auto vendor = bloc_->documents().newDocumentVendor().valueOr(nullptr);
    // "Select" stands for no vendor. A vendor without a title leaves the place after the label
    // empty.
    vendor_->setText(QStringLiteral("Vendor:  ") + (vendor ? vendor->title.value_or(QString()) : QStringLiteral("Select")) + QStringLiteral("   ›"));
    if (order_) {
        const auto order = bloc_->documents().newDocumentPurchaseOrder().valueOr(nullptr);
        order_->setText(QStringLiteral("Purchase Order:  ") + (order ? order->poNumber : QStringLiteral("Select")) + QStringLiteral("   ›"));
    }
    const auto date = bloc_->documents().newDocumentDate().valueOr(std::nullopt);
    const QString dateLabel = type_ == OrderDocumentType::PurchaseOrder ? QStringLiteral("Estimated Delivery Date") : QStringLiteral("Delivery Date");
    date_->setText(dateLabel + QStringLiteral(":  ") + (date ? date->toString(QStringLiteral("yyyy-MM-dd")) : QStringLiteral("Select")) + QStringLiteral("   ›"));
    const auto errors = bloc_->documents().orderDocumentErrors().valueOr(std::nullopt);
    // Both errors are set on each pass, so one that has left the list is hidden again.
    ordereditor::setError(vendorError_, orderCreationHasError(errors, OrderDocumentErrors::noVendor), vendorrules::documentErrorText(OrderDocumentErrors::noVendor));
    ordereditor::setError(dateError_, orderCreationHasError(errors, OrderDocumentErrors::noDate), vendorrules::documentErrorText(OrderDocumentErrors::noDate));
}

void openOrderCreation(QWidget* from, std::shared_ptr<VendorsBloc> bloc, OrderDocumentType type, std::function<void(QWidget* from)> onCreated)
{
    if (!bloc)
        return;
    // Shared because the callbacks below are made before the dialog exists. They hold the same
    // handle object, which is filled in by the last statement; a plain copy would stay empty.
    auto handle = std::make_shared<EditDialogHandle>();
    EditDialogOptions options;
    options.width = 450;
    // Having a callback is what marks a new document. It changes the title and what follows the
    // closing, while the check in Done runs for edits too.
    const bool creating = static_cast<bool>(onCreated);
    options.titleText = type == OrderDocumentType::PurchaseOrder ? (creating ? QStringLiteral("New Order") : QStringLiteral("Edit Order"))
                                                                 : (creating ? QStringLiteral("New Receipt") : QStringLiteral("Edit Receipt"));
    std::weak_ptr<VendorsBloc> weak = bloc;
    QPointer<QWidget> opener(from);
    options.onDone = [weak, handle, type, onCreated, opener]() {
        auto b = weak.lock();
        if (!b)
            return;
        // The choices go into the document before the check, and a failed check returns with the
        // dialog still open.
        b->documents().editItemDocument(type);
        if (!b->documents().validateOrderDocument(type))
            return;
        if (type == OrderDocumentType::Receipt) {
            const auto receipt = b->documents().currentReceipt();
            const auto order = b->documents().newDocumentPurchaseOrder().valueOr(nullptr);
            // Compares objects, not order numbers: the same order loaded as another object counts
            // as a change and is loaded again.
            if (receipt && order && receipt->purchaseOrder != order) {
                // The receipt takes the order's lines; a failed load keeps the editor open.
                b->documents().setReceiptPurchaseOrder(order).then([weak, handle, onCreated, opener, receipt](bool ok) {
                    auto bb = weak.lock();
                    if (!ok) {
                        // Puts back the receipt that was current before the load began.
                        if (bb)
                            bb->documents().selectReceipt(receipt);
                        return;
                    }
                    handle->close();
                    if (onCreated && opener)
                        onCreated(opener);
                });
                // Closing is left to the continuation above; going on would close the dialog
                // before the load has ended.
                return;
            }
        }
        handle->close();
        if (onCreated && opener)
            onCreated(opener);
    };
    auto* page = new OrderCreationPage(bloc, type);
    // After an archive, "OK" closes the editor and the detail page under it.
    page->setOnArchived([handle, opener]() {
        handle->close();
        // The opener is popped only while it is the top page, so a different page that has come
        // over it is not removed by mistake.
        if (opener)
            if (Navigator* nav = Navigator::of(opener); nav && nav->top() == opener)
                nav->pop();
    });
    *handle = showEditDialog(page, from, std::move(options));
}

} // namespace olp
