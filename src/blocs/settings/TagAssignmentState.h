#pragma once

// "Assign Tags" of the settings bloc: the chosen values (by category) are added to copies
// of the chosen records, which are sent with one write; nothing is removed from a record,
// and the shown records change only when the caches bring the saved ones.

#include <functional>
#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

#include "core/OrderedMap.h"
#include "core/rx/Future.h"
#include "customers.pb.h"
#include "locations.pb.h"
#include "models/ModelLists.h"
#include "products.pb.h"
#include "routes.pb.h"

namespace olp {

struct TagAssignmentBackend {
    // Each true on success.
    std::function<rx::Future<bool>(const std::vector<products::Product>&)> upsertProducts;
    std::function<rx::Future<bool>(const std::vector<products::ProductFamily>&)> upsertProductFamilies;
    std::function<rx::Future<bool>(const std::vector<locations::PointOfSale>&)> upsertPoses;
    std::function<rx::Future<bool>(const std::vector<customers::Customer>&)> upsertCustomers;
    // Without a schedule update.
    std::function<rx::Future<bool>(const std::vector<routes::Route>&)> updateRoutes;
    // The route as the client last loaded it (nullopt when unknown), so that a tags write
    // changes its tags only.
    std::function<std::optional<routes::Route>(int id)> storedRoute;
    // The saving flag of the settings area.
    std::function<void(bool)> setSaving;
};

class TagAssignmentState {
public:
    using ChosenTags = OrderedMap<QString, QStringList>;

    explicit TagAssignmentState(TagAssignmentBackend backend);
    TagAssignmentState(const TagAssignmentState&) = delete;
    TagAssignmentState& operator=(const TagAssignmentState&) = delete;

    // True on success; nothing is sent without a value or a record.
    rx::Future<bool> upsertProductTags(const ChosenTags& chosen, const UIProductList& products);
    rx::Future<bool> upsertProductFamilyTags(const ChosenTags& chosen, const std::vector<products::ProductFamily>& families);
    rx::Future<bool> upsertPOSTags(const ChosenTags& chosen, const UIPosList& poses);
    rx::Future<bool> upsertCustomerTags(const ChosenTags& chosen, const UICustomerList& customers);
    rx::Future<bool> upsertRouteTags(const ChosenTags& chosen, const UIRouteList& routes);

private:
    // Runs one assignment's write with the saving flag around it.
    rx::Future<bool> assignmentWrite(const QString& errorText, const std::function<rx::Future<bool>()>& write);
    void setSaving(bool on);

    TagAssignmentBackend backend_;
};

} // namespace olp
