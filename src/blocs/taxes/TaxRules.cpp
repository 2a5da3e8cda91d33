/*
 * Stateless functions that build models from backend messages, search and filter lists, validate,
 * and make or change editing copies. The edit states take a copy through editingCopyOf, check it
 * with the validate functions and put parts back by uuid. Lists hold shared pointers, so a change
 * to an object shows in every list that holds it.
 */
#include "blocs/taxes/TaxRules.h"

#include <algorithm>
#include <set>

#include "models/UIPos.h"

namespace olp::taxrules {

// The narrowest name given decides, and a city counts even without a county: ("", "Salem") gives
// city, ("Kent", "") county, ("", "") state.
TaxType levelOf(const QString& county, const QString& city)
{
    if (!city.isEmpty())
        return TaxType::city;
    if (!county.isEmpty())
        return TaxType::county;
    return TaxType::state;
}

UITaxAreaList buildTaxAreas(const IdMap<taxes::TaxArea>& areas, const TaxProductsById& products,
                            const TaxProductFamiliesById& families)
{
    UITaxAreaList out;
    out.reserve(areas.size());
    for (const auto& [id, area] : areas) {
        Q_UNUSED(id);
        if (!area)
            continue;
        auto model = std::make_shared<UITaxArea>(UITaxArea::fromGrpc(*area, products, families));
        // Inactive areas are dropped here, so a lookup by id in the built list does not find them.
        if (model->active)
            out.push_back(std::move(model));
    }
    return out;
}

namespace {

void sortByCode(UITaxList& taxes)
{
    // Stable, so taxes with equal codes keep their incoming order. Codes compare as text, which
    // puts "10" before "9".
    std::stable_sort(taxes.begin(), taxes.end(), [](const UITaxPtr& a, const UITaxPtr& b) { return a->code < b->code; });
}

} // namespace

UITaxList buildUnassignedTaxes(const std::vector<Shared<taxes::Tax>>& taxes, const TaxProductsById& products,
                               const TaxProductFamiliesById& families)
{
    UITaxList out;
    out.reserve(taxes.size());
    for (const auto& tax : taxes)
        if (tax)
            out.push_back(std::make_shared<UITax>(UITax::fromGrpc(*tax, products, families)));
    sortByCode(out);
    return out;
}

UITaxAreaList filterTaxAreas(const UITaxAreaList& areas, const std::optional<QString>& state,
                             const std::optional<QString>& county, const std::optional<QString>& city)
{
    auto picked = [](const std::optional<QString>& v) { return v && !v->isEmpty(); };
    // Without a filter the listed objects themselves are returned, whereas a filtered list holds
    // copies; relate the two by id, not by pointer.
    if (!picked(state) && !picked(county) && !picked(city))
        return areas;
    UITaxAreaList out;
    for (const auto& area : areas) {
        if (picked(state) && area->state != *state)
            continue;
        if (picked(county) && area->county != *county)
            continue;
        if (picked(city) && area->city != *city)
            continue;
        out.push_back(std::make_shared<UITaxArea>(*area));
    }
    return out;
}

UITaxList allTaxes(const UITaxList& unassigned, const UITaxAreaList& areas, const QString& term)
{
    UITaxList all;
    std::set<int> seen;
    auto add = [&](const UITaxPtr& tax) {
        // The first tax with an id wins, so one that is both unassigned and held by an area
        // appears as the unassigned object.
        if (tax && seen.insert(tax->id).second)
            all.push_back(tax);
    };
    for (const auto& tax : unassigned)
        add(tax);
    for (const auto& area : areas)
        for (const auto& tax : area->taxes)
            add(tax);
    sortByCode(all);
    if (term.isEmpty())
        return all;
    const QString lower = term.toLower();
    UITaxList out;
    for (const auto& tax : all)
        if (tax->description.toLower().contains(lower) || tax->code.toLower().contains(lower))
            out.push_back(tax);
    return out;
}

UITaxAreaPtr areaById(const UITaxAreaList& areas, int id)
{
    for (const auto& area : areas)
        if (area->id == id)
            return area;
    return nullptr;
}

UITaxAreaPtr areaOfTax(const UITaxAreaList& areas, int taxId)
{
    for (const auto& area : areas)
        for (const auto& tax : area->taxes)
            if (tax->id == taxId)
                return area;
    return nullptr;
}

UIPosList posesOfArea(const UIPosList& poses, int areaId)
{
    UIPosList out;
    // Compared by id, since a point of sale may hold a different object for the same area.
    for (const auto& pos : poses)
        if (pos && pos->taxArea && pos->taxArea->id == areaId)
            out.push_back(pos);
    return out;
}

TaxAreaErrorList validateTaxArea(const UITaxArea& area)
{
    TaxAreaErrorList errors;
    if (area.code.isEmpty())
        errors.push_back(TaxAreaErrors::wrongCode);
    if (area.state.isEmpty())
        errors.push_back(TaxAreaErrors::wrongState);
    // A place name is required only at its own level: a city area without a county passes, and a
    // state area needs neither.
    if (area.taxType == TaxType::city && area.city.isEmpty())
        errors.push_back(TaxAreaErrors::wrongCity);
    if (area.taxType == TaxType::county && area.county.isEmpty())
        errors.push_back(TaxAreaErrors::wrongCounty);
    if (area.taxes.empty())
        errors.push_back(TaxAreaErrors::noTaxes);
    return errors;
}

TaxErrorList validateTax(const UITax& tax)
{
    TaxErrorList errors;
    if (tax.description.isEmpty())
        errors.push_back(TaxErrors::wrongDescription);
    if (tax.code.isEmpty())
        errors.push_back(TaxErrors::wrongCode);
    return errors;
}

TaxItemErrorList validateTaxItem(const UITaxItem& item)
{
    TaxItemErrorList errors;
    // The rate is text, and any text readRate cannot read is an error.
    if (!UITaxItem::readRate(item.rate))
        errors.push_back(TaxItemErrors::wrongTaxRate);
    if (item.itemType.isEmpty())
        errors.push_back(TaxItemErrors::noItemType);
    if (item.saleType.isEmpty())
        errors.push_back(TaxItemErrors::noSaleType);
    return errors;
}

void changeLevel(UITaxArea& area, TaxType level)
{
    // Names below the new level are cleared: from county "Kent" and city "Dover", county level
    // keeps "Kent" and state level keeps neither. Going to a narrower level clears nothing;
    // validateTaxArea then reports the name still missing.
    if (level == TaxType::state) {
        area.county.clear();
        area.city.clear();
    } else if (level == TaxType::county) {
        area.city.clear();
    }
    area.taxType = level;
}

UITaxPtr editingCopyOf(const UITax& tax)
{
    auto copy = std::make_shared<UITax>();
    copy->id = tax.id;
    copy->uuid = tax.uuid;
    copy->description = tax.description;
    copy->code = tax.code;
    copy->reportAs = tax.reportAs;
    copy->notes = tax.notes;
    copy->priceIncludesTax = tax.priceIncludesTax;
    copy->active = true;
    for (const auto& item : tax.items) {
        auto rule = std::make_shared<UITaxItem>(*item);
        // A fresh uuid keeps the rules apart for putTaxItem, which would replace the first of two
        // sharing one.
        rule->uuid = newUuid();
        rule->active = true;
        copy->items.push_back(std::move(rule));
    }
    return copy;
}

UITaxAreaPtr editingCopyOf(const UITaxArea& area)
{
    // The list of taxes is copied but the taxes are shared: adding or removing one leaves the
    // source area's list alone.
    auto copy = std::make_shared<UITaxArea>(area);
    copy->active = true;
    return copy;
}

void putTax(UITaxArea& area, const UITaxPtr& tax)
{
    for (auto& t : area.taxes)
        if (t->uuid == tax->uuid) {
            // Assigned through the reference, so the new tax takes the old one's position in the
            // list.
            t = tax;
            return;
        }
    area.taxes.push_back(tax);
}

void putTaxItem(UITax& tax, const UITaxItemPtr& item)
{
    // Only the first rule with the uuid is replaced: putting b into [a, b, c] keeps three rules,
    // an unknown uuid makes four.
    for (auto& i : tax.items)
        if (i->uuid == item->uuid) {
            i = item;
            return;
        }
    tax.items.push_back(item);
}

} // namespace olp::taxrules
