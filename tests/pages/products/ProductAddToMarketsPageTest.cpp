// "Add to Markets" offscreen: the Each SKU to start, another SKU picked, the Min, Max and
// price checked, the markets ticked and sent until they take it, and the back arrow asking
// before it drops a change.
#include <algorithm>

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "blocs/products/AddToMarketsState.h"
#include "blocs/products/ProductsBloc.h"
#include "models/UIPos.h"
#include "models/UIProduct.h"
#include "pages/products/ProductAddToMarketsPage.h"
#include "support/ProductsFixtures.h"
#include "support/WidgetSnapshot.h"
#include "ui/Alerts.h"
#include "ui/EditDialog.h"
#include "ui/LeaveGuard.h"
#include "ui/Navigator.h"
#include "ui/pickers/MarketsSkuPicker.h"
#include "ui/table/AppTable.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// The gtest hooks pass on to the shared fixture, which supplies the bloc, product, navigator and
// fake.
class ProductAddToMarketsPageTest : public ::testing::Test, public PlacementPagesFixture {
protected:
    void SetUp() override { setUp(); }
    void TearDown() override { tearDown(); }
};

// The leave alert shown, when one is.
CupertinoAlert* shownLeaveAlert()
{
    // Looks through all widgets, not just top-level ones, so an alert inside another window is
    // found too. The object name tells the leave alert from other alerts.
    for (QWidget* w : QApplication::allWidgets())
        if (auto* alert = qobject_cast<CupertinoAlert*>(w); alert && alert->isVisible() && alert->objectName() == QLatin1String(kLeaveAlertName))
            return alert;
    return nullptr;
}

TEST_F(ProductAddToMarketsPageTest, AddToMarketsOpensOnTheEachSkuAndClosesOnlyOnceTheMarketsTookIt)
{
    auto market = placedPos(42, "MM-1", PosType::micromarket, "Office");
    auto poses = std::make_shared<OrderedMap<int, std::shared_ptr<UIPos>>>();
    poses->insert(42, market);
    auto second = placedPos(43, "MM-2", PosType::micromarket, "Plant");
    poses->insert(43, second);
    // The points of sale, keyed by their SKU location id, are given to the bloc before the page is
    // built on it.
    bloc->inPosesBySkuLocationId(poses);
    nav.resize(1280, 800);
    // A plain label lies beneath the page, so the navigator still has something to show once the
    // page closes.
    nav.push(new QLabel(QStringLiteral("hub")));
    auto* page = new ProductAddToMarketsPage(bloc, product);
    nav.push(page);
    nav.show();
    settle();
    ASSERT_TRUE(page->chosenSku());
    EXPECT_EQ(page->chosenSku()->id(), 10);
    EXPECT_EQ(page->skuLink()->text(), QStringLiteral("SKU Each"));
    EXPECT_EQ(page->minField()->text(), QStringLiteral("1"));
    EXPECT_EQ(page->maxField()->text(), QStringLiteral("1"));
    ASSERT_EQ(page->markets().size(), 2u);

    page->openSkuPicker();
    auto* picker = nav.findChild<MarketsSkuPicker*>();
    ASSERT_TRUE(picker);
    ASSERT_EQ(picker->cells().size(), 2u);
    // The second cell is the product's other SKU, 11; the draft must follow the choice, not just
    // the link's text.
    QTest::mouseClick(picker->cells()[1], Qt::LeftButton);
    settle();
    EXPECT_EQ(page->chosenSku()->id(), 11);
    EXPECT_EQ(page->draft().sku_id(), 11);

    page->minField()->clear();
    settle();
    EXPECT_TRUE(page->errorTexts().contains(QStringLiteral("Input Min")));
    EXPECT_FALSE(page->applyButton()->isEnabled()) << "Apply waits for a sound Min";
    QTest::keyClicks(page->minField(), QStringLiteral("2"));
    // The 0 is typed behind the 1 already in the field, which makes Max 10. That is the capacity
    // expected in the request below.
    QTest::keyClicks(page->maxField(), QStringLiteral("0"));
    page->priceField()->clear();
    QTest::keyClicks(page->priceField(), QStringLiteral("12.125"));
    EXPECT_EQ(page->draft().price(), 0) << "a third decimal is refused (Input Price), never rounded";
    page->priceField()->clear();
    // A comma is taken as the decimal sign, and the draft holds cents: "12,13" becomes 1213.
    QTest::keyClicks(page->priceField(), QStringLiteral("12,13"));
    EXPECT_EQ(page->draft().price(), 1213);
    EXPECT_TRUE(page->applyButton()->isEnabled());

    page->apply();
    settle();
    EXPECT_TRUE(fake.marketAdds.empty()) << "no market ticked";
    // Closes any alert raised by the attempt without a market, so it does not stand over the next
    // steps.
    for (auto* w : QApplication::topLevelWidgets())
        if (auto* alert = qobject_cast<CupertinoAlert*>(w))
            alert->close();
    // Markets are tapped by their place in the list, but the bloc keeps their SKU location ids, 42
    // and 43.
    page->tapMarket(0);
    page->tapMarket(1);
    EXPECT_EQ(bloc->addToMarkets().selectedMarkets().value(), (std::vector<int>{42, 43}));
    saveWidgetPng(&nav, QStringLiteral("product_add_to_markets"));
    // The fake records the request even when it refuses it, so the count is 1 after the refusal
    // and 2 after the second try.
    fake.marketAddTaken = false;
    page->apply();
    settle();
    ASSERT_EQ(fake.marketAdds.size(), 1u);
    EXPECT_TRUE(nav.holds(page)) << "a refusal keeps the page";
    fake.marketAddTaken = true;
    page->apply();
    settle();
    ASSERT_EQ(fake.marketAdds.size(), 2u);
    // Each ticked market becomes a placement of its own. Min 2 is sent as restock and Max 10 as
    // capacity.
    const auto& sent = fake.marketAdds[1];
    ASSERT_EQ(sent.placements_size(), 2);
    EXPECT_EQ(sent.placements(0).restock(), 2);
    EXPECT_EQ(sent.placements(0).capacity(), 10);
    EXPECT_EQ(sent.placements(0).sku_id(), 11);
    EXPECT_FALSE(nav.holds(page)) << "closed once taken";
    page = nullptr;
    // The ticks live in the bloc, which outlasts the page, so a new page has to clear them. This
    // one is never pushed to the navigator and is therefore deleted by hand.
    page = new ProductAddToMarketsPage(bloc, product);
    EXPECT_TRUE(bloc->addToMarkets().selectedMarkets().value().empty()) << "every opening starts with no market ticked";
    delete page;
}

