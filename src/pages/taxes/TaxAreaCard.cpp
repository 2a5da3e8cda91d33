/*
 * Builds the card's five labels once and refills them through bind, so one card can show one area
 * after another. The texts for place, level and count come from the taxareacard functions; the
 * card itself only keeps the area and callback that a later tap needs. The bloc is not read here,
 * just handed on when a tap opens the details.
 */
#include "pages/taxes/TaxAreaCard.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "pages/taxes/TaxAreaCardRules.h"
#include "pages/taxes/TaxNavigation.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/ZizidCard.h"

namespace olp {

TaxAreaCard::TaxAreaCard(std::shared_ptr<TaxesBloc> bloc, QWidget* parent) : QWidget(parent), bloc_(std::move(bloc))
{
    setObjectName(QStringLiteral("taxAreaCard"));
    setCursor(Qt::PointingHandCursor);
    auto* content = new QWidget();
    auto* col = new QVBoxLayout(content);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(4);
    code_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(16, 600, Qt::black));
    description_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(14, 400, Qt::black));
    place_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(14, 400, QColor(ZizidTheme::kGrey)));
    col->addWidget(code_);
    col->addWidget(description_);
    col->addWidget(place_);
    col->addSpacing(8);
    col->addStretch(1);
    auto* row = new QHBoxLayout();
    level_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(13, 500, QColor(ZizidTheme::kBrand)));
    level_->setObjectName(QStringLiteral("taxAreaLevel"));
    level_->setStyleSheet(ZizidTheme::themed(QStringLiteral("#taxAreaLevel { border: 1px solid $brand; border-radius: 4px; padding: 2px 6px; color: $brand; }")));
    row->addWidget(level_);
    row->addStretch();
    count_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(14, 500, Qt::black));
    count_->setObjectName(QStringLiteral("taxAreaPosCount"));
    row->addWidget(count_);
    col->addLayout(row);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(new ZizidCard(content, true));
}

// Each bind replaces the callback too, so binding without one returns the card to opening the
// details. A null area clears what a tap would act on but leaves the former texts standing.
void TaxAreaCard::bind(const UITaxAreaPtr& area, std::optional<int> posCount, OnTap onTap)
{
    area_ = area;
    onTap_ = std::move(onTap);
    if (!area)
        return;
    code_->setText(area->code);
    description_->setText(area->description);
    place_->setText(taxareacard::locationTitle(*area));
    level_->setText(taxareacard::levelLabel(*area));
    // No count hides the label, while a count of 0 is shown as "0 POS".
    count_->setVisible(posCount.has_value());
    count_->setText(posCount ? taxareacard::posCountText(*posCount) : QString());
}

// Joins the label texts with "|". isVisibleTo asks whether the count would show if the card did,
// so the result is also right before the card is on screen.
QString TaxAreaCard::texts() const
{
    QStringList out{code_->text(), description_->text(), place_->text(), level_->text()};
    if (count_->isVisibleTo(this))
        out << count_->text();
    return out.join(QLatin1Char('|'));
}

void TaxAreaCard::mouseReleaseEvent(QMouseEvent* event)
{
    // A release counts as a tap only inside the card, so pressing and then dragging off cancels
    // it.
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()) || !area_)
        return;
    if (onTap_) {
        onTap_(area_);
        return;
    }
    openTaxAreaDetails(this, bloc_, area_);
}

} // namespace olp
