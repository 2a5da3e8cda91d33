/*
 * Converts vendors and their catalogue lines between backend messages and editable models, and
 * turns both into descriptive text. Optional fields carry the difference between absent and empty
 * or zero, and the writing side decides per field whether absence is sent as an empty text or left
 * unset. A catalogue line gets its vendor record from the cache passed in and its product from the
 * caller.
 */
#include "models/UIVendor.h"

#include "models/ModelText.h"
#include "models/ProtoStrings.h"

namespace olp {

namespace {

// The message setters need a string, so an absent text is written as an empty one and the
// difference is lost on the way out.
std::string textOrEmpty(const std::optional<QString>& text)
{
    return text ? ss(*text) : std::string();
}

} // namespace

UIVendor UIVendor::fromGrpc(const vendors::Vendor& vendor)
{
    UIVendor v;
    v.id = vendor.id();
    // Assigning to the optionals fills each of them, even from an empty text. A vendor that was
    // read therefore always sends its title again.
    v.title = qs(vendor.title());
    v.code = qs(vendor.code());
    v.address = qs(vendor.address());
    v.contactPersonName = qs(vendor.contact_person_name());
    v.phone = qs(vendor.phone());
    v.email = qs(vendor.email());
    v.orderFrequency = qs(vendor.order_frequency());
    v.accountNumber = qs(vendor.account_number());
    v.customerNumber = qs(vendor.customer_number());
    v.notes = qs(vendor.notes());
    v.delivery = qs(vendor.delivery());
    v.method = toStringList(vendor.method());
    v.active = vendor.active();
    return v;
}

vendors::Vendor UIVendor::toGprc() const
{
    vendors::Vendor m;
    if (title)
        m.set_title(ss(*title));
    m.set_address(textOrEmpty(address));
    m.set_contact_person_name(textOrEmpty(contactPersonName));
    m.set_phone(textOrEmpty(phone));
    m.set_email(textOrEmpty(email));
    m.set_order_frequency(textOrEmpty(orderFrequency));
    m.set_code(textOrEmpty(code));
    m.set_account_number(textOrEmpty(accountNumber));
    m.set_customer_number(textOrEmpty(customerNumber));
    m.set_notes(textOrEmpty(notes));
    m.set_delivery(textOrEmpty(delivery));
    fillRepeated(m.mutable_method(), method);
    // The active flag is part of this record, so a save also writes the archived state the model
    // holds; a new vendor starts with false.
    m.set_active(active);
    if (id)
        m.set_id(*id);
    return m;
}

QStringList UIVendor::returnCategories(const QString& text, bool /*searchSubItems*/) const
{
    QStringList out;
    if (text.isEmpty())
        return out;
    if (isContain(title, text))
        out << QStringLiteral("Title");
    if (isContain(code, text))
        out << QStringLiteral("Code");
    if (isContain(address, text))
        out << QStringLiteral("Customer address");
    return out;
}

QString UIVendor::toString() const
{
    return ModelText(QStringLiteral("UIVendor"))
        .add("id", id)
        .add("title", title)
        .add("code", code)
        .add("address", address)
        .add("contactPersonName", contactPersonName)
        .add("phone", phone)
        .add("email", email)
        .add("orderFrequency", orderFrequency)
        .add("accountNumber", accountNumber)
        .add("customerNumber", customerNumber)
        .add("notes", notes)
        .add("delivery", delivery)
        .add("method", method)
        .add("active", active)
        .str();
}

VendorProduct VendorProduct::fromGrpc(const vendors::Product& message, const VendorsById* vendorsById,
                                      std::shared_ptr<UIProduct> product)
{
    VendorProduct p;
    p.title = qs(message.title());
    p.id = message.id();
    p.uuid = qs(message.uuid());
    p.vendorCode = qs(message.vendor_code());
    if (vendorsById) {
        // The record is copied into the line, so later changes to the cache do not show in it.
        // With no match the vendor stays absent and its id is not kept anywhere else in the line.
        if (const vendors::Vendor* vendor = vendorsById->find(message.vendor_id()))
            p.vendor = *vendor;
    }
    // The id is a wrapper message, so a missing one can be told from 0. Reading the value without
    // this test would turn an unassigned line into one assigned to product 0.
    if (message.has_product_id())
        p.productId = message.product_id().value();
    p.product = std::move(product);
    return p;
}

vendors::Product VendorProduct::toGrpc() const
{
    vendors::Product m;
    m.set_title(ss(title));
    m.set_vendor_code(ss(vendorCode));
    m.set_uuid(ss(uuid));
    // A line whose vendor was not found when it was read is written without a vendor id, so the
    // vendor must be set before saving.
    if (vendor)
        m.set_vendor_id(vendor->id());
    // Only productId counts here; the product object is not looked at. Assigning or removing a
    // product must therefore change productId as well.
    if (productId)
        m.mutable_product_id()->set_value(*productId);
    if (id)
        m.set_id(*id);
    return m;
}

QString VendorProduct::toString() const
{
    // The product is named by its id only: its own text holds its vendor products again.
    return ModelText(QStringLiteral("VendorProduct"))
        .add("title", title)
        .add("id", id)
        .add("vendorCode", vendorCode)
        .add("uuid", uuid)
        .add("vendor", vendor ? std::optional<int>(vendor->id()) : std::nullopt)
        .add("productId", productId)
        .str();
}

} // namespace olp
