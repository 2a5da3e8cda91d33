/*
 * Drives a real VisitsBloc through opening, updating, creating and correcting visits, with the
 * backend calls under test replaced by promises that the tests resolve by hand. A call into the
 * bloc records its request in the fake and leaves a promise open, so a test can look at the state
 * before, during and after the answer. The checks rely on synchronous delivery: an expectation
 * right after a resolve already sees its effect. The fixture owns the fake and the storage while
 * the tests build the bloc themselves, so the fake outlives the bloc that calls into it.
 */
#include <gtest/gtest.h>

#include "blocs/visits/VisitsBloc.h"
#include "clients/StorageClient.h"
#include "models/UIRoute.h"
#include "support/TestPlatform.h"
#include "support/VisitsFixtures.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// A backend that answers the details calls by hand.
struct FakeDetailsBackend : test::FakeVisitCaches {
    // A single promise for the whole fixture, not renewed per call like the ones below, which is
    // enough because a test opens at most one visit.
    rx::Promise<std::optional<SharedList<visits::Visit>>> sameLocation;
    std::vector<visits::UpdateVisit> updates;
    // Empty until the bloc calls updateVisit, so it also tells whether a call was made. A further
    // call replaces the promise, so the current one has to be resolved before the next update
    // starts.
    std::optional<rx::Promise<UpsertResponse<visits::Visit>>> updateAnswer;
    std::vector<visits::PushVisit> pushes;
    // Kept in step with pushes: entry i is the route id that came along with pushes[i].
    std::vector<std::optional<int>> pushRoutes;
    std::optional<rx::Promise<UpsertResponse<visits::Visit>>> pushAnswer;
    // Answers are picked by call order: the first createVisit waits on index 0, the second on
    // index 1.
    std::vector<rx::Promise<std::optional<std::vector<locations::LocationV2>>>> locationAnswers;
    visits::Visit full;

    VisitsBackend backend()
    {
        // Starts from the cache streams of the base and sets only the calls these tests steer. The
        // lambdas capture this, so the fake must neither move nor die while a bloc holds the
        // backend.
        VisitsBackend b = FakeVisitCaches::backend();
        b.details.getVisitsBySkuId = [this](int, qint64) { return sameLocation.future(); };
        // Ready at once for whatever uuid is asked, so opening a visit waits only for the
        // same-location answer.
        b.details.loadFullVisitByUUid = [this](const QString&) {
            return rx::Future<std::optional<visits::Visit>>::ready(full);
        };
        b.updateVisit = [this](const visits::UpdateVisit& u) {
            updates.push_back(u);
            updateAnswer.emplace();
            return updateAnswer->future();
        };
        b.pushVisit = [this](const visits::PushVisit& p, std::optional<int> routeId) {
            pushes.push_back(p);
            pushRoutes.push_back(routeId);
            pushAnswer.emplace();
            return pushAnswer->future();
        };
        b.getLocationsV2 = [this](const std::vector<int>&) {
            locationAnswers.emplace_back();
            return locationAnswers.back().future();
        };
        return b;
    }
};

class VisitsBlocDetailsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The console switch is process-wide, so TearDown has to turn it back on for the tests
        // that run later.
        setConsoleEnabled(false);
        // Empty maps still give these streams a value before a bloc is built; the tests here need
        // no product, image or route out of them.
        fake.productsBySkuId.add(std::make_shared<IdMap<products::Product>>());
        fake.productImages.add(std::make_shared<IdMap<products::ProductImage>>());
        fake.routes.add(std::make_shared<IdMap<routes::Route>>());
        fake.full.set_id(12);
        fake.full.set_status(std::string("Completed"));
        // Amounts in the messages are hundredths: 100 here is 1.00, just as a typed 2.5 is sent as
        // 250.
        fake.full.set_refunds(100);
        fake.full.set_sku_location_id(900);
        fake.full.mutable_uuid()->set_value(std::string(16, '\x07'));
    }
    void TearDown() override { setConsoleEnabled(true); }

    // Opens the full visit: the list entry, then the visit chosen.
    std::shared_ptr<UIVisit> open(VisitsBloc& bloc)
    {
        // The entry is made from the same message the backend returns, so id and uuid agree
        // between the list entry, the same-location answer and the full visit. After the resolve,
        // currentCachedUIVisit() is set, which the tests assert before they use it.
        auto entry = std::make_shared<UIVisit>(UIVisit::from(fake.full));
        bloc.details().inCurrentUIVisit(entry);
        auto message = std::make_shared<visits::Visit>(fake.full);
        fake.sameLocation.resolve(std::make_shared<const std::vector<Shared<visits::Visit>>>(std::vector<Shared<visits::Visit>>{message}));
        return entry;
    }

    // Declared first, so the platform is in place before the storage is constructed and goes away
    // after the storage and the fake.
    test::TestPlatformScope scope;
    std::shared_ptr<StorageClient> storage = std::make_shared<StorageClient>();
    FakeDetailsBackend fake;
};

} // namespace

TEST_F(VisitsBlocDetailsTest, AnOpenedVisitIsShownAndItsLinesMayBeCorrected)
{
    VisitsBloc bloc(fake.backend(), storage);
    // Starts empty so that the last check tells a stream that never emitted from one that emitted
    // false.
    std::optional<bool> editable;
    auto sub = bloc.itemEditor().isVisitItemEditable().listen([&editable](bool e) { editable = e; });
    open(bloc);
    const auto shown = bloc.details().currentCachedUIVisit();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->id, 12);
    // This compares pointers: the getter and the stream must hand out the same object, not two
    // equal copies. The nullptr fallback turns an empty stream into a failed check.
    EXPECT_EQ(bloc.details().cachedUIVisit().valueOr(nullptr), shown);
    ASSERT_TRUE(bloc.details().currentFullVisit().valueOr(nullptr));
    EXPECT_EQ(bloc.details().currentFullVisit().value()->id(), 12);
    EXPECT_EQ(editable, std::optional<bool>(true));
}

// Takes one set of edits through sending, a double press, a failed answer and a retry that
// succeeds. The edits are held apart from the shown visit: they survive the failure, and only a
// stored answer moves them into the visit and clears them.
TEST_F(VisitsBlocDetailsTest, AnUpdateSendsTheEditsAndKeepsThemAfterAFailure)
{
    VisitsBloc bloc(fake.backend(), storage);
    open(bloc);
    const auto shown = bloc.details().currentCachedUIVisit();
    ASSERT_TRUE(shown);

    bloc.visitUpdate().editVisitRefunds(QStringLiteral("2.5"));
    bloc.visitUpdate().editVisitChange(QStringLiteral("1"));
    bloc.visitUpdate().editVisitChange(QString()); // an emptied field keeps the last amount that parsed
    auto route = std::make_shared<UIRoute>();
    route->id = 8;
    bloc.visitUpdate().setEditedRoute(route);
    auto first = bloc.visitUpdate().updateVisit(*shown);
    ASSERT_EQ(fake.updates.size(), 1u);
    // 2.5 times 100 gives 250, and the change stays at 100 from the typed 1 although the field was
    // emptied later. Cashless was never edited, so it is absent from the request instead of being
    // sent as zero.
    EXPECT_EQ(fake.updates[0].refunds().value(), 250);
    EXPECT_EQ(fake.updates[0].change().value(), 100);
    EXPECT_FALSE(fake.updates[0].has_cashless());
    EXPECT_EQ(fake.updates[0].route_id().value(), 8);
    // A second press while it runs sends nothing.
    auto second = bloc.visitUpdate().updateVisit(*shown);
    // The second press is turned down with a future that is already false. Had it reached the
    // fake, updateAnswer would have been replaced and the resolve below could no longer answer the
    // first call.
    EXPECT_TRUE(second.isReady());
    EXPECT_FALSE(second.value());
    EXPECT_EQ(fake.updates.size(), 1u);

    // A failed response completes the future with false, and it also ends the running state, or
    // the retry below would be turned down like the second press.
    fake.updateAnswer->resolve(UpsertResponse<visits::Visit>::failed(QStringLiteral("down")));
    EXPECT_FALSE(first.value());
    EXPECT_EQ(bloc.visitUpdate().editedRefunds().valueOrNull(), std::optional<int>(250));

    auto retry = bloc.visitUpdate().updateVisit(*shown);
    // Copied from the opened visit so that the stored answer carries the same id and uuid as the
    // visit on screen.
    visits::Visit stored = fake.full;
    stored.set_refunds(250);
    stored.set_route_id(8);
    fake.updateAnswer->resolve(UpsertResponse<visits::Visit>::ok(stored));
    EXPECT_TRUE(retry.value());
    // The pointer was taken before the update, so this shows that the visit is changed in place:
    // 250 hundredths become 2.5.
    EXPECT_EQ(shown->refunds, 2.5);
    EXPECT_FALSE(bloc.visitUpdate().editedRefunds().hasValue());
    EXPECT_FALSE(bloc.visitUpdate().editedRoute().hasValue());
}

