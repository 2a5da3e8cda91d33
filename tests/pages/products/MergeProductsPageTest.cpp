// The merge tool offscreen: the groups' cards and their search, "No Duplicates", and the
// groups and a group's duplicates in one column on a phone.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "blocs/products/ProductCatalogueState.h"
#include "blocs/products/ProductsBloc.h"
#include "pages/products/merge/MergeDuplicateCard.h"
#include "pages/products/merge/MergeProductCard.h"
#include "pages/products/merge/MergeProductDetailPage.h"
#include "pages/products/merge/MergeProductsPage.h"
#include "support/EventWaits.h"
#include "support/ProductsFixtures.h"
#include "support/WidgetSnapshot.h"
#include "ui/Alerts.h"
#include "ui/Navigator.h"
#include "ui/search/CategorySearchBuilder.h"
#include "ui/search/CategorySearchTextField.h"
#include "ui/theme/ZizidTheme.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Feeds merge candidates to the tool and checks which become groups, how their cards read and
// where they stand at two window widths. Candidates carry product ids, and these are matched
// against the catalogue: unknown main products and unknown duplicates drop out before a card is
// made. The width is given when the page opens, 1280 for the desktop and 390 for the phone, and
// the layout is then read from the positions of the cards.
class MergeProductsPageTest : public ::testing::Test, public MergePagesFixture {
protected:
    void SetUp() override { setUp(); }
    void TearDown() override { tearDown(); }
};

TEST_F(MergeProductsPageTest, TheToolShowsAGroupPerCandidateAndItsSearchNarrowsThem)
{
    // Three candidates cover the matching: product 1 has the unknown duplicate 99 beside 2 and 3,
    // product 5 has the archived duplicate 4, and the main product 98 is unknown. Two groups
    // remain, with the counts 2 and 1.
    giveCandidates({mergeCandidateMessage(1, {2, 3, 99}), mergeCandidateMessage(5, {4}), mergeCandidateMessage(98, {1})});
    auto* page = open(1280);
    EXPECT_FALSE(page->showsNoDuplicates());
    ASSERT_EQ(page->groups().size(), 2u) << "a candidate whose main product is unknown is left out";
    auto cards = groupCards(page);
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0]->codeText(), QStringLiteral("C-1"));
    EXPECT_EQ(cards[0]->familyText(), QStringLiteral("DR"));
    EXPECT_EQ(cards[0]->countText(), QStringLiteral("2")) << "the unknown duplicate is not counted";
    EXPECT_EQ(cards[0]->dotColor(), QColor(ZizidTheme::kGreen));
    EXPECT_EQ(cards[1]->codeText(), QStringLiteral("G-2"));
    EXPECT_EQ(cards[1]->familyText(), QStringLiteral("Undefined family"));
    EXPECT_EQ(cards[1]->countText(), QStringLiteral("1")) << "an archived duplicate counts";
    EXPECT_GT(cards[1]->x(), cards[0]->x()) << "cards side by side on a desktop";
    // Product 4 appears on the page just as a duplicate, so a separate card is given a group with
    // it as main product to see the archived colour.
    MergeProductCard archived(nullptr);
    auto group = std::make_shared<UIMergeProduct>();
    group->product = bloc->catalogue().getProductById(4);
    archived.setGroup(group);
    EXPECT_EQ(archived.dotColor(), QColor(ZizidTheme::kBrand)) << "an archived main product";
    saveWidgetPng(&nav, QStringLiteral("merge_tool"));

    auto* search = page->findChild<CategorySearchScaffold*>();
    ASSERT_TRUE(search);
    QLineEdit* input = search->searchField()->textInput();
    QTest::keyClicks(input, QStringLiteral("cola"));
    // The search finishes some time after the keys, so the test waits up to three seconds for both
    // signs, the search at rest and one card left. The idle state alone could be seen before the
    // search has begun.
    ASSERT_TRUE(olp::test::waitUntil([&]() { return !search->bloc()->isSearching() && groupCards(page).size() == 1u; }, 3000));
    EXPECT_EQ(groupCards(page)[0]->codeText(), QStringLiteral("C-1"));
}

TEST_F(MergeProductsPageTest, WithoutCandidatesTheToolSaysNoDuplicates)
{
    // The main product 1 is known, but its one duplicate, 97, is not. With nothing to merge, the
    // candidate is dropped as a whole.
    giveCandidates({mergeCandidateMessage(1, {97})});
    auto* page = open(1280);
    EXPECT_TRUE(page->showsNoDuplicates()) << "a group without a known duplicate is no group";
    auto* none = page->findChild<QLabel*>(QStringLiteral("mergeNoDuplicates"));
    ASSERT_TRUE(none);
    // Visibility is asked relative to the page, so the answer does not depend on whether the
    // window itself is shown.
    EXPECT_TRUE(none->isVisibleTo(page));
    EXPECT_EQ(none->text(), QStringLiteral("No Duplicates"));
}

TEST_F(MergeProductsPageTest, OnAPhoneTheGroupsAndDuplicatesStandInOneColumn)
{
    giveCandidates({mergeCandidateMessage(1, {2, 3}), mergeCandidateMessage(5, {4})});
    auto* page = open(390);
    auto cards = groupCards(page);
    ASSERT_EQ(cards.size(), 2u);
    // Equal x and growing y mean stacked cards; the desktop test expects x to grow instead.
    EXPECT_EQ(cards[0]->x(), cards[1]->x()) << "one column";
    EXPECT_GT(cards[1]->y(), cards[0]->y());
    saveWidgetPng(&nav, QStringLiteral("merge_tool_phone"));

    // The group is opened through the page's own method rather than by a tap, as the layout of the
    // next page is what matters here.
    page->openGroup(cards[0]->group());
    settle();
    auto* group = qobject_cast<MergeProductDetailPage*>(nav.top());
    ASSERT_TRUE(group);
    ASSERT_EQ(group->cards().size(), 2u);
    EXPECT_EQ(group->cards()[0]->x(), group->cards()[1]->x()) << "one column";
    // The card may not be wider than the 390 of the window, or it would run over its edge.
    EXPECT_LE(group->cards()[0]->width(), 390);
    group->cards()[0]->tap();
    settle();
    // A tap ticks its own card and leaves the other as it was, in one column just as side by side.
    EXPECT_EQ(ticks(group), (std::vector<std::pair<int, bool>>{{2, true}, {3, false}}));
    saveWidgetPng(&nav, QStringLiteral("merge_group_phone"));
}

} // namespace OLP_TEST_FILE
