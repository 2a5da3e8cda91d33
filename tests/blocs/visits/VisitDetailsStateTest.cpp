/*
 * Drives a VisitDetailsState through a backend whose loads are promises that the tests resolve by
 * hand, so answers can come late, in reverse order, or as a failure. A visit chosen with
 * inCurrentUIVisit starts a load. Its answer is combined with the chosen entry and published by
 * detailsUIVisit, and the neighbours are worked out from the list of visits at the same location.
 * The later tests add a second fake that also answers that list by SKU location and time.
 * Throughout, the rule under test is that the latest choice wins: an answer to an earlier choice
 * must change nothing.
 */
#include <gtest/gtest.h>

#include <map>

#include "blocs/visits/VisitDetailsState.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// The lambdas made by backend() capture this, so the fake must stay at one address and outlive the
// state that holds them. Tests resolve through operator[], which creates an entry for a missing
// key: resolving a uuid or id that was not requested reaches nobody, and the assertions that
// follow show it.
struct FakeDetails {
    std::map<QString, rx::Promise<std::optional<visits::Visit>>> visits;
    std::vector<rx::Promise<std::optional<std::vector<delivery::Invoice>>>> invoices;
    std::map<int, rx::Promise<std::optional<dex::Dex>>> dexes;
    rx::BehaviorSubject<SharedIdMap<products::Product>> products;
    rx::BehaviorSubject<SharedIdMap<products::ProductImage>> images;
    int visitLoads = 0;

    VisitDetailsBackend backend()
    {
        VisitDetailsBackend b;
        b.loadFullVisitByUUid = [this](const QString& uuid) {
            ++visitLoads;
            // A fresh promise replaces any earlier one for the uuid, since a promise is resolved
            // once and some tests choose the same visit twice.
            visits[uuid] = {};
            return visits[uuid].future();
        };
        // The ids are ignored; requests are told apart by call order, so invoices[0] belongs to
        // the first visit that had an invoice.
        b.getInvoices = [this](const std::vector<int>&) {
            invoices.emplace_back();
            return invoices.back().future();
        };
        b.getDex = [this](int id) {
            dexes[id] = {};
            return dexes[id].future();
        };
        // Both subjects are handed over before they hold a value. The fixture adds the first maps
        // once the state exists.
        b.productsBySkuId = products;
        b.productImages = images;
        return b;
    }
};

// An entry as a list would give it. The start time decides its place among the neighbours, and the
// notes carry the id so that a test can tell a field kept from the entry from one taken from the
// loaded visit.
std::shared_ptr<UIVisit> listed(int id, std::int64_t started, const QString& uuid)
{
    auto v = std::make_shared<UIVisit>();
    v->id = id;
    v->isNew = false;
    v->uuid = uuid;
    v->startedAt = started;
    v->posId = 31;
    v->posCode = QStringLiteral("VM-31");
    v->posType = PosType::vending;
    v->notes = QStringLiteral("entry note ") + QString::number(id);
    return v;
}

// The amount is in cents: 900 is shown later as "$9.00", so the default of 5000 stands for 50
// dollars. Neither notes nor a start time are set, which leaves those to the entry.
visits::Visit fullVisit(int id, int sales = 5000)
{
    visits::Visit v;
    v.set_id(id);
    v.set_total_product_sales(sales);
    return v;
}

// Member order matters. The fake is built before the state that takes its backend and destroyed
// after it, and subs goes away before the vectors its listeners write into.
class VisitDetailsStateTest : public ::testing::Test {
protected:
    FakeDetails fake;
    VisitDetailsState state{fake.backend()};
    std::vector<std::shared_ptr<UIVisit>> shown;
    std::vector<bool> loading;
    rx::SubscriptionBag subs;

    std::shared_ptr<UIVisit> a = listed(1, 100, QStringLiteral("a"));
    std::shared_ptr<UIVisit> b = listed(2, 200, QStringLiteral("b"));
    std::shared_ptr<UIVisit> c = listed(3, 300, QStringLiteral("c"));

    void SetUp() override
    {
        // Listening starts before any choice, so the sizes of shown and loading count every
        // publication of a test from zero.
        subs += state.detailsUIVisit().listen([this](const std::shared_ptr<UIVisit>& v) { shown.push_back(v); });
        subs += state.isFullVisitLoading().listen([this](bool l) { loading.push_back(l); });
        fake.products.add(std::make_shared<ProductsBySkuId>());
        fake.images.add(std::make_shared<ProductImagesById>());
        // Given out of time order on purpose: by position b would come last and have no next
        // visit, while by start time (100, 200, 300) it sits between a and c.
        state.setSameLocationVisits(std::make_shared<std::vector<std::shared_ptr<UIVisit>>>(std::vector{c, a, b}));
    }
};

} // namespace

