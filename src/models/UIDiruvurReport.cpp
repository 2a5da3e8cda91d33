/*
 * Writes a count report as JSON text, reads it back with checks, and tells which of its fields
 * match a search text. Reading goes through a small member reader that collects the first type
 * error while the fields are filled, so fromJson asks for that error at two points instead of
 * after each member. The report date passes through the iso8601 functions, which carry
 * microseconds beside the QDateTime because QDateTime stops at milliseconds. State names come from
 * one function that serves both writing and reading.
 */
#include "models/UIDiruvurReport.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include <QRegularExpression>

#include "core/Json.h"
#include "models/UIVisit.h"

namespace olp {

QString toString(UIDiruvurReportState state)
{
    switch (state) {
    case UIDiruvurReportState::counted:
        return QStringLiteral("UIDiruvurReportState.counted");
    case UIDiruvurReportState::notCounted:
        return QStringLiteral("UIDiruvurReportState.notCounted");
    case UIDiruvurReportState::notAssigned:
        return QStringLiteral("UIDiruvurReportState.notAssigned");
    }
    return {};
}

// ---------------------------------------------------------------------------------------
// ISO-8601
// ---------------------------------------------------------------------------------------

namespace iso8601 {

QString formatUtc(const QDateTime& dt, int microseconds)
{
    const QDateTime utc = dt.toUTC();
    const QDate d = utc.date();
    const QTime t = utc.time();
    QString year;
    // Years outside 0 to 9999 get a sign and six digits, so 12024 becomes "+012024". The pattern
    // in parseToUtc accepts a sign and up to six digits for this reason.
    if (d.year() >= 0 && d.year() <= 9999)
        year = QStringLiteral("%1").arg(d.year(), 4, 10, QLatin1Char('0'));
    else
        year = (d.year() < 0 ? QStringLiteral("-") : QStringLiteral("+"))
            + QStringLiteral("%1").arg(std::abs(d.year()), 6, 10, QLatin1Char('0'));
    QString fraction = QStringLiteral("%1").arg(t.msec(), 3, 10, QLatin1Char('0'));
    // The three digits are appended to the milliseconds, so 9 ms and 250 microseconds give
    // "009250". The value must stay within 0 to 999, or the fraction grows beyond six digits.
    if (microseconds > 0)
        fraction += QStringLiteral("%1").arg(microseconds, 3, 10, QLatin1Char('0'));
    return QStringLiteral("%1-%2-%3T%4:%5:%6.%7Z")
        .arg(year)
        .arg(d.month(), 2, 10, QLatin1Char('0'))
        .arg(d.day(), 2, 10, QLatin1Char('0'))
        .arg(t.hour(), 2, 10, QLatin1Char('0'))
        .arg(t.minute(), 2, 10, QLatin1Char('0'))
        .arg(t.second(), 2, 10, QLatin1Char('0'))
        .arg(fraction);
}

std::optional<QDateTime> parseToUtc(const QString& text, int* microseconds)
{
    // Extended or basic form, "T" or a blank between date and time, optional minutes,
    // seconds and fraction, "Z" or an offset (hh, hhmm or hh:mm), or no zone (local time).
    static const QRegularExpression re(QStringLiteral(
        R"(^([+-]?\d{4,6})-?(\d\d)-?(\d\d)(?:[T ](\d\d)(?::?(\d\d)(?::?(\d\d)(?:[.,](\d+))?)?)?( ?[zZ]| ?([-+])(\d\d)(?::?(\d\d))?)?)?$)"));
    // Groups 1 to 3 are the date, 4 to 7 the time and fraction, 8 the whole zone, 9 its sign, 10
    // and 11 its offset. In "20240305" the greedy year first takes six digits, then gives digits
    // back until month and day fit: 2024, 03, 05.
    const auto m = re.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const int year = m.captured(1).toInt();
    const int month = m.captured(2).toInt();
    const int day = m.captured(3).toInt();
    const QDate date(year, month, day);
    // QDate does not roll a day over into the next month, so 2024-02-30 is invalid and refused
    // here.
    if (!date.isValid() || date.month() != month || date.day() != day)
        return std::nullopt;
    const int hour = m.captured(4).isEmpty() ? 0 : m.captured(4).toInt();
    const int minute = m.captured(5).isEmpty() ? 0 : m.captured(5).toInt();
    const int second = m.captured(6).isEmpty() ? 0 : m.captured(6).toInt();
    // The first six fraction digits: milliseconds and the microseconds within them.
    const QString fraction = QString(m.captured(7) + QStringLiteral("000000")).left(6);
    // The padding makes short fractions count from the left: "5" becomes "500000", which is 500 ms
    // and 0 microseconds. "0002509" is cut to "000250", which is 0 ms and 250 microseconds.
    const int millis = fraction.left(3).toInt();
    const int micros = fraction.mid(3, 3).toInt();
    // The pattern only checks for two digits, so the ranges are checked here. 24:00 and a leap
    // second written as 60 are refused.
    if (hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    const QTime time(hour, minute, second, millis);
    QDateTime utc;
    // A text with a date alone also takes this branch and means local midnight, since its hour,
    // minute and second defaulted to 0.
    if (m.captured(8).isEmpty()) {
        const QDateTime local(date, time, Qt::LocalTime);
        if (!local.isValid())
            return std::nullopt;
        utc = local.toUTC();
    } else {
        utc = QDateTime(date, time, Qt::UTC);
        if (!m.captured(9).isEmpty()) {
            const int offsetHours = m.captured(10).toInt();
            const int offsetMinutes = m.captured(11).isEmpty() ? 0 : m.captured(11).toInt();
            if (offsetHours > 23 || offsetMinutes > 59)
                return std::nullopt;
            const int sign = m.captured(9) == QLatin1String("-") ? -1 : 1;
            // An offset tells how far the written time is ahead of UTC, so it is subtracted. For
            // 09:07:09-05:00 the sign is -1 and 18000 seconds are added, giving 14:07:09.
            utc = utc.addSecs(-sign * (offsetHours * 3600 + offsetMinutes * 60));
        }
    }
    if (!utc.isValid())
        return std::nullopt;
    // Written only on success, so the caller's variable keeps its value when parsing fails. The
    // zone shift is in whole minutes and leaves the microseconds valid.
    if (microseconds)
        *microseconds = micros;
    return utc;
}

} // namespace iso8601

// ---------------------------------------------------------------------------------------
// UIDiruvurReport
// ---------------------------------------------------------------------------------------

namespace {

// An absent value becomes a JSON null rather than a left-out member, which keeps the member in the
// file text.
Json textOrNull(const std::optional<QString>& v)
{
    return v ? Json(*v) : Json();
}

Json intOrNull(const std::optional<int>& v)
{
    return v ? Json(*v) : Json();
}

// Reads the members of a report object, remembering the first wrong type.
class MemberReader {
public:
    explicit MemberReader(const Json::Object& object) : object_(object) {}

