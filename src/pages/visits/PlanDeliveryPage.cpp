/*
 * Runs the planning of a delivery in an editor dialog. Opening it publishes a fresh
 * PlannedDelivery and builds the page with a save callback, which the page does not call itself
 * but passes on to the pages that "Add Items" opens. Choices made in the pickers go to the bloc's
 * planning state, and its streams bring them back through refresh, so the page keeps no copy of
 * them. "Add Items" validates, looks up existing order data and picks the next page from the
 * answer.
 */
#include "pages/visits/PlanDeliveryPage.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "blocs/visits/VisitsBloc.h"
#include "models/ProtoStrings.h"
#include "models/UIPos.h"
#include "models/UIRoute.h"
#include "models/UIVisit.h"
#include "pages/visits/PlanDeliveryItemsPage.h"
#include "pages/visits/PlanDeliverySectionWidget.h"
#include "pages/visits/PlanDeliverySelectorPage.h"
#include "ui/EditDialog.h"
#include "ui/Icons.h"
#include "ui/Navigator.h"
#include "ui/ZizidNotification.h"
#include "ui/dates/DatePicker.h"
#include "ui/pickers/PosPicker.h"
#include "ui/pickers/RoutesPicker.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/ShrinkToFitLabel.h"
#include "utils/DateText.h"

