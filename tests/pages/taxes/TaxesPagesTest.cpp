// The taxes pages offscreen: the two tabs, the area cards by code with their counts and
// chips, the editor's levels and errors, the tax editor's matrix with a cell opening its
// rule editor, and the details pages.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "blocs/BlocProvider.h"
#include "blocs/SessionFakes.h"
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
#include "support/TaxFixtures.h"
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

namespace {

// Protobuf messages built here go into the client's caches, the taxes bloc turns them into UI
// models, and the pages under test show and edit those models. The fixture loads three such areas,
// one unassigned tax, one product family and one point of sale before each test, and empties the
// navigator afterwards. The editor tests first select an area and a tax in the bloc, then push the
// page, act on its widgets, and check both the widgets and the bloc's edited copy. Each area built
// here has one tax with two rules, which gives the matrix its All and Snacks rows.
taxes::TaxArea area(int id, const char* code, const char* state, const char* county = "", const char* city = "")
{
    auto a = areaMessage(id, code, state);
    a.set_county(county);
    a.set_city(city);
    a.set_description(std::string("Area ") + code);
    auto* tax = a.add_taxes();
    // Ids are derived from the area's id: area 2 gets tax 20 with rules 200 and 201, so areas with
    // different ids do not share tax or rule ids.
    tax->set_id(id * 10);
    tax->set_code(std::string("T-") + code);
    tax->set_description("Sales tax");
    tax->set_active(true);
    // This rule fills the Delivery cell of the All row, where 8.25 is shown as "8.250%".
    auto* rule = tax->add_items();
    rule->set_id(id * 100);
    rule->set_sale_type("Delivery");
    rule->set_item_type("All");
    rule->set_tax_type("Percentage");
    rule->set_rate(8.25f);
    rule->set_active(true);
    // The family rule holds just the family's id. Its row title "Snacks" comes from the family map
    // that SetUp hands to the bloc under the same id 3.
    auto* family = tax->add_items();
    family->set_id(id * 100 + 1);
    family->set_sale_type("Vending");
    family->set_item_type("ProductFamily");
    family->set_product_family_id(3);
    family->set_tax_type("Fixed");
    // 0.1 has no exact float value; the cell shows it with three decimals as "$0.100".
    family->set_rate(0.1f);
    family->set_active(true);
    return a;
}

} // namespace

