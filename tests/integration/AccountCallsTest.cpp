// The account, user, audit-log and reason-code calls against the stand-in backend.
#include "integration/support/AdminCallsSupport.h"
#include "models/UIRoute.h"
#include "proto/ProtoTime.h"
#include "proto/ProtoText.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {
const std::string kGetAccount = "/accounts.AccountsService/GetAccount";
const std::string kUpsertAccount = "/accounts.AccountsService/UpsertAccount";
const std::string kListCustomers = "/customers.CustomersService/ListCustomers";
const std::string kListUsers = "/users.UsersService/ListUsers";
const std::string kCreateUser = "/users.UsersService/CreateUser";
const std::string kUpdateUser = "/users.UsersService/UpdateUser";
const std::string kArchiveUsers = "/users.UsersService/ArchiveUsers";
const std::string kAuditLog = "/accounts.AccountsService/ListAuditLog";
const std::string kReasonCodes = "/accounts.AccountsService/ListReasonCodes";
const std::string kPushReasonCodes = "/accounts.AccountsService/PushReasonCodes";

// A user name no other test uses.
QString freshName(const char* base)
{
    // The clock keeps names apart between runs, and the counter does so for two names made within
    // the same millisecond.
    static int n = 0;
    return QString::fromLatin1(base) + QStringLiteral(" ") + QString::number(QDateTime::currentMSecsSinceEpoch()) +
           QString::number(++n);
}

std::shared_ptr<UIRoute> route(int id)
{
    auto r = std::make_shared<UIRoute>();
    r->id = id;
    r->code = QStringLiteral("R") + QString::number(id);
    return r;
}

// Leaves the id to the caller, since a new user has none yet. The order of the roles matters, as
// the create test expects them to be sent as service, then driver.
UIUser editedUser(const QString& name, const QString& password, std::shared_ptr<UIRoute> userRoute)
{
    UIUser u;
    u.name = name;
    u.roles = {UserRoles::service, UserRoles::driver};
    u.route = std::move(userRoute);
    u.notifyAllServiceCalls = true;
    u.password = password;
    return u;
}

// Copies the repeated field into a plain vector, so that one comparison covers the number, the
// values and the order.
std::vector<std::string> rolesOf(const google::protobuf::RepeatedPtrField<std::string>& roles)
{
    return {roles.begin(), roles.end()};
}
} // namespace

class AccountCallsTest : public AdminCallsFixture {};

TEST_F(AccountCallsTest, SavingTheAccountReloadsTheCustomersFirstAndLeavesTheAccountCache)
{
    auto& r = Ridozudo::instance();
    // Loads the account first, so that there is a cached object to compare with after the save.
    await(r.getAccount());
    ASSERT_TRUE(r.account.hasValue());
    const auto cached = r.account.value();
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] Loaded get account in ")));
    // Edits a copy. Changing the cached object itself would make the last check of this test
    // meaningless.
    auto account = *cached;
    account.set_statement_email_body("Thank you for your business.");

    // Holding the customer list freezes the save halfway, after the account is written and before
    // its customers have come back.
    server().holdMethod(kListCustomers, true);
    auto pending = r.upsertAccount(account);
    ASSERT_TRUE(waitForHeld(1, kListCustomers));
    settle();
    EXPECT_FALSE(pending.isReady()) << "the save waits for the customers";
    // The flags are already back to false and the log line is written while the save is still
    // pending, so both belong to the account write alone and not to the customer reload.
    EXPECT_EQ(flags, (std::vector<bool>{true, false}));
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] Loaded while updating account in ")));
    // Holding ends before the release, so that a further customer request is not caught again.
    server().holdMethod(kListCustomers, false);
    server().releaseAll();
    const auto saved = await(pending);
    ASSERT_TRUE(saved.success) << saved.error.value_or(QString()).toStdString();
    EXPECT_EQ(lastRequest<accounts::UpsertAccountRequest>(kUpsertAccount).account().statement_email_body(),
              "Thank you for your business.");
    EXPECT_TRUE(r.customers.hasValue());
    // Compares pointers, not contents: an equal copy put in the cache would fail here as well.
    EXPECT_EQ(r.account.value(), cached) << "only a later getAccount publishes the account";
}

