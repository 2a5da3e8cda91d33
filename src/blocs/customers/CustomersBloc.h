#pragma once

// The customers bloc (the pages call customers accounts): the customers joined with their
// locations and the points of sale placed there, the accounts page's filters, the selected
// customer with its balance data, and the edited copies of a customer and a location with
// their validation, upload and archive. The receivables pages add their own members to the
// subjects kept here.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QDateTime>
#include <QObject>

#include "accounts.pb.h"
#include "blocs/customers/CustomerRules.h"
#include "blocs/customers/ReceivableEditing.h"
#include "clients/Caches.h"
#include "clients/UpsertResponse.h"
#include "core/rx/Future.h"
#include "core/rx/Subject.h"
#include "core/rx/Subscription.h"
#include "customers.pb.h"
#include "delivery.pb.h"
#include "models/CustomerStatements.h"
#include "models/UICustomer.h"
#include "products.pb.h"
#include "routes.pb.h"
#include "users.pb.h"
#include "visits.pb.h"

namespace locations {
class Location;
}

namespace olp {

class UICommissionSubsidy;
class UIRoute;
class UIVisit;

struct CustomersBackend {
    rx::Stream<SharedIdMap<customers::Customer>> customers;
    rx::Stream<SharedIdMap<routes::Route>> routes;
    rx::Stream<SharedIdMap<users::User>> users;
    rx::Stream<SharedIdMap<products::Product>> productsBySkuId;
    rx::Stream<SharedIdMap<locations::Location>> locationsBySkuLocationId;
    rx::Stream<Shared<accounts::Account>> account;
    std::function<rx::Future<UpsertResponse<std::vector<customers::Customer>>>(const std::vector<customers::Customer>&)> upsertCustomers;
    std::function<rx::Future<UpsertResponse<NoData>>(const std::vector<int>&)> archiveCustomers;
    std::function<rx::Future<rx::Unit>()> loadSkuLocations;
    std::function<rx::Future<rx::Unit>()> loadCustomers;
    std::function<rx::Future<std::optional<IdMap<delivery::Invoice>>>(const std::vector<int>&)> loadInvoices;
    std::function<rx::Future<std::optional<IdMap<delivery::Payment>>>(int)> loadPayments;
    std::function<rx::Future<std::optional<IdMap<delivery::CreditMemo>>>(int)> loadCreditMemos;
    std::function<rx::Future<std::optional<IdMap<customers::Customer>>>(const std::vector<int>&)> getCustomers;
    std::function<rx::Future<std::optional<std::vector<delivery::Payment>>>(const std::vector<int>&)> getPayments;
    std::function<rx::Future<UpsertResponse<NoData>>(const delivery::Payment&)> upsertPayment;
    std::function<rx::Future<UpsertResponse<NoData>>(const QString&)> archivePayment;
    std::function<rx::Future<UpsertResponse<NoData>>(const delivery::CreditMemo&)> upsertCreditMemo;
    std::function<rx::Future<UpsertResponse<NoData>>(const QString&)> archiveCreditMemo;
    std::function<rx::Future<std::optional<SharedList<visits::Visit>>>(const std::vector<int>&)> loadFullVisitsById;
    // The visits of the ids without their lines; fails after an error.
    std::function<rx::Future<SharedList<visits::Visit>>(const std::vector<int>&)> loadVisitsByIds;
    std::function<rx::Future<std::optional<std::vector<delivery::Invoice>>>(const std::vector<int>&)> getInvoices;
    std::function<rx::Future<std::optional<visits::Visit>>(int)> loadFullVisitById;
    using StatementsCall = std::function<rx::Future<std::optional<std::vector<delivery::Statement>>>(const std::vector<int>&, const QString&)>;
    StatementsCall getStatementSummaries;
    StatementsCall loadCustomersStatements;
    std::function<rx::Future<UpsertResponse<NoData>>(const std::vector<int>&, const QString&)> sendCustomersStatements;
    static CustomersBackend ridozudo();
};

using SharedPosesBySkuLocationId = std::shared_ptr<const PosesBySkuLocationId>;
using UICommissionSubsidyList = std::vector<std::shared_ptr<UICommissionSubsidy>>;
using SharedBalanceData = std::shared_ptr<CustomerBalanceData>; // null: none (loading or failed)

class CustomersBloc : public QObject {
    Q_OBJECT
public:
    explicit CustomersBloc(CustomersBackend backend, QObject* parent = nullptr);
    ~CustomersBloc() override;

