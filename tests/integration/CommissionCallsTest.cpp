// The commission and subsidy calls against the stand-in backend.
#include "integration/support/AdminCallsSupport.h"
#include "proto/ProtoText.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;
namespace cs = commissions_subsidies;

namespace {
// These full paths are used to hold or fail a method and to look up its recorded calls, so they
// must match the service's names exactly; a typo would leave the real method untouched.
const std::string kList = "/commissions_subsidies.CommissionsSubsidiesService/ListCommissionsSubsidies";
const std::string kUpsert = "/commissions_subsidies.CommissionsSubsidiesService/UpsertCommissionsSubsidies";
const std::string kArchive = "/commissions_subsidies.CommissionsSubsidiesService/ArchiveCommissionsSubsidies";
const std::string kPayTos = "/commissions_subsidies.CommissionsSubsidiesService/ListPayTos";
const std::string kDetails = "/commissions_subsidies.CommissionsSubsidiesService/PayToDetails";
const std::string kUpdate = "/commissions_subsidies.CommissionsSubsidiesService/UpdateCommissionStatements";
const std::string kHistory = "/commissions_subsidies.CommissionsSubsidiesService/StatementsHistory";

// No zone is given, so the time is in the local zone of the process. The date tests depend on
// that.
QDateTime local(int y, int m, int d, int h = 0, int min = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min));
}

// Copies the ids into a vector, so they can be compared with a plain list and printed by a failing
// check.
std::vector<int> idsOf(const google::protobuf::RepeatedField<int>& ids)
{
    return {ids.begin(), ids.end()};
}

bool sameDate(const cs::Date& d, int y, int m, int day)
{
    return d.year() == y && d.month() == m && d.day() == day;
}
} // namespace

// Each test awaits a call of Ridozudo and then looks at the traces it leaves: the request recorded
// by the server, the flags going up and down, the errors pushed, the log lines and the cache of
// rules. The fixture collects the flags, errors and log, and they pile up during a test, so a test
// that checks a later call clears them first. Saving a rule is the one call with two steps, a
// patch of the cache and then a reload, and the tests hold the reload to see between them.
class CommissionCallsTest : public AdminCallsFixture {};

TEST(CommissionDates, APeriodKeepsTheCalendarDateOfItsOwnZone)
{
    // 20:30 on 31 January in Chicago is 02:30 on 1 February in UTC.
    const QDateTime evening = local(2024, 1, 31, 20, 30);
    EXPECT_TRUE(sameDate(CommissionCalls::dateOf(evening), 2024, 1, 31));
    // The same instant gives another date once it is turned to UTC, so dateOf reads the date in
    // the value's own zone. The check needs a local zone at least three and a half hours behind
    // UTC, because 20:30 has to pass midnight.
    EXPECT_TRUE(sameDate(CommissionCalls::dateOf(evening.toUTC()), 2024, 2, 1));
    // The last minute of a leap day: neither the late hour nor 29 February may move the date.
    EXPECT_TRUE(sameDate(CommissionCalls::dateOf(local(2024, 2, 29, 23, 59)), 2024, 2, 29));
}

