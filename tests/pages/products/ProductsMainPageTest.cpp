// The "Products" page offscreen: the catalogue grid and its export, a card opening the hub
// whose Edit saves the product, "Add Product" with its errors, and the editors as pages on a
// phone.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>

#include "blocs/BlocProvider.h"
#include "blocs/products/ProductEditingState.h"
#include "blocs/products/ProductsBloc.h"
#include "pages/products/EditProductPage.h"
#include "pages/products/EditProductSkuPage.h"
#include "pages/products/ProductCard.h"
#include "pages/products/ProductsMainPage.h"
#include "pages/products/StockProductDetailPage.h"
#include "support/EventWaits.h"
#include "support/ProductsFixtures.h"
#include "support/TestPlatform.h"
#include "support/WidgetSnapshot.h"
#include "ui/EditDialog.h"
#include "ui/LazyGridView.h"
#include "ui/Navigator.h"
#include "ui/inputs/AppTextField.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Pushes real pages onto the fixture's navigator and drives them by clicks and typed text, with
// the backend, save chooser and alerts replaced by recording fakes. Results are read from what the
// pages show and from what the fakes recorded. The catalogue arrives when a test calls
// giveCatalogue, so a test decides whether the page exists before or after it. Bloc updates reach
// the widgets through the event loop, which is why processEvents stands between an action and its
// checks.
class ProductsMainPageTest : public ::testing::Test, public ProductPagesFixture {
protected:
    // gtest calls the capitalised hooks around a test, so the lowercase ones inherited from the
    // pages fixture have to be forwarded by hand.
    void SetUp() override { setUp(); }
    void TearDown() override { tearDown(); }

    // Asks isVisibleTo the grid rather than isVisible, so the answer doesn't depend on whether the
    // window itself is shown. Cards without a product are skipped, which lets callers read
    // product() without a null check. The pointers are borrowed from the grid, and their order is
    // that of findChildren, not a sort by position on screen.
    std::vector<ProductCard*> cards(ProductsMainPage* page)
    {
        std::vector<ProductCard*> out;
        for (auto* c : page->grid()->findChildren<ProductCard*>())
            if (c->isVisibleTo(page->grid()) && c->product())
                out.push_back(c);
        return out;
    }
};

TEST_F(ProductsMainPageTest, TheProductsPageListsCardsAndExportsEveryActiveProduct)
{
    // The page is built before the catalogue on purpose: the hidden export button can only be seen
    // in that state.
    auto* page = push(new ProductsMainPage(productPageBlocs()));
    ASSERT_TRUE(page->action(QStringLiteral("Save to XLS")));
    EXPECT_TRUE(page->action(QStringLiteral("Save to XLS"))->isHidden()) << "no export before the catalogue";
    // WA_ForceDisabled is set by Qt when the button itself was disabled, so a disabled parent
    // would not confuse this check.
    EXPECT_FALSE(page->action(QStringLiteral("Make Price Change"))->testAttribute(Qt::WA_ForceDisabled)) << "the price tool is live";
    giveCatalogue();
    QApplication::processEvents();
    EXPECT_FALSE(page->action(QStringLiteral("Save to XLS"))->isHidden());
    const auto shown = cards(page);
    ASSERT_EQ(shown.size(), 2u) << "the archived product waits for its chip";
    // Just the first three texts are compared, so the card may show more after them without
    // breaking the test.
    EXPECT_EQ(shown[0]->texts().mid(0, 3), (QStringList{"C-1", "Cola Classic 12oz", "SN"}));
    saveWidgetPng(&nav, QStringLiteral("products_page"));

    const QString path = QDir(scope.documents->path()).filePath(QStringLiteral("catalogue.xlsx"));
    // The answer must be queued before saveToXls runs, because the chooser may be asked as soon as
    // the export is ready.
    scope.saveChooser->answers.push_back(path);
    page->saveToXls();
    ASSERT_TRUE(olp::test::waitUntil([&]() { return !scope.saveChooser->requests.empty(); }, 3000));
    // In the suggested name the month is padded to two digits and the day is not.
    EXPECT_EQ(scope.saveChooser->requests[0].suggestedFileName, QStringLiteral("report_list_products_2023_03_7.xlsx"));
    EXPECT_EQ(nav.modalCount(), 0) << "the overlay closed";
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_TRUE(scope.alerts->errors.isEmpty());

    // A file that cannot be written: the overlay closes all the same and the user is told.
    const QString blocked = QDir(path).filePath(QStringLiteral("inside-a-file.xlsx"));
    // The parent "folder" of this path is the workbook written by the first export, so creating a
    // file inside it has to fail. This half therefore depends on the first export having
    // succeeded.
    scope.saveChooser->answers.push_back(blocked);
    page->saveToXls();
    // Requests pile up over the whole test, so the second export is recognised by the count
    // reaching two.
    ASSERT_TRUE(olp::test::waitUntil([&]() { return scope.saveChooser->requests.size() == 2u; }, 3000));
    QApplication::processEvents();
    EXPECT_EQ(nav.modalCount(), 0) << "the overlay closed after the failure";
    ASSERT_EQ(scope.alerts->errors.size(), 1);
    // Only the start of the message is fixed here; the remainder is printed if the check fails.
    EXPECT_TRUE(scope.alerts->errors[0].startsWith(QStringLiteral("Cannot save the file "))) << scope.alerts->errors[0].toStdString();
    EXPECT_FALSE(QFile::exists(blocked));

    nav.resize(390, 844);
    QApplication::processEvents();
    saveWidgetPng(&nav, QStringLiteral("products_page_phone"));
    // The column count is computed for the grid's width after the resize, so the events above must
    // be processed first.
    EXPECT_EQ(static_cast<LazyGridView*>(page->grid())->layoutFor(page->grid()->width()).columns, 1);
}

