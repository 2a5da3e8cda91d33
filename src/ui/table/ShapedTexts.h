#pragma once

// The texts of one font measured and shaped once. A table shows the same texts again on
// every paint, sort and page, and its sizing asks for each cell's width more than once:
// laying out a text anew each time is most of what a large table's paint and sizing cost.
// What is drawn is what QPainter::drawText draws.
//
//     ShapedTexts texts(ZizidTheme::font(13, 400));
//     const int width = texts.width(cell.text);
//     texts.drawLine(painter, rect, cell.text);   // left, centred in the height

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QStaticText>
#include <QString>
#include <QStringList>

#include "ui/table/MeasuredAhead.h"

class QPainter;
class QRect;

namespace olp {

class ShapedTexts {
public:
    explicit ShapedTexts(const QFont& font);

    const QFont& font() const { return font_; }
    const QFontMetrics& metrics() const { return metrics_; }
    // QFontMetrics::horizontalAdvance and QFontMetricsF::horizontalAdvance of the text.
    int width(const QString& text) const;
    qreal exactWidth(const QString& text) const;
    // As painter->drawText(rect, alignment | Qt::TextSingleLine, text) in this font and the
    // painter's pen. Kept shaped: a text at the left, the right or the centre, at the top or
    // centred in the height (a text with a blank at either end kept only at the left).
    void drawLine(QPainter* painter, const QRect& rect, const QString& text,
                  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) const;
    // As painter->drawText(baseline, text) in this font and the painter's pen.
    void drawAt(QPainter* painter, QPointF baseline, const QString& text) const;

    // Measures the texts (width and exactWidth) on worker threads: a later width or
    // exactWidth takes in what is done by then, so that sizing rows not shown yet costs a
    // lookup, not a layout. The values are the same as measured here; drawing still shapes a
    // text the first time it is drawn.
    void measureAhead(const QStringList& texts) const;

    // Whether the text's shape is kept (it was drawn, or measured here by its shape).
    bool hasShape(const QString& text) const { return shaped_.contains(text); }

    // Whether drawText lays the text out as one plain run (no line breaks or tabs): only
    // such texts are kept shaped, the others are handed to drawText.
    static bool isOneRun(const QString& text);

private:
    const QStaticText* shaped(const QString& text) const;
    // Takes in the widths the workers have measured so far.
    void takeInMeasured() const;

    struct Measured {
        QHash<QString, int> widths;
        QHash<QString, qreal> exactWidths;
    };

    // Past this many texts a cache starts again (a table shows a few thousand at most).
    static constexpr qsizetype kKept = 20000;

    QFont font_;
    QFontMetrics metrics_;
    QFontMetricsF exact_;
    mutable QHash<QString, int> widths_;
    mutable QHash<QString, qreal> exactWidths_;
    mutable QHash<QString, QStaticText> shaped_;
    mutable MeasuredAhead<Measured> ahead_;
};

} // namespace olp
