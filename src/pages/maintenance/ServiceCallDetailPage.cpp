/*
 * Shows one service call and passes the user's actions on to the details bloc. The constructor
 * builds the widgets once; showCall then fills the labels from the given call and again from each
 * call the bloc publishes. Two pointers are kept apart: given_ stays the call the page was opened
 * with and is the base for detecting edits, while shown_ follows the bloc and is what the buttons
 * act on. The texts are sent by leave(), which runs when the navigator removes the page or, at the
 * latest, on destruction.
 */
#include "pages/maintenance/ServiceCallDetailPage.h"

#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "blocs/maintenance/ServiceCallDetailsBloc.h"
#include "blocs/maintenance/ServiceCallsBloc.h"
#include "models/ProtoStrings.h"
#include "models/UIUser.h"
#include "pages/maintenance/AssignUserPage.h"
#include "pages/maintenance/MaintenanceRules.h"
#include "pages/maintenance/ServiceCallDetailRules.h"
#include "pages/maintenance/ServiceCallsHistoryPage.h"
#include "ui/Alerts.h"
#include "ui/EditDialog.h"
#include "ui/Navigator.h"
#include "ui/ZizidAppBar.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/AuditLogWidget.h"
#include "utils/Logger.h"

namespace olp {

namespace {

// QColor::name() gives "#rrggbb" without alpha, so 0xFF4CAF50 goes into the style sheet as
// "#4caf50".
QString callChipStyle(const QColor& color)
{
    return QStringLiteral("QLabel { color: white; font-size: 12px; font-weight: 600; background: %1; border-radius: 6px; padding: 2px 8px; }")
        .arg(color.name());
}

QWidget* callPageBar(const QString& title, QWidget* parent)
{
    AppBarOptions options = AppBarOptions::oldDesign();
    options.title = ZizidTheme::label(title, ZizidTheme::bodyText(20, 500, Qt::black));
    return new ZizidAppBar(options, parent);
}

} // namespace

// shown_ is copied from given_, which works because given_ is declared first and so is initialized
// first.
ServiceCallDetailPage::ServiceCallDetailPage(MaintenanceBlocs blocs, UIServiceCallPtr call, QWidget* parent)
    : QWidget(parent), blocs_(std::move(blocs)), given_(std::move(call)), shown_(given_)
{
    setObjectName(QStringLiteral("serviceCallDetailPage"));
    consolePrint(QStringLiteral("[Build] ServiceCallDetailPage"));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    col->addWidget(callPageBar(QStringLiteral("Service Call Details"), this));
    if (given_ && given_->auditLog)
        col->addWidget(AuditLogWidget::notice(given_->auditLog, this));
    auto* body = new QVBoxLayout;
    body->setContentsMargins(16, 16, 16, 16);
    body->setSpacing(10);
    auto* top = new QHBoxLayout;
    top->setSpacing(8);
    header_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(22, 700, Qt::black), this);
    top->addWidget(header_);
    auto* high = new QLabel(QStringLiteral("High"), this);
    // showCall finds this chip by its object name, so the two strings have to stay the same.
    high->setObjectName(QStringLiteral("highChip"));
    high->setStyleSheet(callChipStyle(QColor(ZizidTheme::kBrand)));
    top->addWidget(high);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("statusLabel"));
    top->addWidget(status_);
    assignee_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(14, 500, QColor(ZizidTheme::kGrey)), this);
    top->addWidget(assignee_);
    assign_ = new QPushButton(this);
    assign_->setObjectName(QStringLiteral("assignButton"));
    assign_->setFlat(true);
    assign_->setStyleSheet(QStringLiteral("QPushButton { color: #DB2800; border: none; font-weight: 600; }"));
    top->addWidget(assign_);
    top->addStretch();
    body->addLayout(top);
    closed_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(13, 500, QColor(ZizidTheme::kGrey)), this);
    body->addWidget(closed_);
    auto* third = new QHBoxLayout;
    created_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(13, 500, QColor(ZizidTheme::kGrey)), this);
    third->addWidget(created_);
    third->addStretch();
    history_ = new QPushButton(QStringLiteral("View History"), this);
    history_->setObjectName(QStringLiteral("viewHistory"));
    history_->setFlat(true);
    history_->setStyleSheet(QStringLiteral("QPushButton { color: #DB2800; border: none; font-weight: 600; }"));
    connect(history_, &QPushButton::clicked, this, &ServiceCallDetailPage::viewHistory);
    third->addWidget(history_);
    body->addLayout(third);
    auto* panels = new QGridLayout;
    panels->addWidget(ZizidTheme::label(QStringLiteral("Description"), ZizidTheme::bodyText(15, 600, Qt::black), this), 0, 0);
    panels->addWidget(ZizidTheme::label(QStringLiteral("Resolution"), ZizidTheme::bodyText(15, 600, Qt::black), this), 0, 1);
    description_ = new QPlainTextEdit(this);
    description_->setObjectName(QStringLiteral("descriptionField"));
    resolution_ = new QPlainTextEdit(this);
    resolution_->setObjectName(QStringLiteral("resolutionField"));
    for (auto* f : {description_, resolution_})
        f->setFixedHeight(f->fontMetrics().lineSpacing() * 6 + 16);
    // The fields are filled here and not in showCall, so a call published while the user types
    // does not overwrite the text.
    if (given_) {
        description_->setPlainText(given_->problem.value_or(QString()));
        resolution_->setPlainText(given_->resolution.value_or(QString()));
    }
    panels->addWidget(description_, 1, 0);
    panels->addWidget(resolution_, 1, 1);
    body->addLayout(panels);
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("closeCallButton"));
    close->setStyleSheet(QStringLiteral("QPushButton { color: white; background: #DB2800; border-radius: 6px; padding: 6px 18px; }"));
    body->addWidget(close, 0, Qt::AlignHCenter);
    body->addStretch();
    col->addLayout(body, 1);

    // The callbacks below check this guarded pointer, since dialogs and bloc events may outlast
    // the page.
    QPointer<ServiceCallDetailPage> self(this);
    auto details = blocs_.serviceCallDetails;
    connect(assign_, &QPushButton::clicked, this, [self, details]() {
        if (!self || !self->shown_)
            return;
        // The same test picks the button's text in showCall, so "Unassign" and "Assign" match what
        // a click does.
        if (self->shown_->dispatchedTo) {
            (void)details->unassignServiceCall(self->shown_);
            return;
        }
        // The picker's callback needs the dialog's handle, but the dialog is made after the
        // picker. The shared handle starts empty and is filled by showEditDialog, and the callback
        // sees that value when a user is picked.
        auto handle = std::make_shared<EditDialogHandle>();
        auto* picker = new AssignUserPage([details, handle](const std::shared_ptr<UIUser>& user) {
            // The dialog closes whatever was picked; a null user then assigns nobody.
            handle->close();
            if (user)
                (void)details->assignUser(user->toGrpc());
        });
        EditDialogOptions dialog;
        dialog.width = 400;
        *handle = showEditDialog(picker, self, std::move(dialog));
    });
    connect(close, &QPushButton::clicked, this, [self, details]() {
        if (!self || !self->shown_)
            return;
        // Holding the call here makes the confirmation act on the one the question was asked
        // about, even if shown_ changes while the dialog is open.
        auto call = self->shown_;
        // A call that already has a closing time goes to the bloc without a question; an open one
        // has to be confirmed first.
        if (call->closedAt) {
            (void)details->closeServiceCall(call);
            return;
        }
        (void)showErrorDialogWithActions(QStringLiteral("Are you sure to close Service Call?"), self, []() {},
                                         [details, call]() { (void)details->closeServiceCall(call); }, QStringLiteral("Confirm"));
    });
    // Fills the labels before the bloc publishes anything; a null call leaves them as built.
    showCall(given_);
    details->serviceCall().listen(this, [self](const UIServiceCallPtr& call) {
        if (self && call)
            self->showCall(call);
    });
}

