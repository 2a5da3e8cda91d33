/*
 * Builds filled-in view models in memory, so that tests can feed the pickers without a backend.
 * Each builder makes a new shared object, sets the fields passed in and often derives further ones
 * from the id, so a test names just the values it cares about. Nothing is remembered between
 * calls: asking twice for id 9 gives two separate objects with the same id, and the selection
 * tests use this to show that a pick is matched by id. texts() goes the other way and turns a list
 * of such objects into plain values that one assertion can compare.
 */
#pragma once

// Small view models for the picker tests and the picker gallery.

#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include <QStringList>

#include "models/OrderDocument.h"
#include "models/Receivables.h"
#include "models/TagMap.h"
#include "models/UICustomer.h"
#include "models/UIDiruvurReport.h"
#include "models/UIEquipment.h"
#include "models/UIPos.h"
#include "models/UIProduct.h"
#include "models/UIProductFamily.h"
#include "models/UIRoute.h"
#include "models/UIScheduleItem.h"
#include "models/UITax.h"
#include "models/UITruck.h"
#include "models/UIUser.h"
#include "models/UIVendor.h"
#include "models/UIVisit.h"

namespace olp::fixtures {

inline ProductSkuPtr sku(int id, int conversionFactor, bool active = true, const char* uom = "EA")
{
    auto s = std::make_shared<products::ProductSku>();
    s->set_id(id);
    s->set_conversion_factor(conversionFactor);
    s->set_active(active);
    s->set_unit_of_measure(uom);
    return s;
}

inline std::shared_ptr<UIProduct> product(int id, const QString& title, std::vector<ProductSkuPtr> skus = {}, bool active = true)
{
    auto p = std::make_shared<UIProduct>(QStringLiteral("P%1").arg(id), title);
    p->id = id;
    p->active = active;
    p->skus = std::move(skus);
    return p;
}

inline std::shared_ptr<UIVendor> vendor(int id, const QString& title, bool active = true)
{
    auto v = std::make_shared<UIVendor>();
    v->id = id;
    v->title = title;
    v->code = QStringLiteral("V%1").arg(id);
    v->active = active;
    return v;
}

inline std::shared_ptr<UIProductFamily> family(int id, const QString& name, const QString& code = {}, bool active = true)
{
    auto f = std::make_shared<UIProductFamily>();
    f->id = id;
    f->name = name;
    f->code = code;
    f->active = active;
    return f;
}

// Location ids are id * 100 + i, so customer 2 with three locations gets 200, 201 and 202, titled
// "... site 1" to "... site 3". Ids stay distinct between customers as long as none has more than
// 100 locations. A count of zero adds no group.
inline std::shared_ptr<UICustomer> customer(int id, const QString& title, double balance = 0, int locations = 1)
{
    auto c = std::make_shared<UICustomer>();
    c->id = id;
    c->title = title;
    c->code = QStringLiteral("C%1").arg(id);
    c->balance = balance;
    for (int i = 0; i < locations; ++i) {
        customers::Location l;
        l.set_id(id * 100 + i);
        l.set_title(QStringLiteral("%1 site %2").arg(title).arg(i + 1).toStdString());
        c->locationGroups.push_back(std::make_shared<LocationGroup>(l, std::vector<std::shared_ptr<UIPos>>{}));
    }
    return c;
}

inline std::shared_ptr<UILocation> location(int id, const QString& title, const QString& address = {}, const QString& city = {},
                                            const QString& state = {}, const QString& zip = {})
{
    auto l = std::make_shared<UILocation>();
    l->id = id;
    l->title = title;
    l->address = address;
    l->city = city;
    l->state = state;
    l->zip = zip;
    return l;
}

inline std::shared_ptr<UIRoute> route(int id, const QString& code, TagMap tags = {})
{
    auto r = std::make_shared<UIRoute>();
    r->id = id;
    r->code = code;
    r->tags = std::move(tags);
    return r;
}

// Without a locationTitle both customerLocation and customer stay unset, which is how the tests
// get the "No location" texts. With one, the location reuses the machine's own id and the customer
// is titled "Acme".
inline std::shared_ptr<UIPos> pos(int id, const QString& code, std::optional<PosType> type = PosType::vending, bool active = true,
                                  const char* locationTitle = nullptr)
{
    auto p = std::make_shared<UIPos>();
    p->id = id;
    p->code = code;
    p->title = code + QStringLiteral(" machine");
    p->posType = type;
    p->active = active;
    p->routeTitle = QStringLiteral("R1");
    if (locationTitle) {
        customers::Location l;
        l.set_id(id);
        l.set_title(locationTitle);
        l.set_address("1 Main St");
        p->customerLocation = l;
        customers::Customer c;
        c.set_title("Acme");
        p->customer = c;
    }
    return p;
}

inline std::shared_ptr<UIUser> user(int id, const QString& name, std::vector<UserRoles> roles = {})
{
    auto u = std::make_shared<UIUser>();
    u->id = id;
    u->name = name;
    u->roles = std::move(roles);
    return u;
}

inline std::shared_ptr<UITruck> truck(int id, const QString& code)
{
    auto t = std::make_shared<UITruck>();
    t->id = id;
    t->code = code;
    return t;
}

inline std::shared_ptr<UITax> tax(int id, const QString& code, const QString& description, QStringList saleTypes = {})
{
    auto t = std::make_shared<UITax>();
    t->id = id;
    t->code = code;
    t->description = description;
    // Repeated sale types are kept, one item for each entry, so a test can check that the picker
    // rules drop the duplicates.
    for (const auto& s : saleTypes) {
        auto item = std::make_shared<UITaxItem>();
        item->saleType = s;
        t->items.push_back(item);
    }
    return t;
}

inline std::shared_ptr<UITaxArea> taxArea(const QString& state, const QString& county = {}, const QString& city = {},
                                          const QString& code = {}, const QString& description = {})
{
    auto a = std::make_shared<UITaxArea>();
    a->state = state;
    a->county = county;
    a->city = city;
    a->code = code;
    a->description = description;
    // The narrowest place that is filled in decides the level: a city wins over a county, and
    // anything without either counts as state level.
    a->taxType = !city.isEmpty() ? TaxType::city : !county.isEmpty() ? TaxType::county : TaxType::state;
    return a;
}

// The two amounts come in as cents and are stored in two units: amount and subtotal become their
// sum in whole currency units, while unpaidAmount and paymentAmount stay in cents. With 1250
// unpaid and 250 paid, amount is 15.0. The paid and voided flags are taken as given and not
// checked against the cents.
inline std::shared_ptr<UIInvoice> invoice(int id, const QDate& date, bool paid = false, bool voided = false, int unpaidCents = 0,
                                          int paidCents = 0)
{
    auto i = std::make_shared<UIInvoice>();
    i->id = id;
    i->visitId = 500 + id;
    i->date = QDateTime(date, QTime(0, 0));
    i->paid = paid;
    i->voided = voided;
    i->amount = (unpaidCents + paidCents) / 100.0;
    i->subtotal = i->amount;
    i->tax = 0;
    i->unpaidAmount = unpaidCents;
    i->paymentAmount = paidCents;
    return i;
}

inline std::shared_ptr<UIPurchaseOrder> purchaseOrder(int id, const QString& status, const QString& vendorCode, const QDateTime& created,
                                                      std::optional<int> skuLocationId = std::nullopt)
{
    auto o = std::make_shared<UIPurchaseOrder>();
    o->id = id;
    o->status = status;
    // The test is for a null string, not an empty one: a default QString() leaves the order
    // without a vendor, while a non-null code of no length would still create one.
    if (!vendorCode.isNull()) {
        o->vendor = std::make_shared<UIVendor>();
        o->vendor->code = vendorCode;
        o->vendor->title = QStringLiteral("Vendor ") + vendorCode;
    }
    o->createdAt = created;
    o->skuLocationId = skuLocationId;
    o->poNumber = QStringLiteral("0501-%1").arg(id);
    o->vendorPoNumber = QStringLiteral("VPO-%1").arg(id);
    o->orderDate = QStringLiteral("2024-05-01");
    o->totalValue = 12345;
    o->active = true;
    return o;
}

inline std::shared_ptr<UIEquipment> equipment(int id, const QString& keyCode, const char* kind = "warehouse")
{
    auto e = std::make_shared<UIEquipment>();
    e->id = id;
    e->keyCode = keyCode;
    e->make = QStringLiteral("Make %1").arg(id);
    e->model = QStringLiteral("Model %1").arg(id);
    e->code = QStringLiteral("EQ%1").arg(id);
    e->description = QStringLiteral("Piece %1").arg(id);
    locations::Location l;
    l.set_kind(kind);
    e->location = l;
    return e;
}

// What the function gives for each item, as a list (QStringList for texts).
template <class List, class F>
auto texts(const List& list, F text)
{
    // The element type is what the function returns, stripped of reference and const, so a
    // function that returns a const QString& still gives a list of QString. The call inside
    // decltype is not evaluated, so an empty list is not dereferenced here.
    QList<std::decay_t<decltype(text(*list.begin()))>> out;
    for (const auto& item : list)
        out << text(item);
    return out;
}

} // namespace olp::fixtures
