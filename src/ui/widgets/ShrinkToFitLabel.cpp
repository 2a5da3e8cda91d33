/*
 * Finds the largest font size at which a text fits a box and paints it there. fitted() steps the
 * size down, asking textFits(), which lays the text out with shrinkLines(); the result is kept in
 * a table per thread. paintFitted() adds the broken lines to that entry the first time it draws
 * it. The widget is a thin shell over these static functions, so views that paint text themselves
 * get the same result.
 */
#include "ui/widgets/ShrinkToFitLabel.h"

#include <cmath>

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QTextLayout>

namespace olp {

namespace {

// The lines the text takes at the width (word wrap, long words broken), at most maxLines;
// the last line is elided when text is left over.
QStringList shrinkLines(const QString& text, const QFont& font, double width, int maxLines, bool* overflow)
{
    QStringList lines;
    *overflow = false;
    // One line needs no layout: it is measured and, if too wide, elided. The 0.01 absorbs rounding
    // in the fractional widths.
    if (maxLines <= 1) {
        const QFontMetricsF fm(font);
        *overflow = fm.horizontalAdvance(text) > width + 0.01;
        lines << (*overflow ? fm.elidedText(text, Qt::ElideRight, width) : text);
        return lines;
    }
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    int consumed = 0;
    while (true) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        // The line has no text range until it is given a width, so this must come before
        // textStart() and textLength() are read.
        line.setLineWidth(width);
        // The last allowed line takes all the remaining text, not just what the layout would put
        // on it, so that elidedText() can cut it with an ellipsis. With maxLines 2, the first pass
        // stores a wrapped line and the second ends here.
        if (lines.size() == maxLines - 1) {
            const QString rest = text.mid(consumed);
            const QFontMetricsF fm(font);
            *overflow = fm.horizontalAdvance(rest) > width + 0.01;
            lines << (*overflow ? fm.elidedText(rest, Qt::ElideRight, width) : rest);
            break;
        }
        // Trimming drops the space left at the break, which would otherwise push a centred or
        // right-aligned line off its place.
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
        consumed = line.textStart() + line.textLength();
    }
    layout.endLayout();
    return lines;
}

bool textFits(const QString& text, const QFont& font, const QSizeF& box, int maxLines)
{
    bool overflow = false;
    const QStringList lines = shrinkLines(text, font, box.width(), maxLines, &overflow);
    const QFontMetricsF fm(font);
    // Both limits count: no text left over, and the lines no taller than the box. At a line
    // spacing of 18, a box 40 high holds two lines (36) but not three (54).
    return !overflow && lines.size() * fm.lineSpacing() <= box.height() + 0.01;
}

// What a text fitted to a box came to: the pixel size and, once asked for, its lines. The
// same texts are painted again and again (every repaint, every row scrolled back into
// view), and laying them out is the dearest part of painting them.
struct Fitted {
    int size = 0;
    bool hasLines = false;
    QStringList lines;
};

// Holds everything the result depends on. The text goes last, so a "|" inside it can't be taken
// for a field's end.
QString fittingKey(const QString& text, const QFont& font, const QSizeF& box, int maxLines, int minSize)
{
    return font.key() + QLatin1Char('|') + QString::number(box.width()) + QLatin1Char('x') + QString::number(box.height())
        + QLatin1Char('|') + QString::number(maxLines) + QLatin1Char('|') + QString::number(minSize) + QLatin1Char('|') + text;
}

// The reference points into the table and is good only until the next call on this thread, which
// may insert or clear.
Fitted& fitted(const QString& text, const QFont& font, const QSizeF& box, int maxLines, int minSize)
{
    // One per thread (documents are painted on workers); forgotten as a whole once large.
    thread_local QHash<QString, Fitted> known;
    if (known.size() > 20000)
        known.clear();
    const QString key = fittingKey(text, font, box, maxLines, minSize);
    auto it = known.find(key);
    if (it != known.end())
        return *it;
    QFont f = font;
    // pixelSize() is -1 for a font set in points; its point size then serves as the starting pixel
    // size.
    int size = std::max(minSize, f.pixelSize() > 0 ? f.pixelSize() : static_cast<int>(f.pointSizeF()));
    f.setPixelSize(size);
    // Stops at minSize without testing it, since eliding deals with what is still too long. From
    // 18 with a minimum of 12, a text that first fits at 15 is tried at 18, 17, 16 and 15.
    while (size > minSize && !textFits(text, f, box, maxLines)) {
        --size;
        f.setPixelSize(size);
    }
    Fitted result;
    result.size = size;
    return *known.insert(key, result);
}

} // namespace

