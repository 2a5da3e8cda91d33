// The settings hub offscreen: its entries in order and by role, the initial entry, both
// layouts, the limits and account panes before and after the account, the account editor,
// "General" with sign-out, the build text that opens the log page and its copy button.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "blocs/BlocProvider.h"
#include "blocs/ProductsBloc.h"
#include "blocs/SessionFakes.h"
#include "blocs/users/UsersBloc.h"
#include "models/UICustomer.h"
#include "models/UIProduct.h"
#include "clients/Ridozudo.h"
#include "clients/StorageClient.h"
#include "clients/VevazizArar.h"
#include "pages/settings/AccountDetailsPage.h"
#include "pages/settings/GeneralPage.h"
#include "pages/settings/LogPage.h"
#include "pages/settings/SelectPage.h"
#include "pages/settings/SettingsPage.h"
#include "pages/settings/SettingsPages.h"
#include "pages/settings/PrekitZonePage.h"
#include "pages/settings/ReasonCodesPage.h"
#include "pages/settings/TagsPages.h"
#include "pages/settings/TemplatesPage.h"
#include "pages/settings/UploadImagePages.h"
#include "pages/settings/ZizidKeyPage.h"
#include "pages/settings/UsersPages.h"
#include "support/TestPlatform.h"
#include "support/WidgetSnapshot.h"
#include "ui/EditDialog.h"
#include "ui/Navigator.h"
#include "ui/cards/UserCard.h"
#include "ui/pickers/ProductsPicker.h"
#include "ui/inputs/AppTextField.h"
#include "ui/shell/PageOpeners.h"
#include "ui/shell/SettingsPanes.h"
#include "utils/Logger.h"
#include "utils/TextUtils.h"
#include "utils/platform/CodeScanner.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Drives the settings hub and its panes as a user would: tests open pages on the fixture's
// Navigator, click, let the queued events run and read the widgets back. SetUp empties the
// process-wide state the pages share (bloc provider, account cache, pane and page registrations)
// and signs in an admin; TearDown unwinds it. Data comes in through the caches and blocs, so a
// test can deliver the account before or after the hub is built. Where lists are rebuilt, deferred
// deletes are flushed before children are searched.
class SettingsPagesTest : public ::testing::Test {
protected:
    // The provider is reset and both registries are emptied before registerSettingsPages() fills
    // them, so entries left by an earlier test do not mix with these.
    void SetUp() override
    {
        setConsoleEnabled(false);
        BlocProviderDependencies deps;
        // The lambda reads the fixture's member through this, so it must not be called once the
        // fixture is gone. TearDown resets the provider while the fixture still exists.
        deps.signIn = [this]() { return signIn; };
        BlocProvider::resetForTests(deps);
        Ridozudo::instance().cachesForTests().account.forget();
        resetPageRegistrationsForTests();
        clearSettingsPanesForTests();
        // Two entries other families own, registered before the settings' own.
        addSettingsPane(SettingsPane{QStringLiteral("Super Admin"), []() -> QWidget* { return new QLabel(QStringLiteral("tools")); },
                                     []() -> QWidget* { return new QLabel(QStringLiteral("tools")); }, QString(), {}});
        addSettingsPane(SettingsPane{QStringLiteral("Routes"), []() -> QWidget* { return new QLabel(QStringLiteral("routes")); },
                                     []() -> QWidget* { return new QLabel(QStringLiteral("routes page")); }, QStringLiteral("Add Route"),
                                     [](QWidget*) {}});
        registerSettingsPages();
        // Wide enough for the two-pane layout. A test of the one-column layout narrows the window
        // before it opens the hub.
        nav.resize(1280, 800);
        VevazizArar::instance().setUser(sessionUser({UserRoles::admin}));
    }
    // Pages are destroyed first, while the caches, blocs and registrations they were built on are
    // still in place; the shared state is reset after that.
    void TearDown() override
    {
        while (nav.modalCount() > 0 || nav.count() > 0) {
            // Dialogs go before pages. The loop looks again after each pop, so it ends when
            // neither a dialog nor a page is left.
            if (nav.modalCount() > 0) {
                nav.pop();
                continue;
            }
            QWidget* w = nav.widget(0);
            // removeWidget() takes the page out of the navigator without destroying it, hence the
            // delete. Always taking index 0 works because the remaining pages move down.
            nav.removeWidget(w);
            delete w;
        }
        Ridozudo::instance().cachesForTests().account.forget();
        BlocProvider::resetForTests();
        clearSettingsPanesForTests();
        resetPageRegistrationsForTests();
        // The signed-in user belongs to a process-wide singleton, so the role a test chose would
        // otherwise reach the next one.
        VevazizArar::instance().setUser(RedizavUser::placeholder());
        setConsoleEnabled(true);
    }

    // Pushes a new hub on top of whatever the navigator already holds, so a test can open several
    // in turn. TearDown deletes those that are left. Events are processed before returning, so the
    // first pane can be read at once.
    SettingsPage* open(const QString& initial = QString())
    {
        auto* page = new SettingsPage(initial);
        nav.push(page);
        nav.show();
        QApplication::processEvents();
        return page;
    }

    // Delivers a demo account through the cache, the way open panes learn of it, and processes
    // events so that they have reacted on return. Before this call no account is known, because
    // SetUp forgets the cached one.
    static void giveAccount()
    {
        auto account = std::make_shared<accounts::Account>();
        account->set_title("Demo Vending Co");
        account->set_time_zone("America/New_York");
        // False is what the Limits pane shows as option 1, "Limit to Cap".
        account->set_limit_to_par(false);
        // This value is what the Barcode Type pane shows as option 1, "Equipment".
        account->set_barcode_field(enums::VEQ);
        account->mutable_contacts()->set_phone("555-0100");
        Ridozudo::instance().cachesForTests().account.add(account);
        QApplication::processEvents();
    }

