#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <QDateTime>
#include <QString>
#include <QStringList>

#include "models/UIVisit.h"

// The texts and rules of a visit's header and title block, free of widgets.

namespace olp {

// The gross sales by point-of-sale type: product sales plus sales taxes for a delivery or
// a micromarket, product sales for vending and food, 0 otherwise.
double visitEstGrossSales(const UIVisit& visit);
// "Non-Cash Sales" for a micromarket, "Cashless DEX Sales" otherwise.
QString visitCashlessLabel(std::optional<PosType> posType);
// An over/short above 0 is good (green, arrow up); 0 or below is bad (red, arrow down).
bool visitOverShortIsGood(double amount);

// The figures row's labels for the visit, in order ("Est. Gross Sales", ...). The previous
// visit and the schedule rows decide "Last Visit" and "Next Visit".
QStringList visitFigureLabels(const UIVisit& visit, bool hasPrevVisit, bool hasScheduleRows);
// The exception labels ("AutoDrive", "Planogram", "3 Stockout", "DEX Price Mismatch",
// "NO DEX"), then the visit's exception texts; none for a delivery.
QStringList visitExceptionLabels(const UIVisit& visit);
// "N Stockout" for a count of 1 or more, else " Stockout" (leading blank).
QString visitStockoutLabel(std::optional<int> count);

// The date of the previous visit: its completion when set, else its start, "yyyy-MM-dd".
QString visitLastVisitText(const UIVisit& previous);
// A scheduled visit of a route and point of sale on a day (UTC midnight).
struct ScheduledVisitDay {
    int routeId = 0;
    int posId = 0;
    QDateTime date;
};
// The first scheduled day after today (UTC calendar) of the visit's route and point of
// sale, "yyyy-MM-dd"; "Unscheduled" without one.
QString visitNextVisitText(const std::vector<ScheduledVisitDay>& scheduled, int routeId, int posId, const QDateTime& nowUtc);
// "start -> completion", each "yyyy-MM-dd HH:mm:ss" local or " ... " when not set.
QString visitTimestampsText(std::optional<std::int64_t> startedAt, std::optional<std::int64_t> completedAt);
// The first 20 characters and "..." for a longer note.
QString visitNoteCut(const QString& note);

// The filled bar: what it draws (a sliver for 0, full above 1) and its text ("12.34 %").
double visitFilledBarFraction(double fraction);
QString visitFilledText(double fraction);
// A meter reading in cents as "$12.5", "$0.0".
QString visitMeterInfoText(int cents);
// The "Meters Info" entries present, in order, as label and text.
std::vector<std::pair<QString, QString>> visitMetersInfo(const Meters& meters);
// The invoice recipients: "-" for none, else the first and " +N" for the others.
QString visitRecipientsText(const std::optional<QStringList>& recipients);
// "Visit Type" value: the actual type in title case.
QString visitTypeText(const QString& typeOfWorkActual);

// The information row's entries, left to right, as label and value ("" label for the
// entries shown without one). `delivery` and `notStarted` are the header's flags; the note
// entry needs the pick order's note (none without a pick order).
struct VisitInfoEntry {
    enum class Kind { filled, customer, location, invoice, dex, metersInfo, signature, emailStatus, media,
                      meterReading, visitType, bag, visitNumber, planogram, note };
    Kind kind;
    QString label;
    QString value;
    bool operator==(const VisitInfoEntry&) const = default;
};
std::vector<VisitInfoEntry> visitInfoEntries(const UIVisit& visit, bool delivery, bool notStarted,
                                             const std::optional<QString>& pickOrderNote);
// "Visit Type" Done saves only "service", or "collect" with a bag number.
bool visitTypeChangeAccepted(const QString& type, const QString& cashBagNumber);
// The media page's title suffix: "on March 03, 2024" for a started visit, else "".
QString visitMediaTitleSuffix(std::optional<std::int64_t> startedAt);

// "Save to XLS": the date text ("March 03, 2024 14 05"), the header text and the file
// title of the items workbook. A visit without customer has an empty customer text.
QString visitXlsDateText(std::optional<std::int64_t> startedAt);
QString visitXlsHeaderText(const UIVisit& visit);
QString visitXlsFileTitle(const UIVisit& visit);

// The app bar's actions for the visit, in order.
QStringList visitDetailsActions(const UIVisit& visit);
// "Visit Details" for a started visit, else "Pick Order Details".
QString visitDetailsTitle(const UIVisit& visit);
// The status in title case ("" for a blank status).
QString visitStatusText(const QString& status);

} // namespace olp

namespace olp {

// The date a visit's pill shows: its completion when set, else its planned day, else its
// start, else (not started, no planned day) its creation (seconds, local time).
std::int64_t visitPillSeconds(const UIVisit& visit);
// The calendar date a pill shows: a planned day is the date it labels in every time zone.
QDate visitPillDate(const UIVisit& visit);
// "MMM dd, yy" for the side pills, "MMM dd, yyyy" for the middle one.
QString visitSidePillText(const UIVisit& visit);
QString visitMiddlePillText(const UIVisit& visit);

} // namespace olp
