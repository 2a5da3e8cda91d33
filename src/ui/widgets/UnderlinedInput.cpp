/*
 * Draws a value centred above an optional underline and reports left clicks through a callback.
 * The setters store the owner's state and schedule a repaint; a click changes nothing here by
 * itself. Painting and underlineRect() share one layout function, so the reported rectangle
 * matches the drawn line.
 */
#include "ui/widgets/UnderlinedInput.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

#include "ui/theme/ZizidTheme.h"

namespace olp {

namespace {

// The text line and the underline are spread evenly over the height: equal free space
// above, between and below.
struct UnderlinedInputLayout {
    QRectF text;
    QRectF underline;
};

UnderlinedInputLayout underlinedInputLayout(const QRect& box, double textHeight)
{
    // Whole pixels, so the 2-pixel line stays sharp.
    const double thickness = UnderlinedInput::kUnderlineThickness;
    // With a box 50 high and text 26 high, the gap is floor((50 - 26 - 2) / 3) = 7: text from 7 to
    // 33, underline from 40 to 42. The rounding remainder stays at the bottom. Text too tall for
    // the box gives a gap of 0, not a negative one.
    const double gap = std::floor(std::max(0.0, (box.height() - std::ceil(textHeight) - thickness) / 3.0));
    textHeight = std::ceil(textHeight);
    UnderlinedInputLayout l;
    l.text = QRectF(box.left(), box.top() + gap, box.width(), textHeight);
    l.underline = QRectF(box.left(), l.text.bottom() + gap, box.width(), thickness);
    return l;
}

double underlinedTextHeight()
{
    // Measured at the full font size, not the fitted one, so the underline keeps its place when a
    // long value is shrunk.
    return QFontMetricsF(ZizidTheme::font(UnderlinedInput::kFontSize, QFont::Normal)).height();
}

} // namespace

UnderlinedInput::UnderlinedInput(QColor textColor, std::function<void()> onTap, bool selected, const QString& value,
                                 int width, QWidget* parent)
    : QWidget(parent), textColor_(textColor), onTap_(std::move(onTap)), selected_(selected), value_(value)
{
    setFixedSize(width, kHeight);
    setAttribute(Qt::WA_TranslucentBackground);
    setCursor(Qt::PointingHandCursor);
}

void UnderlinedInput::setValue(const QString& value)
{
    if (value_ == value)
        return;
    value_ = value;
    update();
}

void UnderlinedInput::setSelected(bool selected)
{
    if (selected_ == selected)
        return;
    selected_ = selected;
    update();
}

int UnderlinedInput::fittedFontSize() const
{
    if (value_.isEmpty())
        return kFontSize;
    // For a width of 100 and a natural width of 150, the scaled size is 22 * 100 / 150 = 14.67,
    // rounded down to 14.
    const double natural = QFontMetricsF(ZizidTheme::font(kFontSize, QFont::Normal)).horizontalAdvance(value_);
    if (natural <= width())
        return kFontSize;
    // Scaled down as a whole; a pixel size is whole, so round down to stay inside.
    int size = std::max(1, static_cast<int>(std::floor(kFontSize * width() / natural)));
    // Glyph widths need not shrink in exact proportion to the pixel size, so the estimate is
    // measured again and lowered until it fits. Size 1 ends the search even if the text is still
    // too wide.
    while (size > 1 && QFontMetricsF(ZizidTheme::font(size, QFont::Normal)).horizontalAdvance(value_) > width())
        --size;
    return size;
}

QRect UnderlinedInput::underlineRect() const
{
    return underlinedInputLayout(rect(), underlinedTextHeight()).underline.toAlignedRect();
}

void UnderlinedInput::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const UnderlinedInputLayout l = underlinedInputLayout(rect(), underlinedTextHeight());
    if (!value_.isEmpty()) {
        p.setFont(ZizidTheme::font(fittedFontSize(), QFont::Normal));
        p.setPen(textColor_);
        p.drawText(l.text, Qt::AlignCenter | Qt::TextSingleLine, value_);
    }
    if (selected_)
        p.fillRect(l.underline, QColor(kUnderlineColor));
}

void UnderlinedInput::mouseReleaseEvent(QMouseEvent* event)
{
    // The widget keeps receiving the mouse after a press, so the position test lets the user
    // cancel by dragging off before releasing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onTap_)
        onTap_();
    QWidget::mouseReleaseEvent(event);
}

} // namespace olp
