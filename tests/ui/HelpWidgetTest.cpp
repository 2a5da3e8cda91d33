/*
 * Runs the help button and its dialog against a fake backend, a fake session and a recorder for
 * opened links. Building a button is enough to load the entry of the current page; a click then
 * shows it, read-only for an administrator and editable for a super administrator. A save goes
 * through the bloc to the backend, fetches the entry again and closes the dialog, while a failed
 * one leaves it open with its text. The button can stand on a plain widget or on a page of a
 * Navigator, where the dialog is an editor with a barrier and a question before edited text is
 * lost. The session is shared by the process, so it is reset after each test.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "app/BlocFeeds.h"
#include "blocs/shell/HelpBloc.h"
#include "blocs/shell/HelpFakes.h"
#include "blocs/shell/SessionFakes.h"
#include "support/TestPlatform.h"
#include "support/WidgetSnapshot.h"
#include "ui/Alerts.h"
#include "ui/EditDialog.h"
#include "ui/ModalBarrier.h"
#include "ui/Navigator.h"
#include "ui/help/HelpWidget.h"

#include "support/LeaveAlerts.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {
// Alerts are windows of their own, so they are found among the top-level widgets. Closed ones that
// still exist are left out by the visibility check.
QList<CupertinoAlert*> openAlerts()
{
    QList<CupertinoAlert*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* a = qobject_cast<CupertinoAlert*>(w); a && a->isVisible())
            out.append(a);
    return out;
}
} // namespace

// Each test gets a new backend, bloc and host. The entry is loaded with the button and not in
// SetUp, so a test can still change the backend or the user first, for example set failLoads or
// empty the texts, and then build the button.
class HelpWidgetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A text with one web link and one mail link, stored under the page key that the tests
        // expect to be loaded and saved.
        backend.texts[QStringLiteral("visits_page")] =
            QStringLiteral("# Visits\n\nSee the [guide](https://help.example.com/visits) or [mail us](mailto:help@example.com).");
        bloc = std::make_shared<HelpBloc>(backend.backend());
        host.resize(900, 700);
        host.show();
    }
    void TearDown() override
    {
        // An alert is not a child of the host and would outlive it, to be found by the next test's
        // openAlerts().
        for (auto* a : openAlerts())
            a->close();
        VevazizArar::instance().resetForTests();
        QApplication::processEvents();
    }
    // Puts a user with these roles in the shared session. Tests that build a button call this
    // first, so the role is known when the dialog decides whether it can be edited.
    void signedInAs(std::vector<UserRoles> roles) { VevazizArar::instance().setUser(test::sessionUser(std::move(roles))); }
    // The button on a page of a window, where the dialog opens as an editor.
    AppBarHelpButton* buttonInWindow(Navigator& window)
    {
        // The Navigator is the window itself here. The button's parent is a page on it, which is
        // how the button's dialog finds a navigator to open on.
        window.resize(900, 700);
        auto* page = new QWidget();
        window.push(page);
        window.show();
        auto* b = new AppBarHelpButton(helpFeedOf(bloc), page);
        b->show();
        return b;
    }
    // The host is a plain widget without a Navigator above it, and the button has to open its
    // dialog there as well.
    AppBarHelpButton* button()
    {
        auto* b = new AppBarHelpButton(helpFeedOf(bloc), &host);
        b->show();
        return b;
    }

    // Members are destroyed in reverse order: the host with its button first, then the bloc, then
    // the backend it was built from, and this scope last, so it covers the whole life of the
    // widgets.
    test::TestPlatformScope scope;
    test::FakeHelpBackend backend;
    std::shared_ptr<HelpBloc> bloc;
    QWidget host;
};

// Only http, https and mailto pass. "MAILTO:" passes too because QUrl turns the scheme into lower
// case, while a relative path and an empty address have no scheme and are refused.
TEST_F(HelpWidgetTest, OnlyWebAndMailLinksOpen)
{
    struct Case {
        const char* url;
        bool opens;
    };
    for (const Case& c : {Case{"https://help.example.com/a", true}, Case{"http://example.com", true},
                          Case{"MAILTO:help@example.com", true}, Case{"file:///etc/passwd", false},
                          Case{"javascript:alert(1)", false}, Case{"smb://server/share", false},
                          Case{"relative/page.md", false}, Case{"", false}}) {
        // Emptied for each address, so the count afterwards is 1 or 0 for this address alone.
        scope.opener->opened.clear();
        HelpMarkdownView::openLink(QUrl(QString::fromLatin1(c.url)));
        EXPECT_EQ(isOpenableHelpLink(QUrl(QString::fromLatin1(c.url))), c.opens) << c.url;
        EXPECT_EQ(scope.opener->opened.size(), c.opens ? 1u : 0u) << c.url;
    }
}

TEST_F(HelpWidgetTest, TheButtonLoadsThePageHelpAndShowsItRenderedToReaders)
{
    signedInAs({UserRoles::admin});
    auto* help = button();
    // Checked before any click: the load belongs to building the button, so the text is ready when
    // the dialog opens.
    EXPECT_EQ(backend.loads, QStringList{QStringLiteral("visits_page")});
    ASSERT_TRUE(bloc->currentEntry());
    EXPECT_FALSE(help->isOn());

    QTest::mouseClick(help, Qt::LeftButton);
    ASSERT_NE(help->dialog(), nullptr);
    EXPECT_TRUE(help->isOn());
    auto* content = help->dialog()->content();
    EXPECT_FALSE(content->canEdit());
    ASSERT_NE(content->title(), nullptr);
    EXPECT_EQ(content->title()->text(), QStringLiteral("Help"));
    EXPECT_EQ(content->editor(), nullptr);
    EXPECT_EQ(content->saveButton(), nullptr);
    EXPECT_EQ(content->shownBody(), content->markdownView());
    EXPECT_TRUE(content->markdownView()->toPlainText().startsWith(QStringLiteral("Visits")));
    // The rendered text shows only the words of the link; the address is looked for in the HTML to
    // see that the link itself survived.
    EXPECT_TRUE(content->markdownView()->toHtml().contains(QStringLiteral("https://help.example.com/visits")));
    test::saveWidgetPng(help->dialog(), QStringLiteral("help_dialog_reader"));

    // A link clicked in the text goes to the default application.
    Q_EMIT content->markdownView()->anchorClicked(QUrl(QStringLiteral("https://help.example.com/visits")));
    // Emitted right after an allowed link, so the single recorded address shows that this one was
    // dropped.
    Q_EMIT content->markdownView()->anchorClicked(QUrl(QStringLiteral("file:///etc/passwd")));
    ASSERT_EQ(scope.opener->opened.size(), 1u);
    EXPECT_EQ(scope.opener->opened[0].host(), QStringLiteral("help.example.com"));

    QTest::mouseClick(content->okButton(), Qt::LeftButton);
    EXPECT_FALSE(help->isOn());
    QApplication::processEvents();
    // The button is off as soon as OK is pressed, but the dialog pointer is checked only after the
    // event loop ran and the dialog could go.
    EXPECT_EQ(help->dialog(), nullptr);
}

TEST_F(HelpWidgetTest, TheDialogStandsOverTheDimmedBarrierUntilItIsLeft)
{
    signedInAs({UserRoles::admin});
    Navigator window;
    auto* help = buttonInWindow(window);
    QTest::mouseClick(help, Qt::LeftButton);
    ASSERT_NE(help->dialog(), nullptr);
    const EditDialogHandle editor = EditDialogHandle::of(help->dialog()->content());
    ASSERT_TRUE(editor.isOpen()) << "the help opens as an editor";
    EXPECT_TRUE(editor.isDialogForm());
    EXPECT_EQ(editor.header(), nullptr) << "the content has its own buttons";
    EXPECT_EQ(window.topModal(), editor.route());
    // In the dialog form the editor's route is the barrier itself, and the help dialog lies inside
    // it.
    auto* barrier = qobject_cast<ModalBarrier*>(editor.route());
    ASSERT_NE(barrier, nullptr);
    EXPECT_TRUE(barrier->isVisible());
    // fromRgba() keeps the alpha part: 0x8A is 138 of 255, a black of about 54 percent.
    EXPECT_EQ(barrier->colour(), QColor::fromRgba(0x8A000000));
    EXPECT_EQ(barrier->geometry(), window.rect()) << "the barrier covers the whole window";
    EXPECT_EQ(help->dialog()->width(), 460);
    EXPECT_TRUE(barrier->isAncestorOf(help->dialog()));

    // Escape leaves it as OK does: the help button is off again.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : barrier, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(editor.isOpen());
    EXPECT_EQ(window.modalCount(), 0);
    EXPECT_FALSE(help->isOn());
    EXPECT_EQ(help->dialog(), nullptr);
}

TEST_F(HelpWidgetTest, ASuperAdministratorEditsPreviewsAndSaves)
{
    signedInAs({UserRoles::superadmin});
    auto* help = button();
    QTest::mouseClick(help, Qt::LeftButton);
    auto* content = help->dialog()->content();
    ASSERT_TRUE(content->canEdit());
    EXPECT_EQ(content->shownBody()->findChild<QPlainTextEdit*>(), content->editor());
    // The caret stands behind the last character, so typing adds to the text and does not push in
    // at its start.
    EXPECT_EQ(content->editor()->textCursor().position(), content->editor()->toPlainText().size());

    content->editor()->setPlainText(QStringLiteral("# New text\n\n*bold*"));
    // The preview shows the edited text, not the loaded one, and the same button leads back to the
    // editor.
    QTest::mouseClick(content->previewButton(), Qt::LeftButton);
    EXPECT_EQ(content->shownBody(), content->markdownView());
    EXPECT_TRUE(content->markdownView()->toPlainText().startsWith(QStringLiteral("New text")));
    test::saveWidgetPng(help->dialog(), QStringLiteral("help_dialog_preview"));
    QTest::mouseClick(content->previewButton(), Qt::LeftButton);
    EXPECT_EQ(content->editor()->toPlainText(), QStringLiteral("# New text\n\n*bold*")) << "the edited text is unchanged";

    // The fake backend answers within the click, so the saved entry, the second load and the
    // closed dialog can be checked without running the event loop.
    QTest::mouseClick(content->saveButton(), Qt::LeftButton);
    ASSERT_EQ(backend.saved.size(), 1u);
    EXPECT_EQ(backend.saved[0].key(), "visits_page");
    // One load came with the button, the second follows the save.
    EXPECT_EQ(backend.loads.size(), 2) << "the entry is fetched again after the save";
    EXPECT_EQ(bloc->currentEntry()->value(), "# New text\n\n*bold*");
    EXPECT_FALSE(help->isOn());
}

TEST_F(HelpWidgetTest, AFailedSaveKeepsTheDialogAndTheText)
{
    signedInAs({UserRoles::superadmin});
    backend.failSaves = true;
    auto* help = button();
    QTest::mouseClick(help, Qt::LeftButton);
    auto* content = help->dialog()->content();
    content->editor()->setPlainText(QStringLiteral("draft"));
    QTest::mouseClick(content->saveButton(), Qt::LeftButton);
    // Has to hold before the first alert is read, as the list would otherwise be empty.
    ASSERT_EQ(openAlerts().size(), 1);
    EXPECT_EQ(openAlerts()[0]->findChild<QLabel*>(QStringLiteral("alertMessage"))->text(),
              QStringLiteral("Something went wrong, please try again"));
    ASSERT_NE(help->dialog(), nullptr);
    EXPECT_TRUE(help->dialog()->isVisible());
    EXPECT_EQ(content->editor()->toPlainText(), QStringLiteral("draft"));
    EXPECT_TRUE(help->isOn());
}

// Without an entry there is nothing to edit, so even a super administrator gets the read-only
// form; its OK button must still be there to close it.
TEST_F(HelpWidgetTest, AnEntryThatDidNotLoadStillGivesADialogThatCloses)
{
    signedInAs({UserRoles::superadmin});
    backend.failLoads = true;
    auto* help = button();
    EXPECT_FALSE(bloc->currentEntry());
    QTest::mouseClick(help, Qt::LeftButton);
    auto* content = help->dialog()->content();
    EXPECT_FALSE(content->canEdit());
    ASSERT_NE(content->okButton(), nullptr);
    QTest::mouseClick(content->okButton(), Qt::LeftButton);
    EXPECT_FALSE(help->isOn());

    // Setting the page key again tries once more.
    backend.failLoads = false;
    // The same key as before still starts a new load, which is the way out of a failed one.
    bloc->inHelpPath(QStringLiteral("visits_page"));
    EXPECT_TRUE(bloc->currentEntry());
}

TEST_F(HelpWidgetTest, ANewPageHelpIsSavedUnderThePageKey)
{
    // An empty entry is still an entry: unlike a failed load it can be edited, and the first text
    // is saved under the page's key.
    backend.texts.clear(); // the backend answers an empty entry
    signedInAs({UserRoles::superadmin});
    auto* help = button();
    ASSERT_TRUE(bloc->currentEntry());
    QTest::mouseClick(help, Qt::LeftButton);
    auto* content = help->dialog()->content();
    content->editor()->setPlainText(QStringLiteral("first help"));
    QTest::mouseClick(content->saveButton(), Qt::LeftButton);
    ASSERT_EQ(backend.saved.size(), 1u);
    EXPECT_EQ(backend.saved[0].key(), "visits_page");
}

// Escape and Cancel ask before an edited help text goes: also while the preview hides the
// editor and right after a failed save. An unchanged text closes at once.
TEST_F(HelpWidgetTest, LeavingAnEditedHelpTextAsksFirst)
{
    signedInAs({UserRoles::superadmin});
    // Set from the start because only saving is affected; the entry still loads and can be edited.
    backend.failSaves = true;
    Navigator window;
    auto* help = buttonInWindow(window);
    QTest::mouseClick(help, Qt::LeftButton);
    ASSERT_NE(help->dialog(), nullptr);
    const EditDialogHandle editor = EditDialogHandle::of(help->dialog()->content());
    auto* content = help->dialog()->content();
    content->editor()->setFocus();
    QTest::keyClicks(content->editor(), QStringLiteral(" more"));
    const QString typed = content->editor()->toPlainText();
    // Sends Escape to the focused widget only if it lies inside the open editor, and otherwise to
    // the route. Focus may be left elsewhere, such as on an alert, and the key would then miss the
    // editor.
    const auto escape = [&](const EditDialogHandle& open) {
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused && open.route() && open.route()->isAncestorOf(focused) ? focused : open.route(), Qt::Key_Escape);
        QApplication::processEvents();
    };

    escape(editor);
    ASSERT_NE(test::shownLeaveAlert(), nullptr) << "Escape asks";
    ASSERT_TRUE(test::answerLeaveAlert(QStringLiteral("Keep Editing")));
    ASSERT_TRUE(editor.isOpen());
    EXPECT_EQ(content->editor()->toPlainText(), typed);

    QTest::mouseClick(content->previewButton(), Qt::LeftButton);
    QTest::mouseClick(content->cancelButton(), Qt::LeftButton);
    ASSERT_NE(test::shownLeaveAlert(), nullptr) << "Cancel asks, also in the preview";
    ASSERT_TRUE(test::answerLeaveAlert(QStringLiteral("Keep Editing")));
    ASSERT_TRUE(editor.isOpen());
    // Back from the preview to the editor, so that the save and the focus after it work on the
    // visible text field.
    QTest::mouseClick(content->previewButton(), Qt::LeftButton);

    QTest::mouseClick(content->saveButton(), Qt::LeftButton);
    // Closes the box about the failed save, so that the next alert found is the leave question and
    // not this one.
    for (auto* a : openAlerts())
        a->close();
    content->editor()->setFocus();
    escape(editor);
    ASSERT_NE(test::shownLeaveAlert(), nullptr) << "Escape after a failed save asks";
    ASSERT_TRUE(test::answerLeaveAlert(QStringLiteral("Discard")));
    QApplication::processEvents();
    EXPECT_FALSE(editor.isOpen());
    EXPECT_FALSE(help->isOn());
    // The one save failed and "Discard" does not save either, so nothing may have reached the
    // backend.
    EXPECT_TRUE(backend.saved.empty());

    // Opened again and left unchanged: no question.
    QTest::mouseClick(help, Qt::LeftButton);
    ASSERT_NE(help->dialog(), nullptr);
    const EditDialogHandle again = EditDialogHandle::of(help->dialog()->content());
    ASSERT_TRUE(again.isOpen());
    // The same key that asked before now closes the editor directly, since this dialog's text was
    // not touched after it opened.
    escape(again);
    EXPECT_EQ(test::shownLeaveAlert(), nullptr);
    EXPECT_FALSE(again.isOpen());
}

} // namespace OLP_TEST_FILE
