/*
 * Slides a message card in from above the window and out again, and removes it on a separate
 * timer. show builds the widget and starts two independent chains: the widget's slide in, stay and
 * slide out, and the removal that deletes it, lets the next show through and resolves the future.
 * With 3 seconds the card arrives at 500 ms, starts to leave at 3500 and has left at 4000, when
 * the removal falls due.
 */
#include "ui/ZizidNotification.h"

#include <cmath>

#include <QEasingCurve>
#include <QPropertyAnimation>
#include <QTimer>
#include <QVBoxLayout>

#include "ui/widgets/ZizidCard.h"

namespace olp {

namespace {
constexpr int kHiddenTop = -110;
constexpr int kShownTop = 10;
constexpr int kSlideMs = 500;
} // namespace

ZizidNotificationWidget::ZizidNotificationWidget(QWidget* content, int durationMs, QWidget* window)
    : QWidget(window), durationMs_(durationMs)
{
    setObjectName(QStringLiteral("zizidNotification"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(ZizidCard::messageCard(content, this));
    layoutInWindow(kHiddenTop);
    animation_ = new QPropertyAnimation(this, "pos", this);
}

void ZizidNotificationWidget::layoutInWindow(int top)
{
    const QWidget* w = parentWidget();
    const int width = w ? w->width() : 400;
    // A window 800 wide gives margins of 200 and a widget 400 wide; below 600 the widget takes the
    // full width.
    const int margin = width >= 600 ? width / 4 : 0;
    setFixedWidth(width - 2 * margin);
    adjustSize();
    move(margin, top);
}

void ZizidNotificationWidget::start()
{
    show();
    raise();
    animation_->setDuration(kSlideMs);
    animation_->setStartValue(QPoint(x(), kHiddenTop));
    animation_->setEndValue(QPoint(x(), kShownTop));
    animation_->setEasingCurve(QEasingCurve::OutElastic);
    connect(animation_, &QPropertyAnimation::finished, this, [this]() {
        // slideOut runs the same animation, so this handler must go first, or the end of the slide
        // out would start another wait.
        disconnect(animation_, &QPropertyAnimation::finished, this, nullptr);
        QTimer::singleShot(durationMs_, this, &ZizidNotificationWidget::slideOut);
    });
    animation_->start();
}

void ZizidNotificationWidget::slideOut()
{
    animation_->stop();
    animation_->setDuration(kSlideMs);
    animation_->setStartValue(pos());
    animation_->setEndValue(QPoint(x(), kHiddenTop));
    animation_->setEasingCurve(QEasingCurve::InCubic);
    animation_->start();
}

int ZizidNotification::removalDelayMs(double durationSeconds)
{
    return (static_cast<int>(std::floor(durationSeconds)) + 1) * 1000;
}

rx::Future<rx::Unit> ZizidNotification::show(const std::function<QWidget*(QWidget* context)>& builder, QWidget* context,
                                            double durationSeconds)
{
    if (showing_ || !context)
        return rx::Future<rx::Unit>::ready(rx::Unit{});
    showing_ = true;
    QWidget* window = context->window();
    const int durationMs = static_cast<int>(std::lround(durationSeconds * 1000));
    auto* widget = new ZizidNotificationWidget(builder(window), durationMs, window);
    entry_ = widget;
    widget->start();

    rx::Promise<rx::Unit> removed;
    const int removeAfterMs = removalDelayMs(durationSeconds);
    QTimer::singleShot(removeAfterMs, this, [this, removed]() {
        // The QPointer is null if the widget was already deleted, for example with its window.
        if (entry_)
            entry_->deleteLater();
        entry_.clear();
        // Reset before the promise resolves, so that whoever waits for it can show the next
        // notification.
        showing_ = false;
        removed.resolve(rx::Unit{});
    });
    return removed.future();
}

} // namespace olp
