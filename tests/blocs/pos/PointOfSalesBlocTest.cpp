/*
 * Drives a PointOfSalesBloc through its calls against a hand-operated backend and checks what its
 * streams hold afterwards. The fake's subjects feed the bloc its caches, its promises let a test
 * choose when and in which order loads are answered, and its lists and counters record what was
 * asked. A test that needs points of sale builds the bloc first and calls fill() after it, so the
 * bloc has to follow the streams rather than read them once. After a selection the quiet periods
 * must run out before a load can be expected.
 */
#include <gtest/gtest.h>

#include <QtTest/QTest>

#include "blocs/pos/PointOfSalesBloc.h"
#include "models/UIEquipment.h"
#include "models/UITax.h"
#include "models/UIVisit.h"
#include "support/EventWaits.h"
#include "support/TestPlatform.h"
#include "utils/DatePicking.h"

namespace OLP_TEST_FILE {

using namespace olp;

struct FakePosBackend {
    rx::BehaviorSubject<SharedIdMap<routes::Route>> routes;
    rx::BehaviorSubject<SharedIdMap<locations::Location>> locations;
    rx::BehaviorSubject<SharedIdMap<customers::Customer>> customers;
    // Keyed by visit id, so count() tells whether a visit was asked for. Check it before indexing:
    // operator[] on an id nobody loaded inserts a promise that no one waits on, and resolving it
    // reaches nothing.
    std::map<int, rx::Promise<std::optional<visits::Visit>>> visits;
    // Kept in the order of asking, each with the start time it was asked from, so a test can
    // answer an older request after a newer one.
    std::vector<std::pair<QDateTime, rx::Promise<std::optional<std::vector<dex::Dex>>>>> dexLists;
    std::vector<std::vector<locations::PointOfSale>> saved;
    bool saveSucceeds = true;
    int archives = 0;
    int reloads = 0;

    // The callbacks capture this, so the fake has to stay in place and outlive the bloc that is
    // built on the result.
    PointOfSalesBackend backend()
    {
        PointOfSalesBackend b;
        b.routes = routes;
        b.locationsBySkuLocationId = locations;
        b.customers = customers;
        b.loadFullVisitById = [this](int id) {
            // A repeated load of the same visit gets a fresh promise and waits for its own answer
            // instead of finding an earlier one already resolved.
            visits[id] = {};
            return visits[id].future();
        };
        b.getDex = [](int id) {
            dex::Dex d;
            d.set_id(id);
            return rx::Future<std::optional<dex::Dex>>::ready(d);
        };
        b.getDexListSince = [this](int, const QDateTime& since) {
            dexLists.emplace_back(since, rx::Promise<std::optional<std::vector<dex::Dex>>>());
            return dexLists.back().second.future();
        };
        b.upsertPoses = [this](const std::vector<locations::PointOfSale>& poses, std::optional<int>) {
            saved.push_back(poses);
            // The flag is read when the call is made, so a test can turn a refusal into a success
            // between two uploads of the same bloc.
            return rx::Future<UpsertResponse<NoData>>::ready(saveSucceeds ? UpsertResponse<NoData>::ok()
                                                                            : UpsertResponse<NoData>::failed(QStringLiteral("refused")));
        };
        b.archivePoses = [this](const std::vector<int>&) {
            ++archives;
            // Answers with a refusal each time, so a reload counted after an archive can't depend
            // on the archive having succeeded.
            return rx::Future<UpsertResponse<NoData>>::ready(UpsertResponse<NoData>::failed(QStringLiteral("no")));
        };
        b.loadSkuLocations = [this]() {
            ++reloads;
            return rx::Future<rx::Unit>::ready(rx::Unit{});
        };
        return b;
    }

