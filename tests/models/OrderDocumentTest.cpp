/*
 * Checks how purchase orders, receipts, their lines and reason codes are read from protobuf
 * messages and written back, and how documents are numbered, totalled, searched and printed.
 * Messages carry bare ids, so fromGrpc also takes the vendor, owner, lines or linked order as
 * objects, and toGrpc takes the ids back from those objects. The small builders at the top supply
 * matching data, such as vendor 12 and owner 77. Many checks are about field presence, since an
 * unset field and a field set to zero or empty are different results here.
 */
#include <gtest/gtest.h>

#include "models/OrderDocument.h"
#include "models/UIProduct.h"
#include "models/UIReasonCode.h"
#include "support/TestPlatform.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// Each call makes a new vendor, so a test may change the title without touching another test's
// data.
std::shared_ptr<UIVendor> acme()
{
    auto v = std::make_shared<UIVendor>();
    v->id = 12;
    v->title = QStringLiteral("Acme Beverages");
    return v;
}

products::ProductSku sku(int id, const char* unit)
{
    products::ProductSku s;
    s.set_id(id);
    s.set_unit_of_measure(unit);
    s.set_conversion_factor(12);
    return s;
}

users::User owner()
{
    users::User u;
    u.set_id(77);
    u.set_name("Dana");
    return u;
}

// Vendor 12 and owner 77 are the ids of acme() and owner(), which a test passes alongside this
// message. It holds no items, and it is returned by value, so tests can clear fields on their own
// copy.
vendors::PurchaseOrder storedOrder()
{
    vendors::PurchaseOrder m;
    m.set_id(9);
    m.set_uuid("3f2b8c1e-0000-4000-8000-00000000aa01");
    m.set_status("InProgress");
    m.set_vendor_id(12);
    m.set_notes("Dock 2");
    m.set_owner_id(77);
    m.mutable_created_at()->set_seconds(1700000000);
    // One nanosecond short of the next second: rounding would move the time to 1700000001, so this
    // shows that the fraction is dropped.
    m.mutable_created_at()->set_nanos(999999999);
    m.mutable_updated_at()->set_seconds(1700003600);
    m.set_sku_location_id(501);
    m.set_order_date("2024-12-31");
    m.set_total_price(45678);
    m.set_active(true);
    m.set_vendor_po_number("V-881");
    return m;
}

} // namespace

TEST(OrderDocumentEnums, TextFormsAndTypes)
{
    test::TestPlatformScope platform;
    EXPECT_EQ(toString(OrderDocumentType::PurchaseOrder), "OrderDocumentType.PurchaseOrder");
    EXPECT_EQ(toString(OrderDocumentType::Receipt), "OrderDocumentType.Receipt");
    EXPECT_EQ(toString(OrderDocumentItemType::PurchaseOrderItem), "OrderDocumentItemType.PurchaseOrderItem");
    EXPECT_EQ(toString(OrderDocumentItemType::DazevaReceiptItem), "OrderDocumentItemType.DazevaReceiptItem");

    EXPECT_EQ(UIPurchaseOrder().getType(), OrderDocumentType::PurchaseOrder);
    EXPECT_EQ(UIReceipt().getType(), OrderDocumentType::Receipt);
    // These numbers are also the type indexes that copyOrderDocumentItemAs takes, so reordering
    // the enum would change which type a copy gets.
    EXPECT_EQ(static_cast<int>(UIPurchaseOrderItem().getType()), 0);
    EXPECT_EQ(static_cast<int>(UIReceiptItem().getType()), 1);
    EXPECT_EQ(static_cast<int>(UIDazevaReceiptItem().getType()), 2);
}