    // Members are built in this order and destroyed in reverse: the platform is in place before
    // the navigator is created, and the navigator goes first.
    TestPlatformScope platform{TargetPlatform::Linux};
    std::shared_ptr<FakeSignIn> signIn = std::make_shared<FakeSignIn>();
    Navigator nav;
};

TEST_F(SettingsPagesTest, TheEntriesComeInTheHubsOrderAndSuperAdminOnlyForASuperadmin)
{
    // Routes stands between Users and Prekit Zones although SetUp registers it ahead of the
    // settings' own entries, so the hub's order does not follow the order of registration. Super
    // Admin is registered too, but an admin does not see it.
    const QStringList admin{"General", "Account Details", "Tags", "Zizid Key", "Limits", "Barcode Type", "Users", "Routes", "Prekit Zones", "Account Logo", "Reason Codes", "Templates"};
    auto* hub = open();
    EXPECT_EQ(hub->entryTitles(), admin);
    EXPECT_EQ(hub->chosenTitle(), QStringLiteral("General")) << "no initial entry chooses General";
    EXPECT_TRUE(qobject_cast<GeneralPanel*>(hub->currentPane()));
    EXPECT_FALSE(hub->paneAction()->isVisible()) << "General has no action";
    EXPECT_EQ(hub->buildText()->text(), getBuildInfo()) << "the build text at the foot";
    saveWidgetPng(&nav, QStringLiteral("settings_hub_admin"));

    VevazizArar::instance().setUser(sessionUser({UserRoles::superadmin}));
    // A new hub is opened for the new role. The unknown title also covers the fallback: the hub
    // chooses General as if no entry had been named.
    auto* superHub = open(QStringLiteral("No Such Entry"));
    EXPECT_EQ(superHub->entryTitles(), admin + QStringList{"Super Admin"});
    EXPECT_EQ(superHub->chosenTitle(), QStringLiteral("General")) << "an unknown initial entry chooses General";

    auto* limits = open(QStringLiteral("Limits"));
    EXPECT_EQ(limits->chosenTitle(), QStringLiteral("Limits"));
    EXPECT_TRUE(limits->paneAction()->isVisible());
    EXPECT_EQ(limits->paneAction()->text(), QStringLiteral("Save"));
    // The action button follows the chosen entry, from the Limits pane's "Save" to the text
    // registered with Routes.
    limits->entry(QStringLiteral("Routes"))->click();
    EXPECT_EQ(limits->paneAction()->text(), QStringLiteral("Add Route"));
}

TEST_F(SettingsPagesTest, OnAPhoneAnEntryPushesItsPageAndNothingIsChosen)
{
    // The size is set before the hub exists, so the hub is built in one column from the start.
    // "Limits" is passed all the same, because it matters again once the window grows.
    nav.resize(390, 844);
    auto* hub = open(QStringLiteral("Limits"));
    EXPECT_TRUE(hub->isOneColumn());
    EXPECT_TRUE(hub->chosenTitle().isEmpty());
    EXPECT_EQ(hub->entryTitles()[5], QStringLiteral("Barcode type")) << "the one-column list spells it with a small t";
    saveWidgetPng(&nav, QStringLiteral("settings_hub_phone"));
    // entry() takes the two-pane spelling here too, so code that looks up entries does not depend
    // on the layout.
    hub->entry(QStringLiteral("Barcode Type"))->click();
    QApplication::processEvents();
    ASSERT_NE(nav.top(), hub);
    EXPECT_TRUE(nav.top()->findChild<SelectedChoice*>());
    // Back to the hub itself, so that the resize below acts on it as the top page.
    nav.pop();

    // Growing the window builds the two-pane layout from the initial entry.
    nav.resize(1280, 800);
    QApplication::processEvents();
    EXPECT_FALSE(hub->isOneColumn());
    EXPECT_EQ(hub->chosenTitle(), QStringLiteral("Limits"));
}

TEST_F(SettingsPagesTest, LimitsAndBarcodeShowTheStoredChoiceOnceTheAccountArrives)
{
    auto* hub = open(QStringLiteral("Limits"));
    auto* choice = qobject_cast<SelectedChoice*>(hub->currentPane());
    ASSERT_TRUE(choice);
    // -1 stands for no option checked. Showing a default here would look like a stored setting.
    EXPECT_EQ(choice->checked(), -1) << "nothing is checked before the account";
    hub->paneAction()->click(); // does nothing without the account
    // The choice pointer stays in use after this, so the open pane has to update in place when the
    // account arrives.
    giveAccount();
    EXPECT_EQ(choice->checked(), 1) << "Limit to Cap";
    choice->option(0)->click();
    EXPECT_EQ(choice->checked(), 0);
    saveWidgetPng(&nav, QStringLiteral("settings_limits"));

    hub->entry(QStringLiteral("Barcode Type"))->click();
    auto* barcode = qobject_cast<SelectedChoice*>(hub->currentPane());
    ASSERT_TRUE(barcode);
    EXPECT_EQ(barcode->checked(), 1) << "Equipment";
    // Leaving the pane and returning builds the choice from the account again. Option 0, clicked
    // but never saved, is lost and option 1 is back.
    hub->entry(QStringLiteral("Limits"))->click();
    EXPECT_EQ(qobject_cast<SelectedChoice*>(hub->currentPane())->checked(), 1) << "an unsaved choice does not survive";
}

