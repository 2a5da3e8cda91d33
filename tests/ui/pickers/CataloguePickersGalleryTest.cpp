// The catalogue pickers opened from fixture feeds in an editor, as the pages open them.
#include <gtest/gtest.h>

#include <QTextDocumentFragment>

#include "ui/pickers/PickerFixtures.h"
#include "ui/pickers/PickerGallery.h"
#include "ui/Alerts.h"
#include "ui/LazyGridView.h"
#include "ui/LeaveGuard.h"
#include "ui/pickers/EnityPicker.h"
#include "ui/pickers/MarketsSkuPicker.h"
#include "ui/pickers/PrekitZoneEditPicker.h"
#include "ui/pickers/PrekitZonePicker.h"
#include "ui/pickers/ProductFamiliesPicker.h"
#include "ui/pickers/ProductsPicker.h"
#include "ui/pickers/ProductsSkuPicker.h"
#include "ui/pickers/SubsidyItemPicker.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;
namespace fx = olp::fixtures;

namespace {

// A products bloc of fixtures: the lists are subjects the test fills, the actions recorded.
struct CatalogueFeedFixture {
    // The subjects start without a value, which is what keeps a freshly opened picker in its
    // waiting state until the test calls add.
    rx::BehaviorSubject<UIProductList> products;
    rx::BehaviorSubject<UIVendorList> chosen;
    rx::BehaviorSubject<UIVendorList> vendors;
    // Search terms are only recorded. Nothing here filters the products, so a test that wants a
    // search answered adds the next list itself.
    QStringList terms;
    int vendorResets = 0;

    // The callbacks capture this, so the fixture must stay where it is for as long as a picker may
    // call them.
    ProductsPickerFeed feed()
    {
        ProductsPickerFeed f;
        f.pickerUiProducts = products;
        f.chosenVendors = chosen;
        f.changeProductsSearchTerm = [this](const QString& t) { terms << t; };
        f.changeProductVendorSelect = [this](const std::shared_ptr<UIVendor>& v) {
            // A null vendor means that the choice is cleared: it is counted and an empty list is
            // published. A real vendor replaces the whole chosen list.
            if (!v) {
                ++vendorResets;
                chosen.add({});
            } else {
                chosen.add({v});
            }
        };
        return f;
    }
    VendorsPickerFeed vendorsFeed()
    {
        VendorsPickerFeed f;
        f.filteredVendors = vendors;
        return f;
    }
};

// The picks cover the cases of the last-picked column: two days ago, no pick (the epoch) and 45
// days ago. The dates are counted back from the current time so the ages stay the same whenever
// the test runs. The last product is inactive, so a picker given these four offers three.
UIProductList catalogueFixture()
{
    auto cola = fx::product(1, "Cola Classic 12oz", {fx::sku(11, 1), fx::sku(12, 24, true, "CS")});
    cola->vendors = {*fx::vendor(1, "Pepsi Co")};
    cola->lastPickedAt = QDateTime::currentDateTime().addDays(-2);
    auto chips = fx::product(2, "Potato Chips", {fx::sku(21, 1)});
    chips->lastPickedAt = QDateTime::fromSecsSinceEpoch(0);
    auto water = fx::product(3, "Spring Water", {fx::sku(31, 1), fx::sku(32, 6, true, "PK")});
    water->lastPickedAt = QDateTime::currentDateTime().addDays(-45);
    return {cola, chips, water, fx::product(4, "Archived Gum", {fx::sku(41, 1)}, false)};
}

} // namespace

