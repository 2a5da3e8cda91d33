#pragma once

#include <functional>

#include <QPointer>
#include <QWidget>

#include "core/rx/Future.h"

class QPropertyAnimation;

namespace olp {

// The card that slides in from the top of the window, stays for its duration and slides out.
class ZizidNotificationWidget : public QWidget {
    Q_OBJECT
public:
    ZizidNotificationWidget(QWidget* content, int durationMs, QWidget* window);

    void start();

private:
    void slideOut();
    void layoutInWindow(int top);

    int durationMs_;
    QPropertyAnimation* animation_ = nullptr;
};

// Shows one notification at a time: a second show() while one is visible is ignored.
class ZizidNotification : public QObject {
    Q_OBJECT
public:
    explicit ZizidNotification(QObject* parent = nullptr) : QObject(parent) {}

    bool isShowing() const { return showing_; }
    // How long after show() the notification is removed: whole seconds plus one.
    static int removalDelayMs(double durationSeconds);
    ZizidNotificationWidget* current() const { return entry_; }

    // Completes when the notification has been removed: the duration cut to whole
    // seconds, plus one second, after the call (3 s give 4, 2.5 s give 3).
    rx::Future<rx::Unit> show(const std::function<QWidget*(QWidget* context)>& builder, QWidget* context,
                              double durationSeconds);

private:
    bool showing_ = false;
    QPointer<ZizidNotificationWidget> entry_;
};

} // namespace olp