TEST_F(SettingsPagesTest, AccountDetailsWaitForTheAccountAndTheEditorWarnsOfALongStatementNote)
{
    auto* hub = open(QStringLiteral("Account Details"));
    auto* panel = qobject_cast<AccountDetailsPanel*>(hub->currentPane());
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->isLoading());
    // The first click comes before the account. The editor search below has to find nothing, or
    // the user could edit an empty form.
    hub->paneAction()->click();
    QApplication::processEvents();
    EXPECT_FALSE(nav.window()->findChild<AccountDetailsEditor*>()) << "Edit does nothing before the account";

    giveAccount();
    EXPECT_FALSE(panel->isLoading());
    EXPECT_EQ(panel->value(QStringLiteral("Title")), QStringLiteral("Demo Vending Co"));
    EXPECT_EQ(panel->value(QStringLiteral("Phone")), QStringLiteral("555-0100"));
    // The account has no fax, and the row then reads as an empty string.
    EXPECT_EQ(panel->value(QStringLiteral("Fax")), QString());
    // The stored name is "America/New_York"; the panel shows the underscore as a space.
    EXPECT_EQ(panel->value(QStringLiteral("Time Zone")), QStringLiteral("America/New York"));
    saveWidgetPng(&nav, QStringLiteral("settings_account_details"));

    hub->paneAction()->click();
    QApplication::processEvents();
    auto* editor = nav.window()->findChild<AccountDetailsEditor*>();
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->field(QStringLiteral("Title"))->text(), QStringLiteral("Demo Vending Co"));
    auto* note = editor->field(QStringLiteral("Statement Note"));
    // The limit is tested on both sides: exactly 1000 characters raise no error, one more does.
    // The error follows the text as it changes, without a press of Done.
    note->textEdit()->setPlainText(QString(1000, QLatin1Char('a')));
    EXPECT_FALSE(note->errorText());
    note->textEdit()->setPlainText(QString(1001, QLatin1Char('a')));
    EXPECT_EQ(note->errorText().value_or(QString()), QStringLiteral("Statement not cannot exceed 1000 characters"));
    saveWidgetPng(nav.window(), QStringLiteral("settings_account_editor"));
    // Closing the editor without Done must leave the panel as it was.
    EditDialogHandle::of(editor).close();
    EXPECT_EQ(panel->value(QStringLiteral("Title")), QStringLiteral("Demo Vending Co"));
}

TEST_F(SettingsPagesTest, GeneralShowsTheUserAndAccountAndSignsOut)
{
    // The account is joined to the user with a slash, and the slash is left out when there is no
    // account text.
    EXPECT_EQ(GeneralPanel::userText(QStringLiteral("jo"), QString()), QStringLiteral("jo"));
    EXPECT_EQ(GeneralPanel::userText(QStringLiteral("jo"), QStringLiteral("ACME")), QStringLiteral("jo/ACME"));
    auto* hub = open();
    auto* general = qobject_cast<GeneralPanel*>(hub->currentPane());
    ASSERT_TRUE(general);
    EXPECT_EQ(general->userLabel()->text(), QStringLiteral("jo"));
    int homes = 0;
    // The lambda holds a reference to the local counter, so it must not be called after the test
    // body has ended. It also keeps the sign-out from opening a real home page.
    pageOpeners().openHome = [&homes](QWidget*) { ++homes; };
    general->signOutButton()->click();
    // Sign-out may finish after the click returns. The wait takes at most 20 turns of 10 ms, about
    // 200 ms, and ends as soon as the opener has run.
    for (int i = 0; i < 20 && homes == 0; ++i)
        QTest::qWait(10);
    EXPECT_EQ(homes, 1);
}

TEST_F(SettingsPagesTest, TheBuildTextOpensTheLogWhichIsCopied)
{
    logger().addToLog(QStringLiteral("first line"));
    auto* hub = open();
    EXPECT_EQ(hub->buildText()->text(), QStringLiteral("2.4.1b118")) << "the Linux desktop shows the build";
    // The page opens on a double click, so a single click is not enough to stand in for it here.
    QTest::mouseDClick(hub->buildText(), Qt::LeftButton);
    QApplication::processEvents();
    auto* log = qobject_cast<LogPage*>(nav.top());
    ASSERT_TRUE(log);
    EXPECT_TRUE(log->shownText().contains(QStringLiteral("first line")));
    // Logged with the page already open and checked without processing events, so the text has to
    // grow during the call.
    logger().addToLog(QStringLiteral("while open"));
    EXPECT_TRUE(log->shownText().endsWith(QStringLiteral("while open"))) << "a new line shows at once";
    log->copyButton()->click();
    // The clipboard is the test platform's own, and it has to hold the logger's whole text, not
    // just the last line.
    EXPECT_EQ(platform.clipboard->text(), logger().getLog());
    EXPECT_TRUE(log->notice()->isVisible());
    EXPECT_EQ(log->notice()->text(), QStringLiteral("Log is copied"));
}

TEST_F(SettingsPagesTest, UsersForAnAdminAndForAManager)
{
    auto map = std::make_shared<IdMap<users::User>>();
    // The names are chosen so that order and case both matter: "zoe Park" comes first by id, "Adam
    // Lee" first by name.
    for (const auto& [id, name, role] : {std::tuple{1, "zoe Park", "admin"}, std::tuple{2, "Adam Lee", "manager"}}) {
        auto u = std::make_shared<users::User>();
        u->set_id(id);
        u->set_name(name);
        u->add_roles(role);
        u->set_active(true);
        map->insert(id, u);
    }
    // The users are put in the cache before the first hub opens, so the grid has both of them as
    // soon as it is built.
    Ridozudo::instance().cachesForTests().users.add(map);
    blocProvider().users()->inRoutes({});
    for (const bool admin : {true, false}) {
        SCOPED_TRACE(admin ? "admin" : "manager");
        // The role is set before the hub is built in each round, and the same two users are shown
        // both times. What differs is the admin's buttons.
        VevazizArar::instance().setUser(sessionUser({admin ? UserRoles::admin : UserRoles::manager}));
        auto* hub = open(QStringLiteral("Users"));
        auto* grid = qobject_cast<UsersGrid*>(hub->currentPane());
        ASSERT_TRUE(grid);
        ASSERT_EQ(grid->shown().size(), 2u);
        EXPECT_EQ(grid->shown()[0]->name, QStringLiteral("Adam Lee")) << "sorted by the lower-cased name";
        EXPECT_EQ(hub->paneAction()->isVisible(), admin) << "only an admin adds users";
        grid->search()->setText(QStringLiteral("zoe"));
        EXPECT_EQ(grid->shown().size(), 1u);
        grid->search()->clear();
        saveWidgetPng(&nav, admin ? QStringLiteral("settings_users_admin") : QStringLiteral("settings_users_manager"));
        // Searching and clearing may leave old cards waiting for deletion. They are still children
        // of the grid, so findChildren() would count them beside the two current ones.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        auto cards = grid->findChildren<UserCard*>();
        ASSERT_EQ(cards.size(), 2);
        // The first card is the first user in sorted order, which is why the details below have to
        // name Adam Lee.
        cards[0]->tap();
        QApplication::processEvents();
        auto* details = qobject_cast<UserDetailsPage*>(nav.top());
        ASSERT_TRUE(details) << "a card without a tap of its own opens the user";
        // For a manager the buttons are not created at all, so they are null and not merely
        // hidden.
        EXPECT_EQ(details->editButton() != nullptr, admin);
        EXPECT_EQ(details->archiveButton() != nullptr, admin);
        EXPECT_TRUE(details->shownText().contains(QStringLiteral("Adam Lee")));
        // Takes the details page off again, so the next round opens its hub on the previous one.
        nav.pop();
    }
}

