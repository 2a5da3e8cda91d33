/*
 * Turns service-call messages and cached records into objects for the maintenance lists, and turns
 * edited calls back into messages. Building a call copies the plain fields, resolves its ids
 * against the customer, location and user maps, and finally derives the filter categories from the
 * result. Writing goes the other way, from the resolved records back to ids. Searching and
 * filtering work on the resolved fields alone, so neither consults the maps again. A maintenance
 * row shares ownership of an equipment record, a service call or both, and its type tells which
 * kind of row it is.
 */
#include "models/UIServiceCall.h"

#include <algorithm>

#include "models/ProtoStrings.h"
#include "models/Timestamps.h"

namespace olp {

QString toString(ServiceCallFilterCategory category)
{
    switch (category) {
    case ServiceCallFilterCategory::ALL:
        return QStringLiteral("ServiceCallFilterCategory.ALL");
    case ServiceCallFilterCategory::ASSIGNED:
        return QStringLiteral("ServiceCallFilterCategory.ASSIGNED");
    case ServiceCallFilterCategory::CLOSED:
        return QStringLiteral("ServiceCallFilterCategory.CLOSED");
    case ServiceCallFilterCategory::HIGH:
        return QStringLiteral("ServiceCallFilterCategory.HIGH");
    case ServiceCallFilterCategory::MY:
        return QStringLiteral("ServiceCallFilterCategory.MY");
    case ServiceCallFilterCategory::NEW:
        return QStringLiteral("ServiceCallFilterCategory.NEW");
    }
    // Reached only by a value outside the enumerators. With no default branch, a compiler can warn
    // when a new enumerator lacks its case.
    return {};
}

QString toString(UIMaintenanceType type)
{
    switch (type) {
    case UIMaintenanceType::EQUIPMENT:
        return QStringLiteral("UIMaintenanceType.EQUIPMENT");
    case UIMaintenanceType::SERVICECALL:
        return QStringLiteral("UIMaintenanceType.SERVICECALL");
    }
    return {};
}

// ---------------------------------------------------------------------------------------
// UIServiceCall
// ---------------------------------------------------------------------------------------

UIServiceCall UIServiceCall::fromGrpc(const service_calls::ServiceCall& call, const ServiceCallCustomersById& customers,
                                      const EquipmentLocationsById& locationsByPosId, const EquipmentUsersById& users,
                                      std::vector<UIServiceCallHistoryItem> history, std::optional<int> signedInUserId)
{
    // The order below matters: the customer is looked up before the location, which is searched
    // within that customer, and the categories come last because they depend on the fields filled
    // before them.
    UIServiceCall m;
    m.id = call.id();
    m.uuid = qs(call.uuid());
    m.problem = qs(call.problem());
    m.resolution = qs(call.resolution());
    m.priority = qs(call.priority());
    m.images = toStringList(call.images_url());
    m.openedAt = localDateTime(call.opened_at());
    m.dispatchedAt = localOrAbsent(call.dispatched_at());
    // Whether closedAt is present, not its value, decides if the call counts as closed in tag(),
    // isClosed() and the "Closed" filter.
    m.closedAt = localOrAbsent(call.closed_at());

    // Borrowed from the customers map and still needed for the location lookup further down. It
    // stays null when the call has no customer or the map lacks it.
    const customers::Customer* customer = nullptr;
    if (call.customer_id() != 0) {
        // A customer missing from the cache keeps its id so that a save does not drop it.
        m.customerId = call.customer_id();
        customer = customers.find(call.customer_id());
        if (customer)
            m.customerTitle = qs(customer->title());
    }
    if (call.point_of_sale_id() != 0) {
        if (const auto* location = locationsByPosId.find(call.point_of_sale_id())) {
            // A copy, so the call does not depend on the lifetime of the map entry.
            m.location = *location;
            m.pos = location->point_of_sale();
            if (call.equipment_id() != 0) {
                // The equipment is looked for only at the location of the point of sale. The first
                // matching id wins; without a match the field stays absent.
                for (const auto& e : location->equipment())
                    if (e.id() == call.equipment_id()) {
                        m.equipment = e;
                        break;
                    }
            }
        }
    }
    if (call.location_id() != 0) {
        // The id stays that of the call even when the customer lists no such location, so
        // that a save keeps the call's location; such a location reads "unknown". A customer
        // missing from the cache leaves the title and address empty.
        m.locationId = call.location_id();
        if (customer) {
            m.locationTitle = QStringLiteral("unknown");
            for (const auto& l : customer->locations())
                if (l.id() == call.location_id()) {
                    m.locationTitle = qs(l.title());
                    m.address = qs(l.address());
                    break;
                }
        }
    }
    // An id of 0 is the unset value of the message field, so it never yields a user, even if the
    // map had an entry under 0.
    if (const auto* u = users.find(call.dispatched_to()); u && call.dispatched_to() != 0)
        m.dispatchedTo = *u;
    if (const auto* u = users.find(call.received_by()); u && call.received_by() != 0)
        m.receivedBy = *u;
    m.history = std::move(history);
    m.signedInUserId = signedInUserId;
    // Must follow the assignments of closedAt, dispatchedTo, receivedBy, priority and
    // signedInUserId, since tag() reads all five.
    m.tag();
    return m;
}

bool UIServiceCall::isHighPriority() const
{
    // The whole text must match: "HIGH" and "High" count, "higher" does not, and an absent
    // priority is not high.
    return priority && priority->toLower() == QLatin1String("high");
}

void UIServiceCall::tag()
{
    // Starting from an empty list lets tag() run again after an edit without leaving duplicates or
    // outdated categories. For example, a closed call received by user 7, with user 7 signed in
    // and priority "High", gets CLOSED, MY, HIGH, whether or not it is assigned.
    filterCategories.clear();
    if (closedAt)
        filterCategories.push_back(ServiceCallFilterCategory::CLOSED);
    else if (!dispatchedTo)
        filterCategories.push_back(ServiceCallFilterCategory::NEW);
    else
        filterCategories.push_back(ServiceCallFilterCategory::ASSIGNED);
    if (receivedBy && signedInUserId && receivedBy->id() == *signedInUserId)
        filterCategories.push_back(ServiceCallFilterCategory::MY);
    if (isHighPriority())
        filterCategories.push_back(ServiceCallFilterCategory::HIGH);
}

service_calls::ServiceCall UIServiceCall::toGrpc() const
{
    service_calls::ServiceCall m;
    m.set_uuid(ss(uuid));
    // Calling the mutable accessor already marks a message field as present, so each time is
    // touched only when there is one to write.
    if (openedAt)
        *m.mutable_opened_at() = toTimestamp(*openedAt);
    m.set_problem(ss(problem.value_or(QString())));
    m.set_resolution(ss(resolution.value_or(QString())));
    // The default replaces only an absent priority; one that is present but empty is written as it
    // is.
    m.set_priority(ss(priority.value_or(QStringLiteral("Low"))));
    fillRepeated(m.mutable_images_url(), images);
    if (dispatchedTo)
        m.set_dispatched_to(dispatchedTo->id());
    if (dispatchedAt)
        *m.mutable_dispatched_at() = toTimestamp(*dispatchedAt);
    if (closedAt)
        *m.mutable_closed_at() = toTimestamp(*closedAt);
    if (pos)
        m.set_point_of_sale_id(pos->id());
    if (customerId)
        m.set_customer_id(*customerId);
    if (locationId)
        m.set_location_id(*locationId);
    if (equipment)
        m.set_equipment_id(equipment->id());
    return m;
}

QStringList UIServiceCall::returnCategories(const QString& text, bool searchSubItems) const
{
    Q_UNUSED(searchSubItems);
    QStringList out;
    if (text.isEmpty())
        return out;
    // Adds the chip name when the field matches. Names come out in the order of the calls below,
    // so moving a call reorders the chips. Values of optional records are passed as nullopt when
    // the record is absent, which avoids reading through an empty optional.
    auto add = [&](const std::optional<QString>& field, const char* name) {
        if (isContain(field, text))
            out << QString::fromLatin1(name);
    };
    add(pos ? std::optional<QString>(qs(pos->code())) : std::nullopt, "POS Code");
    add(id ? std::optional<QString>(QString::number(*id)) : std::nullopt, "#");
    add(pos ? std::optional<QString>(qs(pos->title())) : std::nullopt, "POS Title");
    add(customerTitle, "Customer Title");
    add(problem, "Issue");
    add(resolution, "Resolution");
    add(receivedBy ? std::optional<QString>(qs(receivedBy->name())) : std::nullopt, "Created By");
    add(dispatchedTo ? std::optional<QString>(qs(dispatchedTo->name())) : std::nullopt, "Assigned To");
    add(locationTitle, "Location");
    add(address, "Address");
    return out;
}

std::vector<DefaultCategory> UIServiceCall::serviceCallDefaultCategories(std::optional<int> signedInUserId)
{
    // These filters test the call's fields directly and do not read filterCategories, so a change
    // to tag() does not carry over to them. Only the high-priority test is shared, through
    // isHighPriority(). The user id is captured by value because the filters outlive this
    // function.
    return {
        DefaultCategory::makeFilter<UIServiceCall>(QStringLiteral("My"),
                                                   [signedInUserId](const UIServiceCall& c) {
                                                       // Without a signed-in user nothing can be "mine",
                                                       // and the id must not be dereferenced below.
                                                       if (!signedInUserId)
                                                           return false;
                                                       return (c.dispatchedTo && c.dispatchedTo->id() == *signedInUserId)
                                                           || (c.receivedBy && c.receivedBy->id() == *signedInUserId);
                                                   }),
        DefaultCategory::makeFilter<UIServiceCall>(QStringLiteral("New"), [](const UIServiceCall& c) { return !c.closedAt; }),
        DefaultCategory::makeFilter<UIServiceCall>(QStringLiteral("Assigned"),
                                                   [](const UIServiceCall& c) { return c.dispatchedTo.has_value(); }),
        DefaultCategory::makeFilter<UIServiceCall>(QStringLiteral("Closed"),
                                                   [](const UIServiceCall& c) { return c.closedAt.has_value(); }),
        DefaultCategory::makeFilter<UIServiceCall>(QStringLiteral("High"),
                                                   [](const UIServiceCall& c) { return c.isHighPriority(); }),
        DefaultCategory::archived(),
    };
}

// ---------------------------------------------------------------------------------------
// UIMaintenance
// ---------------------------------------------------------------------------------------

UIMaintenance UIMaintenance::ofEquipment(UIEquipmentPtr equipment)
{
    UIMaintenance m;
    m.equipment = std::move(equipment);
    m.type = UIMaintenanceType::EQUIPMENT;
    return m;
}

UIMaintenance UIMaintenance::ofServiceCall(UIServiceCallPtr serviceCall, UIEquipmentPtr equipment)
{
    UIMaintenance m;
    m.serviceCall = std::move(serviceCall);
    m.equipment = std::move(equipment);
    // The type is set explicitly because the pointers cannot tell the rows apart: a service-call
    // row may carry equipment too.
    m.type = UIMaintenanceType::SERVICECALL;
    return m;
}

QStringList UIMaintenance::returnCategories(const QString& text, bool searchSubItems) const
{
    Q_UNUSED(searchSubItems);
    QStringList out;
    if (text.isEmpty())
        return out;
    auto add = [&](const std::optional<QString>& field, const char* name) {
        if (containsIgnoringCase(field, text))
            out << QString::fromLatin1(name);
    };
    // Either pointer may be null, so each group of chips is guarded on its own.
    const UIEquipment* e = equipment.get();
    const UIServiceCall* c = serviceCall.get();
    if (e) {
        add(e->id ? std::optional<QString>(QString::number(*e->id)) : std::nullopt, "Equipment Id");
        add(e->code, "VEQ Code");
        add(e->make, "Make");
        add(e->model, "Model");
        add(e->serialNumber, "Serial");
    }
    // Placed between two groups of equipment chips to keep the chip order, which is why the
    // equipment is tested a second time below.
    if (c && c->pos)
        add(qs(c->pos->telemeter_identifier()), "Telemeter");
    if (e) {
        add(e->assetNumber, "3rd Party Asset Number");
        // Appends a whole list of names, possibly empty, instead of a single chip.
        out << UIEquipment::locationCategories(e->location, text);
    }
    if (c) {
        add(c->pos ? std::optional<QString>(qs(c->pos->code())) : std::nullopt, "POS Code");
        // This reads the equipment stored in the call, while the earlier "VEQ Code" reads the
        // row's own equipment. When both match, the name is listed twice.
        add(c->equipment ? std::optional<QString>(qs(c->equipment->code())) : std::nullopt, "VEQ Code");
        add(c->pos ? std::optional<QString>(qs(c->pos->title())) : std::nullopt, "POS Title");
        add(c->customerTitle, "Customer Title");
        add(c->problem, "Issue");
        add(c->resolution, "Resolution");
        add(c->receivedBy ? std::optional<QString>(qs(c->receivedBy->name())) : std::nullopt, "Created By");
        add(c->dispatchedTo ? std::optional<QString>(qs(c->dispatchedTo->name())) : std::nullopt, "Assigned To");
        add(c->locationTitle, "Location");
        add(c->address, "Address");
    }
    return out;
}

bool UIMaintenance::isActive() const
{
    // The type is checked first, so a service-call row stays active even when its attached
    // equipment is inactive. An equipment row without equipment also counts as active.
    if (type == UIMaintenanceType::EQUIPMENT && equipment)
        return equipment->active;
    return true;
}

} // namespace olp
