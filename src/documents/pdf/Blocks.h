#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QSizeF>
#include <QString>

#include "documents/pdf/DisplayList.h"
#include "documents/pdf/Fonts.h"

// The blocks pages are built of, laid out by constraints the way box layouts do it: a
// parent gives each child a range of widths and heights, the child picks its size in that
// range, and the parent places it. Sizes are points.
//
//   auto body = column({
//       text(QStringLiteral("Invoice"), theme.base.withSize(16).withBold()),
//       vspace(10),
//       row({expanded(line(1)), hspace(16)}),
//   });
//
// Blocks keep the result of their last layout until they are painted; a block object is
// placed in one place only.

namespace olp::pdf {

inline constexpr double kUnbounded = std::numeric_limits<double>::infinity();

struct EdgeInsets {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    static EdgeInsets all(double v) { return {v, v, v, v}; }
    static EdgeInsets symmetric(double horizontal, double vertical) { return {horizontal, vertical, horizontal, vertical}; }
    static EdgeInsets only(double left, double top, double right, double bottom) { return {left, top, right, bottom}; }
    double horizontal() const { return left + right; }
    double vertical() const { return top + bottom; }
    EdgeInsets operator+(const EdgeInsets& o) const { return {left + o.left, top + o.top, right + o.right, bottom + o.bottom}; }
};

struct Constraints {
    double minWidth = 0;
    double maxWidth = kUnbounded;
    double minHeight = 0;
    double maxHeight = kUnbounded;

    static Constraints tight(double width, double height) { return {width, width, height, height}; }
    static Constraints loose(double width, double height) { return {0, width, 0, height}; }
    static Constraints unbounded() { return {}; }

    bool hasBoundedWidth() const { return maxWidth < kUnbounded; }
    bool hasBoundedHeight() const { return maxHeight < kUnbounded; }
    bool hasTightWidth() const { return minWidth >= maxWidth; }
    bool hasTightHeight() const { return minHeight >= maxHeight; }

    Constraints deflate(const EdgeInsets& e) const;
    Constraints loosen() const { return {0, maxWidth, 0, maxHeight}; }
    // Within these constraints, as close to the other as they allow.
    Constraints enforce(const Constraints& inner) const;
    double constrainWidth(double w) const;
    double constrainHeight(double h) const;
    QSizeF constrain(const QSizeF& s) const { return {constrainWidth(s.width()), constrainHeight(s.height())}; }
};

// Where a smaller thing stands in a larger one: -1 start, 0 centre, 1 end, on each axis.
struct Alignment {
    double x = -1;
    double y = -1;

    static Alignment topLeft() { return {-1, -1}; }
    static Alignment topCenter() { return {0, -1}; }
    static Alignment topRight() { return {1, -1}; }
    static Alignment centerLeft() { return {-1, 0}; }
    static Alignment center() { return {0, 0}; }
    static Alignment centerRight() { return {1, 0}; }
    static Alignment bottomLeft() { return {-1, 1}; }
    static Alignment bottomCenter() { return {0, 1}; }
    static Alignment bottomRight() { return {1, 1}; }

    QPointF offset(const QSizeF& outer, const QSizeF& inner) const;
};

class Block;
using BlockPtr = std::shared_ptr<Block>;

// A spanning block cut at a page end: the part that fits and what is left.
struct SpanSplit {
    BlockPtr head; // none when nothing fits
    BlockPtr tail; // none when everything fits
};

class Block {
public:
    virtual ~Block() = default;

    // Lays the block out within the constraints; the size is kept until the next layout.
    QSizeF layout(const Constraints& constraints);
    QSizeF size() const { return size_; }
    // Paints the block, laid out before, with its top-left corner at the origin.
    virtual void paint(Canvas& canvas, const QPointF& origin) const = 0;

    // Tables and paragraphs break between their rows and lines across pages.
    virtual bool canSpan() const { return false; }
    // For a spanning block laid out with these constraints: the part that fits in the
    // height and the rest, each laid out again by the caller.
    virtual SpanSplit split(double height, const Constraints& constraints);
    // Paints nothing at all, only takes room (a spacer, an empty box): such a block at the
    // end of a document starts no page of its own.
    virtual bool blank() const { return false; }

protected:
    virtual QSizeF performLayout(const Constraints& constraints) = 0;

private:
    QSizeF size_;
};

// ---------------------------------------------------------------------------------------
// Text
// ---------------------------------------------------------------------------------------

enum class TextAlign { left, center, right, justify };

struct TextSpan {
    QString text;
    TextStyle style;
};

struct TextOptions {
    TextAlign align = TextAlign::left;
    // 0: as many lines as it takes.
    int maxLines = 0;
    // False: one line per line break of the text, however long.
    bool softWrap = true;
    // Breaks between its lines across pages (a paragraph).
    bool spanning = false;
};

class TextBlock : public Block {
public:
    TextBlock(std::vector<TextSpan> spans, TextOptions options);

