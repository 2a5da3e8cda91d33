// The line editor of a planned delivery: fields from the line, picked SKU prices, typed
// figures, the checks of "Done " and the back arrow.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "blocs/visits/VisitsBloc.h"
#include "clients/StorageClient.h"
#include "pages/visits/EditPlannedDeliveryItemPage.h"
#include "pages/visits/PlannedDeliveryProductCard.h"
#include "support/TestPlatform.h"
#include "support/WidgetSnapshot.h"
#include "ui/Navigator.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// A product at 150 cents with two SKUs: "Each" has its own price of 199, while "Box" has none and
// is priced from the product, 150 times 12, or 1800.
std::shared_ptr<products::Product> zebra()
{
    auto p = std::make_shared<products::Product>();
    p->set_title("Zebra");
    p->set_price(150);
    auto* own = p->add_skus();
    own->set_id(11);
    own->set_unit_of_measure("Each");
    own->set_conversion_factor(1);
    own->mutable_price()->set_value(199);
    auto* box = p->add_skus();
    box->set_id(12);
    box->set_unit_of_measure("Box");
    box->set_conversion_factor(12);
    return p;
}

// Starts each test with a planned delivery holding one line, seven boxes at 1800 cents, and a
// navigator to push the editor on. The bloc gets an empty backend, as the tests work on the
// delivery it holds in memory.
class EditPlannedDeliveryItemPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setConsoleEnabled(false);
        bloc = std::make_unique<VisitsBloc>(VisitsBackend{}, std::make_shared<StorageClient>());
        auto planned = std::make_shared<PlannedDelivery>();
        UIVisitItem line;
        line.uuid = QStringLiteral("a");
        line.product = zebra();
        line.skuId = 12;
        line.price = 1800;
        line.addActual = 7;
        planned->items = {line};
        bloc->deliveryPlanning().beginPlannedDelivery(planned);
        nav.resize(450, 700);
        nav.show();
        // A page at the bottom, so that closing the editor has something to return to.
        nav.push(new QWidget);
    }
    void TearDown() override { setConsoleEnabled(true); }

    // Puts the draft in the bloc before building the page, so both start from the same line.
    // Without a line the draft is empty and the page edits a new one.
    EditPlannedDeliveryItemPage* open(const std::optional<UIVisitItem>& line)
    {
        bloc->deliveryPlanning().selectItem(line ? PlannedLineDraft::of(*line) : PlannedLineDraft::empty());
        auto* page = new EditPlannedDeliveryItemPage(*bloc, line);
        nav.push(page);
        return page;
    }
    // Uses key events, as a user would, because setText does not emit QLineEdit's textEdited. With
    // an empty text only the Backspace acts and the field is left blank.
    static void retype(QLineEdit* field, const QString& text)
    {
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
    }
    // Refers to the live lines of the delivery, so a check after Done sees what was written. It
    // needs a delivery to have been begun, as SetUp does.
    std::vector<UIVisitItem>& items() { return bloc->deliveryPlanning().plannedDelivery().value()->items; }

    test::TestPlatformScope scope;
    Navigator nav;
    std::unique_ptr<VisitsBloc> bloc;
};

} // namespace

TEST_F(EditPlannedDeliveryItemPageTest, AnExistingLineShowsItsFiguresAndItsSku)
{
    auto* page = open(items()[0]);
    EXPECT_EQ(page->quantityField()->text(), QStringLiteral("7"));
    EXPECT_EQ(page->priceField()->text(), QStringLiteral("18.00"));
    ASSERT_TRUE(page->productCard()->isVisible());
    EXPECT_FALSE(page->addProductCard()->isVisible());
    EXPECT_EQ(page->productCard()->titleText(), QStringLiteral("Zebra(Box - 12)"));
    test::saveWidgetPng(&nav, QStringLiteral("edit_planned_delivery_item"));

    // A SKU its product does not list: the title alone.
    auto other = items()[0];
    other.skuId = 99;
    EXPECT_EQ(open(other)->productCard()->titleText(), QStringLiteral("Zebra"));
}

