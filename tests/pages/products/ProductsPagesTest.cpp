// The products pages offscreen: the catalogue grid and its export, the hub, the product,
// SKU and family editors and the settings' families pane, at desktop and phone widths.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "blocs/BlocProvider.h"
#include "blocs/ProductsBloc.h"
#include "blocs/SessionFakes.h"
#include "blocs/inventory/InventoryBloc.h"
#include "clients/StorageClient.h"
#include "clients/VevazizArar.h"
#include "models/UIPos.h"
#include "models/UIProduct.h"
#include "models/UIProductFamily.h"
#include "pages/pos/PlanogramItemProductCell.h"
#include "pages/pos/PosPages.h"
#include "pages/pos/PosPlanogramItemEditor.h"
#include "pages/products/MoneyFieldPrefix.h"
#include "pages/products/ArchiveSkuPage.h"
#include "pages/products/ChangeProductImagePage.h"
#include "pages/products/EditProductPage.h"
#include "pages/products/EditProductSkuPage.h"
#include "pages/products/ProductCard.h"
#include "pages/products/ProductCardRules.h"
#include "pages/products/ProductFamiliesGrid.h"
#include "pages/products/ProductFamilyCard.h"
#include "pages/products/ProductsMainPage.h"
#include "pages/products/ProductsPages.h"
#include "pages/products/SkuDefaultForItem.h"
#include "pages/products/StockProductDetailPage.h"
#include "pages/products/VendorProductPicker.h"
#include "pages/settings/SettingsPage.h"
#include "pages/settings/SettingsPages.h"
#include "ui/shell/SettingsPanes.h"
#include "support/ProductFixtures.h"
#include "support/TestPlatform.h"
#include "support/WidgetSnapshot.h"
#include "ui/EditDialog.h"
#include "ui/LazyGridView.h"
#include "ui/LazyListView.h"
#include "ui/Navigator.h"
#include "ui/inputs/AppTextField.h"
#include "ui/shell/PageOpeners.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Types the text over the field's text, as a user would.
void typeInto(AppTextField* field, const QString& text)
{
    auto* edit = qobject_cast<QLineEdit*>(field->editor());
    ASSERT_TRUE(edit);
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Backspace);
    else
        QTest::keyClicks(edit, text);
}

class ProductsPagesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setConsoleEnabled(false);
        BlocProviderDependencies deps;
        deps.signIn = [this]() { return signIn; };
        deps.productsBackend = [this]() { return fake.backend(); };
        BlocProvider::resetForTests(deps);
        StorageClient().setKey(QStringLiteral("accountCode"), QStringLiteral("ACME"));
        resetPageRegistrationsForTests();
        clearSettingsPanesForTests();
        registerProductsPages();
        registerSettingsPages();
        nav.resize(1280, 800);
        VevazizArar::instance().setUser(test::sessionUser({UserRoles::admin}));
    }
    void TearDown() override
    {
        while (nav.modalCount() > 0 || nav.count() > 0) {
            if (nav.modalCount() > 0) {
                nav.pop();
                continue;
            }
            QWidget* w = nav.widget(0);
            nav.removeWidget(w);
            delete w;
        }
        QApplication::processEvents();
        resetPageRegistrationsForTests();
        clearSettingsPanesForTests();
        BlocProvider::resetForTests();
        setConsoleEnabled(true);
    }

    void giveCatalogue()
    {
        products::ProductImage image;
        image.set_id(9);
        image.set_name("cola can");
        fake.products.add(idMapOf<products::Product>({
            productMessage(1, "C-1", "Cola Classic 12oz", 5, 0,
                           {skuMessage(10, "Each", 1, {"0123456789"}), skuMessage(11, "Case", 24, {"111", "222"}, true, 1999)}),
            productMessage(2, "X-1", "Chips", 0, 0, {skuMessage(20, "Each", 1)}, false),
            productMessage(3, "G-1", "Gum", 5, 0, {}),
        }));
        fake.families.add(idMapOf<products::ProductFamily>({familyMessage(5, "Snacks", "SN"), familyMessage(6, "Old", "OLD", false)}));
        fake.images.add(idMapOf<products::ProductImage>({image}));
    }

    template <class W>
    W* push(W* page)
    {
        nav.push(page);
        nav.show();
        QApplication::processEvents();
        return page;
    }

    std::vector<ProductCard*> cards(ProductsMainPage* page)
    {
        std::vector<ProductCard*> out;
        for (auto* c : page->grid()->findChildren<ProductCard*>())
            if (c->isVisibleTo(page->grid()) && c->product())
                out.push_back(c);
        return out;
    }

    TestPlatformScope scope;
    test::OfflineBackend offline;
    std::shared_ptr<test::FakeSignIn> signIn = std::make_shared<test::FakeSignIn>();
    FakeProductsBackend fake;
    Navigator nav;
};

