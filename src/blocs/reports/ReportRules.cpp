/*
 * Turns a report query into the date, filter and order parts of a request, and the answer into
 * cells that can be cut, searched and grouped. On the way out dateSpan() feeds dateFilters(); on
 * the way back fieldModels() supplies digits for the cells of resultRows(). Later steps pass row
 * indexes instead of rows: searchRows() yields them, groupRows() arranges them in a tree and
 * groupedRowIndexes() flattens it, so an index holds only for the vector it was taken from. Search
 * and grouping both go by the text of shownCellText(). RowGrouper alone remembers its last answer.
 */
#include "blocs/reports/ReportRules.h"

#include <algorithm>
#include <cmath>

#include <QLocale>
#include <QTimeZone>

#include "models/ProtoStrings.h"

namespace olp::reportrules {

namespace {

using PbValue = google::protobuf::Value;

// Labels the calendar date as midnight UTC without converting it, so 14 May stays 14 May in any
// zone and adding days meets no daylight saving change.
QDateTime utcMidnight(const QDate& day)
{
    return QDateTime(day, QTime(0, 0), QTimeZone::utc());
}

report_generator::Filter dateFilter(report_generator::FilterOperator op, const QDateTime& at)
{
    report_generator::Filter f;
    f.set_field("report.date");
    f.set_operator_(op);
    f.set_value(filterDateText(at).toStdString());
    return f;
}

// The shortest text of the number that always shows a decimal point: 2.5, 3.0.
QString pointedNumber(double v)
{
    QString t = QString::number(v, 'g', QLocale::FloatingPointShortest);
    // Exponent forms, infinities and NaN are left alone, since a trailing .0 would spoil them.
    if (!t.contains(QLatin1Char('.')) && !t.contains(QLatin1Char('e')) && !t.contains(QLatin1String("inf")) &&
        !t.contains(QLatin1String("nan")))
        t += QStringLiteral(".0");
    return t;
}

// The types whose missing value counts as 0, both in cellText() and in resultRows().
bool isNumberType(const QString& type)
{
    return type == QLatin1String("number") || type == QLatin1String("float_number") || type == QLatin1String("money") ||
           type == QLatin1String("percent") || type == QLatin1String("cents");
}

// The types whose number is a count of seconds since the epoch; resultRows() fills Value::seconds
// for them.
bool isInstantType(const QString& type)
{
    return type == QLatin1String("date") || type == QLatin1String("datetime") || type == QLatin1String("time");
}

// An explicit null and a value with no kind set count alike as empty; a 0 or a string without
// characters does not.
bool isEmptyValue(const PbValue& value)
{
    return value.kind_case() == PbValue::kNullValue || value.kind_case() == PbValue::KIND_NOT_SET;
}

} // namespace

// Without a kind there is no span, and dateFilters() then adds nothing. The current kinds stop at
// today, not at the end of their week or month; the last kinds cover whole weeks, Monday to
// Sunday, or whole months.
std::optional<DateSpan> dateSpan(const QDate& localToday, const std::optional<DateRangeType>& kind, const std::optional<UIDateRange>& range)
{
    if (!kind)
        return std::nullopt;
    const QDateTime today = utcMidnight(localToday);
    const int weekday = localToday.dayOfWeek(); // Monday 1 … Sunday 7
    switch (*kind) {
    case DateRangeType::current_week:
        return DateSpan{today.addDays(-(weekday - 1)), today};
    case DateRangeType::current_month:
        return DateSpan{utcMidnight(QDate(localToday.year(), localToday.month(), 1)), today};
    case DateRangeType::last_week:
        // On Wednesday 14 May weekday is 3: 9 days back is Monday 5 May and 3 days back is Sunday
        // 11 May. On a Sunday it goes 13 and 7 days back, so the week ending today is not counted.
        return DateSpan{today.addDays(-(weekday + 6)), today.addDays(-weekday)};
    case DateRangeType::last_month: {
        const QDate first(localToday.year(), localToday.month(), 1);
        // Counting from the first of the month avoids month lengths: on 31 March it gives 1
        // February and the last day of February. In January it moves into the year before.
        return DateSpan{utcMidnight(first.addMonths(-1)), utcMidnight(first.addDays(-1))};
    }
    case DateRangeType::fixedRange: {
        // Each end falls back to today separately, so a range with a start and no end runs from
        // its start to today.
        const QDateTime start = range && range->start.isValid() ? range->start : today;
        const QDateTime end = range && range->end ? *range->end : today;
        return DateSpan{start, end};
    }
    case DateRangeType::fixedDay: {
        const QDateTime start = range && range->start.isValid() ? range->start : today;
        // The day serves as both ends; an end in the given range is ignored.
        return DateSpan{start, start};
    }
    }
    return std::nullopt;
}

// The locale is fixed so that day and month names do not follow the machine's language: Wed, 14
// May 2025 00:00:00. The text names no zone, so the date-time must already be in the one meant.
QString filterDateText(const QDateTime& dateTime)
{
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(dateTime, QStringLiteral("ddd, d MMM yyyy HH:mm:ss"));
}

std::vector<report_generator::Filter> dateFilters(ReportDateType dateType, const std::optional<DateSpan>& span)
{
    if (!span)
        return {};
    switch (dateType) {
    case ReportDateType::Single:
        // GE and LE on one moment select just that moment. For last_week this asks for the Sunday.
        return {dateFilter(report_generator::GE, span->end), dateFilter(report_generator::LE, span->end)};
    case ReportDateType::Range:
        return {dateFilter(report_generator::GE, span->start), dateFilter(report_generator::LE, span->end)};
    case ReportDateType::None:
        break;
    }
    return {};
}

std::optional<report_generator::Order> orderOf(const std::vector<UIReportOrder>& order)
{
    if (order.empty())
        return std::nullopt;
    QStringList items;
    // An order of 0 means descending, any other number ascending. All items end up in the field of
    // one message, in list order.
    for (const auto& o : order)
        items << o.grpcName + (o.order == 0 ? QStringLiteral(" DESC") : QStringLiteral(" ASC"));
    report_generator::Order message;
    message.set_field(items.join(QStringLiteral(", ")).toStdString());
    return message;
}

// The key parts are joined without a separator, and resultRows() must build its lookup key the
// same way: table report, field total and type money give reporttotalmoney.
FieldModels fieldModels(const std::optional<std::vector<reports::TableModel>>& tables)
{
    FieldModels out;
    if (!tables)
        return out;
    for (const auto& t : *tables)
        for (const auto& f : t.fields())
            out[qs(f.db_table_name()) + qs(f.db_field_name()) + qs(f.field_type())] = f;
    return out;
}

// The column type decides which member of the value is read; the value's own kind is only tested
// for being empty. A type not handled here gives a null string.
QString cellText(const QString& type, const PbValue& value, std::optional<int> digits)
{
    if (isNumberType(type)) // a missing number reads as 0
        return reportNumberText(type, value.number_value(), digits);
    if (isInstantType(type) || type == QLatin1String("duration"))
        return isEmptyValue(value) ? QString() : reportNumberText(type, value.number_value(), digits);
    if (type == QLatin1String("string") || type == QLatin1String("tags"))
        return isEmptyValue(value) ? QString() : qs(value.string_value());
    if (type == QLatin1String("bool"))
        return isEmptyValue(value) ? QString() : (value.bool_value() ? QStringLiteral("true") : QStringLiteral("false"));
    if (type == QLatin1String("entity")) {
        // A value that holds no struct yields an empty one here, so both lookups miss and only the
        // two labels are written.
        const auto& fields = value.struct_value().fields();
        QString id;
        // The id arrives as a double and keeps its point: 12 is written as 12.0.
        if (auto it = fields.find("entity_id"); it != fields.end() && !isEmptyValue(it->second))
            id = pointedNumber(it->second.number_value());
        QString name;
        if (auto it = fields.find("entity_name"); it != fields.end() && !isEmptyValue(it->second))
            name = qs(it->second.string_value());
        return QStringLiteral("Id: ") + id + QStringLiteral(" | Name: ") + name;
    }
    return QString();
}

// First makes a plan per column, then reads each report row through the plans, so key conversion
// and digit lookup happen once per column instead of once per cell. One unknown key discards all
// rows, those already built included.
std::optional<std::vector<UIReportStruct>> resultRows(const report_generator::Report& report, const std::vector<UIReportView>& views,
                                                      const FieldModels& fields, QString* error)
{
    // Per column, once: its key as the rows hold it, its digits and whether it is a date.
    struct ColumnPlan {
        // Points into the caller's views, which outlive the plans, as these end with the call.
        const UIReportView* view;
        std::string key;
        std::optional<int> digits;
        bool dated;
        bool numeric;
    };
    std::vector<ColumnPlan> plans;
    plans.reserve(views.size());
    QHash<QString, const UIReportView*> byAddress;
    for (const auto& v : views) {
        byAddress.insert(v.grpcName, &v);
        // Only the first dot separates table and field; later dots stay in the field part.
        const int dot = v.grpcName.indexOf(QLatin1Char('.'));
        const QString table = dot < 0 ? v.grpcName : v.grpcName.left(dot);
        const QString rest = dot < 0 ? v.grpcName : v.grpcName.mid(dot + 1);
        std::optional<int> digits = v.fractionalDigits;
        // Digits set in the field model win over the column's own.
        if (auto f = fields.find(table + rest + v.type); f != fields.end() && f->second.has_fractional_digits())
            digits = f->second.fractional_digits().value();
        const bool dated = isInstantType(v.type);
        // Numbers, instants and durations keep the backend's number: their texts are written
        // for the rows shown (Value::text).
        const bool numeric = dated || isNumberType(v.type) || v.type == QLatin1String("duration");
        plans.push_back(ColumnPlan{&v, v.grpcName.toStdString(), digits, dated, numeric});
    }
    std::vector<UIReportStruct> rows;
    rows.reserve(static_cast<std::size_t>(report.values_size()));
    // Protobuf maps have no order of their own: the members follow the columns.
    for (const auto& s : report.values()) {
        UIReportStruct row;
        row.fields.reserve(plans.size());
        for (const auto& p : plans) {
            auto it = s.fields().find(p.key);
            // A column the row lacks leaves no cell at all, which is not the same as a cell with
            // empty text: grouping by it drops the row, and a search in it does not match.
            if (it == s.fields().end())
                continue;
            Value cell;
            cell.type = p.view->type;
            // Text types get their text now. Numbers get raw in any case, but instants and
            // durations only when the value is not empty, so that a missing date does not turn
            // into a day in 1970.
            if (!p.numeric) {
                cell.value = cellText(p.view->type, it->second, p.digits);
            } else if (!p.dated && p.view->type != QLatin1String("duration")) {
                cell.raw = it->second.number_value(); // a missing number reads as 0
                cell.digits = p.digits;
            } else if (!isEmptyValue(it->second)) {
                cell.raw = it->second.number_value();
                if (p.dated)
                    cell.seconds = static_cast<qint64>(it->second.number_value());
            }
            row.fields.insert(p.view->grpcName, std::move(cell));
        }
        // When the counts agree, the row is taken as fully matched and the key-by-key check is
        // skipped. With 3 keys and 2 matching columns, 2 differs from 3 and the loop finds the
        // third key to name it in the error.
        if (static_cast<int>(row.fields.size()) != s.fields_size()) {
            for (const auto& [key, unused] : s.fields()) {
                if (!byAddress.contains(qs(key))) {
                    if (error)
                        *error = QStringLiteral("The report has a column \"%1\" that was not asked for").arg(qs(key));
                    return std::nullopt;
                }
            }
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<UIReportStruct> cutToLimit(std::vector<UIReportStruct> rows, int limit)
{
    // Has to come before the casts below: -1 as std::size_t is a huge number and would keep all
    // rows.
    if (limit < 1)
        return {};
    if (rows.size() > static_cast<std::size_t>(limit))
        rows.resize(static_cast<std::size_t>(limit));
    return rows;
}

// The indexes come out ascending, which RowGrouper needs to reuse its last groups.
std::vector<int> searchRows(const std::vector<UIReportStruct>& rows, const QString& column, const QString& term)
{
    std::vector<int> kept;
    kept.reserve(rows.size());
    const bool searching = !column.isEmpty() && !term.isEmpty();
    // Rows of one answer keep their columns in one order: the cell is looked for at the place
    // it has in the first row, and by its address only where that place holds another.
    std::size_t place = 0;
    // Ends at the number of cells when the first row lacks the column.
    if (searching && !rows.empty())
        for (auto it = rows.front().fields.begin(); it != rows.front().fields.end() && it->first != column; ++it)
            ++place;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        if (searching) {
            const auto& fields = rows[static_cast<std::size_t>(i)].fields;
            const Value* cell = nullptr;
            // A missing cell shifts those after it, so both the bound and the key are checked.
            // With columns date and total, a search in total has place 1; a row without date holds
            // total at 0 and is served by find().
            if (place < fields.size()) {
                const auto& entry = *(fields.begin() + static_cast<std::ptrdiff_t>(place));
                if (entry.first == column)
                    cell = &entry.second;
            }
            if (!cell)
                cell = fields.find(column);
            if (!cell || !shownCellText(*cell).contains(term, Qt::CaseInsensitive))
                continue;
        }
        kept.push_back(i);
    }
    return kept;
}

namespace {

// Splits the rows by one column and calls itself on each group for the next title. level must be
// below titles.size(), so groupRows() handles an empty list itself. Texts A, B, A in rows 0, 1, 2
// give A with 0 and 2, then B with 1.
std::shared_ptr<ReportGroupNode> groupLevel(const std::vector<UIReportStruct>& rows, const std::vector<int>& kept, const QStringList& titles,
                                            int level)
{
    auto node = std::make_shared<ReportGroupNode>();
    const QString& title = titles[level];
    OrderedMap<QString, std::vector<int>> groups;
    for (int index : kept) {
        const Value* cell = rows[static_cast<std::size_t>(index)].fields.find(title);
        // Rows can drop out at each level, so a group made higher up may end without children when
        // none of its rows has the next column.
        if (!cell)
            continue;
        groups[shownCellText(*cell)].push_back(index);
    }
    for (auto& [key, members] : groups) {
        if (level + 1 < titles.size()) {
            node->children.insert(key, groupLevel(rows, members, titles, level + 1));
        } else {
            auto leaf = std::make_shared<ReportGroupNode>();
            leaf->isLeaf = true;
            leaf->rows = std::move(members);
            node->children.insert(key, std::move(leaf));
        }
    }
    return node;
}

// Appends to out, so the whole recursion fills one vector.
void collectRows(const ReportGroupNode& node, std::vector<int>& out)
{
    if (node.isLeaf) {
        out.insert(out.end(), node.rows.begin(), node.rows.end());
        return;
    }
    for (const auto& [key, child] : node.children)
        collectRows(*child, out);
}

} // namespace

GroupedResult groupRows(const std::vector<UIReportStruct>& rows, const std::vector<int>& kept, const QStringList& titles)
{
    if (!titles.isEmpty())
        return groupLevel(rows, kept, titles, 0);
    auto node = std::make_shared<ReportGroupNode>();
    node->children.reserve(kept.size());
    for (int index : kept) {
        auto leaf = std::make_shared<ReportGroupNode>();
        leaf->isLeaf = true;
        leaf->rows = {index};
        node->children.insert(QString::number(index), std::move(leaf));
    }
    return node;
}

std::vector<int> groupedRowIndexes(const ReportGroupNode& node)
{
    std::vector<int> out;
    collectRows(node, out);
    return out;
}

namespace {

// The node with only the rows marked in keep, its groups again in order of their first
// row; none when no row is left. A node that loses no row is shared, not copied.
std::shared_ptr<const ReportGroupNode> thinNode(const std::shared_ptr<const ReportGroupNode>& node, const std::vector<char>& keep, int& first)
{
    // keep is indexed by row number and must cover every index in the tree. first is written only
    // when a node is returned.
    if (node->isLeaf) {
        std::vector<int> rows;
        rows.reserve(node->rows.size());
        for (int index : node->rows)
            if (keep[static_cast<std::size_t>(index)])
                rows.push_back(index);
        if (rows.empty())
            return nullptr;
        // The front is the lowest row because leaves are filled from an ascending list, which
        // RowGrouper checks before it thins.
        first = rows.front();
        if (rows.size() == node->rows.size())
            return node;
        auto leaf = std::make_shared<ReportGroupNode>();
        leaf->isLeaf = true;
        leaf->rows = std::move(rows);
        return leaf;
    }
    struct Kept {
        int first;
        const QString* key;
        std::shared_ptr<const ReportGroupNode> child;
    };
    std::vector<Kept> kept;
    bool same = true;
    for (const auto& [key, child] : node->children) {
        int childFirst = 0;
        auto thinned = thinNode(child, keep, childFirst);
        if (!thinned) {
            same = false;
            continue;
        }
        // Compares pointers: an untouched child returns itself, so equality means nothing below it
        // changed.
        same = same && thinned == child;
        kept.push_back({childFirst, &key, std::move(thinned)});
    }
    if (kept.empty())
        return nullptr;
    // A group now appears where its first kept row is.
    const bool ordered = std::is_sorted(kept.begin(), kept.end(), [](const Kept& a, const Kept& b) { return a.first < b.first; });
    // If A holds rows 0 and 3 and B holds row 1, losing row 0 makes A start at 3 and B at 1. B
    // then moves ahead of A, as a fresh grouping would place it.
    if (!ordered)
        std::stable_sort(kept.begin(), kept.end(), [](const Kept& a, const Kept& b) { return a.first < b.first; });
    first = kept.front().first;
    if (same && ordered)
        return node;
    auto thinned = std::make_shared<ReportGroupNode>();
    thinned->children.reserve(kept.size());
    // The cast only satisfies the type of children. These nodes may also belong to an earlier
    // result, so they must not be modified through the new one.
    for (auto& k : kept)
        thinned->children.insert(*k.key, std::const_pointer_cast<ReportGroupNode>(std::move(k.child)));
    return thinned;
}

// Set against the number of kept rows, the count tells RowGrouper whether a row was dropped for
// lack of a cell.
std::size_t leafRowCount(const ReportGroupNode& node)
{
    if (node.isLeaf)
        return node.rows.size();
    std::size_t count = 0;
    for (const auto& [key, child] : node.children)
        count += leafRowCount(*child);
    return count;
}

} // namespace

// Rows are compared by pointer, not by content, so a changed table has to arrive as a new vector
// to be noticed.
GroupedResult RowGrouper::group(const Rows& rows, const std::vector<int>& kept, const QStringList& titles)
{
    static const std::vector<UIReportStruct> none;
    const bool sameSource = groups_ && rows == rows_ && titles == titles_;
    if (sameSource && kept == kept_)
        return groups_;
    // Sorted and free of duplicates. std::includes needs sorted input on both sides; for the
    // remembered list everyRowGrouped_ vouches for that.
    const bool ascending = std::is_sorted(kept.begin(), kept.end()) && std::adjacent_find(kept.begin(), kept.end()) == kept.end();
    // After rows 0, 1, 2, 4, a search that leaves 0, 1, 4 takes this path. When row 2 comes back,
    // the new list is no subset and all rows are grouped anew.
    if (sameSource && everyRowGrouped_ && ascending && std::includes(kept_.begin(), kept_.end(), kept.begin(), kept.end())) {
        // A subset of the rows grouped before: their groups, thinned. Every kept row was in
        // a leaf, so a group with a kept row still has one in a leaf, and the order of
        // first appearance follows the first kept row of each group.
        std::vector<char> keep(rows->size(), 0);
        for (int index : kept)
            keep[static_cast<std::size_t>(index)] = 1;
        int first = 0;
        auto thinned = thinNode(groups_, keep, first);
        // With no row left the result is an inner node without children, the shape groupRows()
        // gives for an empty list, and not null.
        groups_ = thinned ? thinned : std::make_shared<const ReportGroupNode>();
        // everyRowGrouped_ stays true, since a part of fully grouped rows is fully grouped. The
        // next narrower search thins this smaller tree.
        kept_ = kept;
        return groups_;
    }
    rows_ = rows;
    titles_ = titles;
    kept_ = kept;
    groups_ = groupRows(rows ? *rows : none, kept, titles);
    // A row missing one of the cells makes the leaf count fall short of kept, which rules out
    // thinning from this answer.
    everyRowGrouped_ = ascending && leafRowCount(*groups_) == kept.size();
    return groups_;
}

bool isNumericType(const QString& type)
{
    return type == QLatin1String("number") || type == QLatin1String("float_number") || type == QLatin1String("money") ||
           type == QLatin1String("cents") || type == QLatin1String("percent");
}

// Reads the number in the C locale: 12.5 passes, also with blanks around it, while 1,234.5 fails
// on its comma.
bool isNumberText(const QString& text)
{
    bool ok = false;
    text.trimmed().toDouble(&ok);
    return ok && !text.trimmed().isEmpty();
}

namespace {

// A date cell of a saved table that kept only its text ("Jan 14", "Jan 14 09:40"): the same
// day and clock placed in the current year; the text itself when it does not read.
QString yearedDateText(const Value& value, const QString& readPattern, const QString& writePattern)
{
    static const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QString year = QString::number(QDate::currentDate().year());
    // The year goes in before parsing, so the day is checked against it: in 2025, Jan 14 is read
    // as 2025 Jan 14 and written as 2025-01-14, while Feb 29 does not parse and comes back
    // unchanged.
    const QDateTime at = english.toDateTime(year + QLatin1Char(' ') + value.value.simplified(), QStringLiteral("yyyy ") + readPattern);
    return at.isValid() ? at.toString(writePattern) : value.value;
}

} // namespace

QString shownCellText(const Value& value)
{
    // An instant from the backend carries both seconds and raw, so seconds must be tested first or
    // dates would be written by Value::text().
    if (!value.seconds) {
        if (value.raw)
            return value.text();
        if (value.type == QLatin1String("date"))
            return yearedDateText(value, QStringLiteral("MMM dd"), QStringLiteral("yyyy-MM-dd"));
        if (value.type == QLatin1String("datetime"))
            return yearedDateText(value, QStringLiteral("MMM dd HH:mm"), QStringLiteral("yyyy-MM-dd HH:mm"));
        return value.value;
    }
    // A date is a day value (UTC midnight); a date-time or a time is a moment, shown in the
    // local zone as the office reads its clock.
    if (value.type == QLatin1String("date"))
        return QDateTime::fromSecsSinceEpoch(*value.seconds, QTimeZone::utc()).toString(QStringLiteral("yyyy-MM-dd"));
    // Here the zone changes the text: an instant at 09:40 UTC reads 11:40 where local time is two
    // hours ahead.
    const QDateTime at = QDateTime::fromSecsSinceEpoch(*value.seconds, Qt::LocalTime);
    if (value.type == QLatin1String("datetime"))
        return at.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    if (value.type == QLatin1String("time"))
        return at.toString(QStringLiteral("HH:mm"));
    return value.text();
}

} // namespace olp::reportrules
