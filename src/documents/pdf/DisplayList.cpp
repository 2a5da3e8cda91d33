/*
 * Records and queries the drawing items of laid-out pages. Canvas appends to a vector it does not
 * own and drops calls that would leave no mark; the page queries filter such a vector by item type
 * and keep its order, which is the order of drawing. scaleItems rewrites a recorded list in place,
 * so it affects just the items already in it.
 */
#include "documents/pdf/DisplayList.h"

namespace olp::pdf {

// The baseline lies at origin.y(), so the box starts one ascent above it: origin (10, 100) with
// ascent 9 and descent 3 gives top 91 and height 12.
QRectF TextRun::bounds() const
{
    const double a = Fonts::ascent(face, size);
    const double d = Fonts::descent(face, size);
    return QRectF(origin.x(), origin.y() - a, width, a + d);
}

QStringList DisplayPage::texts() const
{
    QStringList out;
    for (const auto& item : items)
        if (const auto* t = std::get_if<TextRun>(&item))
            out.append(t->text);
    return out;
}

// The pointers lead into items, so they hold only until that vector is changed or destroyed.
std::vector<const TextRun*> DisplayPage::runs(const QString& text) const
{
    std::vector<const TextRun*> out;
    for (const auto& item : items)
        if (const auto* t = std::get_if<TextRun>(&item); t && t->text == text)
            out.push_back(t);
    return out;
}

const TextRun* DisplayPage::run(const QString& text) const
{
    for (const auto& item : items)
        if (const auto* t = std::get_if<TextRun>(&item); t && t->text == text)
            return t;
    return nullptr;
}

std::vector<const ImageItem*> DisplayPage::images() const
{
    std::vector<const ImageItem*> out;
    for (const auto& item : items)
        if (const auto* i = std::get_if<ImageItem>(&item))
            out.push_back(i);
    return out;
}

std::vector<const RuleItem*> DisplayPage::rules() const
{
    std::vector<const RuleItem*> out;
    for (const auto& item : items)
        if (const auto* r = std::get_if<RuleItem>(&item))
            out.push_back(r);
    return out;
}

std::vector<const BoxItem*> DisplayPage::boxes() const
{
    std::vector<const BoxItem*> out;
    for (const auto& item : items)
        if (const auto* b = std::get_if<BoxItem>(&item))
            out.push_back(b);
    return out;
}

QStringList DisplayDocument::texts() const
{
    QStringList out;
    for (const auto& page : pages)
        out += page.texts();
    return out;
}

void Canvas::text(const QPointF& origin, const QString& text, FontFace face, double size, const QColor& color, double width)
{
    if (text.isEmpty())
        return;
    items_->push_back(TextRun{origin, text, face, size, color, width});
}

void Canvas::image(const QRectF& rect, const QRectF& source, std::shared_ptr<const QImage> image)
{
    if (!image || rect.isEmpty())
        return;
    items_->push_back(ImageItem{rect, source, std::move(image)});
}

void Canvas::rule(const QPointF& from, const QPointF& to, double thickness, const QColor& color)
{
    // Qt draws a pen of width 0 as a one-pixel line, so a rule without thickness must not reach
    // the painter.
    if (thickness <= 0)
        return;
    items_->push_back(RuleItem{from, to, thickness, color});
}

void Canvas::box(const QRectF& rect, const QColor& fill, const QColor& stroke, double strokeWidth, double radius)
{
    // Either part is enough to keep the box: a valid fill with strokeWidth 0 is recorded, a valid
    // stroke with strokeWidth 0 and no fill is not.
    if (!fill.isValid() && (!stroke.isValid() || strokeWidth <= 0))
        return;
    items_->push_back(BoxItem{rect, fill, stroke, strokeWidth, radius});
}

void scaleItems(std::vector<DisplayItem>& items, double factor, const QPointF& offset)
{
    // Scaling comes before the move, so the offset is not scaled: (100, 200) with factor 0.5 and
    // offset (10, 20) becomes (60, 120).
    auto map = [&](const QPointF& p) { return QPointF(p.x() * factor, p.y() * factor) + offset; };
    auto mapRect = [&](const QRectF& r) { return QRectF(map(r.topLeft()), QSizeF(r.width() * factor, r.height() * factor)); };
    for (auto& item : items) {
        if (auto* t = std::get_if<TextRun>(&item)) {
            t->origin = map(t->origin);
            t->size *= factor;
            // The width has to follow the size, or bounds() would no longer match the text.
            t->width *= factor;
        } else if (auto* i = std::get_if<ImageItem>(&item)) {
            // Only the target is mapped; source counts the picture's own pixels.
            i->rect = mapRect(i->rect);
        } else if (auto* r = std::get_if<RuleItem>(&item)) {
            r->from = map(r->from);
            r->to = map(r->to);
            r->thickness *= factor;
        } else if (auto* b = std::get_if<BoxItem>(&item)) {
            b->rect = mapRect(b->rect);
            b->strokeWidth *= factor;
            b->radius *= factor;
        }
    }
}

} // namespace olp::pdf
