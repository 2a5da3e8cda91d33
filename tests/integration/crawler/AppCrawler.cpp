/*
 * Drives a live window the way a user would: it presses what a page offers, works out what each
 * press opened, visits that, leaves it again and records trouble in report_. crawlScope starts the
 * walk; crawlPressables and crawlMenus do the pressing, and visitOpened hands results to
 * visitWindow or visitRoute, which may start both again one level deeper. Snapshots from scene()
 * hold this together: openedSince compares against one, restoreScene returns to one. Restore and
 * reopen callbacks travel along because a press can destroy the walked widget or its whole window.
 * Sets of names keep routes from being crawled or left repeatedly.
 */
#include "integration/crawler/AppCrawler.h"

#include <cstdio>
#include <deque>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollArea>

#include "ui/Navigator.h"
#include "ui/ZizidAppBar.h"
#include "ui/widgets/BarrierDialog.h"

namespace olp::test::crawl {

namespace {

// What the crawler types: a digit goes into number and text fields alike.
const QString kCrawlTyped = QStringLiteral("7");

// Answers that leave an alert without doing anything.
const QStringList& crawlStayAnswers()
{
    static const QStringList answers = {QStringLiteral("Cancel"), QStringLiteral("No"), QStringLiteral("Close"),
                                        QStringLiteral("Not Now"), QStringLiteral("OK"), QStringLiteral("Back")};
    return answers;
}

// Answers to "leave with unsaved changes?" that leave without saving.
const QStringList& crawlDiscardAnswers()
{
    static const QStringList answers = {QStringLiteral("~Discard"), QStringLiteral("Don't Save"), QStringLiteral("Do Not Save"),
                                        QStringLiteral("~without saving"), QStringLiteral("~Leave"), QStringLiteral("~Exit"),
                                        QStringLiteral("~Ignore"), QStringLiteral("~return"), QStringLiteral("Yes"),
                                        QStringLiteral("OK"), QStringLiteral("No")};
    return answers;
}

// Shared frames whose content is what the report should name.
bool crawlIsFrameClass(const QString& name)
{
    static const QStringList frames = {QStringLiteral("ModalBarrier"), QStringLiteral("BarrierDialog"), QStringLiteral("Navigator"),
                                       QStringLiteral("ZizidAppBar"), QStringLiteral("UploadIndicator"),
                                       QStringLiteral("AppStateTracking"), QStringLiteral("CircularProgressIndicator"),
                                       QStringLiteral("ZizidCard"), QStringLiteral("Scaffold")};
    // Any class name starting with Q counts as a frame too, so a plain QWidget wrapper is looked
    // through instead of being named in the report.
    return name.startsWith(QLatin1Char('Q')) || frames.contains(name);
}

// The first non-empty title wins, with alertTitle tried before editDialogTitle. An empty result
// means "untitled", and the callers then build the name from the class alone.
QString crawlTitleOf(QWidget* window)
{
    for (const char* name : {"alertTitle", "editDialogTitle"})
        if (auto* title = window->findChild<QLabel*>(QLatin1String(name)); title && !title->text().isEmpty())
            return title->text();
    return QString();
}

} // namespace

AppCrawler::AppCrawler(CrawlHooks hooks, CrawlReport& report) : hooks_(std::move(hooks)), report_(report) {}

// The word boundaries matter: "Send" and "Log out" match, while "Sender" does not. The mail words
// count only at the start of the label or right after a quote. Callers list a matching control as
// skipped and never press it.
bool AppCrawler::leavesTheApp(const QString& label)
{
    // Mail leaves the app when it is what the control does ("Email Statement"), not when it
    // names what is edited ("Add Email").
    static const QRegularExpression leaving(QStringLiteral(R"(\b(print|send|share|sign out|log ?out)\b|(^|")\s*(e-?mail|mail)\b)"),
                                            QRegularExpression::CaseInsensitiveOption);
    return leaving.match(label).hasMatch();
}

// The one filter given to both pressablesIn and findPressable, so that a key listed in one pass is
// looked up later under the same rules.
bool AppCrawler::skipWidget(const QWidget* w) const
{
    // The shell's own controls (the drawer, the hub's entries, pins) and the ways out,
    // which the crawler presses on purpose.
    static const QStringList names = {QStringLiteral("sidebarEntry"), QStringLiteral("sideBarMenu"), QStringLiteral("sideBarClose"),
                                      QStringLiteral("pinsButton"), QStringLiteral("appBarBack"), QStringLiteral("settingsEntry"),
                                      QStringLiteral("editDialogCancel"), QStringLiteral("appBarMenuClose")};
    if (names.contains(w->objectName()))
        return true;
    return isLeaveControl(qobject_cast<const QAbstractButton*>(w));
}

// The visibility test is needed because a menu that was hidden and handed to deleteLater can still
// be found among the children until the event loop deletes it.
QWidget* AppCrawler::openMenuBarrier() const
{
    for (QWidget* w : hooks_.window->findChildren<QWidget*>(QStringLiteral("appBarMenu")))
        if (w->isVisible())
            return w;
    return nullptr;
}

