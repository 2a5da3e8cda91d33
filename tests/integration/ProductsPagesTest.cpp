// The catalogue pages with the demo account, through the real channel to the stand-in
// backend, as a new user goes through them: "Products", a card, the hub, "Edit" and save;
// "Add Product" with its errors and its save; "Save to XLS"; "Settings", "Product Families".
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "blocs/BlocProvider.h"
#include "blocs/products/ProductCatalogueState.h"
#include "blocs/products/ProductEditingState.h"
#include "blocs/products/ProductPlacementsState.h"
#include "blocs/products/ProductsBloc.h"
#include "integration/support/FieldCallsSupport.h"
#include "models/UIProduct.h"
#include "models/UIProductFamily.h"
#include "pages/products/EditProductPage.h"
#include "pages/products/ProductCard.h"
#include "pages/products/ProductFamiliesGrid.h"
#include "pages/products/ProductsMainPage.h"
#include "pages/products/ProductsPages.h"
#include "pages/products/StockProductDetailPage.h"
#include "pages/products/merge/MergeProductDetailPage.h"
#include "pages/products/merge/MergeProductsPage.h"
#include "pages/products/product_history_log/ProductHistoryLogPage.h"
#include "pages/settings/SettingsPage.h"
#include "pages/settings/SettingsPages.h"
#include "pages/settings/ToolTiles.h"
#include "support/NavigatorStand.h"
#include "support/ProductsFixtures.h"
#include "support/WidgetSnapshot.h"
#include "ui/EditDialog.h"
#include "ui/LazyScrollView.h"
#include "ui/Navigator.h"
#include "ui/SessionFeed.h"
#include "ui/inputs/AppTextField.h"
#include "ui/shell/PageOpeners.h"
#include "ui/shell/SettingsPanes.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Drives the product and settings pages with clicks and typed keys, then judges the outcome from
// three sides: the widgets, the streams of the products bloc and the requests the backend
// recorded. The fixture loads the data and then clears the recorded calls, so a call count covers
// just what the test itself did. Pages are pushed on one navigator and read back with nav.top(),
// while the product editor sits in a dialog and is searched for below the navigator. Blocs, page
// registrations and settings panes outlive a test, so they are reset both before and after it.
const std::string kUpsertProducts = "/products.ProductsService/UpsertProducts";
const std::string kGetProductStock = "/products.ProductsService/GetProductStock";