TEST(ProductsPickerGallery, SingleShowsTheWaitingStateThenTheActiveProductsAndHandsOverATap)
{
    for (int width : {600, 599}) {
        // Host, fixture and picker are made anew for each width, so the counts below start from
        // zero in both runs.
        PickerHostWindow host(width);
        CatalogueFeedFixture fixture;
        UIProductPtr picked;
        ProductsPickerOptions options;
        options.title = QStringLiteral("Pick Product");
        options.showVendor = true;
        options.feed = fixture.feed();
        options.vendorsFeed = fixture.vendorsFeed();
        auto* picker = ProductsPicker::single([&picked](const UIProductPtr& p) { picked = p; }, options);
        host.open(picker);
        // The comparison is with the whole list, so opening must send the empty term exactly once.
        EXPECT_EQ(fixture.terms, (QStringList{""})) << "opening resets the term";
        EXPECT_EQ(fixture.vendorResets, 1) << "and the chosen vendors";
        EXPECT_TRUE(picker->items()->isLoading());
        // The width is part of the image name; without it the second run would overwrite the image
        // of the first.
        host.png(QStringLiteral("picker_products_waiting_%1").arg(width));

        fixture.vendors.add({fx::vendor(2, "Frito"), fx::vendor(1, "Pepsi Co")});
        fixture.products.add(catalogueFixture());
        PickerHostWindow::settle();
        ASSERT_EQ(picker->shown().size(), 3u) << "the archived product is not offered";
        host.png(QStringLiteral("picker_products_%1").arg(width));

        pickerClick(pickerCardAt<ProductsPickerCard>(picker->items(), 1));
        // ASSERT stops the test here because the next line dereferences the pointer.
        ASSERT_TRUE(picked);
        EXPECT_EQ(picked->title, QStringLiteral("Potato Chips"));
        EXPECT_TRUE(host.editor.isOpen()) << "the caller closes the products picker";
        host.editor.close();
    }
}

TEST(ProductsPickerGallery, MultipleTogglesByIdAndCancelLeavesTheCallersListAsItWas)
{
    PickerHostWindow host(600);
    CatalogueFeedFixture fixture;
    const auto products = catalogueFixture();
    // This has the id of the feed's Potato Chips but is a different object with its own title, so
    // the checks below can tell matching by id from matching by pointer, and the caller's object
    // from the feed's.
    const UIProductList callerList{fx::product(2, "Potato Chips (the caller's object)")};
    UIProductList reported;
    int reports = 0;
    auto* picker = ProductsPicker::multiple([&](const UIProductList& l) {
        reported = l;
        ++reports;
    }, callerList, fixture.feed());
    EditDialogOptions options;
    options.titleText = QStringLiteral("Products");
    host.open(picker, options);
    fixture.products.add(products);
    PickerHostWindow::settle();
    // The multiple form gets its title from the dialog options above rather than from a row of its
    // own.
    EXPECT_TRUE(picker->findChildren<PickerHeaderRow*>().isEmpty()) << "no header row in the multiple form";
    auto* chips = pickerCardAt<ProductsPickerCard>(picker->items(), 1);
    ASSERT_NE(chips, nullptr);
    pickerClick(chips); // the preselected one, another object with the same id: removed
    EXPECT_TRUE(reported.empty());
    pickerClick(pickerCardAt<ProductsPickerCard>(picker->items(), 0));
    pickerClick(pickerCardAt<ProductsPickerCard>(picker->items(), 1));
    // The list is in tap order, and the second entry now has the feed's title: tapping the product
    // again put the feed's object where the caller's had been removed.
    EXPECT_EQ(fx::texts(reported, [](const auto& p) { return p->title; }), (QStringList{"Cola Classic 12oz", "Potato Chips"}));
    EXPECT_EQ(reports, 3) << "the list callback runs on every tap";
    host.png(QStringLiteral("picker_products_multiple"));
    pickerClick(host.editor.cancelButton());
    EXPECT_FALSE(host.editor.isOpen());
    // Three taps changed the picker's list, but they worked on its own copy. The caller's list
    // must still hold one entry, with the caller's own object in it.
    ASSERT_EQ(callerList.size(), 1u);
    EXPECT_EQ(callerList[0]->title, QStringLiteral("Potato Chips (the caller's object)"));
}

TEST(ProductsPickerGallery, AVendorWithoutProductsOffersShowAllProductsUntilASearchIsTyped)
{
    PickerHostWindow host(600);
    CatalogueFeedFixture fixture;
    ProductsPickerOptions options;
    options.showVendor = true;
    options.feed = fixture.feed();
    options.vendorsFeed = fixture.vendorsFeed();
    auto* picker = ProductsPicker::single([](const UIProductPtr&) {}, options);
    host.open(picker);
    // An empty list is a value that has arrived, so the picker shows its message and button here
    // instead of the waiting state.
    fixture.products.add({});
    PickerHostWindow::settle();
    EXPECT_EQ(picker->items()->message(), QStringLiteral("List of products with selected vendor is empty"));
    auto* showAll = pickerButton(picker, QStringLiteral("Show All Products"));
    ASSERT_NE(showAll, nullptr);
    // Opening the picker has already reset the vendors once, so the click is checked as a
    // difference and not as a fixed count.
    const int resets = fixture.vendorResets;
    pickerClick(showAll);
    EXPECT_EQ(fixture.vendorResets, resets + 1);
    picker->findChild<PickerSearchField*>()->setText(QStringLiteral("zz"));
    // The fixture does not react to the search term, so the empty answer is sent again by hand.
    // With a term typed, the empty list may be due to the search, and the button must not be
    // offered.
    fixture.products.add({});
    PickerHostWindow::settle();
    EXPECT_EQ(pickerButton(picker, QStringLiteral("Show All Products")), nullptr);
}

