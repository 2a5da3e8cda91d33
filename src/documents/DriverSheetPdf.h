#pragma once

#include <optional>

#include <QString>

#include "core/rx/Future.h"
#include "models/DriverDayMap.h"

// The driver's sheets of a day: the check-in sheet (one section per route) and the
// bring-backs list of the first route.
//
//   DriverDayMap day{{QStringLiteral("03/05/2024"), {{route, visits}}}};
//   createDriverCheckInPdf(day, QStringLiteral("All Visits")).then([](bool ok) { ... });

namespace olp {

// True once the sheet was saved (or its save dialog cancelled); false when there is
// nothing to print (no entry, or no visit on any route of the first entry) or the sheet
// could not be made. Never fails. An empty show text leaves out the "Show: " line.
rx::Future<bool> createDriverCheckInPdf(const DriverDayMap& day, const QString& showText);

// The bring-backs of the first route of the first entry; false without a route or
// without a visit to print. Never fails.
rx::Future<bool> createBringBacksPdf(const std::optional<DriverDayMap>& day);

// "driver_" and the route codes of every entry (each once, "-" as "_") then "_".
QString driverFileNamePrefix(const DriverDayMap& day);

} // namespace olp
