// The setup page of one pick-order line: count and price on the number pad, the SKU
// change and delete of a delivery line, and the log for administrators.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "blocs/warehouses/PickOrdersBloc.h"
#include "models/UIProduct.h"
#include "pages/visits/AddNewPickOrderItem.h"
#include "pages/visits/PickOrderLineCard.h"
#include "pages/visits/PickOrderProductSetupPage.h"
#include "support/WidgetSnapshot.h"
#include "ui/Alerts.h"
#include "ui/Navigator.h"
#include "ui/widgets/NumberPad.h"
#include "ui/widgets/UnderlinedInput.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// Builds a line for SKU 12 together with a product whose single SKU has that same id, which lets
// the card find the unit "Case" and the factor 24 for its "Case - 24" text. Amount and price start
// at zero, so the fields open as "0" and "$0.00".
UIPickOrderItem sampleLine(const QString& log = QString())
{
    UIPickOrderItem line;
    line.amount = 0;
    line.price = 0.0;
    line.productsSkuId = 12;
    auto product = std::make_shared<UIProduct>(QStringLiteral("CB-12"), QStringLiteral("Cola Zero 12 oz"));
    auto sku = std::make_shared<products::ProductSku>();
    sku->set_id(12);
    sku->set_unit_of_measure("Case");
    sku->set_conversion_factor(24);
    product->skus.push_back(sku);
    line.product = product;
    // An empty log is not assigned, so the default argument leaves the field as a new line has it.
    if (!log.isEmpty())
        line.readableLog = log;
    return line;
}

// Presses a pad key with a real mouse click. key() gives null for a key the pad lacks, as the "."
// check below shows, so pass only keys that are on it.
void clickKey(PickOrderProductSetupPage& page, const QString& key)
{
    QTest::mouseClick(page.numberPad()->key(key), Qt::LeftButton);
}

// The alert is a top-level window, not a child of the page, so it is searched for among the
// application's windows. The visibility test skips an alert that was dismissed but still exists.
// Returns null when none is up, which callers assert before they use it.
CupertinoAlert* openAlert()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* a = qobject_cast<CupertinoAlert*>(w); a && a->isVisible())
            return a;
    return nullptr;
}

} // namespace

TEST(PickOrderProductSetupPageTest, TheKeypadTypesIntoTheSelectedField)
{
    setConsoleEnabled(false);
    auto bloc = std::make_shared<PickOrdersBloc>(PickOrdersBackend{});
    const UIPickOrderItem line = sampleLine();
    // The bloc gets the line as its edited item before the page exists, because the key presses
    // below are checked against that item as well as against the fields.
    bloc->editPickOrderItem(line);
    PickOrderProductSetupPage::Options options;
    options.isAdmin = false;
    PickOrderProductSetupPage page(line, bloc, options);
    page.resize(420, 760);
    page.show();
    EXPECT_EQ(page.selectedCounter(), 0);
    EXPECT_TRUE(page.countInput()->isSelected());
    EXPECT_FALSE(page.priceInput()->isSelected());
    EXPECT_EQ(page.countInput()->value(), QStringLiteral("0"));
    EXPECT_EQ(page.priceInput()->value(), QStringLiteral("$0.00"));
    // There is no decimal point key: a price is typed as a run of digits counted in cents.
    EXPECT_EQ(page.numberPad()->key(QStringLiteral(".")), nullptr);

    clickKey(page, QStringLiteral("5"));
    EXPECT_EQ(page.countInput()->value(), QStringLiteral("5"));
    // Removing the only digit gives "0" rather than an empty field, and a further backspace on "0"
    // changes nothing.
    clickKey(page, NumberPad::kBackspace);
    EXPECT_EQ(page.countInput()->value(), QStringLiteral("0"));
    clickKey(page, NumberPad::kBackspace);
    EXPECT_EQ(page.countInput()->value(), QStringLiteral("0"));
    // The digit replaces the leading zero, and typing a count also pins the edited line. The 7
    // stays in place for the check that price keys leave it alone.
    clickKey(page, QStringLiteral("7"));
    EXPECT_TRUE(bloc->currentEditingPickOrderItem()->line.isPinned);

    // Clicking a field moves the selection, and the pad's next keys go to that field.
    QTest::mouseClick(page.priceInput(), Qt::LeftButton);
    EXPECT_EQ(page.selectedCounter(), 1);
    EXPECT_TRUE(page.priceInput()->isSelected());
    EXPECT_FALSE(page.countInput()->isSelected());
    // Digits enter the price from the right: 0 becomes 5 cents, then 50 cents. Backspace drops the
    // last digit again, 50 to 5, hence "$0.05".
    clickKey(page, QStringLiteral("5"));
    EXPECT_EQ(page.priceInput()->value(), QStringLiteral("$0.05"));
    clickKey(page, QStringLiteral("0"));
    EXPECT_EQ(page.priceInput()->value(), QStringLiteral("$0.50"));
    clickKey(page, NumberPad::kBackspace);
    EXPECT_EQ(page.priceInput()->value(), QStringLiteral("$0.05"));
    EXPECT_EQ(page.countInput()->value(), QStringLiteral("7")); // the count is untouched

    // The card: title, code and the line's SKU.
    EXPECT_EQ(page.card()->titleText(), QStringLiteral("Cola Zero 12 oz"));
    EXPECT_EQ(page.card()->codeText(), QStringLiteral("CB-12"));
    EXPECT_EQ(page.card()->skuText(), QStringLiteral("Case - 24"));
    // A vending line (no type given): no swap, no remove, no own header.
    EXPECT_EQ(page.swapButton(), nullptr);
    EXPECT_EQ(page.removeButton(), nullptr);
    EXPECT_EQ(page.findChild<QWidget*>(QStringLiteral("setupHeader")), nullptr);
    test::saveWidgetPng(&page, QStringLiteral("pick_order_product_setup"));
    setConsoleEnabled(true);
}

