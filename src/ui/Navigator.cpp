#include "ui/Navigator.h"

namespace olp {

Navigator::Navigator(QWidget* parent) : QStackedWidget(parent) {}

void Navigator::push(QWidget* page)
{
    addWidget(page);
    setCurrentWidget(page);
    page->setFocus();
    Q_EMIT stackChanged();
}

bool Navigator::pop()
{
    if (!canPop())
        return false;
    QWidget* page = currentWidget();
    removeWidget(page);
    setCurrentIndex(count() - 1);
    page->deleteLater();
    Q_EMIT stackChanged();
    return true;
}

void Navigator::replace(QWidget* page)
{
    QWidget* old = currentWidget();
    const int index = old ? indexOf(old) : 0;
    insertWidget(index, page);
    setCurrentWidget(page);
    if (old) {
        removeWidget(old);
        old->deleteLater();
    }
    Q_EMIT stackChanged();
}

Navigator* Navigator::of(const QWidget* widget)
{
    for (QWidget* w = widget ? widget->parentWidget() : nullptr; w; w = w->parentWidget()) {
        if (auto* nav = qobject_cast<Navigator*>(w))
            return nav;
    }
    return nullptr;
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