TEST_F(CommissionCallsTest, SavingARulePatchesTheCacheAtOnceThenReloadsIt)
{
    auto& r = Ridozudo::instance();
    std::vector<SharedIdMap<cs::CommissionSubsidy>> seen;
    rx::SubscriptionBag bag;
    // Listening starts before the first load, so the entries of seen are the load, the patch and
    // the reload, in that order.
    bag += r.commissionsSubsidies.listen([&](const SharedIdMap<cs::CommissionSubsidy>& m) { seen.push_back(m); });

    await(r.loadCommssionsSubsidies());
    ASSERT_EQ(seen.size(), 1u);
    ASSERT_TRUE(seen[0]->contains(1) && seen[0]->contains(2));
    // A copy of the rule is edited. The map is shared with everyone who listens and must not
    // change under them.
    auto rule = *seen[0]->value(1);
    rule.set_description("12 % of vending sales");

    server().clearCalls();
    // Holding the list call stops the save between its two steps, so the patched map can be seen
    // before the reload replaces it.
    server().holdMethod(kList, true);
    auto pending = r.upsertCommissionSubsidies(rule);
    ASSERT_TRUE(waitForHeld(1, kList));
    settle();
    EXPECT_FALSE(pending.isReady()) << "the save waits for the reload";
    ASSERT_EQ(seen.size(), 2u) << "the saved rule is published before the reload";
    // The patch replaces one rule and neither adds nor drops any.
    EXPECT_EQ(seen[1]->keys(), seen[0]->keys());
    EXPECT_EQ(seen[1]->value(1)->description(), "12 % of vending sales");
    // The values are pointers to messages, so equal means the same object: the new map shares the
    // rules that did not change and does not copy them.
    EXPECT_EQ(seen[1]->value(2), seen[0]->value(2));
    EXPECT_EQ(flags, (std::vector<bool>{true, false})) << "the flag is down before the reload";
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] Loaded commission/subsidy (") + okStatusOf<cs::Status>() + QStringLiteral(") in ")));
    // The hold is taken off before the waiting call is let go, so the later reloads in this test
    // are not held either.
    server().holdMethod(kList, false);
    server().releaseAll();
    const auto saved = await(pending);

    EXPECT_TRUE(saved.success) << saved.error.value_or(QString()).toStdString();
    EXPECT_FALSE(saved.data.has_value());
    ASSERT_EQ(seen.size(), 3u) << "then the reloaded map";
    EXPECT_EQ(seen[2]->value(1)->description(), "12 % of vending sales");
    const auto request = lastRequest<cs::UpsertCommissionsSubsidiesRequest>(kUpsert);
    // Only the edited rule is sent, not the whole map.
    ASSERT_EQ(request.commissions_subsidies_size(), 1);
    EXPECT_EQ(request.commissions_subsidies(0).id(), 1);
    EXPECT_EQ(callsOf(kList).size(), 1u);

    // A failed reload is only logged: the save succeeds and keeps the patched map.
    server().failMethod(kList, grpc::StatusCode::UNAVAILABLE, "reload down", 1);
    rule.set_description("10 % of vending sales");
    const auto again = await(r.upsertCommissionSubsidies(rule));
    EXPECT_TRUE(again.success);
    // The text can only come from the patch here, because the reload that would have brought it
    // failed.
    EXPECT_EQ(r.commissionsSubsidies.value()->value(1)->description(), "10 % of vending sales");
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(CommissionCallsTest, ASaveBeforeAnyLoadStartsTheCacheWithTheSavedRule)
{
    auto& r = Ridozudo::instance();
    // The rule is given no id, which makes it a new one; the backend picks the id and the client
    // takes it from the answer.
    cs::CommissionSubsidy rule;
    rule.set_name("Lobby commission");
    rule.set_code("COM-LOBBY");
    server().holdMethod(kList, true);
    auto pending = r.upsertCommissionSubsidies(rule);
    ASSERT_TRUE(waitForHeld(1, kList));
    // The reload is still held, so this value was made by the save itself. It has one rule, as no
    // load has filled the cache yet.
    ASSERT_TRUE(r.commissionsSubsidies.hasValue());
    const auto map = r.commissionsSubsidies.value();
    ASSERT_EQ(map->size(), 1u);
    const int newId = map->keys().front();
    // The demo's rules already have the ids 1 and 2, so a new rule must get a higher one.
    EXPECT_GT(newId, 2);
    EXPECT_EQ(map->value(newId)->name(), "Lobby commission");
    server().holdMethod(kList, false);
    server().releaseAll();
    EXPECT_TRUE(await(pending).success);
    // Rule 1 was not in the map the save made, so finding it shows that the reload brought the
    // full list.
    EXPECT_TRUE(r.commissionsSubsidies.value()->contains(1)) << "the reload replaced the cache";

    // The rule is archived again with its id; an empty item list is sent as such.
    const auto cache = r.commissionsSubsidies.value();
    flags.clear();
    const auto archived = await(r.archiveCommissionsAndSubsidies({newId}, {}));
    ASSERT_TRUE(archived.success) << archived.error.value_or(QString()).toStdString();
    const auto request = lastRequest<cs::ArchiveCommissionsSubsidiesRequest>(kArchive);
    EXPECT_EQ(idsOf(request.ids()), std::vector<int>{newId});
    EXPECT_EQ(request.items_id_size(), 0);
    // This compares the shared map and not its content: archiving must not even publish a new map
    // with the same rules. A caller that wants the archived rule gone has to load again.
    EXPECT_EQ(r.commissionsSubsidies.value(), cache) << "archiving leaves the cache to the caller";
    EXPECT_TRUE(logHasLine(QStringLiteral("[Network] commissions and subsidies archive success")));
    EXPECT_EQ(flags, (std::vector<bool>{true, false}));

    // Both lists empty: the backend is still asked.
    server().clearCalls();
    await(r.archiveCommissionsAndSubsidies({}, {}));
    ASSERT_EQ(callsOf(kArchive).size(), 1u);
    const auto empty = lastRequest<cs::ArchiveCommissionsSubsidiesRequest>(kArchive);
    // Sizes can't be negative, so a sum of zero means that both lists are empty.
    EXPECT_EQ(empty.ids_size() + empty.items_id_size(), 0);
}

