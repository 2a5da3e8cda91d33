/*
 * Checks the state behind opening a visit: it passes on the visit shown in the details, loads
 * another by its id on request, and reports loading and media along the way. FakeOpening plays the
 * surrounding bloc, and its backend() wires subjects and callbacks back to the fake's own fields.
 * A test asks the state for a visit, which files a promise under the id, then resolves or rejects
 * that promise by hand and looks at what was published. Nothing runs in the background, so the
 * state between request and answer can be examined.
 */
#include <gtest/gtest.h>

#include <map>

#include "blocs/visits/VisitOpeningState.h"
#include "models/UIVisit.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// The details' shown visit and loading flag as subjects the test fills, the visits by id
// answered by hand, and what the state told its bloc.
struct FakeOpening {
    rx::BehaviorSubject<std::shared_ptr<UIVisit>> shown;
    rx::BehaviorSubject<bool> shownLoading;
    // Filled when the state asks for a visit. A test has to make the request first, since
    // resolving an id nobody asked for would only create a promise without a listener.
    std::map<int, rx::Promise<std::optional<visits::Visit>>> byId;
    std::vector<VisitMediaList> media;
    int chosenDropped = 0;
    bool withCalls = true;

    // The callbacks capture this, so the fake has to outlive any state built from it. The subjects
    // are handed over in a way that keeps them connected: values a test adds to the fake later
    // still reach the state.
    VisitOpeningBackend backend()
    {
        VisitOpeningBackend b;
        // Read once, while the backend is being built. Changing withCalls afterwards has no effect
        // on a state that already exists.
        if (withCalls)
            b.loadFullVisitById = [this](int id) {
                byId[id] = {};
                return byId[id].future();
            };
        b.shownVisit = shown;
        b.shownVisitLoading = shownLoading;
        b.lookups = []() { return VisitLookups(); };
        b.publishMedia = [this](const VisitMediaList& m) { media.push_back(m); };
        b.dropChosenVisit = [this]() { ++chosenDropped; };
        return b;
    }
};

// One image and one video, so opening this visit must publish a media list of two.
visits::Visit visitWithMedia(int id)
{
    visits::Visit v;
    v.set_id(id);
    v.add_images()->mutable_uuid()->set_value(std::string(16, '\x01'));
    v.add_video()->set_id(4);
    return v;
}

products::ProductTxVisit txVisit(std::optional<int> id)
{
    products::ProductTxVisit v;
    if (id)
        v.set_id(*id);
    return v;
}

class VisitOpeningStateTest : public ::testing::Test {
protected:
    FakeOpening fake;
    std::vector<std::shared_ptr<UIVisit>> published;
    // Declared last and therefore destroyed first, before the published list that the listeners
    // write into.
    rx::SubscriptionBag subs;
};

} // namespace

TEST_F(VisitOpeningStateTest, TheShownVisitsAndTheOpenedOnesReachTheDetailsListenersOnlyLater)
{
    auto earlier = std::make_shared<UIVisit>();
    // Added before the state exists. A behaviour subject hands its current value to new listeners,
    // so the state has to hold this one back.
    fake.shown.add(earlier);
    VisitOpeningState state(fake.backend());
    subs += state.detailsUIVisit().listen([this](const std::shared_ptr<UIVisit>& v) { published.push_back(v); });
    EXPECT_TRUE(published.empty()) << "the shown visit of before is not replayed";

    auto shown = std::make_shared<UIVisit>();
    fake.shown.add(shown);
    (void)state.getFullVisitByProductVisit(txVisit(55));
    fake.byId[55].resolve(visitWithMedia(55));
    ASSERT_EQ(published.size(), 2u);
    EXPECT_EQ(published[0], shown);
    ASSERT_TRUE(published[1]);
    EXPECT_EQ(published[1]->id, 55);
}

