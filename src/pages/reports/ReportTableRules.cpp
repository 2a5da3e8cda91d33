/*
 * Turns a grouped report result into table columns and rows that are made on request. The build
 * function settles the shown columns, their digits and a flat plan of rows in one Context, which
 * the row source and the sourcesOf function then share as read-only. A row is made from its plan
 * entry when first asked for, handed to the decorate callback and kept. Sums read column numbers
 * that are parsed once and can be passed on to the next build. The plan must be complete before
 * the row source is created, because the source takes its row count from it.
 */
#include "pages/reports/ReportTableRules.h"

#include <cmath>
#include <limits>

#include "utils/Logger.h"

namespace olp::reporttable {

namespace {

constexpr Argb kWhite = 0xFFFFFFFFu;

// An inversed column flips the sign, so 12.5 reads as -12.5. A value that is no number stays empty
// instead of counting as 0.
std::optional<double> numberOf(const Value& value, bool inversed)
{
    const auto v = value.number();
    if (!v)
        return std::nullopt;
    return inversed ? -*v : *v;
}

// Missing digits mean two decimals; digits of 0 are a real setting and are kept.
QString currency(const QLocale& locale, double v, std::optional<int> digits)
{
    return locale.toCurrencyString(v, locale.currencySymbol(), digits.value_or(2));
}

// The shortest text of a sum: whole sums without a decimal point, others with at least one decimal.
QString sumText(double v, bool average)
{
    // The size limit keeps the cast to qint64 in range; larger whole sums take the floating-point
    // path below.
    if (!average && v == std::trunc(v) && std::fabs(v) < 1e15)
        return QString::number(static_cast<qint64>(v));
    QString t = QString::number(v, 'g', QLocale::FloatingPointShortest);
    // An average of 3 arrives here as "3" and leaves as "3.0". Text with an exponent is left
    // alone, since a suffix after it would not be a number.
    if (!t.contains(QLatin1Char('.')) && !t.contains(QLatin1Char('e')))
        t += QStringLiteral(".0");
    return t;
}

ZizidCellStyle totalsStyle()
{
    ZizidCellStyle s;
    s.fontSize = 14;
    s.bold = true;
    s.color = 0xFF000000u;
    return s;
}

// Parents come before their children and repeated keys stay: A with X and Y, then B with X, gives
// A, X, Y, B, X. A leaf adds its key but holds rows, so the walk stops there.
void collectKeys(const reportrules::ReportGroupNode& node, QStringList& path)
{
    for (const auto& [key, child] : node.children) {
        path << key;
        if (!child->isLeaf)
            collectKeys(*child, path);
    }
}

// One row of the table as planned: what it is and where its data lies.
struct RowPlan {
    enum Kind { Totals, Heading, Data } kind = Data;
    int depth = 0;
    // Index into the result rows, set for data rows; headings and the totals row keep -1.
    int resultRow = -1;
    // True for a heading whose rows follow directly, false for one with further groups below it.
    bool aboveData = false;
    // Set for headings. It points into the group tree reached through the context's own input, so
    // a plan must not be used apart from its context.
    const reportrules::ReportGroupNode* node = nullptr;
    QString key;
};

// What the rows are made from, shared by the table and its source.
struct Context {
    Input in;
    std::vector<UIReportView> shown;
    // Runs parallel to shown: the same index gives a column and its digits.
    std::vector<std::optional<int>> digits;
    // When true, the first shown column stands for the groups: data rows leave it empty and it
    // gets no cell source.
    bool hasGroupColumn = false;
    int groupCount = 0;
    std::optional<Argb> headColor;
    std::vector<RowPlan> plan;
    Decorate decorate;

    // A result without rows reads as an empty list, so callers need no null check.
    const std::vector<UIReportStruct>& rows() const
    {
        static const std::vector<UIReportStruct> none;
        return in.grouped.rows ? *in.grouped.rows : none;
    }

    std::shared_ptr<const ColumnNumbers> numbers;

