#include "pages/maintenance/ServiceCallPartOfPage.h"

#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "blocs/maintenance/ServiceCallDetailsBloc.h"
#include "models/ProtoStrings.h"
#include "models/UIUser.h"
#include "pages/maintenance/AttachmentPreviewPage.h"
#include "pages/maintenance/MaintenanceRules.h"
#include "pages/maintenance/MaintenanceTapLabel.h"
#include "ui/Alerts.h"
#include "ui/EditDialog.h"
#include "ui/Navigator.h"
#include "ui/pickers/PickerFeeds.h"
#include "ui/pickers/UserPicker.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/NetworkImage.h"

namespace olp {

namespace {

QLabel* partTagLabel(const QString& text, const QColor& color, int size, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setStyleSheet(QStringLiteral("QLabel { color: white; font-size: %1px; font-weight: 600; background: %2; border-radius: 6px; padding: 2px 8px; }")
                         .arg(size)
                         .arg(color.name()));
    return l;
}

} // namespace

ServiceCallPartOfPage::ServiceCallPartOfPage(std::shared_ptr<ServiceCallDetailsBloc> details, UIServiceCallPtr call, QWidget* parent)
    : QWidget(parent), details_(std::move(details)), call_(std::move(call))
{
    setObjectName(QStringLiteral("serviceCallPart"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#serviceCallPart { background: white; border-radius: 16px; }"));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(16, 16, 16, 16);
    col->setSpacing(8);
    auto* head = new QHBoxLayout;
    head->setSpacing(8);
    header_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(18, 600, Qt::black), this);
    head->addWidget(header_);
    priority_ = partTagLabel(QStringLiteral("High"), QColor(ZizidTheme::kBrand), 12, this);
    head->addWidget(priority_);
    status_ = partTagLabel(QString(), Qt::gray, 12, this);
    status_->setObjectName(QStringLiteral("statusLabel"));
    head->addWidget(status_);
    closedAt_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(13, 500, QColor(ZizidTheme::kGrey)), this);
    head->addWidget(closedAt_);
    head->addStretch();
    col->addLayout(head);
    photos_ = new QWidget(this);
    photos_->setLayout(new QHBoxLayout);
    photos_->layout()->setContentsMargins(0, 0, 0, 0);
    col->addWidget(photos_);

    auto* columns = new QGridLayout;
    columns->setHorizontalSpacing(16);
    created_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(13, 500, QColor(ZizidTheme::kGrey)), this);
    created_->setWordWrap(true);
    columns->addWidget(created_, 0, 0);
    auto* assignLine = new QHBoxLayout;
    assignee_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(13, 500, QColor(ZizidTheme::kGrey)), this);
    assignLine->addWidget(assignee_);
    assign_ = new QPushButton(this);
    assign_->setObjectName(QStringLiteral("assignButton"));
    assign_->setFlat(true);
    assign_->setStyleSheet(QStringLiteral("QPushButton { color: #DB2800; border: none; font-weight: 600; }"));
    connect(assign_, &QPushButton::clicked, this, &ServiceCallPartOfPage::assignOrUnassign);
    assignLine->addWidget(assign_);
    assignLine->addStretch();
    columns->addLayout(assignLine, 0, 1);
    problem_ = new QPlainTextEdit(this);
    problem_->setObjectName(QStringLiteral("problemField"));
    resolution_ = new QPlainTextEdit(this);
    resolution_->setObjectName(QStringLiteral("resolutionField"));
    for (auto* f : {problem_, resolution_})
        f->setFixedHeight(f->fontMetrics().lineSpacing() * 3 + 16);
    problem_->setPlainText(call_->problem.value_or(QString()));
    resolution_->setPlainText(call_->resolution.value_or(QString()));
    columns->addWidget(problem_, 1, 0);
    columns->addWidget(resolution_, 1, 1);
    columns->setColumnStretch(0, 1);
    columns->setColumnStretch(1, 1);
    col->addLayout(columns);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    close_ = new QPushButton(this);
    close_->setObjectName(QStringLiteral("closeCallButton"));
    close_->setStyleSheet(QStringLiteral("QPushButton { color: white; background: #DB2800; border-radius: 6px; padding: 6px 18px; }"));
    connect(close_, &QPushButton::clicked, this, &ServiceCallPartOfPage::closeOrUpdate);
    bottom->addWidget(close_);
    col->addLayout(bottom);
    showFacts();

    // Each photo of the call, as a thumbnail that opens the full picture.
    auto* strip = static_cast<QHBoxLayout*>(photos_->layout());
    for (const QString& address : call_->images) {
        QPointer<ServiceCallPartOfPage> self(this);
        auto* thumb = new MaintenanceTapLabel(
            [self, address]() {
                if (!self)
                    return;
                if (Navigator* nav = Navigator::of(self))
                    nav->push(makeAttachmentPreviewPage(address));
            },
            photos_);
        thumb->setObjectName(QStringLiteral("photoThumb"));
        thumb->setFixedSize(90, 120);
        thumb->setScaledContents(true);
        thumb->setProperty("address", maintenancerules::sizedImageAddress(address, QStringLiteral("small")));
        networkimage::showOn(thumb, thumb->property("address").toString());
        strip->addWidget(thumb);
    }
    strip->addStretch();
    photos_->setVisible(!call_->images.isEmpty());
}