TEST(ProductsPickerGallery, AnUnconnectedFeedShowsTheWaitingState)
{
    PickerHostWindow host(600);
    ProductsPickerOptions options;
    // Neither feed has any stream or callback set. Opening still has to work, although it would
    // normally reset the search term and the vendors through them.
    options.feed = ProductsPickerFeed();
    options.vendorsFeed = VendorsPickerFeed();
    auto* picker = ProductsPicker::single([](const UIProductPtr&) {}, options);
    host.open(picker);
    EXPECT_TRUE(picker->items()->isLoading());
}

TEST(SkuPickerGallery, AProductOpensItsSkusOnTheSameNavigatorAndASkuIsHandedOver)
{
    for (int width : {600, 599}) {
        PickerHostWindow host(width);
        CatalogueFeedFixture fixture;
        UIProductPtr pickedProduct;
        ProductSkuPtr pickedSku;
        ProductsPickerOptions options;
        options.feed = fixture.feed();
        // Two steps lead to one callback: the tap on a product only opens its SKU page, and
        // product and SKU are handed over together once a SKU is tapped.
        auto* picker = new ProductsSkuPicker([&](const UIProductPtr& p, const ProductSkuPtr& s) {
            pickedProduct = p;
            pickedSku = s;
        }, options);
        host.open(picker);
        auto cola = catalogueFixture()[0];
        // Only the second SKU is given a price, so the two cell heights can be told apart. This is
        // done before the product goes into the feed, so the page is built with the price already
        // set.
        cola->skus[1]->mutable_price()->set_value(1250);
        cola->skus[1]->add_barcodes("123");
        cola->skus[1]->add_barcodes("456");
        fixture.products.add({cola});
        PickerHostWindow::settle();
        // The picker was opened in the editor and not pushed on host.nav, so its navigator is
        // looked up from the picker itself.
        Navigator* navigator = Navigator::of(picker);
        ASSERT_NE(navigator, nullptr);
        // Taken after opening, so that the difference below counts the SKU page alone.
        const int depth = navigator->depth();
        pickerClick(pickerCardAt<ProductsPickerCard>(picker->productsPicker()->items(), 0));
        ASSERT_EQ(navigator->depth(), depth + 1);
        auto* page = qobject_cast<SkuChoicePage*>(navigator->top());
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(page->choices().size(), 2u);
        auto cells = page->findChildren<SkuChoiceCell*>();
        ASSERT_EQ(cells.size(), 2);
        // Cells follow the conversion factor: SKU 11 with factor 1 comes first and SKU 12 with
        // factor 24 second.
        EXPECT_EQ(cells[1]->height(), 100) << "the priced SKU";
        EXPECT_EQ(cells[0]->height(), 70);
        if (width == 600)
            host.png(QStringLiteral("picker_sku_choice"));
        pickerClick(cells[1]);
        ASSERT_TRUE(pickedSku);
        EXPECT_EQ(pickedSku->id(), 12);
        // This compares pointers: the callback receives the very object that was put into the
        // feed, not a copy.
        EXPECT_EQ(pickedProduct, cola);
        EXPECT_EQ(navigator->depth(), depth + 1) << "neither page closes itself";
        host.editor.close();
    }
}

