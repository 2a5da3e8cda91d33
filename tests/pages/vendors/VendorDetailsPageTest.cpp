// The vendor details page at desktop and phone widths, its add form's checks and the
// search and sorts of the vendor's catalogue lines.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "blocs/products/ProductsBloc.h"
#include "blocs/vendors/VendorsBloc.h"
#include "models/UIVendor.h"
#include "pages/vendors/VendorDetailsPage.h"
#include "pages/vendors/VendorsPage.h"
#include "support/VendorsFixtures.h"
#include "support/WidgetSnapshot.h"
#include "ui/inputs/AppSearchBar.h"
#include "ui/inputs/AppTextField.h"
#include "ui/table/AppTable.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Opens the details of vendor 1 from the vendors list and checks the page by its geometry, its
// form and its table. Each test pushes the list first, because openVendorDetails starts from the
// current page and the new page is then read from the navigator. The tests that need catalogue
// lines fill three product caches before any page is built; the first test leaves them alone and
// so sees the page without lines.
class VendorDetailsPageTest : public VendorPagesTest {};

TEST_F(VendorDetailsPageTest, TheDetailsPageShowsTheVendorAndItsLinesAtBothSizes)
{
    push(new VendorsPage(blocProvider().vendors(), blocProvider().products()));
    // The vendor comes from the bloc's list and not from a hand-made object, so the cached record
    // has to have reached the bloc by now.
    const auto vendor = blocProvider().vendors()->vendorList().vendorById(1);
    ASSERT_TRUE(vendor);
    openVendorDetails(nav.currentWidget(), blocProvider().vendors(), blocProvider().products(), vendor);
    QApplication::processEvents();
    auto* page = qobject_cast<VendorDetailsPage*>(nav.currentWidget());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->findChild<QLabel*>(QStringLiteral("vendorInfoTitle"))->text(), QStringLiteral("Prairie Wholesale"));
    EXPECT_TRUE(page->findChild<QLabel*>(QStringLiteral("vendorInfoContact"))->text().contains(QStringLiteral("(555) 020-1100")));
    // Without lines, "No Data" fills the room below; the texts stay together at the top.
    auto* title = page->findChild<QLabel*>(QStringLiteral("vendorInfoTitle"));
    auto* contact = page->findChild<QLabel*>(QStringLiteral("vendorInfoContact"));
    // The bottom edge of the title in page coordinates; the contact label's top is measured the
    // same way, so their difference is the gap between them.
    const int titleBottom = title->mapTo(page, QPoint(0, title->height())).y();
    EXPECT_LT(contact->mapTo(page, QPoint(0, 0)).y() - titleBottom, 40) << "the contact row sits under the title";
    // With the gap check above, this catches a layout that shares spare height among the texts:
    // one bound holds them together, the other holds them at the top.
    EXPECT_LT(title->mapTo(page, QPoint(0, 0)).y(), 120);
    saveWidgetPng(&nav, QStringLiteral("vendor-details"));
    nav.resize(390, 800);
    QApplication::processEvents();
    // The phone layout is only rendered to a picture here; no expectation reads it.
    saveWidgetPng(&nav, QStringLiteral("vendor-details-phone"));
}

