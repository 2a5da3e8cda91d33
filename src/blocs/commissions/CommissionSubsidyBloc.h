#pragma once

// The commissions bloc, its rules half: the commission and subsidy rules as view models
// with their points of sale, the rule and line being edited with their validation, the
// rule's save and archive, and the points of sale given or taken a rule. Its state is
// private: pages read the streams and call the named actions.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QObject>

#include "blocs/PickerFeeds.h"
#include "blocs/commissions/CommissionRules.h"
#include "blocs/products/ProductCatalogueRules.h"
#include "core/rx/Future.h"
#include "core/rx/Subject.h"
#include "core/rx/Subscription.h"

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

    static CommissionSubsidyBackend ridozudo();
};

using SharedCommissionRules = std::shared_ptr<const UICommissionSubsidiesById>;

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

    // ---- inputs the registry pipes in ---------------------------------------------------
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

private:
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
};

} // namespace olp
