/*
 * Plain functions and one small state machine that turn reports, route summaries and key presses
 * into texts, lists and new report values, without touching widgets. For a list of reports,
 * windowReports runs first and drops null entries; routeUnassigned, section and countedTotals then
 * read its result and rely on that. Money is held in whole cents and divided by 100 when a text is
 * made. In the bag editor, applyKey checks the length limits and leaves the text change to
 * numpadValue.
 */
#include "pages/money_room/MoneyRoomPageRules.h"

#include <QTimeZone>
#include <algorithm>

#include "models/Money.h"
#include "models/Timestamps.h"
#include "models/UIRoute.h"
#include "models/UIVisit.h"
#include "ui/theme/ZizidTheme.h"

namespace olp::moneyroompages {

using moneyroom::ReportList;
using moneyroom::ReportPtr;

namespace {

// The English locale is fixed so that month names do not follow the system language, as in "Mar
// 05, 2024".
QString mmmDdYyyy(const QDateTime& dt)
{
    return QLocale(QLocale::English).toString(dt.date(), QStringLiteral("MMM dd, yyyy"));
}

} // namespace

QString datesLabel(const std::vector<QDateTime>& dates, const QDateTime& now)
{
    std::vector<QDateTime> shown;
    for (const auto& d : dates)
        if (d.isValid())
            shown.push_back(d);
    if (shown.empty())
        return QStringLiteral("Today");
    if (shown.size() == 1) {
        const QDate today = now.toLocalTime().date();
        // The day is taken from the local calendar, but its bounds are built in UTC. If the local
        // date is 5 March, a date of 5 March 00:00 UTC reads "Today"; both bounds are inclusive.
        const QDateTime start(today, QTime(0, 0), Qt::UTC);
        const QDateTime end(today, QTime(23, 59, 59), Qt::UTC);
        const QDateTime d = shown.front();
        if (d > end || d < start)
            return mmmDdYyyy(d);
        return QStringLiteral("Today");
    }
    // First and last are by position in the list, which is not sorted here, so the caller's order
    // decides the label.
    return mmmDdYyyy(shown.front()) + QStringLiteral("-") + mmmDdYyyy(shown.back());
}

double BarData::fraction() const
{
    if (value == 0 || total == 0)
        return 0.1;
    // The cast avoids integer division, so 3 of 4 gives 0.75 and not 0. The clamp keeps a value
    // above the total at a full bar: 5 of 4 gives 1.0.
    return std::clamp(static_cast<double>(value) / total, 0.0, 1.0);
}

BarData typeOfBag(const UIRouteWithDate& s)
{
    const int c = s.countedBags;
    const int n = s.uncountedBags;
    int r = 0;
    int p = 0;
    if (s.route) {
        if (s.route->todayVisits)
            r = static_cast<int>(std::count_if(s.route->todayVisits->begin(), s.route->todayVisits->end(), [](const auto& v) {
                // Null visits are skipped, and the status matches in upper or lower case.
                return v && v->status.compare(QLatin1String("completed"), Qt::CaseInsensitive) == 0 && v->type() == UIVisitType::collect;
            }));
        if (s.route->todayPoses)
            p = static_cast<int>(s.route->todayPoses->size());
    }
    using namespace ZizidTheme;
    // The order of these tests decides the result, as the first match wins. With 2 counted, 3
    // uncounted and one completed collect visit, this test fails and the next gives 2 of 5.
    // Without that visit the later cases apply, and they show a value of 0 even though 2 bags are
    // counted.
    if (c > 0 && n == 0)
        return {c, c + n, QStringLiteral("Counted bags"), QColor(kLimeAccent)};
    if (r > 0)
        return {c, c + n, QStringLiteral("Counted bags"), QColor(kYellow800)};
    if (r == p && n == 0)
        return {0, p, QStringLiteral("Ready to count"), QColor(kCyanAccent)};
    if (r == p)
        return {0, n, QStringLiteral("Not Counted"), QColor(kBrand)};
    return {0, c + n, QStringLiteral("Collected bags"), QColor(kIndigo100)};
}

std::optional<QString> unassignedSummary(const std::vector<visits::CountOperation>& operations)
{
    if (operations.empty())
        return std::nullopt;
    std::int64_t cents = 0;
    // Widening the coins first makes the whole addition 64-bit, so large amounts cannot overflow
    // an int. Coins of 1200 and bills of 2502 add 3702 cents.
    for (const auto& op : operations)
        cents += static_cast<std::int64_t>(op.coins()) + op.bills();
    return QStringLiteral("You have %1 unassigned bags with %2 unaccounted")
        .arg(operations.size())
        .arg(currencyText(static_cast<double>(cents) / 100.0));
}

QString billsText(const std::optional<int>& cents)
{
    return cents ? currencyText(*cents / 100.0) : QStringLiteral("-");
}

QString coinsText(const std::optional<int>& cents)
{
    // An amount of zero is still an amount and gives "¢0.00"; the dash is for a missing one.
    return cents ? QStringLiteral("¢") + QString::number(*cents / 100.0, 'f', 2) : QStringLiteral("-");
}

QString popupAmount(const std::optional<int>& cents)
{
    return cents ? QString::number(*cents / 100.0, 'f', 2) : QStringLiteral("-");
}

ReportList windowReports(const ReportList& delivered, const std::vector<QDateTime>& dates, const QDateTime& now)
{
    const UIDateRange window = moneyroom::rangeOfDates(dates, now);
    ReportList out;
    for (const auto& r : delivered) {
        if (!r)
            continue;
        // Unassigned reports are taken before the visit check, since that check would drop those
        // without a visit or a start time.
        if (r->state == UIDiruvurReportState::notAssigned) {
            out.push_back(r);
            continue;
        }
        if (!r->visit || !r->visit->startedAt)
            continue;
        const QDateTime started = utcFromSeconds(*r->visit->startedAt);
        // Both ends are exclusive, so a visit that started exactly at the window's start is left
        // out. If the range has no end, no assigned report passes.
        if (started > window.start && window.end && started < *window.end)
            out.push_back(r);
    }
    return out;
}

ReportList routeUnassigned(const ReportList& window, std::optional<int> routeId)
{
    ReportList out;
    for (const auto& r : window)
        if (r->state == UIDiruvurReportState::notAssigned && (!routeId || r->routeId == routeId))
            out.push_back(r);
    return out;
}

ReportList section(const ReportList& window, UIDiruvurReportState state, std::optional<int> routeId)
{
    ReportList out;
    for (const auto& r : window) {
        if (r->state != state)
            continue;
        // Counted and not counted reports are not filtered by route here, so the caller gets those
        // of the whole window.
        if (state == UIDiruvurReportState::notAssigned && routeId && r->routeId != routeId)
            continue;
        out.push_back(r);
    }
    std::stable_sort(out.begin(), out.end(), [](const ReportPtr& a, const ReportPtr& b) {
        // Reports without a date go last. Two of them compare as equal, which keeps the ordering
        // valid for the sort, and the stable sort leaves them in their incoming order.
        if (!a->reportDate || !b->reportDate)
            return a->reportDate.has_value() && !b->reportDate;
        return *a->reportDate > *b->reportDate;
    });
    return out;
}

CountedTotals countedTotals(const ReportList& window)
{
    CountedTotals t;
    for (const auto& r : window) {
        if (r->state != UIDiruvurReportState::counted)
            continue;
        // A counted report that lacks an amount adds 0.
        t.coins += r->coins.value_or(0);
        t.bills += r->bills.value_or(0);
    }
    return t;
}

QString numpadValue(const QString& current, const QString& key)
{
    const bool digit = key.size() == 1 && key.front().isDigit();
    // A digit replaces a lone "0" instead of following it, so "0" then "5" gives "5", and "12"
    // then "3" gives "123".
    if (digit)
        return current == QLatin1String("0") ? key : current + key;
    const bool hasDigit = std::any_of(current.begin(), current.end(), [](QChar c) { return c.isDigit(); });
    // Any key that is not a digit deletes the last character: "123" becomes "12". A single
    // character becomes "0", so the text never ends up empty.
    if (current.size() > 1 && hasDigit)
        return current.chopped(1);
    return QStringLiteral("0");
}

std::optional<UIDiruvurReport> applyKey(const UIDiruvurReport& report, int field, const QString& key)
{
    const bool deleting = key == QStringLiteral("←");
    // Works on a copy; the caller's report stays unchanged whether or not the key is accepted.
    UIDiruvurReport next = report;
    if (field == 0) {
        // A report without a bag number starts typing from "0".
        const QString current = report.bagNumber.value_or(QString());
        // At eight characters the bag number takes no more keys except the arrow, which must still
        // be able to shorten it.
        if (report.bagNumber && !deleting && current.size() >= 8)
            return std::nullopt;
        next.bagNumber = numpadValue(current.isEmpty() ? QStringLiteral("0") : current, key);
    } else {
        const std::optional<int>& amount = field == 1 ? report.coins : report.bills;
        // The amount is edited as its digits in cents: 1234 then "5" becomes 12345, shown as
        // 123.45. Deleting the last digit leaves 0, not a missing amount.
        const QString text = amount ? QString::number(*amount) : QStringLiteral("0");
        if (amount && text.size() == 8 && !deleting)
            return std::nullopt;
        const QString typed = numpadValue(text, key);
        bool ok = false;
        const int value = typed.toInt(&ok);
        // A text that does not fit an int fails to convert, and the key is then ignored instead of
        // storing a wrong amount.
        if (!ok)
            return std::nullopt;
        (field == 1 ? next.coins : next.bills) = value;
    }
    next.note.reset();
    next.synced = false;
    return next;
}

QString visitLinkText(const UIVisit& visit)
{
    QStringList parts{visit.routeTitle()};
    const QString title = visit.posTitle.value_or(QString());
    const QString code = visit.posCode.value_or(QString());
    if (!title.isEmpty())
        parts << title;
    // The code is left out when it equals the title, so the same text does not appear twice.
    if (!code.isEmpty() && code != title)
        parts << code;
    // A creation time of 0 is treated as missing; otherwise the text would show a date around
    // 1970.
    if (visit.createdAt && *visit.createdAt != 0)
        parts << localFromSeconds(*visit.createdAt).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    return parts.join(QStringLiteral(" - "));
}

bool CountedBagPopupState::offer(const ReportPtr& report)
{
    switch (phase_) {
    case Phase::hidden:
        report_ = report;
        phase_ = Phase::showing;
        return true;
    case Phase::held:
        // The phase stays held, so the new content does not start another show animation.
        report_ = report;
        return true;
    case Phase::showing:
    case Phase::hiding:
        return false;
    }
    return false;
}

void CountedBagPopupState::hidden()
{
    // The phase check means a call in any other phase changes nothing, so a report that is showing
    // or held is not cleared.
    if (phase_ == Phase::hiding) {
        phase_ = Phase::hidden;
        report_.reset();
    }
}

} // namespace olp::moneyroompages
