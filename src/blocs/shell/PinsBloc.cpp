/*
 * Keeps the pinned entities of one account, as groups, and stores them as JSON texts joined by
 * ";". Loading goes from the account code to the stored text, then to pins and groups, and ends in
 * groups_; each change copies the held groups, publishes the copy and writes it back under the
 * same account. loadPinsOf() sets the account, and saving is refused before that. pinsGroups()
 * joins the held groups with the entity maps and the search text to give the list to show. A null
 * list means "not loaded", while an empty one means "no pins".
 */
#include "blocs/shell/PinsBloc.h"

#include <QPointer>

#include "clients/StorageClient.h"
#include "models/UICustomer.h"
#include "models/UIPos.h"
#include "models/UIProduct.h"
#include "models/UIWarehouse.h"
#include "utils/Logger.h"

namespace olp {

namespace {


// Group titles are compared through this when pins are added, removed, looked up or resolved, so
// "Customers" and "customers" count as the same kind.
QString lower(const QString& text)
{
    return text.toLower();
}

// Returns nullopt for broken JSON and for JSON that is not a pin, with the reason in *error; on
// success *error is left untouched.
std::optional<Pin> tryReadPin(const QString& text, QString* error)
{
    QString parseError;
    const auto json = Json::parse(text, &parseError);
    if (!json) {
        *error = QStringLiteral("invalid JSON: ") + parseError;
        return std::nullopt;
    }
    // Pin::fromJson() reports a bad field by throwing. Turning that into a text lets
    // readStoredForm() go on with the other pins.
    try {
        return Pin::fromJson(*json);
    } catch (const std::exception& e) {
        *error = QString::fromUtf8(e.what());
        return std::nullopt;
    }
}

// The pin resolved against its entity: the entity and its current titles.
Pin resolvedWith(const Pin& pin, std::shared_ptr<Pinable> entity)
{
    // The id and parameters stay those of the pin, while the titles come from the entity, so a
    // renamed customer shows its new name. The entity is moved in last because the lines before
    // still read from it.
    Pin out = pin;
    out.groupTitle = entity->groupTitle();
    out.pinTitle = entity->pinTitle();
    out.entity = std::move(entity);
    return out;
}

template <class M>
std::optional<Pin> resolveById(const Pin& pin, const PinEntityMap<M>& map)
{
    // The map pointer must not be null; pinsGroups() checks that first. An entry can be present
    // and still hold a null entity, hence the second test.
    if (const auto* found = map->find(pin.id); found && *found)
        return resolvedWith(pin, *found);
    return std::nullopt;
}

} // namespace

// ---- Pin -------------------------------------------------------------------------------

Pin Pin::fromPinable(const Pinable& entity)
{
    // Takes a snapshot of the entity's values. The entity itself is not attached here;
    // resolvedWith() does that when the pin is shown.
    Pin pin;
    pin.id = entity.pinId();
    pin.groupTitle = entity.groupTitle();
    pin.pinTitle = entity.pinTitle();
    pin.parameters = entity.parameters();
    return pin;
}

Json Pin::toJson() const
{
    Json::Object o;
    o.insert(QStringLiteral("id"), Json(id));
    o.insert(QStringLiteral("group_title"), Json(groupTitle));
    o.insert(QStringLiteral("pin_title"), Json(pinTitle));
    // Absent parameters are written as an empty object, so a pin stored without any comes back
    // with an empty object and not with nullopt. The entity is not written.
    o.insert(QStringLiteral("parameters"), Json(parameters.value_or(Json::Object{})));
    return Json(std::move(o));
}

Pin Pin::fromJson(const Json& json)
{
    // All fields are checked before the pin is built, and each error names the field at fault,
    // which ends up in the load log.
    if (!json.isObject())
        throw std::runtime_error("a pin is not a JSON object");
    const Json& id = json[QStringLiteral("id")];
    const Json& group = json[QStringLiteral("group_title")];
    const Json& title = json[QStringLiteral("pin_title")];
    const Json& parameters = json[QStringLiteral("parameters")];
    if (!id.isNumber())
        throw std::runtime_error("a pin has no integer \"id\"");
    if (!group.isString())
        throw std::runtime_error("a pin has no text \"group_title\"");
    if (!title.isString())
        throw std::runtime_error("a pin has no text \"pin_title\"");
    // A null is accepted and leaves the parameters absent; a text, number or array is refused.
    if (!parameters.isNull() && !parameters.isObject())
        throw std::runtime_error("the \"parameters\" of a pin are not an object");
    Pin pin;
    pin.id = static_cast<int>(id.toInt());
    pin.groupTitle = group.toString();
    pin.pinTitle = title.toString();
    if (parameters.isObject())
        pin.parameters = parameters.toObject();
    return pin;
}

QString Pin::storedText() const
{
    // In compact JSON a ";" can only stand inside a text, where \u003b means the same.
    return toJson().dump().replace(QLatin1Char(';'), QStringLiteral("\\u003b"));
}

bool Pin::matches(const Pinable& entity) const
{
    // Id 0 stands for "no id", and the title decides then. The group is not compared, so customer
    // 7 and product 7 would both match a pin with id 7; callers must check the group first.
    if (id != 0)
        return id == entity.pinId();
    return pinTitle == entity.pinTitle();
}

ReportPresetsByKey ReportPresetsByKey::fromList(const std::vector<std::shared_ptr<Pinable>>& presets)
{
    ReportPresetsByKey out;
    for (const auto& p : presets) {
        if (!p)
            continue;
        // The same id rule as in Pin::matches(): presets with an id are found by it, the others by
        // title. A title change therefore breaks the link of a preset with id 0 only.
        if (p->pinId() != 0)
            out.byId.insert(p->pinId(), p);
        else
            out.byName.insert(p->pinTitle(), p);
    }
    return out;
}

// ---- PinsBloc --------------------------------------------------------------------------

PinsBloc::PinsBloc(std::shared_ptr<StorageClient> storage, QObject* parent) : QObject(parent), storage_(std::move(storage))
{
    // The result is dropped and the pins arrive through groups_. If no account code is stored yet,
    // the load just logs that, and setSessionAccount() starts another one later.
    loadPins();
}

PinsBloc::~PinsBloc() = default;

// No pins give an empty text, which loadPinsOf() reads as "no pins stored".
QString PinsBloc::storedForm(const std::vector<Pin>& pins)
{
    QStringList texts;
    for (const auto& pin : pins)
        texts.append(pin.storedText());
    return texts.join(QLatin1Char(';'));
}

std::vector<Pin> PinsBloc::readStoredForm(const QString& text)
{
    std::vector<Pin> pins;
    const QStringList pieces = text.split(QLatin1Char(';'));
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        QString error;
        if (auto pin = tryReadPin(pieces[i], &error)) {
            pins.push_back(std::move(*pin));
            continue;
        }
        // A pin written before its ";" were escaped spans several pieces: join them again.
        bool joined = false;
        // An old pin titled "A;B" arrives as two pieces, one ending in A and one beginning with B.
        // Neither parses alone; the split took the ";" away, so it is put back between them and
        // the joined text parses.
        QString candidate = pieces[i];
        for (qsizetype j = i + 1; j < pieces.size(); ++j) {
            candidate += QLatin1Char(';') + pieces[j];
            QString ignored;
            if (auto pin = tryReadPin(candidate, &ignored)) {
                pins.push_back(std::move(*pin));
                // Skips the pieces just used: with i = 0 and j = 1, the loop's ++i continues at
                // piece 2.
                i = j;
                joined = true;
                break;
            }
        }
        // Only this piece is given up, and the next one is tried on its own, so one damaged pin
        // does not cost the rest. The error logged is that of the single piece, since the joined
        // attempts are expected to fail.
        if (!joined)
            logger().addToLog(QStringLiteral("loadPins ") + error);
    }
    return pins;
}

