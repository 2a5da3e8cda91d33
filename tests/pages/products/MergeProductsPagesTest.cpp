// The merge tool offscreen: the groups' cards and their search, "No Duplicates", a group's
// page with its main product panel and duplicate cards, ticking duplicates, and "Merge
// Products" from its warnings to the request, at desktop and phone widths.
#include <algorithm>

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "blocs/ProductsBloc.h"
#include "pages/products/merge/MergeProductDetailPage.h"
#include "pages/products/merge/MergeProductsPage.h"
#include "support/ProductFixtures.h"
#include "support/TestPlatform.h"
#include "support/WidgetSnapshot.h"
#include "ui/Alerts.h"
#include "ui/Navigator.h"
#include "ui/search/CategorySearchBuilder.h"
#include "ui/search/CategorySearchTextField.h"
#include "ui/theme/ZizidTheme.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Puts a main product id and its duplicates, in the order given, into one message. The ids are not
// checked against the catalogue, which lets the tests pass 97, 98 and 99 as products nobody knows.
products::MergeCandidate mergeCandidate(int main, std::vector<int> duplicates)
{
    products::MergeCandidate c;
    c.set_product_id(main);
    for (int d : duplicates)
        c.add_duplicate_ids(d);
    return c;
}

// Each test runs on the same five-product catalogue. The order of calls is fixed: SetUp fills the
// fake's streams, giveCandidates() adds the merge groups, and open() then builds the page on
// whichever bloc stands in the fixture at that moment. From there the tests read the widgets
// through the static helpers and the requests through the fake.
class MergeProductsPagesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setConsoleEnabled(false);
        bloc = std::make_shared<ProductsBloc>(fake.backend());
        // Products 1 to 3 differ in name only by case or a trailing space, and so do 4 and 5.
        // Product 4 is the archived one (the false after its SKUs). Only 1 and 2 carry family 5,
        // and product 3 has four SKUs so that its card must shorten the list.
        fake.products.add(idMapOf<products::Product>({
            productMessage(1, "C-1", "Cola Classic", 5, 0, {skuMessage(10, "Each", 1, {"0123"}), skuMessage(11, "Case", 24)}, true, "Dry"),
            productMessage(2, "C-2", "Cola Classic ", 5, 0, {skuMessage(20, "Each", 1)}),
            productMessage(3, "C-3", "Cola classic", 0, 0,
                           {skuMessage(30, "Each", 1, {"77"}), skuMessage(31, "Pack", 6), skuMessage(32, "Case", 24), skuMessage(33, "Tray", 12)}),
            productMessage(4, "G-1", "Gum", 0, 0, {}, false),
            productMessage(5, "G-2", "Gum ", 0, 0, {}),
        }));
        fake.families.add(idMapOf<products::ProductFamily>({familyMessage(5, "Drinks", "DR")}));
        // The streams without content still get an empty map, so they have answered instead of
        // staying silent.
        fake.images.add(idMapOf<products::ProductImage>({}));
        fake.vendorLines.add(idMapOf<vendors::Product>({}));
        fake.vendors.add(idMapOf<vendors::Vendor>({}));
    }
    void TearDown() override
    {
        // Alerts are top-level windows outside the navigator. One left open by a test that stopped
        // halfway would be found by openAlert() in the next test.
        for (auto* w : QApplication::topLevelWidgets())
            if (auto* alert = qobject_cast<CupertinoAlert*>(w))
                alert->close();
        // Modals are popped before the pages are touched. A page is taken from index 0 each time,
        // because the rest move down, and is deleted by hand once removed. Every pass lowers one
        // of the two counts, which ends the loop.
        while (nav.modalCount() > 0 || nav.count() > 0) {
            if (nav.modalCount() > 0) {
                nav.pop();
                continue;
            }
            QWidget* w = nav.widget(0);
            nav.removeWidget(w);
            delete w;
        }
        // Events posted by the closing run here, while the bloc and the fake still exist; the
        // fixture's members are destroyed only after TearDown.
        QApplication::processEvents();
        setConsoleEnabled(true);
    }

    void giveCandidates(std::vector<products::MergeCandidate> list)
    {
        auto candidates = std::make_shared<std::vector<Shared<products::MergeCandidate>>>();
        for (auto& c : list)
            candidates->push_back(std::make_shared<products::MergeCandidate>(std::move(c)));
        // One add carries the whole list, so all groups reach the page in a single answer, not one
        // by one.
        fake.mergeCandidates.add(candidates);
    }
    MergeProductsPage* open(int width)
    {
        // The width is set before the page is pushed, so the page's first layout already has the
        // width under test.
        nav.resize(width, 800);
        auto* page = new MergeProductsPage(bloc);
        nav.push(page);
        nav.show();
        settle();
        return page;
    }
    static void settle()
    {
        // Handling one round of events can queue another, such as a layout after a rebuild, hence
        // several passes. Work that waits on a timer is not covered; the search test polls with
        // qWaitFor for that.
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }
    // Returns the cards that hold a group and are not hidden, in reading order: by y, then by x
    // within a row. findChildren gives creation order, so without the sort cards[0] need not be
    // the first card on screen. Cards hidden by the search drop out here, which is how a test sees
    // the list narrow.
    static std::vector<MergeProductCard*> groupCards(QWidget* page)
    {
        std::vector<MergeProductCard*> out;
        for (auto* c : page->findChildren<MergeProductCard*>())
            if (c->isVisibleTo(page) && c->group())
                out.push_back(c);
        std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x(); });
        return out;
    }
    // A closed alert may still exist as a widget, so only a visible one counts. Null means that no
    // alert is open.
    static CupertinoAlert* openAlert()
    {
        for (auto* w : QApplication::topLevelWidgets())
            if (auto* alert = qobject_cast<CupertinoAlert*>(w); alert && alert->isVisible())
                return alert;
        return nullptr;
    }
    // The label's whole text must match, case included; a label that merely contains the text does
    // not count.
    static bool alertSays(CupertinoAlert* alert, const QString& text)
    {
        for (auto* l : alert->findChildren<QLabel*>())
            if (l->text() == text)
                return true;
        return false;
    }
    // Clicks the first button with exactly this text and returns at once, since the click may
    // destroy the buttons still in the list. A missing button is recorded as a failure, but the
    // test goes on.
    static void press(QWidget* in, const QString& text)
    {
        for (auto* b : in->findChildren<QPushButton*>())
            if (b->text() == text) {
                b->click();
                settle();
                return;
            }
        ADD_FAILURE() << "no button " << text.toStdString();
    }
    // Pairs each duplicate's id with whether its card shows the badge, in card order and not in
    // the order ticked.
    static std::vector<std::pair<int, bool>> ticks(MergeProductDetailPage* page)
    {
        std::vector<std::pair<int, bool>> out;
        for (auto* card : page->cards())
            out.emplace_back(card->product()->id, card->showsBadge());
        return out;
    }

    // Members are destroyed in reverse order: the navigator with its widgets first, then the bloc,
    // the fake, and the platform scope last. Keep this order, as the pages use the bloc and the
    // bloc uses the fake.
    TestPlatformScope scope;
    FakeProductsBackend fake;
    std::shared_ptr<ProductsBloc> bloc;
    Navigator nav;
};