TEST_F(SettingsPagesTest, TheUserEditorShowsItsErrorsAndTheServiceSwitch)
{
    blocProvider().users()->inRoutes({});
    auto* hub = open(QStringLiteral("Users"));
    hub->paneAction()->click();
    QApplication::processEvents();
    auto* editor = nav.window()->findChild<EditUserPage*>();
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->passwordField()->lineEdit()->echoMode(), QLineEdit::Password);
    auto handle = EditDialogHandle::of(editor);
    // Nothing has been typed or chosen, so this one press has to bring up the name, password and
    // role errors together and leave the dialog open.
    static_cast<QPushButton*>(handle.doneButton())->click();
    QApplication::processEvents();
    EXPECT_TRUE(handle.isOpen());
    EXPECT_EQ(editor->nameField()->errorText().value_or(QString()), QStringLiteral("Empty name"));
    EXPECT_EQ(editor->passwordField()->errorText().value_or(QString()), QStringLiteral("Empty password"));
    EXPECT_FALSE(editor->roleError()->isHidden()) << "the role list says what is missing";
    // The row exists from the start but stays hidden until the service role is chosen. isHidden()
    // reads the row's own flag, whatever its parents are doing.
    EXPECT_TRUE(editor->notifyRow()->isHidden());
    editor->roleRow(UserRoles::service)->click();
    EXPECT_FALSE(editor->notifyRow()->isHidden());
    EXPECT_TRUE(editor->roleError()->isHidden());
    saveWidgetPng(nav.window(), QStringLiteral("settings_user_editor"));
    handle.close();
}

TEST_F(SettingsPagesTest, AReasonCodeEditorShowsWhatIsMissing)
{
    auto* hub = open(QStringLiteral("Reason Codes"));
    ASSERT_TRUE(qobject_cast<ReasonCodesList*>(hub->currentPane()));
    EXPECT_EQ(hub->paneAction()->text(), QStringLiteral("Add"));
    hub->paneAction()->click();
    QApplication::processEvents();
    auto* editor = nav.window()->findChild<EditReasonCodePage*>();
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->kind()->currentText(), QStringLiteral("Remove")) << "a new code starts as Remove";
    auto handle = EditDialogHandle::of(editor);
    // The first of two presses. It reports the name and the location; the POS type is not checked
    // until a point of sale has been chosen.
    static_cast<QPushButton*>(handle.doneButton())->click();
    QApplication::processEvents();
    EXPECT_EQ(editor->nameField()->errorText().value_or(QString()), QStringLiteral("Wrong name"));
    EXPECT_FALSE(editor->locationError()->isHidden());
    editor->locationType()->setCurrentIndex(1); // point of sale
    // The name is still empty, so the dialog stays open, and the location's error gives way to the
    // one for the POS type.
    static_cast<QPushButton*>(handle.doneButton())->click();
    QApplication::processEvents();
    EXPECT_FALSE(editor->posError()->isHidden());
    EXPECT_TRUE(editor->locationError()->isHidden());
    handle.close();

    // The location alone is set. The label then stays empty, while a code with no location at all
    // reads "None".
    UIReasonCode noType;
    noType.locationType = LocationType::pointOfSale;
    EXPECT_TRUE(ReasonCodesList::typeLabel(noType).isEmpty()) << "a point of sale without POS type shows no label";
    EXPECT_EQ(ReasonCodesList::typeLabel(UIReasonCode()), QStringLiteral("None"));
}

TEST_F(SettingsPagesTest, TheSuperAdminToolsAndTheAccountImageUpload)
{
    VevazizArar::instance().setUser(sessionUser({UserRoles::superadmin}));
    auto* hub = open(QStringLiteral("Super Admin"));
    auto* tools = qobject_cast<ToolTiles*>(hub->currentPane());
    ASSERT_TRUE(tools);
    EXPECT_EQ(tools->names(), (QStringList{"Add Product Image", "Merge Tool"}));
    // The tile pushes the upload page onto the navigator, so the page is searched for under the
    // top widget and not under the hub.
    tools->tile(QStringLiteral("Add Product Image"))->click();
    QApplication::processEvents();
    auto* product = nav.top()->findChild<UploadImagePage*>();
    ASSERT_TRUE(product);
    // Upload is pressed with neither a file nor a title, and both are reported by the same press.
    product->uploadButton()->click();
    EXPECT_FALSE(product->imageError()->isHidden()) << "no file chosen";
    EXPECT_EQ(product->titleField()->errorText().value_or(QString()), QStringLiteral("Input image title"));
    // Brings the hub back to the top, so its entries can be used for the second upload page.
    nav.pop();

    hub->entry(QStringLiteral("Account Logo"))->click();
    auto* logo = qobject_cast<ToolTiles*>(hub->currentPane());
    ASSERT_TRUE(logo);
    logo->tile(QStringLiteral("Add Image"))->click();
    QApplication::processEvents();
    auto* account = nav.top()->findChild<UploadImagePage*>();
    ASSERT_TRUE(account);
    account->pickFile(); // no dialog here: cancelled, nothing changes
    // After the cancelled pick the page has to behave as if no file had been asked for: the error
    // shows and the image area keeps its prompt.
    account->uploadButton()->click();
    EXPECT_FALSE(account->imageError()->isHidden()) << "Select Image";
    EXPECT_EQ(account->imageArea()->text(), QStringLiteral("+  Select Image"));
    saveWidgetPng(&nav, QStringLiteral("settings_account_image"));
}

