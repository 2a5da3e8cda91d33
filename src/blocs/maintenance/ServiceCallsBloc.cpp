/*
 * Turns the cached records into service call view models and serves the list, the filter, the
 * selection and the editor from them. The backend streams feed local subjects; a change in one of
 * them rebuilds the full list through a build cache, and the filtered list is cut from that. The
 * editor changes one call in place and republishes it until it is validated and uploaded. Setting
 * the current equipment id or ids starts a separate fetch of their calls, where a generation
 * counter makes late answers to an older request fall away.
 */
#include "blocs/maintenance/ServiceCallsBloc.h"

#include <algorithm>
#include <unordered_map>
#include <type_traits>

#include "clients/Ridozudo.h"
#include "clients/VevazizArar.h"
#include "models/UIPos.h"
#include "models/Uuids.h"
#include "utils/Logger.h"

namespace olp {

namespace {

// Copies the shared records into a map of plain values under the same ids, the form in which the
// equipment calls take their users.
template <class M>
OrderedMap<int, M> valuesOf(const IdMap<M>& map)
{
    OrderedMap<int, M> out;
    out.reserve(map.size());
    for (const auto& [id, record] : map)
        out.insert(id, *record);
    return out;
}

} // namespace

// The calls of several pieces, fetched one piece after the other in list order.
struct ServiceCallsBloc::EquipmentsChain {
    // The counter's value when this chain started; once the shared counter has moved on, the chain
    // is stale.
    int generation = 0;
    std::shared_ptr<int> counter;
    std::vector<int> ids;
    std::size_t at = 0;
    // The users as cached when the chain started; none when there was no user map yet.
    std::optional<EquipmentUsersById> users;
    // Collected over all pieces and published once at the end, so listeners never see a
    // half-filled list.
    EquipmentServiceCallList result;
    rx::BehaviorSubject<EquipmentServiceCallList> target;
    std::function<rx::Future<std::optional<equipment::Equipment>>(int)> getEquipment;
};

// Handles one id per pass and calls itself again from the answer. The callback's shared pointer
// keeps the chain alive between requests.
void ServiceCallsBloc::runEquipmentsChain(const std::shared_ptr<EquipmentsChain>& chain)
{
    // A stale chain stops without publishing. As this is checked before each step, a new id list
    // also ends a chain that is waiting for an answer.
    if (*chain->counter != chain->generation)
        return;
    // Ids of 0 are skipped: {0, 5, 0, 8} requests piece 5, then piece 8.
    while (chain->at < chain->ids.size() && chain->ids[chain->at] == 0)
        ++chain->at;
    // An empty id list, or a backend without an equipment getter, ends here at once and publishes
    // an empty list.
    if (chain->at >= chain->ids.size() || !chain->getEquipment) {
        chain->target.add(chain->result);
        return;
    }
    // A piece that was not found, or whose request failed, adds no calls, but the chain still
    // moves on to the next id.
    auto next = [chain](const std::optional<equipment::Equipment>& piece) {
        if (piece)
            for (const auto& call : piece->service_calls())
                chain->result.push_back(EquipmentServiceCall::scFromGrpc(call, chain->users ? &*chain->users : nullptr));
        ++chain->at;
        runEquipmentsChain(chain);
    };
    chain->getEquipment(chain->ids[chain->at]).then(next, [next](const rx::Error&) { next(std::nullopt); });
}

ServiceCallsBackend ServiceCallsBackend::ridozudo()
{
    Ridozudo& r = Ridozudo::instance();
    ServiceCallsBackend b;
    b.locationsBySkuLocationId = r.locationsBySkuLocationId;
    b.serviceCalls = r.serviceCalls;
    b.history = r.serviceCallsHistory;
    b.customers = r.customers;
    b.users = r.users;
    b.upsertServiceCall = [](const service_calls::ServiceCall& call) { return Ridozudo::instance().upsertServiceCall(call); };
    b.loadServiceCalls = []() { return Ridozudo::instance().loadServiceCalls(); };
    b.getEquipment = [](int id) { return Ridozudo::instance().getEquipment(id); };
    // None means nobody is signed in. A signed-in user without an id gives 0, which still counts
    // as signed in for the periodic reload.
    b.signedInUserId = []() -> std::optional<int> {
        const RedizavUser& user = VevazizArar::instance().user();
        if (!user.isSignedIn)
            return std::nullopt;
        return user.userId.value_or(0);
    };
    return b;
}

namespace servicecalls {

// Works in two passes: the first gathers the records the calls refer to, the second builds one
// model per call in input order. The calls must not be null, as each is dereferenced unchecked.
UIServiceCallList buildServiceCalls(const std::vector<Shared<service_calls::ServiceCall>>& calls,
                                    const IdMap<locations::Location>& locationsBySkuLocationId,
                                    const IdMap<customers::Customer>& customers, const IdMap<users::User>& users,
                                    const IdMap<service_calls::HistoryRecords>& history, std::optional<int> signedInUserId)
{
    // Only the records the calls name are handed to the view models (a large account has
    // thousands of locations and customers and few of them have calls).
    std::unordered_map<int, const locations::Location*> locationOfPos;
    locationOfPos.reserve(locationsBySkuLocationId.size());
    // The first location found for a point of sale is kept. Locations without one gather under key
    // 0, which is never looked up.
    for (const auto& [skuLocationId, location] : locationsBySkuLocationId)
        locationOfPos.emplace(location->point_of_sale().id(), location.get());
    EquipmentLocationsById byPos;
    ServiceCallCustomersById customerValues;
    EquipmentUsersById userValues;
    for (const auto& call : calls) {
        const int posId = call->point_of_sale_id();
        if (posId != 0 && !byPos.contains(posId))
            if (const auto it = locationOfPos.find(posId); it != locationOfPos.end())
                byPos.insert(posId, *it->second);
        const int customerId = call->customer_id();
        if (customerId != 0 && !customerValues.contains(customerId))
            if (const auto* customer = customers.find(customerId))
                customerValues.insert(customerId, **customer);
        // Both roles share one map, so a user who received a call and was also dispatched to it is
        // copied once.
        for (const int userId : {call->dispatched_to(), call->received_by()})
            if (userId != 0 && !userValues.contains(userId))
                if (const auto* user = users.find(userId))
                    userValues.insert(userId, **user);
    }

    UIServiceCallList out;
    out.reserve(calls.size());
    for (const auto& call : calls) {
        std::vector<UIServiceCallHistoryItem> items;
        // The history is keyed by point of sale, not by call. The items carry only the id here;
        // selecting the call links them to their models.
        if (const auto* records = history.find(call->point_of_sale_id()))
            for (const auto& record : (*records)->history_records())
                items.push_back(UIServiceCallHistoryItem{record.id(), nullptr});
        out.push_back(std::make_shared<UIServiceCall>(
            UIServiceCall::fromGrpc(*call, customerValues, byPos, userValues, std::move(items), signedInUserId)));
    }
    return out;
}

// Hands back the model of the previous build for each call whose message and looked-up records are
// unchanged, and builds the rest in one go. Unchanged calls therefore keep the same model pointer
// from one list to the next.
UIServiceCallList ServiceCallBuildCache::build(const std::vector<Shared<service_calls::ServiceCall>>& calls,
                                              const SharedIdMap<locations::Location>& locationsBySkuLocationId,
                                              const IdMap<customers::Customer>& customers, const IdMap<users::User>& users,
                                              const IdMap<service_calls::HistoryRecords>& history,
                                              std::optional<int> signedInUserId)
{
    static const IdMap<locations::Location> noLocations;
    // The index by point of sale is rebuilt only when another locations map arrives, not on
    // changes of calls or users.
    if (locationsBySkuLocationId != indexedLocations_) {
        indexedLocations_ = locationsBySkuLocationId;
        locationOfPos_.clear();
        if (indexedLocations_) {
            locationOfPos_.reserve(indexedLocations_->size());
            for (const auto& [skuLocationId, location] : *indexedLocations_)
                locationOfPos_.emplace(location->point_of_sale().id(), location);
        }
    }
    // Gives an empty value for id 0 and for an unknown id. When a missing customer reaches the
    // cache later, the value differs from the stored one and the call is built again.
    const auto sharedOf = [](const auto& map, int id) {
        using Value = std::decay_t<decltype(*map.find(id))>;
        if (id == 0)
            return Value();
        const auto* found = map.find(id);
        return found ? *found : Value();
    };

    // Sized up front so that reused and new models can each be written at their call's own index,
    // which keeps the input order.
    UIServiceCallList out(calls.size());
    std::unordered_map<int, Entry> kept;
    kept.reserve(calls.size());
    // These two run in parallel. If only calls 1 and 3 of four need building, this holds {1, 3},
    // and the second model built goes to position 3 of the result.
    std::vector<std::size_t> missing;
    std::vector<Inputs> missingInputs;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const auto& call = calls[i];
        Inputs inputs;
        if (const int posId = call->point_of_sale_id(); posId != 0)
            if (const auto it = locationOfPos_.find(posId); it != locationOfPos_.end())
                inputs.location = it->second;
        inputs.customer = sharedOf(customers, call->customer_id());
        inputs.dispatchedTo = sharedOf(users, call->dispatched_to());
        inputs.receivedBy = sharedOf(users, call->received_by());
        if (const auto* records = history.find(call->point_of_sale_id()))
            for (const auto& record : (*records)->history_records())
                inputs.historyIds.push_back(record.id());
        inputs.signedInUserId = signedInUserId;
        const int id = call->id();
        // Calls without an id, and a repeated id, are built each time.
        if (id != 0 && !kept.count(id)) {
            const auto it = byId_.find(id);
            // The inputs are compared first, then the message. The same message object matches at
            // once; a reload that brings an equal record in a new object is still recognised by
            // its serialized bytes.
            if (it != byId_.end() && it->second.inputs == inputs
                && (it->second.message == call || it->second.bytes == call->SerializeAsString())) {
                out[i] = it->second.model;
                // Remembers the newest message object, so the next build can match it without
                // serializing.
                it->second.message = call;
                kept.emplace(id, std::move(it->second));
                byId_.erase(it);
                continue;
            }
        }
        missing.push_back(i);
        missingInputs.push_back(std::move(inputs));
    }
    if (!missing.empty()) {
        std::vector<Shared<service_calls::ServiceCall>> toBuild;
        toBuild.reserve(missing.size());
        for (const std::size_t i : missing)
            toBuild.push_back(calls[i]);
        auto built = buildServiceCalls(toBuild, indexedLocations_ ? *indexedLocations_ : noLocations, customers, users,
                                       history, signedInUserId);
        for (std::size_t k = 0; k < missing.size(); ++k) {
            const auto& call = calls[missing[k]];
            out[missing[k]] = built[k];
            // Of a repeated id only the first model is remembered, and calls with id 0 are not
            // remembered at all.
            if (const int id = call->id(); id != 0 && !kept.count(id))
                kept.emplace(id, Entry{call, call->SerializeAsString(), std::move(missingInputs[k]), built[k]});
        }
    }
    // What is left in the old map belongs to calls that are gone or were rebuilt. Replacing it
    // limits the cache to the ids of the current list.
    byId_ = std::move(kept);
    return out;
}

UIServiceCallList filterServiceCalls(const UIServiceCallList& calls, ServiceCallFilterCategory category)
{
    if (category == ServiceCallFilterCategory::ALL)
        return calls;
    UIServiceCallList out;
    for (const auto& call : calls) {
        const auto& c = call->filterCategories;
        const bool closed = std::find(c.begin(), c.end(), ServiceCallFilterCategory::CLOSED) != c.end();
        const bool has = std::find(c.begin(), c.end(), category) != c.end();
        // MY takes each call that is not marked CLOSED, whether or not it is marked MY; any other
        // category needs its own mark on the call.
        if (category == ServiceCallFilterCategory::MY ? !closed : has)
            out.push_back(call);
    }
    return out;
}

// Returns only the first error found, the description before the point of sale. A call with
// neither gives emptyDescription, and a text of blanks counts as empty.
std::optional<EditServiceCallError> validateServiceCall(const UIServiceCall& call)
{
    if (!call.problem || call.problem->trimmed().isEmpty())
        return EditServiceCallError::emptyDescription;
    if (!call.pos)
        return EditServiceCallError::emptyPos;
    return std::nullopt;
}

} // namespace servicecalls

