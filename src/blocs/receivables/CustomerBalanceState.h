#pragma once

// The selected customer of the customers bloc with its balance data: the invoices, payments
// and credit memos loaded for it, joined with the combined list's customer and the users,
// and the balance tab's date range, type and search over them.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QDateTime>
#include <QString>

#include "clients/Caches.h"
#include "core/LifeGuard.h"
#include "core/rx/Future.h"
#include "core/rx/Subject.h"
#include "core/rx/Subscription.h"
#include "customers.pb.h"
#include "delivery.pb.h"
#include "models/CustomerStatements.h"
#include "models/ModelLists.h"
#include "models/UICustomer.h"
#include "users.pb.h"

namespace olp {

using SharedBalanceData = std::shared_ptr<CustomerBalanceData>; // null: none (loading or failed)

struct CustomerBalanceBackend {
    std::function<rx::Future<std::optional<IdMap<delivery::Invoice>>>(const std::vector<int>&)> loadInvoices;
    std::function<rx::Future<std::optional<IdMap<delivery::Payment>>>(int)> loadPayments;
    std::function<rx::Future<std::optional<IdMap<delivery::CreditMemo>>>(int)> loadCreditMemos;
    std::function<rx::Future<std::optional<IdMap<customers::Customer>>>(const std::vector<int>&)> getCustomers;
    // The bloc's combined list (the shown customer is its entry) and the users (who voided
    // an invoice).
    rx::ValueStream<UICustomerList> customerList;
    rx::ValueStream<SharedIdMap<users::User>> users;
};

class CustomerBalanceState {
public:
    explicit CustomerBalanceState(CustomerBalanceBackend backend);
    CustomerBalanceState(const CustomerBalanceState&) = delete;
    CustomerBalanceState& operator=(const CustomerBalanceState&) = delete;

    rx::ValueStream<std::optional<int>> currentCustomerId() const { return currentCustomerId_; }
    // None into the balance data, then the id: its balance data loads again (the four calls
    // one after the other; a load for a customer no longer selected publishes nothing).
    void selectCurrentCustomerId(int customerId);
    // Reload the selected customer's balance data: none first, then the id again.
    void reloadBalanceData();

    rx::ValueStream<SharedBalanceData> customerBalanceData() const { return customerBalanceData_; }
    rx::ValueStream<std::vector<QDateTime>> balanceDataDateRange() const { return balanceDataDateRange_; }
    rx::ValueStream<BalanceDataType> balanceDataType() const { return balanceDataType_; }
    rx::ValueStream<QString> balanceDataSearchTerm() const { return balanceDataSearchTerm_; }
    void selectBalanceDateRange(const std::vector<QDateTime>& range) { balanceDataDateRange_.add(range); }
    void selectBalanceDataType(BalanceDataType type) { balanceDataType_.add(type); }
    void selectCustomerBalanceDataSearchTerm(const QString& text) { balanceDataSearchTerm_.add(text); }
    // The balance data under the range, type and search: a new computation for every
    // listener, nothing until all four have a value.
    rx::Stream<SharedBalanceData> filteredCustomerBalanceData() const;

    // An archived payment or credit memo leaves the shown balance data at once, without a
    // reload (nothing without data).
    void dropPayment(const QString& uuid);
    void dropCreditMemo(const QString& uuid);

private:
    void loadBalanceData(std::optional<int> customerId);

    CustomerBalanceBackend backend_;
    LifeGuard guard_;
    rx::SubscriptionBag subscriptions_;
    rx::BehaviorSubject<std::optional<int>> currentCustomerId_;
    // The loaded balance record before it is merged with the list and the users.
    rx::BehaviorSubject<SharedBalanceData> loadedBalanceData_;
    rx::BehaviorSubject<SharedBalanceData> customerBalanceData_;
    rx::BehaviorSubject<std::vector<QDateTime>> balanceDataDateRange_;
    rx::BehaviorSubject<BalanceDataType> balanceDataType_;
    rx::BehaviorSubject<QString> balanceDataSearchTerm_;
};

} // namespace olp
