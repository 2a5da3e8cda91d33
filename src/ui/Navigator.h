#pragma once

#include <QList>
#include <QPointer>
#include <QStackedWidget>
#include <QWidget>

namespace olp {

// The application's page stack: detail pages are pushed on top and popped; the top-level
// pages replace the current page. The navigator owns its pages.
//
// Above its pages it holds modal routes (edit dialogs, progress overlays): widgets that
// cover the whole navigator, the latest on top. pop() removes the topmost modal route
// first, then the top page, so "pop the navigator" closes whatever was opened last.
// removeRoute() takes out one route wherever it sits, which is how a route closes itself
// without touching what lies beneath it.
class Navigator : public QStackedWidget {
    Q_OBJECT
public:
    explicit Navigator(QWidget* parent = nullptr);
    ~Navigator() override;

    void push(QWidget* page);
    // Removes the topmost modal route, else the top page (never the last one); false when
    // there is nothing to pop.
    bool pop();
    // Closes every modal route and every page above the first one.
    void popToFirst();
    // Puts the page in place of the top page (the first page when the stack is empty).
    void replace(QWidget* page);
    bool canPop() const { return !modals_.isEmpty() || count() > 1; }
    // The top page (modal routes aside).
    QWidget* top() const { return currentWidget(); }
    int depth() const { return count(); }

    // Shows the route over the pages and every earlier modal route, covering the navigator.
    void pushModal(QWidget* route);
    int modalCount() const { return static_cast<int>(modals_.size()); }
    QWidget* topModal() const { return modals_.isEmpty() ? nullptr : modals_.last().data(); }
    QList<QWidget*> modalRoutes() const;
    // Every modal route and page, the topmost first (the order in which closing the window
    // asks them whether they may be left).
    QList<QWidget*> routesTopmostFirst() const;
    // Whether the widget is one of this navigator's pages or modal routes.
    bool holds(const QWidget* route) const;
    // Removes that page or modal route, wherever it is (the last page stays); false when
    // the navigator does not hold it.
    bool removeRoute(QWidget* route);

    // The system back: a navigator inside the topmost route goes back first (pages pushed
    // inside an editor or popover), else the topmost modal route is left, else the top page
    // (never the first one); each through its leave guard. False when there is nothing to
    // go back from. Escape that nothing in the window took does this on the outermost
    // navigator.
    bool goBack();
    // Leaves that page or modal route through its guard: its leave action (an editor's
    // Cancel, a dialog's reject), else removeRoute(). False when it cannot be left (not
    // held, or the first page).
    bool leave(QWidget* route);

    // The navigator that shows the widget (its nearest navigator ancestor; for a widget
    // inside an overlay shown on behalf of another, that other's navigator).
    static Navigator* of(const QWidget* widget);
    // Marks a widget shown over the window on behalf of `owner` (an app bar's actions
    // menu): what it holds opens its dialogs and pages where the owner would.
    static void setShownFor(QWidget* overlay, QWidget* owner);
    // The outermost navigator around the widget (the root window's); the widget itself
    // when it is a navigator with none around it.
    static Navigator* rootOf(const QWidget* widget);

Q_SIGNALS:
    void stackChanged();
    // A page or modal route was taken out (it is deleted later).
    void routeRemoved(QWidget* route);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void dropModal(QWidget* route);
    void forgetModal(QObject* route);
    void focusTopRoute();

    QList<QPointer<QWidget>> modals_;
    // The window whose unclaimed Escape this navigator takes (outermost navigators only).
    QPointer<QWidget> escapeWindow_;
};

// True when the window's shortest side is below 600 pixels (the phone layout).
bool isMobile(const QWidget* widget);

} // namespace olp