TEST_F(AccountCallsTest, UserWritesSendTheEditorsFieldsAndThePasswordOnlyWhenTyped)
{
    auto& r = Ridozudo::instance();
    struct Case {
        const char* name;
        QString password;
        std::shared_ptr<UIRoute> route;
    };
    const std::vector<Case> cases = {
        {"typed password, with a route", QStringLiteral("Tr0ub4dor&3-create"), route(2)},
        {"empty password, no route", QString(), nullptr},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        // Both records are emptied for each case, as otherwise lines and flags of the first case
        // could satisfy the checks of the second.
        flags.clear();
        logger().resetForTests();
        const QString name = freshName("Jordan Pike");
        UIUser user = editedUser(name, k.password, k.route);
        // Taken while the user still carries the typed password. The log must hold exactly this
        // text and yet no password, so toString has to leave the password out.
        const QString userText = user.toString();
        const auto created = await(r.createUser(user));
        ASSERT_TRUE(created.success) << created.error.value_or(QString()).toStdString();

        const auto create = lastRequest<users::CreateUserRequest>(kCreateUser);
        EXPECT_EQ(create.name(), name.toStdString());
        EXPECT_EQ(rolesOf(create.roles()), (std::vector<std::string>{"service", "driver"})) << "in the editor's order";
        EXPECT_TRUE(create.has_route_id()) << "0 is sent for no route";
        EXPECT_EQ(create.route_id(), k.route ? 2 : 0);
        EXPECT_TRUE(create.notify_all_service_calls());
        // Checks the presence of the field and not just its value, because an unset password and
        // an empty one would both read as an empty string.
        EXPECT_EQ(create.has_password(), !k.password.isEmpty());
        EXPECT_EQ(create.password(), k.password.toStdString());
        EXPECT_FALSE(create.has_remote_user());
        EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] Loaded user create (") + userText + QStringLiteral(") in ")));
        EXPECT_EQ(flags, (std::vector<bool>{true, false}));

        // The cache holds the new user at once, without a reload.
        ASSERT_TRUE(r.users.hasValue());
        // The id is found by the name, which freshName makes unique. It stays 0 when the user is
        // not in the cache, and the check after the loop stops the test then.
        int id = 0;
        for (const auto& [userId, u] : *r.users.value())
            if (QString::fromStdString(u->name()) == name)
                id = userId;
        ASSERT_GT(id, 0);
        EXPECT_TRUE(callsOf(kListUsers).empty());

        // Updated under its id, with the same password rule.
        user.id = id;
        user.name = name + QStringLiteral(" Jr");
        // Turned from true to false, so the later check can tell a false that was sent from a
        // field that was left out.
        user.notifyAllServiceCalls = false;
        // The new password starts with the old one, so the single log search at the end of the
        // loop finds a leak of either.
        user.password = k.password.isEmpty() ? QString() : k.password + QStringLiteral("-update");
        flags.clear();
        const auto updated = await(r.updateUser(user));
        ASSERT_TRUE(updated.success) << updated.error.value_or(QString()).toStdString();
        const auto update = lastRequest<users::UpdateUserRequest>(kUpdateUser);
        EXPECT_EQ(update.id(), id);
        EXPECT_EQ(update.name(), QString(name + QStringLiteral(" Jr")).toStdString());
        EXPECT_EQ(update.route_id(), k.route ? 2 : 0);
        EXPECT_TRUE(update.has_notify_all_service_calls());
        EXPECT_FALSE(update.notify_all_service_calls());
        EXPECT_EQ(update.has_password(), !k.password.isEmpty()) << "an empty field keeps the old password";
        // Read from the cache right after the update, which shows that the update stores the
        // changed user without a call to loadUsers here.
        const auto stored = r.users.value()->value(id);
        EXPECT_EQ(stored->name(), update.name());
        // The update logs the stored user message as debug text, while the create above logs the
        // editor's own toString.
        EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] Loaded user update (") + proto::debugText(*stored) + QStringLiteral(") in ")));
        EXPECT_EQ(flags, (std::vector<bool>{true, false}));

        if (!k.password.isEmpty()) {
            EXPECT_FALSE(logger().getLog().contains(k.password)) << "no password in the log";
        }
    }
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(AccountCallsTest, ArchivingAUserLeavesTheCacheToTheReload)
{
    auto& r = Ridozudo::instance();
    ASSERT_TRUE(await(r.createUser(editedUser(freshName("Temp Helper"), QString(), nullptr))).success);
    // Keeps the cache as it stands after the create, to show that archiving does not replace it.
    const auto cache = r.users.value();
    const int id = cache->keys().back();
    // The create has recorded a true and a false of its own, which would make four entries below.
    flags.clear();
    const auto archived = await(r.archiveUsers({id}));
    ASSERT_TRUE(archived.success) << archived.error.value_or(QString()).toStdString();
    const auto request = lastRequest<users::ArchiveUsersRequest>(kArchiveUsers);
    EXPECT_EQ(std::vector<int>(request.ids().begin(), request.ids().end()), std::vector<int>{id});
    EXPECT_EQ(r.users.value(), cache);
    EXPECT_TRUE(logHasLine(QStringLiteral("[Network] users archive success")));
    EXPECT_EQ(flags, (std::vector<bool>{true, false}));

    await(r.loadUsers());
    // The reload still lists the archived user, now marked as not active, so looking it up by id
    // is valid.
    EXPECT_FALSE(r.users.value()->value(id)->active());
    // A size of zero bytes means that no field is set: the list is asked for without a filter.
    EXPECT_EQ(lastRequest<users::ListUsersRequest>(kListUsers).ByteSizeLong(), 0u);
}

