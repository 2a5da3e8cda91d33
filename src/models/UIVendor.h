#pragma once

#include <memory>
#include <optional>

#include <QString>
#include <QStringList>

#include "core/OrderedMap.h"
#include "models/CategorySearchable.h"
#include "vendors.pb.h"

namespace olp {

class UIProduct;

// The vendor cache as the backend client keeps it: vendor id -> record, in load order.
using VendorsById = OrderedMap<int, vendors::Vendor>;

// A supplier the operator buys from.
//
// The texts are absent in a new vendor until the editor sets them; a vendor read from the
// backend has every text (possibly empty).
class UIVendor : public CategorySearchable {
public:
    std::optional<int> id;
    std::optional<QString> title;
    std::optional<QString> code;
    std::optional<QString> address;
    std::optional<QString> contactPersonName;
    std::optional<QString> phone;
    std::optional<QString> email;
    std::optional<QString> orderFrequency;
    std::optional<QString> accountNumber;
    std::optional<QString> customerNumber;
    std::optional<QString> notes;
    std::optional<QString> delivery;
    // The ways of ordering: "Web Portal", "Email", "Fax", "Phone" (kept as sent).
    QStringList method;
    bool active = false;

    UIVendor() = default;

    // Every field from the message; its vendorType is not kept.
    static UIVendor fromGrpc(const vendors::Vendor& vendor);

    // The record for a save. The title is left unset when absent, the other texts are sent
    // as "" when absent, and a new vendor (no id) is sent without id.
    vendors::Vendor toGprc() const;

    // "Title", "Code", "Customer address" in this order, for each that contains the text.
    QStringList returnCategories(const QString& text, bool searchSubItems = false) const override;
    bool isActive() const override { return active; }

    QString toString() const;
};

// A vendor's own catalogue line and its optional assignment to a catalogue product.
class VendorProduct {
public:
    QString title;
    std::optional<int> id;
    QString vendorCode;
    // "" in a new line; the editor gives a new line a random version-4 UUID.
    QString uuid;
    std::optional<vendors::Vendor> vendor;
    // The assigned catalogue product's id; absent for an unassigned line.
    std::optional<int> productId;
    // The assigned product when known.
    std::shared_ptr<UIProduct> product;

    VendorProduct() = default;

    // The vendor is looked up by the message's vendorId (none when the map is absent or
    // does not hold it); productId is read only when the message carries one.
    static VendorProduct fromGrpc(const vendors::Product& message, const VendorsById* vendorsById,
                                  std::shared_ptr<UIProduct> product);

    // vendorId only with a vendor, productId and id only when present.
    vendors::Product toGrpc() const;

    QString toString() const;
};

} // namespace olp
