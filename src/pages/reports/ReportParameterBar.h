#pragma once

// The two sections between the query form and the result: the parameter bar (the date
// chip and a chip per parameter filter, each changed or cleared in place) and the column
// search (a column chosen by its chip, then a search field). Both only read the reports
// bloc and send it changes.

#include <memory>
#include <optional>
#include <vector>

#include <QWidget>

#include "core/rx/Future.h"
#include "models/reports/ReportQuery.h"
#include "models/UIDateRange.h"
#include "ui/pickers/PickerFeeds.h"

class QLabel;
class QLineEdit;
class QToolButton;

namespace olp {

class FlowLayout;
class ReportsBloc;
class RequestChip;

// The kinds of date range, one row each; a tap closes the dialog with its kind, a tap
// outside closes it with none.
class DateRangePickerDialog : public QWidget {
    Q_OBJECT
public:
    static rx::Future<std::optional<DateRangeType>> open(QWidget* from);
    // The open dialog's rows are tapped by label (tests); false when there is none.
    static bool tapOpen(QWidget* from, const QString& label);

    explicit DateRangePickerDialog(std::function<void(std::optional<DateRangeType>)> onClose, QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::function<void(std::optional<DateRangeType>)> onClose_;
    QWidget* panel_ = nullptr;
};

class ReportParameterBar : public QWidget {
    Q_OBJECT
public:
    // The bar takes the result-edit toolbar, shown at its right end.
    ReportParameterBar(std::shared_ptr<ReportsBloc> bloc, QWidget* editToolbar, QWidget* parent = nullptr);
    std::vector<RequestChip*> chips() const;
    RequestChip* dateChip() const { return dateChip_; }
    // Opens the date choice as the date chip's tap does.
    void chooseDate(bool rangeForm);
    // Opens the picker of the parameter at that place of the filter list.
    void chooseValue(int filterIndex);
    // The lists the record picker shows; the registry's unless given.
    void setPickerFeeds(PickerFeeds feeds) { feeds_ = std::move(feeds); }

private:
    void scheduleRebuild();
    void rebuild();

    std::shared_ptr<ReportsBloc> bloc_;
    bool hasData_ = false;
    bool pending_ = false;
    ReportData data_;
    std::optional<DateRangeType> kind_;
    std::optional<UIDateRange> range_;
    std::vector<UIReportFilter> filters_;
    QWidget* chipsArea_ = nullptr;
    FlowLayout* flow_ = nullptr;
    RequestChip* dateChip_ = nullptr;
    std::optional<PickerFeeds> feeds_;
};

class ReportColumnSearch : public QWidget {
    Q_OBJECT
public:
    explicit ReportColumnSearch(std::shared_ptr<ReportsBloc> bloc, QWidget* parent = nullptr);
    QLineEdit* field() const { return field_; }
    QLabel* heading() const { return heading_; }
    // The column chips' labels (while no column is chosen).
    QStringList chipLabels() const;
    void chooseColumn(const QString& grpcName);
    void clear();

private:
    void rebuild();

    std::shared_ptr<ReportsBloc> bloc_;
    std::vector<UIReportView> views_;
    QString title_;
    QLabel* heading_ = nullptr;
    QWidget* chips_ = nullptr;
    FlowLayout* flow_ = nullptr;
    QWidget* fieldRow_ = nullptr;
    QLineEdit* field_ = nullptr;
};

} // namespace olp