// Taken before an action, this is the baseline for openedSince and restoreScene. It must be taken
// before the click, or what the click opened would count as having been there already.
AppCrawler::Scene AppCrawler::scene() const
{
    return {stacksOf(hooks_.window), shownWindows(hooks_.window), openMenuBarrier()};
}

// Reports one change per press, in a fixed order: a new window, then a modal or pushed page, then
// a replaced page, then a menu. A press that both swaps a page and opens an alert is thus reported
// as the alert, which has to be answered first.
AppCrawler::Opened AppCrawler::openedSince(const Scene& before) const
{
    for (QWidget* w : shownWindows(hooks_.window))
        if (!before.windows.contains(w))
            return {Opened::window, w, nullptr};
    Opened replaced;
    for (const StackCount& now : stacksOf(hooks_.window)) {
        for (const StackCount& then : before.stacks) {
            if (then.navigator != now.navigator)
                continue;
            if (now.modals > then.modals)
                return {Opened::modal, now.navigator->topModal(), now.navigator};
            if (now.pages > then.pages)
                return {Opened::pushed, now.navigator->top(), now.navigator};
            // A changed top with no added modal or page is a replacement. It counts only for a
            // navigator that sits in no other navigator, and it is kept aside so that a modal or
            // push found in a later stack still takes precedence.
            if (now.top != then.top && !Navigator::of(now.navigator))
                replaced = {Opened::replaced, now.navigator->top(), now.navigator};
        }
    }
    if (replaced.kind != Opened::nothing)
        return replaced;
    // A menu that was already open before the press is not news, so an entry pressed inside it
    // does not report its own menu as opened.
    if (QWidget* menu = openMenuBarrier(); menu && !before.menu)
        return {Opened::menu, menu, nullptr};
    return {};
}

// Undoes only what was added since the snapshot: new windows are answered or closed, a new menu is
// removed, and each navigator is popped back to its earlier counts. It does nothing when the scene
// already matches.
void AppCrawler::restoreScene(const Scene& before)
{
    // Closing one thing can bring up another, such as a question, so the scene is compared again
    // after settling. It gives up after three passes so that a window that keeps coming back
    // cannot hang the crawl.
    for (int attempt = 0; attempt < 3; ++attempt) {
        bool changed = false;
        for (QWidget* w : shownWindows(hooks_.window)) {
            if (before.windows.contains(w))
                continue;
            changed = true;
            if (!answerWindow(w, crawlStayAnswers())) {
                w->close();
                w->hide();
            }
        }
        if (QWidget* menu = openMenuBarrier(); menu && !before.menu) {
            changed = true;
            menu->hide();
            menu->deleteLater();
        }
        for (const StackCount& then : before.stacks) {
            Navigator* nav = then.navigator;
            // The navigator may have gone with its window since the snapshot.
            if (!nav)
                continue;
            // Modals go before pages. With one modal before and three now, two are popped; a pop
            // that returns false ends the loop, so a route that refuses to go does not spin here.
            while (nav->modalCount() > then.modals && nav->pop())
                changed = true;
            while (nav->depth() > then.pages && nav->pop())
                changed = true;
        }
        if (!changed)
            return;
        settle(hooks_.calls);
    }
}

// Single way in for pressing a control: snapshot, click, settle, compare. The caller gets what
// opened and is responsible for closing it.
AppCrawler::Opened AppCrawler::press(const Pressable& p)
{
    const Scene before = scene();
    ++report_.presses;
    if (qEnvironmentVariableIsSet("OLP_CRAWL_TRACE"))
        std::fprintf(stderr, "TRACE press %s in %s\n", qPrintable(p.label), qPrintable(describe(p.widget)));
    click(p.widget, p.at);
    settle(hooks_.calls);
    Opened opened = openedSince(before);
    // What opened loads its lists: they are pressed only once they are there.
    if (opened.kind != Opened::nothing)
        settle(hooks_.calls, 3000, 16);
    return opened;
}

// Open means both visible and, for a route in a navigator, still held by it. The second test
// catches a route that was removed from the stack while its widget is still on screen.
bool AppCrawler::isOpen(const Opened& opened) const
{
    if (!opened.route || !opened.route->isVisible())
        return false;
    return !opened.navigator || opened.navigator->holds(opened.route);
}