TEST_F(SettingsPagesTest, TagsAreReadOnlyForAManagerAndASaveThatRemovesValuesInUseAsks)
{
    giveAccount();
    // The cached account is copied and the copy is changed. Editing the shared one in place would
    // alter what other holders see without the cache announcing anything.
    auto account = std::make_shared<accounts::Account>(*Ridozudo::instance().account.value());
    auto* segment = account->add_tags();
    segment->set_id(4);
    segment->set_name("Segment");
    segment->set_kind("Customers");
    segment->add_values("Office");
    segment->add_values("Healthcare");
    // Adding the changed copy is what tells the blocs that the account now has tags.
    Ridozudo::instance().cachesForTests().account.add(account);
    auto customer = std::make_shared<UICustomer>();
    customer->id = 1;
    // The customer carries the very value that is removed below, "Healthcare". Without a customer
    // using it the save would have nothing to ask about.
    customer->tags = TagMap::fold(QStringList{"Segment:Healthcare"});
    blocProvider().settings()->tagEditor().inCustomers({customer});

    // The role is set before the page is built, so the list comes up without its add buttons and
    // with Save hidden.
    VevazizArar::instance().setUser(sessionUser({UserRoles::manager, UserRoles::sales}));
    auto* hub = open(QStringLiteral("Tags"));
    auto* models = hub->currentPane()->findChild<ModelsList*>();
    ASSERT_TRUE(models);
    models->row(QStringLiteral("Customers"))->click();
    QApplication::processEvents();
    auto* page = hub->findChild<TagsListPage*>();
    ASSERT_TRUE(page);
    // Rows that were replaced while the list was built are destroyed here. Until then they remain
    // children and could be found in place of the current ones.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(page->list()->categories(), QStringList{QStringLiteral("Segment")});
    EXPECT_EQ(page->list()->values(QStringLiteral("Segment")), (QStringList{"Office", "Healthcare"}));
    EXPECT_FALSE(page->list()->addCategoryButton()) << "read-only";
    EXPECT_FALSE(page->list()->addTagButton(QStringLiteral("Segment")));
    EXPECT_TRUE(page->saveButton()->isHidden());
    saveWidgetPng(&nav, QStringLiteral("settings_tags_read_only"));
    ASSERT_TRUE(page->findChild<QToolButton*>(QStringLiteral("appBarBack"))) << "the read-only page has its way back too";
    // The tag list was opened inside the hub, so this takes the hub off the navigator together
    // with it.
    nav.pop();

    VevazizArar::instance().setUser(sessionUser({UserRoles::admin}));
    // For the admin the page is pushed directly, without a hub around it.
    auto* admin = new TagsListPage(blocProvider().settings(), QStringLiteral("Customers"));
    nav.push(admin);
    QApplication::processEvents();
    ASSERT_TRUE(admin->list()->addCategoryButton());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Removes the value from the edited list but not yet from the account. The rebuilt rows need
    // events and a flush before they can be read.
    admin->list()->removeButton(QStringLiteral("Segment"), QStringLiteral("Healthcare"))->click();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(admin->list()->values(QStringLiteral("Segment")), QStringList{QStringLiteral("Office")});
    admin->saveButton()->click();
    QApplication::processEvents();
    saveWidgetPng(nav.window(), QStringLiteral("settings_tags_save_question"));
    // isSaving() may have no value yet, which counts as not saving.
    EXPECT_FALSE(blocProvider().settings()->isSaving().valueOr(false)) << "nothing is saved before the answer";
    // The question appears in a window of its own, so the visible top-level windows are searched.
    // Its text has to name the category and the value, "Segment: Healthcare".
    bool said = false;
    for (QWidget* top : QApplication::topLevelWidgets())
        for (auto* label : top->findChildren<QLabel*>())
            said = said || (top->isVisible() && label->text().contains(QStringLiteral("Segment: Healthcare")));
    EXPECT_TRUE(said) << "the question says what leaves the customers";
}

