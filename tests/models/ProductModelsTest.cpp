/*
 * Builds product and product family view models from protobuf messages and checks their reading,
 * writing, searching, default SKU choice and text forms. The builders in the unnamed namespace
 * make the messages; a test passes them to fromGrpc or from, compares the fields and, where
 * writing matters, compares what toGrpc sends. The fixtures are joined by ids: product 41 lists
 * vendors 3, 9 and 4, the vendor cache holds 3 and 4, and the one vendor line names vendor 3 and
 * product 41, so a changed id must be changed in all of them. Tests that depend on the current
 * time take their expected values from the clock of a TestPlatformScope held for the whole test.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "models/ProtoStrings.h"
#include "models/UIProduct.h"
#include "models/UIProductFamily.h"
#include "models/UIVendor.h"
#include "support/TestPlatform.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// One row of SKU data for the test tables. The storage flag defaults to false, so {2, 12, true}
// means id 2, factor 12, active and not flagged for storage.
struct SkuShape {
    int id;
    int factor;
    bool active;
    bool storage = false;
};

// Sets the fields the storage choice depends on. The other default flags are left unset; a test
// that needs one sets it afterwards through mutable_skus.
products::ProductSku sku(const SkuShape& s)
{
    products::ProductSku m;
    m.set_id(s.id);
    m.set_conversion_factor(s.factor);
    m.set_active(s.active);
    m.set_default_for_storage(s.storage);
    return m;
}

// Keeps the order of the shapes, so mutable_skus(0) is the first shape given. The fixed id 7 is
// what the pin and text test expects.
products::Product productWithSkus(std::initializer_list<SkuShape> shapes)
{
    products::Product p;
    p.set_id(7);
    for (const auto& s : shapes)
        *p.add_skus() = sku(s);
    return p;
}

// The code follows from the id: vendor 3 gets "V3".
vendors::Vendor vendor(int id, const char* title)
{
    vendors::Vendor v;
    v.set_id(id);
    v.set_title(title);
    v.set_code(std::string("V") + std::to_string(id));
    v.set_active(true);
    return v;
}

// A catalogue product as the backend sends it, with the fields the view model reads.
products::Product fullProduct()
{
    products::Product p;
    p.set_id(41);
    p.set_code("COKE12");
    p.set_title("Coke 12oz");
    p.set_kind("Cooler");
    p.set_product_image_id(5);
    p.set_price(175);
    p.set_product_family_id(3);
    p.set_active(true);
    p.set_sequence_number(12);
    // The two Brand tags are separated by a Size tag, so a reader that groups by key has to
    // collect them across the list. "Size:12:oz" has a second colon, which must stay part of the
    // value.
    p.add_tags("Brand:Coke");
    p.add_tags("Size:12:oz");
    p.add_tags("Brand:Classic");
    p.mutable_last_picked_at()->set_seconds(1'678'000'000);
    p.mutable_last_picked_at()->set_nanos(500);
    // 1.25 = 125 / 10^2
    p.mutable_cost()->set_scale(2);
    // The unscaled number travels as raw bytes, here the single byte 0x7d, which is 125. The
    // explicit length 1 fixes how much of the literal is taken.
    p.mutable_cost()->mutable_int_val()->set_value(std::string("\x7d", 1));
    auto* can = p.add_skus();
    can->set_id(100);
    can->set_unit_of_measure("each");
    can->set_conversion_factor(1);
    can->set_active(true);
    // Vending points to the single can, ordering and storage to the case. The remaining default
    // flags are set on neither SKU, so those defaults are expected to be null.
    can->set_default_for_vending(true);
    can->add_barcodes("049000028911");
    auto* cs = p.add_skus();
    cs->set_id(101);
    cs->set_unit_of_measure("case");
    cs->set_conversion_factor(24);
    cs->set_active(true);
    cs->set_default_for_ordering(true);
    cs->set_default_for_storage(true);
    cs->add_barcodes("10049000028918");
    p.add_vendor_ids(3);
    // Vendor 9 stands between two cached vendors and is not in vendorCache, so the result shows
    // both that it is skipped and that 3 stays before 4.
    p.add_vendor_ids(9);
    p.add_vendor_ids(4);
    return p;
}

// The code is "SODA" whatever the name is. The search tests rely on this to show that a family is
// found by its name and not by its code.
products::ProductFamily family(int id, const char* name)
{
    products::ProductFamily f;
    f.set_id(id);
    f.set_name(name);
    f.set_code("SODA");
    return f;
}

// Keyed by vendor id. Vendor 9 must stay out, because the read test expects only two of the three
// vendor ids to be found.
VendorsById vendorCache()
{
    VendorsById map;
    map.insert(3, vendor(3, "Acme Beverages"));
    map.insert(4, vendor(4, "Bottlers Inc"));
    return map;
}

// A single line that joins vendor 3 to product 41. Its title holds "CLASSIC", which the search
// test finds under "Vendor".
std::vector<vendors::Product> vendorLines()
{
    vendors::Product line;
    line.set_id(900);
    line.set_title("COKE CLASSIC 12Z 24PK");
    line.set_vendor_code("AC-1");
    line.set_uuid("6f1c2f50-5d0b-4a9e-9a36-0d1c3b3f6b1e");
    line.set_vendor_id(3);
    line.mutable_product_id()->set_value(41);
    return {line};
}

} // namespace

// --- UIProduct: reading and writing --------------------------------------------------------

TEST(UIProductGrpc, ReadsEveryFieldAndWritesBackWhatTheUpsertSends)
{
    test::TestPlatformScope scope;
    products::ProductImage image;
    image.set_id(5);
    const VendorsById vendorsById = vendorCache();
    const auto lines = vendorLines();

    // The lines and the vendor cache are passed by pointer and are optional context.
    // MissingContextLeavesDefaults covers the call without them.
    const UIProduct p = UIProduct::fromGrpc(fullProduct(), family(3, "Soda"), image, &lines, &vendorsById);

    EXPECT_EQ(p.id, 41);
    EXPECT_EQ(p.code, "COKE12");
    EXPECT_EQ(p.title, "Coke 12oz");
    EXPECT_EQ(p.price, 175);
    EXPECT_EQ(p.kind, "Cooler");
    EXPECT_TRUE(p.active);
    EXPECT_DOUBLE_EQ(p.cost, 1.25);
    EXPECT_EQ(p.sequenceNumber, 12);
    // ASSERT rather than EXPECT: a failure leaves the test here, so the dereferences below never
    // run on an empty value.
    ASSERT_TRUE(p.lastPickedAt);
    EXPECT_EQ(p.lastPickedAt->toSecsSinceEpoch(), 1'678'000'000);
    EXPECT_EQ(p.lastPickedAt->timeSpec(), Qt::LocalTime);
    EXPECT_EQ(p.tags.at("Brand"), (QStringList{"Coke", "Classic"}));
    ASSERT_EQ(p.skus.size(), 2u);
    // Compares pointers, not contents: the default has to be the very object in the SKU list.
    EXPECT_EQ(p.defaultForVending, p.skus[0]);
    EXPECT_EQ(p.defaultForOrdering, p.skus[1]);
    EXPECT_EQ(p.defaultStorageSku, p.skus[1]);
    EXPECT_EQ(p.defaultForDelivery, nullptr);
    // The storage flag of the case SKU shows up in defaultStorageSku above, while
    // defaultForStorage stays null.
    EXPECT_EQ(p.defaultForStorage, nullptr);
    EXPECT_EQ(p.defaultForLoading, nullptr);
    // The message carries neither value; these are the same starting values a newly constructed
    // product has.
    EXPECT_EQ(p.current, 0);
    EXPECT_EQ(p.par, 1);

    // vendorIds [3, 9, 4] with 3 and 4 cached: 9 is skipped, the order kept.
    ASSERT_EQ(p.vendors.size(), 2u);
    EXPECT_EQ(p.vendors[0].id, 3);
    EXPECT_EQ(p.vendors[1].id, 4);

    ASSERT_EQ(p.vendorProducts.size(), 1u);
    const VendorProduct& line = p.vendorProducts[0];
    EXPECT_EQ(line.title, "COKE CLASSIC 12Z 24PK");
    ASSERT_TRUE(line.vendor);
    EXPECT_EQ(line.vendor->title(), "Acme Beverages");
    // The line is given the product it belongs to, with the id and title read from the same
    // message.
    ASSERT_TRUE(line.product);
    EXPECT_EQ(line.product->id, 41);
    EXPECT_EQ(line.product->title, "Coke 12oz");

    const products::Product m = p.toGrpc();
    EXPECT_EQ(m.id(), 41);
    EXPECT_EQ(m.code(), "COKE12");
    EXPECT_EQ(m.title(), "Coke 12oz");
    EXPECT_TRUE(m.active());
    EXPECT_EQ(m.product_image_id(), 5);
    EXPECT_EQ(m.price(), 175);
    EXPECT_EQ(m.kind(), "Cooler");
    // Tags go out grouped by key, so the order differs from the message read: Brand, Size, Brand
    // becomes Brand, Brand, Size.
    EXPECT_EQ(toStringList(m.tags()), (QStringList{"Brand:Coke", "Brand:Classic", "Size:12:oz"}));
    ASSERT_EQ(m.skus_size(), 2);
    // Comparing the serialized bytes covers the whole SKU at once, including its flags, barcodes
    // and unit.
    EXPECT_EQ(m.skus(1).SerializeAsString(), fullProduct().skus(1).SerializeAsString());
    // The written ids match the vendors that were found, so the uncached 9 is not sent back: [3,
    // 9, 4] becomes [3, 4].
    EXPECT_EQ(std::vector<int>(m.vendor_ids().begin(), m.vendor_ids().end()), (std::vector<int>{3, 4}));
    EXPECT_EQ(m.sequence_number(), 12);
    EXPECT_EQ(m.product_family_id(), 3);
    // The cost and the pick time were read above, but toGrpc does not send them.
    EXPECT_FALSE(m.has_cost());
    EXPECT_FALSE(m.has_last_picked_at());
    EXPECT_FALSE(m.has_vendor_id());
}

// Only the message is passed: no family, image, vendor lines or vendor cache. Reading must still
// succeed and leave those parts empty.
TEST(UIProductGrpc, MissingContextLeavesDefaults)
{
    test::TestPlatformScope scope;
    products::Product bare;
    bare.set_id(2);
    bare.add_vendor_ids(3);
    const UIProduct p = UIProduct::fromGrpc(bare);

    EXPECT_FALSE(p.family);
    EXPECT_FALSE(p.image);
    // The message does list vendor 3, but without a cache there is nothing to look it up in. The
    // write below then sends no vendor ids at all.
    EXPECT_TRUE(p.vendors.empty());
    EXPECT_TRUE(p.vendorProducts.empty());
    EXPECT_EQ(p.defaultStorageSku, nullptr);
    // A product read from a message gets 0 when the number is missing, while one made by the
    // constructor has no number (see ConstructorDefaults).
    EXPECT_EQ(p.sequenceNumber, 0);
    // Never picked: the epoch.
    EXPECT_EQ(p.lastPickedAt->toSecsSinceEpoch(), 0);

    const products::Product m = p.toGrpc();
    // The two missing parts are written differently: the image id reads as 0, while the family id
    // is left out of the message.
    EXPECT_EQ(m.product_image_id(), 0);
    EXPECT_FALSE(m.has_product_family_id());
    EXPECT_EQ(m.vendor_ids_size(), 0);
}

TEST(UIProductGrpc, BlankCodeIsReplacedByTheCurrentSeconds)
{
    test::TestPlatformScope scope;
    // Taken from the scope's clock before the products are built, so the test relies on the clock
    // giving toGrpc the same second.
    const QString now = QString::number(scope.clock->now().toSecsSinceEpoch());
    struct Case {
        QString code;
        QString sent;
    };
    // Only an empty or all-whitespace code is replaced. " A1 " is sent with its spaces, because
    // blankness is tested but the code itself is not trimmed, and "0000" counts as a real code.
    const Case cases[] = {{"", now}, {"   ", now}, {"\t", now}, {" A1 ", " A1 "}, {"0000", "0000"}};
    for (const auto& c : cases) {
        UIProduct p(c.code, "Chips");
        const auto m = p.toGrpc();
        EXPECT_EQ(qs(m.code()), c.sent) << c.code.toStdString();
        // A product made by the constructor has no family and no sequence number, and both fields
        // stay absent rather than being sent as 0.
        EXPECT_FALSE(m.has_product_family_id());
        EXPECT_FALSE(m.has_sequence_number());
    }
    // Ten digits means seconds; the same moment in milliseconds would have thirteen.
    EXPECT_EQ(now.size(), 10);
}

TEST(UIProductGrpc, ConstructorDefaults)
{
    const UIProduct p("0000", "Unknown");
    EXPECT_EQ(p.code, "0000");
    EXPECT_EQ(p.title, "Unknown");
    EXPECT_EQ(p.id, 0);
    EXPECT_EQ(p.par, 1);
    EXPECT_FALSE(p.active);
    // Without a message there is no pick time at all. Reading a message that lacks one gives the
    // epoch instead.
    EXPECT_FALSE(p.lastPickedAt);
    EXPECT_FALSE(p.sequenceNumber);
    EXPECT_TRUE(p.tags.empty());
}

// --- UIProduct: default SKUs ---------------------------------------------------------------

TEST(UIProductSkus, StorageSkuChoice)
{
    // The rule under test: the first SKU flagged for storage is taken if it is active. Otherwise
    // the active SKU with the largest factor wins, or the largest of all when none is active.
    // Among equal factors the last one in the list is taken.
    struct Case {
        const char* name;
        std::vector<SkuShape> skus;
        int expectedId; // 0: none
    };
    // In "only the first flagged counts", SKU 1 is the first flagged but inactive, so the flag on
    // SKU 2 is ignored and the largest active factor decides: 12 beats 1, giving SKU 3.
    const Case cases[] = {
        {"flagged but inactive: largest active, last of equals", {{1, 24, false, true}, {2, 12, true}, {3, 12, true}}, 3},
        {"nothing active, no flag: largest of all, last of equals", {{1, 1, false}, {2, 6, false}, {3, 6, false}}, 3},
        {"flagged and active wins over a larger factor", {{1, 48, true}, {2, 6, true, true}}, 2},
        {"only the first flagged counts", {{1, 6, false, true}, {2, 1, true, true}, {3, 12, true}}, 3},
        {"flagged inactive and nothing active: largest of all", {{1, 24, false, true}, {2, 48, false}}, 2},
        {"one active among inactive", {{1, 48, false}, {2, 1, true}}, 2},
        {"no skus", {}, 0},
    };
    for (const auto& c : cases) {
        products::Product m;
        for (const auto& s : c.skus)
            *m.add_skus() = sku(s);
        const UIProduct p = UIProduct::fromGrpc(m);
        if (c.expectedId == 0) {
            EXPECT_EQ(p.defaultStorageSku, nullptr) << c.name;
        } else {
            // A null pointer here ends the whole test, including the cases still to come, since
            // the next line dereferences it.
            ASSERT_NE(p.defaultStorageSku, nullptr) << c.name;
            EXPECT_EQ(p.defaultStorageSku->id(), c.expectedId) << c.name;
        }
    }
}

TEST(UIProductSkus, FirstFlaggedSkuIsTheDefaultAndSharesTheListEntry)
{
    products::Product m = productWithSkus({{1, 1, true}, {2, 6, true}, {3, 12, true}});
    // Indexes count from 0 while the ids count from 1, so mutable_skus(1) is the SKU with id 2.
    m.mutable_skus(1)->set_default_for_vending(true);
    m.mutable_skus(2)->set_default_for_vending(true);
    m.mutable_skus(2)->set_default_for_food(true);
    m.mutable_skus(0)->set_default_for_micromarket(true);
    m.mutable_skus(1)->set_default_for_delivery(true);
    UIProduct p = UIProduct::fromGrpc(m);

    // SKUs 2 and 3 are both flagged for vending. List order decides, not the factor, so 2 with
    // factor 6 wins over 3 with factor 12.
    EXPECT_EQ(p.defaultForVending->id(), 2);
    EXPECT_EQ(p.defaultForFood->id(), 3);
    EXPECT_EQ(p.defaultForMicromarket->id(), 1);
    EXPECT_EQ(p.defaultForDelivery->id(), 2);
    // No SKU is flagged for ordering, and unlike the storage choice there is no fallback to the
    // largest factor.
    EXPECT_EQ(p.defaultForOrdering, nullptr);

    // An edit of the SKU in the list shows in the default.
    p.skus[1]->set_unit_of_measure("box");
    EXPECT_EQ(p.defaultForVending->unit_of_measure(), "box");
}

// An editor needs a copy whose SKUs can change without touching the original. Since the defaults
// are pointers into the list, copying must also point them at the cloned SKUs.
TEST(UIProductSkus, EditingCopyClonesSkusAndKeepsDefaultsConsistent)
{
    products::Product m = productWithSkus({{1, 1, true}, {2, 6, true, true}});
    m.mutable_skus(0)->set_default_for_vending(true);
    const UIProduct original = UIProduct::fromGrpc(m);

    UIProduct editing = original.copyWithClonedSkus();
    ASSERT_EQ(editing.skus.size(), 2u);
    EXPECT_NE(editing.skus[0], original.skus[0]);
    // If the default still pointed to the original's SKU, edits in the copied list would not show
    // in it.
    EXPECT_EQ(editing.defaultForVending, editing.skus[0]);
    EXPECT_EQ(editing.defaultStorageSku, editing.skus[1]);

    // The factor goes from 6 to 12 in the copy only; the original keeps 6 and the copy's storage
    // default follows.
    editing.skus[1]->set_conversion_factor(12);
    EXPECT_EQ(original.skus[1]->conversion_factor(), 6);
    EXPECT_EQ(editing.defaultStorageSku->conversion_factor(), 12);
}

// --- UIProduct: search -----------------------------------------------------------------------

TEST(UIProductSearch, ReturnCategories)
{
    products::Product m = fullProduct();
    m.set_title("“Lays” Classic Chips");
    m.set_code("LAYS-1");
    // "0284" now occurs in one barcode of each SKU, 028400090858 and 99028400, so "Barcode" comes
    // back twice: matches are reported per barcode and not merged.
    m.mutable_skus(0)->add_barcodes("028400090858");
    m.mutable_skus(1)->add_barcodes("99028400");
    const auto lines = vendorLines();
    const VendorsById vendorsById = vendorCache();
    const UIProduct p = UIProduct::fromGrpc(m, family(3, "Salty Snacks"), std::nullopt, &lines, &vendorsById);

    struct Case {
        QString text;
        QStringList expected;
    };
    const Case cases[] = {
        {"", {}},
        {"lays", {"Product Code", "Name"}},
        {"lays classic", {"Name"}}, // the quote marks are ignored in the name
        {"CLASSIC", {"Name", "Vendor"}},
        {"salty", {"Family"}},
        {"0284", {"Barcode", "Barcode"}}, // two of the three barcodes of two SKUs
        {"049000028911", {"Barcode"}},
        {"nothing", {}},
    };
    // Matching ignores case, and empty text matches nothing. The full can barcode 049000028911
    // gives one hit because the case barcode differs from it in the last digit.
    for (const auto& c : cases)
        EXPECT_EQ(p.returnCategories(c.text, false), c.expected) << c.text.toStdString();
}

TEST(UIProductSearch, FamilyWithoutNameAndNoVendorLinesNeverMatch)
{
    products::Product m;
    m.set_code("X");
    const UIProduct p = UIProduct::fromGrpc(m, family(1, ""));
    EXPECT_TRUE(p.returnCategories("SODA", false).isEmpty()); // the family's code is not searched
    EXPECT_TRUE(p.returnCategories("y", false).isEmpty());
}

TEST(UIProductSearch, PartsAreHiddenUnlessThePartsChipIsChosen)
{
    products::Product part;
    part.add_tags("Parts:Motor");
    products::Product snack;
    snack.add_tags("Brand:Lays");
    const UIProduct partProduct = UIProduct::fromGrpc(part);
    const UIProduct snackProduct = UIProduct::fromGrpc(snack);

    struct Case {
        QString chip;
        bool skipPart;
        bool skipSnack;
    };
    // With no chip chosen, parts are hidden and other products shown. The "Parts" chip reverses
    // this, and with a different chip neither is skipped here, so a part can appear under
    // "Archived".
    const Case cases[] = {{"", true, false}, {"Parts", false, true}, {"Archived", false, false}, {"Vendor", false, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(partProduct.skipByCategory(c.chip), c.skipPart) << c.chip.toStdString();
        EXPECT_EQ(snackProduct.skipByCategory(c.chip), c.skipSnack) << c.chip.toStdString();
    }
}

TEST(UIProductSearch, DefaultCategories)
{
    const auto chips = UIProduct::productDefaultCategories();
    ASSERT_EQ(chips.size(), 7u);
    // The order is part of the contract: the checks below pick chips by index, and the first two
    // sort while the others filter.
    const QStringList names = {"Top Selling First", "Lowest Selling First", "No Prekit Zone", "Product Family", "Archived", "Without Vendor", "Parts"};
    for (std::size_t i = 0; i < chips.size(); ++i) {
        EXPECT_EQ(chips[i].name, names[int(i)]);
        EXPECT_EQ(chips[i].type, i < 2 ? DefaultCategoryType::SORT : DefaultCategoryType::FILTER) << i;
        EXPECT_EQ(chips[i].showHidden, i >= 2) << i;
    }

    // The two products are opposites: rich has a family, a vendor line and a Parts tag and is
    // inactive; plain is active and has none of these.
    UIProduct plain("A", "Plain");
    plain.active = true;
    UIProduct rich = UIProduct::fromGrpc(fullProduct(), family(3, "Soda"));
    rich.vendorProducts.push_back(VendorProduct());
    rich.tags["Parts"].append("Motor");
    rich.active = false;

    struct Case {
        int chip;
        bool keepsPlain;
        bool keepsRich;
    };
    // Each row is a chip index and the expected answers for plain and rich. Chip 4, "Archived",
    // keeps the inactive product, and chip 5, "Without Vendor", keeps the one with no vendor line.
    const Case cases[] = {{2, true, false}, {3, false, true}, {4, false, true}, {5, true, false}, {6, false, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(chips[c.chip].keeps(plain), c.keepsPlain) << chips[c.chip].name.toStdString();
        EXPECT_EQ(chips[c.chip].keeps(rich), c.keepsRich) << chips[c.chip].name.toStdString();
    }
    // Both sort chips rate these two products as equal.
    EXPECT_EQ(chips[0].compare(plain, rich), 0);
    EXPECT_EQ(chips[1].compare(rich, plain), 0);
}

// --- UIProduct: days since picked, pin, text ---------------------------------------------------

TEST(UIProductDays, LastPickedDaysTruncatesTowardZero)
{
    test::TestPlatformScope scope;
    const QDateTime now = scope.clock->now();
    struct Case {
        qint64 secondsAgo;
        int days;
    };
    // 47 hours are 1.96 days and count as 1; 86,399 seconds are one second short of a day and
    // count as 0. Future times give negative days, also cut toward zero: 25 hours ahead is -1, one
    // hour ahead is 0.
    const Case cases[] = {{47 * 3600, 1}, {48 * 3600, 2}, {86'399, 0}, {0, 0}, {-25 * 3600, -1}, {-3600, 0}};
    for (const auto& c : cases) {
        UIProduct p;
        p.lastPickedAt = now.addSecs(-c.secondsAgo);
        EXPECT_EQ(p.lastPickedDays(), c.days) << c.secondsAgo;
    }
    // A product with no pick time has no day count, which is different from 0, picked today.
    EXPECT_FALSE(UIProduct().lastPickedDays());
}

TEST(UIProductText, PinAndTextForm)
{
    test::TestPlatformScope scope;
    UIProduct p = UIProduct::fromGrpc(productWithSkus({}));
    p.code = "C1";
    p.title = "Chips";
    EXPECT_EQ(p.pinId(), 7);
    EXPECT_EQ(p.groupTitle(), "products");
    EXPECT_EQ(p.pinTitle(), "Chips (C1)");

    const QString text = p.toString();
    // Only the beginning and the end are compared. The pick time between them is a local time,
    // whose text would depend on the time zone of the machine.
    EXPECT_TRUE(text.startsWith("UIProduct(id: 7 code: C1 title: Chips family: null image: null price: 0 skus: [] kind:  current: 0 par: 1 tags: {} active: false auditLog: null vendorProducts: [] isMain: false isDuplicate: false cost: 0.0 sequenceNumber: 0 lastPickedAt: "))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith(" vendors: [] defaultStorageSku: null defaultForVending: null defaultForDelivery: null defaultForMicromarket: null defaultForOrdering: null defaultForLoading: null defaultForFood: null defaultForStorage: null)"))
        << text.toStdString();
}

// --- UIProductFamily -----------------------------------------------------------------------------

TEST(UIProductFamilyGrpc, RoundTrip)
{
    products::ProductFamily m = family(8, "Candy");
    m.set_notes("Front row");
    m.mutable_created_at()->set_seconds(1'700'000'000);
    // One nanosecond short of the next second: the fraction must be dropped and not rounded up, so
    // the seconds stay 1'700'000'000 and the nanos are written as 0.
    m.mutable_created_at()->set_nanos(999'999'999);
    m.mutable_updated_at()->set_seconds(1'700'000'600);
    m.add_tags("Shelf:Top");
    m.add_tags("Shelf:a:b");
    // The archive time and the active flag are set here so that the checks on the written message
    // can show that toGrpc leaves both out.
    m.mutable_archived_at()->set_seconds(5);
    m.set_active(true);

    const UIProductFamily f = UIProductFamily::from(m);
    EXPECT_EQ(f.id, 8);
    EXPECT_EQ(f.name, "Candy");
    EXPECT_EQ(f.code, "SODA");
    EXPECT_EQ(f.notes, "Front row");
    EXPECT_TRUE(f.active);
    // A missing round amount reads as empty, yet it is written as a present value of 0.
    EXPECT_FALSE(f.roundAmount);
    EXPECT_EQ(f.createdAt, QDateTime::fromSecsSinceEpoch(1'700'000'000));
    EXPECT_EQ(f.createdAt.timeSpec(), Qt::LocalTime);

    const products::ProductFamily back = f.toGrpc();
    EXPECT_EQ(back.id(), 8);
    EXPECT_EQ(back.name(), "Candy");
    EXPECT_EQ(back.notes(), "Front row");
    ASSERT_TRUE(back.has_round_amount());
    EXPECT_EQ(back.round_amount().value(), 0);
    EXPECT_EQ(back.created_at().seconds(), 1'700'000'000);
    EXPECT_EQ(back.created_at().nanos(), 0);
    EXPECT_EQ(back.updated_at().seconds(), 1'700'000'600);
    EXPECT_EQ(toStringList(back.tags()), (QStringList{"Shelf:Top", "Shelf:a:b"}));
    EXPECT_FALSE(back.has_active());
    EXPECT_FALSE(back.has_archived_at());

    // A present 0 has to be read as 0 and not as empty, so the wrapper's presence is what counts.
    m.mutable_round_amount()->set_value(0);
    EXPECT_EQ(UIProductFamily::from(m).roundAmount, 0);
    m.mutable_round_amount()->set_value(6);
    EXPECT_EQ(UIProductFamily::from(m).toGrpc().round_amount().value(), 6);
}

// Unlike a new UIProduct, a new family starts active. Both of its times come from the platform
// clock.
TEST(UIProductFamilyGrpc, NewFamilyDefaults)
{
    test::TestPlatformScope scope;
    const UIProductFamily f;
    EXPECT_EQ(f.id, 0);
    EXPECT_TRUE(f.active);
    EXPECT_EQ(f.createdAt, scope.clock->now());
    EXPECT_EQ(f.updatedAt, scope.clock->now());
    EXPECT_EQ(f.toGrpc().created_at().seconds(), scope.clock->now().toSecsSinceEpoch());
}

TEST(UIProductFamilySearch, ReturnCategories)
{
    UIProductFamily f;
    f.name = "candy bars";
    // The quote marks are part of the code. They make the last two cases differ: cb-"1 is
    // contained in it, cb-1 is not.
    f.code = "cb-\"1\"";
    struct Case {
        QString text;
        QStringList expected;
    };
    const Case cases[] = {
        {"", {}},
        {"CANDY", {"Name"}},
        {"B", {"Name", "Code"}},
        {"cb-\"1", {"Code"}},
        {"cb-1", {}}, // plain containment: the quote mark is not ignored
    };
    for (const auto& c : cases)
        EXPECT_EQ(f.returnCategories(c.text, false), c.expected) << c.text.toStdString();
    EXPECT_TRUE(f.defaultCategories().empty());
}

} // namespace OLP_TEST_FILE
