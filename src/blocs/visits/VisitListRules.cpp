/*
 * Turns visit messages into sorted, filtered and numbered lists of view models. Each list goes
 * through buildVisitViewModel, which resolves the route, location, customer and title from the
 * shared lookups. The list of the selected days and the list of one SKU location first settle
 * which visits stay, then count them per group, and last hand out numbers downwards while walking
 * from newest to oldest. The recent visits are neither filtered nor numbered, but can reuse view
 * models from the build before.
 */
#include "blocs/visits/VisitListRules.h"

#include <map>

#include <QHash>
#include <QSet>

#include "core/MergeSort.h"
#include "models/ProtoStrings.h"
#include "models/Timestamps.h"
#include "utils/OffThread.h"

namespace olp {

namespace {

// Fewer view models than this are not worth a worker's start.
constexpr std::size_t kViewModelsPerChunk = 256;

// The point of sale of a visit whose SKU location is not known.
const locations::PointOfSale& unknownPointOfSale()
{
    // Built once on first use and kept for the whole run, so pointers to it stay valid. The
    // language makes this initialization thread-safe, which matters because view models are also
    // built on workers.
    static const locations::PointOfSale pos = []() {
        locations::PointOfSale p;
        p.set_code("Unknown");
        p.set_title("Unknown");
        return p;
    }();
    return pos;
}

// A missing map and an unknown id both give null, so callers need a single check.
template <class M>
std::shared_ptr<const M> lookupIn(const IdMap<M>* map, int id)
{
    if (!map)
        return nullptr;
    const auto* found = map->find(id);
    return found ? *found : nullptr;
}

std::int64_t startedSeconds(const visits::Visit& v)
{
    return v.started_at().seconds();
}

} // namespace

// The second text must already be lower case, since only A to Z of the first are folded. "Voided"
// matches "voided"; "voided2" fails at the end mark inside the loop, and "void" fails at the last
// check because text is left over.
bool visitStatusIs(const std::string& status, const char* lowerCaseStatus)
{
    std::size_t i = 0;
    for (; i < status.size(); ++i) {
        const char c = status[i];
        const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        if (lowerCaseStatus[i] == '\0' || lower != lowerCaseStatus[i])
            return false;
    }
    return lowerCaseStatus[i] == '\0';
}

bool visitStatusIs(const QString& status, const char* lowerCaseStatus)
{
    return status.compare(QLatin1String(lowerCaseStatus), Qt::CaseInsensitive) == 0;
}

SharedUILocationsById customerLocationsById(const IdMap<customers::Customer>& customers)
{
    auto out = std::make_shared<UILocationsById>();
    for (const auto& [id, customer] : customers)
        for (const auto& location : customer->locations())
            out->insert(location.id(), std::make_shared<UILocation>(UILocation::fromGrpc(location, *customer)));
    return out;
}

std::vector<std::shared_ptr<UILocation>> locationsOf(const UILocationsById& locations)
{
    return locations.values();
}

std::shared_ptr<UIVisit> buildVisitViewModel(const visits::Visit& visit, const VisitLookups& lookups, VisitListKind kind)
{
    const auto route = lookupIn(lookups.routes, visit.route_id());
    const auto location = lookupIn(lookups.locations, visit.sku_location_id());

    const locations::PointOfSale* pos = &unknownPointOfSale();
    // Outside the default visits, a known location without a point of sale yields protobuf's empty
    // default message, not the "Unknown" one. The pointer leads into the location's message, which
    // the local shared pointer keeps alive until the view model is built.
    if (location && (kind != VisitListKind::defaultVisits || location->has_point_of_sale()))
        pos = &location->point_of_sale();

    std::shared_ptr<UILocation> customerLocation;
    if (lookups.customerLocations)
        customerLocation = lookups.customerLocations->value(pos->location_id());
    const auto customer = customerLocation ? lookupIn(lookups.customers, customerLocation->customerId) : nullptr;

    UIVisit::Sources sources;
    sources.productsBySkuId = lookups.productsBySkuId;
    sources.imagesById = lookups.productImages;
    sources.customer = customer;
    sources.pointOfSale = pos;
    if (customerLocation)
        sources.title = customerLocation->title;
    else if (location)
        sources.title = qs(location->warehouse().code());
    else
        sources.title = QStringLiteral("Unknown");
    sources.route = route;
    sources.location = customerLocation;
    if (kind == VisitListKind::dateRange) {
        // The day's list shows visit-level figures only; a visit's lines and recorded
        // planogram are built from its full record when its page opens, so the first paint
        // of a long day does not build every line of every visit.
        sources.skipVisitItems = true;
        sources.skipActualPlanogram = true;
        // Shares ownership of the whole location while pointing at the warehouse inside it, so
        // nothing is copied and the warehouse cannot outlive its message.
        if (location && location->has_warehouse())
            sources.warehouse = std::shared_ptr<const locations::Warehouse>(location, &location->warehouse());
    }
    return std::make_shared<UIVisit>(UIVisit::from(visit, sources));
}

void sortNewestStartedFirst(VisitMessages& visits)
{
    // A visit without a start reads as 0 seconds and therefore falls behind every started one.
    mergeSort(visits, [](const Shared<visits::Visit>& a, const Shared<visits::Visit>& b) {
        return startedSeconds(*a) > startedSeconds(*b);
    });
}

UIVisitList calculateVisitsOnDateRange(const DateRangeInputs& in)
{
    // Works on its own list, so adding the pushed visit and sorting leave the caller's messages in
    // their order.
    VisitMessages list = in.visits ? *in.visits : VisitMessages();
    if (in.pushedVisit)
        list.push_back(in.pushedVisit);
    sortNewestStartedFirst(list);

    // Voided never; skipped only when asked for.
    VisitMessages kept;
    kept.reserve(list.size());
    for (const auto& v : list) {
        if (visitStatusIs(v->status(), "voided"))
            continue;
        if (!in.showSkipped && visitStatusIs(v->status(), "skipped"))
            continue;
        kept.push_back(v);
    }

    // Collected in a pass of its own, because a completed visit can stand before or after the
    // scheduled one it replaces.
    QSet<int> completed;
    for (const auto& v : kept)
        if (visitStatusIs(v->status(), "completed"))
            completed.insert(v->sku_location_id());

    VisitMessages shown;
    shown.reserve(kept.size());
    for (const auto& v : kept)
        if (!(visitStatusIs(v->status(), "scheduled") && completed.contains(v->sku_location_id())))
            shown.push_back(v);

    // How many visits of each SKU location are numbered; the newest gets the highest number.
    QHash<int, int> groupSizes;
    // Counted only after the scheduled visits have given way, so a replaced one takes no number.
    // The keys also tell the last loop which SKU locations have a visit that is not discarded.
    for (const auto& v : shown)
        if (!visitStatusIs(v->status(), "discarded"))
            ++groupSizes[v->sku_location_id()];
    // A location with a single visit gets no entry and so stays unnumbered. With three visits the
    // entry starts at 3, and the walk from newest to oldest gives 3, 2 and 1.
    QHash<int, int> numbersLeft;
    for (auto it = groupSizes.constBegin(); it != groupSizes.constEnd(); ++it)
        if (it.value() >= 2)
            numbersLeft.insert(it.key(), it.value());

    // The first pick order of each point of sale.
    QHash<int, const pick_orders::PickOrder*> pickOrderByPos;
    // The map holds pointers into the caller's vector, which must stay unchanged until the view
    // models below have taken their values.
    if (in.pickOrders)
        for (const auto& order : *in.pickOrders)
            if (!pickOrderByPos.contains(order.point_of_sale_id()))
                pickOrderByPos.insert(order.point_of_sale_id(), &order);

    // In seconds since the epoch; 0 when no valid day is selected.
    const std::int64_t plannedDay =
        in.firstSelectedDay && in.firstSelectedDay->isValid() ? in.firstSelectedDay->toMSecsSinceEpoch() / 1000 : 0;

    // The view models of a long list are built on the free workers at once (each reads only
    // its own message and the shared lookups); the numbering below takes them in order.
    std::vector<std::shared_ptr<UIVisit>> built(shown.size());
    // The result is sized beforehand and each index is written by one chunk, so the workers need
    // no lock. The locals are captured by reference and read right after, so this call has to
    // return only once all chunks are done.
    inChunksOnWorkers(shown.size(), kViewModelsPerChunk, [&shown, &built, &in](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i)
            built[i] = buildVisitViewModel(*shown[i], in.lookups, VisitListKind::dateRange);
    });

