/*
 * Opens the products pages over a fake backend and drives them as a user would. The message
 * helpers and idMapOf fill the caches of FakeProductsBackend, whose backend() feeds a ProductsBloc
 * and records the calls the bloc makes. ProductPagesFixture goes through the global registry,
 * while MergePagesFixture and PlacementPagesFixture make a bloc themselves; all three take their
 * steps from ProductPageSteps. They are plain structs, so a test has to call setUp before it opens
 * a page and tearDown while the fixture still lives. tearDown deletes the pages while the blocs
 * they use are still there.
 */
#pragma once

// What the tests of the products family share: the caches of a fake products backend with
// its recorded calls, the product, SKU, family and vendor messages they are filled with, and
// the pages opened on them: through the registry (the catalogue pages and editors), on a
// bloc of their own (the merge tool, a product across points of sale).

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "blocs/BlocProvider.h"
#include "blocs/products/ProductsBloc.h"
#include "blocs/shell/SessionFakes.h"
#include "blocs/products/ProductCatalogueState.h"
#include "blocs/products/ProductPlacementsState.h"
#include "clients/Caches.h"
#include "clients/StorageClient.h"
#include "clients/VevazizArar.h"
#include "core/rx/Future.h"
#include "models/UIPos.h"
#include "models/UIProduct.h"
#include "pages/products/ProductPageBlocs.h"
#include "pages/products/merge/MergeDuplicateCard.h"
#include "pages/products/merge/MergeProductCard.h"
#include "pages/products/merge/MergeProductDetailPage.h"
#include "pages/products/merge/MergeProductsPage.h"
#include "pages/products/ProductPlacementsPage.h"
#include "pages/products/ProductsPages.h"
#include "pages/settings/SettingsPages.h"
#include "products.pb.h"
#include "support/TestPlatform.h"
#include "ui/Alerts.h"
#include "ui/Navigator.h"
#include "ui/inputs/AppTextField.h"
#include "ui/shell/PageOpeners.h"
#include "ui/shell/SettingsPanes.h"
#include "utils/Logger.h"
#include "vendors.pb.h"
#include "support/NavigatorStand.h"