TEST(ProductCardRules, SkuLinesFamilyAndFamilyRows)
{
    auto product = [](std::vector<products::ProductSku> skus) {
        UIProduct p;
        for (auto& s : skus)
            p.skus.push_back(std::make_shared<products::ProductSku>(s));
        return p;
    };
    struct Case {
        const char* name;
        std::vector<products::ProductSku> skus;
        std::vector<std::pair<QString, QStringList>> lines;
    };
    const std::vector<Case> cases = {
        {"none gives one empty line", {}, {{QString(), {}}}},
        {"two barcodes, one, none", {skuMessage(1, "A", 1, {"1", "2"}), skuMessage(2, "B", 2, {"3"}), skuMessage(3, "C", 3)},
         {{"A", {"1", "2"}}, {"B", {"3"}}, {"C", {"No Barcode"}}}},
        {"four show two", {skuMessage(1, "A", 1), skuMessage(2, "B", 2), skuMessage(3, "C", 3), skuMessage(4, "D", 4)},
         {{"A", {"No Barcode"}}, {"B", {"No Barcode"}}}},
        {"an inactive SKU is not listed", {skuMessage(1, "A", 1), skuMessage(2, "Old", 2, {}, false)}, {{"A", {"No Barcode"}}}},
    };
    for (const auto& c : cases) {
        const auto lines = productcard::skuLines(product(c.skus));
        ASSERT_EQ(lines.size(), c.lines.size()) << c.name;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].unit, c.lines[i].first) << c.name;
            EXPECT_EQ(lines[i].barcodes, c.lines[i].second) << c.name;
        }
    }
    UIProduct bare;
    EXPECT_EQ(productcard::familyLine(bare), QStringLiteral("Undefined Family"));
    products::ProductImage image;
    image.set_url("https://img.example/folder");
    image.set_path("cola.jpg");
    EXPECT_EQ(productcard::thumbnailAddress(image), QStringLiteral("https://img.example/folder/small-cola.jpg"));

    UIProductFamily family;
    family.roundAmount = 0;
    EXPECT_EQ(productcard::roundAmountText(family), QStringLiteral("N/A"));
    family.roundAmount = 5;
    EXPECT_EQ(productcard::roundAmountText(family), QStringLiteral("5"));
    family.tags[QStringLiteral("Brand")] = QStringList{QStringLiteral("Acme"), QStringLiteral("Zeta")};
    family.tags[QStringLiteral("Kind")] = QStringList{QStringLiteral("Dry")};
    EXPECT_EQ(productcard::familyCardHeight(family), 110);
    EXPECT_EQ(productcard::familyTagChips(family), (QStringList{"Brand:Acme", "Kind:Dry"}));
    family.tags[QStringLiteral("Size")] = QStringList{QStringLiteral("L")};
    EXPECT_EQ(productcard::familyCardHeight(family), 40);
    family.active = false;
    EXPECT_EQ(productcard::familyCardHeight(family), 35);
}

