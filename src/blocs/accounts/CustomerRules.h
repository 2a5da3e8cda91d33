#pragma once

// The rules of the customers bloc, free of streams: the combined list of customers with
// their locations and points of sale, the accounts page's filters, the locations by id, the
// edited copies and their validations. The bloc applies them to its latest inputs.

#include <memory>
#include <optional>
#include <vector>

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QUrl>

#include "blocs/pos/PosRules.h"
#include "core/OrderedMap.h"
#include "models/ModelLists.h"
#include "models/UIEnums.h"
#include "models/UITag.h"

namespace accounts {
class Tag;
}
namespace customers {
class Customer;
class Location;
} // namespace customers

namespace olp {

class LocationGroup;
class UICommissionSubsidy;

// The balance chip's choice, shown as "Positive Balance", "Negative Balance" and "All".
enum class BalanceType { credit, owes, all };
QString balanceTypeLabel(BalanceType type);

enum class CustomerErrors { wrongTitle, wrongCode };
enum class LocationErrors { wrongTitle, wrongCode, wrongAddress, noLocation };
// The texts the editors show under their fields.
QString errorText(CustomerErrors error);
QString errorText(LocationErrors error);

using PosesBySkuLocationId = OrderedMap<int, std::shared_ptr<UIPos>>;
using UILocationsById = OrderedMap<int, std::shared_ptr<UILocation>>;
using CustomerTagsByCategory = OrderedMap<QString, std::vector<UITag>>;

namespace customersrules {

// The points of sale whose type is one of the given ones (all of them for no types; one
// without a type then goes), keyed by their sku location id in map order.
PosesBySkuLocationId posesOfTypes(const PosesBySkuLocationId& poses, const std::vector<PosType>& types);

// The active customers, each with one group per location (in the message's order) holding
// the points of sale placed there, most groups first; then "No Customer" with one group
// "No Location" holding the points of sale without a customer location. A point of sale at
// a location of no active customer is in no group.
UICustomerList combineCustomers(const IdMap<customers::Customer>& customers, const UIPosList& poses);

struct CustomerFilters {
    std::vector<int> customerIds;
    std::vector<int> posIds;
    std::vector<int> routeIds;
    BalanceType balance = BalanceType::all;
};

// The order in which the pages show a customer's locations, the accounts list and the
// account page alike: by location title in character-code order, equal titles as they came.
bool groupsInShownOrder(const std::vector<std::shared_ptr<LocationGroup>>& groups);
void putGroupsInShownOrder(std::vector<std::shared_ptr<LocationGroup>>& groups);

// The accounts page's list: the customers the filters keep, in the combined list's order.
// Under a route filter a kept customer is a copy carrying only its groups with points of
// sale on those routes, and only those points of sale; every kept customer's groups are
// ordered by location title in character-code order. The combined list is not changed.
UICustomerList filterCustomers(const UICustomerList& combined, const CustomerFilters& filters);

// Every location of every customer (active or not), keyed by id; a later equal id replaces
// the value and keeps the earlier place.
UILocationsById customerLocationsById(const IdMap<customers::Customer>& customers);

// The first customer with that id, or null.
std::shared_ptr<UICustomer> customerById(const UICustomerList& list, int id);

// The distinct commission or subsidy rules of the customer's visible points of sale, in
// group then list order; none when the customer is not in the list.
std::optional<std::vector<std::shared_ptr<UICommissionSubsidy>>> customerCommissions(const UICustomerList& list, int customerId);

// Each category of the account's customer tags with one entry per value, selected when the
// edited customer's tags hold it. A category listed twice keeps the later values.
CustomerTagsByCategory allTags(const std::vector<accounts::Tag>& categories, const UICustomer* edited);

// The distinct e-mails in first-occurrence order, without those blank after trimming.
QStringList distinctEmails(const QStringList& emails);
// The entry at the position replaced, or the text appended when there is none.
void setEntry(QStringList& list, const QString& text, int position);

// The edited copy of a customer: its fields, distinct e-mails, a copy of its tags and a
// copy of each visible group (with a copy of the location and the same points of sale).
// Balance, credit, route and active keep a new customer's defaults.
UICustomer editCopy(const UICustomer& customer);

// The errors in their order; empty when the customer passes. Texts are not trimmed.
std::vector<CustomerErrors> validateCustomer(const UICustomer& customer);
std::vector<LocationErrors> validateLocation(const customers::Location* location, bool hasCustomer);

// Puts the edited location into the customer's groups: a saved location (id not 0) into
// every group of its id; a new one (id 0) only into the group it was opened from, as all
// new locations share that id. Without a group index a new location changes nothing.
void putLocation(UICustomer& customer, const customers::Location& location, std::optional<int> groupIndex);

// The start of the account page's balance window: six calendar months before the day, the
// day carried into the next month where that month is shorter (31 Aug gives 3 Mar, 2 Mar in
// a leap year).
QDate balanceWindowStart(const QDate& today);

// Where a customer's web text leads: http and https addresses as written, a text without a
// scheme as https; anything else (another scheme, blank) leads nowhere (an invalid URL).
QUrl webTarget(const QString& web);

// The last-activity line of a point-of-sale card: the later of the last visit and the last
// remote DEX read (the visit when equal), as "Last Visit 5h ago" or "Last Telemetry 3 days
// ago" (whole hours up to 24, then whole days); empty when neither is known.
QString lastActivityText(const std::optional<QDateTime>& lastVisit, const std::optional<QDateTime>& lastRemoteDex,
                         const QDateTime& now);

} // namespace customersrules
} // namespace olp
