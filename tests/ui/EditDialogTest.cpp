/*
 * Drives the editor dialog and the progress overlay through real widgets and simulated clicks,
 * with a root Navigator in a window of a chosen size. Nearly every test builds an EditorWindow,
 * opens something from its page, lets the event loop run, then compares the returned handle with
 * the navigator's counts. The size matters: a shortest side of 600 or more gives a modal dialog,
 * counted by modalCount(), and anything less gives a page, counted by depth(). The upload status
 * is shared by the whole process through Ridozudo::instance(), so tests that touch it hold an
 * UploadFlag, declared before the window so that it is reset last.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "clients/Ridozudo.h"
#include "support/LeaveAlerts.h"
#include "support/WidgetSnapshot.h"
#include "ui/Alerts.h"
#include "ui/EditDialog.h"
#include "ui/LeaveGuard.h"
#include "ui/Navigator.h"

namespace olp {
namespace OLP_TEST_FILE {
namespace {

// A root window with its navigator and one page to open editors from.
struct EditorWindow {
    // Lives on the stack of the test and owns the navigator as its child, so whatever is still
    // open beneath the window goes when the struct leaves scope.
    QWidget window;
    Navigator* nav = nullptr;
    QWidget* page = nullptr;

    EditorWindow(int width, int height)
    {
        // The size has to stand before an editor opens, because the choice between dialog and page
        // is made from it. A test picks the form simply by its width, such as 1000 or 390.
        window.resize(width, height);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        nav = new Navigator(&window);
        layout->addWidget(nav);
        page = new QLabel(QStringLiteral("The page beneath"));
        nav->push(page);
        window.show();
        // Lets the layout give the navigator its real size, which later checks compare against,
        // for instance a page form that must be as large as the navigator.
        QApplication::processEvents();
    }
};

// Returns a label without a parent; the editor it is handed to takes it into its own widget tree.
// The white background makes the content stand out in the saved pictures.
QWidget* editorContent(const QString& text = QStringLiteral("Editor content"))
{
    auto* label = new QLabel(text);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("background: white;"));
    return label;
}

// Presses the middle of the widget and then runs the event loop, so work queued by the click is
// done when this returns. ASSERT_NE leaves only this function: on a null widget the test is marked
// as failed, yet its next statements still run.
void click(QWidget* widget)
{
    ASSERT_NE(widget, nullptr);
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    QApplication::processEvents();
}

// Sets the process-wide upload status and puts it back to false when it leaves scope, also when an
// ASSERT ends the test early. Otherwise a test that stopped during a "save" would leave Done inert
// for the tests after it.
class UploadFlag {
public:
    ~UploadFlag() { Ridozudo::instance().setUploadingStatus(false); }
    void set(bool uploading) { Ridozudo::instance().setUploadingStatus(uploading); }
};

// Width and height count alike: 1280 x 599 is mobile because its shorter side is below 600, while
// 600 x 900 sits exactly on the limit and is not.
TEST(IsMobile, TheShortestSideDecides)
{
    struct Case {
        int width, height;
        bool mobile;
    };
    for (const Case c : {Case{600, 900, false}, Case{599, 900, true}, Case{1280, 599, true}, Case{1280, 800, false}}) {
        QWidget w;
        w.resize(c.width, c.height);
        EXPECT_EQ(isMobile(&w), c.mobile) << c.width << "x" << c.height;
    }
    // A null widget is allowed and counts as not mobile.
    EXPECT_FALSE(isMobile(nullptr));
}

// The smallest window that still gets a dialog. The panel keeps its 450 because 600 - 2 * 40 = 520
// leaves room for it, and without a height it takes 800 - 48 = 752.
TEST(EditDialog, AWindowOf600OpensTheDialogFormOverTheRootNavigator)
{
    EditorWindow w(600, 800);
    EditDialogOptions options;
    options.width = 450;
    options.titleText = QStringLiteral("Edit Product");
    options.onDone = [] {};
    auto editor = showEditDialog(editorContent(), w.page, std::move(options));
    QApplication::processEvents();

    ASSERT_TRUE(editor.isDialogForm());
    // A dialog is counted as a modal and not as a page, so the depth stays at the one page
    // beneath.
    EXPECT_EQ(w.nav->modalCount(), 1);
    EXPECT_EQ(w.nav->depth(), 1);
    auto* panel = editor.route()->findChild<QWidget*>(QStringLiteral("editDialogPanel"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->width(), 450);
    // No height: all the height a dialog may take.
    EXPECT_EQ(panel->height(), 800 - 2 * 24);
    // In the dialog form this future completes when the editor closes; the page form behaves
    // differently and completes at opening.
    EXPECT_FALSE(editor.closed().isReady());
    EXPECT_NE(editor.cancelButton(), nullptr);
    EXPECT_NE(editor.doneButton(), nullptr);
    test::saveWidgetPng(&w.window, QStringLiteral("edit_dialog_dialog_form"));

    editor.close();
    // Checked with no event processing in between: close() completes the future and takes the
    // modal off the navigator before it returns.
    EXPECT_TRUE(editor.closed().isReady());
    EXPECT_EQ(w.nav->modalCount(), 0);
}

// Each side is limited on its own. The width of 2000 is cut to 1000 - 80 = 920, while the height
// of 300 is below the limit of 700 - 48 = 652 and stays.
TEST(EditDialog, AGivenHeightIsKeptAsFarAsTheWindowAllows)
{
    EditorWindow w(1000, 700);
    EditDialogOptions options;
    options.width = 2000;
    options.height = 300;
    auto editor = showEditDialog(editorContent(), w.page, std::move(options));
    QApplication::processEvents();
    auto* panel = editor.route()->findChild<QWidget*>(QStringLiteral("editDialogPanel"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->height(), 300);
    EXPECT_EQ(panel->width(), 1000 - 2 * 40);
}

// One pixel below the limit the same options give a page that fills the navigator: the depth grows
// from 1 to 2 and no modal is added.
TEST(EditDialog, AWindowOf599OpensAFullWindowPageAndCompletesAtOnce)
{
    EditorWindow w(599, 900);
    EditDialogOptions options;
    options.width = 450;
    options.height = 300;
    options.titleText = QStringLiteral("Edit Product");
    options.onDone = [] {};
    auto editor = showEditDialog(editorContent(), w.page, std::move(options));
    QApplication::processEvents();

    EXPECT_FALSE(editor.isDialogForm());
    EXPECT_EQ(w.nav->modalCount(), 0);
    EXPECT_EQ(w.nav->depth(), 2);
    EXPECT_EQ(w.nav->top(), editor.route());
    // Width and height belong to the dialog form only.
    EXPECT_EQ(editor.route()->size(), w.nav->size());
    // closed() is ready here although the editor is still open, so in the page form it says
    // nothing about the editor having gone. Code that needs to know that must ask isOpen() or wait
    // for removed().
    EXPECT_TRUE(editor.closed().isReady());
    EXPECT_TRUE(editor.isOpen());
    test::saveWidgetPng(&w.window, QStringLiteral("edit_dialog_page_form"));

    click(editor.cancelButton());
    EXPECT_FALSE(editor.isOpen());
    EXPECT_EQ(w.nav->depth(), 1);
    EXPECT_EQ(w.nav->top(), w.page);
}

// The flag is read at the time of each click, not once at opening: the count goes 1, stays 1 while
// the flag is true, then reaches 2 in the same editor.
TEST(EditDialog, DoneIsInertWhileTheLatestUploadFlagIsTrue)
{
    // Declared before the window, so it is destroyed after it and the status is reset once the
    // editor no longer exists.
    UploadFlag flag;
    EditorWindow w(1000, 800);
    int done = 0;
    EditDialogOptions options;
    options.onDone = [&] { ++done; };
    auto editor = showEditDialog(editorContent(), w.page, std::move(options));
    QApplication::processEvents();

    click(editor.doneButton());
    EXPECT_EQ(done, 1);
    flag.set(true);
    click(editor.doneButton());
    EXPECT_EQ(done, 1);
    flag.set(false);
    click(editor.doneButton());
    EXPECT_EQ(done, 2);
    // Done never closes the editor by itself.
    EXPECT_TRUE(editor.isOpen());
}

TEST(EditDialog, DoneIsInertForAWriteThatBeganBeforeTheEditorOpened)
{
    UploadFlag flag;
    // Set before the editor exists, so no change of the flag takes place while the editor is there
    // to see it. The editor has to take over the value that already stands, not just later
    // changes.
    flag.set(true);
    EditorWindow w(1000, 800);
    int done = 0;
    EditDialogOptions options;
    options.onDone = [&] { ++done; };
    auto editor = showEditDialog(editorContent(), w.page, std::move(options));
    QApplication::processEvents();

    click(editor.doneButton());
    EXPECT_EQ(done, 0);
    flag.set(false);
    click(editor.doneButton());
    EXPECT_EQ(done, 1);
}

// The order matters to openers: onCancel runs while the editor is still there, and removed()
// completes after it. Both write into one list, so a swapped order fails the comparison.
TEST(EditDialog, CancelRunsOnCancelFirstThenClosesOnlyItsEditor)
{
    EditorWindow w(1000, 800);
    std::vector<QString> events;
    EditDialogOptions options;
    options.onCancel = [&] { events.push_back(QStringLiteral("cancel")); };
    auto editor = showEditDialog(editorContent(), w.page, std::move(options));
    // removed() is used here because it reports the real end of the editor in either form, unlike
    // closed().
    editor.removed().then([&](const rx::Unit&) { events.push_back(QStringLiteral("closed")); });
    QApplication::processEvents();

    click(editor.cancelButton());
    EXPECT_EQ(events, (std::vector<QString>{QStringLiteral("cancel"), QStringLiteral("closed")}));
    EXPECT_EQ(w.nav->modalCount(), 0);
    EXPECT_EQ(w.nav->depth(), 1);
    // Closing again through the handle touches nothing beneath.
    editor.close();
    // A second close() on a handle whose editor has gone must do nothing. If it popped whatever is
    // on top, the page beneath would be at risk.
    editor.close();
    EXPECT_EQ(w.nav->depth(), 1);
}

// The question asked while a save runs, when one is up.
CupertinoAlert* savingQuestion()
{
    // The question is a window of its own, so it is looked for among the top-level widgets and not
    // below the editor. Its object name tells it from other alerts, and a hidden one does not
    // count even if the object still exists. Returns null when none is shown.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* alert = qobject_cast<CupertinoAlert*>(w); alert && alert->isVisible() && alert->objectName() == QLatin1String(kSavingAlertName))
            return alert;
    return nullptr;
}

// Presses the button whose text is exactly the given action; when there is none the test fails
// with that text. A null alert fails too, before its children are read.
void answer(CupertinoAlert* alert, const QString& action)
{
    ASSERT_NE(alert, nullptr);
    for (auto* b : alert->findChildren<QPushButton*>())
        if (b->text() == action) {
            click(b);
            // Running the event loop by processEvents() does not carry out deleteLater(), so
            // deferred deletions are sent by hand. Without this a closed alert or editor could
            // linger into the next check.
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            // Leaves the loop at once: the deletions just sent may have destroyed the alert with
            // its buttons, and the rest of the list would then hold dead pointers.
            return;
        }
    FAIL() << "no " << action.toStdString();
}

// Done began a write; until it answers, Cancel, the system back and a guarded leave ask
// first, and "Keep Editing" keeps the editor with what it holds; once the write answered
// the editor leaves at once again.
TEST(EditDialog, LeavingWhileItsSaveRunsAsksFirst)
{
    // One way to leave an editor. The handle and the navigator are both passed in because Cancel
    // needs the first and going back the second.
    struct Way {
        const char* name;
        std::function<void(EditDialogHandle&, Navigator*)> leave;
    };
    // The second way calls goBack() on the navigator directly, without sending a key.
    const std::vector<Way> ways = {
        {"Cancel", [](EditDialogHandle& e, Navigator*) { click(e.cancelButton()); }},
        {"Escape", [](EditDialogHandle&, Navigator* nav) { nav->goBack(); }},
    };
    for (const auto& way : ways) {
        // 1000 gives the dialog form and 390 the page form, so together with the two ways four
        // combinations run, each with a fresh window.
        for (const int width : {1000, 390}) {
            SCOPED_TRACE(std::string(way.name) + " at " + std::to_string(width));
            // Made anew for each combination. The flag is still true when a round ends, and its
            // destructor clears it, so that Done works again in the next round.
            UploadFlag flag;
            EditorWindow w(width, 800);
            int cancelled = 0;
            EditDialogOptions options;
            // Stands for a write that starts and does not answer: the flag goes up within the
            // click on Done and stays up for the whole round.
            options.onDone = [&] { flag.set(true); };
            options.onCancel = [&] { ++cancelled; };
            auto editor = showEditDialog(editorContent(), w.page, std::move(options));
            QApplication::processEvents();

            click(editor.doneButton());
            way.leave(editor, w.nav);
            ASSERT_NE(savingQuestion(), nullptr) << "asked while the save runs";
            answer(savingQuestion(), QStringLiteral("Keep Editing"));
            EXPECT_TRUE(editor.isOpen());
            // onCancel waits for the answer. Staying must not run it, or the opener would be told
            // of a cancellation that did not happen.
            EXPECT_EQ(cancelled, 0);

            // Leaving a second time shows that "Keep Editing" did not use up the question: it is
            // asked again while the save runs.
            way.leave(editor, w.nav);
            answer(savingQuestion(), QStringLiteral("Leave"));
            EXPECT_FALSE(editor.isOpen()) << "left when the user says so";
            // Runs exactly once, also when the user left by going back and not by the Cancel
            // button.
            EXPECT_EQ(cancelled, 1);
        }
    }
}

// Three editors follow each other in one window, each with a different end of its save: answered
// before leaving, closed by the opener while the question is up, and failed while the question is
// up.
TEST(EditDialog, AfterItsSaveAnsweredAnEditorLeavesAtOnceAndASaveThatClosedItTakesTheQuestionAlong)
{
    UploadFlag flag;
    EditorWindow w(1000, 800);
    EditDialogOptions options;
    options.onDone = [&] { flag.set(true); };
    auto editor = showEditDialog(editorContent(), w.page, std::move(options));
    QApplication::processEvents();
    click(editor.doneButton());
    flag.set(false); // the save failed: the editor stays, and nothing more is running
    click(editor.cancelButton());
    // With the flag down again nothing is asked, although this editor did start a save earlier.
    EXPECT_EQ(savingQuestion(), nullptr);
    EXPECT_FALSE(editor.isOpen());

    EditDialogOptions again;
    again.onDone = [&] { flag.set(true); };
    auto second = showEditDialog(editorContent(), w.page, std::move(again));
    QApplication::processEvents();
    click(second.doneButton());
    click(second.cancelButton());
    ASSERT_NE(savingQuestion(), nullptr);
    // The save went through and its editor closed itself: the question goes with it.
    second.close();
    QApplication::processEvents();
    // The question may go by deleteLater(), so the deferred deletions are sent before looking for
    // it.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(savingQuestion(), nullptr);
    // Clears the second editor's write. If the flag stayed true, the third editor's Done would be
    // inert and its onDone would never run.
    flag.set(false);

    // The save failed: the editor stays with its text and the failure's box, and the question
    // is gone, so that nothing hides that box.
    EditDialogOptions third;
    third.onDone = [&] { flag.set(true); };
    auto failing = showEditDialog(editorContent(), w.page, std::move(third));
    QApplication::processEvents();
    click(failing.doneButton());
    click(failing.cancelButton());
    ASSERT_NE(savingQuestion(), nullptr);
    // The flag falls while the question is still waiting for an answer. That alone has to take the
    // question away, and the editor must not leave because of it.
    flag.set(false);
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(savingQuestion(), nullptr);
    EXPECT_TRUE(failing.isOpen());
}

// Only while its save runs does an editor hold a guard of its own: otherwise closing the
// window would take an editor without one for guarded and skip asking for its typed text.
TEST(EditDialog, TheSavingGuardIsHeldOnlyWhileTheSaveRuns)
{
    UploadFlag flag;
    EditorWindow w(1000, 800);
    EditDialogOptions options;
    options.onDone = [&] { flag.set(true); };
    auto editor = showEditDialog(editorContent(), w.page, std::move(options));
    QApplication::processEvents();
    // The guard is looked up on the editor's route, which is where the saving guard is placed.
    // Plain content brings none, so before Done there is nothing to find.
    EXPECT_FALSE(hasLeaveGuard(editor.route()));
    click(editor.doneButton());
    EXPECT_TRUE(hasLeaveGuard(editor.route()));
    flag.set(false);
    // Checked right after the flag falls, with no event processing between, so the guard has to be
    // dropped as part of the status change itself.
    EXPECT_FALSE(hasLeaveGuard(editor.route()));
}

// A content guard is asked by Cancel as by the system back.
TEST(EditDialog, CancelAsksTheContentsGuard)
{
    EditorWindow w(1000, 800);
    QWidget* content = editorContent();
    int asked = 0;
    // The guard is set on the content before the editor opens. It receives a function to answer
    // with, here called at once: false means stay, so Cancel asks once and the editor remains
    // open.
    setLeaveGuard(content, [&](std::function<void(bool)> proceed) {
        ++asked;
        proceed(false);
    });
    auto editor = showEditDialog(content, w.page, {});
    QApplication::processEvents();
    click(editor.cancelButton());
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(editor.isOpen());
}

// Shows both sides with a plain line edit and no guard set by the test: an untouched field lets
// Cancel close at once, a typed one brings up the leave question.
TEST(EditDialog, CancelWithTypedTextAsksAndWithoutItClosesAtOnce)
{
    EditorWindow w(1000, 800);
    auto* content = new QLineEdit();
    auto editor = showEditDialog(content, w.page, {});
    QApplication::processEvents();
    click(editor.cancelButton());
    EXPECT_FALSE(editor.isOpen()) << "nothing typed: Cancel closes at once";

    auto* typed = new QLineEdit();
    // The handle is used again for a new editor; the one it referred to before is already closed.
    editor = showEditDialog(typed, w.page, {});
    QApplication::processEvents();
    // Text arrives as key presses, as a user would type it, and not through setText().
    QTest::keyClicks(typed, QStringLiteral("new name"));
    click(editor.cancelButton());
    // ASSERT and not EXPECT, since the steps after it answer a question that exists only if the
    // editor stayed open.
    ASSERT_TRUE(editor.isOpen()) << "typed text: Cancel asks first";
    ASSERT_TRUE(test::answerLeaveAlert(QStringLiteral("Keep Editing")));
    ASSERT_TRUE(editor.isOpen());
    EXPECT_EQ(typed->text(), QStringLiteral("new name"));
    // Keeping the text also keeps the question: the next Cancel asks again, and only "Discard"
    // lets the editor go.
    click(editor.cancelButton());
    ASSERT_TRUE(test::answerLeaveAlert(QStringLiteral("Discard")));
    QApplication::processEvents();
    EXPECT_FALSE(editor.isOpen());
}

TEST(EditDialog, AnEditorThatTakesOneTextOpensWithTheCaretInIt)
{
    EditorWindow w(1000, 800);
    // QApplication::focusWidget() reports a widget only in the active window, so the window is
    // made active before the focus is checked.
    QApplication::setActiveWindow(&w.window);
    auto* content = new QWidget();
    auto* column = new QVBoxLayout(content);
    column->addWidget(new QLabel(QStringLiteral("Category")));
    // The field sits below a label inside a plain widget, so the editor has to search its content
    // for it; the content itself is not the field.
    auto* field = new QLineEdit();
    column->addWidget(field);
    auto editor = showEditDialog(content, w.page, {});
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), field) << "text typed at once lands in the field";
    editor.close();

    // With two fields the editor does not choose.
    auto* two = new QWidget();
    auto* rows = new QVBoxLayout(two);
    rows->addWidget(new QLineEdit());
    rows->addWidget(new QLineEdit());
    editor = showEditDialog(two, w.page, {});
    QApplication::processEvents();
    // The focus goes to the content widget as a whole, not to the first of the two fields.
    EXPECT_EQ(QApplication::focusWidget(), two);
    editor.close();
}

// An opener may drop the handle: the content still reaches and closes its own editor,
// with or without a header, in the dialog and in the page form.
TEST(EditDialog, ContentClosesItsEditorAfterTheOpenerDroppedTheHandle)
{
    struct Case {
        int width, height;
        bool header;
    };
    // The two widths choose the form, 1000 the dialog and 390 the page, and each is tried with and
    // without the header.
    for (const Case c : {Case{1000, 800, false}, Case{1000, 800, true}, Case{390, 800, false}, Case{390, 800, true}}) {
        EditorWindow w(c.width, c.height);
        // A QPointer turns null when the widget is deleted. Closing the editor may destroy the
        // content, and the check after it must not read a dead widget.
        QPointer<QWidget> content = editorContent();
        EditDialogOptions options;
        options.hasAppBar = c.header;
        showEditDialog(content, w.page, std::move(options));
        QApplication::processEvents();
        ASSERT_TRUE(content && content->isVisible()) << c.width << " header " << c.header;
        // Finds the editor by walking from the content, the only link left once the returned
        // handle was dropped.
        const auto own = EditDialogHandle::of(content);
        ASSERT_TRUE(own.isOpen()) << c.width << " header " << c.header;
        own.close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        // Passes whether the content was deleted or only hidden; what counts is that it is no
        // longer seen.
        EXPECT_FALSE(content && content->isVisible()) << c.width << " header " << c.header;
        EXPECT_EQ(w.nav->modalCount(), 0);
        EXPECT_EQ(w.nav->depth(), 1) << "the page beneath stays";
    }
}

TEST(EditDialog, ATapOnTheBarrierLeavesTheDialogOpen)
{
    EditorWindow w(1000, 800);
    auto editor = showEditDialog(editorContent(), w.page, {});
    QApplication::processEvents();
    // The point (5, 5) lies outside the panel, which leaves 40 pixels at the sides and 24 above
    // and below, so the press lands on the route itself.
    QTest::mouseClick(editor.route(), Qt::LeftButton, {}, QPoint(5, 5));
    QApplication::processEvents();
    EXPECT_TRUE(editor.isOpen());
    EXPECT_EQ(w.nav->modalCount(), 1);
}

// pop() takes modals before pages and the latest modal first. Two editors mean two calls that
// return true; the third finds just the root page and returns false, leaving the depth at 1.
TEST(EditDialog, PoppingTheOpenersNavigatorClosesTheTopmostEditorFirst)
{
    EditorWindow w(1000, 800);
    auto first = showEditDialog(editorContent(), w.page, {});
    auto second = showEditDialog(editorContent(), w.page, {});
    QApplication::processEvents();
    EXPECT_EQ(w.nav->modalCount(), 2);

    // Asked from the page, as an opener would: Navigator::of() finds the navigator the editors
    // were put on, so popping there reaches them.
    EXPECT_TRUE(Navigator::of(w.page)->pop());
    EXPECT_FALSE(second.isOpen());
    EXPECT_TRUE(first.isOpen());
    EXPECT_TRUE(w.nav->pop());
    EXPECT_FALSE(first.isOpen());
    EXPECT_EQ(w.nav->depth(), 1);
    EXPECT_FALSE(w.nav->pop());
}

// The inner editor is opened from the outer one's content and still lands on the root navigator.
// Cancel therefore has to name its own route and not whatever its opener belongs to.
TEST(EditDialog, AnEditorOpenedFromAnEditorCancelsItselfOnly)
{
    EditorWindow w(1000, 800);
    QWidget* outerContent = editorContent(QStringLiteral("Outer"));
    auto outer = showEditDialog(outerContent, w.page, {});
    QApplication::processEvents();
    auto inner = showEditDialog(editorContent(QStringLiteral("Inner")), outerContent, {});
    QApplication::processEvents();
    // Both dialogs sit on the root navigator, the inner one on top.
    EXPECT_EQ(w.nav->modalCount(), 2);
    // Opening the inner editor does not change whom the outer content belongs to: the lookup still
    // gives the outer route, not the topmost one.
    EXPECT_EQ(EditDialogHandle::of(outerContent).route(), outer.route());

    click(inner.cancelButton());
    EXPECT_FALSE(inner.isOpen());
    EXPECT_TRUE(outer.isOpen());
    EXPECT_EQ(w.nav->modalCount(), 1);
}

TEST(EditDialog, PagesTheContentPushesStayInsideTheEditor)
{
    EditorWindow w(1000, 800);
    QWidget* content = editorContent();
    auto editor = showEditDialog(content, w.page, {});
    QApplication::processEvents();
    // An editor has a navigator of its own around its content. A page pushed through it raises
    // that depth from 1 to 2, while the window's stays at 1.
    Navigator* nested = Navigator::of(content);
    ASSERT_EQ(nested, editor.navigator());
    nested->push(new QLabel(QStringLiteral("A page inside")));
    EXPECT_EQ(nested->depth(), 2);
    EXPECT_EQ(w.nav->depth(), 1);
    // Cancel is covered; closing the editor removes it whole.
    editor.close();
    // The pushed page needs no closing of its own: it goes with the editor, as one modal.
    EXPECT_EQ(w.nav->modalCount(), 0);
    EXPECT_EQ(w.nav->depth(), 1);
}

// Each block opens one editor with one mix of options and closes it again, so the blocks can share
// a window without seeing each other's header.
TEST(EditDialog, HeaderOptions)
{
    EditorWindow w(1000, 800);
    {
        // No onDone: Cancel and the title, no action area, no extra buttons.
        EditDialogOptions options;
        options.titleText = QStringLiteral("Help");
        // Held by a QPointer because a button that the header does not take may be deleted; the
        // check accepts it as gone or as hidden.
        QPointer<QWidget> extra = new QPushButton(QStringLiteral("Extra"));
        options.extraHeaderButtons = {extra};
        auto editor = showEditDialog(editorContent(), w.page, std::move(options));
        QApplication::processEvents();
        EXPECT_NE(editor.cancelButton(), nullptr);
        EXPECT_EQ(editor.doneButton(), nullptr);
        EXPECT_EQ(editor.route()->findChild<QWidget*>(QStringLiteral("editDialogActions")), nullptr);
        EXPECT_TRUE(extra.isNull() || !extra->isVisible());
        editor.close();
    }
    {
        // hideDefaultButtons with onDone: the extra buttons only.
        EditDialogOptions options;
        options.onDone = [] {};
        options.hideDefaultButtons = true;
        auto* extra = new QPushButton(QStringLiteral("Extra"));
        options.extraHeaderButtons = {extra};
        auto editor = showEditDialog(editorContent(), w.page, std::move(options));
        QApplication::processEvents();
        EXPECT_EQ(editor.cancelButton(), nullptr);
        EXPECT_EQ(editor.doneButton(), nullptr);
        EXPECT_TRUE(extra->isVisible());
        editor.close();
    }
    {
        // No app bar: the frame is the content alone.
        EditDialogOptions options;
        options.hasAppBar = false;
        options.onDone = [] {};
        options.titleText = QStringLiteral("Ignored");
        auto editor = showEditDialog(editorContent(), w.page, std::move(options));
        QApplication::processEvents();
        EXPECT_EQ(editor.header(), nullptr);
        EXPECT_EQ(editor.cancelButton(), nullptr);
        EXPECT_EQ(editor.doneButton(), nullptr);
        editor.close();
    }
    {
        EditDialogOptions options;
        options.onDone = [] {};
        // Changes the text of Done only; Cancel keeps its own.
        options.onDoneText = QStringLiteral("Save");
        auto editor = showEditDialog(editorContent(), w.page, std::move(options));
        QApplication::processEvents();
        EXPECT_EQ(static_cast<QPushButton*>(editor.doneButton())->text(), QStringLiteral("Save"));
        EXPECT_EQ(static_cast<QPushButton*>(editor.cancelButton())->text(), QStringLiteral("Cancel"));
        editor.close();
    }
}

TEST(EditDialog, WithoutItsOwnButtonsTheExtraButtonsAreTheHeaderWithOrWithoutDone)
{
    // An editor that hides Cancel and Done lives on its extra buttons: they are shown and
    // work whether or not onDone is given, in both forms.
    for (const QSize size : {QSize(1000, 800), QSize(390, 844)}) {
        for (const bool withDone : {false, true}) {
            EditorWindow w(size.width(), size.height());
            EditDialogOptions options;
            options.hideDefaultButtons = true;
            if (withDone)
                options.onDone = [] {};
            auto* back = new QPushButton(QStringLiteral("Back to Edit"));
            QPointer<QPushButton> finish = new QPushButton(QStringLiteral("Finish Inventory"));
            options.extraHeaderButtons = {back, finish};
            // The button's slot needs the handle before showEditDialog() has returned it, because
            // the button goes into the options. The slot therefore shares an empty handle that is
            // filled by the assignment after it, well before any click.
            auto handle = std::make_shared<EditDialogHandle>();
            QObject::connect(back, &QPushButton::clicked, back, [handle]() { handle->close(); });
            *handle = showEditDialog(editorContent(), w.page, std::move(options));
            QApplication::processEvents();
            const QString at = QStringLiteral("%1 wide, onDone %2").arg(size.width()).arg(withDone);
            // Checked first, since a QPointer is null when the button was deleted instead of
            // shown, and the next line reads through it.
            ASSERT_FALSE(finish.isNull()) << at.toStdString();
            EXPECT_TRUE(finish->isVisible()) << at.toStdString();
            EXPECT_TRUE(back->isVisible()) << at.toStdString();
            // Being visible is not enough: the button has to sit inside the header and not
            // somewhere else in the editor.
            EXPECT_TRUE(handle->header()->isAncestorOf(back)) << at.toStdString();
            EXPECT_EQ(handle->cancelButton(), nullptr);
            EXPECT_EQ(handle->doneButton(), nullptr);
            click(back);
            EXPECT_FALSE(handle->isOpen()) << at.toStdString();
        }
    }
}

TEST(ProgressOverlay, ReturnsAtOnceAndStaysOpenOnABarrierTap)
{
    EditorWindow w(1000, 800);
    auto overlay = showOverlayProgressDialog(w.page);
    // Checked before events are processed: the call only opens the overlay and comes back, so the
    // opener can go on with its work while it is shown.
    EXPECT_TRUE(overlay.isOpen());
    QApplication::processEvents();
    QTest::mouseClick(overlay.route(), Qt::LeftButton, {}, QPoint(5, 5));
    QApplication::processEvents();
    EXPECT_TRUE(overlay.isOpen());
    test::saveWidgetPng(&w.window, QStringLiteral("progress_overlay"));
    overlay.close();
    EXPECT_EQ(w.nav->modalCount(), 0);
}

// Follows the same order as an editor's Cancel: the callback first, then the removal, noted in one
// list so that the order is part of the check.
TEST(ProgressOverlay, CancelRunsTheCallbackThenCloses)
{
    EditorWindow w(1000, 800);
    std::vector<QString> events;
    auto overlay = showCancelableOverlayProgressDialog(w.page, [&] { events.push_back(QStringLiteral("cancel")); });
    overlay.removed().then([&](const rx::Unit&) { events.push_back(QStringLiteral("closed")); });
    QApplication::processEvents();
    click(overlay.route()->findChild<QWidget*>(QStringLiteral("overlayCancel")));
    EXPECT_EQ(events, (std::vector<QString>{QStringLiteral("cancel"), QStringLiteral("closed")}));
    EXPECT_FALSE(overlay.isOpen());
}

TEST(ProgressOverlay, AnOverlayCancelledBeforeItsOpenerEndsIsNotClosedAgain)
{
    // An editor is open; its save shows an overlay; the user cancels the overlay; then the
    // save ends and the opener closes its overlay: the editor and the page stay.
    EditorWindow w(1000, 800);
    QWidget* content = editorContent();
    auto editor = showEditDialog(content, w.page, {});
    QApplication::processEvents();
    // Opened from the editor's content, yet it goes on the window's navigator above the editor,
    // which is why two modals are counted.
    auto overlay = showOverlayProgressDialog(content);
    QApplication::processEvents();
    EXPECT_EQ(w.nav->modalCount(), 2);

    click(overlay.route()->findChild<QWidget*>(QStringLiteral("overlayCancel")));
    EXPECT_FALSE(overlay.isOpen());
    // The late close() from the opener. It must concern its own overlay only; removing the topmost
    // modal instead would close the editor and lose what it holds.
    overlay.close();
    EXPECT_TRUE(editor.isOpen());
    EXPECT_EQ(w.nav->modalCount(), 1);
    EXPECT_EQ(w.nav->depth(), 1);
}

TEST(ProgressOverlay, ClosingOneOverlayLeavesTheOtherRoutesAlone)
{
    // At 599 the editor is a page while the overlay is still a modal, so the two are counted apart
    // and can be closed in either order.
    EditorWindow w(599, 900);
    auto editor = showEditDialog(editorContent(), w.page, {});
    auto overlay = showOverlayProgressDialog(w.page);
    QApplication::processEvents();
    EXPECT_EQ(w.nav->depth(), 2);
    // The editor below the overlay closes first; the overlay stays.
    editor.close();
    EXPECT_TRUE(overlay.isOpen());
    EXPECT_EQ(w.nav->depth(), 1);
    overlay.close();
    // A repeated close() leaves the root page alone, as the depth and the top page after it show.
    overlay.close();
    EXPECT_EQ(w.nav->depth(), 1);
    EXPECT_EQ(w.nav->top(), w.page);
}

} // namespace
} // namespace OLP_TEST_FILE
} // namespace olp
