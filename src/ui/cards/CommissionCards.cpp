/*
 * Builds two kinds of tappable record card. The rule card starts empty and gets its record through
 * bind, which can be called again to show another one, while the line card takes its record in the
 * constructor and fills three grid rows from it. Both keep the record so that a tap can hand it
 * on, and both ignore taps while there is no record or no callback.
 */
#include "ui/cards/CommissionCards.h"

#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/ZizidCard.h"

namespace olp {

CommissionSubsidyCard::CommissionSubsidyCard(OnTap onTap, QWidget* parent) : QWidget(parent), onTap_(std::move(onTap))
{
    setObjectName(QStringLiteral("commissionSubsidyCard"));
    setCursor(Qt::PointingHandCursor);
    auto* content = new QWidget();
    auto* col = new QVBoxLayout(content);
    col->setContentsMargins(0, 0, 0, 0);
    name_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(16, 600, Qt::black));
    name_->setWordWrap(true);
    count_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(14, 400, QColor(ZizidTheme::kGrey)));
    count_->setVisible(false);
    col->addWidget(name_);
    col->addStretch(1);
    col->addWidget(count_);
    ZizidCardStyle style;
    style.borderRadius = CornerRadii::all(4);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(new ZizidCard(content, style));
}

void CommissionSubsidyCard::bind(std::shared_ptr<UICommissionSubsidy> rule, std::optional<int> posCount)
{
    // The old record is replaced first, so the texts below and any later tap refer to the same
    // rule. A null rule clears the name and turns taps off.
    rule_ = std::move(rule);
    name_->setText(rule_ ? rule_->name : QString());
    // A count of 0 is still a count and shows "0 POS"; only an absent one hides the label.
    count_->setVisible(posCount.has_value());
    count_->setText(posCount ? QString::number(*posCount) + QStringLiteral(" POS") : QString());
}

QString CommissionSubsidyCard::nameText() const
{
    return name_->text();
}

QString CommissionSubsidyCard::countText() const
{
    // Asks whether the label was explicitly hidden, not whether it is visible on screen, so the
    // answer is also right before the card's window is shown.
    return count_->isHidden() ? QString() : count_->text();
}

void CommissionSubsidyCard::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    // A release outside the card's bounds counts as a cancelled tap.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onTap_ && rule_) {
        auto onTap = onTap_; // the tap may replace this card
        onTap(rule_);
    }
}

namespace {

QLabel* addCommissionCardLine(QGridLayout* grid, int row, const QString& caption, const QString& value, double valueSize)
{
    // The grid must already be installed on a widget, because that widget becomes the parent of
    // both labels.
    auto* parent = grid->parentWidget();
    grid->addWidget(ZizidTheme::label(caption, ZizidTheme::bodyText(14, 400, QColor(ZizidTheme::kGrey700)), parent), row, 0,
                    Qt::AlignLeft | Qt::AlignVCenter);
    auto* shown = ZizidTheme::label(value, ZizidTheme::bodyText(valueSize, 600, Qt::black), parent);
    shown->setMinimumWidth(0);
    grid->addWidget(shown, row, 1, Qt::AlignVCenter);
    return shown;
}

} // namespace

CommissionSubsidyItemCard::CommissionSubsidyItemCard(UICommissionSubsidyItemPtr item, const QString& rateText, OnTap onTap, QWidget* parent)
    : PickerCard(parent), item_(std::move(item))
{
    setObjectName(QStringLiteral("commissionSubsidyItemCard"));
    auto* content = new QWidget(this);
    auto* grid = new QGridLayout(content);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);
    // The value column takes all the spare width, so the captions stay as narrow as their text.
    grid->setColumnStretch(1, 1);
    // Both the item and its sale type may be missing; either case leaves the row in place with an
    // empty value.
    const QString sale = item_ && item_->saleType ? saleTypeText(*item_->saleType) : QString();
    const QString rateType = item_ ? rateTypeSearchText(item_->rateType) : QString();
    rate_ = addCommissionCardLine(grid, 0, QStringLiteral("Rate: "), rateText, 18);
    saleType_ = addCommissionCardLine(grid, 1, QStringLiteral("Sale type: "), sale, 14);
    rateType_ = addCommissionCardLine(grid, 2, QStringLiteral("Rate type: "), rateType, 14);
    setChild(content);
    // The callback lives inside the connection rather than in a member; using the card as context
    // ends the connection with the card.
    connect(this, &PickerCard::tapped, this, [this, onTap = std::move(onTap)]() {
        if (onTap && item_)
            onTap(item_);
    });
}

QStringList CommissionSubsidyItemCard::shownValues() const
{
    return {rate_->text(), saleType_->text(), rateType_->text()};
}

} // namespace olp
