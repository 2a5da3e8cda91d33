#include "core/Json.h"

#include <cmath>

#include <QJsonArray>
#include <QJsonObject>

#include "core/NumberText.h"

namespace olp {

namespace {
const Json::Array& emptyArray()
{
    static const Json::Array a;
    return a;
}
const Json::Object& emptyObject()
{
    static const Json::Object o;
    return o;
}
const Json& nullJson()
{
    static const Json j;
    return j;
}

class Parser {
public:
    explicit Parser(const QString& text) : s_(text) {}

    std::optional<Json> run(QString* error)
    {
        skipWs();
        auto v = value(0);
        if (v) {
            skipWs();
            if (i_ != s_.size()) {
                fail(QStringLiteral("unexpected text after the value"));
                v.reset();
            }
        }
        if (!v && error)
            *error = QStringLiteral("%1 at offset %2").arg(error_).arg(i_);
        return v;
    }

private:
    static constexpr int kMaxDepth = 512;

    void fail(const QString& message)
    {
        if (error_.isEmpty())
            error_ = message;
    }
    void skipWs()
    {
        while (i_ < s_.size()) {
            const QChar c = s_[i_];
            if (c == u' ' || c == u'\t' || c == u'\n' || c == u'\r')
                ++i_;
            else
                break;
        }
    }
    bool literal(QStringView word)
    {
        if (QStringView(s_).mid(i_, word.size()) == word) {
            i_ += word.size();
            return true;
        }
        return false;
    }

    std::optional<Json> value(int depth)
    {
        if (depth > kMaxDepth) {
            fail(QStringLiteral("nesting too deep"));
            return std::nullopt;
        }
        if (i_ >= s_.size()) {
            fail(QStringLiteral("unexpected end of text"));
            return std::nullopt;
        }
        const QChar c = s_[i_];
        if (c == u'{')
            return object(depth);
        if (c == u'[')
            return array(depth);
        if (c == u'"') {
            auto str = string();
            if (!str)
                return std::nullopt;
            return Json(*str);
        }
        if (c == u't' && literal(u"true"))
            return Json(true);
        if (c == u'f' && literal(u"false"))
            return Json(false);
        if (c == u'n' && literal(u"null"))
            return Json();
        if (c == u'-' || (c >= u'0' && c <= u'9'))
            return number();
        fail(QStringLiteral("unexpected character"));
        return std::nullopt;
    }

    std::optional<Json> object(int depth)
    {
        ++i_; // {
        Json::Object obj;
        skipWs();
        if (i_ < s_.size() && s_[i_] == u'}') {
            ++i_;
            return Json(std::move(obj));
        }
        while (true) {
            skipWs();
            if (i_ >= s_.size() || s_[i_] != u'"') {
                fail(QStringLiteral("expected a member name"));
                return std::nullopt;
            }
            auto key = string();
            if (!key)
                return std::nullopt;
            skipWs();
            if (i_ >= s_.size() || s_[i_] != u':') {
                fail(QStringLiteral("expected ':'"));
                return std::nullopt;
            }
            ++i_;
            skipWs();
            auto v = value(depth + 1);
            if (!v)
                return std::nullopt;
            obj.insert(*key, std::move(*v));
            skipWs();
            if (i_ < s_.size() && s_[i_] == u',') {
                ++i_;
                continue;
            }
            if (i_ < s_.size() && s_[i_] == u'}') {
                ++i_;
                return Json(std::move(obj));
            }
            fail(QStringLiteral("expected ',' or '}'"));
            return std::nullopt;
        }
    }

    std::optional<Json> array(int depth)
    {
        ++i_; // [
        Json::Array arr;
        skipWs();
        if (i_ < s_.size() && s_[i_] == u']') {
            ++i_;
            return Json(std::move(arr));
        }
        while (true) {
            skipWs();
            auto v = value(depth + 1);
            if (!v)
                return std::nullopt;
            arr.push_back(std::move(*v));
            skipWs();
            if (i_ < s_.size() && s_[i_] == u',') {
                ++i_;
                continue;
            }
            if (i_ < s_.size() && s_[i_] == u']') {
                ++i_;
                return Json(std::move(arr));
            }
            fail(QStringLiteral("expected ',' or ']'"));
            return std::nullopt;
        }
    }

