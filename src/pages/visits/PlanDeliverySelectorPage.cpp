/*
 * Offers the starting points for a planned delivery's lines and then opens the lines page. Two
 * cards wait for a load from the planning state first, while the blank card sets the create mode
 * and goes straight on. These paths meet in openItems(), which passes on the save callback and the
 * schedule flag unchanged. The planned delivery stream decides whether the last order card is
 * shown, and a busy flag keeps a second tap from starting another path during a load.
 */
#include "pages/visits/PlanDeliverySelectorPage.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "blocs/visits/VisitsBloc.h"
#include "models/UIPos.h"
#include "pages/visits/PlanDeliveryPage.h"
#include "pages/visits/PlanDeliverySectionWidget.h"
#include "ui/Icons.h"
#include "ui/Navigator.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

// Both references point into objects owned elsewhere, so the visits bloc must outlive the page.
PlanDeliverySelectorPage::PlanDeliverySelectorPage(VisitsBloc& visits, std::function<void()> onSave, bool isScheduleDelivery,
                                                   bool showPickOrderPrompt, QWidget* parent)
    : QWidget(parent), visits_(visits), planning_(visits.deliveryPlanning()), onSave_(std::move(onSave)), isScheduleDelivery_(isScheduleDelivery)
{
    setObjectName(QStringLiteral("planDeliverySelector"));
    // A plain QWidget subclass doesn't paint a style sheet background without this attribute.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(ZizidTheme::themed(QStringLiteral("#planDeliverySelector { background: $grey100; border-radius: 12px; }")));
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
        // Without a navigator above the page, the back tap does nothing.
        if (Navigator* nav = Navigator::of(this))
            nav->pop();
    });
    prompt_ = new QLabel(QStringLiteral("Pick Order already has Visit. Create new Pick Order"), this);
    prompt_->setWordWrap(true);
    ZizidTheme::textStyle(16, QColor(Qt::black), 700).applyTo(prompt_);
    prompt_->setVisible(showPickOrderPrompt);
    column->addWidget(prompt_);
    lastOrder_ = planDeliveryCardButton(QStringLiteral("Last Order"), this, QStringLiteral("white"));
    standingOrder_ = planDeliveryCardButton(QStringLiteral("Standing Order"), this, QStringLiteral("white"));
    blank_ = planDeliveryCardButton(QStringLiteral("Blank"), this, QStringLiteral("white"));
    column->addWidget(lastOrder_);
    column->addWidget(standingOrder_);
    column->addWidget(blank_);
    column->addStretch(1);

    connect(lastOrder_, &QPushButton::clicked, this, [this]() {
        if (!busy_)
            load(planning_.loadLastOrder());
    });
    connect(standingOrder_, &QPushButton::clicked, this, [this]() {
        if (!busy_)
            load(planning_.loadStandingOrder());
    });
    connect(blank_, &QPushButton::clicked, this, [this]() {
        if (busy_)
            return;
        // The mode is set before the lines page opens, so that page finds it in place.
        planning_.setPlanDeliveryMode(PlanDeliveryMode::create);
        openItems();
    });

    QPointer<PlanDeliverySelectorPage> self(this);
    planning_.plannedDelivery().listen(this, [self](const std::shared_ptr<PlannedDelivery>& planned) {
        if (self)
            self->lastOrder_->setVisible(planned && planned->pos && planned->pos->lastVisitId.has_value());
    });
    // The current value is also read once here, so the card is right even if the stream reports
    // nothing on listening. With no plan, no point of sale or no last visit id, the card stays
    // hidden.
    const auto planned = planning_.plannedDelivery().valueOr(nullptr);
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
    // Set before then(), so a load that has already settled can't clear the flag first and leave
    // the cards disabled.
    setBusy(true);
    QPointer<PlanDeliverySelectorPage> self(this);
    // The lines page opens whether or not the load found anything.
    auto finished = [self]() {
        if (!self)
            return;
        // The cards are enabled again before the lines page opens, so they work when the user
        // comes back.
        self->setBusy(false);
        self->openItems();
    };
    loading.then([finished](const rx::Unit&) { finished(); }, [finished](const rx::Error&) { finished(); });
}

void PlanDeliverySelectorPage::openItems()
{
    // When no opener is set, the tap ends here without an error.
    if (const auto& open = plandelivery::openItems())
        open(this, visits_, onSave_, isScheduleDelivery_, std::nullopt);
}

} // namespace olp
