#pragma once

// The commissions bloc. Its rules half: the commission and subsidy rules as view models
// with their points of sale, the rule and line being edited with their validation, the
// rule's save and archive, and the points of sale given or taken a rule. Its pay-to half:
// the period, the pay-to customers of the period (reloads debounced), one customer's
// statement regrouped, the typed adjustment, the statement's save, the saved statements'
// history and the statements' document. Its state is private: pages read the streams and
// call the named actions.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QObject>

#include "blocs/BlocTimers.h"
#include "blocs/commissions/CommissionRules.h"
#include "blocs/commissions/PayToRules.h"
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

using SharedCommissionRules = std::shared_ptr<const UICommissionSubsidiesById>;
using AggregatedCommissionsPtr = std::shared_ptr<AggregatedCommissions>;
using PayToCustomerList = std::vector<UIPayToCustomer>;

// The adjustment and its note as typed; a fresh editor holds neither.
struct UserDefinedAdjustemnt {
    std::optional<QString> adjustment;
    std::optional<QString> adjustmentNote;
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
    rx::ValueStream<std::shared_ptr<UICommissionSubsidy>> editedCommissionSubsidy() const { return edited_; }
    rx::Stream<UIPosList> selectedCommssionSubsidyPoses() const;
    rx::ValueStream<UICommissionSubsidyItemPtr> editedCommissionSubsidyItem() const { return editedItem_; }
    rx::ValueStream<std::optional<CommissionSubsidyErrorList>> commissionSubsidyErrors() const { return errors_; }
    rx::ValueStream<std::optional<CommissionSubsidyItemErrorList>> commissionSubsidyItemErrors() const { return itemErrors_; }
    rx::ValueStream<UIPosList> posesToAssign() const { return posesToAssign_; }
    rx::ValueStream<UIPosList> posesToUnassign() const { return posesToUnassign_; }
    rx::ValueStream<QString> itemsSearchTerm() const { return itemsSearchTerm_; }

    // ---- pay-to outputs -------------------------------------------------------------------
    // None while a list loads and after a failed load.
    rx::ValueStream<std::optional<PayToCustomerList>> payToCustomers() const { return payToCustomers_; }
    // [start, end], local midnights.
    rx::ValueStream<std::vector<QDateTime>> payToRange() const { return payToRange_; }
    // The open statement; none while it loads and after a failed load.
    rx::ValueStream<AggregatedCommissionsPtr> aggregatedCommissions() const { return aggregated_; }
    rx::ValueStream<std::vector<AggregatedCommissionsPtr>> commissionsStatementsHistory() const { return history_; }
    // Nothing until the first apply.
    rx::ValueStream<bool> wrongAdjustment() const { return wrongAdjustment_; }
    const UserDefinedAdjustemnt& adjustmentEditor() const { return adjustmentEditor_; }

    // ---- inputs the registry pipes in ---------------------------------------------------
    void inCustomers(const UICustomerList& customers) const { customers_.add(customers); }
    void inProductsById(const UIProductsById& products) const { products_.add(products); }
    void inPoses(const UIPosList& poses) const { allPoses_.add(poses); }
    void inPosesToAssign(const UIPosList& poses) const { posesToAssign_.add(poses); }
    void inPosesToUnassign(const UIPosList& poses) const { posesToUnassign_.add(poses); }
    void inItemsSearchTerm(const QString& text) const { itemsSearchTerm_.add(text); }

    // ---- rule actions -------------------------------------------------------------------
    void selectCommissionSubsidy(const std::shared_ptr<UICommissionSubsidy>& rule) const { selected_.add(rule); }
    void selectCommissionSubsidyToEdit(const UICommissionSubsidy& rule) const;
    void createNewCommissionSubsidy() const;
    void changeCommissionSubsidyName(const QString& text) const;
    void changeCommissionSubsidyCode(const QString& text) const;
    void changeCommissionSubsidyDescription(const QString& text) const;
    void changeBackoutTax(bool value) const;
    void changeBackoutCost(bool value) const;
    bool validateCommissionSubsidy() const;
    rx::Future<bool> uploadCommissionSubsidy() const;
    // Archives, then reloads the rules whatever the outcome.
    rx::Future<bool> archiveCommissionSubsidy(int ruleId) const;
    // The points of sale to assign get the selected rule, those to unassign none, in one
    // save; then the rules reload.
    rx::Future<bool> uploadPoses() const;

