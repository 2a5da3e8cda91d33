/*
 * Builds a family's card once, in the constructor, and reports left clicks on it through a
 * callback. The family's active flag picks the content: an active one gets the arrow, its tag
 * chips and a hand cursor, an archived one a centred notice. Nothing here refreshes the labels
 * later, so a changed family needs a new card.
 */
#include "pages/products/ProductFamilyCard.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "models/UIProductFamily.h"
#include "pages/products/ProductCardRules.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/FlowLayout.h"
#include "ui/widgets/ZizidCard.h"

namespace olp {

ProductFamilyCard::ProductFamilyCard(std::shared_ptr<UIProductFamily> family, OnTap onTap, bool lastRow, QWidget* parent)
    : QWidget(parent), family_(std::move(family)), onTap_(std::move(onTap)), lastRow_(lastRow)
{
    setObjectName(QStringLiteral("productFamilyCard"));
    auto* content = new QWidget();
    auto* col = new QVBoxLayout(content);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(2);
    auto* row = new QHBoxLayout();
    row->addWidget(ZizidTheme::label(family_->name, ZizidTheme::bodyText(16, 600, Qt::black)), 5, Qt::AlignTop);
    auto* round = ZizidTheme::label(productcard::roundAmountText(*family_), ZizidTheme::bodyText(14, 400, QColor(ZizidTheme::kGrey)));
    round->setContentsMargins(8, 0, 0, 0);
    row->addWidget(round, 2, Qt::AlignTop);
    // An archived family gets this cell too, without text, so the 5:2:1 split of the row stays the
    // same.
    row->addWidget(ZizidTheme::label(family_->active ? QStringLiteral("›") : QString(), ZizidTheme::bodyText(15, 400, QColor(ZizidTheme::kGrey))), 1,
                   Qt::AlignRight | Qt::AlignTop);
    col->addLayout(row);
    if (family_->active) {
        auto* chips = new QWidget();
        auto* flow = new FlowLayout(chips, 2);
        for (const auto& text : productcard::familyTagChips(*family_)) {
            auto* chip = ZizidTheme::label(text, ZizidTheme::bodyText(13, 400, Qt::black));
            chip->setStyleSheet(chip->styleSheet() + ZizidTheme::themed(QStringLiteral("background: $grey200; border-radius: 12px; padding: 4px;")));
            flow->addWidget(chip);
        }
        col->addWidget(chips, 1);
        setCursor(Qt::PointingHandCursor);
    } else {
        auto* archived = ZizidTheme::label(QStringLiteral("Archived"), ZizidTheme::bodyText(18, 400, QColor(ZizidTheme::kBrand)));
        archived->setAlignment(Qt::AlignCenter);
        col->addWidget(archived);
    }
    ZizidCardStyle style;
    style.margin = QMargins(0, 0, 0, 0);
    style.padding = QMargins(12, 8, 12, 4);
    style.borderRadius = lastRow_ ? CornerRadii{0, 0, 10, 10} : CornerRadii::all(0);
    auto* card = new ZizidCard(content, style);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(1, 0, 1, 1);
    outer->addWidget(card);
    // The height comes from the rules, not from the layout, so larger margins above would squeeze
    // the content instead of growing the card; the padding takes 8 + 4 of it and the outer margin
    // 1.
    setFixedHeight(productcard::familyCardHeight(*family_) + 16);
}

// Searches labels at any depth below the card; empty ones, such as the missing arrow of an
// archived family, are left out.
QStringList ProductFamilyCard::texts() const
{
    QStringList out;
    for (auto* l : findChildren<QLabel*>())
        if (!l->text().isEmpty())
            out << l->text();
    return out;
}

void ProductFamilyCard::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    // A press dragged off the card before the release is no tap. The position is in the card's own
    // coordinates, as rect() is.
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
        return;
    // An archived family does not react.
    if (family_->active && onTap_)
        onTap_(family_);
}

} // namespace olp
