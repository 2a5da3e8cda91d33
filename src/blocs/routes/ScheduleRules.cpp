/*
 * Turns a route's schedule messages into editor items grouped by date range, and turns edited
 * items back into the route message a save sends. Nothing is kept between calls. groupByRange is
 * the way in and routeToSave the way out; savedItemsDroppedBySave applies the same day and type
 * test as routeToSave, so the two must change together. The remaining functions read the editor's
 * type text and work out dates.
 */
#include "blocs/routes/ScheduleRules.h"

#include <QSet>

#include "models/UIPos.h"
#include "models/UIRoute.h"

namespace olp {

QString toString(EditScheduleError error)
{
    Q_UNUSED(error);
    return QStringLiteral("EditScheduleError.emptyDayInCycle");
}

namespace schedulerules {

SchedulesByRange groupByRange(const std::shared_ptr<UIRoute>& route, int posId, const UIPosList& poses)
{
    SchedulesByRange out;
    if (!route || !route->schedules)
        return out;
    // Stays null when no listed point of sale has the id; the items are still built, with a null
    // pos.
    std::shared_ptr<UIPos> pos;
    for (const auto& p : poses)
        if (p && p->id == posId) {
            pos = p;
            break;
        }
    for (const auto& message : *route->schedules) {
        if (message.point_of_sale_id() != posId)
            continue;
        auto item = std::make_shared<UIScheduleItem>(UIScheduleItem::fromGrpc(message, pos, route));
        const UIDateRange range = item->dateRange();
        // A linear search over a vector keeps the groups in order of first appearance, which a map
        // keyed by range would lose.
        auto group = std::find_if(out.begin(), out.end(), [&range](const ScheduleRangeGroup& g) { return g.range == range; });
        if (group == out.end())
            out.push_back(ScheduleRangeGroup{range, {item}});
        else
            group->items.push_back(item);
    }
    return out;
}

std::optional<ServiceType> typeOfChoice(const QString& text)
{
    const QString t = text.toLower();
    if (t == QStringLiteral("collect"))
        return ServiceType::collect;
    if (t == QStringLiteral("service"))
        return ServiceType::service;
    if (t == QStringLiteral("pog verify"))
        return ServiceType::pogVerify;
    return std::nullopt;
}

QDateTime sundayOnOrBefore(const QDateTime& date)
{
    // Qt numbers the days 1 for Monday to 7 for Sunday, so the remainder is the days since Sunday:
    // Wednesday goes back 3, Sunday 7 % 7 = 0.
    return date.addDays(-(date.date().dayOfWeek() % 7));
}

bool isOpenEnd(const std::optional<QDateTime>& end)
{
    return !end || !end->isValid() || end->date().year() >= 2100;
}

routes::Route routeToSave(const UIRoute& route, const UIScheduleItemList& edited, const std::optional<QDateTime>& rangeStart,
                          const std::optional<QDateTime>& rangeEnd)
{
    // Ids are collected from every edited item, also those without a day or type, so their stored
    // versions go too. Items without an id replace nothing.
    QSet<int> replaced;
    for (const auto& item : edited)
        if (item && item->id)
            replaced.insert(*item->id);
    routes::Route out = route.toGrpc();
    out.clear_schedule();
    for (const auto& item : route.schedules.value_or(std::vector<routes::ScheduleItem>()))
        if (!(item.has_id() && replaced.contains(item.id())))
            *out.add_schedule() = item;
    for (const auto& item : edited) {
        if (!item || !item->dayInCycle || !item->typeOfWork)
            continue;
        // The range dates go onto a copy, since the editor still holds the shared item.
        UIScheduleItem copy = *item;
        copy.rangeStart = rangeStart;
        copy.rangeEnd = rangeEnd;
        *out.add_schedule() = copy.toGrpc();
    }
    return out;
}

int savedItemsDroppedBySave(const UIScheduleItemList& edited)
{
    // Counts what routeToSave removes by id and then doesn't add back. An unfinished item without
    // an id isn't counted, as nothing stored is lost.
    int n = 0;
    for (const auto& item : edited)
        if (item && item->id && (!item->dayInCycle || !item->typeOfWork))
            ++n;
    return n;
}

bool previewMarks(const UIScheduleItem& item, const QDate& day, const QDateTime& start, const QDateTime& end)
{
    const std::int64_t cycle = static_cast<std::int64_t>(item.weeksInRotation) * 7;
    if (!item.dayInCycle || cycle <= 0)
        return false;
    const QDateTime shown(day, QTime(0, 0), Qt::UTC);
    if (!(shown > start && shown < end))
        return false;
    const std::int64_t days = (shown.toMSecsSinceEpoch() - item.startDate.toMSecsSinceEpoch()) / 86400000;
    // The remainder takes the sign of the dividend, so days before the start are shifted into the
    // cycle. With 2 weeks the cycle is 14: 17 days after the start gives 3, and 3 days before
    // gives -3, then 11.
    std::int64_t d = days % cycle;
    if (d < 0)
        d += cycle;
    return d == *item.dayInCycle;
}

} // namespace schedulerules
} // namespace olp
