// The result of a report: a DONE answer of 20,000 rows of 10 columns (the size of a
// week's visits of a large account), made up here and held as the bytes of its
// GenerateResponse. Timed: parsing those bytes alone (the floor), and parsing them, turning
// them into result rows (cell texts), grouping them by two subgroup columns with a
// sub-total, building the result table and painting its first page in an offscreen
// 1280 x 800 widget. The figure ms/floor is the second against the first. Then a search
// typed into that result, keystroke by keystroke.
#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "Timings.h"
#include "blocs/reports/ReportRules.h"
#include "models/reports/ReportQuery.h"
#include "pages/reports/ReportTableRules.h"
#include "ui/PaginatedZizidDataTable.h"

namespace {

using ReportClock = std::chrono::steady_clock;
constexpr int kReportRows = 20000;

struct ReportBenchColumn {
    const char* address;
    const char* type;
};

const std::vector<ReportBenchColumn>& reportBenchColumns()
{
    static const std::vector<ReportBenchColumn> columns{
        {"routes.code", "string"},         {"points_of_sale.title", "string"}, {"report.date", "datetime"},
        {"visits.total_actual_sales", "cents"}, {"visits.total_cashless_sales", "cents"}, {"visits.sold_amount", "number"},
        {"visits.stockouts", "number"},     {"visits.duration", "duration"},   {"visits.average_sale", "money"},
        {"visits.completed", "bool"}};
    return columns;
}

std::string reportBenchBytes()
{
    report_generator::GenerateResponse answer;
    answer.set_status(report_generator::DONE);
    auto* report = answer.mutable_report();
    for (int i = 0; i < kReportRows; ++i) {
        auto& f = *report->add_values()->mutable_fields();
        f["routes.code"].set_string_value("R-" + std::to_string(100 + i % 40));
        f["points_of_sale.title"].set_string_value("Machine " + std::to_string(i % 5000));
        f["report.date"].set_number_value(1765324800.0 + i * 30);
        f["visits.total_actual_sales"].set_number_value(1000 + i % 777);
        f["visits.total_cashless_sales"].set_number_value(300 + i % 311);
        f["visits.sold_amount"].set_number_value(i % 90);
        f["visits.stockouts"].set_number_value(i % 4);
        f["visits.duration"].set_number_value(300 + i % 900);
        f["visits.average_sale"].set_number_value(1.25 + (i % 50) / 10.0);
        f["visits.completed"].set_bool_value(i % 3 != 0);
    }
    return answer.SerializeAsString();
}

std::vector<olp::UIReportView> reportBenchViews()
{
    std::vector<olp::UIReportView> views;
    for (const auto& c : reportBenchColumns()) {
        olp::UIReportView v;
        v.fieldName = QString::fromLatin1(c.address);
        v.grpcName = QString::fromLatin1(c.address);
        v.type = QString::fromLatin1(c.type);
        views.push_back(v);
    }
    return views;
}

void ensureReportBenchApp()
{
    if (QApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "olp_benchmarks";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(argc, argv);
}

void BM_ReportParseFloor(benchmark::State& state)
{
    const std::string bytes = reportBenchBytes();
    for (auto _ : state) {
        report_generator::GenerateResponse answer;
        answer.ParseFromString(bytes);
        benchmark::DoNotOptimize(answer);
    }
}

void BM_ReportToFirstPage(benchmark::State& state)
{
    ensureReportBenchApp();
    const std::string bytes = reportBenchBytes();
    const auto views = reportBenchViews();
    double floorMs = 1e9;
    for (int k = 0; k < 5; ++k) {
        const auto start = ReportClock::now();
        report_generator::GenerateResponse answer;
        answer.ParseFromString(bytes);
        floorMs = std::min(floorMs, std::chrono::duration<double, std::milli>(ReportClock::now() - start).count());
    }
    QImage canvas(1280, 800, QImage::Format_ARGB32_Premultiplied);
    olp::bench::Timings runs;
    double totalMs = 0;
    double cellsMs = 0;
    double groupMs = 0;
    double buildMs = 0;
    auto since = [](ReportClock::time_point t) { return std::chrono::duration<double, std::milli>(ReportClock::now() - t).count(); };
    for (auto _ : state) {
        const auto start = ReportClock::now();
        report_generator::GenerateResponse answer;
        answer.ParseFromString(bytes);
        auto phase = ReportClock::now();
        auto rows = olp::reportrules::resultRows(answer.report(), views, {});
        auto shared = std::make_shared<const std::vector<olp::UIReportStruct>>(std::move(*rows));
        cellsMs += since(phase);
        phase = ReportClock::now();
        olp::reporttable::Input in;
        in.columns = views;
        in.groupTitles = {QStringLiteral("routes.code"), QStringLiteral("points_of_sale.title")};
        in.subtotalTitle = QStringLiteral("visits.total_actual_sales");
        in.grouped.rows = shared;
        in.grouped.groups = olp::reportrules::groupRows(*shared, olp::reportrules::searchRows(*shared, QString(), QString()), in.groupTitles);
        groupMs += since(phase);
        phase = ReportClock::now();
        auto table = olp::reporttable::build(in);
        buildMs += since(phase);
        olp::PaginatedZizidDataTable widget(table.data);
        widget.resize(1280, 800);
        QPainter painter(&canvas);
        widget.render(&painter);
        painter.end();
        const double ms = since(start);
        runs.add(ms);
        totalMs += ms;
    }
    // A first load, not a keystroke: no frame goal; its floor is beside it.
    const double perRun = totalMs / static_cast<double>(state.iterations());
    runs.report(state);
    state.counters["floor_ms"] = floorMs;
    state.counters["run_ms"] = perRun;
    state.counters["ms/floor"] = perRun / floorMs;
    const double n = static_cast<double>(state.iterations());
    state.counters["cells_ms"] = cellsMs / n;
    state.counters["group_ms"] = groupMs / n;
    state.counters["table_ms"] = buildMs / n;
}

// A search typed into the result of 20,000 rows, one keystroke at a time ("Machine 12"
// on the point-of-sale column): each keystroke searches the rows, groups what it found
// (from the groups of the keystroke before, as the result page's bloc does), builds the
// table, gives it to the page's table widget and paints its first page. Goal: 16 ms at the
// 95th percentile, 33 ms at most.
void BM_ReportSearchKeystroke(benchmark::State& state)
{
    ensureReportBenchApp();
    report_generator::GenerateResponse answer;
    answer.ParseFromString(reportBenchBytes());
    const auto views = reportBenchViews();
    auto rows = olp::reportrules::resultRows(answer.report(), views, {});
    const auto shared = std::make_shared<const std::vector<olp::UIReportStruct>>(std::move(*rows));
    const QString typed = QStringLiteral("Machine 12");
    const QString column = QStringLiteral("points_of_sale.title");
    QImage canvas(1280, 800, QImage::Format_ARGB32_Premultiplied);
    olp::bench::Timings keystrokes;
    double searchMs = 0;
    double widgetMs = 0;
    double groupMs = 0;
    double tableMs = 0;
    auto since = [](ReportClock::time_point t) { return std::chrono::duration<double, std::milli>(ReportClock::now() - t).count(); };
    for (auto _ : state) {
        // The result page keeps one table widget and one grouper while the search is typed.
        // Before the first key the page already shows the whole result: the table widget
        // is made then, untimed, and every keystroke hands it new data.
        olp::reportrules::RowGrouper grouper;
        std::unique_ptr<olp::PaginatedZizidDataTable> widget;
        std::shared_ptr<const olp::reporttable::ColumnNumbers> numbers;
        for (qsizetype length = 0; length <= typed.size(); ++length) {
            const auto start = ReportClock::now();
            olp::reporttable::Input in;
            in.columns = views;
            in.groupTitles = {QStringLiteral("routes.code"), QStringLiteral("points_of_sale.title")};
            in.subtotalTitle = QStringLiteral("visits.total_actual_sales");
            in.grouped.rows = shared;
            in.numbers = numbers;
            const auto found = olp::reportrules::searchRows(*shared, column, typed.left(length));
            if (length == 0) {
                in.grouped.groups = grouper.group(shared, found, in.groupTitles);
                auto table = olp::reporttable::build(in);
                numbers = table.numbers;
                widget = std::make_unique<olp::PaginatedZizidDataTable>(table.data);
                widget->resize(1280, 800);
                QPainter painter(&canvas);
                widget->render(&painter);
                continue;
            }
            searchMs += since(start);
            auto phase = ReportClock::now();
            in.grouped.groups = grouper.group(shared, found, in.groupTitles);
            groupMs += since(phase);
            phase = ReportClock::now();
            auto table = olp::reporttable::build(in);
            numbers = table.numbers;
            tableMs += since(phase);
            phase = ReportClock::now();
            widget->setData(table.data);
            widgetMs += since(phase);
            QPainter painter(&canvas);
            widget->render(&painter);
            painter.end();
            keystrokes.add(since(start));
        }
    }
    const double n = keystrokes.empty() ? 1.0 : static_cast<double>(keystrokes.size());
    state.counters["search_ms"] = searchMs / n;
    state.counters["group_ms"] = groupMs / n;
    state.counters["table_ms"] = tableMs / n;
    state.counters["widget_ms"] = widgetMs / n;
    olp::bench::Goals(state).frames(keystrokes);
}

BENCHMARK(BM_ReportParseFloor)->Name("report table: parse only (floor)")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReportToFirstPage)->Name("report table: answer to first page")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReportSearchKeystroke)->Name("report table: search keystroke")->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