TEST_F(AccountCallsTest, TheActionsLogIsAskedForAPeriodOnlyWithBothEnds)
{
    auto& r = Ridozudo::instance();
    // The demo log has one entry a day, the latest today; the stand-in shifts it to today.
    const QDateTime from(today().addDays(-3), QTime(0, 0), Qt::UTC);
    // From midnight three days ago to the last second of yesterday makes three whole days, with
    // today left out.
    const QDateTime to(today().addDays(-1), QTime(23, 59, 59), Qt::UTC);
    AuditLogRequestParams both;
    both.from = from;
    both.to = to;
    // The kind and the page size are set only to show that they are not sent. The request carries
    // the period and nothing else.
    both.kind = QStringLiteral("CREATE_USER");
    both.pageSize = 10;
    AuditLogRequestParams onlyFrom;
    // One end alone does not make an open period: it is dropped, and the request is the same as
    // with no parameters.
    onlyFrom.from = from;
    struct Case {
        const char* name;
        std::optional<AuditLogRequestParams> params;
        bool period;
    };
    const std::vector<Case> cases = {{"no parameters", std::nullopt, false}, {"only from", onlyFrom, false}, {"both ends", both, true}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        await(r.loadAuditLogs(k.params));
        const auto request = lastRequest<accounts::ListAuditLogRequest>(kAuditLog);
        EXPECT_EQ(request.has_timestamp_from(), k.period);
        EXPECT_EQ(request.has_timestamp_to(), k.period);
        EXPECT_FALSE(request.has_kind() || request.has_event() || request.has_since() || request.has_till() ||
                     request.has_page_size() || request.has_page_token());
        if (k.period) {
            EXPECT_EQ(request.timestamp_from().seconds(), from.toSecsSinceEpoch());
            EXPECT_EQ(request.timestamp_to().seconds(), to.toSecsSinceEpoch());
            // One a day, and the service call made urgent yesterday evening.
            ASSERT_EQ(r.auditLogs.value()->size(), 4u) << "the entries of the three days before today";
        } else {
            // Without a period today's entry comes too, so there are at least 4 + 1 = 5.
            EXPECT_GE(r.auditLogs.value()->size(), 5u);
        }
    }
    EXPECT_FALSE(logger().getLog().contains(QStringLiteral("auditLogs"))) << "a success is not logged";
}

TEST_F(AccountCallsTest, ReasonCodesAreSentAsTheWholeList)
{
    auto& r = Ridozudo::instance();
    await(r.loadReasonCodes());
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] Loaded reason code in ")));
    const auto loaded = r.reasonCodes.value();
    // At least two are needed, so that one can be left out and the list sent is still not empty.
    ASSERT_GE(loaded->size(), 2u);
    std::vector<accounts::ReasonCode> kept;
    // Starts at 1 to leave out the first code, which is how the test removes it: there is no
    // delete call here, just a shorter list.
    for (std::size_t i = 1; i < loaded->size(); ++i)
        kept.push_back(*(*loaded)[i]);

    const auto saved = await(r.upsertReasonCodes(kept));
    ASSERT_TRUE(saved.success) << saved.error.value_or(QString()).toStdString();
    EXPECT_EQ(lastRequest<accounts::PushReasonCodesRequest>(kPushReasonCodes).reason_codes_size(), static_cast<int>(kept.size()));
    // The cache still holds the old list, with the removed code in it, until loadReasonCodes runs
    // again.
    EXPECT_EQ(r.reasonCodes.value(), loaded) << "the caller reloads";
    // The wording differs from the failure line in the last test, and both are matched letter by
    // letter.
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] Loaded upsert reasone code in ")));
    EXPECT_EQ(flags, (std::vector<bool>{true, false}));
    await(r.loadReasonCodes());
    EXPECT_EQ(r.reasonCodes.value()->size(), kept.size()) << "the list replaced the set";

    // Put the removed code back for the other tests.
    kept.push_back(*loaded->front());
    // The whole list has to be sent again to restore one code. It now goes last and not first, so
    // other tests should not count on the order.
    ASSERT_TRUE(await(r.upsertReasonCodes(kept)).success);
}

