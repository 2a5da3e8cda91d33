#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>

#include <google/protobuf/message.h>
#include <google/protobuf/repeated_ptr_field.h>
#include <google/protobuf/timestamp.pb.h>

#include "core/OrderedMap.h"

// What every view model shares: identifiers and UUIDs, money in cents or currency units,
// decimals, timestamps, tags, and the default text forms of values.
//
// Record ids are the 32-bit ints of the wire, held as int; 0 is a record made in the
// application and not yet stored.

namespace olp {

// ---------------------------------------------------------------------------------------
// UUIDs
// ---------------------------------------------------------------------------------------

// A new random version-4 UUID in its canonical text (36 characters, lower case), taken from
// the platform's UUID source (tests install a sequence).
QString newUuid();

// The canonical text of 16 UUID bytes; none for any other length (no UUID).
std::optional<QString> uuidTextFromBytes(const std::string& bytes);
// The 16 bytes of a UUID text; empty for a text that is no UUID.
std::string uuidBytesFromText(const QString& text);

// For the UUID messages of every package (visits::UUID, locations::UUID, ...): `value`
// holds the 16 bytes.
template <class UuidMessage>
bool hasUuidBytes(const UuidMessage& uuid)
{
    return uuid.value().size() == 16;
}
template <class UuidMessage>
std::optional<QString> uuidTextOf(const UuidMessage& uuid)
{
    return uuidTextFromBytes(uuid.value());
}
// The message's UUID, or a new random one when it carries none.
template <class UuidMessage>
QString uuidTextOrNew(const UuidMessage& uuid)
{
    if (auto text = uuidTextOf(uuid))
        return *text;
    return newUuid();
}
// A UUID message holding the bytes of the text (empty bytes for a text that is no UUID).
template <class UuidMessage>
UuidMessage uuidMessage(const QString& text)
{
    UuidMessage m;
    m.set_value(uuidBytesFromText(text));
    return m;
}

// ---------------------------------------------------------------------------------------
// Rounding and money
// ---------------------------------------------------------------------------------------
//
// Rounding works on the shortest decimal text of the double (the digits that read back to
// it), so 1.115 rounds to 1.12 and 0.005 to 0.01 although their binary values lie just
// below; halves go away from zero (-1.115 gives -1.12).

// The value rounded to that many decimals (0 or more), halves away from zero.
double roundHalfAwayFromZero(double value, int decimals = 0);
// The value rounded to a whole number, halves away from zero; saturates at the int range,
// NaN gives 0.
std::int64_t roundToInt64(double value);
int roundToInt(double value);
// The whole part of the value (toward zero); saturates at the int range, NaN gives 0.
int truncateToInt(double value);

// Currency units of cents: cents ÷ 100.
double centsToUnits(int cents);
std::optional<double> centsToUnits(std::optional<int> cents);
// Cents of currency units: units × 100 rounded (halves away from zero), exact on the
// decimal digits (1.115 gives 112, -0.005 gives -1).
int unitsToCents(double units);
std::optional<int> unitsToCents(std::optional<double> units);
// Cents of currency units: units × 100 with the rest dropped, exact on the decimal digits
// (1.15 gives 115, not 114).
int unitsToCentsTruncated(double units);

// ---------------------------------------------------------------------------------------
// Decimals
// ---------------------------------------------------------------------------------------

// The unscaled big-endian unsigned integer divided by 10^scale, as the nearest double.
double decimalValue(const std::string& unscaledBigEndian, std::int64_t scale);

// For products::BigDecimal {scale, int_val {value}}.
template <class BigDecimal>
double bigDecimalToDouble(const BigDecimal& d)
{
    return decimalValue(d.int_val().value(), d.scale());
}

// ---------------------------------------------------------------------------------------
// Timestamps and date-times
// ---------------------------------------------------------------------------------------
//
// Timestamps are read by their whole seconds (nanos ignored). Written back, a date-time
// becomes its microseconds since the epoch divided by 1,000,000 (truncating), nanos 0.

using google::protobuf::Timestamp;

QDateTime localFromSeconds(std::int64_t seconds);
QDateTime utcFromSeconds(std::int64_t seconds);
QDateTime localDateTime(const Timestamp& ts);
QDateTime utcDateTime(const Timestamp& ts);
// None where 0 seconds means the event never happened (an unset field reads as 0).
std::optional<QDateTime> localOrAbsent(const Timestamp& ts);
std::optional<QDateTime> utcOrAbsent(const Timestamp& ts);
Timestamp toTimestamp(const QDateTime& dt);
// Writes the timestamp into a message field only when the date-time is present.
inline void setTimestampIfPresent(Timestamp* field, const std::optional<QDateTime>& dt, bool* wrote = nullptr)
{
    if (dt)
        *field = toTimestamp(*dt);
    if (wrote)
        *wrote = dt.has_value();
}

// The date-time's own fields as "yyyy-MM-dd" (no zone conversion), the form of date texts
// written into messages.
QString dateText(const QDateTime& dt);

// Equal instants of the same kind (local or UTC); QDateTime's own == ignores the kind.
bool sameDateTime(const QDateTime& a, const QDateTime& b);
bool sameDateTime(const std::optional<QDateTime>& a, const std::optional<QDateTime>& b);
// A hash that agrees with sameDateTime; an absent value has a fixed non-zero hash.
std::size_t dateTimeHash(const std::optional<QDateTime>& dt);

// ---------------------------------------------------------------------------------------
// Tags
// ---------------------------------------------------------------------------------------
//
// On the wire an entity's tags are texts "category:value". A TagMap folds them into the
// categories in order of first appearance, each with its values in order (a repeated
// value is listed twice). The category is the part before the first ":" and the value the
// rest, so "a:b:c" is category "a" with value "b:c". A text without ":" is its own category
// and value; it is remembered as such, so expanding writes it back without a colon. So
// reading tags and writing them back never changes them.
class TagMap : public OrderedMap<QString, QStringList> {
public:
    TagMap() = default;

