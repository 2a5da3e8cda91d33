// A group's page of the merge tool offscreen: the main product panel and the duplicate cards,
// ticking duplicates, and "Merge Products" from its warnings to the request, with a refused
// merge that keeps the page and its ticks.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "blocs/products/ProductsBloc.h"
#include "pages/products/merge/MergeDuplicateCard.h"
#include "pages/products/merge/MergeProductCard.h"
#include "pages/products/merge/MergeProductDetailPage.h"
#include "pages/products/merge/MergeProductsPage.h"
#include "support/ProductsFixtures.h"
#include "support/WidgetSnapshot.h"
#include "ui/Alerts.h"
#include "ui/Navigator.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Follows a merge from a group's card to its page, through the alerts and into the backend call,
// then back to the list of groups. The first test uses the fixture's fake, which records merges;
// the second puts in its own merge function so that the answer can be held back, refused and later
// accepted. Events are settled after taps and clicks so that pages and alerts exist before they
// are looked up. The ticks are the state that ties it together: they decide what is sent and have
// to outlive a refusal.
class MergeProductDetailPageTest : public ::testing::Test, public MergePagesFixture {
protected:
    void SetUp() override { setUp(); }
    void TearDown() override { tearDown(); }
};

TEST_F(MergeProductDetailPageTest, AGroupsTicksAreSentInOrderAfterTheWarning)
{
    // Product 1 is the main product and 2 and 3 are its duplicates; the ids in the later checks
    // come from here.
    giveCandidates({mergeCandidateMessage(1, {2, 3})});
    auto* page = open(1280);
    auto cards = groupCards(page);
    ASSERT_EQ(cards.size(), 1u);
    cards[0]->tap();
    settle();
    auto* group = qobject_cast<MergeProductDetailPage*>(nav.top());
    ASSERT_TRUE(group);
    EXPECT_FALSE(group->isLoading());
    EXPECT_EQ(group->panelTexts(), (QStringList{"C-1", "Drinks (DR)", "$0.00", "Dry"}));
    // A new group starts with nothing ticked, which the first press of the merge button below
    // relies on.
    EXPECT_EQ(ticks(group), (std::vector<std::pair<int, bool>>{{2, false}, {3, false}}));
    ASSERT_EQ(group->cards().size(), 2u);
    EXPECT_GT(group->cards()[1]->x(), group->cards()[0]->x()) << "side by side on a desktop, from the start";
    EXPECT_EQ(group->cards()[0]->y(), group->cards()[1]->y());
    EXPECT_EQ(group->cards()[1]->skuLines(), (QStringList{"Each  77", "Pack  No barcode"})) << "more than three SKUs show two";

    // Nothing ticked: a note, and nothing is sent.
    group->mergeButton()->click();
    settle();
    auto* alert = openAlert();
    ASSERT_TRUE(alert);
    EXPECT_TRUE(alertSays(alert, QStringLiteral("Products for Merge Procedure are not specified")));
    press(alert, QStringLiteral("OK"));
    EXPECT_TRUE(fake.merges.empty());

    // The second card is tapped before the first. The ticks are listed in card order, 2 then 3,
    // but the request must carry the tapping order, 3 then 2, so the page has to remember more
    // than a flag per card.
    group->cards()[1]->tap();
    settle();
    group->cards()[0]->tap();
    settle();
    EXPECT_EQ(ticks(group), (std::vector<std::pair<int, bool>>{{2, true}, {3, true}}));
    saveWidgetPng(&nav, QStringLiteral("merge_group"));

    // The warning's Cancel sends nothing and keeps the page.
    group->mergeButton()->click();
    settle();
    alert = openAlert();
    ASSERT_TRUE(alert);
    EXPECT_TRUE(alertSays(alert, QStringLiteral("Merge operation cannot be canceled or reverted")));
    press(alert, QStringLiteral("Cancel"));
    EXPECT_TRUE(fake.merges.empty());
    EXPECT_EQ(nav.top(), group);

    // The ticks survived the cancelled warning, so a second press can go straight to Confirm
    // without tapping the cards again.
    group->mergeButton()->click();
    settle();
    alert = openAlert();
    ASSERT_TRUE(alert);
    press(alert, QStringLiteral("Confirm"));
    ASSERT_EQ(fake.merges.size(), 1u);
    EXPECT_EQ(fake.merges[0].first, 1);
    EXPECT_EQ(fake.merges[0].second, (std::vector<int>{3, 2})) << "in the order ticked";
    EXPECT_EQ(nav.top(), page) << "back on the groups";
}