    std::optional<QString> string()
    {
        ++i_; // opening quote
        // A text without escapes is one copy of its characters.
        qsizetype end = i_;
        while (end < s_.size() && s_[end] != u'"' && s_[end] != u'\\' && s_[end].unicode() >= 0x20)
            ++end;
        if (end < s_.size() && s_[end] == u'"') {
            QString plain = s_.mid(i_, end - i_);
            i_ = end + 1;
            return plain;
        }
        QString out;
        while (i_ < s_.size()) {
            const QChar c = s_[i_++];
            if (c == u'"')
                return out;
            if (c.unicode() < 0x20) {
                fail(QStringLiteral("control character in a string"));
                return std::nullopt;
            }
            if (c != u'\\') {
                out.append(c);
                continue;
            }
            if (i_ >= s_.size())
                break;
            const QChar e = s_[i_++];
            switch (e.unicode()) {
            case '"': out.append(u'"'); break;
            case '\\': out.append(u'\\'); break;
            case '/': out.append(u'/'); break;
            case 'b': out.append(u'\b'); break;
            case 'f': out.append(u'\f'); break;
            case 'n': out.append(u'\n'); break;
            case 'r': out.append(u'\r'); break;
            case 't': out.append(u'\t'); break;
            case 'u': {
                if (i_ + 4 > s_.size()) {
                    fail(QStringLiteral("truncated \\u escape"));
                    return std::nullopt;
                }
                bool ok = false;
                const ushort code = QStringView(s_).mid(i_, 4).toUShort(&ok, 16);
                if (!ok) {
                    fail(QStringLiteral("bad \\u escape"));
                    return std::nullopt;
                }
                i_ += 4;
                out.append(QChar(code));
                break;
            }
            default:
                fail(QStringLiteral("bad escape"));
                return std::nullopt;
            }
        }
        fail(QStringLiteral("unterminated string"));
        return std::nullopt;
    }

    std::optional<Json> number()
    {
        const qsizetype start = i_;
        bool isDouble = false;
        if (s_[i_] == u'-')
            ++i_;
        auto digits = [&]() {
            const qsizetype b = i_;
            while (i_ < s_.size() && s_[i_] >= u'0' && s_[i_] <= u'9')
                ++i_;
            return i_ - b;
        };
        if (i_ < s_.size() && s_[i_] == u'0') {
            ++i_;
        } else if (digits() == 0) {
            fail(QStringLiteral("bad number"));
            return std::nullopt;
        }
        if (i_ < s_.size() && s_[i_] == u'.') {
            ++i_;
            isDouble = true;
            if (digits() == 0) {
                fail(QStringLiteral("bad number"));
                return std::nullopt;
            }
        }
        if (i_ < s_.size() && (s_[i_] == u'e' || s_[i_] == u'E')) {
            ++i_;
            isDouble = true;
            if (i_ < s_.size() && (s_[i_] == u'+' || s_[i_] == u'-'))
                ++i_;
            if (digits() == 0) {
                fail(QStringLiteral("bad number"));
                return std::nullopt;
            }
        }
        const auto text = QStringView(s_).mid(start, i_ - start);
        bool ok = false;
        if (!isDouble) {
            const qlonglong v = text.toLongLong(&ok);
            if (ok)
                return Json(static_cast<std::int64_t>(v));
        }
        const double d = text.toDouble(&ok);
        if (!ok) {
            fail(QStringLiteral("bad number"));
            return std::nullopt;
        }
        return Json(d);
    }