// Builds a whole offline session for each test: a fresh bloc provider, filled caches and an empty
// navigator. TearDown takes it apart in the opposite direction, pages first and the provider last,
// so that pages are destroyed while their blocs still exist.
class TaxesPagesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setConsoleEnabled(false);
        BlocProviderDependencies deps;
        // The lambda reads the fixture's signIn member through this, so the provider must be reset
        // before the fixture goes away; TearDown does that.
        deps.signIn = [this]() { return signIn; };
        BlocProvider::resetForTests(deps);
        // Registrations are cleared before the taxes pages are registered, so nothing from an
        // earlier test stays beside them.
        resetPageRegistrationsForTests();
        registerTaxesPages();
        // A fixed window size gives the edge checks and the saved images the same layout on each
        // run.
        nav.resize(1280, 800);
        VevazizArar::instance().setUser(test::sessionUser({UserRoles::admin}));
        auto& client = Ridozudo::instance();
        auto map = std::make_shared<IdMap<taxes::TaxArea>>();
        // Ids 1, 2 and 3 carry the codes b1, A2 and a1, so order by id differs from order by code.
        // Two areas are in WA and one in CA, which gives the state filter something to remove.
        for (const auto& a : {area(1, "b1", "WA", "King"), area(2, "A2", "CA"), area(3, "a1", "WA", "King", "Seattle")})
            map->insert(a.id(), std::make_shared<const taxes::TaxArea>(a));
        client.cachesForTests().taxAreas.add(map);
        taxes::Tax loose;
        loose.set_id(99);
        loose.set_code("DEPOSIT");
        loose.set_description("Bottle deposit");
        // The unassigned tax has no rules and belongs to no area; it goes into a cache of its own.
        client.cachesForTests().unassignedTaxesCache.add(std::make_shared<const std::vector<Shared<taxes::Tax>>>(
            std::vector<Shared<taxes::Tax>>{std::make_shared<const taxes::Tax>(loose)}));
        auto families = std::make_shared<IdMap<products::ProductFamily>>();
        families->insert(3, std::make_shared<const products::ProductFamily>(makeFamily(3, "Snacks")));
        // An empty product map stands for products that have loaded with none in the list. The
        // test for product rules replaces it with a filled one.
        bloc()->inProductsById(std::make_shared<const OrderedMap<int, std::shared_ptr<UIProduct>>>());
        bloc()->inProductFamilies(families);
        // The result of areaById is dereferenced unchecked, so the areas have to be in the cache
        // before this line. The one point of sale belongs to area 2, whose details page lists it.
        bloc()->inPoses({makeTaxPos(1, std::make_shared<UITaxArea>(*taxrules::areaById(bloc()->uiTaxAreas().value(), 2)))});
    }
    void TearDown() override
    {
        // Modals are popped first, and each pop restarts the loop. Once none are left, the pages
        // are removed from index 0 and deleted by hand, until both counts are zero.
        while (nav.modalCount() > 0 || nav.count() > 0) {
            if (nav.modalCount() > 0) {
                nav.pop();
                continue;
            }
            QWidget* w = nav.widget(0);
            nav.removeWidget(w);
            delete w;
        }
        // Pending events run while the bloc provider still exists; resetting it first would let
        // late handlers run without their blocs.
        QApplication::processEvents();
        resetPageRegistrationsForTests();
        BlocProvider::resetForTests();
        setConsoleEnabled(true);
    }

    // Fetched from the provider at each call, so no test holds on to a bloc from a provider that
    // has since been reset.
    static std::shared_ptr<TaxesBloc> bloc() { return blocProvider().taxes(); }

    // Showing the navigator and running the events gives the page its layout and makes isVisible()
    // meaningful, since a child of a hidden window counts as not visible. The navigator holds the
    // page from here on, and TearDown deletes what is left in it.
    template <class W>
    W* push(W* page)
    {
        nav.push(page);
        nav.show();
        QApplication::processEvents();
        return page;
    }

    // Members are destroyed in reverse order, so the navigator goes first, while the platform
    // scope, the offline backend and the sign-in still exist. Keep nav last.
    TestPlatformScope scope;
    test::OfflineBackend offline;
    std::shared_ptr<test::FakeSignIn> signIn = std::make_shared<test::FakeSignIn>();
    Navigator nav;
};

TEST_F(TaxesPagesTest, TheTabsSwapTheirColoursAndTheAreasShowByCode)
{
    auto* page = push(new TaxesMainPage());
    EXPECT_TRUE(page->tab(0)->styleSheet().contains(QStringLiteral("#000000")));
    EXPECT_TRUE(page->tab(1)->styleSheet().contains(QStringLiteral("#607d8b")));
    QStringList codes;
    for (const auto& a : page->areas()->shown())
        codes << a->code;
    // Sorted by code without regard to case; by id the order would be b1, A2, a1.
    EXPECT_EQ(codes, (QStringList{"a1", "A2", "b1"}));
    QApplication::processEvents();
    // Delivers pending deleteLater() calls, so that findChildren below does not return cards that
    // are already on their way out.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QStringList cards;
    // Cards that hold no area are skipped, since their texts would say nothing about the grid.
    for (auto* card : page->findChildren<TaxAreaCard*>())
        if (card->area())
            cards << card->texts();
    EXPECT_TRUE(cards.contains(QStringLiteral("b1|Area b1|WA, King|County|0 POS"))) << cards.join(' ').toStdString();
    EXPECT_TRUE(cards.contains(QStringLiteral("A2|Area A2|CA|State|0 POS"))) << "no points of sale arrived";
    saveWidgetPng(&nav, QStringLiteral("taxes-areas"));
    // The chips and the search field keep off the window's edges.
    auto* field = page->areas()->findChild<CategorySearchTextField*>();
    ASSERT_NE(field, nullptr);
    // Mapped into page coordinates, because the box's own position is relative to its parent.
    const QRect box(field->box()->mapTo(page, QPoint(0, 0)), field->box()->size());
    EXPECT_LE(box.right(), page->width() - 8) << "the search field touches the right edge";
    EXPECT_GE(page->areas()->stateChip()->mapTo(page, QPoint(0, 0)).x(), 8) << "the chips touch the left edge";

    // The click has to change the page's selected tab as well as the tab's style; the checks below
    // cover both.
    QTest::mouseClick(page->tab(1), Qt::LeftButton);
    EXPECT_EQ(page->selectedTab(), 1);
    EXPECT_TRUE(page->tab(1)->styleSheet().contains(QStringLiteral("#000000")));
    ASSERT_EQ(page->unassigned()->shown().size(), 1u);
    EXPECT_EQ(page->unassigned()->shown()[0]->code, "DEPOSIT");
    EXPECT_FALSE(page->unassigned()->progress()->isVisible());
    saveWidgetPng(&nav, QStringLiteral("taxes-unassigned"));
}