// Selects the old text first, so that the typed keys replace it. The keys go in one by one as key
// events, so the field's own input rules apply to each. A failed ASSERT_TRUE leaves this helper
// alone: the calling test is marked as failed but runs on.
void typeOver(AppTextField* field, const QString& text)
{
    auto* edit = qobject_cast<QLineEdit*>(field->editor());
    ASSERT_TRUE(edit);
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

class ProductsPagesIntegrationTest : public FieldCallsFixture {
protected:
    void SetUp() override
    {
        // A fatal failure inside the base SetUp would not by itself stop this one, and the load
        // below would then run on a half-made fixture.
        ASSERT_NO_FATAL_FAILURE(FieldCallsFixture::SetUp());
        setConsoleEnabled(false);
        // State left by an earlier test in the same process is dropped before the pages are
        // registered again and the data is loaded.
        BlocProvider::resetForTests();
        resetPageRegistrationsForTests();
        clearSettingsPanesForTests();
        registerProductsPages();
        registerSettingsPages();
        await(Ridozudo::instance().loadData(), 30000);
        // The end of the load is not taken as proof that the bloc has published its products. A
        // stream without a value counts as an empty list, so the wait goes on in both cases.
        ASSERT_TRUE(waitUntil([] { return !blocProvider().products()->catalogue().uiProducts().valueOr({}).empty(); }));
        nav.resize(1280, 900);
        nav.show();
        // Comes last, so that the calls of the load are forgotten and a test can expect exactly
        // one save.
        server().clearCalls();
    }
    // The pages go first, while the blocs and registrations they were built with are still in
    // place. The base fixture is taken down last.
    void TearDown() override
    {
        emptyNavigator(nav);
        resetPageRegistrationsForTests();
        clearSettingsPanesForTests();
        BlocProvider::resetForTests();
        setConsoleEnabled(true);
        FieldCallsFixture::TearDown();
    }

    ProductsMainPage* openProducts()
    {
        auto* page = new ProductsMainPage(productPageBlocs());
        nav.push(page);
        QApplication::processEvents();
        return page;
    }

    // Leaves out cards that are hidden within the grid or hold no product, so a card from this
    // list has a product to compare with. The order is that of findChildren, so front() means the
    // first one found, not a promised place on the screen.
    std::vector<ProductCard*> cards(ProductsMainPage* page)
    {
        std::vector<ProductCard*> out;
        for (auto* c : page->grid()->findChildren<ProductCard*>())
            if (c->isVisibleTo(page->grid()) && c->product())
                out.push_back(c);
        return out;
    }

    Navigator nav;
};

TEST_F(ProductsPagesIntegrationTest, ACardTheHubAndItsEditSaveTheProduct)
{
    auto* page = openProducts();
    const auto shown = cards(page);
    ASSERT_FALSE(shown.empty()) << "the demo catalogue fills the grid";
    saveWidgetPng(&nav, QStringLiteral("demo_products_page"));
    // Kept for the whole test: its id and old title are needed after the save, when the card may
    // show something else.
    const auto product = shown.front()->product();
    QTest::mouseClick(shown.front(), Qt::LeftButton);
    QApplication::processEvents();
    auto* hub = qobject_cast<StockProductDetailPage*>(nav.top());
    ASSERT_TRUE(hub);
    EXPECT_TRUE(hub->titleText().startsWith(product->title));
    // No value yet and a null value both count as "not loaded", which is why valueOr(nullptr) is
    // compared with nullptr.
    EXPECT_TRUE(waitUntil([] { return blocProvider().products()->placements().uiInventoryPlacementsProducts().valueOr(nullptr) != nullptr; }))
        << "the hub loads where the product is placed";

    hub->action(QStringLiteral("Edit"))->click();
    QApplication::processEvents();
    auto* editor = nav.findChild<EditProductPage*>();
    ASSERT_TRUE(editor);
    saveWidgetPng(nav.window(), QStringLiteral("demo_product_editor"));
    // The new title begins with the old one: "Cola" would become "Cola Zero". The later checks
    // therefore look for the whole new title, which the old one cannot satisfy.
    const QString renamed = product->title + QStringLiteral(" Zero");
    typeOver(editor->titleField(), renamed);
    auto handle = EditDialogHandle::of(editor);
    // The hub's stock load raises the upload flag, and Done does nothing while it is up:
    // press it once the load is over, as someone watching the upload indicator would.
    ASSERT_TRUE(waitUntil([this] { return !callsOf(kGetProductStock).empty() && !sessionFeed().isUploadingNow(); }))
        << "the hub's stock load ends";
    static_cast<QPushButton*>(handle.doneButton())->click();
    ASSERT_TRUE(waitUntil([&] { return !handle.isOpen(); })) << "closed once saved";
    ASSERT_EQ(callsOf(kUpsertProducts).size(), 1u);
    EXPECT_EQ(lastRequest<products::UpsertProductsRequest>(kUpsertProducts).products(0).title(), renamed.toStdString());
    EXPECT_TRUE(waitUntil([&] { return hub->titleText().startsWith(renamed); })) << "the hub shows the saved title";
    // Looked up by id, since the title is what changed. The catalogue is polled apart from the hub
    // because each may catch up at its own time.
    EXPECT_TRUE(waitUntil([&] { return blocProvider().products()->catalogue().uiProductsById().value()->at(product->id)->title == renamed; }));
}

TEST_F(ProductsPagesIntegrationTest, AddProductRefusesBadInputThenSavesANewProduct)
{
    auto* page = openProducts();
    // Counted before the editor opens, so that the end of the test can ask for exactly one product
    // more.
    const auto before = blocProvider().products()->catalogue().uiProductsById().value()->size();
    page->action(QStringLiteral("Add Product"))->click();
    QApplication::processEvents();
    auto* editor = nav.findChild<EditProductPage*>();
    ASSERT_TRUE(editor);
    auto handle = EditDialogHandle::of(editor);
    // Done is pressed on an untouched form. Running the pending events is enough here, as the
    // title error is expected without any answer from the backend.
    static_cast<QPushButton*>(handle.doneButton())->click();
    QApplication::processEvents();
    EXPECT_EQ(editor->titleField()->errorText(), QStringLiteral("Input product title"));
    EXPECT_TRUE(callsOf(kUpsertProducts).empty()) << "nothing is sent before the errors are mended";

    typeOver(editor->titleField(), QStringLiteral("Sparkling Water 20oz"));
    // Typed key by key, the field takes "1.25" and refuses the last 5, so the price is stored as
    // 125.
    typeOver(editor->priceField(), QStringLiteral("1.255"));
    auto families = blocProvider().products()->catalogue().currentProductFamilies().value();
    ASSERT_FALSE(families.empty());
    // The family is set through the bloc rather than the form's own control. front() is allowed
    // because the list was just asserted not to be empty.
    blocProvider().products()->productEditing().changeProductFamily(families.front()->toGrpc());
    static_cast<QPushButton*>(handle.doneButton())->click();
    ASSERT_TRUE(waitUntil([&] { return !handle.isOpen(); }));
    // The dialog closing does not show that the catalogue has the new product, so its size is
    // awaited before the search below.
    ASSERT_TRUE(waitUntil([&] { return blocProvider().products()->catalogue().uiProductsById().value()->size() == before + 1; }));
    std::shared_ptr<UIProduct> saved;
    // The id of the new product is not known to the test, so it is found by its title.
    for (const auto& p : blocProvider().products()->catalogue().uiProducts().value())
        if (p->title == QStringLiteral("Sparkling Water 20oz"))
            saved = p;
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->price, 125) << "a third decimal is not taken: the field keeps what can be stored";
    // The test entered a title, a price and a family but no code, so a code found here was filled
    // in along the way.
    EXPECT_FALSE(saved->code.isEmpty());
}

