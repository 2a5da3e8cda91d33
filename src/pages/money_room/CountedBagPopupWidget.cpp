/*
 * Shows counter reports one at a time, with a state object deciding which are taken and a single
 * timer moving it from phase to phase. A taken report plays the sound and fills the labels; only
 * one that finds the popup hidden also shows it and starts the timer chain.
 */
#include "pages/money_room/CountedBagPopupWidget.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "pages/money_room/CoinSound.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/UiTimers.h"

namespace olp {

using moneyroompages::CountedBagPopupState;

namespace {

QLabel* tile(const QString& glyph)
{
    auto* l = ZizidTheme::label(glyph, ZizidTheme::bodyText(24, 600, Qt::black));
    l->setFixedSize(50, 50);
    l->setAlignment(Qt::AlignCenter);
    l->setStyleSheet(QStringLiteral("background: #e0e0e0; border-radius: 25px;"));
    return l;
}

} // namespace

CountedBagPopupWidget::CountedBagPopupWidget(QWidget* parent) : QWidget(parent), timer_(makeUiTimer())
{
    setObjectName(QStringLiteral("countedBagPopup"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#countedBagPopup { background: black; border-radius: 12px; }"));
    setFixedSize(kSide, kSide);
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(20, 16, 20, 16);
    auto* title = ZizidTheme::label(QStringLiteral("Counted Bag"), ZizidTheme::bodyText(28, 600, Qt::white));
    title->setAlignment(Qt::AlignCenter);
    col->addWidget(title);
    auto* grid = new QGridLayout();
    grid->setHorizontalSpacing(12);
    const auto style = ZizidTheme::bodyText(28, 600, Qt::white);
    bag_ = ZizidTheme::label(QString(), style);
    bills_ = ZizidTheme::label(QString(), style);
    coins_ = ZizidTheme::label(QString(), style);
    grid->addWidget(tile(QStringLiteral("#")), 0, 0);
    grid->addWidget(bag_, 0, 1);
    grid->addWidget(tile(QStringLiteral("$")), 1, 0);
    grid->addWidget(bills_, 1, 1);
    grid->addWidget(tile(QStringLiteral("¢")), 2, 0);
    grid->addWidget(coins_, 2, 1);
    col->addLayout(grid);
    hide();
}

CountedBagPopupWidget::~CountedBagPopupWidget()
{
    // The timer's callbacks capture this, so none may run once the popup is being destroyed.
    timer_->stop();
}

void CountedBagPopupWidget::offer(const moneyroom::ReportPtr& report)
{
    if (!report)
        return;
    // Read before offer(), which may change the phase; the old phase tells a fresh showing from a
    // replacement.
    const auto before = state_.phase();
    if (!state_.offer(report))
        return;
    coinsound::play();
    showContent();
    // The running timer is left alone, so a report taken 2 s into the 3 s hold is seen for the
    // remaining 1 s.
    if (before != CountedBagPopupState::Phase::hidden)
        return; // held: the content changes, the hold goes on
    show();
    raise();
    // No layout holds the popup, so it is centred by hand each time it is shown.
    if (parentWidget())
        move((parentWidget()->width() - width()) / 2, (parentWidget()->height() - height()) / 2);
    // Each callback starts the same timer for the next phase: 300 ms to shown, 3 s of hold, then
    // 300 ms more. The widget is hidden as soon as the hold ends, but the state turns hidden only
    // after the last wait.
    timer_->start(CountedBagPopupState::kAnimationMs, false, [this]() {
        state_.shown();
        timer_->start(CountedBagPopupState::kHoldMs, false, [this]() {
            state_.holdEnded();
            hide();
            timer_->start(CountedBagPopupState::kAnimationMs, false, [this]() { state_.hidden(); });
        });
    });
}

void CountedBagPopupWidget::showContent()
{
    const auto& r = state_.report();
    if (!r)
        return;
    // A missing and an empty bag number both show "-".
    bag_->setText(r->bagNumber && !r->bagNumber->isEmpty() ? *r->bagNumber : QStringLiteral("-"));
    bills_->setText(moneyroompages::popupAmount(r->bills));
    coins_->setText(moneyroompages::popupAmount(r->coins));
}

QStringList CountedBagPopupWidget::texts() const
{
    return {bag_->text(), bills_->text(), coins_->text()};
}

} // namespace olp