TEST(UIPurchaseOrderGrpc, ReadsStoredOrderAndWritesItBack)
{
    test::TestPlatformScope platform;
    auto line = std::make_shared<UIPurchaseOrderItem>();
    line->id = 3;
    line->sku = sku(40, "case");
    line->qty = 5;
    line->cost = 1999;

    // The line comes in as an argument because the message has no items; the single item written
    // back further down is this one.
    const UIPurchaseOrder o = UIPurchaseOrder::fromGrpc(storedOrder(), acme(), {line}, owner());
    EXPECT_EQ(o.id, 9);
    EXPECT_EQ(o.uuid, "3f2b8c1e-0000-4000-8000-00000000aa01");
    EXPECT_EQ(o.status, QString("InProgress"));
    EXPECT_TRUE(o.active);
    EXPECT_FALSE(o.isDraft);
    EXPECT_EQ(o.totalValue, 45678);
    EXPECT_EQ(o.skuLocationId, 501);
    EXPECT_EQ(o.orderDate, QString("2024-12-31"));
    // Month and day of the order date 2024-12-31 give 1231, then a dash and the order id 9. The
    // other number below puts the vendor's title in front of the same id.
    EXPECT_EQ(o.poNumber, "1231-9");
    EXPECT_EQ(o.zizidNumber, "Acme Beverages-9");
    EXPECT_EQ(o.vendorPoNumber, "V-881");
    ASSERT_TRUE(o.createdAt.has_value());
    // The time is held in local time, but comparing seconds since the epoch keeps the check
    // independent of the machine's time zone.
    EXPECT_EQ(o.createdAt->timeSpec(), Qt::LocalTime);
    EXPECT_EQ(o.createdAt->toSecsSinceEpoch(), 1700000000);
    EXPECT_EQ(o.createdAt->time().msec(), 0);
    EXPECT_EQ(o.ownerUser->name(), "Dana");

    const vendors::PurchaseOrder m = o.toGrpc();
    EXPECT_EQ(m.id(), 9);
    EXPECT_EQ(m.uuid(), "3f2b8c1e-0000-4000-8000-00000000aa01");
    EXPECT_EQ(m.status(), "InProgress");
    // Vendor and owner ids are taken from the attached objects, not remembered from the message
    // that was read.
    EXPECT_EQ(m.vendor_id(), 12);
    EXPECT_EQ(m.owner_id(), 77);
    EXPECT_EQ(m.notes(), "Dock 2");
    EXPECT_EQ(m.sku_location_id(), 501);
    EXPECT_EQ(m.order_date(), "2024-12-31");
    EXPECT_EQ(m.vendor_po_number(), "V-881");
    // Kept by the backend, never sent.
    EXPECT_FALSE(m.has_active());
    EXPECT_FALSE(m.has_total_price());
    EXPECT_FALSE(m.has_created_at());
    EXPECT_FALSE(m.has_updated_at());
    ASSERT_EQ(m.items_size(), 1);
    EXPECT_EQ(m.items(0).id(), 3);
    EXPECT_EQ(m.items(0).sku_id(), 40);
    EXPECT_EQ(m.items(0).qty(), 5);
    // The line's cost travels in the price field of a purchase order item, in the same integer
    // unit; a receipt item uses a field called cost instead.
    EXPECT_EQ(m.items(0).price(), 1999);
}

TEST(UIPurchaseOrderGrpc, NewOrderSendsNoWarehouseVendorOwnerOrStatus)
{
    test::TestPlatformScope platform;
    const UIPurchaseOrder o;
    EXPECT_EQ(o.id, 0);
    // This exact value needs the order to be the first object to draw a UUID after the platform
    // scope starts. Creating another such object before it would shift the number.
    EXPECT_EQ(o.uuid, "00000000-0000-4000-8000-000000000001");
    EXPECT_TRUE(o.isDraft);
    EXPECT_FALSE(o.active);
    EXPECT_FALSE(o.saveFailed);
    EXPECT_EQ(o.zizidNumber, "");
    EXPECT_EQ(o.poNumber, "");

    const vendors::PurchaseOrder m = o.toGrpc();
    EXPECT_FALSE(m.has_sku_location_id());
    EXPECT_FALSE(m.has_vendor_id());
    EXPECT_FALSE(m.has_owner_id());
    EXPECT_FALSE(m.has_status());
    EXPECT_FALSE(m.has_order_date());
    // The id is set even when it is 0, so its presence in a message does not tell a stored order
    // from a new one.
    EXPECT_TRUE(m.has_id());
    EXPECT_EQ(m.uuid(), "00000000-0000-4000-8000-000000000001");
}

TEST(UIPurchaseOrderGrpc, OrderWithoutVendorHasNoZizidNumber)
{
    test::TestPlatformScope platform;
    vendors::PurchaseOrder message = storedOrder();
    message.clear_sku_location_id();
    message.clear_status();
    // The message still names vendor 12 and owner 77, but no objects are passed for them. The
    // missing objects decide: the number stays empty and neither id is written back, so a caller
    // that wants to keep the ids has to pass the objects.
    const UIPurchaseOrder o = UIPurchaseOrder::fromGrpc(message, nullptr, {}, std::nullopt);
    EXPECT_EQ(o.zizidNumber, "");
    EXPECT_FALSE(o.skuLocationId.has_value());
    EXPECT_FALSE(o.status.has_value());

    const vendors::PurchaseOrder m = o.toGrpc();
    EXPECT_FALSE(m.has_vendor_id());
    EXPECT_FALSE(m.has_owner_id());
    EXPECT_FALSE(m.has_sku_location_id());
    EXPECT_FALSE(m.has_status());
}

