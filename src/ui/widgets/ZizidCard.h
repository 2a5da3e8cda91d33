#pragma once

#include <optional>

#include <QColor>
#include <QMargins>
#include <QPixmap>
#include <QWidget>

#include "ui/widgets/BoxShadow.h"

class QPainter;
class QVBoxLayout;

namespace olp {

// The inputs of the card frame. An input left out takes its default; one given as zero
// stays zero.
struct ZizidCardStyle {
    std::optional<QColor> color;           // white
    std::optional<QMargins> margin;        // 2 on every side, outside the box
    std::optional<QMargins> padding;       // 16 on every side, between the box and the content
    std::optional<CornerRadii> borderRadius; // 10 on every corner
    bool shadow = false;

    QColor resolvedColor() const { return color.value_or(QColor(Qt::white)); }
    QMargins resolvedMargin() const { return margin.value_or(QMargins(2, 2, 2, 2)); }
    QMargins resolvedPadding() const { return padding.value_or(QMargins(16, 16, 16, 16)); }
    CornerRadii resolvedRadius() const { return borderRadius.value_or(CornerRadii::all(10)); }

    // The card's shadow: 0x25000000, offset (1, 1), blur 2, spread 1.
    static BoxShadow cardShadow();
};

// The card frame of lists, grids and pickers: a rounded box set in by its margin, with the
// content inside its padding and, when asked, its shadow. The frame is painted (also the
// shadow), so grids of many cards stay cheap. It does not react to taps itself.
class ZizidCard : public QWidget {
    Q_OBJECT
public:
    using Style = ZizidCardStyle;

    explicit ZizidCard(QWidget* child = nullptr, Style style = Style(), QWidget* parent = nullptr);
    // The default frame, with or without its shadow.
    ZizidCard(QWidget* child, bool shadow, QWidget* parent = nullptr);

    void setChild(QWidget* child);
    QWidget* child() const { return child_; }
    const Style& style() const { return style_; }
    void setStyle(const Style& style);

    // The raised card of messages (the error details, the notification): no margin,
    // padding 12, radius 8 and a soft drop shadow. Only a few exist at a time.
    static ZizidCard* messageCard(QWidget* child, QWidget* parent = nullptr);
    // The raised card of the sign-in page and the full-page messages: no margin, the padding
    // given, radius 12 and a soft drop shadow just below it.
    static ZizidCard* pageCard(QWidget* child, QMargins padding, QWidget* parent = nullptr);

    // Paints a card in `outer` (the space the frame is given) for views that draw their
    // content themselves; returns the content rectangle inside the padding.
    static QRectF paint(QPainter& painter, const QRectF& outer, const Style& style);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void applyStyle();
    Style style_;
    QVBoxLayout* layout_ = nullptr;
    QWidget* child_ = nullptr;
    // A card with a shadow keeps its painted background for its size: the blurred shadow's
    // layers are drawn once, not on every paint of a grid of cards.
    QPixmap painted_;
};

} // namespace olp
