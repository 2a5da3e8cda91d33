#pragma once

// The statements of all customers on one day in the customers bloc: the statement date and
// search of the statements page, the summaries loaded at every date, and the full
// statements and their e-mails for the chosen customers.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QDateTime>
#include <QString>

#include "clients/UpsertResponse.h"
#include "core/LifeGuard.h"
#include "core/rx/Future.h"
#include "core/rx/Subject.h"
#include "core/rx/Subscription.h"
#include "delivery.pb.h"
#include "models/CustomerStatements.h"
#include "models/ModelLists.h"
#include "models/UICustomer.h"

namespace olp {

struct CustomerStatementsBackend {
    using StatementsCall = std::function<rx::Future<std::optional<std::vector<delivery::Statement>>>(const std::vector<int>&, const QString&)>;
    StatementsCall getStatementSummaries;
    StatementsCall loadCustomersStatements;
    std::function<rx::Future<UpsertResponse<NoData>>(const std::vector<int>&, const QString&)> sendCustomersStatements;
    // The bloc's combined list: the customers a statement is of.
    rx::ValueStream<UICustomerList> customerList;
};

class CustomerStatementsState {
public:
    using SharedStatementData = std::shared_ptr<const CustomersStatementData>; // null: none (loading or failed)

    explicit CustomerStatementsState(CustomerStatementsBackend backend);
    CustomerStatementsState(const CustomerStatementsState&) = delete;
    CustomerStatementsState& operator=(const CustomerStatementsState&) = delete;

    // Today (the UTC midnight of the local date) and no search text: the summaries load.
    void selectCustomersForStatements();
    // The summaries load at every statement date, whether the page is open or not; only
    // the newest date's answer shows.
    void selectCustomersStatementsDataDateTime(const QDateTime& day) { customersStatemetsDataDateTime_.add(day); }
    void selectCustomersStatemetsDataSearchTerm(const QString& text) { statementsSearchTerm_.add(text); }
    rx::ValueStream<QDateTime> customersStatemetsDataDateTime() const { return customersStatemetsDataDateTime_; }
    rx::ValueStream<QString> customersStatemetsDataSearchTerm() const { return statementsSearchTerm_; }
    rx::ValueStream<SharedStatementData> customersStatementData() const { return statementsData_; }
    // The summaries under the search text; none while either is none.
    rx::Stream<SharedStatementData> filteredCustomersStatemetsData() const;
    // The full statements of those customers on the statement date; none after a failure.
    rx::Future<SharedStatementData> getCustomersStatementData(const std::vector<int>& customerIds);
    // E-mails the statements of those customers on the statement date; true on success.
    rx::Future<bool> sendCustomersStatements(const std::vector<int>& customerIds);

private:
    void loadStatementSummaries(const QDateTime& day);

    CustomerStatementsBackend backend_;
    LifeGuard guard_;
    rx::SubscriptionBag subscriptions_;
    // Counts the summary loads, so only the newest date's answer shows.
    int statementLoad_ = 0;
    rx::BehaviorSubject<SharedStatementData> statementsData_;
    rx::BehaviorSubject<QString> statementsSearchTerm_;
    rx::BehaviorSubject<QDateTime> customersStatemetsDataDateTime_;
};

} // namespace olp
