#pragma once

// The pay-to half of the commissions: the period, the pay-to customers of the period
// (reloads debounced), one customer's statement regrouped, the typed adjustment, the
// statement's save, the saved statements' history and the statements' document. The rules
// are in PayToRules.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QDateTime>
#include <QString>

#include "blocs/BlocTimers.h"
#include "blocs/commissions/CommissionRules.h"
#include "blocs/commissions/PayToRules.h"
#include "clients/UpsertResponse.h"
#include "core/LifeGuard.h"
#include "core/rx/Future.h"
#include "core/rx/Subject.h"
#include "core/rx/Subscription.h"
#include "models/AggregatedCommissions.h"
#include "models/ModelLists.h"

namespace accounts {
class Account;
}

namespace olp {

using SharedCommissionRules = std::shared_ptr<const UICommissionSubsidiesById>;
using AggregatedCommissionsPtr = std::shared_ptr<AggregatedCommissions>;
using PayToCustomerList = std::vector<UIPayToCustomer>;

// The adjustment and its note as typed; a fresh editor holds neither.
struct UserDefinedAdjustemnt {
    std::optional<QString> adjustment;
    std::optional<QString> adjustmentNote;
};

struct PayToBackend {
    // The pay-to customers of the period; none after a failure.
    std::function<rx::Future<std::optional<std::vector<commissions_subsidies::PayToCustomer>>>(const QDateTime& from, const QDateTime& to)>
        listPayTos;
    // The statements of the period for the customers, stored when save is true.
    std::function<rx::Future<UpsertResponse<commissions_subsidies::PayToDetailsResponse>>(
        const QDateTime& from, const QDateTime& to, const std::vector<int>& payToCustomerIds, bool save)>
        payToDetails;
    // True on success.
    std::function<rx::Future<bool>(const commissions_subsidies::CommissionStatement&)> updateStatement;
    // None after a failure.
    std::function<rx::Future<std::optional<commissions_subsidies::StatementsHistoryResponse>>()> history;
    // Writes the statements' document; fails when it cannot be written.
    std::function<rx::Future<rx::Unit>(const std::vector<AggregatedCommissions>&, std::shared_ptr<const accounts::Account>)> writeStatements;
    // A failure the user must hear of, on the root window's error alert.
    std::function<void(const QString&)> reportError;
    BlocTimeSources timers = BlocTimeSources::standard();
    // What it reads of its bloc: the rules, the points of sale and the customers a statement
    // is regrouped with (the open statement loads again when one of them changes).
    rx::ValueStream<SharedCommissionRules> rules;
    rx::ValueStream<UIPosList> poses;
    rx::ValueStream<UICustomerList> customers;
};

class PayToState {
public:
    explicit PayToState(PayToBackend backend);
    ~PayToState();
    PayToState(const PayToState&) = delete;
    PayToState& operator=(const PayToState&) = delete;

    // None while a list loads and after a failed load.
    rx::ValueStream<std::optional<PayToCustomerList>> payToCustomers() const { return payToCustomers_; }
    // True once the latest load of the list failed (till the next one starts).
    rx::ValueStream<bool> payToLoadFailed() const { return payToLoadFailed_; }
    // [start, end], local midnights.
    rx::ValueStream<std::vector<QDateTime>> payToRange() const { return payToRange_; }
    // The open statement; none while it loads and after a failed load.
    rx::ValueStream<AggregatedCommissionsPtr> aggregatedCommissions() const { return aggregated_; }
    rx::ValueStream<std::vector<AggregatedCommissionsPtr>> commissionsStatementsHistory() const { return history_; }
    // Nothing until the first apply.
    rx::ValueStream<bool> wrongAdjustment() const { return wrongAdjustment_; }
    const UserDefinedAdjustemnt& adjustmentEditor() const { return adjustmentEditor_; }

    // Clears the list, sets the 91 days up to today and asks for a reload.
    void setDefaultPayToRange();
    void selectPayToRange(const std::vector<QDateTime>& range) { payToRange_.add(range); }
    // Clears the list; the caller then sets the range and reloads.
    void clearPayToCustomers() { payToCustomers_.add(std::nullopt); }
    // The list loads 300 ms after the last of a burst of calls, for the period current then.
    void reloadPayToData();
    void selectPayToCustomer(const UIPayToCustomer& customer) { selectedPayTo_.add(customer); }
    // Replaces the open statement (an answer still on its way for an earlier one is dropped).
    void selectAggregatedCommissions(const AggregatedCommissionsPtr& statement);
    void resetAdjustmentEditor() { adjustmentEditor_ = {}; }
    void updateAdjustment(const QString& text) { adjustmentEditor_.adjustment = text; }
    void updateAdjustmentNote(const QString& text) { adjustmentEditor_.adjustmentNote = text; }
    // Reads the typed adjustment into the open statement; true when it could be read.
    bool applyAdjustment();
    // Asks the backend to compute and store the statement of its period; the open
    // statement takes the stored id. A failure reaches the error alert.
    rx::Future<bool> saveCommissionPayment(const AggregatedCommissionsPtr& statement);
    // Sends the open statement's adjustment and note.
    rx::Future<bool> updateCommisionSubsidy();
    // The saved statements, also published; none after a failure.
    rx::Future<std::optional<std::vector<AggregatedCommissionsPtr>>> loadCommissionsStatememtsHistory();
    // The document of the customers' statements of the current period. Completes without a
    // document when nothing can be produced (a failed load reaches the error alert); fails
    // when the document cannot be written.
    rx::Future<rx::Unit> generateCommissionsSubsidiesReport(const std::vector<int>& payToCustomerIds,
                                                            std::shared_ptr<const accounts::Account> account);

private:
    void loadPayToList();
    void loadStatement();
    std::optional<paytorules::Lookups> lookups() const;

    PayToBackend backend_;
    LifeGuard guard_;
    rx::SubscriptionBag subscriptions_;
    rx::BehaviorSubject<std::optional<PayToCustomerList>> payToCustomers_;
    rx::BehaviorSubject<bool> payToLoadFailed_ = rx::BehaviorSubject<bool>::seeded(false);
    rx::BehaviorSubject<std::vector<QDateTime>> payToRange_;
    rx::BehaviorSubject<AggregatedCommissionsPtr> aggregated_;
    rx::BehaviorSubject<std::vector<AggregatedCommissionsPtr>> history_;
    rx::BehaviorSubject<std::optional<UIPayToCustomer>> selectedPayTo_;
    rx::BehaviorSubject<bool> wrongAdjustment_;
    UserDefinedAdjustemnt adjustmentEditor_;
    std::unique_ptr<BlocTimer> reloadTimer_;
    // Newest wins: an answer is taken only when no later load of the same output started.
    int payToGeneration_ = 0;
    int statementGeneration_ = 0;
};

} // namespace olp