TEST_F(VisitOpeningStateTest, TheLoadingFlagIsTheDetailsOneAndOnWhileAVisitOfAProductsHistoryLoads)
{
    VisitOpeningState state(fake.backend());
    // There is no value at all until the details report one, which is different from false.
    EXPECT_FALSE(state.isFullVisitLoading().hasValue());
    fake.shownLoading.add(true);
    EXPECT_EQ(state.isFullVisitLoading().valueOrNull(), std::optional<bool>(true));
    fake.shownLoading.add(false);

    bool done = false;
    state.getFullVisitByProductVisit(txVisit(56)).then([&done](const rx::Unit&) { done = true; });
    EXPECT_EQ(fake.chosenDropped, 1) << "the chosen visit is let go of first";
    // The details last said false, so this true comes from the state's own load. It goes back to
    // false once the promise is resolved.
    EXPECT_EQ(state.isFullVisitLoading().valueOrNull(), std::optional<bool>(true));
    EXPECT_FALSE(done);
    fake.byId[56].resolve(visitWithMedia(56));
    EXPECT_EQ(state.isFullVisitLoading().valueOrNull(), std::optional<bool>(false));
    EXPECT_TRUE(done);
    ASSERT_EQ(fake.media.size(), 1u) << "the opened visit's media are published";
    EXPECT_EQ(fake.media[0].size(), 2u);
}

TEST_F(VisitOpeningStateTest, AFailedLoadOrAVisitWithoutIdIsShownAsNone)
{
    VisitOpeningState state(fake.backend());
    subs += state.detailsUIVisit().listen([this](const std::shared_ptr<UIVisit>& v) { published.push_back(v); });

    bool done = false;
    state.getFullVisitByProductVisit(txVisit(57)).then([&done](const rx::Unit&) { done = true; });
    // The error stops here: listeners get a null visit, the loading flag is cleared, and the
    // returned future completes normally instead of failing.
    fake.byId[57].reject(rx::makeError(std::runtime_error("UNAVAILABLE")));
    EXPECT_TRUE(done);
    EXPECT_EQ(state.isFullVisitLoading().valueOrNull(), std::optional<bool>(false));

    // Without an id the future is ready at once, and the only promise on file is still the one for
    // 57.
    auto noId = state.getFullVisitByProductVisit(txVisit(std::nullopt));
    EXPECT_TRUE(noId.isReady());
    EXPECT_EQ(fake.byId.size(), 1u) << "no load without an id";
    // One null for the failed load and one for the missing id, so a visit shown earlier does not
    // stay on screen.
    EXPECT_EQ(published, (std::vector<std::shared_ptr<UIVisit>>{nullptr, nullptr}));
    EXPECT_TRUE(fake.media.empty());
}

TEST_F(VisitOpeningStateTest, AVisitByIdIsBuiltWithItsMediaAndNoneWithoutTheCall)
{
    VisitOpeningState state(fake.backend());
    auto found = state.uiVisitById(9);
    fake.byId[9].resolve(visitWithMedia(9));
    ASSERT_TRUE(found.isReady());
    ASSERT_TRUE(found.value());
    EXPECT_EQ(found.value()->id, 9);
    ASSERT_EQ(fake.media.size(), 1u);

    auto missing = state.uiVisitById(10);
    // The load succeeded but found nothing, which gives a null visit and no media.
    fake.byId[10].resolve(std::nullopt);
    ASSERT_TRUE(missing.isReady());
    EXPECT_EQ(missing.value(), nullptr);
    EXPECT_EQ(state.uiVisitFromVisit(nullptr), nullptr);
    EXPECT_EQ(fake.media.size(), 1u) << "nothing published for no visit";

    // Has to be set before the next backend() call, which then leaves the load function empty. The
    // state must notice this and answer with null at once instead of calling it.
    fake.withCalls = false;
    VisitOpeningState offline(fake.backend());
    auto none = offline.uiVisitById(9);
    ASSERT_TRUE(none.isReady());
    EXPECT_EQ(none.value(), nullptr);
}

} // namespace OLP_TEST_FILE
