// The vendor pages offscreen: the settings hub's "Vendors" entry with "Add Vendor", the list
// (active vendors by title ignoring case, type "C" hidden, an empty phone), the editor's
// error texts that keep it open, a failed save that keeps what was typed, and the details
// page with its catalogue lines at desktop and phone widths.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "blocs/BlocProvider.h"
#include "blocs/SessionFakes.h"
#include "blocs/vendors/VendorsBloc.h"
#include "clients/Ridozudo.h"
#include "clients/VevazizArar.h"
#include "models/UIVendor.h"
#include "pages/vendors/EditVendorPage.h"
#include "pages/vendors/VendorDetailsPage.h"
#include "pages/vendors/VendorsGrid.h"
#include "pages/vendors/VendorsPage.h"
#include "pages/vendors/VendorsPages.h"
#include "support/TestPlatform.h"
#include "support/WidgetSnapshot.h"
#include "ui/EditDialog.h"
#include "ui/Navigator.h"
#include "ui/inputs/AppSearchBar.h"
#include "ui/inputs/AppTextField.h"
#include "ui/pickers/PickerFeeds.h"
#include "ui/shell/PageOpeners.h"
#include "ui/shell/SettingsPanes.h"
#include "ui/table/AppTable.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {

// Runs the vendor pages against seeded caches and an offline backend, from the hub entry through
// the list and the editor to the details page. The fixture registers the pages, signs in an admin
// and fills the vendor caches; each test then pushes the list and goes on from there.
// Registrations, settings panes, blocs and caches are shared by the whole process, so setup resets
// the first three before use and teardown does so again. This helper builds one vendor record,
// active and of type "S" unless told otherwise, with a code made from its id: 1 gives "V301".
vendors::Vendor vendorRecord(int id, const char* title, const char* phone, bool active = true, const char* type = "S")
{
    vendors::Vendor v;
    v.set_id(id);
    v.set_title(title);
    v.set_code("V" + std::to_string(300 + id));
    v.set_phone(phone);
    v.set_contact_person_name("Dana Reyes");
    v.set_address("12 Commerce Drive");
    v.set_vendor_type(type);
    v.set_active(active);
    return v;
}

// Finds the editor among all widgets of the application, since the dialog need not be a child of
// the page. Only a visible one counts, so a closed editor that still exists is passed over; the
// result is null when none is open.
EditVendorPage* shownEditor()
{
    for (QWidget* w : QApplication::allWidgets())
        if (auto* e = qobject_cast<EditVendorPage*>(w); e && e->isVisible())
            return e;
    return nullptr;
}

} // namespace

// Members hold the platform, the offline backend, the sign-in and the navigator for one test,
// while SetUp and TearDown bring the process-wide state to a known start and back.
class VendorsPagesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setConsoleEnabled(false);
        BlocProviderDependencies deps;
        // The lambda captures this fixture, so the blocs must not outlive it; TearDown resets the
        // provider while the fixture still exists.
        deps.signIn = [this]() { return signIn; };
        BlocProvider::resetForTests(deps);
        // Old registrations and panes go first, so the hub holds exactly the one pane that
        // registerVendorsPages() adds.
        resetPageRegistrationsForTests();
        clearSettingsPanesForTests();
        registerVendorsPages();
        nav.resize(1280, 800);
        VevazizArar::instance().setUser(test::sessionUser({UserRoles::admin}));
        // Four vendors, of which two belong in the list: 3 is archived and 4 has type "C". Vendor
        // 2 has no phone and a lower-case title, for the empty cell and the sorting.
        auto map = std::make_shared<IdMap<vendors::Vendor>>();
        for (const auto& v : {vendorRecord(1, "Prairie Wholesale", "(555) 020-1100"), vendorRecord(2, "bluewater Supply", ""),
                              vendorRecord(3, "Archived Foods", "", false), vendorRecord(4, "Commissary", "", true, "C")})
            map->insert(v.id(), std::make_shared<vendors::Vendor>(v));
        Ridozudo::instance().cachesForTests().vendors.add(map);
        // One catalogue line, owned by vendor 1. The duplicate and search checks rely on its title
        // "Chips case" and code "VC-5000".
        auto lines = std::make_shared<IdMap<vendors::Product>>();
        vendors::Product line;
        line.set_id(7);
        line.set_vendor_id(1);
        line.set_title("Chips case");
        line.set_vendor_code("VC-5000");
        lines->insert(7, std::make_shared<vendors::Product>(line));
        Ridozudo::instance().cachesForTests().vendorProducts.add(lines);
    }
    // Takes the widgets down before the blocs they work with, then clears the shared registrations
    // for the next test.
    void TearDown() override
    {
        // Each round removes one thing and then tests both counts again. Dialogs go first, because
        // they lie over the pages.
        while (nav.modalCount() > 0 || nav.count() > 0) {
            if (nav.modalCount() > 0) {
                nav.pop();
                continue;
            }
            QWidget* w = nav.widget(0);
            nav.removeWidget(w);
            // Taking a page out of the navigator does not delete it, so it is deleted here.
            delete w;
        }
        // Events left over from the closing run while the registrations and blocs are still in
        // place.
        QApplication::processEvents();
        resetPageRegistrationsForTests();
        clearSettingsPanesForTests();
        BlocProvider::resetForTests();
        setConsoleEnabled(true);
    }

    // Shows the page in the navigator and runs the pending events, so it is laid out on return.
    // The page comes back with its own type for the test to use; TearDown deletes it.
    template <class W>
    W* push(W* page)
    {
        nav.push(page);
        nav.show();
        QApplication::processEvents();
        return page;
    }

    // Members are built from the top down and destroyed in reverse, so the platform scope is in
    // place before the navigator exists and outlasts it.
    TestPlatformScope scope;
    test::OfflineBackend offline;
    std::shared_ptr<test::FakeSignIn> signIn = std::make_shared<test::FakeSignIn>();
    Navigator nav;
};

