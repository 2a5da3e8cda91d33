/*
 * Plain functions behind the product history page: they choose the dates sent with a load, filter
 * and order the loaded rows, and give the event type choices and the date label. They keep no
 * state, and today's date is passed in, so the result depends on the arguments alone. Both date
 * functions drop invalid dates first and take the rest in the given order, without sorting.
 */
#include "blocs/products/ProductHistoryRules.h"

#include <algorithm>
#include <set>

#include <QLocale>

#include "models/UIPos.h"
#include "models/UIWarehouse.h"

namespace olp::historyrules {

namespace {

std::vector<QDateTime> validDates(const std::vector<QDateTime>& dates)
{
    std::vector<QDateTime> out;
    for (const auto& d : dates)
        if (d.isValid())
            out.push_back(d);
    return out;
}

QString dayText(const QDate& day)
{
    return day.toString(QStringLiteral("yyyy-MM-dd"));
}

QString labelText(const QDateTime& date)
{
    // The C locale keeps the month names English whatever the user's settings, as in "May 03,
    // 2024".
    return QLocale::c().toString(date.date(), QStringLiteral("MMM dd, yyyy"));
}

bool holds(const QString& text, const QString& search)
{
    return !text.isEmpty() && text.contains(search, Qt::CaseInsensitive);
}

bool warehouseHolds(const std::shared_ptr<UIWarehouse>& w, const QString& search)
{
    return w && holds(w->code, search);
}

} // namespace

std::pair<QString, QString> loadDates(const std::vector<QDateTime>& dates, const QDate& today)
{
    const auto valid = validDates(dates);
    if (valid.empty())
        return {dayText(today), dayText(today)};
    // A single date serves as both start and end. For May 1, an invalid date and May 5, 2024 this
    // gives "2024-05-01" and "2024-05-05".
    return {dayText(valid.front().date()), dayText(valid.back().date())};
}

std::vector<UIProductHistory> filtered(const std::vector<UIProductHistory>& rows, const std::optional<HistoryEventType>& type,
                                       const QString& searchText)
{
    // A text of spaces alone counts as no search. Any other text is matched as typed, surrounding
    // spaces included.
    const bool search = !searchText.trimmed().isEmpty();
    std::vector<UIProductHistory> out;
    out.reserve(rows.size());
    for (const auto& row : rows) {
        if (type && row.eventType.type != type->type)
            continue;
        if (search) {
            // One matching code is enough; a missing pos or warehouse simply does not match.
            const bool found = (row.pos && holds(row.pos->code, searchText)) || warehouseHolds(row.sourceWarehouse, searchText)
                               || warehouseHolds(row.destinationWarehouse, searchText);
            if (!found)
                continue;
        }
        out.push_back(row);
    }
    // Newest first; being stable, the sort keeps rows of equal time in the order they were loaded.
    std::stable_sort(out.begin(), out.end(),
                     [](const UIProductHistory& a, const UIProductHistory& b) { return a.timestamp > b.timestamp; });
    return out;
}

std::vector<HistoryEventType> eventTypeChoices(const std::vector<UIProductHistory>& rows)
{
    std::vector<HistoryEventType> out;
    std::set<QString> seen;
    // The name decides what is a duplicate, and the first row with a name supplies the choice.
    // Names are then distinct, so the sort below has no ties.
    for (const auto& row : rows)
        if (seen.insert(row.eventType.name).second)
            out.push_back(row.eventType);
    std::sort(out.begin(), out.end(), [](const HistoryEventType& a, const HistoryEventType& b) { return a.name < b.name; });
    return out;
}

QString dateLabel(const std::vector<QDateTime>& dates, const QDate& today)
{
    const auto valid = validDates(dates);
    // Two valid dates give a range even when both are the same day. With today May 5, 2024, May 3
    // alone reads "May 03, 2024", while May 5 alone or no valid date reads "Today".
    if (valid.size() >= 2)
        return labelText(valid.front()) + QStringLiteral("-") + labelText(valid.back());
    if (valid.empty() || valid.front().date() == today)
        return QStringLiteral("Today");
    return labelText(valid.front());
}

} // namespace olp::historyrules