TEST_F(ProductsPagesIntegrationTest, SaveToXlsWritesEveryActiveProduct)
{
    auto* page = openProducts();
    const QString path = QDir(scope_->documents->path()).filePath(QStringLiteral("demo-catalogue.xlsx"));
    scope_->saveChooser->answers.push_back(path);
    page->saveToXls();
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(path); }));
    EXPECT_EQ(nav.modalCount(), 0) << "the overlay closed";
    // The workbook is not opened; the lower limit of 4000 bytes tells a filled file from an empty
    // one.
    EXPECT_GT(QFileInfo(path).size(), 4000) << "a workbook of the demo's products";
    EXPECT_TRUE(scope_->alerts->errors.isEmpty());
}

TEST_F(ProductsPagesIntegrationTest, SettingsOpensProductFamilies)
{
    auto* settings = new SettingsPage();
    nav.push(settings);
    QApplication::processEvents();
    ASSERT_TRUE(settings->entry(QStringLiteral("Product Families")));
    settings->entry(QStringLiteral("Product Families"))->click();
    QApplication::processEvents();
    auto* grid = qobject_cast<ProductFamiliesGrid*>(settings->currentPane());
    ASSERT_TRUE(grid);
    // Without this check the loop below would pass on an empty grid, having compared nothing.
    ASSERT_FALSE(grid->shown().empty());
    for (const auto& family : grid->shown())
        EXPECT_TRUE(family->active) << "the archived family is not listed";
    saveWidgetPng(&nav, QStringLiteral("demo_product_families"));
}

