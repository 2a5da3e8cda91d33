/*
 * Converts between the stored forms of records (UUID bytes, cents, timestamps, scaled decimals,
 * tag lists) and the values and texts that models work with. Rounding and money go through decimal
 * digits instead of binary arithmetic: digitsOf splits the shortest text of a double, shiftLeft
 * moves the point, roundDigits rounds, and the result becomes an integer, a double or a display
 * text. NaN and the infinities are handled before digitsOf, which needs a finite value. TagMap
 * folds tag texts into categories and expands them again, remembering which had no colon.
 * TextCycleGuard objects share a per-thread set of the objects being written.
 */
#include "models/ModelConventions.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <unordered_set>

#include <QUuid>

#include "ProtoText.h"
#include "ProtoTime.h"
#include "core/NumberText.h"
#include "core/Uuid.h"
#include "utils/DateText.h"
#include "utils/TextUtils.h"
#include "utils/platform/Platform.h"

namespace olp {

// ---------------------------------------------------------------------------------------
// UUIDs

QString newUuid()
{
    return uuidText(Platform::instance().uuids().next());
}

std::optional<QString> uuidTextFromBytes(const std::string& bytes)
{
    // Bytes that uuidFromBytes does not accept come back as an absent text, not as an empty one.
    auto uuid = uuidFromBytes(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (!uuid)
        return std::nullopt;
    return uuidText(*uuid);
}

std::string uuidBytesFromText(const QString& text)
{
    // A text that does not parse gives an empty byte string, so a caller that must tell a bad text
    // from a good one has to test for empty.
    auto uuid = uuidFromText(text);
    if (!uuid)
        return {};
    return uuidBytes(*uuid).toStdString();
}

// ---------------------------------------------------------------------------------------
// Decimal digits of a double

namespace {

// The shortest decimal form of a finite double, as sign, whole digits and fraction digits.
struct Digits {
    // Also set for -0.0 and kept when rounding leaves only zeros, so code that prints a sign has
    // to check isZero as well.
    bool negative = false;
    std::string whole; // at least one digit
    std::string fraction;
};

Digits digitsOf(double value)
{
    // Fixed notation of the shortest round-trip digits; subnormals need ~1100 characters.
    char buf[1200];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    std::string s(buf, res.ptr);
    Digits d;
    std::size_t pos = 0;
    if (!s.empty() && s[0] == '-') {
        d.negative = true;
        pos = 1;
    }
    // -12.5 becomes negative, "12" and "5". A whole number such as 3.0 is written without a point,
    // which leaves the fraction empty.
    const auto point = s.find('.', pos);
    if (point == std::string::npos) {
        d.whole = s.substr(pos);
    } else {
        d.whole = s.substr(pos, point - pos);
        d.fraction = s.substr(point + 1);
    }
    if (d.whole.empty())
        d.whole = "0";
    return d;
}

// Moves the decimal point `shift` places to the right (shift >= 0).
void shiftLeft(Digits& d, int shift)
{
    if (shift <= 0)
        return;
    // A fraction shorter than the shift is padded with zeros first: "5" moved two places must add
    // "50" to the whole part, and substr would throw if it started past the end.
    std::string frac = d.fraction;
    if (static_cast<int>(frac.size()) < shift)
        frac.append(static_cast<std::size_t>(shift) - frac.size(), '0');
    d.whole += frac.substr(0, static_cast<std::size_t>(shift));
    d.fraction = frac.substr(static_cast<std::size_t>(shift));
    // Leading zeros are stripped so that groupedWhole and the integer conversion see a plain
    // number: 0.05 moved two places gives "005", then "5". A value of only zeros keeps a single
    // "0".
    const auto firstNonZero = d.whole.find_first_not_of('0');
    d.whole = firstNonZero == std::string::npos ? std::string("0") : d.whole.substr(firstNonZero);
}

// Keeps `decimals` fraction digits; a dropped part of a half or more rounds the magnitude
// up (halves away from zero) unless `truncate`.
void roundDigits(Digits& d, int decimals, bool truncate = false)
{
    if (decimals < 0)
        decimals = 0;
    const auto keep = static_cast<std::size_t>(decimals);
    if (d.fraction.size() <= keep) {
        d.fraction.append(keep - d.fraction.size(), '0');
        return;
    }
    // The first dropped digit alone decides, because the digits are decimal and a 5 there already
    // means a half or more. 2.675 at two decimals has the fraction "675", so the 5 rounds it to
    // 2.68.
    const bool up = !truncate && d.fraction[keep] >= '5';
    d.fraction.resize(keep);
    if (!up)
        return;
    // Whole and fraction are joined so that a carry can run across the point. 9.995 at two
    // decimals is cut to "999"; each 9 turns to 0 and moves the carry left.
    std::string all = d.whole + d.fraction;
    int i = static_cast<int>(all.size()) - 1;
    while (i >= 0) {
        if (all[static_cast<std::size_t>(i)] == '9') {
            all[static_cast<std::size_t>(i)] = '0';
            --i;
        } else {
            ++all[static_cast<std::size_t>(i)];
            break;
        }
    }
    // The carry ran off the front, so the number gains a digit: "000" becomes "1000". Counting
    // `keep` digits from the end then splits it into "10" and "00".
    if (i < 0)
        all.insert(all.begin(), '1');
    d.whole = all.substr(0, all.size() - keep);
    d.fraction = all.substr(all.size() - keep);
}

bool isZero(const Digits& d)
{
    return d.whole.find_first_not_of('0') == std::string::npos && d.fraction.find_first_not_of('0') == std::string::npos;
}

std::int64_t wholeToInt64(const Digits& d)
{
    constexpr std::int64_t max = std::numeric_limits<std::int64_t>::max();
    std::int64_t acc = 0;
    for (char c : d.whole) {
        const int digit = c - '0';
        // Tested before multiplying, since signed overflow is undefined. A magnitude that does not
        // fit saturates by sign; this also gives the right answer for the smallest int64, whose
        // magnitude is one more than max.
        if (acc > (max - digit) / 10)
            return d.negative ? std::numeric_limits<std::int64_t>::min() : max;
        acc = acc * 10 + digit;
    }
    return d.negative ? -acc : acc;
}

int clampToInt(std::int64_t v)
{
    if (v > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

std::int64_t scaled(double value, int shift, bool truncate)
{
    // NaN counts as 0 and the infinities go to the ends of the range; digitsOf would otherwise
    // take their letters for digits.
    if (std::isnan(value))
        return 0;
    if (std::isinf(value))
        return value < 0 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
    // The shift happens on the digits, not by multiplying. 1.005 moved two places is exactly "100"
    // and "5", which rounds to 101, while 1.005 * 100 in binary falls just under 100.5 and would
    // give 100.
    Digits d = digitsOf(value);
    shiftLeft(d, shift);
    roundDigits(d, 0, truncate);
    return wholeToInt64(d);
}

QString groupedWhole(const std::string& whole)
{
    QString out;
    const int n = static_cast<int>(whole.size());
    for (int i = 0; i < n; ++i) {
        // A comma goes in where the number of digits left is a multiple of three: "1234567" gets
        // one before the 2 and one before the 5. The input must carry no sign, or it would be
        // counted as a digit.
        if (i > 0 && (n - i) % 3 == 0)
            out += QLatin1Char(',');
        out += QLatin1Char(whole[static_cast<std::size_t>(i)]);
    }
    return out;
}

// The rounded digits with at least minFraction and at most maxFraction decimals.
QString formatDigits(double value, int minFraction, int maxFraction, bool grouping, bool* negative)
{
    // The sign is returned through `negative` so that callers can place it, for money before the
    // dollar sign. It is judged after rounding: -0.001 at two decimals becomes 0.00 with no minus.
    Digits d = digitsOf(value);
    roundDigits(d, maxFraction);
    // roundDigits has padded the fraction to maxFraction, so surplus zeros are taken off again
    // down to minFraction. With limits 0 and 3, 1.5 goes from "500" to "5"; with equal limits
    // nothing is removed.
    while (static_cast<int>(d.fraction.size()) > minFraction && !d.fraction.empty() && d.fraction.back() == '0')
        d.fraction.pop_back();
    *negative = d.negative && !isZero(d);
    QString out = grouping ? groupedWhole(d.whole) : QString::fromStdString(d.whole);
    if (!d.fraction.empty())
        out += QLatin1Char('.') + QString::fromStdString(d.fraction);
    return out;
}

QString nonFiniteText(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    return value < 0 ? QStringLiteral("-\u221E") : QStringLiteral("\u221E");
}

} // namespace

// ---------------------------------------------------------------------------------------
// Rounding and money

double roundHalfAwayFromZero(double value, int decimals)
{
    if (!std::isfinite(value))
        return value;
    Digits d = digitsOf(value);
    roundDigits(d, decimals);
    // The sign is written even when the digits round to zero, so -0.4 at no decimals returns -0.0,
    // which still compares equal to 0.0.
    std::string text = (d.negative ? "-" : "") + d.whole;
    if (!d.fraction.empty())
        text += "." + d.fraction;
    return std::strtod(text.c_str(), nullptr);
}

std::int64_t roundToInt64(double value)
{
    // Halves move away from zero on both sides: 2.5 gives 3 and -2.5 gives -3.
    return scaled(value, 0, false);
}

int roundToInt(double value)
{
    // Saturates instead of wrapping: 3e9 gives 2147483647. NaN gives 0.
    return clampToInt(roundToInt64(value));
}

int truncateToInt(double value)
{
    // Digits after the point are dropped toward zero, so -2.7 gives -2; out-of-range values
    // saturate as in roundToInt.
    return clampToInt(scaled(value, 0, true));
}

double centsToUnits(int cents)
{
    // The divisor is a double on purpose; an integer division would lose the cents of 1999, which
    // has to become 19.99.
    return cents / 100.0;
}

std::optional<double> centsToUnits(std::optional<int> cents)
{
    if (!cents)
        return std::nullopt;
    return centsToUnits(*cents);
}

int unitsToCents(double units)
{
    // 19.995 gives 2000 cents, since its digits become "1999" and "5" and the half rounds up.
    return clampToInt(scaled(units, 2, false));
}

std::optional<int> unitsToCents(std::optional<double> units)
{
    if (!units)
        return std::nullopt;
    return unitsToCents(*units);
}

int unitsToCentsTruncated(double units)
{
    // Drops fractions of a cent without losing a whole one: 0.29 gives 29, although 0.29 * 100 in
    // binary is slightly below 29 and a plain cast would give 28.
    return clampToInt(scaled(units, 2, true));
}

// ---------------------------------------------------------------------------------------
// Decimals

double decimalValue(const std::string& unscaledBigEndian, std::int64_t scale)
{
    const BigUInt unscaled = decodeBigInt(QByteArray(unscaledBigEndian.data(), static_cast<qsizetype>(unscaledBigEndian.size())));
    if (unscaled.isZero())
        return 0.0;
    // The decimal text "digits e -scale" read once gives the nearest double.
    std::string text = unscaled.toString().toStdString();
    // The scale counts decimal places, so its sign is turned for the exponent: 12345 with scale 2
    // is read as "12345e-2", or 123.45, and a scale of -3 multiplies by a thousand.
    text += "e" + std::to_string(-scale);
    return std::strtod(text.c_str(), nullptr);
}

// ---------------------------------------------------------------------------------------
// Timestamps

QDateTime localFromSeconds(std::int64_t seconds)
{
    return QDateTime::fromMSecsSinceEpoch(seconds * 1000, Qt::LocalTime);
}

QDateTime utcFromSeconds(std::int64_t seconds)
{
    return QDateTime::fromMSecsSinceEpoch(seconds * 1000, Qt::UTC);
}

QDateTime localDateTime(const Timestamp& ts)
{
    return proto::localDateTime(ts);
}

QDateTime utcDateTime(const Timestamp& ts)
{
    return proto::utcDateTime(ts);
}

std::optional<QDateTime> localOrAbsent(const Timestamp& ts)
{
    // Zero seconds stands for an unset timestamp, whatever its nanoseconds hold. A real time
    // within the first second of 1970 therefore also reads as absent; utcOrAbsent follows the same
    // rule.
    if (ts.seconds() == 0)
        return std::nullopt;
    return localDateTime(ts);
}

std::optional<QDateTime> utcOrAbsent(const Timestamp& ts)
{
    if (ts.seconds() == 0)
        return std::nullopt;
    return utcDateTime(ts);
}

Timestamp toTimestamp(const QDateTime& dt)
{
    // Milliseconds / 1000 toward zero is the same as microseconds / 1,000,000.
    return proto::timestampFromDateTime(dt, true);
}

QString dateText(const QDateTime& dt)
{
    return datetext::formatIso8601(dt);
}

bool sameDateTime(const QDateTime& a, const QDateTime& b)
{
    // Two invalid values are equal to each other and differ from every valid one.
    if (!a.isValid() || !b.isValid())
        return a.isValid() == b.isValid();
    // Stricter than QDateTime's own comparison: the same instant held once as local time and once
    // as UTC counts as different here.
    return a.timeSpec() == b.timeSpec() && a.toMSecsSinceEpoch() == b.toMSecsSinceEpoch();
}

bool sameDateTime(const std::optional<QDateTime>& a, const std::optional<QDateTime>& b)
{
    if (!a || !b)
        return a.has_value() == b.has_value();
    return sameDateTime(*a, *b);
}

std::size_t dateTimeHash(const std::optional<QDateTime>& dt)
{
    // Absent and invalid share one hash although sameDateTime tells them apart; that costs a
    // collision but breaks no lookup.
    if (!dt || !dt->isValid())
        return 0x9e3779b9u;
    // Built from the two things sameDateTime compares, the instant and the time spec, so equal
    // values hash equally. A change to one function must be matched in the other.
    const std::size_t h = std::hash<qint64>{}(dt->toMSecsSinceEpoch());
    return h * 31u + static_cast<std::size_t>(dt->timeSpec()) + 1u;
}

// ---------------------------------------------------------------------------------------
// Tags

void TagMap::addTag(const QString& tag)
{
    // Only the first colon splits: "a:b:c" is the value "b:c" under "a". A tag without a colon is
    // bare and is stored as a value equal to its own category.
    const qsizetype colon = tag.indexOf(QLatin1Char(':'));
    const bool bare = colon < 0;
    const QString category = bare ? tag : tag.left(colon);
    QStringList& values = (*this)[category];
    values.append(bare ? tag : tag.mid(colon + 1));
    // Flags exist only for a category that has had a bare tag. The first one fills in false for
    // the values before it, so that flags and values line up by index: "vip:x" then "vip" gives
    // the values x, vip and the flags false, true.
    if (bare || bareFlags_.contains(category)) {
        QList<bool>& flags = bareFlags_[category];
        while (flags.size() < values.size() - 1)
            flags.append(false);
        flags.append(bare);
    }
}

TagMap TagMap::fold(const QStringList& tags)
{
    TagMap map;
    for (const QString& t : tags)
        map.addTag(t);
    return map;
}

TagMap TagMap::fold(const google::protobuf::RepeatedPtrField<std::string>& tags)
{
    TagMap map;
    for (const std::string& t : tags)
        map.addTag(QString::fromStdString(t));
    return map;
}

QStringList TagMap::expand() const
{
    QStringList out;
    for (const auto& [category, values] : *this) {
        // Tags come out grouped by category, so a list that mixed categories may return in another
        // order: a:1, b:2, a:3 yields both a tags side by side.
        const auto flags = bareFlags_.constFind(category);
        if (flags == bareFlags_.constEnd()) {
            for (const QString& v : values)
                out << category + QLatin1Char(':') + v;
            continue;
        }
        // The list as read: every text in its own form and place.
        bool asRead = flags->size() == values.size();
        // Values can have changed since the fold while the flags have not. The flags are trusted
        // by position only if the counts agree and each value flagged bare still equals its
        // category.
        for (qsizetype i = 0; asRead && i < values.size(); ++i)
            asRead = !flags->at(i) || values.at(i) == category;
        if (asRead) {
            for (qsizetype i = 0; i < values.size(); ++i)
                out << (flags->at(i) ? values.at(i) : category + QLatin1Char(':') + values.at(i));
            continue;
        }
        // Edited: the bare forms go to the first values equal to the category.
        qsizetype bare = flags->count(true);
        for (const QString& v : values) {
            if (bare > 0 && v == category) {
                out << v;
                --bare;
            } else {
                out << category + QLatin1Char(':') + v;
            }
        }
    }
    return out;
}

void TagMap::expandInto(google::protobuf::RepeatedPtrField<std::string>* out) const
{
    // Appends to what the field already holds; a caller that wants to replace the tags clears it
    // first.
    for (const QString& t : expand())
        out->Add(t.toStdString());
}

bool TagMap::operator==(const TagMap& other) const
{
    // The flags count as well, because "vip" and "vip:vip" fold to the same category and value but
    // expand to different texts.
    return static_cast<const OrderedMap<QString, QStringList>&>(*this) == static_cast<const OrderedMap<QString, QStringList>&>(other)
           && bareFlags_ == other.bareFlags_;
}

// ---------------------------------------------------------------------------------------
// Proto texts and lists

QStringList toStringList(const google::protobuf::RepeatedPtrField<std::string>& texts)
{
    QStringList out;
    out.reserve(texts.size());
    for (const std::string& t : texts)
        out << QString::fromStdString(t);
    return out;
}

void fillRepeated(google::protobuf::RepeatedPtrField<std::string>* out, const QStringList& texts)
{
    // Adds after any existing elements and does not clear the field.
    for (const QString& t : texts)
        out->Add(t.toStdString());
}

// ---------------------------------------------------------------------------------------
// Number and money texts

QString numberText(double value)
{
    return shortestDoubleText(value);
}

QString decimalPatternText(double value)
{
    if (!std::isfinite(value))
        return nonFiniteText(value);
    bool negative = false;
    // Up to three decimals with trailing zeros dropped: 1234.5 gives 1,234.5 and 0.0004 gives 0.
    const QString digits = formatDigits(value, 0, 3, true, &negative);
    return negative ? QLatin1Char('-') + digits : digits;
}

QString decimalPatternText(std::int64_t value)
{
    const bool negative = value < 0;
    // The magnitude of the smallest value does not fit, so go through unsigned.
    const std::uint64_t magnitude = negative ? 0u - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    const QString digits = groupedWhole(std::to_string(magnitude));
    return negative ? QLatin1Char('-') + digits : digits;
}

QString fixedText(double value, int decimals)
{
    if (!std::isfinite(value))
        return nonFiniteText(value);
    if (decimals < 0)
        decimals = 0;
    bool negative = false;
    // Equal limits keep the trailing zeros, and no grouping is applied: 1234.5 at two decimals
    // gives 1234.50.
    const QString digits = formatDigits(value, decimals, decimals, false, &negative);
    return negative ? QLatin1Char('-') + digits : digits;
}

QString currencyText(double units)
{
    if (!std::isfinite(units))
        return QStringLiteral("$") + nonFiniteText(units);
    bool negative = false;
    // -1234.5 gives -$1,234.50, while -0.001 gives $0.00 because the sign is dropped once the
    // digits round to zero.
    const QString digits = formatDigits(units, 2, 2, true, &negative);
    return (negative ? QStringLiteral("-$") : QStringLiteral("$")) + digits;
}

QString currencyTextFromCents(int cents)
{
    return currencyText(centsToUnits(cents));
}

// ---------------------------------------------------------------------------------------
// Default text forms

QString textOf(const QString& v) { return v; }
// Without this overload a string literal would pick the bool one, as a pointer converts to bool in
// preference to a QString.
QString textOf(const char* v) { return v ? QString::fromUtf8(v) : QStringLiteral("null"); }
QString textOf(bool v) { return v ? QStringLiteral("true") : QStringLiteral("false"); }
QString textOf(int v) { return QString::number(v); }
QString textOf(unsigned v) { return QString::number(v); }
// long and long long both need an overload: std::int64_t is one or the other depending on the
// platform, and a missing one would make such calls ambiguous.
QString textOf(long v) { return QString::number(v); }
QString textOf(long long v) { return QString::number(v); }
QString textOf(unsigned long v) { return QString::number(v); }
QString textOf(unsigned long long v) { return QString::number(v); }
QString textOf(float v) { return shortestFloatText(v); }
QString textOf(double v) { return shortestDoubleText(v); }

QString textOf(const QDateTime& v)
{
    if (!v.isValid())
        return QStringLiteral("null");
    const QDate date = v.date();
    const QTime time = v.time();
    // Fields are zero-padded to fixed widths, for example 2024-03-05 07:08:09.045.
    QString out = QStringLiteral("%1-%2-%3 %4:%5:%6.%7")
                      .arg(date.year(), 4, 10, QLatin1Char('0'))
                      .arg(date.month(), 2, 10, QLatin1Char('0'))
                      .arg(date.day(), 2, 10, QLatin1Char('0'))
                      .arg(time.hour(), 2, 10, QLatin1Char('0'))
                      .arg(time.minute(), 2, 10, QLatin1Char('0'))
                      .arg(time.second(), 2, 10, QLatin1Char('0'))
                      .arg(time.msec(), 3, 10, QLatin1Char('0'));
    // Only UTC is marked; a local time carries no offset, so its text alone does not fix the
    // instant.
    if (v.timeSpec() == Qt::UTC)
        out += QLatin1Char('Z');
    return out;
}

QString isoDateTimeText(const QDateTime& v)
{
    // The default text with "T" in place of the blank between the date and the time.
    QString out = textOf(v);
    const qsizetype blank = out.indexOf(QLatin1Char(' '));
    // An invalid date keeps the text "null" unchanged.
    if (v.isValid() && blank >= 0)
        out[blank] = QLatin1Char('T');
    return out;
}

QString textOf(const google::protobuf::Message& m)
{
    return proto::debugText(m);
}

QString textOf(const QStringList& list)
{
    // Elements are written without quotes or escaping, so one element "a, b" reads the same as the
    // two elements a and b; the text is not meant to be parsed back.
    QString out = QStringLiteral("[");
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (i > 0)
            out += QStringLiteral(", ");
        out += list[i];
    }
    return out + QStringLiteral("]");
}

// ---------------------------------------------------------------------------------------
// Rings of shared models in text forms

namespace {

std::unordered_set<const void*>& objectsBeingWritten()
{
    // One set per thread, so two threads writing the same object do not take each other for a
    // cycle.
    thread_local std::unordered_set<const void*> objects;
    return objects;
}

} // namespace

// insert() reports false when the address is already in the set, which means this object is being
// written further up the call stack. Addresses are compared without a type, so an object and a
// first member at the same address count as one.
TextCycleGuard::TextCycleGuard(const void* object)
    : object_(object), reentered_(!objectsBeingWritten().insert(object).second)
{
}

TextCycleGuard::~TextCycleGuard()
{
    // Only the guard that added the address removes it. When A writes B and B comes back to A, the
    // inner guard must leave the mark in place, since the outer one is still writing A.
    if (!reentered_)
        objectsBeingWritten().erase(object_);
}

QString shortModelText(const QString& name, const QString& idText)
{
    // Works from ready texts and reads no model, so it cannot lead back into a ring.
    return name + QStringLiteral("(id: ") + idText + QStringLiteral(", ...)");
}

} // namespace olp
