#pragma once

// What a stop tile and its visit cards say: the card's name and type label, the stop's
// duration, the order of its visits and whether a visit misses its DEX record. Pure
// functions.

#include <cstdint>

#include <QString>

#include "models/UIRoute.h"
#include "models/UIVisit.h"

namespace olp {

// The name a visit card shows: the warehouse's code at a warehouse, else the POS title.
QString visitCardName(const UIVisit& visit);
// "Inventory" without a point of sale, else "Collect", "Pog Verify" or "Service".
QString visitTypeLabel(const UIVisit& visit);
// Whether the visit's status reads "completed" in any case.
bool visitIsCompleted(const UIVisit& visit);
// A completed vending or food visit with neither a DEX file nor a reference.
bool visitMissesDex(const UIVisit& visit);
// Every word lower case with its first letter upper case ("NORTH campus" gives "North Campus").
QString visitsTitleCase(const QString& text);
// "12 min 34 sec".
QString stopDurationText(std::int64_t seconds);
// The visits of a stop card in the order shown: by POS title unless the day is today.
UIVisitList stopCardOrder(const UIVisitList& visits, bool isToday);

} // namespace olp