TEST_F(TaxesPagesTest, APickedStateNarrowsTheGridAndItsChipClearsIt)
{
    auto* page = push(new TaxesMainPage());
    // The state goes straight into the filter, without opening a picker, and the chip and the grid
    // both have to follow it.
    bloc()->areaFilter().inPickedState(QStringLiteral("WA"));
    QApplication::processEvents();
    EXPECT_EQ(page->areas()->stateChip()->chip()->text(), "State: WA");
    EXPECT_TRUE(page->areas()->stateChip()->deleteButton()->isVisible());
    // Areas 1 and 3 are in WA; area 2, in CA, drops out.
    EXPECT_EQ(page->areas()->shown().size(), 2u);
    QTest::mouseClick(page->areas()->stateChip()->deleteButton(), Qt::LeftButton);
    QApplication::processEvents();
    // Clearing through the chip resets its text to the bare "State" and brings back all three
    // areas, so the chip and the grid read the same filter.
    EXPECT_EQ(page->areas()->stateChip()->chip()->text(), "State");
    EXPECT_EQ(page->areas()->shown().size(), 3u);
}

TEST_F(TaxesPagesTest, TheAreaEditorGrowsAndShrinksItsLevelsAndShowsItsErrors)
{
    // The new area must exist in the bloc before the page is built, because the editor works on
    // the area the bloc holds.
    bloc()->areaEdit().createNewTaxArea();
    auto* page = push(new EditTaxAreaPage());
    EXPECT_EQ(EditTaxAreaPage::titleFor(bloc()->areaEdit().taxAreaToEdit().value()), "State Tax");
    EXPECT_FALSE(page->countyField()->isVisible());
    EXPECT_EQ(page->levelButton()->text(), "Add Tax County");
    // One button steps through the levels. From State to County the title changes, the county
    // field appears and the button offers the next level, City.
    QTest::mouseClick(page->levelButton(), Qt::LeftButton);
    EXPECT_EQ(EditTaxAreaPage::titleFor(bloc()->areaEdit().taxAreaToEdit().value()), "County Tax");
    EXPECT_TRUE(page->countyField()->isVisible());
    EXPECT_EQ(page->levelButton()->text(), "Add Tax City");
    // Typed text reaches the bloc's area as it is entered, with no save step; the next check reads
    // it from there.
    QTest::keyClicks(page->countyField()->lineEdit(), QStringLiteral("King"));
    EXPECT_EQ(bloc()->areaEdit().taxAreaToEdit().value()->county, "King");

    // Removing the county empties it; added again, its field starts empty as the area does.
    bloc()->areaEdit().changeTaxAreaTaxType(TaxType::state);
    // Going down to State and back up to County has to clear both copies of the county, the
    // field's text and the area's value. If just one were cleared, the page would show something
    // other than what is saved.
    bloc()->areaEdit().changeTaxAreaTaxType(TaxType::county);
    EXPECT_EQ(page->countyField()->text(), "");
    EXPECT_EQ(bloc()->areaEdit().taxAreaToEdit().value()->county, "");

    // Validation returns false and also makes the page show what is wrong. Code, state and county
    // are empty and there is no tax, so three field errors and the label appear together. The
    // county counts because the area is at the County level.
    EXPECT_FALSE(bloc()->areaEdit().validateTaxArea());
    EXPECT_EQ(page->codeField()->errorText(), QStringLiteral("Wrong code"));
    EXPECT_EQ(page->stateField()->errorText(), QStringLiteral("Wrong State"));
    EXPECT_EQ(page->countyField()->errorText(), QStringLiteral("Wrong County"));
    EXPECT_TRUE(page->noTaxesLabel()->isVisible());
    saveWidgetPng(&nav, QStringLiteral("taxes-area-editor"));
    // One keystroke in the code field clears that field's error and also hides the label about
    // missing taxes, although no tax was added.
    QTest::keyClicks(page->codeField()->lineEdit(), QStringLiteral("C"));
    EXPECT_FALSE(page->codeField()->errorText());
    EXPECT_FALSE(page->noTaxesLabel()->isVisible());
}