TEST_F(ProductsPagesTest, TheProductsPageListsCardsAndExportsEveryActiveProduct)
{
    auto* page = push(new ProductsMainPage());
    ASSERT_TRUE(page->action(QStringLiteral("Save to XLS")));
    EXPECT_TRUE(page->action(QStringLiteral("Save to XLS"))->isHidden()) << "no export before the catalogue";
    EXPECT_FALSE(page->action(QStringLiteral("Make Price Change"))->testAttribute(Qt::WA_ForceDisabled)) << "the price tool is live";
    giveCatalogue();
    QApplication::processEvents();
    EXPECT_FALSE(page->action(QStringLiteral("Save to XLS"))->isHidden());
    const auto shown = cards(page);
    ASSERT_EQ(shown.size(), 2u) << "the archived product waits for its chip";
    EXPECT_EQ(shown[0]->texts().mid(0, 3), (QStringList{"C-1", "Cola Classic 12oz", "SN"}));
    saveWidgetPng(&nav, QStringLiteral("products_page"));

    const QString path = QDir(scope.documents->path()).filePath(QStringLiteral("catalogue.xlsx"));
    scope.saveChooser->answers.push_back(path);
    page->saveToXls();
    ASSERT_TRUE(QTest::qWaitFor([&]() { return !scope.saveChooser->requests.empty(); }, 3000));
    EXPECT_EQ(scope.saveChooser->requests[0].suggestedFileName, QStringLiteral("report_list_products_2023_03_7.xlsx"));
    EXPECT_EQ(nav.modalCount(), 0) << "the overlay closed";
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_TRUE(scope.alerts->errors.isEmpty());

    // A file that cannot be written: the overlay closes all the same and the user is told.
    const QString blocked = QDir(path).filePath(QStringLiteral("inside-a-file.xlsx"));
    scope.saveChooser->answers.push_back(blocked);
    page->saveToXls();
    ASSERT_TRUE(QTest::qWaitFor([&]() { return scope.saveChooser->requests.size() == 2u; }, 3000));
    QApplication::processEvents();
    EXPECT_EQ(nav.modalCount(), 0) << "the overlay closed after the failure";
    ASSERT_EQ(scope.alerts->errors.size(), 1);
    EXPECT_TRUE(scope.alerts->errors[0].startsWith(QStringLiteral("Cannot save the file "))) << scope.alerts->errors[0].toStdString();
    EXPECT_FALSE(QFile::exists(blocked));

    nav.resize(390, 844);
    QApplication::processEvents();
    saveWidgetPng(&nav, QStringLiteral("products_page_phone"));
    EXPECT_EQ(static_cast<LazyGridView*>(page->grid())->layoutFor(page->grid()->width()).columns, 1);
}

TEST_F(ProductsPagesTest, ACardOpensTheHubWhoseEditSavesTheProduct)
{
    giveCatalogue();
    auto* page = push(new ProductsMainPage());
    ProductCard* cola = nullptr;
    for (auto* c : cards(page))
        if (c->product()->id == 1)
            cola = c;
    ASSERT_TRUE(cola);
    QTest::mouseClick(cola, Qt::LeftButton);
    QApplication::processEvents();
    auto* hub = qobject_cast<StockProductDetailPage*>(nav.top());
    ASSERT_TRUE(hub);
    EXPECT_EQ(hub->titleText(), QStringLiteral("Cola Classic 12oz"));
    EXPECT_TRUE(hub->infoTexts().contains(QStringLiteral("Snacks")));
    EXPECT_TRUE(hub->infoTexts().contains(QStringLiteral("Default For:")) == false);
    EXPECT_EQ(fake.placementLoads, (std::vector<std::vector<int>>{{10, 11}}));
    saveWidgetPng(&nav, QStringLiteral("product_hub"));

    hub->action(QStringLiteral("Edit"))->click();
    QApplication::processEvents();
    auto* editor = nav.findChild<EditProductPage*>();
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->titleField()->text(), QStringLiteral("Cola Classic 12oz"));
    EXPECT_EQ(editor->priceField()->text(), QStringLiteral("0.00"));
    saveWidgetPng(nav.window(), QStringLiteral("product_editor"));
    auto handle = EditDialogHandle::of(editor);
    ASSERT_TRUE(handle.isValid());
    typeInto(editor->titleField(), QStringLiteral("Cola Zero"));
    static_cast<QPushButton*>(handle.doneButton())->click();
    QApplication::processEvents();
    ASSERT_EQ(fake.productUpserts.size(), 1u);
    EXPECT_EQ(fake.productUpserts[0][0].title(), "Cola Zero");
    EXPECT_FALSE(handle.isOpen()) << "closed after the save";
    EXPECT_EQ(hub->titleText(), QStringLiteral("Cola Zero")) << "the hub shows the saved title";
}

