/*
 * Turns a saved report preset from its backend record into an object and back. Reading starts in
 * fromGrpc, which decodes the record's query text and passes it to fromJson; that takes the id,
 * the description, the use data and the flags from the record and the query itself from the JSON.
 * Writing goes the other way: toGrpc wraps the text of toJson in a new record. The JSON keys and
 * the range texts are thus a stored format, and both directions must agree on them.
 */
#include "models/reports/ReportPreset.h"

#include "models/ProtoStrings.h"

namespace olp {

namespace {

struct RangeText {
    DateRangeType type;
    const char* text;
};

// One table serves both directions, and its texts are stored in saved presets. A changed text
// would no longer match the stored one, which would then be read as last_month.
constexpr RangeText kRangeTexts[] = {
    {DateRangeType::current_week, "Current Week"}, {DateRangeType::current_month, "Current Month"},
    {DateRangeType::last_week, "Last Week"},       {DateRangeType::last_month, "Last Month"},
    {DateRangeType::fixedRange, "Custom Range"},   {DateRangeType::fixedDay, "On Day"},
};

template <class T>
Json presetArray(const std::vector<T>& items)
{
    // Each item must offer toJson, and the list order is kept. An empty list gives an empty array,
    // which still passes the isArray checks in fromJson.
    Json::Array a;
    a.reserve(items.size());
    for (const auto& item : items)
        a.push_back(item.toJson());
    return Json(std::move(a));
}

} // namespace

QString ReportPreset::dateRangeTypeToString(const std::optional<DateRangeType>& type)
{
    if (!type)
        return QStringLiteral("Custom Range");
    for (const auto& r : kRangeTexts)
        if (r.type == *type)
            return QString::fromLatin1(r.text);
    return QStringLiteral("Custom Range");
}

DateRangeType ReportPreset::dateRangeTypeFromString(const std::optional<QString>& text)
{
    // The match is exact, so "last week" in small letters finds nothing and falls through to
    // last_month, not to the "Custom Range" that the other direction falls back to.
    if (text)
        for (const auto& r : kRangeTexts)
            if (*text == QLatin1String(r.text))
                return r.type;
    return DateRangeType::last_month;
}

std::optional<ReportPreset> ReportPreset::fromJson(const reports::FilterPreset& message, const Json& json, QString* error)
{
    // Writes the reason only when the caller asked for one. On success the error text is left as
    // it was, so callers must go by the returned optional.
    auto fail = [error](const QString& why) -> std::optional<ReportPreset> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    if (!json.isObject())
        return fail(QStringLiteral("the query is no JSON object"));
    if (!json[QStringLiteral("filters")].isArray())
        return fail(QStringLiteral("the query has no \"filters\""));
    if (!json[QStringLiteral("views")].isArray())
        return fail(QStringLiteral("the query has no \"views\""));

    ReportPreset p;
    // The name is the one from the query, not the one the record carries beside it; toGrpc writes
    // the same name to both.
    p.id = message.id();
    p.name = json[QStringLiteral("name")].toString();
    p.special = message.special();
    p.description = qs(message.description());
    p.numberOfUse = message.number_of_use();
    p.dateOfLastUse = qs(message.date_of_last_use());
    p.createdById = static_cast<int>(json[QStringLiteral("createdById")].toInt(0));
    p.representation = json[QStringLiteral("representation")].toString();
    p.reportType = json[QStringLiteral("report_type")].toString(QStringLiteral("Transactions"));
    const Json& rangeType = json[QStringLiteral("date_range_type")];
    p.dateRangeType = dateRangeTypeFromString(rangeType.isString() ? std::optional<QString>(rangeType.toString()) : std::nullopt);
    // "On Day" keeps its day in "date_range" as "Custom Range" keeps its range.
    if (p.dateRangeType == DateRangeType::fixedRange || p.dateRangeType == DateRangeType::fixedDay) {
        const Json& range = json[QStringLiteral("date_range")];
        if (range.isObject())
            p.dateRange = UIDateRange::fromJson(range);
        // Only a custom range is refused for want of its dates. "On Day" without a date_range
        // object is accepted and leaves dateRange unset.
        if (p.dateRangeType == DateRangeType::fixedRange && !p.dateRange)
            return fail(QStringLiteral("\"Custom Range\" without a readable \"date_range\""));
    }
    p.dateType = json[QStringLiteral("date_type")].toString();
    for (const auto& f : json[QStringLiteral("filters")].toArray()) {
        auto filter = UIReportFilter::fromJson(f);
        // One filter without a readable operator rejects the whole preset, since dropping it would
        // change which rows the report selects.
        if (!filter)
            return fail(QStringLiteral("a filter without an operator"));
        p.filters.push_back(std::move(*filter));
    }
    for (const auto& g : json[QStringLiteral("groups")].toArray())
        p.groups.push_back(UIReportGroup::fromJson(g));
    for (const auto& v : json[QStringLiteral("views")].toArray())
        p.views.push_back(UIReportView::fromJson(v));
    // An unset order and an empty one stay distinct: without an array the member is left unset,
    // while [] gives a set, empty list. toJson keeps the same difference.
    if (json[QStringLiteral("order")].isArray()) {
        std::vector<UIReportOrder> order;
        for (const auto& o : json[QStringLiteral("order")].toArray())
            order.push_back(UIReportOrder::fromJson(o));
        p.order = std::move(order);
    }
    // Accepts a single string as well as an array; toJson writes the array form. An empty string
    // means no subgroup, and an array element that is no string is kept as its JSON text.
    const Json& subgroups = json[QStringLiteral("subgroup_field_name")];
    if (subgroups.isString()) {
        if (!subgroups.toString().isEmpty())
            p.subgroupFieldName << subgroups.toString();
    } else if (subgroups.isArray()) {
        for (const auto& s : subgroups.toArray())
            p.subgroupFieldName << (s.isString() ? s.toString() : s.dump());
    }
    p.subtotalFieldName = json[QStringLiteral("subtotal_field_name")].toString();
    p.subaverageFieldName = json[QStringLiteral("subaverage_field_name")].toString();
    const Json& limit = json[QStringLiteral("limit")];
    // A null limit means 5, the same default as the member has.
    p.limit = limit.isNull() ? 5 : static_cast<int>(limit.toInt(5));
    p.notesColumn = json[QStringLiteral("notes_column")].toBool(false);
    p.global = message.global();
    return p;
}

std::optional<ReportPreset> ReportPreset::fromGrpc(const reports::FilterPreset& message, QString* error)
{
    QString parseError;
    auto json = Json::parse(qs(message.query()), &parseError);
    if (!json) {
        // The prefix tells text that cannot be parsed from a query that parses but has the wrong
        // shape, which fromJson reports in its own words.
        if (error)
            *error = QStringLiteral("the query is no JSON: ") + parseError;
        return std::nullopt;
    }
    return fromJson(message, *json, error);
}

Json ReportPreset::toJson() const
{
    Json::Object o;
    o.insert(QStringLiteral("name"), Json(name));
    o.insert(QStringLiteral("report_type"), Json(reportType));
    o.insert(QStringLiteral("representation"), Json(representation));
    o.insert(QStringLiteral("filters"), presetArray(filters));
    o.insert(QStringLiteral("groups"), presetArray(groups));
    o.insert(QStringLiteral("views"), presetArray(views));
    // Json() marks the unset order, so that reading it back fails the isArray check and leaves it
    // unset again.
    o.insert(QStringLiteral("order"), order ? presetArray(*order) : Json());
    o.insert(QStringLiteral("date_range_type"), Json(dateRangeTypeToString(dateRangeType)));
    o.insert(QStringLiteral("date_range"), dateRange ? dateRange->toJson() : Json());
    Json::Array subgroups;
    for (const auto& s : subgroupFieldName)
        subgroups.push_back(Json(s));
    o.insert(QStringLiteral("subgroup_field_name"), Json(std::move(subgroups)));
    o.insert(QStringLiteral("subtotal_field_name"), Json(subtotalFieldName));
    o.insert(QStringLiteral("subaverage_field_name"), Json(subaverageFieldName));
    o.insert(QStringLiteral("notes_column"), Json(notesColumn));
    o.insert(QStringLiteral("limit"), Json(limit));
    o.insert(QStringLiteral("createdById"), Json(createdById));
    return Json(std::move(o));
}

ReportPreset ReportPreset::clone() const
{
    // Starts from a preset with default members and copies field by field, so a member added to
    // the class silently keeps its default in copies until it is listed here. The id is copied
    // too: toGrpc on the copy names the same record as on the source.
    ReportPreset c;
    c.filters = filters;
    c.views = views;
    c.groups = groups;
    c.order = order;
    c.subgroupFieldName = subgroupFieldName;
    c.name = name;
    c.representation = representation;
    c.reportType = reportType;
    c.dateRangeType = dateRangeType;
    c.dateRange = dateRange;
    c.createdById = createdById;
    c.subtotalFieldName = subtotalFieldName;
    c.subaverageFieldName = subaverageFieldName;
    c.notesColumn = notesColumn;
    c.limit = limit;
    c.id = id;
    c.dateType = dateType;
    c.setParameters(parameters());
    return c;
}

reports::FilterPreset ReportPreset::toGrpc(const QString& presetDescription, bool isGlobal) const
{
    reports::FilterPreset m;
    m.set_id(id);
    m.set_name(ss(name));
    // The description and the global flag come from the arguments, not from the members of the
    // same names. The members stay as they were, as this method is const.
    m.set_description(ss(presetDescription));
    m.set_query(toJson().dumpUtf8().toStdString());
    m.set_global(isGlobal);
    return m;
}

QStringList ReportPreset::returnCategories(const QString& text, bool) const
{
    // An empty search text is refused before the name is compared, so it puts no preset in the
    // category. The second parameter has no effect here.
    if (!text.isEmpty() && isContain(name, text))
        return {QStringLiteral("Reports")};
    return {};
}

} // namespace olp
