/*
 * Builds a pill-shaped chip from a title label and a flat delete button. A click on the button
 * emits removed(), and a left release inside the chip emits opened(). Both pass the chip's own
 * copy of the pin, so the chip changes nothing itself and leaves the action to the listener.
 */
#include "pages/home/PinChip.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include "ui/ShellIcons.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

PinChip::PinChip(Pin pin, QWidget* parent) : QWidget(parent), pin_(std::move(pin))
{
    setObjectName(QStringLiteral("pinChip"));
    setCursor(Qt::PointingHandCursor);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 4, 6, 4);
    row->setSpacing(4);
    // The title comes from pin_ because the parameter was already moved from in the initialiser
    // list.
    auto* label = new QLabel(pin_.pinTitle, this);
    label->setObjectName(QStringLiteral("pinChipTitle"));
    ZizidTheme::appText(14, Qt::white, 500).applyTo(label);
    row->addWidget(label);
    delete_ = new QPushButton(this);
    delete_->setObjectName(QStringLiteral("pinChipDelete"));
    delete_->setFlat(true);
    delete_->setIcon(shellIcons::icon(QStringLiteral("clear"), Qt::white));
    delete_->setIconSize(QSize(16, 16));
    delete_->setFixedSize(22, 22);
    delete_->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
    connect(delete_, &QPushButton::clicked, this, [this]() { Q_EMIT removed(pin_); });
    row->addWidget(delete_);
}

void PinChip::mouseReleaseEvent(QMouseEvent* event)
{
    // Dragging off the chip before letting go cancels the tap.
    if (event->button() == Qt::LeftButton && rect().contains(event->pos()))
        Q_EMIT opened(pin_);
}

void PinChip::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // A radius of half the height gives round ends: 15 for a chip 30 high.
    path.addRoundedRect(QRectF(rect()), height() / 2.0, height() / 2.0);
    p.fillPath(path, ZizidTheme::brand());
}

} // namespace olp
