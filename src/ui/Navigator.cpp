#include "ui/Navigator.h"

#include <QApplication>
#include <QKeyEvent>
#include <QVariant>

#include "core/rx/Subscription.h"
#include "ui/LeaveGuard.h"

namespace olp {

Navigator::Navigator(QWidget* parent) : QStackedWidget(parent) {}

Navigator::~Navigator()
{
    // Every route stops listening before the first one goes: a route's destructor may write
    // to a bloc that the others read, and the window around may be half gone already, so
    // nothing may be rebuilt in it now. Then the routes go here, the topmost first, while
    // the navigator is whole, not later with its children.
    blockSignals(true);
    rx::endSubscriptionsOf(this);
    const QList<QPointer<QWidget>> modals = modals_;
    modals_.clear();
    for (auto it = modals.crbegin(); it != modals.crend(); ++it) {
        if (QWidget* modal = it->data()) {
            disconnect(modal, &QObject::destroyed, this, &Navigator::forgetModal);
            delete modal;
        }
    }
    while (count() > 0) {
        QWidget* page = widget(count() - 1);
        removeWidget(page);
        delete page;
    }
}

void Navigator::push(QWidget* page)
{
    addWidget(page);
    setCurrentWidget(page);
    // A page pushed under an open modal route stays behind it.
    for (const auto& modal : modals_)
        if (modal)
            modal->raise();
    if (modals_.isEmpty())
        focusTopRoute();
    Q_EMIT stackChanged();
}

bool Navigator::pop()
{
    if (!modals_.isEmpty()) {
        dropModal(modals_.last());
        return true;
    }
    if (count() <= 1)
        return false;
    return removeRoute(currentWidget());
}

void Navigator::popToFirst()
{
    while (canPop())
        if (!pop())
            break;
}

void Navigator::replace(QWidget* page)
{
    QWidget* old = currentWidget();
    const int index = old ? indexOf(old) : 0;
    insertWidget(index, page);
    setCurrentWidget(page);
    if (old) {
        removeWidget(old);
        rx::endSubscriptionsOf(old);
        old->deleteLater();
        Q_EMIT routeRemoved(old);
    }
    Q_EMIT stackChanged();
}

void Navigator::pushModal(QWidget* route)
{
    route->setParent(this);
    route->setGeometry(rect());
    // A modal route deleted by its owner leaves the stack with it.
    connect(route, &QObject::destroyed, this, &Navigator::forgetModal);
    modals_.append(route);
    route->show();
    route->raise();
    focusTopRoute();
    Q_EMIT stackChanged();
}

QList<QWidget*> Navigator::modalRoutes() const
{
    QList<QWidget*> out;
    for (const auto& modal : modals_)
        if (modal)
            out.append(modal.data());
    return out;
}

QList<QWidget*> Navigator::routesTopmostFirst() const
{
    QList<QWidget*> out;
    for (auto it = modals_.crbegin(); it != modals_.crend(); ++it)
        if (*it)
            out.append(it->data());
    for (int i = count() - 1; i >= 0; --i)
        out.append(widget(i));
    return out;
}

bool Navigator::holds(const QWidget* route) const
{
    if (!route)
        return false;
    for (const auto& modal : modals_)
        if (modal == route)
            return true;
    return indexOf(const_cast<QWidget*>(route)) >= 0;
}

bool Navigator::removeRoute(QWidget* route)
{
    if (!route)
        return false;
    for (const auto& modal : modals_) {
        if (modal == route) {
            dropModal(route);
            return true;
        }
    }
    const int index = indexOf(route);
    if (index < 0 || count() <= 1)
        return false;
    const bool wasCurrent = currentWidget() == route;
    removeWidget(route);
    if (wasCurrent)
        setCurrentIndex(count() - 1);
    // A page taken out listens no more: its destructor may write to the blocs it read.
    rx::endSubscriptionsOf(route);
    route->deleteLater();
    Q_EMIT routeRemoved(route);
    if (wasCurrent)
        focusTopRoute();
    Q_EMIT stackChanged();
    return true;
}

bool Navigator::goBack()
{
    QWidget* route = topModal();
    const bool modal = route != nullptr;
    if (!route)
        route = currentWidget();
    if (!route)
        return false;
    // Navigators inside the route (an editor's or a popover's own stack) go back first.
    for (Navigator* inner : route->findChildren<Navigator*>()) {
        if (Navigator::of(inner) == this && inner->isVisibleTo(route) && inner->goBack())
            return true;
    }
    if (!modal && count() <= 1)
        return false;
    return leave(route);
}

bool Navigator::leave(QWidget* route)
{
    if (!holds(route))
        return false;
    bool modal = false;
    for (const auto& m : modals_)
        modal = modal || m == route;
    if (!modal && count() <= 1)
        return false;
    QPointer<QWidget> target(route);
    QPointer<Navigator> self(this);
    askBeforeLeaving(route, [target, self](bool go) {
        if (!go || !target || !self || !self->holds(target))
            return;
        if (!runLeaveAction(target))
            self->removeRoute(target);
    });
    return true;
}

void Navigator::showEvent(QShowEvent* event)
{
    QStackedWidget::showEvent(event);
    // The outermost navigator of a window takes the Escape that nothing in it claimed.
    QWidget* w = window();
    if (w == escapeWindow_ || Navigator::of(this))
        return;
    if (escapeWindow_)
        escapeWindow_->removeEventFilter(this);
    escapeWindow_ = w;
    if (w && w != this)
        w->installEventFilter(this);
}

bool Navigator::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == escapeWindow_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // An open menu, popup or combo box list has the keyboard and closes itself first.
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier && !QApplication::activePopupWidget()
            && !Navigator::of(this) && isVisible()) {
            goBack();
            return true;
        }
    }
    return QStackedWidget::eventFilter(watched, event);
}