// Completing a visit and resending an invoice follow one contract: a single backend call with the
// given id, and one new emission of the selected dates once any answer is in, which is what makes
// the lists load again.
TEST_F(VisitsBlocDetailsTest, VisitActionsCallOnceAndTheListsAskAgainWhateverTheAnswer)
{
    struct Case {
        bool complete;
        int answer; // 0 stored, 1 refused, 2 call failed
    };
    for (const Case c : {Case{true, 0}, Case{true, 1}, Case{false, 0}, Case{false, 2}}) {
        std::vector<int> completed, resent;
        // One promise serves both actions, since a case runs just one of them.
        std::optional<rx::Promise<UpsertResponse<NoData>>> answer;
        VisitsBackend backend = fake.backend();
        backend.completeVisit = [&completed, &answer](int id) {
            completed.push_back(id);
            answer.emplace();
            return answer->future();
        };
        backend.resendInvoice = [&resent, &answer](int id) {
            resent.push_back(id);
            answer.emplace();
            return answer->future();
        };
        // The lambdas in the backend refer to the locals above. The bloc is declared after them
        // and so is destroyed first in each turn of the loop.
        VisitsBloc bloc(std::move(backend), storage);
        const std::vector<QDateTime> days{QDateTime(QDate(2026, 12, 15), QTime(0, 0), Qt::UTC)};
        bloc.days().selectDates(days);
        int asked = 0;
        // A new listener first gets the current selection, and skip(1) drops it, so asked counts
        // only emissions caused by the action. The dates must come back unchanged.
        auto sub = bloc.days().outSelectedDate().skip(1).listen([&asked, &days](const std::vector<QDateTime>& d) {
            EXPECT_EQ(d, days);
            ++asked;
        });

        auto done = c.complete ? bloc.visitUpdate().completeVisit(41) : bloc.visitUpdate().resendInvoice(7);
        // Both lists are checked in each case, so an action that reached the wrong call, or both
        // calls, would show up.
        EXPECT_EQ(completed, c.complete ? std::vector<int>{41} : std::vector<int>{});
        EXPECT_EQ(resent, c.complete ? std::vector<int>{} : std::vector<int>{7});
        EXPECT_EQ(asked, 0) << "the lists wait for the answer";
        if (c.answer == 0)
            answer->resolve(UpsertResponse<NoData>::ok());
        else if (c.answer == 1)
            answer->resolve(UpsertResponse<NoData>::failed(QStringLiteral("refused")));
        else
            answer->reject(rx::makeError(std::runtime_error("down")));
        // Only a stored answer gives true. A refusal and a rejected promise both end as false, so
        // the caller has no error to handle.
        EXPECT_EQ(done.value(), c.answer == 0) << c.complete << " " << c.answer;
        EXPECT_EQ(asked, 1) << c.complete << " " << c.answer;
    }
}

