/*
 * Checks how service calls and equipment are merged into one maintenance list, and how the blocs
 * around them filter, edit and save. Input reaches a bloc through subjects or direct calls; what
 * it sends out lands in lambdas that record it and answer at once, so a result can be checked on
 * the next line. Those lambdas point into the fixture or the test's local variables, which
 * therefore must be declared before the bloc. A save typically goes through validation, then the
 * upsert, then a reload, and the tests switch the upsert to failure to see what is kept or put
 * back.
 */
#include <gtest/gtest.h>

#include "blocs/maintenance/EquipmentBloc.h"
#include "blocs/maintenance/MaintenanceBloc.h"
#include "blocs/maintenance/ServiceCallDetailsBloc.h"
#include "blocs/maintenance/ServiceCallsBloc.h"
#include "models/UIPos.h"
#include "support/MoneyRoomFixtures.h"
#include "support/TestPlatform.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

UIEquipmentPtr piece(int id, bool active = true)
{
    auto p = std::make_shared<UIEquipment>();
    p->id = id;
    p->active = active;
    return p;
}

// The opening time decides which call of a piece is the newest and where it stands in the list.
// Without an equipment id the call's equipment stays unset, which is different from naming a piece
// that isn't in the list.
UIServiceCallPtr call(int id, qint64 openedSecs, std::optional<int> equipmentId)
{
    auto c = std::make_shared<UIServiceCall>();
    c->id = id;
    c->openedAt = QDateTime::fromSecsSinceEpoch(openedSecs);
    if (equipmentId) {
        locations::Equipment e;
        e.set_id(*equipmentId);
        c->equipment = e;
    }
    return c;
}

// Turns each entry into one number so that order and kind are compared together: a call gives its
// id, a piece without a call gives its id negated. An entry must therefore hold at least one of
// the two.
std::vector<int> callIds(const UIMaintenanceList& list)
{
    std::vector<int> out;
    for (const auto& e : list)
        out.push_back(e->serviceCall ? *e->serviceCall->id : -*e->equipment->id);
    return out;
}

} // namespace

TEST(MaintenanceMergeTest, NewestCallPerPieceThenActiveEquipmentUnderAllOnly)
{
    const UIEquipmentList equipment{piece(1), piece(2), piece(3, false), piece(4)};
    // Piece 1 has three calls, opened at 100, 300 and 200, so 11 stands for it and 10 and 12 drop
    // out. Sorted by opening time, newest first, that gives 11 (300), 15 (250), 13 (150) and 14
    // (50). Call 15 names piece 99, which isn't in the equipment list.
    const std::vector<UIServiceCallPtr> calls{call(10, 100, 1), call(11, 300, 1), call(12, 200, 1), call(13, 150, std::nullopt),
                                              call(14, 50, 3), call(15, 250, 99)};
    struct Case {
        ServiceCallFilterCategory category;
        std::vector<int> expected; // call ids, or minus the equipment id
    };
    const std::vector<Case> cases{
        // One entry per piece (its newest call), calls without equipment each, then the
        // active pieces without a call (2 and 4; 3 is inactive).
        {ServiceCallFilterCategory::ALL, {11, 15, 13, 14, -2, -4}},
        {ServiceCallFilterCategory::CLOSED, {11, 15, 13, 14}},
        {ServiceCallFilterCategory::MY, {11, 15, 13, 14}},
    };
    // The merge doesn't pick calls by category: CLOSED and MY get the same four as ALL. The
    // category only decides whether pieces without a call are added at the end, so the calls have
    // to be filtered before they are passed in.
    for (const auto& c : cases) {
        const auto list = maintenance::mergeMaintenance(equipment, calls, c.category);
        EXPECT_EQ(callIds(list), c.expected) << toString(c.category).toStdString();
    }
    const auto list = maintenance::mergeMaintenance(equipment, calls, ServiceCallFilterCategory::ALL);
    // Compares pointers: the entry holds the object from the equipment list, not the partial
    // equipment that came with the call.
    EXPECT_EQ(list[0]->equipment, equipment[0]);
    EXPECT_EQ(list[1]->equipment, nullptr) << "equipment missing from the list stays empty";
    EXPECT_EQ(list[3]->equipment, equipment[2]) << "a call of inactive equipment still gets it";
    EXPECT_EQ(list[4]->type, UIMaintenanceType::EQUIPMENT);

    // With no calls, ALL lists each active piece and leaves out the inactive 3. Any category other
    // than ALL has nothing to add, as HIGH shows below.
    EXPECT_EQ(callIds(maintenance::mergeMaintenance(equipment, {}, ServiceCallFilterCategory::ALL)), (std::vector<int>{-1, -2, -4}));
    EXPECT_TRUE(maintenance::mergeMaintenance(equipment, {}, ServiceCallFilterCategory::HIGH).empty());
}