TEST(UIPurchaseOrderNumber, MonthDayAndIdOfTheOrderDate)
{
    struct Case {
        std::optional<QString> date;
        int id;
        QString number;
    };
    // The year is left out and leading zeros stay: 2024-03-07 with id 1234 gives 0307-1234. A time
    // after the date is ignored. An empty, unreadable, impossible (30 February) or absent date
    // gives an empty number, not one made of the id alone.
    const std::vector<Case> cases = {
        {QStringLiteral("2024-03-07"), 1234, QStringLiteral("0307-1234")},
        {QStringLiteral("2024-12-31"), 9, QStringLiteral("1231-9")},
        {QStringLiteral("2024-01-05T10:30:00"), 7, QStringLiteral("0105-7")},
        {QStringLiteral(""), 9, QString()},
        {QStringLiteral("soon"), 9, QString()},
        {QStringLiteral("2024-02-30"), 9, QString()},
        {std::nullopt, 9, QString()},
    };
    // The fallback text only labels a failing case; the function itself receives the absent date.
    for (const Case& c : cases)
        EXPECT_EQ(purchaseOrderNumber(c.date, c.id), c.number) << c.date.value_or("(absent)").toStdString();
}

TEST(UIPurchaseOrderItemGrpc, CostIsThePriceAndMissingFieldsStayUnset)
{
    test::TestPlatformScope platform;
    vendors::PurchaseOrderItem message;
    message.set_id(5);
    message.set_uuid("0c9d0000-0000-4000-8000-000000000005");
    message.set_sku_id(40);
    message.set_qty(3);
    message.set_notes("top shelf");
    message.set_price(1999);
    auto product = std::make_shared<UIProduct>();
    const UIPurchaseOrderItem line = UIPurchaseOrderItem::fromGrpc(message, product, sku(40, "case"));
    EXPECT_EQ(line.cost, 1999);
    EXPECT_EQ(line.qty, 3);
    // Compares pointers: the line shares the product object it was given.
    EXPECT_EQ(line.product, product);

    const vendors::PurchaseOrderItem back = line.toGrpc();
    EXPECT_EQ(back.price(), 1999);
    EXPECT_EQ(back.sku_id(), 40);
    EXPECT_EQ(back.uuid(), "0c9d0000-0000-4000-8000-000000000005");
    EXPECT_EQ(back.notes(), "top shelf");

    UIPurchaseOrderItem edited = line;
    // The sku id is written from the sku object, so clearing that object is what removes sku_id
    // from the message. Quantity and cost behave alike: an empty optional leaves its field unset
    // instead of sending 0.
    edited.sku.reset();
    edited.qty.reset();
    edited.cost.reset();
    const vendors::PurchaseOrderItem sparse = edited.toGrpc();
    EXPECT_FALSE(sparse.has_sku_id());
    EXPECT_FALSE(sparse.has_qty());
    EXPECT_FALSE(sparse.has_price());
    EXPECT_TRUE(sparse.has_id());
}

