/*
 * Turns each link status from the stream into the pill's text, colour and ring, and keeps the last
 * one to decide what a tap does. The pill is drawn without a status first, then follows the
 * stream.
 */
#include "pages/money_room/BluetoothStatusWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>

#include "ui/shell/PageOpeners.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/CircularProgressIndicator.h"

namespace olp {

BluetoothStatusWidget::BluetoothStatusWidget(rx::Stream<BleStatus> status, std::function<void()> onTap, QWidget* parent)
    : QWidget(parent), onTap_(std::move(onTap))
{
    setObjectName(QStringLiteral("bluetoothStatus"));
    // A plain QWidget subclass paints its style sheet background only with this attribute.
    setAttribute(Qt::WA_StyledBackground);
    setCursor(Qt::PointingHandCursor);
    setFixedHeight(28);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 4, 10, 4);
    row->setSpacing(6);
    label_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(14, 600, Qt::white), this);
    row->addWidget(label_);
    ring_ = new CircularProgressIndicator(this, 2.0, Qt::white);
    ring_->setFixedSize(14, 14);
    row->addWidget(ring_);
    showStatus(std::nullopt);
    status.listen(this, [this](BleStatus s) { showStatus(s); });
}

void BluetoothStatusWidget::showStatus(std::optional<BleStatus> status)
{
    status_ = status;
    QColor colour(ZizidTheme::kGrey);
    QString text = QStringLiteral("Link Key");
    bool spinning = false;
    // An empty optional equals no status, so it falls through to the grey default together with
    // noKey. A disconnected link shows as "Connecting", not as a state of its own.
    if (status == BleStatus::connected) {
        colour = QColor(ZizidTheme::kLinkConnected);
        text = QStringLiteral("Connected  ᛒ");
    } else if (status == BleStatus::connecting || status == BleStatus::disconnected) {
        colour = QColor(ZizidTheme::kBrand);
        text = QStringLiteral("Connecting");
        spinning = true;
    }
    label_->setText(text);
    ring_->setVisible(spinning);
    // The selector by object name keeps the background off the label and the ring inside.
    setStyleSheet(QStringLiteral("#bluetoothStatus { background: %1; border-radius: 12px; }").arg(colour.name()));
}

QString BluetoothStatusWidget::text() const
{
    return label_->text();
}

void BluetoothStatusWidget::tap()
{
    // Without a key onTap is not run, even when the settings slot is empty.
    if (!status_ || *status_ == BleStatus::noKey) {
        if (const auto& open = pageOpeners().openSettings)
            open(this, QStringLiteral("Zizid Key"));
        return;
    }
    if (onTap_)
        onTap_();
}

void BluetoothStatusWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // A press that is dragged off the pill and released outside does nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        tap();
    QWidget::mouseReleaseEvent(event);
}

} // namespace olp