TEST(MaintenanceMergeTest, TheBlocWaitsForAllThreeInputs)
{
    MaintenanceBloc bloc;
    bloc.inUiEquipment({piece(1)});
    // An empty list of calls is a value too. What the bloc still lacks at this point is the
    // category, and it publishes nothing until that arrives.
    bloc.inServiceCalls({});
    EXPECT_FALSE(bloc.outUIMaintenance().hasValue());
    bloc.inFilterCategory(ServiceCallFilterCategory::ALL);
    ASSERT_TRUE(bloc.outUIMaintenance().hasValue());
    EXPECT_EQ(bloc.outUIMaintenance().value().size(), 1u);
}

// ---- service calls -------------------------------------------------------------------

namespace {

// Stands in for the data and services around ServiceCallsBloc. The lambdas from backend() capture
// this, so the fixture must outlive the bloc and must not be moved. They read signedIn, upsertOk
// and pieces when called, so a test can change these after the bloc is built.
struct CallsFixture {
    rx::BehaviorSubject<SharedIdMap<locations::Location>> locations;
    rx::BehaviorSubject<SharedList<service_calls::ServiceCall>> calls;
    rx::BehaviorSubject<SharedIdMap<service_calls::HistoryRecords>> history;
    rx::BehaviorSubject<SharedIdMap<customers::Customer>> customers;
    rx::BehaviorSubject<SharedIdMap<users::User>> users;
    std::optional<int> signedIn = 7;
    int loads = 0;
    std::vector<service_calls::ServiceCall> sent;
    bool upsertOk = true;
    std::map<int, equipment::Equipment> pieces;
    std::vector<int> fetched;
    test::ManualTimers timers;

    ServiceCallsBackend backend()
    {
        ServiceCallsBackend b;
        b.locationsBySkuLocationId = locations;
        b.serviceCalls = calls;
        b.history = history;
        b.customers = customers;
        b.users = users;
        b.signedInUserId = [this]() { return signedIn; };
        b.loadServiceCalls = [this]() {
            ++loads;
            return rx::Future<rx::Unit>::ready(rx::Unit{});
        };
        // Records the call before answering, so sent also holds calls whose upload was refused. A
        // default-constructed response counts as the failure.
        b.upsertServiceCall = [this](const service_calls::ServiceCall& c) {
            sent.push_back(c);
            return rx::Future<UpsertResponse<NoData>>::ready(upsertOk ? UpsertResponse<NoData>::ok() : UpsertResponse<NoData>());
        };
        // An id without a piece gives an empty answer, not a failed future. Each request is
        // recorded, which is how a test can tell that nothing was fetched twice.
        b.getEquipment = [this](int id) {
            fetched.push_back(id);
            const auto it = pieces.find(id);
            return rx::Future<std::optional<equipment::Equipment>>::ready(
                it == pieces.end() ? std::nullopt : std::optional<equipment::Equipment>(it->second));
        };
        return b;
    }