// Searches the route breadth first for the nearest widget that is not a shared frame, so a dialog
// is named after its content. If there are only frames, the route's object name is used, or else
// its class. The result is also the key in the sets of routes already seen.
QString AppCrawler::routeName(const Opened& opened) const
{
    QWidget* route = opened.route;
    if (!route)
        return QStringLiteral("(closed)");
    QString content;
    std::deque<QWidget*> queue{route};
    while (!queue.empty() && content.isEmpty()) {
        QWidget* w = queue.front();
        queue.pop_front();
        const QString name = classNameOf(w);
        if (!crawlIsFrameClass(name)) {
            content = name;
            break;
        }
        // Child windows are left out: they are separate windows and would give the route a name
        // that is not its own.
        for (QObject* child : w->children())
            if (auto* cw = qobject_cast<QWidget*>(child); cw && !cw->isWindow())
                queue.push_back(cw);
    }
    if (content.isEmpty())
        content = route->objectName().isEmpty() ? classNameOf(route) : route->objectName();
    QString title = crawlTitleOf(route);
    // Digits are masked so that the same form for different records counts as one route: "Invoice
    // 12" and "Invoice 47" both become "Invoice ##".
    title.replace(QRegularExpression(QStringLiteral(R"(\d)")), QStringLiteral("#"));
    return title.isEmpty() ? content : content + QStringLiteral(" \"") + title + QLatin1Char('"');
}

// Entry point for one page, at depth 0. The menus come after the pressables, by which time the
// scope may be gone, so it is held weakly and fetched again through restore when needed.
void AppCrawler::crawlScope(QWidget* scope, const QString& name, const std::function<QWidget*()>& restore)
{
    report_.visitedPage(name);
    QPointer<QWidget> current = scope;
    crawlPressables(scope, name, 0, restore);
    if ((!current || !current->isVisible()) && restore)
        current = restore();
    if (current)
        crawlMenus(current, name, 0, restore);
    // The insert stands last in the chain, so a name is marked as done only when the close is
    // really going to be tried.
    if (closingInPlace_ && !failingWrites_ && restore && closedInPlace_.insert(name).second)
        closeWindowInPlace(name, [restore]() { return restore() != nullptr; });
}

// Closes the whole window while the named route is showing and then has a new window made, so
// widget pointers from before this call may be dead afterwards. reach must bring the route up and
// return whether it did; without it, or without a replaceWindow hook, nothing is closed.
void AppCrawler::closeWindowInPlace(const QString& name, const std::function<bool()>& reach)
{
    if (!hooks_.replaceWindow || !reach())
        return;
    // A question may come from what the crawl changed on the way there: the route is then
    // reached again in a fresh window, where nothing was typed, and closed over once more.
    QStringList question;
    for (int attempt = 0; attempt < 2; ++attempt) {
        QPointer<QWidget> window = hooks_.window;
        const Scene before = scene();
        // As the window manager's close: a close event that goes through the routes' guards.
        window->close();
        settle(hooks_.calls);
        question.clear();
        // The texts are collected before answerAsks runs, since answering takes the boxes away and
        // their wording is needed for the report.
        for (QWidget* w : shownWindows(hooks_.window))
            if (!before.windows.contains(w))
                question << shownTexts(w);
        bool asked = false;
        answerAsks(before, &asked);
        if (window && window->isVisible()) {
            report_.add({finding::closeRefused, name, QStringLiteral("the window stayed open after its close")});
            window->hide();
        }
        ++report_.closedInPlace;
        // The pages go in place, with the window around them, as when the application quits.
        hooks_.window = hooks_.replaceWindow();
        // Lets the restore callback in visitRoute tell a route that went with its window from one
        // that a press closed.
        ++windows_;
        if (!asked)
            return;
        // Only after a question at the first close is the route reached again. Asked both times,
        // the loop runs out and the finding below is added; asked once, the second close returns
        // quietly.
        if (attempt == 0 && !reach())
            return;
    }
    report_.add({finding::closeAsked, name,
                 QStringLiteral("the window's close asked with nothing typed: ") + question.join(QStringLiteral(" / "))});
}

// The controls are listed once, but each is looked up again by key just before its press, because
// an earlier press may have rebuilt or closed the scope. A key that is no longer found is passed
// over.
void AppCrawler::crawlPressables(QWidget* scope, const QString& name, int depth, const std::function<QWidget*()>& restore)
{
    const auto skip = [this](const QWidget* w) { return skipWidget(w); };
    // The scope as it stands now: shown again by `restore` once a press took it away, or
    // once the window it was in was closed.
    const auto current = std::make_shared<QPointer<QWidget>>(scope);
    // Returns the scope only when it is visible, after one try at restoring it. The holder is
    // shared, so a scope restored here is also the one that reopen uses later.
    const auto shown = [current, restore]() -> QWidget* {
        if ((!*current || !(*current)->isVisible()) && restore)
            *current = restore();
        return *current && (*current)->isVisible() ? current->data() : nullptr;
    };
    const QList<Pressable> all = pressablesIn(scope, skip);
    // Keeps long lists from dominating the run: a page with 55 pressables has its first 40 tried,
    // a route opened from it its first 15. Skipped entries use up the allowance as well.
    const int cap = depth == 0 ? 40 : 15;
    for (int i = 0; i < all.size() && i < cap; ++i) {
        QWidget* now = shown();
        if (!now)
            return;
        const auto p = findPressable(now, all[i].key, skip);
        if (!p)
            continue;
        if (leavesTheApp(p->label)) {
            report_.skipped(name + QStringLiteral(": ") + p->label);
            continue;
        }
        const Scene before = scene();
        const Opened opened = press(*p);
        const QString key = all[i].key;
        // Repeats the same press from scratch, for a visitor that closed what had opened and needs
        // it once more. An Opened of kind nothing tells it that the control could not be reached.
        const auto reopen = [this, shown, key, skip]() -> Opened {
            QWidget* again = shown();
            const auto p = again ? findPressable(again, key, skip) : std::nullopt;
            return p ? press(*p) : Opened{};
        };
        visitOpened(opened, reopen, depth);
        restoreScene(before);
    }
}