void ServiceCallPartOfPage::showCall(const UIServiceCallPtr& call)
{
    if (call)
        call_ = call;
    showFacts();
}

void ServiceCallPartOfPage::showFacts()
{
    const UIServiceCall& c = *call_;
    header_->setText(QStringLiteral("Service Call# ") + (c.id ? QString::number(*c.id) : QString()));
    priority_->setVisible(c.isHighPriority());
    const auto status = maintenancerules::statusLabel(c, maintenancerules::StatusDecider::assignee);
    status_->setText(status.text);
    status_->setStyleSheet(QStringLiteral("QLabel { color: white; font-size: 12px; font-weight: 600; background: %1; border-radius: 6px; padding: 2px 8px; }")
                               .arg(status.color.name()));
    const QDateTime now = QDateTime::currentDateTime();
    closedAt_->setText(maintenancerules::relativeTime(c.closedAt, now, maintenancerules::detailClosed()));
    QStringList created;
    if (c.openedAt)
        created << maintenancerules::relativeTime(c.openedAt, now, maintenancerules::detailCreated());
    if (c.dispatchedAt)
        created << maintenancerules::relativeTime(c.dispatchedAt, now, maintenancerules::detailDispatched());
    QString text = created.join(QLatin1Char('\n'));
    if (c.receivedBy)
        text += QStringLiteral(" by ") + qs(c.receivedBy->name()) + QLatin1Char(' ');
    created_->setText(text);
    assignee_->setText(c.dispatchedTo ? QStringLiteral("Assigned To ") + qs(c.dispatchedTo->name()) : QString());
    assign_->setText(c.dispatchedTo ? QStringLiteral("Unassign") : QStringLiteral("Assign"));
    close_->setText(c.closedAt ? QStringLiteral("Update") : QStringLiteral("Close"));
}

void ServiceCallPartOfPage::assignOrUnassign()
{
    auto details = details_;
    if (call_->dispatchedTo) {
        (void)details->unassignServiceCall(call_);
        return;
    }
    auto handle = std::make_shared<EditDialogHandle>();
    UserPickerOptions options;
    options.roles = {UserRoles::service};
    options.feed = pickerFeeds().users;
    auto call = call_;
    auto* picker = new UserPicker(
        [details, handle, call](const std::shared_ptr<UIUser>& user) {
            handle->close();
            if (!user)
                return;
            details->currentServiceCall(call);
            (void)details->assignUser(user->toGrpc());
        },
        options);
    EditDialogOptions dialog;
    dialog.width = 400;
    dialog.titleText = QStringLiteral("Assign User");
    *handle = showEditDialog(picker, this, std::move(dialog));
}

void ServiceCallPartOfPage::closeOrUpdate()
{
    auto details = details_;
    auto call = call_;
    if (call_->closedAt) {
        (void)details->closeServiceCall(call);
        return;
    }
    (void)showErrorDialogWithActions(QStringLiteral("Are you Sure?"), this, []() {}, [details, call]() { (void)details->closeServiceCall(call); },
                                     QStringLiteral("Confirm"));
}

void ServiceCallPartOfPage::leave()
{
    if (left_)
        return;
    left_ = true;
    const QString problem = problem_->toPlainText();
    const QString resolution = resolution_->toPlainText();
    // A call without a stored text counts as holding the empty text.
    const bool changed = problem != call_->problem.value_or(QString()) || resolution != call_->resolution.value_or(QString());
    if (!changed)
        return;
    if (details_->serviceCall().valueOr(nullptr) != call_)
        details_->currentServiceCall(call_);
    (void)details_->changeDescriptionAndResolution(problem, resolution);
}

} // namespace olp