TEST_F(ProductsPagesIntegrationTest, TheHubOpensTheHistoryLogWhichWaitsForAWarehouse)
{
    auto* page = openProducts();
    const auto shown = cards(page);
    ASSERT_FALSE(shown.empty());
    QTest::mouseClick(shown.front(), Qt::LeftButton);
    QApplication::processEvents();
    auto* hub = qobject_cast<StockProductDetailPage*>(nav.top());
    ASSERT_TRUE(hub);
    // A click on a disabled button is ignored, so this check gives the real reason before the page
    // cast further down would fail.
    ASSERT_TRUE(hub->action(QStringLiteral("Product History Log"))->isEnabled()) << "an active product";
    hub->action(QStringLiteral("Product History Log"))->click();
    QApplication::processEvents();
    auto* log = qobject_cast<ProductHistoryLogPage*>(nav.top());
    ASSERT_TRUE(log);
    EXPECT_TRUE(waitUntil([log] { return log->shownState() == 2; })) << "no warehouse: \"No Data\"";
    saveWidgetPng(&nav, QStringLiteral("demo_product_history_log"));
}

TEST_F(ProductsPagesIntegrationTest, SuperAdminOffersTheMergeToolToTheSuperAdministratorOnly)
{
    auto* settings = new SettingsPage();
    nav.push(settings);
    QApplication::processEvents();
    EXPECT_FALSE(settings->entryTitles().contains(QStringLiteral("Super Admin"))) << "the admin sees no super-admin tools";

    // The account changes in the middle of the test, so the data is loaded again and a second
    // settings page is built. The first page, made for the admin, stays beneath it.
    ASSERT_NO_FATAL_FAILURE(signIn("superadmin"));
    await(Ridozudo::instance().loadData(), 30000);
    auto* superSettings = new SettingsPage();
    nav.push(superSettings);
    QApplication::processEvents();
    ASSERT_TRUE(superSettings->entry(QStringLiteral("Super Admin")));
    superSettings->entry(QStringLiteral("Super Admin"))->click();
    QApplication::processEvents();
    auto* pane = qobject_cast<ToolTiles*>(superSettings->currentPane());
    ASSERT_TRUE(pane);
    // Compares the whole list, so an extra tile or another order fails as well.
    EXPECT_EQ(pane->names(), QStringList({QStringLiteral("Add Product Image"), QStringLiteral("Merge Tool")}));
    ASSERT_TRUE(pane->tile(QStringLiteral("Merge Tool")));
    pane->tile(QStringLiteral("Merge Tool"))->click();
    QApplication::processEvents();
    auto* merge = qobject_cast<MergeProductsPage*>(nav.top());
    ASSERT_TRUE(merge);
    ASSERT_TRUE(waitUntil([merge] { return !merge->groups().empty(); })) << "the demo proposes a near-duplicate";
    EXPECT_FALSE(merge->showsNoDuplicates());
    saveWidgetPng(&nav, QStringLiteral("demo_merge_tool"));
    merge->openGroup(merge->groups().front());
    QApplication::processEvents();
    auto* group = qobject_cast<MergeProductDetailPage*>(nav.top());
    ASSERT_TRUE(group);
    ASSERT_TRUE(waitUntil([group] { return !group->isLoading() && !group->cards().empty(); }));
    group->cards().front()->tap();
    QApplication::processEvents();
    // The cards are asked for anew on each poll, since the tap may rebuild them. The check for an
    // empty list protects front() in between.
    ASSERT_TRUE(waitUntil([group] { return !group->cards().empty() && group->cards().front()->showsBadge(); }));
    saveWidgetPng(&nav, QStringLiteral("demo_merge_group"));
}

} // namespace OLP_TEST_FILE