TEST(UIReceiptGrpc, ReadsVendorOrderAndWarehouse)
{
    test::TestPlatformScope platform;
    vendors::Receipt message;
    message.set_id(300);
    message.set_uuid("aa000000-0000-4000-8000-000000000300");
    message.set_purchase_order_id(9);
    message.set_notes("two cases damaged");
    message.set_vendor_id(12);
    message.set_sku_location_id(501);
    message.mutable_created_at()->set_seconds(1700000000);
    message.set_active(true);
    message.set_status("Completed");
    message.set_total_cost(9900);
    message.set_effective_date("2024-03-08");
    message.set_vendor_po_number("INV-4");

    // This order is dated 31 December while the receipt is dated 8 March, so the two documents
    // would give different numbers if the receipt used its own date.
    auto order = std::make_shared<UIPurchaseOrder>(UIPurchaseOrder::fromGrpc(storedOrder(), acme(), {}, std::nullopt));
    locations::Location warehouse;
    warehouse.set_sku_location_id(501);

    const UIReceipt r = UIReceipt::fromGrpc(message, order, {}, acme(), warehouse);
    // Vendor id 12 and receipt id 300 make 12-300. The poNumber below it is copied from the linked
    // order, hence 1231-9 and not a number starting with 0308.
    EXPECT_EQ(r.vendorPo, "12-300");
    EXPECT_EQ(r.poNumber, "1231-9");
    EXPECT_EQ(r.skuLocationId, 501);
    EXPECT_EQ(r.orderDate, QString("2024-03-08"));
    EXPECT_EQ(r.status, QString("Completed"));
    EXPECT_EQ(r.totalValue, 9900);
    EXPECT_EQ(r.vendorPoNumber, "INV-4");
    // Stays empty although a vendor is present, unlike on a purchase order.
    EXPECT_EQ(r.zizidNumber, "");
    EXPECT_FALSE(r.isDraft);
    EXPECT_TRUE(r.isActive());
    EXPECT_FALSE(r.purchaseOrderTotalPrice.has_value());
    EXPECT_EQ(r.createdAt->toSecsSinceEpoch(), 1700000000);

    // The total sits in a wrapper message, so a stored 0 can be told from no total: absent gave an
    // empty optional above, and 0 has to come back as 0.
    message.mutable_purchase_order_total_price()->set_value(0);
    EXPECT_EQ(UIReceipt::fromGrpc(message, order, {}, acme(), warehouse).purchaseOrderTotalPrice, 0);

    // The message still holds vendor 12, order 9 and location 501. With no objects passed, both
    // numbers are empty and the location is unset, which shows that the location comes from the
    // warehouse argument and not from the message.
    const UIReceipt bare = UIReceipt::fromGrpc(message, nullptr, {}, nullptr, std::nullopt);
    EXPECT_EQ(bare.vendorPo, "");
    EXPECT_EQ(bare.poNumber, "");
    EXPECT_FALSE(bare.skuLocationId.has_value());
}

TEST(UIReceiptGrpc, WritesZeroIdsForMissingReferencesAndKeepsEveryLine)
{
    test::TestPlatformScope platform;
    UIReceipt r;
    r.notes = "walk-in";

    auto stocked = std::make_shared<UIReceiptItem>();
    stocked->sku = sku(40, "case");
    stocked->qty = 2;
    stocked->cost = 1250;
    auto untyped = std::make_shared<UIReceiptItem>();
    // This line ends up with neither sku nor cost. It must still be written, with both fields
    // unset, or the item count and the indexes below would shift.
    untyped->cost.reset();

    auto catalogueLine = std::make_shared<VendorProduct>();
    catalogueLine->id = 88;
    catalogueLine->title = "Discount";
    auto discount = std::make_shared<UIDazevaReceiptItem>();
    discount->vendorProduct = catalogueLine;
    discount->qty = 1;
    // A negative cost is a valid amount for a line and has to pass through with its sign.
    discount->cost = -500;
    discount->isSpecialLine = true;
    r.items = {stocked, untyped, discount};

    const vendors::Receipt m = r.toGrpc();
    EXPECT_EQ(m.purchase_order_id(), 0);
    EXPECT_EQ(m.vendor_id(), 0);
    EXPECT_EQ(m.sku_location_id(), 0);
    // A receipt without status or date sends empty strings, whereas a new purchase order leaves
    // both fields unset. Code that handles both documents can't treat presence the same way.
    EXPECT_TRUE(m.has_status());
    EXPECT_EQ(m.status(), "");
    EXPECT_TRUE(m.has_effective_date());
    EXPECT_EQ(m.effective_date(), "");
    EXPECT_FALSE(m.active());
    EXPECT_EQ(m.notes(), "walk-in");
    EXPECT_FALSE(m.has_total_cost());

    ASSERT_EQ(m.items_size(), 3);
    EXPECT_EQ(m.items(0).sku_id(), 40);
    EXPECT_EQ(m.items(0).qty(), 2);
    EXPECT_EQ(m.items(0).cost(), 1250);
    EXPECT_FALSE(m.items(0).has_vendor_product_id());
    EXPECT_FALSE(m.items(1).has_sku_id());
    EXPECT_FALSE(m.items(1).has_cost());
    // A distributor line is saved with its catalogue line instead of being dropped.
    EXPECT_FALSE(m.items(2).has_sku_id());
    EXPECT_EQ(m.items(2).cost(), -500);
    // The catalogue id is a wrapper message too, so its presence is asserted before the value is
    // read.
    ASSERT_TRUE(m.items(2).has_vendor_product_id());
    EXPECT_EQ(m.items(2).vendor_product_id().value(), 88);
    EXPECT_EQ(m.items(2).uuid(), discount->uuid.toStdString());
}

