/*
 * Turns cache changes and page actions into the published state of the points of sale. Backend
 * streams are piped into subjects, the assembler makes one list of their latest values, and the
 * selection, with its last visit and DEX reads, follows that list. Loads pass through a debounce
 * and a switchMap, so quick changes collapse and a late answer to an older selection is dropped.
 * Editing works on one shared copy, changed in place and published again; uploadPos sends it
 * without checking it, which is the part of validatePos.
 */
#include "blocs/pos/PointOfSalesBloc.h"

#include <algorithm>

#include "accounts.pb.h"
#include "clients/Ridozudo.h"
#include "models/ProtoStrings.h"
#include "models/UIEquipment.h"
#include "models/UIVisit.h"
#include "utils/DatePicking.h"
#include "utils/Logger.h"

namespace olp {

namespace {

// The lambdas capture the subject by value, which works because copies of a subject share one
// state. Errors are passed on as well as values.
template <class M>
void pipePosCache(rx::SubscriptionBag& bag, const rx::Stream<M>& from, rx::BehaviorSubject<M>& to)
{
    bag += from.listen([to](const M& value) mutable { to.add(value); }, [to](const rx::Error& e) mutable { to.addError(e); });
}

// A null map reads as an empty one. The result refers into the map, so the caller's shared pointer
// must outlive its use.
template <class M>
const IdMap<M>& posMapOf(const SharedIdMap<M>& map)
{
    static const IdMap<M> none;
    return map ? *map : none;
}

// Case is ignored, so "Voided" hides the visit too; an empty status leaves it shown.
bool hiddenLastVisitStatus(const QString& status)
{
    const QString s = status.toLower();
    return s == QLatin1String("discarded") || s == QLatin1String("skipped") || s == QLatin1String("voided");
}

} // namespace

// The streams are taken once here, while each call asks for the client when it runs. The bloc
// tests every function before calling it, so a backend may leave some unset.
PointOfSalesBackend PointOfSalesBackend::ridozudo()
{
    Ridozudo& r = Ridozudo::instance();
    PointOfSalesBackend b;
    b.routes = r.routes;
    b.locationsBySkuLocationId = r.locationsBySkuLocationId;
    b.customers = r.customers;
    b.loadFullVisitById = [](int id) { return Ridozudo::instance().loadFullVisitById(id); };
    b.getDex = [](int id) { return Ridozudo::instance().getDex(id); };
    b.getDexListSince = [](int posId, const QDateTime& since) { return Ridozudo::instance().getDexListSince(posId, since); };
    b.upsertPoses = [](const std::vector<locations::PointOfSale>& poses, std::optional<int> equipmentId) {
        return Ridozudo::instance().upsertPoses(poses, equipmentId);
    };
    b.archivePoses = [](const std::vector<int>& ids) { return Ridozudo::instance().archiveLocations(ids, {}, {}); };
    b.syncVdiCatalog = [](int posId) { return Ridozudo::instance().syncVdiCatalog(posId); };
    b.loadSkuLocations = []() { return Ridozudo::instance().loadSkuLocations(); };
    return b;
}

PointOfSalesBloc::PointOfSalesBloc(PointOfSalesBackend backend, PointOfSalesSteps steps, QObject* parent)
    : QObject(parent), backend_(std::move(backend)), steps_(std::move(steps))
{
    // Tax areas and rule sets start empty: points of sale are listed even when those loads
    // fail, and take them when they come.
    taxAreas_.add({});
    commissionsSubsidies_.add({});

    // The list, assembled once per change and shared by every reader; a change of a few
    // locations assembles only those.
    auto assembler = std::make_shared<PosAssembler>();
    subscriptions_ += rx::combineLatest(routes_, locations_, customers_, taxAreas_, commissionsSubsidies_,
                                        [assembler](const SharedIdMap<routes::Route>& routes, const SharedIdMap<locations::Location>& locations,
                                                    const SharedIdMap<customers::Customer>& customers, const UITaxAreaList& areas,
                                                    const UICommissionSubsidiesById& rules) {
                                            // The assembler remembers the models of its previous
                                            // run, so one object has to serve every change, even
                                            // if this lambda is copied.
                                            return assembler->assemble(routes, locations, customers, areas, rules);
                                        })
                          .listen([this](const UIPosList& list) {
                              // New indexes are made for each list, so a reader holding earlier
                              // ones keeps them unchanged. Both share the list's models.
                              auto byId = std::make_shared<OrderedMap<int, UIPosPtr>>();
                              auto bySku = std::make_shared<OrderedMap<int, UIPosPtr>>();
                              for (const auto& pos : list) {
                                  byId->insert(pos->id, pos);
                                  bySku->insert(pos->skuLocationId, pos);
                              }
                              uiPoses_.add(list);
                              posesById_.add(byId);
                              posesBySkuLocationId_.add(bySku);
                          });
    pipePosCache(subscriptions_, backend_.routes, routes_);
    pipePosCache(subscriptions_, backend_.locationsBySkuLocationId, locations_);
    pipePosCache(subscriptions_, backend_.customers, customers_);

    // The selection.
    subscriptions_ += rx::combineLatest(selectedPosId_, uiPoses_, [](const std::optional<int>& id, const UIPosList& list) {
                          if (!id)
                              return UIPosPtr();
                          // The id is looked up again when the list changes, so the selection
                          // moves on to a rebuilt model and becomes none once the id is no longer
                          // listed.
                          const auto it = std::find_if(list.begin(), list.end(), [&id](const UIPosPtr& p) { return p->id == *id; });
                          return it == list.end() ? UIPosPtr() : *it;
                      }).listen([this](const UIPosPtr& pos) { selectedPos_.add(pos); });
    // Writing none and then an id settles to one value here before anything is loaded.
    subscriptions_ += selectedPos_.debounce(300).listen([this](const UIPosPtr& pos) { debouncedSelectedPos_.add(pos); });

    // The last visit: only the answer for the latest selection counts; a failed load shows
    // what was shown.
    subscriptions_ += debouncedSelectedPos_.debounce(100)
                          .switchMap([this](const UIPosPtr& pos) -> rx::Future<std::optional<std::shared_ptr<UIVisit>>> {
                              using R = std::optional<std::shared_ptr<UIVisit>>;
                              // An id of 0 counts as no visit. The result has two levels: an outer
                              // none means the load failed, an inner null means there is no visit.
                              // This branch gives the second, so the visit of the former selection
                              // is cleared.
                              if (!pos || !pos->lastVisitId || *pos->lastVisitId == 0 || !backend_.loadFullVisitById)
                                  return rx::Future<R>::ready(R(std::shared_ptr<UIVisit>()));
                              auto steps = steps_;
                              return backend_.loadFullVisitById(*pos->lastVisitId).map([steps](const std::optional<visits::Visit>& v) -> R {
                                  if (!v)
                                      return std::nullopt;
                                  std::shared_ptr<UIVisit> model;
                                  if (steps.uiVisitFromVisit)
                                      model = steps.uiVisitFromVisit(std::make_shared<const visits::Visit>(*v));
                                  return model;
                              });
                          })
                          .listen([this](const std::optional<std::shared_ptr<UIVisit>>& visit) {
                              if (!visit)
                                  return;
                              std::shared_ptr<UIVisit> shown = *visit;
                              if (shown && hiddenLastVisitStatus(shown->status))
                                  shown.reset();
                              // Building the model also publishes the visit's media, so for a
                              // hidden visit they must be cleared after the build. Without a
                              // visit, the media of the former selection would stay.
                              if (!shown && steps_.clearVisitMedia)
                                  steps_.clearVisitMedia();
                              lastVisit_.add(shown);
                          });

    // The last remote DEX and the DEX of a chosen id: a failed read gives none.
    auto readDex = [this](std::optional<int> id) -> rx::Future<Shared<dex::Dex>> {
        // A missing id and a failed read both end as null, so the DEX shown before is replaced,
        // not kept as the last visit is.
        if (!id || *id == 0 || !backend_.getDex)
            return rx::Future<Shared<dex::Dex>>::ready(nullptr);
        return backend_.getDex(*id).map([](const std::optional<dex::Dex>& d) -> Shared<dex::Dex> {
            return d ? std::make_shared<const dex::Dex>(*d) : nullptr;
        });
    };
    subscriptions_ += debouncedSelectedPos_.debounce(50)
                          .switchMap([readDex](const UIPosPtr& pos) { return readDex(pos ? pos->lastRemoteDexId : std::nullopt); })
                          .listen([this](const Shared<dex::Dex>& d) { lastRemoteDex_.add(d); });
    subscriptions_ += selectedDexId_.debounce(50)
                          .switchMap([readDex](int id) { return readDex(id); })
                          .listen([this](const Shared<dex::Dex>& d) { dexByDexId_.add(d); });

    // The reads of the chosen day: asked from its local midnight, the latest answer shown.
    subscriptions_ += rx::combineLatest(selectedDexPickerDate_, debouncedSelectedPos_,
                                        [](const QDateTime& day, const UIPosPtr& pos) { return std::make_pair(day, pos); })
                          .switchMap([this](const std::pair<QDateTime, UIPosPtr>& pair) {
                              using R = std::optional<std::vector<dex::Dex>>;
                              const QDateTime& day = pair.first;
                              const UIPosPtr& pos = pair.second;
                              // This is a successful empty answer, so it empties the list; the
                              // none of a failed load would keep it.
                              if (!pos || !day.isValid() || !backend_.getDexListSince)
                                  return rx::Future<R>::ready(R(std::vector<dex::Dex>()));
                              // The backend is asked for everything since the start of the day, so
                              // later days have to be cut off: with 3 May chosen on 5 May, the
                              // reads of 4 and 5 May are dropped. The lambda copies the day
                              // because the pair may be gone when the answer comes.
                              return backend_.getDexListSince(pos->id, dexDayStart(day)).map([day](const R& list) -> R {
                                  if (!list)
                                      return std::nullopt;
                                  return dexReadsOfDay(*list, day);
                              });
                          })
                          .listen([this](const std::optional<std::vector<dex::Dex>>& list) {
                              if (list)
                                  combinedDexList_.add(*list);
                          });

    // The combination above gives nothing until both of its sources have a value, so the day needs
    // a first one.
    selectedDexPickerDate_.add(dates::today());
}

PointOfSalesBloc::~PointOfSalesBloc() = default;

rx::Stream<std::vector<UISkuLocation>> PointOfSalesBloc::uiSkuLocations() const
{
    return locations_.map([](const SharedIdMap<locations::Location>& map) {
        std::vector<UISkuLocation> out;
        for (const auto& [id, location] : posMapOf(map))
            out.push_back(UISkuLocation::fromGrpc(*location));
        return out;
    });
}

// Reads the list as it stands: null before the first assembly or for an unknown id. The model is
// shared with the list, so edits belong on the copy made by editPos.
UIPosPtr PointOfSalesBloc::getUiPosById(int id) const
{
    for (const auto& pos : uiPoses_.valueOr({}))
        if (pos->id == id)
            return pos;
    return nullptr;
}

void PointOfSalesBloc::selectDexPickerDate(const QDateTime& day)
{
    // Only the calendar date counts: 14 March 17:45 selects 14 March. An invalid value leaves the
    // chosen day as it is.
    if (day.isValid())
        selectedDexPickerDate_.add(dates::dayValue(day.date()));
}

// The marks are worked out again when the categories or the copy are published, so a picker that
// changes the copy's tags itself has to call republishEditingPos. A value is matched within its
// own category only.
rx::Stream<UITagsByCategory> PointOfSalesBloc::allTags() const
{
    return rx::combineLatest(posTags_, editingPos_, [](const PosTagList& tags, const UIPosPtr& pos) {
        UITagsByCategory out;
        for (const auto& tag : tags) {
            const QString name = qs(tag.name());
            const QStringList chosen = pos && pos->tags.contains(name) ? pos->tags.value(name) : QStringList();
            std::vector<UITag> values;
            for (const auto& value : tag.values()) {
                UITag t;
                t.name = qs(value);
                t.selected = chosen.contains(t.name);
                values.push_back(t);
            }
            out.insert(name, std::move(values));
        }
        return out;
    });
}

void PointOfSalesBloc::createPos()
{
    editingPos_.add(std::make_shared<UIPos>());
}

// Edits go to a copy so that pages showing the listed model do not see unsaved changes. The errors
// of an earlier edit are emptied before the new copy appears.
void PointOfSalesBloc::editPos(const UIPos& pos)
{
    editingPosErrors_.add(std::vector<EditingPosError>());
    editingPos_.add(std::make_shared<UIPos>(pos.copy()));
}

void PointOfSalesBloc::republishEditingPos(bool clearErrors)
{
    changeCopy([](UIPos&) {}, clearErrors);
}

// The setters below reach the copy through here. The object is changed in place and the same
// pointer published again: holders of it see the change at once, and the publishing tells the
// listeners. The change runs before this returns, so callers may capture their arguments by
// reference. Without a copy nothing happens, and the errors stay too.
void PointOfSalesBloc::changeCopy(const std::function<void(UIPos&)>& change, bool clearErrors)
{
    const auto copy = editingPos_.valueOr(nullptr);
    if (!copy)
        return;
    change(*copy);
    editingPos_.add(copy);
    if (clearErrors)
        editingPosErrors_.add(std::nullopt);
}

void PointOfSalesBloc::changePosCode(const QString& text)
{
    changeCopy([&text](UIPos& p) { p.code = text; }, true);
}

void PointOfSalesBloc::changePosTitle(const QString& text)
{
    changeCopy([&text](UIPos& p) { p.title = text; }, true);
}

void PointOfSalesBloc::changeTelemeterIdentifier(const QString& text)
{
    changeCopy([&text](UIPos& p) { p.telemeterIdentifier = text; }, true);
}

// Leaves the errors on display, where a change of the code or title clears them.
void PointOfSalesBloc::changeCanteenOneId(const QString& text)
{
    changeCopy([&text](UIPos& p) { p.canteenOneMgmtId = text; }, false);
}

// Text that is not a whole number is stored as 0 and raises no error.
void PointOfSalesBloc::changeVdiMmsProviderId(const QString& text)
{
    changeCopy([&text](UIPos& p) { p.vdiMmsProviderId = vdiProviderIdOf(text); }, true);
}

void PointOfSalesBloc::changePickOrderTrigger(const QString& text)
{
    const auto value = pickOrderTriggerOf(text);
    // A refused value does not reach the copy: after "40" and then "140" the trigger is still 40,
    // and this one error replaces those shown.
    if (!value) {
        editingPosErrors_.add(std::vector<EditingPosError>{EditingPosError::wrongPickOrderTrigger});
        return;
    }
    changeCopy([value](UIPos& p) { p.pickOrderTrigger = *value; }, true);
}

// Each choice of a type, even the same one, takes the cashless-only mark off, so
// changeFullyCashless has to come after this.
void PointOfSalesBloc::changePosType(PosType type)
{
    changeCopy(
        [type](UIPos& p) {
            p.posType = type;
            p.cashlessOnly = false;
        },
        true);
}

void PointOfSalesBloc::changeFullyCashless(bool on)
{
    changeCopy([on](UIPos& p) { p.cashlessOnly = on; }, true);
}

void PointOfSalesBloc::toggleDoRounding(bool on)
{
    changeCopy([on](UIPos& p) { p.usePickRounding = on; }, true);
}

void PointOfSalesBloc::changePosActivity(bool on)
{
    changeCopy([on](UIPos& p) { p.posActive = on; }, true);
}

void PointOfSalesBloc::hasPrekit(bool on)
{
    changeCopy([on](UIPos& p) { p.hasPrekit = on; }, true);
}

void PointOfSalesBloc::changePosDexAvailability(bool on)
{
    changeCopy([on](UIPos& p) { p.hasDex = on; }, true);
}

// Works as a switch: a listed type is removed, a missing one goes to the end. Toggling a in [a, b]
// gives [b], toggling it again gives [b, a].
void PointOfSalesBloc::changePosProductTypes(locations::PosProductType type)
{
    changeCopy(
        [type](UIPos& p) {
            auto it = std::find(p.productTypes.begin(), p.productTypes.end(), type);
            if (it != p.productTypes.end())
                p.productTypes.erase(it);
            else
                p.productTypes.push_back(type);
        },
        true);
}

// The piece replaces all equipment of the copy, so the list holds one entry, whose id uploadPos
// sends along.
void PointOfSalesBloc::addEquipment(const UIEquipment& piece)
{
    const auto message = piece.toLocationsGrpc();
    changeCopy([&message](UIPos& p) { p.equipment = std::vector<locations::Equipment>{message}; }, true);
}

void PointOfSalesBloc::clearEquipment()
{
    changeCopy([](UIPos& p) { p.equipment.reset(); }, true);
}

void PointOfSalesBloc::clearCustomerLocation()
{
    changeCopy([](UIPos& p) { p.customerLocation.reset(); }, true);
}

void PointOfSalesBloc::changePosCustomerLocation(const customers::Location& location)
{
    changeCopy([&location](UIPos& p) { p.customerLocation = location; }, true);
}

// Checks against the list of this moment, not of the start of the edit. Without a copy the answer
// is false and no error is published; on success the errors on display are not touched.
bool PointOfSalesBloc::validatePos()
{
    const auto copy = editingPos_.valueOr(nullptr);
    if (!copy)
        return false;
    auto errors = validatePosErrors(*copy, uiPoses_.valueOr({}));
    if (errors.empty())
        return true;
    editingPosErrors_.add(std::move(errors));
    return false;
}

rx::Future<bool> PointOfSalesBloc::uploadPos()
{
    const auto copy = editingPos_.valueOr(nullptr);
    if (!copy || !backend_.upsertPoses)
        return rx::Future<bool>::ready(false);
    std::optional<int> equipmentId;
    if (copy->equipment && !copy->equipment->empty())
        equipmentId = copy->equipment->front().id();
    auto steps = steps_;
    // The message is built before the call, but the customer is read from the shared copy when the
    // answer arrives. The lambda holds the steps and the copy instead of this, so it does not need
    // the bloc to be alive.
    return backend_.upsertPoses({copy->toGrpc()}, equipmentId).map([steps, copy](const UpsertResponse<NoData>& response) {
        if (copy->customer && steps.selectCurrentCustomerId)
            steps.selectCurrentCustomerId(copy->customer->id());
        else if (!copy->customer)
            Logger::instance().addToLog(QStringLiteral("uploadPos the point of sale has no customer"));
        return response.success;
    });
}

// Archives, reloads the locations, then selects the customer. Since map is given a future to
// return, the caller's future completes only after the last step.
rx::Future<rx::Unit> PointOfSalesBloc::archivePOS(const UIPos& pos)
{
    if (!backend_.archivePoses)
        return rx::Future<rx::Unit>::ready(rx::Unit{});
    auto backend = backend_;
    auto steps = steps_;
    // Taken out now because pos is only a reference and may be gone when the answers arrive; the
    // lambdas hold the backend and steps by value, too.
    const std::optional<int> customerId = pos.customer ? std::optional<int>(pos.customer->id()) : std::nullopt;
    return backend_.archivePoses({pos.id}).map([backend, steps, customerId](const UpsertResponse<NoData>&) {
        auto reload = backend.loadSkuLocations ? backend.loadSkuLocations() : rx::Future<rx::Unit>::ready(rx::Unit{});
        return reload.map([steps, customerId](const rx::Unit&) {
            if (customerId && steps.selectCurrentCustomerId)
                steps.selectCurrentCustomerId(*customerId);
            return rx::Unit{};
        });
    });
}

// Only the success flag is passed on; the timestamp of the answer is dropped.
rx::Future<bool> PointOfSalesBloc::syncVdiByPosId(int posId)
{
    if (!backend_.syncVdiCatalog)
        return rx::Future<bool>::ready(false);
    return backend_.syncVdiCatalog(posId).map([](const UpsertResponse<google::protobuf::Timestamp>& r) { return r.success; });
}

rx::Future<rx::Unit> PointOfSalesBloc::reloadSkuLocation()
{
    if (!backend_.loadSkuLocations)
        return rx::Future<rx::Unit>::ready(rx::Unit{});
    return backend_.loadSkuLocations();
}

} // namespace olp