namespace olp {

namespace plandelivery {

// Returned by reference so that a caller can replace the opener for later calls. The default does
// nothing when `from` has no navigator.
OpenItems& openItems()
{
    static OpenItems open = [](QWidget* from, VisitsBloc& visits, std::function<void()> onSave, bool isScheduleDelivery,
                               std::optional<DeliveryPickOrderState> pickOrderState) {
        if (Navigator* nav = Navigator::of(from))
            nav->push(new PlanDeliveryItemsPage(visits, std::move(onSave), isScheduleDelivery, pickOrderState));
    };
    return open;
}

void openPlanDelivery(QWidget* from, bool isScheduleDelivery, VisitsBloc& visits)
{
    auto planned = std::make_shared<PlannedDelivery>();
    planned->createInvoice = !isScheduleDelivery;
    // Has to come before the page is built, since the page's constructor already reads the planned
    // delivery.
    visits.deliveryPlanning().beginPlannedDelivery(planned);

    // The page needs the save callback and the dialog needs the page, so the callback shares a
    // handle that is filled in only once showEditDialog returns.
    auto handle = std::make_shared<EditDialogHandle>();
    // Captured as a plain pointer, so the bloc has to outlive the callback.
    VisitsBloc* bloc = &visits;
    QPointer<QWidget> opener(from);
    auto onSave = [handle, bloc, opener, isScheduleDelivery]() {
        // A delivery that fails validation, or a save that answers false, leaves the editor open.
        if (!bloc->deliveryPlanning().validatePlannedDelivery())
            return;
        bloc->deliveryPlanning().upsertPlannedDelivery().then([handle, opener, isScheduleDelivery](bool saved) {
            if (!saved)
                return;
            // The editor closes even if the opener is gone; the opener is needed only to place the
            // notice.
            handle->close();
            if (!opener)
                return;
            // Static, so the notification outlives this callback; later saves use the same one.
            static ZizidNotification notification;
            const QString text = isScheduleDelivery ? QStringLiteral("Delivery is Scheduled") : QStringLiteral("Invoice is Created");
            notification.show(
                [text](QWidget*) {
                    auto* label = new QLabel(text);
                    label->setAlignment(Qt::AlignCenter);
                    ZizidTheme::textStyle(16, QColor(Qt::black), 600).applyTo(label);
                    return label;
                },
                opener->window(), 3);
        });
    };
    EditDialogOptions options;
    options.titleText = isScheduleDelivery ? QStringLiteral("Schedule Delivery") : QStringLiteral("Create Invoice");
    *handle = showEditDialog(new PlanDeliveryPage(visits, onSave, isScheduleDelivery), from, options);
}

} // namespace plandelivery

// ---------------------------------------------------------------------------------------
// PlanDeliveryPage
// ---------------------------------------------------------------------------------------

PlanDeliveryPage::PlanDeliveryPage(VisitsBloc& visits, std::function<void()> onSave, bool isScheduleDelivery, QWidget* parent)
    : QWidget(parent), visits_(visits), planning_(visits.deliveryPlanning()), onSave_(std::move(onSave)), isScheduleDelivery_(isScheduleDelivery)
{
    setObjectName(QStringLiteral("planDeliveryPage"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    outer->addWidget(scroll);
    content_ = new QWidget;
    content_->setObjectName(QStringLiteral("planDeliveryContent"));
    // The id selector keeps the white background off the child widgets.
    content_->setStyleSheet(QStringLiteral("#planDeliveryContent { background: white; }"));
    auto* column = new QVBoxLayout(content_);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(16);
    // The error texts keep their trailing space.
    date_ = new PlanDeliverySectionWidget(QStringLiteral("Date:"), QStringLiteral("Pick Date "), content_);
    route_ = new PlanDeliverySectionWidget(QStringLiteral("Route:"), QStringLiteral("Pick Route "), content_);
    pos_ = new PlanDeliverySectionWidget(QStringLiteral("POS:"), QStringLiteral("Pick POS "), content_);
    addItems_ = planDeliveryCardButton(QStringLiteral("+  Add Items"), content_);
    addItems_->setObjectName(QStringLiteral("addItemsCard"));
    column->addWidget(date_);
    column->addWidget(route_);
    column->addWidget(pos_);
    column->addWidget(addItems_);
    column->addStretch(1);
    scroll->setWidget(content_);

    connect(date_, &PlanDeliverySectionWidget::addTapped, this, &PlanDeliveryPage::openDatePicker);
    // An invalid date means no date, which is how refresh tests it.
    connect(date_, &PlanDeliverySectionWidget::cancelTapped, this, [this]() { planning_.selectDeliveryDate(QDateTime()); });
    connect(route_, &PlanDeliverySectionWidget::addTapped, this, &PlanDeliveryPage::openRoutePicker);
    connect(route_, &PlanDeliverySectionWidget::cancelTapped, this, [this]() { planning_.selectDeliveryRoute(nullptr); });
    connect(pos_, &PlanDeliverySectionWidget::addTapped, this, &PlanDeliveryPage::openPosPicker);
    connect(pos_, &PlanDeliverySectionWidget::cancelTapped, this, [this]() { planning_.selectDeliveryPos(nullptr); });
    connect(addItems_, &QPushButton::clicked, this, &PlanDeliveryPage::addItems);

    QPointer<PlanDeliveryPage> self(this);
    planning_.plannedDelivery().listen(this, [self](const std::shared_ptr<PlannedDelivery>&) {
        if (self)
            self->refresh();
    });
    planning_.plannedDeliveryErrors().listen(this, [self](const DeliveryErrorList&) {
        if (self)
            self->refresh();
    });
    // Fills the sections at once, without relying on a stream to deliver its present value on
    // listen.
    refresh();
}

PlanDeliveryPage::~PlanDeliveryPage() = default;

void PlanDeliveryPage::refresh()
{
    const auto planned = planning_.plannedDelivery().valueOr(nullptr);
    // With no planned delivery the whole form is hidden, and the sections keep their old texts
    // unseen.
    content_->setVisible(planned != nullptr);
    if (!planned)
        return;
    const auto errors = planning_.plannedDeliveryErrors().valueOr({});

    if (planned->date.isValid())
        date_->showValue(datetext::formatMmmDdCoYyyy(planned->date));
    else
        date_->showValue(std::nullopt);
    date_->showError(hasDeliveryError(errors, DeliveryErrors::noDate));

    // A route without a driver name gives an empty subtitle, which the section hides.
    if (planned->route)
        route_->showValue(planned->route->code, planned->route->driverName.value_or(QString()));
    else
        route_->showValue(std::nullopt);
    route_->showError(hasDeliveryError(errors, DeliveryErrors::noRoute));

    // The point of sale stays chosen while the route is removed; only its section hides.
    pos_->setVisible(planned->route != nullptr);
    // The code stands in for an empty title; a point of sale without a customer gets no subtitle.
    if (planned->pos) {
        const auto& pos = *planned->pos;
        pos_->showValue(pos.title.isEmpty() ? pos.code : pos.title, pos.customer ? qs(pos.customer->title()) : QString());
    } else {
        pos_->showValue(std::nullopt);
    }
    // While there is no route, this error is hidden along with its section.
    pos_->showError(hasDeliveryError(errors, DeliveryErrors::noPos));
    // A stream may trigger refresh during a lookup, and the card must stay disabled then.
    addItems_->setEnabled(!lookingUp_);
}

void PlanDeliveryPage::openDatePicker()
{
    Navigator* nav = Navigator::of(this);
    if (!nav)
        return;
    const QDateTime today = dates::today();
    DatePickerInputs inputs;
    inputs.initialStart = today;
    // An invoice can be dated from 365 days back up to today, a scheduled delivery up to 365 days
    // ahead.
    inputs.earliestDate = today.addDays(-365);
    inputs.latestDate = plandelivery::lastPlannableDay(today, isScheduleDelivery_);
    inputs.mode = DatePickerMode::single_date;
    inputs.standalone = true;
    QPointer<PlanDeliveryPage> self(this);
    QPointer<Navigator> navigator(nav);
    // Closes the picker whatever the result; a missing or empty result leaves the planned date as
    // it was.
    inputs.onClose = [self, navigator](const PickerPageResult& result) {
        if (navigator)
            navigator->pop();
        if (self && result && !result->empty())
            self->planning_.selectDeliveryDate(result->front());
    };
    nav->push(new DatePicker(std::move(inputs)));
}

void PlanDeliveryPage::openRoutePicker()
{
    Navigator* nav = Navigator::of(this);
    if (!nav)
        return;
    // The callback checks the page and the navigator separately, so it still closes the picker
    // when the page is gone.
    QPointer<PlanDeliveryPage> self(this);
    QPointer<Navigator> navigator(nav);
    nav->push(RoutesPicker::single(
        [self, navigator](const std::shared_ptr<UIRoute>& route) {
            if (self)
                self->planning_.selectDeliveryRoute(route);
            if (navigator)
                navigator->pop();
        },
        true));
}

void PlanDeliveryPage::openPosPicker()
{
    Navigator* nav = Navigator::of(this);
    if (!nav)
        return;
    QPointer<PlanDeliveryPage> self(this);
    QPointer<Navigator> navigator(nav);
    // The picker is not told the chosen route; it gets only the delivery type and the back button.
    PosPickerOptions options;
    options.posType = PosType::delivery;
    options.backButton = true;
    nav->push(new PosPicker(
        [self, navigator](const UIPosPtr& pos) {
            if (self)
                self->planning_.selectDeliveryPos(pos);
            if (navigator)
                navigator->pop();
        },
        options));
}

// Validation runs only when no lookup is under way, as the test stops at lookingUp_. The card is
// disabled meanwhile too, but the flag also covers direct calls to this public method.
void PlanDeliveryPage::addItems()
{
    // One lookup at a time: each finished lookup opens a page.
    if (lookingUp_ || !planning_.validatePlannedDeliveryPickOrderInfo())
        return;
    lookingUp_ = true;
    addItems_->setEnabled(false);
    QPointer<PlanDeliveryPage> self(this);
    planning_.hasDeliveryOrderData().then(
        [self](DeliveryPickOrderState state) {
            if (!self)
                return;
            // Cleared before a page is opened, so "Add Items" works again after coming back.
            self->lookingUp_ = false;
            self->addItems_->setEnabled(true);
            Navigator* nav = Navigator::of(self);
            if (!nav)
                return;
            switch (plandelivery::addItemsStepOf(state)) {
            // Both steps lead to the selector page; its last argument is true only for
            // alreadyHasVisit.
            case plandelivery::AddItemsStep::sourceChoice:
            case plandelivery::AddItemsStep::sourceChoiceWithPrompt:
                nav->push(new PlanDeliverySelectorPage(self->visits_, self->onSave_, self->isScheduleDelivery_,
                                                       state == DeliveryPickOrderState::alreadyHasVisit));
                break;
            case plandelivery::AddItemsStep::items:
                // An empty function set through openItems() opens nothing.
                if (const auto& open = plandelivery::openItems())
                    open(self, self->visits_, self->onSave_, self->isScheduleDelivery_, state);
                break;
            // An error answer ends here: no page opens, and the card is already enabled again.
            case plandelivery::AddItemsStep::nothing:
                break;
            }
        },
        [self](const rx::Error&) {
            if (!self)
                return;
            // A failed lookup must clear the flag too, or refresh would keep the card disabled and
            // addItems would return at once.
            self->lookingUp_ = false;
            self->addItems_->setEnabled(true);
        });
}

} // namespace olp