ServiceCallsBloc::ServiceCallsBloc(ServiceCallsBackend backend, qint64 reloadMs, BlocTimeSources timers, QObject* parent)
    : QObject(parent), backend_(std::move(backend))
{
    // The list is derived once per change of a cache, converting only the calls that changed;
    // the filtered list is cut from it.
    auto signedIn = backend_.signedInUserId;
    // The combining function holds the cache and the user lookup themselves, so it does not need
    // the bloc.
    auto buildCache = buildCache_;
    subscriptions_ += rx::combineLatest(locations_, customers_, calls_, users_, history_,
                                        [signedIn, buildCache](const SharedIdMap<locations::Location>& locations,
                                                   const SharedIdMap<customers::Customer>& customers,
                                                   const SharedList<service_calls::ServiceCall>& calls,
                                                   const SharedIdMap<users::User>& users,
                                                   const SharedIdMap<service_calls::HistoryRecords>& history) {
                                            // Without a calls list the result is empty. Other
                                            // caches that are still missing are replaced by empty
                                            // maps, so the calls appear early and are completed
                                            // when those records arrive.
                                            if (!calls)
                                                return UIServiceCallList{};
                                            const IdMap<customers::Customer> noCustomers;
                                            const IdMap<users::User> noUsers;
                                            const IdMap<service_calls::HistoryRecords> noHistory;
                                            // The signed-in user is read at each build and is not
                                            // a source of its own: a change of user shows with the
                                            // next cache change.
                                            return buildCache->build(
                                                *calls, locations, customers ? *customers : noCustomers,
                                                users ? *users : noUsers, history ? *history : noHistory,
                                                signedIn ? signedIn() : std::nullopt);
                                        })
                          .listen([this](const UIServiceCallList& list) { all_.add(list); });
    subscriptions_ += rx::combineLatest(all_, category_,
                                        [](const UIServiceCallList& list, ServiceCallFilterCategory category) {
                                            return servicecalls::filterServiceCalls(list, category);
                                        })
                          .listen([this](const UIServiceCallList& list) { filtered_.add(list); });
    // Setting the current id or ids is what triggers the fetch; the results come out through
    // separate subjects.
    subscriptions_ += currentEquipmentId_.listen([this](const std::optional<int>& id) { fetchEquipmentCalls(id); });
    subscriptions_ += currentEquipmentIds_.listen([this](const std::vector<int>& ids) { fetchEquipmentsCalls(ids); });

    // Without a timer factory there is no periodic reload.
    if (timers.makeTimer) {
        timer_ = timers.makeTimer();
        timer_->start(reloadMs, true, [this]() { reloadTick(); });
    }

    subscriptions_ += backend_.locationsBySkuLocationId.listen([this](const auto& m) { locations_.add(m); });
    subscriptions_ += backend_.serviceCalls.listen([this](const auto& m) { calls_.add(m); });
    subscriptions_ += backend_.history.listen([this](const auto& m) { history_.add(m); });
    subscriptions_ += backend_.customers.listen([this](const auto& m) { customers_.add(m); });
    subscriptions_ += backend_.users.listen([this](const auto& m) { users_.add(m); });
}

