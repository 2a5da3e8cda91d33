#include "pages/visits/PlanDeliveryPage.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "blocs/VisitsBloc.h"
#include "models/ProtoStrings.h"
#include "models/UIPos.h"
#include "models/UIRoute.h"
#include "models/UIVisit.h"
#include "pages/visits/PlanDeliveryItemsPage.h"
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

namespace {

const QString kPlanDeliveryGreyCard = QStringLiteral(
    "QPushButton { background: #EEEEEE; border: none; border-radius: 8px; padding: 14px; font-size: 16px; font-weight: 600;"
    " color: #424242; } QPushButton:disabled { color: #9E9E9E; }");

QPushButton* planDeliveryGreyCard(const QString& text, QWidget* parent)
{
    auto* card = new QPushButton(text, parent);
    card->setCursor(Qt::PointingHandCursor);
    card->setStyleSheet(kPlanDeliveryGreyCard);
    return card;
}

} // namespace

namespace plandelivery {

OpenItems& openItems()
{
    static OpenItems open = [](QWidget* from, VisitsBloc& visits, std::function<void()> onSave, bool isScheduleDelivery,
                               std::optional<DeliveryPickOrderState> pickOrderState) {
        if (Navigator* nav = Navigator::of(from))
            nav->push(new PlanDeliveryItemsPage(visits, std::move(onSave), isScheduleDelivery, pickOrderState));
    };
    return open;
}

AddItemsStep addItemsStepOf(DeliveryPickOrderState state)
{
    switch (state) {
    case DeliveryPickOrderState::notExist:
        return AddItemsStep::sourceChoice;
    case DeliveryPickOrderState::alreadyHasVisit:
        return AddItemsStep::sourceChoiceWithPrompt;
    case DeliveryPickOrderState::withNextOrder:
    case DeliveryPickOrderState::withoutVisitYet:
        return AddItemsStep::items;
    case DeliveryPickOrderState::error:
        break;
    }
    return AddItemsStep::nothing;
}

QDateTime lastPlannableDay(const QDateTime& today, bool isScheduleDelivery)
{
    return isScheduleDelivery ? today.addDays(365) : today;
}

void openPlanDelivery(QWidget* from, bool isScheduleDelivery, VisitsBloc& visits)
{
    visits.plannedDeliveryErrors.add({});
    auto planned = std::make_shared<PlannedDelivery>();
    planned->createInvoice = !isScheduleDelivery;
    visits.plannedDelivery.add(planned);

    auto handle = std::make_shared<EditDialogHandle>();
    VisitsBloc* bloc = &visits;
    QPointer<QWidget> opener(from);
    auto onSave = [handle, bloc, opener, isScheduleDelivery]() {
        if (!bloc->validatePlannedDelivery())
            return;
        bloc->upsertPlannedDelivery().then([handle, opener, isScheduleDelivery](bool saved) {
            if (!saved)
                return;
            handle->close();
            if (!opener)
                return;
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
// PlanDeliverySection
// ---------------------------------------------------------------------------------------

PlanDeliverySection::PlanDeliverySection(const QString& label, const QString& errorText, QWidget* parent) : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    auto* heading = new QLabel(label, this);
    ZizidTheme::textStyle(16, QColor(Qt::black), 600).applyTo(heading);
    column->addWidget(heading);

    add_ = planDeliveryGreyCard(QStringLiteral("+  Add"), this);
    connect(add_, &QPushButton::clicked, this, &PlanDeliverySection::addTapped);
    column->addWidget(add_);

    value_ = new QFrame(this);
    value_->setObjectName(QStringLiteral("planDeliveryValue"));
    value_->setStyleSheet(QStringLiteral("#planDeliveryValue { background: white; border: 1px solid #E0E0E0; border-radius: 8px; }"));
    auto* row = new QHBoxLayout(value_);
    row->setContentsMargins(14, 10, 8, 10);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    title_ = new QLabel(value_);
    title_->setWordWrap(true);
    ZizidTheme::textStyle(16, QColor(Qt::black), 700).applyTo(title_);
    texts->addWidget(title_);
    subtitle_ = new ShrinkToFitLabel(QString(), ZizidTheme::textStyle(14, QColor(0xFF616161), 400), 2, value_);
    subtitle_->setMinimumFontSize(12);
    texts->addWidget(subtitle_);
    row->addLayout(texts, 1);
    cancel_ = new QToolButton(value_);
    cancel_->setAutoRaise(true);
    cancel_->setIcon(icons::icon(QStringLiteral("cancel"), QColor(Qt::red)));
    cancel_->setIconSize(QSize(24, 24));
    cancel_->setCursor(Qt::PointingHandCursor);
    connect(cancel_, &QToolButton::clicked, this, &PlanDeliverySection::cancelTapped);
    row->addWidget(cancel_, 0, Qt::AlignVCenter);
    column->addWidget(value_);

    error_ = new QLabel(errorText, this);
    ZizidTheme::textStyle(14, QColor(Qt::red), 400).applyTo(error_);
    column->addWidget(error_);
    showValue(std::nullopt);
    showError(false);
}

void PlanDeliverySection::showValue(const std::optional<QString>& title, const QString& subtitle)
{
    add_->setVisible(!title);
    value_->setVisible(title.has_value());
    title_->setText(title.value_or(QString()));
    subtitle_->setText(subtitle);
    subtitle_->setVisible(!subtitle.isEmpty());
}

void PlanDeliverySection::showError(bool shown)
{
    error_->setVisible(shown);
}

QString PlanDeliverySection::valueTitle() const
{
    return value_->isVisibleTo(this) ? title_->text() : QString();
}

QString PlanDeliverySection::valueSubtitle() const
{
    return value_->isVisibleTo(this) ? subtitle_->text() : QString();
}

// ---------------------------------------------------------------------------------------
// PlanDeliveryPage
// ---------------------------------------------------------------------------------------

PlanDeliveryPage::PlanDeliveryPage(VisitsBloc& visits, std::function<void()> onSave, bool isScheduleDelivery, QWidget* parent)
    : QWidget(parent), visits_(visits), onSave_(std::move(onSave)), isScheduleDelivery_(isScheduleDelivery)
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
    content_->setStyleSheet(QStringLiteral("#planDeliveryContent { background: white; }"));
    auto* column = new QVBoxLayout(content_);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(16);
    // The error texts keep their trailing space.
    date_ = new PlanDeliverySection(QStringLiteral("Date:"), QStringLiteral("Pick Date "), content_);
    route_ = new PlanDeliverySection(QStringLiteral("Route:"), QStringLiteral("Pick Route "), content_);
    pos_ = new PlanDeliverySection(QStringLiteral("POS:"), QStringLiteral("Pick POS "), content_);
    addItems_ = planDeliveryGreyCard(QStringLiteral("+  Add Items"), content_);
    addItems_->setObjectName(QStringLiteral("addItemsCard"));
    column->addWidget(date_);
    column->addWidget(route_);
    column->addWidget(pos_);
    column->addWidget(addItems_);
    column->addStretch(1);
    scroll->setWidget(content_);

    connect(date_, &PlanDeliverySection::addTapped, this, &PlanDeliveryPage::openDatePicker);
    connect(date_, &PlanDeliverySection::cancelTapped, this, [this]() { visits_.selectDeliveryDate(QDateTime()); });
    connect(route_, &PlanDeliverySection::addTapped, this, &PlanDeliveryPage::openRoutePicker);
    connect(route_, &PlanDeliverySection::cancelTapped, this, [this]() { visits_.selectDeliveryRoute(nullptr); });
    connect(pos_, &PlanDeliverySection::addTapped, this, &PlanDeliveryPage::openPosPicker);
    connect(pos_, &PlanDeliverySection::cancelTapped, this, [this]() { visits_.selectDeliveryPos(nullptr); });
    connect(addItems_, &QPushButton::clicked, this, &PlanDeliveryPage::addItems);

    QPointer<PlanDeliveryPage> self(this);
    subscriptions_ += visits_.plannedDelivery.listen([self](const std::shared_ptr<PlannedDelivery>&) {
        if (self)
            self->refresh();
    });
    subscriptions_ += visits_.plannedDeliveryErrors.listen([self](const DeliveryErrorList&) {
        if (self)
            self->refresh();
    });
    refresh();
}

PlanDeliveryPage::~PlanDeliveryPage() = default;

void PlanDeliveryPage::refresh()
{
    const auto planned = visits_.plannedDelivery.valueOr(nullptr);
    content_->setVisible(planned != nullptr);
    if (!planned)
        return;
    const auto errors = visits_.plannedDeliveryErrors.valueOr({});

    if (planned->date.isValid())
        date_->showValue(datetext::formatMmmDdCoYyyy(planned->date));
    else
        date_->showValue(std::nullopt);
    date_->showError(hasDeliveryError(errors, DeliveryErrors::noDate));

    if (planned->route)
        route_->showValue(planned->route->code, planned->route->driverName.value_or(QString()));
    else
        route_->showValue(std::nullopt);
    route_->showError(hasDeliveryError(errors, DeliveryErrors::noRoute));

    // The point of sale stays chosen while the route is removed; only its section hides.
    pos_->setVisible(planned->route != nullptr);
    if (planned->pos) {
        const auto& pos = *planned->pos;
        pos_->showValue(pos.title.isEmpty() ? pos.code : pos.title, pos.customer ? qs(pos.customer->title()) : QString());
    } else {
        pos_->showValue(std::nullopt);
    }
    pos_->showError(hasDeliveryError(errors, DeliveryErrors::noPos));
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
    inputs.earliestDate = today.addDays(-365);
    inputs.latestDate = plandelivery::lastPlannableDay(today, isScheduleDelivery_);
    inputs.mode = DatePickerMode::single_date;
    inputs.standalone = true;
    QPointer<PlanDeliveryPage> self(this);
    QPointer<Navigator> navigator(nav);
    inputs.onClose = [self, navigator](const PickerPageResult& result) {
        if (navigator)
            navigator->pop();
        if (self && result && !result->empty())
            self->visits_.selectDeliveryDate(result->front());
    };
    nav->push(new DatePicker(std::move(inputs)));
}

void PlanDeliveryPage::openRoutePicker()
{
    Navigator* nav = Navigator::of(this);
    if (!nav)
        return;
    QPointer<PlanDeliveryPage> self(this);
    QPointer<Navigator> navigator(nav);
    nav->push(RoutesPicker::single(
        [self, navigator](const std::shared_ptr<UIRoute>& route) {
            if (self)
                self->visits_.selectDeliveryRoute(route);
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
    PosPickerOptions options;
    options.posType = PosType::delivery;
    options.backButton = true;
    nav->push(new PosPicker(
        [self, navigator](const UIPosPtr& pos) {
            if (self)
                self->visits_.selectDeliveryPos(pos);
            if (navigator)
                navigator->pop();
        },
        options));
}

void PlanDeliveryPage::addItems()
{
    // One lookup at a time: each finished lookup opens a page.
    if (lookingUp_ || !visits_.validatePlannedDeliveryPickOrderInfo())
        return;
    lookingUp_ = true;
    addItems_->setEnabled(false);
    QPointer<PlanDeliveryPage> self(this);
    visits_.hasDeliveryOrderData().then(
        [self](DeliveryPickOrderState state) {
            if (!self)
                return;
            self->lookingUp_ = false;
            self->addItems_->setEnabled(true);
            Navigator* nav = Navigator::of(self);
            if (!nav)
                return;
            switch (plandelivery::addItemsStepOf(state)) {
            case plandelivery::AddItemsStep::sourceChoice:
            case plandelivery::AddItemsStep::sourceChoiceWithPrompt:
                nav->push(new PlanDeliverySelectorPage(self->visits_, self->onSave_, self->isScheduleDelivery_,
                                                       state == DeliveryPickOrderState::alreadyHasVisit));
                break;
            case plandelivery::AddItemsStep::items:
                if (const auto& open = plandelivery::openItems())
                    open(self, self->visits_, self->onSave_, self->isScheduleDelivery_, state);
                break;
            case plandelivery::AddItemsStep::nothing:
                break;
            }
        },
        [self](const rx::Error&) {
            if (!self)
                return;
            self->lookingUp_ = false;
            self->addItems_->setEnabled(true);
        });
}

// ---------------------------------------------------------------------------------------
// PlanDeliverySelectorPage
// ---------------------------------------------------------------------------------------

PlanDeliverySelectorPage::PlanDeliverySelectorPage(VisitsBloc& visits, std::function<void()> onSave, bool isScheduleDelivery,
                                                   bool showPickOrderPrompt, QWidget* parent)
    : QWidget(parent), visits_(visits), onSave_(std::move(onSave)), isScheduleDelivery_(isScheduleDelivery)
{
    setObjectName(QStringLiteral("planDeliverySelector"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#planDeliverySelector { background: #F5F5F5; border-radius: 12px; }"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 12, 16, 16);
    column->setSpacing(16);
    back_ = new QPushButton(this);
    back_->setFlat(true);
    back_->setIcon(icons::icon(QStringLiteral("arrow_back")));
    back_->setIconSize(QSize(24, 24));
    back_->setFixedSize(40, 40);
    column->addWidget(back_, 0, Qt::AlignLeft);
    connect(back_, &QPushButton::clicked, this, [this]() {
        if (Navigator* nav = Navigator::of(this))
            nav->pop();
    });
    prompt_ = new QLabel(QStringLiteral("Pick Order already has Visit. Create new Pick Order"), this);
    prompt_->setWordWrap(true);
    ZizidTheme::textStyle(16, QColor(Qt::black), 700).applyTo(prompt_);
    prompt_->setVisible(showPickOrderPrompt);
    column->addWidget(prompt_);
    lastOrder_ = planDeliveryGreyCard(QStringLiteral("Last Order"), this);
    standingOrder_ = planDeliveryGreyCard(QStringLiteral("Standing Order"), this);
    blank_ = planDeliveryGreyCard(QStringLiteral("Blank"), this);
    for (auto* card : {lastOrder_, standingOrder_, blank_})
        card->setStyleSheet(QString(kPlanDeliveryGreyCard).replace(QStringLiteral("#EEEEEE"), QStringLiteral("white")));
    column->addWidget(lastOrder_);
    column->addWidget(standingOrder_);
    column->addWidget(blank_);
    column->addStretch(1);

    connect(lastOrder_, &QPushButton::clicked, this, [this]() {
        if (!busy_)
            load(visits_.loadLastOrder());
    });
    connect(standingOrder_, &QPushButton::clicked, this, [this]() {
        if (!busy_)
            load(visits_.loadStandingOrder());
    });
    connect(blank_, &QPushButton::clicked, this, [this]() {
        if (busy_)
            return;
        visits_.setPlanDeliveryMode(PlanDeliveryMode::create);
        openItems();
    });

    QPointer<PlanDeliverySelectorPage> self(this);
    subscriptions_ += visits_.plannedDelivery.listen([self](const std::shared_ptr<PlannedDelivery>& planned) {
        if (self)
            self->lastOrder_->setVisible(planned && planned->pos && planned->pos->lastVisitId.has_value());
    });
    const auto planned = visits_.plannedDelivery.valueOr(nullptr);
    lastOrder_->setVisible(planned && planned->pos && planned->pos->lastVisitId.has_value());
}

PlanDeliverySelectorPage::~PlanDeliverySelectorPage() = default;

void PlanDeliverySelectorPage::setBusy(bool busy)
{
    busy_ = busy;
    lastOrder_->setEnabled(!busy);
    standingOrder_->setEnabled(!busy);
    blank_->setEnabled(!busy);
}

void PlanDeliverySelectorPage::load(rx::Future<rx::Unit> loading)
{
    setBusy(true);
    QPointer<PlanDeliverySelectorPage> self(this);
    // The lines page opens whether or not the load found anything.
    auto finished = [self]() {
        if (!self)
            return;
        self->setBusy(false);
        self->openItems();
    };
    loading.then([finished](const rx::Unit&) { finished(); }, [finished](const rx::Error&) { finished(); });
}

void PlanDeliverySelectorPage::openItems()
{
    if (const auto& open = plandelivery::openItems())
        open(this, visits_, onSave_, isScheduleDelivery_, std::nullopt);
}

} // namespace olp