namespace olp::test {

// The registry's blocs of the products pages, as the family's registration hands them.
inline ProductPageBlocs productPageBlocs()
{
    // The registry is asked at the time of the call, so call this after the fixture's setUp has
    // reset it, not before. The blocs are matched to the fields of ProductPageBlocs by position,
    // so a change in the order of those fields has to be made here too.
    const auto& r = blocProvider();
    return ProductPageBlocs{r.products(), r.vendors(), r.productHistory(), r.productPriceAdjustmentBloc()};
}

// A bare call such as skuMessage(10, "Each", 1) gives an active SKU without barcodes or price.
inline products::ProductSku skuMessage(int id, const char* unit, int factor, std::vector<std::string> barcodes = {},
                                       bool active = true, std::optional<int> price = std::nullopt)
{
    products::ProductSku s;
    s.set_id(id);
    s.set_unit_of_measure(unit);
    s.set_conversion_factor(factor);
    for (auto& b : barcodes)
        s.add_barcodes(b);
    s.set_active(active);
    // Leaves the price field absent when none is given, so that a test can tell "no price" from a
    // price of 0.
    if (price)
        s.mutable_price()->set_value(*price);
    return s;
}

// Family and image are given by id and aren't checked against the caches; a test may name a family
// it never adds.
inline products::Product productMessage(int id, const char* code, const char* title, int familyId = 0, int imageId = 0,
                                        std::vector<products::ProductSku> skus = {}, bool active = true, const char* kind = "")
{
    products::Product p;
    p.set_id(id);
    p.set_code(code);
    p.set_title(title);
    p.set_product_family_id(familyId);
    p.set_product_image_id(imageId);
    p.set_active(active);
    p.set_kind(kind);
    for (auto& s : skus)
        *p.add_skus() = s;
    return p;
}

inline products::ProductFamily familyMessage(int id, const char* name, const char* code, bool active = true)
{
    products::ProductFamily f;
    f.set_id(id);
    f.set_name(name);
    f.set_code(code);
    f.set_active(active);
    return f;
}

inline vendors::Vendor vendorMessage(int id, const char* title)
{
    vendors::Vendor v;
    v.set_id(id);
    v.set_title(title);
    return v;
}

inline vendors::Product vendorLineMessage(int id, int vendorId, const char* title, const char* code, std::optional<int> productId)
{
    vendors::Product l;
    l.set_id(id);
    l.set_vendor_id(vendorId);
    l.set_title(title);
    l.set_vendor_code(code);
    l.set_uuid(std::string("uuid-") + std::to_string(id));
    if (productId)
        l.mutable_product_id()->set_value(*productId);
    return l;
}

// One input of a product transaction: the SKU, its change and the reason.
inline products::ProductTxIn txInMessage(int sku, int diff, const char* reason = "")
{
    products::ProductTxIn in;
    in.set_sku_id(sku);
    in.set_diff(diff);
    in.set_reason(reason);
    return in;
}

// Builds a fresh map on each call, so two caches filled from the same records don't share
// messages. The list is the function's own copy, which is why its records can be moved out.
template <class M, class Key>
std::shared_ptr<IdMap<M>> idMapOf(std::vector<M> records, Key key)
{
    auto map = std::make_shared<IdMap<M>>();
    for (auto& r : records) {
        // Has to come before the std::move in the next statement, which may leave the record
        // without its id.
        const int id = key(r);
        map->insert(id, std::make_shared<M>(std::move(r)));
    }
    return map;
}

// For messages that carry their own id. Callers with a braced list spell out M, since it can't be
// deduced from the braces; an empty list, as in idMapOf<vendors::Vendor>({}), gives an empty map.
template <class M>
std::shared_ptr<IdMap<M>> idMapOf(std::vector<M> records)
{
    return idMapOf(std::move(records), [](const M& m) { return m.id(); });
}

// The caches a products bloc reads, and its calls, answered as the test says and recorded.
struct FakeProductsBackend {
    // The fixtures make the bloc first and add records here afterwards, so they rely on the caches
    // handed out by backend() still following these.
    MapCache<products::Product> products;
    MapCache<products::ProductFamily> families;
    MapCache<products::ProductImage> images;
    MapCache<vendors::Product> vendorLines;
    MapCache<vendors::Vendor> vendors;

    // What the bloc sent, in call order. The fields named ...Taken choose between success and
    // failure and are read at each call, so a test can refuse the first save and accept the
    // second.
    std::vector<std::vector<products::Product>> productUpserts;
    std::vector<bool> productUpsertShowsErrors;
    // Stays without data unless a test sets some; the upsert call then answers with the products
    // it received.
    UpsertResponse<std::vector<products::Product>> productAnswer = UpsertResponse<std::vector<products::Product>>::ok();
    std::vector<std::vector<vendors::Product>> vendorLineUpserts;
    bool vendorLinesTaken = true;
    std::vector<std::vector<products::ProductFamily>> familyUpserts;
    bool familyTaken = true;
    std::vector<int> archivedSkus;
    bool skuArchiveTaken = true;
    std::vector<std::vector<int>> archivedProducts;
    std::vector<std::pair<int, int>> imageAssignments;
    int productReloads = 0;
    std::vector<std::vector<int>> placementLoads;
    // Filled by the placements load, one promise a call. PlacementPagesFixture::resolvePlacements
    // answers the last of them, so an earlier load left open has to be resolved by its index.
    std::vector<rx::Promise<std::optional<std::vector<products::Placement>>>> placementAnswers;
    std::vector<std::vector<int>> inventoryLoads;
    std::vector<products::InventoryProduct> inventoryAnswer;
    std::vector<products::ProductPriceChangeRequest> priceChanges;
    std::vector<products::GlobalProductChangeRequest> productChanges;
    std::vector<products::GlobalProductAddRequest> marketAdds;
    // Answered at once: a failure for the request of this SKU id (the old one for product
    // changes), success for the others.
    std::optional<int> refusedSkuId;
    bool marketAddTaken = true;
    ListCache<products::MergeCandidate> mergeCandidates;
    std::vector<std::pair<int, std::vector<int>>> merges;
    bool mergeTaken = true;