ServiceCallsBloc::~ServiceCallsBloc()
{
    // The timer's callback uses the bloc, so it is stopped before the members go away.
    if (timer_)
        timer_->stop();
}

void ServiceCallsBloc::reloadTick()
{
    // Nothing is loaded while nobody is signed in. The returned future is dropped, so nothing here
    // reacts to a failed reload.
    if (backend_.signedInUserId && backend_.signedInUserId() && backend_.loadServiceCalls)
        (void)backend_.loadServiceCalls();
}

void ServiceCallsBloc::createServiceCall()
{
    auto call = std::make_shared<UIServiceCall>();
    // The opening time is taken when the editor starts, not when the call is saved.
    call->openedAt = QDateTime::currentDateTimeUtc();
    call->uuid = newUuid();
    editing_.add(call);
}

void ServiceCallsBloc::changeDescription(const QString& text)
{
    const auto call = editing_.valueOr(nullptr);
    if (!call)
        return;
    // The held call is changed in place and the same pointer is published again, as in the other
    // change methods. Each also withdraws the errors shown, which come back only with the next
    // save attempt.
    call->problem = text;
    editing_.add(call);
    errors_.add(std::nullopt);
}

void ServiceCallsBloc::changePos(const UIPos& pos)
{
    const auto call = editing_.valueOr(nullptr);
    if (!call)
        return;
    call->pos = pos.toGrpc();
    // Cleared first, so that the previous point of sale's location does not stay when the new one
    // has no cached location.
    call->location.reset();
    if (const auto map = locations_.valueOr(nullptr))
        for (const auto& [id, location] : *map)
            if (location->point_of_sale().id() == pos.id) {
                call->location = *location;
                break;
            }
    editing_.add(call);
    errors_.add(std::nullopt);
}

