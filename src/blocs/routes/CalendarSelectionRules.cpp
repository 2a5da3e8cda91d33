/*
 * Turns a calendar selection into single edit-row values and puts a route's stops into weekday
 * order. The combined functions mostly go through one template that picks a value by the shape of
 * the selection, while the route id has its own comparison. For sequences, savedSequence looks up
 * a weekday's ids, orderedStops arranges stops by them, and withSequence writes a new id list
 * back. Nothing here keeps state, so results depend on the arguments alone.
 */
#include "blocs/routes/CalendarSelectionRules.h"

#include <algorithm>
#include <functional>

#include <QHash>
#include <QSet>

#include "models/ProtoStrings.h"

namespace olp::selectionrules {

namespace {

// The common shape of the aggregates: nothing selected, one visit alone, cells alone,
// visits and cells, or several visits that agree.
template <class T>
T aggregate(const Visits& visits, const EmptyDays& empty, T fallback, T cellsAlone, const std::function<T(const UIScheduledVisit&)>& one,
            const std::function<T(const UIScheduledVisit&)>& each)
{
    // The order of these tests matters: past the first three, at least one visit is present, and
    // either cells are selected too or there are several visits.
    if (visits.empty() && empty.empty())
        return fallback;
    if (visits.size() == 1 && empty.empty())
        return one(visits.front());
    if (visits.empty())
        return cellsAlone;
    // Visits mixed with empty cells give the fallback without comparing values, even if they would
    // agree.
    if (!empty.empty())
        return fallback;
    // Each visit is compared with the first, so a single deviation is enough for the fallback:
    // counts 2, 2, 3 give the fallback, 2, 2, 2 give 2.
    const T first = each(visits.front());
    for (const auto& v : visits)
        if (each(v) != first)
            return fallback;
    return first;
}

// A one-day override takes precedence over the visit's own type. Both readers of
// combinedTypeOfWork use this, so a visit selected alone also shows its override's type.
UITypeOfWork typeOf(const UIScheduledVisit& v)
{
    return typeOfWorkFromText(v.oneDayOverride ? qs(v.oneDayOverride->type_of_work()) : v.typeOfWork);
}

} // namespace

std::optional<UITypeOfWork> combinedTypeOfWork(const Visits& visits, const EmptyDays& empty)
{
    using R = std::optional<UITypeOfWork>;
    auto f = [](const UIScheduledVisit& v) -> R { return typeOf(v); };
    return aggregate<R>(visits, empty, std::nullopt, UITypeOfWork::none, f, f);
}

int combinedNumberOfVisits(const Visits& visits, const EmptyDays& empty)
{
    // A visit selected alone shows its own count, while several are compared by their overrides. A
    // visit with count 3 and an override of 2 gives 3 alone, but 2 together with another visit
    // whose count is 2.
    return aggregate<int>(
        visits, empty, 1, 1, [](const UIScheduledVisit& v) { return v.numberOfVisits; },
        [](const UIScheduledVisit& v) {
            // An override without a count stands for one visit; the visit's own count is not
            // consulted.
            if (v.oneDayOverride)
                return v.oneDayOverride->has_number_of_visits() ? v.oneDayOverride->number_of_visits().value() : 1;
            return v.numberOfVisits;
        });
}

bool combinedSkipPickOrder(const Visits& visits, const EmptyDays& empty)
{
    return aggregate<bool>(
        visits, empty, false, false, [](const UIScheduledVisit& v) { return v.skipPickOrder; },
        [](const UIScheduledVisit& v) { return v.oneDayOverride ? v.oneDayOverride->skip_pick_order() : v.skipPickOrder; });
}

bool combinedInventory(const Visits& visits, const EmptyDays& empty)
{
    return aggregate<bool>(
        visits, empty, false, false, [](const UIScheduledVisit& v) { return v.inventory; },
        [](const UIScheduledVisit& v) { return v.oneDayOverride ? v.oneDayOverride->inventory() : v.inventory; });
}

std::optional<int> combinedRouteId(const Visits& visits, const EmptyDays& empty)
{
    if (empty.empty() && visits.size() == 1)
        return visits.front().routeId;
    if (empty.size() == 1 && visits.empty())
        return empty.front().routeId;
    if (empty.empty() && visits.empty())
        return std::nullopt;
    // Visits and cells are compared in one list. A missing id equals another missing id but
    // differs from any real one, so ids 4, 4 give 4, and 4 with a missing id gives none.
    std::vector<std::optional<int>> ids;
    for (const auto& v : visits)
        ids.emplace_back(v.routeId);
    for (const auto& e : empty)
        ids.push_back(e.routeId);
    for (const auto& id : ids)
        if (id != ids.front())
            return std::nullopt;
    return ids.front();
}

int weekdayOf(const QDateTime& date)
{
    // The conversion to UTC has to come before the date is taken: Monday 00:00 UTC expressed at
    // five hours behind UTC is still Sunday, which would give 7 instead of 1.
    return date.toUTC().date().dayOfWeek();
}

std::vector<int> savedSequence(const std::vector<routes::LocationSequence>& sequences, const std::optional<QDateTime>& date)
{
    if (!date)
        return {};
    const int weekday = weekdayOf(*date);
    // The first entry for the weekday wins. An entry with no ids looks the same to the caller as
    // no entry, and orderedStops then sorts by title.
    for (const auto& s : sequences)
        if (s.day_of_week() == weekday)
            return std::vector<int>(s.location_ids().begin(), s.location_ids().end());
    return {};
}

// With stops at locations 7, 3, 0 and 5 and saved ids 5, 9, 5, the result is 5, 3, 7, 0: 9 has no
// stop, the second 5 is skipped, 3 and 7 follow by id, and 0 ends the list.
std::vector<std::shared_ptr<UIScheduleItemStop>> orderedStops(const std::vector<std::shared_ptr<UIScheduleItemStop>>& stops,
                                                              const std::vector<int>& saved)
{
    std::vector<std::shared_ptr<UIScheduleItemStop>> candidates;
    for (const auto& s : stops)
        if (s && !s->poses().empty())
            candidates.push_back(s);
    if (saved.empty()) {
        std::vector<std::pair<std::optional<QString>, std::shared_ptr<UIScheduleItemStop>>> keyed;
        for (const auto& s : candidates)
            keyed.emplace_back(s->customer.has_title() ? std::optional<QString>(qs(s->customer.title())) : std::nullopt, s);
        // Testing the left title first makes two untitled stops compare as equal, which
        // std::stable_sort needs for a valid ordering; they keep their input order.
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
            if (!a.first)
                return false;
            if (!b.first)
                return true;
            return *a.first < *b.first;
        });
        std::vector<std::shared_ptr<UIScheduleItemStop>> out;
        for (auto& k : keyed)
            out.push_back(std::move(k.second));
        return out;
    }
    QHash<int, std::shared_ptr<UIScheduleItemStop>> byLocation;
    std::vector<std::shared_ptr<UIScheduleItemStop>> withoutLocation;
    for (const auto& s : candidates) {
        if (s->customerLocationId == 0)
            withoutLocation.push_back(s);
        else if (!byLocation.contains(s->customerLocationId))
            byLocation.insert(s->customerLocationId, s);
    }
    std::vector<std::shared_ptr<UIScheduleItemStop>> out;
    QSet<int> placed;
    for (int id : saved) {
        if (id == 0 || placed.contains(id) || !byLocation.contains(id))
            continue;
        placed.insert(id);
        out.push_back(byLocation.value(id));
    }
    std::vector<int> rest;
    for (auto it = byLocation.cbegin(); it != byLocation.cend(); ++it)
        if (!placed.contains(it.key()))
            rest.push_back(it.key());
    // QHash iterates in no defined order, so the remaining ids are sorted to give the same list
    // each time.
    std::sort(rest.begin(), rest.end());
    for (int id : rest)
        out.push_back(byLocation.value(id));
    out.insert(out.end(), withoutLocation.begin(), withoutLocation.end());
    return out;
}

// The sequences come in by value, so the caller's list stays unchanged until it assigns the
// result. An empty id list still stores an entry for the weekday.
std::vector<routes::LocationSequence> withSequence(std::vector<routes::LocationSequence> sequences, int weekday,
                                                   const std::vector<int>& locationIds)
{
    routes::LocationSequence entry;
    entry.set_day_of_week(weekday);
    for (int id : locationIds)
        if (id != 0)
            entry.add_location_ids(id);
    bool replaced = false;
    // The loop runs on after a match, so every entry of that weekday receives the new ids.
    for (auto& s : sequences)
        if (s.day_of_week() == weekday) {
            s = entry;
            replaced = true;
        }
    if (!replaced)
        sequences.push_back(entry);
    return sequences;
}

} // namespace olp::selectionrules