TEST_F(ProductAddToMarketsPageTest, AddToMarketsAsksBeforeItsBackArrowDropsAChange)
{
    auto poses = std::make_shared<OrderedMap<int, std::shared_ptr<UIPos>>>();
    poses->insert(42, placedPos(42, "MM-1", PosType::micromarket, "Office"));
    bloc->inPosesBySkuLocationId(poses);
    // Each case does one thing to a new page and says whether the back arrow must then ask.
    struct Case {
        const char* what;
        std::function<void(ProductAddToMarketsPage*)> act;
        bool asks;
    };
    const Case cases[] = {
        {"nothing", [](ProductAddToMarketsPage*) {}, false},
        {"a typed price",
         [](ProductAddToMarketsPage* p) {
             QTest::keyClick(p->priceField(), Qt::Key_Backspace);
             QTest::keyClicks(p->priceField(), QStringLiteral("7"));
         },
         true},
        {"a typed Max", [](ProductAddToMarketsPage* p) { QTest::keyClicks(p->maxField(), QStringLiteral("2")); }, true},
        {"a ticked market", [](ProductAddToMarketsPage* p) { p->tapMarket(0); }, true},
        {"another SKU", [this](ProductAddToMarketsPage* p) { p->chooseSku(product->skus.back()); }, true},
        {"a value typed back as it was",
         [](ProductAddToMarketsPage* p) {
             // The 5 is typed and taken away again. The fields were touched but hold what they
             // held before, so only a real difference may raise the question.
             QTest::keyClicks(p->minField(), QStringLiteral("5"));
             QTest::keyClick(p->minField(), Qt::Key_Backspace);
         },
         false},
    };
    nav.resize(1280, 800);
    nav.push(new QLabel(QStringLiteral("hub")));
    nav.show();
    for (const Case& c : cases) {
        // A case that asks runs twice, once for "Keep Editing" and once for "Discard". One that
        // does not ask has no answer to give and stops after the first round.
        for (const bool discard : {false, true}) {
            // The page may be deleted when it closes. The QPointer then turns null, where a plain
            // pointer would dangle in the checks after it.
            QPointer<ProductAddToMarketsPage> page = new ProductAddToMarketsPage(bloc, product);
            nav.push(page);
            settle();
            c.act(page);
            settle();
            auto* back = page->findChild<QWidget*>(QStringLiteral("appBarBack"));
            ASSERT_TRUE(back && back->isVisible());
            QTest::mouseClick(back, Qt::LeftButton);
            settle();
            CupertinoAlert* alert = shownLeaveAlert();
            EXPECT_EQ(alert != nullptr, c.asks) << c.what;
            if (alert) {
                EXPECT_TRUE(nav.holds(page)) << c.what << ": the page waits for the answer";
                press(alert, discard ? QStringLiteral("Discard") : QStringLiteral("Keep Editing"));
            }
            // The page stays only if it asked and the answer was to keep it. For a typed price
            // that means held after "Keep Editing" and gone after "Discard"; with nothing changed
            // it is gone at once.
            EXPECT_EQ(nav.holds(page), c.asks && !discard) << c.what << (discard ? ", discarded" : ", kept");
            EXPECT_TRUE(fake.marketAdds.empty()) << "nothing is sent on the way out";
            // A page that was kept is taken off without asking, so the next round starts from the
            // hub again.
            if (nav.holds(page))
                nav.removeRoute(page);
            // processEvents() alone does not carry out deleteLater() here, outside a running event
            // loop. Widgets waiting for deletion are removed now, before the next round searches
            // all widgets for an alert.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            if (!c.asks)
                break;
        }
    }
}

} // namespace OLP_TEST_FILE