TEST_F(EditPlannedDeliveryItemPageTest, DoneChecksTheLineAndShowsEachError)
{
    auto* page = open(std::nullopt);
    EXPECT_TRUE(page->quantityField()->text().isEmpty());
    EXPECT_TRUE(page->priceField()->text().isEmpty());
    // Taken with the editor already pushed: a refused Done keeps this depth, an accepted one
    // lowers it by one.
    const int depth = nav.depth();
    QTest::mouseClick(page->doneButton(), Qt::LeftButton);
    EXPECT_EQ(nav.depth(), depth);
    EXPECT_EQ(page->productError()->text(), QStringLiteral("Select Product "));
    EXPECT_TRUE(page->quantityError()->isVisible());
    EXPECT_EQ(page->quantityError()->text(), QStringLiteral("Input Quantity"));
    EXPECT_FALSE(page->priceError()->isVisible()); // a new line holds the price 0
    test::saveWidgetPng(&nav, QStringLiteral("edit_planned_delivery_item_errors"));

    // Picked SKUs fill the price: its own price, else the product's times the factor.
    UIProduct product = UIProduct::fromGrpc(*zebra());
    // Copies the SKU list, because the product returned by zebra() is gone at the end of this
    // statement.
    const auto skus = zebra()->skus();
    page->applyPicked(product, skus[0]);
    EXPECT_EQ(page->priceField()->text(), QStringLiteral("1.99"));
    // The box has no price of its own, so 150 times 12 gives 1800 cents, shown as 18.00.
    page->applyPicked(product, skus[1]);
    EXPECT_EQ(page->priceField()->text(), QStringLiteral("18.00"));
    EXPECT_EQ(page->productCard()->titleText(), QStringLiteral("Zebra(Box - 12)"));

    struct Case {
        int sku; // index among the product's SKUs
        const char* quantity;
        const char* price;
        const char* quantityError;
        const char* priceError;
    };
    // The first three rows use "Each", which the delivery does not hold yet, so no price conflict
    // can hide the quantity and price checks. A quantity must be a whole number and not negative.
    const Case cases[] = {
        {0, "-2", "18", "Input Quantity", ""},
        {0, "1.5", "18", "Input Quantity", ""},
        {0, "3", "", "", "Input Price"},
        {1, "3", "2.5", "", "Same product has different prices"}, // the box is already in at 18.00
        {1, "3", "", "", "Same product has different prices"},    // wins over "Input Price"
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.quantity) + " / " + c.price);
        // Picking comes before typing because it fills the price field and would overwrite the
        // price of the case.
        page->applyPicked(product, skus[c.sku]);
        retype(page->quantityField(), QString::fromLatin1(c.quantity));
        retype(page->priceField(), QString::fromLatin1(c.price));
        EXPECT_FALSE(page->quantityError()->isVisible()); // typing clears the errors
        QTest::mouseClick(page->doneButton(), Qt::LeftButton);
        EXPECT_EQ(nav.depth(), depth);
        // The text counts only while the label is visible; a hidden one is read as no error.
        EXPECT_EQ(page->quantityError()->isVisible() ? page->quantityError()->text() : QString(), QString::fromLatin1(c.quantityError));
        EXPECT_EQ(page->priceError()->isVisible() ? page->priceError()->text() : QString(), QString::fromLatin1(c.priceError));
    }
    // At the same price the existing line takes the new quantity; 0 is accepted.
    retype(page->quantityField(), QStringLiteral("0"));
    // The last case left the box picked, so Done meets the line already there: its quantity goes
    // from 7 to 0 and no second line is added.
    retype(page->priceField(), QStringLiteral("18"));
    QTest::mouseClick(page->doneButton(), Qt::LeftButton);
    EXPECT_EQ(nav.depth(), depth - 1);
    ASSERT_EQ(items().size(), 1u);
    EXPECT_EQ(items()[0].addActual, 0);
}

// Typed values reach the delivery only through Done. An emptied quantity and a price of 2.5 are
// dropped by the back arrow, and the line keeps 7 and 1800.
TEST_F(EditPlannedDeliveryItemPageTest, TheBackArrowLeavesTheDeliveryAsItWas)
{
    auto* page = open(items()[0]);
    retype(page->quantityField(), QString());
    retype(page->priceField(), QStringLiteral("2.5"));
    QTest::mouseClick(page->backButton(), Qt::LeftButton);
    EXPECT_EQ(items()[0].addActual, 7);
    EXPECT_EQ(items()[0].price, 1800);

    // Opened again from the stored line, this time to show that Done does write the new quantity.
    page = open(items()[0]);
    retype(page->quantityField(), QStringLiteral("9"));
    retype(page->priceField(), QStringLiteral("18"));
    QTest::mouseClick(page->doneButton(), Qt::LeftButton);
    EXPECT_EQ(items()[0].addActual, 9);
}

} // namespace OLP_TEST_FILE