// Covers a page destroyed without being removed by the navigator; left_ makes this a no-op if
// leave() has already run. The text fields can still be read, because QWidget's destructor deletes
// the children after this body.
ServiceCallDetailPage::~ServiceCallDetailPage()
{
    leave();
}

// The navigator is looked up here because the page may not yet be inside one during construction.
// The flag is set once a navigator is found, so a later show tries again after a miss and does not
// connect twice after a hit.
void ServiceCallDetailPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Leaving is the navigator taking the page out (back, or another page in its place).
    if (watchingNavigator_)
        return;
    if (Navigator* nav = Navigator::of(this)) {
        watchingNavigator_ = true;
        QPointer<ServiceCallDetailPage> self(this);
        connect(nav, &Navigator::routeRemoved, this, [self](QWidget* route) {
            // The signal reports any removed route, so pages pushed on top of this one, such as
            // the history, must not count as leaving.
            if (self && route == self)
                self->leave();
        });
    }
}

// Refreshes everything but the description and resolution fields, and makes the call the target of
// the buttons.
void ServiceCallDetailPage::showCall(const UIServiceCallPtr& call)
{
    if (!call)
        return;
    shown_ = call;
    const UIServiceCall& c = *call;
    header_->setText(QStringLiteral("Service Call# ") + (c.id ? QString::number(*c.id) : QString()));
    if (auto* high = findChild<QLabel*>(QStringLiteral("highChip")))
        high->setVisible(c.isHighPriority());
    // The chip goes by the dispatch time, while the name and the assign button go by the assignee.
    const auto status = maintenancerules::statusLabel(c, maintenancerules::StatusDecider::dispatchTime);
    status_->setText(status.text);
    status_->setStyleSheet(callChipStyle(status.color));
    assignee_->setText(c.dispatchedTo ? qs(c.dispatchedTo->name()) : QString());
    assign_->setText(c.dispatchedTo ? QStringLiteral("Unassign") : QStringLiteral("Assign"));
    const QDateTime now = QDateTime::currentDateTime();
    // Borrows the cards' wording with two changes: the creation date is fixed to "MMM dd", without
    // a year in any case, and minutes are spelled out, so a call closed half an hour ago reads
    // "Closed 30 minutes ago" instead of "Closed 30 min ago".
    maintenancerules::RelativeTimeWords created = maintenancerules::cardCreated();
    created.dateFormat = QStringLiteral("MMM dd");
    maintenancerules::RelativeTimeWords closed = maintenancerules::cardClosed();
    closed.minutesWord = QStringLiteral(" minutes ago");
    closed_->setText(maintenancerules::relativeTime(c.closedAt, now, closed));
    // Without a closing time the text is empty, and hiding the label also frees its row.
    closed_->setVisible(c.closedAt.has_value());
    QString opened = maintenancerules::relativeTime(c.openedAt, now, created);
    if (c.receivedBy)
        opened += QStringLiteral(" by ") + qs(c.receivedBy->name()) + QLatin1Char(' ');
    created_->setText(opened);
    history_->setVisible(!c.history.empty());
}