TEST_F(CommissionCallsTest, PayToCustomersAreAskedForThePeriodsCalendarDates)
{
    auto& r = Ridozudo::instance();
    // The hours are chosen to be dropped: 09:30 and 23:59 must leave 1 and 31 January as they are.
    const auto customers = await(r.loadCustomersPayTo(local(2024, 1, 1, 9, 30), local(2024, 1, 31, 23, 59)));
    ASSERT_TRUE(customers.has_value());
    ASSERT_FALSE(customers->empty());
    EXPECT_FALSE((*customers)[0].title().empty());
    const auto request = lastRequest<cs::ListPayTosRequest>(kPayTos);
    EXPECT_TRUE(sameDate(request.period_start(), 2024, 1, 1));
    EXPECT_TRUE(sameDate(request.period_end(), 2024, 1, 31));
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] loadCustomersPayTo [") + QString::number(customers->size()) +
                            QStringLiteral("] in ")));
    // This load does not touch the flag at all, unlike the preview below, which lowers it without
    // having raised it.
    EXPECT_TRUE(flags.empty());
}

TEST_F(CommissionCallsTest, PayToDetailsPreviewAndSaveDifferOnlyInTheSaveFlag)
{
    auto& r = Ridozudo::instance();
    // Holds the flag changes expected for each mode: a preview gives only false, a save gives true
    // and then false.
    struct Case {
        bool save;
        std::vector<bool> flags;
    };
    for (const Case& k : {Case{false, {false}}, Case{true, {true, false}}}) {
        SCOPED_TRACE(k.save);
        // Flags and log are cleared in each round, otherwise the lines of the preview could
        // satisfy the checks of the save.
        flags.clear();
        logger().resetForTests();
        const auto res = await(r.loadCustomerPayTo(local(2024, 1, 1), local(2024, 1, 31, 18), {1, 6}, k.save));
        ASSERT_TRUE(res.success) << res.error.value_or(QString()).toStdString();
        ASSERT_TRUE(res.data.has_value());
        // One statement for each customer asked for, here 1 and 6.
        ASSERT_EQ(res.data->statements_size(), 2);
        EXPECT_EQ(res.data->statements(0).id() > 0, k.save) << "only a saved statement has an id";
        EXPECT_GT(res.data->commissions_size(), 0);

        const auto request = lastRequest<cs::PayToDetailsRequest>(kDetails);
        EXPECT_EQ(request.has_save_statements(), k.save) << "a preview leaves saveStatements unset";
        // Reads as: if this is a save, the field must be true. For a preview the line before has
        // already checked that it is not set.
        EXPECT_TRUE(!k.save || request.save_statements());
        EXPECT_FALSE(request.has_adjustment() || request.has_adjustment_note());
        EXPECT_EQ(idsOf(request.pay_to_customer_ids()), (std::vector<int>{1, 6}));
        EXPECT_TRUE(sameDate(request.period_end(), 2024, 1, 31));
        EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] loadCustomerPayTo with save statement [") +
                                (k.save ? QStringLiteral("true") : QStringLiteral("false")) + QStringLiteral("] for [2] customer(s) in ")));
        EXPECT_EQ(flags, k.flags);
    }
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(CommissionCallsTest, AStatementsAdjustmentIsSavedAndShowsInTheHistory)
{
    auto& r = Ridozudo::instance();
    // A saved statement is needed, since a preview gives no id to update. With one customer there
    // is one statement.
    const auto saved = await(r.loadCustomerPayTo(local(2023, 12, 1), local(2023, 12, 31), {1}, true));
    ASSERT_TRUE(saved.success && saved.data && saved.data->statements_size() == 1);
    // A new message with just the id, the customer and the adjustment is sent, not the whole
    // statement that came back.
    cs::CommissionStatement statement;
    statement.set_id(saved.data->statements(0).id());
    statement.set_pay_to_customer_id(1);
    statement.set_adjustment(-12.5);
    statement.set_adjustment_note("Damaged machine credit");

    // Saving the statement has already moved the flag, so it is cleared to see the changes of the
    // update alone.
    flags.clear();
    const auto updated = await(r.updateCommissionStatements(statement));
    ASSERT_TRUE(updated.success) << updated.error.value_or(QString()).toStdString();
    const auto request = lastRequest<cs::UpdateCommissionStatementsRequest>(kUpdate);
    ASSERT_EQ(request.statements_size(), 1);
    EXPECT_EQ(request.statements(0).id(), statement.id());
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] Updated commission/subsidy in ")));
    EXPECT_EQ(flags, (std::vector<bool>{true, false}));

    const auto history = await(r.loadCommissionsStatementsHistory());
    ASSERT_TRUE(history.has_value());
    // The history may hold other statements, so the right one is searched by id. Without this flag
    // a history that lacks it would pass, as the checks inside the loop would not run.
    bool found = false;
    for (const auto& s : history->statements())
        if (s.id() == statement.id()) {
            found = true;
            EXPECT_DOUBLE_EQ(s.adjustment(), -12.5);
            EXPECT_EQ(s.adjustment_note(), "Damaged machine credit");
        }
    EXPECT_TRUE(found);
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] loadCommissionsStatementsHistory in ")));
}