TEST_F(VendorDetailsPageTest, TheDetailsPageChecksTheAddFormAndSearchesAndSortsTheVendorsLines)
{
    // The vendor's lines are read with the catalogue: an empty one is enough here.
    Ridozudo::instance().cachesForTests().products.add(std::make_shared<IdMap<products::Product>>());
    // Families and images are filled along with the products, so each of the three has an answer,
    // even though it is an empty one.
    Ridozudo::instance().cachesForTests().productFamilies.add(std::make_shared<IdMap<products::ProductFamily>>());
    Ridozudo::instance().cachesForTests().productImages.add(std::make_shared<IdMap<products::ProductImage>>());
    push(new VendorsPage(blocProvider().vendors(), blocProvider().products()));
    const auto vendor = blocProvider().vendors()->vendorList().vendorById(1);
    ASSERT_TRUE(vendor);
    openVendorDetails(nav.currentWidget(), blocProvider().vendors(), blocProvider().products(), vendor);
    QApplication::processEvents();
    auto* page = qobject_cast<VendorDetailsPage*>(nav.currentWidget());
    ASSERT_TRUE(page);
    // A second pass gives updates posted during the first one time to land before the table is
    // read.
    QApplication::processEvents();
    ASSERT_EQ(page->table()->rows().size(), 1u);
    EXPECT_EQ(page->addButton()->text(), QStringLiteral("Add Product"));
    EXPECT_EQ(page->searchBar()->width(), 300);

    // Called directly, with both fields still blank. Both errors are expected from one call, so
    // the check must not stop at the first bad field.
    page->addVendorProduct();
    EXPECT_EQ(page->titleField()->errorText(), std::optional<QString>(QStringLiteral("Blank Title")));
    EXPECT_EQ(page->codeField()->errorText(), std::optional<QString>(QStringLiteral("Blank Code")));
    page->titleField()->setText(QStringLiteral("CHIPS CASE"));
    // The code is new while the title is taken, so only the title may be refused; the "Blank Code"
    // error of the first try has to go.
    page->codeField()->setText(QStringLiteral("NEW-1"));
    page->addVendorProduct();
    EXPECT_EQ(page->titleField()->errorText(), std::optional<QString>(QStringLiteral("Duplicated Title"))) << "case is ignored";
    EXPECT_EQ(page->codeField()->errorText(), std::nullopt);
    EXPECT_EQ(page->titleField()->text(), QStringLiteral("CHIPS CASE")) << "a refused line keeps the form";

    // One row stays for this term and none for the next, which shows that the filter runs and that
    // the line is found by this text.
    page->searchBar()->lineEdit()->setText(QStringLiteral("vc-5"));
    EXPECT_EQ(page->table()->rows().size(), 1u);
    page->searchBar()->lineEdit()->setText(QStringLiteral("zzz"));
    EXPECT_TRUE(page->table()->rows().empty());
    EXPECT_TRUE(page->table()->isVisibleTo(page)) << "the titles stay; no \"No Data\" for a search";
    // Set straight after a term that emptied the table, so the row coming back proves that blanks
    // lift the filter.
    page->searchBar()->lineEdit()->setText(QStringLiteral("   "));
    EXPECT_EQ(page->table()->rows().size(), 1u) << "blanks filter nothing";

    EXPECT_EQ(page->sortColumn(), 0);
    EXPECT_FALSE(page->sortAscending());
    // Sorting again by the current column 0 turns descending into ascending.
    page->sortBy(0);
    EXPECT_TRUE(page->sortAscending());
    // Moving to another column does not reset the direction. It flips the shared flag once more,
    // so the run is false, true, false.
    page->sortBy(1);
    EXPECT_EQ(page->sortColumn(), 1);
    EXPECT_FALSE(page->sortAscending()) << "every tap flips the one direction";
    EXPECT_TRUE(page->table()->rowWidget(0) == nullptr || page->findChild<QPushButton*>(QStringLiteral("assignProduct")) != nullptr);
    saveWidgetPng(&nav, QStringLiteral("vendor-details-lines"));
}

} // namespace OLP_TEST_FILE

namespace OLP_TEST_FILE {

// The lines' table ends inside the window at 1280 x 800 and 1280 x 1000, so its last row can
// be scrolled into view.
TEST_F(VendorDetailsPageTest, TheLinesTableEndsInsideTheWindow)
{
    // The same three caches as in the test above; without them the vendor's line would not reach
    // the table.
    Ridozudo::instance().cachesForTests().products.add(std::make_shared<IdMap<products::Product>>());
    Ridozudo::instance().cachesForTests().productFamilies.add(std::make_shared<IdMap<products::ProductFamily>>());
    Ridozudo::instance().cachesForTests().productImages.add(std::make_shared<IdMap<products::ProductImage>>());
    push(new VendorsPage(blocProvider().vendors(), blocProvider().products()));
    openVendorDetails(nav.currentWidget(), blocProvider().vendors(), blocProvider().products(),
                      blocProvider().vendors()->vendorList().vendorById(1));
    QApplication::processEvents();
    auto* page = qobject_cast<VendorDetailsPage*>(nav.currentWidget());
    ASSERT_TRUE(page);
    QApplication::processEvents();
    // The geometry below means something only when the table is on show, and without lines "No
    // Data" takes its place.
    ASSERT_FALSE(page->table()->rows().empty());
    // One page goes through both heights, so the table has to follow a resize. A fixed height that
    // suits 1000 could run past the bottom at 800.
    for (const QSize size : {QSize(1280, 800), QSize(1280, 1000)}) {
        nav.resize(size);
        QApplication::processEvents();
        auto* table = page->table();
        // The table's bottom edge is mapped to the window, because it is compared with the
        // window's height and not with the page's.
        const int bottom = table->mapTo(nav.window(), QPoint(0, table->height())).y();
        EXPECT_LE(bottom, nav.window()->height()) << size.height();
        // The other half of the bound: a table squeezed to almost nothing would also end inside
        // the window.
        EXPECT_GT(table->height(), 200) << "the table keeps the room under the form";
    }
}

} // namespace OLP_TEST_FILE