// The history page receives just the bloc, so the equipment ids and the selected call are set
// before it is created.
void ServiceCallDetailPage::viewHistory()
{
    if (!shown_)
        return;
    auto calls = blocs_.serviceCalls;
    calls->setCurrentEquipmentIds(historyEquipmentIds(*shown_));
    calls->selectServiceCall(shown_);
    if (Navigator* nav = Navigator::of(this))
        nav->push(new ServiceCallsHistoryPage(calls));
}

// Sends the two texts at most once, and only if one differs from the call the page was opened
// with. left_ is set before the comparison, so an unchanged page is finished as well and later
// calls return at once.
void ServiceCallDetailPage::leave()
{
    if (left_ || !given_)
        return;
    left_ = true;
    const QString description = description_->toPlainText();
    const QString resolution = resolution_->toPlainText();
    // A call without a stored text counts as holding the empty text.
    if (description == given_->problem.value_or(QString()) && resolution == given_->resolution.value_or(QString()))
        return;
    auto details = blocs_.serviceCallDetails;
    // The send below names no call, so given_ is made the bloc's current call first, unless the
    // bloc already holds that same object; pointers are compared, not ids.
    if (details->serviceCall().valueOr(nullptr) != given_)
        details->currentServiceCall(given_);
    (void)details->changeDescriptionAndResolution(description, resolution);
}

} // namespace olp