TEST_F(MergeProductsPagesTest, TheToolShowsAGroupPerCandidateAndItsSearchNarrowsThem)
{
    // Of the three candidates two remain: 1 keeps duplicates 2 and 3 and loses 99, and 5 keeps 4.
    // The one for 98 goes although its duplicate 1 is known, because its main product is not.
    giveCandidates({mergeCandidate(1, {2, 3, 99}), mergeCandidate(5, {4}), mergeCandidate(98, {1})});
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
    // No candidate here has an archived main product, so a card outside the page is given product
    // 4 to check the other dot colour.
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
    // Both conditions are needed: before the search starts isSearching() may already be false,
    // while both cards are still there. The Gum group has no "cola" in it and must go.
    ASSERT_TRUE(QTest::qWaitFor([&]() { return !search->bloc()->isSearching() && groupCards(page).size() == 1u; }, 3000));
    EXPECT_EQ(groupCards(page)[0]->codeText(), QStringLiteral("C-1"));
}

TEST_F(MergeProductsPagesTest, WithoutCandidatesTheToolSaysNoDuplicates)
{
    // Product 1 is known but 97 is not, so the group is left with no duplicate at all.
    giveCandidates({mergeCandidate(1, {97})});
    auto* page = open(1280);
    EXPECT_TRUE(page->showsNoDuplicates()) << "a group without a known duplicate is no group";
    auto* none = page->findChild<QLabel*>(QStringLiteral("mergeNoDuplicates"));
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->isVisibleTo(page));
    EXPECT_EQ(none->text(), QStringLiteral("No Duplicates"));
}