// Groups appear in the order of their first pin, and pins keep their order: customer a, product b,
// customer c become customers (a, c) and products (b). Titles are compared exactly here, so a
// difference in case gives two groups.
std::vector<PinsGroup> PinsBloc::groupPins(const std::vector<Pin>& pins)
{
    std::vector<PinsGroup> groups;
    for (const auto& pin : pins) {
        auto it = std::find_if(groups.begin(), groups.end(), [&](const PinsGroup& g) { return g.title == pin.groupTitle; });
        if (it == groups.end()) {
            groups.push_back(PinsGroup{pin.groupTitle, {pin}});
        } else {
            it->pins.push_back(pin);
        }
    }
    return groups;
}

// Takes the account code from the store and leaves the rest to loadPinsOf(). Errors are logged and
// given as nullopt, so a caller needs no error handler of its own.
rx::Future<std::optional<std::vector<Pin>>> PinsBloc::loadPins()
{
    rx::Promise<std::optional<std::vector<Pin>>> result;
    QPointer<PinsBloc> self(this);
    storage_->getKey(StorageClient::accountCodeKey())
        .then(
            [self, result](const std::optional<QString>& code) {
                if (!self) {
                    result.resolve(std::nullopt);
                    return;
                }
                self->loadPinsOf(code).then([result](const auto& pins) { result.resolve(pins); },
                                            [result](const rx::Error&) { result.resolve(std::nullopt); });
            },
            [result](const rx::Error& e) {
                logger().addToLog(QStringLiteral("loadPins ") + rx::errorMessage(e));
                result.resolve(std::nullopt);
            });
    return result.future();
}

