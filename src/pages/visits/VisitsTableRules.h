#pragma once

// The visits table of the operations page: its 15 sortable columns, the texts of its cells,
// the amounts its highlighting rules judge, its orders and the point-of-sale card's second
// line. Pure functions.

#include <optional>

#include <QString>

#include "models/UIRoute.h"
#include "models/UIVisit.h"

namespace olp {

// The table of the visits: its 15 sortable columns.
enum class VisitColumn {
    date,
    countedCash,
    countedBills,
    expectedBills,
    countedCoins,
    expectedCoins,
    bagNumber,
    cashless,
    cashPlusCashless,
    dex,
    productOverShort,
    meterOverShort,
    dexOverShort,
    mechOverShort,
    status,
};
constexpr int kVisitColumnCount = 15;
QString visitColumnTitle(int column);
// The text of a cell (empty when it has no value).
QString visitCellText(const UIVisit& visit, int column);
// The value a highlighting rule judges (none for an empty cell, never for Date and Status).
std::optional<double> visitCellAmount(const UIVisit& visit, int column);
// A copy sorted by the column, ties in list order; a column outside the table keeps it.
UIVisitList sortVisitsByColumn(const UIVisitList& visits, int column, bool ascending);

// The second line of a table row's point-of-sale card: the customer's and the location's
// titles around " - ", a missing one left out.
QString visitPosCardSubtitle(const UIVisit& visit);

} // namespace olp
