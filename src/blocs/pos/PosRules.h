#pragma once

// The rules of the point-of-sale bloc and its pages that need no screen: the assembly of
// the points of sale from the caches, the checks of an edited point of sale, the reading
// of its typed fields, the DEX day and the texts of the details page.

#include <memory>
#include <optional>
#include <vector>

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QString>

#include "clients/Caches.h"
#include "customers.pb.h"
#include "dex.pb.h"
#include "locations.pb.h"
#include "models/ModelLists.h"
#include "models/UIEnums.h"
#include "routes.pb.h"

namespace olp {

class UICommissionSubsidy;
class UIPos;
class UITaxArea;

using UICommissionSubsidiesById = OrderedMap<int, std::shared_ptr<UICommissionSubsidy>>;

// One point of sale per location that holds one, in the locations' order, with its
// customer location (by the point of sale's locationId; the later of two equal ids wins),
// that location's customer (by the position's customerId), its tax area and rule set (by
// id), the code of its schedule route ("Unknown Route" without one), the location's
// coordinates, its warehouse (by the warehouse's own id), its pay-to customer and its
// default route.
UIPosList assemblePointsOfSale(const IdMap<routes::Route>& routes, const IdMap<locations::Location>& locations,
                               const IdMap<customers::Customer>& customers, const UITaxAreaList& taxAreas,
                               const UICommissionSubsidiesById& rules);

// The same assembly kept between changes: a point of sale whose location record and
// warehouse record are the ones of the last call keeps its model, as long as the routes,
// customers, tax areas and rule sets are those of the last call too; any change of those
// assembles every point of sale again. A kept model leaves every assembly unmarked by any
// earlier search, as a new one would.
class PosAssembler {
public:
    UIPosList assemble(const SharedIdMap<routes::Route>& routes, const SharedIdMap<locations::Location>& locations,
                       const SharedIdMap<customers::Customer>& customers, const UITaxAreaList& taxAreas,
                       const UICommissionSubsidiesById& rules);

private:
    struct Entry {
        Shared<locations::Location> location;
        Shared<locations::Location> warehouse;
        std::shared_ptr<UIPos> pos;
    };
    bool built_ = false;
    SharedIdMap<routes::Route> routes_;
    SharedIdMap<customers::Customer> customers_;
    UITaxAreaList taxAreas_;
    UICommissionSubsidiesById rules_;
    QHash<int, Entry> entries_;
};

// What is wrong with an edited point of sale.
enum class EditingPosError {
    existingCode,
    existingTelemeterIdentifier,
    emptyTaxArea,
    emptyLocation,
    emptyType,
    emptyTitle,
    wrongPickOrderTrigger,
};

// "EditingPosError.existingCode" and so on.
QString toString(EditingPosError error);

// The problems of the copy against the saved points of sale, in this order: a code that the
// first point of sale with that code (list order, exact text) holds under another id; a
// vending or food machine's telemeter identifier that other points of sale hold and none
// of them under the copy's id; no tax area; no customer location; no type; a blank title.
std::vector<EditingPosError> validatePosErrors(const UIPos& copy, const UIPosList& saved);

// The pick-order trigger of a typed text: the text read as a whole number (0 when it is
// not one); none when that is below 0 or above 100.
std::optional<int> pickOrderTriggerOf(const QString& text);
// A VDI provider id of a typed text: a whole number, 0 when the text is not one.
int vdiProviderIdOf(const QString& text);

// The open days: "Mon", "Tue", ... of the days that are open, in that order, joined by
// ", "; empty when none is open or the list does not hold seven days.
QString openDaysText(const std::vector<bool>& workDays);
// The codes of the equipment that have one, joined by ","; with more than one, the first
// followed by " +" and the number of the others ("A +2").
QString equipmentCodesText(const std::optional<std::vector<locations::Equipment>>& equipment);
// Each line break of an address as ", ".
QString addressOnOneLine(const QString& address);

// "Last update: 5h ago (Dec 14, 2026 10:30 - Visit)": the newer of the last visit and the
// last remote DEX (the visit when only it is known, telemetry when only the DEX is), the
// whole hours from it to now; "Last update: unknown" without either.
QString lastUpdateText(const std::optional<QDateTime>& lastVisitDate, const std::optional<QDateTime>& lastRemoteDexAt,
                       const QDateTime& now);
// The fill level (0 to 1) as a percentage with two decimals: "87.50 %".
QString productLevelText(double productLevel);

// ---- the DEX day --------------------------------------------------------------------------
// The DEX picker holds a day as the program's days are held (midnight UTC of the calendar
// date, dates::dayValue). These give the day before and after it, whatever time of day the
// value carries.
QDateTime previousDexDay(const QDateTime& day);
QDateTime nextDexDay(const QDateTime& day);
// "Today" when the day's calendar date is today's local date (or there is no day), else
// "Dec 12".
QString dexDayLabel(const std::optional<QDateTime>& day, const QDate& today);
// The instant the day's reads are asked from: local midnight of its calendar date.
QDateTime dexDayStart(const QDateTime& day);
// The reads created on the day's calendar date in local time, oldest first (equal times
// keep the backend's order).
std::vector<dex::Dex> dexReadsOfDay(const std::vector<dex::Dex>& reads, const QDateTime& day);

} // namespace olp
