#pragma once

#include <map>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <google/protobuf/message.h>

#include "core/OrderedMap.h"

// The default text forms of values, for toString() of the models.
//
// null for absent values, "true"/"false", "2.0" for doubles, "[a, b]" for lists,
// "{k: v, ...}" for maps, "2023-03-07 09:05:03.000" for a local date-time and
// "2023-03-07 09:05:03.000Z" for a UTC one; a message gives its readable dump; an object
// with a toString() gives that.

namespace olp {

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

// Identity of shared objects: view models compare by identity unless they define their own
// equality.
template <class T>
bool sameObject(const std::shared_ptr<T>& a, const std::shared_ptr<T>& b)
{
    return a.get() == b.get();
}

} // namespace olp