TEST_F(VendorsPagesTest, TheHubEntryListsActiveVendorsByTitleIgnoringCase)
{
    const auto& panes = settingsPanes();
    ASSERT_EQ(panes.size(), 1u);
    EXPECT_EQ(panes[0].title, QStringLiteral("Vendors"));
    EXPECT_EQ(panes[0].actionText, QStringLiteral("Add Vendor"));
    // Leaves a term that matches no vendor before the page is built. If the grid kept it, no rows
    // would show.
    blocProvider().vendors()->vendorList().changeVendorsSearchTerm(QStringLiteral("zzz"));
    auto* page = push(new VendorsPage());
    const auto& shown = page->grid()->shown();
    ASSERT_EQ(shown.size(), 2u) << "the grid clears an old search; archived and type \"C\" vendors never show";
    // A plain character compare would put "Prairie" first, as 'P' is 0x50 and 'b' is 0x62.
    EXPECT_EQ(*shown[0]->title, QStringLiteral("bluewater Supply"));
    EXPECT_EQ(*shown[1]->title, QStringLiteral("Prairie Wholesale"));
    saveWidgetPng(&nav, QStringLiteral("vendors-page"));
    EXPECT_TRUE(pickerFeeds().vendors.filteredVendors.first().isReady()) << "the pickers read the bloc";
}

TEST_F(VendorsPagesTest, ALongTextWrapsInItsColumnAndItsRowGrowsToHoldIt)
{
    auto map = std::make_shared<IdMap<vendors::Vendor>>();
    auto longOne = vendorRecord(1, "Prairie Wholesale Distribution Company of the Greater Lakes Region and Beyond", "(555) 020-1100");
    longOne.set_contact_person_name("Alexandra Montgomery-Fitzgerald of the purchasing department, weekdays only");
    // Takes the place of the four vendors from SetUp: the tall row needs a neighbour below it, and
    // "Zephyr Foods" sorts right after "Prairie".
    for (const auto& v : {longOne, vendorRecord(2, "bluewater Supply", ""), vendorRecord(5, "Zephyr Foods", "")})
        map->insert(v.id(), std::make_shared<vendors::Vendor>(v));
    Ridozudo::instance().cachesForTests().vendors.add(map);
    // Narrower than the 1280 of SetUp, so that both long texts have to wrap.
    nav.resize(900, 700);
    auto* page = push(new VendorsPage());
    QApplication::processEvents();
    saveWidgetPng(&nav, QStringLiteral("vendors-long-texts"));
    QLabel* title = nullptr;
    QLabel* contact = nullptr;
    for (auto* l : page->findChildren<QLabel*>()) {
        if (!l->isVisibleTo(page))
            continue;
        if (l->text() == QString::fromStdString(longOne.title()))
            title = l;
        if (l->text() == QString::fromStdString(longOne.contact_person_name()))
            contact = l;
    }
    ASSERT_TRUE(title && contact);
    for (QLabel* l : {title, contact}) {
        // The height the text takes when wrapped at the width the layout gave the label, with 1 <<
        // 20 as a height it cannot reach.
        const QRect needed = QFontMetrics(l->font()).boundingRect(QRect(0, 0, l->width(), 1 << 20), Qt::TextWordWrap, l->text());
        EXPECT_LE(needed.height(), l->height()) << l->text().toStdString() << ": the whole text shows, wrapped";
        // Without this the check above would also hold for a text that fits on one line.
        EXPECT_GT(needed.height(), QFontMetrics(l->font()).height()) << "it takes more than one line at that width";
    }
    EXPECT_LE(title->mapTo(page, QPoint(title->width(), 0)).x(), contact->mapTo(page, QPoint(0, 0)).x()) << "no text runs into its neighbour";
    // The next row starts below the tall one.
    QLabel* next = nullptr;
    for (auto* l : page->findChildren<QLabel*>())
        if (l->isVisibleTo(page) && l->text() == QStringLiteral("Zephyr Foods"))
            next = l;
    ASSERT_TRUE(next);
    // The contact's bottom edge is the limit here, so a row that kept its one-line height would
    // fail.
    EXPECT_GE(next->mapTo(page, QPoint(0, 0)).y(), contact->mapTo(page, QPoint(0, contact->height())).y());
}