    // ---- inputs the registry pipes in ----
    void inPosesBySkuLocationId(const SharedPosesBySkuLocationId& poses) const { posesBySkuLocationId_.add(poses); }
    void inCustomerTagCategories(const std::vector<accounts::Tag>& tags) const { customerTagCategories_.add(tags); }
    void inCommissionsSubsidiesById(const std::shared_ptr<const OrderedMap<int, std::shared_ptr<UICommissionSubsidy>>>& rules) const
    {
        commissionsSubsidiesById_.add(rules);
    }

    // ---- customers, locations and filters ----
    rx::ValueStream<UICustomerList> customerList() const { return customerList_; }
    rx::ValueStream<UICustomerList> filteredCustomerList() const { return filteredCustomerList_; }
    rx::ValueStream<std::optional<int>> currentCustomerId() const { return currentCustomerId_; }
    rx::ValueStream<UILocationsById> uiLocationsById() const { return uiLocationsById_; }
    rx::Stream<UILocationList> customerLocations() const;
    rx::ValueStream<UIRouteList> selectedFilterRoutes() const { return selectedFilterRoutes_; }
    rx::ValueStream<std::vector<PosType>> selectedFilterPosTypes() const { return selectedFilterPosTypes_; }
    rx::ValueStream<BalanceType> selectedBalanceType() const { return selectedBalanceType_; }
    rx::ValueStream<UICustomerList> selectedFilterCustomers() const { return selectedFilterCustomers_; }
    rx::ValueStream<UIPosList> selectedFilterPoses() const { return selectedFilterPoses_; }
    rx::Stream<std::optional<UICommissionSubsidyList>> selectedCustomerCommissions() const;
    std::shared_ptr<UICustomer> getUICustomerById(int id) const;

    void selectFilterCustomers(const UICustomerList& list) const { selectedFilterCustomers_.add(list); }
    void selectFilterRoutes(const UIRouteList& list) const { selectedFilterRoutes_.add(list); }
    void selectFilterPoses(const UIPosList& list) const { selectedFilterPoses_.add(list); }
    void selectFilterPosTypes(const std::vector<PosType>& list) const { selectedFilterPosTypes_.add(list); }
    void selectBalanceType(BalanceType type) const { selectedBalanceType_.add(type); }
    // None into the balance data, then the id: its balance data loads again.
    void selectCurrentCustomerId(int customerId) const;

    // ---- the selected customer's balance data ----
    rx::ValueStream<SharedBalanceData> customerBalanceData() const { return customerBalanceData_; }
    rx::ValueStream<std::vector<QDateTime>> balanceDataDateRange() const { return balanceDataDateRange_; }
    rx::ValueStream<BalanceDataType> balanceDataType() const { return balanceDataType_; }
    void selectBalanceDateRange(const std::vector<QDateTime>& range) const { balanceDataDateRange_.add(range); }
    void selectBalanceDataType(BalanceDataType type) const { balanceDataType_.add(type); }
    void selectCustomerBalanceDataSearchTerm(const QString& text) const { balanceDataSearchTerm_.add(text); }
    rx::ValueStream<QString> balanceDataSearchTerm() const { return balanceDataSearchTerm_; }
    // The balance data under the range, type and search: a new computation for every
    // listener, nothing until all four have a value.
    rx::Stream<SharedBalanceData> filteredCustomerBalanceData() const;
    // Reload the selected customer's balance data: none first, then the id again.
    void reloadBalanceData() const;

    rx::ValueStream<Shared<accounts::Account>> account() const { return account_; }
    // The full visits with their lines, in the answer's order; none after a failure.
    rx::Future<std::optional<std::vector<std::shared_ptr<UIVisit>>>> getFullVisitsByIds(const std::vector<int>& ids) const;
    // The visits of the ids without their lines, in the answer's order, leaving out discarded,
    // skipped and voided ones; none after a failure.
    rx::Future<std::optional<std::vector<std::shared_ptr<UIVisit>>>> getVisitsByIds(const std::vector<int>& ids) const;
    // One full visit with its lines; none when it is missing or the call failed.
    rx::Future<std::shared_ptr<UIVisit>> uiVisitById(int id) const;

