/*
 * Builds two pages on top of the service call blocs: a list of past calls as cards, and one call
 * with editable texts. The history page listens to the calls bloc and rebuilds its whole list on
 * each delivery. The detail page keeps two pointers: given_, the call it was opened with and whose
 * texts it edits, and shown_, the latest call delivered by the details bloc, which the header and
 * buttons follow. Edited texts are sent once, by leave(), when the navigator removes the page or
 * the page is destroyed. viewHistory() links the two, publishing the equipment ids before it
 * pushes the history page.
 */
#include "pages/serviceCalls/ServiceCallPages.h"

#include <algorithm>

#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "blocs/BlocProvider.h"
#include "blocs/service_calls/ServiceCallDetailsBloc.h"
#include "blocs/service_calls/ServiceCallsBloc.h"
#include "models/ProtoStrings.h"
#include "models/UIUser.h"
#include "pages/maintenance/MaintenanceRules.h"
#include "pages/serviceCalls/AssignUserPage.h"
#include "ui/Alerts.h"
#include "ui/EditDialog.h"
#include "ui/Navigator.h"
#include "ui/ZizidAppBar.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/AuditLogWidget.h"
#include "utils/Logger.h"

namespace olp {

namespace {

// Gives the day in local time, such as "Mar 05, 2024", or an empty text without a time. The C
// locale keeps the month names English whatever the user's settings are.
QString callDayText(const std::optional<QDateTime>& t)
{
    return t ? QLocale::c().toString(t->toLocalTime(), QStringLiteral("MMM dd, yyyy")) : QString();
}

QString chipStyle(const QColor& color)
{
    return QStringLiteral("QLabel { color: white; font-size: 12px; font-weight: 600; background: %1; border-radius: 6px; padding: 2px 8px; }")
        .arg(color.name());
}

QWidget* pageBar(const QString& title, QWidget* parent)
{
    AppBarOptions options = AppBarOptions::oldDesign();
    options.title = ZizidTheme::label(title, ZizidTheme::bodyText(20, 500, Qt::black));
    return new ZizidAppBar(options, parent);
}

} // namespace

// With equipment 4 and 9 at the location the result is {4, 9}, and the call's own equipment 7 is
// not added. With no equipment there the result is {7}. An own equipment with id 0 counts as none,
// so the result can be empty.
std::vector<int> historyEquipmentIds(const UIServiceCall& call)
{
    std::vector<int> ids;
    if (call.location)
        for (const auto& e : call.location->equipment())
            ids.push_back(e.id());
    if (ids.empty() && call.equipment && call.equipment->id() != 0)
        ids.push_back(call.equipment->id());
    return ids;
}

// ---- history ----------------------------------------------------------------------------

ServiceCallsHistoryPage::ServiceCallsHistoryPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("serviceCallsHistoryPage"));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->addWidget(pageBar(QStringLiteral("POS Service Call's History"), this));
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* holder = new QWidget(scroll);
    // Kept as a member because show() empties and refills this layout; the "Loading..." label
    // stays in it until the first list is delivered.
    list_ = new QVBoxLayout(holder);
    list_->setContentsMargins(16, 16, 16, 16);
    list_->setSpacing(8);
    auto* loading = ZizidTheme::label(QStringLiteral("Loading..."), ZizidTheme::bodyText(14, 400, QColor(ZizidTheme::kGrey)), holder);
    loading->setAlignment(Qt::AlignCenter);
    list_->addWidget(loading);
    scroll->setWidget(holder);
    col->addWidget(scroll, 1);
    // The listener may outlive the page's usable state, so it goes through a guarded pointer that
    // turns null when the page is destroyed.
    QPointer<ServiceCallsHistoryPage> self(this);
    blocProvider().serviceCalls()->equipmentsServiceCalls().listen(this, [self](const std::vector<EquipmentServiceCall>& calls) {
        if (self)
            self->show(calls);
    });
}