    // Every cache given, empty.
    void giveEmptyCaches()
    {
        // Covers the five id maps; the list of merge candidates comes from the test, for example
        // through MergePagesFixture::giveCandidates.
        products.add(std::make_shared<IdMap<products::Product>>());
        families.add(std::make_shared<IdMap<products::ProductFamily>>());
        images.add(std::make_shared<IdMap<products::ProductImage>>());
        vendorLines.add(std::make_shared<IdMap<vendors::Product>>());
        vendors.add(std::make_shared<IdMap<vendors::Vendor>>());
    }

    // The lambdas hold a pointer to this struct. The fixtures therefore keep it as a member
    // declared before the bloc, so that it is destroyed after it, and a copy of the struct would
    // not receive the calls.
    ProductsBackend backend()
    {
        ProductsBackend b;
        b.products = products;
        b.productFamilies = families;
        b.productImages = images;
        b.vendorProducts = vendorLines;
        b.vendors = vendors;
        b.upsertProducts = [this](const std::vector<products::Product>& list, bool showErrors) {
            productUpserts.push_back(list);
            productUpsertShowsErrors.push_back(showErrors);
            auto answer = productAnswer;
            // Echoes the sent products as the saved ones, but leaves a failure or an answer with
            // its own data alone.
            if (answer.success && !answer.data)
                answer.data = list;
            return rx::Future<UpsertResponse<std::vector<products::Product>>>::ready(answer);
        };
        b.upsertVendorProductsByProduct = [this](const std::vector<vendors::Product>& lines) {
            vendorLineUpserts.push_back(lines);
            return rx::Future<UpsertResponse<bool>>::ready(vendorLinesTaken ? UpsertResponse<bool>::ok(true)
                                                                            : UpsertResponse<bool>::failed(QStringLiteral("down")));
        };
        b.upsertProductFamilies = [this](const std::vector<products::ProductFamily>& list) {
            familyUpserts.push_back(list);
            return rx::Future<UpsertResponse<NoData>>::ready(familyTaken ? UpsertResponse<NoData>::ok()
                                                                         : UpsertResponse<NoData>::failed(QStringLiteral("down")));
        };
        b.archiveProductSku = [this](int id) {
            archivedSkus.push_back(id);
            return rx::Future<UpsertResponse<NoData>>::ready(skuArchiveTaken ? UpsertResponse<NoData>::ok()
                                                                             : UpsertResponse<NoData>::failed(QStringLiteral("down")));
        };
        b.archiveProducts = [this](const std::vector<int>& ids) {
            archivedProducts.push_back(ids);
            return rx::Future<UpsertResponse<NoData>>::ready(UpsertResponse<NoData>::ok());
        };
        b.assignImageForProduct = [this](int productId, int imageId) {
            imageAssignments.emplace_back(productId, imageId);
            return rx::Future<UpsertResponse<NoData>>::ready(UpsertResponse<NoData>::ok());
        };
        b.loadProducts = [this]() {
            ++productReloads;
            return rx::Future<rx::Unit>::ready(rx::Unit{});
        };
        // The one call here that isn't answered at once: the future stays pending until a test
        // resolves the matching promise.
        b.loadInventoryPlacementsProducts = [this](const std::vector<int>& ids) {
            placementLoads.push_back(ids);
            placementAnswers.emplace_back();
            return placementAnswers.back().future();
        };
        // Gives the same inventoryAnswer whatever the ids are, so a test that needs a different
        // one for a later load has to change it in between.
        b.loadInventoryProducts = [this](const std::vector<int>& ids) {
            inventoryLoads.push_back(ids);
            return rx::Future<std::optional<std::vector<products::InventoryProduct>>>::ready(inventoryAnswer);
        };
        b.changeInventoryPrice = [this](const products::ProductPriceChangeRequest& request) {
            priceChanges.push_back(request);
            // With no refusedSkuId set the comparison is false for any id and the price change
            // succeeds.
            return rx::Future<UpsertResponse<NoData>>::ready(refusedSkuId == request.sku_id()
                                                                 ? UpsertResponse<NoData>::failed(QStringLiteral("Error updating Inventory product : down"))
                                                                 : UpsertResponse<NoData>::ok());
        };
        b.changeInventoryProduct = [this](const products::GlobalProductChangeRequest& request) {
            productChanges.push_back(request);
            // Looks at the old SKU, not the new one: with refusedSkuId 20, replacing 20 by 10
            // fails and replacing 10 by 20 succeeds.
            return rx::Future<UpsertResponse<NoData>>::ready(refusedSkuId == request.old_sku_id()
                                                                 ? UpsertResponse<NoData>::failed(QStringLiteral("Error updating Inventory product : down"))
                                                                 : UpsertResponse<NoData>::ok());
        };
        b.globalProductAdd = [this](const products::GlobalProductAddRequest& request) {
            marketAdds.push_back(request);
            return rx::Future<UpsertResponse<bool>>::ready(marketAddTaken ? UpsertResponse<bool>::ok(true)
                                                                          : UpsertResponse<bool>::failed(QStringLiteral("down")));
        };
        b.mergeCandidates = mergeCandidates;
        b.mergeProducts = [this](int target, const std::vector<int>& duplicates) {
            merges.emplace_back(target, duplicates);
            return rx::Future<UpsertResponse<NoData>>::ready(mergeTaken ? UpsertResponse<NoData>::ok()
                                                                        : UpsertResponse<NoData>::failed(QStringLiteral("upsertMergeCandidates: denied")));
        };
        return b;
    }
};

// ---- The pages ---------------------------------------------------------------------------

// What the page tests do on their navigator: let the events run, find the alert shown, press
// a button by its text, type over a field's text as a user would, and take every alert and
// page away at the end.
struct ProductPageSteps {
    // Three rounds, so that events queued by the handlers of one round get another. It doesn't
    // wait for time to pass, so a timer that isn't due yet stays pending.
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }
    // Alerts are windows of their own, so they are looked for among the top-level widgets and not
    // under the navigator. One that is closed but not yet deleted is passed over by the visibility
    // check. Returns null when none is open; with two open, which one comes back isn't fixed.
    static CupertinoAlert* openAlert()
    {
        for (auto* w : QApplication::topLevelWidgets())
            if (auto* alert = qobject_cast<CupertinoAlert*>(w); alert && alert->isVisible())
                return alert;
        return nullptr;
    }
    // Needs an alert, so check openAlert's result for null first. The label's whole text has to
    // match: "Save" isn't found in a label reading "Save changes?".
    static bool alertSays(CupertinoAlert* alert, const QString& text)
    {
        for (auto* l : alert->findChildren<QLabel*>())
            if (l->text() == text)
                return true;
        return false;
    }
    // Takes the first button with exactly this text, whether or not it is visible, so pass the
    // narrowest widget that holds it. A disabled button is found too, but its click does nothing.
    // When there is no such button the test is marked as failed and goes on.
    static void press(QWidget* in, const QString& text)
    {
        for (auto* b : in->findChildren<QPushButton*>())
            if (b->text() == text) {
                b->click();
                settle();
                // Leaves the loop at once, since the click may have deleted buttons that are still
                // in the list.
                return;
            }
        ADD_FAILURE() << "no button " << text.toStdString();
    }
    // Sends key events instead of setting the text, so the signals of a user's edit are emitted
    // and validators apply. The failed assertion returns from this helper alone; the test itself
    // continues.
    static void typeInto(AppTextField* field, const QString& text)
    {
        auto* edit = qobject_cast<QLineEdit*>(field->editor());
        ASSERT_TRUE(edit);
        edit->selectAll();
        // Typing an empty string sends no key and would leave the old text, so the selection is
        // deleted by Backspace. With a text, the first key replaces the selection: "12" typed over
        // "old" gives "12".
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Backspace);
        else
            QTest::keyClicks(edit, text);
    }
    // Closes hidden alerts as well. It runs no events itself; in the tear-downs clearNavigator
    // follows and does.
    static void closeAlerts()
    {
        for (auto* w : QApplication::topLevelWidgets())
            if (auto* alert = qobject_cast<CupertinoAlert*>(w))
                alert->close();
    }
    // Every modal route popped and every page deleted.
    static void clearNavigator(Navigator& nav)
    {
        emptyNavigator(nav);
    }
};