TEST(MarketsSkuPickerGallery, EverySkuInTheProductsOrderAndATapHandsItOverWithoutClosing)
{
    for (int width : {600, 599}) {
        PickerHostWindow host(width);
        // The factors 24, 1 and 6 are out of order on purpose. Sorted by factor the ids would read
        // 11, 13, 12, so finding 12 first and 13 last shows that the product's order is kept.
        auto cola = fx::product(1, "Cola Classic 12oz", {fx::sku(12, 24, true, "CS"), fx::sku(11, 1), fx::sku(13, 6, false, "PK")});
        ProductSkuPtr picked;
        int picks = 0;
        auto* picker = new MarketsSkuPicker(cola, [&](const ProductSkuPtr& s) {
            picked = s;
            ++picks;
        });
        host.open(picker);
        ASSERT_EQ(picker->cells().size(), 3u);
        EXPECT_EQ(picker->cells()[0]->sku()->id(), 12) << "the product's own order, not by factor";
        EXPECT_EQ(picker->cells()[2]->sku()->id(), 13) << "an inactive SKU is listed too";
        EXPECT_EQ(picker->cells()[0]->height(), 60);
        // The label texts may carry markup, so they are turned into plain text before they are
        // compared.
        QStringList texts;
        for (auto* label : picker->cells()[0]->findChildren<QLabel*>())
            texts << QTextDocumentFragment::fromHtml(label->text()).toPlainText();
        EXPECT_EQ(texts, (QStringList{QStringLiteral("Unit of Measure: CS"), QStringLiteral("Conversion Factor: 24")}));
        // The image name has no width in it, so only one of the two runs writes it.
        if (width == 600)
            host.png(QStringLiteral("picker_markets_sku"));
        pickerClick(picker->cells()[1]);
        ASSERT_TRUE(picked);
        EXPECT_EQ(picked->id(), 11);
        // The count shows that one tap makes one call, which the picked SKU alone could not tell.
        EXPECT_EQ(picks, 1);
        EXPECT_TRUE(host.editor.isOpen()) << "the list never closes itself";
        host.editor.close();
    }
}

TEST(FamilyPickerGallery, AllIsFirstAndRedAndTheMultipleFormTogglesMessagesById)
{
    for (int width : {600, 599}) {
        PickerHostWindow host(width);
        rx::BehaviorSubject<UIProductFamilyList> families;
        QStringList terms;
        ProductsPickerFeed feed;
        feed.pickerProductFamilies = families;
        feed.changeProductFamiliesSearchTerm = [&terms](const QString& t) { terms << t; };
        // The preselected message shares only its id with the family Alpha in the feed. The
        // different name makes sure that the match does not depend on the rest of the message.
        products::ProductFamily pre;
        pre.set_id(2);
        pre.set_name("Old name of Alpha");
        std::vector<products::ProductFamily> reported;
        ProductFamiliesPickerOptions options;
        options.showAll = true;
        options.backButton = true;
        options.feed = feed;
        auto* picker = ProductFamiliesPicker::multiple([&](const std::vector<products::ProductFamily>& l) { reported = l; }, {pre}, options);
        host.open(picker);
        EXPECT_EQ(terms, (QStringList{""}));
        EXPECT_TRUE(picker->items()->isLoading());
        families.add({fx::family(1, "beta"), fx::family(2, "Alpha"), fx::family(3, "Gamma")});
        PickerHostWindow::settle();
        // ASSERT, because the taps below address the cards by their place in this order: 0 is All
        // and 1 is Alpha.
        ASSERT_EQ(fx::texts(picker->shown(), [](const auto& f) { return f->name; }), (QStringList{"All", "Alpha", "beta", "Gamma"}));
        if (width == 600)
            host.png(QStringLiteral("picker_families"));
        pickerClick(pickerCardAt<ProductFamilyPickerCard>(picker->items(), 1)); // Alpha, preselected as another message
        EXPECT_TRUE(reported.empty());
        pickerClick(pickerCardAt<ProductFamilyPickerCard>(picker->items(), 0));
        // A single entry also confirms the tap before: had Alpha not been taken out, the list
        // would now hold two.
        ASSERT_EQ(reported.size(), 1u);
        // All is handed over as an ordinary family message with id -1, so the caller has to
        // recognise that id.
        EXPECT_EQ(reported[0].id(), -1);
        EXPECT_EQ(reported[0].name(), "All");
        host.editor.close();
    }
}