TEST_F(ProductsPagesTest, AddProductShowsErrorsAndKeepsTheEditWhenTheSaveFails)
{
    giveCatalogue();
    auto* page = push(new ProductsMainPage());
    page->action(QStringLiteral("Add Product"))->click();
    QApplication::processEvents();
    auto* editor = nav.findChild<EditProductPage*>();
    ASSERT_TRUE(editor);
    EXPECT_TRUE(editor->titleField()->text().isEmpty());
    EXPECT_TRUE(editor->sectionTexts().contains(QStringLiteral("Each")));
    ASSERT_TRUE(editor->sectionButton(QStringLiteral("addFamily")));
    auto handle = EditDialogHandle::of(editor);
    static_cast<QPushButton*>(handle.doneButton())->click();
    QApplication::processEvents();
    EXPECT_EQ(editor->titleField()->errorText(), QStringLiteral("Input product title"));
    EXPECT_TRUE(editor->sectionTexts().contains(QStringLiteral("Select product family ")));
    EXPECT_TRUE(fake.productUpserts.empty());

    typeInto(editor->titleField(), QStringLiteral("Water"));
    EXPECT_EQ(editor->titleField()->errorText(), std::nullopt) << "typing clears the errors";
    blocProvider().products()->productEditing().changeProductFamily(familyMessage(5, "Snacks", "SN"));
    fake.productAnswer = UpsertResponse<std::vector<products::Product>>::failed(QStringLiteral("down"));
    static_cast<QPushButton*>(handle.doneButton())->click();
    QApplication::processEvents();
    EXPECT_EQ(fake.productUpserts.size(), 1u);
    EXPECT_TRUE(handle.isOpen()) << "a failed save keeps the editor and its text";
    EXPECT_EQ(editor->titleField()->text(), QStringLiteral("Water"));
}

TEST_F(ProductsPagesTest, OnAPhoneTheEditorsArePages)
{
    giveCatalogue();
    nav.resize(390, 844);
    auto* page = push(new ProductsMainPage());
    page->action(QStringLiteral("Add Product"))->click();
    QApplication::processEvents();
    auto* editor = nav.findChild<EditProductPage*>();
    ASSERT_TRUE(editor);
    auto handle = EditDialogHandle::of(editor);
    ASSERT_TRUE(handle.isValid());
    EXPECT_FALSE(handle.isDialogForm());
    saveWidgetPng(&nav, QStringLiteral("product_editor_phone"));
    editor->sectionButton(QStringLiteral("addSku"))->click();
    QApplication::processEvents();
    auto* sku = nav.findChild<EditProductSkuPage*>();
    ASSERT_TRUE(sku);
    EXPECT_TRUE(sku->unitField()->text().isEmpty()) << "a new SKU opens empty";
    saveWidgetPng(&nav, QStringLiteral("sku_editor_phone"));
}

