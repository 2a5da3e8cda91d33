#include "ui/widgets/ZizidCard.h"

#include <QGraphicsDropShadowEffect>
#include <QVBoxLayout>

namespace olp {

ZizidCard::ZizidCard(QWidget* child, Style style, QWidget* parent) : QFrame(parent), style_(style)
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(style_.margin);
    inner_ = new QFrame(this);
    inner_->setObjectName(QStringLiteral("zizidCardPanel"));
    innerLayout_ = new QVBoxLayout(inner_);
    innerLayout_->setContentsMargins(style_.padding);
    outer->addWidget(inner_);
    applyStyle();
    if (child)
        setChild(child);
}

ZizidCard::ZizidCard(QWidget* child, bool shadow, QWidget* parent)
    : ZizidCard(child, Style{Qt::white, QMargins(0, 0, 0, 0), QMargins(12, 12, 12, 12), 8, shadow}, parent)
{
}

void ZizidCard::setChild(QWidget* child)
{
    if (child_) {
        innerLayout_->removeWidget(child_);
        child_->deleteLater();
    }
    child_ = child;
    if (child_)
        innerLayout_->addWidget(child_);
}

void ZizidCard::applyStyle()
{
    inner_->setStyleSheet(QStringLiteral("#zizidCardPanel { background: %1; border-radius: %2px; }")
                              .arg(style_.color.name(QColor::HexArgb))
                              .arg(style_.radius));
    if (style_.shadow) {
        auto* shadow = new QGraphicsDropShadowEffect(inner_);
        shadow->setBlurRadius(12);
        shadow->setOffset(0, 2);
        shadow->setColor(QColor(0, 0, 0, 60));
        inner_->setGraphicsEffect(shadow);
    }
}

} // namespace olp