TEST_F(MergeProductsPagesTest, AGroupsTicksAreSentInOrderAfterTheWarning)
{
    giveCandidates({mergeCandidate(1, {2, 3})});
    auto* page = open(1280);
    auto cards = groupCards(page);
    ASSERT_EQ(cards.size(), 1u);
    cards[0]->tap();
    settle();
    // The cast gives null when the groups page is still on top, so the assertion also proves that
    // the tap opened the group.
    auto* group = qobject_cast<MergeProductDetailPage*>(nav.top());
    ASSERT_TRUE(group);
    EXPECT_FALSE(group->isLoading());
    EXPECT_EQ(group->panelTexts(), (QStringList{"C-1", "Drinks (DR)", "$0.00", "Dry"}));
    EXPECT_EQ(ticks(group), (std::vector<std::pair<int, bool>>{{2, false}, {3, false}}));
    ASSERT_EQ(group->cards().size(), 2u);
    EXPECT_GT(group->cards()[1]->x(), group->cards()[0]->x()) << "side by side on a desktop, from the start";
    EXPECT_EQ(group->cards()[0]->y(), group->cards()[1]->y());
    // Product 3 has Each, Pack, Case and Tray. Only the first two are listed, with the barcode 77
    // or a note that there is none.
    EXPECT_EQ(group->cards()[1]->skuLines(), (QStringList{"Each  77", "Pack  No barcode"})) << "more than three SKUs show two";

    // Nothing ticked: a note, and nothing is sent.
    group->mergeButton()->click();
    settle();
    auto* alert = openAlert();
    ASSERT_TRUE(alert);
    EXPECT_TRUE(alertSays(alert, QStringLiteral("Products for Merge Procedure are not specified")));
    // The note must be closed before the next step, or openAlert() could return it in place of the
    // warning.
    press(alert, QStringLiteral("OK"));
    EXPECT_TRUE(fake.merges.empty());

    // The second card is ticked first, so the order of ticking (3, 2) differs from the card order
    // (2, 3) and the request below can tell them apart.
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

    group->mergeButton()->click();
    settle();
    alert = openAlert();
    ASSERT_TRUE(alert);
    press(alert, QStringLiteral("Confirm"));
    ASSERT_EQ(fake.merges.size(), 1u);
    // The fake keeps each merge as a pair: the main product's id, then the duplicates' ids.
    EXPECT_EQ(fake.merges[0].first, 1);
    EXPECT_EQ(fake.merges[0].second, (std::vector<int>{3, 2})) << "in the order ticked";
    EXPECT_EQ(nav.top(), page) << "back on the groups";
}