TEST_F(ProductsPagesTest, OnlyAdminsChangeVendorLines)
{
    giveCatalogue();
    fake.vendors.add(idMapOf<vendors::Vendor>({vendorMessage(3, "Pepsi")}));
    fake.vendorLines.add(idMapOf<vendors::Product>({vendorLineMessage(1, 3, "Cola 12 pack", "PEP-12", 1)}));
    auto bloc = blocProvider().products();
    auto cola = bloc->catalogue().uiProductsById().value()->at(1);
    for (bool admin : {true, false}) {
        bloc->productEditing().selectProductToEdit(*cola);
        EditProductPage::Options options;
        options.isAdmin = admin;
        auto* editor = push(new EditProductPage(bloc, cola, options));
        EXPECT_TRUE(signStandsBeforeEditor(editor->priceField())) << "\"$\" stands before \"Def. Price\"'s number";
        EXPECT_EQ(editor->vendorLineRemoveIcons(), admin ? 1 : 0);
        editor->sectionButton(QStringLiteral("addVendorProduct"))->click();
        QApplication::processEvents();
        EXPECT_EQ(qobject_cast<VendorProductPicker*>(nav.top()) != nullptr, admin) << "the picker opens for admins only";
        if (admin) {
            auto* picker = qobject_cast<VendorProductPicker*>(nav.top());
            EXPECT_EQ(picker->chipTexts(), QStringList{QStringLiteral("Available Products")}) << "the product has no vendors";
            EXPECT_EQ(picker->emptyText(), QStringLiteral("No Data"));
            nav.pop();
        }
        nav.pop();
        QApplication::processEvents();
    }
}

TEST_F(ProductsPagesTest, TheSkuEditorOpensWithTheSkusTextsAndRefusesADuplicateFactor)
{
    giveCatalogue();
    auto bloc = blocProvider().products();
    bloc->productEditing().selectProductToEdit(*bloc->catalogue().uiProductsById().value()->at(1));
    auto edited = bloc->productEditing().editedProduct().value();
    auto* each = push(new EditProductSkuPage(bloc, edited->skus[0]));
    EXPECT_FALSE(each->unitField()->isEnabled()) << "the Each SKU keeps its unit and factor";
    nav.pop();
    auto* page = push(new EditProductSkuPage(bloc, edited->skus[1]));
    EXPECT_EQ(page->barcodesField()->text(), QStringLiteral("111, 222"));
    EXPECT_EQ(page->priceField()->text(), QStringLiteral("19.99"));
    EXPECT_TRUE(signStandsBeforeEditor(page->priceField())) << "\"$\" stands before the price";
    EXPECT_TRUE(page->unitField()->isEnabled());
    typeInto(page->factorField(), QStringLiteral("1"));
    EXPECT_FALSE(page->done());
    EXPECT_EQ(page->factorField()->errorText(), QStringLiteral("Duplicate conversion factor"));
    typeInto(page->priceField(), QStringLiteral("19.9"));
    EXPECT_EQ(page->factorField()->errorText(), std::nullopt);
    saveWidgetPng(&nav, QStringLiteral("sku_editor"));
    typeInto(page->factorField(), QStringLiteral("12"));
    page->chip(QStringLiteral("delivery"))->click();
    EXPECT_TRUE(page->done());
    EXPECT_EQ(edited->skus[1]->conversion_factor(), 12);
    EXPECT_EQ(edited->skus[1]->price().value(), 1990);
    EXPECT_TRUE(edited->skus[1]->default_for_delivery());
}