// Walks the actions menu of each app bar in the scope. Opening and closing is tested first; then
// the entries are read once and pressed one by one, each from a menu opened or found open for it.
void AppCrawler::crawlMenus(QWidget* scope, const QString& name, int depth, const std::function<QWidget*()>& restore)
{
    const auto skip = [this](const QWidget* w) { return skipWidget(w); };
    const QList<ZizidAppBar*> bars = menuBarsIn(scope);
    for (qsizetype index = 0; index < bars.size(); ++index) {
        // The bar as it stands now: found again in the scope shown anew once the window it
        // was in was closed.
        const auto bar = std::make_shared<QPointer<ZizidAppBar>>(bars[index]);
        // A bar deleted with its window is matched by its position in the new scope, which relies
        // on menuBarsIn giving the bars in the same order again.
        const auto barNow = [bar, restore, index]() -> ZizidAppBar* {
            if (!*bar && restore)
                if (QWidget* again = restore()) {
                    const QList<ZizidAppBar*> found = menuBarsIn(again);
                    if (index < found.size())
                        *bar = found[index];
                }
            return bar->data();
        };
        const QString menuName = name + QStringLiteral(" actions menu");
        // Opened twice, each time closed with a press outside it.
        for (int opening = 0; opening < 2 && barNow(); ++opening) {
            click(barNow()->menuButton());
            settle(hooks_.calls);
            QWidget* menu = openMenuBarrier();
            if (!menu) {
                report_.skipped(menuName + QStringLiteral(" (did not open)"));
                break;
            }
            report_.visitedMenu(menuName);
            click(menu, QPoint(2, 2));
            settle(hooks_.calls);
            if (openMenuBarrier()) {
                report_.add({finding::menuTrap, name, QStringLiteral("a press outside the actions menu did not close it")});
                // Closed through the bar after the finding, so that the second opening starts from
                // a closed menu and its click does not act on the old one.
                if (ZizidAppBar* b = barNow())
                    b->closeMenu();
            }
        }
        if (!barNow())
            continue;
        // Each entry, the menu opened afresh for it.
        click(barNow()->menuButton());
        settle(hooks_.calls);
        QList<Pressable> entries;
        if (QWidget* menu = openMenuBarrier())
            entries = pressablesIn(menu, skip);
        if (ZizidAppBar* b = barNow())
            b->closeMenu();
        settle(hooks_.calls);
        for (const Pressable& entry : entries) {
            if (leavesTheApp(entry.label)) {
                report_.skipped(menuName + QStringLiteral(": ") + entry.label);
                continue;
            }
            const QString key = entry.key;
            // Serves as both the first press and the reopen callback. Each early exit returns an
            // empty Opened, which visitOpened ignores, so a vanished bar or entry ends that visit
            // without a finding.
            const auto pressEntry = [this, barNow, key, skip]() -> Opened {
                QPointer<ZizidAppBar> bar = barNow();
                if (!bar || !usable(bar->menuButton()))
                    return {};
                // A menu that stayed open under what its entry opened is there again: the
                // entry is pressed in it.
                QWidget* menu = bar->openMenu() && bar->openMenu()->isVisible() ? bar->openMenu() : nullptr;
                if (!menu) {
                    click(bar->menuButton());
                    settle(hooks_.calls);
                    menu = openMenuBarrier();
                }
                const auto p = menu ? findPressable(menu, key, skip) : std::nullopt;
                if (!p) {
                    if (bar)
                        bar->closeMenu();
                    return {};
                }
                // The snapshot inside press is taken with the menu already open, so only what the
                // entry itself opens is reported.
                return press(*p);
            };
            // Taken before the menu is opened for the entry, so restoreScene also removes a menu
            // that the entry left standing.
            const Scene before = scene();
            visitOpened(pressEntry(), pressEntry, depth);
            restoreScene(before);
        }
    }
}

// Sends each kind of result to its visitor. Closing leftovers is not done here: the callers run
// restoreScene right after it.
void AppCrawler::visitOpened(const Opened& opened, const std::function<Opened()>& reopen, int depth)
{
    switch (opened.kind) {
    case Opened::nothing:
        return;
    case Opened::window:
        visitWindow(opened, reopen);
        return;
    case Opened::modal:
    case Opened::pushed:
        visitRoute(opened, reopen, depth);
        return;
    // A page reached by a link is only noted, not walked from here.
    case Opened::replaced:
        report_.visitedPage(classNameOf(opened.route) + QStringLiteral(" (by a link)"));
        return;
    case Opened::menu:
        report_.visitedMenu(describe(opened.route) + QStringLiteral(" menu"));
        click(opened.route, QPoint(2, 2));
        settle(hooks_.calls);
        if (opened.route && opened.route->isVisible())
            report_.add({finding::menuTrap, describe(opened.route), QStringLiteral("a press outside did not close it")});
        return;
    }
}

