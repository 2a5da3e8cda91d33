/*
 * Drives a real login page with simulated keys and mouse presses and checks what it shows, while
 * the sign-in goes to a fake whose answer the test controls. The fixture keeps the storage, the
 * fake and the bloc as shared members, so a test can check the page on one side and the recorded
 * sign-ins or the bloc's values on the other. Storage must hold the account code before openPage()
 * builds the bloc from it. A second page can be put on the same bloc to see what outlives the
 * first one.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "blocs/shell/LoginBloc.h"
#include "blocs/shell/SessionFakes.h"
#include "clients/StorageClient.h"
#include "pages/login/LoginPage.h"
#include "support/EventWaits.h"
#include "support/TestPlatform.h"
#include "support/WidgetSnapshot.h"
#include "ui/widgets/RoundButton.h"

namespace OLP_TEST_FILE {

using namespace olp;

class LoginPageTest : public ::testing::Test {
protected:
    // Runs before each test body, and so before openPage() makes the bloc; the page can therefore
    // open with ACME already in its field.
    void SetUp() override { storage->setKey(QStringLiteral("accountCode"), QStringLiteral("ACME")); }
    // Makes a new bloc and leaves it in the fixture, so the test can reach the one its page uses.
    // The caller owns the page. The events are processed before returning so that showing and
    // layout are done when the first check reads focus or heights.
    std::unique_ptr<LoginPage> openPage()
    {
        bloc = std::make_shared<LoginBloc>(storage, signIn);
        auto page = std::make_unique<LoginPage>(bloc);
        page->resize(900, 760);
        page->show();
        QApplication::processEvents();
        return page;
    }
    // Types only the e-mail and the password. The account code is there from storage, so after
    // this call the three fields are valid and the login button is enabled.
    void fill(LoginPage& page)
    {
        QTest::keyClicks(page.emailField(), QStringLiteral("jo@acme.test"));
        QTest::keyClicks(page.passwordField(), QStringLiteral("pw"));
    }

    // Declared first, so it is constructed before the storage, the fake and the bloc, and
    // destroyed after them.
    test::TestPlatformScope scope;
    std::shared_ptr<StorageClient> storage = std::make_shared<StorageClient>();
    // Records each sign-in in signIns. When a test sets no answer, the sign-in fails, which the
    // failure test below relies on.
    std::shared_ptr<test::FakeSignIn> signIn = std::make_shared<test::FakeSignIn>();
    std::shared_ptr<LoginBloc> bloc;
};

TEST_F(LoginPageTest, OpensWithTheStoredAccountCodeFocusedAndLoginDisabled)
{
    auto page = openPage();
    EXPECT_EQ(page->accountCodeField()->text(), QStringLiteral("ACME"));
    EXPECT_EQ(page->emailField()->text(), QString());
    // Asks the page for its focus child instead of asking the application, so the check does not
    // depend on the window being active.
    EXPECT_EQ(page->focusWidget(), page->accountCodeField());
    EXPECT_EQ(page->emailField()->placeholderText(), QStringLiteral("e-mail or username"));
    EXPECT_EQ(page->passwordField()->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(page->loginButton()->isEnabled());
    EXPECT_EQ(page->emailError(), QString()) << "nothing typed, nothing to complain about";
    EXPECT_EQ(page->errorLine()->height(), 0);
    test::saveWidgetPng(page.get(), QStringLiteral("login_page"));
}

TEST_F(LoginPageTest, APressOnAFieldsLabelPutsTheTypingIntoThatField)
{
    auto page = openPage();
    struct Case {
        const char* label;
        QLineEdit* (LoginPage::*field)() const;
    };
    // The account code field has the focus at the start, so it comes last: in each round the focus
    // sits in another field and the press has to move it.
    for (const Case& c : {Case{"passwordFieldLabel", &LoginPage::passwordField}, Case{"emailFieldLabel", &LoginPage::emailField},
                          Case{"accountCodeFieldLabel", &LoginPage::accountCodeField}}) {
        auto* label = page->findChild<QLabel*>(QString::fromLatin1(c.label));
        ASSERT_TRUE(label) << c.label;
        QLineEdit* field = ((*page).*c.field)();
        // The account code starts as ACME; without clearing, the typed text would be mixed with
        // it.
        field->clear();
        QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(2, label->height() / 2));
        // The keys go to whichever widget has the focus, not to the expected field, so the text
        // lands there only if the press on the label moved the focus.
        QTest::keyClicks(page->focusWidget(), QStringLiteral("x7"));
        EXPECT_EQ(field->text(), QStringLiteral("x7")) << c.label;
    }
}

TEST_F(LoginPageTest, EmptyFieldsShowTheirMessageAndDisableLogin)
{
    auto page = openPage();
    fill(*page);
    EXPECT_TRUE(page->loginButton()->isEnabled());

    struct Case {
        QLineEdit* (LoginPage::*field)() const;
        QString (LoginPage::*error)() const;
        const char* message;
    };
    // One field is emptied at a time while the other two stay valid, so both the message and the
    // disabled button come from that field alone.
    for (const Case& c : {Case{&LoginPage::accountCodeField, &LoginPage::accountCodeError, "Enter account code"},
                          Case{&LoginPage::emailField, &LoginPage::emailError, "Enter a valid email"},
                          Case{&LoginPage::passwordField, &LoginPage::passwordError, "Enter a password"}}) {
        QLineEdit* field = ((*page).*c.field)();
        const QString text = field->text();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        EXPECT_EQ(((*page).*c.error)(), QString::fromLatin1(c.message));
        EXPECT_FALSE(page->loginButton()->isEnabled()) << c.message;
        // Typing the old text back must clear the message and enable the button again; it also
        // gives the next round a valid form to start from.
        QTest::keyClicks(field, text);
        EXPECT_EQ(((*page).*c.error)(), QString());
        EXPECT_TRUE(page->loginButton()->isEnabled()) << c.message;
    }
}

TEST_F(LoginPageTest, ATabMovesToTheNextFieldAndStaysOutOfTheText)
{
    auto page = openPage();
    page->activateWindow();
    // insert() puts the character in without a key event, so this covers a tab arriving as text,
    // unlike the key press at the end of the test.
    page->accountCodeField()->insert(QStringLiteral("\t")); // a tab that reached the text
    EXPECT_EQ(page->accountCodeField()->text(), QStringLiteral("ACME"));
    EXPECT_EQ(page->focusWidget(), page->emailField());
    // The bloc must hold the text without the tab as well, not only the field.
    EXPECT_EQ(bloc->accountCode().first().value(), QStringLiteral("ACME"));

    page->emailField()->insert(QStringLiteral("jo\t"));
    EXPECT_EQ(page->emailField()->text(), QStringLiteral("jo"));
    EXPECT_EQ(page->focusWidget(), page->passwordField());

    // The step before left the focus on the password, so it has to go back for the key press to
    // show a move.
    page->emailField()->setFocus();
    QTest::keyClick(page->emailField(), Qt::Key_Tab); // the key itself moves on as well
    EXPECT_EQ(page->focusWidget(), page->passwordField());
    EXPECT_EQ(page->emailField()->text(), QStringLiteral("jo"));
}

TEST_F(LoginPageTest, AFailedSignInShowsTheErrorAndShakesTheForm)
{
    auto page = openPage();
    fill(*page);
    const int buttonHeight = page->loginButton()->height();
    QTest::keyClick(page->passwordField(), Qt::Key_Return); // Enter does not submit
    EXPECT_TRUE(signIn->signIns.empty());

    QTest::mouseClick(page->loginButton(), Qt::LeftButton);
    // An assertion that stops the test, because the next line reads the first element.
    ASSERT_EQ(signIn->signIns.size(), 1u);
    EXPECT_EQ(signIn->signIns[0].password, QStringLiteral("pw"));
    EXPECT_EQ(page->errorLine()->text(), QStringLiteral("Login failed. Try again"));
    EXPECT_EQ(page->errorLine()->height(), 30);
    // Lets the layout take in the 30 pixel error line before the button's height is compared with
    // the one measured earlier.
    QApplication::processEvents();
    EXPECT_EQ(page->loginButton()->height(), buttonHeight) << "the form grows for the error line; the button keeps its label";
    EXPECT_TRUE(page->isShaking());
    // The field moves while it shakes: some frame of the shake shows it off its place.
    EXPECT_TRUE(olp::test::waitUntil([&] { return page->shakeOffset() != 0.0; }));
    test::saveWidgetPng(page.get(), QStringLiteral("login_page_error"));
    // Waits for the shake to end, so that the one expected after the password is shown must be a
    // new one.
    ASSERT_TRUE(olp::test::waitUntil([&]() { return !page->isShaking(); }));
    EXPECT_EQ(page->shakeOffset(), 0.0);

    // Showing the password draws the line again, and with it the shake.
    page->showPasswordAction()->trigger();
    EXPECT_EQ(page->passwordField()->echoMode(), QLineEdit::Normal);
    EXPECT_TRUE(page->isShaking());

    // A change that leaves the form valid clears the error.
    QTest::keyClicks(page->passwordField(), QStringLiteral("2"));
    EXPECT_EQ(page->errorLine()->height(), 0);
}

TEST_F(LoginPageTest, WhileTheSignInRunsLoginSaysSoAndTakesNoSecondPress)
{
    auto page = openPage();
    // Has to be set before the press: the sign-in then stays pending until heldSignIn is resolved
    // below, which leaves time to look at the busy state.
    signIn->holdSignIn = true;
    signIn->signInAnswer = test::sessionUser({UserRoles::admin});
    fill(*page);
    QTest::mouseClick(page->loginButton(), Qt::LeftButton);
    EXPECT_EQ(page->loginButton()->text(), QStringLiteral("Signing in…"));
    EXPECT_FALSE(page->loginButton()->isEnabled());
    // The button is disabled by now, so this press must not add a second entry to signIns.
    QTest::mouseClick(page->loginButton(), Qt::LeftButton);
    EXPECT_EQ(signIn->signIns.size(), 1u);
    signIn->heldSignIn->resolve(signIn->signInAnswer);
    EXPECT_EQ(page->loginButton()->text(), QStringLiteral("Login"));
}

TEST_F(LoginPageTest, TheShakeSwingsTwoAndAHalfTimes)
{
    // The argument is the progress from 0 to 1. The four values fit 5·sin(5πt): at 0.1 the angle
    // is π/2, giving 5; at 0.3 it is 3π/2, giving -5; at 1.0 it is 5π, back at rest after two and
    // a half periods. Rounding of π is why the later checks allow a tolerance.
    EXPECT_DOUBLE_EQ(LoginPage::shakeAt(0.0), 0.0);
    EXPECT_NEAR(LoginPage::shakeAt(0.1), 5.0, 1e-9);
    EXPECT_NEAR(LoginPage::shakeAt(0.3), -5.0, 1e-9);
    EXPECT_NEAR(LoginPage::shakeAt(1.0), 0.0, 1e-9);
}

TEST_F(LoginPageTest, AfterSignOutTheEmptiedFieldsShowTheirMessages)
{
    auto first = openPage();
    bloc->signOut();
    // A second page on the same bloc, because the emptied state lives there. Unlike a first
    // opening, it shows the messages at once, while the account code survives the sign-out.
    LoginPage page(bloc);
    page.show();
    EXPECT_EQ(page.emailError(), QStringLiteral("Enter a valid email"));
    EXPECT_EQ(page.passwordError(), QStringLiteral("Enter a password"));
    EXPECT_EQ(page.accountCodeField()->text(), QStringLiteral("ACME"));
    EXPECT_FALSE(page.loginButton()->isEnabled());
}

} // namespace OLP_TEST_FILE