TEST_F(AccountCallsTest, FailuresLogAndPushExactlyWhereTheCallsSay)
{
    auto& r = Ridozudo::instance();
    // Fills the four caches first, so that the comparisons at the end work on loaded values and
    // not on empty ones.
    await(r.getAccount());
    await(r.loadUsers());
    await(r.loadReasonCodes());
    await(r.loadAuditLogs(std::nullopt));
    const auto account = r.account.value();
    const auto users = r.users.value();
    const auto codes = r.reasonCodes.value();
    const auto logs = r.auditLogs.value();
    const QString secret = QStringLiteral("Sup3r-Secret-pw");
    // Builds a user whose password is easy to search for. The create call passes id 0 and the
    // update call id 1.
    auto withSecret = [&](int id) {
        UIUser u = editedUser(freshName("Failing User"), secret, nullptr);
        u.id = id;
        return u;
    };
    // The password appears in no log line or pushed text of a failed user write.
    auto noSecretIn = [&](std::optional<QString> error) {
        // Lets pending work finish before the log is read, so that a late line is searched too.
        // The error is handed back unchanged, which lets this wrap a call inside the table.
        settle();
        EXPECT_FALSE(logger().getLog().contains(secret));
        EXPECT_FALSE(errors.join(QString()).contains(secret));
        return error;
    };
    // Makes the function that builds the expected log line from the two error texts. With
    // pushedText it takes the second one, w, otherwise the first, e. The choice differs even
    // between related calls: a failed user create logs w, a failed update logs e.
    auto line = [](const QString& head, bool pushedText, const QString& tail) {
        return [=](const QString& e, const QString& w) -> QString { return head + (pushedText ? w : e) + tail; };
    };
    // Adapts the load calls, whose rows expect no error text, to the same shape as the writes by
    // returning an empty optional.
    auto none = [](auto f) {
        return [f]() {
            f();
            return std::optional<QString>();
        };
    };
    // Each row names the method to fail, the call, the start of its error text and the expected
    // log line. The loads have no error text, no flags and a closing false, while the writes
    // return an error and record true, then false. The archive row is the one whose log line has
    // no time at its end, and it has false where the others have true.
    checkFailures({
        {kGetAccount, none([&] { await(r.getAccount()); }), std::nullopt,
         line(QStringLiteral("[Network] Loaded get account ("), false, QStringLiteral(") in ")), true, {}, false},
        {kUpsertAccount, [&] { return failedWith(await(r.upsertAccount(*account))); }, QStringLiteral("Error while updating account: "),
         line(QStringLiteral("[Network] Loaded while updating account ("), true, QStringLiteral(") in ")), true, {true, false}},
        {kListUsers, none([&] { await(r.loadUsers()); }), std::nullopt,
         line(QStringLiteral("[Network] Loaded users ("), false, QStringLiteral(" in ")), true, {}, false},
        {kCreateUser, [&] { return noSecretIn(failedWith(await(r.createUser(withSecret(0))))); }, QStringLiteral("Error creating user: "),
         line(QStringLiteral("[Network] Loaded user create ("), true, QStringLiteral(") in ")), true, {true, false}},
        {kUpdateUser, [&] { return noSecretIn(failedWith(await(r.updateUser(withSecret(1))))); }, QStringLiteral("Error updating user: "),
         line(QStringLiteral("[Network] Loaded user update ("), false, QStringLiteral(") in ")), true, {true, false}},
        {kArchiveUsers, [&] { return failedWith(await(r.archiveUsers({1}))); }, QStringLiteral("Error users archive: "),
         [](const QString&, const QString&) { return QStringLiteral("[Network] users archive failed"); }, false, {true, false}},
        {kAuditLog, none([&] { await(r.loadAuditLogs(AuditLogRequestParams::defaultParams())); }), std::nullopt,
         line(QStringLiteral("[Network] Loaded auditLogs ("), false, QStringLiteral(") in ")), true, {}, false},
        {kReasonCodes, none([&] { await(r.loadReasonCodes()); }), std::nullopt,
         line(QStringLiteral("[Network] Loaded reason code ("), false, QStringLiteral(") in ")), true, {}, false},
        {kPushReasonCodes, [&] { return failedWith(await(r.upsertReasonCodes({}))); }, QStringLiteral("Error while uploading reason codes: "),
         line(QStringLiteral("[Network] Loaded upsert reason codes ("), true, QStringLiteral(") in ")), true, {true, false}},
    });
    // A failed load or write must leave the earlier value in place, not clear it, so the four
    // values taken at the start are expected again.
    EXPECT_EQ(r.account.value(), account);
    EXPECT_EQ(r.users.value(), users);
    EXPECT_EQ(r.reasonCodes.value(), codes);
    EXPECT_EQ(r.auditLogs.value(), logs);
}

} // namespace OLP_TEST_FILE
