// The visit calls against the stand-in backend: what each read and write sends, the refresh
// signal, the upload flag, the log lines and the failure paths.
#include <functional>

#include "core/Uuid.h"
#include "integration/support/FieldCallsSupport.h"
#include "models/UIPos.h"
#include "models/UIRoute.h"
#include "models/UIVisit.h"
#include "proto/ProtoText.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {

const std::string kGetVisit = "/visits.VisitsService/GetVisit";
const std::string kGetVisits = "/visits.VisitsService/GetVisits";
const std::string kListVisits = "/visits.VisitsService/ListVisits";
const std::string kBySku = "/visits.VisitsService/VisitsBySkuLocation";
const std::string kPushVisit = "/visits.VisitsService/PushVisit";
const std::string kUpdateVisit = "/visits.VisitsService/UpdateVisit";
const std::string kUpdateItems = "/visits.VisitsService/UpdateVisitItems";
const std::string kUpdateDelivery = "/visits.VisitsService/UpdateDeliveryVisit";
const std::string kVoidVisit = "/visits.VisitsService/VoidVisit";
const std::string kCompleteVisit = "/visits.VisitsService/CompleteVisit";
const std::string kSendInvoice = "/visits.VisitsService/SendInvoice";
const std::string kCreateDelivery = "/visits.VisitsService/CreateDelivery";
const std::string kOverrides = "/routes.RoutesService/OneDayOverrides";

// Answers carry a uuid as raw bytes, while requests and log lines use its text form, so this
// converts before comparing. The parsed result is dereferenced unchecked: the message must carry a
// well-formed uuid.
QString uuidOf(const visits::UUID& uuid)
{
    return uuidText(*uuidFromBytes(QByteArray::fromStdString(uuid.value())));
}

// Each call makes a new uuid, so two pushes in one test are two different visits. The uuid is set
// as text here, unlike the bytes that uuidOf reads from an answer.
visits::PushVisit newServiceVisit()
{
    visits::PushVisit v;
    v.set_uuid(newUuidV4Text().toStdString());
    v.set_sku_location_id(8);
    v.set_type_of_work("service");
    v.mutable_timestamp()->set_seconds(QDateTime::currentSecsSinceEpoch());
    auto* item = v.add_visit_items();
    item->set_sku_id(1);
    item->set_position("A1");
    item->set_current(5);
    item->set_add(3);
    return v;
}

} // namespace

// The base fixture records flag values and error texts in separate lists, which cannot show how a
// refresh falls between two flag changes. This class adds one list that holds both kinds of event.
class VisitCallsTest : public FieldCallsFixture {
protected:
    // Uses EXPECT because ASSERT cannot be used in a function that returns a value. On failure the
    // caller gets an empty visit and runs on, so check items_size() before taking items(0).
    visits::Visit visit(int id)
    {
        auto v = await(Ridozudo::instance().loadFullVisitById(id));
        EXPECT_TRUE(v.has_value()) << "visit " << id;
        return v.value_or(visits::Visit());
    }

    // Records the refresh signals sent from now on, in order with the upload flag.
    void recordOrder()
    {
        auto& refresh = Ridozudo::instance().visitsRefresh;
        // If the refresh stream already holds a value, that one is skipped, so a refresh from
        // before this call is not recorded as a new one.
        order_ += refresh.skip(refresh.hasValue() ? 1 : 0).listen([this](bool) { events << "refresh"; });
        // The push test compares the whole list without clearing it after subscribing, so
        // subscribing itself must add no entry here.
        order_ += Ridozudo::instance().isUploading().listen([this](bool up) { events << (up ? "up" : "down"); });
    }

    // Holds "up", "down" and "refresh" in order of arrival. Tests that run several writes clear it
    // before each one.
    QStringList events;
    // Declared after events, so it is destroyed first, while the list that its listeners append to
    // still exists.
    rx::SubscriptionBag order_;
};