TEST_F(CommissionCallsTest, FailuresLogAndPushExactlyWhereTheCallsSay)
{
    auto& r = Ridozudo::instance();
    // Fills the cache first, so that there is a map which a failing call could spoil.
    await(r.loadCommssionsSubsidies());
    const auto cache = r.commissionsSubsidies.value();
    cs::CommissionSubsidy rule = *cache->value(1);
    cs::CommissionStatement statement;
    statement.set_id(1);
    const QDateTime from = local(2024, 1, 1), to = local(2024, 1, 31);
    // Builds the expected log line for a failure: the second text goes between head and tail, or
    // the first when the second is empty. Head and tail are captured by value, because the
    // function is used after the strings passed in are gone.
    auto plain = [](const QString& head, const QString& tail) {
        return [head, tail](const QString& e, const QString& w) -> QString { return head + (w.isEmpty() ? e : w) + tail; };
    };
    // Each row pairs a method to fail with the call that uses it, the error text and log line
    // expected, and the flag changes. The archive's line is fixed text, so its function ignores
    // both arguments. PayToDetails has two rows because the flags differ: true and false for a
    // save, only false when the last argument is left out.
    checkFailures({
        {kList, [&] { await(r.loadCommssionsSubsidies()); return std::optional<QString>(); }, std::nullopt,
         plain(QStringLiteral("[Network] Loaded list commssions and subsidies ("), QStringLiteral(" in ")), true, {}, false},
        {kUpsert, [&] { return failedWith(await(r.upsertCommissionSubsidies(rule))); },
         QStringLiteral("Error updating commission/subsidy: "),
         plain(QStringLiteral("[Network] Loaded commission/subsidy ("), QStringLiteral(") in ")), true, {true, false}},
        {kArchive, [&] { return failedWith(await(r.archiveCommissionsAndSubsidies({1}, {2}))); },
         QStringLiteral("Error commissions and subsidies archive: "),
         [](const QString&, const QString&) { return QStringLiteral("[Network] commissions and subsidies archive failed"); }, false,
         {true, false}},
        {kPayTos, [&] { return gaveNone(await(r.loadCustomersPayTo(from, to))); }, std::nullopt,
         plain(QStringLiteral("[Network] loadCustomersPayTo ("), QStringLiteral(" in ")), true, {}, false},
        {kDetails, [&] { return failedWith(await(r.loadCustomerPayTo(from, to, {1}, true))); }, std::nullopt,
         plain(QStringLiteral("[Network] loadCustomerPayTo ("), QStringLiteral(" () in ")), true, {true, false}},
        {kDetails, [&] { return failedWith(await(r.loadCustomerPayTo(from, to, {1}))); }, std::nullopt,
         plain(QStringLiteral("[Network] loadCustomerPayTo ("), QStringLiteral(" () in ")), true, {false}},
        {kUpdate, [&] { return failedWith(await(r.updateCommissionStatements(statement))); },
         QStringLiteral("Error updating commission/subsidy: "),
         plain(QStringLiteral("[Network] Updated commission/subsidy ("), QStringLiteral(") in ")), true, {true, false}},
        {kHistory, [&] { return gaveNone(await(r.loadCommissionsStatementsHistory())); }, std::nullopt,
         plain(QStringLiteral("[Network] loadCommissionsStatementsHistory ("), QStringLiteral(" () in ")), true, {}, false},
    });
    // The map is compared as a shared object, so publishing an equal copy after a failure would
    // count as a change too.
    EXPECT_EQ(r.commissionsSubsidies.value(), cache) << "no failed call changes the cache";
}

