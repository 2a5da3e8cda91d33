/*
 * Keeps one rule and one of its lines as shared objects inside behaviour subjects, changes them in
 * place and calls refresh() so that listeners see the change. Field edits of the rule go through
 * editRule, which also clears its errors. A line is edited beside the rule and reaches it through
 * saveCommissionSubsidyItem, except a newly created one, which is in the rule from the start.
 * Validation and upload are separate steps: the upload does not validate, so a caller that wants
 * only valid rules sent runs validateCommissionSubsidy first.
 */
#include "blocs/commissions/CommissionRuleEditState.h"

#include <cmath>

namespace olp {

CommissionRuleEditState::CommissionRuleEditState(CommissionRuleEditBackend backend) : backend_(std::move(backend)) {}

// ---- the rule being edited ---------------------------------------------------------------

void CommissionRuleEditState::editRule(const std::function<void(UICommissionSubsidy&)>& change)
{
    // Without a rule the change is dropped silently. It runs before this call returns, which is
    // why the callers' lambdas may capture their arguments by reference.
    if (auto rule = edited_.valueOr(nullptr)) {
        change(*rule);
        edited_.refresh();
        errors_.add(std::nullopt);
    }
}

void CommissionRuleEditState::selectCommissionSubsidyToEdit(const UICommissionSubsidy& rule)
{
    errors_.add(std::nullopt);
    // The copy has its own list but shares the line objects with the given rule, so a line has to
    // be copied before it is edited.
    edited_.add(commissionrules::editingCopyOf(rule));
}

void CommissionRuleEditState::createNewCommissionSubsidy()
{
    edited_.add(std::make_shared<UICommissionSubsidy>());
}

void CommissionRuleEditState::changeCommissionSubsidyName(const QString& text)
{
    editRule([&text](UICommissionSubsidy& r) { r.name = text; });
}

void CommissionRuleEditState::changeCommissionSubsidyCode(const QString& text)
{
    editRule([&text](UICommissionSubsidy& r) { r.code = text; });
}

void CommissionRuleEditState::changeCommissionSubsidyDescription(const QString& text)
{
    editRule([&text](UICommissionSubsidy& r) { r.description = text; });
}

void CommissionRuleEditState::changeBackoutTax(bool value)
{
    editRule([value](UICommissionSubsidy& r) { r.backoutTax = value; });
}

void CommissionRuleEditState::changeBackoutCost(bool value)
{
    editRule([value](UICommissionSubsidy& r) { r.backoutCost = value; });
}

bool CommissionRuleEditState::validateCommissionSubsidy()
{
    const auto rule = edited_.valueOr(nullptr);
    if (!rule)
        return false;
    const auto errors = commissionrules::validateRule(*rule);
    if (errors.empty())
        return true;
    errors_.add(errors);
    return false;
}

rx::Future<bool> CommissionRuleEditState::uploadCommissionSubsidy()
{
    const auto rule = edited_.valueOr(nullptr);
    if (!rule)
        return rx::Future<bool>::ready(false);
    // An empty std::function throws when called, so selectRule may be left unset, while upsertRule
    // must be set. The selection comes before the save and does not wait for its outcome.
    if (backend_.selectRule)
        backend_.selectRule(rule);
    return backend_.upsertRule(rule->toGrpc());
}

// ---- the line being edited ---------------------------------------------------------------

void CommissionRuleEditState::createNewCommissionSubsidyItem(CommissionSubsidyType kind, CommissionSubsidyItemSaleType saleType,
                                                           CommissionSubsidyItemType itemType, const ItemToApply& entity)
{
    auto item = std::make_shared<UICommissionSubsidyItem>();
    item->type = kind;
    item->saleType = saleType;
    item->itemType = itemType;
    // The item type decides which scope is read. If the variant holds the other kind, get_if gives
    // null and the line is left without a scope.
    if (itemType == CommissionSubsidyItemType::productFamily) {
        if (const auto* f = std::get_if<products::ProductFamily>(&entity.productOrFamily))
            item->productFamily = *f;
    } else if (itemType == CommissionSubsidyItemType::product) {
        if (const auto* p = std::get_if<products::Product>(&entity.productOrFamily))
            item->product = *p;
    }
    // The editor and the rule get the same object, so a later rate change shows in the rule even
    // before the line is saved.
    editedItem_.add(item);
    if (auto rule = edited_.valueOr(nullptr)) {
        rule->items.push_back(item);
        edited_.refresh();
    }
    itemErrors_.add(std::nullopt);
}

void CommissionRuleEditState::selectCommissionSubsidyItemToEdit(const UICommissionSubsidyItem& item)
{
    // Working on a copy keeps the edits out of the rule until the save, where putItem finds the
    // line to replace by uuid.
    auto copy = std::make_shared<UICommissionSubsidyItem>(item);
    copy->active = true;
    editedItem_.add(copy);
    itemErrors_.add(std::nullopt);
}

void CommissionRuleEditState::changeCommissionSubsidyItemRate(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    auto item = editedItem_.valueOr(nullptr);
    if (!ok || !item || !std::isfinite(value))
        return;
    item->rate = value;
    editedItem_.refresh();
    itemErrors_.add(std::nullopt);
}

void CommissionRuleEditState::changeCommissionSubsidyItemRateType(CommissionSubsidyItemRateType rateType)
{
    if (auto item = editedItem_.valueOr(nullptr)) {
        item->rateType = rateType;
        editedItem_.refresh();
        itemErrors_.add(std::nullopt);
    }
}

bool CommissionRuleEditState::saveCommissionSubsidyItem()
{
    const auto item = editedItem_.valueOr(nullptr);
    if (!item)
        return false;
    const auto errors = commissionrules::validateItem(*item);
    if (!errors.empty()) {
        itemErrors_.add(errors);
        return false;
    }
    if (auto rule = edited_.valueOr(nullptr)) {
        commissionrules::putItem(*rule, item);
        edited_.refresh();
    }
    return true;
}

void CommissionRuleEditState::addRow(const ItemToApply& apply)
{
    // Appends four lines for each call, without looking for lines the rule already has for that
    // product or family.
    editRule([&apply](UICommissionSubsidy& r) {
        for (auto& line : commissionrules::rowLines(apply))
            r.items.push_back(std::move(line));
    });
}

void CommissionRuleEditState::removeCommissionSubsidy(const ItemToApply& apply)
{
    editRule([&apply](UICommissionSubsidy& r) { commissionrules::removeRow(r, apply); });
}

} // namespace olp