    // The member's text; none for a missing or null member.
    std::optional<QString> text(const char* name)
    {
        const Json* v = member(name);
        if (!v)
            return std::nullopt;
        if (!v->isString()) {
            wrongType(name, "a text");
            return std::nullopt;
        }
        return v->toString();
    }

    // A wrong type returns none just like a missing member; only error() tells the two apart. The
    // range check comes before the narrowing cast, so 3000000000 is reported as an error instead
    // of being cut to another number.
    std::optional<int> integer(const char* name)
    {
        const Json* v = member(name);
        if (!v)
            return std::nullopt;
        if (!v->isInt() || v->toInt() < std::numeric_limits<int>::min() || v->toInt() > std::numeric_limits<int>::max()) {
            wrongType(name, "a whole number");
            return std::nullopt;
        }
        return static_cast<int>(v->toInt());
    }

    std::optional<bool> flag(const char* name)
    {
        const Json* v = member(name);
        if (!v)
            return std::nullopt;
        if (!v->isBool()) {
            wrongType(name, "true or false");
            return std::nullopt;
        }
        return v->toBool();
    }

    // True for a null member too. fromJson needs this for "report_date", where null means no date
    // but a missing member is an error, a difference that text() does not show.
    bool contains(const char* name) const { return object_.contains(QString::fromLatin1(name)); }
    const QString& error() const { return error_; }

private:
    const Json* member(const char* name) const
    {
        const Json* v = object_.find(QString::fromLatin1(name));
        return v && !v->isNull() ? v : nullptr;
    }

    void wrongType(const char* name, const char* expected)
    {
        // Later errors are ignored, so the message names the first wrong member in the order in
        // which fromJson reads them.
        if (error_.isEmpty())
            error_ = QStringLiteral("Count report member \"%1\" is not %2").arg(QLatin1String(name), QLatin1String(expected));
    }