// Tests two ways out of an alert, its own answer and Escape, once per name. Names here keep their
// digits, unlike those from routeName.
void AppCrawler::visitWindow(const Opened& opened, const std::function<Opened()>& reopen)
{
    const QString title = crawlTitleOf(opened.route);
    const QString name = classNameOf(opened.route) + (title.isEmpty() ? QString() : QStringLiteral(" \"%1\"").arg(title));
    report_.visitedWindow(name);
    // With writes failing, or for a window already seen, the box is just answered out of the way.
    // Because the failing case is tested first, such a run does not mark the name as left.
    if (failingWrites_ || !leftRoutes_.insert(name).second) {
        answerWindow(opened.route, crawlStayAnswers());
        return;
    }
    if (!answerWindow(opened.route, crawlStayAnswers()))
        report_.add({finding::trap, name, QStringLiteral("stays open after its own answer")});
    ++report_.leftByOwnControl;
    settle(hooks_.calls);
    const Opened again = reopen();
    if (again.kind != Opened::window)
        return;
    // Held weakly, since Escape may delete the window before its visibility is checked.
    QPointer<QWidget> window = again.route;
    QWidget* focus = window->focusWidget();
    // Escape goes to the widget with the focus, as a real key press would, and to the window
    // itself when nothing in it has the focus.
    pressEscape(focus ? focus : window.data());
    ++report_.leftByEscape;
    settle(hooks_.calls);
    if (window && window->isVisible())
        report_.add({finding::trap, name, QStringLiteral("stays open after Escape")});
}

// Visits a route in two stages, each once per name: first its content is pressed, then the ways
// out are tried. The second stage closes the route, so the order cannot be swapped.
void AppCrawler::visitRoute(const Opened& opened, const std::function<Opened()>& reopen, int depth)
{
    const QString name = routeName(opened);
    report_.visitedDialog(name);
    Opened current = opened;
    // Depth is tested before the insert, so a route first met too deep can still be walked when
    // met higher up. With maxDepth_ at 2, a dialog on a page (0) and one opened from it (1) are
    // walked, while one at depth 2 is only left.
    if (depth < maxDepth_ && crawledRoutes_.insert(name).second) {
        // What the route itself offers, reopened when a press closed it.
        int reopenings = 0;
        int windowsSeen = windows_;
        // Captures this method's locals by reference, so it may be used only while visitRoute
        // runs. Both crawl calls below finish before it returns.
        const auto restore = [&]() -> QWidget* {
            if (isOpen(current))
                return current.route;
            // A route gone with its window (closed over another one) is reached again freely;
            // one that a press inside it closed, three times.
            if (windows_ != windowsSeen)
                windowsSeen = windows_;
            else if (++reopenings > 3)
                return nullptr;
            const Opened again = reopen();
            if (again.kind != Opened::modal && again.kind != Opened::pushed)
                return nullptr;
            // Later checks must look at the newly opened route, not at the one that was closed.
            current = again;
            return current.route;
        };
        crawlPressables(current.route, name, depth + 1, restore);
        if (QWidget* scope = restore())
            crawlMenus(scope, name, depth + 1, restore);
        // The leaving stage needs the route open. If it cannot be brought back, its name is not
        // marked as left, so the next meeting goes straight to trying the ways out.
        if (!restore())
            return;
    }
    if (!leftRoutes_.insert(name).second)
        return;
    if (failingWrites_) {
        saveFailing(current, name);
        return;
    }
    leaveRoute(current, name, false);
    // The first leaving closed the route, so it is opened again for the Escape run.
    const Opened again = reopen();
    if (again.kind == Opened::modal || again.kind == Opened::pushed)
        leaveRoute(again, name, true);
    if (closingInPlace_ && closedInPlace_.insert(name).second)
        closeWindowInPlace(name, [this, &reopen]() {
            const Opened last = reopen();
            return (last.kind == Opened::modal || last.kind == Opened::pushed) && isOpen(last);
        });
}

// Returns true when the route went by itself once the questions were answered, false when it had
// to be forced.
bool AppCrawler::awaitClosed(const Opened& opened, const Scene& before, bool* asked)
{
    answerAsks(before, asked);
    if (!isOpen(opened))
        return true;
    forceClose(opened);
    return false;
}

