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

// The guard of one widget, kept as its child so that it goes with the widget.
class LeaveGuardHolder : public QObject {
public:
    LeaveGuardHolder(LeaveGuard guard, QObject* parent) : QObject(parent), guard(std::move(guard)) {}
    LeaveGuard guard;
};

// What leaving a route does, kept as the route's child.
class LeaveActionHolder : public QObject {
public:
    LeaveActionHolder(std::function<void()> action, QObject* parent) : QObject(parent), action(std::move(action)) {}
    std::function<void()> action;
};

constexpr const char* kLeaveAskingProperty = "olpLeaveAsking";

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
            if (holder->guard)
                out.push_back(holder->guard);
        } else {
            leaveCollectGuards(child, out);
        }
    }
}

// Asks the guards from `at` on; the first that says stay ends the round.
void leaveAskFrom(const std::shared_ptr<std::vector<LeaveGuard>>& guards, std::size_t at, const QPointer<QWidget>& route,
                   const std::shared_ptr<std::function<void(bool)>>& then)
{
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
        leaveAskFrom(guards, at + 1, route, then);
    });
}

// A field that only narrows what a list shows: its text is no edit.
bool leaveIsSearchField(const QWidget* field, const QString& hint)
{
    if (hint.contains(QLatin1String("search"), Qt::CaseInsensitive))
        return true;
    int up = 0;
    for (const QWidget* w = field; w && up < 4; w = w->parentWidget(), ++up)
        if (w->objectName().contains(QLatin1String("search"), Qt::CaseInsensitive))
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
    for (const QPlainTextEdit* text : route->findChildren<QPlainTextEdit*>())
        if (text->document()->isModified() && !text->isReadOnly() && text->isVisibleTo(route) &&
            !leaveIsSearchField(text, text->placeholderText()))
            return true;
    for (const QTextEdit* text : route->findChildren<QTextEdit*>())
        if (text->document()->isModified() && !text->isReadOnly() && text->isVisibleTo(route) &&
            !leaveIsSearchField(text, text->placeholderText()))
            return true;
    return false;
}

void askToLeaveWithTheWindow(QWidget* route, std::function<void(bool)> then)
{
    if (!then)
        then = [](bool) {};
    if (!route || hasLeaveGuard(route) || !holdsTypedText(route)) {
        askToLeave(route, std::move(then));
        return;
    }
    askIfUnsaved(route, []() { return true; })(std::move(then));
}

void setLeaveGuard(QWidget* route, LeaveGuard guard)
{
    if (!route)
        return;
    LeaveGuardHolder* holder = leaveOwnHolder<LeaveGuardHolder>(route);
    if (!guard) {
        delete holder;
        return;
    }
    if (holder)
        holder->guard = std::move(guard);
    else
        new LeaveGuardHolder(std::move(guard), route);
}

bool hasLeaveGuard(const QWidget* route)
{
    if (!route)
        return false;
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
    route->setProperty(kLeaveAskingProperty, true);
    leaveAskFrom(guards, 0, QPointer<QWidget>(route), std::make_shared<std::function<void(bool)>>(std::move(then)));
}

void setLeaveAction(QWidget* route, std::function<void()> action)
{
    if (!route)
        return;
    LeaveActionHolder* holder = leaveOwnHolder<LeaveActionHolder>(route);
    if (!action) {
        delete holder;
        return;
    }
    if (holder)
        holder->action = std::move(action);
    else
        new LeaveActionHolder(std::move(action), route);
}

bool runLeaveAction(QWidget* route)
{
    LeaveActionHolder* holder = leaveOwnHolder<LeaveActionHolder>(route);
    if (!holder || !holder->action)
        return false;
    // A copy: the action may delete the route and its holder with it.
    const std::function<void()> action = holder->action;
    action();
    return true;
}

LeaveGuard askIfUnsaved(QWidget* context, std::function<bool()> hasChanges, std::function<void()> onDiscard, const QString& message)
{
    QPointer<QWidget> where(context);
    return [where, hasChanges = std::move(hasChanges), onDiscard = std::move(onDiscard), message](std::function<void(bool)> proceed) {
        if (!hasChanges || !hasChanges()) {
            proceed(true);
            return;
        }
        auto* alert = new CupertinoAlert(where, QStringLiteral("Unsaved Changes"));
        alert->setObjectName(QString::fromLatin1(kLeaveAlertName));
        alert->setMessage(message);
        // Whatever closes the alert answers once: a choice, else stay.
        auto answered = std::make_shared<bool>(false);
        auto answer = [answered, proceed](bool leave) {
            if (*answered)
                return;
            *answered = true;
            proceed(leave);
        };
        alert->addAction(QStringLiteral("Keep Editing"), [answer]() { answer(false); }, QColor(0xFF007AFF), 17, true);
        alert->addAction(
            QStringLiteral("Discard"),
            [answer, onDiscard]() {
                if (onDiscard)
                    onDiscard();
                answer(true);
            },
            QColor(0xFFDB2800));
        QObject::connect(alert, &QObject::destroyed, [answer]() { answer(false); });
        alert->present();
    };
}

} // namespace olp
