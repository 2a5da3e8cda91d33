/*
 * Keeps a fixed app bar above a body that is thrown away and built anew whenever the selected
 * payment or the customer's balance data is reported. Both listeners lead to rebuild(), which
 * reads the current values from the bloc and shows a spinner until both are there. Editing and
 * archiving look up the selected payment again at the click, and their asynchronous results close
 * the dialog or take the page away only on success.
 */
#include "pages/receivables/PaymentDetailsPage.h"

#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "blocs/accounts/CustomersBloc.h"
#include "models/Money.h"
#include "pages/receivables/EditPaymentPage.h"
#include "pages/receivables/ReceivableDetailsWidgets.h"
#include "ui/EditDialog.h"
#include "ui/Navigator.h"
#include "ui/ZizidAppBar.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

PaymentDetailsPage::PaymentDetailsPage(std::shared_ptr<CustomersBloc> bloc, QWidget* parent) : QWidget(parent), bloc_(std::move(bloc))
{
    setObjectName(QStringLiteral("paymentDetailsPage"));
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    AppBarOptions options = AppBarOptions::oldDesign();
    options.title = ZizidTheme::label(QStringLiteral("Payment"), ZizidTheme::appText(20, Qt::black, 500), this);
    auto* edit = receivableBarAction(QStringLiteral("Edit"), this);
    edit->setObjectName(QStringLiteral("editPayment"));
    connect(edit, &QPushButton::clicked, this, [this]() { this->edit(); });
    // Set before the listeners are registered, because rebuild() uses edit_ and layout_ without a
    // null check.
    edit_ = edit;
    options.combinedActions = QList<QWidget*>{edit};
    layout_->addWidget(new ZizidAppBar(options, this));
    bloc_->payments().selectedPayment().listen(this, [this](const std::shared_ptr<UIPayment>&) { rebuild(); });
    bloc_->balance().customerBalanceData().listen(this, [this](const SharedBalanceData&) { rebuild(); });
}

void PaymentDetailsPage::rebuild()
{
    // deleteLater() lets a rebuild start from a click inside the old body, whose button must
    // outlive its own signal.
    if (body_) {
        layout_->removeWidget(body_);
        body_->deleteLater();
    }
    const auto payment = bloc_->payments().selectedPayment().valueOr(nullptr);
    const auto data = bloc_->balance().customerBalanceData().valueOr(nullptr);
    edit_->setVisible(payment != nullptr);
    waiting_ = !payment || !data;
    if (waiting_) {
        body_ = receivableWaitingBox(this);
        layout_->addWidget(body_, 1);
        return;
    }
    auto* content = new QWidget();
    auto* col = new QVBoxLayout(content);
    col->setContentsMargins(16, 16, 16, 16);
    auto* archive = receivableBarAction(QStringLiteral("Archive Payment"), content);
    archive->setObjectName(QStringLiteral("archivePayment"));
    connect(archive, &QPushButton::clicked, this, [this]() { this->archive(); });
    col->addWidget(receivableHeader(payment->date, data->customer ? data->customer->title : QString(), payment->notes.value_or(QString()),
                                    QStringLiteral("Paid Amount "), currencyText(payment->amount), archive, content));
    // A payment without an id list counts as one with an empty list, so the block shows its
    // placeholder.
    col->addWidget(receivableInvoicesBlock(payment->invoiceIds.value_or(std::vector<int>()), data, content));
    col->addStretch();
    body_ = receivableScroll(content, this);
    layout_->addWidget(body_, 1);
}

void PaymentDetailsPage::edit()
{
    const auto payment = bloc_->payments().selectedPayment().valueOr(nullptr);
    if (!payment)
        return;
    bloc_->payments().selectPaymentToEdit(*payment);
    auto bloc = bloc_;
    // The Done callback has to exist before showEditDialog() returns the handle it closes, so both
    // share a holder that is filled afterwards.
    auto handle = std::make_shared<EditDialogHandle>();
    EditDialogOptions options;
    options.width = 460;
    // Captures the bloc and the holder but not the page, so an upload can finish after the page is
    // gone. A failed validation or upload leaves the dialog open.
    options.onDone = [bloc, handle]() {
        if (!bloc->payments().validatePayment())
            return;
        bloc->payments().uploadPayment().then([handle](bool ok) {
            if (ok)
                handle->close();
        });
    };
    *handle = showEditDialog(new EditPaymentPage(bloc_, bloc_->payments().editingPayment().valueOr(nullptr)), this, std::move(options));
}

void PaymentDetailsPage::archive()
{
    const auto payment = bloc_->payments().selectedPayment().valueOr(nullptr);
    if (!payment)
        return;
    // The page may be destroyed before the archiving ends; the guarded pointer then reads as null.
    QPointer<PaymentDetailsPage> self(this);
    bloc_->payments().archivePayment(*payment).then([self](bool ok) {
        if (ok && self)
            if (Navigator* nav = Navigator::of(self))
                nav->removeRoute(self);
    });
}

} // namespace olp
