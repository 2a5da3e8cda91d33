// The equipment and service-call calls against the stand-in backend.
#include "Handlers.h"
#include "integration/support/AdminCallsSupport.h"
#include "proto/ProtoText.h"

#include <algorithm>

#include <QUuid>

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {
// These gRPC method paths look up recorded requests by method and name the method that a failure
// case breaks, so each must match the service and method name exactly.
const std::string kList = "/equipment.EquipmentService/ListEquipment";
const std::string kGet = "/equipment.EquipmentService/GetEquipment";
const std::string kUpsert = "/equipment.EquipmentService/UpsertEquipment";
const std::string kArchive = "/equipment.EquipmentService/ArchiveEquipments";
const std::string kServiceCalls = "/service_calls.ServiceCallsService/ListServiceCalls";
const std::string kUpdateServiceCalls = "/service_calls.ServiceCallsService/UpdateServiceCalls";
} // namespace

// Adds one thing to the admin fixture: a copy of the whole log taken at each change of the upload
// flag. Set beside the flag values that the tests read from flags, it tells whether a line was
// logged before or after the flag went down, which the final log alone cannot show.
class EquipmentCallsTest : public AdminCallsFixture {
protected:
    void SetUp() override
    {
        // A fatal assertion inside the base SetUp returns from that function alone. The macro
        // makes this one stop too, so no listener is attached to a half-prepared fixture.
        ASSERT_NO_FATAL_FAILURE(AdminCallsFixture::SetUp());
        // The log as it was when each flag value arrived.
        bag_ += Ridozudo::instance().isUploading().listen([this](bool) { logAtFlag << logger().getLog(); });
    }
    void TearDown() override
    {
        // The listener captures this and writes to logAtFlag, so it is dropped before the base
        // tears down what it listens to.
        bag_.clear();
        AdminCallsFixture::TearDown();
    }
    // One entry for each flag value delivered. After a write that gives true, then false, back()
    // is the log as it stood when the flag fell.
    QStringList logAtFlag;

private:
    rx::SubscriptionBag bag_;
};

// Loads the list, then one full record, and shows that the second call answers its caller without
// replacing the cached map.
TEST_F(EquipmentCallsTest, TheFullRecordIsFetchedWithoutTouchingTheCache)
{
    auto& r = Ridozudo::instance();
    await(r.loadEquipment());
    // Taken before getEquipment() runs, as the baseline for the comparison after it.
    const auto cache = r.equipment.value();
    ASSERT_TRUE(cache->contains(1));
    // A protobuf message with no field set serialises to zero bytes, so this one check covers the
    // whole request and would also catch a field added later.
    EXPECT_EQ(lastRequest<equipment::ListEquipmentRequest>(kList).ByteSizeLong(), 0u) << "no paging, no since";
    // The count comes from the cache and not from a fixed number, so the demo data can grow
    // without breaking the test.
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] Loaded Equipment (") + QString::number(cache->size()) + QStringLiteral(") in ")));

    const auto full = await(r.getEquipment(1));
    ASSERT_TRUE(full.has_value());
    EXPECT_EQ(full->id(), 1);
    EXPECT_EQ(full->code(), "EQ-7001");
    EXPECT_EQ(lastRequest<equipment::GetEquipmentRequest>(kGet).id(), 1);
    EXPECT_EQ(r.equipment.value(), cache);
    // The brackets hold the error text when this call fails, as the failure test below expects, so
    // on success they are empty.
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] Loaded full Equipment () in ")));
    // Neither the list load nor the single fetch counts as an upload, so the flag has not moved
    // since the test began.
    EXPECT_TRUE(flags.empty());
}

