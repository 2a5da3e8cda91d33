#pragma once

#include <memory>
#include <vector>

#include "core/rx/Future.h"
#include "pages/routes/CalendarMonthRules.h"
#include "pages/routes/RoutePageBlocs.h"
#include "ui/shell/ShellPage.h"

class QLabel;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QToolButton;
class QWidget;

namespace olp {

class CalendarScheduleBloc;
class CalendarScheduleMonthView;
class CategorySearchBloc;
class CategorySearchTextField;
class EditScheduleRow;
class LegendCell;
class StickyHeadersTable;
class UIRoute;
class UIScheduleItemStop;
template <class T>
class CategorySearch;

// The calendar schedule: the month's stops under the route ("Division"), account, location,
// point-of-sale and type chips, one row per stop and per point of sale, one column per day of
// the window. "Edit Schedule" turns day cells into a selection the editing row changes and
// Save sends; "Edit Ranges" selects stops and rows for their holidays and adjustments.
class NewCalendarSchedulePage : public ShellPage {
    Q_OBJECT
public:
    // Opened with routes (from a visit or a point of sale) it shows a close button in place
    // of the sidebar's and, once settled, filters to them; without, it shows every route.
    NewCalendarSchedulePage(std::shared_ptr<CalendarScheduleBloc> bloc, RoutePageBlocs routeBlocs, std::vector<std::shared_ptr<UIRoute>> routes = {},
                            QWidget* parent = nullptr);
    ~NewCalendarSchedulePage() override;

    // The page settles 450 ms after it opens: until then a progress indicator stands in for
    // the month.
    static constexpr int kSettleMs = 450;
    bool isReady() const { return ready_; }
    // The search over the month's stops (route, type, account and point-of-sale texts).
    CategorySearchTextField* searchField() const { return searchField_; }

    QPushButton* routesChip() const { return routesChip_; }
    QPushButton* posTypesChip() const { return posTypesChip_; }
    QPushButton* customersChip() const { return customersChip_; }
    QPushButton* locationsChip() const { return locationsChip_; }
    QPushButton* posesChip() const { return posesChip_; }
    // A chip's delete mark (shown while its filter holds values).
    QToolButton* chipDelete(QPushButton* chip) const;
    QLabel* monthTitle() const { return monthTitle_; }
    QLabel* selectionLabel() const { return selectionLabel_; }
    CalendarScheduleMonthView* monthView() const { return monthView_; }
    StickyHeadersTable* table() const;
    LegendCell* monthLegend() const;
    EditScheduleRow* editRow() const { return editRow_; }
    const std::vector<calendarmonth::MonthRow>& rows() const;
    // The shown button of the app bar or the phone's bottom bar with the text (null when none).
    QPushButton* action(const QString& text) const;

    bool isEditingSchedule() const { return editingSchedule_; }
    bool isEditingRanges() const { return editingRanges_; }
    void enterScheduleEditing();
    void enterRangeEditing();
    // Back to the normal mode, every unsaved change dropped.
    void leaveEditing();
    // Leaves schedule editing and sends the changes; after a failure the page returns to
    // schedule editing with the changes kept.
    rx::Future<bool> save();
    // A day cell of a point-of-sale row (schedule editing picks it) and a row's check box
    // (range editing picks the stop or the row).
    void tapCell(int row, int column);
    // "Select All": the visits on the selected date of the rows shown.
    void selectAllShown();
    void toggleRow(int row);

    void printSchedule();
    void openAddPos();
    void openSequence();
    void openAddRanges(bool stops);
    void openEditRanges(bool stop);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void settle();
    void showStops();
    void rebuild();
    void refreshActions();
    QPushButton* makeAction(const QString& text, QWidget* parent, std::function<void()> onPress);
    void pickRoutes();
    void pickPosTypes();
    void pickCustomers();
    void pickLocations();
    void pickPoses();

    std::shared_ptr<CalendarScheduleBloc> bloc_;
    // Handed on to the "Add POS" dialog's schedule pages.
    RoutePageBlocs routeBlocs_;
    std::vector<std::shared_ptr<UIRoute>> routes_;
    bool ready_ = false;
    bool searchStarted_ = false;
    CategorySearchBloc* searchBloc_ = nullptr;
    std::unique_ptr<CategorySearch<UIScheduleItemStop>> search_;
    CategorySearchTextField* searchField_ = nullptr;
    QStackedWidget* content_ = nullptr;
    // The month's stops the search leaves.
    std::vector<std::shared_ptr<UIScheduleItemStop>> shownStops_;
    bool editingSchedule_ = false;
    bool editingRanges_ = false;
    QPushButton* routesChip_ = nullptr;
    QPushButton* posTypesChip_ = nullptr;
    QPushButton* customersChip_ = nullptr;
    QPushButton* locationsChip_ = nullptr;
    QPushButton* posesChip_ = nullptr;
    QLabel* monthTitle_ = nullptr;
    QLabel* selectionLabel_ = nullptr;
    QWidget* barActions_ = nullptr;
    QScrollArea* filterArea_ = nullptr;
    QWidget* bottomBar_ = nullptr;
    QLabel* bottomSelection_ = nullptr;
    EditScheduleRow* editRow_ = nullptr;
    QWidget* editRowArea_ = nullptr;
    CalendarScheduleMonthView* monthView_ = nullptr;
    std::vector<QPushButton*> actions_;
};

} // namespace olp