TEST_F(MergeProductDetailPageTest, ARefusedMergeKeepsTheGroupPageAndItsTicksAndSaysWhy)
{
    // This promise stays unresolved until the test decides, which makes the time between sending
    // and answer observable.
    rx::Promise<UpsertResponse<NoData>> answer;
    std::vector<std::vector<int>> sent;
    auto backend = fake.backend();
    // The function captures the local promise and list by reference. It therefore returns the
    // future of whichever promise the variable holds when it is called, and a merge must not start
    // after the test body has ended.
    backend.mergeProducts = [&](int, const std::vector<int>& ids) {
        sent.push_back(ids);
        return answer.future();
    };
    // The fixture's bloc is replaced before the page opens, so that the merge reaches the function
    // above and not the fake's own.
    bloc = std::make_shared<ProductsBloc>(backend);
    giveCandidates({mergeCandidateMessage(1, {2, 3})});
    auto* page = open(1280);
    auto cards = groupCards(page);
    ASSERT_EQ(cards.size(), 1u);
    cards[0]->tap();
    settle();
    auto* group = qobject_cast<MergeProductDetailPage*>(nav.top());
    ASSERT_TRUE(group);
    EXPECT_TRUE(group->mergeButton()->isVisible()) << "the action stands in the bar, not folded into a menu";
    group->cards()[0]->tap();
    settle();
    // The ticks are saved before sending and compared again after the refusal.
    const auto ticked = ticks(group);
    EXPECT_EQ(ticked, (std::vector<std::pair<int, bool>>{{2, true}, {3, false}}));

    // A fatal assertion inside a lambda leaves the lambda alone, so the calls are wrapped in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well.
    auto confirm = [&]() {
        group->mergeButton()->click();
        settle();
        auto* alert = openAlert();
        ASSERT_TRUE(alert);
        press(alert, QStringLiteral("Confirm"));
    };
    ASSERT_NO_FATAL_FAILURE(confirm());
    ASSERT_EQ(sent.size(), 1u);
    // The promise is still open here, so the page may neither close nor accept a second merge.
    EXPECT_EQ(nav.top(), group) << "the page waits for the answer";
    EXPECT_TRUE(group->isMerging());
    EXPECT_FALSE(group->mergeButton()->isEnabled()) << "one merge at a time";

    answer.resolve(UpsertResponse<NoData>::failed(
        QStringLiteral("upsertMergeCandidates: gRPC Error (code: 7, codeName: PERMISSION_DENIED, message: Only super "
                       "administrators merge products, details: [], rawResponse: null, trailers: {})")));
    settle();
    auto* alert = openAlert();
    ASSERT_TRUE(alert) << "the refusal is shown";
    // The alert shows just the message part of the long error text, after a lead of its own; the
    // code, details and trailers are dropped.
    EXPECT_TRUE(alertSays(alert, QStringLiteral("The products were not merged: Only super administrators merge products")));
    saveWidgetPng(alert, QStringLiteral("merge_refused"));
    press(alert, QStringLiteral("OK"));
    EXPECT_EQ(nav.top(), group) << "the group stays for another try";
    EXPECT_EQ(ticks(group), ticked) << "with its ticks";
    EXPECT_FALSE(group->isMerging());
    EXPECT_TRUE(group->mergeButton()->isEnabled());

    // Tried again and taken: back on the groups.
    answer = rx::Promise<UpsertResponse<NoData>>();
    // A promise is resolved once, so the variable was given a new one before this second try; the
    // function hands out its future on the next call.
    ASSERT_NO_FATAL_FAILURE(confirm());
    ASSERT_EQ(sent.size(), 2u);
    // No card was tapped since the refusal, so sending 2 again shows that the kept tick is real
    // state and not just how the card looks.
    EXPECT_EQ(sent[1], (std::vector<int>{2}));
    answer.resolve(UpsertResponse<NoData>::ok());
    settle();
    EXPECT_EQ(nav.top(), page);
}

} // namespace OLP_TEST_FILE