TEST(PrekitZonePickerGallery, ATapPicksAndAddWritesANewZoneIntoTheEditedProduct)
{
    for (int width : {600, 599}) {
        PickerHostWindow host(width);
        rx::BehaviorSubject<QStringList> zones;
        auto editing = fx::product(5, "Edited");
        std::shared_ptr<UIProduct> published;
        int cleared = 0;
        ProductsPickerFeed feed;
        feed.pickerProductKinds = zones;
        feed.editingProduct = [&editing]() { return editing; };
        // The published product is kept apart from the edited one and not written back, so the two
        // can be compared at the end.
        feed.changeEditingProduct = [&published](const std::shared_ptr<UIProduct>& p) { published = p; };
        feed.clearEditingProductErrors = [&cleared]() { ++cleared; };
        QString picked;
        auto* picker = new PrekitZonePicker([&picked](const QString& z) { picked = z; }, feed);
        host.push(picker);
        // Unlike the products and families pickers, this one has no waiting state to show: the
        // grid is just empty.
        EXPECT_EQ(picker->items()->itemCount(), 0) << "an empty grid while the zones have not arrived";
        zones.add({"beta", "Alpha", "Gamma"});
        PickerHostWindow::settle();
        EXPECT_EQ(picker->shown(), (QStringList{"Alpha", "beta", "Gamma"}));
        if (width == 600)
            host.png(QStringLiteral("picker_prekit_zones"));
        pickerClick(pickerCardAt<ProductPrekitZoneCard>(picker->items(), 1));
        EXPECT_EQ(picked, QStringLiteral("beta"));

        // The zone picker is on top at this point. One more means that the edit page is open, one
        // less that both have closed.
        const int depth = host.nav->depth();
        pickerClick(picker->addButton());
        auto* edit = qobject_cast<PrekitZoneEditPicker*>(host.nav->top());
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(host.nav->depth(), depth + 1);
        // The field is still empty, so this first press must be refused with an alert and write
        // nothing.
        pickerClick(edit->doneButton());
        QList<CupertinoAlert*> alerts;
        // The alerts are windows of their own, so they are looked for among the top-level widgets.
        // The visibility test leaves out any that were closed but still exist.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* a = qobject_cast<CupertinoAlert*>(w); a && a->isVisible())
                alerts << a;
        ASSERT_EQ(alerts.size(), 1) << "an empty zone is refused";
        EXPECT_EQ(alerts[0]->findChild<QLabel*>(QStringLiteral("alertMessage"))->text(), QStringLiteral("Prekit Zone cannot be empty"));
        // The alert is dismissed first, so that the typing below goes to a field with no alert in
        // front of it.
        alerts[0]->close();
        EXPECT_EQ(host.nav->depth(), depth + 1) << "both pages stay";
        QTest::keyClicks(edit->field(), QStringLiteral("Cooler 2"));
        pickerClick(edit->doneButton());
        ASSERT_TRUE(published);
        EXPECT_EQ(published->kind, QStringLiteral("Cooler 2"));
        // The new zone is set on a copy, which is then published. Changing the held product
        // directly would alter the editor's state without going through changeEditingProduct.
        EXPECT_EQ(editing->kind, QString()) << "the product the editor held is not changed in place";
        // One call in total, counted over the refused press and the accepted one.
        EXPECT_EQ(cleared, 1);
        EXPECT_EQ(host.nav->depth(), depth - 1) << "the edit page and the zone picker close";
    }
}

