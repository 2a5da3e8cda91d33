#pragma once

// The commissions bloc: the commission and subsidy rules as view models with their points
// of sale, the selected rule, the lines search and the rule's archive. It owns and wires
// the helpers of the rule and pay-to pages, each in blocs/commissions/: the rule and line
// being edited (CommissionRuleEditState), the points of sale given or taken a rule
// (CommissionPosesState), and the pay-to half (PayToState: the period, the pay-to
// customers, one customer's statement, its adjustment and save, the history and the
// statements' document). Its state is private: pages read the streams and call the named
// actions.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QObject>

#include "blocs/BlocTimers.h"
#include "models/ModelLists.h"
#include "blocs/commissions/CommissionPosesState.h"
#include "blocs/commissions/CommissionRuleEditState.h"
#include "blocs/commissions/CommissionRules.h"
#include "blocs/commissions/PayToRules.h"
#include "blocs/commissions/PayToState.h"
#include "blocs/products/ProductCatalogueRules.h"
#include "clients/UpsertResponse.h"
#include "core/rx/Future.h"
#include "core/rx/Subject.h"
#include "core/rx/Subscription.h"
#include "models/AggregatedCommissions.h"
#include "models/ModelLists.h"

namespace accounts {
class Account;
}

namespace olp {

// What the bloc reads of the backend: the application's client, or a stand-in in tests.
struct CommissionSubsidyBackend {
    rx::Stream<SharedIdMap<commissions_subsidies::CommissionSubsidy>> rules;
    rx::Stream<SharedIdMap<products::ProductFamily>> productFamilies;
    rx::Stream<SharedIdMap<locations::Location>> locations;
    // True on success; the save reloads the rules itself.
    std::function<rx::Future<bool>(const commissions_subsidies::CommissionSubsidy&)> upsertRule;
    std::function<rx::Future<bool>(const std::vector<int>& ruleIds)> archiveRules;
    std::function<rx::Future<rx::Unit>()> loadRules;
    std::function<rx::Future<bool>(const std::vector<locations::PointOfSale>&)> upsertPoses;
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

    static CommissionSubsidyBackend ridozudo();
};

class CommissionSubsidyBloc : public QObject {
    Q_OBJECT
public:
    explicit CommissionSubsidyBloc(CommissionSubsidyBackend backend, QObject* parent = nullptr);
    ~CommissionSubsidyBloc() override;

    // ---- outputs ------------------------------------------------------------------------
    rx::ValueStream<SharedCommissionRules> uiCommissionsSubsidies() const { return rules_; }
    // Every rule in the backend's order.
    rx::Stream<std::vector<std::shared_ptr<UICommissionSubsidy>>> commisionsSubsidiesList() const;
    rx::Stream<std::vector<UICommissionSubsidyItemPtr>> commissionSubsidyItems() const;
    rx::ValueStream<std::shared_ptr<UICommissionSubsidy>> selectedCommissionSubsidy() const { return selected_; }
    rx::Stream<UIPosList> selectedCommssionSubsidyPoses() const;
    rx::ValueStream<QString> itemsSearchTerm() const { return itemsSearchTerm_; }

    // ---- inputs the registry pipes in ---------------------------------------------------
    void inCustomers(const UICustomerList& customers) { customers_.add(customers); }
    void inProductsById(const UIProductsById& products) { products_.add(products); }
    void inPoses(const UIPosList& poses) { allPoses_.add(poses); }

    // ---- actions ------------------------------------------------------------------------
    void inItemsSearchTerm(const QString& text) { itemsSearchTerm_.add(text); }
    void selectCommissionSubsidy(const std::shared_ptr<UICommissionSubsidy>& rule) { selected_.add(rule); }
    // Archives, then reloads the rules whatever the outcome.
    rx::Future<bool> archiveCommissionSubsidy(int ruleId);

    // ---- the helpers the rule and pay-to pages act on -------------------------------------
    CommissionRuleEditState& ruleEdit() { return *ruleEdit_; }
    const CommissionRuleEditState& ruleEdit() const { return *ruleEdit_; }
    CommissionPosesState& rulePoses() { return *rulePoses_; }
    const CommissionPosesState& rulePoses() const { return *rulePoses_; }
    PayToState& payTo() { return *payTo_; }
    const PayToState& payTo() const { return *payTo_; }

private:
    void connectHelpers();

    CommissionSubsidyBackend backend_;
    rx::SubscriptionBag subscriptions_;
    rx::BehaviorSubject<SharedIdMap<commissions_subsidies::CommissionSubsidy>> messages_;
    rx::BehaviorSubject<UIProductsById> products_;
    rx::BehaviorSubject<SharedIdMap<products::ProductFamily>> families_;
    rx::BehaviorSubject<SharedCommissionRules> rules_;
    rx::BehaviorSubject<UIPosList> allPoses_;
    rx::BehaviorSubject<std::shared_ptr<UICommissionSubsidy>> selected_;
    rx::BehaviorSubject<SharedIdMap<locations::Location>> locations_;
    rx::BehaviorSubject<QString> itemsSearchTerm_;
    rx::BehaviorSubject<UICustomerList> customers_;

    std::unique_ptr<CommissionRuleEditState> ruleEdit_;
    std::unique_ptr<CommissionPosesState> rulePoses_;
    std::unique_ptr<PayToState> payTo_;
};

} // namespace olp