    // Held by reference, so the parsed object must outlive the reader. In fromJson both are
    // locals, and the JSON value is declared first.
    const Json::Object& object_;
    QString error_;
};

// Lets fromJson store the reason and return no report in one statement; callers that pass no error
// pointer just get the empty result.
std::optional<UIDiruvurReport> failWith(QString* error, const QString& message)
{
    if (error)
        *error = message;
    return std::nullopt;
}

} // namespace

QString UIDiruvurReport::toJson() const
{
    Json::Object o;
    o.insert(QStringLiteral("bag_number"), textOrNull(bagNumber));
    o.insert(QStringLiteral("coins"), intOrNull(coins));
    o.insert(QStringLiteral("state"), Json(getStringFromReportState()));
    o.insert(QStringLiteral("bills"), intOrNull(bills));
    o.insert(QStringLiteral("log"), Json(log));
    o.insert(QStringLiteral("uuid"), Json(uuid));
    o.insert(QStringLiteral("synced"), Json(synced));
    o.insert(QStringLiteral("visit_uuid"), textOrNull(visitUuid));
    o.insert(QStringLiteral("report_date"),
             reportDate ? Json(iso8601::formatUtc(*reportDate, reportDateMicroseconds)) : Json());
    o.insert(QStringLiteral("is_from_ble"), Json(isFromBle));
    o.insert(QStringLiteral("visit_id"), intOrNull(visitId));
    o.insert(QStringLiteral("route_id"), intOrNull(routeId));
    // Unlike the values above, an absent account code is left out instead of written as null, and
    // so is a revision of 0 below. A report read from a file without these members is thus written
    // without them again.
    if (accountCode)
        o.insert(QStringLiteral("account_code"), Json(*accountCode));
    if (revision > 0)
        o.insert(QStringLiteral("revision"), Json(revision));
    return Json(std::move(o)).dump();
}

std::optional<UIDiruvurReport> UIDiruvurReport::fromJson(const QString& text, QString* error)
{
    QString parseError;
    const auto json = Json::parse(text, &parseError);
    if (!json)
        return failWith(error, QStringLiteral("Count report is no JSON text: ") + parseError);
    if (!json->isObject())
        return failWith(error, QStringLiteral("Count report is no JSON object"));
    const Json::Object& object = json->toObject();
    MemberReader r(object);

    UIDiruvurReport report;
    report.bagNumber = r.text("bag_number");

    const auto stateText = r.text("state");
    // Checked before the test for a missing state, because a state of the wrong type also comes
    // back as none and would otherwise be reported as missing.
    if (!r.error().isEmpty())
        return failWith(error, r.error());
    if (!stateText)
        return failWith(error, QStringLiteral("Count report has no \"state\""));
    const auto state = getReportStateFromString(*stateText);
    if (!state)
        return failWith(error, QStringLiteral("Count report state \"%1\" names no state").arg(*stateText));
    report.state = *state;

    // From here on wrong types are only remembered by the reader; the fields get their defaults
    // until the error check after "report_date" discards the report.
    report.coins = r.integer("coins");
    report.bills = r.integer("bills");
    report.visitId = r.integer("visit_id");
    report.visitUuid = r.text("visit_uuid");
    report.log = r.text("log").value_or(QString());
    report.synced = r.flag("synced").value_or(false);
    report.isFromBle = r.flag("is_from_ble").value_or(false);
    report.uuid = r.text("uuid").value_or(QString());
    report.routeId = r.integer("route_id");
    report.accountCode = r.text("account_code");
    // Files of older versions carry no revision.
    report.revision = std::max(0, r.integer("revision").value_or(0));

    if (!r.contains("report_date"))
        return failWith(error, QStringLiteral("Count report has no \"report_date\""));
    const auto dateText = r.text("report_date");
    // Covers every member read since the state check, not just the date. It must stay after the
    // last read, or a wrong type would pass as an absent value.
    if (!r.error().isEmpty())
        return failWith(error, r.error());
    if (dateText) {
        int micros = 0;
        report.reportDate = iso8601::parseToUtc(*dateText, &micros);
        if (!report.reportDate)
            return failWith(error, QStringLiteral("Count report date \"%1\" is no ISO-8601 date").arg(*dateText));
        report.reportDateMicroseconds = micros;
    }
    return report;
}

QString UIDiruvurReport::getStringFromReportState() const
{
    return getStringFromReportState(state);
}

// These texts are what the files hold. Changing one makes files already written with the old text
// fail in fromJson, as getReportStateFromString compares against the same names.
QString UIDiruvurReport::getStringFromReportState(UIDiruvurReportState state)
{
    switch (state) {
    case UIDiruvurReportState::counted:
        return QStringLiteral("counted");
    case UIDiruvurReportState::notCounted:
        return QStringLiteral("notcounted");
    case UIDiruvurReportState::notAssigned:
        return QStringLiteral("notassigned");
    }
    return {};
}

std::optional<UIDiruvurReportState> UIDiruvurReport::getReportStateFromString(const QString& text)
{
    const QString lower = text.toLower();
    // Only the input is lowered, so the names must stay in lower case to match: "NotCounted"
    // becomes "notcounted" and is found. A new state must be added to this list too, or it can be
    // written but not read.
    for (auto s : {UIDiruvurReportState::counted, UIDiruvurReportState::notCounted, UIDiruvurReportState::notAssigned})
        if (getStringFromReportState(s) == lower)
            return s;
    return std::nullopt;
}

QStringList UIDiruvurReport::returnCategories(const QString& text, bool searchSubItems) const
{
    Q_UNUSED(searchSubItems);
    QStringList out;
    if (text.isEmpty())
        return out;
    if (containsIgnoringCase(bagNumber, text))
        out << QStringLiteral("Bag Number");
    // fromJson leaves the visit null, so a report fresh from its file matches by bag number alone
    // until a visit is attached.
    if (visit) {
        if (containsIgnoringCase(visit->posTitle, text))
            out << QStringLiteral("POS Name");
        if (containsIgnoringCase(visit->posCode, text))
            out << QStringLiteral("POS Number");
    }
    return out;
}

} // namespace olp
