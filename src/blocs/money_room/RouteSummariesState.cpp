/*
 * Derives the routes page's figures by combining the bloc's streams with the two subjects held
 * here, the route list and the unassigned range. The calculations are the pure rules of moneyroom;
 * this code supplies their inputs, replaces absent lists with empty ones and reads the clock at
 * each calculation.
 */
#include "blocs/money_room/RouteSummariesState.h"

#include "models/UIRoute.h"

namespace olp {

using namespace moneyroom;

RouteSummariesState::RouteSummariesState(RouteSummariesBackend backend) : backend_(std::move(backend))
{
    // Gives the range a value from the start, so the unassigned bags need not wait for a page to
    // set one. The clock must therefore be set in the backend.
    unassignedRange_.add(defaultUnassignedRange(backend_.now()));
}

rx::Stream<RouteSummaryList> RouteSummariesState::allUIRoutesWithUIVisitsOnDateRange() const
{
    auto clock = backend_.now;
    // The value of the refresh signal is ignored; it takes part so that each signal recalculates
    // the summaries with a new "now".
    return rx::combineLatest(backend_.refreshSignal, uiRoutes_.stream(), backend_.notCountedUIVisits, backend_.abandoned,
                             backend_.countedUIVisits, backend_.selectedDates,
                             [clock](bool, const UIRouteList& routes, const UIVisitList& notCounted, const SharedCountOperations& ops,
                                     const UIVisitList& counted, const DateList& dates) {
                                 return routeSummaries(routes, notCounted, ops ? *ops : CountOperationList{}, counted, dates, clock());
                             });
}

rx::Stream<int> RouteSummariesState::outbagsToCollect() const
{
    auto clock = backend_.now;
    // The chosen days arrive here directly and again through the summaries, so one change of days
    // can emit more than once.
    return rx::combineLatest(backend_.selectedDates, allUIRoutesWithUIVisitsOnDateRange(), backend_.overrides,
                             [clock](const DateList& dates, const RouteSummaryList& summaries,
                                     const SharedList<routes::OneDayOverride>& overrides) {
                                 // A lasting empty list lets both branches yield a reference, so
                                 // the overrides are not copied.
                                 static const std::vector<Shared<routes::OneDayOverride>> none;
                                 return bagsToCollect(summaries, overrides ? *overrides : none, dates, clock());
                             });
}

rx::Stream<CountMoneyOperationList> RouteSummariesState::abandonedCountOperationsByDate() const
{
    return rx::combineLatest(backend_.abandoned, unassignedRange_.stream(), backend_.routes,
                             [](const SharedCountOperations& ops, const UIDateRange& range, const SharedIdMap<routes::Route>& routes) {
                                 static const IdMap<routes::Route> none;
                                 return abandonedByDate(ops ? *ops : CountOperationList{}, range, routes ? *routes : none);
                             });
}

void RouteSummariesState::setUnassignedRange(const UIDateRange& range)
{
    // The download is optional and is requested first; operations that arrive later reach the page
    // through the abandoned stream, with the new range already in place.
    if (backend_.triggerDownload)
        backend_.triggerDownload();
    unassignedRange_.add(range);
}

void RouteSummariesState::resetUnassignedRange()
{
    // The default is worked out anew because it ends at the current time.
    setUnassignedRange(defaultUnassignedRange(backend_.now()));
}

} // namespace olp
