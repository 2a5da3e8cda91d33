#pragma once

// While an alert is up, the window under it takes no input: clicks, keys and the wheel that
// reach that window's widgets are dropped (a press brings the alert back to the front).
// Unlike a window-modal dialog this leaves the window's close alone, so closing the window
// while an alert is up asks as it does otherwise (see closeAlertsOver()).

#include <QList>

class QWidget;

namespace olp {

class CupertinoAlert;

// The alert blocks its parent's window until it is destroyed.
void blockInputUnder(CupertinoAlert* alert);
// The alerts shown over the window, oldest first.
QList<CupertinoAlert*> alertsOver(const QWidget* window);
// Closes every alert up over the window at once, as their own close would (a question
// closed so answers "stay").
void closeAlertsOver(const QWidget* window);

} // namespace olp