TEST_F(SettingsPagesTest, LeavingTheTagsEditorWithUnsavedChangesAsksAndDiscardShowsTheAccountsTags)
{
    giveAccount();
    // A fresh copy with two values, which lets the tests tell an edited list (one value) from the
    // account's own (two).
    auto account = std::make_shared<accounts::Account>(*Ridozudo::instance().account.value());
    auto* segment = account->add_tags();
    segment->set_id(4);
    segment->set_name("Segment");
    segment->set_kind("Customers");
    segment->add_values("Office");
    segment->add_values("Healthcare");
    Ridozudo::instance().cachesForTests().account.add(account);
    auto settings = blocProvider().settings();
    // Finds a button of the leave question by its text and returns null when the question is not
    // showing. Hidden windows are skipped, so an alert that was already answered is not taken for
    // a new one.
    const auto alertButton = [](const QString& text) -> QPushButton* {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QStringLiteral("leaveAlert") && top->isVisible())
                for (auto* b : top->findChildren<QPushButton*>())
                    if (b->text() == text)
                        return b;
        return nullptr;
    };
    // Something has to lie under the editor, because the test tells "left" from "stayed" by which
    // page is on top.
    auto* beneath = new QWidget();
    nav.push(beneath);
    auto* page = new TagsListPage(settings, QStringLiteral("Customers"));
    nav.push(page);
    nav.show();
    QApplication::processEvents();
    auto* back = page->findChild<QToolButton*>(QStringLiteral("appBarBack"));
    ASSERT_TRUE(back);
    back->click();
    QApplication::processEvents();
    EXPECT_EQ(nav.top(), beneath) << "without changes the page is left at once";

    // The first page was left, so a new one is made on the same settings bloc. The edits live in
    // that bloc's tag editor, which is why discarding them is checked there further down.
    page = new TagsListPage(settings, QStringLiteral("Customers"));
    nav.push(page);
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    page->list()->removeButton(QStringLiteral("Segment"), QStringLiteral("Healthcare"))->click();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    page->findChild<QToolButton*>(QStringLiteral("appBarBack"))->click();
    QApplication::processEvents();
    auto* keep = alertButton(QStringLiteral("Keep Editing"));
    ASSERT_TRUE(keep);
    // Keep Editing closes the question and nothing else: the same page stays on top and its list
    // still lacks "Healthcare".
    keep->click();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(nav.top(), page);
    EXPECT_EQ(page->list()->values(QStringLiteral("Segment")), QStringList{QStringLiteral("Office")}) << "the edit stays";

    page->findChild<QToolButton*>(QStringLiteral("appBarBack"))->click();
    QApplication::processEvents();
    auto* discard = alertButton(QStringLiteral("Discard"));
    ASSERT_TRUE(discard);
    // Discard does two things, leaving the page and dropping the edits. Leaving alone would keep
    // them in the bloc and show them at the next opening.
    discard->click();
    QApplication::processEvents();
    EXPECT_EQ(nav.top(), beneath);
    EXPECT_FALSE(settings->tagEditor().hasTagEdits());
    // Read from the bloc, since the page is gone. The category has its two values again, "Office"
    // and "Healthcare", after the edit had left one.
    const auto shown = settings->tagCategories().tagsByModel().value().value(QStringLiteral("Customers"));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].values_size(), 2) << "the account's tags again";
}

TEST_F(SettingsPagesTest, ATagListOpensInsideTheHubsPaneAndTheArrowEscapeOrAnEntryCloseIt)
{
    giveAccount();
    auto account = std::make_shared<accounts::Account>(*Ridozudo::instance().account.value());
    auto* segment = account->add_tags();
    segment->set_id(4);
    segment->set_name("Segment");
    segment->set_kind("Customers");
    segment->add_values("Office");
    segment->add_values("Healthcare");
    Ridozudo::instance().cachesForTests().account.add(account);
    const auto alertButton = [](const QString& text) -> QPushButton* {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QStringLiteral("leaveAlert") && top->isVisible())
                for (auto* b : top->findChildren<QPushButton*>())
                    if (b->text() == text)
                        return b;
        return nullptr;
    };
    auto* hub = open(QStringLiteral("Tags"));
    auto* paneBar = hub->findChild<QWidget*>(QStringLiteral("settingsPaneBar"));
    ASSERT_TRUE(paneBar);
    // Opens the Customers tags from the models list and returns the page, or null if the row is
    // missing or the page is not visible. It captures hub by reference and can be called again
    // each time the list has been closed.
    const auto openCustomers = [&]() -> TagsListPage* {
        auto* models = hub->currentPane()->findChild<ModelsList*>();
        if (!models || !models->row(QStringLiteral("Customers")))
            return nullptr;
        // The click may replace widgets in the pane. Events run first, then the deferred deletes,
        // so the search below meets the new page and no leftover.
        models->row(QStringLiteral("Customers"))->click();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        auto* page = hub->findChild<TagsListPage*>();
        return page && page->isVisible() ? page : nullptr;
    };
    // True when the models list is visible and no tag page is left under the hub. A page still
    // waiting for deletion would count as left, so callers flush deferred deletes first.
    const auto modelsShown = [&]() {
        auto* models = hub->currentPane() ? hub->currentPane()->findChild<ModelsList*>() : nullptr;
        return models && models->isVisible() && !hub->findChild<TagsListPage*>();
    };

    // Inside the pane: the hub and its entries stay, the page covers the pane's bar.
    auto* page = openCustomers();
    ASSERT_TRUE(page);
    EXPECT_EQ(nav.top(), hub) << "the tag list opens inside the hub, not over the window";
    EXPECT_TRUE(hub->entry(QStringLiteral("General"))->isVisible());
    EXPECT_FALSE(paneBar->isVisible()) << "the page's own bar takes the pane bar's place";
    EXPECT_EQ(hub->chosenTitle(), QStringLiteral("Tags"));
    saveWidgetPng(&nav, QStringLiteral("settings_tags_in_pane"));

    // Its back arrow returns to the models list.
    auto* back = page->findChild<QToolButton*>(QStringLiteral("appBarBack"));
    ASSERT_TRUE(back);
    back->click();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(modelsShown()) << "the back arrow";
    EXPECT_TRUE(paneBar->isVisible());

    // Escape, the system back, too.
    ASSERT_TRUE(openCustomers());
    // goBack() returns true when something took the step back. The open tag list takes it before
    // the hub does, so the hub remains on top.
    EXPECT_TRUE(nav.goBack());
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(modelsShown()) << "Escape";
    EXPECT_EQ(nav.top(), hub) << "Escape closes the tag list, not the hub";

    // Tapping "Tags" again shows the models list.
    ASSERT_TRUE(openCustomers());
    // The entry is already chosen, yet tapping it has to act: it closes the list and returns to
    // the start of the pane.
    hub->entry(QStringLiteral("Tags"))->click();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(modelsShown()) << "tapping Tags again";

    // With an edit no save kept, another entry asks first: "Keep Editing" stays, "Discard" goes.
    page = openCustomers();
    ASSERT_TRUE(page);
    // This makes the edit that the next two attempts to leave have to ask about.
    page->list()->removeButton(QStringLiteral("Segment"), QStringLiteral("Healthcare"))->click();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    hub->entry(QStringLiteral("General"))->click();
    QApplication::processEvents();
    auto* keep = alertButton(QStringLiteral("Keep Editing"));
    ASSERT_TRUE(keep);
    // The question is answered with Keep Editing, so the hub must also give up the change of
    // entry: the title stays "Tags" and the page is the same object as before.
    keep->click();
    QApplication::processEvents();
    EXPECT_EQ(hub->chosenTitle(), QStringLiteral("Tags"));
    EXPECT_EQ(hub->findChild<TagsListPage*>(), page) << "the edit stays open";
    EXPECT_EQ(page->list()->values(QStringLiteral("Segment")), QStringList{QStringLiteral("Office")});
    // The same click asks again, since the edit is still there. This time Discard lets the waiting
    // change to General go through.
    hub->entry(QStringLiteral("General"))->click();
    QApplication::processEvents();
    auto* discard = alertButton(QStringLiteral("Discard"));
    ASSERT_TRUE(discard);
    discard->click();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(hub->chosenTitle(), QStringLiteral("General"));
    EXPECT_TRUE(qobject_cast<GeneralPanel*>(hub->currentPane()));
    EXPECT_FALSE(blocProvider().settings()->tagEditor().hasTagEdits());
}

