#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QObject>
#include <QString>
#include <QThread>
#include <QWidget>

namespace olp::bench {

// One key typed into the widget: its press and release, delivered at once.
inline void sendKey(QWidget* target, int key, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
}

// The least a screen does to show an answer it already shows: `drawn` marked for drawing
// again, the events served and the window repainted, with nothing new to draw. The floors
// of keystrokes and sorts timed to the repainted window end with it.
inline void redrawUnchanged(QWidget& window, QWidget* drawn)
{
    drawn->update();
    QApplication::processEvents();
    window.repaint();
}

// Serves events until the program is idle: no queued call (an answer, a result handed back
// by a worker thread) delivered for quietMs, or ceilingMs in all. A benchmark that times
// the frames of a page starts from there, so that the answers to loads the registry began
// at sign-in do not land inside a timed keystroke (a user meets them before opening the page).
inline void settleEvents(int quietMs = 300, int ceilingMs = 15000)
{
    struct Calls : QObject {
        int seen = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::MetaCall)
                ++seen;
            return false;
        }
    } calls;
    QCoreApplication::instance()->installEventFilter(&calls);
    QElapsedTimer all, quiet;
    all.start();
    quiet.start();
    int last = -1;
    while (quiet.elapsed() < quietMs && all.elapsed() < ceilingMs) {
        QApplication::processEvents();
        if (calls.seen != last) {
            last = calls.seen;
            quiet.restart();
        }
        QThread::msleep(5);
    }
    QCoreApplication::instance()->removeEventFilter(&calls);
}

} // namespace olp::bench
