#pragma once

// What the crawler does with widgets as a user would: find what can be pressed, the first
// text field, the control that leaves a dialog or page, and press, type and wait.

#include <functional>
#include <optional>

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

class QAbstractButton;

namespace olp {
class Navigator;
class ZizidAppBar;
}

namespace olp::test::crawl {

// Something the crawler can press: a button, or the first item of a list or grid. The key
// finds the same control again after the scene was rebuilt.
struct Pressable {
    QString key;
    QString label;  // what the report shows ("button \"Add\"", "first item of VisitsList")
    QPointer<QWidget> widget;
    QPoint at;      // where to click, in the widget's coordinates
};

// The short class name of a widget ("VisitsPage"), without the namespace.
QString classNameOf(const QObject* object);
// The class names of the widget's nearest page-like ancestors, innermost first.
QString describe(const QWidget* widget);

// Whether the widget can be seen and used now (it and every ancestor shown, enabled).
bool usable(const QWidget* widget);

// The controls of `scope` a user can press, in the order they appear, one for each key:
// buttons (not toggles), and the first item of each list and grid. Leaves out the widgets
// that `skip` names and whatever lies inside another page of a navigator within the scope.
QList<Pressable> pressablesIn(QWidget* scope, const std::function<bool(const QWidget*)>& skip);
// The control of that key in the scope again, if it is there.
std::optional<Pressable> findPressable(QWidget* scope, const QString& key, const std::function<bool(const QWidget*)>& skip);

// The text fields of the scope that take typing (line edits and text editors), in order.
QList<QWidget*> textFieldsOf(QWidget* scope);
// The first of them.
QWidget* firstTextField(QWidget* scope);
// The texts of the labels shown in the scope.
QStringList shownTexts(QWidget* scope);
// Whether the field filters what is shown (a search box) rather than edits a value.
bool isSearchField(const QWidget* field);
// The field's text.
QString fieldText(const QWidget* field);
// Clicks into the field and types the text at its end.
void typeInto(QWidget* field, const QString& text);

// Whether the button is a way out: "Cancel", "Close", "Back", an arrow or a cross.
bool isLeaveControl(const QAbstractButton* button);
// The scope's own control that leaves it: "Cancel", "Close", "Back to Edit"… or the back
// arrow of its app bar; null when it has none.
QWidget* leaveControlOf(QWidget* scope);
// The scope's control that saves it ("Done", "Save", "Apply"…); null when it has none.
QAbstractButton* saveControlOf(QWidget* scope);
// The app bars of the scope whose actions menu button is shown.
QList<ZizidAppBar*> menuBarsIn(QWidget* scope);

// A press and release where a user would click: whatever covers that spot gets it.
void click(QWidget* widget, QPoint at = QPoint(-1, -1));
void pressEscape(QWidget* target);

// Lets events, answers and deferred deletions run until the backend has been quiet for
// `quietSlices` turns of the event loop (never longer than `maxMs`).
void settle(const std::function<std::size_t()>& callCount, int maxMs = 1500, int quietSlices = 4);

// Alerts and other windows of their own, shown now, besides `main`.
QList<QWidget*> shownWindows(const QWidget* main);
// The buttons of an alert or window, left to right.
QList<QAbstractButton*> buttonsOf(QWidget* window);
// Presses the alert's answer whose text comes first in `preferred` (case-insensitive; "~word"
// takes an answer holding the word); else Escape. True when the window closed.
bool answerWindow(QWidget* window, const QStringList& preferred);

// Every navigator in the window and how many routes it holds, to see what a press opened.
struct StackCount {
    QPointer<Navigator> navigator;
    int pages = 0;
    int modals = 0;
    QPointer<QWidget> top;
};
QList<StackCount> stacksOf(QWidget* window);

} // namespace olp::test::crawl