TEST_F(VisitCallsTest, ReadsAskForWhatTheyAreGivenAndLogTheirLines)
{
    auto& r = Ridozudo::instance();
    const auto first = await(r.loadFullVisitById(1));
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->id(), 1);
    const auto byId = lastRequest<visits::GetVisitRequest>(kGetVisit);
    EXPECT_EQ(byId.id(), 1);
    // A request names the visit by id or by uuid, never both. The uuid read below checks the same
    // rule from the other side.
    EXPECT_FALSE(byId.has_uuid());
    // The status is part of the expected log line, so it is taken from the answer instead of being
    // fixed in the test.
    const QString status = QString::fromStdString(first->status());
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] Loaded full visit (") + status + QStringLiteral(" in "), QStringLiteral("s)")));

    const QString uuid = uuidOf(first->uuid());
    const auto byUuid = await(r.loadFullVisitByUUid(uuid));
    ASSERT_TRUE(byUuid.has_value());
    EXPECT_EQ(byUuid->id(), 1);
    const auto uuidRequest = lastRequest<visits::GetVisitRequest>(kGetVisit);
    EXPECT_EQ(QString::fromStdString(uuidRequest.uuid()), uuid);
    EXPECT_FALSE(uuidRequest.has_id());
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] Loaded full visit by uuid [") + uuid + QStringLiteral("] ([") + status +
                            QStringLiteral("] in ")));

    const auto many = await(r.loadFullVisitsById({1, 2}));
    ASSERT_TRUE(many.has_value());
    // The optional tells failure from success and wraps a pointer to the list, hence the two steps
    // to reach size().
    EXPECT_EQ((*many)->size(), 2u);
    auto manyRequest = lastRequest<visits::GetVisitsRequest>(kGetVisits);
    EXPECT_EQ(std::vector<int>(manyRequest.ids().begin(), manyRequest.ids().end()), (std::vector<int>{1, 2}));
    EXPECT_EQ(manyRequest.uuid_size(), 0);
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] Loaded full visits in "), QStringLiteral("s)")));

    const auto manyByUuid = await(r.loadFullVisitsByUuid({uuid}));
    ASSERT_TRUE(manyByUuid.has_value());
    // ASSERT, because front() on an empty list is undefined behaviour.
    ASSERT_EQ((*manyByUuid)->size(), 1u);
    EXPECT_EQ((*manyByUuid)->front()->id(), 1);
    manyRequest = lastRequest<visits::GetVisitsRequest>(kGetVisits);
    ASSERT_EQ(manyRequest.uuid_size(), 1);
    EXPECT_EQ(QString::fromStdString(manyRequest.uuid(0)), uuid);
    EXPECT_EQ(manyRequest.ids_size(), 0);
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] loadFullVisitsByUuid in "), QStringLiteral("s)")));

    // loadVisitsByIds sends the ids and nothing else.
    const auto listed = await(r.loadVisitsByIds({2, 1}));
    EXPECT_EQ(listed->size(), 2u);
    const auto listRequest = lastRequest<visits::ListVisitsRequest>(kListVisits);
    // The ids are given in descending order, so this would also fail if the call sorted them: {2,
    // 1} must arrive as {2, 1}.
    EXPECT_EQ(std::vector<int>(listRequest.ids().begin(), listRequest.ids().end()), (std::vector<int>{2, 1}));
    EXPECT_FALSE(listRequest.has_since());
    EXPECT_FALSE(listRequest.has_till());
    EXPECT_FALSE(listRequest.has_page_size());
    EXPECT_FALSE(listRequest.has_route_id());
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] loadVisitsByIds in ")));

    // flags collects every change of the upload flag seen by the fixture, so an empty list means
    // that none of the reads above raised it, even briefly.
    EXPECT_TRUE(flags.empty()) << "reads leave the upload flag alone";
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(VisitCallsTest, AFailedReadGivesNothingAndLogsTheErrorText)
{
    auto& r = Ridozudo::instance();
    // Fetched before any failure is set up, because visit() itself needs a working GetVisit.
    const QString uuid = uuidOf(visit(1).uuid());
    // Built from the same status code and message that failMethod gets below, so the expected text
    // follows the backend's error exactly.
    const QString e = errorText(grpc::StatusCode::UNAVAILABLE, QStringLiteral("visits are down"));
    struct Case {
        std::string method;
        // Returns true when the call gave its own form of "nothing": no value for most reads, an
        // empty list for loadVisitsByIds.
        std::function<bool()> givesNothing;
        QString logPrefix;
    };
    // The log prefixes are built here at once, but the lambdas run only in the loop, after the
    // failure for their method is in place. They capture by reference, so r and uuid must outlive
    // the table.
    const std::vector<Case> cases = {
        {kGetVisit, [&] { return !await(r.loadFullVisitById(1)).has_value(); },
         QStringLiteral("[Network] Loaded full visit (") + e + QStringLiteral(") in ")},
        {kGetVisit, [&] { return !await(r.loadFullVisitByUUid(uuid)).has_value(); },
         QStringLiteral("[Network] Loaded full visit by uuid [") + uuid + QStringLiteral("] (") + e + QStringLiteral(" in ")},
        {kGetVisits, [&] { return !await(r.loadFullVisitsById({1})).has_value(); },
         QStringLiteral("[Network] Loaded full visit (") + e + QStringLiteral(") in ")},
        {kGetVisits, [&] { return !await(r.loadFullVisitsByUuid({uuid})).has_value(); },
         QStringLiteral("[Network] loadFullVisitsByUuid (") + e + QStringLiteral(") in ")},
        // An empty list, not none.
        {kListVisits, [&] { return await(r.loadVisitsByIds({1}))->empty(); },
         QStringLiteral("[Network] loadVisitsByIds error in  (") + e + QStringLiteral(" in ")},
        {kBySku, [&] { return !await(r.getVisitsBySkuId(8, QDateTime::currentSecsSinceEpoch())).has_value(); },
         QStringLiteral("[Network] Loaded while Loaded visits by sku loc id (Error while Loaded visits by sku loc id: ") + e +
             QStringLiteral(") in ")},
    };
    for (const auto& c : cases) {
        // Lifts the failure left by the previous case, so that only the method under test fails.
        server().clearControls();
        server().failMethod(c.method, grpc::StatusCode::UNAVAILABLE, "visits are down");
        // The log must start empty for each case: the reads by one id and by several ids expect
        // the same prefix, so a leftover line from the first would let the third case pass without
        // logging anything.
        logger().resetForTests();
        EXPECT_TRUE(c.givesNothing()) << c.logPrefix.toStdString();
        EXPECT_TRUE(logHasTimed(c.logPrefix)) << c.logPrefix.toStdString() << "\n" << logger().getLog().toStdString();
    }
    // A failed read shows up only in its result and in the log. Unlike a failed write, it pushes
    // no error text and leaves the upload flag untouched.
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_TRUE(flags.empty());
}

