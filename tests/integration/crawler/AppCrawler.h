#pragma once

// A curious user in a test: on a page it presses every button and the first item of every
// list, opens every actions menu twice and each of its entries, and in every dialog or
// pushed page that opens it types into the first text field and leaves, once with the
// page's own control and once with Escape, checking that it closed and that typed changes
// were saved or asked about. With the backend failing its writes it saves instead and
// checks that the editor stays open with the typed value and an error. Once for each page
// and route it reaches it also closes the whole window over it, as the window manager's
// close does, and goes on in a fresh window.
//
// Nothing here names a page: what it crawls it finds in the widgets shown.

#include <functional>
#include <set>

#include <QPointer>
#include <QString>
#include <QStringList>

#include "integration/crawler/CrawlReport.h"
#include "integration/crawler/CrawlWidgets.h"

class QWidget;

namespace olp {
class Navigator;
}

namespace olp::test::crawl {

struct CrawlHooks {
    QWidget* window = nullptr;
    // How many backend calls, and write calls, the backend has seen so far.
    std::function<std::size_t()> calls;
    std::function<std::size_t()> writes;
    // The methods of the writes seen, from the given count of them on (for the report).
    std::function<QStringList(std::size_t)> writesFrom;
    // Runs the event loop until every call the app started has been answered and its answer
    // handed over: what was started before stays before.
    std::function<void()> drainCalls;
    // How many upload errors the backend client has reported so far.
    std::function<int()> uploadErrors;
    // Deletes the window, closed already, with whatever it still shows, and shows a fresh
    // one in its place (signed in as before); returns it.
    std::function<QWidget*()> replaceWindow;
};

class AppCrawler {
public:
    AppCrawler(CrawlHooks hooks, CrawlReport& report);

    // Routes opened from routes this deep are visited but not crawled further.
    void setMaxDepth(int depth) { maxDepth_ = depth; }
    // The backend fails every write: editors are saved and checked instead of left.
    void setFailingWrites(bool on) { failingWrites_ = on; }
    // Each page and route, once, has the window closed over it (needs hooks.replaceWindow).
    void setClosingInPlace(bool on) { closingInPlace_ = on; }

    // Crawls what `scope` shows (a page, or a pane of it). `restore` shows it again after a
    // press took the app elsewhere and returns the new scope (null: it cannot).
    void crawlScope(QWidget* scope, const QString& name, const std::function<QWidget*()>& restore);

    // Whether the label names an action that leaves the app (printing, mail, sign-out).
    static bool leavesTheApp(const QString& label);

private:
    struct Scene {
        QList<StackCount> stacks;
        QList<QWidget*> windows;
        QPointer<QWidget> menu;
    };
    struct Opened {
        enum Kind { nothing, window, modal, pushed, replaced, menu } kind = nothing;
        QPointer<QWidget> route;
        QPointer<Navigator> navigator;
    };

    Scene scene() const;
    Opened openedSince(const Scene& before) const;
    // Puts the scene back as it was (closing what is still open, by force).
    void restoreScene(const Scene& before);
    QWidget* openMenuBarrier() const;

    // Presses the control and says what it opened.
    Opened press(const Pressable& p);
    // Handles what a press opened; `reopen` presses the same control again.
    void visitOpened(const Opened& opened, const std::function<Opened()>& reopen, int depth);
    void visitWindow(const Opened& opened, const std::function<Opened()>& reopen);
    void visitRoute(const Opened& opened, const std::function<Opened()>& reopen, int depth);
    // Types into the route's first field and leaves it with its own control or Escape.
    void leaveRoute(const Opened& opened, const QString& name, bool withEscape);
    // Clicks the label of each text field of the route and checks the caret went there.
    void clickLabels(const Opened& opened, const QString& name);
    // Types, saves with the backend failing and checks the editor.
    void saveFailing(const Opened& opened, const QString& name);
    // Waits for the route to close, answers what leaving asks, closes it by force when it
    // stays; true when it closed by itself. `asked` tells whether an alert asked.
    bool awaitClosed(const Opened& opened, const Scene& before, bool* asked);
    // Answers, to leave without saving, each alert that opened since `before`. With
    // `keepFirst`, the first question is answered "Keep Editing" and keepFirst() is called
    // before the way out is taken again.
    void answerAsks(const Scene& before, bool* asked, const std::function<void()>& keepFirst = {});
    void forceClose(const Opened& opened);
    // Waits until no call the app started is still on its way.
    void drainCalls();
    bool isOpen(const Opened& opened) const;
    void crawlMenus(QWidget* scope, const QString& name, int depth, const std::function<QWidget*()>& restore);
    // Reaches the page or route again (`reach`, false when it cannot), closes the window over
    // it and goes on in a fresh window; a close that asks is tried once more from a fresh one.
    void closeWindowInPlace(const QString& name, const std::function<bool()>& reach);
    void crawlPressables(QWidget* scope, const QString& name, int depth, const std::function<QWidget*()>& restore);
    // The name of what a route shows ("VisitDetailsPage", "EditDialog: Edit Product").
    QString routeName(const Opened& opened) const;
    bool skipWidget(const QWidget* w) const;

    CrawlHooks hooks_;
    CrawlReport& report_;
    int maxDepth_ = 2;
    bool failingWrites_ = false;
    bool closingInPlace_ = false;
    // Routes whose controls were crawled already: a dialog met again is only left again.
    std::set<QString> crawledRoutes_;
    std::set<QString> leftRoutes_;
    std::set<QString> closedInPlace_;
    // How many times the window was replaced.
    int windows_ = 0;
};

} // namespace olp::test::crawl
