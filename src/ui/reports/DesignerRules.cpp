/*
 * Holds the report designer's decisions apart from its widgets: which operators, aggregations and
 * value pages a field type offers, how choices become filter, column, group and order records, and
 * how those read on chips. The builders take a table and one of its fields, write a readable
 * "table field" name and the field's grpc address into the record, and the chip functions later
 * turn such records into text. Candidate lists are found by comparing these addresses with those
 * of the chosen columns, so builders and candidate functions have to form them alike. Tag
 * selections and the row limit are edited by small functions that work only on their arguments.
 */
#include "ui/reports/DesignerRules.h"

#include <algorithm>

namespace olp::designer {

namespace {

// The readable name that the column, group, order and most filter records carry.
QString tableAndField(const UIReportDataItem& table, const UIReportTableField& field)
{
    return table.name + QLatin1Char(' ') + field.name;
}

// The comparison is exact and case-sensitive, so "Money" does not count as "money".
bool isOneOf(const QString& type, std::initializer_list<const char*> names)
{
    return std::any_of(names.begin(), names.end(), [&type](const char* n) { return type == QLatin1String(n); });
}

// The tables with only the fields the rule keeps; tables left with none are dropped.
template <class Keep>
std::vector<UIReportDataItem> keepFields(const std::vector<UIReportDataItem>& tables, Keep keep)
{
    std::vector<UIReportDataItem> out;
    for (const auto& table : tables) {
        // Starts with the table's names and no fields; the caller's tables are left untouched and
        // the order of tables and fields is kept.
        UIReportDataItem kept{table.name, table.dbTableName, {}};
        for (const auto& field : table.fields)
            if (keep(field))
                kept.fields.push_back(field);
        if (!kept.fields.empty())
            out.push_back(std::move(kept));
    }
    return out;
}

} // namespace

// The operator lists are built on the first call and live until the program ends, so callers may
// keep the reference. Shared operators keep their number across lists: "Equal to" is 5 and "Not
// equal to" 4 here and in numberOperators, though their order differs.
const std::vector<Operator>& stringOperators()
{
    static const std::vector<Operator> list{{QStringLiteral("Not equal to"), 4},
                                            {QStringLiteral("Equal to"), 5},
                                            {QStringLiteral("Contains"), 6},
                                            {QStringLiteral("Is not empty"), 7},
                                            {QStringLiteral("Is empty"), 8}};
    return list;
}

const std::vector<Operator>& numberOperators()
{
    static const std::vector<Operator> list{{QStringLiteral("Equal to"), 5},
                                            {QStringLiteral("Not equal to"), 4},
                                            {QStringLiteral("Greater than"), 1},
                                            {QStringLiteral("Less than"), 2},
                                            {QStringLiteral("Greater than or equal to"), 0},
                                            {QStringLiteral("Less than or equal to"), 3}};
    return list;
}

const std::vector<Operator>& dateOperators()
{
    // An operator's number has meaning only together with its list: 0 is "Previous" here but
    // "Greater than or equal to" among the number operators.
    static const std::vector<Operator> list{{QStringLiteral("Previous"), 0}};
    return list;
}

const std::vector<Operator>& boolChoices()
{
    static const std::vector<Operator> list{{QStringLiteral("true"), 1}, {QStringLiteral("false"), 1}};
    return list;
}

const std::vector<Operator>& dateGroupUnits()
{
    static const std::vector<Operator> list{{QStringLiteral("Day"), 0}, {QStringLiteral("Month"), 1}, {QStringLiteral("Year"), 2}};
    return list;
}

const std::vector<Operator>& sortDirections()
{
    // orderChipLabel tests for the 1 of "ASC", so the two have to change together.
    static const std::vector<Operator> list{{QStringLiteral("ASC"), 1}, {QStringLiteral("DESC"), 0}};
    return list;
}

// Every list that is offered starts with "None", whose number 0 makes viewChipLabel show the field
// name alone. A type not named here, such as "string", gets an empty list and so not even "None".
std::vector<Operator> aggregationsFor(const QString& type)
{
    const Operator none{QStringLiteral("None"), 0};
    const Operator average{QStringLiteral("Average"), 1};
    const Operator maximum{QStringLiteral("Maximum"), 3};
    const Operator minimum{QStringLiteral("Minimum"), 4};
    const Operator sum{QStringLiteral("Sum"), 5};
    if (isOneOf(type, {"number", "money", "percent", "cents"}))
        return {none,    average, {QStringLiteral("Count of rows"), 2}, {QStringLiteral("Count of distinct values"), 6},
                maximum, minimum, sum};
    if (isOneOf(type, {"datetime", "date", "time"}))
        return {none, maximum, minimum};
    if (type == QLatin1String("duration"))
        return {none, average, maximum, minimum, sum};
    if (type == QLatin1String("bool"))
        return {none, {QStringLiteral("Every"), 7}, {QStringLiteral("Any"), 8}};
    return {};
}

ValuePage valuePageFor(const QString& type)
{
    if (isOneOf(type, {"number", "float_number", "money", "percent", "cents"}))
        return ValuePage::number;
    if (type == QLatin1String("datetime"))
        return ValuePage::date;
    if (type == QLatin1String("bool"))
        return ValuePage::boolean;
    if (type == QLatin1String("string"))
        return ValuePage::string;
    // The fallback: any type not matched above is edited on the tags page.
    return ValuePage::tags;
}

FieldIcon fieldIconFor(const QString& type)
{
    if (isOneOf(type, {"datetime", "date", "time", "duration"}))
        return FieldIcon::calendar;
    if (type == QLatin1String("number"))
        return FieldIcon::dialPad;
    if (isOneOf(type, {"money", "cents"}))
        return FieldIcon::money;
    if (type == QLatin1String("bool"))
        return FieldIcon::exclamation;
    if (type == QLatin1String("string"))
        return FieldIcon::letters;
    if (type == QLatin1String("percent"))
        return FieldIcon::percent;
    // The fallback icon for types without one of their own.
    return FieldIcon::label;
}

// Tag entries have the form "category:name". The values "Region:North" and "Region:South" give
// "Region: (North,South)". The category is read from the first entry alone, which fits because
// tagFilters puts one category into each filter. Without entries the plain value is used, or an
// empty text.
QString filterValuePart(const UIReportFilter& filter)
{
    if (!filter.values || filter.values->isEmpty())
        return filter.value.value_or(QString());
    const QString& first = filter.values->first();
    QStringList names;
    // Section -1 is the part after the last colon, so an entry without a colon is kept whole.
    for (const auto& entry : *filter.values)
        names << entry.section(QLatin1Char(':'), -1);
    return first.section(QLatin1Char(':'), 0, 0) + QStringLiteral(": (") + names.join(QLatin1Char(',')) + QLatin1Char(')');
}

QString filterChipLabel(const UIReportFilter& filter)
{
    return filter.fieldName + QLatin1Char(' ') + filter.op.name.toLower() + QLatin1Char(' ') + filterValuePart(filter) +
           QLatin1Char(' ') + filter.dateUnitOfMeasure.value_or(QString());
}

QString viewChipLabel(const UIReportView& view)
{
    // A stored column may come without an aggregation: it reads as its name alone.
    if (!view.op || view.op->number == 0)
        return view.fieldName;
    // For example "Sum of Sales Amount" for the operator "Sum" and the field name "Sales Amount".
    return view.op->name + QStringLiteral(" of ") + view.fieldName;
}

QString groupChipLabel(const UIReportGroup& group)
{
    return group.name + QLatin1Char(' ') + group.by;
}

QString orderChipLabel(const UIReportOrder& order)
{
    // Every number other than 1 reads as "DESC", not only the 0 of sortDirections.
    return order.fieldName + QLatin1Char(' ') + (order.order == 1 ? QStringLiteral("ASC") : QStringLiteral("DESC"));
}

// "sales.unit_price" becomes "Sales Unit price": the first letter of each part between dots is
// raised, and underscores turn into spaces only after the join, so the word after an underscore
// keeps its case.
QString titleDisplay(const QString& title)
{
    QStringList parts = title.split(QLatin1Char('.'));
    for (auto& part : parts)
        if (!part.isEmpty())
            part[0] = part[0].toUpper();
    return parts.join(QLatin1Char(' ')).replace(QLatin1Char('_'), QLatin1Char(' '));
}

UIReportView viewColumn(const UIReportDataItem& table, const UIReportTableField& field, const Operator& op,
                        const std::optional<QString>& tagCategory)
{
    UIReportView view;
    view.fieldName = tableAndField(table, field);
    view.grpcName = field.grpcFieldName();
    view.type = field.type;
    view.inversed = field.inverse;
    view.op = op;
    view.grandTotal = true;
    // A tag column narrows the field to one category: name and address are extended with it, and
    // the chosen operator is replaced. With the category "Region" the address ends in ".Region",
    // and because the new operator has number 0 the chip shows just the name, which already
    // includes the category.
    if (tagCategory) {
        view.fieldName += QLatin1Char(' ') + *tagCategory;
        view.grpcName += QLatin1Char('.') + *tagCategory;
        view.op = Operator{*tagCategory, 0};
    }
    return view;
}

UIReportGroup grouping(const UIReportDataItem& table, const UIReportTableField& field, const QString& by)
{
    // The unit is stored in lower case, so "Month" from dateGroupUnits becomes "month", and
    // groupChipLabel shows it that way.
    return UIReportGroup{tableAndField(table, field), field.grpcFieldName(), by.toLower()};
}

// Builds the same address as viewColumn does for the same field and category, so an order or
// subgroup refers to the column by an equal text. A change to the separator has to be made in
// both.
QString subgroupTitle(const UIReportTableField& field, const std::optional<QString>& tagCategory)
{
    return tagCategory ? field.grpcFieldName() + QLatin1Char('.') + *tagCategory : field.grpcFieldName();
}

UIReportOrder ordering(const UIReportDataItem& table, const UIReportTableField& field, const Operator& direction,
                       const std::optional<QString>& tagCategory)
{
    // Only the address carries the tag category; the readable name stays that of the field.
    return UIReportOrder{tableAndField(table, field), subgroupTitle(field, tagCategory), direction.number};
}

UIReportFilter numberFilter(const UIReportDataItem& table, const UIReportTableField& field, const Operator& op,
                            const std::optional<QString>& text, bool asParameter)
{
    UIReportFilter filter;
    filter.grpcName = field.grpcFieldName();
    // A filter on an id field stands for the table's entity as a whole, so it reads as the table
    // name alone and records which entity the id belongs to. For other fields entityName is not
    // set here.
    if (field.dbFieldName == QLatin1String("id")) {
        filter.fieldName = table.name;
        filter.entityName = field.dbTableName;
    } else {
        filter.fieldName = tableAndField(table, field);
    }
    // The text is stored as given, without a check that it is a number; a missing text stays
    // missing in both value and title.
    filter.value = text;
    filter.valueTitle = text;
    filter.asParameter = asParameter;
    filter.op = op;
    return filter;
}

std::optional<UIReportFilter> dateFilter(const UIReportDataItem& table, const UIReportTableField& field, const Operator& op,
                                         const std::optional<QString>& days, const QString& unit, const QDateTime& now)
{
    bool ok = false;
    // With no days given, ok keeps its false from above, so a missing text and one that is no
    // whole number both end in no filter.
    const qint64 count = days ? days->trimmed().toLongLong(&ok) : 0;
    if (!ok)
        return std::nullopt;
    UIReportFilter filter;
    filter.fieldName = tableAndField(table, field);
    filter.grpcName = field.grpcFieldName();
    // The day count becomes a moment in the past: 7 days are 604800 seconds, so 10 March 12:00
    // gives 3 March 12:00 when no clock change lies between. The count is 64 bits wide, so the
    // product is not limited to the int range.
    const QDateTime from = now.toLocalTime().addSecs(-count * 24 * 60 * 60);
    // The text holds local time to the millisecond and has no zone, which is why now is converted
    // to local time first.
    filter.value = from.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    filter.dateUnitOfMeasure = unit;
    filter.op = op;
    return filter;
}

UIReportFilter boolFilter(const UIReportDataItem& table, const UIReportTableField& field, const QString& text)
{
    UIReportFilter filter;
    filter.fieldName = tableAndField(table, field);
    filter.grpcName = field.grpcFieldName();
    filter.value = text;
    // The number equals that of "Equal to" in the string and number lists; only the name is
    // shorter. The choice itself travels as text in the value.
    filter.op = Operator{QStringLiteral("Equal"), 5};
    return filter;
}

UIReportFilter stringFilter(const UIReportDataItem& table, const UIReportTableField& field, const Operator& op,
                            const QString& text, bool caseSensitive, bool asParameter)
{
    UIReportFilter filter;
    filter.fieldName = tableAndField(table, field);
    filter.grpcName = field.grpcFieldName();
    // An empty text is kept as a value, so operators that need none, such as "Is empty", can pass
    // one.
    filter.value = text;
    filter.op = op;
    filter.caseSensitive = caseSensitive;
    filter.asParameter = asParameter;
    return filter;
}

// Gives one filter for each category. A selection of Region with North and South and Size with Big
// yields two filters, with the values "Region:North", "Region:South" and "Size:Big". The parts
// common to all are set once in base and copied.
std::vector<UIReportFilter> tagFilters(const UIReportDataItem& table, const UIReportTableField& field,
                                       const TagSelection& selection, bool asParameter)
{
    UIReportFilter base;
    base.fieldName = tableAndField(table, field);
    base.grpcName = field.grpcFieldName();
    base.entityName = QStringLiteral("tag");
    base.valueTitle = field.dbTableName;
    base.op = Operator{QStringLiteral("equal"), 6};
    base.asParameter = asParameter;
    std::vector<UIReportFilter> out;
    if (selection.empty()) {
        // A parameter needs a filter even before a tag is chosen, so one with an empty value is
        // returned; otherwise an empty selection means no filter at all.
        if (asParameter) {
            base.value = QString();
            out.push_back(base);
        }
        return out;
    }
    for (const auto& [category, names] : selection) {
        UIReportFilter filter = base;
        QStringList values;
        for (const auto& name : names)
            values << category + QLatin1Char(':') + name;
        filter.values = values;
        out.push_back(std::move(filter));
    }
    return out;
}

std::vector<UIReportDataItem> tablesOf(const std::vector<UIReportModel>& models, const ReportData& data)
{
    // The first model with the same report type wins, and its tables are returned as a copy. No
    // match gives an empty list.
    for (const auto& model : models)
        if (model.reportData.reportType == data.reportType)
            return model.tables;
    return {};
}

std::vector<UIReportDataItem> subgroupCandidates(const std::vector<UIReportDataItem>& tables,
                                                 const std::vector<UIReportView>& views)
{
    return keepFields(tables, [&views](const UIReportTableField& field) {
        const QString address = field.grpcFieldName();
        // The test is contains and not equality because a tag column's address has its category
        // appended: a column "a.tags.Region" still makes the field "a.tags" a candidate.
        return std::any_of(views.begin(), views.end(), [&address](const UIReportView& v) { return v.grpcName.contains(address); });
    });
}

std::vector<UIReportDataItem> totalCandidates(const std::vector<UIReportDataItem>& tables,
                                              const std::vector<UIReportView>& views)
{
    return keepFields(tables, [&views](const UIReportTableField& field) {
        // Only these types can be totalled, and here the address has to match exactly, so a tag
        // column does not make its field a candidate.
        if (!isOneOf(field.type, {"number", "money", "cents"}))
            return false;
        const QString address = field.grpcFieldName();
        return std::any_of(views.begin(), views.end(), [&address](const UIReportView& v) { return v.grpcName == address; });
    });
}

bool offersNotesRow(const std::vector<UIReportDataItem>& tables)
{
    // The name is compared in lower case, so "Notes" counts too. An empty list of tables still
    // offers the row.
    return std::none_of(tables.begin(), tables.end(),
                        [](const UIReportDataItem& t) { return t.name.toLower() == QLatin1String("notes"); });
}

void toggleTag(TagSelection& selection, const QString& category, const QString& name)
{
    if (isTagSelected(selection, category, name)) {
        // isTagSelected has just found the category, so the pointer is not null. It must not be
        // used after the category is removed below.
        QStringList* names = selection.find(category);
        names->removeAll(name);
        // Dropping a category with its last name lets tagFilters recognise an empty selection; a
        // category left without names would give a filter without values.
        if (names->isEmpty())
            selection.remove(category);
        return;
    }
    // Reached also when the category has no names yet; the name goes to the end, so names keep the
    // order in which they were chosen.
    selection[category].append(name);
}

bool isTagSelected(const TagSelection& selection, const QString& category, const QString& name)
{
    const QStringList* names = selection.find(category);
    return names && names->contains(name);
}

// Copies the selection without the categories that have no names and leaves the original as it
// was.
TagSelection withoutEmptyCategories(const TagSelection& selection)
{
    TagSelection out;
    for (const auto& [category, names] : selection)
        if (!names.isEmpty())
            out.insert(category, names);
    return out;
}

// Spaces around the number are ignored; an empty or unreadable text gives none. Zero and negative
// numbers are accepted here, and limitDown deals with them itself.
std::optional<int> limitOf(const QString& text)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return n;
}

