// The way back on the desktop: Escape (typed anywhere in the window) and the back arrow
// leave the topmost page, editor, barrier dialog or overlay, through the route's guard; an
// open menu or popup closes first; pages pushed inside an editor go first.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/Alerts.h"
#include "ui/EditDialog.h"
#include "ui/LeaveGuard.h"
#include "ui/Navigator.h"
#include "ui/ZizidAppBar.h"
#include "ui/widgets/BarrierDialog.h"

namespace olp {
namespace OLP_TEST_FILE {
namespace {

// A page with the shared app bar and a text field (where the user's Escape starts).
class BarPage : public QWidget {
public:
    // The pins dashboard is switched off, and the field is public so that tests can type into it
    // or send Escape from it.
    explicit BarPage(const QString& title)
    {
        auto* column = new QVBoxLayout(this);
        AppBarOptions options = AppBarOptions::oldDesign();
        options.showPinsDashboard = false;
        options.title = new QLabel(title);
        bar = new ZizidAppBar(options, this);
        column->addWidget(bar);
        field = new QLineEdit(this);
        column->addWidget(field);
        column->addStretch(1);
    }
    ZizidAppBar* bar = nullptr;
    QLineEdit* field = nullptr;
};

// A shown window whose navigator holds one page, so depth 1 is the bottom and each pushed page
// makes it 2. Tests read the depth to tell whether a route was left.
struct BackWindow {
    QWidget window;
    Navigator* nav = nullptr;
    BarPage* first = nullptr;