TEST(PrekitZonePickerGallery, EscapeOnATypedZoneAsksBeforeDroppingIt)
{
    PickerHostWindow host(600);
    rx::BehaviorSubject<QStringList> zones;
    // The zones are added before the picker exists; a BehaviorSubject passes its latest value to a
    // later subscriber.
    zones.add({"Alpha"});
    auto editing = fx::product(5, "Edited");
    // Shared by all the cases and never reset, so a write in any of them also fails the checks of
    // those that follow.
    std::shared_ptr<UIProduct> published;
    ProductsPickerFeed feed;
    feed.pickerProductKinds = zones;
    feed.editingProduct = [&editing]() { return editing; };
    feed.changeEditingProduct = [&published](const std::shared_ptr<UIProduct>& p) { published = p; };
    feed.clearEditingProductErrors = []() {};
    auto* picker = new PrekitZonePicker([](const QString&) {}, feed);
    host.push(picker);
    // This searches all widgets and not just the windows, and tests the object name too, so
    // another kind of alert is not taken for the leave question. The result is null when the
    // question is not on screen.
    const auto shownLeaveAlert = []() -> CupertinoAlert* {
        for (QWidget* w : QApplication::allWidgets())
            if (auto* a = qobject_cast<CupertinoAlert*>(w); a && a->isVisible() && a->objectName() == QLatin1String(kLeaveAlertName))
                return a;
        return nullptr;
    };
    // Typed or not, then Escape in the field or "Cencel", then (when asked) the answer.
    struct Case {
        const char* typed;
        // Null means that no question is expected; otherwise it is the text of the button to
        // press.
        const char* answer;
        bool staysOpen;
        bool byCancel;
    };
    // The same three situations are run first with Escape and then with the cancel button: nothing
    // typed leaves at once, Keep Editing stays, and Discard leaves.
    const Case cases[] = {{"", nullptr, false, false},          {"Cooler 2", "Keep Editing", true, false},
                          {"Cooler 2", "Discard", false, false}, {"", nullptr, false, true},
                          {"Cooler 2", "Keep Editing", true, true}, {"Cooler 2", "Discard", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("typed \"") + c.typed + "\"" + (c.byCancel ? ", Cencel" : ", Escape"));
        pickerClick(picker->addButton());
        // The page may be deleted when it closes. QPointer then turns null instead of dangling, so
        // it can still be passed to holds below.
        QPointer<PrekitZoneEditPicker> edit = qobject_cast<PrekitZoneEditPicker*>(host.nav->top());
        ASSERT_TRUE(edit);
        QTest::keyClicks(edit->field(), QString::fromUtf8(c.typed));
        if (c.byCancel)
            pickerClick(edit->cancelButton());
        else
            QTest::keyClick(edit->field(), Qt::Key_Escape);
        PickerHostWindow::settle();
        CupertinoAlert* alert = shownLeaveAlert();
        // The question must appear exactly when the case has an answer for it, so a missing alert
        // fails as well as an unwanted one.
        EXPECT_EQ(alert != nullptr, c.answer != nullptr);
        if (alert)
            for (QPushButton* b : alert->findChildren<QPushButton*>())
                if (b->text() == QLatin1String(c.answer)) {
                    b->click();
                    // The click can close the alert, so the loop stops here and does not touch its
                    // buttons again.
                    break;
                }
        PickerHostWindow::settle();
        EXPECT_EQ(host.nav->holds(edit), c.staysOpen);
        if (c.staysOpen) {
            EXPECT_EQ(edit->field()->text(), QString::fromUtf8(c.typed)) << "the typed zone is kept";
        }
        EXPECT_TRUE(host.nav->holds(picker)) << "the zone picker stays";
        EXPECT_FALSE(published) << "nothing is written on the way out";
        // A page that stayed open is taken off here, so that the next case starts with the zone
        // picker on top again.
        if (host.nav->holds(edit))
            host.nav->removeRoute(edit);
        PickerHostWindow::settle();
    }
}