// Runs the three writes through one table, then checks what was sent and that both caches still
// hold what they held before. A caller that wants to see its change has to load again.
TEST_F(EquipmentCallsTest, WritesSendOneRecordAndLeaveTheCachesToTheCaller)
{
    auto& r = Ridozudo::instance();
    await(r.loadEquipment());
    await(r.loadServiceCalls());
    const auto equipmentCache = r.equipment.value();
    const auto serviceCallCache = r.serviceCalls.value();
    // Both records are copied out of the caches before they are edited. Editing through the cached
    // pointers would change the very data that the end of the test compares. The demo data must
    // hold a machine with id 2 and at least one service call.
    auto machine = *equipmentCache->value(2);
    machine.set_description("Glassfront snack machine, relamped");
    auto serviceCall = *serviceCallCache->front();
    serviceCall.set_resolution("Cleared the bill path");

    // The upsert line prints the reply's status as debug text, so this status must equal the
    // backend's answer field for field.
    equipment::Status ok;
    ok.set_code(200);
    ok.set_msg("OK");
    struct Case {
        std::string method;
        // The three writes give the same response type, which lets one loop run them. The lambdas
        // capture by reference, so machine and serviceCall must outlive the table.
        std::function<UpsertResponse<NoData>()> call;
        // The success line; timed unless it is a whole line.
        QString line;
        bool timed;
        // Whether the line is logged before the flag goes down.
        bool logBeforeFlag;
    };
    // The rows differ in two ways: the archive line is a whole line without a time, and the
    // service call line is logged after the flag has gone down, while the other two come before
    // it.
    const std::vector<Case> cases = {
        {kUpsert, [&] { return await(r.upsertEquipment(machine)); },
         QStringLiteral("[Network] upsertEquipment (") + proto::debugText(ok) + QStringLiteral(") in "), true, true},
        {kArchive, [&] { return await(r.archiveEquipments({48})); }, QStringLiteral("[Network] equipments archive success"), false, true},
        {kUpdateServiceCalls, [&] { return await(r.upsertServiceCall(serviceCall)); },
         QStringLiteral("[Network] Loaded updating service call in "), true, false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.method);
        // All three records start empty for each case. Otherwise the second case would see true,
        // false, true, false in flags and could find its line in an older log.
        flags.clear();
        logAtFlag.clear();
        logger().resetForTests();
        const auto res = k.call();
        ASSERT_TRUE(res.success) << res.error.value_or(QString()).toStdString();
        EXPECT_TRUE(k.timed ? logHasTimed(k.line) : logHasLine(k.line));
        // Fatal, because the next line calls back() on the snapshots and needs at least one.
        ASSERT_EQ(flags, (std::vector<bool>{true, false}));
        // The last snapshot belongs to the false value. For the archive it already contains the
        // line, so true equals true; for the service call the line is still absent, so false
        // equals false.
        EXPECT_EQ(logAtFlag.back().contains(k.line), k.logBeforeFlag);
    }
    // Requests are looked up by method, so they can be read after the loop whatever order the
    // cases ran in.
    const auto upserted = lastRequest<equipment::UpsertEquipmentRequest>(kUpsert);
    ASSERT_EQ(upserted.equipment_size(), 1);
    EXPECT_EQ(upserted.equipment(0).description(), "Glassfront snack machine, relamped");
    EXPECT_EQ(lastRequest<equipment::ArchiveEquipmentsRequest>(kArchive).ids_size(), 1);
    const auto updated = lastRequest<service_calls::UpdateServiceCallsRequest>(kUpdateServiceCalls);
    ASSERT_EQ(updated.service_calls_size(), 1);
    EXPECT_EQ(updated.service_calls(0).uuid(), serviceCall.uuid());
    EXPECT_EQ(r.equipment.value(), equipmentCache);
    EXPECT_EQ(r.serviceCalls.value(), serviceCallCache);

    // An empty archive still asks the backend.
    server().clearCalls();
    // An empty id list is not short-cut in the client: exactly one request goes out.
    await(r.archiveEquipments({}));
    EXPECT_EQ(callsOf(kArchive).size(), 1u);
}

