// The tax editor offscreen: its matrix with a cell opening its rule editor, a product's
// rule in its own row, and the back arrow asking before a changed tax is dropped.
#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "blocs/BlocProvider.h"
#include "blocs/shell/SessionFakes.h"
#include "blocs/taxes/TaxesBloc.h"
#include "clients/Ridozudo.h"
#include "clients/VevazizArar.h"
#include "pages/taxes/EditTaxAreaPage.h"
#include "pages/taxes/EditTaxItemPage.h"
#include "pages/taxes/EditTaxPage.h"
#include "pages/taxes/LocationPickerWidget.h"
#include "pages/taxes/TaxAreaCard.h"
#include "pages/taxes/TaxAreaDetailsPage.h"
#include "pages/taxes/TaxAreasGrid.h"
#include "pages/taxes/TaxDetailsPage.h"
#include "pages/taxes/TaxInfoWidget.h"
#include "pages/taxes/TaxRuleMatrixRules.h"
#include "pages/taxes/TaxesMainPage.h"
#include "pages/taxes/TaxesPages.h"
#include "pages/taxes/UnassignedTaxesPage.h"
#include "support/TaxesFixtures.h"
#include "support/TestPlatform.h"
#include "support/WidgetSnapshot.h"
#include "ui/Alerts.h"
#include "ui/LeaveGuard.h"
#include "ui/Navigator.h"
#include "ui/inputs/AppTextField.h"
#include "ui/search/CategorySearchTextField.h"
#include "ui/shell/PageOpeners.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Tests the tax editor page against the bloc's taxEdit(), which holds the tax being edited. Each
// test selects the area, then the tax, and then pushes the page. A click on cell(row, column)
// opens a rule editor, whose done() writes the rule back and returns to the matrix; columns 0, 1
// and 2 are Vending, Micromarket and Delivery. The two helpers let the last test find and answer
// the question raised by the back arrow.
class EditTaxPageTest : public ::testing::Test, public TaxesPagesFixture {
protected:
    void SetUp() override { setUpTaxes(); }
    void TearDown() override { tearDownTaxes(); }
};

// The leave alert the page shows, when it shows one.
CupertinoAlert* shownLeaveAlert()
{
    // Looks through all widgets of the application, so it doesn't matter which parent the alert
    // has. The visibility check passes over an alert that is closed but not yet deleted, and the
    // name tells this alert from others of its class.
    for (QWidget* w : QApplication::allWidgets())
        if (auto* alert = qobject_cast<CupertinoAlert*>(w); alert && alert->isVisible() && alert->objectName() == QLatin1String(kLeaveAlertName))
            return alert;
    return nullptr;
}

// Presses the first button with this text and returns at once, because the click may close the
// alert and destroy the buttons being looped over. A failed ASSERT here leaves only this helper;
// the calling test goes on.
void pressAlertButton(CupertinoAlert* alert, const QString& text)
{
    ASSERT_TRUE(alert);
    for (QPushButton* b : alert->findChildren<QPushButton*>())
        if (b->text() == text) {
            b->click();
            QApplication::processEvents();
            return;
        }
    ADD_FAILURE() << "no " << text.toStdString();
}

TEST_F(EditTaxPageTest, AMatrixCellOpensItsRuleEditorAndTheSavedRuleShows)
{
    const auto areaA = taxrules::areaById(bloc()->uiTaxAreas().value(), 1);
    bloc()->areaEdit().selectTaxAreaByIdToEdit(1);
    // The saved rule is read from taxToEdit() further down, so the tax is selected in the bloc
    // before the page opens on it.
    bloc()->taxEdit().selectTaxToEdit(*areaA->taxes.front());
    auto* page = push(new EditTaxPage(bloc(), areaA->taxes.front()));
    ASSERT_EQ(page->rowCount(), 2) << "All, then Snacks";
    // A percentage has three decimals and a percent sign, an amount a dollar sign. The arrow
    // stands in a cell without a rule too, as (1, 1) shows.
    EXPECT_EQ(page->cell(0, 2)->text(), QStringLiteral("8.250% \u203A"));
    EXPECT_EQ(page->cell(1, 0)->text(), QStringLiteral("$0.100 \u203A"));
    EXPECT_EQ(page->cell(1, 1)->text(), QStringLiteral("\u203A"));
    saveWidgetPng(&nav, QStringLiteral("taxes-tax-editor"));

    QTest::mouseClick(page->cell(1, 1), Qt::LeftButton);
    QApplication::processEvents();
    auto* editor = qobject_cast<EditTaxItemPage*>(nav.currentWidget());
    ASSERT_TRUE(editor);
    auto* title = editor->findChild<QLabel*>(QStringLiteral("taxPanelTitle"));
    ASSERT_TRUE(title);
    // The title joins the row's name with a label for the column, which is not the stored value:
    // it reads "Market", while the rule's sale type is "Micromarket".
    EXPECT_EQ(title->text(), "Snacks - Market");
    EXPECT_TRUE(editor->rateButton()->isChecked());
    // A lone comma is not a number, so done() sets the error and leaves the editor open for the
    // next attempt.
    QTest::keyClicks(editor->rateField()->lineEdit(), QStringLiteral(","));
    editor->done();
    EXPECT_EQ(editor->rateField()->errorText(), QStringLiteral("Wrong tax rate or amount"));
    // Key clicks add to the text already there, so the rejected input is removed first.
    editor->rateField()->lineEdit()->clear();
    QTest::keyClicks(editor->rateField()->lineEdit(), QStringLiteral("5"));
    saveWidgetPng(&nav, QStringLiteral("taxes-rule-editor"));
    editor->done();
    QApplication::processEvents();
    EXPECT_EQ(nav.currentWidget(), page);
    EXPECT_EQ(page->cell(1, 1)->text(), QStringLiteral("5.000% \u203A"));
    // The cell had no rule before, so the saved one was appended and is the last item. Its sale
    // type comes from the column and its family from the row.
    const auto rule = bloc()->taxEdit().taxToEdit().value()->items.back();
    EXPECT_EQ(rule->saleType, "Micromarket");
    EXPECT_EQ(rule->itemType, "ProductFamily");
    EXPECT_EQ(rule->productFamily->name(), "Snacks");
}

