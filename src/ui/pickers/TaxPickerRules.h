#pragma once

// The rules of the tax pickers: TaxAreaLocationPicker (a state, county or city name of the tax areas),
// UITaxAreaPicker (one tax area) and TaxesPicker (one tax, closing itself after the pick).

#include <QString>
#include <QStringList>

#include "models/ModelLists.h"
#include "models/UITax.h"

namespace olp {

// What TaxAreaLocationPicker offers: the state, the county or the city texts.
enum class TaxAreaLocationType { STATE, COUNTRY, CITY };

// The distinct non-empty texts of that kind, first seen first.
QStringList taxAreaLocationTexts(const UITaxAreaList& areas, TaxAreaLocationType type);

// The region line: the state; "state, county"; "state, county, city", by the area's level.
QString taxAreaRegionLine(const UITaxArea& area);
// "State", "County", "City".
QString taxLevelLabel(TaxType type);

// The distinct sale types of the tax's rules, first seen first.
QStringList taxSaleTypes(const UITax& tax);

// The taxes without those whose id is to be skipped, in the given order.
UITaxList taxesPickerOffered(const UITaxList& taxes, const std::vector<int>& skipTaxIds);

} // namespace olp