    BackWindow()
    {
        window.resize(1000, 800);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        nav = new Navigator(&window);
        layout->addWidget(nav);
        first = new BarPage(QStringLiteral("First"));
        nav->push(first);
        window.show();
        QApplication::processEvents();
    }
    // Alerts still open under the window are deleted first, while the window and its navigator
    // exist; the window member is destroyed after this body.
    ~BackWindow()
    {
        for (CupertinoAlert* alert : window.findChildren<CupertinoAlert*>())
            delete alert;
    }
    // The navigator may delete the returned page once it is left, so tests that look at it
    // afterwards hold it in a QPointer.
    BarPage* pushPage()
    {
        auto* page = new BarPage(QStringLiteral("Detail"));
        nav->push(page);
        QApplication::processEvents();
        return page;
    }
};

// Runs what is due, deferred deletions included.
void settle()
{
    // processEvents() does not run deferred deletions, so these are sent explicitly. The second
    // pass handles what the deletions themselves have posted. Without this a page that was left
    // could still exist when a test checks that it is gone.
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

// The user presses Escape where the keyboard focus is (the event goes up from there).
void pressEscape(QWidget* at)
{
    // A failed ASSERT returns from this helper alone; the calling test goes on, with the failure
    // recorded.
    ASSERT_NE(at, nullptr);
    QTest::keyClick(at, Qt::Key_Escape);
    settle();
}

void click(QWidget* widget)
{
    ASSERT_NE(widget, nullptr);
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    settle();
}

// An alert that has been answered may still be a child of the window for a while, so a hidden one
// is passed over.
CupertinoAlert* openLeaveAlert(const QWidget& window)
{
    for (CupertinoAlert* alert : window.findChildren<CupertinoAlert*>(QString::fromLatin1(kLeaveAlertName)))
        if (alert->isVisible())
            return alert;
    return nullptr;
}

// Accepts a null alert and returns null, so click(alertButton(openLeaveAlert(...), ...)) ends in a
// failed assertion in click() rather than a crash when no question is open.
QPushButton* alertButton(CupertinoAlert* alert, const QString& text)
{
    if (!alert)
        return nullptr;
    for (QPushButton* b : alert->findChildren<QPushButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

TEST(WayBack, EscapeAndTheBackArrowLeaveTheTopPage)
{
    BackWindow w;
    // Escape from a field of the page, from the window itself, and the arrow.
    for (const char* how : {"field", "window", "arrow"}) {
        // The QPointer turns null when the page is destroyed, which lets the loop check that
        // leaving deletes the page and does not merely hide it.
        QPointer<BarPage> page = w.pushPage();
        ASSERT_EQ(w.nav->depth(), 2);
        if (QString::fromLatin1(how) == QLatin1String("field"))
            pressEscape(page->field);
        else if (QString::fromLatin1(how) == QLatin1String("window"))
            pressEscape(&w.window);
        else {
            ASSERT_TRUE(page->bar->backButton()->isVisible());
            click(page->bar->backButton());
        }
        EXPECT_EQ(w.nav->depth(), 1) << how;
        EXPECT_TRUE(page.isNull()) << how;
    }
    // The first page stays.
    pressEscape(w.first->field);
    // With one page left there is nothing to go back to, and goBack() says so by returning false.
    EXPECT_EQ(w.nav->depth(), 1);
    EXPECT_FALSE(w.nav->goBack());
}

TEST(WayBack, EscapeLeavesTheTopmostEditorBarrierDialogAndOverlay)
{
    BackWindow w;
    // An editor: as its Cancel (onCancel runs), and only the topmost of two.
    int cancelled = 0;
    EditDialogOptions lower;
    // The two editors add different amounts, so the sum tells which one was cancelled: 1 is the
    // upper alone, 11 is both, once each.
    lower.onCancel = [&cancelled]() { cancelled += 10; };
    auto under = showEditDialog(new QLineEdit, w.first, std::move(lower));
    EditDialogOptions upper;
    upper.onCancel = [&cancelled]() { cancelled += 1; };
    upper.onDone = [] {};
    auto* field = new QLineEdit;
    auto over = showEditDialog(field, w.first, std::move(upper));
    QApplication::processEvents();
    pressEscape(field);
    EXPECT_FALSE(over.isOpen());
    EXPECT_TRUE(under.isOpen());
    EXPECT_EQ(cancelled, 1);
    // The focus field went with the upper editor, so this Escape starts at the window and has to
    // find the editor that is now on top.
    pressEscape(&w.window);
    EXPECT_FALSE(under.isOpen());
    EXPECT_EQ(cancelled, 11);

    // A barrier dialog: rejected.
    auto* content = new QLineEdit;
    auto* dialog = new BarrierDialog(w.first, content, QSize(300, 200));
    // -1 is the starting value, so reading Rejected below shows that finished was really emitted.
    int result = -1;
    QObject::connect(dialog, &BarrierDialog::finished, [&result](int r) { result = r; });
    dialog->present();
    QApplication::processEvents();
    pressEscape(content);
    EXPECT_EQ(result, BarrierDialog::Rejected);
    EXPECT_EQ(w.nav->modalCount(), 0);

    // A progress overlay: as its Cancel.
    bool overlayCancelled = false;
    auto overlay = showCancelableOverlayProgressDialog(w.first, [&overlayCancelled]() { overlayCancelled = true; });
    QApplication::processEvents();
    pressEscape(&w.window);
    EXPECT_TRUE(overlayCancelled);
    EXPECT_FALSE(overlay.isOpen());
    // Everything closed above lay over the first page, which must not have been popped along with
    // it.
    EXPECT_EQ(w.nav->depth(), 1);
}

TEST(WayBack, AnEditorWithoutItsOwnButtonsIsLeftByEscape)
{
    BackWindow w;
    EditDialogOptions options;
    // There is no Cancel button here to stand for, yet Escape still has to close the editor.
    options.hideDefaultButtons = true;
    options.extraHeaderButtons = {new QPushButton(QStringLiteral("Back to Edit"))};
    auto editor = showEditDialog(new QLabel(QStringLiteral("Review")), w.first, std::move(options));
    QApplication::processEvents();
    pressEscape(&w.window);
    EXPECT_FALSE(editor.isOpen());
}

TEST(WayBack, PagesPushedInsideAnEditorGoFirst)
{
    BackWindow w;
    auto editor = showEditDialog(new QLabel(QStringLiteral("Editor")), w.first, {});
    QApplication::processEvents();
    auto* inner = new BarPage(QStringLiteral("Inner"));
    // The editor has a navigator of its own, with its content at depth 1. The pushed page makes it
    // 2, and the first Escape takes that page off while the editor stays; the second one closes
    // the editor.
    editor.navigator()->push(inner);
    QApplication::processEvents();
    ASSERT_EQ(editor.navigator()->depth(), 2);
    pressEscape(inner->field);
    EXPECT_EQ(editor.navigator()->depth(), 1);
    EXPECT_TRUE(editor.isOpen());
    pressEscape(&w.window);
    EXPECT_FALSE(editor.isOpen());
}

TEST(WayBack, AnOpenMenuOrPopupTakesEscapeFirst)
{
    BackWindow w;
    BarPage* page = w.pushPage();
    // The bar's own actions menu: Escape closes it and leaves the page.
    AppBarOptions options = AppBarOptions::oldDesign();
    options.showPinsDashboard = false;
    options.combinedActions = QList<QWidget*>{new QPushButton(QStringLiteral("One")), new QPushButton(QStringLiteral("Two"))};
    // A second bar, placed on the page by hand, because the one BarPage builds has no combined
    // actions and so nothing to open as a menu.
    auto* bar = new ZizidAppBar(options, page);
    bar->show();
    bar->openActionsMenu();
    ASSERT_NE(bar->openMenu(), nullptr);
    pressEscape(bar->openMenu());
    EXPECT_EQ(bar->openMenu(), nullptr);
    // One Escape does one thing: the menu is gone, but the page below it is still there.
    EXPECT_EQ(w.nav->depth(), 2);

    // A popup (menu, combo box list) has the keyboard: the window's Escape is not the back.
    QMenu menu;
    menu.addAction(QStringLiteral("Item"));
    menu.popup(page->mapToGlobal(QPoint(10, 10)));
    QApplication::processEvents();
    // Makes sure that the menu really counts as the active popup, otherwise the check after the
    // Escape would prove nothing.
    ASSERT_EQ(QApplication::activePopupWidget(), &menu);
    // The key is sent straight to the window, past the popup. The page has to stay until the menu
    // is closed, and the Escape after that leaves it.
    pressEscape(&w.window);
    EXPECT_EQ(w.nav->depth(), 2);
    menu.close();
    QApplication::processEvents();
    pressEscape(page->field);
    EXPECT_EQ(w.nav->depth(), 1);
}

TEST(WayBack, AGuardThatSaysNoKeepsTheRoute)
{
    BackWindow w;
    int asked = 0;
    // Counts the question and answers no at once, so asked shows how often a guard was consulted.
    auto refuse = [&asked](std::function<void(bool)> proceed) {
        ++asked;
        proceed(false);
    };
    // A page's guard, set on a widget inside the page.
    BarPage* page = w.pushPage();
    setLeaveGuard(page->field, refuse);
    // The guard sits on the field, yet it is found from the page: the search takes in the widgets
    // inside the route.
    EXPECT_TRUE(hasLeaveGuard(page));
    pressEscape(page->field);
    click(page->bar->backButton());
    EXPECT_EQ(w.nav->depth(), 2);
    EXPECT_EQ(asked, 2);
    // An editor's content guard (Cancel itself is the user's explicit choice and goes).
    auto* content = new QLineEdit;
    setLeaveGuard(content, refuse);
    auto editor = showEditDialog(content, page, {});
    QApplication::processEvents();
    pressEscape(content);
    EXPECT_TRUE(editor.isOpen());
    // One more question, from the editor's content. The guard of the page below is not asked,
    // since the editor is the topmost route; had both been asked, the count would be 4.
    EXPECT_EQ(asked, 3);
    // An empty guard removes it: the route goes at once.
    setLeaveGuard(content, {});
    EXPECT_FALSE(hasLeaveGuard(content));
    pressEscape(content);
    EXPECT_FALSE(editor.isOpen());
    setLeaveGuard(page->field, {});
    pressEscape(page->field);
    EXPECT_EQ(w.nav->depth(), 1);
}

TEST(WayBack, UnsavedChangesAskAndDiscardLeaves)
{
    BackWindow w;
    QPointer<BarPage> page = w.pushPage();
    bool dirty = false;
    int discarded = 0;
    // dirty is captured by reference and read when the user tries to leave, not when the guard is
    // set. Setting it to true later, after the guard is in place, is therefore enough to bring up
    // the question.
    setLeaveGuard(page, askIfUnsaved(page, [&dirty]() { return dirty; }, [&discarded]() { ++discarded; }));

    // Nothing changed: no question.
    BarPage* clean = page;
    dirty = false;
    pressEscape(clean->field);
    EXPECT_EQ(openLeaveAlert(w.window), nullptr);
    EXPECT_EQ(w.nav->depth(), 1);

    page = w.pushPage();
    // The first guard went with the page that was left, so the new page needs its own.
    setLeaveGuard(page, askIfUnsaved(page, [&dirty]() { return dirty; }, [&discarded]() { ++discarded; }));
    dirty = true;
    struct Answer {
        const char* how;
        bool leaves;
    };
    // The two answers that stay come first, as Discard ends the page and with it the loop's
    // subject.
    for (const Answer a : {Answer{"Keep Editing", false}, Answer{"escape", false}, Answer{"Discard", true}}) {
        pressEscape(page->field);
        CupertinoAlert* alert = openLeaveAlert(w.window);
        ASSERT_NE(alert, nullptr) << a.how;
        EXPECT_NE(alertButton(alert, QStringLiteral("Keep Editing")), nullptr);
        // A second Escape while the question is open changes nothing.
        QTest::keyClick(page->field, Qt::Key_Escape);
        // Escape on the question itself counts as staying, the same as Keep Editing.
        if (QString::fromLatin1(a.how) == QLatin1String("escape"))
            QTest::keyClick(alert, Qt::Key_Escape);
        else
            click(alertButton(alert, QString::fromLatin1(a.how)));
        settle();
        EXPECT_EQ(w.nav->depth(), a.leaves ? 1 : 2) << a.how;
    }
    // Discarding ran once, for the Discard answer. Leaving the unchanged page and the two answers
    // that stay did not call it.
    EXPECT_EQ(discarded, 1);
}

// No guard is set in this test: text typed into the page's field is enough to make every way in
// the table ask.
TEST(WayBack, TypedTextOrAMarkedChangeAsksBeforeEveryWayOutAndKeepEditingKeepsIt)
{
    BackWindow w;
    struct Way {
        const char* name;
        std::function<void(BarPage*)> leave;
    };
    const Way ways[] = {
        {"Escape", [](BarPage* p) { pressEscape(p->field); }},
        {"the back arrow", [](BarPage* p) { click(p->bar->findChild<QToolButton*>(QStringLiteral("appBarBack"))); }},
    };
    for (const Way& way : ways) {
        // Nothing typed: the page goes at once.
        BarPage* clean = w.pushPage();
        // This page is left first without a change, to show that the question below comes from the
        // typing and not from the route itself.
        way.leave(clean);
        EXPECT_EQ(w.nav->depth(), 1) << way.name;

        QPointer<BarPage> page = w.pushPage();
        QTest::keyClicks(page->field, QStringLiteral("typed"));
        way.leave(page);
        CupertinoAlert* alert = openLeaveAlert(w.window);
        ASSERT_NE(alert, nullptr) << way.name << ": typed text asks";
        ASSERT_TRUE(alertButton(alert, QStringLiteral("Keep Editing")));
        click(alertButton(alert, QStringLiteral("Keep Editing")));
        settle();
        // The page and its text have to survive Keep Editing, and a second attempt to leave must
        // ask again.
        ASSERT_TRUE(page);
        EXPECT_EQ(w.nav->depth(), 2) << way.name;
        EXPECT_EQ(page->field->text(), QStringLiteral("typed"));
        way.leave(page);
        click(alertButton(openLeaveAlert(w.window), QStringLiteral("Discard")));
        settle();
        EXPECT_EQ(w.nav->depth(), 1) << way.name;
    }

    // A change that is no text (a line added) is marked by the page, and unmarked once saved.
    QPointer<BarPage> page = w.pushPage();
    // The mark is put on a widget inside the page and found from the page, like a guard.
    setUnsavedChanges(page->field, true);
    EXPECT_TRUE(holdsUnsavedChanges(page));
    pressEscape(page->field);
    ASSERT_NE(openLeaveAlert(w.window), nullptr);
    click(alertButton(openLeaveAlert(w.window), QStringLiteral("Keep Editing")));
    // Clearing the mark after Keep Editing lets the next Escape leave without a question, so the
    // earlier answer leaves nothing behind.
    setUnsavedChanges(page->field, false);
    pressEscape(page->field);
    EXPECT_EQ(w.nav->depth(), 1) << "nothing left unsaved: no question";
}

TEST(WayBack, TheQuestionIsDiscardChangesWithKeepEditingFirst)
{
    BackWindow w;
    BarPage* page = w.pushPage();
    QTest::keyClicks(page->field, QStringLiteral("x"));
    pressEscape(page->field);
    CupertinoAlert* alert = openLeaveAlert(w.window);
    ASSERT_NE(alert, nullptr);
    bool titled = false;
    for (QLabel* l : alert->findChildren<QLabel*>())
        titled = titled || l->text() == QStringLiteral("Discard changes?");
    EXPECT_TRUE(titled);
    QList<QPushButton*> answers;
    // Other buttons the alert may hold are ignored; the two answers are compared in the order in
    // which findChildren returns them.
    for (QPushButton* b : alert->findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("Keep Editing") || b->text() == QStringLiteral("Discard"))
            answers << b;
    ASSERT_EQ(answers.size(), 2);
    EXPECT_EQ(answers.first()->text(), QStringLiteral("Keep Editing"));
    // Answers the question, so the test does not end with it open.
    click(alertButton(alert, QStringLiteral("Discard")));
}

TEST(WayBack, GuardsInsideOneRouteAreAskedInTurn)
{
    QWidget route;
    auto* a = new QWidget(&route);
    auto* b = new QWidget(&route);
    std::vector<QString> order;
    std::function<void(bool)> pendingA;
    // This guard keeps its callback instead of calling it, which holds the whole round open until
    // pendingA is called.
    setLeaveGuard(a, [&](std::function<void(bool)> proceed) {
        order.push_back(QStringLiteral("a"));
        pendingA = proceed;
    });
    setLeaveGuard(b, [&](std::function<void(bool)> proceed) {
        order.push_back(QStringLiteral("b"));
        proceed(true);
    });
    std::vector<bool> answers;
    askToLeave(&route, [&answers](bool leave) { answers.push_back(leave); });
    EXPECT_TRUE(answers.empty()) << "a has not answered yet";
    // Answered false at once, without asking a or b again. Otherwise a second Escape could open a
    // second question over the first.
    askToLeave(&route, [&answers](bool leave) { answers.push_back(leave); });
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0]) << "a second ask while one is pending stays";
    // The yes from a moves the round on to b, which agrees immediately, so the first ask now gets
    // its true. The answers stand as false, true: the second ask was answered before the first.
    pendingA(true);
    pendingA(false); // a second answer of the same guard is ignored
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_TRUE(answers[1]);
    // Each guard appears once, so neither the second ask nor the repeated answer started another
    // round.
    EXPECT_EQ(order, (std::vector<QString>{QStringLiteral("a"), QStringLiteral("b")}));

    // No guard: leaves at once.
    QWidget bare;
    bool left = false;
    askToLeave(&bare, [&left](bool leave) { left = leave; });
    EXPECT_TRUE(left);
}

} // namespace
} // namespace OLP_TEST_FILE
} // namespace olp