TEST_F(VisitDetailsStateTest, AChosenVisitIsLoadedCombinedAndPlacedAmongItsNeighbours)
{
    std::shared_ptr<UIVisit> nextWhenShown;
    // Reads the next visit from inside the notification. If the state published the visit first
    // and its neighbours afterwards, this would catch a null or stale value.
    subs += state.detailsUIVisit().listen([this, &nextWhenShown](const std::shared_ptr<UIVisit>&) { nextWhenShown = state.currentNextVisit(); });
    state.inCurrentUIVisit(b);
    EXPECT_EQ(loading, (std::vector<bool>{true}));
    // Until the answer comes there is no full visit, and loading holds a single true: no initial
    // false was replayed to the listener.
    EXPECT_EQ(state.currentFullVisitNow(), nullptr);
    fake.visits[QStringLiteral("b")].resolve(fullVisit(2));
    EXPECT_EQ(loading.back(), false);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->id, 2);
    EXPECT_EQ(shown[0]->notes, QStringLiteral("entry note 2"));
    EXPECT_EQ(shown[0]->posCode, QStringLiteral("VM-31"));
    EXPECT_EQ(state.currentCachedUIVisit(), shown[0]);

    // A listener of the shown visit already finds its neighbours.
    EXPECT_EQ(nextWhenShown, c);
    // These listeners come after the visit was shown, so the values must be replayed to them.
    std::shared_ptr<UIVisit> next, prev;
    subs += state.nextUIVisit().listen([&next](const std::shared_ptr<UIVisit>& v) { next = v; });
    subs += state.prevUIVisit().listen([&prev](const std::shared_ptr<UIVisit>& v) { prev = v; });
    EXPECT_EQ(next, c);
    EXPECT_EQ(prev, a);

    // The same visit republished by the caches is not shown again; a changed one is.
    fake.products.add(std::make_shared<ProductsBySkuId>());
    state.setSameLocationVisits(std::make_shared<std::vector<std::shared_ptr<UIVisit>>>(std::vector{c, a, b}));
    EXPECT_EQ(shown.size(), 1u);
    // Choosing b again starts a second load. Sales of 900 cents make the combined visit differ
    // from the one shown, which is why it is published this time.
    state.inCurrentUIVisit(b);
    fake.visits[QStringLiteral("b")].resolve(fullVisit(2, 900));
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1]->exceptionTexts, QStringList{QStringLiteral("Low Sales $9.00")});
}

TEST_F(VisitDetailsStateTest, ALateAnswerForAnEarlierChoiceIsDropped)
{
    state.inCurrentUIVisit(a);
    state.inCurrentUIVisit(b);
    // Answered in reverse order. Were the answer for a taken, shown would have two entries and the
    // full visit would be 1.
    fake.visits[QStringLiteral("b")].resolve(fullVisit(2));
    fake.visits[QStringLiteral("a")].resolve(fullVisit(1));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->id, 2);
    EXPECT_EQ(state.currentFullVisitNow()->id(), 2);
    EXPECT_EQ(loading.back(), false);
}

TEST_F(VisitDetailsStateTest, AVisitNotStartedKeepsThePlannedDayItWasChosenWith)
{
    // The operations list gives a visit that has not started the day it is planned for; the
    // location's list and the loaded visit carry none, and the page's date and a new pick
    // order's day are read from the shown visit.
    const std::int64_t day = 1'765'778'400;
    // Copies are used because b itself is shared with the list set up by the fixture; changing it
    // would put the planned day on the listed entry too.
    auto chosen = std::make_shared<UIVisit>(*b);
    chosen->startedAt = 0;
    chosen->plannedDate = day;
    auto listedEntry = std::make_shared<UIVisit>(*b);
    listedEntry->startedAt = 0;
    // This list replaces the fixture's, so the only source of the planned day is the chosen entry.
    state.setSameLocationVisits(std::make_shared<std::vector<std::shared_ptr<UIVisit>>>(std::vector{a, listedEntry}));
    state.inCurrentUIVisit(chosen);
    fake.visits[QStringLiteral("b")].resolve(fullVisit(2));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->plannedDate, day);

    // A started visit shows its own times, whatever day it was chosen on.
    auto started = std::make_shared<UIVisit>(*a);
    started->plannedDate = day;
    state.inCurrentUIVisit(started);
    visits::Visit full = fullVisit(1);
    // The loaded visit now has a start time, and that makes the day carried by the chosen entry
    // give way to 0.
    full.mutable_started_at()->set_seconds(100);
    fake.visits[QStringLiteral("a")].resolve(full);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1]->plannedDate, 0);
}