TEST_F(ProductsMainPageTest, ACardOpensTheHubWhoseEditSavesTheProduct)
{
    giveCatalogue();
    auto* page = push(new ProductsMainPage(productPageBlocs()));
    ProductCard* cola = nullptr;
    // The card is picked by product id, so a change in the catalogue's order does not send the
    // click to another product.
    for (auto* c : cards(page))
        if (c->product()->id == 1)
            cola = c;
    ASSERT_TRUE(cola);
    QTest::mouseClick(cola, Qt::LeftButton);
    QApplication::processEvents();
    // qobject_cast gives null when another kind of page is on top, so the assertion also proves
    // which page the click opened.
    auto* hub = qobject_cast<StockProductDetailPage*>(nav.top());
    ASSERT_TRUE(hub);
    EXPECT_EQ(hub->titleText(), QStringLiteral("Cola Classic 12oz"));
    EXPECT_TRUE(hub->infoTexts().contains(QStringLiteral("Snacks")));
    EXPECT_TRUE(hub->infoTexts().contains(QStringLiteral("Default For:")) == false);
    // One load carrying both ids is expected, not a separate call for 10 and for 11.
    EXPECT_EQ(fake.placementLoads, (std::vector<std::vector<int>>{{10, 11}}));
    saveWidgetPng(&nav, QStringLiteral("product_hub"));

    hub->action(QStringLiteral("Edit"))->click();
    QApplication::processEvents();
    // The editor is searched for among the navigator's descendants, because it need not be the top
    // page as the hub was.
    auto* editor = nav.findChild<EditProductPage*>();
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->titleField()->text(), QStringLiteral("Cola Classic 12oz"));
    EXPECT_EQ(editor->priceField()->text(), QStringLiteral("0.00"));
    saveWidgetPng(nav.window(), QStringLiteral("product_editor"));
    // The handle is taken while the editor is open, since it is asked again after the save, when
    // the editor should be closed.
    auto handle = EditDialogHandle::of(editor);
    ASSERT_TRUE(handle.isValid());
    typeInto(editor->titleField(), QStringLiteral("Cola Zero"));
    static_cast<QPushButton*>(handle.doneButton())->click();
    QApplication::processEvents();
    ASSERT_EQ(fake.productUpserts.size(), 1u);
    // The first index is the save call, the second the product within that call.
    EXPECT_EQ(fake.productUpserts[0][0].title(), "Cola Zero");
    EXPECT_FALSE(handle.isOpen()) << "closed after the save";
    EXPECT_EQ(hub->titleText(), QStringLiteral("Cola Zero")) << "the hub shows the saved title";
}

TEST_F(ProductsMainPageTest, AddProductShowsErrorsAndKeepsTheEditWhenTheSaveFails)
{
    giveCatalogue();
    auto* page = push(new ProductsMainPage(productPageBlocs()));
    page->action(QStringLiteral("Add Product"))->click();
    QApplication::processEvents();
    auto* editor = nav.findChild<EditProductPage*>();
    ASSERT_TRUE(editor);
    EXPECT_TRUE(editor->titleField()->text().isEmpty());
    EXPECT_TRUE(editor->sectionTexts().contains(QStringLiteral("Each")));
    ASSERT_TRUE(editor->sectionButton(QStringLiteral("addFamily")));
    auto handle = EditDialogHandle::of(editor);
    // Done with an empty title and no family must stop at validation: both errors appear and
    // nothing reaches the backend.
    static_cast<QPushButton*>(handle.doneButton())->click();
    QApplication::processEvents();
    EXPECT_EQ(editor->titleField()->errorText(), QStringLiteral("Input product title"));
    EXPECT_TRUE(editor->sectionTexts().contains(QStringLiteral("Select product family ")));
    EXPECT_TRUE(fake.productUpserts.empty());

    typeInto(editor->titleField(), QStringLiteral("Water"));
    // A field without an error gives nullopt, which is not the same as an empty error text.
    EXPECT_EQ(editor->titleField()->errorText(), std::nullopt) << "typing clears the errors";
    // The family is set straight in the editing bloc instead of through its picker. Without it the
    // next Done would stop at the family error and the failing save would not be tried.
    blocProvider().products()->productEditing().changeProductFamily(familyMessage(5, "Snacks", "SN"));
    fake.productAnswer = UpsertResponse<std::vector<products::Product>>::failed(QStringLiteral("down"));
    static_cast<QPushButton*>(handle.doneButton())->click();
    QApplication::processEvents();
    // The recorded call shows that validation passed, so it is the backend's refusal that keeps
    // the editor open.
    EXPECT_EQ(fake.productUpserts.size(), 1u);
    EXPECT_TRUE(handle.isOpen()) << "a failed save keeps the editor and its text";
    EXPECT_EQ(editor->titleField()->text(), QStringLiteral("Water"));
}

TEST_F(ProductsMainPageTest, OnAPhoneTheEditorsArePages)
{
    giveCatalogue();
    // The phone size is set before the editor is opened, so that it opens as a page and
    // isDialogForm is false.
    nav.resize(390, 844);
    auto* page = push(new ProductsMainPage(productPageBlocs()));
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

} // namespace OLP_TEST_FILE
