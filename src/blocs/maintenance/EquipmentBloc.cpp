/*
 * Keeps the equipment list and runs the equipment editor, from opening a piece through changes and
 * checks to saving, moving and archiving. Four subjects mirror the backend caches and together
 * feed the full list, from which the warehouse and truck list is cut. The editor holds one piece
 * that the change methods alter in place and publish again, next to a flag telling whether the
 * last typed price was unreadable. Uploading runs the validation itself, whereas the moves to a
 * warehouse or a point of sale save without it.
 */
#include "blocs/maintenance/EquipmentBloc.h"

#include <cmath>

#include "clients/Ridozudo.h"
#include "models/Money.h"
#include "models/ProtoStrings.h"
#include "models/TypedNumbers.h"
#include "models/UIPos.h"
#include "utils/Logger.h"

namespace olp {

namespace {

// Lays the shared locations out as plain values for the view models. A null map is taken as empty;
// a null entry is not allowed.
EquipmentLocationsById equipmentLocationValues(const SharedIdMap<locations::Location>& map)
{
    EquipmentLocationsById out;
    if (map)
        for (const auto& [id, location] : *map)
            out.insert(id, *location);
    return out;
}

// "Truck" and "truck" both count, as the kind is lower-cased first. A piece without a location is
// not in stock.
bool standsInStock(const UIEquipment& piece)
{
    const QString kind = piece.location ? qs(piece.location->kind()).toLower() : QString();
    return kind == QStringLiteral("warehouse") || kind == QStringLiteral("truck");
}

} // namespace

namespace equipmentrules {

// Nullopt means the text can't be read, which keeps a wrong price apart from a price of 0.
std::optional<int> purchasePriceCents(const QString& text)
{
    const TypedNumber cents = parseTypedMoney(text);
    // Tested before ok(), because the parser reports empty text as an error although here it
    // stands for no cost.
    if (cents.error == TypedNumberError::empty)
        return 0;
    return cents.ok() ? std::optional<int>(cents.intValue()) : std::nullopt;
}

// Collects every failed check instead of stopping at the first: a piece lacking code, description
// and location, with a readable price, gives three errors. Readability comes in as a flag because
// the piece stores 0 for an unreadable price, just as it does for an empty one.
std::vector<EditEquipmentError> validationErrors(const UIEquipment& piece, bool priceReadable)
{
    std::vector<EditEquipmentError> errors;
    // An unset code and an empty one are the same error.
    if (!piece.code || piece.code->isEmpty())
        errors.push_back(EditEquipmentError::emptyCode);
    if (piece.description.isEmpty())
        errors.push_back(EditEquipmentError::emptyDescription);
    if (!piece.location)
        errors.push_back(EditEquipmentError::emptyLocation);
    if (!priceReadable)
        errors.push_back(EditEquipmentError::wrongPrice);
    return errors;
}

} // namespace equipmentrules

EquipmentBackend EquipmentBackend::ridozudo()
{
    Ridozudo& r = Ridozudo::instance();
    EquipmentBackend b;
    b.equipment = r.equipment;
    b.locationsBySkuLocationId = r.locationsBySkuLocationId;
    b.locationsByPosId = r.locationsByPosId;
    b.users = r.users.stream();
    b.upsertEquipment = [](const equipment::Equipment& record) { return Ridozudo::instance().upsertEquipment(record); };
    b.archiveEquipments = [](const std::vector<int>& ids) { return Ridozudo::instance().archiveEquipments(ids); };
    b.loadEquipment = []() { return Ridozudo::instance().loadEquipment(); };
    b.reloadAfterMove = []() {
        // The second load starts only after the first has finished.
        return Ridozudo::instance().loadEquipment().map([](const rx::Unit&) { return Ridozudo::instance().loadSkuLocations(); });
    };
    return b;
}

EquipmentBloc::EquipmentBloc(EquipmentBackend backend, QObject* parent) : QObject(parent), backend_(std::move(backend))
{
    // The list follows every cache; the users only hold it back until they have loaded.
    subscriptions_ += rx::combineLatest(equipment_, locationsBySku_, locationsByPos_, users_,
                                        [](const SharedIdMap<equipment::Equipment>& pieces, const SharedIdMap<locations::Location>& bySku,
                                           const SharedIdMap<locations::Location>& byPos, const SharedIdMap<users::User>&) {
                                            const auto skuLocations = equipmentLocationValues(bySku);
                                            const auto posLocations = equipmentLocationValues(byPos);
                                            UIEquipmentList out;
                                            // A null equipment map still gives an empty list, so
                                            // listeners are told that there is nothing to show.
                                            if (!pieces)
                                                return out;
                                            out.reserve(pieces->size());
                                            for (const auto& [id, piece] : *pieces)
                                                out.push_back(std::make_shared<UIEquipment>(UIEquipment::fromGrpc(*piece, skuLocations, posLocations)));
                                            return out;
                                        })
                          .listen([this](const UIEquipmentList& list) {
                              // The full list goes out before the stock list. Both share the same
                              // model objects, so a change to one piece would show in both.
                              equipmentList_.add(list);
                              UIEquipmentList stock;
                              for (const auto& piece : list)
                                  if (standsInStock(*piece))
                                      stock.push_back(piece);
                              equipmentAtWarehouses_.add(stock);
                          });
    subscriptions_ += backend_.equipment.listen([this](const SharedIdMap<equipment::Equipment>& m) { equipment_.add(m); });
    subscriptions_ += backend_.locationsBySkuLocationId.listen([this](const SharedIdMap<locations::Location>& m) { locationsBySku_.add(m); });
    subscriptions_ += backend_.locationsByPosId.listen([this](const SharedIdMap<locations::Location>& m) { locationsByPos_.add(m); });
    // Without a users stream a null is added by hand; otherwise the combination would wait for a
    // users value and the list would never appear.
    if (backend_.users)
        subscriptions_ += backend_.users->listen([this](const SharedIdMap<users::User>& m) { users_.add(m); });
    else
        users_.add(nullptr);
}

EquipmentBloc::~EquipmentBloc() = default;

UIEquipmentPtr EquipmentBloc::uiEquipmentById(int id) const
{
    const auto pieces = equipment_.valueOr(nullptr);
    const auto bySku = locationsBySku_.valueOr(nullptr);
    const auto byPos = locationsByPos_.valueOr(nullptr);
    // The users follow the same rule as for the list: some value must have arrived, but it may be
    // null, hence hasValue() and not a null test.
    if (!pieces || !bySku || !byPos || !users_.hasValue())
        return nullptr;
    const auto* piece = pieces->find(id);
    if (!piece)
        return nullptr;
    auto model = std::make_shared<UIEquipment>(UIEquipment::fromGrpc(**piece, equipmentLocationValues(bySku), equipmentLocationValues(byPos)));
    // A piece whose location can't be resolved is treated as not found.
    if (!model->location)
        return nullptr;
    return model;
}

void EquipmentBloc::createEquipment()
{
    // The flag belongs to the piece under edit. Left standing, an unreadable price typed for the
    // previous piece would make this one fail validation.
    priceUnreadable_ = false;
    editedEquipment_.add(std::make_shared<UIEquipment>());
}

void EquipmentBloc::editEquipment(const UIEquipment& piece)
{
    // Edits go to a copy, so the listed piece stays as it is. The service call is emptied in that
    // copy alone.
    auto copy = std::make_shared<UIEquipment>(piece);
    copy->serviceCall.clear();
    priceUnreadable_ = false;
    editedEquipment_.add(copy);
}

// Stores the text as typed, even when empty; whether an empty code or description is acceptable is
// left to validationErrors. Without a piece under edit nothing happens.
void EquipmentBloc::changeText(TextField field, const QString& text)
{
    const auto piece = editedEquipment_.valueOr(nullptr);
    if (!piece)
        return;
    switch (field) {
    case TextField::code:
        piece->code = text;
        break;
    case TextField::description:
        piece->description = text;
        break;
    case TextField::keyCode:
        piece->keyCode = text;
        break;
    case TextField::make:
        piece->make = text;
        break;
    case TextField::model:
        piece->model = text;
        break;
    case TextField::manufacturer:
        piece->manufacturer = text;
        break;
    case TextField::serialNumber:
        piece->serialNumber = text;
        break;
    case TextField::purchaseDateNote:
        piece->purchaseDateNote = text;
        break;
    case TextField::propertyTaxNumber:
        piece->propertyTaxNumber = text;
        break;
    case TextField::assetNumber:
        piece->assetNumber = text;
        break;
    }
    editedEquipment_.add(piece);
    // An edit withdraws all errors shown so far, not just those of the changed field. The next
    // validation brings back the ones that still hold.
    errors_.add(std::nullopt);
}

void EquipmentBloc::changePurchasePrice(const QString& text)
{
    const auto piece = editedEquipment_.valueOr(nullptr);
    if (!piece)
        return;
    const auto cents = equipmentrules::purchasePriceCents(text);
    // Unreadable text puts 0 into costPaid and raises the flag, so validation can refuse what
    // would otherwise pass as a price of 0. Empty text also gives 0 but lowers the flag.
    piece->costPaid = cents.value_or(0);
    priceUnreadable_ = !cents;
    editedEquipment_.add(piece);
    if (cents) {
        errors_.add(std::nullopt);
    } else {
        consolePrint(QStringLiteral("Purchase price is no number: ") + text);
        // Replaces whatever errors were shown with the price error alone; the others come back
        // with the next validation.
        errors_.add(std::vector<EditEquipmentError>{EditEquipmentError::wrongPrice});
    }
}

void EquipmentBloc::changeLocation(const locations::Location& location)
{
    const auto piece = editedEquipment_.valueOr(nullptr);
    if (!piece)
        return;
    // The location and its sku location id are set as a pair, so the place shown and the id saved
    // agree.
    piece->location = location;
    piece->skuLocationId = location.sku_location_id();
    editedEquipment_.add(piece);
    errors_.add(std::nullopt);
}

void EquipmentBloc::clearLocation()
{
    const auto piece = editedEquipment_.valueOr(nullptr);
    if (!piece)
        return;
    // Both halves of the pair go, after which validation reports emptyLocation.
    piece->location.reset();
    piece->skuLocationId.reset();
    editedEquipment_.add(piece);
    errors_.add(std::nullopt);
}

SaveUIEquipmentInfo EquipmentBloc::validateEquipment()
{
    const auto piece = editedEquipment_.valueOr(nullptr);
    SaveUIEquipmentInfo info;
    // With nothing under edit the default info goes back and no errors are published.
    if (!piece)
        return info;
    auto errors = equipmentrules::validationErrors(*piece, !priceUnreadable_);
    // A copy of the piece as it was checked, so later edits don't alter the result.
    info.equipment = *piece;
    // Read before the errors are moved into the subject, as the vector can't be relied on
    // afterwards.
    info.isValid = errors.empty();
    if (!errors.empty())
        errors_.add(std::move(errors));
    return info;
}

namespace {

// Turns every outcome into a plain bool: a refused save, a failed call and an absent backend
// function all give false.
rx::Future<bool> saveAndReload(const EquipmentBackend& backend, const equipment::Equipment& record)
{
    if (!backend.upsertEquipment)
        return rx::Future<bool>::ready(false);
    // Copied, so the callback doesn't depend on the backend reference still being valid when the
    // answer comes.
    auto reload = backend.reloadAfterMove;
    rx::Promise<bool> done;
    backend.upsertEquipment(record).then(
        [reload, done](const UpsertResponse<NoData>& response) {
            // Started but not awaited; the caller hears of the save while the reload may still be
            // running.
            if (response.success && reload)
                (void)reload();
            done.resolve(response.success);
        },
        [done](const rx::Error&) { done.resolve(false); });
    return done.future();
}

} // namespace

rx::Future<bool> EquipmentBloc::uploadEquipment()
{
    const auto piece = editedEquipment_.valueOr(nullptr);
    // The validation also publishes its errors, so a refused upload shows its reasons without
    // another call.
    if (!piece || !validateEquipment().isValid)
        return rx::Future<bool>::ready(false);
    return saveAndReload(backend_, piece->toGrpc());
}

rx::Future<bool> EquipmentBloc::moveEquipmentToWarehouse(const locations::Location& location)
{
    const auto piece = editedEquipment_.valueOr(nullptr);
    // The place is not validated here, nor are the other fields; the move needs only a piece under
    // edit.
    if (!piece)
        return rx::Future<bool>::ready(false);
    // The listed piece keeps its place until the reload shows the move.
    UIEquipment moved = *piece;
    moved.location = location;
    moved.skuLocationId = location.sku_location_id();
    // Once the save has succeeded the edited piece takes the new place too; after a failure it
    // keeps the old one. The captured pointer keeps the piece alive until then, even if another
    // one is opened in the editor.
    return saveAndReload(backend_, moved.toGrpc()).map([piece, location](bool ok) {
        if (ok) {
            piece->location = location;
            piece->skuLocationId = location.sku_location_id();
        }
        return ok;
    });
}

void EquipmentBloc::reloadEquipment()
{
    if (backend_.loadEquipment)
        (void)backend_.loadEquipment();
}

rx::Future<bool> EquipmentBloc::archiveEquipment(int id)
{
    if (!backend_.archiveEquipments)
        return rx::Future<bool>::ready(false);
    auto load = backend_.loadEquipment;
    rx::Promise<bool> done;
    // Runs after success and failure alike: the list is loaded again first, then the promise gets
    // the archive's own result. A successful archive followed by a failed load still gives true.
    // Unlike a save, the caller is kept waiting until the load has ended.
    auto finish = [load, done](bool ok) {
        // With no load function there is nothing to wait for.
        if (!load) {
            done.resolve(ok);
            return;
        }
        load().then([done, ok](const rx::Unit&) { done.resolve(ok); }, [done, ok](const rx::Error&) { done.resolve(ok); });
    };
    // A failed call takes the same path as a refused one, so the list is loaded again in that case
    // too.
    backend_.archiveEquipments({id}).then([finish](const UpsertResponse<NoData>& response) { finish(response.success); },
                                          [finish](const rx::Error&) { finish(false); });
    return done.future();
}

void EquipmentBloc::changeLocationByPos(const UIPos& pos)
{
    const auto piece = editedEquipment_.valueOr(nullptr);
    if (!piece)
        return;
    piece->skuLocationId = pos.skuLocationId;
    // Cleared before the lookup, so an id missing from the map, or a map not loaded yet, leaves no
    // location instead of the previous one beside the new id.
    piece->location.reset();
    if (const auto map = locationsBySku_.valueOr(nullptr))
        if (const auto* location = map->find(pos.skuLocationId))
            piece->location = **location;
    editedEquipment_.add(piece);
}

// Works on the piece passed in and leaves the editor's piece and errors alone.
rx::Future<bool> EquipmentBloc::uploadEquipmentOnNewPos(const UIEquipment& piece, const UIPos& pos)
{
    if (!backend_.upsertEquipment)
        return rx::Future<bool>::ready(false);
    // The change is made to a copy, so the caller's piece still has its old id if the save fails.
    UIEquipment moved = piece;
    moved.skuLocationId = pos.skuLocationId;
    // Captured by value, so the reload can start even if the bloc is gone by the time the save is
    // answered.
    auto reload = backend_.reloadAfterMove;
    return backend_.upsertEquipment(moved.toGrpc()).map([reload](const UpsertResponse<NoData>& response) {
        if (response.success && reload)
            (void)reload();
        return response.success;
    });
}

} // namespace olp