// The products pages through the registry, over a fake products backend, signed in as an
// admin of account "ACME", with the products and settings families registered; the window
// is 1280 wide. A test calls setUp and tearDown from its own.
struct ProductPagesFixture : ProductPageSteps {
    // The dependencies have to be in place when the registry is reset, and the pages are
    // registered after the old registrations are cleared, or they would be wiped with them. The
    // caches stay without records here: a test calls giveCatalogue or fills them itself.
    void setUp()
    {
        setConsoleEnabled(false);
        BlocProviderDependencies deps;
        deps.signIn = [this]() { return signIn; };
        // Called by the registry through this fixture, so the fixture has to live until tearDown
        // resets the registry.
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
    // The pages go first, as they hold blocs of the registry. The registry is then reset without
    // this fixture's dependencies, which point into it. Console output comes back last, so the
    // clean-up stays quiet.
    void tearDown()
    {
        clearNavigator(nav);
        resetPageRegistrationsForTests();
        clearSettingsPanesForTests();
        BlocProvider::resetForTests();
        setConsoleEnabled(true);
    }

    // Cola (two SKUs, family Snacks), an archived Chips and a Gum without SKUs; the families
    // Snacks and an archived Old; the image "cola can".
    void giveCatalogue()
    {
        // Image 9 is in the cache but no product uses it, since the three below have image id 0.
        // That leaves it free for a test to assign.
        products::ProductImage image;
        image.set_id(9);
        image.set_name("cola can");
        fake.products.add(idMapOf<products::Product>({
            productMessage(1, "C-1", "Cola Classic 12oz", 5, 0,
                           {skuMessage(10, "Each", 1, {"0123456789"}), skuMessage(11, "Case", 24, {"111", "222"}, true, 1999)}),
            productMessage(2, "X-1", "Chips", 0, 0, {skuMessage(20, "Each", 1)}, false),
            productMessage(3, "G-1", "Gum", 5, 0, {}),
        }));
        // Cola and Gum point to family 5; the archived family 6 has no products. The vendors and
        // vendor lines aren't given here.
        fake.families.add(idMapOf<products::ProductFamily>({familyMessage(5, "Snacks", "SN"), familyMessage(6, "Old", "OLD", false)}));
        fake.images.add(idMapOf<products::ProductImage>({image}));
    }

    // Returns the page with its own type, so a test can open it and call its members in one
    // expression. The navigator's tear-down deletes it, so the test must not.
    template <class W>
    W* push(W* page)
    {
        return pushShown(nav, page);
    }

    // Members are destroyed in reverse order, so the navigator goes before the fake backend and
    // the platform scope goes last. Keep that order when adding one.
    TestPlatformScope scope;
    test::OfflineBackend offline;
    // Shared with the registry, so what a test changes on this object is what the sign-in of the
    // pages sees.
    std::shared_ptr<test::FakeSignIn> signIn = std::make_shared<test::FakeSignIn>();
    FakeProductsBackend fake;
    Navigator nav;
};

// A merge candidate: the main product and its duplicates.
inline products::MergeCandidate mergeCandidateMessage(int main, std::vector<int> duplicates)
{
    products::MergeCandidate c;
    c.set_product_id(main);
    for (int d : duplicates)
        c.add_duplicate_ids(d);
    return c;
}

// The merge tool on a products bloc of its own: two Colas and a third with four SKUs, an
// archived Gum and another Gum, the family Drinks.
struct MergePagesFixture : ProductPageSteps {
    // The bloc is made before the caches are filled and receives the records through them. No
    // merge candidates are given, so a test calls giveCandidates for them.
    void setUp()
    {
        setConsoleEnabled(false);
        bloc = std::make_shared<ProductsBloc>(fake.backend());
        // The titles differ by a trailing space (1 and 2, 4 and 5) or by case (1 and 3), so keep
        // those spaces when editing. The SKU counts are 2, 1, 4, 0 and 0, and product 1 alone has
        // a kind.
        fake.products.add(idMapOf<products::Product>({
            productMessage(1, "C-1", "Cola Classic", 5, 0, {skuMessage(10, "Each", 1, {"0123"}), skuMessage(11, "Case", 24)}, true, "Dry"),
            productMessage(2, "C-2", "Cola Classic ", 5, 0, {skuMessage(20, "Each", 1)}),
            productMessage(3, "C-3", "Cola classic", 0, 0,
                           {skuMessage(30, "Each", 1, {"77"}), skuMessage(31, "Pack", 6), skuMessage(32, "Case", 24), skuMessage(33, "Tray", 12)}),
            productMessage(4, "G-1", "Gum", 0, 0, {}, false),
            productMessage(5, "G-2", "Gum ", 0, 0, {}),
        }));
        fake.families.add(idMapOf<products::ProductFamily>({familyMessage(5, "Drinks", "DR")}));
        fake.images.add(idMapOf<products::ProductImage>({}));
        fake.vendorLines.add(idMapOf<vendors::Product>({}));
        fake.vendors.add(idMapOf<vendors::Vendor>({}));
    }
    // Open alerts are closed before the pages are deleted. The bloc is a member and so outlives
    // both steps.
    void tearDown()
    {
        closeAlerts();
        clearNavigator(nav);
        setConsoleEnabled(true);
    }

