#pragma once

// The remote DEX page's rules: the rows that the search, the type and the provider keep,
// their order by a column, and the texts of a row's cells.

#include <array>
#include <optional>
#include <vector>

#include <QDateTime>
#include <QString>

#include "models/UIRemoteDex.h"

namespace olp::remotedexpage {

enum class Column { time, pointOfSale, route, serialNumber, provider, open };

// The kept rows: the search (trimmed non-empty: title, code, serial or provider containing
// the text as typed, ignoring case), the type segment (0 Active: all, 1 No Cashless,
// 2 Orphaned, 3 Staled) and the provider (none: all); sorted by the column.
std::vector<UIRemoteDex> shownRows(const std::vector<UIRemoteDex>& items, const QString& search, int typeSegment,
                                   const std::optional<QString>& provider, Column sortColumn, bool ascending);

// A day's rows in a column's order, with the lowered texts the search looks in (title,
// code, serial, provider; empty where the row has none), made once per day and per sort so
// that a keystroke only filters. keptRows of it are shownRows of the same items.
struct SortedRows {
    std::vector<UIRemoteDex> rows;
    std::vector<std::array<QString, 4>> lowered;
};
SortedRows sortedRows(const std::vector<UIRemoteDex>& items, Column sortColumn, bool ascending);
// The sorted rows that the search, the type and the provider keep, in their order.
std::vector<UIRemoteDex> keptRows(const SortedRows& sorted, const QString& search, int typeSegment, const std::optional<QString>& provider);

// "HH:mm" and " MMM dd, yy" of the record's time as held.
QStringList timeLines(const QDateTime& createdAt);
// The age of a point of sale's last remote DEX: "12 min(s)", "2 hour(s)", "1 day(s)"; none
// for 0 minutes.
std::optional<QString> ageText(const QDateTime& lastRemoteDexAt, const QDateTime& now);
// "Today" within a day of today (UTC midnight of the local date), else "MMM dd, yyyy".
QString dayLabel(const QDateTime& day, const QDateTime& now);

} // namespace olp::remotedexpage
