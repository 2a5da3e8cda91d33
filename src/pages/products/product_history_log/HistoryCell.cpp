/*
 * Provides a flat coloured cell that stacks its content centred and runs its callback on a left
 * click, and the centred labels that go into such cells.
 */
#include "pages/products/product_history_log/HistoryCell.h"

#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "ui/theme/ZizidTheme.h"

namespace olp {

HistoryCell::HistoryCell(QColor background, std::function<void()> onTap, QWidget* parent) : QWidget(parent), onTap_(std::move(onTap))
{
    // The palette's Window colour set below is painted only with this on.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, background);
    setPalette(pal);
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(4, 2, 4, 2);
    column_->setSpacing(4);
    column_->setAlignment(Qt::AlignCenter);
    if (onTap_)
        setCursor(Qt::PointingHandCursor);
}

void HistoryCell::mouseReleaseEvent(QMouseEvent* event)
{
    // A press dragged out and released elsewhere does not count as a tap.
    if (onTap_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        onTap_();
}

QLabel* centredHistoryLabel(const QString& text, const TextStyle& style)
{
    auto* label = ZizidTheme::label(text, style);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace olp