TEST(UIDazevaReceiptItemGrpc, ReadsTheCatalogueLineWithoutSkuOrProduct)
{
    test::TestPlatformScope platform;
    vendors::ReceiptItem message;
    message.set_id(61);
    message.set_uuid("bb000000-0000-4000-8000-000000000061");
    // Set on purpose: the reader for this line type must ignore the sku id, and the sku is
    // expected to be empty below.
    message.set_sku_id(40);
    message.set_qty(4);
    message.set_cost(325);
    message.set_notes("fuel");
    auto line = std::make_shared<VendorProduct>();
    const UIDazevaReceiptItem item = UIDazevaReceiptItem::fromGrpc(message, line);
    EXPECT_EQ(item.id, 61);
    EXPECT_EQ(item.qty, 4);
    EXPECT_EQ(item.cost, 325);
    EXPECT_EQ(item.notes, "fuel");
    EXPECT_EQ(item.vendorProduct, line);
    EXPECT_FALSE(item.sku.has_value());
    EXPECT_EQ(item.product, nullptr);
    EXPECT_FALSE(item.isSpecialLine);
}

TEST(OrderDocumentItems, CopyByTypeIndex)
{
    test::TestPlatformScope platform;
    auto vendorLine = std::make_shared<VendorProduct>();
    UIDazevaReceiptItem source;
    source.id = 4;
    source.qty = 6;
    source.cost = 410;
    source.vendorProduct = vendorLine;
    source.isSpecialLine = true;

    // Index 2 keeps the full type, so the catalogue line and the special flag survive. The UUID is
    // carried over rather than drawn again, which means the copy still identifies the same line.
    const auto asDistributor = copyOrderDocumentItemAs(source, 2);
    ASSERT_NE(asDistributor, nullptr);
    EXPECT_EQ(asDistributor->getType(), OrderDocumentItemType::DazevaReceiptItem);
    const auto& copied = dynamic_cast<const UIDazevaReceiptItem&>(*asDistributor);
    EXPECT_EQ(copied.vendorProduct, vendorLine);
    EXPECT_TRUE(copied.isSpecialLine);
    EXPECT_EQ(copied.uuid, source.uuid);

    // Converting to a plain receipt line keeps the shared fields such as quantity and cost; the
    // catalogue line has no place in the checks here because it belongs to the distributor type.
    const auto asReceipt = copyOrderDocumentItemAs(source, 1);
    ASSERT_NE(asReceipt, nullptr);
    EXPECT_EQ(asReceipt->getType(), OrderDocumentItemType::ReceiptItem);
    EXPECT_EQ(asReceipt->qty, 6);
    EXPECT_EQ(asReceipt->cost, 410);
    EXPECT_EQ(copyOrderDocumentItemAs(source, 0)->getType(), OrderDocumentItemType::PurchaseOrderItem);
    // Only 0, 1 and 2 are valid indexes; for 3 the result is null, so callers with an unchecked
    // index must test it.
    EXPECT_EQ(copyOrderDocumentItemAs(source, 3), nullptr);

    // The clone is a separate object of the same concrete type.
    const auto clone = source.clone();
    EXPECT_NE(clone.get(), &source);
    EXPECT_EQ(clone->getType(), OrderDocumentItemType::DazevaReceiptItem);
}

TEST(OrderDocumentTotals, SumsByUnitOfMeasureIgnoringCaseAndBlanks)
{
    test::TestPlatformScope platform;
    auto line = [](std::optional<products::ProductSku> s, std::optional<int> qty) {
        auto l = std::make_shared<UIReceiptItem>();
        l->sku = std::move(s);
        l->qty = qty;
        return l;
    };
    UIReceipt r;
    // " cs" and "CS " both become CS, giving 2 + 3 = 5. The line without a sku has no unit, so its
    // 50 is left out, and the line without a quantity adds nothing.
    r.items = {line(sku(1, " cs"), 2), line(sku(2, "each"), 10), line(sku(3, "CS "), 3),
               line(std::nullopt, 50), line(sku(4, "Cs"), std::nullopt)};
    const OrderedMap<QString, int> totals = r.totalsBySku();
    ASSERT_EQ(totals.size(), 2u);
    EXPECT_EQ(totals.keys(), (std::vector<QString>{"CS", "EACH"}));
    // Quantities are summed as they stand: every sku here has a conversion factor of 12, yet the
    // total is 5 and not 60.
    EXPECT_EQ(totals.value("CS"), 5);
    EXPECT_EQ(totals.value("EACH"), 10);

    UIPurchaseOrder o;
    // Both document types must give the same totals for the same lines.
    o.items = r.items;
    EXPECT_EQ(o.totalsBySku(), totals);
}