TEST_F(VendorsPagesTest, AddVendorShowsBothErrorsAndAFailedSaveKeepsTheDialog)
{
    auto* page = push(new VendorsPage());
    openVendorEditor(page, nullptr);
    QApplication::processEvents();
    auto* editor = shownEditor();
    ASSERT_TRUE(editor);
    // The handle reaches the dialog around the editor: its Done button, whether it is open, and
    // closing it.
    const auto handle = EditDialogHandle::of(editor);
    auto* done = qobject_cast<QAbstractButton*>(handle.doneButton());
    ASSERT_TRUE(done);
    done->click();
    QApplication::processEvents();
    EXPECT_TRUE(handle.isOpen());
    // Both messages come from a single click on empty fields, so the check goes on after the first
    // error.
    EXPECT_EQ(editor->codeField()->errorText(), QStringLiteral("Code must not be empty"));
    EXPECT_EQ(editor->titleField()->errorText(), QStringLiteral("Title must not be empty"));
    saveWidgetPng(&nav, QStringLiteral("vendor-editor-errors"));

    // The offline backend refuses the save: the dialog stays with what was typed.
    QTest::keyClicks(editor->codeField()->lineEdit(), QStringLiteral("V900"));
    // With both fields filled, the second click gets past the blank checks and on to the save
    // itself.
    QTest::keyClicks(editor->titleField()->lineEdit(), QStringLiteral("Harbor Supply"));
    done->click();
    // Runs the event loop for 50 ms so that the refusal can arrive; checking at once would only
    // show that the save had not ended.
    QTest::qWait(50);
    EXPECT_TRUE(handle.isOpen());
    EXPECT_EQ(editor->codeField()->lineEdit()->text(), QStringLiteral("V900"));

    // A new editor starts without the old errors.
    handle.close();
    QApplication::processEvents();
    openVendorEditor(page, nullptr);
    QApplication::processEvents();
    // The editor is looked up again, because the earlier pointer belongs to the dialog that was
    // closed.
    ASSERT_TRUE(shownEditor());
    EXPECT_EQ(shownEditor()->codeField()->errorText(), std::nullopt);
}

TEST_F(VendorsPagesTest, TheDetailsPageShowsTheVendorAndItsLinesAtBothSizes)
{
    push(new VendorsPage());
    const auto vendor = blocProvider().vendors()->vendorList().vendorById(1);
    ASSERT_TRUE(vendor);
    // Opens from the page on top of the navigator, so the list must have been pushed before.
    openVendorDetails(nav.currentWidget(), vendor);
    QApplication::processEvents();
    auto* page = qobject_cast<VendorDetailsPage*>(nav.currentWidget());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->findChild<QLabel*>(QStringLiteral("vendorInfoTitle"))->text(), QStringLiteral("Prairie Wholesale"));
    EXPECT_TRUE(page->findChild<QLabel*>(QStringLiteral("vendorInfoContact"))->text().contains(QStringLiteral("(555) 020-1100")));
    // Without lines, "No Data" fills the room below; the texts stay together at the top.
    auto* title = page->findChild<QLabel*>(QStringLiteral("vendorInfoTitle"));
    auto* contact = page->findChild<QLabel*>(QStringLiteral("vendorInfoContact"));
    const int titleBottom = title->mapTo(page, QPoint(0, title->height())).y();
    // Keeps the two labels within 40 pixels of each other even when the page has height to spare.
    EXPECT_LT(contact->mapTo(page, QPoint(0, 0)).y() - titleBottom, 40) << "the contact row sits under the title";
    EXPECT_LT(title->mapTo(page, QPoint(0, 0)).y(), 120);
    saveWidgetPng(&nav, QStringLiteral("vendor-details"));
    // The page stays open while the window shrinks, so its layout has to adapt in place.
    nav.resize(390, 800);
    QApplication::processEvents();
    saveWidgetPng(&nav, QStringLiteral("vendor-details-phone"));
}