void ServiceCallsBloc::changeEquip(const locations::Equipment& equipment)
{
    const auto call = editing_.valueOr(nullptr);
    if (!call)
        return;
    call->equipment = equipment;
    editing_.add(call);
    errors_.add(std::nullopt);
}

// The argument is the priority before the change, so this is a toggle: true stores Low, false
// stores High.
void ServiceCallsBloc::changePriority(bool wasHigh)
{
    const auto call = editing_.valueOr(nullptr);
    if (!call)
        return;
    call->priority = wasHigh ? QStringLiteral("Low") : QStringLiteral("High");
    editing_.add(call);
    errors_.add(std::nullopt);
}

// True means that the call was valid and handed to the upload, not that the backend took it. Use
// submitServiceCall when the outcome matters.
bool ServiceCallsBloc::saveServiceCall()
{
    const auto call = editing_.valueOr(nullptr);
    if (!call)
        return false;
    if (const auto error = servicecalls::validateServiceCall(*call)) {
        errors_.add(std::vector<EditServiceCallError>{*error});
        return false;
    }
    (void)uploadServiceCall(call->toGrpc());
    return true;
}

// Same check as saveServiceCall, but the future carries the backend's answer. It is false at once
// when there is no edit copy or the copy is invalid.
rx::Future<bool> ServiceCallsBloc::submitServiceCall()
{
    const auto call = editing_.valueOr(nullptr);
    if (!call)
        return rx::Future<bool>::ready(false);
    if (const auto error = servicecalls::validateServiceCall(*call)) {
        errors_.add(std::vector<EditServiceCallError>{*error});
        return rx::Future<bool>::ready(false);
    }
    return uploadServiceCall(call->toGrpc());
}

