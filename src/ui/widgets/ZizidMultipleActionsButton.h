#pragma once

#include <functional>

#include <QAbstractButton>

namespace olp {

// A round button: three white dots on a disc in the accent colour.
class ZizidMultipleActionsButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit ZizidMultipleActionsButton(std::function<void()> onTap = {}, QWidget* parent = nullptr);
    QSize sizeHint() const override { return QSize(36, 36); }

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace olp
