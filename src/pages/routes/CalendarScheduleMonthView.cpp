/*
 * Assembles the calendar's month table from the bloc's window, counts and selection and from the
 * stops handed to setStops. A change the constructor listens to ends in rebuild(), which first
 * refreshes the members (dates_, rows_, mappedStops_, selection_) and then gives the table new
 * inputs, whose row builders read those members. Taps travel the other way: cells and titles call
 * tapCell or toggleRow, which change the bloc's selection, and the view redraws when the bloc
 * reports it. setModes also runs the title slide, whose latest position slideAt_ keeps for titles
 * built midway.
 */
#include "pages/routes/CalendarScheduleMonthView.h"

#include <QHash>
#include <QResizeEvent>
#include <QSet>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include "blocs/routes/CalendarScheduleBloc.h"
#include "blocs/routes/RangesBuilder.h"
#include "models/UIPos.h"
#include "models/UIRoute.h"
#include "pages/routes/CalendarMonthCells.h"
#include "pages/routes/ColumnTitleCell.h"
#include "pages/routes/LegendCell.h"
#include "pages/routes/PosStickyHeader.h"
#include "pages/routes/StopRowTitleCell.h"
#include "ui/shell/PageOpeners.h"
#include "ui/table/LinkedScroll.h"
#include "ui/table/StickyHeadersTable.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/SmallControls.h"

namespace olp {

namespace {

// 0 stands for a missing point of sale, so a key can be built for such a row too.
int rowPosId(const SchedulePos1& row)
{
    return row.pos ? row.pos->id : 0;
}

// A row with no route, or with a route that has no id, gets 0; empty days without a route use the
// same 0, so their keys meet.
int rowRouteId(const SchedulePos1& row)
{
    return row.route && row.route->id ? *row.route->id : 0;
}

} // namespace

CalendarScheduleMonthView::CalendarScheduleMonthView(std::shared_ptr<CalendarScheduleBloc> bloc, QWidget* pageContext, QWidget* parent)
    : QWidget(parent), bloc_(std::move(bloc)), pageContext_(pageContext)
{
    setObjectName(QStringLiteral("calendarMonthView"));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    rowsScrollGroup_ = new LinkedScrollControllerGroup(this);
    // The header's controller and the table share this group, so it must exist before the legend
    // and the first rebuild().
    headerScrollController_ = rowsScrollGroup_->addAndGet();
    legend_ = new LegendCell(headerScrollController_, this);
    col->addWidget(legend_);
    table_ = new StickyHeadersTable(StickyHeadersTableInputs{}, this);
    table_->setObjectName(QStringLiteral("calendarMonthTable"));
    col->addWidget(table_, 1);
    // Back to the first row in 300 ms, easing in; the day titles and the sideways offset stay.
    toTop_ = new ToTopButton([this]() { table_->scrollToTop(); }, this);
    toTop_->setObjectName(QStringLiteral("calendarToTop"));
    toTop_->resize(toTop_->sizeHint());

    slide_ = new QVariantAnimation(this);
    slide_->setObjectName(QStringLiteral("calendarTitleSlide"));
    slide_->setDuration(kTitleSlideMs);
    slide_->setStartValue(0.0);
    slide_->setEndValue(1.0);
    // Keeps the latest position even when no title exists to receive it; setModes and
    // buildRowTitle start from it.
    connect(slide_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) { slideAt_ = v.toDouble(); });

    QPointer<CalendarScheduleMonthView> self(this);
    // The new value is ignored because rebuild() reads all the listened streams again, whichever
    // one changed.
    auto refresh = [self](const auto&) {
        if (self)
            self->rebuild();
    };
    bloc_->currentMonthStart().listen(this, refresh);
    bloc_->currentMonthEnd().listen(this, refresh);
    bloc_->selectedDate().listen(this, refresh);
    bloc_->visitsCountByDate().listen(this, refresh);
    bloc_->selection().selectedStops().listen(this, refresh);
    bloc_->selection().selectedPoses().listen(this, refresh);
    bloc_->selection().selectedScheduledVisits().listen(this, refresh);
    bloc_->selection().selectedEmptyDays().listen(this, refresh);
    rebuild();
}

