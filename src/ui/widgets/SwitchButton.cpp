/*
 * Paints a check box as a sliding switch, leaving state, toggling and signals to QCheckBox. Text,
 * thumb and focus ring are placed relative to trackRect(), and sizeHint() reserves room from the
 * same constants, so the painted parts fit when the widget gets its hinted size.
 */
#include "ui/widgets/SwitchButton.h"

#include <algorithm>

#include <QPainter>
#include <QPainterPath>

#include "ui/theme/ZizidTheme.h"

namespace olp {

namespace {

constexpr int kTrackWidth = 40;
constexpr int kTrackHeight = 22;
constexpr int kGap = 12;

} // namespace

SwitchButton::SwitchButton(const QString& text, QWidget* parent) : QCheckBox(text, parent)
{
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QSize SwitchButton::sizeHint() const
{
    const QFontMetrics fm(font());
    const int textWidth = text().isEmpty() ? 0 : fm.horizontalAdvance(text()) + kGap;
    // The extra 4 leaves 2 pixels on each side of the track, where the focus ring is drawn.
    // Without text the hint is 44 wide and at least 26 high.
    return {textWidth + kTrackWidth + 4, std::max(kTrackHeight + 4, fm.height() + 4)};
}

QRect SwitchButton::trackRect() const
{
    return {width() - kTrackWidth - 2, (height() - kTrackHeight) / 2, kTrackWidth, kTrackHeight};
}

bool SwitchButton::hitButton(const QPoint& pos) const
{
    // QCheckBox's own test follows the style's indicator and label, which are not where this track
    // is painted.
    return rect().contains(pos);
}

void SwitchButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRect track = trackRect();
    if (!text().isEmpty()) {
        p.setPen(isEnabled() ? palette().color(QPalette::WindowText) : QColor(0xFF9E9E9E));
        p.drawText(QRect(0, 0, track.left() - kGap, height()), Qt::AlignLeft | Qt::AlignVCenter, text());
    }
    const bool on = isChecked();
    QColor fill = on ? QColor(ZizidTheme::kBrand) : QColor(0xFFBDBDBD);
    if (!isEnabled())
        fill = fill.lighter(130);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(track, track.height() / 2.0, track.height() / 2.0);
    const int d = track.height() - 4;
    // right() is the last pixel inside, left + 39. With d = 18 the thumb covers left + 20 to left
    // + 37, the same 2-pixel inset as when off.
    const int x = on ? track.right() - d - 1 : track.left() + 2;
    p.setBrush(Qt::white);
    p.drawEllipse(QRect(x, track.top() + 2, d, d));
    if (hasFocus()) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(fill.darker(120), 1));
        p.drawRoundedRect(track.adjusted(-1, -1, 1, 1), track.height() / 2.0 + 1, track.height() / 2.0 + 1);
    }
}

} // namespace olp