// Starts two creations in a row, the second with a failed load, and then saves. Saving is turned
// down while the location loads, while no route is set and while an earlier save is running.
TEST_F(VisitsBlocDetailsTest, CreatingAVisitDropsThePreviousOneAndSaveNeedsARoute)
{
    VisitsBloc bloc(fake.backend(), storage);
    // The argument is the SKU location id: the 901 of the second creation comes back as
    // sku_location_id in the pushed visit.
    bloc.visitCreation().createVisit(900);
    EXPECT_FALSE(bloc.visitCreation().canSaveNewVisit());
    locations::LocationV2 location;
    // One inventory entry at the location becomes the one item of the new visit checked below.
    location.add_inventory()->set_sku_id(5);
    fake.locationAnswers[0].resolve(std::vector<locations::LocationV2>{location});
    const auto first = bloc.visitCreation().editedNewUIVisit().valueOr(nullptr);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->items.size(), 1u);
    // The fallback of true makes a loading stream without any value fail here too.
    EXPECT_EQ(bloc.days().loading().valueOr(true), false);

    // A new creation clears the old one at once; a failed load opens an empty list.
    bloc.visitCreation().createVisit(901);
    EXPECT_EQ(bloc.visitCreation().editedNewUIVisit().valueOr(nullptr), nullptr);
    EXPECT_FALSE(bloc.visitCreation().save().value());
    // No value stands for a failed load. It still opens a visit, with no items and an error text,
    // so the user can go on from there.
    fake.locationAnswers[1].resolve(std::nullopt);
    const auto second = bloc.visitCreation().editedNewUIVisit().valueOr(nullptr);
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->items.empty());
    EXPECT_EQ(bloc.days().loading().valueOr(true), false);
    EXPECT_FALSE(bloc.visitCreation().newVisitError().valueOr(QString()).isEmpty());

    // No route: nothing is sent.
    EXPECT_FALSE(bloc.visitCreation().save().value());
    EXPECT_TRUE(fake.pushes.empty());
    auto route = std::make_shared<UIRoute>();
    route->id = 4;
    bloc.visitCreation().changeVisitRoute(route);
    // The route is written into the visit fetched earlier, so second shows it without being read
    // again.
    EXPECT_EQ(second->routeId, 4);
    bloc.visitCreation().changeVisitType(UIVisitType::collect);
    bloc.visitCreation().changeVisitCashbagNumber(QStringLiteral("55"));
    // While this save waits for its answer, canSaveNewVisit() is false and another save gives
    // false. The count of one push below proves that the repeat never reached the backend.
    auto saving = bloc.visitCreation().save();
    EXPECT_FALSE(bloc.visitCreation().canSaveNewVisit());
    EXPECT_FALSE(bloc.visitCreation().save().value());
    ASSERT_EQ(fake.pushes.size(), 1u);
    EXPECT_EQ(fake.pushRoutes[0], std::optional<int>(4));
    EXPECT_EQ(fake.pushes[0].cash_bag_number(), "55");
    EXPECT_EQ(fake.pushes[0].sku_location_id(), 901);
    // The message carries only an id, and finding 77 on pushedVisit shows that the backend's
    // answer is published, not the locally built visit.
    visits::Visit pushed;
    pushed.set_id(77);
    fake.pushAnswer->resolve(UpsertResponse<visits::Visit>::ok(pushed));
    EXPECT_TRUE(saving.value());
    ASSERT_TRUE(bloc.days().pushedVisit().valueOr(nullptr));
    EXPECT_EQ(bloc.days().pushedVisit().value()->id(), 77);
    EXPECT_TRUE(bloc.visitCreation().canSaveNewVisit());
}