    // Gives each of the five inputs a value, with empty maps for customers and history. Location
    // 50 holds point of sale 500, the one wire() uses. User 7 is the signed-in one and 8 the
    // technician; any other user id is unknown. The calls are published last, after the lookups
    // they refer to.
    void feed(std::vector<service_calls::ServiceCall> list)
    {
        auto l = std::make_shared<IdMap<locations::Location>>();
        auto loc = std::make_shared<locations::Location>();
        loc->set_sku_location_id(50);
        loc->mutable_point_of_sale()->set_id(500);
        loc->mutable_point_of_sale()->set_code("P500");
        l->insert(50, loc);
        locations.add(l);
        auto u = std::make_shared<IdMap<users::User>>();
        for (int id : {7, 8}) {
            auto user = std::make_shared<users::User>();
            user->set_id(id);
            user->set_name(id == 7 ? "Me" : "Tech");
            u->insert(id, user);
        }
        users.add(u);
        customers.add(std::make_shared<IdMap<customers::Customer>>());
        history.add(std::make_shared<IdMap<service_calls::HistoryRecords>>());
        auto c = std::make_shared<std::vector<Shared<service_calls::ServiceCall>>>();
        for (auto& m : list)
            c->push_back(std::make_shared<service_calls::ServiceCall>(m));
        calls.add(c);
    }
};

// A zero for closed or dispatchedTo means open or unassigned. The closing time is always present
// in the message, so its seconds and not its presence must tell whether a call is closed.
service_calls::ServiceCall wire(int id, qint64 closed, int dispatchedTo, const char* priority, int receivedBy = 0)
{
    service_calls::ServiceCall c;
    c.set_id(id);
    c.set_uuid("u-" + std::to_string(id));
    c.mutable_opened_at()->set_seconds(1000 + id);
    c.mutable_closed_at()->set_seconds(closed);
    c.set_dispatched_to(dispatchedTo);
    c.set_priority(priority);
    c.set_received_by(receivedBy);
    c.set_point_of_sale_id(500);
    return c;
}

std::vector<int> ids(const UIServiceCallList& list)
{
    std::vector<int> out;
    for (const auto& c : list)
        out.push_back(*c->id);
    return out;
}

} // namespace

TEST(ServiceCallsBlocTest, TagsAndFiltersTheOneDerivedList)
{
    CallsFixture f;
    ServiceCallsBloc bloc(f.backend(), 15000, f.timers.sources());
    // Call 1 is closed but still assigned to 8, call 2 is assigned to 8 and was received by the
    // signed-in user 7, call 3 has no assignee, and call 4 is assigned to 99, who isn't among the
    // users.
    f.feed({wire(1, 5000, 8, "High"), wire(2, 0, 8, "low", 7), wire(3, 0, 0, "HIGH"), wire(4, 0, 99, "higher")});
    ASSERT_TRUE(bloc.uiServiceCalls().hasValue());
    const auto& all = bloc.uiServiceCalls().value();
    using C = ServiceCallFilterCategory;
    EXPECT_EQ(all[0]->filterCategories, (std::vector<C>{C::CLOSED, C::HIGH})) << "closed wins over assigned";
    // MY comes from having received the call: it is dispatched to user 8, not to user 7. The
    // priority is compared without regard to case, so "High" and "HIGH" both give the HIGH tag.
    EXPECT_EQ(all[1]->filterCategories, (std::vector<C>{C::ASSIGNED, C::MY}));
    EXPECT_EQ(all[2]->filterCategories, (std::vector<C>{C::NEW, C::HIGH}));
    EXPECT_EQ(all[3]->filterCategories, (std::vector<C>{C::NEW})) << "an unknown assignee counts as new; \"higher\" is not high";
    // The MY filter is wider than the MY tag: it also lets new calls through, so 3 and 4 appear
    // although only 2 carries the tag. Closed calls remain in ALL and in HIGH.
    const std::vector<std::pair<C, std::vector<int>>> cases{
        {C::ALL, {1, 2, 3, 4}}, {C::MY, {2, 3, 4}}, {C::CLOSED, {1}}, {C::HIGH, {1, 3}}, {C::NEW, {3, 4}}, {C::ASSIGNED, {2}}};
    for (const auto& [category, expected] : cases) {
        bloc.inTypeOfServiceCall(category);
        EXPECT_EQ(ids(bloc.filteredUiServiceCalls().value()), expected) << toString(category).toStdString();
        // The calls were fed in id order, so call n sits at index n - 1. Comparing pointers shows
        // that the filter hands out the same objects, and a change to one is seen in both lists.
        EXPECT_EQ(bloc.filteredUiServiceCalls().value()[0], all[expected[0] - 1]) << "filtered from the same view models";
    }
}

TEST(ServiceCallsBlocTest, ReloadsOnEachTickOnlyWhileSignedIn)
{
    CallsFixture f;
    ServiceCallsBloc bloc(f.backend(), 15000, f.timers.sources());
    // The manual timer is looked up by the interval given to the bloc and fires only when told to,
    // so the test needs no waiting.
    auto* timer = f.timers.withInterval(15000);
    ASSERT_NE(timer, nullptr);
    // The user is read at each tick, not once at the start. The tick while signed out is simply
    // lost: after signing in, two ticks give two loads, with no extra one to catch up.
    f.signedIn.reset();
    timer->fire();
    EXPECT_EQ(f.loads, 0);
    f.signedIn = 7;
    timer->fire();
    timer->fire();
    EXPECT_EQ(f.loads, 2);
}