TEST_F(TaxesPagesTest, AMatrixCellOpensItsRuleEditorAndTheSavedRuleShows)
{
    const auto areaA = taxrules::areaById(bloc()->uiTaxAreas().value(), 1);
    // The area is selected before its tax, so the tax editor works on a tax of the area being
    // edited.
    bloc()->areaEdit().selectTaxAreaByIdToEdit(1);
    bloc()->taxEdit().selectTaxToEdit(*areaA->taxes.front());
    auto* page = push(new EditTaxPage(areaA->taxes.front()));
    // Rows are All and Snacks; columns are 0 Vending, 1 Market and 2 Delivery. The area's two
    // rules therefore sit at (0, 2) and (1, 0).
    ASSERT_EQ(page->rowCount(), 2) << "All, then Snacks";
    EXPECT_EQ(page->cell(0, 2)->text(), QStringLiteral("8.250% \u203A"));
    EXPECT_EQ(page->cell(1, 0)->text(), QStringLiteral("$0.100 \u203A"));
    // A cell with no rule shows the arrow alone and can still be clicked, which starts a new rule.
    EXPECT_EQ(page->cell(1, 1)->text(), QStringLiteral("\u203A"));
    saveWidgetPng(&nav, QStringLiteral("taxes-tax-editor"));

    QTest::mouseClick(page->cell(1, 1), Qt::LeftButton);
    QApplication::processEvents();
    auto* editor = qobject_cast<EditTaxItemPage*>(nav.currentWidget());
    ASSERT_TRUE(editor);
    auto* title = editor->findChild<QLabel*>(QStringLiteral("taxPanelTitle"));
    ASSERT_TRUE(title);
    // The title joins the row's label and the column's name, so it proves that the clicked cell
    // chose both the family and the sale type.
    EXPECT_EQ(title->text(), "Snacks - Market");
    // A new rule starts as a percentage, which is why the 5 typed below ends up as "5.000%" and
    // not as an amount of money.
    EXPECT_TRUE(editor->rateButton()->isChecked());
    // A lone comma is not a number, so done() sets the error and leaves the editor open for the
    // second attempt.
    QTest::keyClicks(editor->rateField()->lineEdit(), QStringLiteral(","));
    editor->done();
    EXPECT_EQ(editor->rateField()->errorText(), QStringLiteral("Wrong tax rate or amount"));
    // The comma has to go first, or the text would become ",5".
    editor->rateField()->lineEdit()->clear();
    QTest::keyClicks(editor->rateField()->lineEdit(), QStringLiteral("5"));
    saveWidgetPng(&nav, QStringLiteral("taxes-rule-editor"));
    editor->done();
    QApplication::processEvents();
    // A valid done() closes the rule editor and returns to the same tax page, whose cell must
    // already show the new rate.
    EXPECT_EQ(nav.currentWidget(), page);
    EXPECT_EQ(page->cell(1, 1)->text(), QStringLiteral("5.000% \u203A"));
    // A new rule is appended to the tax being edited, so it is the last item.
    const auto rule = bloc()->taxEdit().taxToEdit().value()->items.back();
    // The stored sale type is "Micromarket", while the title shows "Market".
    EXPECT_EQ(rule->saleType, "Micromarket");
    EXPECT_EQ(rule->itemType, "ProductFamily");
    EXPECT_EQ(rule->productFamily->name(), "Snacks");
}