    const QString& s_;
    qsizetype i_ = 0;
    QString error_;
};
} // namespace

namespace {
// Whether a double converts to int64 without overflow: -2^63 <= d < 2^63 (false for NaN).
bool jsonDoubleFitsInt64(double d)
{
    return d >= -9223372036854775808.0 && d < 9223372036854775808.0;
}
} // namespace

std::int64_t Json::toInt(std::int64_t fallback) const
{
    if (isInt())
        return std::get<std::int64_t>(value_);
    if (isDouble()) {
        const double d = std::get<double>(value_);
        return jsonDoubleFitsInt64(d) ? static_cast<std::int64_t>(d) : fallback;
    }
    return fallback;
}

std::optional<std::int64_t> Json::toInteger() const
{
    if (isInt())
        return std::get<std::int64_t>(value_);
    if (isDouble()) {
        const double d = std::get<double>(value_);
        if (jsonDoubleFitsInt64(d) && std::trunc(d) == d)
            return static_cast<std::int64_t>(d);
    }
    return std::nullopt;
}

double Json::toDouble(double fallback) const
{
    if (isDouble())
        return std::get<double>(value_);
    if (isInt())
        return static_cast<double>(std::get<std::int64_t>(value_));
    return fallback;
}

const Json::Array& Json::toArray() const
{
    return isArray() ? *std::get<std::shared_ptr<Array>>(value_) : emptyArray();
}

const Json::Object& Json::toObject() const
{
    return isObject() ? *std::get<std::shared_ptr<Object>>(value_) : emptyObject();
}

Json::Array& Json::asArray()
{
    if (!isArray())
        value_ = std::make_shared<Array>();
    auto& p = std::get<std::shared_ptr<Array>>(value_);
    if (p.use_count() > 1)
        p = std::make_shared<Array>(*p);
    return *p;
}

Json::Object& Json::asObject()
{
    if (!isObject())
        value_ = std::make_shared<Object>();
    auto& p = std::get<std::shared_ptr<Object>>(value_);
    if (p.use_count() > 1)
        p = std::make_shared<Object>(*p);
    return *p;
}

const Json& Json::operator[](const QString& key) const
{
    if (!isObject())
        return nullJson();
    const Json* v = toObject().find(key);
    return v ? *v : nullJson();
}

QString jsonQuote(const QString& text)
{
    QString out;
    out.reserve(text.size() + 2);
    out.append(u'"');
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isSurrogate()) {
            // A pair is written as it is; a lone half has no UTF-8 form, so it is escaped and
            // reads back as itself.
            if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
                out.append(c);
                out.append(text[++i]);
            } else {
                out.append(QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0')));
            }
            continue;
        }
        switch (c.unicode()) {
        case '"': out.append(u"\\\""); break;
        case '\\': out.append(u"\\\\"); break;
        case '\b': out.append(u"\\b"); break;
        case '\f': out.append(u"\\f"); break;
        case '\n': out.append(u"\\n"); break;
        case '\r': out.append(u"\\r"); break;
        case '\t': out.append(u"\\t"); break;
        default:
            if (c.unicode() < 0x20)
                out.append(QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0')));
            else
                out.append(c);
        }
    }
    out.append(u'"');
    return out;
}

void Json::dumpTo(QString& out) const
{
    if (isNull()) {
        out.append(u"null");
    } else if (isBool()) {
        out.append(toBool() ? u"true" : u"false");
    } else if (isInt()) {
        out.append(QString::number(static_cast<qlonglong>(std::get<std::int64_t>(value_))));
    } else if (isDouble()) {
        const double d = std::get<double>(value_);
        // JSON has no text for these; write null rather than a file nobody can read.
        if (std::isnan(d) || std::isinf(d))
            out.append(u"null");
        else
            out.append(shortestDoubleText(d));
    } else if (isString()) {
        out.append(jsonQuote(std::get<QString>(value_)));
    } else if (isArray()) {
        out.append(u'[');
        bool first = true;
        for (const auto& v : toArray()) {
            if (!first)
                out.append(u',');
            first = false;
            v.dumpTo(out);
        }
        out.append(u']');
    } else {
        out.append(u'{');
        bool first = true;
        for (const auto& [k, v] : toObject()) {
            if (!first)
                out.append(u',');
            first = false;
            out.append(jsonQuote(k));
            out.append(u':');
            v.dumpTo(out);
        }
        out.append(u'}');
    }
}

QString Json::dump() const
{
    QString out;
    dumpTo(out);
    return out;
}

std::optional<Json> Json::parse(const QString& text, QString* error)
{
    return Parser(text).run(error);
}

Json Json::fromQJson(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Bool:
        return Json(value.toBool());
    case QJsonValue::Double: {
        const double d = value.toDouble();
        if (std::floor(d) == d && std::abs(d) < 9.007199254740992e15)
            return Json(static_cast<std::int64_t>(d));
        return Json(d);
    }
    case QJsonValue::String:
        return Json(value.toString());
    case QJsonValue::Array: {
        Array a;
        for (const auto& v : value.toArray())
            a.push_back(fromQJson(v));
        return Json(std::move(a));
    }
    case QJsonValue::Object: {
        Object o;
        const auto obj = value.toObject();
        for (auto it = obj.begin(); it != obj.end(); ++it)
            o.insert(it.key(), fromQJson(it.value()));
        return Json(std::move(o));
    }
    default:
        return Json();
    }
}

QJsonValue Json::toQJson() const
{
    if (isBool())
        return toBool();
    if (isInt())
        return static_cast<qint64>(toInt());
    if (isDouble())
        return toDouble();
    if (isString())
        return toString();
    if (isArray()) {
        QJsonArray a;
        for (const auto& v : toArray())
            a.append(v.toQJson());
        return a;
    }
    if (isObject()) {
        QJsonObject o;
        for (const auto& [k, v] : toObject())
            o.insert(k, v.toQJson());
        return o;
    }
    return QJsonValue::Null;
}

bool Json::operator==(const Json& other) const
{
    if (value_.index() != other.value_.index())
        return false;
    if (isArray())
        return toArray() == other.toArray();
    if (isObject())
        return toObject() == other.toObject();
    return value_ == other.value_;
}

} // namespace olp