TEST(ServiceCallsBlocTest, SavingReportsTheFirstRuleThenUploads)
{
    CallsFixture f;
    ServiceCallsBloc bloc(f.backend(), 15000, f.timers.sources());
    // No calls, but feed() also publishes the locations, which changePos needs further down to
    // find the location of point of sale 500.
    f.feed({});
    bloc.createServiceCall();
    // A description of blanks counts as empty. The point of sale is missing as well, but only the
    // description is reported: the check stops at the first broken rule, and the next one shows up
    // once that is mended.
    bloc.changeDescription(QStringLiteral("   "));
    EXPECT_FALSE(bloc.saveServiceCall());
    EXPECT_EQ(bloc.editingServiceCallErrors().value(), (std::vector<EditServiceCallError>{EditServiceCallError::emptyDescription}));
    bloc.changeDescription(QStringLiteral("Coin jam"));
    EXPECT_FALSE(bloc.editingServiceCallErrors().value()) << "a change clears the errors";
    EXPECT_FALSE(bloc.saveServiceCall());
    EXPECT_EQ(bloc.editingServiceCallErrors().value(), (std::vector<EditServiceCallError>{EditServiceCallError::emptyPos}));

    // The flag reads the other way round from what one might expect: false gives "High" and true
    // gives "Low".
    bloc.changePriority(false);
    EXPECT_EQ(bloc.editingServiceCall().value()->priority, QStringLiteral("High"));
    bloc.changePriority(true);
    EXPECT_EQ(bloc.editingServiceCall().value()->priority, QStringLiteral("Low"));

    UIPos pos;
    pos.id = 500;
    // Only the id of the point of sale is set. The bloc looks the location up by it, 500 leading
    // to sku location 50, and puts it on the edited call.
    bloc.changePos(pos);
    ASSERT_TRUE(bloc.editingServiceCall().value()->location);
    EXPECT_EQ(bloc.editingServiceCall().value()->location->sku_location_id(), 50);
    EXPECT_TRUE(bloc.saveServiceCall());
    ASSERT_EQ(f.sent.size(), 1u);
    EXPECT_EQ(f.sent[0].problem(), "Coin jam");
    EXPECT_EQ(f.sent[0].point_of_sale_id(), 500);
    // Neither the location nor the edit names a customer, so the id is left out of the message
    // rather than sent as 0.
    EXPECT_FALSE(f.sent[0].has_customer_id());
    EXPECT_EQ(f.loads, 1);

    f.upsertOk = false;
    // Starts as true, so the false checked below can only come from the callback.
    bool result = true;
    bloc.uploadServiceCall(f.sent[0]).then([&result](bool ok) { result = ok; });
    EXPECT_FALSE(result);
    EXPECT_EQ(f.loads, 2) << "the calls reload after a failure too";
    EXPECT_EQ(bloc.editingServiceCall().value()->problem, QStringLiteral("Coin jam")) << "the edit is kept";
}

