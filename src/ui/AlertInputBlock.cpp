/*
 * Drops input meant for a window while an alert is shown over it. One event filter on the
 * application, created with the first alert, keeps a list of alerts in the order they were added
 * and compares each input event's window with their parents' windows. The list holds QPointers, so
 * a destroyed alert turns null and is then pruned.
 */
#include "ui/AlertInputBlock.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

#include "ui/Alerts.h"

namespace olp {

namespace {

class AlertInputFilter : public QObject {
public:
    static AlertInputFilter& instance()
    {
        static auto* filter = [] {
            auto* f = new AlertInputFilter();
            qApp->installEventFilter(f);
            return f;
        }();
        return *filter;
    }

    void add(CupertinoAlert* alert)
    {
        alerts_.append(alert);
        // Qt clears the QPointers to an object before it emits destroyed, so prune() already finds
        // this entry null.
        connect(alert, &QObject::destroyed, this, [this]() { prune(); });
    }

    QList<CupertinoAlert*> over(const QWidget* window)
    {
        prune();
        QList<CupertinoAlert*> out;
        for (const auto& a : alerts_)
            // A closed alert waits for its deletion hidden: it blocks nothing any more.
            if (a && a->isVisible() && a->parentWidget() && a->parentWidget()->window() == window)
                out.append(a);
        return out;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The filter sees the events of the whole application, so the cheap tests come first.
        // Paint, close and other events outside isInput() always pass.
        if (alerts_.isEmpty() || !isInput(event->type()) || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        QWidget* window = widget->window();
        // An alert is a window of its own, so input to its buttons ends up here and passes.
        if (qobject_cast<CupertinoAlert*>(window))
            return false;
        const QList<CupertinoAlert*> up = over(window);
        if (up.isEmpty())
            return false;
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
            // The list is oldest first, so the last one is the newest.
            CupertinoAlert* top = up.back();
            top->raise();
            top->activateWindow();
        }
        // True stops the event here; the widget never receives it.
        return true;
    }

private:
    static bool isInput(QEvent::Type type)
    {
        switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
            return true;
        default:
            return false;
        }
    }

    void prune() { alerts_.removeIf([](const QPointer<CupertinoAlert>& a) { return a.isNull(); }); }

    QList<QPointer<CupertinoAlert>> alerts_;
};

} // namespace

void blockInputUnder(CupertinoAlert* alert)
{
    if (alert)
        AlertInputFilter::instance().add(alert);
}

QList<CupertinoAlert*> alertsOver(const QWidget* window)
{
    return AlertInputFilter::instance().over(window);
}

void closeAlertsOver(const QWidget* window)
{
    const QList<CupertinoAlert*> up = alertsOver(window);
    // Newest first, the reverse of the order they were added.
    for (auto it = up.rbegin(); it != up.rend(); ++it) {
        QPointer<CupertinoAlert> alert(*it);
        if (!alert)
            continue;
        alert->hide();
        // Deleted at once, where close() would leave the deletion to the event loop. The destroyed
        // signal behind present()'s future therefore fires before this function returns, and no
        // action's function runs.
        delete alert.data();
    }
}

} // namespace olp
