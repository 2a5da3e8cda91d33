#pragma once

// The pure rules of the money room: the light visit view models it builds from collect
// visits, the count reports of visits and unassigned bags, the matching of a counter
// report to a bag, the merge with the counter reports of the session, the route
// summaries, the bags still to collect and the unassigned bags of a date range. No
// backend, no clock: the caller passes "now" and new uuids.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <QDateTime>
#include <QString>

#include "blocs/money_room/DiruvurParser.h"
#include "clients/Caches.h"
#include "customers.pb.h"
#include "locations.pb.h"
#include "models/UIDateRange.h"
#include "models/UIDiruvurReport.h"
#include "models/UIRoute.h"
#include "models/UIVisit.h"
#include "routes.pb.h"
#include "visits.pb.h"

namespace olp::moneyroom {

using ReportPtr = std::shared_ptr<UIDiruvurReport>;
using ReportList = std::vector<ReportPtr>;
using DateList = std::vector<QDateTime>;
using CountOperationList = std::vector<visits::CountOperation>;

// The sales thresholds of the money room's visits (fixed).
inline constexpr int lowSalesThreshold = 10;
inline constexpr int highSalesThreshold = 1000;

// The range of the selected dates; an empty list counts as [now].
UIDateRange rangeOfDates(const DateList& dates, const QDateTime& now);

// The money-room visits of collect visit messages: the point of sale of the visit's SKU
// location ("Unknown" without one), the customer location and the first customer holding
// it, the route, the collect figures, the count operations and the sales texts.
UIVisitList createUIVisits(const IdMap<locations::Location>& locations, const IdMap<routes::Route>& routes,
                           const std::vector<Shared<visits::Visit>>& visits, const IdMap<customers::Customer>& customers);

// Completed (status "completed", a completion time) with a bag number.
bool isCompletedVisitWithBag(const visits::Visit& visit);

// The report of a money-room visit: counted from its last count operation, else not
// counted with a new uuid (newUuid is used only then).
ReportPtr visitReport(const std::shared_ptr<UIVisit>& visit, const QString& newUuid);
// The report of an abandoned count operation (no visit).
ReportPtr unassignedReport(const visits::CountOperation& operation);
// The visit reports in order, then those of the operations.
ReportList createUIReports(const UIVisitList& visits, const CountOperationList& operations);
// The operations of a route (all for no route): its own and those without a route.
CountOperationList operationsOfRoute(const CountOperationList& operations, std::optional<int> routeId);

// What a counter report does to the bags of the route.
struct CounterReportOutcome {
    // The report shown and uploaded: the matched bag (updated in place) or a new one.
    ReportPtr report;
    // The session's counter reports after this one.
    ReportList counterReports;
};
// Matches by bag number exactly: one bag is updated (counted when it has a visit, else a
// new unassigned report under newUuid); none or several give a new unassigned report of
// the selected route (0 for all routes), noted when several matched.
CounterReportOutcome handleCounterReport(const ReportList& routeReports, const ReportList& counterReports,
                                         const DiruvurReport& counter, int selectedRouteId, const QString& newUuid,
                                         const QDateTime& nowUtc);

// The route reports with the counter reports of the selected route (0: all routes) put in
// by uuid, kept when in the dates' window or unassigned, sorted by report date.
ReportList mergeReports(const ReportList& routeReports, const ReportList& counterReports, const DateList& dates,
                        int selectedRouteId, const QDateTime& now);

// The reports with the counts still waiting in the upload queue put over the bags they
// count, marked uploadPending: over the report of the same visit (counted then), else over
// the report of the same uuid; a waiting count of no visit that is not listed joins as
// unassigned when it belongs to the route (none: all routes). Sorted as mergeReports sorts.
ReportList withPendingUploads(const ReportList& reports, const std::vector<UIDiruvurReport>& pending, std::optional<int> routeId);

// The report the editor's "Assign Visit" sends for a picked visit.
ReportPtr assignedReport(const UIDiruvurReport& selected, const std::shared_ptr<UIVisit>& visit, const QDateTime& nowUtc);
// "Confirm": absent amounts become 0.
UIDiruvurReport reportForUpload(const UIDiruvurReport& report);

// One summary per route of the qualifying visits (bag, start strictly inside the window,
// completed, route known), sorted by route code. Visits of a route missing from the
// route list are left out.
std::vector<std::shared_ptr<UIRouteWithDate>> routeSummaries(const std::vector<std::shared_ptr<UIRoute>>& routes,
                                                             const UIVisitList& notCounted,
                                                             const CountOperationList& abandoned,
                                                             const UIVisitList& counted, const DateList& dates,
                                                             const QDateTime& now);

// Whether a recurring schedule item falls on one of the days of the dates and its own
// range holds them. Days are compared as calendar dates, in any time zone of the PC; an
// item with no weeks in rotation never matches.
bool isInTheSameDayScheduleItem(const routes::ScheduleItem& item, const DateList& dates, const QDateTime& now);
// The days of a range, from its start every 24 hours.
std::vector<QDateTime> daysInIntervalInterval(const UIDateRange& range);
QDateTime timestampToDateTime(const google::protobuf::Timestamp& ts);

// The distinct (route, point of sale) pairs to collect on the dates, from the schedules
// of the summarised routes and the collect overrides, less the cancelled ones.
int bagsToCollect(const std::vector<std::shared_ptr<UIRouteWithDate>>& summaries,
                  const std::vector<Shared<routes::OneDayOverride>>& overrides, const DateList& dates, const QDateTime& now);

// The abandoned operations of the unassigned range (widened by a day on each side, or the
// start's calendar day when start and end are the same), each with its route.
std::vector<std::shared_ptr<UICountMoneyOperation>> abandonedByDate(const CountOperationList& operations,
                                                                    const UIDateRange& range,
                                                                    const IdMap<routes::Route>& routes);

// The range of the routes page's unassigned tile: the earliest operation to the latest
// plus 24 hours (UTC); none without operations.
std::optional<UIDateRange> unassignedTileRange(const CountOperationList& operations);
// The default unassigned range: local midnight of today minus 24 hours to now.
UIDateRange defaultUnassignedRange(const QDateTime& now);
// Today's local calendar date as UTC midnight.
QDateTime todayUtcMidnight(const QDateTime& now);

} // namespace olp::moneyroom