TEST_F(CommissionCallsTest, StatementLinesAreWholeCentsAndAddUpToThePayTosTotal)
{
    auto& r = Ridozudo::instance();
    // The demo's visits of the last two months.
    const QDate today = QDate::currentDate();
    // The range follows the real date, as the demo's visits lie close to today; fixed dates would
    // run out of data as time goes on. It goes from midnight 60 days ago to midnight today.
    const QDateTime from(today.addDays(-60), QTime(0, 0)), to(today, QTime(0, 0));
    const auto customers = await(r.loadCustomersPayTo(from, to));
    ASSERT_TRUE(customers.has_value());
    ASSERT_FALSE(customers->empty());
    std::vector<int> ids;
    for (const auto& c : *customers)
        ids.push_back(c.id());
    // A preview is enough to get the lines, and it saves no statements.
    const auto res = await(r.loadCustomerPayTo(from, to, ids, false));
    ASSERT_TRUE(res.success && res.data.has_value());
    // Cents are added up as whole numbers for each customer, so adding many lines can't build up
    // the small errors that doubles would.
    std::map<int, long long> lineCents;
    int lines = 0;
    for (const auto& st : res.data->statements())
        for (const auto& item : st.items()) {
            const double cents = item.amount_owned() * 100.0;
            // Most amounts have no exact binary form: 0.07 times 100 gives slightly more than 7.
            // The small tolerance lets that through, while half a cent would still fail.
            EXPECT_NEAR(cents, std::round(cents), 1e-6) << "a line owes whole cents, not " << item.amount_owned();
            lineCents[st.pay_to_customer_id()] += std::llround(cents);
            ++lines;
        }
    // With no lines at all the checks in the loop would never run and the test would pass without
    // proving anything.
    EXPECT_GT(lines, 0);
    for (const auto& c : *customers) {
        // Customers without a line are passed over, so the totals are compared only where there is
        // a sum to compare with.
        if (lineCents.count(c.id())) {
            // Lines of 1.25 and 2.10 give 125 and 210 cents, so the total must round to 335. A
            // total worked out from unrounded amounts could end a cent away from what the lines
            // show.
            EXPECT_EQ(std::llround(c.total_commission() * 100.0), lineCents[c.id()]) << "the total is the sum of the rounded lines, customer " << c.id();
        }
    }
}

} // namespace OLP_TEST_FILE
