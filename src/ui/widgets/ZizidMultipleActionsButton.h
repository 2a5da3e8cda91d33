#pragma once

#include <functional>

#include <QAbstractButton>

namespace olp {

// The round button that opens a menu of further actions: a transparent tap circle of
// radius 30 around a disc of radius 12 in the accent colour with three white dots.
class ZizidMultipleActionsButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit ZizidMultipleActionsButton(std::function<void()> onTap = {}, QWidget* parent = nullptr);
    QSize sizeHint() const override { return QSize(60, 60); }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
};

} // namespace olp