void ServiceCallsHistoryPage::show(const std::vector<EquipmentServiceCall>& calls)
{
    // A taken item belongs to the caller and does not own its widget, so both are released here.
    // The loop also removes the trailing stretch, which has no widget. Widgets go through
    // deleteLater(), so they are destroyed later by the event loop and not in the middle of this
    // call.
    while (QLayoutItem* item = list_->takeAt(0)) {
        if (QWidget* w = item->widget())
            w->deleteLater();
        delete item;
    }
    if (calls.empty()) {
        auto* empty = ZizidTheme::label(QStringLiteral("POS Service Call's History is Empty"), ZizidTheme::bodyText(16, 500, Qt::black));
        empty->setObjectName(QStringLiteral("historyEmpty"));
        empty->setAlignment(Qt::AlignCenter);
        list_->addWidget(empty, 1);
        return;
    }
    auto sorted = calls;
    // Sorts a copy, as the delivered list is const. Calls with equal creation times keep the order
    // in which they were delivered.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.createdAt > b.createdAt; });
    for (const auto& c : sorted) {
        auto* card = new QWidget();
        card->setObjectName(QStringLiteral("serviceCard"));
        card->setAttribute(Qt::WA_StyledBackground);
        card->setStyleSheet(QStringLiteral("#serviceCard { background: white; border-radius: 10px; }"));
        auto* grid = new QGridLayout(card);
        grid->setContentsMargins(12, 10, 12, 10);
        auto* first = new QVBoxLayout;
        first->addWidget(ZizidTheme::label(QStringLiteral("Service Call #") + QString::number(c.id), ZizidTheme::bodyText(15, 700, Qt::black), card));
        QString created = QStringLiteral("Created  ") + callDayText(c.createdAt);
        if (c.createdBy)
            created += QStringLiteral(" by ") + qs(c.createdBy->name());
        first->addWidget(ZizidTheme::label(created, ZizidTheme::bodyText(13, 400, Qt::black), card));
        // A blank problem takes no space in the card, whereas the resolution label below is added
        // even when it is empty.
        if (!c.problem.trimmed().isEmpty()) {
            auto* problem = ZizidTheme::label(c.problem, ZizidTheme::bodyText(14, 500, QColor(ZizidTheme::kBrand)), card);
            problem->setWordWrap(true);
            first->addWidget(problem);
        }
        auto* second = new QVBoxLayout;
        // A call closed on March 7 and dispatched to Bob reads "Mar 07, 2024  Bob". Without a
        // closing time only the name is left, and with neither the text is empty.
        QString closed = c.closedAt ? callDayText(c.closedAt) + QStringLiteral("  ") : QString();
        if (c.dispatchedTo)
            closed += qs(c.dispatchedTo->name());
        second->addWidget(ZizidTheme::label(closed, ZizidTheme::bodyText(13, 400, Qt::black), card));
        auto* resolution = ZizidTheme::label(c.resolution, ZizidTheme::bodyText(14, 500, QColor(ZizidTheme::kGreen)), card);
        resolution->setWordWrap(true);
        second->addWidget(resolution);
        auto* third = new QVBoxLayout;
        // The status rule takes a UIServiceCall, so a temporary one carries over the two times.
        // Its other fields keep their defaults, so a rule that came to read more of them would
        // need them copied here too. The detail page uses the same rule and decider, which keeps
        // the two pages' labels alike.
        UIServiceCall forStatus;
        forStatus.closedAt = c.closedAt;
        forStatus.dispatchedAt = c.dispatchedAt;
        const auto status = maintenancerules::statusLabel(forStatus, maintenancerules::StatusDecider::dispatchTime);
        auto* chip = new QLabel(status.text, card);
        chip->setStyleSheet(chipStyle(status.color));
        third->addWidget(chip, 0, Qt::AlignRight);
        // The priority is compared without regard to case, so "HIGH" and "High" both get the chip.
        if (c.priority.toLower() == QLatin1String("high")) {
            auto* high = new QLabel(QStringLiteral("High"), card);
            high->setStyleSheet(chipStyle(QColor(ZizidTheme::kBrand)));
            third->addWidget(high, 0, Qt::AlignRight);
        }
        third->addStretch();
        grid->addLayout(first, 0, 0);
        grid->addLayout(second, 0, 1);
        grid->addLayout(third, 0, 2);
        grid->setColumnStretch(0, 4);
        grid->setColumnStretch(1, 4);
        grid->setColumnStretch(2, 2);
        // The card's text is stored as a property so that cardTexts() need not collect it from the
        // labels. The id is filled in first and the other three in a single arg() call, so a
        // percent sign followed by a digit in a name is not taken for a placeholder.
        card->setProperty("cardText", QStringLiteral("Service Call #%1|%2|%3|%4").arg(c.id).arg(created, closed, status.text));
        list_->addWidget(card);
    }
    // Takes up the spare height so that a few cards stay at the top at their natural size.
    list_->addStretch();
}