    // The sum and count of the numbers of the column in the rows under the node.
    void sumOf(const reportrules::ReportGroupNode& node, const UIReportView& column, double& sum, int& count) const
    {
        // The sign is flipped once on the finished sum, because the stored numbers are as read and
        // may be shared with a table that shows the column differently. Both sum and count are
        // added to, so callers start them at 0.
        const auto& values = numbers->of(column.grpcName);
        double s = 0;
        addUp(node, values, s, count);
        sum += column.inversed ? -s : s;
    }

    static void addUp(const reportrules::ReportGroupNode& node, const std::vector<double>& values, double& sum, int& count)
    {
        if (node.isLeaf) {
            for (int index : node.rows) {
                // Indexes outside the column's numbers are skipped, which also covers a result
                // without rows.
                if (index < 0 || static_cast<std::size_t>(index) >= values.size())
                    continue;
                const double v = values[static_cast<std::size_t>(index)];
                // NaN marks a cell without a number. Adding it would turn the whole sum into NaN,
                // and counting it would lower the average.
                if (!std::isnan(v)) {
                    sum += v;
                    ++count;
                }
            }
            return;
        }
        for (const auto& entry : node.children)
            addUp(*entry.second, values, sum, count);
    }

    // Flattens the tree depth first, so a heading stands directly before what it covers. With one
    // grouping, a leaf holding rows 3 and 7 gives a heading, then data rows 3 and 7. Without
    // groupings the leaf heading is dropped and plain data rows remain.
    void planLevel(const reportrules::ReportGroupNode& node, int depth)
    {
        for (const auto& [key, child] : node.children) {
            if (child->isLeaf) {
                if (groupCount > 0)
                    plan.push_back(RowPlan{RowPlan::Heading, depth, -1, true, child.get(), key});
                for (int index : child->rows)
                    plan.push_back(RowPlan{RowPlan::Data, depth, index, false, nullptr, QString()});
            } else {
                plan.push_back(RowPlan{RowPlan::Heading, depth, -1, false, child.get(), key});
                planLevel(*child, depth + 1);
            }
        }
    }

    ZizidDataRow totalsRow() const
    {
        ZizidDataRow totals;
        for (std::size_t c = 0; c < shown.size(); ++c) {
            const auto& column = shown[c];
            QString text;
            // The cell under the group column gets no sum, as the label takes its place below.
            if (!(c == 0 && hasGroupColumn) && column.grandTotal && in.grouped.groups) {
                double sum = 0;
                int count = 0;
                // Percentages are not added up, so a percent column keeps an empty total.
                if (reportrules::isNumericType(column.type) && column.type != QLatin1String("percent"))
                    sumOf(*in.grouped.groups, column, sum, count);
                if (column.type == QLatin1String("money") || column.type == QLatin1String("cents"))
                    text = currency(in.locale, sum, digits[c]);
                else if (column.type == QLatin1String("number"))
                    text = QString::number(static_cast<qint64>(std::trunc(sum)));
                else if (column.type == QLatin1String("float_number"))
                    text = QString::number(sum, 'f', digits[c].value_or(2));
            }
            totals.cells.push_back(ZizidDataCell::plain(text, totalsStyle()));
        }
        if (in.notesColumn)
            totals.cells.push_back(ZizidDataCell::showing(QString(), QStringLiteral("Notes"), totalsStyle()));
        // The label replaces whatever the first cell held, so it must be set after the cells are
        // filled.
        if (!totals.cells.empty())
            totals.cells.front() = ZizidDataCell::plain(QStringLiteral("Totals:"), totalsStyle());
        totals.color = headColor;
        return totals;
    }