TEST_F(MergeProductsPagesTest, OnAPhoneTheGroupsAndDuplicatesStandInOneColumn)
{
    giveCandidates({mergeCandidate(1, {2, 3}), mergeCandidate(5, {4})});
    auto* page = open(390);
    auto cards = groupCards(page);
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0]->x(), cards[1]->x()) << "one column";
    EXPECT_GT(cards[1]->y(), cards[0]->y());
    saveWidgetPng(&nav, QStringLiteral("merge_tool_phone"));

    // Opens the group by the page's own method, with the group taken from the card, instead of
    // tapping the card.
    page->openGroup(cards[0]->group());
    settle();
    auto* group = qobject_cast<MergeProductDetailPage*>(nav.top());
    ASSERT_TRUE(group);
    ASSERT_EQ(group->cards().size(), 2u);
    EXPECT_EQ(group->cards()[0]->x(), group->cards()[1]->x()) << "one column";
    EXPECT_LE(group->cards()[0]->width(), 390);
    group->cards()[0]->tap();
    settle();
    EXPECT_EQ(ticks(group), (std::vector<std::pair<int, bool>>{{2, true}, {3, false}}));
    saveWidgetPng(&nav, QStringLiteral("merge_group_phone"));
}

TEST_F(MergeProductsPagesTest, ARefusedMergeKeepsTheGroupPageAndItsTicksAndSaysWhy)
{
    // An unresolved promise holds the merge in flight, so the page can be examined between the
    // request and its answer.
    rx::Promise<UpsertResponse<NoData>> answer;
    std::vector<std::vector<int>> sent;
    auto backend = fake.backend();
    // Captured by reference, so each call takes the future of whatever promise answer holds at
    // that time; the second try depends on this. Requests land in sent here, not in fake.merges.
    backend.mergeProducts = [&](int, const std::vector<int>& ids) {
        sent.push_back(ids);
        return answer.future();
    };
    // Replaces the bloc from SetUp before open(), because the page keeps the bloc it was built
    // with.
    bloc = std::make_shared<ProductsBloc>(backend);
    giveCandidates({mergeCandidate(1, {2, 3})});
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
    const auto ticked = ticks(group);
    EXPECT_EQ(ticked, (std::vector<std::pair<int, bool>>{{2, true}, {3, false}}));

    // A failed ASSERT inside a lambda only leaves the lambda. The callers wrap it in
    // ASSERT_NO_FATAL_FAILURE so that the test stops too.
    auto confirm = [&]() {
        group->mergeButton()->click();
        settle();
        auto* alert = openAlert();
        ASSERT_TRUE(alert);
        press(alert, QStringLiteral("Confirm"));
    };
    ASSERT_NO_FATAL_FAILURE(confirm());
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(nav.top(), group) << "the page waits for the answer";
    EXPECT_TRUE(group->isMerging());
    EXPECT_FALSE(group->mergeButton()->isEnabled()) << "one merge at a time";

    // The failure carries the full gRPC text, but the alert is expected to show only the part
    // between "message: " and ", details", after its own opening words.
    answer.resolve(UpsertResponse<NoData>::failed(
        QStringLiteral("upsertMergeCandidates: gRPC Error (code: 7, codeName: PERMISSION_DENIED, message: Only super "
                       "administrators merge products, details: [], rawResponse: null, trailers: {})")));
    settle();
    auto* alert = openAlert();
    ASSERT_TRUE(alert) << "the refusal is shown";
    EXPECT_TRUE(alertSays(alert, QStringLiteral("The products were not merged: Only super administrators merge products")));
    saveWidgetPng(alert, QStringLiteral("merge_refused"));
    press(alert, QStringLiteral("OK"));
    EXPECT_EQ(nav.top(), group) << "the group stays for another try";
    EXPECT_EQ(ticks(group), ticked) << "with its ticks";
    EXPECT_FALSE(group->isMerging());
    EXPECT_TRUE(group->mergeButton()->isEnabled());

    // Tried again and taken: back on the groups.
    answer = rx::Promise<UpsertResponse<NoData>>();
    // The promise had to be replaced first: the old one is already resolved with the refusal and
    // would answer this try with it.
    ASSERT_NO_FATAL_FAILURE(confirm());
    ASSERT_EQ(sent.size(), 2u);
    // Nothing was ticked again, so the second request shows that the kept tick on product 2 is
    // really used.
    EXPECT_EQ(sent[1], (std::vector<int>{2}));
    answer.resolve(UpsertResponse<NoData>::ok());
    settle();
    EXPECT_EQ(nav.top(), page);
}

} // namespace OLP_TEST_FILE