TEST(PickOrderProductSetupPageTest, ADeliveryLineCanChangeItsSkuOrBeDeletedAfterConfirming)
{
    setConsoleEnabled(false);
    QWidget window;
    window.resize(500, 800);
    window.show();
    auto bloc = std::make_shared<PickOrdersBloc>(PickOrdersBackend{});
    int swaps = 0;
    int deletes = 0;
    PickOrderProductSetupPage::Options options;
    // The delivery type is what brings the swap and remove buttons; the line without a type in the
    // test above has neither.
    options.posType = PosType::delivery;
    options.isAdmin = false;
    options.onChangeSku = [&] { ++swaps; };
    options.onDelete = [&] { ++deletes; };
    // The window is the page's Qt parent and deletes it when it goes out of scope, so the test
    // must not delete it.
    auto* page = new PickOrderProductSetupPage(sampleLine(), bloc, options, &window);
    page->resize(500, 800);
    page->show();
    ASSERT_NE(page->swapButton(), nullptr);
    ASSERT_NE(page->removeButton(), nullptr);
    // Changing the SKU calls back at once, without a question, unlike the delete below.
    QTest::mouseClick(page->swapButton(), Qt::LeftButton);
    EXPECT_EQ(swaps, 1);

    // The press only opens the alert; onDelete waits for the answer.
    QTest::mouseClick(page->removeButton(), Qt::LeftButton);
    CupertinoAlert* alert = openAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->findChild<QLabel*>(QStringLiteral("alertMessage"))->text(), QStringLiteral("Delete Pick Order Item"));
    // The buttons are taken by position, first "Cancel" and then "Confirm". The text checks guard
    // that order, since a swap would make the clicks below answer the wrong way round.
    auto buttons = alert->findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 2);
    EXPECT_EQ(buttons[0]->text(), QStringLiteral("Cancel"));
    QTest::mouseClick(buttons[0], Qt::LeftButton);
    // Queued events run first, so a callback posted by the click would already be counted when
    // deletes is compared with 0.
    QApplication::processEvents();
    EXPECT_EQ(deletes, 0);

    QTest::mouseClick(page->removeButton(), Qt::LeftButton);
    // The second press brings up an alert of its own, so both the pointer and the button list are
    // fetched anew instead of reusing those of the dismissed one.
    alert = openAlert();
    ASSERT_NE(alert, nullptr);
    buttons = alert->findChildren<QPushButton*>();
    EXPECT_EQ(buttons[1]->text(), QStringLiteral("Confirm"));
    QTest::mouseClick(buttons[1], Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(deletes, 1);

    // A new line: its own header with "Cancel" and "Add", and neither icon.
    int adds = 0;
    PickOrderProductSetupPage::Options fresh;
    // A new item overrides the delivery type: the type alone would show both icons.
    fresh.isNewItem = true;
    fresh.posType = PosType::delivery;
    fresh.isAdmin = false;
    fresh.onAdd = [&] { ++adds; };
    PickOrderProductSetupPage newLine(sampleLine(), bloc, fresh);
    EXPECT_EQ(newLine.swapButton(), nullptr);
    EXPECT_EQ(newLine.removeButton(), nullptr);
    ASSERT_NE(newLine.findChild<QPushButton*>(QStringLiteral("setupAdd")), nullptr);
    ASSERT_NE(newLine.findChild<QPushButton*>(QStringLiteral("setupCancel")), nullptr);
    QTest::mouseClick(newLine.findChild<QPushButton*>(QStringLiteral("setupAdd")), Qt::LeftButton);
    EXPECT_EQ(adds, 1);
    setConsoleEnabled(true);
}