QString limitUp(const QString& text)
{
    // An empty field starts at 1. Text that is no number is returned unchanged, so a step does not
    // wipe out what was typed.
    if (text.isEmpty())
        return QStringLiteral("1");
    if (const auto n = limitOf(text))
        return QString::number(*n + 1);
    return text;
}

QString limitDown(const QString& text)
{
    const auto n = limitOf(text);
    if (!n)
        return text;
    // The result never falls below 1: "5" gives "4", while "1", "0" and "-3" all give "1". An
    // empty text, unlike in limitUp, stays empty.
    return *n < 2 ? QStringLiteral("1") : QString::number(*n - 1);
}

// Finds the chip at whose place a dragged one lands. The rectangles have to be in chip order, from
// left to right within a line. With chips starting at x 0 and 60 on one line, x 55 gives 0 and x
// 70 gives 1.
std::optional<int> dropIndex(const std::vector<QRect>& rects, const QPoint& point)
{
    if (rects.empty())
        return std::nullopt;
    std::optional<int> best;
    for (int i = 0; i < static_cast<int>(rects.size()); ++i) {
        const QRect& r = rects[static_cast<std::size_t>(i)];
        // QRect::bottom() is the last row of pixels inside the rectangle, so both ends belong to
        // the line.
        if (point.y() < r.top() || point.y() > r.bottom())
            continue;
        // On a chip's line: the last chip that starts left of the point, else the first.
        if (r.left() <= point.x() || !best)
            best = i;
    }
    // Below the last chip means the end of the list. A point above the chips or in the space
    // between two lines gives no index.
    if (!best && point.y() > rects.back().bottom())
        best = static_cast<int>(rects.size()) - 1;
    return best;
}

} // namespace olp::designer