rx::Future<bool> ServiceCallsBloc::uploadServiceCall(const service_calls::ServiceCall& message)
{
    if (!backend_.upsertServiceCall)
        return rx::Future<bool>::ready(false);
    // Copied so that the callbacks work without the bloc.
    auto reload = backend_.loadServiceCalls;
    rx::Promise<bool> done;
    backend_.upsertServiceCall(message).then(
        [reload, done](const UpsertResponse<NoData>& response) {
            consolePrint(response.success ? QStringLiteral("Successfully uploaded service call")
                                          : QStringLiteral("Failed to upload service call"));
            // The calls are reloaded after a failure too. The reload is not awaited, so the result
            // may arrive before the fresh list does.
            if (reload)
                (void)reload();
            done.resolve(response.success);
        },
        [reload, done](const rx::Error&) {
            consolePrint(QStringLiteral("Failed to upload service call"));
            if (reload)
                (void)reload();
            done.resolve(false);
        });
    return done.future();
}

void ServiceCallsBloc::selectServiceCall(const UIServiceCallPtr& call)
{
    if (!all_.hasValue() || !call)
        return;
    const auto& list = all_.value();
    // Links each history item to its model in the full list, so calls hidden by the filter are
    // found as well.
    for (auto& item : call->history) {
        // Reset first, so an item whose call is no longer listed does not keep an older model.
        item.serviceCall.reset();
        for (const auto& candidate : list)
            if (candidate->id && *candidate->id == item.id) {
                item.serviceCall = candidate;
                break;
            }
    }
    selected_.add(call);
}