TEST_F(VisitDetailsStateTest, APlannedVisitLoadsNothingAndKeepsTheShownVisit)
{
    state.inCurrentUIVisit(b);
    fake.visits[QStringLiteral("b")].resolve(fullVisit(2));
    auto planned = std::make_shared<UIVisit>();
    planned->isNew = true;
    // Cleared so that only the changes caused by the planned visit are compared: loading goes to
    // true and straight back to false with no request, and visitLoads stays at the 1 made for b.
    loading.clear();
    state.inCurrentUIVisit(planned);
    EXPECT_EQ(loading, (std::vector<bool>{true, false}));
    EXPECT_EQ(fake.visitLoads, 1);
    // The full visit is emptied while the shown one stays, so the two can differ after such a
    // choice.
    EXPECT_EQ(state.currentFullVisitNow(), nullptr);
    EXPECT_EQ(state.currentCachedUIVisit()->id, 2);
    // A failed load leaves it too.
    state.inCurrentUIVisit(c);
    fake.visits[QStringLiteral("c")].resolve(std::nullopt);
    EXPECT_EQ(state.currentCachedUIVisit()->id, 2);
    EXPECT_EQ(shown.size(), 1u);
}

// The invoice and the DEX record are asked for once the full visit has arrived, each with its own
// promise. The visit is shown without waiting for either, which is why shown has one entry while
// both are still open.
TEST_F(VisitDetailsStateTest, InvoiceAndDexOfTheLatestChoiceOnly)
{
    visits::Visit withDocs = fullVisit(2);
    withDocs.mutable_invoice()->set_id(70);
    withDocs.set_dex_file_id(9);
    state.inCurrentUIVisit(b);
    fake.visits[QStringLiteral("b")].resolve(withDocs);
    ASSERT_EQ(fake.invoices.size(), 1u);
    ASSERT_EQ(shown.size(), 1u);
    std::shared_ptr<const dex::Dex> dex;
    subs += state.currentVisitDex().listen([&dex](const std::shared_ptr<const dex::Dex>& d) { dex = d; });
    dex::Dex record;
    record.set_id(9);
    // The key is the dex_file_id set above. Had the state asked for another id, this would resolve
    // an unrelated promise and dex would stay null.
    fake.dexes[9].resolve(record);
    ASSERT_TRUE(dex);
    EXPECT_EQ(dex->id(), 9);

    // A visit without a DEX file keeps the earlier record; the earlier invoice answer,
    // arriving after the new choice, is dropped.
    state.inCurrentUIVisit(a);
    fake.visits[QStringLiteral("a")].resolve(fullVisit(1));
    delivery::Invoice invoice;
    invoice.set_id(70);
    // Invoice 70 was requested for visit 2 but arrives while visit 1 is shown; attaching it would
    // put one visit's invoice on another.
    fake.invoices[0].resolve(std::vector<delivery::Invoice>{invoice});
    EXPECT_EQ(state.currentCachedUIVisit()->id, 1);
    EXPECT_EQ(state.currentCachedUIVisit()->invoice, nullptr);
    EXPECT_EQ(dex->id(), 9);
}

