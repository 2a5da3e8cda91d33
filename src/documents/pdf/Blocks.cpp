/*
 * Lays out and paints the blocks of a page other than text, in two passes over the same tree.
 * Block::layout() passes constraints down, and performLayout() of each block sizes its children
 * first, then returns its own size and keeps the offsets or scale it worked out. paint() walks
 * down again with an origin and only reads those kept results, so a layout has to come before it,
 * and a new layout replaces the old placement. The builders at the end wrap the block classes in
 * shared pointers, most of them as a BoxBlock with a few fields set.
 */
#include "documents/pdf/Blocks.h"

#include <algorithm>
#include <cmath>

namespace olp::pdf {

// ---------------------------------------------------------------------------------------
// Constraints and alignment
// ---------------------------------------------------------------------------------------

Constraints Constraints::deflate(const EdgeInsets& e) const
{
    // Minimums stop at 0 and maximums at the new minimum, so the range never turns round when the
    // insets exceed the room: a width of 0..10 less insets of 16 becomes 0..0. An unbounded
    // maximum stays unbounded.
    Constraints c;
    c.minWidth = std::max(0.0, minWidth - e.horizontal());
    c.maxWidth = std::max(c.minWidth, maxWidth - e.horizontal());
    c.minHeight = std::max(0.0, minHeight - e.vertical());
    c.maxHeight = std::max(c.minHeight, maxHeight - e.vertical());
    return c;
}

// Clamps both ends of the other range into this one, so this range wins where they disagree: a
// wish of 300..300 inside 0..200 gives 200..200. std::clamp needs this range's minimum to be no
// larger than its maximum.
Constraints Constraints::enforce(const Constraints& inner) const
{
    Constraints c;
    c.minWidth = std::clamp(inner.minWidth, minWidth, maxWidth);
    c.maxWidth = std::clamp(inner.maxWidth, minWidth, maxWidth);
    c.minHeight = std::clamp(inner.minHeight, minHeight, maxHeight);
    c.maxHeight = std::clamp(inner.maxHeight, minHeight, maxHeight);
    return c;
}

double Constraints::constrainWidth(double w) const
{
    // The upper bound is raised to the minimum first, because std::clamp is undefined for reversed
    // bounds; in such a range the minimum wins.
    return std::clamp(w, minWidth, std::max(minWidth, maxWidth));
}

double Constraints::constrainHeight(double h) const
{
    return std::clamp(h, minHeight, std::max(minHeight, maxHeight));
}

// Half the slack is the centre, and x and y move from there by up to the other half: 40 inside 100
// has a slack half of 30, so -1 gives 0, 0 gives 30 and 1 gives 60. When the inner size is larger,
// the offset turns negative and a centred thing sticks out equally on both sides, which
// ImageBlock::paint relies on for cropping.
QPointF Alignment::offset(const QSizeF& outer, const QSizeF& inner) const
{
    const double dx = (outer.width() - inner.width()) / 2;
    const double dy = (outer.height() - inner.height()) / 2;
    return QPointF(dx + x * dx, dy + y * dy);
}

// Parents must call this on a child rather than performLayout(), since it is what stores the size
// that paint() reads back through size().
QSizeF Block::layout(const Constraints& constraints)
{
    size_ = performLayout(constraints);
    return size_;
}

// Serves blocks that do not span: both parts come back null, so the content is in neither. A block
// whose canSpan() returns true needs its own override.
SpanSplit Block::split(double, const Constraints&)
{
    return {};
}

// ---------------------------------------------------------------------------------------
// Boxes
// ---------------------------------------------------------------------------------------

Border Border::all(double width, const QColor& color)
{
    const BorderSide s{width, color};
    return Border{s, s, s, s};
}

Border Border::bottomOnly(double width, const QColor& color)
{
    Border b;
    b.bottom = BorderSide{width, color};
    return b;
}

// Colours count as well as widths, so four equal widths with one different colour are not uniform.
// BoxBlock::paint uses this to choose between one outline and four separate lines.
bool Border::isUniform() const
{
    return left.width == top.width && top.width == right.width && right.width == bottom.width && left.color == top.color
           && top.color == right.color && right.color == bottom.color;
}

bool Border::isNone() const
{
    return left.width <= 0 && top.width <= 0 && right.width <= 0 && bottom.width <= 0;
}

BoxBlock::BoxBlock(BoxSpec spec, BlockPtr child) : spec_(std::move(spec)), child_(std::move(child)) {}

// Works inwards through margin, border and padding, lays out the child, then adds the same amounts
// back. With 200 of width, a margin of 10, padding of 5 and a border of 1 on each side, the child
// may use up to 168; a child 50 wide makes a box of 62 and a returned size of 82.
QSizeF BoxBlock::performLayout(const Constraints& constraints)
{
    const Constraints outer = constraints.deflate(spec_.margin);
    Constraints own;
    // A fixed width sets both ends of the range and so overrides minWidth and maxWidth; the height
    // works the same way.
    own.minWidth = spec_.width ? *spec_.width : spec_.minWidth.value_or(0.0);
    own.maxWidth = spec_.width ? *spec_.width : spec_.maxWidth.value_or(kUnbounded);
    own.minHeight = spec_.height ? *spec_.height : spec_.minHeight.value_or(0.0);
    own.maxHeight = spec_.height ? *spec_.height : spec_.maxHeight.value_or(kUnbounded);
    // The parent's range beats the box's own wishes: a width of 300 with 180 of room becomes 180,
    // and a tight parent range fixes the size whatever the spec says.
    const Constraints boxC = outer.enforce(own);
    const EdgeInsets inset = spec_.padding + spec_.border.widths();
    const Constraints inner = boxC.deflate(inset);
    QSizeF content(0, 0);
    // Measured from the corner of the box inside its margin, which is the corner paint() adds it
    // to.
    childOffset_ = QPointF(inset.left, inset.top);
    if (child_) {
        if (spec_.alignment) {
            // The minimum is dropped so that the child can be smaller than the box; under a tight
            // range it would fill the box and leave nothing to align.
            const QSizeF cs = child_->layout(inner.loosen());
            content = QSizeF(inner.hasBoundedWidth() ? inner.maxWidth : cs.width(),
                             inner.hasBoundedHeight() ? inner.maxHeight : cs.height());
            // On an unbounded axis the content is only as large as the child, so a minimum size
            // has to be applied here, before the offset is computed, for the child to be aligned
            // in the final box.
            content = inner.constrain(content);
            childOffset_ += spec_.alignment->offset(content, cs);
        } else {
            content = child_->layout(inner);
        }
    } else if (spec_.alignment) {
        content = QSizeF(inner.hasBoundedWidth() ? inner.maxWidth : 0.0, inner.hasBoundedHeight() ? inner.maxHeight : 0.0);
    }
    // Without child or alignment the content is 0 and the size comes from the constraints alone:
    // vspace(10) has a height range of 10..10 and ends up 10 high.
    const QSizeF boxSize = boxC.constrain(QSizeF(content.width() + inset.horizontal(), content.height() + inset.vertical()));
    return QSizeF(boxSize.width() + spec_.margin.horizontal(), boxSize.height() + spec_.margin.vertical());
}

// Margin, padding and size do not count, as they put nothing on the page. A valid but fully
// transparent fill does count as painting.
bool BoxBlock::blank() const
{
    return !spec_.fill.isValid() && spec_.border.isNone() && (!child_ || child_->blank());
}

void BoxBlock::paint(Canvas& canvas, const QPointF& origin) const
{
    const QRectF rect(origin.x() + spec_.margin.left, origin.y() + spec_.margin.top,
                      size().width() - spec_.margin.horizontal(), size().height() - spec_.margin.vertical());
    const Border& b = spec_.border;
    // With differing sides the fill is drawn without an outline, and the sides follow as separate
    // lines so that they lie over it.
    if (b.isNone() || !b.isUniform()) {
        canvas.box(rect, spec_.fill, QColor(), 0, spec_.radius);
    } else {
        canvas.box(rect, spec_.fill, b.top.color, b.top.width, spec_.radius);
    }
    if (!b.isNone() && !b.isUniform()) {
        // Each side inside the box's edge.
        if (b.top.width > 0)
            canvas.rule(QPointF(rect.left(), rect.top() + b.top.width / 2), QPointF(rect.right(), rect.top() + b.top.width / 2),
                        b.top.width, b.top.color);
        // Each line is moved inwards by half its width: a bottom side of 2 on a box ending at y
        // 100 is ruled at y 99.
        if (b.bottom.width > 0)
            canvas.rule(QPointF(rect.left(), rect.bottom() - b.bottom.width / 2),
                        QPointF(rect.right(), rect.bottom() - b.bottom.width / 2), b.bottom.width, b.bottom.color);
        if (b.left.width > 0)
            canvas.rule(QPointF(rect.left() + b.left.width / 2, rect.top()), QPointF(rect.left() + b.left.width / 2, rect.bottom()),
                        b.left.width, b.left.color);
        if (b.right.width > 0)
            canvas.rule(QPointF(rect.right() - b.right.width / 2, rect.top()),
                        QPointF(rect.right() - b.right.width / 2, rect.bottom()), b.right.width, b.right.color);
    }
    if (child_)
        child_->paint(canvas, rect.topLeft() + childOffset_);
}

// ---------------------------------------------------------------------------------------
// Rows and columns
// ---------------------------------------------------------------------------------------

QSizeF FlexibleBlock::performLayout(const Constraints& constraints)
{
    // Passes the constraints straight through; flex and tight have no effect here and are read by
    // the enclosing FlexBlock.
    return child_->layout(constraints);
}

void FlexibleBlock::paint(Canvas& canvas, const QPointF& origin) const
{
    child_->paint(canvas, origin);
}

FlexBlock::FlexBlock(Direction direction, std::vector<BlockPtr> children, FlexSpec spec)
    : direction_(direction), spec_(spec)
{
    // Null children are dropped here, so layout and painting can dereference every entry and no
    // gap is counted for a missing one.
    for (auto& c : children)
        if (c)
            children_.push_back(std::move(c));
}

// Sizes the fixed children first, shares what is left among the flexible ones, then places them
// all in order. In a row 300 wide with fixed children of 50 and 70, 180 is left, so flexes of 1
// and 2 get 60 and 120.
QSizeF FlexBlock::performLayout(const Constraints& c)
{
    const bool horizontal = direction_ == Direction::horizontal;
    const double maxMain = horizontal ? c.maxWidth : c.maxHeight;
    const double minMain = horizontal ? c.minWidth : c.minHeight;
    const double maxCross = horizontal ? c.maxHeight : c.maxWidth;
    const double minCross = horizontal ? c.minHeight : c.minWidth;
    const bool boundedMain = maxMain < kUnbounded;
    // Stretching needs a bounded cross axis; otherwise the children would be given an infinite
    // minimum.
    const bool stretch = spec_.cross == CrossAxisAlignment::stretch && maxCross < kUnbounded;

    auto make = [&](double mainMin, double mainMax) {
        const double crossMin = stretch ? maxCross : 0.0;
        return horizontal ? Constraints{mainMin, mainMax, crossMin, maxCross} : Constraints{crossMin, maxCross, mainMin, mainMax};
    };
    auto mainOf = [&](const QSizeF& s) { return horizontal ? s.width() : s.height(); };
    auto crossOf = [&](const QSizeF& s) { return horizontal ? s.height() : s.width(); };

    int totalFlex = 0;
    double allocated = 0;
    double cross = 0;
    std::vector<QSizeF> sizes(children_.size());
    for (std::size_t i = 0; i < children_.size(); ++i) {
        // Only a direct FlexibleBlock child is recognised; one wrapped in another block is sized
        // as a fixed child. On an unbounded main axis there is no free room to share, so flexible
        // children take their natural size too.
        auto* f = dynamic_cast<FlexibleBlock*>(children_[i].get());
        if (f && boundedMain) {
            totalFlex += f->flex();
            continue;
        }
        // A fixed child gets no limit along the main axis and may come out longer than the row or
        // column itself.
        sizes[i] = children_[i]->layout(make(0, kUnbounded));
        allocated += mainOf(sizes[i]);
        cross = std::max(cross, crossOf(sizes[i]));
    }
    if (totalFlex > 0) {
        const double free = std::max(0.0, maxMain - allocated);
        const double perFlex = free / totalFlex;
        for (std::size_t i = 0; i < children_.size(); ++i) {
            auto* f = dynamic_cast<FlexibleBlock*>(children_[i].get());
            if (!f)
                continue;
            const double share = perFlex * f->flex();
            // A tight child must fill its share, a loose one may stay smaller. What it leaves
            // unused is not shared out again but goes into the remaining room below.
            sizes[i] = children_[i]->layout(make(f->tight() ? share : 0.0, share));
            allocated += mainOf(sizes[i]);
            cross = std::max(cross, crossOf(sizes[i]));
        }
    }
    double mainSize = spec_.size == MainAxisSize::max && boundedMain ? maxMain : allocated;
    mainSize = std::clamp(mainSize, minMain, std::max(minMain, maxMain));
    double crossSize = stretch ? maxCross : cross;
    crossSize = std::clamp(crossSize, minCross, std::max(minCross, maxCross));

    // Negative when the children overflow: 340 in a row of 300 gives -40, so end starts at -40 and
    // center at -20, while the spacing modes keep their gaps at 0. With 60 left and three
    // children, spaceBetween puts 30 between them, spaceAround 20 between and 10 at the ends, and
    // spaceEvenly 15 everywhere.
    const double remaining = mainSize - allocated;
    const std::size_t n = children_.size();
    double leading = 0;
    double between = 0;
    switch (spec_.main) {
    case MainAxisAlignment::start:
        break;
    case MainAxisAlignment::end:
        leading = remaining;
        break;
    case MainAxisAlignment::center:
        leading = remaining / 2;
        break;
    case MainAxisAlignment::spaceBetween:
        between = n > 1 ? std::max(0.0, remaining) / static_cast<double>(n - 1) : 0.0;
        break;
    case MainAxisAlignment::spaceAround:
        between = n > 0 ? std::max(0.0, remaining) / static_cast<double>(n) : 0.0;
        leading = between / 2;
        break;
    case MainAxisAlignment::spaceEvenly:
        between = std::max(0.0, remaining) / static_cast<double>(n + 1);
        leading = between;
        break;
    }
    offsets_.assign(n, QPointF());
    double pos = leading;
    for (std::size_t i = 0; i < n; ++i) {
        double crossPos = 0;
        switch (spec_.cross) {
        case CrossAxisAlignment::start:
        // Stretched children already fill the cross axis, so they start at 0 as well.
        case CrossAxisAlignment::stretch:
            crossPos = 0;
            break;
        case CrossAxisAlignment::end:
            crossPos = crossSize - crossOf(sizes[i]);
            break;
        case CrossAxisAlignment::center:
            crossPos = (crossSize - crossOf(sizes[i])) / 2;
            break;
        }
        offsets_[i] = horizontal ? QPointF(pos, crossPos) : QPointF(crossPos, pos);
        pos += mainOf(sizes[i]) + between;
    }
    return horizontal ? QSizeF(mainSize, crossSize) : QSizeF(crossSize, mainSize);
}

// A row or column without children is blank too, since all_of is true for an empty range.
bool FlexBlock::blank() const
{
    return std::all_of(children_.begin(), children_.end(), [](const BlockPtr& c) { return !c || c->blank(); });
}

void FlexBlock::paint(Canvas& canvas, const QPointF& origin) const
{
    // offsets_ holds one entry per child only after a layout; before that it is empty and this
    // index would be out of range.
    for (std::size_t i = 0; i < children_.size(); ++i)
        children_[i]->paint(canvas, origin + offsets_[i]);
}

// ---------------------------------------------------------------------------------------
// Pictures, lines, scaling
// ---------------------------------------------------------------------------------------

ImageBlock::ImageBlock(std::shared_ptr<const QImage> image, ImageSpec spec) : image_(std::move(image)), spec_(spec) {}

QSizeF ImageBlock::performLayout(const Constraints& c)
{
    const double iw = image_ && !image_->isNull() ? image_->width() : 0.0;
    const double ih = image_ && !image_->isNull() ? image_->height() : 0.0;
    // The fallback of 1 avoids dividing by zero for a missing picture: given only a height of 50,
    // it still takes 50 by 50.
    const double aspect = ih > 0 ? iw / ih : 1.0;
    double w = 0;
    double h = 0;
    if (spec_.width && spec_.height) {
        w = *spec_.width;
        h = *spec_.height;
    } else if (spec_.height) {
        h = *spec_.height;
        w = h * aspect;
    } else if (spec_.width) {
        w = *spec_.width;
        h = aspect > 0 ? w / aspect : 0.0;
    } else {
        // Without a given size, one pixel counts as one point.
        w = iw;
        h = ih;
        // Shrunk to the room, proportions kept.
        if (w > c.maxWidth && w > 0) {
            h *= c.maxWidth / w;
            w = c.maxWidth;
        }
        // Tests the height already reduced by the width step, so both limits hold: 400 by 300 in a
        // room of 200 by 100 becomes 200 by 150, then about 133 by 100.
        if (h > c.maxHeight && h > 0) {
            w *= c.maxHeight / h;
            h = c.maxHeight;
        }
    }
    // This may change the proportions of the box, but not of the picture, as paint() applies one
    // scale to both axes.
    return c.constrain(QSizeF(w, h));
}

void ImageBlock::paint(Canvas& canvas, const QPointF& origin) const
{
    if (!image_ || image_->isNull())
        return;
    const QSizeF boxSize = size();
    const double iw = image_->width();
    const double ih = image_->height();
    double scale = 1;
    switch (spec_.fit) {
    case ImageFit::contain:
        scale = std::min(boxSize.width() / iw, boxSize.height() / ih);
        break;
    case ImageFit::scaleDown:
        scale = std::min({1.0, boxSize.width() / iw, boxSize.height() / ih});
        break;
    case ImageFit::fitHeight:
        scale = boxSize.height() / ih;
        break;
    }
    const QSizeF drawn(iw * scale, ih * scale);
    QRectF dest(origin + Alignment::center().offset(boxSize, drawn), drawn);
    QRectF source(0, 0, iw, ih);
    // A picture wider than its box loses its sides.
    const QRectF boxRect(origin, boxSize);
    const QRectF visible = dest.intersected(boxRect);
    if (visible.isEmpty())
        return;
    // The cut is carried back into picture pixels by dividing by the scale. With fitHeight, a 400
    // by 100 picture in a 100 by 50 box has scale 0.5 and is drawn 200 wide from -50, so the
    // source becomes the 200 pixels starting at 100. A scale of 0 gives an empty rectangle and has
    // returned above.
    if (visible != dest) {
        source = QRectF((visible.left() - dest.left()) / scale, (visible.top() - dest.top()) / scale,
                        visible.width() / scale, visible.height() / scale);
        dest = visible;
    }
    canvas.image(dest, source, image_);
}

QSizeF LineBlock::performLayout(const Constraints& c)
{
    // A height below the thickness is raised to it, so the default of 0 still reserves room for
    // the line. With unbounded width the line falls back to the minimum width, usually 0, which is
    // why a line in a row has to be wrapped in expanded().
    return c.constrain(QSizeF(c.hasBoundedWidth() ? c.maxWidth : 0.0, std::max(height_, thickness_)));
}

void LineBlock::paint(Canvas& canvas, const QPointF& origin) const
{
    const double y = origin.y() + size().height() / 2;
    canvas.rule(QPointF(origin.x(), y), QPointF(origin.x() + size().width(), y), thickness_, color_);
}

// The child is measured without limits, so flexible children inside it do not expand. The smaller
// of the two ratios applies to both axes: 400 by 300 in a room of 200 by 200 gets scale 0.5 and
// becomes 200 by 150.
QSizeF FitDownBlock::performLayout(const Constraints& c)
{
    const QSizeF natural = child_->layout(Constraints::unbounded());
    // Starts from 1 on each layout, so a scale from an earlier one does not carry over.
    scale_ = 1;
    if (natural.width() > c.maxWidth && natural.width() > 0)
        scale_ = std::min(scale_, c.maxWidth / natural.width());
    if (natural.height() > c.maxHeight && natural.height() > 0)
        scale_ = std::min(scale_, c.maxHeight / natural.height());
    const QSizeF scaled(natural.width() * scale_, natural.height() * scale_);
    const QSizeF own = c.constrain(scaled);
    offset_ = alignment_.offset(own, scaled);
    return own;
}

void FitDownBlock::paint(Canvas& canvas, const QPointF& origin) const
{
    // The child paints into a list of its own at the origin, so the scaling touches its items
    // alone and not those already on the canvas. They are then appended in the same order, which
    // keeps what lies on top.
    std::vector<DisplayItem> items;
    Canvas inner(&items);
    child_->paint(inner, QPointF(0, 0));
    scaleItems(items, scale_, origin + offset_);
    for (auto& item : items)
        canvas.items().push_back(std::move(item));
}

// ---------------------------------------------------------------------------------------
// Builders
// ---------------------------------------------------------------------------------------

BlockPtr box(BoxSpec spec, BlockPtr child)
{
    return std::make_shared<BoxBlock>(std::move(spec), std::move(child));
}

BlockPtr padding(const EdgeInsets& insets, BlockPtr child)
{
    BoxSpec s;
    s.padding = insets;
    return box(s, std::move(child));
}

// Takes up only bounded room: as a plain child of a column the height is unbounded, so the child
// is placed across the width while the height stays its own.
BlockPtr align(BlockPtr child, Alignment alignment)
{
    BoxSpec s;
    s.alignment = alignment;
    return box(s, std::move(child));
}

// An axis left empty follows the child, or the minimum of the constraints when there is no child.
BlockPtr sized(std::optional<double> width, std::optional<double> height, BlockPtr child)
{
    BoxSpec s;
    s.width = width;
    s.height = height;
    return box(s, std::move(child));
}

BlockPtr row(std::vector<BlockPtr> children, FlexSpec spec)
{
    return std::make_shared<FlexBlock>(FlexBlock::Direction::horizontal, std::move(children), spec);
}

BlockPtr column(std::vector<BlockPtr> children, FlexSpec spec)
{
    return std::make_shared<FlexBlock>(FlexBlock::Direction::vertical, std::move(children), spec);
}

BlockPtr expanded(BlockPtr child, int flex)
{
    return std::make_shared<FlexibleBlock>(std::move(child), flex, true);
}

BlockPtr flexible(BlockPtr child, int flex)
{
    return std::make_shared<FlexibleBlock>(std::move(child), flex, false);
}

BlockPtr image(std::shared_ptr<const QImage> image, ImageSpec spec)
{
    return std::make_shared<ImageBlock>(std::move(image), spec);
}

BlockPtr line(double thickness, const QColor& color, double height)
{
    return std::make_shared<LineBlock>(thickness, color, height);
}

BlockPtr fitDown(BlockPtr child, Alignment alignment)
{
    return std::make_shared<FitDownBlock>(std::move(child), alignment);
}

} // namespace olp::pdf