    // ---- line actions -------------------------------------------------------------------
    void createNewCommissionSubsidyItem(CommissionSubsidyType kind, CommissionSubsidyItemSaleType saleType,
                                        CommissionSubsidyItemType itemType, const ItemToApply& entity) const;
    void selectCommissionSubsidyItemToEdit(const UICommissionSubsidyItem& item) const;
    // A text that does not read as a number changes nothing.
    void changeCommissionSubsidyItemRate(const QString& text) const;
    void changeCommissionSubsidyItemRateType(CommissionSubsidyItemRateType rateType) const;
    bool saveCommissionSubsidyItem() const;
    void addNewProduct(const ItemToApply& apply) const { addRow(apply); }
    void addNewProductFamily(const ItemToApply& apply) const { addRow(apply); }
    void removeCommissionSubsidy(const ItemToApply& apply) const;

    // ---- pay-to actions -------------------------------------------------------------------
    // Clears the list, sets the 91 days up to today and asks for a reload.
    void setDefaultPayToRange();
    void selectPayToRange(const std::vector<QDateTime>& range) const { payToRange_.add(range); }
    // Clears the list; the caller then sets the range and reloads.
    void clearPayToCustomers() const { payToCustomers_.add(std::nullopt); }
    // The list loads 300 ms after the last of a burst of calls, for the period current then.
    void reloadPayToData();
    void selectPayToCustomer(const UIPayToCustomer& customer) const { selectedPayTo_.add(customer); }
    // Replaces the open statement (an answer still on its way for an earlier one is dropped).
    void selectAggregatedCommissions(const AggregatedCommissionsPtr& statement);
    void resetAdjustmentEditor() { adjustmentEditor_ = {}; }
    void updateAdjustment(const QString& text) { adjustmentEditor_.adjustment = text; }
    void updateAdjustmentNote(const QString& text) { adjustmentEditor_.adjustmentNote = text; }
    // Reads the typed adjustment into the open statement; true when it could be read.
    bool applyAdjustment() const;
    // Asks the backend to compute and store the statement of its period; the open
    // statement takes the stored id. A failure reaches the error alert.
    rx::Future<bool> saveCommissionPayment(const AggregatedCommissionsPtr& statement) const;
    // Sends the open statement's adjustment and note.
    rx::Future<bool> updateCommisionSubsidy() const;
    // The saved statements, also published; none after a failure.
    rx::Future<std::optional<std::vector<AggregatedCommissionsPtr>>> loadCommissionsStatememtsHistory() const;
    // The document of the customers' statements of the current period. Completes without a
    // document when nothing can be produced (a failed load reaches the error alert); fails
    // when the document cannot be written.
    rx::Future<rx::Unit> generateCommissionsSubsidiesReport(const std::vector<int>& payToCustomerIds,
                                                            std::shared_ptr<const accounts::Account> account) const;

private:
    void loadPayToList();
    void loadStatement();
    std::optional<paytorules::Lookups> lookups() const;
    void editRule(const std::function<void(UICommissionSubsidy&)>& change) const;
    void addRow(const ItemToApply& apply) const;

    CommissionSubsidyBackend backend_;
    rx::SubscriptionBag subscriptions_;
    rx::BehaviorSubject<SharedIdMap<commissions_subsidies::CommissionSubsidy>> messages_;
    rx::BehaviorSubject<UIProductsById> products_;
    rx::BehaviorSubject<SharedIdMap<products::ProductFamily>> families_;
    rx::BehaviorSubject<SharedCommissionRules> rules_;
    rx::BehaviorSubject<UIPosList> allPoses_;
    rx::BehaviorSubject<std::shared_ptr<UICommissionSubsidy>> selected_;
    rx::BehaviorSubject<std::shared_ptr<UICommissionSubsidy>> edited_;
    rx::BehaviorSubject<UICommissionSubsidyItemPtr> editedItem_;
    rx::BehaviorSubject<std::optional<CommissionSubsidyErrorList>> errors_;
    rx::BehaviorSubject<std::optional<CommissionSubsidyItemErrorList>> itemErrors_;
    rx::BehaviorSubject<UIPosList> posesToAssign_;
    rx::BehaviorSubject<UIPosList> posesToUnassign_;
    rx::BehaviorSubject<SharedIdMap<locations::Location>> locations_;
    rx::BehaviorSubject<QString> itemsSearchTerm_;

    rx::BehaviorSubject<std::optional<PayToCustomerList>> payToCustomers_;
    rx::BehaviorSubject<std::vector<QDateTime>> payToRange_;
    rx::BehaviorSubject<AggregatedCommissionsPtr> aggregated_;
    rx::BehaviorSubject<std::vector<AggregatedCommissionsPtr>> history_;
    rx::BehaviorSubject<UICustomerList> customers_;
    rx::BehaviorSubject<std::optional<UIPayToCustomer>> selectedPayTo_;
    rx::BehaviorSubject<bool> wrongAdjustment_;
    UserDefinedAdjustemnt adjustmentEditor_;
    std::unique_ptr<BlocTimer> reloadTimer_;
    // Newest wins: an answer is taken only when no later load of the same output started.
    int payToGeneration_ = 0;
    int statementGeneration_ = 0;
};

} // namespace olp
