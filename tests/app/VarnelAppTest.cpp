/*
 * Drives the application's window through its title, its routes, the error alerts and the
 * questions asked before it closes. Tests build a VarnelApp on the stack, act on it through its
 * navigator, the error calls of the shared Ridozudo client or simulated input, and read the
 * outcome from the window and the visible alerts. The client, the page registrations and the bloc
 * registry outlive a test, so the fixture resets the client beforehand and the other two
 * afterwards.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QWindow>
#include <QLineEdit>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "app/AppStateTracking.h"
#include "app/VarnelApp.h"
#include "blocs/BlocProvider.h"
#include "clients/Ridozudo.h"
#include "pages/home/HomePage.h"
#include "support/TestPlatform.h"
#include "support/WidgetSnapshot.h"
#include "ui/Alerts.h"
#include "ui/ErrorHandler.h"
#include "ui/LeaveGuard.h"
#include "ui/Navigator.h"
#include "ui/shell/PageOpeners.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {
// Searches all top-level widgets, so it finds alerts whoever opened them. The visibility test
// leaves out alerts that are closed but not yet deleted.
QList<CupertinoAlert*> openAlerts()
{
    QList<CupertinoAlert*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* a = qobject_cast<CupertinoAlert*>(w); a && a->isVisible())
            out.append(a);
    return out;
}
} // namespace

class VarnelAppTest : public ::testing::Test {
protected:
    void SetUp() override { Ridozudo::instance().resetForTests(); }
    void TearDown() override
    {
        // Alerts left by a test are closed and their events run first, so that the next test
        // counts only its own.
        for (auto* a : openAlerts())
            a->close();
        QApplication::processEvents();
        resetPageRegistrationsForTests();
        // The window built the registry's blocs in this test's session; the next test's
        // session ends their listening, so they must not be handed to it.
        BlocProvider::resetForTests();
    }
    // Fixes the target to Linux, so the expected titles do not depend on the machine that runs the
    // tests.
    test::TestPlatformScope scope{TargetPlatform::Linux};
};

TEST_F(VarnelAppTest, TitleIsExactlyTheNameWithItsTrailingBlank)
{
    {
        // The inner block destroys this window before the target changes, so each window lives
        // under one target only.
        VarnelApp app;
        app.show();
        QApplication::processEvents();
        EXPECT_EQ(app.windowTitle(), QStringLiteral("Zizid Olp 2.4.1b118")) << "the Linux desktop shows the build text";
        test::saveWidgetPng(&app, QStringLiteral("root_splash"));
    }
    // Windows has no build text: the name and its trailing blank.
    Platform::instance().setTarget(TargetPlatform::Windows);
    VarnelApp app;
    app.show();
    QApplication::processEvents();
    EXPECT_EQ(app.windowTitle(), QStringLiteral("Zizid Olp "));
    Platform::instance().setTarget(TargetPlatform::Linux);
}

TEST_F(VarnelAppTest, OneRouteWithTheHomePageInsideTheLifecycleTracker)
{
    VarnelApp app;
    EXPECT_EQ(app.nav()->depth(), 1);
    ASSERT_NE(app.rootRoute(), nullptr);
    EXPECT_NE(qobject_cast<HomePage*>(app.rootRoute()->child()), nullptr);
    EXPECT_EQ(VarnelApp::navigator(), app.nav());
}

TEST_F(VarnelAppTest, UploadErrorsOpenOneOkAlertEach)
{
    Ridozudo::instance().pushUploadingError(QStringLiteral("Error updating product: boom")); // before the window
    VarnelApp app;
    app.show();
    Ridozudo::instance().pushUploadingError(QStringLiteral("Error updating route: boom"));
    const auto alerts = openAlerts();
    // One alert for the error pushed before the window existed and one for the error pushed after
    // show(). No events are run in between, so both must open directly within the calls.
    ASSERT_EQ(alerts.size(), 2);
    for (auto* a : alerts)
        EXPECT_NE(a->findChild<QPushButton*>(), nullptr);
}

TEST_F(VarnelAppTest, CollapsedErrorsWaitForTheFirstFrame)
{
    VarnelApp app;
    // The window exists but has not been shown, so the error has to be held: no alert and no error
    // handler yet.
    Ridozudo::instance().pushCollapsedUploadingError(GrpcError(13, QStringLiteral("Purchase order failed")));
    EXPECT_TRUE(openAlerts().isEmpty());
    EXPECT_EQ(app.errorHandler(), nullptr);
    app.show();
    // The handler appears only once the event loop has run, hence the wait instead of a direct
    // check. The held error must then give exactly one alert.
    QTRY_VERIFY_WITH_TIMEOUT(app.errorHandler() != nullptr, 2000);
    ASSERT_EQ(openAlerts().size(), 1);
    EXPECT_EQ(openAlerts()[0]->findChild<QLabel*>(QStringLiteral("alertTitle"))->text(), QStringLiteral("Uploading Error"));
}

TEST_F(VarnelAppTest, ResumeReactsOnlyWhileTheRootRouteIsInPlace)
{
    VarnelApp app;
    int resumes = 0;
    QObject::connect(app.rootRoute(), &AppStateTracking::resumed, [&]() { ++resumes; });
    // Goes inactive first, so that the following active state is a real return to the application
    // and counts as one resume.
    app.rootRoute()->handleStateChange(Qt::ApplicationInactive);
    app.rootRoute()->handleStateChange(Qt::ApplicationActive);
    EXPECT_EQ(resumes, 1);
    EXPECT_EQ(AppStateTracking::stateName(Qt::ApplicationActive), QStringLiteral("resumed"));

    app.nav()->replace(new QWidget()); // the first sidebar navigation
    // Deferred deletions are delivered by hand here, so that the replaced root route is really
    // gone before the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(app.rootRoute(), nullptr);
    // Sent through the application object, as a real state change would be. The count stays at 1
    // because the tracker went with its route.
    Q_EMIT qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_EQ(resumes, 1);
}

TEST_F(VarnelAppTest, ClosingTheWindowAsksEveryRouteTopmostFirstAndStaysWhenOneKeepsTheUser)
{
    VarnelApp app;
    app.show();
    QApplication::processEvents();
    // The window lives on the stack, so closing only hides it and the test can show it again.
    EXPECT_TRUE(app.close()) << "no route has a guard: the window closes at once";
    app.show();
    QApplication::processEvents();

    QStringList asked;
    // The guards store their callback instead of answering, which lets the test decide when and
    // how each question is answered.
    std::function<void(bool)> pageAnswer;
    std::function<void(bool)> modalAnswer;
    auto* page = new QWidget();
    setLeaveGuard(page, [&](std::function<void(bool)> proceed) {
        asked << QStringLiteral("page");
        pageAnswer = std::move(proceed);
    });
    app.nav()->push(page);
    auto* editor = new QWidget();
    auto* field = new QWidget(editor); // a guard inside the route counts for it
    setLeaveGuard(field, [&](std::function<void(bool)> proceed) {
        asked << QStringLiteral("editor");
        modalAnswer = std::move(proceed);
    });
    app.nav()->pushModal(editor);

    // close() returns false while a question is open; the window closes later, from the answers,
    // without another call.
    EXPECT_FALSE(app.close());
    EXPECT_EQ(asked, QStringList{QStringLiteral("editor")}) << "the topmost route is asked first, alone";
    EXPECT_FALSE(app.close()) << "a second close while the first asks does not ask again";
    EXPECT_EQ(asked.size(), 1);
    // Agreement from the editor passes the question on to the page below it within this same call.
    modalAnswer(true);
    EXPECT_EQ(asked, (QStringList{QStringLiteral("editor"), QStringLiteral("page")}));
    pageAnswer(false); // "Keep Editing"
    QApplication::processEvents();
    EXPECT_TRUE(app.isVisible()) << "a route that keeps the user keeps the window open";
    EXPECT_TRUE(app.nav()->holds(editor));

    // A refusal ends the round. The next close starts again with the topmost route, and the
    // editor's earlier yes does not carry over.
    asked.clear();
    EXPECT_FALSE(app.close());
    modalAnswer(true);
    pageAnswer(true); // saved, or discarded
    QApplication::processEvents();
    EXPECT_FALSE(app.isVisible()) << "every route agreed: the window closes";
}

TEST_F(VarnelAppTest, ClosingTheWindowOverAnEditorWithTypedTextAsksFirst)
{
    VarnelApp app;
    app.show();
    QApplication::processEvents();
    auto* editor = new QWidget();
    auto* field = new QLineEdit(editor);
    auto* search = new QLineEdit(editor);
    // The placeholder is all that sets this field apart from the other one; text typed into it
    // must not count as an edit.
    search->setPlaceholderText(QStringLiteral("Search"));
    app.nav()->pushModal(editor);
    QApplication::processEvents();
    // QLineEdit emits textEdited for typed keys but not for setText, so this stands for text a
    // page loads.
    field->setText(QStringLiteral("as loaded")); // set by the page: nothing typed yet
    QTest::keyClicks(search, QStringLiteral("abc"));
    EXPECT_TRUE(app.close()) << "set or searched text is no edit";
    app.show();
    QApplication::processEvents();

    QTest::keyClicks(field, QStringLiteral(" and typed"));
    EXPECT_FALSE(app.close());
    CupertinoAlert* ask = nullptr;
    // Picked by object name, so that another alert that happens to be open is not mistaken for the
    // question.
    for (auto* a : openAlerts())
        if (a->objectName() == QLatin1String(kLeaveAlertName))
            ask = a;
    ASSERT_NE(ask, nullptr) << "typed text in an editor is not dropped with the window without a word";
    QPushButton* discard = nullptr;
    for (auto* b : ask->findChildren<QPushButton*>())
        if (b->text() == QLatin1String("Discard"))
            discard = b;
    ASSERT_NE(discard, nullptr);
    EXPECT_TRUE(app.isVisible());
    QTest::mouseClick(discard, Qt::LeftButton);
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_FALSE(app.isVisible());
}

// An error box blocks the window's input but not its close: a window-modal box made the
// window system's close go nowhere. Closing then takes the box away and asks as always.
TEST_F(VarnelAppTest, AnErrorBoxBlocksTheWindowButNotItsClose)
{
    VarnelApp app;
    app.show();
    QApplication::processEvents();
    auto* editor = new QWidget();
    auto* field = new QLineEdit(editor);
    auto* button = new QPushButton(QStringLiteral("Under the box"), editor);
    // There is no layout, so both children start at the same corner. Moving the button down keeps
    // the field from overlapping it.
    button->move(0, 40);
    int pressed = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++pressed; });
    app.nav()->pushModal(editor);
    QApplication::processEvents();
    QTest::keyClicks(field, QStringLiteral("typed"));

    showErrorDialog(QStringLiteral("The tax could not be saved."), &app);
    QApplication::processEvents();
    ASSERT_EQ(openAlerts().size(), 1);
    // With no modal window known to Qt, the box has to hold back input by other means, which the
    // click and the key below test.
    EXPECT_EQ(QGuiApplication::modalWindow(), nullptr) << "a modal window would swallow the window's close";
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::keyClicks(field, QStringLiteral("x"));
    EXPECT_EQ(pressed, 0) << "the window under the box takes no click";
    EXPECT_EQ(field->text(), QStringLiteral("typed")) << "nor keys";

    EXPECT_FALSE(app.close());
    // Still one alert, but a different one: the error box has given way to the question about the
    // typed text.
    const auto up = openAlerts();
    ASSERT_EQ(up.size(), 1);
    EXPECT_EQ(up.front()->objectName(), QLatin1String(kLeaveAlertName)) << "the box went, and the typed text asks";

    // Deleting takes the alerts away at once, without an answer to the question and without
    // waiting for the event loop.
    for (auto* a : openAlerts())
        delete a;
    // The same click that was swallowed before now gets through, taking the count from 0 to 1.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(pressed, 1) << "with the boxes gone the window takes input again";
}

} // namespace OLP_TEST_FILE
