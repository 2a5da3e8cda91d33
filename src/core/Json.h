#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include <QJsonValue>
#include <QString>

#include "core/OrderedMap.h"

namespace olp {

// A JSON value whose objects keep the order of their members, written in the compact
// form (no blanks) with integers and doubles told apart ("1" and "1.0").
class Json {
public:
    using Array = std::vector<Json>;
    using Object = OrderedMap<QString, Json>;

    Json() = default; // null
    Json(std::nullptr_t) {}
    Json(bool v) : value_(v) {}
    Json(int v) : value_(static_cast<std::int64_t>(v)) {}
    Json(std::int64_t v) : value_(v) {}
    Json(double v) : value_(v) {}
    Json(const char* v) : value_(QString::fromUtf8(v)) {}
    Json(QString v) : value_(std::move(v)) {}
    Json(Array v) : value_(std::make_shared<Array>(std::move(v))) {}
    Json(Object v) : value_(std::make_shared<Object>(std::move(v))) {}

    static Json array() { return Json(Array{}); }
    static Json object() { return Json(Object{}); }

    bool isNull() const { return std::holds_alternative<std::monostate>(value_); }
    bool isBool() const { return std::holds_alternative<bool>(value_); }
    bool isInt() const { return std::holds_alternative<std::int64_t>(value_); }
    bool isDouble() const { return std::holds_alternative<double>(value_); }
    bool isNumber() const { return isInt() || isDouble(); }
    bool isString() const { return std::holds_alternative<QString>(value_); }
    bool isArray() const { return std::holds_alternative<std::shared_ptr<Array>>(value_); }
    bool isObject() const { return std::holds_alternative<std::shared_ptr<Object>>(value_); }

    bool toBool(bool fallback = false) const { return isBool() ? std::get<bool>(value_) : fallback; }
    // An integer value, or a double truncated toward zero when it lies inside the int64
    // range; fallback for anything else (1e19, NaN, texts).
    std::int64_t toInt(std::int64_t fallback = 0) const;
    // The number when it is a whole number inside the int64 range (an integer value, or a
    // double without a fraction such as 1e9); none for 1.5, 1e19, texts and the rest.
    std::optional<std::int64_t> toInteger() const;
    double toDouble(double fallback = 0) const;
    QString toString(const QString& fallback = {}) const { return isString() ? std::get<QString>(value_) : fallback; }
    const Array& toArray() const;
    const Object& toObject() const;
    // Mutable access; turns a null value into an empty array or object.
    Array& asArray();
    Object& asObject();

    // The member of an object (null when absent or not an object).
    const Json& operator[](const QString& key) const;
    bool contains(const QString& key) const { return isObject() && toObject().contains(key); }

    // Compact JSON text.
    QString dump() const;
    QByteArray dumpUtf8() const { return dump().toUtf8(); }

    // Parses JSON text; no value (and the message in *error) for malformed text.
    static std::optional<Json> parse(const QString& text, QString* error = nullptr);
    static std::optional<Json> parse(const QByteArray& utf8, QString* error = nullptr)
    {
        return parse(QString::fromUtf8(utf8), error);
    }

    static Json fromQJson(const QJsonValue& value);
    QJsonValue toQJson() const;

    bool operator==(const Json& other) const;

private:
    void dumpTo(QString& out) const;
    std::variant<std::monostate, bool, std::int64_t, double, QString, std::shared_ptr<Array>, std::shared_ptr<Object>> value_;
};

// The JSON string literal of a text, with the escapes JSON needs.
QString jsonQuote(const QString& text);

} // namespace olp
