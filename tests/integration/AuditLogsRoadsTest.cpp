// The actions log against the stand-in backend: the demo month's entries with their texts,
// the entries the log leaves out, the month before, a failed load that ends the wait and
// keeps the entries, and a slower earlier answer that does not replace the later one.
#include "Handlers.h"
#include "blocs/settings/AuditLogsBloc.h"
#include "integration/support/FieldCallsSupport.h"
#include "models/UIUser.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {
const std::string kAuditLog = "/accounts.AccountsService/ListAuditLog";
} // namespace

class AuditLogsRoadsTest : public FieldCallsFixture {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(FieldCallsFixture::SetUp());
        await(Ridozudo::instance().loadUsers());
        await(Ridozudo::instance().loadVendors());
        bloc = std::make_unique<AuditLogsBloc>(AuditLogsBackend::ridozudo());
    }
    // Loads a period of the whole demo log's two months and waits for its entries.
    void loadRange(const QDateTime& from, const QDateTime& to)
    {
        bloc->selectedFromToDate(from, to);
        bloc->loadAuditLogs(bloc->requestParams().value());
        ASSERT_TRUE(waitUntil([&] { return !bloc->isLoading().value(); }));
    }
    const UIAuditLogPtr* find(const QString& title) const
    {
        for (const auto& e : bloc->uiAuditLogs().value())
            if (e->entityTitle == title)
                return &e;
        return nullptr;
    }

    std::unique_ptr<AuditLogsBloc> bloc;
};

TEST_F(AuditLogsRoadsTest, TheDemoLogGivesOneEntryOfEachKindAndLeavesOutTheRest)
{
    loadRange(now().addDays(-60), now().addDays(1));
    const auto entries = bloc->uiAuditLogs().value();
    QStringList kinds;
    for (const auto& e : entries)
        kinds << e->entityKind;
    // 20 entries: a merge, an unmarked price mismatch, an unknown kind and unreadable data are left out.
    EXPECT_EQ(entries.size(), 16u) << kinds.join(QLatin1Char(',')).toStdString();
    for (std::size_t i = 1; i < entries.size(); ++i)
        EXPECT_GE(entries[i - 1]->createdAtSeconds, entries[i]->createdAtSeconds) << "newest first";
    for (const char* kind : {"POS", "Product", "ServiceCall", "Route", "User", "Receipt", "AuditLogDetail"})
        EXPECT_TRUE(kinds.contains(QString::fromLatin1(kind))) << kind;

    // A service call's entry lies in the last day, so this month's log opens a call most days.
    bool recentCall = false;
    for (const auto& e : entries)
        recentCall = recentCall || (e->entityKind == QStringLiteral("ServiceCall") && e->createdAtSeconds >= now().addDays(-2).toSecsSinceEpoch());
    EXPECT_TRUE(recentCall);

    const auto* bag = find(QStringLiteral("Cash Bag Number B17"));
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ((*bag)->description, QStringLiteral("bills: 12.5, coins: 0.0"));
    const auto* unattended = find(QStringLiteral("Unattended"));
    ASSERT_NE(unattended, nullptr);
    EXPECT_EQ((*unattended)->description, QStringLiteral("Changes:  Priority Low -> High"));
    bool system = false;
    for (const auto& e : entries)
        system = system || e->userName == QStringLiteral("System");
    EXPECT_TRUE(system) << "the price mismatch's user is no user of the account";
    EXPECT_EQ(find(QStringLiteral("Unknown")), nullptr) << "the receipt's vendor is cached";
}

TEST_F(AuditLogsRoadsTest, AUsersEditMadeNowIsInTheLogWithItsChange)
{
    const auto cached = Ridozudo::instance().users.value()->value(2);
    ASSERT_TRUE(cached);
    UIUser user = UIUser::fromGrpc(*cached);
    const QString was = user.name.value_or(QString());
    const QString renamed = was + QStringLiteral(" Jr");
    user.name = renamed;
    user.password = QStringLiteral("never-logged-1");
    const std::int64_t before = server().env().now();
    const auto updated = await(Ridozudo::instance().updateUser(user));
    ASSERT_TRUE(updated.success) << updated.error.value_or(QString()).toStdString();

    loadRange(now().addDays(-1), now().addDays(1));
    const UIAuditLogPtr* entry = find(renamed);
    ASSERT_NE(entry, nullptr) << "the edit is in the log";
    EXPECT_EQ((*entry)->entityKind, QStringLiteral("User"));
    EXPECT_EQ((*entry)->event, accounts::UPDATE);
    EXPECT_EQ((*entry)->description, QStringLiteral("Changes:  Name ") + was + QStringLiteral(" -> ") + renamed);
    EXPECT_FALSE((*entry)->description.contains(QStringLiteral("never-logged"))) << "no password reaches the log";
    // Dated by the stand-in's clock when the edit came, never after it. (The client's clock
    // stands still at the test's start: a slow run must not compare with it.)
    EXPECT_GE((*entry)->createdAtSeconds, before);
    EXPECT_LE((*entry)->createdAtSeconds, server().env().now());
}

TEST_F(AuditLogsRoadsTest, AFailedLoadEndsTheWaitAndKeepsTheEntries)
{
    loadRange(now().addDays(-60), now().addDays(1));
    const auto shown = bloc->uiAuditLogs().value();
    ASSERT_FALSE(shown.empty());

    server().failMethod(kAuditLog, grpc::StatusCode::UNAVAILABLE, "down");
    bloc->moveMonth(-1);
    EXPECT_TRUE(bloc->isLoading().value());
    bloc->loadAuditLogs(bloc->requestParams().value());
    ASSERT_TRUE(waitUntil([&] { return !bloc->isLoading().value(); })) << "the wait ends";
    EXPECT_EQ(bloc->uiAuditLogs().value(), shown) << "the entries stay as they were";
    server().clearControls();
}

TEST_F(AuditLogsRoadsTest, OnlyTheLatestRequestsAnswerIsShown)
{
    // The whole log answers slowly; the month before today's answers at once.
    server().delayMethod(kAuditLog, 600);
    bloc->selectedFromToDate(now().addDays(-60), now().addDays(1));
    bloc->loadAuditLogs(bloc->requestParams().value());
    settle();
    server().clearControls();
    const QDateTime from(today().addDays(-3), QTime(0, 0), Qt::UTC);
    const QDateTime to(today().addDays(-1), QTime(23, 59, 59), Qt::UTC);
    loadRange(from, to);
    // One entry a day, and yesterday evening's urgent service call.
    ASSERT_EQ(bloc->uiAuditLogs().value().size(), 4u) << "the three days before today";
    settle();
    EXPECT_EQ(bloc->uiAuditLogs().value().size(), 4u) << "the earlier, slower answer is dropped";
    EXPECT_FALSE(bloc->isLoading().value());
}

} // namespace OLP_TEST_FILE