TEST_F(VisitDetailsStateTest, TheEarliestAndLatestHaveOneNeighbour)
{
    // Both start as a, not null, so that a null seen later must have been published and is not
    // just the starting value.
    std::shared_ptr<UIVisit> next = a, prev = a;
    subs += state.nextUIVisit().listen([&next](const std::shared_ptr<UIVisit>& v) { next = v; });
    subs += state.prevUIVisit().listen([&prev](const std::shared_ptr<UIVisit>& v) { prev = v; });
    // Nothing shown yet: the previous is the latest of the list.
    EXPECT_EQ(prev, c);
    state.inCurrentUIVisit(c);
    fake.visits[QStringLiteral("c")].resolve(fullVisit(3));
    // Ordered by start time, c (300) has nothing after it and b (200) before it; for a (100) it is
    // the reverse.
    EXPECT_EQ(next, nullptr);
    EXPECT_EQ(prev, b);
    state.inCurrentUIVisit(a);
    fake.visits[QStringLiteral("a")].resolve(fullVisit(1));
    EXPECT_EQ(prev, nullptr);
    EXPECT_EQ(next, b);
    // Dropping the list removes the neighbour even though a is still the shown visit.
    state.setSameLocationVisits(nullptr);
    EXPECT_EQ(next, nullptr);

    // Starts as true so that the false checked next proves a value was replayed on listening.
    bool has = true;
    subs += state.hasPosFromVisitInventory().listen([&has](bool h) { has = h; });
    EXPECT_FALSE(has);
    LocationInfo shownLocation;
    shownLocation.isLoading = false;
    // One default item is enough for the stock to count as present. Neither the visit nor this
    // info was given a location id, and that does not prevent it.
    shownLocation.inventory.emplace_back();
    state.inLocationInfo(shownLocation);
    EXPECT_TRUE(has);
}

// Three conditions are taken in turn: the location must have finished loading, hold stock, and
// have the SKU location id of the visit (900 on both sides at first).
TEST_F(VisitDetailsStateTest, TheLocationHoldsTheShownVisitsStockOnlyOnceLoadedAndWhenItIsItsOwn)
{
    auto own = std::make_shared<UIVisit>(*b);
    own->skuLocationId = 900;
    state.inCurrentUIVisit(own);
    fake.visits[QStringLiteral("b")].resolve(fullVisit(2));
    std::vector<bool> has;
    subs += state.hasPosFromVisitInventory().listen([&has](bool h) { has.push_back(h); });

    LocationInfo info;
    info.location = [] {
        auto l = std::make_shared<locations::Location>();
        l->set_sku_location_id(900);
        return l;
    }();
    // isLoading is left at its default here, which counts as still loading; setting it to false is
    // the only difference between the two calls.
    info.inventory.emplace_back();
    state.inLocationInfo(info);
    EXPECT_EQ(has.back(), false) << "still loading";
    info.isLoading = false;
    state.inLocationInfo(info);
    EXPECT_EQ(has.back(), true);
    EXPECT_EQ(state.locationInfo().value()->skuLocationId(), 900);

    auto elsewhere = std::make_shared<UIVisit>(*a);
    elsewhere->skuLocationId = 901;
    // The load for this visit is never answered, so the one on show is still b with 900. The flag
    // turns false at the choice itself, because it compares the location with the chosen visit's
    // 901.
    state.inCurrentUIVisit(elsewhere);
    EXPECT_EQ(has.back(), false) << "another machine's stock";
    EXPECT_EQ(state.currentUIVisit().value(), elsewhere);
}

TEST_F(VisitDetailsStateTest, TheShownVisitsMediaAndThoseGivenShareOneStreamAndThePlanogramIsHighlighted)
{
    EXPECT_EQ(state.highlightStockoutPlanogramItems().valueOrNull(), std::optional<bool>(true));
    EXPECT_EQ(state.highlightMissmatchPlanogramItems().valueOrNull(), std::optional<bool>(true));
    state.setHighlightMissmatchPlanogramItems(false);
    EXPECT_EQ(state.highlightMissmatchPlanogramItems().valueOrNull(), std::optional<bool>(false));

    std::vector<std::size_t> sizes;
    subs += state.outMediaFromUIVisit().listen([&sizes](const VisitMediaList& m) { sizes.push_back(m.size()); });
    visits::Visit withPhoto = fullVisit(2);
    // A binary UUID is 16 bytes long. This single image is what gives the first size of 1; the
    // empty list passed in afterwards gives the 0 on the same stream.
    withPhoto.add_images()->mutable_uuid()->set_value(std::string(16, '\x02'));
    state.inCurrentUIVisit(b);
    fake.visits[QStringLiteral("b")].resolve(withPhoto);
    state.inMediaFromUIVisit({});
    EXPECT_EQ(sizes, (std::vector<std::size_t>{1, 0}));
}

namespace {

// The visits of the chosen visit's location, asked for by SKU location and time and answered
// by hand.
struct FakeSameLocation : FakeDetails {
    std::vector<std::pair<int, qint64>> asked;
    std::vector<rx::Promise<std::optional<SharedList<visits::Visit>>>> answers;
    int lookupsBuilt = 0;