TEST_F(ProductsPagesTest, SettingsOffersProductFamiliesWhoseGridListsTheActiveOnes)
{
    giveCatalogue();
    auto* settings = push(new SettingsPage());
    EXPECT_EQ(settings->entryTitles(), (QStringList{"General", "Account Details", "Tags", "Zizid Key", "Limits", "Barcode Type", "Product Families", "Users", "Prekit Zones", "Account Logo", "Reason Codes", "Templates"}))
        << "the families' entry in the hub's order";
    settings->entry(QStringLiteral("Product Families"))->click();
    QApplication::processEvents();
    auto* grid = qobject_cast<ProductFamiliesGrid*>(settings->currentPane());
    ASSERT_TRUE(grid);
    ASSERT_EQ(grid->shown().size(), 1u) << "the archived family is not listed";
    EXPECT_EQ(grid->list()->findChildren<ProductFamilyCard*>().size(), 1u);
    EXPECT_FALSE(grid->list()->findChildren<ProductFamilyCard*>()[0]->isLastRow()) << "the only card is not the last row";
    EXPECT_EQ(settings->paneAction()->text(), QStringLiteral("Add Product Family"));
    saveWidgetPng(&nav, QStringLiteral("product_families"));

    settings->paneAction()->click();
    QApplication::processEvents();
    auto* dialogPage = nav.window()->findChild<QWidget*>(QStringLiteral("editProductFamilyPage"));
    ASSERT_TRUE(dialogPage);
    auto handle = EditDialogHandle::of(dialogPage);
    static_cast<QPushButton*>(handle.doneButton())->click();
    QApplication::processEvents();
    EXPECT_TRUE(handle.isOpen());
    EXPECT_TRUE(fake.familyUpserts.empty());
    auto bloc = blocProvider().products();
    bloc->familyEditing().changeProductFamilyName(QStringLiteral("Drinks"));
    bloc->familyEditing().changeProductFamilyCode(QStringLiteral("DR"));
    static_cast<QPushButton*>(handle.doneButton())->click();
    QApplication::processEvents();
    EXPECT_EQ(fake.familyUpserts.size(), 1u);
    EXPECT_FALSE(handle.isOpen());
    EXPECT_EQ(grid->shown().size(), 2u) << "the saved family shows at once";

    nav.resize(390, 844);
    QApplication::processEvents();
    settings->entry(QStringLiteral("Product Families"))->click();
    QApplication::processEvents();
    EXPECT_EQ(nav.top()->objectName(), QStringLiteral("productFamiliesPage")) << "phones push the page";
    saveWidgetPng(&nav, QStringLiteral("product_families_phone"));
}

TEST_F(ProductsPagesTest, TheImagePickerAssignsToItsOwnProduct)
{
    giveCatalogue();
    auto bloc = blocProvider().products();
    bloc->catalogue().selectProductId(3);
    auto cola = bloc->catalogue().uiProductsById().value()->at(1);
    auto* hub = push(new StockProductDetailPage(bloc, cola));
    hub->changeImage();
    QApplication::processEvents();
    auto* picker = nav.window()->findChild<ChangeProductImagePage*>();
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->shownNames(), QStringList{QStringLiteral("cola can")});
    picker->searchField()->setText(QStringLiteral("XYZ"));
    EXPECT_TRUE(picker->shownNames().isEmpty());
    picker->searchField()->setText(QStringLiteral("COLA"));
    picker->pick(0);
    QApplication::processEvents();
    ASSERT_EQ(fake.imageAssignments.size(), 1u);
    EXPECT_EQ(fake.imageAssignments[0].first, 1) << "the hub's product, not the selected one";
    EXPECT_EQ(fake.imageAssignments[0].second, 9);
}

TEST_F(ProductsPagesTest, SkuDefaultChipsAndTheOpenerSlots)
{
    auto sku = skuMessage(1, "Case", 12);
    EXPECT_EQ(SkuDefaultForItem(sku).chipTexts(), QStringList());
    sku.set_default_for_picking(true);
    EXPECT_EQ(SkuDefaultForItem(sku).chipTexts(), QStringList{QStringLiteral("Loading")});
    EXPECT_TRUE(static_cast<bool>(pageOpeners().openProduct));
    EXPECT_TRUE(static_cast<bool>(pageOpeners().pins.products));
    EXPECT_TRUE(static_cast<bool>(pageOpeners().openProductEditor));
}

