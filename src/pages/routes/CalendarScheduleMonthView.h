#pragma once

// The calendar's month grid: the month labels above the day titles, then one row per stop
// followed by a row per point of sale of that stop, one 36-pixel column per day of the
// window. The day titles and every row's cells scroll sideways together and the month labels
// slide with them; a round button brings the rows back to the top. The grid follows the
// calendar's window, selections, selected date and day counts, and changes them only
// through the calendar's selection actions.

#include <memory>
#include <vector>

#include <QDateTime>
#include <QHash>
#include <QPair>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include "pages/routes/CalendarMonthRules.h"

class QVariantAnimation;

namespace olp {

class CalendarScheduleBloc;
class LegendCell;
class LinkedScrollController;
class LinkedScrollControllerGroup;
class StickyHeadersTable;
class ToTopButton;
class UIScheduleItemStop;

class CalendarScheduleMonthView : public QWidget {
    Q_OBJECT
public:
    // Row titles open their detail pages over `pageContext` (the page the grid is on).
    CalendarScheduleMonthView(std::shared_ptr<CalendarScheduleBloc> bloc, QWidget* pageContext, QWidget* parent = nullptr);
    ~CalendarScheduleMonthView() override;

    // How long the row titles take to slide between range editing and the other modes.
    static constexpr int kTitleSlideMs = 200;

    // The stops the page's search leaves, in the page's order.
    void setStops(std::vector<std::shared_ptr<UIScheduleItemStop>> stops);
    // The page's modes: schedule editing picks day cells, range editing picks stops and rows.
    void setModes(bool isEditingSchedule, bool isEditingRanges);
    bool isEditingSchedule() const { return editingSchedule_; }
    bool isEditingRanges() const { return editingRanges_; }

    StickyHeadersTable* table() const { return table_; }
    LegendCell* monthLegend() const { return legend_; }
    ToTopButton* toTopButton() const { return toTop_; }
    const std::vector<calendarmonth::MonthRow>& rows() const { return rows_; }
    const std::vector<QDateTime>& dates() const { return dates_; }
    // Where the row titles stand between the other modes (0) and range editing (1); it moves
    // over kTitleSlideMs when the range-editing mode changes.
    QVariantAnimation* titleSlide() const { return slide_; }

    // A day cell of a point-of-sale row: schedule editing picks or lets go its visit or its
    // empty day; nothing in the other modes.
    void tapCell(int row, int column);
    // A row title's check box: the stop or the point-of-sale row, picked or let go.
    void toggleRow(int row);
    // Builds the grid again from the calendar's current values.
    void rebuild();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* buildRowTitle(int row);
    QWidget* buildRowContent(int row);
    void placeToTop();

    std::shared_ptr<CalendarScheduleBloc> bloc_;
    QPointer<QWidget> pageContext_;
    std::vector<std::shared_ptr<UIScheduleItemStop>> stops_;
    bool editingSchedule_ = false;
    bool editingRanges_ = false;
    LegendCell* legend_ = nullptr;
    StickyHeadersTable* table_ = nullptr;
    ToTopButton* toTop_ = nullptr;
    QVariantAnimation* slide_ = nullptr;
    // The day titles and every row's cells scroll sideways together; the month labels follow
    // the day titles.
    LinkedScrollControllerGroup* rowsScrollGroup_ = nullptr;
    LinkedScrollController* headerScrollController_ = nullptr;
    std::vector<calendarmonth::MonthRow> rows_;
    std::vector<QDateTime> dates_;
    std::vector<int> sundayIndices_;
    // The stop rows of the last build (a point-of-sale row's bars read its stop's ranges).
    std::vector<std::shared_ptr<UIScheduleItemStop>> mappedStops_;
    // What is picked, looked up per row while rows are built.
    struct Selection {
        QSet<int> stops;                            // customer location ids
        QSet<QPair<int, int>> rows;                 // (point of sale, route)
        QHash<QPair<int, int>, QSet<qint64>> cells; // the picked days of a row
    };
    Selection selection_;
    // Where the titles stand now (see titleSlide).
    double slideAt_ = 0.0;
};

} // namespace olp