TEST_F(VisitCallsTest, VisitsOnDatesSpanLocalMidnightsAndASingleDayIs24Hours)
{
    auto local = [](int y, int m, int d, int h = 0) { return QDateTime(QDate(y, m, d), QTime(h, 0), Qt::LocalTime); };
    struct Case {
        std::vector<std::optional<QDateTime>> dates;
        // The expected bounds: since is local midnight of the first date, and till is the midnight
        // after the last one, except for a single date, where it is since plus 24 hours.
        QDateTime since, till;
    };
    // The time of day is dropped and empty entries are skipped. In the second case 10 May 08:00,
    // nothing and 12 May 23:00 give 10 May 00:00 to 13 May 00:00, which also covers 11 May
    // although it was not given.
    const std::vector<Case> cases = {
        {{local(2026, 5, 10, 15)}, local(2026, 5, 10), local(2026, 5, 11)},
        {{local(2026, 5, 10, 8), std::nullopt, local(2026, 5, 12, 23)}, local(2026, 5, 10), local(2026, 5, 13)},
        // The clocks go forward on 8 March: one date still means 24 hours, not a calendar day.
        {{local(2026, 3, 8, 12)}, local(2026, 3, 8), local(2026, 3, 8).addSecs(24 * 3600)},
    };
    for (const auto& c : cases) {
        logger().resetForTests();
        const auto visits = await(Ridozudo::instance().loadVisitsOnDate(c.dates));
        EXPECT_NE(visits, nullptr);
        const auto request = lastRequest<visits::ListVisitsRequest>(kListVisits);
        // Both bounds travel as epoch seconds, so the local midnights are converted before
        // comparing.
        EXPECT_EQ(request.since(), c.since.toSecsSinceEpoch()) << c.since.toString().toStdString();
        EXPECT_EQ(request.till(), c.till.toSecsSinceEpoch()) << c.till.toString().toStdString();
        EXPECT_EQ(request.page_size(), 50000);
        EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] Visits download took ")));
    }
    // From midnight on 8 March, 24 hours lead to 01:00 on 9 March because that day has only 23.
    // This holds only if the local time zone changes its clocks on that date, so the test depends
    // on the zone it runs in.
    EXPECT_EQ(local(2026, 3, 8).addSecs(24 * 3600), local(2026, 3, 9, 1)); // the case above is not a calendar day

    // Without a date nothing is asked and the error is logged.
    for (const auto& none : {std::vector<std::optional<QDateTime>>{}, std::vector<std::optional<QDateTime>>{std::nullopt}}) {
        // The loop above has already made ListVisits calls. Without clearing them, the check that
        // nothing was asked would fail.
        server().clearCalls();
        logger().resetForTests();
        const auto visits = await(Ridozudo::instance().loadVisitsOnDate(none));
        // No date gives an empty list, not a null pointer. ASSERT stops the test before the
        // pointer is dereferenced.
        ASSERT_NE(visits, nullptr);
        EXPECT_TRUE(visits->empty());
        EXPECT_TRUE(callsOf(kListVisits).empty());
        EXPECT_TRUE(logHas(QStringLiteral("[Network] Visits download error: ")));
    }
}

