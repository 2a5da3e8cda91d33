/*
 * Works out what the month view shows without building a widget: the row order, the window's
 * dates, cell colours and texts, chip labels and the space for bar labels. The functions keep no
 * state of their own. Days are matched by comparing whole QDateTime values, so a visit belongs to
 * a day only when both are the same instant. rangeLabelRooms and rangeLabel go together: the first
 * gives each bar its pixels, the second picks the text for them.
 */
#include "pages/routes/CalendarMonthRules.h"

#include <algorithm>

#include "models/UIRoute.h"
#include "ui/pickers/PosTypePicker.h"
#include "utils/TextUtils.h"

namespace olp::calendarmonth {

// Null stops are dropped, so each row handed out has a stop to read.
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

std::vector<QDateTime> windowDates(const QDateTime& start, const QDateTime& end)
{
    std::vector<QDateTime> out;
    for (QDateTime d = start; d <= end; d = d.addDays(1))
        out.push_back(d);
    return out;
}

std::vector<int> sundayIndices(const std::vector<QDateTime>& dates)
{
    std::vector<int> out;
    // The weekday is read in UTC because the dates are UTC midnights; west of it, local time would
    // still say Saturday. In a window starting on a Wednesday the first index is 4.
    for (std::size_t i = 0; i < dates.size(); ++i)
        if (dates[i].toUTC().date().dayOfWeek() == Qt::Sunday)
            out.push_back(static_cast<int>(i));
    return out;
}

QString cellText(const SchedulePos1& row, const QDateTime& day)
{
    QString text;
    for (const auto& v : row.scheduledVisits) {
        // Each visit of the day that isn't cancelled adds its part, unlike cellLook, which stops
        // at the first: a collect with 2 visits and a service with 1 read "2C S".
        if (v.date != day || (v.oneDayOverride && v.oneDayOverride->canceled()))
            continue;
        const QString type = v.typeOfWork.toLower();
        const QString letter = type == QStringLiteral("collect") ? QStringLiteral("C")
                               : type == QStringLiteral("pog_verify") ? QStringLiteral("P")
                                                                      : QStringLiteral("S");
        if (!text.isEmpty())
            text += QLatin1Char(' ');
        text += (v.numberOfVisits > 1 ? QString::number(v.numberOfVisits) : QString()) + letter;
    }
    return text;
}

QString routesChipLabel(const UIRouteList& routes)
{
    if (routes.empty())
        return QStringLiteral("Routes");
    QStringList codes;
    for (const auto& r : routes)
        codes << (r ? r->code : QString());
    return QStringLiteral("Routes: ") + plusOneStringFromString(codes.join(QStringLiteral(", ")), 5);
}

QString posTypesChipLabel(const std::vector<PosType>& types)
{
    if (types.empty())
        return QStringLiteral("Pos Types");
    QStringList labels;
    for (const auto t : types)
        labels << PosTypePicker::label(t);
    return QStringLiteral("Pos Types: ") + plusOneStringFromString(labels.join(QStringLiteral(", ")), 1);
}

QString codesChipLabel(const QString& title, const QStringList& codes)
{
    if (codes.isEmpty())
        return title;
    return title + QStringLiteral(": ") + plusOneStringFromString(codes.join(QStringLiteral(", ")), 1);
}

QString selectionText(int stops, int rows, int cells, bool phone)
{
    // One kind is named even when several are selected: 2 stops and 5 rows report the stops alone.
    if (stops > 0)
        return QString::number(stops) + (phone ? QStringLiteral(" Stops selected") : QStringLiteral(" Stop(s) Selected"));
    if (rows > 0)
        return QString::number(rows) + (phone ? QStringLiteral(" POS selected") : QStringLiteral(" POS Selected"));
    if (cells > 0)
        return QString::number(cells) + (phone ? QStringLiteral(" Items selected") : QStringLiteral(" Item(s) Selected"));
    return {};
}

QStringList rangeActions(int stops, int rows)
{
    // Stops and rows are judged separately, so one stop with two rows offers both "Edit Schedule
    // Ranges" and "Add POS Ranges".
    QStringList out;
    if (stops == 1)
        out << QStringLiteral("Edit Schedule Ranges");
    if (stops >= 2)
        out << QStringLiteral("Add Schedule Ranges");
    if (rows >= 2)
        out << QStringLiteral("Add POS Ranges");
    if (rows == 1)
        out << QStringLiteral("Edit POS Ranges");
    return out;
}

CellLook cellLook(const SchedulePos1& row, const QDateTime& day)
{
    CellLook look;
    const UIScheduledVisit* visit = nullptr;
    for (const auto& v : row.scheduledVisits)
        if (v.date == day) {
            visit = &v;
            break;
        }
    if (!visit)
        return look;
    // Points into the row's own visits, so the look must not outlive them.
    look.visit = visit;
    look.skipPickOrder = visit->oneDayOverride && visit->oneDayOverride->skip_pick_order();
    // A cancelled visit leaves here with the default colours and count, but with visit and
    // skipPickOrder already set.
    if (visit->oneDayOverride && visit->oneDayOverride->canceled())
        return look;
    const QString type = visit->typeOfWork.toLower();
    if (type == QLatin1String("service")) {
        look.fill = 0xFF81D4FA;
        look.border = 0xFF42A5F5;
    } else if (type == QLatin1String("collect")) {
        look.fill = 0xFFB39DDB;
        look.border = 0xFF7E57C2;
    } else if (type == QLatin1String("pog_verify")) {
        look.fill = 0xFFAED581;
        look.border = 0xFF9CCC65;
    } else {
        look.fill = 0xFF9E9E9E;
        look.border = 0xFF9E9E9E;
    }
    // Comes after the type's colours, so that amber replaces the fill while the border still tells
    // the type.
    if (visit->inventory)
        look.fill = 0xFFFFC400;
    look.count = visit->numberOfVisits;
    return look;
}

std::vector<double> rangeLabelRooms(const std::vector<RangeItem>& items, double columnWidth)
{
    std::vector<double> rooms;
    rooms.reserve(items.size());
    for (const auto& item : items) {
        if (item.continuesBefore) {
            rooms.push_back(0);
            continue;
        }
        const double start = item.startPosition * columnWidth + 8;
        // With 36-pixel columns, a bar at column 2 starts its label at 80 and could run to 224;
        // another bar starting at column 4 cuts that to 144, leaving 64. Bars sharing a start
        // column don't limit each other.
        double end = start + 4 * columnWidth;
        for (const auto& other : items) {
            if (other.startPosition > item.startPosition)
                end = std::min(end, other.startPosition * columnWidth);
        }
        rooms.push_back(std::max(0.0, end - start));
    }
    return rooms;
}

QString rangeLabel(const RangeItem& item, double room, const std::function<double(const QString&)>& widthOf)
{
    const QString text = item.rangeText();
    if (widthOf(text) <= room || item.kind == routes::Holiday)
        return text;
    // A text without a space stays whole: indexOf gives -1, and mid(0) returns it all.
    const QString figure = text.mid(text.indexOf(QLatin1Char(' ')) + 1);
    return widthOf(figure) <= room ? figure : text;
}

} // namespace olp::calendarmonth
