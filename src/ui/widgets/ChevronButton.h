#pragma once

#include <QColor>
#include <QToolButton>

namespace olp {

// An icon button that draws a chevron (or an arrow) in one colour, grey while disabled.
class ChevronButton : public QToolButton {
    Q_OBJECT
public:
    enum class Shape { chevronLeft, chevronRight, arrowUp };
    ChevronButton(Shape shape, QColor color, int iconSize, QWidget* parent = nullptr);

    Shape shape() const { return shape_; }
    void setColor(QColor color);
    QSize sizeHint() const override;

    // Draws the shape into a square of `size` pixels.
    static void paintShape(QPainter& painter, Shape shape, const QRectF& square, QColor color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Shape shape_;
    QColor color_;
    int iconSize_;
};

} // namespace olp
