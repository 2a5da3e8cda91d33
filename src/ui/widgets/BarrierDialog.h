#pragma once

#include <QColor>
#include <QDialog>

namespace olp {

// A modal dialog over the whole application window: a dimmed barrier with the content box
// in its centre. A press on the barrier (outside the box) or Escape rejects it. It deletes
// itself when closed.
class BarrierDialog : public QDialog {
    Q_OBJECT
public:
    // `context` is any widget of the window that opens the dialog.
    BarrierDialog(QWidget* context, QWidget* content, QSize contentSize);

    QWidget* content() const { return content_; }
    // The area of the box within the dialog.
    QRect contentRect() const;
    // Shows it without blocking (the caller learns of the end through finished()).
    void present();

    static constexpr QRgb kBarrier = 0x8A000000; // black at 54 %
    void setBarrierColor(QColor color);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void coverWindow();

    QWidget* cover_ = nullptr; // the window the barrier covers
    QWidget* content_ = nullptr;
    QSize contentSize_;
    QColor barrier_ = QColor::fromRgba(kBarrier);
};

} // namespace olp
