#pragma once

// LocationPicker: one stock location (a point of sale, a warehouse or a truck).
// CustomerLocationsPicker and CustomerLocationPicker (their own files) pick customer
// locations.

#include <functional>
#include <optional>

#include <QString>
#include <QStringList>
#include <QWidget>

#include "clients/Caches.h"
#include "core/rx/Subscription.h"
#include "locations.pb.h"
#include "ui/pickers/PickerFeeds.h"
#include "ui/pickers/PickerFrame.h"

class QLabel;

namespace olp {

class PickerItemsView;

// The locations matching the term (lower-cased, in the point of sale's title, code, serial
// number or telemeter identifier, the truck's name, the warehouse's code or description;
// all for an empty term): active points of sale with a title first, then active
// warehouses with a description, then active trucks with a name, then the rest, each group
// in the given order.
LocationMessageList filteredLocations(const LocationMessageList& locations, const QString& searchTerm);

// "Title, CODE" of the point of sale; else of the truck (description, code); else of the
// warehouse (description, code); else "".
QString locationTitle(const locations::Location& location);

// The lines under the title: "address, ", "city, " and the zip, each only when set.
QStringList locationPositionLines(const locations::Location& location);

// A stock location: its title, then up to three address lines.
class LocationPickerCard : public PickerCard {
    Q_OBJECT
public:
    explicit LocationPickerCard(QWidget* parent = nullptr);
    void bind(const Shared<locations::Location>& location);
    const Shared<locations::Location>& location() const { return location_; }

private:
    Shared<locations::Location> location_;
    QLabel* title_ = nullptr;
    QLabel* lines_[3] = {nullptr, nullptr, nullptr};
};

class LocationPicker : public QWidget {
    Q_OBJECT
public:
    using OnPicked = std::function<void(const locations::Location&)>;
    explicit LocationPicker(OnPicked onPicked, std::optional<EquipmentPickerFeed> feed = std::nullopt, QWidget* parent = nullptr);

    void changeSearchTerm(const QString& text);
    const LocationMessageList& shown() const { return shown_; }
    PickerItemsView* items() const { return items_; }

private:
    void redraw();

    OnPicked onPicked_;
    EquipmentPickerFeed feed_;
    QString searchTerm_;
    std::optional<LocationMessageList> all_;
    LocationMessageList shown_;
    PickerItemsView* items_ = nullptr;
    rx::SubscriptionBag subscriptions_;
};

} // namespace olp
