/*
 * Converts the parts of a report query and its result cells between the backend's messages, the
 * saved JSON and the texts on screen. Table and field descriptions come in through fromGrpc;
 * views, filters and groups go out through toGrpc, and together with the sort orders they are
 * stored through toJson and fromJson. A result cell holds either a finished text or a raw number,
 * and reportNumberText turns the number into text by the cell's type. Value builds its text, its
 * number for calculations and its JSON on that one function, so a change of format there reaches
 * all three.
 */
#include "models/reports/ReportQuery.h"

#include <cmath>

#include <QLocale>
#include <QTimeZone>

#include "models/ProtoStrings.h"

namespace olp {

namespace {

Json optionalText(const std::optional<QString>& text)
{
    // Keeps "not set" apart from "set to an empty text": the first is written as Json(), the
    // second as "". textOrNone is the counterpart on reading.
    return text ? Json(*text) : Json();
}

std::optional<QString> textOrNone(const Json& json)
{
    // A number or any other kind of value counts as none; it is not turned into text.
    if (json.isString())
        return json.toString();
    return std::nullopt;
}

} // namespace

ReportData::ReportData(QString reportType_, QString name_, QString dateType_, std::optional<std::vector<reports::TableModel>> items_,
                       bool useDefaultData_)
    : reportType(std::move(reportType_)), dateType(std::move(dateType_)), name(std::move(name_)), items(std::move(items_)),
      useDefaultData(useDefaultData_)
{
}

UIReportTableField UIReportTableField::fromGrpc(const reports::FieldModel& field)
{
    UIReportTableField f;
    f.name = qs(field.name());
    f.dbTableName = qs(field.db_table_name());
    f.dbFieldName = qs(field.db_field_name());
    f.type = qs(field.field_type());
    f.inverse = field.inverse();
    return f;
}

UIReportDataItem UIReportDataItem::fromGrpc(const reports::TableModel& table)
{
    UIReportDataItem item;
    item.name = qs(table.name());
    item.dbTableName = qs(table.db_table_name());
    for (const auto& f : table.fields())
        item.fields.push_back(UIReportTableField::fromGrpc(f));
    return item;
}

UIReportModel UIReportModel::fromGrpc(const reports::ReportModel& model)
{
    UIReportModel m;
    // The name must be set before the next line, which passes it on to the report data as well.
    // The items and the default-data flag are not given there and take the constructor's defaults.
    m.name = qs(model.name());
    m.reportData = ReportData(qs(model.report_type()), m.name, qs(model.date_type()));
    for (const auto& t : model.tables())
        m.tables.push_back(UIReportDataItem::fromGrpc(t));
    return m;
}

Json Operator::toJson() const
{
    Json::Object o;
    o.insert(QStringLiteral("name"), Json(name));
    o.insert(QStringLiteral("number"), Json(number));
    return Json(std::move(o));
}

std::optional<Operator> Operator::fromJson(const Json& json)
{
    // Both parts are required: a name that is a string and a number that reads as an integer. The
    // caller decides what a failure means: a view goes on without an operator, a filter is
    // refused.
    if (!json.isObject() || !json[QStringLiteral("name")].isString())
        return std::nullopt;
    const auto number = json[QStringLiteral("number")].toInteger();
    // Tests whether there is a number, not its value, so operator 0 is valid.
    if (!number)
        return std::nullopt;
    return Operator{json[QStringLiteral("name")].toString(), static_cast<int>(*number)};
}

report_generator::Select UIReportView::toGrpc() const
{
    report_generator::Select s;
    // An empty name leaves the field of the message unset instead of assigning "" to it.
    if (!grpcName.isEmpty())
        s.set_field(grpcName.toStdString());
    const int number = op ? op->number : 0;
    // The number may come from saved JSON, so it is checked before the cast. A view without an
    // operator, or with a number the enum does not know, is sent as NONE.
    s.set_operator_(report_generator::SelectOperator_IsValid(number) ? static_cast<report_generator::SelectOperator>(number)
                                                                     : report_generator::NONE);
    return s;
}

Json UIReportView::toJson() const
{
    Json::Object o;
    o.insert(QStringLiteral("fieldName"), Json(fieldName));
    o.insert(QStringLiteral("grpcName"), Json(grpcName));
    o.insert(QStringLiteral("operator"), op ? op->toJson() : Json());
    o.insert(QStringLiteral("type"), Json(type));
    o.insert(QStringLiteral("inversed"), Json(inversed));
    o.insert(QStringLiteral("grandTotal"), Json(grandTotal));
    return Json(std::move(o));
}

UIReportView UIReportView::fromJson(const Json& json)
{
    UIReportView v;
    v.fieldName = json[QStringLiteral("fieldName")].toString();
    v.grpcName = json[QStringLiteral("grpcName")].toString();
    // An operator that is null or unreadable leaves the view without one; the view itself is kept.
    if (json.contains(QStringLiteral("operator")))
        v.op = Operator::fromJson(json[QStringLiteral("operator")]);
    v.type = json[QStringLiteral("type")].toString();
    if (const auto digits = json[QStringLiteral("fractionalDigits")].toInteger())
        v.fractionalDigits = static_cast<int>(*digits);
    v.inversed = json[QStringLiteral("inversed")].toBool(false);
    // A view saved without this key counts towards the grand total, while inversed defaults to
    // false.
    v.grandTotal = json[QStringLiteral("grandTotal")].toBool(true);
    return v;
}

report_generator::Filter UIReportFilter::toGrpc() const
{
    report_generator::Filter f;
    f.set_field(grpcName.toStdString());
    // A number the enum does not know is sent as GE, because a filter has no neutral operator to
    // fall back on as a view has with NONE.
    f.set_operator_(report_generator::FilterOperator_IsValid(op.number) ? static_cast<report_generator::FilterOperator>(op.number)
                                                                        : report_generator::GE);
    // The single value wins: when it is set, even to an empty text, the list is not sent. With
    // neither, the message carries only the field and the operator, which is enough for tests such
    // as "Is empty".
    if (value) {
        f.set_value(value->toStdString());
    } else if (values && !values->isEmpty()) {
        for (const auto& v : *values)
            f.add_values(v.toStdString());
    }
    return f;
}

Json UIReportFilter::toJson() const
{
    Json::Object o;
    o.insert(QStringLiteral("operator"), op.toJson());
    o.insert(QStringLiteral("fieldName"), Json(fieldName));
    o.insert(QStringLiteral("grpcName"), Json(grpcName));
    o.insert(QStringLiteral("value1"), optionalText(value));
    // The list is stored as one text joined by commas, and an empty list is written like an unset
    // one.
    o.insert(QStringLiteral("values"), values && !values->isEmpty() ? Json(values->join(QLatin1Char(','))) : Json());
    o.insert(QStringLiteral("dateUnitOfMeasure"), optionalText(dateUnitOfMeasure));
    o.insert(QStringLiteral("caseSensitive"), Json(caseSensitive));
    o.insert(QStringLiteral("as_parameter"), Json(asParameter));
    o.insert(QStringLiteral("entity_name"), optionalText(entityName));
    o.insert(QStringLiteral("value_title"), optionalText(valueTitle));
    return Json(std::move(o));
}

std::optional<UIReportFilter> UIReportFilter::fromJson(const Json& json)
{
    // The operator is read first because a filter cannot exist without it; the other members have
    // a fallback.
    auto op = Operator::fromJson(json[QStringLiteral("operator")]);
    if (!op)
        return std::nullopt;
    UIReportFilter f;
    f.op = *op;
    f.fieldName = json[QStringLiteral("fieldName")].toString();
    f.grpcName = json[QStringLiteral("grpcName")].toString();
    f.value = textOrNone(json[QStringLiteral("value1")]);
    // Blank pieces are dropped, but the kept ones are not trimmed: "1,, 2" gives "1" and " 2". A
    // key that is present without values gives a set but empty list, which toGrpc treats like an
    // unset one.
    if (json.contains(QStringLiteral("values"))) {
        QStringList kept;
        const QString joined = json[QStringLiteral("values")].toString();
        for (const auto& piece : joined.split(QLatin1Char(',')))
            if (!piece.trimmed().isEmpty())
                kept << piece;
        f.values = kept;
    }
    f.dateUnitOfMeasure = textOrNone(json[QStringLiteral("dateUnitOfMeasure")]);
    f.caseSensitive = json[QStringLiteral("caseSensitive")].toBool(false);
    f.asParameter = json[QStringLiteral("as_parameter")].toBool(false);
    f.entityName = textOrNone(json[QStringLiteral("entity_name")]);
    f.valueTitle = textOrNone(json[QStringLiteral("value_title")]);
    return f;
}

report_generator::GroupBy UIReportGroup::toGrpc() const
{
    report_generator::GroupBy g;
    g.set_field(grpcName.toStdString());
    g.set_by(by.toStdString());
    return g;
}

Json UIReportGroup::toJson() const
{
    Json::Object o;
    o.insert(QStringLiteral("name"), Json(name));
    o.insert(QStringLiteral("grpcName"), Json(grpcName));
    o.insert(QStringLiteral("by"), Json(by));
    return Json(std::move(o));
}

UIReportGroup UIReportGroup::fromJson(const Json& json)
{
    UIReportGroup g;
    g.name = json[QStringLiteral("name")].toString();
    g.grpcName = json[QStringLiteral("grpcName")].toString();
    g.by = json[QStringLiteral("by")].toString();
    return g;
}

Json UIReportOrder::toJson() const
{
    Json::Object o;
    o.insert(QStringLiteral("fieldName"), Json(fieldName));
    o.insert(QStringLiteral("grpcName"), Json(grpcName));
    o.insert(QStringLiteral("order"), Json(order));
    return Json(std::move(o));
}

UIReportOrder UIReportOrder::fromJson(const Json& json)
{
    UIReportOrder o;
    o.fieldName = json[QStringLiteral("fieldName")].toString();
    o.grpcName = json[QStringLiteral("grpcName")].toString();
    // Without a readable order the direction is 1.
    o.order = static_cast<int>(json[QStringLiteral("order")].toInt(1));
    return o;
}

namespace {

// The shortest text of the number that always shows a decimal point: 2.5, 3.0.
QString pointedNumberText(double v)
{
    // The shortest form reads back as the same double. 3 gives "3" and becomes "3.0", while 1e+20
    // has an exponent and stays as it is, since a ".0" after it would no longer be a number.
    QString t = QString::number(v, 'g', QLocale::FloatingPointShortest);
    if (!t.contains(QLatin1Char('.')) && !t.contains(QLatin1Char('e')) && !t.contains(QLatin1String("inf")) &&
        !t.contains(QLatin1String("nan")))
        t += QStringLiteral(".0");
    return t;
}

QString utcNumberText(double seconds, const QString& pattern)
{
    // A fixed locale keeps the month names English whatever the system language is, and UTC keeps
    // the day the same on every machine. A fraction of a second is cut off.
    static const QLocale english(QLocale::English, QLocale::UnitedStates);
    return english.toString(QDateTime::fromSecsSinceEpoch(static_cast<qint64>(seconds), QTimeZone::utc()), pattern);
}

} // namespace

QString reportNumberText(const QString& type, double number, std::optional<int> digits)
{
    // The fraction is cut towards zero, not rounded: 2.7 gives "2" and -2.7 gives "-2". The given
    // digits are ignored for this type.
    if (type == QLatin1String("number"))
        return QString::number(static_cast<qint64>(std::trunc(number)));
    // 3 gives "3.0" without digits and "3.00" with two.
    if (type == QLatin1String("float_number"))
        return digits ? QString::number(number, 'f', *digits) : pointedNumberText(number);
    if (type == QLatin1String("money") || type == QLatin1String("percent"))
        return QString::number(number, 'f', digits.value_or(2));
    // The number counts hundredths: 1250 gives "12.50".
    if (type == QLatin1String("cents"))
        return QString::number(number / 100.0, 'f', digits.value_or(2));
    // The number is seconds since 1970 in UTC, so 0 gives "Jan 01". The text has no year, which is
    // why a cell also stores its instant.
    if (type == QLatin1String("date"))
        return utcNumberText(number, QStringLiteral("MMM dd"));
    if (type == QLatin1String("datetime"))
        return utcNumberText(number, QStringLiteral("MMM dd HH:mm"));
    if (type == QLatin1String("time"))
        return utcNumberText(number, QStringLiteral("HH:mm"));
    if (type == QLatin1String("duration")) {
        const auto s = static_cast<qint64>(std::trunc(number));
        // Minutes are not carried into hours: 3725 gives 62 minutes and a rest of 3725 - 3720 = 5,
        // shown as "62m 5s".
        const qint64 minutes = s / 60;
        const qint64 rest = s - 60 * minutes;
        return QString::number(minutes) + QStringLiteral("m ") + QString::number(rest) + QStringLiteral("s");
    }
    // An unknown type gives an empty text, so Value::number finds no number in such a cell either.
    return QString();
}

QString Value::text() const
{
    // The raw number wins over the stored text whenever both are there.
    return raw ? reportNumberText(type, *raw, digits) : value;
}

std::optional<double> Value::number() const
{
    if (raw) {
        // What the text reads as, without writing it where the two are the same.
        if (type == QLatin1String("number"))
            return std::trunc(*raw);
        // The shortest text reads back as the same double, so the trip through text can be
        // skipped. With digits set it cannot: 2.26 shown with one digit counts as 2.3.
        if (type == QLatin1String("float_number") && !digits && std::isfinite(*raw))
            return *raw;
        // Texts such as "Jan 01" or "2m 5s" are no numbers, so these types give none although a
        // raw number exists.
        if (type == QLatin1String("date") || type == QLatin1String("datetime") || type == QLatin1String("time") ||
            type == QLatin1String("duration"))
            return std::nullopt;
    }
    // toDouble skips the blanks around a number and refuses an empty or blank text.
    bool ok = false;
    // What is shown is what counts: 1250 of type "cents" reads as 12.5. A text with group
    // separators, such as "1,250", is refused.
    const double v = text().toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return v;
}

Json Value::toJson() const
{
    Json::Object o;
    // The finished text is saved, not the raw number. Money read back is therefore plain text
    // without a raw number, and number() parses that text.
    o.insert(QStringLiteral("value"), Json(text()));
    o.insert(QStringLiteral("type"), Json(type));
    // The text of a date keeps no year: the instant goes beside it, so that a saved table
    // shows its dates again as they were shown.
    if (seconds)
        o.insert(QStringLiteral("seconds"), Json(static_cast<std::int64_t>(*seconds)));
    return Json(std::move(o));
}

Value Value::fromJson(const Json& json)
{
    Value v{json[QStringLiteral("value")].toString(), json[QStringLiteral("type")].toString(), std::nullopt};
    // A cell with its instant is again the backend's number, as in a fresh result.
    if (const auto at = json[QStringLiteral("seconds")].toInteger()) {
        // The stored text is cleared because text() now writes it again from the raw number and
        // the type; a saved "date" with seconds 0 shows "Jan 01" again.
        v.seconds = *at;
        v.raw = static_cast<double>(*at);
        v.value.clear();
    }
    return v;
}

Json UIReportStruct::toJson() const
{
    Json::Object o;
    for (const auto& [key, value] : fields)
        o.insert(key, value.toJson());
    return Json(std::move(o));
}

UIReportStruct UIReportStruct::fromJson(const Json& json)
{
    UIReportStruct row;
    // Anything but an object gives a row without fields instead of a failure.
    if (!json.isObject())
        return row;
    for (const auto& [key, value] : json.toObject())
        row.fields.insert(key, Value::fromJson(value));
    return row;
}

QString toString(ReportGenerateState state)
{
    switch (state) {
    case ReportGenerateState::idle:
        return QStringLiteral("ReportGenerateState.idle");
    case ReportGenerateState::inProgress:
        return QStringLiteral("ReportGenerateState.inProgress");
    case ReportGenerateState::done:
        return QStringLiteral("ReportGenerateState.done");
    case ReportGenerateState::grpcError:
        return QStringLiteral("ReportGenerateState.grpcError");
    case ReportGenerateState::reportError:
        return QStringLiteral("ReportGenerateState.reportError");
    }
    // Reached only by a value outside the listed states. The switch has no default, so compilers
    // can warn when a new state is not handled.
    return {};
}

QString toString(ReportErrors error)
{
    // Every error other than no_name reads as no_view, so a new error needs its own branch here.
    return error == ReportErrors::no_name ? QStringLiteral("ReportErrors.no_name") : QStringLiteral("ReportErrors.no_view");
}

QString selectOperatorName(int number)
{
    // The position in the list is the operator's number, for example 5 for "Sum", so an entry put
    // in the middle would rename the ones after it.
    static const QStringList names{QStringLiteral("None"),  QStringLiteral("Average"), QStringLiteral("Count of rows"),
                                   QStringLiteral("Maximum"), QStringLiteral("Minimum"), QStringLiteral("Sum"),
                                   QStringLiteral("Count of distinct values"), QStringLiteral("Every"), QStringLiteral("Any")};
    return number >= 0 && number < names.size() ? names[number] : QString();
}

QString filterOperatorName(int number)
{
    // Indexed by the operator number in the same way: 0 is "Greater than or equal to" and 8 is "Is
    // empty". A number outside the list gives an empty name.
    static const QStringList names{QStringLiteral("Greater than or equal to"), QStringLiteral("Greater than"),
                                   QStringLiteral("Less than"), QStringLiteral("Less than or equal to"),
                                   QStringLiteral("Not equal to"), QStringLiteral("Equal to"), QStringLiteral("Contains"),
                                   QStringLiteral("Is not empty"), QStringLiteral("Is empty")};
    return number >= 0 && number < names.size() ? names[number] : QString();
}

} // namespace olp