    // Shows the key indented by three spaces per level and fills the sub-total or sub-average
    // column; the remaining cells stay empty but present, so the row lines up with the column
    // heads.
    ZizidDataRow headingRow(const RowPlan& p) const
    {
        ZizidDataRow row;
        for (std::size_t c = 0; c < shown.size(); ++c) {
            const auto& column = shown[c];
            if (c == 0) {
                row.cells.push_back(ZizidDataCell::plain(QString(3 * p.depth, QLatin1Char(' ')) + headingKey(p.key)));
            } else if (column.grpcName == in.subtotalTitle || column.grpcName == in.subaverageTitle) {
                // If one column is named for both, the average wins.
                const bool average = column.grpcName == in.subaverageTitle;
                double sum = 0;
                int count = 0;
                sumOf(*p.node, column, sum, count);
                // The average of the values that are numbers.
                const double s = average ? (count > 0 ? sum / count : 0.0) : sum;
                QString text;
                if (column.type == QLatin1String("money") || column.type == QLatin1String("cents"))
                    text = currency(in.locale, s, p.aboveData ? digits[c] : std::nullopt);
                else
                    text = sumText(s, average);
                row.cells.push_back(ZizidDataCell::plain(text));
            } else {
                row.cells.push_back(ZizidDataCell::plain(QString()));
            }
        }
        if (in.notesColumn)
            row.cells.push_back(ZizidDataCell::plain(QString()));
        // Shades get lighter with depth: with two groupings, depth 0 takes key 200 and depth 1 key
        // 100, while the column heads and totals take 300.
        row.color = grey((groupCount - p.depth) * 100);
        return row;
    }

    // The result has one slot per cell of the row, notes included, so both can be walked with the
    // same index. Slots stay empty for headings, totals, indexes outside the plan, the group
    // column and columns the row lacks.
    CellSources sourcesOf(int index) const
    {
        CellSources out(shown.size() + (in.notesColumn ? 1 : 0));
        if (index < 0 || index >= static_cast<int>(plan.size()) || plan[static_cast<std::size_t>(index)].kind != RowPlan::Data)
            return out;
        const auto& r = rows()[static_cast<std::size_t>(plan[static_cast<std::size_t>(index)].resultRow)];
        for (std::size_t c = 0; c < shown.size(); ++c) {
            if (c == 0 && hasGroupColumn)
                continue;
            if (const Value* v = r.fields.find(shown[c].grpcName))
                out[c] = CellSource{plan[static_cast<std::size_t>(index)].resultRow, shown[c].grpcName, v->type, reportrules::shownCellText(*v)};
        }
        return out;
    }

    ZizidDataRow dataRow(const RowPlan& p) const
    {
        const auto& r = rows()[static_cast<std::size_t>(p.resultRow)];
        ZizidDataRow row;
        row.cells.reserve(shown.size() + 1);
        for (std::size_t c = 0; c < shown.size(); ++c) {
            const Value* v = (c == 0 && hasGroupColumn) ? nullptr : r.fields.find(shown[c].grpcName);
            // A row without the column (a snapshot of other columns) shows an empty cell.
            row.cells.push_back(ZizidDataCell::plain(v ? dataCellText(shown[c], *v, digits[c], in.locale) : QString()));
        }
        if (in.notesColumn)
            row.cells.push_back(ZizidDataCell::plain(QString()));
        row.color = kWhite;
        return row;
    }

    // The index must lie inside the plan; getRow checks this before calling.
    ZizidDataRow rowAt(int index) const
    {
        const auto& p = plan[static_cast<std::size_t>(index)];
        ZizidDataRow row = p.kind == RowPlan::Totals ? totalsRow() : p.kind == RowPlan::Heading ? headingRow(p) : dataRow(p);
        // Runs after the cells exist, and once per kept row, as getRow stores the decorated
        // result.
        if (decorate)
            decorate(row, sourcesOf(index));
        return row;
    }
};

// The rows of a report table, each made at its first request and kept.
class ReportTableSource : public ZizidDataTableSource {
public:
    // The base class reads the plan size before the pointer is moved. After that, made_ has to use
    // context_, which works because context_ is declared before made_.
    explicit ReportTableSource(std::shared_ptr<const Context> context)
        : ZizidDataTableSource(static_cast<int>(context->plan.size())), context_(std::move(context)), made_(context_->plan.size())
    {
    }

