/*
 * Shows one applied credit from a private copy of the memo and rebuilds its body whenever the
 * customer's balance changes. Editing works on a second copy that replaces the page's on Done,
 * while archiving sends the page's copy to the bloc and removes the page when that succeeds.
 */
#include "pages/receivables/CreditMemoDetailsPage.h"

#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "blocs/accounts/CustomersBloc.h"
#include "models/Money.h"
#include "pages/receivables/EditCreditMemoPage.h"
#include "pages/receivables/ReceivableDetailsWidgets.h"
#include "ui/EditDialog.h"
#include "ui/Navigator.h"
#include "ui/ZizidAppBar.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

// The memo is dereferenced for the copy and must not be null; the customer may be null.
CreditMemoDetailsPage::CreditMemoDetailsPage(std::shared_ptr<CustomersBloc> bloc, const std::shared_ptr<UICreditMemo>& memo,
                                             std::shared_ptr<UICustomer> customer, QWidget* parent)
    : QWidget(parent), bloc_(std::move(bloc)), memo_(receivableediting::editCopy(*memo)), customer_(std::move(customer))
{
    setObjectName(QStringLiteral("creditMemoDetailsPage"));
    bloc_->creditMemos().selectCreditMemoToEdit(memo_);
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    AppBarOptions options = AppBarOptions::oldDesign();
    options.title = ZizidTheme::label(QStringLiteral("Applied Credit"), ZizidTheme::appText(20, Qt::black, 500), this);
    auto* edit = receivableBarAction(QStringLiteral("Edit"), this);
    edit->setObjectName(QStringLiteral("editCreditMemo"));
    // The explicit this-> is needed because the local button named edit hides the method.
    connect(edit, &QPushButton::clicked, this, [this]() { this->edit(); });
    options.combinedActions = QList<QWidget*>{edit};
    layout_->addWidget(new ZizidAppBar(options, this));
    // The listener ignores the value it is given: rebuild reads the balance itself, so edit can
    // call it without one.
    bloc_->balance().customerBalanceData().listen(this, [this](const SharedBalanceData&) { rebuild(); });
}

void CreditMemoDetailsPage::rebuild()
{
    if (body_) {
        layout_->removeWidget(body_);
        // Deleted later, not at once, so a widget inside the old body can finish handling its
        // event first.
        body_->deleteLater();
    }
    const auto data = bloc_->balance().customerBalanceData().valueOr(nullptr);
    // The invoices block needs the balance, so a waiting box fills the page until there is one.
    if (!data) {
        body_ = receivableWaitingBox(this);
        layout_->addWidget(body_, 1);
        return;
    }
    auto* content = new QWidget();
    auto* col = new QVBoxLayout(content);
    col->setContentsMargins(16, 16, 16, 16);
    auto* archive = receivableBarAction(QStringLiteral("Archive Applied Credit"), content);
    archive->setObjectName(QStringLiteral("archiveCreditMemo"));
    connect(archive, &QPushButton::clicked, this, [this]() { this->archive(); });
    // Without a customer the title is empty and the remaining credit is left out.
    col->addWidget(receivableHeader(memo_->date, customer_ ? customer_->title : QString(), memo_->notes, QStringLiteral("Credit "),
                                    customer_ ? std::optional(currencyText(memo_->remnantCredit())) : std::nullopt, archive, content));
    // Lines without an invoice are skipped and repeats are kept: lines for invoices 7, none and 7
    // give the ids 7, 7.
    std::vector<int> ids;
    for (const auto& line : memo_->items)
        if (line && line->invoiceId)
            ids.push_back(*line->invoiceId);
    col->addWidget(receivableInvoicesBlock(ids, data, content));
    col->addStretch();
    body_ = receivableScroll(content, this);
    layout_->addWidget(body_, 1);
}

void CreditMemoDetailsPage::edit()
{
    // The editor works on its own copy: Done applies it to the page, Cancel leaves the page's.
    const auto edited = receivableediting::editCopy(*memo_);
    bloc_->creditMemos().selectCreditMemoToEdit(edited);
    auto bloc = bloc_;
    auto handle = std::make_shared<EditDialogHandle>();
    QPointer<CreditMemoDetailsPage> self(this);
    EditDialogOptions options;
    options.width = 460;
    options.onDone = [bloc, handle, self, edited]() {
        // An invalid memo keeps the dialog open and the page unchanged.
        if (!bloc->creditMemos().validateCreditMemo())
            return;
        if (self) {
            self->memo_ = edited;
            self->rebuild();
        }
        // The dialog closes only when the upload reports success.
        bloc->creditMemos().uploadCreditMemo().then([handle](bool ok) {
            if (ok)
                handle->close();
        });
    };
    *handle = showEditDialog(new EditCreditMemoPage(bloc_, edited), this, std::move(options));
}

void CreditMemoDetailsPage::archive()
{
    QPointer<CreditMemoDetailsPage> self(this);
    bloc_->creditMemos().archiveCreditMemo(*memo_).then([self](bool ok) {
        // The page leaves the navigator only after a successful archive; on failure it stays open.
        if (ok && self)
            if (Navigator* nav = Navigator::of(self))
                nav->removeRoute(self);
    });
}

} // namespace olp