    static TagMap fold(const QStringList& tags);
    static TagMap fold(const google::protobuf::RepeatedPtrField<std::string>& tags);

    // Every value of every category as "category:value" (the bare texts as they were), in
    // map order then list order.
    QStringList expand() const;
    void expandInto(google::protobuf::RepeatedPtrField<std::string>* out) const;

    // Appends one tag text as fold does.
    void addTag(const QString& tag);

    bool operator==(const TagMap& other) const;

private:
    // For the categories that hold a text without ":": which of their values, position by
    // position, came from such a text. While a category's list is as read, its texts are
    // written back in their own forms and order; after an edit the bare forms go to as
    // many values equal to the category as were read bare.
    QHash<QString, QList<bool>> bareFlags_;
};

inline TagMap foldTags(const google::protobuf::RepeatedPtrField<std::string>& tags) { return TagMap::fold(tags); }
inline TagMap foldTags(const QStringList& tags) { return TagMap::fold(tags); }
inline void expandTags(const TagMap& tags, google::protobuf::RepeatedPtrField<std::string>* out) { tags.expandInto(out); }

// ---------------------------------------------------------------------------------------
// Proto texts and lists
// ---------------------------------------------------------------------------------------

inline QString qs(const std::string& s) { return QString::fromStdString(s); }
inline std::string ss(const QString& s) { return s.toStdString(); }
QStringList toStringList(const google::protobuf::RepeatedPtrField<std::string>& texts);
void fillRepeated(google::protobuf::RepeatedPtrField<std::string>* out, const QStringList& texts);

// Identity of shared objects (view models compare by identity unless their Part says).
template <class T>
bool sameObject(const std::shared_ptr<T>& a, const std::shared_ptr<T>& b)
{
    return a.get() == b.get();
}

// ---------------------------------------------------------------------------------------
// Number and money texts
// ---------------------------------------------------------------------------------------

// The default text of a double: shortest form that reads back, whole numbers with ".0"
// ("2.0", "0.1", "1e+21").
QString numberText(double value);
// The locale's default number format (en_US "#,##0.###"): grouped, at most three decimals,
// halves away from zero, no trailing zeros ("1,234.5", "0.001", "2").
QString decimalPatternText(double value);
QString decimalPatternText(std::int64_t value);
inline QString decimalPatternText(int value) { return decimalPatternText(static_cast<std::int64_t>(value)); }
// Exactly that many decimals, halves away from zero, no grouping ("1.12", "-0.50").
QString fixedText(double value, int decimals);
// The locale's simple currency format of currency units (en_US: "$1,234.56", "-$1.50").
QString currencyText(double units);
QString currencyTextFromCents(int cents);

// ---------------------------------------------------------------------------------------
// Default text forms (for toString() of the models)
// ---------------------------------------------------------------------------------------
//
// null for absent values, "true"/"false", "2.0" for doubles, "[a, b]" for lists,
// "{k: v, ...}" for maps, "2023-03-07 09:05:03.000" for a local date-time and
// "2023-03-07 09:05:03.000Z" for a UTC one; a message gives its readable dump; an object
// with a toString() gives that.

QString textOf(const QString& v);
QString textOf(const char* v);
QString textOf(bool v);
QString textOf(int v);
QString textOf(unsigned v);
QString textOf(long v);
QString textOf(long long v);
QString textOf(unsigned long v);
QString textOf(unsigned long long v);
QString textOf(float v);
QString textOf(double v);
QString textOf(const QDateTime& v);
// ISO 8601 with milliseconds, "Z" for a UTC date-time: "2023-03-07T09:05:03.000Z";
// "2023-03-07T09:05:03.000" for a local one; "null" for an invalid one.
QString isoDateTimeText(const QDateTime& v);
QString textOf(const google::protobuf::Message& m);
QString textOf(const QStringList& list);

template <class T>
QString textOf(const std::optional<T>& v);
template <class T>
QString textOf(const std::shared_ptr<T>& v);
template <class T>
QString textOf(const std::vector<T>& list);
template <class K, class V>
QString textOf(const OrderedMap<K, V>& map);
template <class K, class V>
QString textOf(const std::map<K, V>& map);

namespace detail {
template <class T, class = void>
struct HasToStringMember : std::false_type {};
template <class T>
struct HasToStringMember<T, std::void_t<decltype(std::declval<const T&>().toString())>> : std::true_type {};
template <class T, class = void>
struct HasFreeToString : std::false_type {};
template <class T>
struct HasFreeToString<T, std::void_t<decltype(toString(std::declval<const T&>()))>> : std::true_type {};
} // namespace detail

// Objects with toString() (models) and enums with a toString overload ("PosType.vending").
template <class T, std::enable_if_t<detail::HasToStringMember<T>::value && !std::is_base_of_v<google::protobuf::Message, T>, int> = 0>
QString textOf(const T& v)
{
    return v.toString();
}
template <class T, std::enable_if_t<std::is_enum_v<T> && detail::HasFreeToString<T>::value, int> = 0>
QString textOf(const T& v)
{
    return toString(v);
}

// The texts without repeats, each where it first appears.
inline QStringList distinctTexts(QStringList texts)
{
    texts.removeDuplicates();
    return texts;
}

// The text of a referenced model: its own text form, or its class name when it has none.
template <class T>
QString objectText(const std::shared_ptr<T>& object, const char* className)
{
    if (!object)
        return QStringLiteral("null");
    if constexpr (detail::HasToStringMember<T>::value)
        return object->toString();
    else
        return QLatin1String(className);
}

template <class T>
QString textOf(const std::optional<T>& v)
{
    return v ? textOf(*v) : QStringLiteral("null");
}
template <class T>
QString textOf(const std::shared_ptr<T>& v)
{
    return v ? textOf(*v) : QStringLiteral("null");
}
template <class T>
QString textOf(const std::vector<T>& list)
{
    QString out = QStringLiteral("[");
    bool first = true;
    for (const auto& e : list) {
        if (!first)
            out += QStringLiteral(", ");
        first = false;
        out += textOf(e);
    }
    return out + QStringLiteral("]");
}
template <class K, class V>
QString textOf(const OrderedMap<K, V>& map)
{
    QString out = QStringLiteral("{");
    bool first = true;
    for (const auto& [k, v] : map) {
        if (!first)
            out += QStringLiteral(", ");
        first = false;
        out += textOf(k) + QStringLiteral(": ") + textOf(v);
    }
    return out + QStringLiteral("}");
}
template <class K, class V>
QString textOf(const std::map<K, V>& map)
{
    QString out = QStringLiteral("{");
    bool first = true;
    for (const auto& [k, v] : map) {
        if (!first)
            out += QStringLiteral(", ");
        first = false;
        out += textOf(k) + QStringLiteral(": ") + textOf(v);
    }
    return out + QStringLiteral("}");
}

// Builds "Name(a: 1, b: null)".
class ModelText {
public:
    explicit ModelText(QString name) : text_(std::move(name) + QLatin1Char('(')) {}

    template <class T>
    ModelText& add(const char* field, const T& value)
    {
        if (!first_)
            text_ += QStringLiteral(", ");
        first_ = false;
        text_ += QLatin1String(field) + QStringLiteral(": ") + textOf(value);
        return *this;
    }
    QString str() const { return text_ + QLatin1Char(')'); }

private:
    QString text_;
    bool first_ = true;
};

// Shared models can name each other in a ring (a point of sale lists its routes, a route
// its points of sale; a point of sale names its pay-to customer, who holds it again). A text
// form marks its object while it is being written; asked for the same object again on the
// way, it writes only a short form, so writing the text of a ring ends.
class TextCycleGuard {
public:
    explicit TextCycleGuard(const void* object);
    ~TextCycleGuard();
    TextCycleGuard(const TextCycleGuard&) = delete;
    TextCycleGuard& operator=(const TextCycleGuard&) = delete;

    // True when the object's text is already being written further out.
    bool reentered() const { return reentered_; }

private:
    const void* object_;
    bool reentered_;
};

// The short form of a model met again inside its own text: "UIRoute(id: 3, ...)".
QString shortModelText(const QString& name, const QString& idText);

} // namespace olp