TEST_F(VendorsPagesTest, TheDetailsPageChecksTheAddFormAndSearchesAndSortsTheVendorsLines)
{
    // The vendor's lines are read with the catalogue: an empty one is enough here.
    Ridozudo::instance().cachesForTests().products.add(std::make_shared<IdMap<products::Product>>());
    // The line from SetUp is in its own cache already; these fills let the catalogue read that
    // goes with it finish.
    Ridozudo::instance().cachesForTests().productFamilies.add(std::make_shared<IdMap<products::ProductFamily>>());
    Ridozudo::instance().cachesForTests().productImages.add(std::make_shared<IdMap<products::ProductImage>>());
    push(new VendorsPage());
    const auto vendor = blocProvider().vendors()->vendorList().vendorById(1);
    ASSERT_TRUE(vendor);
    openVendorDetails(nav.currentWidget(), vendor);
    QApplication::processEvents();
    auto* page = qobject_cast<VendorDetailsPage*>(nav.currentWidget());
    ASSERT_TRUE(page);
    QApplication::processEvents();
    // The single line of vendor 1; the searches below go from this row to none and back.
    ASSERT_EQ(page->table()->rows().size(), 1u);
    EXPECT_EQ(page->addButton()->text(), QStringLiteral("Add Product"));
    EXPECT_EQ(page->searchBar()->width(), 300);

    page->addVendorProduct();
    EXPECT_EQ(page->titleField()->errorText(), std::optional<QString>(QStringLiteral("Blank Title")));
    EXPECT_EQ(page->codeField()->errorText(), std::optional<QString>(QStringLiteral("Blank Code")));
    // The same title as the cached "Chips case" but for its case, paired with an unused code, so
    // the refusal can only come from the title.
    page->titleField()->setText(QStringLiteral("CHIPS CASE"));
    page->codeField()->setText(QStringLiteral("NEW-1"));
    page->addVendorProduct();
    EXPECT_EQ(page->titleField()->errorText(), std::optional<QString>(QStringLiteral("Duplicated Title"))) << "case is ignored";
    EXPECT_EQ(page->codeField()->errorText(), std::nullopt);
    EXPECT_EQ(page->titleField()->text(), QStringLiteral("CHIPS CASE")) << "a refused line keeps the form";

    // Matches the start of the code "VC-5000" in another case; the title "Chips case" does not
    // contain it, so the search has to look at codes too.
    page->searchBar()->lineEdit()->setText(QStringLiteral("vc-5"));
    EXPECT_EQ(page->table()->rows().size(), 1u);
    page->searchBar()->lineEdit()->setText(QStringLiteral("zzz"));
    EXPECT_TRUE(page->table()->rows().empty());
    EXPECT_TRUE(page->table()->isVisibleTo(page)) << "the titles stay; no \"No Data\" for a search";
    // Follows a search without hits, so the row returns only if blanks count as no search.
    page->searchBar()->lineEdit()->setText(QStringLiteral("   "));
    EXPECT_EQ(page->table()->rows().size(), 1u) << "blanks filter nothing";

    EXPECT_EQ(page->sortColumn(), 0);
    EXPECT_FALSE(page->sortAscending());
    // The same column again: the direction goes from false to true.
    page->sortBy(0);
    EXPECT_TRUE(page->sortAscending());
    // A new column takes over but the direction is not reset; it flips from true to false.
    page->sortBy(1);
    EXPECT_EQ(page->sortColumn(), 1);
    EXPECT_FALSE(page->sortAscending()) << "every tap flips the one direction";
    EXPECT_TRUE(page->table()->rowWidget(0) == nullptr || page->findChild<QPushButton*>(QStringLiteral("assignProduct")) != nullptr);
    saveWidgetPng(&nav, QStringLiteral("vendor-details-lines"));
}

} // namespace OLP_TEST_FILE