// Answers whatever windows appeared since the snapshot so that leaving can go on, for up to three
// rounds, as one answer may raise the next question. asked may be null; otherwise it is set as
// soon as a new window is seen and never reset to false.
void AppCrawler::answerAsks(const Scene& before, bool* asked, const std::function<void()>& keepFirst)
{
    settle(hooks_.calls);
    bool kept = false;
    for (int round = 0; round < 3; ++round) {
        bool answered = false;
        for (QWidget* w : shownWindows(hooks_.window)) {
            if (before.windows.contains(w))
                continue;
            if (asked)
                *asked = true;
            // Only one question per call is answered this way. The break drops the window list,
            // which is stale once keepFirst has run, and the next round reads it afresh.
            if (keepFirst && !kept && answerWindow(w, {QStringLiteral("Keep Editing")})) {
                kept = true;
                settle(hooks_.calls);
                keepFirst();
                answered = true;
                break;
            }
            answerWindow(w, crawlDiscardAnswers());
            answered = true;
        }
        if (!answered)
            break;
        settle(hooks_.calls);
    }
}

// The hook is optional, but settling is not: without the hook this still lets calls on their way
// finish as far as settle waits for them.
void AppCrawler::drainCalls()
{
    if (hooks_.drainCalls)
        hooks_.drainCalls();
    settle(hooks_.calls);
}

// A route in a navigator must be taken out through it, so that the stack and the widget stay in
// step; anything else is hidden and deleted by the event loop.
void AppCrawler::forceClose(const Opened& opened)
{
    // Closed by force so that the crawl goes on.
    if (opened.navigator && opened.navigator->holds(opened.route)) {
        opened.navigator->removeRoute(opened.route);
    } else if (opened.route) {
        opened.route->hide();
        opened.route->deleteLater();
    }
    settle(hooks_.calls);
}

// Types into the first text field, then takes one way out, Escape or the route's own control, and
// checks that the route closes and that what was typed was neither dropped silently nor lost after
// "Keep Editing". The route is gone on return, except when no way out was found at all.
void AppCrawler::leaveRoute(const Opened& opened, const QString& name, bool withEscape)
{
    if (!isOpen(opened))
        return;
    QWidget* route = opened.route;
    if (!withEscape)
        clickLabels(opened, name);
    if (!isOpen(opened))
        return;
    bool changed = false;
    QPointer<QWidget> typedField;
    QString typedText;
    if (QWidget* field = firstTextField(route)) {
        QPointer<QWidget> guard(field);
        const QString was = fieldText(field);
        typeInto(field, kCrawlTyped);
        settle(hooks_.calls);
        // Counts as an edit only if the field survived, its text really differs and it is not a
        // search field, where typing filters rather than edits. A field that rejects the digit
        // therefore cannot lead to a lost-edits finding.
        changed = guard && fieldText(guard) != was && !isSearchField(guard);
        if (changed) {
            typedField = guard;
            typedText = fieldText(guard);
        }
        ++report_.typed;
    }
    if (!isOpen(opened))
        return;
    const bool editor = saveControlOf(route) != nullptr;
    // A write seen from here on is one that leaving started (see saveFailing).
    drainCalls();
    if (!isOpen(opened))
        return;
    // Must come after drainCalls, or a late write from an earlier route would pass for a save made
    // by leaving this one.
    const std::size_t writesBefore = hooks_.writes();
    const Scene before = scene();
    bool asked = false;
    QStringList how;
    bool keptOnce = false;
    // A user presses the way out again while it leads somewhere (a form inside the page
    // closes first, a field drops its popup first): at most three times, and once more after
    // "Keep Editing".
    for (int step = 0; step < 4 && isOpen(opened); ++step) {
        if (withEscape) {
            // The focus may sit outside the route, for instance in the page below. Escape sent
            // there would test the wrong thing, so it then goes to the route itself.
            QWidget* focus = route->window()->focusWidget();
            const bool inside = focus && (focus == route || route->isAncestorOf(focus));
            pressEscape(inside ? focus : route);
            how << QStringLiteral("Escape");
        } else {
            QWidget* control = leaveControlOf(route);
            QPoint at(-1, -1);
            if (!control && (route->objectName() == QLatin1String("popoverRoute") || qobject_cast<BarrierDialog*>(route) ||
                             !route->childAt(QPoint(2, 2)))) {
                // A popover, a barrier dialog or a sheet over a dimmed cover is left with a
                // press beside its panel.
                control = route;
                at = QPoint(2, 2);
            }
            // With no control at the very first step there is no way back to test. At a later step
            // the way out has vanished after use, so the loop ends and the route is judged as it
            // stands.
            if (!control) {
                if (step == 0) {
                    report_.add({finding::noWayBack, name, QStringLiteral("no Cancel, Close or back arrow")});
                    return;
                }
                break;
            }
            auto* button = qobject_cast<QAbstractButton*>(control);
            how << (control == route ? QStringLiteral("a press beside it")
                                     : QStringLiteral("its own \"%1\"").arg(button && !button->text().isEmpty() ? button->text()
                                                                                                      : control->objectName()));
            click(control, at);
        }
        // The first question is answered "Keep Editing": the editor stays with what was typed.
        // The way out is then taken again and the question answered to leave.
        const bool keepThisTime = !keptOnce;
        // The callback runs once the question was answered "Keep Editing" and checks that the
        // route is still open with the typed text in place. Once it has run, later steps pass an
        // empty function, so the next question is answered to leave.
        answerAsks(before, &asked, keepThisTime ? std::function<void()>([&]() {
            keptOnce = true;
            ++report_.keptEditing;
            if (!isOpen(opened) || (typedField && fieldText(typedField) != typedText) || (!typedField && changed))
                report_.add({finding::keptEditingLost, name, QStringLiteral("left with ") + how.join(QStringLiteral(", then "))});
        }) : std::function<void()>());
        if (keptOnce && keepThisTime)
            continue;
    }
    (withEscape ? report_.leftByEscape : report_.leftByOwnControl) += 1;
    const bool closed = !isOpen(opened);
    if (!closed)
        forceClose(opened);
    // A write during leaving means the edit was kept: with 5 writes before and 6 now, a route that
    // closed without asking is not reported for lost edits.
    const bool saved = hooks_.writes() > writesBefore;
    report_.asked += asked ? 1 : 0;
    report_.saved += saved ? 1 : 0;
    // Pressing the same control three times reads as one step in the finding.
    how.removeDuplicates();
    const QString steps = how.join(QStringLiteral(", then "));
    if (!closed)
        report_.add({finding::trap, name, QStringLiteral("stays open after ") + steps});
    else if (changed && editor && !asked && !saved)
        report_.add({finding::lostEdits, name, QStringLiteral("typed into its first field, left with ") + steps});
}