CalendarScheduleMonthView::~CalendarScheduleMonthView()
{
    // The rows' builders read this view: the table goes first.
    delete table_;
    // Left to QWidget, the children would be deleted only after this class's members are gone. The
    // null makes a late rebuild() return at once.
    table_ = nullptr;
}

void CalendarScheduleMonthView::setStops(std::vector<std::shared_ptr<UIScheduleItemStop>> stops)
{
    stops_ = std::move(stops);
    rebuild();
}

void CalendarScheduleMonthView::setModes(bool isEditingSchedule, bool isEditingRanges)
{
    if (isEditingSchedule == editingSchedule_ && isEditingRanges == editingRanges_)
        return;
    // Worked out before the fields are overwritten; the slide runs only when range editing
    // changes, not for schedule editing alone.
    const bool rangesChanged = isEditingRanges != editingRanges_;
    editingSchedule_ = isEditingSchedule;
    editingRanges_ = isEditingRanges;
    if (rangesChanged) {
        // From wherever the titles stand now, so a quick second change turns them back.
        slide_->stop();
        slide_->setStartValue(slideAt_);
        // Switching off at 0.4 slides from 0.4 to 0; the duration stays kTitleSlideMs however
        // short the way.
        slide_->setEndValue(isEditingRanges ? 1.0 : 0.0);
    }
    // Comes before the slide starts, so that titles built for the new mode can follow it from the
    // beginning.
    rebuild();
    if (rangesChanged)
        slide_->start();
}

void CalendarScheduleMonthView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeToTop();
}

// The button lies outside the layout, over the table, so its place and stacking are set by hand
// after each resize and rebuild.
void CalendarScheduleMonthView::placeToTop()
{
    toTop_->move(width() - toTop_->width() - 16, height() - toTop_->height() - 16);
    toTop_->raise();
}

void CalendarScheduleMonthView::tapCell(int row, int column)
{
    // The indexes come from a strip built earlier, so they are checked against the present rows
    // and dates.
    if (!editingSchedule_ || row < 0 || row >= static_cast<int>(rows_.size()) || column < 0 || column >= static_cast<int>(dates_.size()))
        return;
    const auto& r = rows_[static_cast<std::size_t>(row)];
    if (!r.pos)
        return;
    const QDateTime& day = dates_[static_cast<std::size_t>(column)];
    const int posId = rowPosId(*r.pos);
    const int routeKey = rowRouteId(*r.pos);
    // The first visit of the day is the one cellLook draws. A cancelled one counts too: its cell
    // looks empty, yet a tap selects the visit and not an empty day.
    const UIScheduledVisit* visit = nullptr;
    for (const auto& v : r.pos->scheduledVisits)
        if (v.date == day) {
            visit = &v;
            break;
        }
    if (visit) {
        bool selected = false;
        for (const auto& v : bloc_->selection().selectedScheduledVisits().value())
            selected = selected || (v.date == day && v.pointOfSaleId == posId && v.routeId == visit->routeId);
        bloc_->selection().selectScheduleItem(*visit, !selected);
        return;
    }
    bool selected = false;
    for (const auto& d : bloc_->selection().selectedEmptyDays().value())
        selected = selected || (d.date == day && d.pointOfSaleId == posId && d.routeId.value_or(0) == routeKey);
    EmptyDay empty;
    empty.pointOfSaleId = posId;
    // Turns the key's 0 back into no route; the value_or(0) test above matches such an entry again
    // at the next tap.
    empty.routeId = routeKey ? std::optional<int>(routeKey) : std::nullopt;
    empty.date = day;
    bloc_->selection().selectEmptyDay(empty, !selected);
}

void CalendarScheduleMonthView::toggleRow(int row)
{
    if (row < 0 || row >= static_cast<int>(rows_.size()))
        return;
    const auto& r = rows_[static_cast<std::size_t>(row)];
    if (!r.pos) {
        // Stops are matched by customerLocationId, not by pointer; when one is already selected,
        // the selection's own object is passed back to deselect it.
        std::shared_ptr<UIScheduleItemStop> target = r.stop;
        bool selected = false;
        for (const auto& s : bloc_->selection().selectedStops().value())
            if (s && s->customerLocationId == r.stop->customerLocationId) {
                selected = true;
                target = s;
            }
        bloc_->selection().selectStop(target, !selected);
        return;
    }
    // The pair keeps rows of one point of sale on different routes apart.
    const QPair<int, int> key(rowPosId(*r.pos), rowRouteId(*r.pos));
    bool selected = false;
    for (const auto& p : bloc_->selection().selectedPoses().value())
        selected = selected || (p && QPair<int, int>(rowPosId(*p), rowRouteId(*p)) == key);
    bloc_->selection().selectPos(r.pos, !selected);
}