TEST_F(SettingsPagesTest, TheTagDialogsFieldSitsAtTheTopAtItsOwnHeight)
{
    giveAccount();
    auto account = std::make_shared<accounts::Account>(*Ridozudo::instance().account.value());
    auto* segment = account->add_tags();
    segment->set_id(4);
    segment->set_name("Segment");
    segment->set_kind("Customers");
    segment->add_values("Office");
    // The category must be in the cache before the page is built, since the button pressed below
    // belongs to "Segment".
    Ridozudo::instance().cachesForTests().account.add(account);
    auto* page = new TagsListPage(blocProvider().settings(), QStringLiteral("Customers"));
    nav.push(page);
    nav.show();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The button is checked first, because the list offers it only to those who may edit; the
    // fixture's admin may.
    ASSERT_TRUE(page->list()->addTagButton(QStringLiteral("Segment")));
    page->list()->addTagButton(QStringLiteral("Segment"))->click();
    QApplication::processEvents();
    ASSERT_GT(nav.modalCount(), 0);
    auto* field = nav.topModal()->findChild<AppTextField*>();
    ASSERT_TRUE(field);
    auto* form = field->parentWidget();
    saveWidgetPng(&nav, QStringLiteral("settings_tag_dialog"));
    // The height is held against the field's own size hint with 4 pixels to spare. A layout
    // without free space below would stretch the field over the form.
    EXPECT_LE(field->height(), field->sizeHint().height() + 4) << "not stretched to the dialog";
    EXPECT_LE(field->y(), 8) << "at the top";
    // Shows that the form really is taller than the field, by more than 20 pixels. Without spare
    // room the two checks above would prove nothing.
    EXPECT_GT(form->height(), field->height() + 20) << "the room stays below the field";
}

namespace {
// A scanner that has one camera and hands over the codes it is given.
class FakeScanner : public CodeScanner {
public:
    QStringList cameras() override { return {QStringLiteral("back camera")}; }
    // Keeps the callback for the test to call by hand, so codes arrive exactly when the test sends
    // them. Returning true tells the caller that the camera runs; the camera's name is ignored.
    bool start(const QString&, const QString& readerMode, std::function<void(const QString&)> onCode) override
    {
        mode = readerMode;
        code = std::move(onCode);
        return true;
    }
    // There is no picture to show, so whoever uses the scanner gets null here and has to cope with
    // it.
    QWidget* preview() override { return nullptr; }
    void stop() override { stopped = true; }
    QString mode;
    std::function<void(const QString&)> code;
    bool stopped = false;
};
} // namespace