    void paint(Canvas& canvas, const QPointF& origin) const override;
    bool canSpan() const override { return options_.spanning; }
    SpanSplit split(double height, const Constraints& constraints) override;
    bool blank() const override;

    // The lines of the last layout, as texts.
    QStringList lineTexts() const;
    const std::vector<TextSpan>& spans() const { return spans_; }

    struct Piece {
        QString text;
        int span = 0;
        double x = 0;
        double width = 0;
    };
    struct Line {
        std::vector<Piece> pieces;
        double width = 0;
        double ascent = 0;
        double descent = 0;
        // Ends where the text breaks by itself (not at the end of a line of the text).
        bool softEnd = false;
    };

protected:
    QSizeF performLayout(const Constraints& constraints) override;

private:
    TextBlock(std::vector<TextSpan> spans, TextOptions options, std::vector<Line> lines, double width);
    std::vector<Line> breakLines(double maxWidth) const;
    double lineSpacing() const;
    double linesHeight(std::size_t count) const;
    std::vector<Piece> justifiedPieces(const Line& line, double boxWidth) const;

    std::vector<TextSpan> spans_;
    TextOptions options_;
    std::vector<Line> lines_;
    bool wrapped_ = false;
    // A part of a paragraph cut across pages keeps its lines.
    bool frozen_ = false;
    double frozenWidth_ = 0;
};

// ---------------------------------------------------------------------------------------
// Boxes
// ---------------------------------------------------------------------------------------

struct BorderSide {
    double width = 0;
    QColor color = Qt::black;
};

struct Border {
    BorderSide left, top, right, bottom;

    static Border all(double width, const QColor& color = Qt::black);
    static Border bottomOnly(double width, const QColor& color = Qt::black);
    bool isUniform() const;
    bool isNone() const;
    EdgeInsets widths() const { return {left.width, top.width, right.width, bottom.width}; }
};

struct BoxSpec {
    EdgeInsets margin;
    EdgeInsets padding;
    // The size inside the margin (padding and border included).
    std::optional<double> width;
    std::optional<double> height;
    std::optional<double> minWidth;
    std::optional<double> maxWidth;
    std::optional<double> minHeight;
    std::optional<double> maxHeight;
    // With an alignment the box takes all the room it is given and places its child in it.
    std::optional<Alignment> alignment;
    QColor fill; // invalid: none
    Border border;
    double radius = 0;