TEST_F(TaxesPagesTest, ProductRulesHaveRowsOfTheirOwnLabelledWithTheProduct)
{
    auto cola = std::make_shared<UIProduct>(QStringLiteral("C-1"), QStringLiteral("Cola Can"));
    cola->id = 1;
    UITax tax;
    auto product = makeRule("Delivery", "Product", "9.000");
    product->product = cola;
    product->productId = 1;
    // With an id but no product object, the row can be labelled just by its number, "Product 7".
    auto unloaded = makeRule("Vending", "Product", "2.000");
    unloaded->productId = 7;
    auto sameProduct = makeRule("Vending", "Product", "3.000");
    sameProduct->product = cola;
    sameProduct->productId = 1;
    // The product rules stand on both sides of the All rule. The two for product 1 still share one
    // row, placed where the first of them occurs.
    tax.items = {product, makeRule("Delivery", "All", "1.000"), unloaded, sameProduct};
    const auto rows = taxmatrix::rows(tax);
    ASSERT_EQ(rows.size(), 3u) << "Cola Can, All, the product not loaded";
    EXPECT_EQ(rows[0].label, "Cola Can");
    EXPECT_TRUE(rows[0].isProduct());
    EXPECT_EQ(taxmatrix::cellText(*taxmatrix::cellRule(tax, rows[0], "Delivery")), "9.000%");
    EXPECT_EQ(taxmatrix::cellText(*taxmatrix::cellRule(tax, rows[0], "Vending")), "3.000%");
    EXPECT_EQ(rows[1].label, "All");
    EXPECT_EQ(taxmatrix::cellText(*taxmatrix::cellRule(tax, rows[1], "Delivery")), "1.000%") << "a product rule is not the All row's";
    EXPECT_FALSE(taxmatrix::cellRule(tax, rows[1], "Vending"));
    EXPECT_EQ(rows[2].label, "Product 7");
    EXPECT_EQ(taxmatrix::editorTitle(rows[0], "Micromarket"), "Cola Can - Market");

    UITax onlyProduct;
    onlyProduct.items = {product};
    ASSERT_EQ(taxmatrix::rows(onlyProduct).size(), 1u);
    // The duplicate Snacks adds no second row: one product, one All and one Snacks make 3.
    const std::vector<products::ProductFamily> added{makeFamily(-1, "All"), makeFamily(3, "Snacks"), makeFamily(3, "Snacks")};
    EXPECT_EQ(taxmatrix::rows(onlyProduct, &added).size(), 3u) << "the product, All once, Snacks once";
}

