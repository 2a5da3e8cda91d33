/*
 * Checks that vendors and vendor product lines survive the way from message to model and back, and
 * that vendor search reports the right categories. fullVendor() supplies the common message, which
 * tests convert with fromGrpc, edit and send back through toGprc or toGrpc. Much of the checking
 * is about presence: a field that is set but empty is different from one that is not set. A
 * product line also resolves its vendor through a map, and the vendor id it sends depends on that
 * lookup.
 */
#include <gtest/gtest.h>

#include "models/ProtoStrings.h"
#include "models/UIProduct.h"
#include "models/UIVendor.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

vendors::Vendor fullVendor()
{
    vendors::Vendor v;
    v.set_id(12);
    v.set_code("ACME");
    v.set_title("Acme Beverages");
    v.set_vendor_type("DIST");
    // Set but empty on purpose, so the round trip can show that an empty address is not turned
    // into a missing one.
    v.set_address("");
    v.set_email("orders@acme.test");
    v.set_phone("555-0100");
    v.set_contact_person_name("Pat");
    v.set_account_number("A-77");
    v.set_customer_number("C-12");
    v.set_order_frequency("Weekly");
    v.set_delivery("Tuesday");
    v.set_notes("Call first");
    v.add_method("Phone");
    // A free text among ordinary methods: it must be kept as it is, and in its place between the
    // other two.
    v.add_method("Custom portal");
    v.add_method("Email");
    v.set_active(true);
    return v;
}

} // namespace

TEST(UIVendorGrpc, RoundTripKeepsTextsAndMethodOrder)
{
    UIVendor v = UIVendor::fromGrpc(fullVendor());
    EXPECT_EQ(v.id, 12);
    EXPECT_EQ(v.title, "Acme Beverages");
    EXPECT_EQ(v.address, QString(""));
    EXPECT_EQ(v.method, (QStringList{"Phone", "Custom portal", "Email"}));
    EXPECT_TRUE(v.isActive());

    v.notes = "Call after 10";
    // The message is built from the model's own fields, not by patching the one received. What
    // UIVendor does not hold is therefore gone, such as the vendor type checked at the end.
    const vendors::Vendor m = v.toGprc();
    EXPECT_EQ(m.id(), 12);
    EXPECT_EQ(m.title(), "Acme Beverages");
    EXPECT_TRUE(m.has_address());
    EXPECT_EQ(m.address(), "");
    EXPECT_EQ(m.code(), "ACME");
    EXPECT_EQ(m.email(), "orders@acme.test");
    EXPECT_EQ(m.phone(), "555-0100");
    EXPECT_EQ(m.contact_person_name(), "Pat");
    EXPECT_EQ(m.account_number(), "A-77");
    EXPECT_EQ(m.customer_number(), "C-12");
    EXPECT_EQ(m.order_frequency(), "Weekly");
    EXPECT_EQ(m.delivery(), "Tuesday");
    EXPECT_EQ(m.notes(), "Call after 10");
    EXPECT_EQ(toStringList(m.method()), (QStringList{"Phone", "Custom portal", "Email"}));
    EXPECT_TRUE(m.active());
    EXPECT_FALSE(m.has_vendor_type());
}

// A new vendor leaves out id and title while they are unset, but sends its other texts as present
// and empty. A receiver that checks presence sees those as values, not as omissions.
TEST(UIVendorGrpc, NewVendorIsSentWithEmptyTextsAndWithoutIdOrTitle)
{
    UIVendor v;
    EXPECT_FALSE(v.active);
    EXPECT_TRUE(v.method.isEmpty());
    vendors::Vendor m = v.toGprc();
    EXPECT_FALSE(m.has_id());
    EXPECT_FALSE(m.has_title());
    for (bool set : {m.has_address(), m.has_contact_person_name(), m.has_phone(), m.has_email(), m.has_order_frequency(),
                     m.has_code(), m.has_account_number(), m.has_customer_number(), m.has_notes(), m.has_delivery()})
        EXPECT_TRUE(set);
    EXPECT_EQ(m.phone(), "");
    EXPECT_EQ(m.method_size(), 0);
    // The flag is sent even when it is false, so inactive can be told from unspecified.
    EXPECT_TRUE(m.has_active());

    v.title = "New Co";
    v.method = {"Fax"};
    m = v.toGprc();
    EXPECT_EQ(m.title(), "New Co");
    EXPECT_EQ(toStringList(m.method()), QStringList{"Fax"});
    EXPECT_FALSE(m.has_id());
}

