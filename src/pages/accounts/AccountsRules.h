#pragma once

// What the accounts pages show of a customer, free of widgets: the order of the rows, the
// filter chips' labels, the address line, which locations a row shows and the facts of the
// account page.

#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

#include "models/ModelLists.h"
#include "models/UIEnums.h"

namespace customers {
class Location;
}

namespace olp {

class LocationGroup;

namespace accountsrules {

// By title in character-code order (capitals before small letters); equal titles keep
// their order.
UICustomerList sortedByTitle(const UICustomerList& customers);

// "Accounts" while nothing is chosen, else the prefix and the names joined with ", ",
// shortened to the first `shown` and " +" the number of the others.
QString chipLabel(const QString& empty, const QStringList& names, int shown);

// address1, address2, address3, city and zip code, the empty ones left out, joined with ", ".
QString addressLine(const UICustomer& customer);

// A location as its cards show it: address, city and zip, the empty ones left out, joined
// with ", ".
QString locationCardAddress(const customers::Location& location);

// The groups a row shows: those holding an active point of sale (among the filtered ones
// when a point-of-sale filter is set), in the customer's order.
std::vector<LocationGroup> shownGroups(const UICustomer& customer, const std::vector<int>& filterPosIds);
// How many groups shownGroups gives, without copying them (a row's height asks it of
// every row after each keystroke).
int shownGroupCount(const UICustomer& customer, const std::vector<int>& filterPosIds);

// Whether a compact location card shows the point of sale: the filtered ones (active or
// not) while a point-of-sale filter is set, else the active ones.
bool compactCardShows(const UIPos& pos, const std::vector<int>& filterPosIds);
// Per group a row shows, how many point-of-sale cards its compact card holds (search-hidden
// points of sale left out), without copying the groups.
std::vector<int> compactCardPosCounts(const UICustomer& customer, const std::vector<int>& filterPosIds);
// The same counts into a list the caller keeps (emptied first), so that asking every row
// makes no new list.
void compactCardPosCountsInto(const UICustomer& customer, const std::vector<int>& filterPosIds, std::vector<int>& out);

// A row disappears when it shows no location while a type filter is set.
bool rowHidden(const UICustomer& customer, const std::vector<int>& filterPosIds, bool typeFilterSet);

// The "Commissions" tab is offered when some visible point of sale has a rule.
bool hasCommissions(const UICustomer& customer);

// The customer id 0 ("No Customer") is not a stored customer: it cannot be edited, given
// locations or archived.
bool isStoredCustomer(const UICustomer& customer);

} // namespace accountsrules
} // namespace olp
