/*
 * Turns stops, dates and filters into the rows, days and short texts of a month calendar, with no
 * state of its own.
 */
#include "pages/schedule/CalendarMonthRules.h"

#include "models/UIRoute.h"
#include "ui/pickers/PosTypePicker.h"

namespace olp::calendarmonth {

// A null second member marks the stop's own title row, which comes directly before the rows of its
// points of sale.
std::vector<MonthRow> rowsOf(const std::vector<std::shared_ptr<UIScheduleItemStop>>& stops)
{
    std::vector<MonthRow> out;
    for (const auto& stop : stops) {
        if (!stop)
            continue;
        out.push_back({stop, nullptr});
        for (const auto& row : stop->poses())
            out.push_back({stop, row});
    }
    return out;
}

// Both ends are included, and an end before the start gives no days. Each day keeps the start's
// time, so an end with an earlier time of day loses its last day.
std::vector<QDateTime> windowDates(const QDateTime& start, const QDateTime& end)
{
    std::vector<QDateTime> out;
    for (QDateTime d = start; d <= end; d = d.addDays(1))
        out.push_back(d);
    return out;
}

QString cellText(const SchedulePos1& row, const QDateTime& day)
{
    QString text;
    for (const auto& v : row.scheduledVisits) {
        // Date and time are compared together, so a visit shows only when it carries the very
        // moment of the day passed in.
        if (v.date != day || (v.oneDayOverride && v.oneDayOverride->canceled()))
            continue;
        const QString type = v.typeOfWork.toLower();
        const QString letter = type == QStringLiteral("collect") ? QStringLiteral("C")
                               : type == QStringLiteral("pog_verify") ? QStringLiteral("P")
                                                                      : QStringLiteral("S");
        if (!text.isEmpty())
            text += QLatin1Char(' ');
        // The count appears only above 1: one collect and two pog_verify visits give "C 2P", and
        // any other type becomes S.
        text += (v.numberOfVisits > 1 ? QString::number(v.numberOfVisits) : QString()) + letter;
    }
    return text;
}

// Only a single non-null route shows its code.
QString routesChipLabel(const UIRouteList& routes)
{
    if (routes.empty())
        return QStringLiteral("Division");
    if (routes.size() == 1 && routes.front())
        return routes.front()->code;
    return QStringLiteral("%1 routes").arg(routes.size());
}

QString posTypesChipLabel(const std::vector<PosType>& types)
{
    if (types.empty())
        return QStringLiteral("POS Types");
    if (types.size() == 1)
        return PosTypePicker::label(types.front());
    return QStringLiteral("%1 types").arg(types.size());
}

} // namespace olp::calendarmonth
