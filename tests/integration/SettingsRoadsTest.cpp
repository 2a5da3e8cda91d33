// The settings and users blocs against the stand-in backend: limits, barcode type and the
// account editor saved from copies and kept after a failure, the tags save that sends
// each category once and cleans the customers, reason codes, and users created with a
// password that no log holds, refused for a manager.
#include <algorithm>

#include "blocs/accounts/CustomersBloc.h"
#include "blocs/settings/SettingsBloc.h"
#include "blocs/settings/UsersBloc.h"
#include "integration/support/FieldCallsSupport.h"
#include "models/ProtoStrings.h"
#include "models/UICustomer.h"
#include "models/UIRoute.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {
// The save tests share a pattern: edit through a bloc, have the backend refuse the write, check
// what is left for another try, then lift the refusal and save again. They compare three places:
// the bloc's editing state, the client's cache and the requests the backend recorded. A finished
// save does not mean a reloaded cache, so the tests wait for the cache separately after a
// successful save. One fixture serves the settings bloc, which also needs customers from a
// customers bloc, and the other the users bloc.
const std::string kUpsertAccount = "/accounts.AccountsService/UpsertAccount";
const std::string kUpsertCustomers = "/customers.CustomersService/UpsertCustomerLocations";
const std::string kPushReasonCodes = "/accounts.AccountsService/PushReasonCodes";
const std::string kCreateUser = "/users.UsersService/CreateUser";
const std::string kUpdateUser = "/users.UsersService/UpdateUser";
} // namespace

// Loads the data and the reason codes before it makes the blocs, so the checks that a customer
// list and an account are present can be made at once. The customers reach the tag editor through
// a listener, so later lists reach it too. Points of sale are given as empty, since no test here
// needs them.
class SettingsRoadsTest : public FieldCallsFixture {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(FieldCallsFixture::SetUp());
        bool loaded = false;
        Ridozudo::instance().loadData().then([&loaded](const rx::Unit&) { loaded = true; });
        ASSERT_TRUE(waitUntil([&loaded] { return loaded; }));
        await(Ridozudo::instance().loadReasonCodes());
        bloc = std::make_unique<SettingsBloc>(SettingsBackend::ridozudo());
        // The customers as the customers bloc gives them (with their locations).
        customersBloc = std::make_shared<CustomersBloc>(CustomersBackend::ridozudo());
        customersBloc->inPosesBySkuLocationId(std::make_shared<const PosesBySkuLocationId>());
        ASSERT_TRUE(customersBloc->customerList().hasValue());
        pipe_ += customersBloc->customerList().listen([this](const UICustomerList& list) { bloc->tagEditor().inCustomers(list); });
        bloc->tagEditor().inPoses({});
        ASSERT_TRUE(bloc->accountEditor().hasAccount());
        // Forgets the calls made while loading, so the counts in a test cover only what the test
        // caused.
        server().clearCalls();
    }

    // Reads the cache anew each time, so a wait that calls it notices a reloaded account. A
    // pointer kept from before would go on showing the old one.
    std::shared_ptr<const accounts::Account> cached() const { return Ridozudo::instance().account.value(); }

    std::unique_ptr<SettingsBloc> bloc;
    std::shared_ptr<CustomersBloc> customersBloc;
    // Declared last and so destroyed first, because the listener it holds uses `bloc`.
    rx::SubscriptionBag pipe_;
};

TEST_F(SettingsRoadsTest, LimitsAndBarcodeAreSavedFromACopyAndAFailureKeepsTheStoredValue)
{
    // The test works from whichever value is stored: if it is true, it saves false, and the other
    // way round.
    const bool stored = cached()->limit_to_par();
    bloc->limitsAndBarcode().selectType(SelectType::limits);
    // Called for its effect, not for an answer: afterwards `check()` holds the stored value of the
    // selected setting.
    bloc->limitsAndBarcode().isSelectValue();
    EXPECT_EQ(bloc->limitsAndBarcode().check().value(), stored);
    bloc->limitsAndBarcode().setCheck(!stored);

    server().failMethod(kUpsertAccount, grpc::StatusCode::UNAVAILABLE, "down");
    EXPECT_FALSE(await(bloc->limitsAndBarcode().updateSelect()));
    EXPECT_FALSE(errors.isEmpty());
    // A refused limits save loads the account again. Waiting for that request keeps the next check
    // from passing merely because the cache had not been touched yet.
    ASSERT_TRUE(waitUntil([&] { return callsOf("/accounts.AccountsService/GetAccount").size() >= 1; }));
    EXPECT_EQ(cached()->limit_to_par(), stored) << "the cache keeps the stored value";
    EXPECT_EQ(bloc->limitsAndBarcode().check().value(), !stored) << "the choice stays for another try";

    server().clearControls();
    ASSERT_TRUE(await(bloc->limitsAndBarcode().updateSelect()));
    ASSERT_TRUE(waitUntil([&] { return cached()->limit_to_par() == !stored; })) << "the account is loaded again";

    bloc->limitsAndBarcode().selectType(SelectType::barcode);
    // For the barcode type the checkbox chooses between enum values; unchecked is saved as `VEQ`.
    bloc->limitsAndBarcode().setCheck(false);
    ASSERT_TRUE(await(bloc->limitsAndBarcode().updateSelect()));
    EXPECT_EQ(lastRequest<accounts::UpsertAccountRequest>(kUpsertAccount).account().barcode_field(), enums::VEQ);
    ASSERT_TRUE(waitUntil([&] { return cached()->barcode_field() == enums::VEQ; }));
    // The request carries a whole account, so one built from an old copy would undo the first
    // save. With true stored at the start, the limits must still read false here.
    EXPECT_EQ(cached()->limit_to_par(), !stored) << "the limits saved before stay";
}