    // ---- the selected invoice and its visit (CustomersBlocInvoice.cpp) ----
    // None as the id, none as the invoice and its visit, then the id: the invoice loads,
    // then its full visit; only the newest selection's answers show.
    void selectInvoiceById(std::optional<int> id) const;
    rx::ValueStream<std::shared_ptr<UIInvoice>> selectedInvoice() const { return selectedInvoice_; }
    rx::ValueStream<Shared<visits::Visit>> fullVisit() const { return fullVisit_; }
    // The full visit with the caches as the invoice page's view model (none without a
    // visit): a new one on every change of the visit or a cache, nothing until all have a
    // value.
    rx::Stream<std::shared_ptr<UIVisit>> uiVisit() const;

    // ---- payments and credit memos (CustomersBlocPayments.cpp, CustomersBlocCreditMemos.cpp) ----
    // None, none, then the id: the payment loads; only the newest selection's answer shows.
    void selectPaymentById(std::optional<int> id) const;
    rx::ValueStream<std::shared_ptr<UIPayment>> selectedPayment() const { return selectedPayment_; }
    // The edited payment: a copy of the given one, or a new one of the selected customer.
    void selectPaymentToEdit(const UIPayment& payment) const;
    void createPayment() const;
    rx::ValueStream<std::shared_ptr<UIPayment>> editingPayment() const { return editingPayment_; }
    rx::ValueStream<std::vector<EditPaymentError>> editPaymentErrors() const { return editPaymentErrors_; }
    void changePaymentAmount(const QString& text) const;
    void changePaymentNotes(const QString& text) const;
    void changePaymentDate(const QDateTime& date) const;
    void changePaymentType(enums::PaymentType type) const;
    // The picked invoices join the payment's, each once.
    void paymentAddInvoices(const std::vector<std::shared_ptr<UIInvoice>>& invoices) const;
    void removePaymentInvoice(int invoiceId) const;
    bool validatePayment() const;
    // Saves the edited payment; on success the balance data reloads. The selected payment
    // loads again either way.
    rx::Future<bool> uploadPayment() const;
    // On success the payment leaves the balance data at once, without a reload.
    rx::Future<bool> archivePayment(const UIPayment& payment) const;

    // A new memo of the selected customer drawing on its credit.
    void createCreditMemo() const;
    // The memo prepared for editing: its credit the customer's current one, its opening
    // total the sum of its lines. The editor works on editCopy() of it.
    void selectCreditMemoToEdit(const std::shared_ptr<UICreditMemo>& memo) const;
    rx::ValueStream<std::shared_ptr<UICreditMemo>> editingCreditMemo() const { return editingCreditMemo_; }
    rx::ValueStream<std::vector<EditCreditMemoError>> editCreditMemoErrors() const { return editCreditMemoErrors_; }
    void changeCreditMemoItemAmount(const QString& text, int invoiceId) const;
    void changeCreditMemoNotes(const QString& text) const;
    void changeCreditMemoDate(const QDateTime& date) const;
    void creditMemoAddInvoices(const std::vector<std::shared_ptr<UIInvoice>>& invoices) const;
    void removeCreditMemoInvoice(int invoiceId) const;
    bool validateCreditMemo() const;
    rx::Future<bool> uploadCreditMemo() const;
    rx::Future<bool> archiveCreditMemo(const UICreditMemo& memo) const;

