// The calendar's month view over the stand-in's large account (5,000 points of sale), the
// window of a month (42 days), every route: from the month's stops to a painted table of
// 1280 by 800 (goal 200 ms at the 95th percentile, 400 ms at most), and one scroll step of a
// row painted again (goal 16 ms at the 95th percentile, 33 ms at most). Floor of the paint:
// the same table with as many empty rows (a line of its own). Floor of the scroll step,
// measured beside each step with its median held to 3 x the floor's: the same rows with
// their text and nothing more, each row's title in the same label and, on a white strip, the
// visit counts its day cells show (made ready before the steps), without the squares, their
// colours and the range bars.
#include <memory>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include "SeedGenerator.h"
#include "Timings.h"
#include "blocs/routes/CalendarStopRules.h"
#include "blocs/routes/RangesBuilder.h"
#include "models/UIPos.h"
#include "pages/routes/CalendarMonthCells.h"
#include "pages/routes/CalendarMonthRules.h"
#include "ui/table/StickyHeadersTable.h"

namespace {

// The floor's row content: a white strip of the window's width with the texts its day cells
// show, each where the page draws it.
class TextOnlyStrip : public QWidget {
public:
    TextOnlyStrip(std::vector<std::pair<int, QString>> texts, int width) : texts_(std::move(texts))
    {
        setFixedSize(width, olp::kCalendarRowHeight);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        QFont countFont = font();
        countFont.setPointSizeF(10);
        countFont.setWeight(QFont::Medium);
        p.setFont(countFont);
        p.setPen(Qt::black);
        for (const auto& [x, text] : texts_)
            p.drawText(QRectF(x, 0, olp::kCalendarCellWidth - 2, 12), Qt::AlignRight | Qt::AlignTop, text);
    }

private:
    std::vector<std::pair<int, QString>> texts_;
};

struct MonthViewData {
    std::vector<std::shared_ptr<olp::UIScheduleItemStop>> stops;
    std::vector<olp::calendarmonth::MonthRow> rows;
    std::vector<QDateTime> dates;

    static const MonthViewData& get()
    {
        static const MonthViewData d = []() {
            MonthViewData out;
            const auto seed = olp::sim::generateAccount(olp::sim::AccountSize::large(5000), "2024-01-15");
            olp::IdMap<routes::Route> routes;
            for (const auto& r : seed.routes())
                routes.insert(r.id(), std::make_shared<routes::Route>(r));
            olp::CalendarStopInputs in;
            for (const auto& l : seed.locations())
                if (l.has_point_of_sale()) {
                    auto p = std::make_shared<olp::UIPos>();
                    p->id = l.point_of_sale().id();
                    p->title = QString::fromStdString(l.point_of_sale().title());
                    p->code = QString::fromStdString(l.point_of_sale().code());
                    customers::Location place;
                    place.set_id(l.point_of_sale().location_id());
                    p->customerLocation = place;
                    in.poses.push_back(p);
                }
            in.scheduleItemsByPosId = olp::calendarrules::scheduleItemsByPosId(routes);
            for (const auto& o : seed.one_day_overrides())
                in.overrides.push_back(o);
            for (const auto& r : seed.schedule_ranges())
                in.scheduleRanges.push_back(r);
            const auto window = std::make_pair(QDateTime(QDate(2023, 12, 25), QTime(0, 0), Qt::UTC),
                                               QDateTime(QDate(2024, 2, 4), QTime(0, 0), Qt::UTC));
            in.windowStart = window.first;
            in.windowEnd = window.second;
            out.stops = olp::calendarrules::monthStops(in).stops;
            out.rows = olp::calendarmonth::rowsOf(out.stops);
            out.dates = olp::calendarmonth::windowDates(window.first, window.second);
            return out;
        }();
        return d;
    }

    // The row's title as the page shows it.
    QString titleOf(std::size_t row) const
    {
        const auto& r = rows[row];
        return r.pos && r.pos->pos ? r.pos->pos->title : QString::number(r.stop->customerLocationId);
    }

    // The scroll step's floor: the same rows with their titles and the counts of their day
    // cells, drawn as plain text.
    olp::StickyHeadersTableInputs textOnlyInputs() const
    {
        using namespace olp;
        StickyHeadersTableInputs in = inputs(true);
        std::vector<QString> titles;
        auto texts = std::make_shared<std::vector<std::vector<std::pair<int, QString>>>>(rows.size());
        for (std::size_t row = 0; row < rows.size(); ++row) {
            titles.push_back(titleOf(row));
            if (!rows[row].pos)
                continue;
            for (std::size_t i = 0; i < dates.size(); ++i) {
                const auto look = calendarmonth::cellLook(*rows[row].pos, dates[i]);
                if (look.count > 1)
                    (*texts)[row].emplace_back(static_cast<int>(i) * kCalendarCellWidth, QString::number(look.count));
            }
        }
        in.rowTitleBuilder = [titles](int row) -> QWidget* { return new QLabel(titles[static_cast<std::size_t>(row)]); };
        const int width = static_cast<int>(dates.size()) * kCalendarCellWidth;
        in.rowContentBuilder = [texts, width](int row) -> QWidget* {
            return new TextOnlyStrip((*texts)[static_cast<std::size_t>(row)], width);
        };
        return in;
    }