// Listens to both caches during one load, so the order of publishing can be checked as well as the
// request and the result.
TEST_F(EquipmentCallsTest, ServiceCallsAreOnePageAndTheListComesBeforeTheHistory)
{
    auto& r = Ridozudo::instance();
    QStringList order;
    // Declared after order, so it is destroyed first and no listener outlives the list it appends
    // to.
    rx::SubscriptionBag bag;
    bag += r.serviceCalls.listen([&](const SharedList<service_calls::ServiceCall>&) { order << QStringLiteral("list"); });
    bag += r.serviceCallsHistory.listen([&](const SharedIdMap<service_calls::HistoryRecords>&) { order << QStringLiteral("history"); });
    await(r.loadServiceCalls());
    // Exactly two entries: each cache is published once, and listening by itself delivers nothing
    // here.
    EXPECT_EQ(order, (QStringList{QStringLiteral("list"), QStringLiteral("history")}));

    const auto request = lastRequest<service_calls::ListServiceCallsRequest>(kServiceCalls);
    EXPECT_EQ(request.page_size(), 1000);
    EXPECT_FALSE(request.has_page_token() || request.has_since());
    ASSERT_TRUE(request.has_order_by()) << "newest first, so that a page never leaves out the newest calls";
    EXPECT_EQ(request.order_by(), service_calls::DESC);
    EXPECT_EQ(callsOf(kServiceCalls).size(), 1u) << "never a second page";
    const auto list = r.serviceCalls.value();
    ASSERT_FALSE(list->empty());
    // Here the count follows the time, so the helper gets the text on both sides of it: with 7
    // calls the line ends in "s (7)".
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] Loaded service calls in "), QStringLiteral("s (") + QString::number(list->size()) +
                                                                                      QStringLiteral(")")));
    // The history is keyed by point of sale, as the backend keys it.
    for (const auto& [posId, records] : *r.serviceCallsHistory.value())
        for (const auto& h : records->history_records())
            EXPECT_EQ(h.point_of_sale_id(), posId);
}

// Fills the caches first, then fails each of the six methods in turn. The filled caches matter:
// they show that a failed load keeps the earlier data and does not empty it.
TEST_F(EquipmentCallsTest, FailuresLogAndPushExactlyWhereTheCallsSay)
{
    auto& r = Ridozudo::instance();
    await(r.loadEquipment());
    await(r.loadServiceCalls());
    const auto equipmentCache = r.equipment.value();
    const auto serviceCallCache = r.serviceCalls.value();
    const auto historyCache = r.serviceCallsHistory.value();
    const auto machine = *equipmentCache->value(1);
    const auto serviceCall = *serviceCallCache->front();
    // Builds the function that turns the two forms of an error text into the expected log line.
    // With pushedText true the line takes w, otherwise e: head "A (", tail ") in " and w "X" give
    // "A (X) in ". The inner lambda copies its captures because it outlives the strings passed in.
    auto line = [](const QString& head, bool pushedText, const QString& tail) {
        return [=](const QString& e, const QString& w) -> QString { return head + (pushedText ? w : e) + tail; };
    };
    // The three reads push no error and leave the flag alone; the three writes push a text with
    // their own prefix and move the flag up and down. The two loads return nothing to judge, so
    // their cases give an empty optional.
    checkFailures({
        {kList, [&] { await(r.loadEquipment()); return std::optional<QString>(); }, std::nullopt,
         line(QStringLiteral("[Network] Loaded Equipment ("), false, QStringLiteral(") in ")), true, {}, false},
        {kGet, [&] { return gaveNone(await(r.getEquipment(1))); }, std::nullopt,
         line(QStringLiteral("[Network] Loaded full Equipment ("), false, QStringLiteral(") in ")), true, {}, false},
        {kUpsert, [&] { return failedWith(await(r.upsertEquipment(machine))); }, QStringLiteral("Error updating equipment: "),
         line(QStringLiteral("[Network] upsertEquipment ("), false, QStringLiteral(") in ")), true, {true, false}},
        {kArchive, [&] { return failedWith(await(r.archiveEquipments({1}))); }, QStringLiteral("Error equipments archive: "),
         [](const QString&, const QString&) { return QStringLiteral("[Network] equipments archive failed"); }, false, {true, false}},
        {kServiceCalls, [&] { await(r.loadServiceCalls()); return std::optional<QString>(); }, std::nullopt,
         line(QStringLiteral("[Network] Loaded service calls ("), false, QStringLiteral(" in ")), true, {}, false},
        {kUpdateServiceCalls, [&] { return failedWith(await(r.upsertServiceCall(serviceCall))); },
         QStringLiteral("Error updating service call: "),
         line(QStringLiteral("[Network] Loaded updating service call ("), true, QStringLiteral(") in ")), true, {true, false}},
    });
    // One service call load fills both the list and the history, so both are compared after it has
    // failed.
    EXPECT_EQ(r.equipment.value(), equipmentCache);
    EXPECT_EQ(r.serviceCalls.value(), serviceCallCache);
    EXPECT_EQ(r.serviceCallsHistory.value(), historyCache);
}