    // Extends the base backend with the location request and the lookups. Each request keeps its
    // arguments and its promise at the same index, so asked[1] and answers[1] belong together.
    VisitDetailsBackend withSameLocation()
    {
        VisitDetailsBackend d = backend();
        d.getVisitsBySkuId = [this](int sku, qint64 time) {
            asked.emplace_back(sku, time);
            answers.emplace_back();
            return answers.back().future();
        };
        d.lookups = [this]() {
            // Counting the builds shows whether the list was made again with new lookups.
            ++lookupsBuilt;
            return VisitLookups();
        };
        return d;
    }
};

// Start times grow with the id (1 starts at 1000, 2 at 2000), so passing {1, 2} gives a list in
// oldest-first order that the state has to turn round. The uuid repeats the id in all 16 bytes,
// which keeps the visits distinct.
SharedList<visits::Visit> atLocation(std::vector<int> ids)
{
    std::vector<Shared<visits::Visit>> list;
    for (const int id : ids) {
        auto v = std::make_shared<visits::Visit>(fullVisit(id));
        v->set_sku_location_id(900);
        v->set_status(std::string("Completed"));
        v->mutable_uuid()->set_value(std::string(16, static_cast<char>(id)));
        v->mutable_started_at()->set_seconds(1000 * id);
        list.push_back(v);
    }
    return std::make_shared<const std::vector<Shared<visits::Visit>>>(std::move(list));
}

// A null list gives no ids, the same as an empty one; where null matters, the test compares the
// pointer itself.
std::vector<int> sameLocationIds(const SameLocationVisits& list)
{
    std::vector<int> ids;
    if (list)
        for (const auto& v : *list)
            ids.push_back(v->id);
    return ids;
}

} // namespace

TEST(VisitDetailsSameLocationTest, TheChosenVisitsLocationIsLoadedAndOnlyTheLatestAnswerKept)
{
    FakeSameLocation fake;
    VisitDetailsState state(fake.withSameLocation());
    fake.products.add(std::make_shared<ProductsBySkuId>());
    fake.images.add(std::make_shared<ProductImagesById>());

    auto first = listed(1, 100, QStringLiteral("a"));
    first->skuLocationId = 900;
    first->createdAt = 1234;
    auto second = listed(2, 200, QStringLiteral("b"));
    second->skuLocationId = 900;
    state.inCurrentUIVisit(first);
    state.inCurrentUIVisit(second);
    ASSERT_EQ(fake.asked.size(), 2u);
    EXPECT_EQ(fake.asked[0], std::make_pair(900, qint64(1234)));
    EXPECT_EQ(fake.asked[1], std::make_pair(900, qint64(0))) << "a visit without a creation time asks from 0";

    // The second request is answered first. If the older answer were taken as well, the list would
    // end as {1}.
    fake.answers[1].resolve(atLocation({1, 2}));
    fake.answers[0].resolve(atLocation({1}));
    EXPECT_EQ(sameLocationIds(state.currentUiVisitsBySkuId().value()), (std::vector<int>{2, 1})) << "newest first";

    // The lookups changed: the same visits are built again with them.
    const int built = fake.lookupsBuilt;
    std::vector<SameLocationVisits> relabelled;
    // Listening replays the current list as entry 0; relabelling then publishes entry 1. The two
    // pointers must differ, so a listener gets a new list and not one edited under it.
    auto sub = state.currentUiVisitsBySkuId().listen([&relabelled](const SameLocationVisits& l) { relabelled.push_back(l); });
    state.relabelSameLocationVisits();
    EXPECT_EQ(fake.lookupsBuilt, built + 1);
    ASSERT_EQ(relabelled.size(), 2u);
    EXPECT_NE(relabelled[1], relabelled[0]);
    EXPECT_EQ(sameLocationIds(relabelled[1]), (std::vector<int>{2, 1}));

    // A failed load publishes none, and nothing is relabelled after it.
    state.inCurrentUIVisit(first);
    // The null published here is the third entry. The size stays 3 after the next relabel, because
    // no visits are left to build from.
    fake.answers[2].resolve(std::nullopt);
    EXPECT_EQ(state.currentUiVisitsBySkuId().value(), nullptr);
    state.relabelSameLocationVisits();
    EXPECT_EQ(relabelled.size(), 3u);

    // No visit asks for nothing.
    state.inCurrentUIVisit(nullptr);
    EXPECT_EQ(fake.asked.size(), 3u);
}

} // namespace OLP_TEST_FILE
