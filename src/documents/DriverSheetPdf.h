#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <QString>

#include "core/rx/Future.h"

// The driver's sheets of a day: the check-in sheet (one section per route) and the
// bring-backs list of the first route.
//
//   DriverDayMap day{{QStringLiteral("03/05/2024"), {{route, visits}}}};
//   createDriverCheckInPdf(day, QStringLiteral("All Visits")).then([](bool ok) { ... });

namespace olp {

class UIRoute;
class UIVisit;

// The visits of each route, routes in the order they first occur.
using RouteVisits = std::vector<std::pair<std::shared_ptr<UIRoute>, std::vector<std::shared_ptr<UIVisit>>>>;
// The routes' visits under a date text ("MM/dd/yyyy"); only the first entry is printed,
// the route codes of every entry name the file.
using DriverDayMap = std::vector<std::pair<QString, RouteVisits>>;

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