// Follows stored changes into the day list, using the size of dayAnswers as the count of
// downloads: 1 for the selection, 2 after a stored correction, 3 after the new route, still 3
// after a refusal, and 4 after the last correction.
TEST_F(VisitsBlocDetailsTest, AVisitChangedHereIsShownChangedOnTheDayListAtOnce)
{
    std::vector<rx::Promise<SharedList<visits::Visit>>> dayAnswers;
    std::optional<rx::Promise<UpsertResponse<visits::Visit>>> itemsAnswer;
    VisitsBackend backend = fake.backend();
    backend.loadVisitsOnDate = [&dayAnswers](const std::vector<std::optional<QDateTime>>&) {
        dayAnswers.emplace_back();
        return dayAnswers.back().future();
    };
    backend.updateVisitItems = [&itemsAnswer](const visits::UpdateVisitItemsRequest&) {
        itemsAnswer.emplace();
        return itemsAnswer->future();
    };
    VisitsBloc bloc(std::move(backend), storage);
    auto listOf = [](const visits::Visit& v) {
        return std::make_shared<const std::vector<Shared<visits::Visit>>>(
            std::vector<Shared<visits::Visit>>{std::make_shared<visits::Visit>(v)});
    };
    // Gives no value unless the list holds exactly one visit, so a missing or longer list fails
    // the comparison instead of being dereferenced.
    auto shownSales = [&bloc]() {
        const auto list = bloc.days().visitsOnDateRangeResult().valueOr(nullptr);
        return list && list->size() == 1 ? std::optional<double>(list->front()->totalProductSales) : std::nullopt;
    };
    bloc.days().selectDates({QDateTime(QDate(2020, 2, 3), QTime(0, 0), Qt::UTC)});
    ASSERT_EQ(dayAnswers.size(), 1u);
    visits::Visit listed = fake.full;
    // 1000 hundredths are shown as 10.0, and the 1250 set later as 12.5.
    listed.set_total_product_sales(1000);
    listed.set_route_id(3);
    dayAnswers[0].resolve(listOf(listed));
    ASSERT_EQ(shownSales(), std::optional<double>(10.0));
    open(bloc);

    // A corrected line: the day is asked again, and the list stays shown while it is.
    UIVisitItem line;
    line.uuid = QStringLiteral("line-1");
    line.currentActual = 3;
    line.addActual = 1;
    // The line to edit is set before each upsertEditedVisit() in this test, including the repeats
    // further down.
    bloc.itemEditor().setUIVisitItemToEdit(line, PosType::micromarket);
    auto correction = bloc.itemEditor().upsertEditedVisit();
    ASSERT_TRUE(itemsAnswer);
    EXPECT_EQ(dayAnswers.size(), 1u) << "nothing is asked before the backend stored it";
    // The answer is the unchanged visit, without the new sales figure. The 12.5 checked later can
    // therefore only come from the repeated day download.
    itemsAnswer->resolve(UpsertResponse<visits::Visit>::ok(fake.full));
    ASSERT_TRUE(correction.value());
    ASSERT_EQ(dayAnswers.size(), 2u);
    EXPECT_EQ(shownSales(), std::optional<double>(10.0));
    // The refresh is silent: neither the loading flag nor the list changes until its answer
    // arrives, whereas a newly selected day shows no list while it loads.
    EXPECT_FALSE(bloc.days().loading().value());
    listed.set_total_product_sales(1250);
    dayAnswers[1].resolve(listOf(listed));
    EXPECT_EQ(shownSales(), std::optional<double>(12.5));

    // A new route: the same.
    const auto shown = bloc.details().currentCachedUIVisit();
    ASSERT_TRUE(shown);
    auto route = std::make_shared<UIRoute>();
    route->id = 8;
    bloc.visitUpdate().setEditedRoute(route);
    auto update = bloc.visitUpdate().updateVisit(*shown);
    visits::Visit stored = fake.full;
    stored.set_route_id(8);
    // Only two calls were replaced in this test's copy of the backend, so updateVisit still lands
    // in the fake and is answered there.
    fake.updateAnswer->resolve(UpsertResponse<visits::Visit>::ok(stored));
    ASSERT_TRUE(update.value());
    ASSERT_EQ(dayAnswers.size(), 3u);
    listed.set_route_id(8);
    dayAnswers[2].resolve(listOf(listed));
    const auto list = bloc.days().visitsOnDateRangeResult().valueOr(nullptr);
    ASSERT_TRUE(list && list->size() == 1);
    EXPECT_EQ(list->front()->routeId, 8);

    // A refused write asks nothing; a failed refresh keeps the list.
    bloc.itemEditor().setUIVisitItemToEdit(line, PosType::micromarket);
    auto refused = bloc.itemEditor().upsertEditedVisit();
    itemsAnswer->resolve(UpsertResponse<visits::Visit>::failed(QStringLiteral("refused")));
    EXPECT_FALSE(refused.value());
    EXPECT_EQ(dayAnswers.size(), 3u);
    bloc.itemEditor().setUIVisitItemToEdit(line, PosType::micromarket);
    auto again = bloc.itemEditor().upsertEditedVisit();
    itemsAnswer->resolve(UpsertResponse<visits::Visit>::ok(fake.full));
    // An assertion that stops the test, because the next line would index past the end without a
    // fourth request.
    ASSERT_EQ(dayAnswers.size(), 4u);
    dayAnswers[3].reject(rx::makeError(std::runtime_error("down")));
    EXPECT_EQ(shownSales(), std::optional<double>(12.5));
}

