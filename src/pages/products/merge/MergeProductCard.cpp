/*
 * Shows one merge group on a card that can be filled again with another group. The constructor
 * builds only the empty labels and the fixed caption, and setGroup() then stores the group and
 * refreshes each changing part. The text and colour getters compute from the stored group instead
 * of reading the labels, and setGroup() uses them for the display, so both agree. Each getter
 * copes with a missing group, which makes an unfilled or cleared card valid.
 */
#include "pages/products/merge/MergeProductCard.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "models/UIProduct.h"
#include "pages/products/ProductCardRules.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/NetworkImage.h"
#include "ui/widgets/ZizidCard.h"

namespace olp {

// The card has no group yet after this, so its texts stay blank and tap() does nothing until
// setGroup() is called.
MergeProductCard::MergeProductCard(std::function<void(const std::shared_ptr<UIMergeProduct>&)> onTap, QWidget* parent)
    : QWidget(parent), onTap_(std::move(onTap))
{
    setObjectName(QStringLiteral("mergeProductCard"));
    setCursor(Qt::PointingHandCursor);
    auto* inner = new QWidget();
    auto* column = new QVBoxLayout(inner);
    column->setContentsMargins(12, 12, 12, 12);
    auto* top = new QHBoxLayout();
    code_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(16, 600, Qt::black));
    top->addWidget(code_, 1);
    dot_ = new QWidget();
    dot_->setFixedSize(15, 15);
    top->addWidget(dot_);
    column->addLayout(top);
    title_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(17, 600, Qt::black));
    title_->setWordWrap(true);
    column->addWidget(title_);
    family_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(14, 400, QColor(ZizidTheme::kGrey700)));
    column->addWidget(family_);
    column->addSpacing(8);
    picture_ = new QLabel();
    // The same 3:4 shape as the other merge pictures: 160 / 0.75 is 213 without the fraction.
    picture_->setFixedSize(160, 213);
    picture_->setScaledContents(true);
    column->addWidget(picture_, 0, Qt::AlignHCenter);
    column->addSpacing(16);
    auto* bottom = new QHBoxLayout();
    bottom->addWidget(ZizidTheme::label(QStringLiteral("Number of Duplicates"), ZizidTheme::bodyText(14, 500, Qt::black)), 1);
    count_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(14, 700, Qt::white));
    count_->setObjectName(QStringLiteral("mergeDuplicateCount"));
    count_->setFixedSize(30, 30);
    count_->setAlignment(Qt::AlignCenter);
    // A radius of half the 30 pixel side turns the square label into a circle.
    count_->setStyleSheet(QStringLiteral("background: #DB2800; border-radius: 15px; color: white; font-weight: bold;"));
    bottom->addWidget(count_);
    column->addLayout(bottom);
    column->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new ZizidCard(inner, true));
}

// Accepts null to clear the card: the code and title become empty, the family reads "Undefined
// family", the count is 0 and the dot takes the brand colour.
void MergeProductCard::setGroup(const std::shared_ptr<UIMergeProduct>& group)
{
    // Stored first, because the getters called below read group_ and would otherwise describe the
    // previous group.
    group_ = group;
    code_->setText(codeText());
    title_->setText(group_ && group_->product ? group_->product->title : QString());
    family_->setText(familyText());
    count_->setText(countText());
    dot_->setStyleSheet(QStringLiteral("background: %1; border-radius: 7px;").arg(dotColor().name()));
    // The conditional yields a temporary, and binding it to a const reference keeps it alive until
    // the end of the method.
    const auto& product = group_ ? group_->product : nullptr;
    // Called without an image too, with an empty address, so that the call is made for each new
    // group and not only for those with a picture.
    networkimage::showOn(picture_, product && product->image ? productcard::thumbnailAddress(*product->image) : QString());
}

QString MergeProductCard::codeText() const
{
    return group_ && group_->product ? group_->product->code : QString();
}

QString MergeProductCard::familyText() const
{
    const auto& product = group_ ? group_->product : nullptr;
    // A missing group, a missing product and a product without a family all give the same text.
    if (!product || !product->family)
        return QStringLiteral("Undefined family");
    return QString::fromStdString(product->family->code());
}

QString MergeProductCard::countText() const
{
    // Counts the entries of the group's duplicates as they stand, whether ticked or not.
    return QString::number(group_ ? group_->duplicates.size() : 0);
}

QColor MergeProductCard::dotColor() const
{
    return QColor(group_ && group_->isActive() ? ZizidTheme::kGreen : ZizidTheme::kBrand);
}

void MergeProductCard::tap()
{
    // A card without a group ignores taps, so the action never receives a null group.
    if (onTap_ && group_)
        onTap_(group_);
}

void MergeProductCard::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        tap();
}

} // namespace olp
