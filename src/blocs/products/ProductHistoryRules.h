#pragma once

// The rules of a product's history log: the dates a load asks for, the filter by event
// type and search text, the event types offered, the date field's label.

#include <optional>
#include <utility>
#include <vector>

#include <QDate>
#include <QDateTime>
#include <QString>

#include "models/UIProductHistory.h"

namespace olp::historyrules {

// The start and end date texts ("yyyy-MM-dd") of a load: today for no date, the day for
// one, the first and the last for more. Invalid entries count as none.
std::pair<QString, QString> loadDates(const std::vector<QDateTime>& dates, const QDate& today);

// The entries of the chosen event type (by transaction type; all without one) whose point
// of sale code, or the code of either warehouse of a move, holds the
// search text as typed, ignoring case (a text of blanks filters nothing); newest first,
// equal times in the given order.
std::vector<UIProductHistory> filtered(const std::vector<UIProductHistory>& rows, const std::optional<HistoryEventType>& type,
                                       const QString& searchText);

// One event type per distinct name among the rows, sorted by name (code-unit order).
std::vector<HistoryEventType> eventTypeChoices(const std::vector<UIProductHistory>& rows);

// "Today" for no date or today's date, the day ("Dec 05, 2024") for another, a range as
// "Dec 01, 2024-Dec 05, 2024". Each date is read on its own calendar (UTC or local).
QString dateLabel(const std::vector<QDateTime>& dates, const QDate& today);

} // namespace olp::historyrules
