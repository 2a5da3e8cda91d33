/*
 * Pure functions that decide what an accounts row and its cards show, without touching a widget or
 * changing the customer. Two private predicates carry the location rules: posShown judges one
 * point of sale and groupShown asks whether a group has any to show. The group count, the compact
 * card counts and the row's hiding all rest on groupShown, so they agree on which locations exist.
 */
#include "pages/accounts/AccountsRules.h"

#include <algorithm>

#include "models/ProtoStrings.h"
#include "models/UICustomer.h"
#include "models/UIPos.h"

namespace olp::accountsrules {

UICustomerList sortedByTitle(const UICustomerList& customers)
{
    // The copy keeps the caller's order untouched; the entries are dereferenced while comparing,
    // so none may be null. "Zed" sorts before "apple".
    UICustomerList out = customers;
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
        return QString::compare(a->title, b->title, Qt::CaseSensitive) < 0;
    });
    return out;
}

QString chipLabel(const QString& empty, const QStringList& names, int shown)
{
    if (names.isEmpty())
        return empty;
    if (names.size() <= shown)
        return empty + QStringLiteral(": ") + names.join(QStringLiteral(", "));
    // With shown = 2, the names A, B, C, D and E behind the prefix "Accounts" give "Accounts: A, B
    // +3"; with two names or fewer there is no "+" part.
    return empty + QStringLiteral(": ") + names.mid(0, shown).join(QStringLiteral(", ")) + QStringLiteral(" +") +
           QString::number(names.size() - shown);
}

QString addressLine(const UICustomer& c)
{
    QStringList parts;
    for (const QString& p : {c.address1, c.address2, c.address3, c.city, c.zipCode})
        if (!p.isEmpty())
            parts << p;
    return parts.join(QStringLiteral(", "));
}

QString locationCardAddress(const customers::Location& location)
{
    QStringList parts;
    for (const std::string& part : {location.address(), location.city(), location.zip()})
        if (!part.empty())
            parts << qs(part);
    return parts.join(QStringLiteral(", "));
}

namespace {

// A point of sale the row shows: visible after the last search, active, and among the
// filtered ones when a point-of-sale filter is set.
bool posShown(const UIPos& pos, const std::vector<int>& filterPosIds)
{
    // An empty filter list means no filter, not a filter that matches nothing. The search mark
    // filteredOut is not tested here; groupShown tests it.
    return pos.active && (filterPosIds.empty() || std::find(filterPosIds.begin(), filterPosIds.end(), pos.id) != filterPosIds.end());
}

bool groupShown(const LocationGroup& group, const std::vector<int>& filterPosIds)
{
    return std::any_of(group.poses.begin(), group.poses.end(),
                       [&filterPosIds](const auto& pos) { return pos && !pos->filteredOut && posShown(*pos, filterPosIds); });
}

} // namespace

std::vector<LocationGroup> shownGroups(const UICustomer& customer, const std::vector<int>& filterPosIds)
{
    std::vector<LocationGroup> out;
    for (auto& group : customer.posGroups()) {
        // One matching point of sale keeps the whole group, including its inactive or unfiltered
        // members; a card picks its own members afterwards.
        const bool shown = std::any_of(group.poses.begin(), group.poses.end(),
                                       [&filterPosIds](const auto& pos) { return posShown(*pos, filterPosIds); });
        if (shown)
            out.push_back(std::move(group));
    }
    return out;
}

int shownGroupCount(const UICustomer& customer, const std::vector<int>& filterPosIds)
{
    int count = 0;
    for (const auto& group : customer.locationGroups)
        if (group && groupShown(*group, filterPosIds))
            ++count;
    return count;
}

bool compactCardShows(const UIPos& pos, const std::vector<int>& filterPosIds)
{
    if (filterPosIds.empty())
        return pos.active;
    return std::find(filterPosIds.begin(), filterPosIds.end(), pos.id) != filterPosIds.end();
}

std::vector<int> compactCardPosCounts(const UICustomer& customer, const std::vector<int>& filterPosIds)
{
    std::vector<int> out;
    compactCardPosCountsInto(customer, filterPosIds, out);
    return out;
}

void compactCardPosCountsInto(const UICustomer& customer, const std::vector<int>& filterPosIds, std::vector<int>& out)
{
    out.clear();
    for (const auto& group : customer.locationGroups) {
        // A group that is not shown adds no entry, rather than a 0, so positions in the result
        // follow the shown groups and not locationGroups.
        if (!group || !groupShown(*group, filterPosIds))
            continue;
        out.push_back(static_cast<int>(std::count_if(group->poses.begin(), group->poses.end(), [&filterPosIds](const auto& pos) {
            // With the filter {7, 8}, an active 7 and an inactive 8 in one group count as 2: the 7
            // makes the group shown, and under a filter the compact card ignores activity. An
            // inactive 8 alone would not get the group this far.
            return pos && !pos->filteredOut && compactCardShows(*pos, filterPosIds);
        })));
    }
}

bool rowHidden(const UICustomer& customer, const std::vector<int>& filterPosIds, bool typeFilterSet)
{
    if (!typeFilterSet)
        return false;
    // none_of is true for an empty list, so a customer without locations is hidden as well once a
    // type filter is set.
    return std::none_of(customer.locationGroups.begin(), customer.locationGroups.end(),
                        [&filterPosIds](const auto& group) { return group && groupShown(*group, filterPosIds); });
}

bool hasCommissions(const UICustomer& customer)
{
    for (const auto& group : customer.posGroups())
        for (const auto& pos : group.poses)
            if (pos->commissionSubsidyId)
                return true;
    return false;
}

bool isStoredCustomer(const UICustomer& customer)
{
    return customer.id != 0;
}

} // namespace olp::accountsrules
