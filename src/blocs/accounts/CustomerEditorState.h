#pragma once

// The customer editors of the customers bloc: the edited copies of a customer and of one of
// its locations, their validation, the upload of the customer and the archive.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QString>

#include "accounts.pb.h"
#include "blocs/accounts/CustomerRules.h"
#include "clients/UpsertResponse.h"
#include "core/LifeGuard.h"
#include "core/rx/Future.h"
#include "core/rx/Subject.h"
#include "customers.pb.h"
#include "models/UICustomer.h"

namespace olp {

struct CustomerEditorBackend {
    std::function<rx::Future<UpsertResponse<std::vector<customers::Customer>>>(const std::vector<customers::Customer>&)> upsertCustomers;
    std::function<rx::Future<UpsertResponse<NoData>>(const std::vector<int>&)> archiveCustomers;
    std::function<rx::Future<rx::Unit>()> loadSkuLocations;
    std::function<rx::Future<rx::Unit>()> loadCustomers;
    // What it reads of its bloc and tells it: the account's customer tag categories, and
    // the customer to select once it was written (its balance data loads again).
    rx::ValueStream<std::vector<accounts::Tag>> customerTagCategories;
    std::function<void(int customerId)> selectCustomer;
};

class CustomerEditorState {
public:
    explicit CustomerEditorState(CustomerEditorBackend backend);
    CustomerEditorState(const CustomerEditorState&) = delete;
    CustomerEditorState& operator=(const CustomerEditorState&) = delete;

    rx::ValueStream<std::shared_ptr<UICustomer>> customerToEdit() const { return customerToEdit_; }
    rx::ValueStream<std::optional<std::vector<CustomerErrors>>> customerErrors() const { return customerErrors_; }
    rx::ValueStream<std::shared_ptr<customers::Location>> selectedLocation() const { return selectedLocation_; }
    rx::ValueStream<std::optional<std::vector<LocationErrors>>> locationErrors() const { return locationErrors_; }
    rx::Stream<CustomerTagsByCategory> allTags() const;
    rx::Stream<std::vector<LocationGroup>> editedCustomerPosGroups() const;

    // Put the edited copies in place. A customer goes in as its edit copy; a new one is a
    // default customer. A location goes in as a copy, with the index of the group it was
    // opened from (none for a location that is not yet in a group).
    void selectCustomerToEdit(const std::shared_ptr<UICustomer>& customer);
    void createCustomerToEdit();
    void putCustomerToEdit(const std::shared_ptr<UICustomer>& customer) { customerToEdit_.add(customer); }
    void selectLocationToEdit(const std::optional<customers::Location>& location, std::optional<int> groupIndex = std::nullopt);

    void changeCustomerTitle(const QString& v);
    void changeCustomerCode(const QString& v);
    void changeCustomerPhoneNumber(const QString& v);
    void changeCustomerContactName(const QString& v);
    void changeCustomerWeb(const QString& v);
    void changeCustomerAddress1(const QString& v);
    void changeCustomerAddress2(const QString& v);
    void changeCustomerAddress3(const QString& v);
    void changeCustomerCity(const QString& v);
    void changeCustomerProvince(const QString& v);
    void changeCustomerState(const QString& v);
    void changeCustomerZip(const QString& v);
    void changeCustomerPaymentPeriod(const QString& v);
    void changeCustomerPaymentType(enums::PaymentType v);
    void changeCustomerTags(const TagMap& tags);
    void changeCustomerEmail(const QString& v, int position);
    void addCustomerEmail();

    void changeLocationTitle(const QString& v);
    void changeLocationCode(const QString& v);
    void changeLocationDescription(const QString& v);
    void changeLocationAddress(const QString& v);
    void changeLocationCity(const QString& v);
    void changeLocationState(const QString& v);
    void changeLocationZip(const QString& v);
    void changeLocationPoBox(const QString& v);
    void changeLocationContactName(const QString& v);
    void changeLocationContactEmail(const QString& v);
    void changeLocationContactPhone(const QString& v, int position);
    void addLocationPhone();

    bool validateCustomer();
    bool saveLocation(bool isNew);
    // Sends the edited customer; whatever the answer, it is selected again afterwards.
    rx::Future<UpsertResponse<std::vector<customers::Customer>>> uploadCustomer();
    rx::Future<bool> uploadLocation();
    // Archives the customer, then loads the SKU locations and the customers again (whatever
    // the archive answered) and selects it.
    rx::Future<rx::Unit> archiveCustomer(const UICustomer& customer);
    // The customer editor's "Archive Account": the edited customer archived without waiting
    // for the answer and without a reload (the list shows it until the next load).
    void archiveEditedCustomer();

private:
    void changeCustomer(const std::function<void(UICustomer&)>& change);
    void changeLocation(const std::function<void(customers::Location&)>& change);

    CustomerEditorBackend backend_;
    LifeGuard guard_;
    rx::BehaviorSubject<std::shared_ptr<UICustomer>> customerToEdit_;
    rx::BehaviorSubject<std::optional<std::vector<CustomerErrors>>> customerErrors_;
    rx::BehaviorSubject<std::shared_ptr<customers::Location>> selectedLocation_;
    rx::BehaviorSubject<std::optional<std::vector<LocationErrors>>> locationErrors_;
    // The group the edited location was opened from.
    std::optional<int> editedGroupIndex_;
};

} // namespace olp