TEST(UIVendorSearch, ReturnCategories)
{
    UIVendor v = UIVendor::fromGrpc(fullVendor());
    // Replaces the empty address from fullVendor() so that this category has something to match.
    v.address = "12 Acme Way";
    struct Case {
        QString text;
        QStringList expected;
    };
    // "acme" matches title, code and address in any case. It also occurs in the email address,
    // which yields no category because that field is not searched.
    const Case cases[] = {
        {"", {}},
        {"acme", {"Title", "Code", "Customer address"}},
        {"way", {"Customer address"}},
        {"“Bev”", {"Title"}}, // quote marks are ignored
        {"pat", {}},          // the contact is not searched
    };
    for (const auto& c : cases)
        EXPECT_EQ(v.returnCategories(c.text, false), c.expected) << c.text.toStdString();

    UIVendor blank; // absent texts never match
    EXPECT_TRUE(blank.returnCategories("a", false).isEmpty());
}

TEST(VendorProductGrpc, AssignedAndUnassignedLines)
{
    VendorsById vendorsById;
    vendorsById.insert(12, fullVendor());

    vendors::Product assigned;
    assigned.set_id(31);
    assigned.set_title("COKE 12Z");
    assigned.set_vendor_code("AC-1");
    assigned.set_uuid("0b0f3e3c-8f0e-4f4e-9d7e-3a2c1b0a9f8e");
    assigned.set_vendor_id(12);
    assigned.mutable_product_id()->set_value(42);
    // The product is handed to fromGrpc ready-made and kept as the same shared object; only the
    // vendor is looked up by id.
    auto product = std::make_shared<UIProduct>("COKE12", "Coke");

    const VendorProduct a = VendorProduct::fromGrpc(assigned, &vendorsById, product);
    EXPECT_EQ(a.id, 31);
    EXPECT_EQ(a.title, "COKE 12Z");
    EXPECT_EQ(a.vendorCode, "AC-1");
    EXPECT_EQ(a.uuid, "0b0f3e3c-8f0e-4f4e-9d7e-3a2c1b0a9f8e");
    ASSERT_TRUE(a.vendor);
    EXPECT_EQ(a.vendor->id(), 12);
    EXPECT_EQ(a.productId, 42);
    EXPECT_EQ(a.product, product);
    const vendors::Product back = a.toGrpc();
    // Comparing the serialized bytes covers all the fields at once, so a field lost or added in
    // either direction fails here without a check of its own.
    EXPECT_EQ(back.SerializeAsString(), assigned.SerializeAsString());

    vendors::Product unassigned;
    unassigned.set_id(32);
    unassigned.set_title("PEPSI 12Z");
    // Id 99 has no entry in the map, so the line ends up without a vendor. Since the outgoing id
    // is taken from the resolved vendor, the 99 is not sent back either.
    unassigned.set_vendor_id(99); // not in the map
    const VendorProduct u = VendorProduct::fromGrpc(unassigned, &vendorsById, nullptr);
    EXPECT_FALSE(u.productId);
    EXPECT_FALSE(u.vendor);
    EXPECT_EQ(u.product, nullptr);
    const vendors::Product ub = u.toGrpc();
    EXPECT_FALSE(ub.has_product_id());
    EXPECT_FALSE(ub.has_vendor_id());
    EXPECT_EQ(ub.id(), 32);

    // A null map is accepted and has the same effect as a vendor that is not found.
    EXPECT_FALSE(VendorProduct::fromGrpc(assigned, nullptr, nullptr).vendor);
}

TEST(VendorProductGrpc, NewLineIsSentWithoutIds)
{
    VendorProduct line;
    EXPECT_EQ(line.title, "");
    EXPECT_EQ(line.uuid, "");
    line.title = "Chips";
    const vendors::Product m = line.toGrpc();
    EXPECT_FALSE(m.has_id());
    EXPECT_FALSE(m.has_product_id());
    EXPECT_FALSE(m.has_vendor_id());
    EXPECT_EQ(m.title(), "Chips");
    // The uuid is sent even while empty, unlike the ids, which are left out until they have a
    // value.
    EXPECT_TRUE(m.has_uuid());
}

} // namespace OLP_TEST_FILE
