/*
 * Works out, from plain values, what the recalculation form and its task table need. The mode is
 * derived from the chosen target; it then decides which missing targets are errors and which
 * target field the request carries. The table helpers turn the map of tasks into rows, texts and
 * colours and test a row against a search text. Nothing here keeps state between calls.
 */
#include "blocs/commissions/RecalculateRules.h"

#include <algorithm>

#include <QStringList>

#include "models/ProtoStrings.h"
#include "models/UICustomer.h"
#include "models/UIPos.h"

namespace olp::recalcrules {

ReacalculationMode modeOf(const std::shared_ptr<UICustomer>& customer, const std::optional<UIPosList>& poses)
{
    // An empty list counts the same as no list, so removing the last point of sale lets a chosen
    // customer decide the mode.
    const bool hasPoses = poses && !poses->empty();
    if (customer && !hasPoses)
        return ReacalculationMode::customer;
    if (hasPoses && !customer)
        return ReacalculationMode::pos;
    return ReacalculationMode::none;
}

RecalculateErrorList validate(RecalculateErrorList errors, const std::optional<QDate>& startDate,
                              const std::shared_ptr<UICustomer>& customer, const std::optional<UIPosList>& poses,
                              ReacalculationMode mode)
{
    if (!startDate || !startDate->isValid())
        errors.push_back(RecalculateErrors::noDate);
    // With nothing chosen the mode is none, and both noCustomer and noPos are added. A customer
    // alone gives mode customer, which skips the check for points of sale.
    if (!customer && (mode == ReacalculationMode::customer || mode == ReacalculationMode::none))
        errors.push_back(RecalculateErrors::noCustomer);
    if ((!poses || poses->empty()) && (mode == ReacalculationMode::pos || mode == ReacalculationMode::none))
        errors.push_back(RecalculateErrors::noPos);
    return errors;
}

visits::RecalculateSalesRequest request(const QDate& startDate, ReacalculationMode mode, const std::shared_ptr<UICustomer>& customer,
                                        const std::optional<UIPosList>& poses)
{
    visits::RecalculateSalesRequest r;
    r.set_starting_from(ss(startDate.toString(QStringLiteral("yyyy-MM-dd"))));
    // Only the field of the active mode is filled; in mode none the request carries just the date.
    if (mode == ReacalculationMode::customer && customer)
        r.mutable_customer_id()->set_value(customer->id);
    if (mode == ReacalculationMode::pos && poses)
        for (const auto& pos : *poses)
            r.add_point_of_sale_ids(pos->id);
    return r;
}

std::pair<QDate, QDate> defaultRange(const QDate& today)
{
    // Both ends belong to the range, so it covers 92 days: 1 April of a leap year gives 1 January
    // to 1 April.
    return {today.addDays(-91), today};
}

std::vector<int> unfinishedIds(const RecalculationTasksById& tasks)
{
    std::vector<int> out;
    // The map is ordered by key, so the ids come out ascending: 3 completed, 5 queued and 8
    // unknown give 5, 8.
    for (const auto& entry : tasks)
        if (entry.second.status != RecalculationTaskStatus::completed && entry.second.status != RecalculationTaskStatus::failed)
            out.push_back(entry.first);
    return out;
}

std::vector<RecalculationTaskItem> sortedTasks(const RecalculationTasksById& tasks)
{
    std::vector<RecalculationTaskItem> out;
    out.reserve(tasks.size());
    // Walking the ordered map backwards puts the highest id first without a sort.
    for (auto it = tasks.rbegin(); it != tasks.rend(); ++it)
        out.push_back(it->second);
    return out;
}

QString statusText(RecalculationTaskStatus status)
{
    // Without a default branch the compiler can warn about a status that is not handled; the
    // return below still covers it.
    switch (status) {
    case RecalculationTaskStatus::queued:
        return QStringLiteral("Queued");
    case RecalculationTaskStatus::inProgress:
        return QStringLiteral("In Progress");
    case RecalculationTaskStatus::completed:
        return QStringLiteral("Completed");
    case RecalculationTaskStatus::failed:
        return QStringLiteral("Failed");
    case RecalculationTaskStatus::unknown:
        break;
    }
    return QStringLiteral("Unknown");
}

QRgb statusColor(RecalculationTaskStatus status)
{
    switch (status) {
    case RecalculationTaskStatus::completed:
        // Alpha, red, green, blue: the leading FF makes the colour opaque.
        return 0xFF4CAF50;
    case RecalculationTaskStatus::failed:
        return 0xFFE53935;
    default:
        return 0xFFE0E0E0;
    }
}

QString expandedTarget(const RecalculationTaskItem& task)
{
    QStringList parts;
    for (const auto& pos : task.pos) {
        QString part = pos->title;
        // The trim serves the test only; the code is added as it stands.
        if (!pos->code.trimmed().isEmpty())
            part += QStringLiteral(" - ") + pos->code;
        parts << part;
    }
    return parts.join(QStringLiteral(", "));
}

bool matches(const RecalculationTaskItem& task, const QString& text)
{
    if (text.isEmpty())
        return true;
    auto has = [&text](const QString& s) { return s.contains(text, Qt::CaseInsensitive); };
    if (task.customer && (has(task.customer->title) || has(task.customer->code)))
        return true;
    return std::any_of(task.pos.begin(), task.pos.end(), [&has](const auto& pos) { return has(pos->title) || has(pos->code); });
}

} // namespace olp::recalcrules
