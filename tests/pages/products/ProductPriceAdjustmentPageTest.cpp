// The price adjustment form and preview offscreen: the rows appearing down the cascade, the
// fresh form after customers are picked again, the preview's rows and search, and long
// choices cut to the dialog's width.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "blocs/products/ProductPriceAdjustmentBloc.h"
#include "models/ProductPriceEntity.h"
#include "models/UICustomer.h"
#include "models/UIPos.h"
#include "models/UIProduct.h"
#include "models/UIProductFamily.h"
#include "pages/products/product_adjustment/ProductPriceAdjustmentPage.h"
#include "pages/products/product_adjustment/ProductPriceAdjustmentPreviewPage.h"
#include "support/ProductsFixtures.h"
#include "support/TestPlatform.h"
#include "support/WidgetSnapshot.h"
#include "ui/Navigator.h"
#include "ui/table/AppTable.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Drives the adjustment form and its preview over one ProductPriceAdjustmentBloc, mostly by making
// choices in the bloc and reading what the widgets show. The choices form a chain: a family offers
// the products, a product starts a placement load, and the customers appear only when that load is
// answered. Each load leaves a promise in answers, so a test must resolve the latest one before it
// goes on to customers and points of sale. Prices are typed in currency units and compared in
// cents.
class ProductPriceAdjustmentPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ProductPriceAdjustmentBackend backend;
        // With no quiet time the load does not wait on a timed delay, so a few rounds of events
        // are enough to reach it.
        backend.loadQuietMs = 0;
        backend.loadPlacements = [this](const std::vector<int>&) {
            answers.emplace_back();
            return answers.back().future();
        };
        bloc = std::make_shared<ProductPriceAdjustmentBloc>(backend);
        family->id = 5;
        family->name = QStringLiteral("Snacks");
        cola->id = 1;
        cola->active = true;
        // The records are joined by ids: family 5 owns the product, customer 7 owns the point of
        // sale. A changed id here breaks the chain of choices.
        products::ProductFamily f;
        f.set_id(5);
        cola->family = f;
        cola->skus = {std::make_shared<products::ProductSku>(skuMessage(10, "Each", 1))};
        acme->id = 7;
        acme->title = QStringLiteral("Acme");
        customers::Customer owner;
        owner.set_id(7);
        lobby->id = 100;
        // Placements name this location, 40, not the point of sale's id, 100.
        lobby->skuLocationId = 40;
        lobby->title = QStringLiteral("Lobby");
        lobby->customer = owner;
        bloc->inProductFamilies({family});
        bloc->inProducts({cola});
        bloc->inCustomers({acme});
        bloc->inPoses({lobby});
        nav.resize(500, 800);
    }
    static void settle()
    {
        // Several rounds, since handling one event can queue another.
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }

    TestPlatformScope scope;
    std::vector<rx::Promise<std::optional<std::vector<products::Placement>>>> answers;
    std::shared_ptr<ProductPriceAdjustmentBloc> bloc;
    std::shared_ptr<UIProductFamily> family = std::make_shared<UIProductFamily>();
    std::shared_ptr<UIProduct> cola = std::make_shared<UIProduct>(QStringLiteral("C-1"), QStringLiteral("Cola"));
    std::shared_ptr<UICustomer> acme = std::make_shared<UICustomer>();
    std::shared_ptr<UIPos> lobby = std::make_shared<UIPos>();
    // Declared last and so destroyed first: the pages it still holds go before the bloc and the
    // models they use.
    Navigator nav;
};