    // Makes a new list on each call, holding just the candidates passed; to extend an earlier
    // list, pass its candidates again.
    void giveCandidates(std::vector<products::MergeCandidate> list)
    {
        auto candidates = std::make_shared<std::vector<Shared<products::MergeCandidate>>>();
        for (auto& c : list)
            candidates->push_back(std::make_shared<products::MergeCandidate>(std::move(c)));
        fake.mergeCandidates.add(candidates);
    }
    // The width is set before the page is pushed, so its first layout is already the one for that
    // width. The navigator's tear-down deletes the page.
    MergeProductsPage* open(int width)
    {
        nav.resize(width, 800);
        auto* page = new MergeProductsPage(bloc);
        nav.push(page);
        nav.show();
        settle();
        return page;
    }
    // The group cards shown, row by row.
    static std::vector<MergeProductCard*> groupCards(QWidget* page)
    {
        // isVisibleTo leaves out cards that are hidden within the page, without depending on the
        // navigator being shown. Cards without a group are skipped too.
        std::vector<MergeProductCard*> out;
        for (auto* c : page->findChildren<MergeProductCard*>())
            if (c->isVisibleTo(page) && c->group())
                out.push_back(c);
        // findChildren follows the object tree, not the screen, so the cards are sorted by top and
        // then by left edge: (300, 0), (0, 120), (0, 0) becomes (0, 0), (300, 0), (0, 120). The
        // positions are relative to the parent, so they compare properly for cards with the same
        // parent.
        std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x(); });
        return out;
    }
    // Each duplicate card's product and whether it is ticked.
    static std::vector<std::pair<int, bool>> ticks(MergeProductDetailPage* page)
    {
        // Pairs a product id with its tick in the order of the page's cards, so a test can compare
        // the whole state at once, for example with {{2, true}, {3, false}}.
        std::vector<std::pair<int, bool>> out;
        for (auto* card : page->cards())
            out.emplace_back(card->product()->id, card->showsBadge());
        return out;
    }

    // The bloc's calls point into fake, so fake is declared before it and destroyed after it; nav
    // comes last so that it is destroyed first.
    TestPlatformScope scope;
    FakeProductsBackend fake;
    std::shared_ptr<ProductsBloc> bloc;
    Navigator nav;
};

