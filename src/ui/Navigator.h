#pragma once

#include <QStackedWidget>
#include <QWidget>

namespace olp {

// The application's page stack: detail pages are pushed on top and popped; the top-level
// pages replace the current page. The navigator owns its pages.
class Navigator : public QStackedWidget {
    Q_OBJECT
public:
    explicit Navigator(QWidget* parent = nullptr);

    void push(QWidget* page);
    // Removes the top page (never the last one); false when there is nothing to pop.
    bool pop();
    // Puts the page in place of the top page (the first page when the stack is empty).
    void replace(QWidget* page);
    bool canPop() const { return count() > 1; }
    QWidget* top() const { return currentWidget(); }
    int depth() const { return count(); }

    // The navigator that shows the widget (its nearest navigator ancestor).
    static Navigator* of(const QWidget* widget);

Q_SIGNALS:
    void stackChanged();
};

// True when the window's shortest side is below 600 pixels (the phone layout).
bool isMobile(const QWidget* widget);

} // namespace olp
