#pragma once

#include <memory>

#include <QDateTime>

#include "blocs/routes/ManualScheduleBloc.h"
#include "ui/shell/ShellPage.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

namespace olp {

class AppMultiDatePicker;
class AppTable;

// The manual schedule: for one route and one day, a row per point of sale the route serves
// with its figures, and a status cell that schedules it that day or cancels its visit.
class ManualSchedulePage : public ShellPage {
    Q_OBJECT
public:
    explicit ManualSchedulePage(std::shared_ptr<ManualScheduleBloc> bloc, QWidget* parent = nullptr);
    ~ManualSchedulePage() override;

    QPushButton* routeChip() const { return routeChip_; }
    AppMultiDatePicker* dayChooser() const { return dayChooser_; }
    QLineEdit* searchField() const { return search_; }
    AppTable* table() const { return table_; }
    QWidget* summaryBar() const { return summary_; }
    QLabel* message() const { return message_; }
    // The rows shown, after the segment, the search and the sort.
    const ScheduleRowList& shownRows() const { return shown_; }
    int sortKey() const { return sortKey_; }
    bool ascending() const { return ascending_; }
    void selectSegment(int segment);
    void onSort(int key);

protected:
    // The bloc loads the day's pick orders and totals only while the page is shown.
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void showRoute(const std::shared_ptr<UIRoute>& route);
    void showDate(const QDateTime& date);
    void showRows(const ScheduleRowList& rows);
    void refreshTable();
    void pickRoute();

    std::shared_ptr<ManualScheduleBloc> bloc_;
    QPushButton* routeChip_ = nullptr;
    AppMultiDatePicker* dayChooser_ = nullptr;
    QStackedWidget* stack_ = nullptr;
    QLabel* message_ = nullptr;
    QWidget* content_ = nullptr;
    QWidget* summary_ = nullptr;
    QLineEdit* search_ = nullptr;
    QList<QPushButton*> segments_;
    AppTable* table_ = nullptr;
    QLabel* noItems_ = nullptr;
    ScheduleRowList rows_;
    ScheduleRowList shown_;
    bool haveRows_ = false;
    int segment_ = 0;
    int sortKey_ = 0;
    bool ascending_ = false;
};

} // namespace olp
