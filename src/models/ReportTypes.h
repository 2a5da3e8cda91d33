#pragma once

#include <QString>

// The kinds of date filter of the ad-hoc reports.

namespace olp {

// The preset date ranges of a report.
enum class DateRangeType { current_week, current_month, last_week, last_month, fixedRange, fixedDay };

// The date filter of a report's data source.
enum class ReportDateType { None, Single, Range };

// "DateRangeType.last_month", "ReportDateType.Single".
QString toString(DateRangeType type);
QString toString(ReportDateType type);

// From a data source's date type text, lower-cased: "range" is Range, "single" Single,
// anything else None.
ReportDateType reportDateTypeFromText(const QString& text);

} // namespace olp
