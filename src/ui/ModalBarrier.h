#pragma once

#include <QColor>
#include <QWidget>

namespace olp {

// The backdrop of a modal route (edit dialog, progress overlay): it paints its colour over
// everything beneath, takes every pointer and key event but Escape so that nothing beneath reacts,
// and keeps Tab focus among its own children. A tap on it does nothing; Escape goes on to
// the navigator that holds it (the system back).
class ModalBarrier : public QWidget {
    Q_OBJECT
public:
    explicit ModalBarrier(QColor colour, QWidget* parent = nullptr);

    QColor colour() const { return colour_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    QColor colour_;
};

} // namespace olp