TEST_F(ProductsPagesTest, AStockedItemsProductCellEditsTheProduct)
{
    giveCatalogue();
    locations::InventoryV2 item;
    item.set_sku_id(11);
    item.set_position("A1");
    item.set_par(6);
    blocProvider().inventory()->editInventoryItem(item);
    auto* editor = push(new PosPlanogramItemEditor(posPageBlocs(), PosType::vending, item, {}));
    auto* cell = editor->findChild<PlanogramItemProductCell*>();
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->skuText(), QStringLiteral("(Case - 24)"));
    QTest::mouseClick(cell, Qt::LeftButton);
    QApplication::processEvents();
    auto* productEditor = nav.findChild<EditProductPage*>();
    ASSERT_TRUE(productEditor) << "the tap opens the product editor";
    EXPECT_EQ(productEditor->titleField()->text(), QStringLiteral("Cola Classic 12oz"));
    auto handle = EditDialogHandle::of(productEditor);
    typeInto(productEditor->titleField(), QStringLiteral("Cola Light"));
    static_cast<QPushButton*>(handle.doneButton())->click();
    QApplication::processEvents();
    ASSERT_EQ(fake.productUpserts.size(), 1u);
    EXPECT_EQ(fake.productUpserts[0][0].title(), "Cola Light");
    EXPECT_FALSE(handle.isOpen()) << "closed after the save";
}

TEST_F(ProductsPagesTest, TheSkuArchivePageListsItsPlacementsAndClosesOnlyOnceArchived)
{
    giveCatalogue();
    auto bloc = blocProvider().products();
    auto poses = std::make_shared<OrderedMap<int, std::shared_ptr<UIPos>>>();
    auto pos = std::make_shared<UIPos>();
    pos->skuLocationId = 40;
    pos->title = QStringLiteral("Lobby Machine");
    pos->posType = PosType::vending;
    poses->insert(40, pos);
    bloc->inPosesBySkuLocationId(poses);
    bloc->productEditing().selectProductToEdit(*bloc->catalogue().uiProductsById().value()->at(1));
    (void)bloc->placements().loadInventoryPlacementsProducts({10, 11});
    const auto caseSku = bloc->productEditing().editedProduct().value()->skus[1];

    auto* root = push(new QWidget());
    auto* page = push(new ArchiveSkuPage(bloc, *caseSku));
    EXPECT_EQ(page->placementTexts(), QStringList{QStringLiteral("There are no Placements")}) << "while the placements load";
    products::Placement here;
    here.set_sku_id(11);
    here.set_sku_location_id(40);
    here.set_ident("A1");
    products::Placement other = here;
    other.set_sku_id(10);
    ASSERT_EQ(fake.placementAnswers.size(), 1u);
    fake.placementAnswers[0].resolve(std::vector<products::Placement>{here, other});
    QApplication::processEvents();
    EXPECT_EQ(page->placementTexts(), (QStringList{"Placements", "Lobby Machine"})) << "only the rows of this SKU";
    saveWidgetPng(&nav, QStringLiteral("sku_archive"));

    // Refused: the SKU stays on the product and the page stays open.
    fake.skuArchiveTaken = false;
    page->archive();
    QApplication::processEvents();
    EXPECT_EQ(fake.archivedSkus, std::vector<int>{11});
    EXPECT_EQ(nav.top(), page);
    EXPECT_EQ(bloc->productEditing().editedProduct().value()->skus.size(), 2u);

    fake.skuArchiveTaken = true;
    page->archive();
    QApplication::processEvents();
    EXPECT_EQ(nav.top(), root) << "closed once archived";
    ASSERT_EQ(bloc->productEditing().editedProduct().value()->skus.size(), 1u);
    EXPECT_EQ(bloc->productEditing().editedProduct().value()->skus[0]->unit_of_measure(), "Each");
}

} // namespace OLP_TEST_FILE
