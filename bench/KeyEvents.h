#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QString>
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

} // namespace olp::bench