QFont ShrinkToFitLabel::fittedFont(const QString& text, const QFont& font, const QSizeF& box, int maxLines, int minSize)
{
    QFont f = font;
    f.setPixelSize(fitted(text, font, box, maxLines, minSize).size);
    return f;
}

QStringList ShrinkToFitLabel::fittedLines(const QString& text, const QFont& font, const QSizeF& box, int maxLines, int minSize)
{
    bool overflow = false;
    return shrinkLines(text, fittedFont(text, font, box, maxLines, minSize), box.width(), maxLines, &overflow);
}

void ShrinkToFitLabel::paintFitted(QPainter& painter, const QRectF& box, const QString& text, const TextStyle& style,
                                   Qt::Alignment alignment, int maxLines, int minSize)
{
    Fitted& fit = fitted(text, style.font, box.size(), maxLines, minSize);
    QFont f = style.font;
    f.setPixelSize(fit.size);
    // Laid out on the first paint only; callers that just want the font never pay for it.
    if (!fit.hasLines) {
        bool overflow = false;
        fit.lines = shrinkLines(text, f, box.width(), maxLines, &overflow);
        fit.hasLines = true;
    }
    const QStringList lines = fit.lines;
    const QFontMetricsF fm(f);
    const double total = lines.size() * fm.lineSpacing();
    double y = box.top();
    // Two lines of 15 in a box 40 high start 5 below its top. Lines taller than the box stick out
    // equally above and below. Without a vertical flag they start at the top.
    if (alignment & Qt::AlignVCenter)
        y = box.top() + (box.height() - total) / 2;
    else if (alignment & Qt::AlignBottom)
        y = box.bottom() - total;
    painter.save();
    painter.setFont(f);
    painter.setPen(style.color);
    const Qt::Alignment horizontal = alignment & Qt::AlignHorizontal_Mask;
    for (const QString& line : lines) {
        painter.drawText(QRectF(box.left(), y, box.width(), fm.lineSpacing()), horizontal | Qt::AlignVCenter, line);
        y += fm.lineSpacing();
    }
    painter.restore();
}

// A maxLines below 1 counts as 1. A single line has a fixed height, while several lines may take
// more or less.
ShrinkToFitLabel::ShrinkToFitLabel(const QString& text, const TextStyle& style, int maxLines, QWidget* parent)
    : QWidget(parent), text_(text), style_(style), maxLines_(std::max(1, maxLines))
{
    setSizePolicy(QSizePolicy::Preferred, maxLines_ > 1 ? QSizePolicy::Preferred : QSizePolicy::Fixed);
    setAccessibleName(text_);
}

void ShrinkToFitLabel::setText(const QString& text)
{
    text_ = text;
    setAccessibleName(text_);
    updateGeometry();
    update();
}

void ShrinkToFitLabel::setAlignment(Qt::Alignment alignment)
{
    alignment_ = alignment;
    update();
}

void ShrinkToFitLabel::setMinimumFontSize(int size)
{
    minSize_ = size;
    updateGeometry();
    update();
}

int ShrinkToFitLabel::fittedSize() const
{
    return fittedFont(text_, style_.font, QSizeF(size()), maxLines_, minSize_).pixelSize();
}

QSize ShrinkToFitLabel::sizeHint() const
{
    QFont f = style_.font;
    f.setPixelSize(std::max(minSize_, f.pixelSize()));
    const QFontMetricsF fm(f);
    // Asks for the whole text on one line at full size. Rounding up and the extra pixel keep the
    // label from shrinking its text when it gets exactly this width.
    return QSize(static_cast<int>(std::ceil(fm.horizontalAdvance(text_))) + 1, static_cast<int>(std::ceil(fm.lineSpacing())));
}

QSize ShrinkToFitLabel::minimumSizeHint() const
{
    QFont f = style_.font;
    f.setPixelSize(minSize_);
    // No minimum width, as the text can always shrink and then elide; the height is one line at
    // the smallest size.
    return QSize(0, static_cast<int>(std::ceil(QFontMetricsF(f).lineSpacing())));
}

int ShrinkToFitLabel::heightForWidth(int width) const
{
    // The huge height takes the box's height out of the fitting, so only the width and maxLines
    // decide the size.
    const QFont f = fittedFont(text_, style_.font, QSizeF(width, 1e6), maxLines_, minSize_);
    bool overflow = false;
    const QStringList lines = shrinkLines(text_, f, width, maxLines_, &overflow);
    return static_cast<int>(std::ceil(lines.size() * QFontMetricsF(f).lineSpacing()));
}

void ShrinkToFitLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    paintFitted(p, QRectF(rect()), text_, style_, alignment_, maxLines_, minSize_);
}

} // namespace olp