    // ---- statements of all customers on one day (CustomersBlocStatements.cpp) ----
    using SharedStatementData = std::shared_ptr<const CustomersStatementData>; // null: none (loading or failed)
    // Today (the UTC midnight of the local date) and no search text: the summaries load.
    void selectCustomersForStatements() const;
    void selectCustomersStatementsDataDateTime(const QDateTime& day) const { customersStatemetsDataDateTime_.add(day); }
    void selectCustomersStatemetsDataSearchTerm(const QString& text) const { statementsSearchTerm_.add(text); }
    rx::ValueStream<QDateTime> customersStatemetsDataDateTime() const { return customersStatemetsDataDateTime_; }
    rx::ValueStream<QString> customersStatemetsDataSearchTerm() const { return statementsSearchTerm_; }
    rx::ValueStream<SharedStatementData> customersStatementData() const { return statementsData_; }
    // The summaries under the search text; none while either is none.
    rx::Stream<SharedStatementData> filteredCustomersStatemetsData() const;
    // The full statements of those customers on the statement date; none after a failure.
    rx::Future<SharedStatementData> getCustomersStatementData(const std::vector<int>& customerIds) const;
    // E-mails the statements of those customers on the statement date; true on success.
    rx::Future<bool> sendCustomersStatements(const std::vector<int>& customerIds) const;

    // ---- editing ----
    rx::ValueStream<std::shared_ptr<UICustomer>> customerToEdit() const { return customerToEdit_; }
    rx::ValueStream<std::optional<std::vector<CustomerErrors>>> customerErrors() const { return customerErrors_; }
    rx::ValueStream<std::shared_ptr<customers::Location>> selectedLocation() const { return selectedLocation_; }
    rx::ValueStream<std::optional<std::vector<LocationErrors>>> locationErrors() const { return locationErrors_; }
    rx::Stream<CustomerTagsByCategory> allTags() const;
    rx::Stream<std::vector<LocationGroup>> editedCustomerPosGroups() const;

    // Put the edited copies in place. A customer goes in as its edit copy; a new one is a
    // default customer. A location goes in as a copy, with the index of the group it was
    // opened from (none for a location that is not yet in a group).
    void selectCustomerToEdit(const std::shared_ptr<UICustomer>& customer) const;
    void createCustomerToEdit() const;
    void putCustomerToEdit(const std::shared_ptr<UICustomer>& customer) const { customerToEdit_.add(customer); }
    void selectLocationToEdit(const std::optional<customers::Location>& location, std::optional<int> groupIndex = std::nullopt) const;

    void changeCustomerTitle(const QString& v) const;
    void changeCustomerCode(const QString& v) const;
    void changeCustomerPhoneNumber(const QString& v) const;
    void changeCustomerContactName(const QString& v) const;
    void changeCustomerWeb(const QString& v) const;
    void changeCustomerAddress1(const QString& v) const;
    void changeCustomerAddress2(const QString& v) const;
    void changeCustomerAddress3(const QString& v) const;
    void changeCustomerCity(const QString& v) const;
    void changeCustomerProvince(const QString& v) const;
    void changeCustomerState(const QString& v) const;
    void changeCustomerZip(const QString& v) const;
    void changeCustomerPaymentPeriod(const QString& v) const;
    void changeCustomerPaymentType(enums::PaymentType v) const;
    void changeCustomerTags(const TagMap& tags) const;
    void changeCustomerEmail(const QString& v, int position) const;
    void addCustomerEmail() const;

    void changeLocationTitle(const QString& v) const;
    void changeLocationCode(const QString& v) const;
    void changeLocationDescription(const QString& v) const;
    void changeLocationAddress(const QString& v) const;
    void changeLocationCity(const QString& v) const;
    void changeLocationState(const QString& v) const;
    void changeLocationZip(const QString& v) const;
    void changeLocationPoBox(const QString& v) const;
    void changeLocationContactName(const QString& v) const;
    void changeLocationContactEmail(const QString& v) const;
    void changeLocationContactPhone(const QString& v, int position) const;
    void addLocationPhone() const;

    bool validateCustomer() const;
    bool saveLocation(bool isNew) const;
    rx::Future<UpsertResponse<std::vector<customers::Customer>>> uploadCustomer() const;
    rx::Future<bool> uploadLocation() const;
    rx::Future<rx::Unit> archiveCustomer(const UICustomer& customer) const;
    // The customer editor's "Archive Account": the edited customer archived without waiting
    // for the answer and without a reload (the list shows it until the next load).
    void archiveEditedCustomer() const;

private:
    void changeCustomer(const std::function<void(UICustomer&)>& change) const;
    void changeLocation(const std::function<void(customers::Location&)>& change) const;
    void afterWrite(int customerId) const;
    void loadBalanceData(std::optional<int> customerId) const;
    void loadStatementSummaries(const QDateTime& day) const;
    // Counts the summary loads, so only the newest date's answer shows.
    mutable int statementLoad_ = 0;