    const ZizidDataRow* getRow(int index) const override
    {
        if (index < 0 || index >= static_cast<int>(made_.size()))
            return nullptr;
        // The lock is held while the row is made, decorate included, so a decorate callback must
        // not ask this same source for a row: the mutex is not recursive.
        std::lock_guard<std::mutex> lock(mutex_);
        auto& slot = made_[static_cast<std::size_t>(index)];
        if (!slot)
            slot = std::make_unique<ZizidDataRow>(context_->rowAt(index));
        // The pointer stays valid as long as the source, since made_ is never resized and a filled
        // slot is not replaced.
        return slot.get();
    }

private:
    std::shared_ptr<const Context> context_;
    mutable std::vector<std::unique_ptr<ZizidDataRow>> made_;
    mutable std::mutex mutex_;
};

} // namespace

ColumnNumbers::ColumnNumbers(ReportRows rows) : rows_(std::move(rows)) {}

const std::vector<double>& ColumnNumbers::of(const QString& column) const
{
    // Needs its own lock because several tables may share these numbers.
    std::lock_guard<std::mutex> lock(mutex_);
    if (auto it = columns_.find(column); it != columns_.end())
        return it->second;
    std::vector<double> numbers;
    if (rows_) {
        numbers.reserve(rows_->size());
        // Rows of one answer keep their columns in one order: the cell is looked for at the
        // place it has in the first row, and by its address only where that place holds another.
        std::size_t place = 0;
        if (!rows_->empty()) {
            const auto& first = rows_->front().fields;
            // If the first row lacks the column, place ends at that row's field count and the name
            // check below still decides.
            for (auto it = first.begin(); it != first.end() && it->first != column; ++it)
                ++place;
        }
        for (const auto& row : *rows_) {
            const Value* value = nullptr;
            if (place < row.fields.size()) {
                const auto& entry = *(row.fields.begin() + static_cast<std::ptrdiff_t>(place));
                if (entry.first == column)
                    value = &entry.second;
            }
            if (!value)
                value = row.fields.find(column);
            const auto n = value ? value->number() : std::nullopt;
            // A placeholder is stored for missing numbers too, so that position i remains result
            // row i.
            numbers.push_back(n ? *n : std::numeric_limits<double>::quiet_NaN());
        }
    }
    // Map entries do not move when others are added, so references handed out earlier stay valid.
    return columns_.emplace(column, std::move(numbers)).first->second;
}

// A key off the scale gives no colour: nine groupings ask for key 1000 for the column heads and
// get none.
std::optional<Argb> grey(int key)
{
    switch (key) {
    case 100: return 0xFFF5F5F5u;
    case 200: return 0xFFEEEEEEu;
    case 300: return 0xFFE0E0E0u;
    case 400: return 0xFFBDBDBDu;
    case 500: return 0xFF9E9E9Eu;
    case 600: return 0xFF757575u;
    case 700: return 0xFF616161u;
    case 800: return 0xFF424242u;
    case 900: return 0xFF212121u;
    default: return std::nullopt;
    }
}

QString headingKey(const QString& key)
{
    bool ok = false;
    // Text that does not parse in full, such as "1,234", is not a number here and is returned
    // untouched.
    const double v = key.trimmed().toDouble(&ok);
    if (!ok || key.trimmed().isEmpty())
        return key;
    return QString::number(v, 'g', QLocale::FloatingPointShortest);
}

std::optional<int> columnDigits(const UIReportView& column, const reportrules::FieldModels& fields)
{
    const int dot = column.grpcName.indexOf(QLatin1Char('.'));
    const QString table = dot < 0 ? column.grpcName : column.grpcName.left(dot);
    const QString rest = dot < 0 ? column.grpcName : column.grpcName.mid(dot + 1);
    // The lookup key joins table, field and type without separators: orders.total of type money is
    // sought as "orderstotalmoney". Presence is tested, not the value, so a model set to 0 digits
    // still overrides the column.
    if (auto f = fields.find(table + rest + column.type); f != fields.end() && f->second.has_fractional_digits())
        return f->second.fractional_digits().value();
    return column.fractionalDigits;
}

QString dataCellText(const UIReportView& column, const Value& value, std::optional<int> digits, const QLocale& locale)
{
    // The value's own type picks the format, not the column's. Dates and times go first so that
    // they are not treated as numbers.
    const QString& type = value.type;
    if (type == QLatin1String("date") || type == QLatin1String("datetime") || type == QLatin1String("time"))
        return reportrules::shownCellText(value);
    const auto n = numberOf(value, column.inversed);
    if (!n)
        return value.text();
    // A number of 12.9 shows as 12, or as -12 in an inversed column.
    if (type == QLatin1String("number"))
        return QString::number(static_cast<qint64>(std::trunc(*n)));
    if (type == QLatin1String("float_number"))
        return QString::number(*n, 'f', digits.value_or(2));
    if (type == QLatin1String("money") || type == QLatin1String("cents"))
        return currency(locale, *n, digits);
    if (type == QLatin1String("percent"))
        return QString::number(*n, 'f', digits.value_or(2)) + QStringLiteral(" %");
    return value.text();
}

Table build(const Input& input, Decorate decorate)
{
    Table out;
    auto ctx = std::make_shared<Context>();
    ctx->in = input;
    ctx->decorate = std::move(decorate);
    // Numbers are indexed by row, so earlier ones are reused only if they were read from these
    // same rows.
    ctx->numbers = input.numbers && input.numbers->rows() == input.grouped.rows ? input.numbers
                                                                               : std::make_shared<ColumnNumbers>(input.grouped.rows);
    // Drops the input's copy, which could otherwise keep the numbers and rows of an earlier result
    // alive as long as this table.
    ctx->in.numbers.reset();
    const Input& in = ctx->in;

    // The group fields first: one column for several.
    std::vector<UIReportView> groupColumns;
    // Follows the order of the groupings, not of the columns.
    for (const auto& title : in.groupTitles) {
        for (const auto& c : in.columns)
            if (c.grpcName == title) {
                groupColumns.push_back(c);
                break;
            }
    }
    ctx->groupCount = static_cast<int>(in.groupTitles.size());
    if (groupColumns.size() >= 2) {
        // The joined column keeps the address and type of the first group field and gets a name
        // such as "Region, City".
        UIReportView joined = groupColumns.front();
        QStringList names;
        for (const auto& g : groupColumns)
            names << g.fieldName;
        joined.fieldName = names.join(QStringLiteral(", "));
        ctx->shown.push_back(joined);
    } else if (groupColumns.size() == 1) {
        ctx->shown.push_back(groupColumns.front());
    }
    for (const auto& c : in.columns)
        if (!in.groupTitles.contains(c.grpcName))
            ctx->shown.push_back(c);
    ctx->hasGroupColumn = ctx->groupCount > 0 && !ctx->shown.empty();
    for (const auto& c : ctx->shown)
        ctx->digits.push_back(columnDigits(c, in.fields));

    ctx->headColor = grey((ctx->groupCount + 1) * 100);
    for (const auto& c : ctx->shown)
        out.data.columns.push_back(ZizidDataColumn::plain(c.fieldName, ctx->headColor));
    if (in.notesColumn)
        out.data.columns.push_back(ZizidDataColumn::plain(QStringLiteral("Notes"), ctx->headColor));

    if (in.grouped.groups)
        collectKeys(*in.grouped.groups, out.path);

    // The totals row first, then the groups.
    ctx->plan.push_back(RowPlan{RowPlan::Totals, 0, -1, false, nullptr, QString()});
    // Without groups the plan holds just the totals row, and its sums stay empty.
    if (in.grouped.groups)
        ctx->planLevel(*in.grouped.groups, 0);

    out.shownColumns = ctx->shown;
    out.hasGroupColumn = ctx->hasGroupColumn;
    // Both holders below share ownership of the context, so rows can still be made after build
    // returns and the input is gone.
    std::shared_ptr<const Context> shared = ctx;
    out.sourcesOf = [shared](int row) { return shared->sourcesOf(row); };
    out.data.source = std::make_shared<ReportTableSource>(shared);
    out.numbers = ctx->numbers;
    return out;
}

} // namespace olp::reporttable