TEST(ServiceCallsBlocTest, EquipmentHistoriesFetchOncePerPublishedId)
{
    CallsFixture f;
    ServiceCallsBloc bloc(f.backend(), 15000, f.timers.sources());
    f.feed({});
    for (int id : {3, 7}) {
        equipment::Equipment e;
        e.set_id(id);
        auto* c = e.add_service_calls();
        c->set_id(id * 10);
        c->set_dispatched_to(8);
        f.pieces[id] = e;
    }
    // Three outcomes must be told apart here: no id publishes nothing at all, id 0 publishes an
    // empty optional, and a real id publishes the list of calls.
    bloc.setCurrentEquipmentId(std::nullopt);
    EXPECT_FALSE(bloc.equipmentServiceCalls().hasValue());
    bloc.setCurrentEquipmentId(0);
    ASSERT_TRUE(bloc.equipmentServiceCalls().hasValue());
    EXPECT_FALSE(bloc.equipmentServiceCalls().value());
    bloc.setCurrentEquipmentId(3);
    ASSERT_TRUE(bloc.equipmentServiceCalls().value());
    ASSERT_EQ(bloc.equipmentServiceCalls().value()->size(), 1u);
    // The piece came with the bare user id 8. The name shows that its calls are joined with the
    // users like those of the main list.
    EXPECT_EQ((*bloc.equipmentServiceCalls().value())[0].dispatchedTo->name(), "Tech");
    const auto again = bloc.equipmentServiceCalls().listen([](const auto&) {});
    EXPECT_EQ(f.fetched, (std::vector<int>{3})) << "listening again fetches nothing";

    bloc.setCurrentEquipmentIds({0});
    EXPECT_TRUE(bloc.equipmentsServiceCalls().value().empty());
    // Piece 42 doesn't exist and contributes nothing, without holding back the others. The calls
    // follow the order of the ids asked for: 30 from piece 3, then 70 from piece 7.
    bloc.setCurrentEquipmentIds({3, 7, 42});
    const auto& calls = bloc.equipmentsServiceCalls().value();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].id, 30);
    EXPECT_EQ(calls[1].id, 70);
}

TEST(ServiceCallsBlocTest, SelectingResolvesHistoryAndFindsByPos)
{
    CallsFixture f;
    ServiceCallsBloc bloc(f.backend(), 15000, f.timers.sources());
    bloc.selectServiceCallByPosId(500);
    EXPECT_FALSE(bloc.selectedServiceCall().hasValue()) << "nothing while the list has no value";
    f.feed({wire(1, 0, 0, ""), wire(2, 0, 0, "")});
    // Both calls are at point of sale 500, and the first one in the list is taken.
    bloc.selectServiceCallByPosId(500);
    EXPECT_EQ(bloc.selectedServiceCall().value(), bloc.uiServiceCalls().value()[0]);
    // Once the list is there, a point of sale without a call publishes null. That replaces the
    // earlier selection, whereas before the list arrived nothing was published.
    bloc.selectServiceCallByPosId(501);
    EXPECT_EQ(bloc.selectedServiceCall().value(), nullptr);
    auto first = bloc.uiServiceCalls().value()[0];
    // History entries start with just a call id. Selecting the call fills in the pointers on this
    // same shared object: id 2 is found in the list, and 9 isn't, so it stays null.
    first->history = {{2, nullptr}, {9, nullptr}};
    bloc.selectServiceCall(first);
    EXPECT_EQ(first->history[0].serviceCall, bloc.uiServiceCalls().value()[1]);
    EXPECT_EQ(first->history[1].serviceCall, nullptr);
    EXPECT_EQ(bloc.returnServiceCallById(2), bloc.uiServiceCalls().value()[1]);
    EXPECT_EQ(bloc.returnServiceCallById(3), nullptr);
}

// ---- service call details -----------------------------------------------------------

namespace {

// Records what ServiceCallDetailsBloc does through its steps. ok is read at each upsert, so one
// bloc can be taken through a failure and then a success. As the lambdas capture this, the fixture
// must outlive the bloc.
struct DetailsFixture {
    bool ok = true;
    std::vector<service_calls::ServiceCall> sent;
    int loads = 0;
    std::vector<std::optional<int>> equipmentIds;
    std::shared_ptr<UIMaintenance> current;

    ServiceCallDetailsSteps steps()
    {
        ServiceCallDetailsSteps s;
        s.upsertServiceCall = [this](const service_calls::ServiceCall& c) {
            sent.push_back(c);
            return rx::Future<UpsertResponse<NoData>>::ready(ok ? UpsertResponse<NoData>::ok() : UpsertResponse<NoData>());
        };
        s.loadServiceCalls = [this]() {
            ++loads;
            return rx::Future<rx::Unit>::ready(rx::Unit{});
        };
        s.setCurrentEquipmentId = [this](std::optional<int> id) { equipmentIds.push_back(id); };
        // Only piece 4 can be found, which is why the held calls in these tests name it.
        s.uiEquipmentById = [](int id) { return id == 4 ? piece(4) : nullptr; };
        s.inCurrentUiMaintenance = [this](const std::shared_ptr<UIMaintenance>& m) { current = m; };
        return s;
    }
};

} // namespace