// A point of sale "Machine <code>" of that type, at a customer location when given.
inline std::shared_ptr<UIPos> placedPos(int skuLocationId, const char* code, PosType type, const char* location = nullptr)
{
    auto pos = std::make_shared<UIPos>();
    pos->skuLocationId = skuLocationId;
    pos->code = QString::fromUtf8(code);
    pos->title = QStringLiteral("Machine ") + pos->code;
    pos->posType = type;
    if (location) {
        customers::Location l;
        l.set_title(location);
        pos->customerLocation = l;
    }
    return pos;
}

// A product across points of sale on a products bloc of its own: Cola with its Each and Case
// SKUs, placed at VM-10 (Lobby), VM-9 (Plant) and the micro market MM-1 (Office).
struct PlacementPagesFixture : ProductPageSteps {
    // The order matters: the product can be looked up once the catalogue has its records, and the
    // placements can be answered once a load has been started. When setUp returns, the placements
    // have already been answered.
    void setUp()
    {
        setConsoleEnabled(false);
        bloc = std::make_shared<ProductsBloc>(fake.backend());
        fake.products.add(idMapOf<products::Product>(
            {productMessage(1, "C-1", "Cola Classic 12oz", 5, 0, {skuMessage(10, "Each", 1), skuMessage(11, "Case", 24)})}));
        fake.families.add(idMapOf<products::ProductFamily>({}));
        fake.images.add(idMapOf<products::ProductImage>({}));
        // Keys 40 to 42 are the locations that resolvePlacements refers to. As text "VM-10" sorts
        // before "VM-9", by number after it, so the two codes tell these orders apart.
        auto poses = std::make_shared<OrderedMap<int, std::shared_ptr<UIPos>>>();
        poses->insert(40, placedPos(40, "VM-10", PosType::vending, "Lobby"));
        poses->insert(41, placedPos(41, "VM-9", PosType::vending, "Plant"));
        poses->insert(42, placedPos(42, "MM-1", PosType::micromarket, "Office"));
        bloc->inPosesBySkuLocationId(poses);
        // Kept because open passes this object to the page; without product 1 in the catalogue
        // there would be nothing to show.
        product = bloc->catalogue().getProductById(1);
        (void)bloc->placements().loadInventoryPlacementsProducts({10, 11});
        // Answers the load started just above, whose promise is now the last in placementAnswers.
        resolvePlacements();
    }
    void tearDown()
    {
        closeAlerts();
        clearNavigator(nav);
        setConsoleEnabled(true);
    }