    // The inputs the calendar page builds, or as many empty rows (the floor).
    olp::StickyHeadersTableInputs inputs(bool empty) const
    {
        using namespace olp;
        StickyHeadersTableInputs in;
        in.rowCount = static_cast<int>(rows.size());
        in.columnCount = static_cast<int>(dates.size());
        in.tableDimensions.rowExtent = kCalendarRowHeight;
        in.tableDimensions.contentWidth = kCalendarCellWidth;
        const auto ds = dates;
        in.columnTitleBuilder = [ds](int column) -> QWidget* {
            return new QLabel(QString::number(ds[static_cast<std::size_t>(column)].date().day()));
        };
        const auto rs = rows;
        in.rowTitleBuilder = [this, empty](int row) -> QWidget* {
            if (empty)
                return new QWidget;
            return new QLabel(titleOf(static_cast<std::size_t>(row)));
        };
        auto allStops = std::make_shared<const std::vector<std::shared_ptr<UIScheduleItemStop>>>(stops);
        in.rowContentBuilder = [rs, ds, allStops, empty](int row) -> QWidget* {
            if (empty) {
                auto* w = new QWidget;
                w->setFixedSize(static_cast<int>(ds.size()) * kCalendarCellWidth, kCalendarRowHeight);
                return w;
            }
            const auto& r = rs[static_cast<std::size_t>(row)];
            if (!r.pos)
                return new CalendarStopStrip(RangesBuilder(ds, r.stop->ranges), static_cast<int>(ds.size()) * kCalendarCellWidth);
            return new CalendarDayStrip(r.pos, ds, std::nullopt, RangesBuilder(ds, r.pos->ranges, r.pos, *allStops));
        };
        return in;
    }
};

void monthViewPainted(benchmark::State& state, bool empty)
{
    const auto& d = MonthViewData::get();
    olp::StickyHeadersTable table{olp::StickyHeadersTableInputs{}};
    table.resize(1280, 800);
    table.show();
    QApplication::processEvents();
    olp::bench::Timings paints;
    for (auto _ : state) {
        const auto sample = paints.time();
        table.setInputs(d.inputs(empty));
        QPixmap painted = table.grab();
        benchmark::DoNotOptimize(painted);
    }
    state.counters["rows"] = static_cast<double>(d.rows.size());
    if (empty)
        paints.report(state);
    else
        olp::bench::Goals(state).frames(paints, {200, 400});
}

void BM_CalendarMonthViewPainted(benchmark::State& state)
{
    monthViewPainted(state, false);
}
BENCHMARK(BM_CalendarMonthViewPainted)->Unit(benchmark::kMillisecond);

void BM_CalendarMonthViewFloorEmptyRows(benchmark::State& state)
{
    monthViewPainted(state, true);
}
BENCHMARK(BM_CalendarMonthViewFloorEmptyRows)->Unit(benchmark::kMillisecond);

// One step of a table scrolled by a row and grabbed again.
void scrollOneRow(olp::StickyHeadersTable& table, int& offset, int last)
{
    offset += olp::kCalendarRowHeight;
    if (offset > last)
        offset = 0;
    table.setVerticalOffset(offset);
    QPixmap painted = table.grab();
    benchmark::DoNotOptimize(painted);
}

// The month view's scroll steps; the page's are held to one frame, and beside each its floor
// is measured: the same step of a table of the same rows drawn as their text alone (the
// median at most 3 x it). The empty rows' step is a line of its own.
void monthViewScrollStep(benchmark::State& state, bool empty)
{
    const auto& d = MonthViewData::get();
    auto shown = [](olp::StickyHeadersTable& table) {
        table.resize(1280, 800);
        table.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(table.grab());
    };
    olp::StickyHeadersTable table{d.inputs(empty)};
    shown(table);
    std::unique_ptr<olp::StickyHeadersTable> floorTable;
    if (!empty) {
        floorTable = std::make_unique<olp::StickyHeadersTable>(d.textOnlyInputs());
        shown(*floorTable);
    }
    int offset = 0, floorOffset = 0;
    const int last = static_cast<int>(d.rows.size()) * olp::kCalendarRowHeight - 800;
    olp::bench::Timings steps;
    olp::bench::Timings floors;
    for (auto _ : state) {
        {
            const auto sample = steps.time();
            scrollOneRow(table, offset, last);
        }
        if (floorTable) {
            const auto sample = floors.time();
            scrollOneRow(*floorTable, floorOffset, last);
        }
    }
    if (empty) {
        steps.report(state);
        return;
    }
    olp::bench::Goals goals(state);
    goals.frames(steps);
    goals.floor(steps, floors);
}

void BM_CalendarMonthViewScrollStep(benchmark::State& state)
{
    monthViewScrollStep(state, false);
}
BENCHMARK(BM_CalendarMonthViewScrollStep)->Unit(benchmark::kMillisecond);

void BM_CalendarMonthViewScrollStepFloorEmptyRows(benchmark::State& state)
{
    monthViewScrollStep(state, true);
}
BENCHMARK(BM_CalendarMonthViewScrollStepFloorEmptyRows)->Unit(benchmark::kMillisecond);

} // namespace