rx::Future<std::optional<std::vector<Pin>>> PinsBloc::loadPinsOf(const std::optional<QString>& accountCode)
{
    using Result = std::optional<std::vector<Pin>>;
    if (!accountCode || accountCode->isEmpty()) {
        logger().addToLog(QStringLiteral("loadPins no account code"));
        return rx::Future<Result>::ready(std::nullopt);
    }
    // Set before the read is answered, so that savePins() already writes under this account and
    // setSessionAccount() does not start the same load again.
    account_ = accountCode;
    // Numbers the loads so that a late answer can be recognised. If account A gets 1 and account B
    // then gets 2, A's answer finds 1 != 2 and is dropped, and its pins are not shown under B.
    const quint64 generation = ++loadGeneration_;
    rx::Promise<Result> result;
    QPointer<PinsBloc> self(this);
    storage_->getKey(pinsKey(*accountCode))
        .then(
            [self, result, generation](const std::optional<QString>& text) {
                if (!self || generation != self->loadGeneration_) {
                    result.resolve(std::nullopt); // a newer load replaced this one
                    return;
                }
                if (!text || text->isEmpty()) {
                    logger().addToLog(QStringLiteral("loadPins ") + (text ? QStringLiteral("no pins stored (empty text)")
                                                                          : QStringLiteral("no pins stored")));
                    result.resolve(std::nullopt);
                    return;
                }
                auto pins = readStoredForm(*text);
                // Reached with no pins when not one piece of the text could be read; groups_ is
                // not changed then.
                if (pins.empty()) {
                    result.resolve(std::nullopt);
                    return;
                }
                // Published as a shared constant list, so a holder of an earlier list never sees
                // it change. It must be built before the next line moves the pins away.
                self->groups_.add(std::make_shared<const std::vector<PinsGroup>>(groupPins(pins)));
                result.resolve(std::move(pins));
            },
            [result](const rx::Error& e) {
                logger().addToLog(QStringLiteral("loadPins ") + rx::errorMessage(e));
                result.resolve(std::nullopt);
            });
    return result.future();
}

// Does nothing for an empty code or for the account already in use, so it can be called repeatedly
// without reloading. For another account, the held pins are withdrawn first and the load follows,
// which also outdates any load still waiting for its text.
void PinsBloc::setSessionAccount(const std::optional<QString>& accountCode)
{
    if (!accountCode || accountCode->isEmpty() || accountCode == account_)
        return;
    // The held pins belong to another account: never show or save them for this one.
    if (groups_.hasValue() && groups_.value())
        groups_.add(nullptr);
    loadPinsOf(accountCode);
}

// Flattens group by group, so the stored order is the grouped one: pins read as a, b, c with a and
// c in one group are saved as a, c, b.
std::vector<Pin> PinsBloc::heldPins() const
{
    std::vector<Pin> pins;
    if (auto groups = groups_.valueOr(nullptr))
        for (const auto& g : *groups)
            pins.insert(pins.end(), g.pins.begin(), g.pins.end());
    return pins;
}