TEST_F(SettingsPagesTest, TheZizidKeyIsPairedByTheScannerAndTheDesktopHasNoCamera)
{
    auto* hub = open(QStringLiteral("Zizid Key"));
    auto* panel = qobject_cast<ZizidKeyPanel*>(hub->currentPane());
    ASSERT_TRUE(panel) << "the money room's opening chooses the key entry";
    EXPECT_EQ(hub->chosenTitle(), QStringLiteral("Zizid Key"));
    EXPECT_EQ(panel->serialLabel()->text(), QStringLiteral("Not Linked"));
    EXPECT_EQ(panel->actionRow()->text(), QStringLiteral("Add Zizid Key"));

    // No scanner: the camera page says so.
    panel->actionRow()->click();
    QApplication::processEvents();
    auto* camera = nav.window()->findChild<CameraPage*>();
    ASSERT_TRUE(camera);
    EXPECT_FALSE(camera->isReady());
    EXPECT_EQ(camera->notReady()->text(), QStringLiteral("Camera is not ready"));
    saveWidgetPng(nav.window(), QStringLiteral("settings_camera_not_ready"));
    // The camera page is closed before a scanner is put in place, so the next click opens a new
    // page that finds it.
    EditDialogHandle::of(camera).close();
    QApplication::processEvents();

    auto scanner = std::make_shared<FakeScanner>();
    // The slot is process-wide, and it is filled before the click because the camera page starts
    // the scanner as it opens.
    codeScannerSlot() = scanner;
    panel->actionRow()->click();
    QApplication::processEvents();
    // The callback is set in start(), so this shows that the page started the scanner. It also
    // guards the call below, as calling an empty std::function throws.
    ASSERT_TRUE(scanner->code);
    EXPECT_EQ(scanner->mode, QStringLiteral("key"));
    // Blanks alone do not count as a code, so the key stays unlinked.
    scanner->code(QStringLiteral("   "));
    EXPECT_EQ(panel->serialLabel()->text(), QStringLiteral("Not Linked")) << "a blank code stores nothing";
    codeScannerSlot().reset();
    // A new scanner has no callback yet. The later check therefore proves that the second camera
    // page started it, which the first scanner could not show.
    scanner = std::make_shared<FakeScanner>();
    codeScannerSlot() = scanner;
    // The blank code may have left the camera page open. It is closed if so, and the pairing
    // starts again from the panel.
    if (auto* open = nav.window()->findChild<CameraPage*>())
        EditDialogHandle::of(open).close();
    QApplication::processEvents();
    panel->actionRow()->click();
    QApplication::processEvents();
    ASSERT_TRUE(scanner->code);
    // The spaces around the serial are deliberate: blanks are looked at to refuse an empty code,
    // but an accepted one is not trimmed.
    scanner->code(QStringLiteral(" ZK-0042 "));
    QApplication::processEvents();
    EXPECT_EQ(panel->serialLabel()->text(), QStringLiteral(" ZK-0042 ")) << "the serial is kept as scanned";
    EXPECT_EQ(panel->actionRow()->text(), QStringLiteral("Remove Zizid Key"));
    // Neither SetUp nor TearDown clears the slot, so a scanner left here would still be there for
    // the next test.
    codeScannerSlot().reset();
}

TEST_F(SettingsPagesTest, PrekitZonesSortAndANewZoneStartsWithoutProducts)
{
    // The order ignores case: by character code "A" would come first too, but the mixed input
    // keeps "b" ahead of "c" with "A" in front.
    EXPECT_EQ(PrekitZonePage::sortedZones({"b", "A", "c"}), (QStringList{"A", "b", "c"}));
    auto products = blocProvider().products();
    auto chosen = std::make_shared<UIProduct>(QStringLiteral("C1"), QStringLiteral("Cola"));
    // The bloc starts with a product chosen, so the empty list after the click shows that Add
    // cleared it.
    products->prekitZones().addProductToEditKind({chosen});
    auto* hub = open(QStringLiteral("Prekit Zones"));
    auto* page = qobject_cast<PrekitZonePage*>(hub->currentPane());
    ASSERT_TRUE(page);
    page->addButton()->click();
    QApplication::processEvents();
    EXPECT_TRUE(products->prekitZones().kindProducts().value().empty()) << "Add Prekit Zone empties the chosen products";
    // The picker may or may not have come up as a dialog; the test needs it out of the way, not
    // present.
    if (auto* top = nav.window()->findChild<ProductsPicker*>())
        EditDialogHandle::of(top).close();

    products->prekitZones().addProductToEditKind({chosen});
    // Needs no hub, since the page takes the bloc directly. The zone has one product and no name,
    // so the missing name is what the save refuses.
    PrekitZoneNamePage naming(products, {});
    EXPECT_EQ(naming.heading(), QStringLiteral("Select 1 products"));
    naming.saveButton()->click();
    bool refused = false;
    // The alert is a window of its own. Each visible label is compared, and one match is enough to
    // keep the flag true.
    for (QWidget* top : QApplication::topLevelWidgets())
        for (auto* label : top->findChildren<QLabel*>())
            refused = refused || (top->isVisible() && label->text() == QStringLiteral("Prekit Zone cannot be empty"));
    EXPECT_TRUE(refused) << "an empty zone is refused";
    // inherits() compares the class name with its namespace, so the alert's type is not needed
    // here. Other visible windows are left open.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && top->inherits("olp::CupertinoAlert"))
            top->close();
}

TEST_F(SettingsPagesTest, TheNewPrekitZonesNameFieldHasTheFocusAtOnce)
{
    auto products = blocProvider().products();
    auto* hub = open(QStringLiteral("Prekit Zones"));
    auto* page = qobject_cast<PrekitZonePage*>(hub->currentPane());
    ASSERT_TRUE(page);
    page->addButton()->click();
    QApplication::processEvents();
    auto* picker = nav.window()->findChild<ProductsPicker*>();
    ASSERT_TRUE(picker);
    // The product is chosen in the bloc while the picker is already open, because Add had just
    // emptied the choice. Done then has a product to go on with.
    products->prekitZones().addProductToEditKind({std::make_shared<UIProduct>(QStringLiteral("C1"), QStringLiteral("Cola"))});
    auto editor = EditDialogHandle::of(picker);
    ASSERT_TRUE(editor.doneButton());
    QTest::mouseClick(editor.doneButton(), Qt::LeftButton);
    QApplication::processEvents();
    auto* naming = nav.window()->findChild<PrekitZoneNamePage*>();
    ASSERT_TRUE(naming);
    // Asks the window which of its children has the focus, so the answer does not depend on the
    // window being active.
    EXPECT_EQ(naming->window()->focusWidget(), naming->field());
    // The keys go to whatever has the focus and not to the field by name, so the text arriving in
    // the field confirms that typing works at once.
    QTest::keyClicks(naming->window()->focusWidget(), QStringLiteral("Cooler"));
    EXPECT_EQ(naming->field()->text(), QStringLiteral("Cooler"));
    editor.close();
}

TEST_F(SettingsPagesTest, TemplatesOffersTheCommissionCheck)
{
    // The grid is built alone, without the hub. A row that is missing by its title comes back as
    // null and ends the test.
    TemplatesGrid grid;
    ASSERT_TRUE(grid.row(QStringLiteral("Commission check")));
    ASSERT_TRUE(grid.row(QStringLiteral("Empty report")));
}

} // namespace OLP_TEST_FILE
