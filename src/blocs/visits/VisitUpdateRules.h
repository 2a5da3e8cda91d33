#pragma once

#include <optional>

#include <QString>

#include "core/OrderedMap.h"
#include "models/UIVisit.h"
#include "routes.pb.h"
#include "visits.pb.h"

// Correcting a visit's own figures: the values the three editors and "Change Route" leave,
// the UpdateVisit request made of them, and how the backend's answer changes the shown
// visit. Free of streams and widgets.

namespace olp {

// The edits of one visit; an absent value leaves that field of the stored visit alone.
struct VisitEditValues {
    std::optional<int> change;   // cents
    std::optional<int> refunds;  // cents
    std::optional<int> cashless; // cents
    std::optional<int> meter;    // the vended-cash meter
    std::optional<QString> typeOfWork;
    std::optional<QString> cashBagNumber;
    std::optional<int> routeId;
};

// What one amount field holds: an emptied field counts as 0 cents; a text that is no
// amount is invalid (and keeps no value).
struct AmountFieldValue {
    bool valid = true;
    int cents = 0;
};
AmountFieldValue parseAmountField(const QString& text);

// The cents the editors start from: the amount written with two decimals and read back
// (an unchanged amount is sent again unchanged).
int editorSeedCents(double units);

// The request: the visit's uuid, each edit that holds a value, and the visit's present
// meter reading when no meter was edited (a visit with meters always sends its reading).
visits::UpdateVisit buildUpdateVisit(const UIVisit& visit, const VisitEditValues& edits);

using RoutesById = OrderedMap<int, std::shared_ptr<const routes::Route>>;

// The backend's answer applied to the shown visit: types of work, refunds, change,
// cashless sales, cash bag number, route (when the map knows it), the meter reading and
// the meter over/short.
void applyUpdatedVisit(UIVisit& shown, const visits::Visit& stored, const RoutesById* routesById);

// A listed visit takes over the updated figures of the shown one: types of work, refunds,
// change, cashless sales, cash bag number, meters and meter over/short (its route stays).
void takeOverUpdatedFigures(UIVisit& listed, const UIVisit& shown);

// Whether the type editor's choice may be sent: "service", or "collect" with a bag number.
bool visitTypeChoiceAccepted(const std::optional<QString>& type, const std::optional<QString>& cashBagNumber);

} // namespace olp
