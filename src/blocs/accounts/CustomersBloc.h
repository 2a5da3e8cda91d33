#pragma once

// The customers bloc (the pages call customers accounts): the customers joined with their
// locations and the points of sale placed there, and the helpers it owns and wires: here,
// the accounts page's filters (CustomerFiltersState), the edited copies of a customer and a
// location (CustomerEditorState) and the visits other pages load by id (CustomerVisitsState);
// in blocs/receivables/, the selected customer with its balance data (CustomerBalanceState)
// and the receivables pages' invoice, payments, credit memos and statements
// (InvoiceSelectionState, PaymentsState, CreditMemosState, CustomerStatementsState).
// Pages read their streams and call their actions through the accessors below.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QDateTime>
#include <QObject>

#include "accounts.pb.h"
#include "blocs/receivables/CreditMemosState.h"
#include "blocs/receivables/CustomerBalanceState.h"
#include "blocs/accounts/CustomerEditorState.h"
#include "blocs/accounts/CustomerFiltersState.h"
#include "blocs/accounts/CustomerRules.h"
#include "blocs/receivables/CustomerStatementsState.h"
#include "blocs/accounts/CustomerVisitsState.h"
#include "blocs/receivables/InvoiceSelectionState.h"
#include "blocs/receivables/PaymentsState.h"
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

class CustomersBloc : public QObject {
    Q_OBJECT
public:
    explicit CustomersBloc(CustomersBackend backend, QObject* parent = nullptr);
    ~CustomersBloc() override;

    // ---- inputs the registry pipes in ----
    void inPosesBySkuLocationId(const SharedPosesBySkuLocationId& poses) { posesBySkuLocationId_.add(poses); }
    void inCustomerTagCategories(const std::vector<accounts::Tag>& tags) { customerTagCategories_.add(tags); }
    void inCommissionsSubsidiesById(const std::shared_ptr<const OrderedMap<int, std::shared_ptr<UICommissionSubsidy>>>& rules)
    {
        commissionsSubsidiesById_.add(rules);
    }

    // ---- customers and locations ----
    // The combined list: built again on every change of the routes, the points of sale (of
    // the filters' types) or the customers; nothing until all three are in.
    rx::ValueStream<UICustomerList> customerList() const { return customerList_; }
    rx::ValueStream<UILocationsById> uiLocationsById() const { return uiLocationsById_; }
    rx::Stream<UILocationList> customerLocations() const;
    // The selected customer's commission and subsidy rules; none without a selection or
    // without the rules.
    rx::Stream<std::optional<UICommissionSubsidyList>> selectedCustomerCommissions() const;
    std::shared_ptr<UICustomer> getUICustomerById(int id) const;
    rx::ValueStream<Shared<accounts::Account>> account() const { return account_; }

    // ---- the helpers ----
    CustomerFiltersState& filters() { return *filters_; }
    const CustomerFiltersState& filters() const { return *filters_; }
    CustomerBalanceState& balance() { return *balance_; }
    const CustomerBalanceState& balance() const { return *balance_; }
    CustomerEditorState& editor() { return *editor_; }
    const CustomerEditorState& editor() const { return *editor_; }
    InvoiceSelectionState& invoiceSelection() { return *invoiceSelection_; }
    const InvoiceSelectionState& invoiceSelection() const { return *invoiceSelection_; }
    PaymentsState& payments() { return *payments_; }
    const PaymentsState& payments() const { return *payments_; }
    CreditMemosState& creditMemos() { return *creditMemos_; }
    const CreditMemosState& creditMemos() const { return *creditMemos_; }
    CustomerStatementsState& statements() { return *statements_; }
    const CustomerStatementsState& statements() const { return *statements_; }
    CustomerVisitsState& visits() { return *visits_; }
    const CustomerVisitsState& visits() const { return *visits_; }

private:
    // Makes the helpers after the filters, each with its slice of the backend and of the
    // bloc (CustomersBloc.cpp).
    void connectHelpers();

    CustomersBackend backend_;
    rx::SubscriptionBag subscriptions_;
    // The caches the bloc keeps, and its inputs.
    rx::BehaviorSubject<SharedIdMap<products::Product>> productsBySkuId_;
    rx::BehaviorSubject<SharedIdMap<locations::Location>> locationsBySkuLocationId_;
    rx::BehaviorSubject<SharedPosesBySkuLocationId> posesBySkuLocationId_;
    rx::BehaviorSubject<SharedIdMap<customers::Customer>> customersById_;
    rx::BehaviorSubject<UICustomerList> customerList_;
    rx::BehaviorSubject<SharedIdMap<routes::Route>> routesById_;
    rx::BehaviorSubject<UILocationsById> uiLocationsById_;
    rx::BehaviorSubject<std::vector<accounts::Tag>> customerTagCategories_;
    rx::BehaviorSubject<std::shared_ptr<const OrderedMap<int, std::shared_ptr<UICommissionSubsidy>>>> commissionsSubsidiesById_;
    rx::BehaviorSubject<Shared<accounts::Account>> account_;
    rx::BehaviorSubject<SharedIdMap<users::User>> users_;

    std::unique_ptr<CustomerFiltersState> filters_;
    std::unique_ptr<CustomerStatementsState> statements_;
    std::unique_ptr<CustomerBalanceState> balance_;
    std::unique_ptr<InvoiceSelectionState> invoiceSelection_;
    std::unique_ptr<PaymentsState> payments_;
    std::unique_ptr<CreditMemosState> creditMemos_;
    std::unique_ptr<CustomerEditorState> editor_;
    std::unique_ptr<CustomerVisitsState> visits_;
};

} // namespace olp
