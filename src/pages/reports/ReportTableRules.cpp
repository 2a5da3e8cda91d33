#include "pages/reports/ReportTableRules.h"

#include <cmath>

#include "utils/Logger.h"

namespace olp::reporttable {

namespace {

constexpr Argb kWhite = 0xFFFFFFFFu;

std::optional<double> numberOf(const QString& text, bool inversed)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || text.trimmed().isEmpty())
        return std::nullopt;
    return inversed ? -v : v;
}

QString currency(const QLocale& locale, double v, std::optional<int> digits)
{
    return locale.toCurrencyString(v, locale.currencySymbol(), digits.value_or(2));
}

// The shortest text of a sum: whole sums without a decimal point, others with at least one decimal.
QString sumText(double v, bool average)
{
    if (!average && v == std::trunc(v) && std::fabs(v) < 1e15)
        return QString::number(static_cast<qint64>(v));
    QString t = QString::number(v, 'g', QLocale::FloatingPointShortest);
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

struct Builder {
    const Input& in;
    Table& out;
    const std::vector<UIReportStruct>& rows;
    int groupCount = 0;
    std::vector<std::optional<int>> digits;

    void collectKeys(const reportrules::ReportGroupNode& node)
    {
        for (const auto& [key, child] : node.children) {
            out.path << key;
            if (!child->isLeaf)
                collectKeys(*child);
        }
    }

    // The values of the column over every row of the node, as numbers (others skipped).
    void sumOf(const reportrules::ReportGroupNode& node, const UIReportView& column, double& sum, int& count) const
    {
        for (int index : reportrules::groupedRowIndexes(node)) {
            const Value* v = rows[static_cast<std::size_t>(index)].fields.find(column.grpcName);
            if (!v)
                continue;
            if (auto n = numberOf(v->value, column.inversed)) {
                sum += *n;
                ++count;
            }
        }
    }

    void addHeading(const QString& key, const reportrules::ReportGroupNode& node, int depth, bool aboveData)
    {
        ZizidDataRow row;
        std::vector<std::optional<CellSource>> sources;
        for (std::size_t c = 0; c < out.shownColumns.size(); ++c) {
            const auto& column = out.shownColumns[c];
            if (c == 0) {
                row.cells.push_back(ZizidDataCell::plain(QString(3 * depth, QLatin1Char(' ')) + headingKey(key)));
            } else if (column.grpcName == in.subtotalTitle || column.grpcName == in.subaverageTitle) {
                const bool average = column.grpcName == in.subaverageTitle;
                double sum = 0;
                int count = 0;
                sumOf(node, column, sum, count);
                // The average of the values that are numbers.
                const double s = average ? (count > 0 ? sum / count : 0.0) : sum;
                QString text;
                if (column.type == QLatin1String("money") || column.type == QLatin1String("cents"))
                    text = currency(in.locale, s, aboveData ? digits[c] : std::nullopt);
                else
                    text = sumText(s, average);
                row.cells.push_back(ZizidDataCell::plain(text));
            } else {
                row.cells.push_back(ZizidDataCell::plain(QString()));
            }
            sources.emplace_back();
        }
        if (in.notesColumn) {
            row.cells.push_back(ZizidDataCell::plain(QString()));
            sources.emplace_back();
        }
        row.color = grey((groupCount - depth) * 100);
        addRow(std::move(row), std::move(sources));
    }

    void addData(int index)
    {
        const auto& r = rows[static_cast<std::size_t>(index)];
        ZizidDataRow row;
        std::vector<std::optional<CellSource>> sources;
        for (std::size_t c = 0; c < out.shownColumns.size(); ++c) {
            const auto& column = out.shownColumns[c];
            if (c == 0 && out.hasGroupColumn) {
                row.cells.push_back(ZizidDataCell::plain(QString()));
                sources.emplace_back();
                continue;
            }
            const Value* v = r.fields.find(column.grpcName);
            if (!v) {
                // A row without the column (a snapshot of other columns) shows an empty cell.
                row.cells.push_back(ZizidDataCell::plain(QString()));
                sources.emplace_back();
                continue;
            }
            row.cells.push_back(ZizidDataCell::plain(dataCellText(column, *v, digits[c], in.locale)));
            sources.push_back(CellSource{index, column.grpcName, v->type, v->value});
        }
        if (in.notesColumn) {
            row.cells.push_back(ZizidDataCell::plain(QString()));
            sources.emplace_back();
        }
        row.color = kWhite;
        addRow(std::move(row), std::move(sources));
    }

    void addRow(ZizidDataRow row, std::vector<std::optional<CellSource>> sources)
    {
        rowsOut->push_back(std::move(row));
        out.sources.push_back(std::move(sources));
    }

    void level(const reportrules::ReportGroupNode& node, int depth)
    {
        for (const auto& [key, child] : node.children) {
            if (child->isLeaf) {
                if (groupCount > 0)
                    addHeading(key, *child, depth, true);
                for (int index : child->rows)
                    addData(index);
            } else {
                addHeading(key, *child, depth, false);
                level(*child, depth + 1);
            }
        }
    }

    std::shared_ptr<std::vector<ZizidDataRow>> rowsOut = std::make_shared<std::vector<ZizidDataRow>>();
};

} // namespace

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
    if (auto f = fields.find(table + rest + column.type); f != fields.end() && f->second.has_fractional_digits())
        return f->second.fractional_digits().value();
    return column.fractionalDigits;
}

