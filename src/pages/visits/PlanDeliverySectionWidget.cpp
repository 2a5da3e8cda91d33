/*
 * Builds a labelled form section that shows either an add button or a card with the chosen value,
 * and below it an error line. It does not change the choice itself: taps go out as addTapped and
 * cancelTapped, and the owner answers through showValue and showError. Value and error are
 * independent, so both can be visible at once.
 */
#include "pages/visits/PlanDeliverySectionWidget.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/Icons.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/ShrinkToFitLabel.h"

namespace olp {

QPushButton* planDeliveryCardButton(const QString& text, QWidget* parent, const QString& background)
{
    auto* card = new QPushButton(text, parent);
    card->setCursor(Qt::PointingHandCursor);
    // The background is filled in before themed runs, so it may itself be a theme colour name
    // written with a dollar sign.
    card->setStyleSheet(ZizidTheme::themed(
        QStringLiteral("QPushButton { background: %1; border: none; border-radius: 8px; padding: 14px; font-size: 16px; font-weight: 600;"
                       " color: $grey800; } QPushButton:disabled { color: $grey; }")
            .arg(background)));
    return card;
}

PlanDeliverySectionWidget::PlanDeliverySectionWidget(const QString& label, const QString& errorText, QWidget* parent) : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    auto* heading = new QLabel(label, this);
    ZizidTheme::textStyle(16, QColor(Qt::black), 600).applyTo(heading);
    column->addWidget(heading);

    add_ = planDeliveryCardButton(QStringLiteral("+  Add"), this);
    connect(add_, &QPushButton::clicked, this, &PlanDeliverySectionWidget::addTapped);
    column->addWidget(add_);

    value_ = new QFrame(this);
    value_->setObjectName(QStringLiteral("planDeliveryValue"));
    // Selected by id because QLabel is a QFrame too: a rule for QFrame would also put the border
    // around the texts inside.
    value_->setStyleSheet(ZizidTheme::themed(
        QStringLiteral("#planDeliveryValue { background: white; border: 1px solid $grey300; border-radius: 8px; }")));
    auto* row = new QHBoxLayout(value_);
    row->setContentsMargins(14, 10, 8, 10);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    title_ = new QLabel(value_);
    title_->setWordWrap(true);
    ZizidTheme::textStyle(16, QColor(Qt::black), 700).applyTo(title_);
    texts->addWidget(title_);
    subtitle_ = new ShrinkToFitLabel(QString(), ZizidTheme::textStyle(14, QColor(ZizidTheme::kGrey700), 400), 2, value_);
    subtitle_->setMinimumFontSize(12);
    texts->addWidget(subtitle_);
    // The stretch gives the texts the spare width and keeps the cancel button at the right edge.
    row->addLayout(texts, 1);
    cancel_ = new QToolButton(value_);
    cancel_->setAutoRaise(true);
    cancel_->setIcon(icons::icon(QStringLiteral("cancel"), QColor(Qt::red)));
    cancel_->setIconSize(QSize(24, 24));
    cancel_->setCursor(Qt::PointingHandCursor);
    connect(cancel_, &QToolButton::clicked, this, &PlanDeliverySectionWidget::cancelTapped);
    row->addWidget(cancel_, 0, Qt::AlignVCenter);
    column->addWidget(value_);

    error_ = new QLabel(errorText, this);
    ZizidTheme::textStyle(14, QColor(Qt::red), 400).applyTo(error_);
    column->addWidget(error_);
    // Starts out empty; otherwise button, card and error would all show.
    showValue(std::nullopt);
    showError(false);
}

void PlanDeliverySectionWidget::showValue(const std::optional<QString>& title, const QString& subtitle)
{
    // Presence decides, not content: an empty string still shows the card, with a blank title, and
    // only nullopt brings the add button back.
    add_->setVisible(!title);
    value_->setVisible(title.has_value());
    title_->setText(title.value_or(QString()));
    subtitle_->setText(subtitle);
    subtitle_->setVisible(!subtitle.isEmpty());
}

void PlanDeliverySectionWidget::showError(bool shown)
{
    error_->setVisible(shown);
}

QString PlanDeliverySectionWidget::valueTitle() const
{
    // isVisibleTo ignores whether the section itself is on screen, so the value can be read while
    // the section or its page is hidden.
    return value_->isVisibleTo(this) ? title_->text() : QString();
}

QString PlanDeliverySectionWidget::valueSubtitle() const
{
    return value_->isVisibleTo(this) ? subtitle_->text() : QString();
}

} // namespace olp
