#pragma once

// What a row of the Exceptions segment says. Pure functions.

#include <QStringList>

#include "models/UIVisit.h"

namespace olp {

// The labels of an exceptions row: the exception texts, "Stockouts" (with the count when
// above 0), "Missing DEX", "DEX Price Mismatch".
QStringList exceptionRowLabels(const UIVisit& visit);
// The row's second line: the start as "March 07, 2023 02:05" (local, 12-hour clock, no
// day-half marker); empty for a visit not started.
QString exceptionRowStartText(const UIVisit& visit);

} // namespace olp