QWidget* CalendarScheduleMonthView::buildRowTitle(int row)
{
    const auto& r = rows_[static_cast<std::size_t>(row)];
    QPointer<CalendarScheduleMonthView> self(this);
    // The mode is checked at tap time, so selecting from a title does nothing outside range
    // editing.
    const auto toggle = [self, row](bool) {
        if (self && self->editingRanges_)
            self->toggleRow(row);
    };
    // Without a page the view itself is the context; the QPointer turns a tap after the context's
    // destruction into nothing.
    QPointer<QWidget> context = pageContext_ ? pageContext_ : QPointer<QWidget>(this);
    const double slide = slideAt_;
    if (!r.pos) {
        StopRowTitleCell::Actions actions;
        actions.onSelect = toggle;
        // The customer's title opens its account page.
        actions.onCustomer = [context](int customerId) {
            if (context && pageOpeners().openCustomer)
                pageOpeners().openCustomer(context, customerId);
        };
        auto* cell = new StopRowTitleCell(r.stop, selection_.stops.contains(r.stop->customerLocationId), editingRanges_, std::move(actions));
        // A title built during a slide joins at its present position and doesn't jump.
        cell->setSlide(slide);
        // With the cell as the connection's context, Qt drops the connection when the cell is
        // destroyed.
        connect(slide_, &QVariantAnimation::valueChanged, cell, [cell](const QVariant& v) { cell->setSlide(v.toDouble()); });
        return cell;
    }
    PosStickyHeader::Actions actions;
    actions.onSelect = toggle;
    actions.onPos = [context](int posId) {
        if (context && pageOpeners().openPointOfSale)
            pageOpeners().openPointOfSale(context, posId);
    };
    const bool isSelected = selection_.rows.contains({rowPosId(*r.pos), rowRouteId(*r.pos)});
    auto* header = new PosStickyHeader(r.pos, editingRanges_, isSelected, std::move(actions));
    header->setSlide(slide);
    connect(slide_, &QVariantAnimation::valueChanged, header, [header](const QVariant& v) { header->setSlide(v.toDouble()); });
    return header;
}

QWidget* CalendarScheduleMonthView::buildRowContent(int row)
{
    const auto& r = rows_[static_cast<std::size_t>(row)];
    // A stop's row takes no taps: its strip gets the ranges alone, as wide as all the columns
    // together.
    if (!r.pos)
        return new CalendarStopStrip(RangesBuilder(dates_, r.stop->ranges), static_cast<int>(dates_.size()) * kCalendarCellWidth);
    CalendarDayStrip::Editing edit;
    edit.on = editingSchedule_;
    if (editingSchedule_) {
        // A row with nothing selected gets an empty set. The set holds times in milliseconds,
        // which become window indexes here because the strip knows its cells by index.
        const auto cells = selection_.cells.value({rowPosId(*r.pos), rowRouteId(*r.pos)});
        for (std::size_t i = 0; i < dates_.size(); ++i)
            if (cells.contains(dates_[i].toMSecsSinceEpoch()))
                edit.selected.insert(static_cast<int>(i));
        QPointer<CalendarScheduleMonthView> self(this);
        edit.onTap = [self, row](int column) {
            if (self)
                self->tapCell(row, column);
        };
    }
    return new CalendarDayStrip(r.pos, dates_, bloc_->selectedDate().valueOr(std::nullopt), RangesBuilder(dates_, r.pos->ranges, r.pos, mappedStops_),
                                std::move(edit));
}