TEST_F(VisitCallsTest, VisitsBySkuLocationAskForAHundredDaysEitherSide)
{
    // Read once and reused, so the bounds below can be compared exactly even if the clock ticks
    // over during the call.
    const qint64 t = QDateTime::currentSecsSinceEpoch();
    const auto visits = await(Ridozudo::instance().getVisitsBySkuId(8, t));
    ASSERT_TRUE(visits.has_value());
    // Without this check the loop below would pass on an empty answer without testing a single
    // visit.
    EXPECT_FALSE((*visits)->empty());
    for (const auto& v : **visits)
        EXPECT_EQ(v->sku_location_id(), 8);
    const auto request = lastRequest<visits::VisitsBySkuLocationRequest>(kBySku);
    EXPECT_EQ(std::vector<int>(request.sku_ids().begin(), request.sku_ids().end()), std::vector<int>{8});
    // 100 days of 86,400 seconds are 8,640,000 seconds. The window is counted in seconds around t,
    // with no rounding to midnights.
    EXPECT_EQ(request.timestamp_from().seconds(), t - 8640000);
    EXPECT_EQ(request.timestamp_to().seconds(), t + 8640000);
}

TEST_F(VisitCallsTest, PushVisitAnswersWithTheFirstVisitAndRefreshesBeforeTheFlagDrops)
{
    // Must come before the push, or the first "up" would be missed.
    recordOrder();
    const auto pushed = newServiceVisit();
    const auto result = await(Ridozudo::instance().pushVisit(pushed));
    ASSERT_TRUE(result.success);
    ASSERT_TRUE(result.data.has_value());
    // Compares the answer's bytes, turned into text, with the text that was sent. A match shows
    // that the visit returned is the one pushed.
    EXPECT_EQ(uuidOf(result.data->uuid()), QString::fromStdString(pushed.uuid()));
    EXPECT_GT(result.data->id(), 0);
    EXPECT_FALSE(result.error.has_value());
    auto request = lastRequest<visits::PushVisitRequest>(kPushVisit);
    EXPECT_FALSE(request.has_route_id());
    ASSERT_EQ(request.visits_size(), 1);
    EXPECT_EQ(request.visits(0).uuid(), pushed.uuid());
    // The refresh arrives while the flag is still up, so whoever waits for the flag to drop has
    // already been told to reload.
    EXPECT_EQ(events, (QStringList{"up", "refresh", "down"}));
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] Loaded while pushing visit (") + okStatusOf<visits::Status>() + QStringLiteral(") in ")));

    // With a route the request carries it.
    const auto onRoute = await(Ridozudo::instance().pushVisit(newServiceVisit(), 2));
    ASSERT_TRUE(onRoute.success);
    request = lastRequest<visits::PushVisitRequest>(kPushVisit);
    // Presence is checked apart from the value, because an unset route_id would read as 0 instead
    // of failing.
    ASSERT_TRUE(request.has_route_id());
    EXPECT_EQ(request.route_id(), 2);
    EXPECT_EQ(onRoute.data->route_id(), 2);
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(VisitCallsTest, EveryWriteLowersTheFlagAndOnlyTheListingWritesRefresh)
{
    auto& r = Ridozudo::instance();
    const auto first = visit(1);
    const auto delivery = visit(6);
    // visit() returns an empty visit when its read fails, and the cases below take items(0) of
    // both visits, so the test must stop here if either has no items.
    ASSERT_GT(first.items_size(), 0);
    ASSERT_GT(delivery.items_size(), 0);

    struct Case {
        std::string method;
        std::function<bool()> run; // true on success
        // Whether a refresh is expected between the flag going up and down. The updates of visits,
        // items and deliveries send one; voiding, completing and resending an invoice do not.
        bool refresh;
        QString okLog;
        // Runs after run(), since it looks at the last request recorded for the method.
        std::function<void()> checkRequest;
    };
    // The cases run in order against one backend. The delivery update, the void and the completion
    // use visits 6, 8 and 4, so no case works on a visit that another has voided or completed.
    const std::vector<Case> cases = {
        {kUpdateVisit,
         [&] {
             visits::UpdateVisit change;
             change.set_uuid(uuidOf(first.uuid()).toStdString());
             // In the request, change is a wrapper message, so leaving it out differs from sending
             // 0. The answer holds it as a plain number.
             change.mutable_change()->set_value(125);
             const auto result = await(r.updateVisit(change));
             // The backend's updated visit.
             return result.success && result.data && result.data->id() == 1 && result.data->change() == 125;
         },
         true, QStringLiteral("[Network] Loaded while updating updateVisit in "),
         [&] { EXPECT_EQ(lastRequest<visits::UpdateVisitRequest>(kUpdateVisit).visit().change().value(), 125); }},
        {kUpdateItems,
         [&] {
             visits::UpdateVisitItemsRequest request;
             request.set_visit_id(1);
             auto* item = request.add_visit_items();
             item->set_uuid(uuidOf(first.items(0).uuid()).toStdString());
             item->set_spoiled(1);
             // This write answers with success alone, so data must stay empty. The delivery update
             // below follows the same rule.
             const auto result = await(r.updateVisitItems(request));
             return result.success && !result.data;
         },
         true, QStringLiteral("[Network] Loaded while updating visit in "),
         [&] { EXPECT_EQ(lastRequest<visits::UpdateVisitItemsRequest>(kUpdateItems).visit_id(), 1); }},
        {kUpdateDelivery,
         [&] {
             visits::UpdateDeliveryVisitRequest request;
             request.set_visit_id(6);
             auto* item = request.add_visit_items();
             // Takes the sku from a line the delivery already has, so the test does not depend on
             // which products the backend lists for it.
             item->set_sku_id(delivery.items(0).sku_id());
             item->set_add_actual(2);
             item->set_price(150);
             const auto result = await(r.updateDeliveryVisit(request));
             return result.success && !result.data;
         },
         true, QStringLiteral("[Network] Loaded while updating delivery visit in "),
         [&] { EXPECT_EQ(lastRequest<visits::UpdateDeliveryVisitRequest>(kUpdateDelivery).visit_id(), 6); }},
        {kVoidVisit, [&] { return await(r.voidVisit(8, QStringLiteral("wrong machine"))).success; }, false,
         QStringLiteral("[Network] voidVisit in "),
         [&] {
             const auto request = lastRequest<visits::VoidVisitRequest>(kVoidVisit);
             EXPECT_EQ(request.visit_id(), 8);
             EXPECT_EQ(request.note(), "wrong machine");
             EXPECT_FALSE(request.has_discard());
         }},
        {kCompleteVisit, [&] { return await(r.completeVisit(4)).success; }, false, QStringLiteral("[Network] completeVisit in "),
         [&] { EXPECT_EQ(lastRequest<visits::CompleteVisitRequest>(kCompleteVisit).visit_id(), 4); }},
        {kSendInvoice, [&] { return await(r.resendInvoice(1)).success; }, false, QStringLiteral("[Network] resendInvoice in "),
         [&] {
             const auto request = lastRequest<visits::SendInvoiceRequest>(kSendInvoice);
             EXPECT_EQ(request.invoice_id(), 1);
             EXPECT_FALSE(request.has_email());
             EXPECT_FALSE(request.has_gen_tmpl_only());
         }},
    };
    // Subscribed only after the setup reads; events is then cleared per case, so each list holds
    // the signals of one write.
    recordOrder();
    for (const auto& c : cases) {
        events.clear();
        logger().resetForTests();
        EXPECT_TRUE(c.run()) << c.method;
        c.checkRequest();
        const QStringList expected = c.refresh ? QStringList{"up", "refresh", "down"} : QStringList{"up", "down"};
        EXPECT_EQ(events, expected) << c.method;
        EXPECT_TRUE(logHasTimed(c.okLog)) << c.method << "\n" << logger().getLog().toStdString();
    }
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(VisitCallsTest, AFailedWritePushesItsTextAndAnswersWithTheErrorText)
{
    auto& r = Ridozudo::instance();
    // Only the date and the point of sale are filled in. The backend is told to refuse the call,
    // so the plan needs no route or items.
    PlannedDelivery planned;
    planned.date = now();
    planned.pos = std::make_shared<UIPos>();
    planned.pos->id = 1;

    struct Case {
        std::string method;
        std::function<UpsertResponse<NoData>()> run;
        QString failurePrefix;
        QString logLabel;
        // True if the log line is already written when the error text is pushed. Only voidVisit
        // logs first; the other writes push first.
        bool pushedAfterLog = false;
    };
    // The writes return different response types. This keeps success and error and drops the data,
    // so one table can hold them all.
    auto noData = [](const auto& response) { return UpsertResponse<NoData>{response.success, std::nullopt, response.error}; };
    const std::vector<Case> cases = {
        {kPushVisit, [&] { return noData(await(r.pushVisit(newServiceVisit()))); }, QStringLiteral("Error while pushing visit: "),
         QStringLiteral("[Network] Loaded while pushing visit")},
        {kUpdateVisit, [&] { return noData(await(r.updateVisit(visits::UpdateVisit()))); }, QStringLiteral("Error while updateVisit: "),
         QStringLiteral("[Network] Loaded while updateVisit")},
        {kUpdateItems, [&] { return noData(await(r.updateVisitItems(visits::UpdateVisitItemsRequest()))); },
         QStringLiteral("Error while updating visit: "), QStringLiteral("[Network] Loaded while updating visit")},
        {kUpdateDelivery, [&] { return noData(await(r.updateDeliveryVisit(visits::UpdateDeliveryVisitRequest()))); },
         QStringLiteral("Error while updating delivery visit: "), QStringLiteral("[Network] Loaded while updating delivery visit")},
        {kVoidVisit, [&] { return await(r.voidVisit(1, QString())); }, QStringLiteral("voidVisit "), QStringLiteral("[Network] voidVisit"),
         true},
        {kCompleteVisit, [&] { return await(r.completeVisit(1)); }, QStringLiteral("Error completeVisit "),
         QStringLiteral("[Network] completeVisit")},
        {kSendInvoice, [&] { return await(r.resendInvoice(1)); }, QStringLiteral("Error resendInvoice "),
         QStringLiteral("[Network] resendInvoice")},
        {kCreateDelivery, [&] { return await(r.planDelivery(planned)); }, QStringLiteral("Error planDelivery: "),
         QStringLiteral("[Network] planDelivery")},
    };
    const QString e = errorText(grpc::StatusCode::FAILED_PRECONDITION, QStringLiteral("visit is locked"));
    for (const auto& c : cases) {
        server().clearControls();
        server().failMethod(c.method, grpc::StatusCode::FAILED_PRECONDITION, "visit is locked");
        // These lists belong to the fixture and keep growing, while the checks below compare them
        // whole, so each case has to start with them empty.
        flags.clear();
        errors.clear();
        logAtPush.clear();
        logger().resetForTests();
        const auto result = c.run();
        // The error text goes out in two forms. For completeVisit the pushed text is "Error
        // completeVisit " followed by e, while the result returned to the caller holds e alone,
        // without the prefix.
        const QString failure = c.failurePrefix + e;
        EXPECT_FALSE(result.success) << c.method;
        EXPECT_EQ(result.error, e) << c.method;
        EXPECT_EQ(errors, QStringList{failure}) << c.method;
        // A refused write must lower the flag again, exactly once, or the app would seem to be
        // uploading for good.
        EXPECT_EQ(flags, (std::vector<bool>{true, false})) << c.method;
        const QString logPrefix = c.logLabel + QStringLiteral(" (") + failure + QStringLiteral(") in ");
        EXPECT_TRUE(logHasTimed(logPrefix)) << c.method << "\n" << logger().getLog().toStdString();
        // Exactly one push is expected. ASSERT protects the front() call on the next line.
        ASSERT_EQ(logAtPush.size(), 1);
        EXPECT_EQ(logAtPush.front().contains(logPrefix), c.pushedAfterLog) << c.method;
    }
    // A failed delivery plan reloads no overrides.
    EXPECT_TRUE(callsOf(kOverrides).empty());
}

TEST_F(VisitCallsTest, PlanDeliverySendsThePlanThenReloadsTheOverridesAroundTheDay)
{
    PlannedDelivery planned;
    // A time other than midnight lets the checks below tell the two uses apart: the order date
    // drops the 10:30, the overrides window keeps it.
    planned.date = QDateTime(today().addDays(2), QTime(10, 30), Qt::LocalTime);
    planned.route = std::make_shared<UIRoute>();
    planned.route->id = 1;
    planned.pos = std::make_shared<UIPos>();
    planned.pos->id = 6;
    planned.note = QStringLiteral("Leave at the back door");
    // The planned quantity is the line's addActual; its add is only a discarded order's fallback.
    for (auto [sku, add, quantity, price, position] :
         {std::tuple{1, 9, 3, 170, "A1"}, std::tuple{27, 8, 2, 165, "A2"}}) {
        UIVisitItem item;
        item.skuId = sku;
        // Set to differ from addActual on purpose. For sku 1, add is 9 and addActual is 3, so a
        // pinned amount of 9 in the request would show that the wrong field was sent.
        item.add = add;
        item.addActual = quantity;
        item.price = price;
        item.position = QString::fromLatin1(position);
        planned.items.push_back(item);
    }
    const auto result = await(Ridozudo::instance().planDelivery(planned));
    ASSERT_TRUE(result.success) << result.error.value_or(QString()).toStdString();

    const auto request = lastRequest<visits::CreateDeliveryRequest>(kCreateDelivery);
    EXPECT_FALSE(request.complete_visit());
    // The false is sent explicitly. Checking the value alone could not tell it from a field that
    // was never set.
    EXPECT_TRUE(request.has_complete_visit());
    EXPECT_EQ(request.route_id(), 1);
    EXPECT_EQ(request.point_of_sale_id(), 6);
    EXPECT_EQ(QString::fromStdString(request.order_date()), planned.date.date().toString(Qt::ISODate));
    EXPECT_EQ(request.note(), "Leave at the back door");
    EXPECT_FALSE(request.has_order_date_deprecated());
    ASSERT_EQ(request.items_size(), 2);
    EXPECT_EQ(request.items(0).pinned_amount(), 3);
    EXPECT_EQ(request.items(1).sku_id(), 27);
    EXPECT_EQ(request.items(1).pinned_amount(), 2);
    EXPECT_EQ(request.items(1).price().value(), 165);
    EXPECT_EQ(request.items(1).position(), "A2");

    // Then the overrides of the planned day and the next, widened by 90 days each way; the
    // write's flag goes down last.
    ASSERT_FALSE(callsOf(kOverrides).empty());
    // Call ids grow in the order the backend receives the calls, so a larger id means that the
    // overrides were asked for after the delivery was created.
    EXPECT_GT(callsOf(kOverrides).back().id, callsOf(kCreateDelivery).back().id);
    const auto overrides = lastRequest<routes::OneDayOverridesRequest>(kOverrides);
    EXPECT_EQ(overrides.from().seconds(), planned.date.addDays(-90).toSecsSinceEpoch());
    // 91 is the next day plus 90. For a plan on the 10th, the window ends 90 days after the 11th,
    // still at 10:30 local time.
    EXPECT_EQ(overrides.to().seconds(), planned.date.addDays(91).toSecsSinceEpoch());
    // The reload raises and lowers the flag inside the write's own span, so two rises come before
    // two falls. Each change is recorded, even when the value repeats.
    EXPECT_EQ(flags, (std::vector<bool>{true, true, false, false}));
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] planDelivery done in ")));
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(VisitCallsTest, AWriteWhoseAnswerIsDroppedAtSignOutStillLowersTheFlag)
{
    // Keeps the answer back, so that the sign-out happens while the write is still in flight.
    server().holdMethod(kCompleteVisit, true);
    auto pending = Ridozudo::instance().completeVisit(4);
    // Waits until the request has reached the backend. Signing out earlier could end the session
    // before there was a call to drop.
    ASSERT_TRUE(waitForHeld(1, kCompleteVisit));
    EXPECT_EQ(flags, std::vector<bool>{true});
    // Must come before releaseAll(), or the answer could still arrive within the live session and
    // the test would prove nothing.
    Ridozudo::instance().signOut();
    server().releaseAll();
    // The flag drops asynchronously after the release, so the test polls for up to 5 seconds
    // instead of checking at once.
    EXPECT_TRUE(waitUntil([&] { return flags.size() == 2; }, 5000));
    EXPECT_EQ(flags, (std::vector<bool>{true, false}));
    // Checked without await, as no answer is going to come. The flag has already dropped by now,
    // so the call has ended and this is not just a look taken too early.
    EXPECT_FALSE(pending.isReady()); // the answer of the ended session is not delivered
}

} // namespace OLP_TEST_FILE