    // The last placements load answers: Each at VM-10 (A1, $1.50) and VM-9 (B2, $1.25), Case
    // at MM-1 ($24.00).
    void resolvePlacements()
    {
        // Prices are in cents, so 150 is $1.50 and 2400 is $24.00. Par 4 and capacity 8 are the
        // same for all three placements, and the one at the micro market has an empty ident.
        auto at = [](int sku, int loc, const char* ident, int price) {
            products::Placement p;
            p.set_sku_id(sku);
            p.set_sku_location_id(loc);
            p.set_ident(ident);
            p.set_price(price);
            p.set_par(4);
            p.set_capacity(8);
            return p;
        };
        // Needs a load to have been recorded, as back() has no meaning on an empty vector. The
        // same three placements are given whatever ids were asked for. A test that starts another
        // load calls this again to answer it.
        fake.placementAnswers.back().resolve(
            std::vector<products::Placement>{at(10, 40, "A1", 150), at(10, 41, "B2", 125), at(11, 42, "", 2400)});
    }

    // Puts a plain label under the page, so there is a route to go back to and the page isn't the
    // navigator's first. The tear-down deletes both.
    ProductPlacementsPage* open(int width)
    {
        nav.resize(width, 800);
        auto* page = new ProductPlacementsPage(bloc, product);
        nav.push(new QLabel(QStringLiteral("hub")));
        nav.push(page);
        nav.show();
        settle();
        return page;
    }

    // As in the merge fixture, the navigator is destroyed before the product and the bloc, and the
    // bloc before the fake its calls write to.
    TestPlatformScope scope;
    FakeProductsBackend fake;
    std::shared_ptr<ProductsBloc> bloc;
    std::shared_ptr<UIProduct> product;
    Navigator nav;
};

} // namespace olp::test