TEST(PickOrderProductSetupPageTest, TheLogShowsOnlyToAnAdministratorWhenThereIsOne)
{
    setConsoleEnabled(false);
    struct Case {
        bool admin;
        QString log;
        bool shown;
    };
    // Both conditions are needed: the first case has the role and the text, and each of the others
    // lacks one of them.
    const Case cases[] = {{true, QStringLiteral("picked 4 by Sam"), true},
                          {true, QString(), false},
                          {false, QStringLiteral("picked 4 by Sam"), false}};
    for (const Case& c : cases) {
        PickOrderProductSetupPage::Options options;
        options.isAdmin = c.admin;
        // The page accepts a null bloc here; the test presses no keys and only reads the log area.
        PickOrderProductSetupPage page(sampleLine(c.log), nullptr, options);
        page.resize(420, 900);
        // isVisible() is true only when the parents are shown too, so without this call the first
        // case would fail.
        page.show();
        EXPECT_EQ(page.logArea()->isVisible(), c.shown) << c.admin << " " << c.log.toStdString();
        if (c.shown) {
            EXPECT_EQ(page.findChild<QLabel*>(QStringLiteral("setupLogText"))->text(), c.log);
            test::saveWidgetPng(&page, QStringLiteral("pick_order_product_setup_admin"));
        }
    }
    setConsoleEnabled(true);
}

TEST(AddNewPickOrderItemTest, APickMakesTheNewLineAndOpensItsSetupPage)
{
    setConsoleEnabled(false);
    Navigator navigator;
    navigator.resize(480, 800);
    navigator.show();
    auto bloc = std::make_shared<PickOrdersBloc>(PickOrdersBackend{});
    int adds = 0;
    auto* add = new AddNewPickOrderItem(bloc, {12}, [&] { ++adds; }, ProductsPickerFeed());
    navigator.push(add);
    QApplication::processEvents();

    auto product = sampleLine().product;
    // Product prices are whole cents: 199 arrives as priceCents and reads "$1.99" on the setup
    // page.
    product->price = 199;
    // Calls the handler directly in place of a tap in the product list, with the product and the
    // chosen SKU id.
    add->picked(product, 12);
    ASSERT_TRUE(bloc->currentEditingPickOrderItem());
    const EditedPickOrderItem created = *bloc->currentEditingPickOrderItem();
    // A picked line is pinned from the start, before any key is pressed, although its amount is
    // still 0.
    EXPECT_TRUE(created.line.isPinned);
    EXPECT_EQ(created.amount, 0);
    EXPECT_EQ(created.priceCents, 199);
    EXPECT_EQ(created.line.productsSkuId, 12);

    // The setup page lies on top of the picker page, so the depth goes from 1 to 2. The cast gives
    // null if some other page is on top.
    auto* setup = qobject_cast<PickOrderProductSetupPage*>(navigator.top());
    ASSERT_NE(setup, nullptr);
    EXPECT_EQ(navigator.depth(), 2);
    EXPECT_EQ(setup->priceInput()->value(), QStringLiteral("$1.99"));
    // "Add" runs the callback handed to the picker page. Here that only counts, so the setup page
    // stays open and "Cancel" can still be pressed on it.
    QTest::mouseClick(setup->findChild<QPushButton*>(QStringLiteral("setupAdd")), Qt::LeftButton);
    EXPECT_EQ(adds, 1);
    QTest::mouseClick(setup->findChild<QPushButton*>(QStringLiteral("setupCancel")), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(navigator.top(), add); // back to the product list
    setConsoleEnabled(true);
}

} // namespace OLP_TEST_FILE
