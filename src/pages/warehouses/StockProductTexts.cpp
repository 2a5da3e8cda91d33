/*
 * Paints a title above a code at the largest sizes that fit the widget's box. fit() tries the
 * sizes in turn and breaks the title through wrappedTextLines(); fitted() keeps the result for the
 * current widget size, and paintEvent() draws from it. The kept result is keyed by size alone, so
 * setTexts() has to discard it when the texts change.
 */
#include "pages/warehouses/StockProductTexts.h"

#include <algorithm>

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>

#include "ui/theme/ZizidTheme.h"

namespace olp {

namespace {

constexpr int kTitleLargest = 14;
constexpr int kTitleSmallest = 10;
constexpr int kCodeLargest = 14;
constexpr int kCodeSmallest = 12;
constexpr int kTitleLines = 2;

QFont titleFont(int size)
{
    return ZizidTheme::bodyText(size, 500, Qt::black).font;
}

QFont codeFont(int size)
{
    return ZizidTheme::bodyText(size, 400, QColor(ZizidTheme::kGrey)).font;
}

} // namespace

// cut must point to a bool, as it is written on every call. Empty text or a width of 0 or less
// gives no lines and is not reported as cut.
QStringList wrappedTextLines(const QString& text, const QFont& font, int width, int maxLines, bool* cut)
{
    QStringList lines;
    *cut = false;
    if (text.isEmpty() || width <= 0)
        return lines;
    QTextLayout layout(text, font);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width decides how much text the line takes, so it is set before the line's range is
        // read.
        line.setLineWidth(width);
        lines << text.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    const QFontMetrics metrics(font);
    // Wrapping happens between words, so a single long word stays on one line and sticks out. The
    // line count does not reveal that; measuring does.
    bool tooWide = false;
    for (const QString& l : lines)
        tooWide = tooWide || metrics.horizontalAdvance(l.trimmed()) > width;
    if (lines.size() > maxLines || tooWide) {
        *cut = true;
        if (lines.size() > maxLines) {
            const QString rest = lines.mid(maxLines - 1).join(QString());
            lines = lines.mid(0, maxLines - 1);
            lines << rest;
        }
        for (QString& l : lines)
            l = metrics.elidedText(l.trimmed(), Qt::ElideRight, width);
        return lines;
    }
    for (QString& l : lines)
        l = l.trimmed();
    return lines;
}

StockProductTexts::StockProductTexts(QString title, QString code, QWidget* parent)
    : QWidget(parent), title_(std::move(title)), code_(std::move(code))
{
    setObjectName(QStringLiteral("stockProductTexts"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void StockProductTexts::setTexts(const QString& title, const QString& code)
{
    if (title == title_ && code == code_)
        return;
    title_ = title;
    code_ = code;
    // A default QSize is invalid and equals no widget size, so the next fitted() computes anew.
    fittedSize_ = QSize();
    updateGeometry();
    update();
}

StockProductTexts::Fit StockProductTexts::fit(const QString& title, const QString& code, int width, int height)
{
    Fit best;
    bool found = false;
    // The code shrinks before the title does: sizes run 14/14, 14/13, 14/12, then 13/14. A cut
    // title skips to the next smaller size, except at 10, where the cut lines are accepted. If no
    // pair is low enough, 10/12 remains.
    for (int t = kTitleLargest; t >= kTitleSmallest && !found; --t) {
        bool cut = false;
        const QStringList lines = wrappedTextLines(title, titleFont(t), width, kTitleLines, &cut);
        if (cut && t > kTitleSmallest)
            continue; // a smaller size may show it whole
        for (int c = kCodeLargest; c >= kCodeSmallest; --c) {
            Fit f;
            f.titleSize = t;
            f.codeSize = c;
            f.titleLines = lines;
            f.titleLineHeight = QFontMetrics(titleFont(t)).height();
            f.codeLineHeight = code.isEmpty() ? 0 : QFontMetrics(codeFont(c)).height();
            best = f;
            if (f.height() <= height) {
                found = true;
                break;
            }
        }
    }
    return best; // found, or the smallest sizes
}

QSize StockProductTexts::sizeHint() const
{
    // Wide enough for the title on one line; as high as two title lines over the code, which
    // the cell bounds by its own height.
    const QFontMetrics title(titleFont(kTitleLargest));
    const QFontMetrics code(codeFont(kCodeLargest));
    const int width = std::max(title.horizontalAdvance(title_), code.horizontalAdvance(code_)) + 2;
    return {width, kTitleLines * title.height() + code.height()};
}

QSize StockProductTexts::minimumSizeHint() const
{
    // A zero minimum lets the column become narrower than the texts, which then shrink or end with
    // an ellipsis.
    return {0, 0};
}

const StockProductTexts::Fit& StockProductTexts::fitted() const
{
    if (fittedSize_ != size()) {
        fitted_ = fit(title_, code_, width(), height());
        fittedSize_ = size();
    }
    return fitted_;
}

void StockProductTexts::paintEvent(QPaintEvent*)
{
    const Fit& f = fitted();
    QPainter p(this);
    // Centres the block: 40 pixels of text in 60 start at 10. Text taller than the widget starts
    // at 0, so the title's top stays visible.
    int y = std::max(0, (height() - f.height()) / 2);
    p.setFont(titleFont(f.titleSize));
    p.setPen(Qt::black);
    for (const QString& line : f.titleLines) {
        p.drawText(QRect(0, y, width(), f.titleLineHeight), Qt::AlignLeft | Qt::AlignVCenter, line);
        y += f.titleLineHeight;
    }
    if (!code_.isEmpty()) {
        p.setFont(codeFont(f.codeSize));
        p.setPen(QColor(ZizidTheme::kGrey));
        // fit() checks the code's height but not its width, so a long code is shortened here.
        const QString code = QFontMetrics(p.font()).elidedText(code_, Qt::ElideRight, width());
        p.drawText(QRect(0, y, width(), f.codeLineHeight), Qt::AlignLeft | Qt::AlignVCenter, code);
    }
}

} // namespace olp
