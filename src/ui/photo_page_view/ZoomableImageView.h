#pragma once

#include <QPixmap>
#include <QPointF>
#include <QWidget>

namespace olp {

class CircularProgressIndicator;

// A picture from an https address that the user can zoom (the wheel, around the pointer)
// and pan (a drag); a double click fits it again. A spinner turns while it loads; a
// picture that cannot be loaded shows the placeholder.
class ZoomableImageView : public QWidget {
    Q_OBJECT
public:
    explicit ZoomableImageView(const QString& address, QWidget* parent = nullptr);

    QString address() const { return address_; }
    bool isLoading() const { return loading_; }
    double scale() const { return scale_; }
    void resetView();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void load();
    QRectF fittedRect() const;

    QString address_;
    QPixmap pixmap_;
    bool loading_ = false;
    double scale_ = 1.0;
    QPointF pan_;
    bool dragging_ = false;
    QPointF dragFrom_;
    CircularProgressIndicator* spinner_ = nullptr;
};

} // namespace olp
