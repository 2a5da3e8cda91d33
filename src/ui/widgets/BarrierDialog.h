#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

namespace olp {

class Navigator;

// A dialog that a tap outside it closes: a dimmed barrier over the whole window with the
// content box in its centre. It is a modal route of the root window's navigator (over the
// window itself when there is none), so nothing beneath reacts while it is open. A press
// on the barrier or Escape rejects it (after its leave guard agreed); it is deleted once
// closed.
class BarrierDialog : public QWidget {
    Q_OBJECT
public:
    enum Result { Rejected = 0, Accepted = 1 };

    // `context` is any widget of the window that opens the dialog.
    BarrierDialog(QWidget* context, QWidget* content, QSize contentSize);

    QWidget* content() const { return content_; }
    // The area of the box within the barrier.
    QRect contentRect() const;
    void setBarrierColor(QColor color);
    // Shows it without blocking; the caller learns of the end through finished().
    void present();
    bool isOpen() const { return open_; }

    void accept() { done(Accepted); }
    void reject() { done(Rejected); }
    void done(int result);

    // The barrier dialog open over the window of `widget` (the topmost), or none.
    static BarrierDialog* openOver(const QWidget* widget);

    static constexpr QRgb kBarrier = 0x8A000000; // black at 54 %

Q_SIGNALS:
    void finished(int result);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    // The user asks to leave (barrier press, Escape): through the guard, then rejected.
    void leaveByUser();

    QPointer<QWidget> context_;
    QPointer<Navigator> host_;
    QWidget* content_ = nullptr;
    QSize contentSize_;
    QColor barrier_ = QColor::fromRgba(kBarrier);
    bool open_ = false;
    bool finished_ = false;
};

} // namespace olp