TEST_F(ProductPriceAdjustmentPageTest, RowsAppearDownTheCascadeAndPickingCustomersAgainStartsTheFormOver)
{
    auto* page = new ProductPriceAdjustmentPage(bloc);
    nav.push(page);
    nav.show();
    settle();
    EXPECT_TRUE(page->row(ProductPriceEntityType::productFamily));
    EXPECT_FALSE(page->row(ProductPriceEntityType::product));
    EXPECT_EQ(page->rowText(ProductPriceEntityType::productFamily), QStringLiteral("Product Family: Select"));
    // Called for its effect as well as its result: it refuses the empty form and makes the family
    // row show its warning.
    EXPECT_FALSE(bloc->validateProductPriceAdjustment());
    settle();
    EXPECT_EQ(page->warningText(ProductPriceEntityType::productFamily), QStringLiteral("Select Product Family"));

    bloc->selectProductFamilies({ProductPriceEntity::fromProductFamily(family)});
    bloc->selectProducts({ProductPriceEntity::fromProduct(cola)});
    settle();
    EXPECT_TRUE(page->row(ProductPriceEntityType::product));
    EXPECT_FALSE(page->row(ProductPriceEntityType::customer)) << "the placements are loading";
    // Reading the last promise of an empty vector would be undefined, so the test stops here if no
    // load was started.
    ASSERT_FALSE(answers.empty());
    // SKU 10 at location 40 for 200 cents: the one placement that joins the product with the point
    // of sale, and the base of the sums below.
    products::Placement p;
    p.set_sku_id(10);
    p.set_sku_location_id(40);
    p.set_price(200);
    answers.back().resolve(std::vector<products::Placement>{p});
    settle();
    ASSERT_TRUE(page->row(ProductPriceEntityType::customer));
    bloc->selectCustomers({ProductPriceEntity::fromCustomer(acme)});
    bloc->selectPos({ProductPriceEntity::fromPos(lobby)});
    settle();
    ASSERT_TRUE(page->pricePart()->isVisibleTo(page));
    page->chooseSegment(1);
    page->togglePercent();
    // Five percent of 200 is 10, so the new price is 210.
    QTest::keyClicks(page->priceField(), QStringLiteral("5"));
    EXPECT_EQ(bloc->updatedProductPricePlacements().value()[0].newPrice(), 210);
    saveWidgetPng(&nav, QStringLiteral("price_adjustment_form"));
    // The key is added to the text already there, making "5x", which is not a number.
    QTest::keyClicks(page->priceField(), QStringLiteral("x"));
    EXPECT_EQ(page->priceErrorLabel()->text(), QStringLiteral("Wrong price or adjustment"));

    // Picking the very same customer still counts as a new choice and drops what came after it,
    // including the point of sale.
    bloc->selectCustomers({ProductPriceEntity::fromCustomer(acme)});
    page->chooseSegment(0);
    EXPECT_EQ(page->segment(), 0);
    // The switch was on before the customers were picked again; the page and the bloc must both
    // have it off.
    EXPECT_FALSE(page->percentSwitch()->isChecked());
    EXPECT_FALSE(bloc->priceAdjustment().value()->isPercentage);

    auto* preview = new ProductPriceAdjustmentPreviewPage(bloc);
    nav.push(preview);
    settle();
    EXPECT_TRUE(preview->showsNoItems()) << "the points of sale were picked anew";
    // Once the point of sale is chosen again the row returns. In segment 0 the text is the price
    // itself, so 1.25 gives 125 whatever the old 200 was.
    bloc->selectPos({ProductPriceEntity::fromPos(lobby)});
    bloc->changePrice(QStringLiteral("1.25"));
    settle();
    EXPECT_FALSE(preview->showsNoItems());
    ASSERT_EQ(preview->shownRows().size(), 1u);
    EXPECT_EQ(preview->shownRows()[0].newPrice(), 125);
    {
        settle();
        const auto pictures = preview->findChildren<QLabel*>(QStringLiteral("previewProductPicture"));
        ASSERT_FALSE(pictures.isEmpty()) << "the product's picture stands before its title and code";
        EXPECT_EQ(pictures.front()->size(), QSize(44, 44));
        EXPECT_FALSE(pictures.front()->pixmap().isNull()) << "the placeholder for a product without a picture";
    }
    saveWidgetPng(&nav, QStringLiteral("price_adjustment_preview"));
    QTest::keyClicks(preview->searchField(), QStringLiteral("nothing"));
    EXPECT_TRUE(preview->shownRows().empty());
    // The "no items" view stands for nothing chosen; a search that matches nothing empties the
    // rows only.
    EXPECT_FALSE(preview->showsNoItems()) << "an empty search result keeps the table";
}