    QSet<int> discardedSeen;
    UIVisitList out;
    out.reserve(shown.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const auto& message = shown[i];
        auto v = std::move(built[i]);
        if (const auto* order = pickOrderByPos.value(v->posId.value_or(0), nullptr)) {
            v->pickOrderId = order->id();
            v->pickOrderStatus = qs(order->status());
            v->notes = qs(order->note());
        }
        if (v->startedAt.value_or(0) == 0)
            v->plannedDate = plannedDay;
        const int sku = message->sku_location_id();
        if (visitStatusIs(message->status(), "discarded")) {
            // With two discarded visits and nothing else at a location, the newer one is shown and
            // the older one dropped. One scheduled visit still in the list there hides both.
            // Voided visits and skipped ones filtered out earlier do not count as other visits.
            const bool show = !discardedSeen.contains(sku) && !groupSizes.contains(sku);
            discardedSeen.insert(sku);
            if (!show)
                continue;
        } else if (auto it = numbersLeft.find(sku); it != numbersLeft.end() && it.value() > 0) {
            v->visitNumber = it.value();
            --it.value();
        }
        out.push_back(std::move(v));
    }
    return out;
}

// The new cache is filled only from the records of this call and then replaces the old one, which
// releases the records and view models that are no longer listed. The caller must pass an empty
// cache after the lookups change, since a reused view model keeps what it was built with.
UIVisitList combineDefaultUIVisits(const VisitMessages& visits, const VisitLookups& lookups, DefaultVisitModels* built)
{
    UIVisitList out;
    out.reserve(visits.size());
    DefaultVisitModels next;
    if (built)
        next.byRecord.reserve(visits.size());
    for (const auto& v : visits) {
        std::shared_ptr<UIVisit> model;
        if (built) {
            // Matched by the record's address, not by visit id, so a changed visit arriving as a
            // new record is built afresh.
            const auto it = built->byRecord.find(v.get());
            if (it != built->byRecord.end())
                model = it->second.second;
        }
        if (!model)
            model = buildVisitViewModel(*v, lookups, VisitListKind::defaultVisits);
        if (built)
            next.byRecord.emplace(v.get(), std::make_pair(v, model));
        // Moved only after the cache has taken its own share of the pointer.
        out.push_back(std::move(model));
    }
    if (built)
        *built = std::move(next);
    mergeSort(out, [](const std::shared_ptr<UIVisit>& a, const std::shared_ptr<UIVisit>& b) {
        return a->startedAt.value_or(0) > b->startedAt.value_or(0);
    });
    return out;
}