    // Publishes one vending machine for each pair of point of sale id and last visit id. Sku
    // location ids count up from 101, so {{1, 11}, {2, 22}} gives location 101 with code P1 and
    // visit 11, and location 102 with code P2 and visit 22.
    void fill(std::initializer_list<std::pair<int, int>> posIdAndLastVisit)
    {
        auto map = std::make_shared<IdMap<locations::Location>>();
        int sku = 100;
        for (const auto& [posId, lastVisit] : posIdAndLastVisit) {
            auto l = std::make_shared<locations::Location>();
            l->set_sku_location_id(++sku);
            l->mutable_point_of_sale()->set_id(posId);
            l->mutable_point_of_sale()->set_code(("P" + std::to_string(posId)).c_str());
            l->mutable_point_of_sale()->set_kind(enums::PosType::VENDING);
            // Calling mutable_last_visit_id() already makes the field present, so "no last visit"
            // has to skip the call; storing 0 would be a visit with the id 0.
            if (lastVisit)
                l->mutable_point_of_sale()->mutable_last_visit_id()->set_value(lastVisit);
            map->insert(sku, l);
        }
        locations.add(map);
        // Routes and customers are published as empty maps, so all three streams hold a value once
        // fill() returns.
        routes.add(std::make_shared<IdMap<routes::Route>>());
        customers.add(std::make_shared<IdMap<customers::Customer>>());
    }
};

std::shared_ptr<UIVisit> visitModel(const Shared<visits::Visit>& v)
{
    auto m = std::make_shared<UIVisit>();
    m->id = v->id();
    m->status = QString::fromStdString(v->status());
    return m;
}

// A selection reaches the loads through two quiet periods one after the other (the selection's,
// then the last visit's or the DEX's): each is let run out in turn.
void passSelectionQuiet()
{
    olp::test::drainPast(300);
    olp::test::drainPast(100);
}

// The bloc is a local of the test body, so it is destroyed before the fixture's members, and the
// fake and the counter that its callbacks write to are still there until then.
class PointOfSalesBlocTest : public ::testing::Test {
protected:
    test::TestPlatformScope platform;
    FakePosBackend fake;
    int mediaCleared = 0;

