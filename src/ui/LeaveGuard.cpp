/*
 * Decides whether a route may be left and runs what leaving it does. Guards and leave actions are
 * child objects of the widgets they belong to, so they go when the widget goes. askToLeave()
 * copies the guards out of the route's tree and asks them one after another through callbacks,
 * while askBeforeLeaving() asks a question of its own when unsaved changes have no guard. A
 * property on the route marks a pending question, so a second request gets stay. Answers may come
 * much later, which is why routes are held by QPointer meanwhile.
 */
#include "ui/LeaveGuard.h"

#include <memory>
#include <vector>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextDocument>
#include <QTextEdit>
#include <QWidget>

#include "ui/Alerts.h"

namespace olp {

namespace {

// A function of one widget, kept as its child so that it goes with the widget.
template <typename Function>
class LeaveHolder : public QObject {
public:
    LeaveHolder(Function function, QObject* parent) : QObject(parent), function(std::move(function)) {}
    Function function;
};
// The guard of a widget, and what leaving a route does.
using LeaveGuardHolder = LeaveHolder<LeaveGuard>;
using LeaveActionHolder = LeaveHolder<std::function<void()>>;

constexpr const char* kLeaveAskingProperty = "olpLeaveAsking";
// Stays set until setUnsavedChanges() is called with false; saving has to do that.
constexpr const char* kUnsavedProperty = "olpUnsavedChanges";

// Looks at direct children only, so a holder on an inner widget is not found. It needs
// dynamic_cast because a class template cannot carry Q_OBJECT.
template <typename Holder>
Holder* leaveOwnHolder(const QWidget* widget)
{
    if (!widget)
        return nullptr;
    for (QObject* child : widget->children())
        if (auto* holder = dynamic_cast<Holder*>(child))
            return holder;
    return nullptr;
}

// The guards of the object and of everything inside it, parents before children.
void leaveCollectGuards(const QObject* object, std::vector<LeaveGuard>& out)
{
    for (QObject* child : object->children()) {
        if (auto* holder = dynamic_cast<LeaveGuardHolder*>(child)) {
            // leaveAskFrom() calls the copies unchecked, so an empty function must not get into
            // the list.
            if (holder->function)
                out.push_back(holder->function);
        } else {
            leaveCollectGuards(child, out);
        }
    }
}

// Asks the guards from `at` on; the first that says stay ends the round.
void leaveAskFrom(const std::shared_ptr<std::vector<LeaveGuard>>& guards, std::size_t at, const QPointer<QWidget>& route,
                   const std::shared_ptr<std::function<void(bool)>>& then)
{
    // With two guards `at` runs 0, 1, 2, and 2 means that both agreed. The mark is cleared before
    // the callback, which may delete the route or ask again.
    if (at >= guards->size()) {
        if (route)
            route->setProperty(kLeaveAskingProperty, false);
        (*then)(true);
        return;
    }
    // Each guard answers once; a second answer of the same guard is ignored.
    auto answered = std::make_shared<bool>(false);
    (*guards)[at]([guards, at, route, then, answered](bool leave) {
        if (*answered)
            return;
        *answered = true;
        if (!leave) {
            if (route)
                route->setProperty(kLeaveAskingProperty, false);
            (*then)(false);
            return;
        }
        // The shared list is a snapshot that lives as long as an answer is pending; guards set or
        // removed meanwhile do not change this round.
        leaveAskFrom(guards, at + 1, route, then);
    });
}

// A field that only narrows what a list shows: its text is no edit.
bool leaveIsSearchField(const QWidget* field, const QString& hint)
{
    if (hint.contains(QLatin1String("search"), Qt::CaseInsensitive))
        return true;
    // Checks the field and three ancestors: a great-grandparent named "searchBar" counts, the
    // widget above it does not.
    int up = 0;
    for (const QWidget* w = field; w && up < 4; w = w->parentWidget(), ++up)
        if (w->objectName().contains(QLatin1String("search"), Qt::CaseInsensitive))
            return true;
    return false;
}

// Keeps the function as the widget's child of that kind, replacing the one it had; an empty
// function removes it.
template <typename Function>
void setLeaveHolder(QWidget* widget, Function function)
{
    if (!widget)
        return;
    // The function's type picks the kind of holder, so a guard and a leave action can sit on one
    // widget without replacing each other.
    auto* holder = leaveOwnHolder<LeaveHolder<Function>>(widget);
    if (!function) {
        delete holder;
        return;
    }
    if (holder)
        holder->function = std::move(function);
    else
        new LeaveHolder<Function>(std::move(function), widget);
}

// A shown, editable text box of the route whose document the user changed.
template <typename TextBox>
bool leaveHoldsTypedDocument(const QWidget* route)
{
    // isVisibleTo() asks about hiding inside the route only, so text still counts while the route
    // itself is hidden or covered.
    for (const TextBox* text : route->findChildren<TextBox*>())
        if (text->document()->isModified() && !text->isReadOnly() && text->isVisibleTo(route) &&
            !leaveIsSearchField(text, text->placeholderText()))
            return true;
    return false;
}

} // namespace

bool holdsTypedText(const QWidget* route)
{
    if (!route)
        return false;
    for (const QLineEdit* line : route->findChildren<QLineEdit*>())
        if (line->isModified() && !line->isReadOnly() && line->isVisibleTo(route) && !leaveIsSearchField(line, line->placeholderText()))
            return true;
    return leaveHoldsTypedDocument<QPlainTextEdit>(route) || leaveHoldsTypedDocument<QTextEdit>(route);
}

void setUnsavedChanges(QWidget* widget, bool unsaved)
{
    if (widget)
        widget->setProperty(kUnsavedProperty, unsaved);
}

bool holdsUnsavedChanges(const QWidget* route)
{
    if (!route)
        return false;
    // findChildren() leaves out the route itself, so its own mark is read first. Unlike typed
    // text, a mark counts on a hidden widget too.
    if (route->property(kUnsavedProperty).toBool())
        return true;
    for (const QWidget* w : route->findChildren<QWidget*>())
        if (w->property(kUnsavedProperty).toBool())
            return true;
    return holdsTypedText(route);
}

void askBeforeLeaving(QWidget* route, std::function<void(bool)> then)
{
    if (!then)
        then = [](bool) {};
    // A guard asks its own question, so the general one is skipped for a guarded route and the
    // user is not asked twice.
    if (!route || hasLeaveGuard(route) || !holdsUnsavedChanges(route)) {
        askToLeave(route, std::move(then));
        return;
    }
    if (route->property(kLeaveAskingProperty).toBool()) {
        then(false);
        return;
    }
    route->setProperty(kLeaveAskingProperty, true);
    QPointer<QWidget> asked(route);
    // The changes were checked above, so the condition is simply true and the alert is sure to
    // come.
    askIfUnsaved(route, []() { return true; })([asked, then = std::move(then)](bool leave) {
        if (asked)
            asked->setProperty(kLeaveAskingProperty, false);
        then(leave);
    });
}

void setLeaveGuard(QWidget* route, LeaveGuard guard)
{
    setLeaveHolder(route, std::move(guard));
}

bool hasLeaveGuard(const QWidget* route)
{
    if (!route)
        return false;
    // Searches the same way as askToLeave(), so both agree on whether a route is guarded.
    std::vector<LeaveGuard> guards;
    leaveCollectGuards(route, guards);
    return !guards.empty();
}

void askToLeave(QWidget* route, std::function<void(bool)> then)
{
    if (!then)
        then = [](bool) {};
    if (!route) {
        then(true);
        return;
    }
    if (route->property(kLeaveAskingProperty).toBool()) {
        then(false);
        return;
    }
    auto guards = std::make_shared<std::vector<LeaveGuard>>();
    leaveCollectGuards(route, *guards);
    if (guards->empty()) {
        then(true);
        return;
    }
    // Must come before the first guard is asked: a guard may answer at once, and the mark set
    // after that would never be cleared.
    route->setProperty(kLeaveAskingProperty, true);
    leaveAskFrom(guards, 0, QPointer<QWidget>(route), std::make_shared<std::function<void(bool)>>(std::move(then)));
}

void setLeaveAction(QWidget* route, std::function<void()> action)
{
    setLeaveHolder(route, std::move(action));
}

bool runLeaveAction(QWidget* route)
{
    // Only an action set on the route itself counts, whereas guards are also found on widgets
    // inside it.
    LeaveActionHolder* holder = leaveOwnHolder<LeaveActionHolder>(route);
    if (!holder || !holder->function)
        return false;
    // A copy: the action may delete the route and its holder with it.
    const std::function<void()> action = holder->function;
    action();
    return true;
}

QWidget* askStayOrLeave(QWidget* context, const QString& title, const QString& message, const QString& leaveLabel,
                        std::function<void(bool)> proceed, std::function<void()> onLeave)
{
    auto* alert = new CupertinoAlert(context, title);
    alert->setMessage(message);
    // Whatever closes the alert answers once: a choice, else stay.
    auto answered = std::make_shared<bool>(false);
    // The flag is set before proceed runs, so if proceed destroys the alert, the stay sent by its
    // destruction is ignored.
    auto answer = [answered, proceed = std::move(proceed)](bool leave) {
        if (*answered)
            return;
        *answered = true;
        proceed(leave);
    };
    alert->addAction(QStringLiteral("Keep Editing"), [answer]() { answer(false); }, QColor(0xFF007AFF), 17, true);
    alert->addAction(
        leaveLabel,
        [answer, onLeave = std::move(onLeave)]() {
            if (onLeave)
                onLeave();
            answer(true);
        },
        QColor(0xFFDB2800));
    // Covers an alert that goes away without a choice; after a choice this call does nothing.
    QObject::connect(alert, &QObject::destroyed, [answer]() { answer(false); });
    alert->present();
    return alert;
}

LeaveGuard askIfUnsaved(QWidget* context, std::function<bool()> hasChanges, std::function<void()> onDiscard, const QString& message)
{
    // The guard may be kept longer than the context lives.
    QPointer<QWidget> where(context);
    return [where, hasChanges = std::move(hasChanges), onDiscard = std::move(onDiscard), message](std::function<void(bool)> proceed) {
        // Evaluated at each attempt to leave, not when the guard is made. Without a function there
        // is nothing to lose, and the route is left.
        if (!hasChanges || !hasChanges()) {
            proceed(true);
            return;
        }
        // onDiscard is copied, not moved, because the same guard can be asked again after "Keep
        // Editing".
        askStayOrLeave(where, QStringLiteral("Discard changes?"), message, QStringLiteral("Discard"), std::move(proceed), onDiscard)
            ->setObjectName(QString::fromLatin1(kLeaveAlertName));
    };
}

} // namespace olp