TEST(ServiceCallDetailsBlocTest, AFailedAssignOrTextSavePutsTheCallBack)
{
    DetailsFixture f;
    // The subject passed in has no value, so the bloc holds no call until currentServiceCall is
    // used.
    ServiceCallDetailsBloc bloc(rx::BehaviorSubject<UIServiceCallPtr>(), f.steps());
    users::User tech;
    tech.set_id(8);
    bool result = true;
    bloc.assignUser(tech).then([&result](bool r) { result = r; });
    EXPECT_FALSE(result) << "nothing happens without a held call";
    EXPECT_TRUE(f.sent.empty());

    auto held = call(1, 100, 4);
    held->problem = QStringLiteral("Jam");
    // The bloc keeps this shared object and edits it in place, so the checks on held show directly
    // what was changed and what was put back.
    bloc.currentServiceCall(held);
    f.ok = false;
    bloc.assignUser(tech).then([&result](bool r) { result = r; });
    EXPECT_FALSE(result);
    ASSERT_EQ(f.sent.size(), 1u);
    // The message already carried user 8, so the call is changed before it is sent. Both the
    // assignee and the assignment time have to be taken back when the upload fails.
    EXPECT_EQ(f.sent[0].dispatched_to(), 8);
    EXPECT_FALSE(held->dispatchedTo);
    EXPECT_FALSE(held->dispatchedAt);
    bloc.changeDescriptionAndResolution(QStringLiteral("New"), QStringLiteral("Fixed"));
    EXPECT_EQ(held->problem, QStringLiteral("Jam"));
    EXPECT_FALSE(held->resolution);
    // Neither failed save caused a reload. This differs from uploadServiceCall in
    // ServiceCallsBloc, which reloads either way.
    EXPECT_EQ(f.loads, 0);

    f.ok = true;
    // On success the assignment stays, the calls reload once, and the current maintenance entry is
    // published again with piece 4, found through the call's equipment id.
    bloc.assignUser(tech).then([&result](bool r) { result = r; });
    EXPECT_TRUE(result);
    EXPECT_EQ(held->dispatchedTo->id(), 8);
    EXPECT_EQ(f.loads, 1);
    ASSERT_TRUE(f.current);
    EXPECT_EQ(f.current->equipment->id, 4);
    EXPECT_EQ(f.equipmentIds.back(), 4);
}

// The bloc holds one call and is handed another, with different uuids. What is sent and changed
// must be the one handed in, not the one held.
TEST(ServiceCallDetailsBlocTest, CloseAndUnassignSendTheGivenCall)
{
    DetailsFixture f;
    ServiceCallDetailsBloc bloc(rx::BehaviorSubject<UIServiceCallPtr>(), f.steps());
    auto held = call(1, 100, 4);
    held->uuid = QStringLiteral("held");
    bloc.currentServiceCall(held);
    auto given = call(2, 200, std::nullopt);
    given->uuid = QStringLiteral("given");
    users::User tech;
    tech.set_id(8);
    given->dispatchedTo = tech;
    given->dispatchedAt = QDateTime::fromSecsSinceEpoch(150);

    f.ok = false;
    bool result = true;
    bloc.closeServiceCall(given).then([&result](bool r) { result = r; });
    EXPECT_FALSE(result);
    EXPECT_FALSE(given->closedAt);
    ASSERT_EQ(f.sent.size(), 1u);
    EXPECT_EQ(f.sent[0].uuid(), "given");
    // The closing time was in the message although given no longer has it, so it was set for the
    // upload and removed on failure. It isn't a fixed value, hence the check for more than zero.
    EXPECT_GT(f.sent[0].closed_at().seconds(), 0);

    f.ok = true;
    bloc.unassignServiceCall(given).then([&result](bool r) { result = r; });
    EXPECT_TRUE(result);
    // Unassigning sends user id 0 and leaves the time out entirely, so the two fields express
    // "nobody" in different ways.
    EXPECT_EQ(f.sent.back().dispatched_to(), 0);
    EXPECT_FALSE(f.sent.back().has_dispatched_at());
    EXPECT_FALSE(given->dispatchedTo);
    EXPECT_EQ(f.equipmentIds.back(), std::nullopt) << "a call without equipment clears the current id";
    ASSERT_TRUE(f.current);
    EXPECT_EQ(f.current->equipment, nullptr);
    // After the successful save the call that was handed in takes the place of the held one.
    EXPECT_EQ(bloc.serviceCall().value(), given);
}