    BoxSpec withMargin(const EdgeInsets& v) const { BoxSpec s = *this; s.margin = v; return s; }
    BoxSpec withPadding(const EdgeInsets& v) const { BoxSpec s = *this; s.padding = v; return s; }
    BoxSpec withWidth(double v) const { BoxSpec s = *this; s.width = v; return s; }
    BoxSpec withHeight(double v) const { BoxSpec s = *this; s.height = v; return s; }
    BoxSpec withMaxWidth(double v) const { BoxSpec s = *this; s.maxWidth = v; return s; }
    BoxSpec withMinHeight(double v) const { BoxSpec s = *this; s.minHeight = v; return s; }
    BoxSpec withAlignment(const Alignment& v) const { BoxSpec s = *this; s.alignment = v; return s; }
    BoxSpec withFill(const QColor& v) const { BoxSpec s = *this; s.fill = v; return s; }
    BoxSpec withBorder(const Border& v) const { BoxSpec s = *this; s.border = v; return s; }
    BoxSpec withRadius(double v) const { BoxSpec s = *this; s.radius = v; return s; }
};

class BoxBlock : public Block {
public:
    BoxBlock(BoxSpec spec, BlockPtr child);
    void paint(Canvas& canvas, const QPointF& origin) const override;
    bool blank() const override;
    const BlockPtr& child() const { return child_; }

protected:
    QSizeF performLayout(const Constraints& constraints) override;

private:
    BoxSpec spec_;
    BlockPtr child_;
    QPointF childOffset_;
};

// ---------------------------------------------------------------------------------------
// Rows and columns
// ---------------------------------------------------------------------------------------

enum class MainAxisAlignment { start, end, center, spaceBetween, spaceAround, spaceEvenly };
enum class CrossAxisAlignment { start, end, center, stretch };
enum class MainAxisSize { min, max };

struct FlexSpec {
    MainAxisAlignment main = MainAxisAlignment::start;
    CrossAxisAlignment cross = CrossAxisAlignment::center;
    MainAxisSize size = MainAxisSize::max;
};

// A child of a row or column that shares the free room by its flex.
class FlexibleBlock : public Block {
public:
    FlexibleBlock(BlockPtr child, int flex, bool tight) : child_(std::move(child)), flex_(flex), tight_(tight) {}
    void paint(Canvas& canvas, const QPointF& origin) const override;
    bool blank() const override { return !child_ || child_->blank(); }
    int flex() const { return flex_; }
    bool tight() const { return tight_; }

protected:
    QSizeF performLayout(const Constraints& constraints) override;

private:
    BlockPtr child_;
    int flex_;
    bool tight_;
};

class FlexBlock : public Block {
public:
    enum class Direction { horizontal, vertical };
    FlexBlock(Direction direction, std::vector<BlockPtr> children, FlexSpec spec);
    void paint(Canvas& canvas, const QPointF& origin) const override;
    bool blank() const override;
    const std::vector<BlockPtr>& children() const { return children_; }

protected:
    QSizeF performLayout(const Constraints& constraints) override;

private:
    Direction direction_;
    std::vector<BlockPtr> children_;
    FlexSpec spec_;
    std::vector<QPointF> offsets_;
};

// ---------------------------------------------------------------------------------------
// Pictures, lines and scaling
// ---------------------------------------------------------------------------------------

enum class ImageFit {
    contain,   // as large as fits, proportions kept
    scaleDown, // as contain, but never enlarged
    fitHeight, // the box's height, proportions kept (the sides cut when too wide)
};

struct ImageSpec {
    std::optional<double> width;
    std::optional<double> height;
    ImageFit fit = ImageFit::contain;
};

class ImageBlock : public Block {
public:
    ImageBlock(std::shared_ptr<const QImage> image, ImageSpec spec);
    void paint(Canvas& canvas, const QPointF& origin) const override;

protected:
    QSizeF performLayout(const Constraints& constraints) override;

private:
    std::shared_ptr<const QImage> image_;
    ImageSpec spec_;
};

// A line across the width it is given, in the middle of its height.
class LineBlock : public Block {
public:
    LineBlock(double thickness, QColor color, double height) : thickness_(thickness), color_(std::move(color)), height_(height) {}
    void paint(Canvas& canvas, const QPointF& origin) const override;

protected:
    QSizeF performLayout(const Constraints& constraints) override;

private:
    double thickness_;
    QColor color_;
    double height_;
};

// Lays its child out at its natural size and scales it down to fit when it is too large.
class FitDownBlock : public Block {
public:
    FitDownBlock(BlockPtr child, Alignment alignment) : child_(std::move(child)), alignment_(alignment) {}
    void paint(Canvas& canvas, const QPointF& origin) const override;
    bool blank() const override { return !child_ || child_->blank(); }
    double scale() const { return scale_; }

protected:
    QSizeF performLayout(const Constraints& constraints) override;

private:
    BlockPtr child_;
    Alignment alignment_;
    double scale_ = 1;
    QPointF offset_;
};

// ---------------------------------------------------------------------------------------
// Builders
// ---------------------------------------------------------------------------------------

BlockPtr text(const QString& text, const TextStyle& style, TextOptions options = {});
BlockPtr richText(std::vector<TextSpan> spans, TextOptions options = {});
BlockPtr box(BoxSpec spec, BlockPtr child = nullptr);
BlockPtr padding(const EdgeInsets& insets, BlockPtr child);
BlockPtr align(BlockPtr child, Alignment alignment);
inline BlockPtr center(BlockPtr child) { return align(std::move(child), Alignment::center()); }
BlockPtr sized(std::optional<double> width, std::optional<double> height, BlockPtr child = nullptr);
inline BlockPtr vspace(double height) { return sized(std::nullopt, height); }
inline BlockPtr hspace(double width) { return sized(width, std::nullopt); }
// A box of no size.
inline BlockPtr emptyBox() { return sized(0, 0); }
BlockPtr row(std::vector<BlockPtr> children, FlexSpec spec = {});
BlockPtr column(std::vector<BlockPtr> children, FlexSpec spec = {MainAxisAlignment::start, CrossAxisAlignment::start, MainAxisSize::min});
BlockPtr expanded(BlockPtr child, int flex = 1);
BlockPtr flexible(BlockPtr child, int flex = 1);
// Free room of a row or column.
inline BlockPtr spacer(int flex = 1) { return expanded(emptyBox(), flex); }
BlockPtr image(std::shared_ptr<const QImage> image, ImageSpec spec = {});
BlockPtr line(double thickness = 1, const QColor& color = Qt::black, double height = 0);
BlockPtr fitDown(BlockPtr child, Alignment alignment = Alignment::center());

} // namespace olp::pdf