// Filters before numbering, so a skipped visit leaves no gap in the numbers of its day.
UIVisitList calculateVisitsBySkuId(const VisitMessages& visits, const VisitLookups& lookups)
{
    VisitMessages list = visits;
    sortNewestStartedFirst(list);
    VisitMessages kept;
    for (const auto& v : list)
        if (!visitStatusIs(v->status(), "discarded") && !visitStatusIs(v->status(), "skipped") && !visitStatusIs(v->status(), "voided"))
            kept.push_back(v);

    // The local day of each start; a day with two or more visits numbers them, the newest
    // with the highest number.
    auto dayOf = [](const visits::Visit& v) { return localFromSeconds(startedSeconds(v)).date(); };
    QHash<QDate, int> perDay;
    for (const auto& v : kept)
        ++perDay[dayOf(*v)];
    // Two visits on Monday and one on Tuesday leave an entry for Monday only: its newer visit gets
    // 2, its older one 1, and Tuesday's stays unnumbered.
    QHash<QDate, int> numbersLeft;
    for (auto it = perDay.constBegin(); it != perDay.constEnd(); ++it)
        if (it.value() >= 2)
            numbersLeft.insert(it.key(), it.value());

    UIVisitList out;
    out.reserve(kept.size());
    for (const auto& message : kept) {
        // Built one by one on the calling thread, and with the visit's lines, which the list of
        // the selected days skips.
        auto v = buildVisitViewModel(*message, lookups, VisitListKind::other);
        if (auto it = numbersLeft.find(dayOf(*message)); it != numbersLeft.end() && it.value() > 0) {
            v->visitNumber = it.value();
            --it.value();
        }
        out.push_back(std::move(v));
    }
    return out;
}

} // namespace olp