rx::Future<bool> PinsBloc::savePins(const std::vector<Pin>& pins)
{
    // Without an account there is no key to write to. The pins stay in groups_ and the caller gets
    // false.
    if (!account_) {
        logger().addToLog(QStringLiteral("savePins no account code"));
        return rx::Future<bool>::ready(false);
    }
    // Two ways to fail are covered: an exception while the text is built or the write is started,
    // and an error reported later through the future. Both are logged and give false.
    try {
        rx::Promise<bool> result;
        storage_->setKey(pinsKey(*account_), storedForm(pins))
            .then([result](bool) { result.resolve(true); },
                  [result](const rx::Error& e) {
                      logger().addToLog(QStringLiteral("savePins ") + rx::errorMessage(e));
                      result.resolve(false);
                  });
        return result.future();
    } catch (const std::exception& e) {
        logger().addToLog(QStringLiteral("savePins ") + QString::fromUtf8(e.what()));
        return rx::Future<bool>::ready(false);
    }
}

rx::Future<bool> PinsBloc::clear()
{
    // An empty list and not null, so pinsGroups() can show "no pins" and does not look unloaded.
    // This happens even when no account is known and nothing can be stored.
    groups_.add(std::make_shared<const std::vector<PinsGroup>>());
    if (!account_) {
        logger().addToLog(QStringLiteral("clearPins no account code"));
        return rx::Future<bool>::ready(false);
    }
    rx::Promise<bool> result;
    // The key stays, with an empty text, which loadPinsOf() reads as no pins.
    storage_->setKey(pinsKey(*account_), QString())
        .then([result](bool) { result.resolve(true); },
              [result](const rx::Error& e) {
                  logger().addToLog(QStringLiteral("clearPins ") + rx::errorMessage(e));
                  result.resolve(false);
              });
    return result.future();
}

void PinsBloc::publishAndSave(std::vector<PinsGroup> groups)
{
    auto shared = std::make_shared<const std::vector<PinsGroup>>(std::move(groups));
    // Must come before the save, because heldPins() reads groups_; in the opposite order the
    // previous pins would be written. The save's result is dropped, so a failed write is logged
    // and the new pins stay visible.
    groups_.add(shared);
    savePins(heldPins());
}

void PinsBloc::addPin(const Pinable& entity)
{
    std::vector<PinsGroup> groups;
    // Works on a copy because the held list is constant and shared with the stream's listeners.
    // Nothing loaded yet counts as no groups.
    if (auto held = groups_.valueOr(nullptr))
        groups = *held;
    Pin pin = Pin::fromPinable(entity);
    const QString kind = lower(entity.groupTitle());
    auto it = std::find_if(groups.begin(), groups.end(), [&](const PinsGroup& g) { return lower(g.title) == kind; });
    if (it == groups.end()) {
        groups.push_back(PinsGroup{entity.groupTitle(), {pin}});
    } else {
        // With an id the title does not matter: entity 7 is a duplicate of pin 7 even after a
        // rename. With id 0 the exact title decides. A duplicate leaves the first pin as it is,
        // including its parameters.
        const bool exists = std::any_of(it->pins.begin(), it->pins.end(), [&](const Pin& p) {
            return pin.id != 0 ? p.id == pin.id : p.pinTitle == pin.pinTitle;
        });
        if (!exists)
            it->pins.push_back(pin);
    }
    publishAndSave(std::move(groups));
}

void PinsBloc::removePin(const Pinable& entity)
{
    std::vector<PinsGroup> groups;
    if (auto held = groups_.valueOr(nullptr))
        groups = *held;
    const QString kind = lower(entity.groupTitle());
    // Goes through all groups without stopping at the first hit, since groupPins() can leave two
    // groups whose titles differ only in case.
    for (auto& g : groups) {
        if (lower(g.title) != kind)
            continue;
        g.pins.erase(std::remove_if(g.pins.begin(), g.pins.end(), [&](const Pin& p) { return p.matches(entity); }), g.pins.end());
    }
    // An emptied group is dropped, so it leaves no bare heading; adding such an entity again puts
    // its group at the end.
    groups.erase(std::remove_if(groups.begin(), groups.end(), [](const PinsGroup& g) { return g.pins.empty(); }), groups.end());
    publishAndSave(std::move(groups));
}

bool PinsBloc::isPinExisting(const Pinable& entity) const
{
    try {
        auto held = groups_.valueOr(nullptr);
        // Before the pins are loaded the answer is false, so a caller cannot tell "not pinned"
        // from "not known yet".
        if (!held)
            return false;
        const QString kind = lower(entity.groupTitle());
        for (const auto& g : *held)
            for (const auto& p : g.pins)
                if (lower(p.groupTitle) == kind && p.matches(entity))
                    return true;
        return false;
    } catch (const std::exception& e) {
        logger().addToLog(QStringLiteral("isPinExisting ") + QString::fromUtf8(e.what()) + QLatin1Char(' '));
        return false;
    }
}

