#pragma once

#include <QWidget>

namespace olp {

// Moves its one child sideways by an offset (the shake of the sign-in form).
class ShakeHolder : public QWidget {
    Q_OBJECT
public:
    explicit ShakeHolder(QWidget* child, QWidget* parent = nullptr);
    void setOffset(double offset);
    double offset() const { return offset_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();
    QWidget* child_;
    double offset_ = 0.0;
};

} // namespace olp
