/*
 * Draws a display document into PDF bytes held in memory. One painter runs over all pages, with
 * the sheet set for each page before it starts, and every item goes to the drawing code for its
 * type in list order, so later items cover earlier ones. No layout happens here: positions and
 * sizes are taken as recorded, and one painter unit is one point.
 */
#include "documents/pdf/PdfPainter.h"

#include <QBuffer>
#include <QMutexLocker>
#include <QRecursiveMutex>
#include <QGlyphRun>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QRawFont>

namespace olp::pdf {

namespace pdfpainting {

QPageLayout pageLayoutOf(const DisplayPage& page)
{
    QSizeF sheet = page.size;
    if (page.quarterTurn)
        sheet.transpose();
    const QPageSize size(sheet, QPageSize::Point, QString(), QPageSize::ExactMatch);
    // The orientation stays Portrait even for a wide sheet, as the size already has its final
    // width and height and Landscape would swap them again. Zero margins put the painter's origin
    // at the sheet's corner.
    return QPageLayout(size, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Point);
}

void drawText(QPainter& p, const TextRun& run)
{
    QList<quint32> indexes;
    QList<QPointF> positions;
    Fonts::glyphs(run.face, run.size, run.text, &indexes, &positions);
    QGlyphRun glyphs;
    // Glyph indexes are valid only for the face they came from, so both calls must name the same
    // one; the same size keeps outlines and positions in step.
    glyphs.setRawFont(Fonts::rawFont(run.face, run.size));
    glyphs.setGlyphIndexes(indexes);
    glyphs.setPositions(positions);
    p.setPen(run.color);
    p.drawGlyphRun(run.origin, glyphs);
}

void drawBox(QPainter& p, const BoxItem& b)
{
    const bool stroked = b.stroke.isValid() && b.strokeWidth > 0;
    // A stroke stands inside the box's edge.
    const double inset = stroked ? b.strokeWidth / 2 : 0.0;
    // A pen covers half its width on each side of the path. With a stroke of 2 the path moves in
    // by 1, the stroke ends at the box's edge, and a radius of 5 becomes 4.
    const QRectF r = b.rect.adjusted(inset, inset, -inset, -inset);
    QPainterPath path;
    if (b.radius > 0)
        path.addRoundedRect(r, std::max(0.0, b.radius - inset), std::max(0.0, b.radius - inset));
    else
        path.addRect(r);
    if (b.fill.isValid())
        p.fillPath(path, b.fill);
    if (stroked) {
        QPen pen(b.stroke, b.strokeWidth);
        pen.setJoinStyle(Qt::MiterJoin);
        p.strokePath(path, pen);
    }
}

void drawRule(QPainter& p, const RuleItem& r)
{
    QPen pen(r.color, r.thickness);
    // Qt's default square cap would lengthen the rule by half its thickness at each end.
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    p.drawLine(r.from, r.to);
}

} // namespace pdfpainting

QByteArray renderPdf(const DisplayDocument& document)
{
    using namespace pdfpainting;
    // The painter draws with the shared faces throughout.
    const QMutexLocker hold(&Fonts::lock());
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // This inner block destroys the painter and then the writer before the bytes are returned.
        QPdfWriter writer(&buffer);
        // At 72 dots per inch a device unit equals a point, so the list's coordinates need no
        // scaling.
        writer.setResolution(72);
        writer.setCreator(QString());
        writer.setTitle(QString());
        if (!document.pages.empty())
            writer.setPageLayout(pageLayoutOf(document.pages.front()));
        QPainter painter(&writer);
        painter.setRenderHint(QPainter::Antialiasing, true);
        for (std::size_t i = 0; i < document.pages.size(); ++i) {
            const DisplayPage& page = document.pages[i];
            if (i > 0) {
                // The layout applies to the page that newPage() begins, so it must be set first;
                // the first page's was set before the painter started.
                writer.setPageLayout(pageLayoutOf(page));
                writer.newPage();
            }
            painter.save();
            if (page.quarterTurn) {
                // The content's top edge along the sheet's left edge.
                painter.translate(0, page.size.width());
                // A content point (x, y) lands at (y, width - x), so the content's top left corner
                // comes to the sheet's bottom left.
                painter.rotate(-90);
            }
            for (const auto& item : page.items) {
                if (const auto* t = std::get_if<TextRun>(&item))
                    drawText(painter, *t);
                else if (const auto* im = std::get_if<ImageItem>(&item))
                    painter.drawImage(im->rect, *im->image, im->source);
                else if (const auto* r = std::get_if<RuleItem>(&item))
                    drawRule(painter, *r);
                else if (const auto* b = std::get_if<BoxItem>(&item))
                    drawBox(painter, *b);
            }
            // Painter state outlives newPage(), so without this a turned page would turn the next
            // one too.
            painter.restore();
        }
        painter.end();
    }
    return bytes;
}

} // namespace olp::pdf
