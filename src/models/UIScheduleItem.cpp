/*
 * Holds the schedule side of routes: schedule items with their wire form, single dated visits,
 * calendar rows, the stops that group those rows, and the input of the schedule document. Items
 * travel with the type of work as text and the range bounds as plain calendar days. Visits can
 * serve as hash keys, because equality and hash use the same fields. Searching a stop has a side
 * effect: it sets the filteredOut flags of the rows, and poses() then returns the rows still
 * shown.
 */
#include "models/UIScheduleItem.h"

#include <QDate>
#include <QTimeZone>

#include "models/ModelText.h"
#include "models/ProtoStrings.h"
#include "models/Timestamps.h"
#include "models/UICustomer.h"
#include "models/UIPos.h"
#include "utils/platform/Platform.h"

namespace olp {

namespace {

// The lower-cased field holds the lower-cased text (no characters removed).
bool contains(const QString& field, const QString& text)
{
    return field.toLower().contains(text.toLower());
}

// Local midnight of a calendar day of the wire; none for a day that does not exist.
std::optional<QDateTime> localMidnight(const routes::Date& date)
{
    // An empty message has year, month and day 0, which QDate rejects just as it rejects 30
    // February, so both read as none.
    const QDate day(date.year(), date.month(), date.day());
    if (!day.isValid())
        return std::nullopt;
    return QDateTime(day, QTime(0, 0), Qt::LocalTime);
}

// Takes the day as it stands, without any zone conversion; the caller settles the zone by the
// QDateTime whose date() it passes.
routes::Date wireDate(const QDate& day)
{
    routes::Date out;
    out.set_year(day.year());
    out.set_month(day.month());
    out.set_day(day.day());
    return out;
}

template <class T>
QString objectListText(const std::vector<std::shared_ptr<T>>& list)
{
    QStringList parts;
    for (const auto& object : list)
        parts << objectText(object, "");
    return QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
}

} // namespace

QString toString(ServiceType type)
{
    switch (type) {
    case ServiceType::collect: return QStringLiteral("ServiceType.collect");
    case ServiceType::service: return QStringLiteral("ServiceType.service");
    case ServiceType::pogVerify: return QStringLiteral("ServiceType.pogVerify");
    }
    // Reached only by a value outside the enumerators. Without a default label, compilers can warn
    // when a new enumerator is left out of the switch.
    return {};
}

// These are the wire texts, which serviceTypeFromText reads back, so the two functions must change
// together. They differ from toString: pogVerify is "pog_verify" here and "ServiceType.pogVerify"
// there.
QString serviceTypeText(ServiceType type)
{
    switch (type) {
    case ServiceType::collect: return QStringLiteral("collect");
    case ServiceType::service: return QStringLiteral("service");
    case ServiceType::pogVerify: return QStringLiteral("pog_verify");
    }
    return QStringLiteral("service");
}

// Case is ignored, and an empty or unknown text counts as service. Such a text is therefore sent
// back as "service" once the item is written again.
ServiceType serviceTypeFromText(const QString& text)
{
    const QString t = text.toLower();
    if (t == QLatin1String("collect"))
        return ServiceType::collect;
    if (t == QLatin1String("pog_verify"))
        return ServiceType::pogVerify;
    return ServiceType::service;
}

QString toString(CalendarRowType type)
{
    switch (type) {
    case CalendarRowType::pos: return QStringLiteral("CalendarRowType.pos");
    case CalendarRowType::stop: return QStringLiteral("CalendarRowType.stop");
    }
    return {};
}

// ---------------------------------------------------------------------------------------
// Schedule items
// ---------------------------------------------------------------------------------------

QDateTime UIScheduleItem::defaultStartDate()
{
    // A Sunday at midnight UTC, the zone in which fromGrpc reads start dates too; the range
    // bounds, by contrast, are local times.
    return QDateTime(QDate(2019, 1, 6), QTime(0, 0), Qt::UTC);
}

UIScheduleItem UIScheduleItem::fromGrpc(const routes::ScheduleItem& item, std::shared_ptr<UIPos> pos,
                                        std::shared_ptr<UIRoute> route)
{
    UIScheduleItem out;
    // A missing id stays absent, and toGrpc then leaves the field unset, so an item not stored yet
    // is not mistaken for one with id 0.
    if (item.has_id())
        out.id = item.id();
    out.pos = std::move(pos);
    out.route = std::move(route);
    out.weeksInRotation = item.weeks_in_rotation();
    out.dayInCycle = item.day_in_cycle();
    out.inventory = item.inventory();
    // A message without a start date passes 0 seconds here; defaultStartDate() is not applied
    // while reading.
    out.startDate = utcFromSeconds(item.start_date().seconds());
    if (item.has_range_start())
        out.rangeStart = localMidnight(item.range_start());
    if (item.has_range_end())
        out.rangeEnd = localMidnight(item.range_end());
    out.typeOfWork = serviceTypeFromText(qs(item.type_of_work()));
    // An unset count arrives as 0, the protobuf default, and is raised to 1, as is a negative one;
    // 3 stays 3. Items read from the wire thus have at least one visit.
    out.numberOfVisits = item.number_of_visits() < 1 ? 1 : item.number_of_visits();
    return out;
}

// Both range bounds are written even when absent: a missing start becomes the current day of the
// platform clock, and a missing end becomes 1 January 2100. An item with an open range therefore
// comes back with fixed bounds. The ids of the point of sale and the route are set only when
// known.
routes::ScheduleItem UIScheduleItem::toGrpc() const
{
    routes::ScheduleItem out;
    if (pos)
        out.set_point_of_sale_id(pos->id);
    if (route && route->id)
        out.set_route_id(*route->id);
    // An absent day is sent as 0 and is read back as a present 0, so the difference does not
    // survive a round trip.
    out.set_day_in_cycle(dayInCycle.value_or(0));
    out.set_weeks_in_rotation(weeksInRotation);
    *out.mutable_start_date() = toTimestamp(startDate);
    out.set_type_of_work(ss(serviceTypeText(typeOfWork.value_or(ServiceType::service))));
    out.set_inventory(inventory);
    *out.mutable_range_start() = wireDate(rangeStart ? rangeStart->date() : Platform::instance().clock().now().date());
    *out.mutable_range_end() = wireDate(rangeEnd ? rangeEnd->date() : QDate(2100, 1, 1));
    out.set_number_of_visits(numberOfVisits);
    if (id)
        out.set_id(*id);
    return out;
}

UIDateRange UIScheduleItem::dateRange() const
{
    UIDateRange range;
    // An absent start becomes an invalid QDateTime, so users of the range have to test the start
    // with isValid(), while the end stays an optional.
    range.start = rangeStart.value_or(QDateTime());
    range.end = rangeEnd;
    return range;
}

QString UIScheduleItem::toString() const
{
    return ModelText(QStringLiteral("UIScheduleItem"))
        .add("id", id)
        .add("pos", objectText(pos, "UIPos"))
        .add("route", objectText(route, "UIRoute"))
        .add("weeksInRotation", weeksInRotation)
        .add("dayInCycle", dayInCycle)
        .add("startDate", startDate)
        .add("inventory", inventory)
        .add("typeOfWork", typeOfWork)
        .add("rangeStart", rangeStart)
        .add("rangeEnd", rangeEnd)
        .add("numberOfVisits", numberOfVisits)
        .str();
}

// ---------------------------------------------------------------------------------------
// Scheduled visits
// ---------------------------------------------------------------------------------------

QString UIScheduledVisit::id() const
{
    return QString::number(scheduleItemId) + QString::number(pointOfSaleId) + QString::number(routeId)
           + isoDateTimeText(date);
}

// Equal means the same route at the same point of sale at the same time. The schedule item, the
// type of work and the other fields take no part, so a hash set keeps only one of two visits that
// differ in those alone.
bool UIScheduledVisit::operator==(const UIScheduledVisit& other) const
{
    return sameDateTime(date, other.date) && routeId == other.routeId && pointOfSaleId == other.pointOfSaleId;
}

// May use only what operator== compares. If a further field went in here, two equal visits could
// get different hashes, and lookups in a hash table would miss them.
std::size_t UIScheduledVisit::hashCode() const
{
    return dateTimeHash(date) ^ std::hash<int>{}(routeId) ^ std::hash<int>{}(pointOfSaleId);
}

// Qt finds this overload by the argument's namespace when a visit is a key of QHash or an element
// of QSet; the container's seed is mixed in.
size_t qHash(const UIScheduledVisit& visit, size_t seed)
{
    return visit.hashCode() ^ seed;
}

QString UIScheduledVisit::toString() const
{
    return ModelText(QStringLiteral("UIScheduledVisit"))
        .add("scheduleItemId", scheduleItemId)
        .add("date", date)
        .add("typeOfWork", typeOfWork)
        .add("inventory", inventory)
        .add("skipPickOrder", skipPickOrder)
        .add("oneDayOverride", oneDayOverride)
        .add("pointOfSaleId", pointOfSaleId)
        .add("routeId", routeId)
        .add("numberOfVisits", numberOfVisits)
        .str();
}

// ---------------------------------------------------------------------------------------
// Calendar rows
// ---------------------------------------------------------------------------------------

QString SchedulePos1::toString() const
{
    // filteredOut is not printed, so this text does not tell whether a search has hidden the row.
    return ModelText(QStringLiteral("SchedulePos1"))
        .add("scheduledVisits", scheduledVisits)
        .add("ranges", ranges)
        .add("pos", objectText(pos, "UIPos"))
        .add("route", objectText(route, "UIRoute"))
        .add("pickOrder", pickOrder)
        .add("isSelected", isSelected)
        .add("isScheduledForDate", isScheduledForDate)
        .str();
}

// The rows are shared, not copied: a search on this stop sets flags that every other holder of the
// same rows sees. In the initialisers, the name inside the brackets is the parameter and not the
// member.
UIScheduleItemStop::UIScheduleItemStop(int customerLocationId, customers::Customer customer,
                                       customers::Location customerLocation, int routeId, QString routeTitle,
                                       std::vector<std::shared_ptr<SchedulePos1>> rows,
                                       std::vector<routes::ScheduleRange> ranges)
    : customerLocationId(customerLocationId),
      customerLocation(std::move(customerLocation)),
      customer(std::move(customer)),
      routeTitle(std::move(routeTitle)),
      routeId(routeId),
      posRows(std::move(rows)),
      ranges(std::move(ranges))
{
}

// The vector is new but its rows are the shared ones. A later search changes their flags without
// adding rows to, or taking rows from, a vector already returned.
std::vector<std::shared_ptr<SchedulePos1>> UIScheduleItemStop::poses() const
{
    std::vector<std::shared_ptr<SchedulePos1>> out;
    for (const auto& row : posRows)
        if (row && !row->filteredOut)
            out.push_back(row);
    return out;
}

void UIScheduleItemStop::reset()
{
    showAllRows();
}

// Can be const although it changes rows, because the constness of the stop does not reach through
// the shared pointers. The const search below depends on that.
void UIScheduleItemStop::showAllRows() const
{
    for (const auto& row : posRows)
        if (row)
            row->filteredOut = false;
}

// Tries route code, type label, customer title and point-of-sale code in that order. Each
// criterion found in at least one row adds its category and sets the flags anew, so when several
// match, the last one decides which rows stay shown.
QStringList UIScheduleItemStop::returnCategories(const QString& text, bool searchSubItems) const
{
    Q_UNUSED(searchSubItems);
    QStringList out;
    // Clearing the search text brings hidden rows back, so this branch has to act on the rows
    // before it returns the empty list.
    if (text.isEmpty()) {
        showAllRows();
        return out;
    }

    // The texts that a criterion matches against, one per row that has the field.
    auto fieldsOf = [](const std::vector<std::shared_ptr<SchedulePos1>>& rows, const auto& field) {
        QStringList texts;
        for (const auto& row : rows)
            if (row)
                if (const std::optional<QString> value = field(*row))
                    texts << value->toLower();
        return texts;
    };
    // Hides every row whose field does not contain the text (a row without it too).
    auto hideUnless = [&text](const std::vector<std::shared_ptr<SchedulePos1>>& rows, const auto& field) {
        for (const auto& row : rows)
            if (row) {
                const std::optional<QString> value = field(*row);
                // Assigned both ways, not only set to true: with the text "12", a row with code
                // "R12" is shown, even if it was hidden before, and a row with "R7" is hidden.
                row->filteredOut = !(value && contains(*value, text));
            }
    };

    // This accessor and the three after it test the pointers before reading, so a row without a
    // route, point of sale or customer has no field instead of causing a null access.
    auto routeCode = [](const SchedulePos1& row) -> std::optional<QString> {
        return row.route ? std::optional<QString>(row.route->code) : std::nullopt;
    };
    auto typeLabel = [](const SchedulePos1& row) -> std::optional<QString> {
        return row.pos ? std::optional<QString>(posTypeLabel(row.pos->posType)) : std::nullopt;
    };
    auto customerTitle = [](const SchedulePos1& row) -> std::optional<QString> {
        return row.pos && row.pos->customer ? std::optional<QString>(qs(row.pos->customer->title())) : std::nullopt;
    };
    auto posCode = [](const SchedulePos1& row) -> std::optional<QString> {
        return row.pos ? std::optional<QString>(row.pos->code) : std::nullopt;
    };

    if (!posRows.empty() && isListContain(fieldsOf(posRows, routeCode), text)) {
        hideUnless(posRows, routeCode);
        out << QStringLiteral("Route");
    }
    if (!posRows.empty() && isListContain(fieldsOf(posRows, typeLabel), text)) {
        hideUnless(posRows, typeLabel);
        out << QStringLiteral("POS Type");
    }
    // Taken only after the route and type steps, because it reads the flags they have set. The
    // account criterion is thus looked for among the rows still shown, while the other three look
    // through posRows.
    const auto visible = poses();
    if (!visible.empty() && isListContain(fieldsOf(visible, customerTitle), text)) {
        posRows = visible;
        hideUnless(posRows, customerTitle);
        out << QStringLiteral("Account");
    }
    if (!posRows.empty() && isListContain(fieldsOf(posRows, posCode), text)) {
        hideUnless(posRows, posCode);
        out << QStringLiteral("POS");
    }
    return out;
}

// Prints poses(), so rows hidden by a search are missing from the text.
QString UIScheduleItemStop::toString() const
{
    return ModelText(QStringLiteral("UIScheduleItemStop"))
        .add("customerLocationId", customerLocationId)
        .add("customerLocation", customerLocation)
        .add("customer", customer)
        .add("routeTitle", routeTitle)
        .add("routeId", routeId)
        .add("poses", objectListText(poses()))
        .add("ranges", ranges)
        .add("isExpanded", isExpanded)
        .add("isSelected", isSelected)
        .str();
}

// ---------------------------------------------------------------------------------------
// Schedule document
// ---------------------------------------------------------------------------------------

SchedulePDFData::SchedulePDFData(std::optional<QDateTime> date, std::optional<std::vector<std::shared_ptr<UIRoute>>> routes,
                                 std::optional<std::vector<std::shared_ptr<UIScheduleItemStop>>> stops)
    : date(date ? *date : Platform::instance().clock().now()),
      routes(std::move(routes)),
      stops(std::move(stops))
{
}

// An absent list and an empty one count the same, and both routes and stops are needed. The
// entries themselves are not looked at, so a list holding only null pointers passes. The date
// needs no test, since the constructor falls back to the current time.
bool SchedulePDFData::hasAllDataForPDF() const
{
    return routes && !routes->empty() && stops && !stops->empty();
}

} // namespace olp