// Saves an edit while writes fail, then checks that the failure is shown and that the editor stays
// open with its text. A route without a text field or save control goes to the ordinary leaving
// test instead.
void AppCrawler::saveFailing(const Opened& opened, const QString& name)
{
    if (!isOpen(opened))
        return;
    QWidget* route = opened.route;
    QWidget* field = firstTextField(route);
    QAbstractButton* save = saveControlOf(route);
    if (!field || !save) {
        leaveRoute(opened, name, false);
        return;
    }
    QPointer<QWidget> guard(field);
    typeInto(field, kCrawlTyped);
    settle(hooks_.calls);
    const QString typed = guard ? fieldText(guard) : QString();
    ++report_.typed;
    // Looked up again because typing may have rebuilt the controls or closed the route, which
    // would leave the earlier pointer dangling.
    save = isOpen(opened) ? saveControlOf(route) : nullptr;
    if (!save)
        return;
    // Only a write the save started is the editor's: every call still on its way (a late
    // load, an earlier route's write) is answered first, so none of them lands after the
    // click.
    drainCalls();
    if (!isOpen(opened))
        return;
    const std::size_t writesBefore = hooks_.writes();
    const int errorsBefore = hooks_.uploadErrors();
    const Scene before = scene();
    // Baseline for spotting an inline error: a text shown after the save that is not in this list
    // counts as the editor's message.
    const QStringList textsBefore = shownTexts(route);
    click(save);
    settle(hooks_.calls, 3000);
    if (qEnvironmentVariableIsSet("OLP_CRAWL_TRACE") && hooks_.writesFrom)
        std::fprintf(stderr, "TRACE saved %s: wrote %s\n", qPrintable(name),
                     qPrintable(hooks_.writesFrom(writesBefore).join(QStringLiteral(", "))));
    // Boxes raised by the refusal are cleared first, so that leaveRoute starts from the editor
    // alone.
    if (hooks_.writes() == writesBefore) {
        // Nothing was written (a rule refused it first): not an editor that saved.
        restoreScene(before);
        leaveRoute(opened, name, false);
        return;
    }
    ++report_.failedSaves;
    bool alerted = false;
    for (QWidget* w : shownWindows(hooks_.window))
        if (!before.windows.contains(w)) {
            alerted = true;
            // The box leads with a sentence; the transport's text is only behind its Details.
            const QStringList texts = shownTexts(w);
            if (!texts.isEmpty() && (texts.first().contains(QLatin1String("codeName")) || texts.first().contains(QLatin1String("rawResponse"))))
                report_.add({finding::rawError, name, QStringLiteral("the failed save's box leads with: ") + texts.first()});
            // Answered to stay, since the checks that follow need the editor as the failure left
            // it.
            answerWindow(w, crawlStayAnswers());
        }
    settle(hooks_.calls);
    // An alert, the backend client's error, or a text the editor shows now beside its fields.
    bool newText = false;
    if (isOpen(opened))
        for (const QString& text : shownTexts(route))
            newText = newText || !textsBefore.contains(text);
    const bool errorShown = alerted || newText || hooks_.uploadErrors() > errorsBefore;
    if (!errorShown)
        report_.add({finding::failedSaveSilent, name, QStringLiteral("saved with every write failing")});
    if (!isOpen(opened)) {
        report_.add({finding::failedSaveClosed, name, QStringLiteral("saved with every write failing")});
        return;
    }
    // Compared with the text read back after typing, not with the typed digit, because the field
    // may have held text before or may format its input.
    if (!guard || fieldText(guard) != typed)
        report_.add({finding::failedSaveLostText, name, QStringLiteral("saved with every write failing")});
    // Escape right after the failure: the editor still holds what was typed, so it asks.
    const Scene still = scene();
    QWidget* focus = route->window()->focusWidget();
    pressEscape(focus && route->isAncestorOf(focus) ? focus : route);
    bool asked = false;
    answerAsks(still, &asked);
    if (!isOpen(opened) && !asked && guard)
        report_.add({finding::lostEdits, name, QStringLiteral("Escape right after a failed save closed it without a question")});
    // Takes the route away by its own control, or by Escape if it has none, and by force if that
    // fails, so that the crawl can continue.
    if (isOpen(opened)) {
        if (QWidget* control = leaveControlOf(route))
            click(control);
        else
            pressEscape(route);
        awaitClosed(opened, scene(), nullptr);
    }
}

