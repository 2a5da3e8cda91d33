#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

#include "customers.pb.h"
#include "models/CategorySearchable.h"
#include "models/Pinable.h"
#include "models/TagMap.h"
#include "models/UIEnums.h"
#include "zizid/protobuf/enums.pb.h"

// Customers (the pages call them accounts) with their locations, each location grouped
// with the points of sale placed there.

namespace olp {

class UIPos;

// The label of a point-of-sale type in searches and lists: "Delivery", "Food",
// "Micromarket", "Non Revenue", "Vending", and "None" without a type.
QString posTypeLabel(std::optional<PosType> type);

// One location of a customer with the points of sale placed there.
class LocationGroup {
public:
    // The customer's location (absent only in a group made without one).
    std::optional<customers::Location> location;
    // The points of sale at that location, shared with the points-of-sale list.
    std::vector<std::shared_ptr<UIPos>> poses;

    LocationGroup() = default;
    LocationGroup(std::optional<customers::Location> location, std::vector<std::shared_ptr<UIPos>> poses)
        : location(std::move(location)), poses(std::move(poses))
    {
    }

    QString toString() const;
};

class UICustomer : public CategorySearchable, public Pinable {
public:
    int id = 0;
    // The account's name.
    QString title;
    QString code;
    QString web;
    QString address1;
    QString address2;
    QString address3;
    QString city;
    QString state;
    QString province;
    QString zipCode;
    // The customer's route.
    int routeId = 0;
    // The stored groups, one per location in the message's order. Pages read them through
    // posGroups(), which leaves out the points of sale that the last search hid.
    std::vector<std::shared_ptr<LocationGroup>> locationGroups;
    // Currency units.
    double balance = 0;
    // The unapplied credit, in currency units.
    double credit = 0;
    bool active = true;
    TagMap tags;
    QStringList emails;
    QString phoneNumber;
    QString contactName;
    // "Monthly", "Quarterly"; absent for a customer read without one.
    std::optional<QString> paymentPeriod = QString();
    std::optional<enums::PaymentType> paymentType;

    UICustomer() = default;

    // From the message and the caller's groups (the message's locations are not read).
    static UICustomer fromGrpc(const customers::Customer& customer, std::vector<std::shared_ptr<LocationGroup>> groups);
    // routeId, active, balance, credit and the tax area are not written; the locations are
    // those of every group.
    customers::Customer toGrpc() const;

    // A new list of new groups holding the same locations and, of their points of sale,
    // those the last search left visible. A group keeps its place when all are hidden.
    std::vector<LocationGroup> posGroups() const;

    // Every stored group whose location has the id of the given one gets the given one.
    void updateLocationGroup(const customers::Location& location);
    void addLocationGroup(std::shared_ptr<LocationGroup> group);

    // Suggests chips (searchSubItems false), or searches inside the account and hides the
    // points of sale that do not match (searchSubItems true).
    QStringList returnCategories(const QString& text, bool searchSubItems) const override;
    bool isActive() const override { return active; }
    // Shows every point of sale of every group again.
    void reset() override;

    int pinId() const override { return id; }
    QString groupTitle() const override { return QStringLiteral("customers"); }
    QString pinTitle() const override { return title + QStringLiteral(" (") + code + QLatin1Char(')'); }

    QString toString() const;

private:
    QStringList suggestCategories(const QString& text) const;
    QStringList searchInside(const QString& text) const;
    void showAllPoses() const;
};

// A flat view of one customer location, where a location is picked or printed alone.
class UILocation : public CategorySearchable {
public:
    int id = 0;
    QString code;
    QString title;
    QString description;
    QString address;
    QString city;
    QString zip;
    QString state;
    double lat = 0;
    double lon = 0;
    QString poBox;
    // The customer that owns the location.
    int customerId = 0;

    UILocation() = default;

    // The location's tags, contacts and time stamps are not kept.
    static UILocation fromGrpc(const customers::Location& location, const customers::Customer& customer);

    // "Title", "Code", "Address" (address, state, city or zip).
    QStringList returnCategories(const QString& text, bool searchSubItems = false) const override;

    QString toString() const;
};

} // namespace olp