// Destroys the bloc while three writes are open and then answers them. The continuations still
// run, so they must find out that the bloc is gone before they touch its state.
TEST_F(VisitsBlocDetailsTest, AnswersArrivingAfterTheBlocIsGoneAreDropped)
{
    std::optional<rx::Promise<UpsertResponse<visits::Visit>>> itemsAnswer;
    VisitsBackend backend = fake.backend();
    backend.updateVisitItems = [&itemsAnswer](const visits::UpdateVisitItemsRequest&) {
        itemsAnswer.emplace();
        return itemsAnswer->future();
    };
    // Held by pointer so that the test can end the bloc's life in the middle, before the answers.
    auto bloc = std::make_unique<VisitsBloc>(std::move(backend), storage);
    open(*bloc);
    const auto shown = bloc->details().currentCachedUIVisit();
    ASSERT_TRUE(shown);

    // A line correction, an update of the visit and a hand-made visit, each on its way.
    UIVisitItem line;
    line.uuid = QStringLiteral("line-1");
    line.currentActual = 3;
    line.addActual = 1;
    bloc->itemEditor().setUIVisitItemToEdit(line, PosType::micromarket);
    auto correction = bloc->itemEditor().upsertEditedVisit();
    ASSERT_TRUE(itemsAnswer);
    bloc->visitUpdate().editVisitRefunds(QStringLiteral("1"));
    auto update = bloc->visitUpdate().updateVisit(*shown);
    ASSERT_TRUE(fake.updateAnswer);
    bloc->visitCreation().createVisit(900);
    // An answer without any location is enough to open a new visit, which can be saved once it has
    // a route.
    fake.locationAnswers[0].resolve(std::vector<locations::LocationV2>{});
    auto route = std::make_shared<UIRoute>();
    route->id = 4;
    bloc->visitCreation().changeVisitRoute(route);
    auto push = bloc->visitCreation().save();
    ASSERT_TRUE(fake.pushAnswer);

    // The promises belong to the test and the fake, not to the bloc, so they can still be resolved
    // after this.
    bloc.reset();
    itemsAnswer->resolve(UpsertResponse<visits::Visit>::ok(fake.full));
    fake.updateAnswer->resolve(UpsertResponse<visits::Visit>::ok(fake.full));
    fake.pushAnswer->resolve(UpsertResponse<visits::Visit>::ok(fake.full));
    // The callers still hear the backend's answer; nothing of the bloc is touched.
    EXPECT_TRUE(correction.value());
    // An update reports true only when the stored visit was also shown, which needs the bloc. The
    // correction and the push pass on just what the backend said, hence true for both.
    EXPECT_FALSE(update.value()) << "no bloc is left to show the stored visit";
    EXPECT_TRUE(push.value());
}

} // namespace OLP_TEST_FILE
