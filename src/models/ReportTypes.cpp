/*
 * Turns the report date enums into fixed texts and reads a date type from a shorter spelling, so
 * the two directions are not inverses: "ReportDateType.Range" read back gives None.
 */
#include "models/ReportTypes.h"

namespace olp {

QString toString(DateRangeType type)
{
    switch (type) {
    case DateRangeType::current_week:
        return QStringLiteral("DateRangeType.current_week");
    case DateRangeType::current_month:
        return QStringLiteral("DateRangeType.current_month");
    case DateRangeType::last_week:
        return QStringLiteral("DateRangeType.last_week");
    case DateRangeType::last_month:
        return QStringLiteral("DateRangeType.last_month");
    case DateRangeType::fixedDay:
        return QStringLiteral("DateRangeType.fixedDay");
    case DateRangeType::fixedRange:
        return QStringLiteral("DateRangeType.fixedRange");
    }
    // Reached only by a value cast in from outside the enumerators; the result is then a null
    // text.
    return {};
}

QString toString(ReportDateType type)
{
    switch (type) {
    case ReportDateType::None:
        return QStringLiteral("ReportDateType.None");
    case ReportDateType::Single:
        return QStringLiteral("ReportDateType.Single");
    case ReportDateType::Range:
        return QStringLiteral("ReportDateType.Range");
    }
    return {};
}

ReportDateType reportDateTypeFromText(const QString& text)
{
    // Case is folded but blanks are kept: "RANGE" gives Range, while " range" matches neither word
    // and ends as None.
    const QString t = text.toLower();
    if (t == QStringLiteral("range"))
        return ReportDateType::Range;
    if (t == QStringLiteral("single"))
        return ReportDateType::Single;
    return ReportDateType::None;
}

} // namespace olp