QStringList ServiceCallsHistoryPage::cardTexts() const
{
    QStringList out;
    for (auto* w : findChildren<QWidget*>(QStringLiteral("serviceCard")))
        if (!w->property("cardText").isNull())
            out << w->property("cardText").toString();
    return out;
}

// The label is found by its object name, which show() sets only for an empty list; while the page
// is loading or has cards the result is an empty text.
QString ServiceCallsHistoryPage::emptyText() const
{
    auto* l = findChild<QLabel*>(QStringLiteral("historyEmpty"));
    return l ? l->text() : QString();
}

// ---- one call -----------------------------------------------------------------------------

ServiceCallDetailPage::ServiceCallDetailPage(UIServiceCallPtr call, QWidget* parent)
    : QWidget(parent), given_(std::move(call)), shown_(given_)
{
    setObjectName(QStringLiteral("serviceCallDetailPage"));
    consolePrint(QStringLiteral("[Build] ServiceCallDetailPage"));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    col->addWidget(pageBar(QStringLiteral("Service Call Details"), this));
    // The notice is built from the call the page was opened with; showCall() does not refresh it.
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
    // No member holds this chip: showCall() finds it by this name to show or hide it, so the two
    // names must stay the same.
    high->setObjectName(QStringLiteral("highChip"));
    high->setStyleSheet(chipStyle(QColor(ZizidTheme::kBrand)));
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
    // Both fields have a fixed height of six text lines plus 16 pixels: a line spacing of 17 gives
    // 17 × 6 + 16 = 118.
    for (auto* f : {description_, resolution_})
        f->setFixedHeight(f->fontMetrics().lineSpacing() * 6 + 16);
    // The fields are filled here and not in showCall(), so an update from the bloc does not
    // overwrite what the user is typing. A missing text becomes an empty one, which leave() relies
    // on in its comparison.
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

    QPointer<ServiceCallDetailPage> self(this);
    auto details = blocProvider().serviceCallDetails();
    connect(assign_, &QPushButton::clicked, this, [self, details]() {
        if (!self || !self->shown_)
            return;
        // The choice is made at the click from the call then shown, by the same condition that
        // showCall() uses for the button's "Assign" or "Unassign".
        if (self->shown_->dispatchedTo) {
            (void)details->unassignServiceCall(self->shown_);
            return;
        }
        // The picker's callback has to close a dialog that does not exist until the picker has
        // been passed to showEditDialog(). A shared handle solves this: the callback holds it from
        // the start, and it is filled in once the dialog is open.
        auto handle = std::make_shared<EditDialogHandle>();
        auto* picker = new AssignUserPage([details, handle](const std::shared_ptr<UIUser>& user) {
            // The dialog closes on any answer; a null user assigns nobody.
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
        // Holds on to the call shown at the click, so the confirmation acts on that one even if
        // the bloc delivers another while the dialog is open.
        auto call = self->shown_;
        // A call that already has a closing time goes to the bloc at once; the question is asked
        // only for one that has none.
        if (call->closedAt) {
            (void)details->closeServiceCall(call);
            return;
        }
        (void)showErrorDialogWithActions(QStringLiteral("Are you sure to close Service Call?"), self, []() {},
                                         [details, call]() { (void)details->closeServiceCall(call); }, QStringLiteral("Confirm"));
    });
    // Fills the header from the given call before listening, so the page has content even if the
    // bloc delivers nothing. Null deliveries are skipped and the last call stays.
    showCall(given_);
    details->serviceCall().listen(this, [self](const UIServiceCallPtr& call) {
        if (self && call)
            self->showCall(call);
    });
}

// Covers a page destroyed without being removed by a navigator; after an earlier leave() this does
// nothing. The text fields can still be read here, because child widgets are deleted later, in the
// QWidget destructor.
ServiceCallDetailPage::~ServiceCallDetailPage()
{
    leave();
}

void ServiceCallDetailPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Leaving is the navigator taking the page out (back, or another page in its place).
    if (watchingNavigator_)
        return;
    // The navigator is looked up on showing, since the page has no parent chain to search until it
    // has been placed in one. Show events repeat, so the flag keeps the connection single; if no
    // navigator is found it stays false and the next show tries again.
    if (Navigator* nav = Navigator::of(this)) {
        watchingNavigator_ = true;
        QPointer<ServiceCallDetailPage> self(this);
        // The signal reports any route taken out, so removals of other pages are filtered out.
        connect(nav, &Navigator::routeRemoved, this, [self](QWidget* route) {
            if (self && route == self)
                self->leave();
        });
    }
}

// Refreshes the header, status, assignee, times and button states from the call, and makes it the
// one the buttons act on. A null call changes nothing, and a call without an id shows the caption
// with no number.
void ServiceCallDetailPage::showCall(const UIServiceCallPtr& call)
{
    if (!call)
        return;
    shown_ = call;
    const UIServiceCall& c = *call;
    header_->setText(QStringLiteral("Service Call# ") + (c.id ? QString::number(*c.id) : QString()));
    if (auto* high = findChild<QLabel*>(QStringLiteral("highChip")))
        high->setVisible(c.isHighPriority());
    const auto status = maintenancerules::statusLabel(c, maintenancerules::StatusDecider::dispatchTime);
    status_->setText(status.text);
    status_->setStyleSheet(chipStyle(status.color));
    assignee_->setText(c.dispatchedTo ? qs(c.dispatchedTo->name()) : QString());
    assign_->setText(c.dispatchedTo ? QStringLiteral("Unassign") : QStringLiteral("Assign"));
    // One instant serves both relative times, so they are measured from the same moment.
    const QDateTime now = QDateTime::currentDateTime();
    maintenancerules::RelativeTimeWords created = maintenancerules::cardCreated();
    created.dateFormat = QStringLiteral("MMM dd");
    maintenancerules::RelativeTimeWords closed = maintenancerules::cardClosed();
    closed.minutesWord = QStringLiteral(" minutes ago");
    closed_->setText(maintenancerules::relativeTime(c.closedAt, now, closed));
    // The closing line is hidden for an open call, whatever text relativeTime() gave for the
    // missing time.
    closed_->setVisible(c.closedAt.has_value());
    QString opened = maintenancerules::relativeTime(c.openedAt, now, created);
    if (c.receivedBy)
        opened += QStringLiteral(" by ") + qs(c.receivedBy->name()) + QLatin1Char(' ');
    created_->setText(opened);
    history_->setVisible(!c.history.empty());
}

// Publishes the equipment ids and the selected call first, so the bloc is already set up when the
// new page starts to listen. Without a navigator both are still published but no page opens.
void ServiceCallDetailPage::viewHistory()
{
    if (!shown_)
        return;
    auto calls = blocProvider().serviceCalls();
    calls->setCurrentEquipmentIds(historyEquipmentIds(*shown_));
    calls->selectServiceCall(shown_);
    if (Navigator* nav = Navigator::of(this))
        nav->push(new ServiceCallsHistoryPage());
}

// Sends the two texts if they differ from those the page was opened with. It can be called
// repeatedly, by the navigator's signal and again by the destructor: the first call sets left_
// before comparing, so later ones return at once and nothing is sent twice.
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
    auto details = blocProvider().serviceCallDetails();
    // The sending call below takes the texts but no service call, so the bloc's current call must
    // first be the one edited here. It may have changed while the page was open.
    if (details->serviceCall().valueOr(nullptr) != given_)
        details->currentServiceCall(given_);
    (void)details->changeDescriptionAndResolution(description, resolution);
}

} // namespace olp