// ---- equipment edits ------------------------------------------------------------------

TEST(EquipmentRulesTest, ThePriceTextIsReadToCents)
{
    // The result is exact cents, with a dot or a comma as the decimal mark. 0.29 is a good probe:
    // as a double, 0.29 * 100 falls just below 29 and cutting it off would give 28. Empty text is
    // a valid price of 0, while unreadable text has no value. 21474836.47 is the largest amount
    // whose cents fit a 32-bit int; one cent more is refused.
    const std::vector<std::pair<QString, std::optional<int>>> cases{
        {QStringLiteral("0.29"), 29},  {QStringLiteral("19.99"), 1999}, {QStringLiteral("19,99"), 1999},
        {QStringLiteral(""), 0},       {QStringLiteral("abc"), std::nullopt},
        {QStringLiteral("21474836.47"), 2147483647},
        // Nothing is clamped, cut or read as an exponent: these are refused with the field's error.
        {QStringLiteral("12.345"), std::nullopt}, {QStringLiteral("-5"), std::nullopt}, {QStringLiteral("1e5"), std::nullopt},
        {QStringLiteral("1e400"), std::nullopt},  {QStringLiteral("0x10"), std::nullopt},
        {QStringLiteral("99999999999"), std::nullopt}, {QStringLiteral("21474836.48"), std::nullopt}};
    for (const auto& [text, cents] : cases)
        EXPECT_EQ(equipmentrules::purchasePriceCents(text), cents) << text.toStdString();
}

TEST(EquipmentRulesTest, ValidationListsErrorsInOrderAndChangesClearThem)
{
    // The subjects never get a value. Creating, changing and validating a piece works without any
    // loaded data.
    rx::BehaviorSubject<SharedIdMap<equipment::Equipment>> pieces;
    rx::BehaviorSubject<SharedIdMap<locations::Location>> bySku;
    rx::BehaviorSubject<SharedIdMap<locations::Location>> byPos;
    EquipmentBackend backend;
    backend.equipment = pieces;
    backend.locationsBySkuLocationId = bySku;
    backend.locationsByPosId = byPos;
    EquipmentBloc bloc(backend);
    bloc.createEquipment();
    using E = EditEquipmentError;
    EXPECT_EQ(bloc.validateEquipment().isValid, false);
    // Unlike the service call editor, which stops at the first broken rule, this validation lists
    // them all.
    EXPECT_EQ(bloc.outEditingEquipmentErrors().value(), (std::vector<E>{E::emptyCode, E::emptyDescription, E::emptyLocation}));
    bloc.changeText(EquipmentBloc::TextField::description, QStringLiteral("Snack machine"));
    // One change clears the whole list, including the errors for code and location that still
    // hold. They return at the next validation.
    EXPECT_FALSE(bloc.outEditingEquipmentErrors().value());
    bloc.changeText(EquipmentBloc::TextField::code, QStringLiteral(""));
    bloc.validateEquipment();
    EXPECT_EQ(bloc.outEditingEquipmentErrors().value(), (std::vector<E>{E::emptyCode, E::emptyLocation}));
    // The price is checked as it is typed: wrongPrice appears without a call to validateEquipment,
    // and the cost falls to 0.
    bloc.changePurchasePrice(QStringLiteral("12,5x"));
    EXPECT_EQ(bloc.returnCurrentEquipment()->costPaid, 0);
    EXPECT_EQ(bloc.outEditingEquipmentErrors().value(), (std::vector<E>{E::wrongPrice}));
    bloc.changePurchasePrice(QStringLiteral("0.29"));
    EXPECT_EQ(bloc.returnCurrentEquipment()->costPaid, 29);
    locations::Location w;
    w.set_sku_location_id(9);
    bloc.changeText(EquipmentBloc::TextField::code, QStringLiteral("VEQ-1"));
    bloc.changeLocation(w);
    // Clearing publishes an empty list, whereas a change publishes no list at all. Validation of a
    // valid copy doesn't touch the errors, so the empty list is still there afterwards.
    bloc.clearEditingEquipmentErrors();
    EXPECT_TRUE(bloc.validateEquipment().isValid);
    EXPECT_EQ(bloc.outEditingEquipmentErrors().value(), std::vector<E>{}) << "a valid copy leaves the errors as they are";
    EXPECT_EQ(bloc.returnCurrentEquipment()->skuLocationId, 9);
}

