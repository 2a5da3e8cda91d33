/*
 * Turns rule messages into view models and works on the line list of a rule being edited. The
 * functions keep no state: buildRules indexes the points of sale, then converts each rule and its
 * lines through lineOf, and the others read or change just what they are given. Lines are shared
 * pointers, so two rules can hold the same line object. Rows of the editor are made by rowLines
 * and taken away by removeRow, which have to agree on what marks a product, a family or an "All"
 * row.
 */
#include "blocs/commissions/CommissionRules.h"

#include <algorithm>
#include <unordered_map>

#include "models/UIPos.h"
#include "models/UIProduct.h"

namespace olp::commissionrules {

namespace {

UICommissionSubsidyItemPtr lineOf(const commissions_subsidies::CommissionSubsidyItem& item, const ProductsById& products,
                                  const IdMap<products::ProductFamily>& families)
{
    // find gives a pointer to the map's entry, or null when the id is absent. The entry is itself
    // a pointer that can be null, so the family is tested at both levels.
    const auto* product = products.find(item.product_id());
    const auto* family = families.find(item.product_family_id());
    std::optional<products::ProductFamily> familyMessage;
    if (family && *family)
        familyMessage = **family;
    auto line = std::make_shared<UICommissionSubsidyItem>(
        UICommissionSubsidyItem::fromGrpc(item, product ? *product : nullptr, familyMessage));
    // A scope that is not loaded stays as read: a record carrying only its id.
    if (!line->productFamily && item.product_family_id() > 0) {
        // With family id 7 not loaded, the line gets a family with only id 7, so removeRow can
        // still match it. Ids of 0 or below get no such record.
        products::ProductFamily onlyId;
        onlyId.set_id(item.product_family_id());
        line->productFamily = onlyId;
        line->itemType = CommissionSubsidyItemType::productFamily;
    }
    if (!line->product && item.product_id() > 0) {
        products::Product onlyId;
        onlyId.set_id(item.product_id());
        line->product = onlyId;
        // The family takes precedence: a line with family 7 and product 12, neither loaded, keeps
        // both records but stays of type productFamily.
        if (!line->productFamily)
            line->itemType = CommissionSubsidyItemType::product;
    }
    return line;
}

} // namespace

UICommissionSubsidiesById buildRules(const IdMap<commissions_subsidies::CommissionSubsidy>& rules, const ProductsById& products,
                                     const IdMap<products::ProductFamily>& families, const IdMap<locations::Location>& locations)
{
    // One pass over the locations replaces a search through them for each rule. A rule id of 0
    // counts as no rule and is left out.
    std::unordered_map<int, std::vector<locations::PointOfSale>> posesByRule;
    for (const auto& entry : locations) {
        const auto& location = entry.second;
        if (location && location->has_point_of_sale() && location->point_of_sale().commission_subsidy_id() != 0)
            posesByRule[location->point_of_sale().commission_subsidy_id()].push_back(location->point_of_sale());
    }
    UICommissionSubsidiesById out;
    for (const auto& entry : rules) {
        const auto& rule = entry.second;
        if (!rule)
            continue;
        std::vector<UICommissionSubsidyItemPtr> items;
        items.reserve(static_cast<std::size_t>(rule->items_size()));
        for (const auto& item : rule->items())
            items.push_back(lineOf(item, products, families));
        // The points of sale are looked up by the message's own id, while the result keeps the key
        // of the source map. A rule without any gets an empty list.
        auto found = posesByRule.find(rule->id());
        std::vector<locations::PointOfSale> poses;
        if (found != posesByRule.end())
            poses = found->second;
        out.insert(entry.first, std::make_shared<UICommissionSubsidy>(UICommissionSubsidy::fromGrpc(*rule, std::move(items), std::move(poses))));
    }
    return out;
}

CommissionSubsidyErrorList validateRule(const UICommissionSubsidy& rule)
{
    // Both checks run, so a rule with no lines and an empty name reports noItems and then
    // wrongName.
    CommissionSubsidyErrorList errors;
    if (rule.items.empty())
        errors.push_back(CommissionSubsidyErrors::noItems);
    if (rule.name.isEmpty())
        errors.push_back(CommissionSubsidyErrors::wrongName);
    return errors;
}

CommissionSubsidyItemErrorList validateItem(const UICommissionSubsidyItem& item)
{
    CommissionSubsidyItemErrorList errors;
    // The rate is an optional, so the first test asks whether it is set, not whether it is zero:
    // no rate and -1 are errors, 0 is valid.
    if (!item.rate || *item.rate < 0)
        errors.push_back(CommissionSubsidyItemErrors::wrongRate);
    // The item type always has a value in this model; a line read without a sale type has
    // none.
    if (!item.saleType)
        errors.push_back(CommissionSubsidyItemErrors::noSaleType);
    return errors;
}

std::shared_ptr<UICommissionSubsidy> editingCopyOf(const UICommissionSubsidy& rule)
{
    // Fields are carried over one by one, so a field added to the model has to be added here too,
    // or the editing copy loses it. Adding or removing lines in the copy leaves the source's list
    // alone, but a change made through a line pointer shows in both.
    auto copy = std::make_shared<UICommissionSubsidy>();
    copy->id = rule.id;
    copy->name = rule.name;
    copy->notes = rule.notes;
    copy->code = rule.code;
    copy->backoutCost = rule.backoutCost;
    copy->backoutTax = rule.backoutTax;
    copy->description = rule.description;
    copy->items = rule.items;
    return copy;
}

std::vector<UICommissionSubsidyItemPtr> rowLines(const ItemToApply& apply)
{
    std::vector<UICommissionSubsidyItemPtr> out;
    for (auto sale : {CommissionSubsidyItemSaleType::vending, CommissionSubsidyItemSaleType::market, CommissionSubsidyItemSaleType::delivery,
                      CommissionSubsidyItemSaleType::all}) {
        auto line = std::make_shared<UICommissionSubsidyItem>();
        line->saleType = sale;
        line->type = apply.type;
        // For the "All" row the variant holds monostate and neither branch runs: the line has no
        // product and no family, which is how removeRow recognises it.
        if (const auto* p = std::get_if<products::Product>(&apply.productOrFamily)) {
            line->itemType = CommissionSubsidyItemType::product;
            line->product = *p;
        } else if (const auto* f = std::get_if<products::ProductFamily>(&apply.productOrFamily)) {
            line->itemType = CommissionSubsidyItemType::productFamily;
            line->productFamily = *f;
        }
        out.push_back(std::move(line));
    }
    return out;
}

void removeRow(UICommissionSubsidy& rule, const ItemToApply& apply)
{
    // The sale type is not compared, so all four lines of a row go together. Removing family 7 of
    // kind commission leaves the subsidy lines of family 7 in place.
    std::erase_if(rule.items, [&apply](const UICommissionSubsidyItemPtr& item) {
        if (item->type != apply.type)
            return false;
        if (const auto* p = std::get_if<products::Product>(&apply.productOrFamily))
            return item->product && item->product->id() == p->id();
        if (const auto* f = std::get_if<products::ProductFamily>(&apply.productOrFamily))
            return item->productFamily && item->productFamily->id() == f->id();
        // The "All" row: lines of neither, also those of the "All" record (id -1).
        return (!item->product || item->product->id() == -1) && (!item->productFamily || item->productFamily->id() == -1);
    });
}

void putItem(UICommissionSubsidy& rule, const UICommissionSubsidyItemPtr& item)
{
    bool replaced = false;
    for (auto& line : rule.items)
        if (line->uuid == item->uuid) {
            // The rule now holds the caller's object itself, not a copy, so later changes to that
            // item show in the rule.
            line = item;
            replaced = true;
        }
    if (!replaced)
        rule.items.push_back(item);
}

UIPosList posesOfRule(const UIPosList& poses, int ruleId)
{
    UIPosList out;
    // Without this return, a rule id of 0 would match points of sale whose rule record has id 0.
    if (ruleId == 0)
        return out;
    for (const auto& pos : poses)
        if (pos && pos->commissionSubsidyId && pos->commissionSubsidyId->id == ruleId)
            out.push_back(pos);
    return out;
}

} // namespace olp::commissionrules
