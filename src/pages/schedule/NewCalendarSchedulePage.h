#pragma once

#include <memory>
#include <vector>

#include "pages/schedule/CalendarMonthRules.h"
#include "ui/shell/ShellPage.h"

class QLabel;
class QPushButton;

namespace olp {

class CalendarScheduleBloc;
class StickyHeadersTable;

// The calendar schedule: the month's stops under the route ("Division") and point-of-sale
// type chips, one row per stop and per point of sale, one column per day of the window.
class NewCalendarSchedulePage : public ShellPage {
    Q_OBJECT
public:
    // Opened with routes (from a visit or a point of sale) it shows a close button in place
    // of the sidebar's.
    explicit NewCalendarSchedulePage(bool openedWithRoutes = false, QWidget* parent = nullptr);

    QPushButton* routesChip() const { return routesChip_; }
    QPushButton* posTypesChip() const { return posTypesChip_; }
    QLabel* monthTitle() const { return monthTitle_; }
    StickyHeadersTable* table() const { return table_; }
    const std::vector<calendarmonth::MonthRow>& rows() const { return rows_; }

private:
    void rebuild();
    void pickRoutes();
    void pickPosTypes();

    std::shared_ptr<CalendarScheduleBloc> bloc_;
    QPushButton* routesChip_ = nullptr;
    QPushButton* posTypesChip_ = nullptr;
    QLabel* monthTitle_ = nullptr;
    StickyHeadersTable* table_ = nullptr;
    std::vector<calendarmonth::MonthRow> rows_;
    std::vector<QDateTime> dates_;
};

} // namespace olp
