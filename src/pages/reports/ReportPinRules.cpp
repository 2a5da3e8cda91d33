/*
 * Turns the loose JSON parameters of a pin into typed optionals, one member at a time, so a
 * missing or mistyped member leaves only its own optional empty.
 */
#include "pages/reports/ReportPinRules.h"

#include "models/reports/ReportPreset.h"

namespace olp::reportpin {

PinnedReport pinnedReport(const std::optional<Json::Object>& parameters)
{
    PinnedReport out;
    if (!parameters)
        return out;
    const Json params(*parameters);
    if (params[QStringLiteral("date_range_type")].isString())
        out.kind = ReportPreset::dateRangeTypeFromString(params[QStringLiteral("date_range_type")].toString());
    if (params[QStringLiteral("date_range")].isObject())
        out.range = UIDateRange::fromJson(params[QStringLiteral("date_range")]);
    // An empty array still sets the optional, so "pinned without filters" stays distinct from "the
    // parameters hold no filter list".
    if (params[QStringLiteral("filters")].isArray()) {
        std::vector<UIReportFilter> list;
        for (const auto& f : params[QStringLiteral("filters")].toArray())
            if (auto filter = UIReportFilter::fromJson(f))
                list.push_back(*filter);
        out.filters = list;
    }
    return out;
}

} // namespace olp::reportpin
