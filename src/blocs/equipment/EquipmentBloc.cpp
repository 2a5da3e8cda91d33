/*
 * Joins the equipment cache with two location maps into view models and saves a piece onto a point
 * of sale. The backend streams feed three subjects, whose combination drives the list of pieces in
 * a warehouse or on a truck. Lookup by id reads the same subjects directly, while the editor's
 * piece is held apart from them. A successful save sets off a reload without waiting for it.
 */
#include "blocs/equipment/EquipmentBloc.h"

#include "clients/Ridozudo.h"
#include "models/ProtoStrings.h"
#include "models/UIPos.h"

namespace olp {

namespace {

// Copies the locations out of their shared pointers. A null map gives an empty result, but the
// entries themselves must not be null.
EquipmentLocationsById equipmentLocationValues(const SharedIdMap<locations::Location>& map)
{
    EquipmentLocationsById out;
    if (map)
        for (const auto& [id, location] : *map)
            out.insert(id, *location);
    return out;
}

} // namespace

EquipmentBackend EquipmentBackend::ridozudo()
{
    Ridozudo& r = Ridozudo::instance();
    EquipmentBackend b;
    b.equipment = r.equipment;
    b.locationsBySkuLocationId = r.locationsBySkuLocationId;
    b.locationsByPosId = r.locationsByPosId;
    b.upsertEquipment = [](const equipment::Equipment& record) { return Ridozudo::instance().upsertEquipment(record); };
    b.reloadAfterMove = []() {
        // The sku locations are requested once the equipment load has finished, not alongside it.
        return Ridozudo::instance().loadEquipment().map([](const rx::Unit&) { return Ridozudo::instance().loadSkuLocations(); });
    };
    return b;
}

EquipmentBloc::EquipmentBloc(EquipmentBackend backend, QObject* parent) : QObject(parent), backend_(std::move(backend))
{
    // Gives no list until all three subjects have a value. A null equipment map counts as a value
    // and gives an empty list.
    subscriptions_ += rx::combineLatest(equipment_, locationsBySku_, locationsByPos_,
                                        [](const SharedIdMap<equipment::Equipment>& pieces, const SharedIdMap<locations::Location>& bySku,
                                           const SharedIdMap<locations::Location>& byPos) {
                                            const auto skuLocations = equipmentLocationValues(bySku);
                                            const auto posLocations = equipmentLocationValues(byPos);
                                            UIEquipmentList out;
                                            if (!pieces)
                                                return out;
                                            for (const auto& [id, piece] : *pieces) {
                                                auto model = std::make_shared<UIEquipment>(UIEquipment::fromGrpc(*piece, skuLocations, posLocations));
                                                // A piece without a known location gets an empty
                                                // kind and so falls out of the list.
                                                const QString kind = model->location ? qs(model->location->kind()).toLower() : QString();
                                                if (kind == QStringLiteral("warehouse") || kind == QStringLiteral("truck"))
                                                    out.push_back(std::move(model));
                                            }
                                            return out;
                                        })
                          .listen([this](const UIEquipmentList& list) { equipmentAtWarehouses_.add(list); });
    subscriptions_ += backend_.equipment.listen([this](const SharedIdMap<equipment::Equipment>& m) { equipment_.add(m); });
    subscriptions_ += backend_.locationsBySkuLocationId.listen([this](const SharedIdMap<locations::Location>& m) { locationsBySku_.add(m); });
    subscriptions_ += backend_.locationsByPosId.listen([this](const SharedIdMap<locations::Location>& m) { locationsByPos_.add(m); });
}

EquipmentBloc::~EquipmentBloc() = default;

// Pieces of any location kind are found here, not just those in the warehouse and truck list.
UIEquipmentPtr EquipmentBloc::uiEquipmentById(int id) const
{
    const auto pieces = equipment_.valueOr(nullptr);
    const auto bySku = locationsBySku_.valueOr(nullptr);
    const auto byPos = locationsByPos_.valueOr(nullptr);
    if (!pieces || !bySku || !byPos)
        return nullptr;
    const auto* piece = pieces->find(id);
    if (!piece)
        return nullptr;
    // The lookup gives a pointer to the held shared pointer, hence the double dereference.
    auto model = std::make_shared<UIEquipment>(UIEquipment::fromGrpc(**piece, equipmentLocationValues(bySku), equipmentLocationValues(byPos)));
    if (!model->location)
        return nullptr;
    return model;
}

void EquipmentBloc::createEquipment() const
{
    editedEquipment_.add(std::make_shared<UIEquipment>());
}

void EquipmentBloc::editEquipment(const UIEquipment& piece) const
{
    // The editor gets its own copy, so its changes don't reach the caller's piece.
    editedEquipment_.add(std::make_shared<UIEquipment>(piece));
}

void EquipmentBloc::changeLocationByPos(const UIPos& pos) const
{
    const auto piece = editedEquipment_.valueOr(nullptr);
    if (!piece)
        return;
    piece->skuLocationId = pos.skuLocationId;
    // The old location goes first, so if the map has no entry for the new id the piece is left
    // without a location instead of showing the old one.
    piece->location.reset();
    if (const auto map = locationsBySku_.valueOr(nullptr))
        if (const auto* location = map->find(pos.skuLocationId))
            piece->location = **location;
    editedEquipment_.add(piece);
}

rx::Future<bool> EquipmentBloc::uploadEquipmentOnNewPos(const UIEquipment& piece, const UIPos& pos) const
{
    if (!backend_.upsertEquipment)
        return rx::Future<bool>::ready(false);
    // Moving a copy leaves the caller's piece in its old place, also when the save fails.
    UIEquipment moved = piece;
    moved.skuLocationId = pos.skuLocationId;
    auto reload = backend_.reloadAfterMove;
    return backend_.upsertEquipment(moved.toGrpc()).map([reload](const UpsertResponse<NoData>& response) {
        // The reload's end is not awaited, so a true result can arrive before the caches show the
        // move.
        if (response.success && reload)
            (void)reload();
        return response.success;
    });
}

} // namespace olp