TEST(SubsidyItemPickerGallery, SegmentsResetTheSearchAndAllHandsOverNoProduct)
{
    for (int width : {600, 599}) {
        PickerHostWindow host(width);
        rx::BehaviorSubject<UIProductFamilyList> families;
        rx::BehaviorSubject<UIProductList> products;
        // The terms are recorded separately for families and products, because a segment change
        // has to reset both searches and not just the visible one.
        QStringList familyTerms, productTerms;
        int vendorResets = 0;
        ProductsPickerFeed feed;
        feed.pickerProductFamilies = families;
        feed.pickerUiProducts = products;
        feed.changeProductFamiliesSearchTerm = [&](const QString& t) { familyTerms << t; };
        feed.changeProductsSearchTerm = [&](const QString& t) { productTerms << t; };
        feed.changeProductVendorSelect = [&](const std::shared_ptr<UIVendor>&) { ++vendorResets; };
        std::optional<products::ProductFamily> family;
        // The outer optional tells whether the callback has run, the inner one whether it was
        // given a product. A single optional could not tell a tap on All from no tap.
        std::optional<std::optional<products::Product>> product;
        // The two lists before the feed are the ids to skip: no family, and product 12.
        auto* picker = new SubsidyItemPicker([&](const products::ProductFamily& f) { family = f; },
                                             [&](const std::optional<products::Product>& p) { product = p; }, {}, {12}, feed);
        host.push(picker);
        EXPECT_EQ(vendorResets, 1);
        EXPECT_TRUE(picker->familyItems()->isLoading());
        families.add({fx::family(1, "beta"), fx::family(2, "Alpha")});
        products.add({fx::product(12, "Skipped"), fx::product(20, "Zeta", {fx::sku(1, 1), fx::sku(2, 6, true, "PK")})});
        PickerHostWindow::settle();
        // Segment 0, the families, is the one shown on opening, so the typing reaches the family
        // search.
        QTest::keyClicks(picker->searchField(), QStringLiteral("al"));
        EXPECT_EQ(familyTerms.last(), QStringLiteral("al"));
        picker->setSegment(1);
        PickerHostWindow::settle();
        EXPECT_TRUE(picker->searchField()->text().isEmpty()) << "a segment change clears the field";
        // QString compares a null string equal to an empty one, so this holds whichever of the two
        // the picker sends.
        EXPECT_EQ(familyTerms.last(), QString());
        EXPECT_EQ(productTerms.last(), QString());
        EXPECT_EQ(fx::texts(picker->shownProducts(), [](const auto& p) { return p->title; }), (QStringList{"All", "Zeta"}));
        if (width == 600)
            host.png(QStringLiteral("picker_subsidy_products"));
        // Card 0 is the All entry. For products it is handed over as an empty optional, while for
        // families, further down, it is a message with id -1.
        pickerClick(pickerCardAt<SubsidyProductCard>(picker->productItems(), 0));
        ASSERT_TRUE(product.has_value());
        EXPECT_FALSE(product->has_value()) << "All hands over no product";
        // Back to the families before tapping, since their cards belong to the other segment.
        picker->setSegment(0);
        PickerHostWindow::settle();
        pickerClick(pickerCardAt<SubsidyProductFamilyCard>(picker->familyItems(), 0));
        ASSERT_TRUE(family);
        EXPECT_EQ(family->id(), -1);
        EXPECT_TRUE(host.nav->holds(picker)) << "the picker does not close itself";
    }
}

TEST(EnityPickerGallery, PointsOfSaleWithTypeChipsSelectAllAndReportsEveryChange)
{
    for (int width : {600, 599}) {
        PickerHostWindow host(width);
        rx::BehaviorSubject<ProductPriceEntityList> entities;
        PriceEntitiesPickerFeed feed;
        // The requested type is ignored and the same stream is returned for any of them, so the
        // test alone decides what the picker shows.
        feed.productPriceEntitiesByType = [&entities](ProductPriceEntityType) { return rx::Stream<ProductPriceEntityList>(entities); };
        auto entity = [](int id, const char* title, PosType type) {
            auto p = fx::pos(id, QStringLiteral("P%1").arg(id), type);
            p->title = QString::fromUtf8(title);
            return ProductPriceEntity::fromPos(p);
        };
        // The same entity is used as the earlier pick and as part of the feed, so it can be found
        // as picked once the list arrives.
        const auto earlier = entity(3, "Gym", PosType::micromarket);
        ProductPriceEntityList reported;
        EnityPickerOptions options;
        options.feed = feed;
        auto* picker = new EnityPicker(ProductPriceEntityType::pos, [&](const ProductPriceEntityList& l) { reported = l; }, {earlier}, options);
        host.push(picker);
        EXPECT_TRUE(picker->items()->isLoading());
        entities.add({entity(1, "Lobby", PosType::vending), entity(2, "Dock", PosType::vending), earlier});
        PickerHostWindow::settle();
        EXPECT_TRUE(picker->state().isPicked(earlier)) << "opens with the earlier picks marked";
        EXPECT_FALSE(picker->typeChips()->isHidden());
        if (width == 600)
            host.png(QStringLiteral("picker_price_entities"));
        pickerClick(picker->selectAllChip());
        // Select All reports the three shown entities, with Gym in the list once although it was
        // already picked.
        EXPECT_EQ(reported.size(), 3u);
        // The space at the end is part of the chip's text, and the comparison is exact.
        EXPECT_EQ(picker->selectAllChip()->text(), QStringLiteral("Deselect All "));
        // Tapping a type chip excludes that type. Lobby and Dock leave both the picks and the
        // shown list, and the shorter list is reported without another tap on a card.
        pickerClick(pickerButton(picker, QStringLiteral("Vending")));
        EXPECT_EQ(fx::texts(reported, [](const auto& e) { return e.title; }), (QStringList{"Gym"}));
        EXPECT_EQ(picker->state().shown().size(), 1u);
    }
}

