/*
 * Builds the customer list, narrows it, and prepares and checks edited customers, with no state
 * kept between calls. combineCustomers makes the list of shared customers and groups, and
 * filterCustomers narrows it by making new objects where something has to differ, because other
 * readers hold the same pointers. editCopy separates a customer from that list in the same way, so
 * that putLocation can write into its groups. The remaining functions look things up in the list
 * or turn values into texts, dates and addresses.
 */
#include "blocs/accounts/CustomerRules.h"

#include <algorithm>
#include <unordered_set>

#include <QHash>
#include <QSet>

#include "accounts.pb.h"
#include "customers.pb.h"
#include "models/ProtoStrings.h"
#include "models/UICommissionSubsidy.h"
#include "models/UICustomer.h"
#include "models/UIPos.h"

namespace olp {

QString balanceTypeLabel(BalanceType type)
{
    switch (type) {
    case BalanceType::credit:
        return QStringLiteral("Positive Balance");
    case BalanceType::owes:
        return QStringLiteral("Negative Balance");
    // This case leaves the switch for the shared return below, which also answers for a value
    // outside the enum.
    case BalanceType::all:
        break;
    }
    return QStringLiteral("All");
}

QString errorText(CustomerErrors error)
{
    // Every value other than wrongTitle gets the code text, so a further enum value would need a
    // branch of its own here.
    return error == CustomerErrors::wrongTitle ? QStringLiteral("Input customer title") : QStringLiteral("Input customer code");
}

QString errorText(LocationErrors error)
{
    switch (error) {
    case LocationErrors::wrongTitle:
        return QStringLiteral("Input location title");
    case LocationErrors::wrongCode:
        return QStringLiteral("Input location code");
    case LocationErrors::wrongAddress:
        return QStringLiteral("Input location address");
    case LocationErrors::noLocation:
        break;
    }
    return QStringLiteral("Pick location ");
}

namespace customersrules {

PosesBySkuLocationId posesOfTypes(const PosesBySkuLocationId& poses, const std::vector<PosType>& types)
{
    // No types means no filter: the map comes back as it is, with its own keys and with entries
    // that have no type.
    if (types.empty())
        return poses;
    PosesBySkuLocationId out;
    for (const auto& [key, pos] : poses) {
        if (!pos || !pos->posType || std::find(types.begin(), types.end(), *pos->posType) == types.end())
            continue;
        // The result is keyed by the point of sale's own sku location id; the key it had in the
        // incoming map is not used.
        out.insert(pos->skuLocationId, pos);
    }
    return out;
}

UICustomerList combineCustomers(const IdMap<customers::Customer>& customers, const UIPosList& poses)
{
    // The points of sale are sorted into their locations once, so that each location below needs
    // one lookup instead of a pass over the whole list.
    QHash<int, UIPosList> posesByLocation;
    UIPosList withoutLocation;
    for (const auto& pos : poses) {
        if (!pos)
            continue;
        if (pos->customerLocation)
            posesByLocation[pos->customerLocation->id()].push_back(pos);
        else
            withoutLocation.push_back(pos);
    }
    UICustomerList out;
    out.reserve(customers.size() + 1);
    for (const auto& [id, customer] : customers) {
        if (!customer->active())
            continue;
        std::vector<std::shared_ptr<LocationGroup>> groups;
        groups.reserve(static_cast<std::size_t>(customer->locations_size()));
        for (const auto& location : customer->locations())
            groups.push_back(std::make_shared<LocationGroup>(location, posesByLocation.value(location.id())));
        out.push_back(std::make_shared<UICustomer>(UICustomer::fromGrpc(*customer, std::move(groups))));
    }
    // The sort is stable, so customers with equally many groups stay in map order. It has to run
    // before "No Customer" is appended, as that entry has one group and would otherwise move ahead
    // of customers without locations.
    std::stable_sort(out.begin(), out.end(),
                     [](const auto& a, const auto& b) { return a->locationGroups.size() > b->locationGroups.size(); });
    auto none = std::make_shared<UICustomer>();
    none->title = QStringLiteral("No Customer");
    none->code = QStringLiteral("No Customer");
    none->active = true;
    customers::Location noLocation;
    noLocation.set_title("No Location");
    noLocation.set_code("No Location");
    none->locationGroups.push_back(std::make_shared<LocationGroup>(noLocation, withoutLocation));
    out.push_back(std::move(none));
    return out;
}

namespace {

bool holds(const std::vector<int>& ids, int id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

QString groupTitle(const LocationGroup& group)
{
    // A group without a location counts as having an empty title and so comes before the titled
    // ones.
    return group.location ? qs(group.location->title()) : QString();
}

} // namespace

bool groupsInShownOrder(const std::vector<std::shared_ptr<LocationGroup>>& groups)
{
    // Uses the same comparison as putGroupsInShownOrder, and the two must change together:
    // filterCustomers skips the sorting when this returns true. Equal titles count as being in
    // order.
    return std::is_sorted(groups.begin(), groups.end(), [](const auto& a, const auto& b) { return groupTitle(*a) < groupTitle(*b); });
}

void putGroupsInShownOrder(std::vector<std::shared_ptr<LocationGroup>>& groups)
{
    std::stable_sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) { return groupTitle(*a) < groupTitle(*b); });
}

UICustomerList filterCustomers(const UICustomerList& combined, const CustomerFilters& filters)
{
    UICustomerList out;
    out.reserve(combined.size());
    for (const auto& customer : combined) {
        if (!customer)
            continue;
        // An empty id list means that the filter is off, not that nothing matches; the route and
        // point-of-sale filters below follow the same rule.
        if (!filters.customerIds.empty() && !holds(filters.customerIds, customer->id))
            continue;
        std::vector<LocationGroup> groups = customer->posGroups();
        if (!filters.routeIds.empty()) {
            std::vector<LocationGroup> kept;
            for (auto& group : groups) {
                UIPosList onRoutes;
                for (const auto& pos : group.poses)
                    if (holds(filters.routeIds, pos->scheduleRouteId))
                        onRoutes.push_back(pos);
                // A location with no point of sale on the chosen routes is dropped, and a customer
                // left with no location at all is dropped after the loop.
                if (!onRoutes.empty())
                    kept.emplace_back(group.location, std::move(onRoutes));
            }
            if (kept.empty())
                continue;
            groups = std::move(kept);
        }
        // This looks only at the groups left by the route filter, so with both filters set one
        // point of sale must be chosen and also be on a chosen route. It decides only whether the
        // customer stays: a customer kept for one of its five points of sale still shows all five.
        if (!filters.posIds.empty()) {
            bool found = false;
            for (const auto& group : groups)
                for (const auto& pos : group.poses)
                    if (holds(filters.posIds, pos->id))
                        found = true;
            if (!found)
                continue;
        }
        // A balance of exactly 0 counts as positive: credit keeps it and owes drops it.
        if (filters.balance == BalanceType::credit && !(customer->balance >= 0))
            continue;
        if (filters.balance == BalanceType::owes && !(customer->balance < 0))
            continue;

        std::vector<std::shared_ptr<LocationGroup>> ordered;
        ordered.reserve(groups.size());
        if (filters.routeIds.empty()) {
            // The customer's own groups (not the visible copies), so the search flags and
            // the shared points of sale stay as they are.
            ordered = customer->locationGroups;
        } else {
            for (auto& group : groups)
                ordered.push_back(std::make_shared<LocationGroup>(std::move(group)));
        }
        // A customer that needs neither narrowing nor sorting goes out as the same shared object,
        // so no copy is made for it.
        if (groupsInShownOrder(ordered) && filters.routeIds.empty()) {
            out.push_back(customer);
            continue;
        }
        // Only the local list of pointers is sorted, and it is then given to a copy of the
        // customer. Sorting the customer's own list would reorder the combined list for its other
        // readers.
        putGroupsInShownOrder(ordered);
        auto copy = std::make_shared<UICustomer>(*customer);
        copy->locationGroups = std::move(ordered);
        out.push_back(std::move(copy));
    }
    return out;
}

UILocationsById customerLocationsById(const IdMap<customers::Customer>& customers)
{
    UILocationsById byId;
    for (const auto& [id, customer] : customers)
        for (const auto& location : customer->locations())
            byId.insert(location.id(), std::make_shared<UILocation>(UILocation::fromGrpc(location, *customer)));
    return byId;
}

std::shared_ptr<UICustomer> customerById(const UICustomerList& list, int id)
{
    for (const auto& customer : list)
        if (customer && customer->id == id)
            return customer;
    return nullptr;
}

std::optional<std::vector<std::shared_ptr<UICommissionSubsidy>>> customerCommissions(const UICustomerList& list, int customerId)
{
    // An unknown customer gives no value, while a known one without any rules gives an empty list,
    // so callers can tell the two apart.
    const auto customer = customerById(list, customerId);
    if (!customer)
        return std::nullopt;
    std::vector<std::shared_ptr<UICommissionSubsidy>> out;
    // Rules are told apart by object address, so two separate objects with equal contents are both
    // listed.
    std::unordered_set<const UICommissionSubsidy*> seen;
    for (const auto& group : customer->posGroups())
        for (const auto& pos : group.poses)
            if (pos->commissionSubsidyId && seen.insert(pos->commissionSubsidyId.get()).second)
                out.push_back(pos->commissionSubsidyId);
    return out;
}

CustomerTagsByCategory allTags(const std::vector<accounts::Tag>& categories, const UICustomer* edited)
{
    CustomerTagsByCategory out;
    for (const auto& tag : categories) {
        const QString name = qs(tag.name());
        // Null when no customer is being edited or when its tags lack this category; all values of
        // the category are then unselected.
        const QStringList* chosen = edited ? edited->tags.find(name) : nullptr;
        std::vector<UITag> values;
        values.reserve(static_cast<std::size_t>(tag.values_size()));
        for (const auto& v : tag.values()) {
            UITag t;
            t.name = qs(v);
            t.selected = chosen && chosen->contains(t.name);
            values.push_back(std::move(t));
        }
        out.insert(name, std::move(values));
    }
    return out;
}

QStringList distinctEmails(const QStringList& emails)
{
    QStringList out;
    for (const QString& e : emails)
        if (!e.trimmed().isEmpty() && !out.contains(e))
            out << e;
    return out;
}

void setEntry(QStringList& list, const QString& text, int position)
{
    // With two entries, position 1 replaces the second, while 2 or -1 appends a third.
    if (position >= 0 && position < list.size())
        list[position] = text;
    else
        list << text;
}

UICustomer editCopy(const UICustomer& customer)
{
    UICustomer copy;
    copy.id = customer.id;
    copy.title = customer.title;
    copy.code = customer.code;
    copy.web = customer.web;
    copy.address1 = customer.address1;
    copy.address2 = customer.address2;
    copy.address3 = customer.address3;
    copy.city = customer.city;
    copy.state = customer.state;
    copy.province = customer.province;
    copy.zipCode = customer.zipCode;
    copy.phoneNumber = customer.phoneNumber;
    copy.contactName = customer.contactName;
    copy.paymentPeriod = customer.paymentPeriod;
    copy.paymentType = customer.paymentType;
    copy.emails = distinctEmails(customer.emails);
    copy.tags = customer.tags;
    // Each group becomes a new object, so replacing a location in the edited copy leaves the
    // listed customer's group alone. As only visible groups are taken, an index into this list can
    // differ from one into the original's locationGroups.
    for (auto& group : customer.posGroups())
        copy.locationGroups.push_back(std::make_shared<LocationGroup>(std::move(group)));
    return copy;
}

std::vector<CustomerErrors> validateCustomer(const UICustomer& customer)
{
    // The checks don't stop at the first failure, so an editor can mark all wrong fields at once.
    std::vector<CustomerErrors> out;
    if (customer.title.isEmpty())
        out.push_back(CustomerErrors::wrongTitle);
    if (customer.code.isEmpty())
        out.push_back(CustomerErrors::wrongCode);
    return out;
}

std::vector<LocationErrors> validateLocation(const customers::Location* location, bool hasCustomer)
{
    std::vector<LocationErrors> out;
    // A null location fails this check and the next two, giving the same errors as one with empty
    // fields.
    if (!location || location->title().empty())
        out.push_back(LocationErrors::wrongTitle);
    if (!location || location->code().empty())
        out.push_back(LocationErrors::wrongCode);
    if (!location || location->address().empty())
        out.push_back(LocationErrors::wrongAddress);
    if (!hasCustomer)
        out.push_back(LocationErrors::noLocation);
    return out;
}

void putLocation(UICustomer& customer, const customers::Location& location, std::optional<int> groupIndex)
{
    if (location.id() != 0) {
        customer.updateLocationGroup(location);
        return;
    }
    // The index is checked against the current groups; a missing, negative or too large one leaves
    // the customer unchanged.
    if (!groupIndex || *groupIndex < 0 || *groupIndex >= static_cast<int>(customer.locationGroups.size()))
        return;
    auto& group = customer.locationGroups[static_cast<std::size_t>(*groupIndex)];
    // Only a group that still holds an unsaved location is overwritten, so an index that now
    // points at a saved location cannot replace it.
    if (group && group->location && group->location->id() == 0)
        group->location = location;
}

QDate balanceWindowStart(const QDate& today)
{
    int year = today.year();
    int month = today.month() - 6;
    // Month numbers from -5 to 0 belong to the year before: 15 March 2024 gives 3 - 6 = -3, which
    // becomes 9, and so 15 September 2023. One step of 12 is enough, as the month is never below
    // -5.
    if (month < 1) {
        month += 12;
        --year;
    }
    // The day carried over, as a date of a shorter month does.
    return QDate(year, month, 1).addDays(today.day() - 1);
}

QUrl webTarget(const QString& web)
{
    const QString text = web.trimmed();
    if (text.isEmpty())
        return {};
    const int colon = text.indexOf(QLatin1Char(':'));
    const int slash = text.indexOf(QLatin1Char('/'));
    const bool hasScheme = colon > 0 && (slash < 0 || colon < slash);
    QUrl url(hasScheme ? text : QStringLiteral("https://") + text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QStringLiteral("http") && scheme != QStringLiteral("https")) || url.host().isEmpty())
        return {};
    return url;
}

QString lastActivityText(const std::optional<QDateTime>& lastVisit, const std::optional<QDateTime>& lastRemoteDex,
                         const QDateTime& now)
{
    // A date that is present but invalid is treated like a missing one, so it can't win the
    // comparison below.
    const bool visit = lastVisit && lastVisit->isValid();
    const bool dex = lastRemoteDex && lastRemoteDex->isValid();
    if (!visit && !dex)
        return {};
    const bool telemetry = dex && (!visit || *lastRemoteDex > *lastVisit);
    const QDateTime when = telemetry ? *lastRemoteDex : *lastVisit;
    // A moment after "now" (a backend clock ahead of this one) is now.
    const qint64 hours = std::max<qint64>(0, when.secsTo(now)) / 3600;
    // Both divisions round down: 59 minutes shows as "0h ago", 24 hours as "24h ago" and 49 hours
    // as "2 days ago".
    const QString age = hours <= 24 ? QString::number(hours) + QStringLiteral("h ago")
                                    : QString::number(hours / 24) + QStringLiteral(" days ago");
    return QStringLiteral("Last ") + (telemetry ? QStringLiteral("Telemetry") : QStringLiteral("Visit")) + QLatin1Char(' ') + age;
}

} // namespace customersrules
} // namespace olp
