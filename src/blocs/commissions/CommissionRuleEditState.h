#pragma once

// The editing copy of one commission or subsidy rule and of one of its lines: the rule's
// names and back-out flags, its rows of lines, the line's rate and rate type, both
// validations, and the rule's save. The rules are in CommissionRules.

#include <functional>
#include <memory>
#include <optional>

#include <QString>

#include "blocs/commissions/CommissionRules.h"
#include "core/rx/Future.h"
#include "core/rx/Subject.h"

namespace olp {

struct CommissionRuleEditBackend {
    // True on success; the save reloads the rules itself.
    std::function<rx::Future<bool>(const commissions_subsidies::CommissionSubsidy&)> upsertRule;
    // The saved rule becomes the bloc's selected rule.
    std::function<void(const std::shared_ptr<UICommissionSubsidy>&)> selectRule;
};

class CommissionRuleEditState {
public:
    explicit CommissionRuleEditState(CommissionRuleEditBackend backend);
    CommissionRuleEditState(const CommissionRuleEditState&) = delete;
    CommissionRuleEditState& operator=(const CommissionRuleEditState&) = delete;

    rx::ValueStream<std::shared_ptr<UICommissionSubsidy>> editedCommissionSubsidy() const { return edited_; }
    rx::ValueStream<UICommissionSubsidyItemPtr> editedCommissionSubsidyItem() const { return editedItem_; }
    rx::ValueStream<std::optional<CommissionSubsidyErrorList>> commissionSubsidyErrors() const { return errors_; }
    rx::ValueStream<std::optional<CommissionSubsidyItemErrorList>> commissionSubsidyItemErrors() const { return itemErrors_; }

    // ---- the rule -----------------------------------------------------------------------
    void selectCommissionSubsidyToEdit(const UICommissionSubsidy& rule);
    void createNewCommissionSubsidy();
    // Each change clears the errors.
    void changeCommissionSubsidyName(const QString& text);
    void changeCommissionSubsidyCode(const QString& text);
    void changeCommissionSubsidyDescription(const QString& text);
    void changeBackoutTax(bool value);
    void changeBackoutCost(bool value);
    // False (and the errors published) when the rule is not valid, or without a rule.
    bool validateCommissionSubsidy();
    // The rule becomes the selected rule and is sent; false without a rule.
    rx::Future<bool> uploadCommissionSubsidy();

    // ---- its lines ----------------------------------------------------------------------
    // A new line of the kind for the product or family (per item type), added to the rule.
    void createNewCommissionSubsidyItem(CommissionSubsidyType kind, CommissionSubsidyItemSaleType saleType,
                                        CommissionSubsidyItemType itemType, const ItemToApply& entity);
    // An active copy of the line.
    void selectCommissionSubsidyItemToEdit(const UICommissionSubsidyItem& item);
    // A text that does not read as a number changes nothing.
    void changeCommissionSubsidyItemRate(const QString& text);
    void changeCommissionSubsidyItemRateType(CommissionSubsidyItemRateType rateType);
    // A valid line replaces the rule's line of its uuid, or is appended; false (and the
    // errors published) otherwise.
    bool saveCommissionSubsidyItem();
    // The lines of a row of the editor, added to the rule or taken from it.
    void addNewProduct(const ItemToApply& apply) { addRow(apply); }
    void addNewProductFamily(const ItemToApply& apply) { addRow(apply); }
    void removeCommissionSubsidy(const ItemToApply& apply);

private:
    void editRule(const std::function<void(UICommissionSubsidy&)>& change);
    void addRow(const ItemToApply& apply);

    CommissionRuleEditBackend backend_;
    rx::BehaviorSubject<std::shared_ptr<UICommissionSubsidy>> edited_;
    rx::BehaviorSubject<UICommissionSubsidyItemPtr> editedItem_;
    rx::BehaviorSubject<std::optional<CommissionSubsidyErrorList>> errors_;
    rx::BehaviorSubject<std::optional<CommissionSubsidyItemErrorList>> itemErrors_;
};

} // namespace olp
