#pragma once

// The way back out of a route, as a phone's system back gives it.
//
// A route is a page or modal route of a navigator, or an editor. The user leaves it with the
// back arrow, Escape, a tap on a barrier or by closing the window; Navigator::goBack() and
// Navigator::leave() take every one of these through the route's guard:
//
//     setLeaveGuard(this, askIfUnsaved(this, [this]() { return hasChanges(); }));
//
// A guard set on any widget inside a route counts for that route, so the content widget of
// an editor sets it on itself.

#include <functional>

#include <QString>

class QWidget;

namespace olp {

// How a route (a navigator's page or modal route, an editor) is left when the user asks to
// go back: the back arrow, Escape, a barrier tap, closing the window. The guard may save or
// ask first; it calls proceed(true) to leave or proceed(false) to stay. A route without a
// guard is left at once. An empty guard removes the route's guard.
using LeaveGuard = std::function<void(std::function<void(bool)> proceed)>;
void setLeaveGuard(QWidget* route, LeaveGuard guard);
bool hasLeaveGuard(const QWidget* route);
// Asks the route's guard (or none) and then runs then(leave). Several guards inside one
// route are asked in turn until one says stay. While an answer is pending, a second ask for
// the same route gets then(false) at once.
void askToLeave(QWidget* route, std::function<void(bool)> then);

// What leaving does for a route that is more than taking it off its navigator (an editor's
// Cancel, a dialog's reject); none: the navigator removes it. Asked after the guard agreed.
void setLeaveAction(QWidget* route, std::function<void()> action);
// Runs the route's leave action; false when it has none.
bool runLeaveAction(QWidget* route);

// The guard of a route with unsaved changes: leaves at once while hasChanges() is false,
// and otherwise asks in the app's alert "Discard changes?" with "Keep Editing" (stay, first)
// or "Discard" (leave); closing the alert without a choice stays. onDiscard, when given, runs before
// the route is left.
LeaveGuard askIfUnsaved(QWidget* context, std::function<bool()> hasChanges, std::function<void()> onDiscard = {},
                        const QString& message = QStringLiteral("Your changes have not been saved."));

// Marks the widget, and so the route that holds it, as holding changes the user made and
// has not saved (a line added, a choice made), or no longer. Text the user typed counts
// without a mark.
void setUnsavedChanges(QWidget* widget, bool unsaved);
// Whether the route holds text the user typed: a shown, editable line or text field inside
// it whose content the user changed since it was last set (search fields aside).
bool holdsTypedText(const QWidget* route);
// Typed text, or a widget inside the route marked with setUnsavedChanges().
bool holdsUnsavedChanges(const QWidget* route);
// Leaving a route as the user does (its back arrow, Escape, Cancel, the drawer, closing the
// window): the route's guards as askToLeave() asks them; a route without a guard that holds
// unsaved changes asks as askIfUnsaved() does ("Discard changes?", "Keep Editing" first)
// before they go.
void askBeforeLeaving(QWidget* route, std::function<void(bool)> then);

// The question such a guard asks, in the app's alert: "Keep Editing" (stay, first) or
// `leaveLabel` (leave; onLeave runs first); closing the alert without a choice stays. The
// alert is returned shown, for a caller that may close it when the question is moot.
QWidget* askStayOrLeave(QWidget* context, const QString& title, const QString& message, const QString& leaveLabel,
                        std::function<void(bool)> proceed, std::function<void()> onLeave = {});

// The object name of that alert (tests find it by it).
inline constexpr const char* kLeaveAlertName = "leaveAlert";

} // namespace olp
