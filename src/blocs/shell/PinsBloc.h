#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <QObject>
#include <QString>

#include "core/Json.h"
#include "core/OrderedMap.h"
#include "core/rx/Stream.h"
#include "core/rx/Subject.h"
#include "models/Pinable.h"

namespace olp {

class StorageClient;
class UICustomer;
class UIPos;
class UIProduct;
class UIWarehouse;

// One bookmark. The entity is set only while the pins are resolved for display.
struct Pin {
    std::shared_ptr<Pinable> entity;
    int id = 0;
    QString groupTitle;
    QString pinTitle;
    std::optional<Json::Object> parameters;

    static Pin fromPinable(const Pinable& entity);

    // {"id":..,"group_title":..,"pin_title":..,"parameters":{..}} (an empty object when
    // there are none).
    Json toJson() const;
    // Reads the four keys; throws std::runtime_error for anything that is not a pin.
    static Pin fromJson(const Json& json);

    // The compact JSON text as stored: a ";" inside a text is written as \u003b, so that
    // the stored list ("texts joined with ;") splits only between pins.
    QString storedText() const;

    // The entity is this pin: by id when the pin has one, by pin title otherwise.
    bool matches(const Pinable& entity) const;
};

// The pins of one entity kind, in the order they were added.
struct PinsGroup {
    QString title;
    std::vector<Pin> pins;
};

using PinsGroups = std::shared_ptr<const std::vector<PinsGroup>>; // null: none loaded yet

template <class M>
using PinEntityMap = std::shared_ptr<const OrderedMap<int, std::shared_ptr<M>>>; // null: absent

// The saved report presets as the pins look them up: by id, or by name for a preset
// whose id is 0; a later preset replaces an earlier one with the same key.
struct ReportPresetsByKey {
    OrderedMap<int, std::shared_ptr<Pinable>> byId;
    OrderedMap<QString, std::shared_ptr<Pinable>> byName;

    static ReportPresetsByKey fromList(const std::vector<std::shared_ptr<Pinable>>& presets);
};
using SharedReportPresets = std::shared_ptr<const ReportPresetsByKey>;

// The user's pins, stored per account in the preferences store under the account code
// followed by "_pins".
class PinsBloc : public QObject {
    Q_OBJECT
public:
    // Loads the pins of the stored account code.
    explicit PinsBloc(std::shared_ptr<StorageClient> storage, QObject* parent = nullptr);
    ~PinsBloc() override;

    static QString pinsKey(const QString& accountCode) { return accountCode + QStringLiteral("_pins"); }
    // The stored form of the pins: their stored texts joined with ";".
    static QString storedForm(const std::vector<Pin>& pins);
    // Reads a stored form. A piece that is not a pin is skipped and logged ("loadPins "
    // and the error); pieces of an older text whose pin held a bare ";" are joined again.
    static std::vector<Pin> readStoredForm(const QString& text);
    // Pins grouped by their group title (exact text), in order of first occurrence.
    static std::vector<PinsGroup> groupPins(const std::vector<Pin>& pins);

    // Reads the stored account code, then that account's pins; publishes their groups.
    // None after a failure (no stored text, an empty text, no account code).
    rx::Future<std::optional<std::vector<Pin>>> loadPins();
    // The session's account: when it differs from the account the held pins belong to,
    // the held pins are dropped and that account's pins are loaded. None changes nothing.
    void setSessionAccount(const std::optional<QString>& accountCode);
    // The account the held pins belong to; saves go under its key only.
    const std::optional<QString>& pinsAccount() const { return account_; }

    rx::Future<bool> savePins(const std::vector<Pin>& pins);
    rx::Future<bool> clear();
    void addPin(const Pinable& entity);
    void removePin(const Pinable& entity);
    bool isPinExisting(const Pinable& entity) const;

    // The groups to show: filtered by the search text and resolved against the entity
    // maps; none until every input has a value, and none while any of them is absent.
    rx::Stream<PinsGroups> pinsGroups() const;
    void setPinsSearchTerm(const QString& text);

    // Inputs fed by the registry.
    rx::BehaviorSubject<PinEntityMap<UIPos>>& posesSink() { return poses_; }
    rx::BehaviorSubject<PinEntityMap<UICustomer>>& customersSink() { return customers_; }
    rx::BehaviorSubject<PinEntityMap<UIProduct>>& productsSink() { return products_; }
    rx::BehaviorSubject<PinEntityMap<UIWarehouse>>& warehousesSink() { return warehouses_; }
    rx::BehaviorSubject<SharedReportPresets>& reportsSink() { return reports_; }

    // The held groups (none until loaded or first added).
    rx::ValueStream<PinsGroups> groups() const { return groups_; }
    std::vector<Pin> heldPins() const;

    // Applies the search text to groups: the groups holding a pin whose pin title or
    // group title (trimmed, lower-cased) contains the text; all groups for a blank text.
    static std::vector<PinsGroup> filterGroups(const std::vector<PinsGroup>& groups, const QString& searchText);

private:
    rx::Future<std::optional<std::vector<Pin>>> loadPinsOf(const std::optional<QString>& accountCode);
    void publishAndSave(std::vector<PinsGroup> groups);

    std::shared_ptr<StorageClient> storage_;
    std::optional<QString> account_;
    quint64 loadGeneration_ = 0;

    rx::BehaviorSubject<PinsGroups> groups_;
    rx::BehaviorSubject<PinEntityMap<UIPos>> poses_;
    rx::BehaviorSubject<PinEntityMap<UICustomer>> customers_;
    rx::BehaviorSubject<SharedReportPresets> reports_;
    rx::BehaviorSubject<PinEntityMap<UIProduct>> products_;
    rx::BehaviorSubject<PinEntityMap<UIWarehouse>> warehouses_;
    rx::BehaviorSubject<QString> searchText_ = rx::BehaviorSubject<QString>::seeded(QString());
};

} // namespace olp
