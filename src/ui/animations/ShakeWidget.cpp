/*
 * Slides a child widget sideways by an offset computed from an animation running from 0 to 1. Each
 * animation value goes through the shake formula into the stored offset, and placing then turns
 * that offset into the child's geometry. Resizing reuses the stored offset, so a resize in
 * mid-shake doesn't make the child jump.
 */
#include "ui/animations/ShakeWidget.h"

#include <cmath>

#include <QVariantAnimation>

namespace olp {

ShakeWidget::ShakeWidget(QWidget* child, bool shaking, int durationMs, double distance, QEasingCurve curve, QWidget* parent)
    : QWidget(parent), child_(child), durationMs_(durationMs), distance_(distance), curve_(std::move(curve))
{
    child_->setParent(this);
    animation_ = new QVariantAnimation(this);
    animation_->setStartValue(0.0);
    animation_->setEndValue(1.0);
    connect(animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        offset_ = distance_ * shake(v.toDouble(), curve_);
        place();
    });
    rebuild(shaking);
}

// Folds the curve at its midpoint: values 0 and 1 both give 0, and 0.5 gives 1. At a distance of
// 20, a curve value of 0.25 gives 0.5, so 10 pixels.
double ShakeWidget::shake(double t, const QEasingCurve& curve)
{
    return 2.0 * (0.5 - std::abs(0.5 - curve.valueForProgress(t)));
}

void ShakeWidget::rebuild(bool shaking)
{
    // Nothing carries over from an earlier build: a fresh run from 0, or at its end at once.
    animation_->stop();
    if (!shaking || durationMs_ <= 0) {
        offset_ = distance_ * shake(1.0, curve_);
        place();
        return;
    }
    offset_ = 0;
    place();
    animation_->setDuration(durationMs_);
    animation_->start();
}

bool ShakeWidget::isShaking() const
{
    return animation_->state() == QAbstractAnimation::Running;
}

void ShakeWidget::setProgress(double t)
{
    // Does nothing unless a shake is running; t = 0.3 of 500 ms seeks to 150 ms.
    if (isShaking())
        animation_->setCurrentTime(static_cast<int>(std::lround(t * animation_->duration())));
}

void ShakeWidget::place()
{
    child_->setGeometry(static_cast<int>(std::lround(offset_)), 0, width(), height());
}

void ShakeWidget::resizeEvent(QResizeEvent*)
{
    place();
}

QSize ShakeWidget::sizeHint() const
{
    return child_->sizeHint();
}

QSize ShakeWidget::minimumSizeHint() const
{
    return child_->minimumSizeHint();
}

} // namespace olp
