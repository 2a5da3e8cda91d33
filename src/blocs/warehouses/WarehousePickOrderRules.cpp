/*
 * Turns a day's loaded pick orders into the rows, cell texts and header figures of a table.
 * attachPickers and attachLastVisits write users and visits into the shared order objects, so each
 * holder of those orders sees the change; lastVisitIds tells the caller which visits to fetch
 * before the latter is called. searchPickOrders and sortPickOrders leave the orders themselves
 * alone and only decide which ones a vector holds and in what sequence. Pickers have to be
 * attached before the names are read, because pickerNames looks only at attached users. Nothing is
 * remembered between calls.
 */
#include "blocs/warehouses/WarehousePickOrderRules.h"

#include <algorithm>
#include <utility>

#include <QLocale>
#include <QSet>

#include "models/Timestamps.h"
#include "models/UIEnums.h"
#include "models/UIPos.h"
#include "models/UIRoute.h"
#include "models/UIUser.h"
#include "models/UIVisit.h"

namespace olp::warehousepickorders {

namespace {

QString pickOrderRouteCode(const UIPickOrder& order)
{
    return order.route ? order.route->code : QString();
}

QString pickOrderPosTypeName(const UIPickOrder& order)
{
    return order.pos && order.pos->posType ? valueName(*order.pos->posType) : QString();
}

// "[3, 7]", as a list of ids is written.
QString pickerIdsText(const UIPickOrder& order)
{
    // The picker sorting compares this text, not the numbers: "[10]" comes before "[3]" because
    // '1' is less than '3'. An order without pickers gives "[]", and ']' has a higher character
    // code than the digits, so it follows the others in ascending order.
    QString text = QStringLiteral("[");
    bool first = true;
    for (const int id : order.pickers()) {
        if (!first)
            text += QStringLiteral(", ");
        text += QString::number(id);
        first = false;
    }
    return text + QStringLiteral("]");
}

// Computes each order's key once, sorts the key and order pairs, and moves the orders back into
// their slots. The vector must hold no null, since each element is dereferenced for its key.
// Orders with equal keys keep their earlier sequence, in descending sorts too, because those swap
// the operands instead of reversing the result.
template <class Key, class Less>
void sortOrdersByKey(std::vector<UIPickOrderPtr>& orders, Key key, Less less)
{
    using K = decltype(key(*orders.front()));
    std::vector<std::pair<K, UIPickOrderPtr>> keyed;
    keyed.reserve(orders.size());
    for (auto& order : orders)
        keyed.emplace_back(key(*order), std::move(order));
    std::stable_sort(keyed.begin(), keyed.end(), [&less](const auto& a, const auto& b) { return less(a.first, b.first); });
    for (std::size_t i = 0; i < keyed.size(); ++i)
        orders[i] = std::move(keyed[i].second);
}

} // namespace

void attachPickers(const std::vector<UIPickOrderPtr>& orders, const UsersById& users)
{
    if (users.isEmpty())
        return;
    for (const auto& order : orders) {
        if (!order)
            continue;
        // The users already attached are collected before anything is assigned, so a user found on
        // a later line is not attached a second time to an earlier one. This also makes a repeated
        // call on the same orders harmless.
        QSet<int> attached;
        for (const auto& line : order->items)
            if (line && line->picker)
                attached.insert(line->picker->id);
        for (const auto& line : order->items) {
            if (!line || !line->pickedBy || line->picker)
                continue;
            const int id = *line->pickedBy;
            // With lines picked by 7, 3 and 7, the first line gets user 7, the second user 3, and
            // the third stays without a picker.
            if (attached.contains(id))
                continue;
            const auto user = users.value(id);
            // An unknown id is not put into the set, and its line stays open for a later call with
            // more users.
            if (!user)
                continue;
            line->picker = user;
            attached.insert(id);
        }
    }
}

std::vector<int> lastVisitIds(const std::vector<UIPickOrderPtr>& orders)
{
    std::vector<int> ids;
    for (const auto& order : orders)
        if (order && order->pos && order->pos->lastVisitId)
            ids.push_back(*order->pos->lastVisitId);
    return ids;
}

void attachLastVisits(const std::vector<UIPickOrderPtr>& orders, const std::vector<std::shared_ptr<UIVisit>>& visits)
{
    QHash<int, std::shared_ptr<UIVisit>> byId;
    // When two visits share an id the first one is kept.
    for (const auto& visit : visits)
        if (visit && !byId.contains(visit->id))
            byId.insert(visit->id, visit);
    for (const auto& order : orders) {
        if (!order || !order->pos || !order->pos->lastVisitId)
            continue;
        // A missing id yields a null pointer, which must not overwrite the visit the order already
        // has. Orders that name the same visit id share one visit object.
        if (auto visit = byId.value(*order->pos->lastVisitId))
            order->lastVisit = std::move(visit);
    }
}

std::vector<UIPickOrderPtr> searchPickOrders(const std::vector<UIPickOrderPtr>& orders, const QString& text)
{
    // The short-text path returns the vector as it came, null entries included; a real search
    // drops them. The text is not trimmed, so a letter and a space count as two characters.
    if (text.size() < 2)
        return orders;
    const auto contains = [&text](const QString& field) { return field.contains(text, Qt::CaseInsensitive); };
    std::vector<UIPickOrderPtr> found;
    for (const auto& order : orders) {
        if (!order)
            continue;
        const bool match = (order->pos && (contains(order->pos->title) || contains(order->pos->code))) ||
                           contains(pickOrderPosTypeName(*order)) || contains(pickOrderRouteCode(*order));
        if (match)
            found.push_back(order);
    }
    return found;
}

void sortPickOrders(std::vector<UIPickOrderPtr>& orders, PickOrdersTableSorting sorting)
{
    // Nulls have to go before sorting, because the key functions take a reference to the order.
    orders.erase(std::remove(orders.begin(), orders.end(), nullptr), orders.end());
    if (orders.empty())
        return;
    const auto ascending = [](const auto& a, const auto& b) { return a < b; };
    const auto descending = [](const auto& a, const auto& b) { return b < a; };
    // An order without a date counts as 0, the start of 1970, so it comes before later dates in
    // ascending order.
    const auto date = [](const UIPickOrder& o) { return o.orderDate ? o.orderDate->toMSecsSinceEpoch() : qint64(0); };
    const auto percentage = [](const UIPickOrder& o) { return o.pickedPercentage(); };
    switch (sorting) {
    case PickOrdersTableSorting::PickerAsc:
        return sortOrdersByKey(orders, pickerIdsText, ascending);
    case PickOrdersTableSorting::PickerDesc:
        return sortOrdersByKey(orders, pickerIdsText, descending);
    case PickOrdersTableSorting::DateAsc:
        return sortOrdersByKey(orders, date, ascending);
    case PickOrdersTableSorting::DateDesc:
        return sortOrdersByKey(orders, date, descending);
    case PickOrdersTableSorting::ItemsAsc:
        return sortOrdersByKey(orders, percentage, descending);
    case PickOrdersTableSorting::ItemsDesc:
        return sortOrdersByKey(orders, percentage, ascending);
    case PickOrdersTableSorting::PosAsc:
        return sortOrdersByKey(orders, pickOrderPosTypeName, ascending);
    case PickOrdersTableSorting::PosDesc:
        return sortOrdersByKey(orders, pickOrderPosTypeName, descending);
    case PickOrdersTableSorting::RouteAsc:
        return sortOrdersByKey(orders, pickOrderRouteCode, descending);
    case PickOrdersTableSorting::RouteDesc:
        return sortOrdersByKey(orders, pickOrderRouteCode, ascending);
    case PickOrdersTableSorting::StatusAsc:
        return sortOrdersByKey(orders, [](const UIPickOrder& o) { return o.status; }, ascending);
    case PickOrdersTableSorting::StatusDesc:
        return sortOrdersByKey(orders, [](const UIPickOrder& o) { return o.status; }, descending);
    }
}

PickOrdersTableSorting toggledSorting(PickOrdersTableSorting current, PickOrdersTableSorting ascending)
{
    // Relies on each descending value directly following its ascending one in
    // PickOrdersTableSorting. DateAsc is 2, so a second tap gives 3, DateDesc; a tap while another
    // column is sorted gives DateAsc. New columns must be added as such pairs.
    return current == ascending ? static_cast<PickOrdersTableSorting>(static_cast<int>(ascending) + 1) : ascending;
}

PickOrdersHeaderFigures headerFigures(const std::vector<UIPickOrderPtr>& orders)
{
    PickOrdersHeaderFigures figures;
    for (const auto& order : orders) {
        if (!order)
            continue;
        ++figures.pickOrders;
        for (const auto& line : order->items) {
            if (!line)
                continue;
            ++figures.totalLines;
            if (line->picked)
                ++figures.pickedLines;
        }
    }
    if (figures.totalLines > 0)
        figures.pickedPercentage = static_cast<int>(static_cast<long long>(figures.pickedLines) * 100 / figures.totalLines);
    return figures;
}

QString pickerNames(const UIPickOrder& order)
{
    QString text;
    bool first = true;
    for (const auto& line : order.items) {
        if (!line || !line->picker)
            continue;
        // The separator carries no trailing space because each name brings its own leading one: "
        // Ann", then " /" and " Bob". Names are not compared here, so showing a user once depends
        // on attachPickers having attached them once.
        if (!first)
            text += QStringLiteral(" /");
        text += QStringLiteral(" ") + line->picker->name.value_or(QString());
        first = false;
    }
    return text;
}

QString itemsPickedText(const UIPickOrder& order)
{
    return QString::number(order.pickedItems()) + QStringLiteral(" of ") + QString::number(order.totalItems());
}

QString lastVisitText(const UIVisit* visit)
{
    if (!visit)
        return {};
    std::int64_t seconds = 0;
    // A completion time of 0 counts as not set, just like a missing one, and the planned day is
    // tried next. With completedAt 0 and plannedDate 1704067200 the text is "Jan 01, 24" in UTC.
    if (visit->completedAt && *visit->completedAt >= 1)
        seconds = *visit->completedAt;
    else if (visit->plannedDate >= 1)
        seconds = visit->plannedDate;
    else
        seconds = visit->createdAt.value_or(0);
    // The locale is fixed to English so that the month name does not follow the device's language.
    return QLocale(QLocale::English).toString(localFromSeconds(seconds), QStringLiteral("MMM dd, yy"));
}

} // namespace olp::warehousepickorders
