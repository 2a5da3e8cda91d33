/*
 * Turns service calls and equipment into the texts, colors, filtered lists and sorted rows that
 * the maintenance pages show. The functions keep no state between calls; a caller passes in the
 * data, and "now" where time matters. The wording functions feed relativeTime, statusLabel also
 * serves the service history texts, and tableCell is the one source for both the displayed cells
 * and the sort keys, so a table sorts by what it shows.
 */
#include "pages/maintenance/MaintenanceRules.h"

#include <algorithm>

#include <QLocale>

#include "core/MergeSort.h"
#include "models/ProtoStrings.h"
#include "models/UICustomer.h"
#include "utils/ReCase.h"
#include "utils/TextUtils.h"

namespace olp::maintenancerules {

// The empty date format leaves the choice to relativeTime, which adds the year when it is not the
// current one.
RelativeTimeWords cardCreated()
{
    return {QStringLiteral("Created "), QStringLiteral(" minutes ago"), QStringLiteral("Just created"), QString()};
}

RelativeTimeWords cardClosed()
{
    return {QStringLiteral("Closed "), QStringLiteral(" min ago"), QStringLiteral("Just closed"), QStringLiteral("MMM dd")};
}

RelativeTimeWords detailCreated()
{
    return {QStringLiteral("Created "), QStringLiteral(" minutes ago"), QStringLiteral("Just created"),
            QStringLiteral("MMMM dd, yyyy HH:mm")};
}

RelativeTimeWords detailDispatched()
{
    return {QStringLiteral("Dispatched "), QStringLiteral(" minutes ago"), QStringLiteral("Just dispatched"),
            QStringLiteral("MMM dd, yyyy")};
}

RelativeTimeWords detailClosed()
{
    return {QString(), QStringLiteral(" minutes ago"), QStringLiteral("Just closed"), QStringLiteral("MMM dd, yyyy")};
}

// Picks the largest unit that fits, by truncating division. With the cardCreated words, 7500
// seconds give 2 hours and "Created 2 hours ago"; 150 seconds give 2 minutes and "Created 2
// minutes ago"; 119 seconds give 1 minute and so "Just created". An invalid time reads like a
// missing one.
QString relativeTime(const std::optional<QDateTime>& at, const QDateTime& now, const RelativeTimeWords& words)
{
    if (!at || !at->isValid())
        return {};
    // A moment after "now" (a backend clock ahead of this one) is now: "Just created".
    const qint64 seconds = std::max<qint64>(0, at->secsTo(now));
    const qint64 hours = seconds / 3600;
    if (hours != 0) {
        if (hours < 24)
            return words.prefix + QString::number(hours) + QStringLiteral(" hours ago");
        const QDateTime local = at->toLocalTime();
        QString format = words.dateFormat;
        // Both years are taken in local time, so a call from late on 31 December is judged by the
        // date the user sees.
        if (format.isEmpty())
            format = local.date().year() == now.toLocalTime().date().year() ? QStringLiteral("MMM dd") : QStringLiteral("MMM dd, yyyy");
        // The C locale keeps month names English whatever the system language is.
        return words.prefix + QLocale::c().toString(local, format);
    }
    const qint64 minutes = seconds / 60;
    if (minutes != 0 && minutes != 1)
        return words.prefix + QString::number(minutes) + words.minutesWord;
    return words.justText;
}

StatusLabel statusLabel(const UIServiceCall& call, StatusDecider decider)
{
    // A closing time wins over any assignment, so the decider matters for open calls alone.
    if (call.closedAt)
        return {QStringLiteral("Closed"), QColor(0xFF4CAF50)};
    // The two deciders can disagree: a call with a dispatch time but no assignee is "Assigned" by
    // dispatchTime and "Unassigned" by assignee.
    const bool assigned = decider == StatusDecider::assignee ? call.dispatchedTo.has_value() : call.dispatchedAt.has_value();
    if (!assigned)
        return {QStringLiteral("Unassigned"), QColor(0xFF90CAF9)};
    return {QStringLiteral("Assigned"), QColor(0xFF9FA8DA)};
}

std::vector<EquipmentServiceCall> serviceHistoryNewestFirst(std::vector<EquipmentServiceCall> calls)
{
    std::stable_sort(calls.begin(), calls.end(), [](const EquipmentServiceCall& a, const EquipmentServiceCall& b) { return a.createdAt > b.createdAt; });
    return calls;
}

ServiceHistoryTexts serviceHistoryTexts(const EquipmentServiceCall& call, const QString& timeFormat)
{
    const auto time = [&timeFormat](const QDateTime& t) { return QLocale::c().toString(t.toLocalTime(), timeFormat); };
    ServiceHistoryTexts texts;
    texts.created = QStringLiteral("Created  ") + time(call.createdAt);
    if (call.createdBy)
        texts.created += QStringLiteral(" by ") + qs(call.createdBy->name());
    if (call.closedAt)
        texts.closed = time(*call.closedAt) + QStringLiteral("  ");
    if (call.dispatchedTo)
        texts.closed += qs(call.dispatchedTo->name());
    // statusLabel takes a UIServiceCall, so a temporary one carries over the two fields it reads
    // when the dispatch time decides.
    UIServiceCall forStatus;
    forStatus.closedAt = call.closedAt;
    forStatus.dispatchedAt = call.dispatchedAt;
    texts.status = statusLabel(forStatus, StatusDecider::dispatchTime);
    texts.high = call.priority.toLower() == QLatin1String("high");
    return texts;
}

// Expects the stored address, not one already sized: "static/a.png" with "small" becomes
// "static/small-a.png", and a second pass would give "static/small-small-a.png".
QString sizedImageAddress(const QString& address, const QString& size)
{
    if (address == QLatin1String("small") || address == QLatin1String("medium"))
        return address;
    QString out = address;
    return out.replace(QStringLiteral("static/"), QStringLiteral("static/") + size + QLatin1Char('-'));
}

QString posTypeChipLabel(const std::vector<PosType>& types)
{
    if (types.empty())
        return QStringLiteral("Pos Type");
    QStringList names;
    for (PosType t : types)
        names << ReCase(valueName(t)).headerCase();
    return QStringLiteral("Pos Types: ") + names.join(QStringLiteral(", "));
}

// An entry must pass both filters; an empty type list or a missing user id switches that filter
// off. The result keeps the input order, and entries without a service call drop out as soon as
// either filter is on.
UIMaintenanceList filterEntries(const UIMaintenanceList& entries, const std::vector<PosType>& types, std::optional<int> assignedUserId)
{
    UIMaintenanceList out;
    for (const auto& entry : entries) {
        if (!types.empty()) {
            const auto& call = entry->serviceCall;
            if (!call || !call->pos)
                continue;
            // A kind that maps to no PosType matches no chip, so its entry is left out.
            const auto type = UIPosType::posTypeFromProto(call->pos->kind());
            if (!type || std::find(types.begin(), types.end(), *type) == types.end())
                continue;
        }
        if (assignedUserId) {
            const auto& call = entry->serviceCall;
            if (!call || !call->dispatchedTo || call->dispatchedTo->id() != *assignedUserId)
                continue;
        }
        out.push_back(entry);
    }
    return out;
}

// The position of a title is the column number that tableCell and sortTableRows use; a change of
// order here has to be made in tableCell and naturalColumn too.
const QStringList& tableTitles()
{
    static const QStringList titles{QStringLiteral("Veq Code"),      QStringLiteral("Make"),          QStringLiteral("Model"),
                                    QStringLiteral("Type"),          QStringLiteral("Serial Number"), QStringLiteral("Asset Number"),
                                    QStringLiteral("Point Of Sale"), QStringLiteral("Customer"),      QStringLiteral("Location")};
    return titles;
}

std::optional<QString> tableCell(const UIMaintenance& entry, int column)
{
    // Columns 0 to 5 describe the equipment and 6 to 8 the service call, so an entry with just one
    // of the two still fills its own part of the row.
    if (column <= 5) {
        const auto& e = entry.equipment;
        if (!e)
            return std::nullopt;
        switch (column) {
        case 0:
            return e->code;
        case 1:
            return e->manufacturer;
        case 2:
            return e->model;
        case 3:
            // No location leaves the cell without a value, while a location that is no point of
            // sale still gets the text posTypeLabel has for "no type".
            if (!e->location)
                return std::nullopt;
            return posTypeLabel(e->location->has_point_of_sale() ? UIPosType::posTypeFromProto(e->location->point_of_sale().kind())
                                                                 : std::nullopt);
        case 4:
            return e->serialNumber;
        default:
            return e->assetNumber;
        }
    }
    const auto& c = entry.serviceCall;
    if (!c)
        return std::nullopt;
    switch (column) {
    case 6:
        return c->pos ? std::optional<QString>(qs(c->pos->title())) : std::nullopt;
    case 7:
        return c->customerTitle;
    case 8:
        return c->locationTitle;
    }
    return std::nullopt;
}

std::vector<std::optional<QString>> tableCells(const UIMaintenance& entry)
{
    std::vector<std::optional<QString>> cells;
    cells.reserve(9);
    for (int column = 0; column < 9; ++column)
        cells.push_back(tableCell(entry, column));
    return cells;
}

namespace {

// Code, serial number and point of sale go through naturalCompare; the other columns compare
// case-sensitively by character value, which puts "Z" before "a".
bool naturalColumn(int column)
{
    return column == 0 || column == 4 || column == 6;
}

} // namespace

// Sorts pairs of entry and key, then writes the entries back in their new order. A column outside
// 0 to 8 leaves the rows as they were.
void sortTableRows(UIMaintenanceList& rows, int column, bool ascending)
{
    if (column < 0 || column > 8)
        return;
    // Holding the key beside its entry means tableCell runs once per row rather than at each
    // comparison.
    struct Keyed {
        UIMaintenancePtr entry;
        std::optional<QString> key;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(rows.size());
    for (const auto& r : rows)
        keyed.push_back({r, tableCell(*r, column)});
    const bool natural = naturalColumn(column);
    mergeSort(keyed, [natural, ascending](const Keyed& a, const Keyed& b) {
        // Checked before the direction is applied, which is what keeps rows without a value last
        // both ways. Two such rows count as equal and keep their order.
        if (!a.key || !b.key)
            return a.key.has_value() && !b.key.has_value();
        const int c = natural ? naturalCompare(*a.key, *b.key) : QString::compare(*a.key, *b.key, Qt::CaseSensitive);
        // Descending swaps the comparison instead of reversing the sorted list, so equal rows keep
        // their order there too.
        return ascending ? c < 0 : c > 0;
    });
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i] = keyed[i].entry;
}

} // namespace olp::maintenancerules