void CalendarScheduleMonthView::rebuild()
{
    if (!table_)
        return;
    // The window; the current local month stands in for a missing end.
    QDateTime start = bloc_->currentMonthStart().valueOr(QDateTime());
    QDateTime end = bloc_->currentMonthEnd().valueOr(QDateTime());
    const QDate today = QDate::currentDate();
    // Built at UTC midnight although today is read locally, since cells are matched by exact
    // instant. Each end is replaced on its own, so a valid one is kept.
    if (!start.isValid())
        start = QDateTime(QDate(today.year(), today.month(), 1), QTime(0, 0), Qt::UTC);
    if (!end.isValid())
        end = QDateTime(QDate(today.year(), today.month(), today.daysInMonth()), QTime(0, 0), Qt::UTC);
    dates_ = calendarmonth::windowDates(start, end);
    sundayIndices_ = calendarmonth::sundayIndices(dates_);
    rows_ = calendarmonth::rowsOf(stops_);
    mappedStops_.clear();
    for (const auto& r : rows_)
        if (!r.pos)
            mappedStops_.push_back(r.stop);
    legend_->setWindowStart(bloc_->currentMonthStart().valueOr(QDateTime()));

    // Plain keys stand in for the selected objects, so a title or strip can look itself up without
    // walking the bloc's lists. Visits and empty days share one set per row, as both frame a cell
    // the same way.
    Selection selection;
    for (const auto& s : bloc_->selection().selectedStops().valueOr({}))
        if (s)
            selection.stops.insert(s->customerLocationId);
    for (const auto& p : bloc_->selection().selectedPoses().valueOr({}))
        if (p)
            selection.rows.insert({rowPosId(*p), rowRouteId(*p)});
    for (const auto& v : bloc_->selection().selectedScheduledVisits().valueOr({}))
        selection.cells[{v.pointOfSaleId, v.routeId}].insert(v.date.toMSecsSinceEpoch());
    for (const auto& d : bloc_->selection().selectedEmptyDays().valueOr({}))
        selection.cells[{d.pointOfSaleId, d.routeId.value_or(0)}].insert(d.date.toMSecsSinceEpoch());
    selection_ = std::move(selection);

    StickyHeadersTableInputs in;
    in.rowCount = static_cast<int>(rows_.size());
    in.columnCount = static_cast<int>(dates_.size());
    // These match the sizes CalendarDayStrip paints with; a different column width would move the
    // squares away from the day titles.
    in.tableDimensions.rowExtent = kCalendarRowHeight;
    in.tableDimensions.contentWidth = kCalendarCellWidth;
    const auto counts = bloc_->visitsCountByDate().valueOr({});
    const auto selectedDate = bloc_->selectedDate().valueOr(std::nullopt);
    // The column titles hold the bloc weakly and use copies of the dates and counts, so they
    // neither keep it alive nor read this view.
    std::weak_ptr<CalendarScheduleBloc> weak = bloc_;
    auto dates = dates_;
    in.columnTitleBuilder = [dates, counts, selectedDate, weak](int column) -> QWidget* {
        const auto& d = dates[static_cast<std::size_t>(column)];
        const bool isSelected = selectedDate && *selectedDate == d;
        const auto count = counts.constFind(d.toMSecsSinceEpoch());
        // A tap selects the day (its visits alone), a second tap lets it go.
        return new ColumnTitleCell(d, isSelected, count != counts.constEnd() ? std::optional<int>(*count) : std::nullopt, [weak, d, isSelected]() {
            if (auto b = weak.lock())
                b->selectDate(isSelected ? std::nullopt : std::optional<QDateTime>(d));
        });
    };
    QPointer<CalendarScheduleMonthView> self(this);
    in.rowTitleBuilder = [self](int row) -> QWidget* { return self ? self->buildRowTitle(row) : nullptr; };
    in.rowContentBuilder = [self](int row) -> QWidget* { return self ? self->buildRowContent(row) : nullptr; };
    in.dividerColumns = sundayIndices_;
    in.horizontalGroup = rowsScrollGroup_;
    in.headerController = headerScrollController_;
    if (stops_.empty())
        in.replacementBody = []() -> QWidget* {
            auto* label = ZizidTheme::label(QStringLiteral("No Data"), ZizidTheme::bodyText(13, 400, Qt::black));
            label->setObjectName(QStringLiteral("calendarNoData"));
            label->setAlignment(Qt::AlignCenter);
            return label;
        };
    table_->setInputs(std::move(in));
    placeToTop();
}

} // namespace olp