TEST(EquipmentRulesTest, AnUnreadablePriceBlocksNextAndTheSaveUntilAPriceIsReadable)
{
    rx::BehaviorSubject<SharedIdMap<equipment::Equipment>> pieces;
    rx::BehaviorSubject<SharedIdMap<locations::Location>> bySku;
    rx::BehaviorSubject<SharedIdMap<locations::Location>> byPos;
    std::vector<equipment::Equipment> sent;
    EquipmentBackend backend;
    backend.equipment = pieces;
    backend.locationsBySkuLocationId = bySku;
    backend.locationsByPosId = byPos;
    backend.upsertEquipment = [&sent](const equipment::Equipment& e) {
        sent.push_back(e);
        return rx::Future<UpsertResponse<NoData>>::ready(UpsertResponse<NoData>::ok());
    };
    EquipmentBloc bloc(backend);
    using E = EditEquipmentError;
    // Fills in all that validation asks for, so only the price can decide the outcome. Creating a
    // new copy also forgets an unreadable price from the previous case.
    const auto readyCopy = [&bloc]() {
        bloc.createEquipment();
        bloc.changeText(EquipmentBloc::TextField::code, QStringLiteral("VEQ-1"));
        bloc.changeText(EquipmentBloc::TextField::description, QStringLiteral("Snack machine"));
        locations::Location w;
        w.set_sku_location_id(9);
        bloc.changeLocation(w);
    };
    const std::vector<std::pair<QString, std::optional<int>>> cases{
        {QStringLiteral("12,5,0"), std::nullopt}, {QStringLiteral("12.5x"), std::nullopt}, {QStringLiteral("$12"), std::nullopt},
        {QStringLiteral("12.50"), 1250},          {QStringLiteral("12,50"), 1250},         {QStringLiteral(""), 0}};
    for (const auto& [text, cents] : cases) {
        readyCopy();
        bloc.changePurchasePrice(text);
        // Typing in another field clears the error shown, not the unreadable price.
        bloc.changeText(EquipmentBloc::TextField::make, QStringLiteral("Acme"));
        // Accepted pieces pile up in sent across the cases, so each case compares against the
        // count it started with.
        const std::size_t before = sent.size();
        // The upload validates by itself, with no earlier call to validateEquipment. For an
        // unreadable price it sends nothing and puts back the error that typing in the make field
        // had cleared.
        const bool saved = bloc.uploadEquipment().value();
        // Asks whether a price is expected, not whether it is above zero: the empty text expects 0
        // cents and must be saved.
        if (cents) {
            EXPECT_TRUE(bloc.validateEquipment().isValid) << text.toStdString();
            EXPECT_TRUE(saved) << text.toStdString();
            ASSERT_EQ(sent.size(), before + 1) << text.toStdString();
            EXPECT_EQ(sent.back().cost_paid(), *cents) << text.toStdString();
        } else {
            EXPECT_FALSE(saved) << text.toStdString();
            EXPECT_EQ(sent.size(), before) << text.toStdString() << ": 0.00 must not be stored";
            EXPECT_EQ(bloc.outEditingEquipmentErrors().value(), std::vector<E>{E::wrongPrice}) << text.toStdString();
            EXPECT_FALSE(bloc.validateEquipment().isValid) << text.toStdString();
        }
    }
    // A readable price typed after an unreadable one lets the copy through; so does a new copy.
    readyCopy();
    bloc.changePurchasePrice(QStringLiteral("12.5x"));
    bloc.changePurchasePrice(QStringLiteral("12.50"));
    EXPECT_TRUE(bloc.validateEquipment().isValid);
    bloc.changePurchasePrice(QStringLiteral("12.5x"));
    // Taken as a copy, because editEquipment replaces the piece being edited. The bloc still
    // remembers the unreadable price at this point, and opening a stored piece has to drop that
    // memory.
    UIEquipment stored = *bloc.returnCurrentEquipment();
    stored.costPaid = 1998;
    bloc.editEquipment(stored);
    EXPECT_TRUE(bloc.validateEquipment().isValid) << "the editor opens on the stored price";
}

} // namespace OLP_TEST_FILE