TEST_F(EditTaxPageTest, AProductRuleIsShownAndEditableInItsArea)
{
    auto cola = std::make_shared<UIProduct>(QStringLiteral("C-1"), QStringLiteral("Cola Can"));
    cola->id = 1;
    auto products = std::make_shared<OrderedMap<int, std::shared_ptr<UIProduct>>>();
    products->insert(1, cola);
    // The rule made below carries only product_id 1; the title "Cola Can" has to come from this
    // map.
    bloc()->inProductsById(products);
    auto message = taxAreaWithRules(4, "FHC", "IL", "Fairhaven");
    auto* rule = message.mutable_taxes(0)->add_items();
    rule->set_id(406);
    rule->set_sale_type("Delivery");
    rule->set_item_type("Product");
    rule->set_product_id(1);
    rule->set_tax_type("Percentage");
    rule->set_rate(8.5f);
    rule->set_active(true);
    auto map = std::make_shared<IdMap<taxes::TaxArea>>();
    map->insert(4, std::make_shared<const taxes::TaxArea>(message));
    // The area goes from the cache through the bloc into uiTaxAreas(), where the next step finds
    // it by its id.
    Ridozudo::instance().cachesForTests().taxAreas.add(map);
    const auto fhc = taxrules::areaById(bloc()->uiTaxAreas().value(), 4);
    ASSERT_TRUE(fhc);

    // The details: a row of its own under the product's title.
    auto* info = push(new TaxInfoWidget(*fhc->taxes.front()));
    QStringList labels;
    for (auto* l : info->findChildren<QLabel*>(QStringLiteral("taxInfoRow")))
        labels << l->text();
    EXPECT_EQ(labels, (QStringList{"All", "Snacks", "Cola Can"}));
    QStringList cells;
    for (auto* l : info->findChildren<QLabel*>(QStringLiteral("taxInfoCell")))
        cells << l->text();
    // The cells come row by row, three to a row, so skipping 2 x 3 = 6 leaves the product's row.
    // Only its Delivery cell is filled, with 8.5 shown as 8.500%.
    EXPECT_EQ(cells.mid(6), (QStringList{"", "", "8.500%"}));

    // The editor: the rule opens from its cell, and an empty cell of the row makes a rule
    // of the same product.
    bloc()->areaEdit().selectTaxAreaByIdToEdit(4);
    bloc()->taxEdit().selectTaxToEdit(*fhc->taxes.front());
    auto* page = push(new EditTaxPage(bloc(), fhc->taxes.front()));
    ASSERT_EQ(page->rowCount(), 3);
    EXPECT_EQ(page->cell(2, 2)->text(), QStringLiteral("8.500% \u203A"));
    QTest::mouseClick(page->cell(2, 2), Qt::LeftButton);
    QApplication::processEvents();
    auto* editor = qobject_cast<EditTaxItemPage*>(nav.currentWidget());
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->findChild<QLabel*>(QStringLiteral("taxPanelTitle"))->text(), "Cola Can - Delivery");
    // A rate left in the field would stay in front of the typed 9.
    editor->rateField()->lineEdit()->clear();
    QTest::keyClicks(editor->rateField()->lineEdit(), QStringLiteral("9"));
    editor->done();
    QApplication::processEvents();
    EXPECT_EQ(page->cell(2, 2)->text(), QStringLiteral("9.000% \u203A"));

    QTest::mouseClick(page->cell(2, 0), Qt::LeftButton);
    QApplication::processEvents();
    // Each cell click opens an editor of its own, so the pointer from the Delivery cell can't be
    // used again.
    editor = qobject_cast<EditTaxItemPage*>(nav.currentWidget());
    ASSERT_TRUE(editor);
    QTest::keyClicks(editor->rateField()->lineEdit(), QStringLiteral("4"));
    editor->done();
    QApplication::processEvents();
    EXPECT_EQ(page->cell(2, 0)->text(), QStringLiteral("4.000% \u203A"));
    const auto added = bloc()->taxEdit().taxToEdit().value()->items.back();
    EXPECT_EQ(added->saleType, "Vending");
    EXPECT_EQ(added->itemType, "Product");
    // Reading the id from toGrpc() shows that it gets into the message, not just into the object
    // behind the page.
    EXPECT_EQ(added->toGrpc().product_id(), 1);
    EXPECT_FALSE(added->productFamily);
    EXPECT_EQ(page->rowCount(), 3) << "no row of its own for the new rule";
}

