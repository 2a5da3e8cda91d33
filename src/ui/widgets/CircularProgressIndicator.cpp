/*
 * Animates an arc with a timer that advances step_ and asks for a repaint. The timer runs only
 * between the show and hide events, so a hidden indicator costs no wake-ups. paintEvent() derives
 * the whole picture from step_ alone.
 */
#include "ui/widgets/CircularProgressIndicator.h"

#include <cmath>

#include <QPainter>
#include <QTimer>

namespace olp {

namespace {
constexpr int kProgressFrameMs = 16;
// At 16 ms a step, 90 steps make a turn of about 1.4 seconds.
constexpr int kProgressStepsPerTurn = 90;
} // namespace

CircularProgressIndicator::CircularProgressIndicator(QWidget* parent, double strokeWidth, QColor colour)
    : QWidget(parent), stroke_(strokeWidth), colour_(colour)
{
    setObjectName(QStringLiteral("circularProgress"));
    // Clicks pass through to whatever lies under the indicator.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    timer_ = new QTimer(this);
    timer_->setInterval(kProgressFrameMs);
    connect(timer_, &QTimer::timeout, this, [this]() {
        // Wraps after 360 steps, when the phase term below has also moved the start by a full 360
        // degrees; wrapping at 180 would make the arc jump half a turn.
        step_ = (step_ + 1) % (kProgressStepsPerTurn * 4);
        update();
    });
}

bool CircularProgressIndicator::isSpinning() const
{
    return timer_->isActive();
}

void CircularProgressIndicator::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    timer_->start();
}

void CircularProgressIndicator::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    timer_->stop();
}

void CircularProgressIndicator::paintEvent(QPaintEvent*)
{
    // The pen straddles its path, so one stroke width is taken off to keep it inside: 40 pixels
    // with stroke 4 leave 36.
    const double side = std::min(width(), height()) - stroke_;
    if (side <= 0)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(colour_, stroke_);
    pen.setCapStyle(Qt::SquareCap);
    p.setPen(pen);
    const QRectF box((width() - side) / 2.0, (height() - side) / 2.0, side, side);
    // The head turns steadily; the tail grows to three quarters of a turn and shrinks back.
    const double turn = static_cast<double>(step_ % kProgressStepsPerTurn) / kProgressStepsPerTurn;
    const double phase = static_cast<double>(step_) / (kProgressStepsPerTurn * 2.0);
    // Runs from 20 to 270 degrees and back over 180 steps; step 90 gives phase 0.5 and the full
    // 270.
    const double sweep = 20.0 + 250.0 * (0.5 - 0.5 * std::cos(phase * 2.0 * M_PI));
    const double start = 90.0 - turn * 360.0 - phase * 180.0;
    // drawArc() counts in sixteenths of a degree, anticlockwise from three o'clock, so the
    // negative sweep runs clockwise.
    p.drawArc(box, static_cast<int>(start * 16), static_cast<int>(-sweep * 16));
}

} // namespace olp