TEST(EnityPickerGallery, FamiliesInSingleSelectionHaveNoSelectAllAndCloseOnTheTap)
{
    PickerHostWindow host(600);
    rx::BehaviorSubject<ProductPriceEntityList> entities;
    PriceEntitiesPickerFeed feed;
    feed.productPriceEntitiesByType = [&entities](ProductPriceEntityType) { return rx::Stream<ProductPriceEntityList>(entities); };
    ProductPriceEntityList reported;
    EnityPickerOptions options;
    options.singleSelection = true;
    options.feed = feed;
    auto* picker = new EnityPicker(ProductPriceEntityType::productFamily, [&](const ProductPriceEntityList& l) { reported = l; }, {}, options);
    host.push(picker);
    // In single selection the chip is not created at all, so code that uses selectAllChip has to
    // allow for null.
    EXPECT_EQ(picker->selectAllChip(), nullptr);
    entities.add({ProductPriceEntity::fromProductFamily(fx::family(1, "Snacks", "SN"))});
    PickerHostWindow::settle();
    pickerClick(pickerCardAt<ProductPriceEntityCard>(picker->items(), 0));
    ASSERT_EQ(reported.size(), 1u);
    // Unlike the products, SKU and subsidy pickers, this form removes itself after reporting the
    // tap, so the caller must not close it again.
    EXPECT_FALSE(host.nav->holds(picker));
}

TEST(ProductsPickerGallery, TwentyThousandProductsBuildOnlyTheCardsInView)
{
    PickerHostWindow host(600);
    CatalogueFeedFixture fixture;
    auto* picker = ProductsPicker::single([](const UIProductPtr&) {}, {.feed = fixture.feed()});
    host.open(picker);
    UIProductList many;
    many.reserve(20000);
    for (int i = 1; i <= 20000; ++i)
        many.push_back(fx::product(i, QStringLiteral("Product %1").arg(i), {fx::sku(i, 1)}));
    fixture.products.add(many);
    PickerHostWindow::settle();
    // The shown list holds the full 20,000 entries; only the widgets are limited. Both checks are
    // needed, since a picker that cut its list short would pass the second one alone.
    ASSERT_EQ(picker->shown().size(), 20000u);
    EXPECT_LT(picker->items()->view()->createdWidgetCount(), 20) << "a screenful of cards, not 20,000";
}

TEST(GridLayoutOnTheLazyGrid, TheFormulasGiveTheLazyGridsColumnsAndTiles)
{
    // A column takes 400 plus the spacing of 4, so 808 fits exactly two of them. The tiles then
    // share what the one gap leaves: (808 - 4) / 2 = 402.
    const auto at808 = lazyGridLayout(FixedHeightGrid{400, 4, 4, 210}, 808);
    EXPECT_EQ(at808.columns, 2);
    EXPECT_EQ(at808.itemWidth, 402);
    EXPECT_EQ(at808.itemHeight, 210);
    EXPECT_EQ(at808.horizontalSpacing, 4);
    // One pixel more than two full columns already starts a third, because the column count is
    // rounded up.
    EXPECT_EQ(lazyGridLayout(FixedHeightGrid{400, 4, 4, 210}, 809).columns, 3);
    // The margins come off first: 616 - 16 = 600. Two columns with one gap give (600 - 4) / 2 =
    // 298, and 298 / 1.6 = 186.25 is cut to a height of 186.
    const auto padded = lazyGridLayout(StandardGrid{300, 4, 4, 1.6}, 616, QMargins(8, 8, 8, 8));
    EXPECT_EQ(padded.columns, 2);
    EXPECT_EQ(padded.itemWidth, 298);
    EXPECT_EQ(padded.itemHeight, 186);
    // A width of 0 still gives one column, so code that divides by the column count never meets a
    // zero.
    EXPECT_EQ(lazyGridLayout(FixedHeightGrid{450, 4, 4, 180}, 0).columns, 1);
}

} // namespace OLP_TEST_FILE