TEST(OrderDocumentSearch, PurchaseOrderAndReceiptChips)
{
    test::TestPlatformScope platform;
    UIPurchaseOrder o = UIPurchaseOrder::fromGrpc(storedOrder(), acme(), {}, std::nullopt);
    // Puts 1231 into the title as well as the order number 1231-9, so one search can hit two
    // fields. The change comes after fromGrpc, which had already built the vendor-based number
    // from the old title.
    o.vendor->title = QStringLiteral("Route 1231 Supply");
    struct Case {
        QString text;
        QStringList chips;
    };
    // Chips name the fields that matched, vendor first. Case is ignored, so v-88 finds V-881, and
    // quote marks around supply do not prevent a match. An empty search gives no chips instead of
    // all of them.
    const std::vector<Case> cases = {
        {"", {}},
        {"1231", {"Vendor", "PoNumber"}},
        {"v-88", {"VendorPoNumber"}},
        {"\"supply\"", {"Vendor"}},
        {"nothing", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(o.returnCategories(c.text, false), c.chips) << c.text.toStdString();

    UIReceipt r;
    // With no vendor set, the search has to skip that field rather than read through a null
    // pointer.
    EXPECT_TRUE(r.returnCategories("acme", false).isEmpty());
    r.vendor = acme();
    EXPECT_EQ(r.returnCategories("ACME", false), QStringList{"Vendor"});
    EXPECT_TRUE(r.returnCategories("", false).isEmpty());
}

TEST(OrderDocumentText, PurchaseOrderFieldsInOrder)
{
    test::TestPlatformScope platform;
    UIPurchaseOrder o;
    o.id = 9;
    const QString text = o.toString();
    // Missing objects and optionals print as null, while empty strings print as nothing after the
    // colon. Only the start and the end of the text are compared, which leaves the fields in
    // between unchecked.
    EXPECT_TRUE(text.startsWith("UIPurchaseOrder(id: 9, status: null, vendor: null, notes: , ownerUser: null, items: []"))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith("poNumber: , vendorPoNumber: , zizidNumber: , active: false)")) << text.toStdString();
    EXPECT_TRUE(UIReceipt().toString().startsWith("UIReceipt(id: 0, notes: , vendor: null, purchaseOrder: null"));
}

TEST(UIReasonCodeGrpc, TypesReadAndWriteBack)
{
    accounts::ReasonCode message;
    message.set_code("DMG");
    // Differs from the default kind, Remove, so the check below proves that the message was read.
    message.set_kind("Add");
    message.set_pos_type(enums::NO_POS);
    message.set_location_type(enums::WAREHOUSE);
    const UIReasonCode code = UIReasonCode::fromGrpc(message);
    EXPECT_EQ(code.id, 0);
    EXPECT_EQ(code.name, "DMG");
    EXPECT_EQ(code.kind, "Add");
    // The enum's NO_POS value is turned into an empty optional on reading and back into NO_POS on
    // writing.
    EXPECT_FALSE(code.posType.has_value());
    EXPECT_EQ(code.locationType, LocationType::warehouse);
    const accounts::ReasonCode back = code.toGrpc();
    EXPECT_EQ(back.code(), "DMG");
    EXPECT_EQ(back.pos_type(), enums::NO_POS);
    EXPECT_EQ(back.location_type(), enums::WAREHOUSE);

    message.set_pos_type(enums::MICROMARKET);
    message.set_location_type(enums::NO_LOCATION);
    const UIReasonCode market = UIReasonCode::fromGrpc(message);
    EXPECT_EQ(market.posType, PosType::micromarket);
    EXPECT_FALSE(market.locationType.has_value());
    // The two types differ here: a missing location leaves its field unset, but a missing pos type
    // is written explicitly as NO_POS.
    EXPECT_FALSE(market.toGrpc().has_location_type());
    EXPECT_EQ(market.toGrpc().pos_type(), enums::MICROMARKET);

    const UIReasonCode fresh;
    EXPECT_EQ(fresh.kind, "Remove");
    EXPECT_EQ(fresh.toGrpc().pos_type(), enums::NO_POS);
    EXPECT_TRUE(fresh.toGrpc().has_pos_type());
    EXPECT_FALSE(fresh.toGrpc().has_location_type());
}

} // namespace OLP_TEST_FILE