void PinsBloc::setPinsSearchTerm(const QString& text)
{
    searchText_.add(text);
}

// Keeps or drops whole groups: the term "lon" keeps a group with "London" and "Paris" complete,
// because one pin matches. A term of spaces alone is trimmed to nothing and filters nothing.
std::vector<PinsGroup> PinsBloc::filterGroups(const std::vector<PinsGroup>& groups, const QString& searchText)
{
    const QString term = searchText.trimmed().toLower();
    if (term.isEmpty())
        return groups;
    std::vector<PinsGroup> kept;
    for (const auto& g : groups) {
        const bool hit = std::any_of(g.pins.begin(), g.pins.end(), [&](const Pin& p) {
            return p.pinTitle.trimmed().toLower().contains(term) || p.groupTitle.trimmed().toLower().contains(term);
        });
        if (hit)
            kept.push_back(g);
    }
    return kept;
}

// Recomputed from the latest value of all seven inputs. The filter runs before the pins are
// resolved, so the search looks at the stored titles and not at the entities' current ones.
rx::Stream<PinsGroups> PinsBloc::pinsGroups() const
{
    return rx::combineLatest(
        groups_.stream(), poses_.stream(), customers_.stream(), reports_.stream(), products_.stream(), warehouses_.stream(),
        searchText_.stream(),
        [](const PinsGroups& groups, const PinEntityMap<UIPos>& poses, const PinEntityMap<UICustomer>& customers,
           const SharedReportPresets& reports, const PinEntityMap<UIProduct>& products,
           const PinEntityMap<UIWarehouse>& warehouses, const QString& search) -> PinsGroups {
            // Null while any list is still missing. Resolving earlier would make pins vanish just
            // because their entities have not arrived yet.
            if (!groups || !poses || !customers || !reports || !products || !warehouses)
                return nullptr;
            auto shown = std::make_shared<std::vector<PinsGroup>>();
            for (const auto& g : filterGroups(*groups, search)) {
                const QString kind = lower(g.title);
                PinsGroup out{g.title, {}};
                for (const auto& pin : g.pins) {
                    // Stays empty when the entity is not in its map. Such a pin is left out of the
                    // shown list, but it remains in groups_ and in the store, and returns once the
                    // entity does.
                    std::optional<Pin> resolved;
                    if (kind == QLatin1String("point_of_sales")) {
                        resolved = resolveById(pin, poses);
                    } else if (kind == QLatin1String("customers")) {
                        resolved = resolveById(pin, customers);
                    } else if (kind == QLatin1String("products")) {
                        resolved = resolveById(pin, products);
                    } else if (kind == QLatin1String("warehouses")) {
                        resolved = resolveById(pin, warehouses);
                    } else if (kind == QLatin1String("reports")) {
                        // A pin with id 0 is looked up by title. If that title is unknown, the
                        // search by id 0 finds nothing either, because fromList() puts no preset
                        // under 0.
                        const std::shared_ptr<Pinable>* found = nullptr;
                        if (pin.id == 0 && reports->byName.contains(pin.pinTitle))
                            found = reports->byName.find(pin.pinTitle);
                        else
                            found = reports->byId.find(pin.id);
                        // The pin's parameters are written into the shared preset itself, so
                        // others holding that preset see them too. A pin without parameters sets
                        // an empty object, which clears what was there before.
                        if (found && *found) {
                            (*found)->setParameters(pin.parameters.value_or(Json::Object{}));
                            resolved = resolvedWith(pin, *found);
                        }
                    } else {
                        // A kind without an entity map is shown as stored, with its saved titles
                        // and no lookup.
                        resolved = pin;
                    }
                    if (resolved)
                        out.pins.push_back(std::move(*resolved));
                }
                // A group whose entities are all missing has nothing to show.
                if (!out.pins.empty())
                    shown->push_back(std::move(out));
            }
            // Can be an empty list, for example when the search matches nothing; that differs from
            // the null returned while data is missing.
            return shown;
        });
}

} // namespace olp