void Navigator::keyPressEvent(QKeyEvent* event)
{
    // A navigator that is itself the window (no window to filter) takes its Escape here.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && isWindow()) {
        goBack();
        return;
    }
    QStackedWidget::keyPressEvent(event);
}

void Navigator::dropModal(QWidget* route)
{
    for (qsizetype i = 0; i < modals_.size(); ++i) {
        if (modals_[i] == route) {
            modals_.removeAt(i);
            break;
        }
    }
    disconnect(route, &QObject::destroyed, this, &Navigator::forgetModal);
    route->hide();
    rx::endSubscriptionsOf(route);
    route->deleteLater();
    Q_EMIT routeRemoved(route);
    focusTopRoute();
    Q_EMIT stackChanged();
}

void Navigator::focusTopRoute()
{
    QWidget* route = topModal();
    if (!route)
        route = currentWidget();
    if (!route)
        return;
    // A route that already holds the focus (a field it focused as it showed) keeps it.
    const QWidget* focused = route->window()->focusWidget();
    if (focused && (focused == route || route->isAncestorOf(focused)))
        return;
    route->setFocus();
}

void Navigator::resizeEvent(QResizeEvent* event)
{
    QStackedWidget::resizeEvent(event);
    for (const auto& modal : modals_)
        if (modal)
            modal->setGeometry(rect());
}

void Navigator::forgetModal(QObject* route)
{
    for (qsizetype i = 0; i < modals_.size(); ++i) {
        if (modals_[i].isNull() || modals_[i] == route) {
            modals_.removeAt(i);
            // Only the address is passed on: the route is being destroyed.
            Q_EMIT routeRemoved(static_cast<QWidget*>(route));
            Q_EMIT stackChanged();
            return;
        }
    }
}

namespace {

constexpr const char* kShownFor = "olpShownFor";

// Lives as a child of the overlay, so the mark goes with it; the owner may go first.
class ShownFor : public QObject {
public:
    ShownFor(QWidget* overlay, QWidget* owner) : QObject(overlay), owner(owner) {}
    QPointer<QWidget> owner;
};

// The widget above `w` on the way to its navigator: its parent, or for an overlay its owner.
QWidget* above(const QWidget* w)
{
    const QVariant mark = w->property(kShownFor);
    if (mark.isValid())
        if (auto* shownFor = static_cast<ShownFor*>(mark.value<QObject*>()); shownFor && shownFor->owner)
            return shownFor->owner;
    return w->parentWidget();
}

} // namespace

void Navigator::setShownFor(QWidget* overlay, QWidget* owner)
{
    if (!overlay || !owner)
        return;
    overlay->setProperty(kShownFor, QVariant::fromValue(static_cast<QObject*>(new ShownFor(overlay, owner))));
}

Navigator* Navigator::of(const QWidget* widget)
{
    for (QWidget* w = widget ? above(widget) : nullptr; w; w = above(w)) {
        if (auto* nav = qobject_cast<Navigator*>(w))
            return nav;
    }
    return nullptr;
}

Navigator* Navigator::rootOf(const QWidget* widget)
{
    Navigator* root = qobject_cast<Navigator*>(const_cast<QWidget*>(widget));
    for (Navigator* nav = Navigator::of(widget); nav; nav = Navigator::of(nav))
        root = nav;
    return root;
}

bool isMobile(const QWidget* widget)
{
    if (!widget)
        return false;
    const QWidget* window = widget->window();
    const QSize size = window->size();
    return std::min(size.width(), size.height()) < 600;
}

} // namespace olp