TEST_F(SettingsRoadsTest, TheAccountEditorKeepsItsValuesAfterAFailureAndShowsTheSavedOnesAfter)
{
    const std::string title = cached()->title();
    ASSERT_TRUE(bloc->accountEditor().editAccount());
    bloc->accountEditor().changeTitle(QStringLiteral("Maplecrest Vending North"));
    // One character over the limit of 1000. The new title is valid, but it travels in the same
    // write, so the cache must keep the old title as well.
    bloc->accountEditor().changeStatementNote(QString(1001, QLatin1Char('x')));
    EXPECT_FALSE(await(bloc->accountEditor().completeEditAccount())) << "the stand-in refuses a statement note over 1000 characters";
    EXPECT_EQ(bloc->accountEditor().editingAccount().value()->title(), "Maplecrest Vending North");
    ASSERT_TRUE(waitUntil([&] { return callsOf("/accounts.AccountsService/GetAccount").size() >= 1; }));
    EXPECT_EQ(cached()->title(), title);

    // Only the note is corrected. The title typed before the failure is not entered again, so its
    // arrival in the saved account shows that the editor kept it.
    bloc->accountEditor().changeStatementNote(QStringLiteral("Thank you."));
    ASSERT_TRUE(await(bloc->accountEditor().completeEditAccount()));
    ASSERT_TRUE(waitUntil([&] { return bloc->accountEditor().account().value()->title() == "Maplecrest Vending North"; }));
    EXPECT_EQ(bloc->accountEditor().account().value()->statement_email_body(), "Thank you.");
}

TEST_F(SettingsRoadsTest, ATagsSaveSendsEachCategoryOnceAndCleansTheCustomersThatUsedARemovedValue)
{
    // Counts the customers that carry the value, as the number expected in the request later. It
    // must be above 0, or an empty request would satisfy that check.
    int healthcare = 0;
    for (const auto& [id, c] : *Ridozudo::instance().customers.value())
        for (const auto& t : c->tags())
            healthcare += t == "Segment:Healthcare" ? 1 : 0;
    ASSERT_GT(healthcare, 0);
    const int categories = cached()->tags_size();

    bloc->tagCategories().selectModel(QStringLiteral("Customers"));
    bloc->tagEditor().deleteTag(QStringLiteral("Segment"), QStringLiteral("Healthcare"));
    // The editor reports the value with a space after the colon, while the tag stored on a
    // customer, "Segment:Healthcare", has none.
    EXPECT_EQ(bloc->tagEditor().valuesInUseToRemove(), QStringList{QStringLiteral("Segment: Healthcare")});

    server().failMethod(kUpsertAccount, grpc::StatusCode::UNAVAILABLE, "down");
    // The save writes the account first and the customers second, so a refusal of the first write
    // must stop the second.
    EXPECT_FALSE(await(bloc->tagEditor().saveCustomerTags()));
    EXPECT_TRUE(callsOf(kUpsertCustomers).empty()) << "no customer loses a value the account still defines";
    server().clearControls();

    // The refused write keeps the edit and loads nothing over it: the same save goes again.
    ASSERT_TRUE(waitUntil([&] { return !bloc->isSaving().value(); }));
    settle();
    // Unlike the limits save, a refused tags save must not load the account again, as that would
    // bring the deleted value back into the editor.
    EXPECT_TRUE(callsOf("/accounts.AccountsService/GetAccount").empty()) << "no reload after a refused write";
    EXPECT_EQ(bloc->tagEditor().valuesInUseToRemove(), QStringList{QStringLiteral("Segment: Healthcare")}) << "the deleted value stays deleted";
    EXPECT_TRUE(bloc->tagEditor().hasTagEdits());
    server().clearCalls();
    ASSERT_TRUE(await(bloc->tagEditor().saveCustomerTags()));
    const auto sent = lastRequest<accounts::UpsertAccountRequest>(kUpsertAccount).account();
    EXPECT_EQ(sent.tags_size(), categories) << "each category once";
    const auto customers = lastRequest<customers::UpsertCustomerLocationsRequest>(kUpsertCustomers);
    EXPECT_EQ(customers.customers_size(), healthcare) << "each customer that used the value, once";
    for (const auto& c : customers.customers())
        for (const auto& t : c.tags())
            EXPECT_NE(t, "Segment:Healthcare");
    // Segment has 3 values left once Healthcare is gone. If the category is not found, the wait
    // goes on instead of passing.
    ASSERT_TRUE(waitUntil([&] {
        for (const auto& t : cached()->tags())
            if (t.name() == "Segment")
                return t.values_size() == 3;
        return false;
    }));
}

