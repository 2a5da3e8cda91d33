/*
 * Holds the texts, the check and the row style of the range forms as plain functions without
 * state.
 */
#include "pages/routes/ScheduleRangeFormRules.h"

#include <QDateTime>

#include "blocs/routes/CalendarEditRules.h"

namespace olp {

namespace rangeform {

// Every kind other than Holiday reads as a pick order adjustment.
QString kindName(routes::ScheduleRangeKind kind)
{
    return kind == routes::Holiday ? QStringLiteral("Holiday") : QStringLiteral("Pick Order Adjustment");
}

// Zero seconds, the protobuf default, counts as not chosen. Reading in UTC keeps the day
// independent of the device's time zone: 1709251200 gives "Mar 01 2024" everywhere.
QString dayText(const google::protobuf::Timestamp& at, const QString& placeholder)
{
    if (at.seconds() <= 0)
        return placeholder;
    return QDateTime::fromSecsSinceEpoch(at.seconds(), Qt::UTC).date().toString(QStringLiteral("MMM dd yyyy"));
}

std::optional<QString> rangeError(const routes::ScheduleRange& range)
{
    // Checked before the order, since an unset end of 0 would otherwise look earlier than the
    // start. Equal start and end pass.
    if (range.start_at().seconds() <= 0 || range.end_at().seconds() <= 0)
        return QStringLiteral("Choose a start and an end date");
    if (range.start_at().seconds() > range.end_at().seconds())
        return QStringLiteral("The start date must not be after the end date");
    return std::nullopt;
}

double adjustmentOf(const QString& text)
{
    return editrules::parsedAdjustment(text);
}

QString rowStyleSheet()
{
    return QStringLiteral("QPushButton { border: none; background: white; text-align: left; font-size: 18px; color: black; padding: 10px 12px; }");
}

} // namespace rangeform

} // namespace olp
