#pragma once

// A row of controls on one line that scrolls sideways once it is wider than the room it is
// given, instead of widening what holds it; its right edge fades into the background over
// the last 6 % of its width. A slim thumb under the row shows where it stands, and the wheel
// moves it sideways.

#include <QColor>
#include <QScrollArea>

namespace olp {

class FadingStrip : public QScrollArea {
    Q_OBJECT
public:
    static constexpr int kBarHeight = 6;

    FadingStrip(QWidget* row, int height, QColor background, QWidget* parent = nullptr);

    QWidget* fade() const { return fade_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void placeFade();

    QWidget* fade_ = nullptr;
};

} // namespace olp