TEST_F(EditTaxPageTest, TheTaxEditorsBackArrowAsksBeforeDroppingAChangedTax)
{
    // What the user did on the tax editor before its back arrow, and whether the arrow asks.
    struct Case {
        const char* what;
        // Gets the newly pushed page and has to end with that page current again, even if it
        // opened a rule editor on the way; the loop asserts this.
        std::function<void(EditTaxPage*)> act;
        bool asks;
    };
    const Case cases[] = {
        {"nothing", [](EditTaxPage*) {}, false},
        {"a typed code", [](EditTaxPage* p) { QTest::keyClicks(p->codeField()->editor(), QStringLiteral("7")); }, true},
        {"a typed description", [](EditTaxPage* p) { QTest::keyClicks(p->descriptionField()->editor(), QStringLiteral("x")); }, true},
        {"the check box", [](EditTaxPage* p) { p->priceIncludesTax()->click(); }, true},
        {"a saved rule",
         [](EditTaxPage* p) {
             p->cell(1, 1)->click();
             QApplication::processEvents();
             // The rule editor is pushed beside the page, not inside it, so the search starts at
             // the page's parent. The lambda captures nothing and so can't reach nav.
             auto* rule = p->parentWidget()->findChild<EditTaxItemPage*>();
             ASSERT_TRUE(rule);
             QTest::keyClicks(rule->rateField()->lineEdit(), QStringLiteral("5"));
             rule->done();
             QApplication::processEvents();
         },
         true},
    };
    const auto areaA = taxrules::areaById(bloc()->uiTaxAreas().value(), 1);
    bloc()->areaEdit().selectTaxAreaByIdToEdit(1);
    // Gives the navigator a page to return to when the editor closes.
    push(new QLabel(QStringLiteral("area")));
    for (const Case& c : cases) {
        // Keeping is tried first, then discarding. A case that raises no question has no answer to
        // vary and stops after one pass, so the table makes 1 + 4 x 2 = 9 passes.
        for (const bool discard : {false, true}) {
            // Selecting again makes each pass start from the area's tax, not from the one edited
            // in the pass before.
            bloc()->taxEdit().selectTaxToEdit(*areaA->taxes.front());
            // Discarding can delete the page. QPointer then turns null, so the later checks don't
            // work with a dangling pointer.
            QPointer<EditTaxPage> page = push(new EditTaxPage(bloc(), areaA->taxes.front()));
            // A failed ASSERT inside act would leave only the lambda; this wrapper ends the test
            // as well.
            ASSERT_NO_FATAL_FAILURE(c.act(page));
            ASSERT_EQ(nav.currentWidget(), page.data()) << c.what;
            auto* back = page->findChild<QPushButton*>(QStringLiteral("taxPanelBack"));
            ASSERT_TRUE(back);
            QTest::mouseClick(back, Qt::LeftButton);
            QApplication::processEvents();
            CupertinoAlert* alert = shownLeaveAlert();
            EXPECT_EQ(alert != nullptr, c.asks) << c.what;
            if (alert) {
                EXPECT_TRUE(nav.holds(page)) << c.what << ": the page waits for the answer";
                pressAlertButton(alert, discard ? QStringLiteral("Discard") : QStringLiteral("Keep Editing"));
            }
            // The page stays only when the arrow asked and the answer was to keep editing. If
            // nothing was asked, the arrow has already closed it, so false is expected.
            EXPECT_EQ(nav.holds(page), c.asks && !discard) << c.what << (discard ? ", discarded" : ", kept");
            // A kept page is taken off here, so the next pass doesn't push its page on top of it.
            if (nav.holds(page))
                nav.removeRoute(page);
            // Runs the pending deletes, so that closed pages and alerts don't linger into the next
            // pass, where shownLeaveAlert looks through all widgets.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            if (!c.asks)
                break;
        }
    }
}

} // namespace OLP_TEST_FILE