    CustomersBackend backend_;
    rx::SubscriptionBag subscriptions_;
    // In the order of the customers bloc's state; the receivables' own members come with
    // their pages.
    rx::BehaviorSubject<SharedStatementData> statementsData_;
    rx::BehaviorSubject<SharedIdMap<products::Product>> productsBySkuId_;
    rx::BehaviorSubject<SharedIdMap<locations::Location>> locationsBySkuLocationId_;
    rx::BehaviorSubject<SharedPosesBySkuLocationId> posesBySkuLocationId_;
    rx::BehaviorSubject<SharedIdMap<customers::Customer>> customersById_;
    rx::BehaviorSubject<UICustomerList> customerList_;
    rx::BehaviorSubject<SharedIdMap<routes::Route>> routesById_;
    rx::BehaviorSubject<UICustomerList> filteredCustomerList_;
    rx::BehaviorSubject<std::optional<int>> currentCustomerId_;
    rx::BehaviorSubject<UILocationsById> uiLocationsById_;
    rx::BehaviorSubject<std::shared_ptr<UICustomer>> customerToEdit_;
    rx::BehaviorSubject<std::optional<std::vector<CustomerErrors>>> customerErrors_;
    rx::BehaviorSubject<std::shared_ptr<customers::Location>> selectedLocation_;
    rx::BehaviorSubject<std::optional<std::vector<LocationErrors>>> locationErrors_;
    rx::BehaviorSubject<std::vector<accounts::Tag>> customerTagCategories_;
    rx::BehaviorSubject<std::shared_ptr<UIPayment>> editingPayment_;
    rx::BehaviorSubject<std::shared_ptr<UICreditMemo>> editingCreditMemo_;
    rx::BehaviorSubject<int> selectedInvoiceId_;
    rx::BehaviorSubject<int> selectedPaymentId_;
    rx::BehaviorSubject<std::shared_ptr<UIInvoice>> selectedInvoice_;
    rx::BehaviorSubject<std::shared_ptr<UIPayment>> selectedPayment_;
    rx::BehaviorSubject<std::shared_ptr<const OrderedMap<int, std::shared_ptr<UICommissionSubsidy>>>> commissionsSubsidiesById_;
    rx::BehaviorSubject<UIRouteList> selectedFilterRoutes_;
    rx::BehaviorSubject<std::vector<PosType>> selectedFilterPosTypes_;
    rx::BehaviorSubject<BalanceType> selectedBalanceType_;
    rx::BehaviorSubject<UICustomerList> selectedFilterCustomers_;
    rx::BehaviorSubject<UIPosList> selectedFilterPoses_;
    rx::BehaviorSubject<Shared<accounts::Account>> account_;
    rx::BehaviorSubject<std::vector<QDateTime>> balanceDataDateRange_;
    rx::BehaviorSubject<BalanceDataType> balanceDataType_;
    rx::BehaviorSubject<SharedBalanceData> customerBalanceData_;
    rx::BehaviorSubject<QString> balanceDataSearchTerm_;
    rx::BehaviorSubject<QString> statementsSearchTerm_;
    rx::BehaviorSubject<QDateTime> customersStatemetsDataDateTime_;
    // The loaded balance record before it is merged with the list and the users.
    rx::BehaviorSubject<SharedBalanceData> loadedBalanceData_;
    rx::BehaviorSubject<SharedIdMap<users::User>> users_;
    // The group the edited location was opened from.
    mutable std::optional<int> editedGroupIndex_;
    rx::BehaviorSubject<std::vector<EditPaymentError>> editPaymentErrors_;
    rx::BehaviorSubject<std::vector<EditCreditMemoError>> editCreditMemoErrors_;
    // Counts the payment selections, so an older selection's answer is dropped.
    mutable int paymentSelection_ = 0;
    // The same for the invoice selections.
    mutable int invoiceSelection_ = 0;
    rx::BehaviorSubject<Shared<visits::Visit>> fullVisit_;
};

} // namespace olp