namespace {

// The label a user reads as the field's: the nearest one that ends just to its left on the
// same line, or sits just above it over its left part.
QLabel* crawlLabelOf(QWidget* field, QWidget* route)
{
    // Both rectangles are mapped to the window, since field and label may have different parents
    // and their own coordinates could not be compared.
    QWidget* window = field->window();
    const QRect f(field->mapTo(window, QPoint(0, 0)), field->size());
    QLabel* best = nullptr;
    int bestDistance = 1 << 30;
    for (QLabel* label : route->findChildren<QLabel*>()) {
        // Icons, links and labels with a hand cursor are left out: a click on them has its own
        // meaning and need not move the caret.
        if (!label->isVisible() || label->text().trimmed().isEmpty() || label->window() != window || label->isAncestorOf(field) ||
            !label->pixmap().isNull() || label->openExternalLinks() || label->cursor().shape() == Qt::PointingHandCursor ||
            label->text().contains(QLatin1String("<a "), Qt::CaseInsensitive))
            continue;
        const QRect l(label->mapTo(window, QPoint(0, 0)), label->size());
        // A layout can stretch a label far beyond its words, so the end of the text is used. A
        // label at 20, 170 wide with 60 of text, ends at 88; a field at 120 is then 32 away and
        // qualifies.
        const int textRight = l.left() + std::min(l.width(), label->fontMetrics().horizontalAdvance(label->text()) + 8);
        int distance = 1 << 30;
        if (l.top() < f.bottom() && l.bottom() > f.top() && textRight <= f.left() + 2 && f.left() - textRight <= 40)
            distance = f.left() - textRight;
        // The label must end at most 24 above the field, begin no further right than its middle
        // and reach its left edge. If both placements fit, the smaller distance counts.
        if (l.bottom() <= f.top() + 2 && f.top() - l.bottom() <= 24 && l.left() <= f.left() + f.width() / 2 && l.right() >= f.left())
            distance = std::min(distance, f.top() - l.bottom());
        // Strictly smaller, so of two equally near labels the first found stays. With no label in
        // range the result is null.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = label;
        }
    }
    return best;
}

} // namespace

// Checks that a click on a field's label puts the caret in that field. Fields without a recognised
// label are passed over.
void AppCrawler::clickLabels(const Opened& opened, const QString& name)
{
    QWidget* route = opened.route;
    int fields = 0;
    for (QWidget* field : textFieldsOf(route)) {
        // The limit counts fields looked at, including those skipped below, so the ninth ends the
        // method.
        if (!isOpen(opened) || ++fields > 8)
            return;
        if (!usable(field) || isSearchField(field))
            continue;
        QLabel* label = crawlLabelOf(field, route);
        if (!label)
            continue;
        // A user scrolls the label into view first.
        for (QWidget* up = label->parentWidget(); up; up = up->parentWidget())
            if (auto* scroll = qobject_cast<QScrollArea*>(up))
                scroll->ensureWidgetVisible(label);
        QApplication::processEvents();
        // Something else first takes the caret, as after a press elsewhere.
        QApplication::setActiveWindow(field->window());
        // Without this, a field that already had the caret would pass although its label does
        // nothing.
        route->setFocus(Qt::OtherFocusReason);
        const Scene before = scene();
        // Aims at the middle of the words, not of a stretched label: 170 wide with 60 of text
        // gives min(85, 32) = 32.
        click(label, QPoint(std::min(label->width() / 2, label->fontMetrics().horizontalAdvance(label->text()) / 2 + 2), label->height() / 2));
        settle(hooks_.calls);
        ++report_.labelsClicked;
        if (!isOpen(opened))
            return;
        // Read before restoreScene, because closing a popup that the click opened can move the
        // focus.
        QWidget* focus = field->window()->focusWidget();
        restoreScene(before);
        // Three outcomes are right: the caret in the field, in a part of it, or in a wrapper
        // around it whose focus proxy is the field.
        if (!(focus == field || field->isAncestorOf(focus) || (focus && focus->isAncestorOf(field) && focus->focusProxy() == field)))
            report_.add({finding::labelIgnored, name, QStringLiteral("\"%1\" (the caret went to %2)").arg(label->text(),
                                                                                                     focus ? describe(focus) : QStringLiteral("nothing"))});
    }
}

} // namespace olp::test::crawl
