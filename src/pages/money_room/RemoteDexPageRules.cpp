#include "pages/money_room/RemoteDexPageRules.h"

#include <algorithm>
#include <cmath>

#include <QLocale>

#include "models/UIPos.h"

namespace olp::remotedexpage {

namespace {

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

QStringList timeLines(const QDateTime& createdAt)
{
    return QLocale(QLocale::English).toString(createdAt, QStringLiteral("HH:mm; MMM dd, yy")).split(QLatin1Char(';'));
}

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
    if (std::llabs(day.secsTo(today)) < 24LL * 3600)
        return QStringLiteral("Today");
    return QLocale(QLocale::English).toString(day.date(), QStringLiteral("MMM dd, yyyy"));
}

} // namespace olp::remotedexpage