TEST_F(TaxesPagesTest, AProductRuleIsShownAndEditableInItsArea)
{
    auto cola = std::make_shared<UIProduct>(QStringLiteral("C-1"), QStringLiteral("Cola Can"));
    cola->id = 1;
    auto products = std::make_shared<OrderedMap<int, std::shared_ptr<UIProduct>>>();
    products->insert(1, cola);
    // The products go in before the area, so that Cola Can is known when the rule that names
    // product 1 is read.
    bloc()->inProductsById(products);
    auto message = area(4, "FHC", "IL", "Fairhaven");
    // The area comes with rules 400 and 401; this third rule names its product by id alone, as the
    // message format does.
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
    Ridozudo::instance().cachesForTests().taxAreas.add(map);
    // Looked up again after the cache was filled, because the area with id 4 is not among the
    // three that SetUp loads.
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
    // Three rows of three columns give nine cells, listed row by row. Skipping six leaves the Cola
    // Can row: Vending and Market empty, Delivery at 8.5.
    EXPECT_EQ(cells.mid(6), (QStringList{"", "", "8.500%"}));

    // The editor: the rule opens from its cell, and an empty cell of the row makes a rule
    // of the same product.
    bloc()->areaEdit().selectTaxAreaByIdToEdit(4);
    bloc()->taxEdit().selectTaxToEdit(*fhc->taxes.front());
    auto* page = push(new EditTaxPage(fhc->taxes.front()));
    // Asserted, because the cells of row 2 are used directly afterwards.
    ASSERT_EQ(page->rowCount(), 3);
    EXPECT_EQ(page->cell(2, 2)->text(), QStringLiteral("8.500% \u203A"));
    QTest::mouseClick(page->cell(2, 2), Qt::LeftButton);
    QApplication::processEvents();
    auto* editor = qobject_cast<EditTaxItemPage*>(nav.currentWidget());
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->findChild<QLabel*>(QStringLiteral("taxPanelTitle"))->text(), "Cola Can - Delivery");
    // The field opens with the rule's present rate; without clearing it, the 9 would be added to
    // that text.
    editor->rateField()->lineEdit()->clear();
    QTest::keyClicks(editor->rateField()->lineEdit(), QStringLiteral("9"));
    editor->done();
    QApplication::processEvents();
    EXPECT_EQ(page->cell(2, 2)->text(), QStringLiteral("9.000% \u203A"));

    // This cell is empty, so the click starts a new rule for Vending. The product has to come from
    // the row, as nothing in the editor asks for it.
    QTest::mouseClick(page->cell(2, 0), Qt::LeftButton);
    QApplication::processEvents();
    editor = qobject_cast<EditTaxItemPage*>(nav.currentWidget());
    ASSERT_TRUE(editor);
    QTest::keyClicks(editor->rateField()->lineEdit(), QStringLiteral("4"));
    editor->done();
    QApplication::processEvents();
    EXPECT_EQ(page->cell(2, 0)->text(), QStringLiteral("4.000% \u203A"));
    const auto added = bloc()->taxEdit().taxToEdit().value()->items.back();
    EXPECT_EQ(added->saleType, "Vending");
    EXPECT_EQ(added->itemType, "Product");
    // Read through toGrpc() because the product id in the message is what the rule is stored with;
    // a rule that had just the label right would fail here.
    EXPECT_EQ(added->toGrpc().product_id(), 1);
    EXPECT_FALSE(added->productFamily);
    // The new rule carries the same product id as the existing one, so it joins that row.
    EXPECT_EQ(page->rowCount(), 3) << "no row of its own for the new rule";
}

TEST_F(TaxesPagesTest, TheDetailsPagesShowTheAreaAndArchiveClosesThem)
{
    const auto a = taxrules::areaById(bloc()->uiTaxAreas().value(), 2);
    // A plain page goes underneath, which gives the opener a widget inside the navigator and
    // leaves something to return to after the archive.
    push(new QWidget());
    openTaxAreaDetails(nav.currentWidget(), a);
    QApplication::processEvents();
    auto* details = qobject_cast<TaxAreaDetailsPage*>(nav.currentWidget());
    ASSERT_TRUE(details);
    EXPECT_EQ(details->title()->text(), "Tax Area: A2");
    ASSERT_TRUE(details->assignButton());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // One info widget for the area's one tax; outdated ones were deleted by the line above.
    EXPECT_EQ(details->findChildren<TaxInfoWidget*>().size(), 1);
    EXPECT_EQ(details->findChildren<QWidget*>(QStringLiteral("taxAreaPos")).size(), 1);
    saveWidgetPng(&nav, QStringLiteral("taxes-area-details"));
    details->archive();
    QApplication::processEvents();
    // The details page may already be deleted by now, so its pointer is compared and not
    // dereferenced.
    EXPECT_NE(nav.currentWidget(), details);

    // The unassigned tax belongs to no area, so archiving area 2 leaves it in place for this
    // second half.
    const auto loose = bloc()->unassignedUITaxes().value().front();
    bloc()->selectUnassignedTax(loose);
    auto* taxPage = push(new TaxDetailsPage(loose));
    EXPECT_EQ(taxPage->title()->text(), "Tax: DEPOSIT");
    auto* includes = taxPage->findChild<QLabel*>(QStringLiteral("taxInfoIncludes"));
    ASSERT_TRUE(includes);
    EXPECT_EQ(includes->text(), "Price Does Not Include Tax");
    saveWidgetPng(&nav, QStringLiteral("taxes-tax-details"));
}