// An account with more service calls than one page holds: 1,200 old closed calls beside
// the demo's. Its own suite, so that the other tests keep the demo's calls.
class ServiceCallsPastOnePageTest : public AdminCallsFixture {
protected:
    // This static function hides the base's instead of overriding it, so the base has to be called
    // by name, and first, because the lines below need its server. It runs once for the suite,
    // which keeps the 1,200 inserts from being repeated for each test.
    static void SetUpTestSuite()
    {
        AdminCallsFixture::SetUpTestSuite();
        // Held for the whole fill, since the table belongs to the running backend.
        std::lock_guard lock(server().env().store.mutex());
        auto& table = server().env().store.table("service_calls");
        // 800 days back. The last old call opens 1,199 hours, just under 50 days, after the first,
        // so even that one is about 750 days old.
        const std::int64_t longAgo = QDateTime::currentSecsSinceEpoch() - 800 * 86400;
        // 1,200 is more than the page of 1,000, so at least 200 calls have to be left out.
        for (int i = 0; i < 1200; ++i) {
            auto call = std::make_unique<service_calls::ServiceCall>();
            // The id comes from the table's own counter, so it does not collide with a demo call.
            call->set_id(static_cast<int>(table.allocateId()));
            call->set_uuid(QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString());
            // The test tells old calls from the demo's by this prefix, so the two places must
            // change together.
            call->set_problem("Old fault " + std::to_string(i));
            call->set_priority("Low");
            // Calls open an hour apart and close after half an hour, so no two share an opening
            // time and their order is definite. For i = 2 the call opens at 7,200 seconds past the
            // start and closes at 9,000; the next opens at 10,800.
            call->mutable_opened_at()->set_seconds(longAgo + i * 3600);
            call->mutable_closed_at()->set_seconds(longAgo + i * 3600 + 1800);
            call->set_resolution("Fixed long ago");
            *call->mutable_created_at() = call->opened_at();
            *call->mutable_updated_at() = call->closed_at();
            // Ownership moves to the table; call is empty afterwards.
            table.put(std::move(call));
        }
        // The old calls are where every test of the suite starts from.
        server().env().store.mark();
    }
};

// Saves a new call on top of the crowded store and follows it into the one page that is loaded. An
// order of oldest first would fill that page with old calls and lose the new one.
TEST_F(ServiceCallsPastOnePageTest, ACallOpenedNowIsListedFirst)
{
    auto& r = Ridozudo::instance();
    service_calls::ServiceCall fresh;
    // The uuid is made here so that the call can be found again in the list. No opening time is
    // sent with it.
    fresh.set_uuid(QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString());
    fresh.set_problem("Opened just now");
    fresh.set_priority("High");
    const auto saved = await(r.upsertServiceCall(fresh));
    ASSERT_TRUE(saved.success) << saved.error.value_or(QString()).toStdString();

    await(r.loadServiceCalls());
    const auto list = r.serviceCalls.value();
    ASSERT_TRUE(list);
    // The store holds more than 1,200 calls, so exactly 1,000 means that the page size made the
    // cut.
    ASSERT_EQ(list->size(), 1000u) << "one page";
    const auto at = std::find_if(list->begin(), list->end(), [&](const auto& c) { return c->uuid() == fresh.uuid(); });
    // Fatal, because at is dereferenced below.
    ASSERT_NE(at, list->end()) << "the call opened now is listed";
    // Calls opened in the same second or later may stand before the new one, so the test does not
    // depend on how ties are sorted.
    for (auto c = list->begin(); c != at; ++c)
        EXPECT_GE((*c)->opened_at().seconds(), (*at)->opened_at().seconds()) << "only a newer call comes before it";
    // Starts at 1 because each step compares a call with the one before it. Equal times pass.
    for (std::size_t i = 1; i < list->size(); ++i)
        ASSERT_GE((*list)[i - 1]->opened_at().seconds(), (*list)[i]->opened_at().seconds()) << "newest first, at " << i;
    // The demo's calls are all still listed: only old ones fall off the page.
    int demoCalls = 0;
    // rfind() with position 0 looks at the start of the text alone, so a result other than 0 means
    // the prefix is missing. What is neither old nor the new call is counted as the demo's.
    for (const auto& c : *list)
        demoCalls += c->problem().rfind("Old fault ", 0) != 0 && c->uuid() != fresh.uuid();
    EXPECT_GT(demoCalls, 0);
    // The list runs from newest to oldest, so an old call in last place shows that the page was
    // cut among the old ones.
    EXPECT_EQ(list->back()->problem().rfind("Old fault ", 0), 0u);
}

} // namespace OLP_TEST_FILE
