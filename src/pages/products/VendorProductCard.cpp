/*
 * Shows one vendor line as a card whose visible title follows the card's width. The constructor
 * stores the line and the optional tap action, and each resize cuts the title again from the
 * stored line. A left-button release over the card passes that line to the action.
 */
#include "pages/products/VendorProductCard.h"

#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/ZizidCard.h"

namespace olp {

VendorProductCard::VendorProductCard(VendorProduct line, OnTap onTap, QWidget* parent)
    : QWidget(parent), line_(std::move(line)), onTap_(std::move(onTap))
{
    setObjectName(QStringLiteral("vendorProductCard"));
    auto* content = new QWidget();
    auto* col = new QVBoxLayout(content);
    col->setContentsMargins(0, 8, 0, 0);
    col->setSpacing(8);
    title_ = ZizidTheme::label(line_.title, ZizidTheme::bodyText(18, 600, Qt::black));
    title_->setToolTip(line_.title);
    // With the Ignored policy a long title cannot widen the card through its size hint.
    title_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    col->addWidget(title_);
    col->addWidget(ZizidTheme::label(line_.vendorCode, ZizidTheme::bodyText(14, 400, Qt::black)));
    col->addStretch(1);
    ZizidCardStyle style;
    style.padding = QMargins(12, 4, 12, 8);
    style.shadow = true;
    auto* card = new ZizidCard(content, style);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(card);
    if (onTap_)
        setCursor(Qt::PointingHandCursor);
}

QString VendorProductCard::titleText() const
{
    // This is the text as shown, so it may end in an ellipsis; line() holds the full title.
    return title_->text();
}

void VendorProductCard::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // One line, cut with an ellipsis.
    const int room = std::max(20, title_->width());
    // Cutting from line_.title rather than from the label's own text lets the title grow back when
    // the card widens.
    title_->setText(title_->fontMetrics().elidedText(line_.title, Qt::ElideRight, room));
}

void VendorProductCard::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    // Dragging off the card before releasing cancels the tap.
    if (event->button() == Qt::LeftButton && onTap_ && rect().contains(event->position().toPoint()))
        onTap_(line_);
}

} // namespace olp
