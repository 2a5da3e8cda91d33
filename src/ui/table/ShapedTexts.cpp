#include "ui/table/ShapedTexts.h"

#include <QPainter>
#include <QSet>
#include <QTextLayout>

namespace olp {

namespace {

// Whether width() takes the text's width from its shape (else from the font's advance).
bool widthIsShaped(const QString& text)
{
    return !text.isEmpty() && !text.back().isSpace() && ShapedTexts::isOneRun(text);
}

// The width of a plain text's shape as QStaticText lays it out: its layout's bounding width.
qreal shapedWidth(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    while (layout.createLine().isValid()) {
    }
    layout.endLayout();
    return layout.boundingRect().width();
}

// Texts per worker: a 2,000-line table's texts are measured on a few threads at once.
constexpr qsizetype kTextsPerBatch = 1500;

} // namespace

bool ShapedTexts::isOneRun(const QString& text)
{
    for (const QChar c : text)
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('\t') || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            return false;
    return true;
}

ShapedTexts::ShapedTexts(const QFont& font) : font_(font), metrics_(font), exact_(font) {}

void ShapedTexts::measureAhead(const QStringList& texts) const
{
    const QString description = fontForWorkers(font_);
    if (description.isEmpty())
        return;
    QStringList unknown;
    QSet<QString> seen;
    for (const QString& text : texts)
        if (!widths_.contains(text) && !seen.contains(text)) {
            seen.insert(text);
            unknown.push_back(text);
        }
    for (qsizetype from = 0; from < unknown.size(); from += kTextsPerBatch) {
        const QStringList batch = unknown.mid(from, kTextsPerBatch);
        ahead_.start([batch, description] {
            QFont font;
            font.fromString(description);
            const QFontMetrics metrics(font);
            const QFontMetricsF exact(font);
            Measured measured;
            for (const QString& text : batch) {
                measured.widths.insert(text, widthIsShaped(text) ? qRound(shapedWidth(text, font)) : metrics.horizontalAdvance(text));
                measured.exactWidths.insert(text, exact.horizontalAdvance(text));
            }
            return measured;
        });
    }
}

void ShapedTexts::takeInMeasured() const
{
    ahead_.takeIn([this](Measured measured) {
        if (widths_.size() + measured.widths.size() <= kKept)
            widths_.insert(measured.widths);
        if (exactWidths_.size() + measured.exactWidths.size() <= kKept)
            exactWidths_.insert(measured.exactWidths);
    });
}

int ShapedTexts::width(const QString& text) const
{
    auto known = widths_.constFind(text);
    if (known == widths_.constEnd() && ahead_.pending()) {
        takeInMeasured();
        known = widths_.constFind(text);
    }
    if (known != widths_.constEnd())
        return *known;
    if (widths_.size() > kKept)
        widths_.clear();
    // A text that is drawn too is shaped once for both: its shape's width is the advance
    // (a trailing blank, which the shape leaves out, is measured apart).
    const QStaticText* prepared = widthIsShaped(text) ? shaped(text) : nullptr;
    return *widths_.insert(text, prepared ? qRound(prepared->size().width()) : metrics_.horizontalAdvance(text));
}

qreal ShapedTexts::exactWidth(const QString& text) const
{
    auto known = exactWidths_.constFind(text);
    if (known == exactWidths_.constEnd() && ahead_.pending()) {
        takeInMeasured();
        known = exactWidths_.constFind(text);
    }
    if (known != exactWidths_.constEnd())
        return *known;
    if (exactWidths_.size() > kKept)
        exactWidths_.clear();
    return *exactWidths_.insert(text, exact_.horizontalAdvance(text));
}

const QStaticText* ShapedTexts::shaped(const QString& text) const
{
    if (!isOneRun(text))
        return nullptr;
    const auto known = shaped_.constFind(text);
    if (known != shaped_.constEnd())
        return &*known;
    if (shaped_.size() > kKept)
        shaped_.clear();
    QStaticText prepared(text);
    prepared.setTextFormat(Qt::PlainText);
    prepared.setPerformanceHint(QStaticText::AggressiveCaching);
    prepared.prepare(QTransform(), font_);
    return &*shaped_.insert(text, prepared);
}

void ShapedTexts::drawLine(QPainter* painter, const QRect& rect, const QString& text, Qt::Alignment alignment) const
{
    painter->setFont(font_);
    const Qt::Alignment horizontal = alignment & Qt::AlignHorizontal_Mask;
    const Qt::Alignment vertical = alignment & Qt::AlignVertical_Mask;
    const bool left = horizontal == Qt::AlignLeft;
    const bool kept = (left || horizontal == Qt::AlignRight || horizontal == Qt::AlignHCenter)
        && (vertical == Qt::AlignVCenter || vertical == Qt::AlignTop)
        && (left || text.isEmpty() || (!text.front().isSpace() && !text.back().isSpace()));
    const QStaticText* prepared = kept ? shaped(text) : nullptr;
    if (!prepared) {
        painter->drawText(rect, static_cast<int>(alignment) | Qt::TextSingleLine, text);
        return;
    }
    // drawText's line: its top where the line's height is centred in the rect (or at the
    // rect's top), its start where the line's advance leaves it at the left, the right or
    // the centre; clipped to the rect only where the text does not fit.
    const qreal lineHeight = exact_.ascent() + exact_.descent();
    const qreal advance = exactWidth(text);
    const bool clips = advance > rect.width() || lineHeight > rect.height();
    qreal x = rect.left();
    if (horizontal == Qt::AlignRight)
        x += rect.width() - advance;
    else if (horizontal == Qt::AlignHCenter)
        x += (rect.width() - advance) / 2.0;
    const qreal y = vertical == Qt::AlignTop ? rect.top() : rect.top() + (rect.height() - lineHeight) / 2.0;
    if (clips) {
        painter->save();
        painter->setClipRect(rect, Qt::IntersectClip);
    }
    painter->drawStaticText(QPointF(x, y), *prepared);
    if (clips)
        painter->restore();
}

void ShapedTexts::drawAt(QPainter* painter, QPointF baseline, const QString& text) const
{
    painter->setFont(font_);
    const QStaticText* prepared = shaped(text);
    if (!prepared) {
        painter->drawText(baseline, text);
        return;
    }
    painter->drawStaticText(QPointF(baseline.x(), baseline.y() - exact_.ascent()), *prepared);
}

} // namespace olp