TEST_F(SettingsRoadsTest, AReasonCodeIsSavedWithTheListAndAFailureLeavesTheStoredList)
{
    const auto before = bloc->reasonCodeEditor().reasonCodes().value().size();
    bloc->reasonCodeEditor().createReasonCode();
    bloc->reasonCodeEditor().changeReasonCodeName(QStringLiteral("SPOILED"));
    bloc->reasonCodeEditor().changeReasonCodeLocationType(LocationType::warehouse);
    server().failMethod(kPushReasonCodes, grpc::StatusCode::UNAVAILABLE, "down");
    EXPECT_FALSE(await(bloc->reasonCodeEditor().saveReasonCode()));
    EXPECT_EQ(bloc->reasonCodeEditor().reasonCodes().value().size(), before);
    EXPECT_EQ(bloc->reasonCodeEditor().editedReasonCode().value().name, QStringLiteral("SPOILED")) << "the input stays";
    server().clearControls();
    // Saves again without entering anything, so the name and the location type must have survived
    // the failure.
    ASSERT_TRUE(await(bloc->reasonCodeEditor().saveReasonCode()));
    ASSERT_TRUE(waitUntil([&] { return bloc->reasonCodeEditor().reasonCodes().value().size() == before + 1; }));
    EXPECT_EQ(bloc->reasonCodeEditor().reasonCodes().value().back().name, QStringLiteral("SPOILED"));
    // The old size is the index of the new code: with 5 codes at 0 to 4, the added one sits at 5.
    ASSERT_TRUE(await(bloc->reasonCodeEditor().deleteReasonCode(static_cast<int>(before))));
    ASSERT_TRUE(waitUntil([&] { return bloc->reasonCodeEditor().reasonCodes().value().size() == before; }));
}

TEST_F(SettingsRoadsTest, AssigningATagAddsItToTheChosenRouteAndAFailureLeavesTheRoute)
{
    auto& r = Ridozudo::instance();
    await(r.loadRoutes());
    ASSERT_TRUE(r.routes.hasValue() && !r.routes.value()->empty());
    // The shared pointer keeps this route as it was before the save, so the reloaded one can be
    // compared with it at the end.
    const auto stored = r.routes.value()->begin()->second;
    auto route = std::make_shared<UIRoute>(UIRoute::fromGrpc(*stored));
    const QStringList before = route->tags.value(QStringLiteral("Division"));
    ASSERT_FALSE(before.isEmpty()) << "the demo routes carry a division";
    // An unset id reads as 0. With 0 stored, the comparison at the end could not tell a kept truck
    // from a lost one.
    ASSERT_NE(stored->truck_id(), 0) << "the demo routes have a truck";
    ASSERT_NE(stored->warehouse_id(), 0) << "and a warehouse";
    TagAssignmentState::ChosenTags chosen;
    chosen.insert(QStringLiteral("Division"), {QStringLiteral("Eastside")});

    server().failMethod("/routes.RoutesService/UpdateRoutes", grpc::StatusCode::UNAVAILABLE, "down");
    EXPECT_FALSE(await(bloc->tagAssignment().upsertRouteTags(chosen, {route})));
    EXPECT_FALSE(bloc->isSaving().value());
    EXPECT_EQ(route->tags.value(QStringLiteral("Division")), before) << "the chosen route is as it was, for another try";

    server().clearControls();
    ASSERT_TRUE(await(bloc->tagAssignment().upsertRouteTags(chosen, {route})));
    const int id = route->id.value_or(0);
    ASSERT_TRUE(waitUntil([&] {
        // The lookup gives null for an id that is not in the map, so `saved` is tested first.
        // Category and value are stored as one text, joined by a colon.
        const auto saved = r.routes.value()->value(id);
        return saved && std::find(saved->tags().begin(), saved->tags().end(), std::string("Division:Eastside")) != saved->tags().end();
    })) << "the routes are loaded again with the new value";
    const auto saved = r.routes.value()->value(id);
    // The chosen value is added beside the route's own division and does not replace it: a route
    // with 2 tags must come back with 3.
    EXPECT_EQ(saved->tags_size(), stored->tags_size() + 1) << "nothing is removed";
    // The route's view here knows no truck or warehouse: the write keeps the stored ones.
    EXPECT_EQ(saved->truck_id(), stored->truck_id());
    EXPECT_EQ(saved->warehouse_id(), stored->warehouse_id());
    EXPECT_EQ(saved->active(), stored->active());
}