    std::unique_ptr<PointOfSalesBloc> makeBloc()
    {
        PointOfSalesSteps steps;
        steps.uiVisitFromVisit = &visitModel;
        steps.clearVisitMedia = [this]() { ++mediaCleared; };
        return std::make_unique<PointOfSalesBloc>(fake.backend(), steps);
    }
};

TEST_F(PointOfSalesBlocTest, PointsOfSaleAppearWithoutTaxAreasOrRulesAndFollowTheCache)
{
    auto bloc = makeBloc();
    int assemblies = 0;
    auto sub = bloc->uiPoses().listen([&assemblies](const UIPosList&) { ++assemblies; });
    fake.fill({{1, 0}, {2, 0}});
    ASSERT_TRUE(bloc->uiPoses().hasValue());
    EXPECT_EQ(bloc->uiPoses().value().size(), 2u);
    EXPECT_EQ(bloc->posesById().value()->size(), 2u);
    EXPECT_EQ(bloc->getUiPosById(2)->code, QStringLiteral("P2"));
    EXPECT_FALSE(bloc->getUiPosById(3));
    // Taken after fill(), which publishes three caches and may assemble more than once; the test
    // is about the difference one later change makes.
    const int before = assemblies;
    auto area = std::make_shared<UITaxArea>();
    // The points of sale from fill() never set a tax area id, which then reads as 0, so an area
    // with the id 0 is the one they refer to.
    area->id = 0;
    bloc->inTaxAreas({area});
    EXPECT_EQ(assemblies, before + 1) << "one assembly per change, shared by every reader";
    EXPECT_EQ(bloc->uiPoses().value().front()->taxArea, area);
}

TEST_F(PointOfSalesBlocTest, OnlyTheLatestSelectionsLastVisitIsShownWhenRepliesComeInReverse)
{
    auto bloc = makeBloc();
    fake.fill({{1, 11}, {2, 22}});
    bloc->selectPos(1);
    passSelectionQuiet();
    // Both loads have to be under way before either is answered, or the replies could not arrive
    // in reverse.
    ASSERT_TRUE(fake.visits.count(11));
    bloc->selectPos(2);
    passSelectionQuiet();
    ASSERT_TRUE(fake.visits.count(22));
    visits::Visit second;
    second.set_id(22);
    second.set_status("completed");
    // Visit 22 is answered first and 11 last, so a bloc that showed whichever reply came last
    // would end up with 11.
    fake.visits[22].resolve(second);
    visits::Visit first;
    first.set_id(11);
    fake.visits[11].resolve(first);
    ASSERT_TRUE(bloc->lastVisit().hasValue());
    ASSERT_TRUE(bloc->lastVisit().value());
    EXPECT_EQ(bloc->lastVisit().value()->id, 22);
}

// The media is cleared once when the loaded visit turns out to be SKIPPED, and once more when the
// id 77, which fill() did not publish, leaves nothing selected. The counter therefore goes from 1
// to 2.
TEST_F(PointOfSalesBlocTest, AHiddenLastVisitOrNoneClearsTheMedia)
{
    auto bloc = makeBloc();
    fake.fill({{1, 11}, {2, 0}});
    bloc->selectPos(1);
    passSelectionQuiet();
    visits::Visit skipped;
    skipped.set_id(11);
    skipped.set_status("SKIPPED");
    fake.visits[11].resolve(skipped);
    EXPECT_FALSE(bloc->lastVisit().value());
    EXPECT_EQ(mediaCleared, 1);
    bloc->selectPos(77);
    passSelectionQuiet();
    EXPECT_FALSE(bloc->selectedPos().value()) << "an id not in the list";
    EXPECT_EQ(mediaCleared, 2);
}

TEST_F(PointOfSalesBlocTest, TheDexListAsksFromTheLocalMidnightAndKeepsTheLatestDay)
{
    auto bloc = makeBloc();
    fake.fill({{1, 0}});
    bloc->selectPos(1);
    passSelectionQuiet();
    ASSERT_EQ(fake.dexLists.size(), 1u);
    const QDateTime today = bloc->selectedDexPickerDate().value();
    EXPECT_EQ(today, dates::today());
    EXPECT_EQ(fake.dexLists[0].first, QDateTime(today.date(), QTime(0, 0), Qt::LocalTime));
    // A change of day asks for the list at once, without a quiet period, so the second request is
    // already there on the next line.
    bloc->selectedDexPickerPrevDate(today);
    ASSERT_EQ(fake.dexLists.size(), 2u);
    dex::Dex late;
    late.set_id(9);
    // One hour after the start that was asked for, so the read lies inside the chosen day and
    // isn't filtered out by date.
    late.mutable_created_at()->set_seconds(fake.dexLists[1].first.addSecs(3600).toSecsSinceEpoch());
    fake.dexLists[1].second.resolve(std::vector<dex::Dex>{late});
    // An empty list is a valid answer, unlike nullopt, which stands for a failed load. If this
    // late answer were taken, the list would drop from one read to none.
    fake.dexLists[0].second.resolve(std::vector<dex::Dex>());
    ASSERT_EQ(bloc->combinedDexList().value().size(), 1u) << "the answer for the earlier day is dropped";
    bloc->selectedDexPickerNextDate(bloc->selectedDexPickerDate().value());
    EXPECT_EQ(bloc->selectedDexPickerDate().value(), today);
    fake.dexLists[2].second.resolve(std::nullopt);
    EXPECT_EQ(bloc->combinedDexList().value().size(), 1u) << "a failed load keeps the list";
}

TEST_F(PointOfSalesBlocTest, EditingValidatesAndAFailedSaveKeepsTheCopy)
{
    auto bloc = makeBloc();
    fake.fill({{1, 0}});
    bloc->createPos();
    bloc->changePosCode(QStringLiteral("P1"));
    EXPECT_FALSE(bloc->validatePos());
    ASSERT_TRUE(bloc->editingPosErrors().value());
    // The new copy lacks other required values too, so more errors follow; the taken code is the
    // first in the order of the rules.
    EXPECT_EQ(bloc->editingPosErrors().value()->front(), EditingPosError::existingCode);
    bloc->changePosTitle(QStringLiteral("Hall"));
    EXPECT_FALSE(bloc->editingPosErrors().value()) << "a change clears the errors";
    bloc->changePickOrderTrigger(QStringLiteral("35"));
    // 101 is out of range, so the copy keeps the 35 from the call before and an error is published
    // instead.
    bloc->changePickOrderTrigger(QStringLiteral("101"));
    EXPECT_EQ(bloc->editingPos().value()->pickOrderTrigger, 35);
    EXPECT_EQ(bloc->editingPosErrors().value()->front(), EditingPosError::wrongPickOrderTrigger);
    bloc->changePosType(PosType::vending);
    bloc->changeFullyCashless(true);
    // Choosing a type resets the cashless setting, even when it is the type the copy already has.
    bloc->changePosType(PosType::vending);
    EXPECT_FALSE(bloc->editingPos().value()->cashlessOnly);
    bloc->changePosProductTypes(locations::PosProductType::Snack);
    // Product types work as a toggle: the second call with the same type takes it out again.
    bloc->changePosProductTypes(locations::PosProductType::Snack);
    EXPECT_TRUE(bloc->editingPos().value()->productTypes.empty());
    UIEquipment first;
    first.id = 5;
    UIEquipment second;
    second.id = 6;
    bloc->addEquipment(first);
    // The second piece replaces the first instead of joining it, so the list holds 6 alone.
    bloc->addEquipment(second);
    ASSERT_EQ(bloc->editingPos().value()->equipment->size(), 1u);
    EXPECT_EQ(bloc->editingPos().value()->equipment->front().id(), 6);
    bloc->changeVdiMmsProviderId(QStringLiteral("12x"));
    EXPECT_EQ(bloc->editingPos().value()->vdiMmsProviderId, 0);

    fake.saveSucceeds = false;
    auto copy = bloc->editingPos().value();
    // The copy still carries the taken code P1, yet both uploads reach the backend: validatePos()
    // is a separate step that uploadPos() does not take for the caller.
    auto result = bloc->uploadPos();
    ASSERT_TRUE(result.isReady());
    EXPECT_FALSE(result.value());
    EXPECT_EQ(bloc->editingPos().value(), copy);
    EXPECT_EQ(bloc->editingPos().value()->title, QStringLiteral("Hall")) << "the edit stays for another try";
    fake.saveSucceeds = true;
    EXPECT_TRUE(bloc->uploadPos().value());
    EXPECT_EQ(fake.saved.size(), 2u);
}

TEST_F(PointOfSalesBlocTest, ArchivingReloadsTheLocationsWhateverTheAnswer)
{
    auto bloc = makeBloc();
    fake.fill({{1, 0}});
    auto done = bloc->archivePOS(*bloc->getUiPosById(1));
    EXPECT_TRUE(done.isReady());
    EXPECT_EQ(fake.archives, 1);
    EXPECT_EQ(fake.reloads, 1);
}

TEST_F(PointOfSalesBlocTest, TagChoicesMarkTheCopysValues)
{
    auto bloc = makeBloc();
    accounts::Tag region;
    region.set_name("Region");
    region.add_values("North");
    region.add_values("South");
    bloc->inPosTags({region});
    bloc->createPos();
    UITagsByCategory shown;
    // The listener writes to shown by reference; shown is declared before sub, so it outlives the
    // subscription.
    auto sub = bloc->allTags().listen([&shown](const UITagsByCategory& t) { shown = t; });
    ASSERT_TRUE(shown.contains(QStringLiteral("Region")));
    EXPECT_FALSE(shown.value(QStringLiteral("Region"))[0].selected);
    // Written straight into the held copy, which tells no listener; republishEditingPos() is what
    // brings the marks up to date. Values keep the order they were added in, so index 0 is North
    // and 1 is South.
    bloc->editingPos().value()->tags.insert(QStringLiteral("Region"), {QStringLiteral("South")});
    bloc->republishEditingPos(true);
    EXPECT_FALSE(shown.value(QStringLiteral("Region"))[0].selected);
    EXPECT_TRUE(shown.value(QStringLiteral("Region"))[1].selected);
}

} // namespace OLP_TEST_FILE
