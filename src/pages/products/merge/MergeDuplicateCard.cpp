/*
 * Draws one duplicate product as a tappable card with a fixed content. The constructor reads
 * everything from the product once, including whether the badge appears, so a later change of the
 * tick shows only when a new card is built. A click inside the card ends in tap(), which runs the
 * caller's action and changes nothing on the card itself. Whoever owns the list is therefore
 * responsible for replacing the cards.
 */
#include "pages/products/merge/MergeDuplicateCard.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "models/UIProduct.h"
#include "pages/products/ProductCardRules.h"
#include "pages/products/merge/MergeProductRules.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/NetworkImage.h"
#include "ui/widgets/ZizidCard.h"

namespace olp {

namespace {

// The label keeps a 3:4 shape and the picture is stretched to fill it: a width of 140 gives a
// height of 186, the fraction being dropped. A product without an image passes an empty address.
QLabel* duplicatePicture(const UIProduct& product, int width)
{
    auto* label = new QLabel();
    label->setFixedSize(width, static_cast<int>(width / 0.75));
    label->setScaledContents(true);
    networkimage::showOn(label, product.image ? productcard::thumbnailAddress(*product.image) : QString());
    return label;
}

} // namespace

// The product must not be null, as its code, title and family are read here. The caller decides
// about the picture, so the card needs no knowledge of the screen it is on.
MergeDuplicateCard::MergeDuplicateCard(std::shared_ptr<UIProduct> product, bool withImage, std::function<void()> onTap, QWidget* parent)
    : QWidget(parent), product_(std::move(product)), onTap_(std::move(onTap))
{
    setObjectName(QStringLiteral("mergeDuplicateCard"));
    setCursor(Qt::PointingHandCursor);
    auto* inner = new QWidget();
    auto* row = new QHBoxLayout(inner);
    row->setContentsMargins(12, 12, 12, 12);
    // The badge is put in the row before the text column, so a ticked card has its text shifted to
    // the right.
    if (showsBadge()) {
        auto* badge = ZizidTheme::label(QStringLiteral("✓"), ZizidTheme::bodyText(14, 700, Qt::white));
        badge->setObjectName(QStringLiteral("mergeBadge"));
        badge->setFixedSize(25, 25);
        badge->setAlignment(Qt::AlignCenter);
        badge->setStyleSheet(QStringLiteral("background: #DB2800; border-radius: 12px; color: white;"));
        row->addWidget(badge, 0, Qt::AlignTop);
        row->addSpacing(16);
    }
    auto* column = new QVBoxLayout();
    if (withImage) {
        column->addWidget(duplicatePicture(*product_, 140), 0, Qt::AlignHCenter);
        column->addStretch(1);
    }
    // Every text wraps, so a long code, family or SKU line never makes the card wider than a phone.
    auto wrapped = [](QLabel* label) {
        label->setWordWrap(true);
        return label;
    };
    column->addWidget(wrapped(ZizidTheme::label(product_->code, ZizidTheme::bodyText(16, 600, Qt::black))));
    auto* title = ZizidTheme::label(product_->title, ZizidTheme::bodyText(18, 600, Qt::black));
    title->setWordWrap(true);
    // Room for two lines and 4 pixels to spare; a longer title is clipped rather than making the
    // card taller.
    title->setMaximumHeight(title->fontMetrics().lineSpacing() * 2 + 4);
    column->addWidget(title);
    column->addWidget(wrapped(ZizidTheme::label(product_->family ? QString::fromStdString(product_->family->code()) : QStringLiteral("Undefined family"),
                                                ZizidTheme::bodyText(14, 400, QColor(ZizidTheme::kGrey700)))));
    column->addSpacing(16);
    for (const auto& line : skuLines())
        column->addWidget(wrapped(ZizidTheme::label(line, ZizidTheme::bodyText(13, 400, QColor(ZizidTheme::kGrey700)))));
    row->addLayout(column, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new ZizidCard(inner, true));
}

bool MergeDuplicateCard::showsBadge() const
{
    return product_ && product_->isDuplicate;
}

QStringList MergeDuplicateCard::skuLines() const
{
    return product_ ? mergetexts::skuLines(*product_) : QStringList();
}

void MergeDuplicateCard::tap()
{
    // The action may be empty, in which case a tap does nothing.
    if (onTap_)
        onTap_();
}

void MergeDuplicateCard::mouseReleaseEvent(QMouseEvent* event)
{
    // A release outside the card does not count, so a press can be cancelled by dragging away.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        tap();
}

} // namespace olp