// Selects the first call of that point of sale in list order, or publishes null when there is
// none. Before the first list exists the selection stays as it is.
void ServiceCallsBloc::selectServiceCallByPosId(int posId)
{
    if (!all_.hasValue())
        return;
    for (const auto& call : all_.value())
        if (call->pos && call->pos->id() == posId) {
            selected_.add(call);
            return;
        }
    selected_.add(nullptr);
}

// Searches the unfiltered list, so the chosen category does not matter.
UIServiceCallPtr ServiceCallsBloc::returnServiceCallById(int id) const
{
    if (!all_.hasValue())
        return nullptr;
    for (const auto& call : all_.value())
        if (call->id && *call->id == id)
            return call;
    return nullptr;
}

void ServiceCallsBloc::fetchEquipmentCalls(std::optional<int> id)
{
    // Raised even when there is nothing to fetch, so that an answer still on its way is dropped.
    const int generation = ++*equipmentGeneration_;
    // Three cases end without a request: no id leaves the published calls as they are, id 0
    // publishes none, and a missing getter publishes an empty list.
    if (!id)
        return;
    if (*id == 0) {
        equipmentCalls_.add(std::nullopt);
        return;
    }
    if (!backend_.getEquipment) {
        equipmentCalls_.add(EquipmentServiceCallList{});
        return;
    }
    auto counter = equipmentGeneration_;
    auto users = users_;
    auto target = equipmentCalls_;
    auto deliver = [counter, generation, users, target](const std::optional<equipment::Equipment>& piece) mutable {
        // Example: piece 5 is requested as generation 3, then piece 8 as generation 4. When the
        // answer for 5 comes in, the counter reads 4, so it is dropped even if it arrives last.
        if (*counter != generation)
            return;
        EquipmentServiceCallList out;
        if (piece) {
            // The users are read when the answer arrives, so a map cached in the meantime is used.
            const auto map = users.valueOr(nullptr);
            const EquipmentUsersById values = map ? valuesOf(*map) : EquipmentUsersById{};
            for (const auto& call : piece->service_calls())
                out.push_back(EquipmentServiceCall::scFromGrpc(call, map ? &values : nullptr));
        }
        target.add(out);
    };
    // A failed request publishes an empty list, unless a newer request has replaced it.
    backend_.getEquipment(*id).then(deliver, [deliver](const rx::Error&) mutable { deliver(std::nullopt); });
}

void ServiceCallsBloc::fetchEquipmentsCalls(const std::vector<int>& ids)
{
    auto chain = std::make_shared<EquipmentsChain>();
    // Raising this counter retires a chain still running. It is separate from the single-piece
    // counter, so the two kinds of fetch do not cancel each other.
    chain->generation = ++*equipmentsGeneration_;
    chain->counter = equipmentsGeneration_;
    chain->ids = ids;
    chain->target = equipmentsCalls_;
    chain->getEquipment = backend_.getEquipment;
    // The users are copied once here, so every piece of the chain is resolved against the same
    // set.
    if (const auto map = users_.valueOr(nullptr))
        chain->users = valuesOf(*map);
    runEquipmentsChain(chain);
}

} // namespace olp
