#include "ui/table/ShapedTexts.h"

#include <QPainter>

namespace olp {

bool ShapedTexts::isOneRun(const QString& text)
{
    for (const QChar c : text)
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('\t') || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            return false;
    return true;
}

ShapedTexts::ShapedTexts(const QFont& font) : font_(font), metrics_(font), exact_(font) {}

int ShapedTexts::width(const QString& text) const
{
    const auto known = widths_.constFind(text);
    if (known != widths_.constEnd())
        return *known;
    if (widths_.size() > kKept)
        widths_.clear();
    // A text that is drawn too is shaped once for both: its shape's width is the advance
    // (a trailing blank, which the shape leaves out, is measured apart).
    const QStaticText* prepared = text.isEmpty() || text.back().isSpace() ? nullptr : shaped(text);
    return *widths_.insert(text, prepared ? qRound(prepared->size().width()) : metrics_.horizontalAdvance(text));
}

qreal ShapedTexts::exactWidth(const QString& text) const
{
    const auto known = exactWidths_.constFind(text);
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

void ShapedTexts::drawLine(QPainter* painter, const QRect& rect, const QString& text) const
{
    painter->setFont(font_);
    const QStaticText* prepared = shaped(text);
    if (!prepared) {
        painter->drawText(rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
        return;
    }
    // drawText's line: its top where the line's height is centred in the rect; clipped to
    // the rect only where the text does not fit.
    const qreal lineHeight = exact_.ascent() + exact_.descent();
    const bool clips = exactWidth(text) > rect.width() || lineHeight > rect.height();
    if (clips) {
        painter->save();
        painter->setClipRect(rect, Qt::IntersectClip);
    }
    painter->drawStaticText(QPointF(rect.left(), rect.top() + (rect.height() - lineHeight) / 2.0), *prepared);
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
