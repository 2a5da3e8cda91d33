#pragma once

#include <cstdint>

#include <QDate>
#include <QTime>

namespace olp::sim {

// The stand-in keeps the calendar of the machine it runs on, as the application beside it
// does: "today" and the day of a moment are dates in the process's local time zone. A day
// value on the wire (a planned date, an order date) is the midnight UTC of such a date.

// The local calendar date of a moment (seconds since the epoch).
QDate localDateOf(std::int64_t seconds);
// The day value of a date: its midnight UTC in seconds.
std::int64_t dayValueOf(const QDate& date);
// The day value of the local date of a moment: "today" for now.
std::int64_t dayValueAt(std::int64_t seconds);
// The date that a day value stands for.
QDate dateOfDayValue(std::int64_t dayValue);
// The moment of a local wall time on a date.
std::int64_t localMomentOn(const QDate& date, const QTime& time);

} // namespace olp::sim
