#pragma once

// The parameter bar between the query form and the result: the date chip and a chip per
// parameter filter, each changed or cleared in place. It only reads the reports bloc and
// sends it changes.

#include <memory>
#include <optional>
#include <vector>

#include <QWidget>

#include "models/reports/ReportQuery.h"
#include "models/UIDateRange.h"
#include "pages/reports/ReportPageBlocs.h"
#include "ui/pickers/PickerFeeds.h"

namespace olp {

class FlowLayout;
class ReportsBloc;
class RequestChip;

class ReportParameterBar : public QWidget {
    Q_OBJECT
public:
    // The bar takes the result-edit toolbar, shown at its right end.
    ReportParameterBar(ReportPageBlocs blocs, QWidget* editToolbar, QWidget* parent = nullptr);
    std::vector<RequestChip*> chips() const;
    RequestChip* dateChip() const { return dateChip_; }
    // Opens the date choice as the date chip's tap does.
    void chooseDate(bool rangeForm);
    // Opens the picker of the parameter at that place of the filter list.
    void chooseValue(int filterIndex);
    // The lists the record picker shows; unless given, the pickers' feeds with the commission
    // and tax lists of the blocs.
    void setPickerFeeds(PickerFeeds feeds) { feeds_ = std::move(feeds); }

private:
    void scheduleRebuild();
    void rebuild();

    ReportPageBlocs blocs_;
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

} // namespace olp
