/*
 * Turns a stopwatch reading plus an offset into clock text. The constructor writes a first text,
 * the first show starts the stopwatch and the one-second timer, and every tick or new offset goes
 * through refresh() to format().
 */
#include "ui/TickingLabel.h"

#include <QLabel>
#include <QVBoxLayout>

#include "ui/widgets/UiTimers.h"

namespace olp {

namespace {
// Division rounded down and its non-negative remainder.
qint64 tickFloorDiv(qint64 a, qint64 b)
{
    // C++ division truncates toward zero, so an inexact quotient of mixed signs is lowered by one:
    // -5 by 3600 gives -1.
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}
qint64 tickMod(qint64 a, qint64 b)
{
    return a - tickFloorDiv(a, b) * b;
}
QString twoDigits(qint64 v)
{
    return QString::number(v).rightJustified(2, QLatin1Char('0'));
}
} // namespace

// For -5, hours floor to -1, leaving a rest of 3595: 59 minutes and 55 seconds, while hour -1
// wraps to 23.
QString TickingLabel::format(qint64 t)
{
    const qint64 hours = tickFloorDiv(t, 3600);
    const qint64 rest = t - hours * 3600;
    const qint64 minutes = tickFloorDiv(rest, 60);
    const qint64 seconds = rest - minutes * 60;
    return twoDigits(tickMod(hours, 24)) + QStringLiteral(":") + twoDigits(tickMod(minutes, 60)) + QStringLiteral(":") +
           twoDigits(tickMod(seconds, 60));
}

TickingLabel::TickingLabel(qint64 offsetMs, const TextStyle& style, QWidget* parent)
    : QWidget(parent), offsetMs_(offsetMs), stopwatch_(makeUiStopwatch()), timer_(makeUiTimer())
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    label_ = new QLabel(this);
    style.applyTo(label_);
    layout->addWidget(label_);
    refresh();
}

TickingLabel::~TickingLabel()
{
    // The tick callback captures this, so ticking ends before the members go.
    timer_->stop();
}

void TickingLabel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Showing again after a hide must not restart the count.
    if (started_)
        return;
    started_ = true;
    stopwatch_->start();
    timer_->start(1000, true, [this]() { refresh(); });
    refresh();
}

void TickingLabel::setOffset(qint64 offsetMs)
{
    offsetMs_ = offsetMs;
    refresh();
}

void TickingLabel::refresh()
{
    // Each part is truncated toward zero on its own.
    const qint64 total = stopwatch_->elapsedMs() / 1000 + offsetMs_ / 1000;
    label_->setText(format(total));
}

QString TickingLabel::text() const
{
    return label_->text();
}

} // namespace olp
