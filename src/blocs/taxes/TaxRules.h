#pragma once

// The taxes bloc's rules, without a screen or a backend: the area and tax lists it derives,
// the three validations (each adds its errors in a fixed order) and the editing copies.

#include <optional>
#include <vector>

#include "clients/Caches.h"
#include "models/ModelLists.h"
#include "models/UITax.h"

namespace olp {

enum class TaxAreaErrors { wrongCode, wrongState, wrongCity, wrongCounty, noTaxes };
enum class TaxErrors { wrongDescription, wrongCode };
enum class TaxItemErrors { wrongTaxRate, noItemType, noSaleType };

using TaxAreaErrorList = std::vector<TaxAreaErrors>;
using TaxErrorList = std::vector<TaxErrors>;
using TaxItemErrorList = std::vector<TaxItemErrors>;

namespace taxrules {

// The level a tax area's place names give: city when the city is filled, else county
// when the county is, else state.
TaxType levelOf(const QString& county, const QString& city);

// One view model per area message, in the map's order, keeping the active ones.
UITaxAreaList buildTaxAreas(const IdMap<taxes::TaxArea>& areas, const TaxProductsById& products,
                            const TaxProductFamiliesById& families);

// The unassigned taxes as view models, by code (plain comparison).
UITaxList buildUnassignedTaxes(const std::vector<Shared<taxes::Tax>>& taxes, const TaxProductsById& products,
                               const TaxProductFamiliesById& families);

// The areas of the picked state, county and city (each exact; none or "" picks nothing).
// With nothing picked, the very list; otherwise shallow copies, in the list's order.
UITaxAreaList filterTaxAreas(const UITaxAreaList& areas, const std::optional<QString>& state,
                             const std::optional<QString>& county, const std::optional<QString>& city);

// Every tax once by id (the unassigned first, then each area's in order: the first copy
// wins), by code (plain comparison, stable), keeping those whose code or description
// contains the term ignoring case.
UITaxList allTaxes(const UITaxList& unassigned, const UITaxAreaList& areas, const QString& term);

// The listed area of that id, or none.
UITaxAreaPtr areaById(const UITaxAreaList& areas, int id);
// The listed area that holds the tax of that id, or none.
UITaxAreaPtr areaOfTax(const UITaxAreaList& areas, int taxId);

// The points of sale whose tax area has the id, in list order.
UIPosList posesOfArea(const UIPosList& poses, int areaId);

// Validations: the errors in their order; empty when valid. Texts are not trimmed.
TaxAreaErrorList validateTaxArea(const UITaxArea& area);
TaxErrorList validateTax(const UITax& tax);
TaxItemErrorList validateTaxItem(const UITaxItem& item);

// Empties the place names below the level, then sets it.
void changeLevel(UITaxArea& area, TaxType level);

// The editing copies: a tax keeps its uuid (its save replaces the one it was copied from),
// its rules get new ones; everything copied is active.
UITaxPtr editingCopyOf(const UITax& tax);
UITaxAreaPtr editingCopyOf(const UITaxArea& area);

// Replaces the first element of the same uuid, or appends.
void putTax(UITaxArea& area, const UITaxPtr& tax);
void putTaxItem(UITax& tax, const UITaxItemPtr& item);

} // namespace taxrules
} // namespace olp
