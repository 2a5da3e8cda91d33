#include <gtest/gtest.h>

#include <map>

#include "blocs/visits/VisitDetailsState.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

struct FakeDetails {
    std::map<QString, rx::Promise<std::optional<visits::Visit>>> visits;
    std::vector<rx::Promise<std::optional<std::vector<delivery::Invoice>>>> invoices;
    std::map<int, rx::Promise<std::optional<dex::Dex>>> dexes;
    int visitLoads = 0;

    VisitDetailsBackend backend()
    {
        VisitDetailsBackend b;
        b.loadFullVisitByUUid = [this](const QString& uuid) {
            ++visitLoads;
            visits[uuid] = {};
            return visits[uuid].future();
        };
        b.getInvoices = [this](const std::vector<int>&) {
            invoices.emplace_back();
            return invoices.back().future();
        };
        b.getDex = [this](int id) {
            dexes[id] = {};
            return dexes[id].future();
        };
        return b;
    }
};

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

visits::Visit fullVisit(int id, int sales = 5000)
{
    visits::Visit v;
    v.set_id(id);
    v.set_total_product_sales(sales);
    return v;
}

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
        subs += state.detailsUIVisit().listen([this](const std::shared_ptr<UIVisit>& v) { shown.push_back(v); });
        subs += state.isFullVisitLoading().listen([this](bool l) { loading.push_back(l); });
        state.setProducts(std::make_shared<ProductsBySkuId>());
        state.setProductImages(std::make_shared<ProductImagesById>());
        state.setSameLocationVisits(std::make_shared<std::vector<std::shared_ptr<UIVisit>>>(std::vector{c, a, b}));
    }
};

} // namespace

TEST_F(VisitDetailsStateTest, AChosenVisitIsLoadedCombinedAndPlacedAmongItsNeighbours)
{
    std::shared_ptr<UIVisit> nextWhenShown;
    subs += state.detailsUIVisit().listen([this, &nextWhenShown](const std::shared_ptr<UIVisit>&) { nextWhenShown = state.currentNextVisit(); });
    state.inCurrentUIVisit(b);
    EXPECT_EQ(loading, (std::vector<bool>{true}));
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
    std::shared_ptr<UIVisit> next, prev;
    subs += state.nextUIVisit().listen([&next](const std::shared_ptr<UIVisit>& v) { next = v; });
    subs += state.prevUIVisit().listen([&prev](const std::shared_ptr<UIVisit>& v) { prev = v; });
    EXPECT_EQ(next, c);
    EXPECT_EQ(prev, a);

    // The same visit republished by the caches is not shown again; a changed one is.
    state.setProducts(std::make_shared<ProductsBySkuId>());
    state.setSameLocationVisits(std::make_shared<std::vector<std::shared_ptr<UIVisit>>>(std::vector{c, a, b}));
    EXPECT_EQ(shown.size(), 1u);
    state.inCurrentUIVisit(b);
    fake.visits[QStringLiteral("b")].resolve(fullVisit(2, 900));
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1]->exceptionTexts, QStringList{QStringLiteral("Low Sales $9.00")});
}

TEST_F(VisitDetailsStateTest, ALateAnswerForAnEarlierChoiceIsDropped)
{
    state.inCurrentUIVisit(a);
    state.inCurrentUIVisit(b);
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
    auto chosen = std::make_shared<UIVisit>(*b);
    chosen->startedAt = 0;
    chosen->plannedDate = day;
    auto listedEntry = std::make_shared<UIVisit>(*b);
    listedEntry->startedAt = 0;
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
    loading.clear();
    state.inCurrentUIVisit(planned);
    EXPECT_EQ(loading, (std::vector<bool>{true, false}));
    EXPECT_EQ(fake.visitLoads, 1);
    EXPECT_EQ(state.currentFullVisitNow(), nullptr);
    EXPECT_EQ(state.currentCachedUIVisit()->id, 2);
    // A failed load leaves it too.
    state.inCurrentUIVisit(c);
    fake.visits[QStringLiteral("c")].resolve(std::nullopt);
    EXPECT_EQ(state.currentCachedUIVisit()->id, 2);
    EXPECT_EQ(shown.size(), 1u);
}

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
    fake.dexes[9].resolve(record);
    ASSERT_TRUE(dex);
    EXPECT_EQ(dex->id(), 9);

    // A visit without a DEX file keeps the earlier record; the earlier invoice answer,
    // arriving after the new choice, is dropped.
    state.inCurrentUIVisit(a);
    fake.visits[QStringLiteral("a")].resolve(fullVisit(1));
    delivery::Invoice invoice;
    invoice.set_id(70);
    fake.invoices[0].resolve(std::vector<delivery::Invoice>{invoice});
    EXPECT_EQ(state.currentCachedUIVisit()->id, 1);
    EXPECT_EQ(state.currentCachedUIVisit()->invoice, nullptr);
    EXPECT_EQ(dex->id(), 9);
}

TEST_F(VisitDetailsStateTest, TheEarliestAndLatestHaveOneNeighbour)
{
    std::shared_ptr<UIVisit> next = a, prev = a;
    subs += state.nextUIVisit().listen([&next](const std::shared_ptr<UIVisit>& v) { next = v; });
    subs += state.prevUIVisit().listen([&prev](const std::shared_ptr<UIVisit>& v) { prev = v; });
    // Nothing shown yet: the previous is the latest of the list.
    EXPECT_EQ(prev, c);
    state.inCurrentUIVisit(c);
    fake.visits[QStringLiteral("c")].resolve(fullVisit(3));
    EXPECT_EQ(next, nullptr);
    EXPECT_EQ(prev, b);
    state.inCurrentUIVisit(a);
    fake.visits[QStringLiteral("a")].resolve(fullVisit(1));
    EXPECT_EQ(prev, nullptr);
    EXPECT_EQ(next, b);
    state.setSameLocationVisits(nullptr);
    EXPECT_EQ(next, nullptr);

    bool has = true;
    subs += state.hasPosFromVisitInventory().listen([&has](bool h) { has = h; });
    EXPECT_FALSE(has);
    state.setLocationHasInventory(true);
    EXPECT_TRUE(has);
}

} // namespace OLP_TEST_FILE
