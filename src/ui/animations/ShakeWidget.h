#pragma once

#include <QEasingCurve>
#include <QWidget>

class QVariantAnimation;

namespace olp {

// Shakes its child sideways to draw the eye to an invalid field: each build with `shaking`
// set runs one shake of `duration`, moving the child right by distance * shake(t) and back
// to rest with bounces; with `shaking` off the child stays in place.
class ShakeWidget : public QWidget {
    Q_OBJECT
public:
    ShakeWidget(QWidget* child, bool shaking, int durationMs = 500, double distance = 20.0,
                QEasingCurve curve = QEasingCurve(QEasingCurve::OutBounce), QWidget* parent = nullptr);

    // The shake factor at progress t (0 to 1): 2 * (0.5 - |0.5 - c(t)|), c the curve.
    static double shake(double t, const QEasingCurve& curve = QEasingCurve(QEasingCurve::OutBounce));

    // The owner's rebuild: starts a fresh shake when `shaking` is set.
    void rebuild(bool shaking);
    QWidget* child() const { return child_; }
    // The child's sideways offset now.
    double offset() const { return offset_; }
    bool isShaking() const;
    // Jumps the running shake to progress t (tests).
    void setProgress(double t);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void place();

    QWidget* child_;
    int durationMs_;
    double distance_;
    QEasingCurve curve_;
    QVariantAnimation* animation_ = nullptr;
    double offset_ = 0;
};

} // namespace olp