QString dataCellText(const UIReportView& column, const Value& value, std::optional<int> digits, const QLocale& locale)
{
    const QString& type = value.type;
    if (type == QLatin1String("date") || type == QLatin1String("datetime") || type == QLatin1String("time"))
        return reportrules::shownCellText(value);
    const auto n = numberOf(value.value, column.inversed);
    if (!n)
        return value.value;
    if (type == QLatin1String("number"))
        return QString::number(static_cast<qint64>(std::trunc(*n)));
    if (type == QLatin1String("float_number"))
        return QString::number(*n, 'f', digits.value_or(2));
    if (type == QLatin1String("money") || type == QLatin1String("cents"))
        return currency(locale, *n, digits);
    if (type == QLatin1String("percent"))
        return QString::number(*n, 'f', digits.value_or(2)) + QStringLiteral(" %");
    return value.value;
}

Table build(const Input& in)
{
    Table out;
    static const std::vector<UIReportStruct> noRows;
    const auto& rows = in.grouped.rows ? *in.grouped.rows : noRows;
    Builder b{in, out, rows, 0, {}, std::make_shared<std::vector<ZizidDataRow>>()};

    // The group fields first: one column for several.
    std::vector<UIReportView> groupColumns;
    for (const auto& title : in.groupTitles) {
        for (const auto& c : in.columns)
            if (c.grpcName == title) {
                groupColumns.push_back(c);
                break;
            }
    }
    b.groupCount = static_cast<int>(in.groupTitles.size());
    if (groupColumns.size() >= 2) {
        UIReportView joined = groupColumns.front();
        QStringList names;
        for (const auto& g : groupColumns)
            names << g.fieldName;
        joined.fieldName = names.join(QStringLiteral(", "));
        out.shownColumns.push_back(joined);
    } else if (groupColumns.size() == 1) {
        out.shownColumns.push_back(groupColumns.front());
    }
    for (const auto& c : in.columns)
        if (!in.groupTitles.contains(c.grpcName))
            out.shownColumns.push_back(c);
    out.hasGroupColumn = b.groupCount > 0 && !out.shownColumns.empty();
    for (const auto& c : out.shownColumns)
        b.digits.push_back(columnDigits(c, in.fields));

    const auto headColor = grey((b.groupCount + 1) * 100);
    for (const auto& c : out.shownColumns)
        out.data.columns.push_back(ZizidDataColumn::plain(c.fieldName, headColor));
    if (in.notesColumn)
        out.data.columns.push_back(ZizidDataColumn::plain(QStringLiteral("Notes"), headColor));

    if (in.grouped.groups)
        b.collectKeys(*in.grouped.groups);

    // The totals row first.
    {
        ZizidDataRow totals;
        std::vector<std::optional<CellSource>> sources;
        for (std::size_t c = 0; c < out.shownColumns.size(); ++c) {
            const auto& column = out.shownColumns[c];
            QString text;
            if (!(c == 0 && out.hasGroupColumn) && column.grandTotal && in.grouped.groups) {
                double sum = 0;
                int count = 0;
                if (reportrules::isNumericType(column.type) && column.type != QLatin1String("percent"))
                    b.sumOf(*in.grouped.groups, column, sum, count);
                if (column.type == QLatin1String("money") || column.type == QLatin1String("cents"))
                    text = currency(in.locale, sum, b.digits[c]);
                else if (column.type == QLatin1String("number"))
                    text = QString::number(static_cast<qint64>(std::trunc(sum)));
                else if (column.type == QLatin1String("float_number"))
                    text = QString::number(sum, 'f', b.digits[c].value_or(2));
            }
            totals.cells.push_back(ZizidDataCell::plain(text, totalsStyle()));
            sources.emplace_back();
        }
        if (in.notesColumn) {
            totals.cells.push_back(ZizidDataCell::showing(QString(), QStringLiteral("Notes"), totalsStyle()));
            sources.emplace_back();
        }
        if (!totals.cells.empty())
            totals.cells.front() = ZizidDataCell::plain(QStringLiteral("Totals:"), totalsStyle());
        totals.color = headColor;
        b.addRow(std::move(totals), std::move(sources));
    }
    if (in.grouped.groups)
        b.level(*in.grouped.groups, 0);
    out.data.source = std::make_shared<ZizidDataTableSource>(b.rowsOut);
    return out;
}

} // namespace olp::reporttable
