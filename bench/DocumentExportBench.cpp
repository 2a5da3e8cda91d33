// The XLSX export of a large table: 100,000 rows of 12 columns made from the visits of the
// stand-in backend's large generated account (5,000 points of sale), measured from the
// prepared rows to the workbook's bytes, beside the floor of raw libxlsxwriter writing
// the same cells in constant-memory mode to a temporary file. "xlsx/floor" is the ratio.
// OLP_BENCH_POINTS_OF_SALE sets the account size (default 5000).
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include "SeedGenerator.h"
#include "documents/TableExports.h"
#include "models/Money.h"
#include "models/ProtoStrings.h"
#include "models/Timestamps.h"
#include "models/ZizidTableData.h"

namespace {

using BenchClock = std::chrono::steady_clock;

// Falls back to 5000 when the variable is unset; "0", "-3" or "abc" all end as 1.
int exportPointsOfSale()
{
    const char* n = std::getenv("OLP_BENCH_POINTS_OF_SALE");
    return n ? std::max(1, std::atoi(n)) : 5000;
}

// The table of the visits, as a report page would show it.
const olp::ZizidTableData& visitsTable()
{
    static const olp::ZizidTableData table = [] {
        const olp_sim::Seed seed = olp::sim::generateAccount(olp::sim::AccountSize::large(exportPointsOfSale()), "2024-03-05");
        std::vector<olp::ZizidDataColumn> columns;
        for (const char* h : {"Visit", "Location", "Route", "Status", "Type of work", "Cash bag", "Product sales", "Cashless sales", "Adds",
                              "Bring backs", "Created", "Reference"})
            columns.push_back(olp::ZizidDataColumn::plain(QString::fromLatin1(h)));
        auto rows = std::make_shared<std::vector<olp::ZizidDataRow>>();
        const int wanted = 100000;
        rows->reserve(wanted);
        // Visits are reused in turn until the table is full: with 30,000 visits, row 30,000 shows
        // visit 0 again. The size test comes before the remainder, so an account without visits
        // gives no rows instead of a division by zero.
        for (int i = 0; i < wanted && seed.visits_size() > 0; ++i) {
            const visits::Visit& v = seed.visits(i % seed.visits_size());
            olp::ZizidDataRow r;
            // Appends to the current row, so the calls below must keep the order and number of the
            // twelve headings above.
            auto cell = [&r](const QString& t) { r.cells.push_back(olp::ZizidDataCell::plain(t)); };
            cell(QString::number(v.id() + 1));
            cell(QString::number(v.sku_location_id()));
            cell(QString::number(v.route_id()));
            cell(olp::qs(v.status()));
            cell(olp::qs(v.type_of_work()));
            cell(olp::qs(v.cash_bag_number()));
            // Dividing by 100.0 keeps the fraction: 1234 becomes 12.34.
            cell(olp::currencyText(v.total_product_sales() / 100.0));
            cell(olp::currencyText(v.total_cashless_sales() / 100.0));
            cell(QString::number(v.adds()));
            cell(QString::number(v.estimated_bringbacks()));
            cell(olp::localDateTime(v.created_at()).toString(QStringLiteral("MM/dd/yyyy HH:mm")));
            // A visit without a reference gets one from its id, without the 1 added in the first
            // column: id 7 shows "8" there and "V-7" here.
            cell(olp::qs(v.ref_id()).isEmpty() ? QStringLiteral("V-") + QString::number(v.id()) : olp::qs(v.ref_id()));
            rows->push_back(std::move(r));
        }
        return olp::ZizidTableData{columns, std::make_shared<olp::ZizidDataTableSource>(rows)};
    }();
    return table;
}

// Row 0 is the heading and the data starts at row 1; floorCells() and the "rows" counters rely on
// that.
const std::vector<QStringList>& preparedRows()
{
    static const std::vector<QStringList> rows = olp::tableExportRows(visitsTable(), QStringLiteral("."), false);
    return rows;
}

// The cells as the export types them, ready for the writer: numbers and UTF-8 texts.
struct FloorCell {
    // Decides which of the other two members counts. A cell that is no number and has an empty
    // text is left out of the sheet.
    bool number = false;
    double value = 0;
    std::string text;
};

const std::vector<std::vector<FloorCell>>& floorCells()
{
    static const std::vector<std::vector<FloorCell>> cells = [] {
        std::vector<std::vector<FloorCell>> out;
        const auto& rows = preparedRows();
        out.reserve(rows.size());
        for (std::size_t r = 0; r < rows.size(); ++r) {
            std::vector<FloorCell> row;
            for (const QString& t : rows[r]) {
                FloorCell c;
                // A number is a data cell of digits only that does not start with 0: "120" becomes
                // a number, while "0", "007", "12.50" and the empty text stay texts, as does the
                // whole heading row.
                bool whole = r > 0 && !t.isEmpty() && t.front() != QLatin1Char('0');
                for (const QChar ch : t)
                    whole = whole && ch >= QLatin1Char('0') && ch <= QLatin1Char('9');
                if (whole) {
                    c.number = true;
                    c.value = t.toDouble();
                } else {
                    // Only data cells with a dollar sign pass through moneyExportText(); a heading
                    // is kept as it is.
                    c.text = (r > 0 && t.contains(QLatin1Char('$')) ? olp::moneyExportText(t) : t).toStdString();
                }
                row.push_back(std::move(c));
            }
            out.push_back(std::move(row));
        }
        return out;
    }();
    return cells;
}

// Time of one export in milliseconds. preparedRows() is called after the clock starts, so it must
// have been built before, or the first run would include making the table.
double exportMs()
{
    const auto start = BenchClock::now();
    const QByteArray bytes = olp::DatatableToXlsConverter::buildWorkbook(preparedRows(), QStringLiteral("VISITS"));
    benchmark::DoNotOptimize(bytes.data());
    return std::chrono::duration<double, std::milli>(BenchClock::now() - start).count();
}

double floorMs()
{
    const auto& cells = floorCells();
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("floor.xlsx")));
    // The options keep a bare pointer into this array, so it has to outlive the workbook.
    QByteArray tmp = QFile::encodeName(dir.path());
    const auto start = BenchClock::now();
    lxw_workbook_options options{};
    // In this mode the library flushes a row when a later one is begun, so cells must be written
    // row by row in ascending order, as the loops below do.
    options.constant_memory = LXW_TRUE;
    options.tmpdir = tmp.data();
    lxw_workbook* wb = workbook_new_opt(path.constData(), &options);
    lxw_worksheet* ws = workbook_add_worksheet(wb, "Sheet1");
    worksheet_write_string(ws, 0, 0, "VISITS", nullptr);
    for (std::size_t r = 0; r < cells.size(); ++r) {
        // Sheet row 0 holds the title, so all rows move down by one: the heading goes to row 1,
        // the first data row to 2.
        const lxw_row_t row = r == 0 ? 1 : static_cast<lxw_row_t>(r + 1);
        for (std::size_t c = 0; c < cells[r].size(); ++c) {
            const FloorCell& cell = cells[r][c];
            if (cell.number)
                worksheet_write_number(ws, row, static_cast<lxw_col_t>(c), cell.value, nullptr);
            else if (!cell.text.empty())
                worksheet_write_string(ws, row, static_cast<lxw_col_t>(c), cell.text.c_str(), nullptr);
        }
    }
    // Writes the file and frees the workbook, so it belongs inside the measured time, and neither
    // wb nor ws may be used afterwards.
    workbook_close(wb);
    return std::chrono::duration<double, std::milli>(BenchClock::now() - start).count();
}