// The leave alert the page shows, when it shows one.
CupertinoAlert* shownLeaveAlert()
{
    // All widgets of the application are searched, because an alert need not be a child of the
    // page. Type, visibility and object name must all match, so a hidden alert from an earlier
    // round is passed over. Returns null when there is none.
    for (QWidget* w : QApplication::allWidgets())
        if (auto* alert = qobject_cast<CupertinoAlert*>(w); alert && alert->isVisible() && alert->objectName() == QLatin1String(kLeaveAlertName))
            return alert;
    return nullptr;
}

// Presses the first button with exactly this text and lets the resulting events run. A null alert
// or a missing button is recorded as a failure; the ASSERT leaves this helper but not the calling
// test.
void pressAlertButton(CupertinoAlert* alert, const QString& text)
{
    ASSERT_TRUE(alert);
    for (QPushButton* b : alert->findChildren<QPushButton*>())
        if (b->text() == text) {
            b->click();
            QApplication::processEvents();
            // Returns straight after the click, since the answer may close the alert and destroy
            // the buttons still in the list.
            return;
        }
    ADD_FAILURE() << "no " << text.toStdString();
}

TEST_F(TaxesPagesTest, TheTaxEditorsBackArrowAsksBeforeDroppingAChangedTax)
{
    // What the user did on the tax editor before its back arrow, and whether the arrow asks.
    struct Case {
        const char* what;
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
             // Cell (1, 1) is the empty Snacks and Market cell, so saving a rate there adds a rule
             // and changes the tax without touching the page's own fields.
             p->cell(1, 1)->click();
             QApplication::processEvents();
             // The rule editor is a sibling of the tax page, so the search starts at their common
             // parent.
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
    // Something has to lie below the editor for the back arrow to return to.
    push(new QLabel(QStringLiteral("area")));
    for (const Case& c : cases) {
        // A case that asks runs twice, first answered with "Keep Editing" and then with "Discard".
        for (const bool discard : {false, true}) {
            // Selected again in each round, so that changes from the round before do not count as
            // edits in this one.
            bloc()->taxEdit().selectTaxToEdit(*areaA->taxes.front());
            // A QPointer turns null when the page is deleted, so the checks after the back arrow
            // do not hold a dangling address.
            QPointer<EditTaxPage> page = push(new EditTaxPage(areaA->taxes.front()));
            // An ASSERT inside the lambda leaves just the lambda; this wrapper stops the test as
            // well.
            ASSERT_NO_FATAL_FAILURE(c.act(page));
            // The case that saves a rule opens another page; the tax editor must be on top again
            // before its arrow is pressed.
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
            // The page remains in one combination: the alert was shown and the answer was to keep
            // editing. With nothing changed, or after "Discard", it is gone.
            EXPECT_EQ(nav.holds(page), c.asks && !discard) << c.what << (discard ? ", discarded" : ", kept");
            // A kept page is removed by hand, so the next round starts from the label page.
            if (nav.holds(page))
                nav.removeRoute(page);
            // Closed pages and alerts are really deleted here, before the next round searches all
            // widgets.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            // With no alert there is no answer to vary, so a second pass would repeat the first.
            if (!c.asks)
                break;
        }
    }
}

} // namespace OLP_TEST_FILE
