/*
 * Checks ShapedTexts against Qt itself: a text is painted once by QPainter::drawText and once by
 * ShapedTexts into images set up alike, and no pixel may differ. Widths are held against
 * QFontMetrics and QFontMetricsF. One ShapedTexts serves one font and keeps its shapes, so
 * repeated draws in the loops also test what it has kept. The second test measures on the thread
 * pool first and has to wait for the pool before it reads widths and draws.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QThreadPool>

#include "ui/table/ShapedTexts.h"
#include "ui/theme/ZizidTheme.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// Adds 1 for each pixel whose ARGB value differs, so a faint difference counts as much as a strong
// one. The loops run over the size of a, so b must not be smaller; images from painted() are all
// 260 by 48.
int differingPixels(const QImage& a, const QImage& b)
{
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

// Both sides of a comparison go through here, so size, background and pen are the same and a
// difference can come from the drawing alone. The pen's alpha is 0xDD, 221 of 255, so the text
// blends with the background, which therefore matters to the result. The drawText side has to set
// its font itself; ShapedTexts brings its own.
template <typename Paint>
QImage painted(QImage::Format format, QRgb background, Paint paint)
{
    QImage image(260, 48, format);
    image.fill(background);
    QPainter painter(&image);
    painter.setPen(QColor::fromRgba(0xDD000000));
    paint(painter);
    return image;
}

} // namespace

// A shaped text is drawn pixel for pixel as drawText draws it: fitting or cut off by its
// rect, in the table's fonts, over white and coloured rows, on screen-like and alpha images;
// texts drawText lays out otherwise (line breaks, tabs) are handed to it.
TEST(ShapedTexts, DrawsAsDrawText)
{
    const QFont fonts[] = {ZizidTheme::font(13, 400), ZizidTheme::font(13, 700), ZizidTheme::font(16, 700), ZizidTheme::font(15, 400)};
    const QString texts[] = {QStringLiteral("A1"), QStringLiteral("$1,234.50"), QStringLiteral("Sparkling Water – Lime & Mint"),
                             QStringLiteral("Tea"), QStringLiteral("jyg Qp"), QStringLiteral("two\nlines"), QStringLiteral("a\tb"),
                             QString(), QStringLiteral("A very long title that does not fit in the rect it is given at all")};
    // The 60 wide rect is too narrow for the long texts, and the 12 high one is lower than each
    // font size used here, so texts are cut off in both directions.
    const QRect rects[] = {QRect(8, 0, 240, 36), QRect(3, 5, 240, 28), QRect(0, 1, 60, 37), QRect(10, 2, 240, 12)};
    for (const QFont& font : fonts) {
        // Made once per font, so a text shaped for the first rect meets the later rects, formats
        // and backgrounds as a kept shape.
        const ShapedTexts shaped(font);
        for (const QString& text : texts)
            for (const QRect& rect : rects)
                for (const auto format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied})
                    for (const QRgb background : {0xFFFFFFFFu, 0xFFFFECB3u}) {
                        const auto want = painted(format, background, [&](QPainter& p) {
                            p.setFont(font);
                            p.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
                        });
                        const auto got = painted(format, background, [&](QPainter& p) { shaped.drawLine(&p, rect, text); });
                        EXPECT_EQ(differingPixels(got, want), 0) << text.toStdString() << " in " << font.pixelSize() << "px at "
                                                                 << rect.x() << "," << rect.y() << " " << rect.width() << "x" << rect.height();
                        // Twice: the second draw is of the kept shape.
                        const auto again = painted(format, background, [&](QPainter& p) { shaped.drawLine(&p, rect, text); });
                        EXPECT_EQ(differingPixels(again, want), 0) << text.toStdString();
                    }
        // At the right, the centre and the top as drawText puts them, texts with a blank at
        // either end too (those are handed to drawText).
        const Qt::Alignment alignments[] = {Qt::AlignRight | Qt::AlignVCenter, Qt::AlignHCenter | Qt::AlignVCenter, Qt::AlignCenter,
                                            Qt::AlignLeft | Qt::AlignTop,      Qt::AlignRight | Qt::AlignTop,       Qt::AlignHCenter | Qt::AlignTop,
                                            Qt::AlignLeft | Qt::AlignBottom};
        for (const QString& text : {texts[0], texts[1], texts[2], texts[4], texts[5], texts[7], texts[8], QStringLiteral(" 12 "),
                                    QStringLiteral("\u2713 85%")})
            for (const Qt::Alignment alignment : alignments)
                for (const QRect& rect : rects) {
                    const auto want = painted(QImage::Format_ARGB32_Premultiplied, 0xFFFFFFFF, [&](QPainter& p) {
                        p.setFont(font);
                        // drawText takes its flags as one int, in which the alignment and the
                        // single-line flag are joined.
                        p.drawText(rect, static_cast<int>(alignment) | Qt::TextSingleLine, text);
                    });
                    const auto got = painted(QImage::Format_ARGB32_Premultiplied, 0xFFFFFFFF,
                                             [&](QPainter& p) { shaped.drawLine(&p, rect, text, alignment); });
                    EXPECT_EQ(differingPixels(got, want), 0)
                        << text.toStdString() << " aligned " << alignment << " in " << font.pixelSize() << "px at " << rect.x() << ","
                        << rect.y() << " " << rect.width() << "x" << rect.height();
                }
        // Here the point is the start of the baseline and no rect cuts the text. A point with a
        // fraction, such as x 17.37, would show up a position rounded in another way than Qt's.
        for (const QString& text : texts)
            for (const QPointF at : {QPointF(4, 24), QPointF(17.37, 25), QPointF(0.5, 30.0)}) {
                const auto want = painted(QImage::Format_RGB32, 0xFFFFFFFF, [&](QPainter& p) {
                    p.setFont(font);
                    p.drawText(at, text);
                });
                const auto got = painted(QImage::Format_RGB32, 0xFFFFFFFF, [&](QPainter& p) { shaped.drawAt(&p, at, text); });
                EXPECT_EQ(differingPixels(got, want), 0) << text.toStdString() << " at " << at.x();
            }
        // width() has to match the whole-pixel advance of QFontMetrics, exactWidth() below the
        // fractional one of QFontMetricsF.
        for (const QString& text : texts)
            EXPECT_EQ(shaped.width(text), QFontMetrics(font).horizontalAdvance(text)) << text.toStdString();
        // Blanks at either end count towards the advance, so they must not be trimmed before
        // measuring.
        for (const QString& text : {QStringLiteral("trailing "), QStringLiteral(" leading"), QStringLiteral("$12.30"), QStringLiteral("0/0"),
                                    QStringLiteral("15 \u2192 14"), QStringLiteral("WWWWW iiiii"), QStringLiteral("Product 4711")})
            EXPECT_EQ(shaped.width(text), QFontMetrics(font).horizontalAdvance(text)) << text.toStdString();
        EXPECT_EQ(shaped.exactWidth(texts[2]), QFontMetricsF(font).horizontalAdvance(texts[2]));
    }
}

// Texts measured ahead on the workers measure as those measured on the table's thread, in
// each of the table's fonts; a text measured ahead is not shaped until it is drawn, and then
// draws as drawText does.
TEST(ShapedTexts, MeasuredAheadAsOnItsOwnThread)
{
    const QFont fonts[] = {ZizidTheme::font(13, 400), ZizidTheme::font(13, 700), ZizidTheme::font(16, 700), ZizidTheme::font(15, 400),
                           ZizidTheme::font(11, 500)};
    QStringList texts = {QStringLiteral("A1"), QStringLiteral("$1,234.50"), QStringLiteral("Sparkling Water – Lime & Mint"),
                         QStringLiteral("jyg Qp"), QStringLiteral("two\nlines"), QStringLiteral("a\tb"), QString(),
                         QStringLiteral("trailing "), QStringLiteral(" leading"), QStringLiteral("15 \u2192 14"),
                         QStringLiteral("WWWWW iiiii"), QStringLiteral("Ünïcødé ß fi ff"), QStringLiteral("$4.4"), QStringLiteral("0/0")};
    // With the 14 above this makes 3214 texts. The factor 37 spreads the numbers from 0 to 118363,
    // so the texts differ in length too.
    for (int i = 0; i < 3200; ++i) // more than one worker's share
        texts.push_back(QStringLiteral("Product %1").arg(i * 37));
    for (const QFont& font : fonts) {
        // The two differ in one thing: the first is measured on the workers, the second on this
        // thread when it is asked.
        const ShapedTexts ahead(font);
        const ShapedTexts here(font);
        ahead.measureAhead(texts);
        // Waits for the whole global pool, so the widths are read when the measuring is over and
        // not while it runs.
        QThreadPool::globalInstance()->waitForDone();
        for (const QString& text : texts) {
            EXPECT_EQ(ahead.width(text), here.width(text)) << text.toStdString() << " in " << font.pixelSize() << "px";
            EXPECT_EQ(ahead.exactWidth(text), here.exactWidth(text)) << text.toStdString();
            // Asked after both widths, so it also shows that reading a width measured ahead does
            // not shape the text.
            EXPECT_FALSE(ahead.hasShape(text)) << text.toStdString();
        }
        // The contrast to the loop above: measuring on this thread does leave a kept shape behind.
        EXPECT_TRUE(here.hasShape(QStringLiteral("A1")));
        const QRect rect(8, 0, 240, 36);
        const auto want = painted(QImage::Format_RGB32, 0xFFFFFFFF, [&](QPainter& p) {
            p.setFont(font);
            p.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, texts[2]);
        });
        // The first draw from this object, so the shape has to be made here, after the width is
        // already known.
        const auto got = painted(QImage::Format_RGB32, 0xFFFFFFFF, [&](QPainter& p) { ahead.drawLine(&p, rect, texts[2]); });
        EXPECT_EQ(differingPixels(got, want), 0);
    }
}

} // namespace OLP_TEST_FILE
