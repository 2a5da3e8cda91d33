/*
 * Filters, orders and words the rows of the remote DEX table, holding no state. shownRows filters
 * the records and then sorts what is left; sortedRows sorts the whole day first, and keptRows then
 * filters that result as often as needed. The second path relies on the rows and their lowered
 * texts sharing one index. The remaining functions turn times into short English texts, and those
 * that need the current time take it as an argument.
 */
#include "pages/money_room/RemoteDexPageRules.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QLocale>

#include "models/UIPos.h"

namespace olp::remotedexpage {

namespace {

// A missing value becomes empty text and so comes first in ascending order. Texts compare by
// character code: "10" stands before "9" and "Z" before "a". Callers handle time and open
// themselves, as both give empty text here.
QString keyOf(const UIRemoteDex& r, Column c)
{
    switch (c) {
    case Column::pointOfSale:
        return r.pos ? r.pos->code : QString();
    case Column::route:
        return r.pos ? r.pos->routeTitle.value_or(QString()) : QString();
    case Column::serialNumber:
        return r.serialNumber.value_or(QString());
    case Column::provider:
        return r.providerTitle.value_or(QString());
    default:
        return QString();
    }
}

bool containsText(const std::optional<QString>& value, const QString& lowered)
{
    return value && value->toLower().contains(lowered);
}

} // namespace

std::vector<UIRemoteDex> shownRows(const std::vector<UIRemoteDex>& items, const QString& search, int typeSegment,
                                   const std::optional<QString>& provider, Column sortColumn, bool ascending)
{
    std::vector<UIRemoteDex> out;
    const QString lowered = search.toLower();
    // Only this blank test trims: two spaces filter nothing, while "ab " still looks for the
    // trailing space.
    const bool searching = !search.trimmed().isEmpty();
    for (const auto& r : items) {
        if (searching) {
            const bool hit = (r.pos && (r.pos->title.toLower().contains(lowered) || r.pos->code.toLower().contains(lowered))) ||
                             containsText(r.serialNumber, lowered) || containsText(r.providerTitle, lowered);
            if (!hit)
                continue;
        }
        if ((typeSegment == 1 && r.type != UIRemoteDexType::noCashelss) || (typeSegment == 2 && r.type != UIRemoteDexType::noPos) ||
            (typeSegment == 3 && r.type != UIRemoteDexType::staled))
            continue;
        if (provider && r.providerTitle != provider)
            continue;
        out.push_back(r);
    }
    if (sortColumn == Column::open)
        return out;
    // Descending order swaps the operands instead of negating the result, so equal rows never
    // compare as less and keep their input order in both directions.
    std::stable_sort(out.begin(), out.end(), [&](const UIRemoteDex& a, const UIRemoteDex& b) {
        if (sortColumn == Column::time) {
            const QDateTime x = a.createdAt.value_or(QDateTime());
            const QDateTime y = b.createdAt.value_or(QDateTime());
            return ascending ? x < y : y < x;
        }
        const QString x = keyOf(a, sortColumn);
        const QString y = keyOf(b, sortColumn);
        return ascending ? x < y : y < x;
    });
    return out;
}

namespace {

bool keptByType(const UIRemoteDex& r, int typeSegment, const std::optional<QString>& provider)
{
    if ((typeSegment == 1 && r.type != UIRemoteDexType::noCashelss) || (typeSegment == 2 && r.type != UIRemoteDexType::noPos) ||
        (typeSegment == 3 && r.type != UIRemoteDexType::staled))
        return false;
    // A chosen provider must equal the title exactly, case included, so a row without a title
    // drops out.
    return !provider || r.providerTitle == provider;
}

} // namespace

SortedRows sortedRows(const std::vector<UIRemoteDex>& items, Column sortColumn, bool ascending)
{
    SortedRows out;
    out.rows = items;
    if (sortColumn == Column::time) {
        // The times as numbers, read once: a comparison of date-times costs far more.
        std::vector<std::pair<qint64, std::size_t>> keys;
        keys.reserve(items.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            const QDateTime t = items[i].createdAt.value_or(QDateTime());
            // A record without a valid time gets the smallest number: first when ascending, last
            // when descending.
            keys.emplace_back(t.isValid() ? t.toMSecsSinceEpoch() : std::numeric_limits<qint64>::min(), i);
        }
        std::stable_sort(keys.begin(), keys.end(), [ascending](const auto& a, const auto& b) { return ascending ? a.first < b.first : b.first < a.first; });
        for (std::size_t i = 0; i < keys.size(); ++i)
            out.rows[i] = items[keys[i].second];
    } else if (sortColumn != Column::open) {
        std::stable_sort(out.rows.begin(), out.rows.end(), [&](const UIRemoteDex& a, const UIRemoteDex& b) {
            const QString x = keyOf(a, sortColumn);
            const QString y = keyOf(b, sortColumn);
            return ascending ? x < y : y < x;
        });
    }
    // Filled only after the sort, because keptRows reads lowered[i] as the texts of rows[i].
    out.lowered.reserve(out.rows.size());
    for (const auto& r : out.rows)
        out.lowered.push_back({r.pos ? r.pos->title.toLower() : QString(), r.pos ? r.pos->code.toLower() : QString(),
                               r.serialNumber.value_or(QString()).toLower(), r.providerTitle.value_or(QString()).toLower()});
    return out;
}

std::vector<UIRemoteDex> keptRows(const SortedRows& sorted, const QString& search, int typeSegment, const std::optional<QString>& provider)
{
    std::vector<UIRemoteDex> out;
    const QString lowered = search.toLower();
    const bool searching = !search.trimmed().isEmpty();
    for (std::size_t i = 0; i < sorted.rows.size(); ++i) {
        if (searching) {
            const auto& texts = sorted.lowered[i];
            if (!texts[0].contains(lowered) && !texts[1].contains(lowered) && !texts[2].contains(lowered) && !texts[3].contains(lowered))
                continue;
        }
        if (keptByType(sorted.rows[i], typeSegment, provider))
            out.push_back(sorted.rows[i]);
    }
    return out;
}

// The split drops the semicolon but keeps the space after it, as in "09:05" and " Mar 07, 24". An
// invalid time gives a single empty string, so the second line may be absent.
QStringList timeLines(const QDateTime& createdAt)
{
    return QLocale(QLocale::English).toString(createdAt, QStringLiteral("HH:mm; MMM dd, yy")).split(QLatin1Char(';'));
}

// Whole minutes pick the unit, and the sign is ignored, so a time ahead of now reads like one
// behind it. 59 seconds give none, 60 minutes "60 min(s)", 61 minutes "1 hour(s)", 90 minutes
// round up to "2 hour(s)", and 1441 minutes give "1 day(s)".
std::optional<QString> ageText(const QDateTime& lastRemoteDexAt, const QDateTime& now)
{
    const qint64 minutes = std::llabs(lastRemoteDexAt.secsTo(now)) / 60;
    if (minutes == 0)
        return std::nullopt;
    if (minutes <= 60)
        return QString::number(minutes) + QStringLiteral(" min(s)");
    if (minutes <= 1440)
        return QString::number(std::llround(minutes / 60.0)) + QStringLiteral(" hour(s)");
    return QString::number(std::llround(minutes / 1440.0)) + QStringLiteral(" day(s)");
}

QString dayLabel(const QDateTime& day, const QDateTime& now)
{
    const QDateTime today(now.toLocalTime().date(), QTime(0, 0), Qt::UTC);
    // The limit is strict: a day held as UTC midnight of yesterday or tomorrow is exactly 86400
    // seconds away and so shows its date.
    if (std::llabs(day.secsTo(today)) < 24LL * 3600)
        return QStringLiteral("Today");
    return QLocale(QLocale::English).toString(day.date(), QStringLiteral("MMM dd, yyyy"));
}

} // namespace olp::remotedexpage