void xlsxFloor(benchmark::State& state)
{
    floorCells();
    // Manual time is given in seconds, hence the division of the milliseconds.
    for (auto _ : state)
        state.SetIterationTime(floorMs() / 1000.0);
    state.counters["rows"] = static_cast<double>(preparedRows().size() - 1);
}

void xlsxExport(benchmark::State& state)
{
    // Both caches are filled before the loop, so no run pays for the preparation.
    preparedRows();
    floorCells();
    double total = 0, floorTotal = 0;
    int runs = 0;
    for (auto _ : state) {
        const double ms = exportMs();
        state.SetIterationTime(ms / 1000.0);
        total += ms;
        // The floor runs right after each export but is not part of the reported iteration time.
        // Exports of 900, 1000 and 1100 ms against three floors of 500 ms give a ratio of 2.0.
        floorTotal += floorMs();
        ++runs;
    }
    state.counters["rows"] = static_cast<double>(preparedRows().size() - 1);
    if (runs > 0 && floorTotal > 0)
        state.counters["xlsx/floor"] = total / floorTotal;
}

// Registers during static initialization, before main() runs the benchmarks. The function form
// takes a free text as the name, and the constant exists only to trigger the call.
[[maybe_unused]] const bool documentExportRegistered = [] {
    benchmark::RegisterBenchmark("xlsx export 100k x 12: raw libxlsxwriter", xlsxFloor)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::RegisterBenchmark("xlsx export 100k x 12: prepared rows to bytes", xlsxExport)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
    return true;
}();

} // namespace
