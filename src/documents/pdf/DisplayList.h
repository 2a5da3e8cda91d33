#pragma once

#include <memory>
#include <variant>
#include <vector>

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include "documents/pdf/Fonts.h"

// What a laid-out document consists of: pages, and on each page text runs, images, rules
// and boxes at their final places. Tests read it; the painter draws it. Coordinates are
// points from the top-left corner of the page as laid out (a quarter-turned page is laid
// out in its turned size and turned by the painter).

namespace olp::pdf {

struct TextRun {
    // The left end of the baseline.
    QPointF origin;
    QString text;
    FontFace face = FontFace::regular;
    double size = 12;
    QColor color = Qt::black;
    double width = 0;
    // The line box the run stands in (for tests: where a text is).
    QRectF bounds() const;
};

struct ImageItem {
    // Where the (part of the) picture is drawn.
    QRectF rect;
    // The part of the picture shown, in its pixels.
    QRectF source;
    std::shared_ptr<const QImage> image;
};

struct RuleItem {
    QPointF from;
    QPointF to;
    double thickness = 1;
    QColor color = Qt::black;
};

// A rectangle, filled and/or stroked inside its edge, with rounded corners.
struct BoxItem {
    QRectF rect;
    QColor fill;   // invalid: not filled
    QColor stroke; // invalid: not stroked
    double strokeWidth = 0;
    double radius = 0;
};

using DisplayItem = std::variant<TextRun, ImageItem, RuleItem, BoxItem>;

struct DisplayPage {
    // The size the content is laid out on.
    QSizeF size;
    // Drawn turned a quarter on a sheet of the swapped size.
    bool quarterTurn = false;
    std::vector<DisplayItem> items;

    // The texts of the runs in drawing order.
    QStringList texts() const;
    // The runs whose text equals the given one.
    std::vector<const TextRun*> runs(const QString& text) const;
    // The first run whose text equals the given one, or null.
    const TextRun* run(const QString& text) const;
    std::vector<const ImageItem*> images() const;
    std::vector<const RuleItem*> rules() const;
    std::vector<const BoxItem*> boxes() const;
};

struct DisplayDocument {
    std::vector<DisplayPage> pages;

    // Every text of every page, page after page.
    QStringList texts() const;
};

// Where blocks paint: a list of items with a translation.
class Canvas {
public:
    explicit Canvas(std::vector<DisplayItem>* items) : items_(items) {}

    void text(const QPointF& origin, const QString& text, FontFace face, double size, const QColor& color, double width);
    void image(const QRectF& rect, const QRectF& source, std::shared_ptr<const QImage> image);
    void rule(const QPointF& from, const QPointF& to, double thickness, const QColor& color);
    void box(const QRectF& rect, const QColor& fill, const QColor& stroke, double strokeWidth, double radius);

    std::vector<DisplayItem>& items() { return *items_; }

private:
    std::vector<DisplayItem>* items_;
};

// The items scaled by a factor about the origin and then moved.
void scaleItems(std::vector<DisplayItem>& items, double factor, const QPointF& offset);

} // namespace olp::pdf
