// The result table's sums: the totals row over the rows the search keeps, sub-totals and
// sub-averages of the group rows, cells that are no number or missing, a row whose
// columns come in another order, and the numbers read once for every build of one result.
#include <gtest/gtest.h>

#include <QTimeZone>

#include "blocs/reports/ReportRules.h"
#include "pages/reports/ReportTableRules.h"

namespace OLP_TEST_FILE {

using namespace olp;

// Builds small reports by hand and checks the table made from them as plain texts. A report passes
// through three steps that must work on the same rows: searchRows picks the rows to keep,
// groupRows arranges them under the group columns, and reporttable::build makes the table, with
// the totals in its first row. The numbers read from the cells come back with the table and can be
// handed to the next build. The later tests compare cells holding numbers with cells holding
// texts, and follow one date through display, grouping and editing.
UIReportView column(const char* address, const char* type, bool grandTotal = true)
{
    UIReportView v;
    v.fieldName = QString::fromLatin1(address);
    v.grpcName = QString::fromLatin1(address);
    v.type = QString::fromLatin1(type);
    v.grandTotal = grandTotal;
    return v;
}

// A null count leaves the cell out of the row, which is a different case from a cell with an empty
// text. The last member of Value, the instant of a date, is not needed for these types.
UIReportStruct row(const QString& route, const QString& sales, const QString& count)
{
    UIReportStruct r;
    r.fields.insert(QStringLiteral("routes.code"), Value{route, QStringLiteral("string"), std::nullopt});
    r.fields.insert(QStringLiteral("visits.sales"), Value{sales, QStringLiteral("money"), std::nullopt});
    if (!count.isNull())
        r.fields.insert(QStringLiteral("visits.count"), Value{count, QStringLiteral("number"), std::nullopt});
    return r;
}

// Keeps the table beside its rows, because the tests check both the row texts and the numbers
// object the table hands back.
struct Built {
    reporttable::Table table;
    std::vector<ZizidDataRow> rows;
};

// Runs the whole chain of search, grouping and build for one set of rows. A null numbers pointer
// makes the build read the cells itself; a pointer from an earlier build offers its numbers for
// reuse. Empty subtotal and subaverage titles ask for neither.
Built buildTable(const ReportRows& rows, const QString& search, const QStringList& groups, std::shared_ptr<const reporttable::ColumnNumbers> numbers = {},
                 const QString& subtotal = {}, const QString& subaverage = {})
{
    reporttable::Input in;
    // The route column is left out of the totals, and its cell in that row holds the label
    // "Totals:".
    in.columns = {column("routes.code", "string", false), column("visits.sales", "money"), column("visits.count", "number")};
    in.groupTitles = groups;
    in.subtotalTitle = subtotal;
    in.subaverageTitle = subaverage;
    in.grouped.rows = rows;
    // The groups are made from the very rows stored in grouped.rows. Groups made from another list
    // would not fit them. An empty search passes an empty column too and keeps all the rows.
    in.grouped.groups = reportrules::groupRows(*rows, reportrules::searchRows(*rows, search.isEmpty() ? QString() : QStringLiteral("routes.code"), search),
                                               groups);
    in.numbers = std::move(numbers);
    Built out{reporttable::build(in), {}};
    out.rows = out.table.data.getRows();
    return out;
}

// Takes the cells in column order, so a result can be compared with a plain list.
QStringList texts(const ZizidDataRow& row)
{
    QStringList out;
    for (const auto& c : row.cells)
        out << c.text;
    return out;
}

TEST(ReportTableRules, TotalsAndGroupSumsOverTheKeptRows)
{
    auto data = std::make_shared<std::vector<UIReportStruct>>();
    data->push_back(row(QStringLiteral("R-1"), QStringLiteral("1.50"), QStringLiteral("2")));
    // "n/a" is no number: it adds nothing to a sum and is not counted in an average. The next row
    // has no count cell at all.
    data->push_back(row(QStringLiteral("R-1"), QStringLiteral("n/a"), QStringLiteral("4")));
    data->push_back(row(QStringLiteral("R-2"), QStringLiteral("3.00"), QString()));
    // The same columns in another order: found by address.
    UIReportStruct turned;
    turned.fields.insert(QStringLiteral("visits.count"), Value{QStringLiteral("10"), QStringLiteral("number"), std::nullopt});
    turned.fields.insert(QStringLiteral("visits.sales"), Value{QStringLiteral("5.25"), QStringLiteral("money"), std::nullopt});
    turned.fields.insert(QStringLiteral("routes.code"), Value{QStringLiteral("R-2"), QStringLiteral("string"), std::nullopt});
    data->push_back(turned);
    const ReportRows rows = data;
    const QStringList byRoute{QStringLiteral("routes.code")};

    // Over all rows the sales are 1.50 + 3.00 + 5.25 = 9.75 and the counts 2 + 4 + 10 = 16. With
    // the search "R-2" they are 3.00 + 5.25 = 8.25 and 10.
    struct Case {
        const char* what;
        QString search;
        QString subtotal;
        QString subaverage;
        QStringList totals;
        // The row after the totals, the heading of the first group. Its sum stands in the chosen
        // column and the other number column stays blank; QString() equals an empty text as well.
        // The average for R-1 is 1.50 / 1 = 1.50, where counting "n/a" as zero would give 0.75.
        QStringList firstHeading;
    } cases[] = {
        {"every row", {}, QStringLiteral("visits.sales"), {},
         {QStringLiteral("Totals:"), QStringLiteral("$9.75"), QStringLiteral("16")},
         {QStringLiteral("R-1"), QStringLiteral("$1.50"), QString()}},
        {"the rows the search keeps", QStringLiteral("R-2"), QStringLiteral("visits.count"), {},
         {QStringLiteral("Totals:"), QStringLiteral("$8.25"), QStringLiteral("10")},
         {QStringLiteral("R-2"), QString(), QStringLiteral("10")}},
        // The average of the numbers: "n/a" is not counted.
        {"a sub-average", {}, {}, QStringLiteral("visits.sales"),
         {QStringLiteral("Totals:"), QStringLiteral("$9.75"), QStringLiteral("16")},
         {QStringLiteral("R-1"), QStringLiteral("$1.50"), QString()}},
    };
    for (const auto& c : cases) {
        const auto built = buildTable(rows, c.search, byRoute, {}, c.subtotal, c.subaverage);
        // Stops before rows[0] and rows[1] are read from a table that is too short.
        ASSERT_GE(built.rows.size(), 2u) << c.what;
        EXPECT_EQ(texts(built.rows[0]), c.totals) << c.what;
        EXPECT_EQ(texts(built.rows[1]), c.firstHeading) << c.what;
    }
}

TEST(ReportTableRules, BuildsOfOneResultShareItsNumbersAndANewResultReadsAgain)
{
    // Thirty rows with sales 0 to 29, count 1 and the routes R-0, R-1 and R-2 in turn. The sales
    // add up to 29 * 30 / 2 = 435.
    auto data = std::make_shared<std::vector<UIReportStruct>>();
    for (int i = 0; i < 30; ++i)
        data->push_back(row(QStringLiteral("R-%1").arg(i % 3), QString::number(i), QString::number(1)));
    const ReportRows rows = data;
    const auto all = buildTable(rows, {}, {});
    // The build was given no numbers and must return those it read, or there would be nothing to
    // pass on below.
    ASSERT_NE(all.table.numbers, nullptr);
    EXPECT_EQ(texts(all.rows[0]).value(1), QStringLiteral("$435.00"));

    // A search typed: the same rows, the numbers of the build before, the sums of what is kept.
    const auto searched = buildTable(rows, QStringLiteral("R-1"), {}, all.table.numbers);
    // Compares the pointers, not the values: the search must reuse the same object, even though
    // its sums cover fewer rows.
    EXPECT_EQ(searched.table.numbers, all.table.numbers);
    EXPECT_EQ(texts(searched.rows[0]).value(1), QStringLiteral("$145.00")) << "1 + 4 + … + 28";
    // Ten of the thirty rows are R-1, each with a count of 1.
    EXPECT_EQ(texts(searched.rows[0]).value(2), QStringLiteral("10"));

    // An edited cell makes new rows: their numbers are read again, not the old ones used.
    auto edited = std::make_shared<std::vector<UIReportStruct>>(*data);
    (*edited)[1].fields.insert(QStringLiteral("visits.sales"), Value{QStringLiteral("100"), QStringLiteral("money"), std::nullopt});
    // The old numbers are passed in on purpose, and the build has to notice that they belong to
    // other rows. Row 1 is an R-1 row whose sales go from 1 to 100, so the sum is 145 - 1 + 100 =
    // 244; the old numbers would still give 145.
    const auto again = buildTable(edited, QStringLiteral("R-1"), {}, all.table.numbers);
    EXPECT_NE(again.table.numbers, all.table.numbers);
    EXPECT_EQ(texts(again.rows[0]).value(1), QStringLiteral("$244.00"));
}

// The rows of an answer make the texts of their numbers when a row is made: the table
// reads the same as one built from those rows' texts, sums and groups included.
TEST(ReportTableRules, AnAnswersRowsShowAsTheirTextsWould)
{
    // One column for each combination under test of type and number of fractional digits. Empty
    // digits leave the format to the type.
    struct Col {
        const char* address;
        const char* type;
        std::optional<int> digits;
    } cols[] = {{"routes.code", "string", {}},       {"visits.sales", "money", 2},   {"visits.cash", "cents", {}},
                {"visits.count", "number", {}},      {"visits.share", "percent", 1}, {"visits.weight", "float_number", {}},
                {"visits.rate", "float_number", 3},  {"report.date", "date", {}},    {"visits.at", "datetime", {}},
                {"visits.length", "duration", {}}};
    std::vector<UIReportView> views;
    for (const auto& c : cols) {
        auto v = column(c.address, c.type);
        v.fractionalDigits = c.digits;
        views.push_back(v);
    }
    report_generator::Report report;
    for (int i = 0; i < 12; ++i) {
        auto& f = *report.add_values()->mutable_fields();
        f["routes.code"].set_string_value(i % 3 ? "R-1" : "R-2");
        // Gives more decimals than the two shown, so a sum of the raw numbers could differ from a
        // sum of the shown texts. The two tables must still agree.
        f["visits.sales"].set_number_value(1.005 * i + 0.125);
        f["visits.cash"].set_number_value(12345 + 7 * i);
        // Runs from -4.5 to 6.5, which brings in negative numbers and fractions.
        f["visits.count"].set_number_value(i - 4.5);
        f["visits.share"].set_number_value(12.25 + i * 0.05);
        f["visits.weight"].set_number_value(i / 4.0);
        f["visits.rate"].set_number_value(0.0005 * i);
        // Alternates between two instants one day (86400 seconds) apart, so grouping by date puts
        // six rows under each of two headings.
        f["report.date"].set_number_value(1765324800 + 86400 * (i % 2));
        f["visits.at"].set_number_value(1765324800 + 3600 * i);
        // Row 5 gets no length, so a missing cell is compared too.
        if (i != 5)
            f["visits.length"].set_number_value(61 * i);
    }
    const auto answer = reportrules::resultRows(report, views, {});
    ASSERT_TRUE(answer.has_value());
    // The same rows with their texts written out (dates keep their instants).
    std::vector<UIReportStruct> asTexts;
    // The copy takes the text, the type and the instant but not the raw number, so a build from
    // these rows must get its numbers out of the texts.
    for (const auto& r : *answer) {
        UIReportStruct written;
        for (const auto& [key, cell] : r.fields)
            written.fields.insert(key, Value{cell.text(), cell.type, cell.seconds});
        asTexts.push_back(std::move(written));
    }

    // Builds a table with a sub-total on one column and a sub-average on another at once, and
    // returns its texts. No numbers are passed in, so neither kind of row can borrow what was read
    // from the other.
    auto tableOf = [&views](std::vector<UIReportStruct> rows, const QStringList& groups) {
        reporttable::Input in;
        in.columns = views;
        in.groupTitles = groups;
        in.subtotalTitle = QStringLiteral("visits.sales");
        in.subaverageTitle = QStringLiteral("visits.cash");
        auto shared = std::make_shared<const std::vector<UIReportStruct>>(std::move(rows));
        in.grouped.rows = shared;
        in.grouped.groups = reportrules::groupRows(*shared, reportrules::searchRows(*shared, QString(), QString()), groups);
        std::vector<QStringList> out;
        for (const auto& r : reporttable::build(in).data.getRows())
            out.push_back(texts(r));
        return out;
    };
    // No group, a text, a date, and two levels with a number outside: a group key made from a raw
    // number must match the one made from its text.
    for (const QStringList& groups : {QStringList{}, QStringList{QStringLiteral("routes.code")}, QStringList{QStringLiteral("report.date")},
                                      QStringList{QStringLiteral("visits.count"), QStringLiteral("routes.code")}}) {
        const auto lazy = tableOf(*answer, groups);
        const auto plain = tableOf(asTexts, groups);
        // Both tables are read with the same index below, so a difference in length has to end the
        // test here.
        ASSERT_EQ(lazy.size(), plain.size()) << groups.join(QLatin1Char(',')).toStdString();
        for (std::size_t i = 0; i < lazy.size(); ++i)
            EXPECT_EQ(lazy[i], plain[i]) << "row " << i << " grouped by " << groups.join(QLatin1Char(',')).toStdString();
    }
    // The search reads the same texts.
    EXPECT_EQ(reportrules::searchRows(*answer, QStringLiteral("visits.cash"), QStringLiteral("123.5")),
              reportrules::searchRows(asTexts, QStringLiteral("visits.cash"), QStringLiteral("123.5")));
    // Two empty results would be equal as well, so this makes sure that something was found. Cents
    // are searched as shown: 12345 + 7 = 12352 reads 123.52 and contains "123.5".
    EXPECT_FALSE(reportrules::searchRows(*answer, QStringLiteral("visits.cash"), QStringLiteral("123.5")).empty());
}

// A date cell has one text: the table shows it, groups under it and starts its editor
// from it, with the year and in local time (the tests run in America/Chicago).
TEST(ReportTableRules, ADateCellShowsGroupsAndEditsOneText)
{
    // 07:20 UTC in December is 01:20 in Chicago, six hours behind, and that is the time expected
    // below.
    const qint64 at = QDateTime(QDate(2026, 12, 12), QTime(7, 20), QTimeZone::utc()).toSecsSinceEpoch();
    UIReportStruct r;
    Value moment{QString(), QStringLiteral("datetime"), at};
    // The text is empty and the instant is held as a number, so what is shown has to be made from
    // the number.
    moment.raw = static_cast<double>(at);
    r.fields.insert(QStringLiteral("visits.at"), moment);
    r.fields.insert(QStringLiteral("routes.code"), Value{QStringLiteral("R1"), QStringLiteral("string"), std::nullopt});
    const auto rows = std::make_shared<const std::vector<UIReportStruct>>(std::vector<UIReportStruct>{r});
    reporttable::Input in;
    in.columns = {column("visits.at", "datetime", false), column("routes.code", "string", false)};
    in.grouped.rows = rows;
    const QString shown = QStringLiteral("2026-12-12 01:20");
    for (const QStringList& groups : {QStringList{}, QStringList{QStringLiteral("visits.at")}}) {
        // The input is used for both passes, so the titles and the groups are replaced together;
        // one without the other would describe two different groupings.
        in.groupTitles = groups;
        in.grouped.groups = reportrules::groupRows(*rows, reportrules::searchRows(*rows, {}, {}), groups);
        QStringList edits;
        // The callback gets the sources of a row's cells, from which the editor's starting text is
        // read. A source can be null, so it is tested before its column is.
        const auto table = reporttable::build(in, [&](ZizidDataRow&, const reporttable::CellSources& sources) {
            for (const auto& s : sources)
                if (s && s->column == QStringLiteral("visits.at"))
                    edits << s->rawText;
        });
        const auto built = table.data.getRows();
        // Totals and the data row make two; grouping puts a heading between them, which makes
        // three.
        ASSERT_EQ(built.size(), groups.isEmpty() ? 2u : 3u);
        // Row 1 is the data row without groups and the heading with them. Spaces around the text
        // are ignored.
        EXPECT_EQ(built[1].cells.front().text.trimmed(), shown) << (groups.isEmpty() ? "the cell" : "the group's heading");
        if (groups.isEmpty()) {
            // A list of exactly one text also shows that the callback offered the date cell once.
            EXPECT_EQ(edits, QStringList{shown}) << "the editor's text";
        }
    }
}

} // namespace OLP_TEST_FILE