TEST_F(ProductPriceAdjustmentPageTest, LongChoicesAreCutToTheDialogsWidthWithTheIconsAtTheRightEdge)
{
    // Fourteen customers, the first with a long title, in a dialog 400 wide.
    UICustomerList many;
    ProductPriceEntityList chosen;
    for (int i = 0; i < 14; ++i) {
        auto c = std::make_shared<UICustomer>();
        c->id = 100 + i;
        // Only the first title is too long for the row, and it is the one shown by name; the other
        // thirteen appear as a count.
        c->title = i == 0 ? QStringLiteral("Cedar Point Fitness Center and Aquatic Club North Entrance") : QStringLiteral("Customer %1").arg(i);
        many.push_back(c);
        chosen.push_back(ProductPriceEntity::fromCustomer(c));
    }
    bloc->inCustomers(many);
    auto* page = new ProductPriceAdjustmentPage(bloc);
    nav.resize(400, 800);
    nav.push(page);
    nav.show();
    settle();
    bloc->selectProductFamilies({ProductPriceEntity::fromProductFamily(family)});
    bloc->selectProducts({ProductPriceEntity::fromProduct(cola)});
    settle();
    ASSERT_FALSE(answers.empty());
    // An empty list is still an answer: the chain moves on and the customer row appears although
    // there are no placements.
    answers.back().resolve(std::vector<products::Placement>{});
    bloc->selectCustomers(chosen);
    bloc->selectPos({ProductPriceEntity::fromPos(lobby)});
    page->chooseSegment(1);
    settle();
    ASSERT_TRUE(page->row(ProductPriceEntityType::customer));
    EXPECT_TRUE(page->rowText(ProductPriceEntityType::customer).endsWith(QStringLiteral("  +13")));
    // The full text of the row was read above; this is the text as drawn, after cutting. The
    // ellipsis must come before the count, so the title gives way and "+13" stays readable.
    const QString shown = page->shownValueText(ProductPriceEntityType::customer);
    EXPECT_TRUE(shown.endsWith(QString(QChar(0x2026)) + QStringLiteral("  +13")))
        << "the title cut with an ellipsis, the count kept in view: " << shown.toStdString();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Cedar"))) << shown.toStdString();
    const int right = page->width();
    for (const auto type : {ProductPriceEntityType::productFamily, ProductPriceEntityType::customer, ProductPriceEntityType::pos}) {
        auto* icon = page->trailingIcon(type);
        // Maps the icon's right edge into the page's coordinates, so icons in different rows can
        // be compared with one page width. On a page 400 wide it must lie between 352 and 400.
        const int iconRight = icon->mapTo(page, QPoint(icon->width(), 0)).x();
        EXPECT_LE(iconRight, right) << "the icon stays in view";
        EXPECT_GE(iconRight, right - 48) << "at the row's right edge (inside the margins)";
    }
    // The last of the segments must end within 40 of the page's right edge.
    auto* second = page->segmentButton(1);
    const int segmentsRight = second->mapTo(page, QPoint(second->width(), 0)).x();
    EXPECT_LE(segmentsRight, right);
    EXPECT_GE(segmentsRight, right - 40) << "the segments take the full width";
    EXPECT_TRUE(page->percentSwitch()->isVisibleTo(page));
    EXPECT_LE(page->percentSwitch()->mapTo(page, QPoint(page->percentSwitch()->width(), 0)).x(), right) << "\"By Percent\" is in view";
    saveWidgetPng(&nav, QStringLiteral("price_adjustment_long_choices"));
}

// A keystroke that shows or clears the price's error refreshes the form: the rows above it,
// whose choices did not change, are not drawn again.
TEST_F(ProductPriceAdjustmentPageTest, APriceErrorComingAndGoingRedrawsNoRowAboveIt)
{
    auto* page = new ProductPriceAdjustmentPage(bloc);
    nav.push(page);
    nav.show();
    settle();
    bloc->selectProductFamilies({ProductPriceEntity::fromProductFamily(family)});
    bloc->selectProducts({ProductPriceEntity::fromProduct(cola)});
    settle();
    ASSERT_FALSE(answers.empty());
    products::Placement p;
    p.set_sku_id(10);
    p.set_sku_location_id(40);
    p.set_price(200);
    answers.back().resolve(std::vector<products::Placement>{p});
    settle();
    bloc->selectCustomers({ProductPriceEntity::fromCustomer(acme)});
    bloc->selectPos({ProductPriceEntity::fromPos(lobby)});
    settle();
    ASSERT_TRUE(page->pricePart()->isVisibleTo(page));
    // The focus and the first text come before the paint counter is installed, so the redraws they
    // cause are not counted.
    page->priceField()->setFocus();
    QTest::keyClicks(page->priceField(), QStringLiteral("1.2"));
    settle();

    // Counts the paint events of the labels it watches. Returning false lets each event go on, so
    // the labels still draw as usual. Qt drops the filter when this local object is destroyed,
    // before the fixture's navigator is.
    struct Paints : QObject {
        int count = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            count += event->type() == QEvent::Paint;
            return false;
        }
    } paints;
    const auto values = page->findChildren<QLabel*>(QStringLiteral("adjustmentValue"));
    // With no labels to watch, a count of 0 would prove nothing.
    ASSERT_FALSE(values.isEmpty());
    for (auto* value : values)
        value->installEventFilter(&paints);
    // The text becomes "1.2x" and the error appears; Backspace brings back "1.2" and clears it.
    // Settling after each step lets any redraw happen before the count is read.
    QTest::keyClicks(page->priceField(), QStringLiteral("x"));
    settle();
    EXPECT_EQ(page->priceErrorLabel()->text(), QStringLiteral("Wrong price or adjustment"));
    QTest::keyClick(page->priceField(), Qt::Key_Backspace);
    settle();
    EXPECT_EQ(page->priceErrorLabel()->text(), QString());
    // The price is taken again after the error: 1.2 is 120 cents.
    EXPECT_EQ(bloc->updatedProductPricePlacements().value()[0].newPrice(), 120);
    EXPECT_EQ(paints.count, 0);
}

} // namespace OLP_TEST_FILE
