#pragma once

// The query the report designer edits, in the reports bloc: the data source, the columns,
// filters, groupings and orderings, the row limit, the representation, and the date range
// with its kind. A single-date source, selected with its defaults, takes today as its day.

#include <functional>
#include <optional>
#include <vector>

#include <QDateTime>
#include <QString>

#include "clients/Caches.h"
#include "core/rx/Stream.h"
#include "core/rx/Subject.h"
#include "core/rx/Subscription.h"
#include "models/ReportTypes.h"
#include "models/UIDateRange.h"
#include "models/reports/ReportQuery.h"
#include "reports.pb.h"

namespace olp {

class ReportPreset;

struct ReportQueryBackend {
    // The local now.
    std::function<QDateTime()> now;
    // The report models as the backend sent them (a source is selected by its type).
    rx::ValueStream<std::optional<SharedList<reports::ReportModel>>> reportModels;
};

class ReportQueryState {
public:
    explicit ReportQueryState(ReportQueryBackend backend);
    ReportQueryState(const ReportQueryState&) = delete;
    ReportQueryState& operator=(const ReportQueryState&) = delete;

    rx::ValueStream<ReportData> data() const { return data_; }
    rx::ValueStream<std::vector<UIReportFilter>> filters() const { return filters_; }
    // The filters offered as parameters of the report.
    rx::Stream<std::vector<UIReportFilter>> parameters() const;
    rx::ValueStream<std::vector<UIReportGroup>> groups() const { return groups_; }
    rx::ValueStream<std::vector<UIReportView>> view() const { return view_; }
    rx::ValueStream<std::vector<UIReportOrder>> order() const { return order_; }
    rx::ValueStream<QString> representation() const { return representation_; }
    rx::ValueStream<int> limit() const { return limit_; }
    rx::ValueStream<std::optional<UIDateRange>> dateRange() const { return dateRange_; }
    rx::ValueStream<DateRangeType> dateRangeType() const { return dateRangeType_; }

    // Current values (defaults while never set).
    int getLimit() const;
    ReportData currentData() const;
    std::vector<UIReportView> currentView() const;
    std::vector<UIReportFilter> currentFilters() const;
    DateRangeType currentDateRangeType() const;
    std::optional<UIDateRange> currentDateRange() const;
    // Writes the query into the preset: source type, representation, columns, filters,
    // groupings, orderings, date range and its kind, and the limit.
    void describe(ReportPreset& preset) const;

    void setReportData(const ReportData& data);
    // The data source of the loaded report model of that type, with its tables.
    void selectReportModel(const QString& reportType);
    void changeLimit(int limit);
    void changeDateRange(const QDateTime& start, const std::optional<QDateTime>& end);
    void changeDateRangeType(DateRangeType type);
    void addViewItem(const UIReportView& item);
    void removeViewItem(int index);
    void renameViewItem(int index, const QString& title);
    void setViewItemGrandTotal(int index, bool on);
    void moveViewItem(int from, int to);
    void addReportFilter(const UIReportFilter& filter);
    void removeReportFilter(int index);
    // The new filter at the old one's place; appended when the index is past the end.
    void replaceReportFilter(int index, const UIReportFilter& filter);
    void moveReportFilter(int from, int to);
    void addGroupByItem(const UIReportGroup& group);
    void removeGroupByItem(int index);
    void moveGroupByItem(int from, int to);
    void addOrder(const UIReportOrder& order);
    void removeOrder(int index);
    void moveOrder(int from, int to);

    // Whole parts at once (a preset applied, a new report, a run or a snapshot reshaping
    // the columns).
    void setView(const std::vector<UIReportView>& views);
    void setFilters(const std::vector<UIReportFilter>& filters);
    void setGroups(const std::vector<UIReportGroup>& groups);
    void setOrder(const std::vector<UIReportOrder>& order);
    void setRepresentation(const QString& representation);
    void setDateRange(const std::optional<UIDateRange>& range);

private:
    void handleDefaultData(const ReportData& data);

    static constexpr rx::Delivery kLater = rx::Delivery::Deferred;
    ReportQueryBackend backend_;
    rx::BehaviorSubject<ReportData> data_{kLater};
    rx::BehaviorSubject<std::vector<UIReportFilter>> filters_{kLater};
    rx::BehaviorSubject<std::vector<UIReportGroup>> groups_{kLater};
    rx::BehaviorSubject<std::vector<UIReportView>> view_{kLater};
    rx::BehaviorSubject<std::vector<UIReportOrder>> order_{kLater};
    rx::BehaviorSubject<QString> representation_{kLater};
    rx::BehaviorSubject<int> limit_{kLater};
    rx::BehaviorSubject<std::optional<UIDateRange>> dateRange_{kLater};
    rx::BehaviorSubject<DateRangeType> dateRangeType_{kLater};
    rx::SubscriptionBag subscriptions_;
};

} // namespace olp