// Makes the bloc after the users are loaded and gives it an empty route list, after which its user
// list must already be there.
class UsersRoadsTest : public FieldCallsFixture {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(FieldCallsFixture::SetUp());
        await(Ridozudo::instance().loadUsers());
        bloc = std::make_unique<UsersBloc>(UsersBackend::ridozudo());
        bloc->inRoutes({});
        ASSERT_TRUE(bloc->uiUsers().hasValue());
    }
    std::unique_ptr<UsersBloc> bloc;
};

TEST_F(UsersRoadsTest, ANewUserWaitsForTheAnswerAndTheTypedPasswordIsInNoLog)
{
    const QString secret = QStringLiteral("Pa55-word-never-logged");
    bloc->startNewUser();
    bloc->changeUserName(QStringLiteral("Avery Stone"));
    bloc->setRole(UserRoles::admin);
    bloc->setPassword(secret);
    ASSERT_TRUE(bloc->validateUser());
    server().failMethod(kCreateUser, grpc::StatusCode::UNAVAILABLE, "down");
    EXPECT_FALSE(await(bloc->uploadUser()));
    EXPECT_EQ(bloc->editUser().value().name, QStringLiteral("Avery Stone")) << "the input stays for another try";
    server().clearControls();
    // The password is set again but the name is not: the test relies on the name surviving a
    // failure and makes no such demand for the password.
    bloc->setPassword(secret);
    ASSERT_TRUE(await(bloc->uploadUser()));
    // Shows that the password really went out, so its absence from the log below is not due to its
    // never having been used.
    EXPECT_EQ(lastRequest<users::CreateUserRequest>(kCreateUser).password(), secret.toStdString());
    ASSERT_TRUE(waitUntil([&] {
        for (const auto& u : bloc->uiUsers().value())
            if (u->name == QStringLiteral("Avery Stone"))
                return true;
        return false;
    }));
    EXPECT_FALSE(logger().getLog().contains(secret));
    for (const auto& e : errors)
        EXPECT_FALSE(e.contains(secret));
}

TEST_F(UsersRoadsTest, TwoUsersOfOneNameCanStillBeSavedButNotRenamedOntoAnother)
{
    // The test depends on the demo data: the user with id 2 must share a name with another user,
    // or the first save would prove nothing about duplicates.
    std::shared_ptr<UIUser> manager;
    for (const auto& u : bloc->uiUsers().value())
        if (u->id == 2)
            manager = u;
    ASSERT_TRUE(manager);
    bloc->startEdit(*manager);
    bloc->setRole(UserRoles::driver);
    EXPECT_TRUE(await(bloc->uploadUser())) << "an unchanged name that another user holds";
    // Starts over from the user as read before the first save, so this edit changes the name
    // alone.
    bloc->startEdit(*manager);
    bloc->changeUserName(QStringLiteral("Dana Whitlock"));
    EXPECT_FALSE(await(bloc->uploadUser())) << "a changed name that another active user holds";
}

TEST_F(UsersRoadsTest, AManagerMayNotChangeUsers)
{
    // The bloc was made under the fixture's earlier sign-in. The refusals must follow the session
    // open at the time of the save.
    ASSERT_NO_FATAL_FAILURE(signIn("manager"));
    bloc->startNewUser();
    bloc->changeUserName(QStringLiteral("Blake Moss"));
    bloc->setRole(UserRoles::driver);
    bloc->setPassword(QStringLiteral("another-secret"));
    EXPECT_FALSE(await(bloc->uploadUser()));
    EXPECT_FALSE(await(bloc->archiveUser(3)));
    ASSERT_FALSE(errors.isEmpty());
    // Either the status name or a message that mentions the administrator will do. Only the latest
    // error is looked at, the one after the attempt to archive.
    EXPECT_TRUE(errors.back().contains(QStringLiteral("PERMISSION_DENIED")) || errors.back().contains(QStringLiteral("administrator")))
        << errors.back().toStdString();
}

} // namespace OLP_TEST_FILE
