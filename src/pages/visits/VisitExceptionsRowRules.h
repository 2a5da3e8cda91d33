#pragma once

// What a row of the Exceptions segment says. Pure functions.

#include <QStringList>

#include "models/UIVisit.h"

namespace olp {

// The labels of an exceptions row: the exception texts, "Stockouts" (with the count when
// above 0), "Missing DEX", "DEX Price Mismatch".
QStringList exceptionRowLabels(const UIVisit& visit);

} // namespace olp
